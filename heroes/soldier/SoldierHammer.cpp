#include "heroes/soldier/SoldierHammer.h"

#include "enemies/EnemiesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/soldier/SoldierRules.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"

namespace {
constexpr float kThrowLift = 0.3f;
constexpr int kExplodeFrom = 90;  // of a roll in [0, 100)
}  // namespace

void SoldierHammer1::DealDamage() {
  if (!target) return;
  hero_rules::Play(&AudioController::SoundHammer);
  soldier_rules::ThrowHammer(*this, 0);
}

void SoldierHammer1::Attack() { SetAnim("attack", false); }

void SoldierHammer2::CheckStat() {
  damage += statSkill[2];
  timeAtk -= timeAtk * statSkill[2] / 100.0f;
}

void SoldierHammer2::Attack() { SetAnim(randomAttack >= kPushFrom ? "push" : "attack", false); }

void SoldierHammer2::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  if (entry.animationName() == "attack") {
    HeroesController::ActiveSkill(entry, e);
    return;
  }
  hero_rules::Play(&AudioController::SoundHammer);
  Push();
}

void SoldierHammer2::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  gk::Vector3 aimAt = t->transform().position();
  int r = levelSkill[1] >= 1 ? hero_rules::RollInt() : 0;
  hero_rules::Play(&AudioController::SoundHammer);
  if (r < kExplodeFrom) {
    soldier_rules::ThrowHammer(*this, kThrowLift);
    randomAttack = hero_rules::Roll();
    return;
  }
  gk::Vector3 from = trans->position();
  gk::GameObject* go = hero_rules::SpawnAimed(hammerExplode, from, (aimAt - from).xy());
  if (go == nullptr) return;
  if (auto* hammer = go->GetComponent<BulletHeroes>())
    hammer->DoHammerMoveTarget(checkDamage(damage), aimAt, statSkill[1] / 200.0f, this);
}

void SoldierHammer2::Push() {
  listEnemiesPush.clear();
  for (const auto& ref : hero_rules::EnemySnapshot()) {
    if (static_cast<int>(listEnemiesPush.size()) >= kPushCount) break;
    gk::GameObject* go = ref.Get();
    auto* en = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (en == nullptr || en->isStatic || en->isBoss) continue;
    bool inReach = false;
    for (const auto& h : hit) inReach = inReach || (h.Get() != nullptr && h->gameObject() == go);
    if (inReach) listEnemiesPush.emplace_back(go);
  }
  gk::Vector3 at = trans->position();
  for (const auto& ref : listEnemiesPush) {
    gk::GameObject* go = ref.Get();
    if (go == nullptr) continue;
    gk::Vector3 p = go->transform().position();
    gk::Vector2 d = p.xy() - at.xy();
    float dist = gk::Vector2::Distance(p.xy(), at.xy());
    if (dist <= 0) continue;  // no way to tell "away" from an enemy standing on the hero
    gk::Vector2 to = p.xy() + d / (dist * 1.1f);
    gk::DOMove(go->transform(), {to.x, to.y, 0}, kPushSeconds).SetEase(gk::Ease::Linear);
  }
  randomAttack = 0;
}
