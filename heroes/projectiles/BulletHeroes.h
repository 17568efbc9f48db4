#pragma once
// A hero or dragon projectile: arrows, bolts, slashes, horse charges, thrown hammers, curved throws
// and the skeleton bomb. What it does is chosen by template flags and by the set-up the shooter
// calls right after creating it. A trigger projectile hits the enemies it touches (tag "Enemy");
// an area projectile flies to a point and hits every enemy within a radius there.
// Without `isHorse` a projectile ends 1.2 s after it starts, whatever it is doing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

class HeroesController;
class EnemiesController;

class BulletHeroes : public gk::Component, public gk::TriggerListener {
 public:
  static constexpr float kLifetime = 1.2f;  // seconds, unless isHorse
  static constexpr float kPush = 300.0f;    // the force of a shot

  float damage = 0;
  float damageExplode = 0;
  float radius = 0;
  float percentRange = 0;
  float damageFire = 0;
  float healthMin = 0;
  bool isRight = true;
  bool isFireBurn = false;
  bool isHitPercent = false;
  bool isFrezze = false;
  gk::Transform* trans = nullptr;
  int damagePoison = 0;
  int countTarget = 0;
  int maxTarget = 0;  // template
  // Template flags.
  bool isSomeTarget = false;
  bool isHammer = false;
  bool isFire = false;
  bool isExplode = false;
  bool isPoison = false;
  bool isSlowIce = false;
  bool isSpawnChildFirstTrigger = false;
  bool isHorse = false;
  bool isDestroy = false;
  bool isObsess = false;
  bool isIgnoreArmor = false;
  std::string child;  // child striker template (template)
  gk::Ref<HeroesController> heroCon;
  float percentHit = 0;
  gk::Vector3 pos;
  float speedHorseAdd = 0;
  float damageChild = 0;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  unsigned triggerEvents() const override { return kEnter; }  // no stay or exit handler

  // [SECTION] Set-up
  void SetDamage(float _damage, HeroesController* _heroCon);
  void SetDamagePercent(float _damage, float _percentHit, HeroesController* _heroCon);
  void SetDamagePoison(float _damage, int _damagePoison, HeroesController* _heroCon);
  void SetDamageIce(float _damage, float _percentRange, HeroesController* _heroCon);
  void SetDamageIceObsess(float _damage, float _dmgExplode, HeroesController* _heroCon);
  void SetFireBurn(float _damageFire, float _healthMin, HeroesController* _heroCon);
  void SetFrezze() { isFrezze = true; }
  void SetFireDragon() { isFire = true; }
  void SetIce() { isSlowIce = true; }
  void SetIgnoreArmor() { isIgnoreArmor = true; }

  // [SECTION] Movement (instead of a push)
  void MoveBulletStealGold(float posX);
  void MoveBulletHorse(float _damage, float posY, bool _isR, float _timeDestroy, float _speed, HeroesController* _heroCon);
  void MoveBulletHeroHorse(float _damage, float _damageChild, float posY, bool _isR, float _timeDestroy,
                           HeroesController* _heroCon);
  void DoToPath(float _damage, const std::vector<gk::Vector3>& pointPath, HeroesController* _heroCon);
  void DoToPathPoison(float _damage, const std::vector<gk::Vector3>& pointPath, HeroesController* _heroCon);
  void DoHammerMoveTarget(float _damage, gk::Vector3 _pos, float _radius, HeroesController* _heroCon);
  void MoveBulletSkeleton(float _damage, gk::Vector3 _pos, HeroesController* _heroCon);

  // [SECTION] Completion and contact steps
  void MoveBulletHorseContinue();
  void CompletePath();
  void CompletePathPoison();
  void ExplodeHammer();
  void ExplodeSkeletonBomb();
  void DestroyObject();
  void SlowInRegion(gk::Vector3 _pos);
  void FindTargetContinue(gk::GameObject* ene);
  void InstanceEffFire(gk::Vector3 _pos);
  void SpawnChild();
  // The contact rule for one enemy (what a trigger contact runs).
  void HitEnemy(EnemiesController* enemy);

 private:
  bool done_ = false;
};
