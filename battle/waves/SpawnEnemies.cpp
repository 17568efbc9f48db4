/*
 * Runs the waves of one battle. SetInfoStage loads the map with its paths and has to come before
 * StartSpawn; Spawn then picks a spawner by path layout, which creates the enemies of the wave and
 * marks it as finished. An icon calls the next wave through ShowIconNextWave and checkNextWave,
 * while removals lead through CheckFieldCleared to the win or the end of an endless run. The
 * shared state is countWave (zero-based), isSpawnFinish, iconShown_ and bossesOnTheWay_: a field
 * is cleared when the wave is fully created, no enemy is left and no boss is still on the way.
 */
#include "battle/waves/SpawnEnemies.h"
#include "state/events/EventKeys.h"

#include <algorithm>
#include <cmath>

#include "battle/BattlePaths.h"
#include "battle/grid/PathMapController.h"
#include "battle/grid/TargetInBattle.h"
#include "battle/tutorial/TutorialGamePlay.h"
#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemyPaths.h"
#include "enemies/bosses/CaptainStory.h"
#include "enemies/movement/MovementStorm.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Graphic.h"
#include "stage_tables/WaveLookups.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/stats/SetDataEnemies.h"

namespace {

// Talent tree asked through CheckUnlockTalentInfo, both for the kill gold and for the damage flags
// in SetInfoStage.
constexpr int kTalentTreeWaves = 1;
constexpr int kTalentKillGold = 11;
constexpr int kEndlessGold = 18;
constexpr int kTutorialLevel = 35;
constexpr int kTutorialLevelFromStep = 21;  // first tutorial: entries after this step use kTutorialLevel

// Kill missions, in the order they are raised: {key, mission type}.
constexpr std::pair<const char*, int> kKillMissions[] = {
    {"MissionNewbie", NewbieMissionId::kEnemiesDefeated}, {"MissionSystem", SystemMissionId::kEnemiesDefeated},
    {"MissionDaily", DailyMissionId::kEnemiesDefeated},   {"MissionPub", PubMissionId::kEnemiesDefeated},
    {"MissionBattlePass", PassMissionId::kEnemies500},    {"MissionBattlePass", PassMissionId::kEnemies1000},
    {"MissionBattlePass", PassMissionId::kEnemies5000},
};
constexpr std::pair<const char*, int> kBossMissions[] = {
    {"MissionPub", PubMissionId::kBossDefeated},       {"MissionDaily", DailyMissionId::kBossesDefeated},
    {"MissionSystem", SystemMissionId::kBossesDefeated}, {"MissionBattlePass", PassMissionId::kBosses3},
    {"MissionBattlePass", PassMissionId::kBosses5},
};

bool MapIsEmpty() {
  // A handle to a destroyed enemy reads as false, so stale entries in AllEnemies do not keep the
  // map from counting as empty.
  return std::ranges::none_of(GameManager::AllEnemies, [](const gk::Ref<gk::GameObject>& e) { return bool(e); });
}

}  // namespace

SpawnEnemies::SpawnEnemies() {
  // Gold per kill by stage: 30 up to stage 8, 35 for stages 9 to 32, 40 from stage 33 on.
  for (int s = 0; s < static_cast<int>(goldStage.size()); ++s) goldStage[s] = s <= 8 ? 30 : (s <= 32 ? 35 : 40);
}

void SpawnEnemies::Awake() { StatCalculator(); }

void SpawnEnemies::OnEnable() {
  EventManager::RegisterListener(EventKeys::kEnemyKiller, this, &SpawnEnemies::EnemyDeath);
  EventManager::RegisterListener(EventKeys::kBossKiller, this, &SpawnEnemies::BossDeath);
  EventManager::RegisterListener(EventKeys::kShowStorm, this, &SpawnEnemies::ShowStorm);
}

void SpawnEnemies::OnDisable() {
  // Mirrors OnEnable entry for entry; an event added there needs its removal here, or a disabled
  // spawner would stay registered.
  EventManager::RemoveListener(EventKeys::kEnemyKiller, this, &SpawnEnemies::EnemyDeath);
  EventManager::RemoveListener(EventKeys::kBossKiller, this, &SpawnEnemies::BossDeath);
  EventManager::RemoveListener(EventKeys::kShowStorm, this, &SpawnEnemies::ShowStorm);
}

SetDataEnemies* SpawnEnemies::StatCalculator() {
  // Created on first need and then shared. Its sums belong to the latest SetDataInfo call, so
  // callers read them right after it.
  if (!setDataEne) setDataEne = gameObject()->AddComponent<SetDataEnemies>();
  return setDataEne.Get();
}

bool SpawnEnemies::IsEndless() const { return _UIGamePlay && _UIGamePlay->isEndless; }

// With wave = 10 the last one is countWave 9. The test is >=, so a count past the end still reads
// as the last wave.
bool SpawnEnemies::IsLastWave() const { return countWave >= wave - 1; }

std::string SpawnEnemies::TemplatePathOf(int id) {
  // An id outside the name table gives an empty path, which CreateEnemy logs and skips.
  if (id < 0 || id >= static_cast<int>(GameManager::nameMonster.size())) return {};
  return EnemyPaths::Monster(GameManager::nameMonster[static_cast<size_t>(id)]);
}

// [SECTION] Stage set-up

void SpawnEnemies::SetInfoStage(int way_, int wave_, int stage) {
  way = way_;
  crrStage = stage;
  countWave = 0;
  // IsEndless reads _UIGamePlay, so that reference has to be set before this call; without it the
  // battle is set up as a campaign stage.
  if (IsEndless()) {
    wave = WaveLookups::EndlessPlayableWaves(GameManager::idSessionEndless);
    goldKill = kEndlessGold;
  } else {
    wave = WaveLookups::CampaignWavesToPlay(stage, wave_);
    // A stage outside the gold table pays as much as stage 0.
    goldKill = stage >= 0 && stage < static_cast<int>(goldStage.size()) ? goldStage[static_cast<size_t>(stage)] : goldStage[0];
    // Adds a whole-number tenth: 30 becomes 33, and 35 becomes 38 because 35 / 10 is 3. Endless
    // gold gets no such raise.
    if (DataController::CheckUnlockTalentInfo(kTalentTreeWaves, kTalentKillGold) == 1) goldKill += goldKill / 10;
  }

  gk::GameObject* map = gk::Instantiate(BattlePaths::MapPath(stage), pointBg ? &pointBg->transform() : nullptr);
  if (map == nullptr) {
    gk::LogError("SpawnEnemies: stage " + std::to_string(stage) + " has no map; no enemy can walk");
  } else {
    map->transform().localPosition = {0, 0, 0};
    map->transform().localScale = {1, 1, 1};
    if (auto* paths = map->GetComponent<PathMapController>()) {
      // With way 4 the first target is the ship that carries the crew, moved later by SpawnChild4
      // and checkNextWave. In the other layouts the targets receive the battle controller instead.
      if (way == 4) {
        if (!paths->target.empty()) pirateShip = paths->target.front();
      } else {
        for (auto& target : paths->target)
          if (target)
            if (auto* t = target->GetComponent<TargetInBattle>()) t->UIGamePlay = _UIGamePlay;
      }
      listPath = paths->listPath;
      listPath2 = paths->listPath2;
      listPath3 = paths->listPath3;
    } else {
      gk::LogError("SpawnEnemies: the map of stage " + std::to_string(stage) + " holds no paths");
    }
  }
  SetTextWave();

  for (int i = 0; i < static_cast<int>(isUnLock.size()); ++i)
    isUnLock[static_cast<size_t>(i)] = DataController::CheckUnlockTalentInfo(kTalentTreeWaves, i);
  // One damage talent covers twelve stages: stages 0 to 11 use flag 0, stage 12 starts flag 1. The
  // loop above has to fill isUnLock first.
  const int chapter = stage / 12;
  isIncreaseDmg = chapter >= 0 && chapter < static_cast<int>(isUnLock.size()) && isUnLock[static_cast<size_t>(chapter)] == 1;
}

void SpawnEnemies::SetTextWave() {
  if (!textWave) return;
  std::string text = std::to_string(countWave + 1);
  if (!IsEndless()) text += " / " + std::to_string(wave);
  textWave->SetText(text);
}

// [SECTION] Waves

void SpawnEnemies::StartSpawn() {
  Spawn();
  if (tutorialGP) tutorialGP->CheckTutorial();
}

void SpawnEnemies::Spawn() {
  // Reset before the wave has created anything, so a kill during spawning cannot win the battle or
  // show an icon through CheckFieldCleared.
  isSpawnFinish = false;
  iconShown_ = false;
  if (IsEndless()) {
    StartCoroutine(SpawnChildEndless());
    return;
  }
  // The numbers do not follow the method names: way 1 runs SpawnChild2 on two paths, way 3 uses
  // three paths, way 4 the ship, and other values one path.
  switch (way) {
    case 4: SpawnChild4(); break;
    case 3: StartCoroutine(SpawnChild3()); break;
    case 1: StartCoroutine(SpawnChild2()); break;
    default: StartCoroutine(SpawnChild()); break;
  }
}

int SpawnEnemies::CurrentLevel() const {
  std::optional<WaveEntry> entry;
  if (IsEndless()) {
    const int last = WaveLookups::EndlessPlayableWaves(GameManager::idSessionEndless) - 1;
    // The clamp matters after EndEndlessRun, which moves countWave past the last wave: in a set of
    // 20 waves it becomes 20 and is read here as 19. The inner max keeps the upper bound from
    // falling below 0 when the set has no waves.
    entry = WaveLookups::EndlessWave(GameManager::idSessionEndless, std::clamp(countWave, 0, std::max(last, 0)));
  } else {
    const int last = WaveLookups::CampaignPlayableWaves(crrStage) - 1;
    entry = WaveLookups::CampaignWave(crrStage, std::clamp(countWave, 0, std::max(last, 0)));
  }
  if (!entry) {
    gk::LogError("SpawnEnemies: no wave level for wave " + std::to_string(countWave) + "; using level 1");
    return 1;
  }
  return entry->level;
}

std::optional<WaveEntry> SpawnEnemies::PlayedWave() {
  std::optional<WaveEntry> entry = WaveLookups::CampaignWave(crrStage, countWave);
  // A missing wave is closed at once, so the battle does not wait for enemies that were not
  // created. Callers just return on an empty result.
  if (!entry) {
    gk::LogError("SpawnEnemies: stage " + std::to_string(crrStage) + " has no wave " + std::to_string(countWave));
    FinishWave(false);
  }
  return entry;
}

bool SpawnEnemies::BattleLost() const {
  const UIGamePlayController* ui = _UIGamePlay.Get();
  return ui != nullptr && ui->isLose;
}

gk::WaitWhile SpawnEnemies::WhileBattleLost() const {
  // The condition is tested again during the wait, so a wave stopped midway goes on with its next
  // entry once isLose is false again.
  return gk::WaitWhile{[this] { return BattleLost(); }};
}

void SpawnEnemies::FinishWave(bool scheduleIcon) {
  // Has to come before the field test below, since CheckFieldCleared returns while this is false.
  isSpawnFinish = true;
  if (scheduleIcon) GK_INVOKE(ShowIconNextWave, kIconDelay);
  // Entries that created nothing (a missing template) can leave the field empty with no removal
  // to come: test it now as a removal would.
  if (FieldEmpty()) CheckFieldCleared();
}

gk::Routine SpawnEnemies::SpawnChild() {
  const std::optional<WaveEntry> entry = PlayedWave();
  if (!entry) co_return;
  const IntTable1& row = *entry->enemies;
  for (size_t j = 0; j < row.size(); ++j) {
    co_await gk::WaitForSeconds{kSpacingOnePath};
    // Tested after the wait, so a battle lost during the spacing holds this entry too.
    if (BattleLost()) co_await WhileBattleLost();
    const int id = row[j];
    int level = entry->level;
    // Read afresh for each entry, so the level can change within a wave: at step 21 entries keep
    // the table's level, from step 22 on they get 35.
    if (GameManager::tutorial == 0 && GameManager::tutorialNoSave > kTutorialLevelFromStep) level = kTutorialLevel;
    SpawnChildEntry(id, level);
  }
  FinishWave(!IsLastWave());
}

void SpawnEnemies::SpawnChildEntry(int id, int level) {
  // The ids listed here return before the path code. Three are announced by an event that carries
  // this spawner, kOcopus comes through an intro object, and two are created directly without
  // waypoints.
  switch (id) {
    case kTreeFinalBoss:
      EventManager::TriggerEvent(EventKeys::kShowBossTree, static_cast<gk::Component*>(this));
      return;
    case kCaptain:
      if (_UIGamePlay) _UIGamePlay->MoveCameraMaxX();
      EventManager::TriggerEvent(EventKeys::kShowBossCaptain, static_cast<gk::Component*>(this));
      return;
    case kOcopus:
      if (_UIGamePlay) _UIGamePlay->MoveCameraOcopus();
      if (gk::GameObject* intro = gk::Instantiate(EnemyPaths::kCaptainStory, gk::Vector3{7, 0.85f, 0})) {
        if (auto* story = intro->GetComponent<CaptainStory>()) {
          // While bossesOnTheWay_ is above zero FieldEmpty is false, so an empty map during the
          // intro does not count as cleared. BossArrived lowers the count again.
          BossOnTheWay();
          story->SetParam(this);
        }
      }
      return;
    case kMachineBoss:
      if (_UIGamePlay) _UIGamePlay->MoveCameraMaxY();
      // Set before the event, so its listeners already find the new value.
      GameManager::openRadius = 3;
      EventManager::TriggerEvent(EventKeys::kShowBoss, static_cast<gk::Component*>(this));
      return;
    case kWorm:
    case kWaterDragon:
      // They move on their own: no waypoints, no damage talent.
      CreateEnemy(id, level, {10, 0, 0}, nullptr, false);
      return;
    default: break;
  }
  if (listPath.empty()) {
    gk::LogError("SpawnEnemies: stage " + std::to_string(crrStage) + " has no path 1; enemy " + std::to_string(id) + " skipped");
    return;
  }
  // Stage 71 places enemies on the border of the field instead of at the start of path 1; they
  // still receive their path points below.
  gk::Vector3 entrance = crrStage == 71 ? BorderEntranceStage71(id) : EntranceOf(listPath);
  EnemiesController* enemy = CreateEnemy(id, level, entrance, nullptr, true);
  if (enemy == nullptr) return;
  auto* mover = enemy->GetComponent<MovementEnemies>();
  if (mover != nullptr) {
    mover->wayMove = way;
    // Path 2 goes to kNagaPrince and kNagaKing on any stage and to kFishManYellow up to stage 35;
    // other ids walk path 1.
    const bool circles = id == kNagaPrince || id == kNagaKing;
    if (circles || (id == kFishManYellow && crrStage <= 35)) {
      // These walk path 2; a map without one keeps them on path 1 rather than standing still.
      if (listPath2.empty())
        gk::LogWarning("SpawnEnemies: stage " + std::to_string(crrStage) + " has no path 2 for enemy " +
                       std::to_string(id) + "; it walks path 1");
      if (circles) mover->SetTypeMove(MovementEnemies::kMoveCircle, 1);
      AppendPoints(mover->listPointMove, listPath2.empty() ? listPath : listPath2);
    } else {
      AppendPoints(mover->listPointMove, listPath);
    }
    // Appending an empty list changes nothing, so maps with fewer paths need no test here.
    AppendPoints(mover->listPointMove2, listPath2);
    AppendPoints(mover->listPointMove3, listPath3);
  }
  if (id == kJoker && tutorialGP) tutorialGP->TipTutorialClown();
  if (id == kTreasureGlobin && tutorialGP) tutorialGP->TipTutorialAwake();
}

gk::Vector3 SpawnEnemies::BorderEntranceStage71(int id) const {
  // On the border of the rectangle x -5.8..5.8, y -3.3..4.9.
  const int r1 = gk::Random::Range(0, 2);
  // kNagaKing has a fixed start on the left border instead of a random one.
  if (id == kNagaKing) return {-5.8f, 0, 0};
  const int r2 = gk::Random::Range(0, 2);
  // r1 picks the pair of sides, left and right for 1, top and bottom otherwise. r2 picks one side
  // of the pair, and the place along that side is random.
  if (r1 == 1) return {r2 == 1 ? 5.8f : -5.8f, gk::Random::Range(-3.3f, 4.9f), 0};
  return {gk::Random::Range(-5.8f, 5.8f), r2 == 1 ? -3.3f : 4.9f, 0};
}

gk::Routine SpawnEnemies::SpawnChild2() {
  const std::optional<WaveEntry> entry = PlayedWave();
  if (!entry) co_return;
  const IntTable1& row = *entry->enemies;
  for (size_t j = 0; j < row.size(); ++j) {
    co_await gk::WaitForSeconds{kSpacingManyPaths};
    if (BattleLost()) co_await WhileBattleLost();
    // Entries alternate: 0, 2 and 4 take path 1, 1 and 3 take path 2. The first two waves of stage
    // 1 (countWave 0 and 1) use path 1 alone.
    const bool firstPath = j % 2 == 0 || (crrStage == 1 && countWave <= 1);
    SpawnOnPath(row[j], entry->level, firstPath ? listPath : listPath2);
  }
  // A step of the battle tutorial holds the icon.
  const bool tutorialHold = GameManager::tutorial == 11 && GameManager::tutorialNoSave <= 1 && GameManager::isStop;
  // Under the hold the wave still counts as fully created; it just gets no timed icon.
  FinishWave(!IsLastWave() && !tutorialHold);
}

gk::Routine SpawnEnemies::SpawnChild3() {
  const std::optional<WaveEntry> entry = PlayedWave();
  if (!entry) co_return;
  const IntTable1& row = *entry->enemies;
  const WaypointList* paths[] = {&listPath, &listPath2, &listPath3};
  for (size_t j = 0; j < row.size(); ++j) {
    co_await gk::WaitForSeconds{kSpacingManyPaths};
    if (BattleLost()) co_await WhileBattleLost();
    // Entries go round the three paths: 0 to path 1, 1 to path 2, 2 to path 3, then 3 to path 1
    // again.
    SpawnOnPath(row[j], entry->level, *paths[j % 3]);
  }
  FinishWave(!IsLastWave());
}

void SpawnEnemies::SpawnOnPath(int id, int level, const WaypointList& path) {
  // Costs this one entry; the rest of the wave goes on.
  if (path.empty()) {
    gk::LogError("SpawnEnemies: stage " + std::to_string(crrStage) + " lacks a path its layout needs; enemy " +
                 std::to_string(id) + " skipped");
    return;
  }
  EnemiesController* enemy = CreateEnemy(id, level, EntranceOf(path), nullptr, true);
  if (enemy == nullptr) return;
  if (auto* mover = enemy->GetComponent<MovementEnemies>()) {
    mover->wayMove = way;
    AppendPoints(mover->listPointMove, path);
  }
}

void SpawnEnemies::SpawnChild4() {
  // Drops the previous crew, whose survivors would otherwise be set walking again at the next
  // landing.
  listMove.clear();
  const std::optional<WaveEntry> entry = WaveLookups::CampaignWave(crrStage, countWave);
  gk::GameObject* ship = pirateShip.Get();
  if (!entry || ship == nullptr) {
    gk::LogError("SpawnEnemies: stage " + std::to_string(crrStage) + " has no ship or no wave " + std::to_string(countWave));
    FinishWave(false);
    return;
  }
  for (int id : *entry->enemies) {
    // The crew stands on the deck, walking in place, until the ship lands.
    const float x = gk::Random::Range(-1.5f, 2.0f);
    const float y = gk::Random::Range(-2.8f, 0.9f);
    EnemiesController* enemy = CreateEnemy(id, entry->level, {0, 0, 0}, &ship->transform(), true);
    if (enemy == nullptr) continue;
    // CreateEnemy ignores its position when a parent is given, so the place on the deck is set
    // here, relative to the ship.
    enemy->transform().localPosition = {x, y, 0};
    if (auto* mover = enemy->GetComponent<MovementEnemies>()) {
      mover->SetTypeMove(MovementEnemies::kMoveRunLeft, 0);
      mover->wayMove = way;
      listMove.emplace_back(mover);
    }
  }
  // The whole crew exists already, so the wave counts as created before the ship moves. No icon is
  // timed here: CheckFieldCleared shows it once the field is empty.
  isSpawnFinish = true;
  gk::DOMoveX(ship->transform(), kShipLandX, kShipSail).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] {
    CompleteMoveShip2();
  });
}

void SpawnEnemies::CompleteMoveShip2() {
  // Crew removed while the ship was sailing reads as empty and is passed over.
  for (auto& mover : listMove)
    if (mover) mover->MoveNormal();
}

void SpawnEnemies::CompleteMoveShip() {
  // Runs once the ship has sailed off; Spawn then puts the next crew on it and brings it back in.
  ++countWave;
  Spawn();
  SetTextWave();
}

void SpawnEnemies::NextWave() {
  // Raised before Spawn, which looks the wave up by countWave. The text adds one, so going from 0
  // to 1 shows "2".
  ++countWave;
  Spawn();
  SetTextWave();
}

gk::Routine SpawnEnemies::SpawnChildEndless() {
  const std::optional<WaveEntry> entry = WaveLookups::EndlessWave(GameManager::idSessionEndless, countWave);
  if (!entry) {
    gk::LogError("SpawnEnemies: endless set " + std::to_string(GameManager::idSessionEndless) + " has no wave " +
                 std::to_string(countWave));
    FinishWave(false);
    co_return;
  }
  const IntTable1& row = *entry->enemies;
  for (size_t j = 0; j < row.size(); ++j) {
    co_await gk::WaitForSeconds{kSpacingOnePath};
    if (BattleLost()) co_await WhileBattleLost();
    const int id = row[j];
    // These ids are left out of endless waves. Their wait has already passed, so each leaves a gap
    // of one spacing.
    if (id == kWorm || id == kMachineBoss || id == kWaterDragon || id == kTreeFinalBoss) continue;
    if (listPath.empty()) {
      gk::LogError("SpawnEnemies: the endless map has no path 1; enemy " + std::to_string(id) + " skipped");
      continue;
    }
    // The last argument is false, so the damage talent is not applied to enemies of endless waves.
    EnemiesController* enemy = CreateEnemy(id, entry->level, EntranceOf(listPath), nullptr, false);
    if (enemy == nullptr) continue;
    if (auto* mover = enemy->GetComponent<MovementEnemies>()) {
      mover->wayMove = way;
      AppendPoints(mover->listPointMove, listPath);
      AppendPoints(mover->listPointMove2, listPath2);
      AppendPoints(mover->listPointMove3, listPath3);
    }
  }
  // After the set's last playable wave no icon comes: the run ends when the map is cleared.
  FinishWave(WaveLookups::EndlessNextWaveIcon(GameManager::idSessionEndless, countWave).has_value());
}

// [SECTION] Creation

EnemiesController* SpawnEnemies::CreateEnemy(int id, int level, gk::Vector3 position, gk::Transform* parent,
                                             bool increaseDmg) {
  const std::string path = TemplatePathOf(id);
  // Tested before anything is created, so a bad id costs one entry and not the wave.
  if (path.empty() || !gk::Templates::Exists(path)) {
    gk::LogError("SpawnEnemies: no enemy template for id " + std::to_string(id) + (path.empty() ? "" : " (" + path + ")") +
                 "; entry skipped");
    return nullptr;
  }
  gk::GameObject* go = parent != nullptr ? gk::Instantiate(path, parent) : gk::Instantiate(path, position, 0.0f);
  auto* enemy = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
  if (enemy == nullptr) {
    gk::LogError("SpawnEnemies: template " + path + " holds no enemy; entry skipped");
    // Removes the created object again, so a template without an enemy leaves nothing on the
    // field.
    if (go != nullptr) gk::Destroy(go);
    return nullptr;
  }
  SetDataEnemies* stats = StatCalculator();
  stats->SetDataInfo(id, level);
  // The last value is the percentage of health, full for a new enemy; SetDataEnemiesFollowId can
  // pass less.
  enemy->SetData(stats->sumHp, stats->sumAtk, stats->sumArmor, this, 100);
  if (increaseDmg) enemy->SetIncreaseDmg(isIncreaseDmg);
  return enemy;
}

gk::Vector3 SpawnEnemies::EntranceOf(const WaypointList& path) const {
  // Takes the first point that still exists. A path without one starts at the zero position.
  for (const auto& point : path)
    if (point) return point->transform().position();
  return {};
}

void SpawnEnemies::AppendPoints(WaypointList& to, const WaypointList& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// [SECTION] Next-wave icon and call

int SpawnEnemies::GetType() const {
  std::optional<int> icon = IsEndless() ? WaveLookups::EndlessNextWaveIcon(GameManager::idSessionEndless, countWave)
                                        : WaveLookups::CampaignNextWaveIcon(crrStage, countWave, wave);
  // Kind 0 is used when the lookup gives no icon for this wave.
  return icon.value_or(0);
}

void SpawnEnemies::ShowIconNextWave() {
  // No icon before a wave that will not come (the run's last wave is playing).
  const bool hasNext = IsEndless() ? !EndlessSetDone() && WaveLookups::EndlessNextWaveIcon(GameManager::idSessionEndless, countWave)
                                   : !IsLastWave();
  if (!hasNext || iconShown_) return;
  // From here on a tap or a finished countdown is accepted: ClipNextWave and checkNextWave both
  // test this flag.
  iconShown_ = true;
  if (_UIGamePlay) _UIGamePlay->ShowIconNextWave(GetType());
  // In the first tutorial the icon's appearance starts an act: at step 17 the archer upgrade, at
  // step 21 the next-wave call.
  if (GameManager::tutorial == 0 && tutorialGP) {
    if (GameManager::tutorialNoSave == 17) tutorialGP->TutorialUpgradeArcher();
    if (GameManager::tutorialNoSave == 21) tutorialGP->TutorialNextWave();
  }
}

void SpawnEnemies::checkNextWave() {
  // Three clips may end or be tapped at once: the icon calls one wave.
  if (!iconShown_) return;
  // Needed above all with a ship, where Spawn resets the flag only after the sailing: without this
  // line three clips ending together would start three sailings and raise countWave by three.
  iconShown_ = false;
  // A ShowIconNextWave still pending from FinishWave would otherwise bring the icon up again
  // during the wave being called.
  CancelInvoke("ShowIconNextWave");
  if (IsEndless()) {
    NextWave();
    return;
  }
  if (IsLastWave()) return;
  // The old wave number stays in place while the ship sails away; CompleteMoveShip raises it at
  // the end of the trip.
  if (gk::GameObject* ship = pirateShip.Get()) {
    gk::DOMoveX(ship->transform(), kShipAwayX, kShipSail).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] {
      CompleteMoveShip();
    });
    return;
  }
  NextWave();
}

// [SECTION] Removals, missions and the win

void SpawnEnemies::EnemyDeath(const EventParam& param) {
  // True marks a removal that pays gold and counts for the kill missions. For any other removal
  // just the field test below runs.
  if (param.data.ToBool()) {
    if (_UIGamePlay) _UIGamePlay->CheckGold(goldKill);
    EventManager::TriggerEvent(EventKeys::kChangeCoin);
    for (const auto& [key, type] : kKillMissions) EventManager::TriggerEvent(key, type, 1);
  }
  // Comes after the gold, so the last kill is paid before Win is called.
  if (FieldEmpty()) CheckFieldCleared();
}

bool SpawnEnemies::FieldEmpty() const { return bossesOnTheWay_ == 0 && MapIsEmpty(); }

void SpawnEnemies::BossArrived() {
  // Stops at zero: a negative count would keep FieldEmpty false and the battle could not end.
  if (bossesOnTheWay_ > 0) --bossesOnTheWay_;
  if (FieldEmpty()) CheckFieldCleared();
}

void SpawnEnemies::CheckFieldCleared() {
  if (!isSpawnFinish) return;
  if (IsEndless()) {
    if (EndlessSetDone()) EndEndlessRun();
  } else if (!IsLastWave()) {
    // With a ship the next icon waits for an empty field; the other layouts get theirs from the
    // timer in FinishWave.
    if (pirateShip) ShowIconNextWave();
  } else if (_UIGamePlay) {
    _UIGamePlay->Win();
  }
}

void SpawnEnemies::BossDeath(const EventParam&) {
  for (const auto& [key, type] : kBossMissions) EventManager::TriggerEvent(key, type, 1);
}

bool SpawnEnemies::EndlessSetDone() const {
  // countWave reaches the last index when the last wave begins, so isSpawnFinish is needed to tell
  // that its enemies have all been sent.
  return isSpawnFinish && countWave >= WaveLookups::EndlessPlayableWaves(GameManager::idSessionEndless) - 1;
}

void SpawnEnemies::EndEndlessRun() {
  // The set is cleared: the run ends as a retreat does, the result counting every wave of the set.
  UIGamePlayController* ui = _UIGamePlay.Get();
  // countWave stays past the end, so a later removal passes EndlessSetDone again; endlessOver_
  // makes the end run once. A run that is already lost is left as it is.
  if (endlessOver_ || ui == nullptr || ui->isLose) return;
  endlessOver_ = true;
  // One past the last index: in a set of 20 waves countWave goes from 19 to 20, the number of
  // waves cleared.
  countWave = WaveLookups::EndlessPlayableWaves(GameManager::idSessionEndless);
  ui->isLose = true;
  GameManager::isStop = true;
  ui->ClearEndless();
}

// [SECTION] Storms

void SpawnEnemies::ShowStorm(const EventParam&) {
  // One storm for each path of the layout. The last branch, ship maps included, sends one along
  // path 1 and hands it the other two lists as well.
  if (way == 1) {
    SpawnStormOn(listPath, false);
    SpawnStormOn(listPath2, false);
  } else if (way == 3) {
    SpawnStormOn(listPath, false);
    SpawnStormOn(listPath2, false);
    SpawnStormOn(listPath3, false);
  } else {
    SpawnStormOn(listPath, true);
  }
}

void SpawnEnemies::SpawnStormOn(const WaypointList& path, bool carryDetours) {
  if (path.empty()) {
    gk::LogError("SpawnEnemies: no path for a storm on stage " + std::to_string(crrStage));
    return;
  }
  gk::GameObject* go = gk::Instantiate(MovementStorm::kTemplatePath, EntranceOf(path), 0.0f);
  auto* storm = go != nullptr ? go->GetComponent<MovementStorm>() : nullptr;
  if (storm == nullptr) return;
  storm->wayMove = way;
  AppendPoints(storm->listPointMove, path);
  if (carryDetours) {
    AppendPoints(storm->listPointMove2, listPath2);
    AppendPoints(storm->listPointMove3, listPath3);
  }
}

// [SECTION] Enemies created for others

void SpawnEnemies::SetDataEnemiesFollowId(int id, EnemiesController* enemy, float percentHp) {
  if (enemy == nullptr) return;
  SetDataEnemies* stats = StatCalculator();
  // The level is that of the wave being played, whatever enemy this one comes from.
  stats->SetDataInfo(id, CurrentLevel());
  // A wounded child of the earlier kinds comes with extra armour.
  const float bonus = percentHp < 100 && id <= 55 ? 25.0f : 0.0f;
  // Example: id 40 at 60 percent with sumArmor 10 gets 35; at 100 percent, or with an id above 55,
  // it stays at 10.
  enemy->SetData(stats->sumHp, stats->sumAtk, stats->sumArmor + bonus, this, percentHp);
  enemy->SetIncreaseDmg(isIncreaseDmg);
}

void SpawnEnemies::SpawnEnemiesFollowId(int id) {
  if (listPath.empty()) {
    gk::LogError("SpawnEnemies: no path 1 for summoned enemy " + std::to_string(id));
    return;
  }
  // Summoned enemies start on path 1 whatever the layout, and they get no detour lists.
  EnemiesController* enemy = CreateEnemy(id, CurrentLevel(), EntranceOf(listPath), nullptr, true);
  if (enemy == nullptr) return;
  if (auto* mover = enemy->GetComponent<MovementEnemies>()) {
    mover->wayMove = way;
    AppendPoints(mover->listPointMove, listPath);
  }
}

// Takes the fixed kShellLevel instead of the wave's level, and is given no waypoints here.
void SpawnEnemies::SpawnEnemiesShell(gk::Vector3 pos) { CreateEnemy(kShell, kShellLevel, pos, nullptr, true); }
