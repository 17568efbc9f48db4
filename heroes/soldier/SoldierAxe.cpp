#include "heroes/soldier/SoldierAxe.h"

#include "battle/widgets/FlameAngry.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/soldier/SoldierPaths.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "state/events/EventManager.h"

namespace {

// The overlay is part of the unit: a hidden child with its own skeleton.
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

template <class Axe>
void AxeAttack(Axe& h) {
  if (h.isAngrying) return;
  h.SetAnim(h.countAtk % 2 != 0 ? "attack1" : "attack", false);
  if (h.isAngry) ShowFlame(h.skeletonFlame, "left", h.isRight);
}

template <class Axe>
void AxeIdle(Axe& h) {
  h.SetAnim("idle", true);
  if (h.isAngry) ShowFlame(h.skeletonFlame, "idle", h.isRight);
}

template <class Axe>
void AxeSwing(Axe& h) {
  ++h.countAtk;
  if (h.target) hero_rules::HitTarget(h.target.Get(), h.checkDamage(h.AttackValue()), &h);
}

// Starts the anger unless it runs; `faster` divides the interval.
template <class Axe>
bool StartAnger(Axe& h, float faster, float seconds) {
  if (h.isAngry) return false;
  h.isAngry = h.isAngrying = true;
  h.timeAtk /= faster;
  h.SetAnim("angry", false);
  if (FlameAngry* f = h.skeletonFlame.Get()) {
    f->gameObject()->SetActive(true);
    f->RunAnim("angry");
    f->FlipEnemies(h.isRight);
  }
  h.Invoke("EndAngry", seconds, [&h] { h.EndAngry(); });
  return true;
}

template <class Axe>
void StopAnger(Axe& h) {
  h.isAngry = false;
  h.timeAtk = h.crrTimeAtk;
  if (FlameAngry* f = h.skeletonFlame.Get()) f->gameObject()->SetActive(false);
}

}  // namespace

void SoldierAxe1::SetAwake() {
  HeroesController::SetAwake();
  if (!skeletonFlame) skeletonFlame = MakeFlame(transform());
}
void SoldierAxe1::OnEnable() { EventManager::RegisterListener("HitTeammate", this, &SoldierAxe1::HitTeammate); }
void SoldierAxe1::OnDisable() { EventManager::RemoveListener("HitTeammate", this, &SoldierAxe1::HitTeammate); }
void SoldierAxe1::EndAnimation() { isAngrying = false; }
void SoldierAxe1::DealDamage() { AttackTarget9(); }
void SoldierAxe1::DealDamage1() { AttackTarget9(); }
void SoldierAxe1::Idle() { AxeIdle(*this); }
void SoldierAxe1::Attack() { AxeAttack(*this); }
void SoldierAxe1::HitTeammate(const EventParam&) { StartAnger(*this, 2.0f, kAngerSeconds); }
void SoldierAxe1::EndAngry() { StopAnger(*this); }
void SoldierAxe1::AttackTarget9() {
  hero_rules::Play(&AudioController::SoundAxe);
  AxeSwing(*this);
}

void SoldierAxe2::SetAwake() {
  HeroesController::SetAwake();
  if (!skeletonFlame) skeletonFlame = MakeFlame(transform());
}
void SoldierAxe2::OnEnable() { EventManager::RegisterListener("HitTeammate", this, &SoldierAxe2::HitTeammate); }
void SoldierAxe2::OnDisable() { EventManager::RemoveListener("HitTeammate", this, &SoldierAxe2::HitTeammate); }
void SoldierAxe2::EndAnimation() { isAngrying = false; }
void SoldierAxe2::DealDamage() { AttackTarget9(); }
void SoldierAxe2::DealDamage1() { AttackTarget9(); }
void SoldierAxe2::Idle() { AxeIdle(*this); }
void SoldierAxe2::Attack() { AxeAttack(*this); }
float SoldierAxe2::AngerSeconds() const { return SoldierAxe1::kAngerSeconds * (1.0f + statSkill[1] / 100.0f); }
void SoldierAxe2::HitTeammate(const EventParam&) {
  // Without skill 0 (shadow copies have no skills) the interval stays as it is.
  float faster = statSkill[0] > 0 ? statSkill[0] : 1.0f;
  if (!StartAnger(*this, faster, AngerSeconds())) return;
  radius += radius * statSkill[2] / 100.0f;
}
void SoldierAxe2::EndAngry() {
  StopAnger(*this);
  radius = crrRadius;
}
void SoldierAxe2::AttackTarget9() { AxeSwing(*this); }
