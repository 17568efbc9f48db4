#pragma once
// The arena shadow witch, a summoner: it never searches, walks or attacks through the fighter
// loop. When it starts (before the round) it fills its five offsets with summons (the priest
// summon on a roll of at least 100 - stat0 at 3/5 of its health, damage and armour, else the plain
// one at 1/3), and with skill 2 brings its warrior brawler (blows of stat1). With skill 3 it throws
// a skeleton bomb (stat2) every 25 s from its start, held only by the pause flag and its death,
// searching its reach for a target when it has none. Its summons go when it dies.
#include <array>
#include <string>
#include <vector>

#include "heroes/arena/HeroesArena.h"

class WitchShadowArena : public HeroesArena {
 public:
  static constexpr int kSummons = 5;

  std::array<gk::Vector3, kSummons> posChild{
      {{0.35f, -0.2f, 0}, {-0.35f, -0.2f, 0}, {-0.45f, 0.2f, 0}, {0.45f, 0.2f, 0}, {-0.1f, 0.5f, 0}}};
  std::vector<gk::Vector3> listPosChild;  // the offsets still free
  std::vector<gk::Ref<HeroesArena>> listChild;
  std::string child, childPriest, childWarrior, bombSkeleton;  // templates
  float crrTimeBomb = 0;

  void ReadRow(const UnitRow& row) override;
  void Init() override;
  void Update() override;
  void Attack() override;  // the summon step
  void RemoveClone() override;

  void InstanceWarrior();
  void AttackBomb();
  void KillList(HeroesArena* _child, int idPos);
  int checkPosChild(int idPos) const;
};
