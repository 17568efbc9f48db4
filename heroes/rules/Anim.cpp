/*
 * Starts clips without restarting them and hangs effects on objects.
 */
#include "heroes/rules/Anim.h"

#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

namespace hero_rules {

void PlayUnlessCurrent(gk::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
  if (skeleton == nullptr) return;
  auto cur = skeleton->state().GetCurrent(0);
  // Only the name is compared, so a different `loop` value has no effect while the clip is
  // current.
  if (cur != nullptr && cur->animationName() == name) return;
  skeleton->state().SetAnimation(0, name, loop);
}

gk::GameObject* AttachChild(gk::Transform& parent, const std::string& path) {
  gk::GameObject* eff = gk::Instantiate(path, &parent);
  if (eff == nullptr) return nullptr;
  // Overrides whatever local placement the template brought along.
  eff->transform().localPosition = {0, 0, 0};
  eff->transform().localScale = {1, 1, 1};
  return eff;
}

}  // namespace hero_rules
