/*
 * Counts the hits on a block of ice and lets the hero go when they run out. Awake caches the
 * block's parts, SetUIGamePlay links the screen and the hero, and Start fills the health. From
 * then on get_hit does the work, overriding the enemy version.
 */
#include "battle/effects/FrezzeHeroes.h"

#include "battle/scene/UIGamePlayController.h"
#include "battle/widgets/BarHpController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"

void FrezzeHeroes::Awake() {
  trans = &transform();
  box = GetComponent<gk::BoxCollider2D>();
  // The argument includes inactive children, so a hidden bar is found too.
  barHp = gameObject()->GetComponentInChildren<BarHpController>(true);
}

void FrezzeHeroes::Start() { SetData(); }

void FrezzeHeroes::SetUIGamePlay(UIGamePlayController* ui, HeroesController* hero) {
  UIGamePlay = ui;
  heroesCon = hero;
}

void FrezzeHeroes::SetData() {
  healthMax = currentHealth = kHits;
  if (barHp != nullptr) {
    barHp->SetHpMax(kHits);
    barHp->SetClipHp(kHits);
  }
}

void FrezzeHeroes::get_hit(float, bool, HeroesController*) {
  if (isDeath) return;
  currentHealth -= 1;
  if (barHp != nullptr) {
    barHp->SetClipHp(currentHealth);
    barHp->ShowBar();
  }
  InstanceEffHit();
  if (currentHealth > 0) return;
  // Once only: later hits in the same frame find it dead.
  isDeath = true;
  if (HeroesController* hero = heroesCon.Get()) hero->EndFrezze();
  if (UIGamePlayController* ui = UIGamePlay.Get()) {
    // Only a player's target that is this very block is cleared; another chosen target stays.
    if (ui->generalTarget.Get() == gameObject()) {
      ui->generalTarget.Reset();
      ui->UnTargetGeneral();
    }
  }
  gk::Destroy(gameObject());
}
