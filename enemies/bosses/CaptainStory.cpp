/*
 * Plays a scripted scene as a chain in which each step starts the next: walk, laugh, clearing the
 * region, tentacles, then the event that wakes the monster. Tweens, the laugh's completion and
 * timers pass control along, so the object must live until the last step. SetParam comes before
 * Start and supplies the spawner and UI used at the end. After the laugh, 2, 1.5 and 0.5 s add up
 * to 4 s before the monster wakes.
 */
#include "enemies/bosses/CaptainStory.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/sea/SeaPaths.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/TransformTweens.h"
#include "state/events/EventManager.h"

void CaptainStory::SetParam(SpawnEnemies* _spawnEnemies) {
  spawnEnemies = _spawnEnemies;
  UIGamePlay = _spawnEnemies != nullptr ? _spawnEnemies->UIGamePlay.Get() : nullptr;
}

void CaptainStory::Start() {
  if (skeletonCaptain == nullptr) skeletonCaptain = GetComponent<gk::SkeletonAnimation>();
  if (shipBreak.empty()) shipBreak = SeaPaths::kShipBreak;
  if (handOcopus.empty()) handOcopus = SeaPaths::kHandOcopus;
  if (skeletonCaptain != nullptr)
    skeletonCaptain->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
  MoveToBreakShip();
}

void CaptainStory::MoveToBreakShip() {
  if (skeletonCaptain != nullptr) {
    skeletonCaptain->state().SetAnimation(0, "walk", true);
    skeletonCaptain->skeleton().scaleX = -1;
  }
  // Dividing distance by speed keeps the pace the same from any starting point: from x 6.35 the 6
  // units take 4 s.
  float duration = std::abs(transform().position().x - kBreakX) / kWalkSpeed;
  gk::DOMoveX(transform(), kBreakX, duration).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] { CallOcopus(); });
}

void CaptainStory::CallOcopus() {
  if (skeletonCaptain != nullptr) {
    skeletonCaptain->state().SetAnimation(0, "laugh", false);
  } else {
    // Without a skeleton no clip can complete, so the timer is started here to keep the scene from
    // stalling.
    GK_INVOKE(AfterCallOcopus, 2.0f);
  }
}

void CaptainStory::AnimationComplete(gk::TrackEntry& entry) {
  // The looping walk and idle clips reach this listener too; letting them through would start the
  // timer again.
  if (entry.animationName() != "laugh") return;
  skeletonCaptain->state().SetAnimation(0, "idle", true);
  GK_INVOKE(AfterCallOcopus, 2.0f);
}

void CaptainStory::AfterCallOcopus() {
  DestroyHeroAndGridInRegion();
  gk::Instantiate(shipBreak, kPiecesAt);
  // Moved away rather than destroyed, because the remaining timers run on this object.
  transform().SetPosition({0, 10, 0});
  GK_INVOKE(SpawnHandOcopus, 1.5f);
}

void CaptainStory::DestroyHeroAndGridInRegion() {
  const gk::Vector2 at{kBreakX, kStandY};
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(at, kBreakReach, gk::LayerMask::GetMask("Heroes"))) {
    gk::GameObject* go = c->gameObject();
    // An object with several colliders can turn up more than once in the result; one already being
    // destroyed is skipped.
    if (go == nullptr || go->IsDestroying()) continue;
    auto* hero = go->GetComponent<HeroesController>();
    UIGamePlayController* ui = UIGamePlay.Get();
    if (hero != nullptr && ui != nullptr) {
      ui->CheckDestroyHero(hero);  // frees its cell and the selection ring
    } else {
      gk::Destroy(go);
    }
  }
  // The cells after the heroes: a switched-off cell hides whatever stands on it from the query.
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(at, kBreakReach, gk::LayerMask::GetMask("Grid")))
    if (gk::GameObject* cell = c->gameObject()) cell->SetActive(false);
}

void CaptainStory::SpawnHandOcopus() {
  gk::Instantiate(handOcopus, kPiecesAt);
  GK_INVOKE(OcopusAppear, 0.5f);
}

void CaptainStory::OcopusAppear() {
  SpawnEnemies* spawner = spawnEnemies.Get();
  // The check below relies on the listeners having run by the time this returns: a monster that
  // wakes calls BossArrived from its own handler.
  EventManager::TriggerEvent(EventKeys::kShowBossOcopus, static_cast<gk::Component*>(spawner));
  // The monster takes itself off the spawner's count when it wakes; a map without one must not
  // hold the win for ever.
  if (spawner != nullptr && spawner->BossesOnTheWay() > 0) {
    gk::LogError("CaptainStory: no sea monster woke on stage " + std::to_string(spawner->GetStage()));
    spawner->BossArrived();
  }
  gk::Destroy(gameObject());
}
