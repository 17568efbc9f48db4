#pragma once
// A routine that repeats a step at a fixed pace in scaled time: the shared shape of volleys and
// bursts. Its owner starts it (StartCoroutine) and it dies with the owner's object.
//
//   StartCoroutine(hero_rules::Repeat(8, 0.04f, [this] { Fire(); return true; }));
#include <functional>

#include "platform/core/Routine.h"

namespace hero_rules {

// `times` rounds of: wait `gap` s, then `step`; a step that returns false ends the routine there.
gk::Routine Repeat(int times, float gap, std::function<bool()> step);

}  // namespace hero_rules
