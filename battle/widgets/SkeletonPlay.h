#pragma once
// Plays a clip on track 0 unless it is already the current one.
#include <string>

namespace gk {
class SkeletonAnimation;
}

void PlayUnlessCurrent(gk::SkeletonAnimation* skeleton, const std::string& name, bool loop);
