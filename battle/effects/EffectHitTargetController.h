#pragma once
// An explosion, or with `isFire` a burning area that explodes 12 times 0.5 s apart: hits every
// opponent strictly within `radius` (2D) of the effect. Stage form hits GameManager::AllEnemies and
// credits `heroCon`; the arena form hits the fighters opposite `teamID`.
#include "battle/effects/AreaEffect.h"
#include "platform/core/Routine.h"

class EffectHitTargetController : public AreaEffect {
 public:
  static constexpr int kFireExplosions = 12;
  static constexpr float kFirePeriod = 0.5f;

  float isHeavyBlow = 0;  // percent extra against frozen (isIce) enemies
  float heathMin = 0;     // burn threshold handed to the enemies it sets burning
  bool isFire = false;    // template

  void SetAttributeExplode(float _damage, float _radius, float _isHeavyBlow, HeroesController* _heroCon);
  void SetAttributeExplodeFire(float _damage, float _radius, float _healthMin, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, float _isHeavyBlow, int _teamID);

  void Start() override;
  void Explode() override;
  void ExplodeArena() override;
  gk::Routine Fire();
  int explosions() const { return explosions_; }

 private:
  int explosions_ = 0;
};
