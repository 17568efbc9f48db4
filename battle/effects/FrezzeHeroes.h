#pragma once
// Ice that must be hit free: an enemy-side target on a frozen hero with 8 hits of life; every hit,
// whatever its damage, takes 1; the eighth frees the hero and the block goes.
#include "enemies/EnemiesController.h"

class HeroesController;

class FrezzeHeroes : public EnemiesController {
 public:
  static constexpr float kHits = 8;
  gk::Ref<HeroesController> heroesCon;

  void SetUIGamePlay(UIGamePlayController* ui, HeroesController* hero);
  void SetData();

  void Awake() override;   // caches its parts only: the block is not a wave enemy
  void Start() override;
  void Update() override {}
  void OnTriggerEnter2D(gk::Collider2D*) override {}
  void OnDestroy() override {}
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
};
