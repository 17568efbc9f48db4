/*
 * Turns kills near the witch into raised fighters. The kill listener, active between OnEnable and
 * OnDisable, stores death points in listPosdeath, while ShadowStep adds up frame time and calls
 * Attack once timeAtk is reached. Attack goes through TakeMarkAndPlace, which uses up a mark and
 * picks a stand place, to Raise, which sets up the fighter and leaves its lifetime to the tier's
 * StartLife. Init must come first, because an empty listPosChild blocks every summon.
 */
#include "heroes/witch/WitchShadow.h"
#include "state/events/EventKeys.h"

#include <algorithm>

#include "enemies/EnemiesController.h"
#include "heroes/allies/Allies.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/Spawn.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "heroes/witch/WitchRules.h"
#include "platform/physics/Collider2D.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

// [SECTION] Shared steps

void ShadowWitch::Init() { listPosChild.assign(posChild.begin(), posChild.end()); }

void ShadowWitch::OnEnable() { kills_.Listen(this); }

void ShadowWitch::OnDisable() { kills_.Stop(this); }

bool ShadowWitch::ShadowStep() {
  if (GameManager::isStop || isDeath) return false;
  crrTime += gk::Time::deltaTime;
  if (crrTime >= timeAtk) {
    Attack();
    // The timer restarts even when Attack found no mark, so a kill just after a missed beat waits
    // almost a full timeAtk.
    crrTime = 0;
  }
  return true;
}

void ShadowWitch::Update() { ShadowStep(); }

void ShadowWitch::EnemyDeath(const EventParam& param) {
  if (isDeath) return;
  gk::GameObject* dead = param.data2.gameObject();
  // At ten marks a new kill is dropped instead of replacing an old one, so the list keeps the
  // earliest points.
  if (dead == nullptr || !param.data.ToBool() || listPosdeath.size() >= kMaxMarks) return;
  gk::Vector2 at = dead->transform().position().xy();
  if (gk::Vector2::Distance(at, trans->position().xy()) >= radius) return;
  listPosdeath.push_back(at);
}

int ShadowWitch::checkPosChild(int idPos) const { return witch_rules::CheckPosChild(*this, idPos); }

void ShadowWitch::KillList(HeroesController* raised, int idPos) { witch_rules::KillList(*this, raised, idPos); }

void ShadowWitch::RemoveClone() { witch_rules::RemoveSummons(*this); }

bool ShadowWitch::TakeMarkAndPlace(int& idPos) {
  // These tests come before the erase, so a summon that cannot happen costs no mark.
  if (listChild.size() >= kMaxChildren || listPosdeath.empty() || listPosChild.empty()) return false;
  listPosdeath.erase(listPosdeath.begin());
  idPos = gk::Random::Range(0, static_cast<int>(listPosChild.size()));
  return true;
}

void ShadowWitch::Raise(const std::string& path, int idPos, float share) {
  witch_rules::Raise<SupportHunter1>(*this, path, idPos, [&](SupportHunter1& raised) {
    StartLife(raised, checkPosChild(idPos));
    // Radius is passed whole while the other stats shrink: at share 0.5, a witch with 200 health
    // and 40 damage raises a fighter with 100 and 20.
    raised.SetData(healthMax * share, damage * share, armor * share, radius);
    raised.UIGamePlay = UIGamePlay;
  });
}

// [SECTION] Tier 1

WitchShadow1::WitchShadow1() { posChild = {{{0.35f, -0.2f, 0}, {-0.35f, -0.2f, 0}, {-0.45f, 0.2f, 0}, {0.45f, 0.2f, 0}, {0.1f, 0.5f, 0}}}; }

void WitchShadow1::Attack() {
  int idPos = 0;
  if (TakeMarkAndPlace(idPos)) Raise(child, idPos, kShare);
}

void WitchShadow1::StartLife(SupportHunter1& raised, int place) { raised.DeathAfterTime1(kLifetime, this, place); }

// [SECTION] Tier 2

WitchShadow2::WitchShadow2() { posChild = {{{0.35f, -0.2f, 0}, {-0.35f, -0.2f, 0}, {-0.45f, 0.2f, 0}, {0.45f, 0.2f, 0}, {-0.1f, 0.5f, 0}}}; }

void WitchShadow2::Attack() {
  int idPos = 0;
  // The skill test stands first: at level 0 TakeMarkAndPlace is not called and the marks are kept.
  if (levelSkill[0] < 1 || !TakeMarkAndPlace(idPos)) return;
  float share = 0;
  const std::string& path = witch_rules::PickSummon(*this, share);
  Raise(path, idPos, share);
}

void WitchShadow2::StartLife(SupportHunter1& raised, int place) { raised.DeathAfterTime2(kLifetime, this, place); }

void WitchShadow2::Init() {
  ShadowWitch::Init();
  // The flag is static, so a second tier 2 witch finds it set and brings no warrior.
  if (levelSkill[1] > 0 && !GameManager::isOnlyWarrior) {
    InstanceWarrior();
    GameManager::isOnlyWarrior = true;
  }
}

void WitchShadow2::InstanceWarrior() {
  if (auto* warrior = hero_rules::SpawnWith<SupportHunter3>(childWarrior, trans->position(), "SupportHunter3", trans))
    warrior->damage = statSkill[1];
}

void WitchShadow2::Update() {
  if (!ShadowStep() || levelSkill[2] <= 0) return;
  witch_rules::CountToBomb(*this, [this] {
    hit = hero_rules::CircleHits(trans->position().xy(), radius, "Enemy");
    if (gk::GameObject* first = hero_rules::FirstVisibleEnemy(hit)) target = first;
  });
}

void WitchShadow2::AttackBomb() { witch_rules::ThrowBomb(*this); }
