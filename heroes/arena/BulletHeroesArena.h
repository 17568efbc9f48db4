#pragma once
// The shot of arena fighters and dragons: arrows, bolts, thrown hammers and bombs, charges, ice and
// fire balls, poison flasks. The firing kind creates it (as a rule from its effAttack), gives it
// damage and team with a set-up operation and, for shots that fly a path, starts the flight. It
// hits on contact, when its trigger touches a fighter of the other side (tag "Enemy" for team 0,
// "Heroes" for team 1; any other team hits nobody), and by explosion, hitting every opposing
// fighter within a radius. Without `isHorse` a shot ends 1.2 s after it starts, mid-flight too.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

class HeroesArena;

class BulletHeroesArena : public gk::Component, public gk::TriggerListener {
 public:
  static constexpr float kIceReach = 1.2f;
  static constexpr float kPathReach = 1.2f;
  static constexpr float kFlaskReach = 0.8f;
  static constexpr float kFlaskFactor = 3.0f;
  static constexpr float kBombReach = 1.0f;
  static constexpr float kFreezeTime = 2.0f;
  static constexpr float kFireAreaReach = 0.4f;

  // Given by the set-up operations.
  float damage = 0;
  int teamID = 0;
  int damagePoison = 0;
  float damageFire = 0, healthMin = 0;
  float percentHit = 0, percentRange = 0, damageExplode = 0;
  float radius = 0, damageChild = 0, speedHorseAdd = 0;
  gk::Vector3 pos;
  bool isRight = true;
  bool isHitPercent = false, isFire = false, isFireBurn = false, isFrezze = false;
  // Template flags.
  bool isExplode = false, isSlowIce = false, isPoison = false, isIgnoreArmor = false;
  bool isSpawnChildFirstTrigger = false, isHorse = false, isDestroy = false;
  std::string child;  // the split strikes' template
  gk::Transform* trans = nullptr;

  void Awake() override { trans = &transform(); }
  void Start() override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  unsigned triggerEvents() const override { return kEnter; }

  // [SECTION] Set-up
  void SetDamage(float _damage, int _teamID);
  void SetDamagePercent(float _damage, float _percentHit, int _teamID);
  void SetDamagePoison(float _damage, int _damagePoison, int _teamID);
  void SetFireBurn(float _damageFire, float _healthMin, int _teamID);
  void SetDamageIce(float _damage, float _percentRange, int _teamID);
  void SetDamageIceObsess(float _damage, float _dmgExplode, int _teamID);
  void SetFireDragon() { isFire = true; }
  void SetFrezze() { isFrezze = true; }

  // [SECTION] Flights
  void MoveBulletHorse(float _damage, float posY, bool _isR, float _timeDestroy, float _speed, int _teamID);
  void MoveBulletHeroHorse(float _damage, float _damageChild, float posY, bool _isR, float _timeDestroy, int _teamID);
  void MoveBulletHorseContinue();
  void DoToPath(float _damage, const std::vector<gk::Vector3>& pointPath, int _teamID);
  void DoToPathPoison(float _damage, const std::vector<gk::Vector3>& pointPath, int _teamID);
  void DoHammerMoveTarget(float _damage, gk::Vector3 _pos, float _radius, int _teamID);
  void MoveBulletSkeleton(float _damage, gk::Vector3 _pos, int _teamID);
  void MoveBulletStealGold(float posX);

  // [SECTION] Ends
  void CompletePath();
  void CompletePathPoison();
  void ExplodeHammer();
  void ExplodeSkeletonBomb();
  void DestroyObject();
  // Every opposing fighter closer than `reach` to `center` takes get_hit(dmg, isEff), each once.
  int DealDamage(float reach, float dmg, bool isEff, gk::Vector3 center) const;
  // The contact rule for one fighter (what a counted trigger contact runs).
  void HitFighter(HeroesArena* fighter);

 private:
  void Explode(const char* effect, gk::Vector3 at, float reach, float dmg);
  bool done_ = false;
};
