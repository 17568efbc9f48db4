/*
 * ShowBossTree turns the sleeping tree into a live enemy, after which animation ends and timers
 * drive it in turn. The end of "change" starts the first lash, the end of "attack" closes the
 * heart, and two timed steps reopen it and lash again. DealDamage sends out the vines. Death stops
 * the timers and does the whole removal itself, without the base class, and isExplode keeps late
 * callbacks from acting.
 */
#include "enemies/bosses/TreeFinalBoss.h"
#include "state/events/EventKeys.h"

#include <algorithm>

#include "battle/grid/PathMapController.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "stage_tables/WaveLookups.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/stats/SetDataEnemies.h"

TreeFinalBoss::TreeFinalBoss()
    : posVines{gk::Vector3{-4.22f, 0.5f, 0}, gk::Vector3{-4.22f, 1.5f, 0}, gk::Vector3{-4.22f, 2.5f, 0},
               gk::Vector3{-3.22f, 2.5f, 0}, gk::Vector3{-2.22f, 2.5f, 0}, gk::Vector3{3.8f, 2.5f, 0},
               gk::Vector3{4.8f, 2.5f, 0},   gk::Vector3{5.8f, 2.5f, 0},   gk::Vector3{5.8f, 1.5f, 0},
               gk::Vector3{5.8f, 0.5f, 0}} {}

void TreeFinalBoss::Awake() {
  SetParam();
  if (box != nullptr) box->SetEnabled(false);  // asleep: no hero can find or hit it
  if (gk::GameObject* h = heart.Get()) h->SetActive(false);
}

void TreeFinalBoss::OnEnable() { EventManager::RegisterListener(EventKeys::kShowBossTree, this, &TreeFinalBoss::ShowBossTree); }
void TreeFinalBoss::OnDisable() { EventManager::RemoveListener(EventKeys::kShowBossTree, this, &TreeFinalBoss::ShowBossTree); }

int TreeFinalBoss::Level() {
  if (std::optional<int32_t> level = WaveLookups::SceneBossLevel(kId)) return *level;
  gk::LogError("TreeFinalBoss: no level for its cue wave; level 1 used");
  return 1;
}

SetDataEnemies* TreeFinalBoss::Stats() {
  // The stats object is chosen on first use and kept: the spawner's if it has one, otherwise a
  // component added to the tree. ShowBossTree sets spawnEnemies before calling this, so that the
  // spawner's can be found.
  if (!setDataEne) {
    SpawnEnemies* spawner = spawnEnemies.Get();
    setDataEne = spawner != nullptr && spawner->setDataEne ? spawner->setDataEne.Get() : gameObject()->AddComponent<SetDataEnemies>();
  }
  return setDataEne.Get();
}

// [SECTION] Waking

void TreeFinalBoss::ShowBossTree(const EventParam& param) {
  if (woken_ || isExplode) return;  // one wake per tree
  woken_ = true;
  GameManager::AllEnemies.emplace_back(gameObject());
  auto* spawner = param.data.As<SpawnEnemies>();
  spawnEnemies = spawner;
  // A route already set is kept. Otherwise the map above the tree supplies it, and the spawner's
  // route is used only if that gives no points.
  if (listPath.empty()) {
    if (auto* map = gameObject()->GetComponentInParent<PathMapController>()) listPath = map->listPath;
    if (listPath.empty() && spawner != nullptr) listPath = spawner->listPath;
  }
  SetDataEnemies* stats = Stats();
  // SetDataInfo must come first: it loads the sums that SetData reads on the next line.
  stats->SetDataInfo(kId, Level());
  SetData(stats->sumHp, stats->sumAtk, stats->sumArmor, spawner, 100);
  if (box != nullptr) box->SetEnabled(true);
  if (gk::GameObject* h = heart.Get()) h->SetActive(true);
  GK_INVOKE(RunAnimStart, kWake);
}

void TreeFinalBoss::get_hit(float _damage, bool isEffect, HeroesController* heroCon) {
  if (woken_) EnemiesController::get_hit(_damage, isEffect, heroCon);
}

// [SECTION] The cycle

void TreeFinalBoss::RunAnimStart() { SetAnim("change", false); }

void TreeFinalBoss::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  if (n == "change") {
    AttackVines();
  } else if (n == "attack") {
    IdleNotAttack();
  }
}

void TreeFinalBoss::AttackVines() {
  if (isExplode) return;
  SetAnim("attack", false);
}

void TreeFinalBoss::ReleaseFocus() {
  // Focus is dropped only when it rests on this tree; a target chosen elsewhere stays.
  if (UIGamePlayController* ui = UIGamePlay.Get(); ui != nullptr && ui->generalTarget.Get() == gameObject())
    ui->UnTargetGeneral();
}

void TreeFinalBoss::IdleNotAttack() {
  if (isExplode) return;
  ReleaseFocus();
  if (gk::GameObject* h = heart.Get()) h->SetActive(false);
  if (box != nullptr) box->SetEnabled(false);
  SetAnim("idle_heart", true);
  GK_INVOKE(IdleCanAttack, kClosed);
}

void TreeFinalBoss::IdleCanAttack() {
  if (isExplode) return;
  if (gk::GameObject* h = heart.Get()) h->SetActive(true);
  if (box != nullptr) box->SetEnabled(true);
  SetAnim("idle", true);
  // The lash animation lies between the open and closed phases, so two lashes start 40 s plus the
  // length of "attack" apart.
  GK_INVOKE(AttackVines, kOpen);
}

// [SECTION] Vines

void TreeFinalBoss::SpawnTreeVines() {
  if (isExplode) return;
  // A short route is only logged; the vines are still made, and the clamp below keeps their ranges
  // valid.
  if (listPath.size() < 4)
    gk::LogError("TreeFinalBoss: its route has " + std::to_string(listPath.size()) +
                 " points; the vines need 4 or more");
  const std::string path = SpawnEnemies::TemplatePathOf(kVineId);
  const int level = Level();
  SetDataEnemies* stats = Stats();
  for (int i = 0; i < kVines; ++i) {
    gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, posVines[static_cast<size_t>(i)], 0.0f);
    auto* vine = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (vine == nullptr) {
      gk::LogError("TreeFinalBoss: could not create its vine " + path);
      if (go != nullptr) gk::Destroy(go);
      // Vines already made in this lash stay and the remaining spots are left empty; the cycle
      // itself goes on.
      return;
    }
    // The stats object may be shared with the spawner and was last loaded with other data, so the
    // vine's values are loaded before they are read.
    stats->SetDataInfo(kVineId, level);
    vine->SetData(stats->sumHp, stats->sumAtk, stats->sumArmor, spawnEnemies.Get(), 100);
    if (MovementEnemies* mover = vine->movementEnemies) {
      mover->wayMove = 0;
      // On a route of 6 points, spot 0 takes points 1 to 5, spot 4 takes 2 to 5 and spot 8 takes 3
      // to 5. On a route of 2 points, spot 8 would start at 3; the clamp makes it 2, which is the
      // end, so nothing is added.
      size_t from = std::min(static_cast<size_t>(JoinIndex(i)), listPath.size());
      mover->listPointMove.insert(mover->listPointMove.end(), listPath.begin() + static_cast<long>(from), listPath.end());
    }
  }
}

// [SECTION] Destruction

void TreeFinalBoss::Death(bool isAddGold) {
  if (isExplode || isRemoved) return;
  // The flags go up before any event is raised, so a listener that calls Death again returns at
  // once.
  isExplode = true;
  isRemoved = true;
  isDeath = true;
  CancelInvoke("RunAnimStart");
  CancelInvoke("AttackVines");
  CancelInvoke("IdleCanAttack");
  ReleaseFocus();
  if (box != nullptr) box->SetEnabled(false);
  gk::GameObject* self = gameObject();
  auto& all = GameManager::AllEnemies;
  // The tree leaves the live list before the events, so a listener that looks through the enemies
  // no longer finds it.
  all.erase(std::remove_if(all.begin(), all.end(), [self](const gk::Ref<gk::GameObject>& r) { return r.raw() == self; }),
            all.end());
  EventManager::TriggerEvent(EventKeys::kBossKiller);
  EventManager::TriggerEvent(EventKeys::kEnemyKiller, isAddGold, self);
  // Destroyed last, because the event above still passes the tree to its listeners.
  gk::Destroy(self);
}
