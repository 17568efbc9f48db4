#pragma once
// The sea monster of the ship fight. It lies on its stage's map from the start, not yet a live
// enemy and with its collider off; "ShowBossOcopus" (raised by the captain's opening) wakes it:
// it joins the live enemies with the stats of its cue wave, shows the ship's bar and rises
// ("appear", then "eat"). From the end of "eat" it can be hit, and it attacks the whole ship in a
// fixed rhythm (an attack 5 s after "eat", then a roar 6 s after each attack and an attack 8 s
// after each roar) while allied sailors come aboard. The ship's HP reaching 0 loses the battle at
// once; the monster itself is killed like any enemy.
//
//   attack: ship -13..17, every hero within 10 hit, up to five traps on the points taken at "eat"
//   roar:   one ink blob on each of up to six heroes within 10
//   every 8 s two fighting sailors; every 18 s a repairer when a trap is in reach ("SaveShip" +5)
#include <string>
#include <vector>

#include "enemies/EnemiesController.h"

struct EventParam;
class SetDataEnemies;
namespace gk {
class Image;
}

class Ocopus : public EnemiesController {
 public:
  static constexpr int kId = 63;
  static constexpr float kAwakeY = 1.42f;
  static constexpr float kReach = 10;
  static constexpr int kTrapsPerAttack = 5;
  static constexpr int kInksPerRoar = 6;
  static constexpr float kRepairHp = 5;

  float currentHP = 0;
  float hpShip = 100;
  std::vector<gk::Vector3> listPoint;  // trap points, taken at "eat"; each is used once
  std::string bulletMiss;              // the ink (an enemy bullet)
  std::string bulletTrap;              // a tentacle trap
  gk::Ref<SetDataEnemies> setDataEne;
  gk::Ref<gk::Image> clipHpShip;
  gk::Transform* healthShip = nullptr;
  bool isExplode = false;
  std::vector<gk::Ref<HeroesController>> listObject;  // heroes still to get ink this roar

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;

  void ShowBossOcopus(const EventParam& param);
  void SaveShip(const EventParam& param);
  void FindPointAddList();
  void AttackDamage();
  void AttackMiss();
  void MinusHpShip();
  void AttackAll();
  void AttackTrap();
  void RoarMiss();
  void SpawnBlackSailor();
  void SpawnRepairSailor();
  void SetClipHpShip();

  bool IsAwake() const { return isAwake_; }    // woken by the opening
  bool CanBeHit() const { return isFighting_; }  // "eat" has ended

 private:
  bool isAwake_ = false;
  bool isFighting_ = false;
};
