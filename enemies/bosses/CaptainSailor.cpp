/*
 * Drives a boss who acts only through trios of shadows. The wake event starts a laugh, the laugh's
 * end starts the attack, and DealDamage sends the trio. Each shadow reports its exit to BossDie,
 * and the third report either starts the next laugh or makes him leave. A killed true shadow must
 * call BossTruthDie before BossDie, because BossDie tests that count.
 */
#include "enemies/bosses/CaptainSailor.h"
#include "state/events/EventKeys.h"

#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/bosses/BossPaths.h"
#include "enemies/bosses/BossSupport.h"
#include "enemies/bosses/CaptainSailorShadow.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/stats/SetDataEnemies.h"

void CaptainSailor::Awake() {
  SetParam();
  // Given no health: nothing may strike or remove him but his own leaving.
  isInvincible = true;
  if (box != nullptr) box->SetEnabled(false);
}

void CaptainSailor::OnEnable() {
  EventManager::RegisterListener(EventKeys::kShowBossCaptain, this, &CaptainSailor::ShowBossCaptain);
}
void CaptainSailor::OnDisable() {
  EventManager::RemoveListener(EventKeys::kShowBossCaptain, this, &CaptainSailor::ShowBossCaptain);
}

int CaptainSailor::ShadowLevel() {
  if (std::optional<int32_t> level = WaveLookups::SceneBossLevel(kBossId)) return *level;
  gk::LogError("Captain: no level at his cue wave; level 1 used");
  return 1;
}

void CaptainSailor::ShowBossCaptain(const EventParam& param) {
  if (isRemoved) return;
  boss_support::JoinLiveList(gameObject());
  // Kept for the shadows: each one gets this spawner with its stats.
  spawnEnemies = param.data.As<SpawnEnemies>();
  UIGamePlay = spawnEnemies ? spawnEnemies->UIGamePlay.Get() : nullptr;
  GK_INVOKE(RunAnimLaugh, kLaughDelay);
}

void CaptainSailor::RunAnimLaugh() {
  if (!isRemoved) SetAnim("laugh", false);
}

void CaptainSailor::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  if (n == "laugh") {
    SetAnim("attack", false);
  } else if (n == "attack") {
    Idle();
  }
}

void CaptainSailor::DealDamage() { SpawnCaptainShadow(); }

void CaptainSailor::SpawnCaptainShadow() {
  if (isRemoved) return;
  // The upper bound is exclusive, so t is 0, 1 or 2 and exactly one shadow of the trio is the true
  // one.
  const int t = gk::Random::Range(0, kTrio);
  // Reset before the loop, since a shadow that fails to appear already calls BossDie inside it.
  // One failure leaves the count at 1, and the exits of the two others complete the trio.
  countBossDie = 0;
  SetDataEnemies* stats = setDataEne.Get();
  if (stats == nullptr) stats = setDataEne = gameObject()->AddComponent<SetDataEnemies>();
  const WaypointList* routes[kTrio] = {&listPath1, &listPath2, &listPath3};
  for (int i = 0; i < kTrio; ++i) {
    const int level = ShadowLevel();
    gk::GameObject* go = gk::Instantiate(BossPaths::kCaptainShadow, transform().position(), 0.0f);
    auto* shadow = go != nullptr ? go->GetComponent<CaptainSailorShadow>() : nullptr;
    if (shadow == nullptr) {
      // A shadow that cannot come still counts for its trio, or the fight would stall.
      gk::LogError("Captain: template " + std::string(BossPaths::kCaptainShadow) + " gives no shadow");
      if (go != nullptr) gk::Destroy(go);
      BossDie();
      continue;
    }
    // Set before the shadow can leave the battle; without this link its exit would not be counted
    // and the next trio would not come.
    shadow->captainSailor = this;
    shadow->isTruth = i == t;
    stats->SetDataInfo(kBossId, level);
    shadow->SetData(stats->sumHp, stats->sumAtk, stats->sumArmor, spawnEnemies.Get(), 100);
    if (MovementEnemies* mover = shadow->movementEnemies) {
      mover->wayMove = 0;
      // Shadow i takes route i, so the three walk different lists.
      for (auto& p : *routes[i]) mover->listPointMove.push_back(p);
    }
  }
}

void CaptainSailor::BossTruthDie() { ++countBossTruthDie; }

void CaptainSailor::BossDie() {
  if (isRemoved) return;
  ++countBossDie;
  if (countBossDie < kTrio) return;
  // This count is not reset between trios. If the true shadow is killed in trios 1, 3 and 4 but
  // leaks in trio 2, he leaves after trio 4.
  if (countBossTruthDie >= kTrueKillsToLeave) {
    // He has been invincible since Awake, so the flag is lifted just before his own removal.
    isInvincible = false;
    DeathDestroy(false);
  } else {
    GK_INVOKE(RunAnimLaugh, kLaughDelay);
  }
}
