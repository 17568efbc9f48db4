#pragma once
// An explosion, or with `isFire` a burning area that explodes 12 times 0.5 s apart: hits every
// opponent strictly within `radius` (2D) of the effect. Stage form hits GameManager::AllEnemies and
// credits `heroCon`; the arena form hits the fighters opposite `teamID`.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class HeroesController;

class EffectHitTargetController : public gk::Component {
 public:
  static constexpr int kFireExplosions = 12;
  static constexpr float kFirePeriod = 0.5f;

  float damage = 0;
  float radius = 0;
  float isHeavyBlow = 0;  // percent extra against frozen (isIce) enemies
  float heathMin = 0;     // burn threshold handed to the enemies it sets burning
  int teamID = 0;
  bool isArena = false;
  gk::Ref<HeroesController> heroCon;
  bool isFire = false;  // template

  void SetAttributeExplode(float _damage, float _radius, float _isHeavyBlow, HeroesController* _heroCon);
  void SetAttributeExplodeFire(float _damage, float _radius, float _healthMin, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, float _isHeavyBlow, int _teamID);
  void SetAttributeExplodeFireArena(float _damage, float _radius, float _healthMin, int _teamID);

  void Start() override;
  void Explode();
  void ExplodeArena();
  gk::Routine Fire();
  int explosions() const { return explosions_; }

 private:
  int explosions_ = 0;
};
