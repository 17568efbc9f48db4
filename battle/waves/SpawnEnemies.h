#pragma once
// The wave spawner of a battle scene. Set up once when the scene is created (SetInfoStage: kill
// gold, the map and its paths, the chapter talent), it plays the stage's waves one after another
// by the path layout `way`, announces the bosses waiting on the map, pays the kill gold and raises
// the kill missions, shows the next-wave icon and detects the win. It also creates enemies for
// others: summoned children, the shells of the sea stages and the storms of the storm tower.
//
// Every wave-table read goes through WaveLookups: a campaign run plays
// WaveLookups::CampaignWavesToPlay waves; an endless run ends after its set's last playable wave.
//
// Path layouts (`way`): 1 two paths, 2 one entrance with barrier detours, 3 three paths,
// 4 pirate ship, any other value one path.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "stage_tables/WaveLookups.h"

struct EventParam;
class EnemiesController;
class SetDataEnemies;
class TutorialGamePlay;
class UIGamePlayController;
namespace gk {
class Text;
}

class SpawnEnemies : public gk::Component {
 public:
  // Enemy ids with rules of their own here (indexes into GameManager::nameMonster).
  static constexpr int kTreasureGlobin = 10;
  static constexpr int kJoker = 11;
  static constexpr int kWorm = 13;
  static constexpr int kMachineBoss = 30;
  static constexpr int kFishManYellow = 37;
  static constexpr int kWaterDragon = 41;
  static constexpr int kTreeFinalBoss = 42;
  static constexpr int kCaptain = 62;
  static constexpr int kOcopus = 63;
  static constexpr int kNagaPrince = 77;
  static constexpr int kNagaKing = 78;
  static constexpr int kShell = 79;
  static constexpr int kShellLevel = 10;

  static constexpr float kSpacingOnePath = 2.0f;   // SpawnChild, SpawnChildEndless
  static constexpr float kSpacingManyPaths = 1.0f; // SpawnChild2, SpawnChild3
  static constexpr float kIconDelay = 6.0f;        // after a wave's last entry
  static constexpr float kShipSail = 2.5f;         // ship in or out
  static constexpr float kShipLandX = 3.1f;
  static constexpr float kShipAwayX = 9.0f;

  // [SECTION] Fields, in declaration order
  int crrStage = 0;     // stage whose map and wave rows are played (27, 42, 54 in endless)
  int countWave = 0;    // current wave, from 0
  int way = 0;          // path layout
  int wave = 0;         // waves the run plays
  int goldKill = 0;     // coins per removal with the gold flag
  gk::Ref<gk::GameObject> pointBg;  // scene: parent of the map
  WaypointList listPath, listPath2, listPath3;  // the map's paths 1, 2, 3; only read
  bool isSpawnFinish = false;  // the current wave handled every entry of its row
  bool isIncreaseDmg = false;  // the chapter's talent is unlocked
  std::array<int, 84> goldStage{};  // base kill gold by stage: 30 (0..8), 35 (9..32), 40 (33..83)
  gk::Ref<gk::Text> textWave;       // scene: the wave counter
  gk::Ref<UIGamePlayController> _UIGamePlay;  // scene: the battle controller
  gk::Ref<UIGamePlayController>& UIGamePlay = _UIGamePlay;  // the name the enemy units read
  gk::Ref<SetDataEnemies> setDataEne;  // scene: the stat calculator (one is added when absent)
  gk::Ref<TutorialGamePlay> tutorialGP;  // scene: the battle tutorial; may be absent
  gk::Ref<gk::GameObject> pirateShip;    // the ship of the ship layout; absent elsewhere
  std::array<int, 10> isUnLock{};        // talents 0..9 of tree 1, read at set-up
  std::vector<gk::Ref<MovementEnemies>> listMove;  // movers riding the ship this wave

  SpawnEnemies();
  void Awake() override;
  void OnEnable() override;   // "EnemyKiller", "BossKiller", "ShowStorm"
  void OnDisable() override;

  // [SECTION] Stage and waves
  void SetInfoStage(int way, int wave, int crrStage);  // scene creation: gold, map, paths, talent
  void StartSpawn();            // start-wave button: wave 0, then the tutorial check
  void ShowIconNextWave();      // next-wave icon with its countdowns
  int GetType() const;          // icon kind 0..4 of the next wave
  void checkNextWave();         // a clip ended or was tapped: the next wave (once per icon)
  int GetStage() const { return crrStage; }

  // [SECTION] Enemies created for others
  void SetDataEnemiesFollowId(int id, EnemiesController* enemy, float percentHp);
  void SpawnEnemiesFollowId(int id);  // walks path 1 only
  void SpawnEnemiesShell(gk::Vector3 pos);
  void SpawnEnemiesShell(float x, float y, float z) { SpawnEnemiesShell(gk::Vector3{x, y, z}); }

  // [SECTION] Bosses on their way
  // An opening that brings a boss onto the field counts as a live enemy for the win from its cue
  // until the boss joins the live enemies (BossArrived); a boss that never comes is reported the
  // same way, and the field is then tested as a removal would.
  void BossOnTheWay() { ++bossesOnTheWay_; }
  void BossArrived();
  int BossesOnTheWay() const { return bossesOnTheWay_; }

  // [SECTION] Sending enemies
  // A lost battle (its defeat, endless result or revive offer showing) sends nobody more: its
  // field is frozen, so every new enemy would stand at the entrance on top of the others for as
  // long as the dialog stands. The wave routines here and the fortress's gate wait it out and go
  // on where they were should the battle go on.
  bool BattleLost() const;
  gk::WaitWhile WhileBattleLost() const;

  // [SECTION] State for tests and the battle
  bool IconShown() const { return iconShown_; }
  static std::string TemplatePathOf(int id);  // "Enemies/Monster_" + name; "" for a bad id

 private:
  void Spawn();
  void SetTextWave();
  void CompleteMoveShip();
  void CompleteMoveShip2();
  void NextWave();
  void EnemyDeath(const EventParam& param);
  void BossDeath(const EventParam& param);
  void ShowStorm(const EventParam& param);

  gk::Routine SpawnChild();
  gk::Routine SpawnChild2();
  gk::Routine SpawnChild3();
  void SpawnChild4();
  gk::Routine SpawnChildEndless();
  void SpawnChildEntry(int id, int level);  // one entry of the one-path routine, special ids included
  void SpawnOnPath(int id, int level, const WaypointList& path);
  std::optional<WaveEntry> PlayedWave();  // the current campaign wave; none (logged, wave finished) off the table
  void FinishWave(bool scheduleIcon);
  // The shared creation step: template, stats at 100 % health, optionally the damage talent;
  // nullptr (logged) when the template is missing. Under `parent` the caller sets the place.
  EnemiesController* CreateEnemy(int id, int level, gk::Vector3 position, gk::Transform* parent, bool increaseDmg);
  static void AppendPoints(WaypointList& to, const WaypointList& from);
  gk::Vector3 EntranceOf(const WaypointList& path) const;
  gk::Vector3 BorderEntranceStage71(int id) const;
  SetDataEnemies* StatCalculator();
  int CurrentLevel() const;  // level of the current wave (endless or campaign)
  bool IsEndless() const;
  bool IsLastWave() const;
  bool EndlessSetDone() const;  // the set's last playable wave has handled every entry
  void CheckFieldCleared();  // the field is empty: next icon (ship maps), the win, or the endless end
  void EndEndlessRun();
  void SpawnStormOn(const WaypointList& path, bool carryDetours);

  bool FieldEmpty() const;  // no live enemy and no boss on its way
  bool iconShown_ = false;
  bool endlessOver_ = false;
  int bossesOnTheWay_ = 0;
};
