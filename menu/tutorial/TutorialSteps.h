#pragma once
// The first-run tutorial as one table: each row is a pair (stage, step) = (GameManager::tutorial,
// GameManager::tutorialNoSave) and the actions its pointer's tap performs, in order. A pair without
// a row does nothing. "destroyed": the pointer removes itself after the row; rows without it leave
// the pointer where it is (the battle moves the same pointer on, or the row loads another scene).
//
// Stages: 0 first battle (and the hub before it), 1 2 3 the three summons, 4 level-up, 5 equipment,
// 6 skill, 10 back to the world map and into the second battle, 11 and 12 the acts of the second and
// third battles, 20 finished.
#include <string>
#include <vector>

enum class TutorialScreen { None, Hub, Summon, HeroList, HeroDetail, WorldMap, StageButton, StagePanel, Battle };

enum class TutorialOp {
  // [SECTION] The machine's own
  Step,    // tutorialNoSave = value
  Stage,   // tutorial = value
  Unstop,  // isStop = false
  Log,     // "tutorial_complete" with step_id = value
  // [SECTION] Hub
  HubOnclickFight, HubBtnSummonComeBack, HubOnclickSummon, HubBtnHeroComeBack, HubOnclickHero,
  // [SECTION] Summon screen
  SummonHeroTut, SummonEquipmentTut, SummonMaterialTut, SummonBackTut,
  // [SECTION] Hero list
  ListOnclickWarrior, ListBtnWarriorComeBack, ListOnclickBackTutorial,
  // [SECTION] Hero detail
  DetailShowLevelUp, DetailLevelUp, DetailItems, DetailEquipItemTutorial, DetailSkillHero, DetailUpgradeSkill,
  DetailClose, DetailComeBack,
  // [SECTION] World map, its stage buttons, the stage panel
  MapOnclickMap, StageOnclickMySelf, StageBtnComeBack, PanelOnclickBattle,
  // [SECTION] Battle screen
  BattleShowGrid, BattleOnclickStartWave, BattleUpgradeSeen,
  // [SECTION] Battle tutorial
  BattleShowTutSpawnSword, BattleConfirmSpawnSoldier, BattleSpawnSword, BattleShowTutSpawnArcher, BattleSpawnArcher,
  BattleShowTutSpawnWitch, BattleSpawnWitch, BattleShowTutUpgradeArcher, BattleConfirmUpgradeSoldier,
  BattleSpawnArcherUpgrade, BattleRunNextWave, BattleReadyForTutHero, BattleShowTutSpawnHero, BattleSwapHero,
  BattleConfirmSpawnHero, BattleSpawnHero, BattleShowTutUpgradeSeen, BattleShowTutSpawnDefense,
  BattleConfirmSpawnDefense, BattleSpawnDefense, BattleShowTutSpawnBuffHp, BattleSpawnBuff, BattleShowTutUpgradePriest,
  BattleSpawnBuffHpUpgrade,
};

struct TutorialAction {
  TutorialOp op;
  int value = 0;
};

struct TutorialRow {
  int stage = 0;
  int step = 0;
  std::vector<TutorialAction> actions;
  bool destroyed = false;
};

namespace TutorialSteps {

// Stage values the tutorial uses; any other saved value names no stage.
inline constexpr int kFinished = 20;
bool IsStage(int value);
// GameManager::tutorial as the menus read it: a value that names no stage (only from a damaged save)
// is logged once and replaced by kFinished, so no screen points at a step without a row.
int ReadStage();

const std::vector<TutorialRow>& Table();
const TutorialRow* Find(int stage, int step);  // nullptr: the pair has no row

TutorialScreen ScreenOf(TutorialOp op);  // None for the machine's own actions
// "Hub.OnclickFight", "Detail.BtnComeBack(3)", "step 5", "log 3": how logs and tests name an action.
std::string Describe(const TutorialAction& a);

}  // namespace TutorialSteps
