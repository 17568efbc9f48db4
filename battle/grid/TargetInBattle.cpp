/*
 * Runs the health and the end of a destructible target. get_hit lowers the health and, once it
 * reaches zero, starts the "fall" animation; its completion comes back through the listener added
 * in Start and leads to Fall, which brings out the chest and destroys the object.
 */
#include "battle/grid/TargetInBattle.h"

#include <cmath>

#include "battle/scene/UIGamePlayController.h"
#include "battle/widgets/BarHpController.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/Collider2D.h"

void TargetInBattle::SetUIGamePlay(UIGamePlayController* controller) { UIGamePlay = controller; }

// Unlike an enemy it does not join GameManager::AllEnemies.
void TargetInBattle::Awake() {
  trans = &transform();
  box = GetComponent<gk::BoxCollider2D>();
  barHp = GetComponentInChildren<BarHpController>(true);
  if (skeleton == nullptr) skeleton = GetComponent<gk::SkeletonAnimation>();
}

void TargetInBattle::Start() {
  if (skeleton != nullptr) skeleton->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
  SetData();
}

void TargetInBattle::SetData() {
  healthMax = currentHealth = 1000;
  if (barHp != nullptr) {
    barHp->SetHpMax(1000);
    barHp->SetClipHp(1000);
  }
}

void TargetInBattle::Update() {}

void TargetInBattle::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "fall") Fall();
}

void TargetInBattle::Fall() {
  if (gk::GameObject* chest = BoxChan.Get()) {
    // The chest stays where the target stood when the target goes.
    if (chest->transform().IsChildOf(&transform())) chest->transform().SetParent(transform().parent(), true);
    chest->SetActive(true);
  }
  gk::Destroy(gameObject());
}

void TargetInBattle::get_hit(float damage, bool, HeroesController*) {
  // Only whole points count: 12.9 takes 12, and 0.9 takes nothing.
  currentHealth -= std::trunc(damage);
  BarHpController* bar = barHp;
  if (bar != nullptr) {
    bar->SetClipHp(currentHealth);
    bar->ShowBar();
  }
  InstanceEffHit();
  // More hits can land while "fall" is playing; isDeath lets the steps below run only once.
  if (currentHealth > 0 || isDeath) return;
  isDeath = true;
  if (bar != nullptr) bar->HideBarHP();
  if (box != nullptr) box->SetEnabled(false);
  UIGamePlayController* c = UIGamePlay.Get();
  // The focus is dropped only if it is on this target, so a focus the player has set elsewhere
  // stays.
  if (c != nullptr && c->generalTarget.Get() == gameObject()) {
    c->generalTarget.Reset();
    c->UnTargetGeneral();
  }
  if (skeleton != nullptr) {
    skeleton->state().SetAnimation(0, "fall", false);
  } else {
    Fall();  // nothing to play: it falls at once
  }
}
