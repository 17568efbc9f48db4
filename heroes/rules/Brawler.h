#pragma once
// The free brawler's rules, written once for the stage form (`SupportHunter3`) and the arena form
// (`SupportHunter3Arena`). B carries trans, target (a GameObject reference), distance, crrTime,
// isAttacking, damage, randomAttack, type, ShowAttack(), Run() and Idle().
//
//   brawler_rules::ChaseOrStrike(*this, *t, kStrikeEvery, [this](bool right) { Face(right); });
#include <string>

#include "heroes/rules/Chance.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace brawler_rules {

inline constexpr float kSeekRadius = 10.0f;
inline constexpr float kWalkSpeed = 2.0f;    // units per second
inline constexpr float kDoubleFrom = 80.0f;  // draws from here on make the next blow a double one

// Installs the clip hooks on the brawler's skeleton (none: nothing): completions to
// AnimationComplete, events to ActiveSkill.
template <class B>
void ListenToClips(B& b) {
  if (b.skeleton == nullptr) return;
  b.skeleton->state().AddCompleteListener([&b](gk::TrackEntry& e) { b.AnimationComplete(e); }, &b);
  b.skeleton->state().AddEventListener([&b](gk::TrackEntry& e, const gk::AnimEvent& ev) { b.ActiveSkill(e, ev); }, &b);
}

// With a target: face it; in reach (closer than `distance`) strike when `strikeEvery` s have passed
// since the last blow; out of reach and not striking, walk towards it by at most 2 units a second.
template <class B, class Face>
void ChaseOrStrike(B& b, gk::GameObject& t, float strikeEvery, Face face) {
  gk::Vector2 at = b.trans->position().xy();
  gk::Vector2 to = t.transform().position().xy();
  face(to.x >= at.x);
  if (gk::Vector2::Distance(at, to) < b.distance) {
    if (b.crrTime >= strikeEvery) {
      b.isAttacking = true;
      b.ShowAttack();
      b.crrTime = 0;
    }
  } else if (!b.isAttacking) {
    b.Run();
    gk::Vector2 step = (to - at).normalized() * (kWalkSpeed * gk::Time::deltaTime);
    b.trans->Translate({step.x, step.y, 0});
  }
}

// The clip of the next blow: "attack", or "skill" (the double blow) after a draw of 80 or more.
inline const char* BlowClip(float randomAttack) { return randomAttack < kDoubleFrom ? "attack" : "skill"; }

// An "attack" event (others do nothing): during "attack" one blow `hit(damage)` and, with type 0,
// a new draw; during any other clip a double blow and the draw back to 0 (never two in a row).
template <class B, class Hit>
void Blow(B& b, const gk::TrackEntry& entry, const gk::AnimEvent& e, Hit hit) {
  if (e.name != "attack") return;
  if (entry.animationName() == "attack") {
    hit(b.damage);
    if (b.type == 0) b.randomAttack = hero_rules::Roll();
  } else {
    hit(b.damage * 2);
    b.randomAttack = 0;
  }
}

// A clip other than "idle" and "walk" that ends: back to idle, free to walk again.
template <class B>
void BlowEnds(B& b, const gk::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  if (name == "idle" || name == "walk") return;
  b.Idle();
  b.isAttacking = false;
}

}  // namespace brawler_rules
