#pragma once
// A destructible map target: 1000 whole points, attacked by heroes once the player makes it the
// focus target. It is not one of GameManager::AllEnemies, so list-based effects and the win test
// ignore it.
#include "enemies/EnemiesController.h"

class TargetInBattle : public EnemiesController {
 public:
  gk::Ref<gk::GameObject> BoxChan;  // shown when the target falls

  void SetUIGamePlay(UIGamePlayController* controller);
  void Awake() override;
  void Start() override;
  void Update() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void Fall();  // "fall" completed: the chest shows, the target goes
  void get_hit(float damage, bool isEffect, HeroesController* heroCon) override;
  void SetData();
};
