/*
 * Runs the fortress from sleep to wreck. It waits with its collider off until the show-boss event,
 * then takes its stats, opens the doors, starts the gunners and sends waves from the gate. Spawn
 * starts the SpawnChild coroutine, which schedules Spawn again until isExplode is set. Broken
 * gunners are counted in GunnerBreak, which turns the collider on, and Death leaves a wreck and
 * raises the kill events.
 */
#include "enemies/bosses/BossMachine.h"
#include "state/events/EventKeys.h"

#include "battle/widgets/BarHpController.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/bosses/BossPaths.h"
#include "enemies/bosses/BossSupport.h"
#include "enemies/bosses/Gunner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/stats/SetDataEnemies.h"

using boss_support::JoinLiveList;
using boss_support::LeaveLiveList;
using boss_support::Wreck;

// [SECTION] Sleep and waking

void BossMachine::Awake() {
  SetParam();
  // Stays off until GunnerBreak has counted kGunnersToExpose broken gunners.
  if (box != nullptr) box->SetEnabled(false);
}

void BossMachine::OnEnable() { EventManager::RegisterListener(EventKeys::kShowBoss, this, &BossMachine::ShowBoss); }
void BossMachine::OnDisable() { EventManager::RemoveListener(EventKeys::kShowBoss, this, &BossMachine::ShowBoss); }

// Sets the level of the fortress and of the enemies it sends; a missing cue wave gives level 1
// instead of stopping the boss.
int BossMachine::BossLevel() {
  if (std::optional<int32_t> level = WaveLookups::SceneBossLevel(kBossId)) return *level;
  gk::LogError("Fortress: no level at its cue wave; level 1 used");
  return 1;
}

void BossMachine::ShowBoss(const EventParam& param) {
  if (isExplode || isRemoved) return;
  JoinLiveList(gameObject());
  auto* spawner = param.data.As<SpawnEnemies>();
  SetDataEnemies* stats = setDataEne.Get();
  // Tries the stored reference, then a component already on the object, and adds a new one only
  // when both are missing.
  if (stats == nullptr) stats = setDataEne = GetComponent<SetDataEnemies>();
  if (stats == nullptr) stats = setDataEne = gameObject()->AddComponent<SetDataEnemies>();
  stats->SetDataInfo(kBossId, BossLevel());
  SetData(stats->sumHp, stats->sumAtk, stats->sumArmor, spawner, 100);
  GK_INVOKE(OpenDoor, kOpenDelay);
}

void BossMachine::OpenDoor() {
  for (size_t i = 0; i < doors.size(); ++i) {
    gk::GameObject* door = doors[i].Get();
    if (door == nullptr) continue;
    gk::Tween t = gk::DOMoveX(door->transform(), kDoorOpenX[i], kDoorTime).SetEase(gk::Ease::Linear).SetLink(this);
    // Only the first door carries the callback, so the gunners are started once although two doors
    // move.
    if (i == 0) t.OnComplete([this] { CompleteOpenDoor(); });
  }
  // Without its first door the gunners start when it would have opened.
  if (!doors[0]) GK_INVOKE(CompleteOpenDoor, kDoorTime);
  // Counted from the moment the doors begin to move, not from when they are open.
  GK_INVOKE(Spawn, kFirstWave);
}

void BossMachine::CompleteOpenDoor() {
  // The fortress may have been wrecked while its doors were moving.
  if (isExplode) return;
  for (auto& r : gunner) {
    Gunner* g = r.Get();
    if (g == nullptr || g->isExplode) continue;
    g->StartShoot();
    // The gunners receive the fortress's own maximum health, damage and armor, so ShowBoss must
    // have set these first.
    g->SetData(healthMax, damage, armor, spawnEnemies.Get(), 100);
  }
}

// [SECTION] Waves from the gate

void BossMachine::Spawn() {
  if (!isExplode) StartCoroutine(SpawnChild());
}

gk::Routine BossMachine::SpawnChild() {
  for (int idEnemy : idMonster) {
    // The wait comes before each enemy, so even the first appears kSpacing after Spawn.
    co_await gk::WaitForSeconds{kSpacing};
    if (SpawnEnemies* spawner = spawnEnemies.Get(); spawner != nullptr && spawner->BattleLost())
      co_await spawner->WhileBattleLost();
    SpawnOne(idEnemy, BossLevel());
  }
  // isExplode is read only after the last enemy of the wave, to decide whether another wave
  // follows.
  if (!isExplode) GK_INVOKE(Spawn, kWavePause);
}

void BossMachine::SpawnOne(int idEnemy, int level) {
  gk::GameObject* gate = listPath.empty() ? nullptr : listPath.front().Get();
  if (gate == nullptr) {
    gk::LogError("Fortress: no gate point on its route; enemy " + std::to_string(idEnemy) + " not sent");
    return;
  }
  const std::string path = SpawnEnemies::TemplatePathOf(idEnemy);
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, gate->transform().position(), 0.0f);
  auto* enemy = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
  if (enemy == nullptr) {
    gk::LogError("Fortress: enemy " + std::to_string(idEnemy) + " has no template; not sent");
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  SetDataEnemies* stats = setDataEne.Get();
  if (stats == nullptr) stats = setDataEne = gameObject()->AddComponent<SetDataEnemies>();
  // The fortress's own stats component serves as a calculator here. Its sums must be handed on at
  // once, as the next enemy overwrites them.
  stats->SetDataInfo(idEnemy, level);
  enemy->SetData(stats->sumHp, stats->sumAtk, stats->sumArmor, spawnEnemies.Get(), 100);
  if (enemy->movementEnemies != nullptr) {
    enemy->movementEnemies->wayMove = 0;
    // The gate is also the first point of this list, so the enemy appears where its route begins.
    for (auto& p : listPath) enemy->movementEnemies->listPointMove.push_back(p);
  }
}

// [SECTION] Gunners and the end

void BossMachine::GunnerBreak() {
  ++countGunnerDie;
  // With >= the collider stays on for later breaks too; once the fortress is wrecked, a break no
  // longer turns it on.
  if (countGunnerDie >= kGunnersToExpose && box != nullptr && !isExplode) box->SetEnabled(true);
}

void BossMachine::Death(bool isAddGold) {
  if (isExplode || isRemoved) return;
  // Set before the events are raised, so a listener that calls Death again is turned away and they
  // fire once.
  isExplode = true;
  Wreck(*this, sprite, spriteDeath);
  // Drops a wave that is scheduled but has not begun.
  CancelInvoke("Spawn");
  if (barHp != nullptr) barHp->gameObject()->SetActive(false);
  EventManager::TriggerEvent(EventKeys::kBossKiller);
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, isAddGold, gameObject());
}

// Takes the same way as Death, so whichever of the two is called second does nothing.
void BossMachine::DeathDestroy(bool isAddGold) { Death(isAddGold); }
