#pragma once
// Small shared steps of units and effects: play a clip unless it is already playing, attach an
// effect template to an object.
#include <string>

namespace gk {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace gk

namespace hero_rules {

// Plays `name` on track 0 unless it is the current clip there (asking again never restarts it).
void PlayUnlessCurrent(gk::SkeletonAnimation* skeleton, const std::string& name, bool loop);
// Creates `path` as a child of `parent` at local zero with scale one; nullptr (logged) when missing.
gk::GameObject* AttachChild(gk::Transform& parent, const std::string& path);

}  // namespace hero_rules
