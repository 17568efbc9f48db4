#pragma once
// The hammer soldiers throw hammers at their target.
#include <string>
#include <vector>

#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/soldier/SoldierPaths.h"
#include "platform/core/Object.h"

class SoldierHammer1 : public HeroesController {
 public:
  void DealDamage() override;
  void Attack() override;
};

// Skill 2 adds damage and takes its percent off the interval. With skill 1 one throw in ten is an
// exploding hammer (radius skill 1 / 200, without the link bonus). A plain throw rolls the next
// swing: from 85 on it is a "push" that throws the first two enemies in reach about 0.91 units
// back (never bosses or standing objects); a push makes the next swing a throw again.
class SoldierHammer2 : public HeroesController {
 public:
  static constexpr float kPushFrom = 85.0f;
  static constexpr int kPushCount = 2;
  static constexpr float kPushSeconds = 0.25f;
  float randomAttack = 0;
  std::string hammerExplode = soldier_paths::kHammerExplode;
  std::vector<gk::Ref<gk::GameObject>> listEnemiesPush;

  void CheckStat() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void Attack() override;
  void Push();
};

// The arena hammer soldier: the skilled stage form's stats and throws, without the push; its
// exploding hammer announces "ShowSkillArena". Its interval never falls below 0.1 s (skill 2 of
// 100 or more would make it throw every frame).
class SoldierHammerArena : public HeroesArena {
 public:
  static constexpr float kMinInterval = 0.1f;
  std::string hammerExplode = soldier_paths::kHammerExplodeArena;

  void CheckStat() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;  // only during "attack"
  void DealDamage() override;
};
