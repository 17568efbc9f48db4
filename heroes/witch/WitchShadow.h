#pragma once
// The shadow witches cast nothing. Paying kills in their reach leave death marks (at most 10);
// every timeAtk one mark raises an undead fighter on a free stand place (at most 5 at once) that
// lives a fixed time at a share of the witch's stats. Tier 2 needs skill 0 to raise, sometimes
// raises an undead priest instead, makes one lasting warrior per battle (skill 1) and throws a
// skeleton bomb every 25 s (skill 2). Freezing, binding and stunning do not stop them.
#include <array>
#include <string>
#include <vector>

#include "heroes/base/HeroesController.h"
#include "heroes/witch/WitchRules.h"
#include "state/events/BusListener.h"
#include "state/events/EventKeys.h"

struct EventParam;
class SupportHunter1;

// What both shadow witches share: the marks, the stand places and the fighters.
class ShadowWitch : public HeroesController {
 public:
  static constexpr size_t kMaxMarks = 10;
  static constexpr size_t kMaxChildren = 5;

  std::vector<gk::Vector2> listPosdeath;
  std::array<gk::Vector3, kMaxChildren> posChild{};
  std::vector<gk::Vector3> listPosChild;
  std::vector<gk::Ref<HeroesController>> listChild;
  std::string child;  // the undead fighter (template)

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void RemoveClone() override;

  int checkPosChild(int idPos) const;
  void EnemyDeath(const EventParam& param);
  void KillList(HeroesController* child, int idPos);

 protected:
  // The per-frame step both share; false when the witch is held (game stopped, knocked out).
  bool ShadowStep();
  // Steps 1-3 of a summon: false when there is no mark or no free place; else the oldest mark is
  // used and idPos is a free place drawn at random.
  bool TakeMarkAndPlace(int& idPos);
  // Creates `path` on free place idPos with the witch's stats times `share`; StartLife times its
  // end, after which it gives its place back.
  void Raise(const std::string& path, int idPos, float share);
  virtual void StartLife(SupportHunter1& raised, int place) = 0;

 private:
  BusListener<ShadowWitch> kills_{EventKeys::kEnemyKiller, &ShadowWitch::EnemyDeath};
};

class WitchShadow1 : public ShadowWitch {
 public:
  static constexpr float kLifetime = 10;
  static constexpr float kShare = 0.5f;

  WitchShadow1();
  void Attack() override;

 protected:
  void StartLife(SupportHunter1& raised, int place) override;
};

class WitchShadow2 : public ShadowWitch {
 public:
  static constexpr float kLifetime = 15;
  static constexpr float kBombEvery = witch_rules::kBombEvery;

  std::string childPriest;    // template
  std::string childWarrior;   // template
  std::string bombSkeleton;   // template
  float crrTimeBomb = 0;

  WitchShadow2();
  void Init() override;
  void Update() override;
  void Attack() override;
  void InstanceWarrior();
  void AttackBomb();

 protected:
  void StartLife(SupportHunter1& raised, int place) override;
};
