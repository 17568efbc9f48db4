#include "heroes/witch/WitchShadow.h"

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
#include "platform/physics/Collider2D.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

// [SECTION] Shared steps

void ShadowWitch::Init() { listPosChild.assign(posChild.begin(), posChild.end()); }

void ShadowWitch::OnEnable() {
  if (listening_) return;
  EventManager::RegisterListener("EnemyKiller", this, &ShadowWitch::EnemyDeath);
  listening_ = true;
}

void ShadowWitch::OnDisable() {
  if (!listening_) return;
  EventManager::RemoveListener("EnemyKiller", this, &ShadowWitch::EnemyDeath);
  listening_ = false;
}

bool ShadowWitch::ShadowStep() {
  if (GameManager::isStop || isDeath) return false;
  crrTime += gk::Time::deltaTime;
  if (crrTime >= timeAtk) {
    Attack();
    crrTime = 0;
  }
  return true;
}

void ShadowWitch::Update() { ShadowStep(); }

void ShadowWitch::EnemyDeath(const EventParam& param) {
  if (isDeath) return;
  gk::GameObject* dead = param.data2.gameObject();
  if (dead == nullptr || !param.data.ToBool() || listPosdeath.size() >= kMaxMarks) return;
  gk::Vector2 at = dead->transform().position().xy();
  if (gk::Vector2::Distance(at, trans->position().xy()) >= radius) return;
  listPosdeath.push_back(at);
}

int ShadowWitch::checkPosChild(int idPos) const {
  if (idPos < 0 || static_cast<size_t>(idPos) >= listPosChild.size()) return 0;
  const gk::Vector3& place = listPosChild[static_cast<size_t>(idPos)];
  for (size_t i = 0; i < posChild.size(); ++i)
    if (posChild[i] == place) return static_cast<int>(i);
  return 0;
}

void ShadowWitch::KillList(HeroesController* raised, int idPos) {
  std::erase_if(listChild, [raised](const gk::Ref<HeroesController>& c) { return c.Get() == raised || !c; });
  if (idPos >= 0 && static_cast<size_t>(idPos) < posChild.size()) listPosChild.push_back(posChild[static_cast<size_t>(idPos)]);
}

void ShadowWitch::RemoveClone() {
  for (const auto& c : listChild)
    if (HeroesController* raised = c.Get()) gk::Destroy(raised->gameObject());
  listChild.clear();
}

bool ShadowWitch::TakeMarkAndPlace(int& idPos) {
  if (listChild.size() >= kMaxChildren || listPosdeath.empty() || listPosChild.empty()) return false;
  listPosdeath.erase(listPosdeath.begin());
  idPos = gk::Random::Range(0, static_cast<int>(listPosChild.size()));
  return true;
}

void ShadowWitch::Raise(const std::string& path, int idPos, float share) {
  gk::Vector3 at = trans->position() + listPosChild[static_cast<size_t>(idPos)];
  auto* raised = hero_rules::SpawnWith<SupportHunter1>(path, at, "SupportHunter1");
  if (raised == nullptr) return;
  StartLife(*raised, checkPosChild(idPos));
  raised->SetData(healthMax * share, damage * share, armor * share, radius);
  raised->UIGamePlay = UIGamePlay;
  listChild.emplace_back(raised);
  listPosChild.erase(listPosChild.begin() + idPos);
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
  if (levelSkill[0] < 1 || !TakeMarkAndPlace(idPos)) return;
  if (hero_rules::ChanceFromTop(statSkill[0])) {
    Raise(childPriest, idPos, kPriestShare);
  } else {
    Raise(child, idPos, kFighterShare);
  }
}

void WitchShadow2::StartLife(SupportHunter1& raised, int place) { raised.DeathAfterTime2(kLifetime, this, place); }

void WitchShadow2::Init() {
  ShadowWitch::Init();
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
  crrTimeBomb += gk::Time::deltaTime;
  if (crrTimeBomb < kBombEvery) return;
  if (target) {
    AttackBomb();
    crrTimeBomb = 0;
    return;
  }
  hit = hero_rules::CircleHits(trans->position().xy(), radius, "Enemy");
  for (const auto& h : hit) {
    auto* enemy = h->gameObject()->GetComponent<EnemiesController>();
    if (enemy != nullptr && !enemy->isHide) {
      target = h->gameObject();
      break;
    }
  }
}

void WitchShadow2::AttackBomb() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  auto* bomb = hero_rules::SpawnWith<BulletHeroes>(bombSkeleton, trans->position(), "BulletHeroes");
  if (bomb == nullptr) return;
  if (trans->position().x > t->transform().position().x) bomb->transform().localScale = {-1, 1, 1};
  bomb->MoveBulletSkeleton(statSkill[2], t->transform().position(), this);
}
