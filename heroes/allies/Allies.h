#pragma once
// The units that fight beside the heroes without being bought: the hunters' companion archers and
// the shadow witches' undead (`SupportHunter1`, `SupportHunter2`), the free-walking fighter
// (`SupportHunter3`), the temple walker that carries a lent hero to its cell (`HeroWalkTemple`) and
// the ship fight's sailors (`HeroesBlackSailor`, `HeroesRepairSailor`).
//
// Allied units carry no grid cell: the upgrade ring and a sale only act on heroes that stand on one.
#include <string>
#include <vector>

#include "heroes/base/HeroesController.h"
#include "heroes/rules/Brawler.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class WitchShadow1;
class WitchShadow2;

// A companion archer; with `type` 100 one shot in five is a strong arrow (+dmgAdd).
class SupportHunter1 : public HeroesController {
 public:
  std::string effAttack2;  // the strong arrow (template)
  int type = 0;            // 100 rolls for the strong arrow (template)
  float dmgAdd = 0;
  float randomAttack = 0;
  // The shadow witch that raised it; a witch already gone is skipped.
  gk::Ref<WitchShadow1> witchShadow1;
  gk::Ref<WitchShadow2> witchShadow2;
  int idPosStand = 0;

  void SetChance(float _dmgAdd) { dmgAdd = _dmgAdd; }
  void DeathAfterTime1(float _time, WitchShadow1* _witchShadow1, int _idPosStand);
  void DeathAfterTime2(float _time, WitchShadow2* _witchShadow2, int _idPosStand);
  void Die1();
  void Die2();

  void Attack() override;
  void DealDamage() override;
};

// A plain archer companion.
class SupportHunter2 : public HeroesController {
 public:
  void Attack() override;
  void DealDamage() override;
};

// The free fighter: chases over the whole map and cannot be hurt (its layer is not "Heroes").
class SupportHunter3 : public gk::Component {
 public:
  static constexpr float kSeekRadius = brawler_rules::kSeekRadius;
  static constexpr float kWalkSpeed = brawler_rules::kWalkSpeed;  // units per second
  static constexpr float kStrikeEvery = 3.0f;

  std::vector<gk::Ref<gk::Collider2D>> hit;
  gk::Ref<gk::GameObject> target;
  bool isAttacking = false;
  float crrTime = 0;
  float distance = 1.2f;
  float damage = 0;
  float randomAttack = 0;
  gk::Transform* trans = nullptr;
  int type = 0;                             // 0 rolls for the double strike (template)
  gk::SkeletonAnimation* skeleton = nullptr;  // template

  void SetData(float _damage) { damage = _damage; }

  void Awake() override;
  void Start() override;
  void Update() override;
  virtual void AnimationComplete(gk::TrackEntry& entry);
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  void ShowAttack();
  void Run();
  void Idle();

 private:
  void Play(const std::string& name, bool loop);
};

// Carries a lent hero from the temple to a free cell, where the battle controller builds it.
class HeroWalkTemple : public gk::Component {
 public:
  static constexpr float kSpeed = 1.0f;  // units per second

  int typeClass = 0, typeInClass = 0, tier = 0;
  gk::Ref<GridCell> gridCell;
  gk::Ref<UIGamePlayController> _UIGamePlay;
  gk::SkeletonAnimation* skeleton = nullptr;  // template

  void SetData(GridCell* _gridCell, int _typeClass, int _typeInClass, int _tier, UIGamePlayController* UIGP);
  void Update() override;
  void FinishRun();

 private:
  bool walking_ = false;
  gk::Vector3 goal_;
};

// The octopus fight's black sailor: walks in at 1.6 units/s before and during the waves and
// fights whatever its radius finds, hidden enemies included.
class HeroesBlackSailor : public HeroesController {
 public:
  static constexpr float kWalkSpeed = 1.6f;
  bool isAttacking = false;

  void SetDir(bool _isR) { isRight = _isR; }
  void SetAwake() override;
  void Update() override;
  void EndAnimation() override;
  void DealDamage() override;
  void get_hitEnemy(float _damage, bool isEffect, bool isDestroy) override;
};

// The octopus fight's repair sailor: walks to the traps and removes them; it turns around once at
// the first enemy it meets and leaves the map beyond the band -6.5..7.5.
class HeroesRepairSailor : public HeroesController {
 public:
  static constexpr float kWalkSpeed = 1.0f;
  static constexpr float kLeftEdge = -6.5f, kRightEdge = 7.5f;
  bool isTurn = false;
  gk::Ref<gk::Collider2D> hit2;

  void SetDir(bool _isR) { isRight = _isR; }
  void SetAwake() override;
  void Update() override;
  void DealDamage() override;
  void get_hitEnemy(float _damage, bool isEffect, bool isDestroy) override;
};
