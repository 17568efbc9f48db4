#include "heroes/rules/Soldiers.h"

#include "heroes/soldier/SoldierPaths.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace soldier_rules {

gk::Ref<FlameAngry> MakeFlame(gk::Transform& parent) {
  gk::GameObject* go = gk::GameObject::Create("FlameAngry", &parent);
  go->AddComponent<gk::SpriteRenderer>()->SetSprite(soldier_paths::kFlameAngry);
  auto* sk = go->AddComponent<gk::SkeletonAnimation>();
  sk->startingAnimation = "idle";
  sk->startingLoop = true;
  // The component woke with no data as it was added: bind the flame's clips now, or its first
  // roar would play before any frame had looked the skeleton up.
  sk->SetSkeletonData(soldier_paths::kFlameAngry);
  auto* flame = go->AddComponent<FlameAngry>();
  flame->skeleton = sk;
  go->SetActive(false);
  return flame;
}

void ShowFlame(const gk::Ref<FlameAngry>& flame, const char* anim, bool isRight) {
  FlameAngry* f = flame.Get();
  if (f == nullptr) return;
  f->RunAnim(anim);
  f->FlipEnemies(isRight);
}

}  // namespace soldier_rules
