#pragma once
// The projectile an enemy fires at the heroes: a straight shot (pushed once, lives 0.8 s or 3.5 s),
// a bomb or bottle thrown along an arc onto one hero, an ink blob, or a gunner's laser whose
// collider opens 0.7 s after it is created. It is not an enemy and takes no hits.
//
//   auto* b = Instantiate(ene->effAttack, pos, angle)->GetComponent<BulletEnemies>();
//   b->SetDamage(ene->damage);  body->AddForce(dir.normalized() * 300);   straight shot
//   b->DoToPath(dmg, {own, apex, heroPos}, heroObject);                   bomb, lands in 0.5 s
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

class HeroesController;

class BulletEnemies : public gk::Component, public gk::TriggerListener {
 public:
  float damage = 0;
  bool isRight = false;
  gk::Transform* trans = nullptr;
  bool isOneHit = false;      // long-lived straight shot: 3.5 s instead of 0.8 s
  bool isDestroy = false;     // gone with its first hit on a hero
  bool isBossMachine = false; // laser: collider on after 0.7 s, no lifetime of its own
  gk::Vector3 pos;            // end of an arc, where the landing effect appears
  gk::Ref<gk::GameObject> target;  // the hero an arc is thrown at
  gk::Ref<HeroesController> hero;  // the hero an ink blob is thrown at

  static constexpr float kShortLife = 0.8f;
  static constexpr float kLongLife = 3.5f;
  static constexpr float kLaserDelay = 0.7f;
  static constexpr float kFlightTime = 0.5f;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  unsigned triggerEvents() const override { return kEnter; }  // no stay or exit handler

  void SetDamage(float _damage);
  void DoToPath(float _damage, const std::array<gk::Vector3, 3>& pointPath, gk::GameObject* _target);
  void DoToPathMiss(const std::array<gk::Vector3, 3>& pointPath, gk::GameObject* _target);
  void DoMoveInkTo(gk::Vector3 pointPath, HeroesController* _hero);
  void DoMoveInkSepiaTo(gk::Vector3 pointPath, HeroesController* _hero);
  void DestroyObject();

  // A straight shot of `path` from `from` towards `to`: turned along its flight, pushed once with
  // 300, carrying `damage`; nullptr (logged) when the template or its component is missing.
  static BulletEnemies* Shoot(const std::string& path, gk::Vector3 from, gk::Vector3 to, float damage);
  // The three points of an arc from `from` to `to`: the apex is midway, 1 above the higher end.
  static std::array<gk::Vector3, 3> ArcPath(gk::Vector3 from, gk::Vector3 to);

 private:
  void OpenBox();
  void CompletePath();
  void CompletePathMiss();
  void ExplodeInk();
  void ExplodeInk2();
  void InstanceEffInk();
  void FlyArc(const std::array<gk::Vector3, 3>& pointPath, void (BulletEnemies::*onLand)());
  void FlyStraight(gk::Vector3 to, void (BulletEnemies::*onLand)());
  bool landed_ = false;
};
