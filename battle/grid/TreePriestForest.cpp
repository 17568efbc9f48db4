/*
 * Lets a tree attack one enemy at a time. Update keeps a target until it is gone or hidden and
 * starts the "attack" animation on a timer; the damage comes later, from that animation's event,
 * and its completion returns the tree to "idle".
 */
#include "battle/grid/TreePriestForest.h"

#include "enemies/EnemiesController.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

void TreePriestForest::Start() {
  if (!skeleton) skeleton = GetComponent<gk::SkeletonAnimation>();
  gk::SkeletonAnimation* s = skeleton.Get();
  if (s == nullptr) return;
  s->state().AddCompleteListener([this](gk::TrackEntry& e) { OnComplete(e.animationName()); }, this);
  s->state().AddEventListener(
      [this](gk::TrackEntry&, const gk::AnimEvent& ev) {
        if (ev.name == "attack") OnAttackEvent();
      },
      this);
}

void TreePriestForest::Update() {
  if (GameManager::isStop) return;
  // Time also builds up without a target, so a tree that has waited long enough attacks on the
  // next running update after it finds one.
  crrTime += gk::Time::deltaTime;
  if (!target) {
    target.Reset();
    for (auto& e : GameManager::AllEnemies) {
      EnemiesController* enemy = e ? e->GetComponent<EnemiesController>() : nullptr;
      // The first match in list order wins, not the nearest.
      if (enemy != nullptr && !enemy->isHide) {
        target = e.Get();
        break;
      }
    }
    return;
  }
  if (crrTime >= timeAtk) {
    gk::SkeletonAnimation* s = skeleton.Get();
    if (s != nullptr && s->AnimationName() != "attack") s->state().SetAnimation(0, "attack", false);
    crrTime = 0;
  }
  EnemiesController* enemy = target->GetComponent<EnemiesController>();
  if (enemy == nullptr || enemy->isHide) target.Reset();
}

void TreePriestForest::OnAttackEvent() {
  // The target may have changed or gone since the animation began; the hit goes to the one set
  // now.
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundPrick();
  if (!effAttack.empty()) gk::Instantiate(effAttack, t->transform().position());
  if (EnemiesController* enemy = t->GetComponent<EnemiesController>()) enemy->get_hit(damage, false, nullptr);
}

void TreePriestForest::OnComplete(const std::string& anim) {
  // The looping idle reports completions too and needs no restart.
  if (anim == "idle") return;
  if (gk::SkeletonAnimation* s = skeleton.Get()) s->state().SetAnimation(0, "idle", true);
}
