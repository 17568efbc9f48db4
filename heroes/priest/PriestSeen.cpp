#include "heroes/priest/PriestSeen.h"

#include "enemies/EnemiesController.h"
#include "heroes/priest/PriestPaths.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/Circle.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

namespace {

void OutSeen(EnemiesController& e) { e.OutSeen(); }

}  // namespace

// [SECTION] Both seers

void SeerPriest::Update() {
  if (GameManager::isStop) return;
  if (checksArrow_ && isHaveArrow) CheckArrow();
  if (isDeath || isFrezze || isRope || isShake) return;
  crrTime += gk::Time::deltaTime;
  hit = hero_rules::CircleHits(trans->position().xy(), radius, "Enemy");
  FindTarget();
}

void SeerPriest::FindTarget() {
  for (EnemiesController* e : priest_rules::EnemiesOf(hit))
    if (e->isInvi) e->ShowGhost();
  checkTargetSeen();
  AttackTarget();
}

void SeerPriest::checkTargetSeen() {
  std::vector<EnemiesController*> ghosts;
  for (EnemiesController* e : priest_rules::EnemiesOf(hit))
    if (e->isInvi) ghosts.push_back(e);
  priest_rules::FollowCircle(listEnemies, ghosts, &OutSeen);
}

void SeerPriest::AttackTarget() {
  if (crrTime < timeAtk) return;
  Attack();
  crrTime = 0;
}

void SeerPriest::Attack() {
  if (checkDamage(damage) == 0) return;
  hit2 = hero_rules::CircleHits(trans->position().xy(), radius, "Heroes");
  for (HeroesController* h : priest_rules::HeroesOf(hit2))
    if (priest_rules::IsHurt(*h)) {
      priest_rules::Heal(*h, checkDamage(damage));
      NoteAct(Act::Heal);
    }
}

void SeerPriest::CheckDestroy() { priest_rules::ReleaseAll(listEnemies, &OutSeen); }

// [SECTION] Tier 2

void PriestSeen2::Init() {
  if (levelSkill[0] > 0) {
    for (HeroesController* h : priest_rules::HeroesInReach(*this)) {
      SpawnEffect(h->transform());
      if (levelSkill[2] > 0) h->IncreaseArmor(statSkill[2]);
      h->IncreaseDamagePercent(statSkill[0]);
    }
  }
  if (levelSkill[1] > 0) GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestSeen2::SpawnEffect(gk::Transform& hero) {
  if (gk::GameObject* mark = hero_rules::AttachChild(hero, priest_paths::kDoubleSword)) marks_.emplace_back(mark);
}

void PriestSeen2::SpawnShield() {
  HeroesController* h =
      priest_rules::PickWeakest(priest_rules::HeroesInReach(*this), [](const HeroesController& o) { return o.isShieldRecover; });
  if (h != nullptr) h->BuffShieldRecoverHp(statSkill[1]);
  GK_INVOKE(SpawnShield, statSkill[1]);
}

void PriestSeen2::CheckDestroy() {
  SeerPriest::CheckDestroy();
  for (HeroesController* h : priest_rules::HeroesInReach(*this)) {
    if (levelSkill[2] > 0) h->MinusArmor(statSkill[2]);
    h->MinusDamagePercent(statSkill[0]);
  }
  // The marks go with the aura, so no hero shows one it no longer has.
  for (const auto& m : marks_)
    if (gk::GameObject* mark = m.Get()) gk::Destroy(mark);
  marks_.clear();
}
