/*
 * Holds the whole first-run tutorial as data: rows keyed by the saved stage and the unsaved step,
 * each listing what one tap does. A tap's pair goes through Find, which scans the list that Table
 * builds once, and the row found names its actions without running them. Nearly every row ends on
 * a pair that has its own row, so the rows form chains driven by the two GameManager values. A
 * second table gives each operation its screen and its printed name, which ScreenOf and Describe
 * read. ReadStage is the one function here that writes game state.
 */
#include "menu/tutorial/TutorialSteps.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "state/GameManager.h"

namespace {

using Op = TutorialOp;
using A = TutorialAction;

// The one-letter makers keep a row on one line: S(5) is the action {Step, 5}, which sets the step
// to 5 when the row runs.
A S(int step) { return {Op::Step, step}; }
// Changes the stage alone, so a row that uses it also needs an S to land on a real pair: T(5) with
// S(2) in row (4, 3) leads to (5, 2).
A T(int stage) { return {Op::Stage, stage}; }
// The id is the event's own number and does not follow the step: row (0, 4) logs 3.
A L(int id) { return {Op::Log, id}; }
// Takes no argument; its value stays 0 and Describe leaves it out.
const A U{Op::Unstop};
// For the screen operations. Those without an argument keep the default 0, which Describe does not
// print.
A C(Op op, int value = 0) { return {op, value}; }

// These two name the last field of a row, TutorialRow::destroyed.
constexpr bool kGone = true;  // the pointer removes itself after the row
constexpr bool kStays = false;

// In every row the step, and the stage if it changes, is set before the first screen call. A
// screen that shows its next pointer during that call therefore already sees the new pair; with
// the order reversed it would stand on the old row. It also means the pair has moved on even if
// the row stops at an unbound screen.
std::vector<TutorialRow> Build() {
  // Example of a chain: (1, 1) sets stage 2, step 1; (2, 1) sets 3, 1; (3, 1) sets 4, 10; (4, 10)
  // sets step 0, which gives (4, 0), the hub's hero button. The chain never passes (2, 0) or (3,
  // 0): those rows serve a player who restarts between summons, because the step is not saved.
  std::vector<TutorialRow> rows{
      // [SECTION] First battle (the title enters it with step 4; (0, 0) is the hub's fight button)
      {0, 0, {S(1), C(Op::HubOnclickFight)}, kStays},
      {0, 4, {S(5), C(Op::BattleShowGrid), L(3)}, kStays},
      {0, 5, {S(6), C(Op::BattleShowTutSpawnSword)}, kStays},
      {0, 6, {S(7), C(Op::BattleConfirmSpawnSoldier, 0)}, kStays},
      {0, 7, {S(8), C(Op::BattleSpawnSword), L(4)}, kStays},
      {0, 8, {S(9), C(Op::BattleShowGrid)}, kStays},
      {0, 9, {S(10), C(Op::BattleShowTutSpawnArcher)}, kStays},
      {0, 10, {S(11), C(Op::BattleConfirmSpawnSoldier, 1)}, kStays},
      {0, 11, {S(12), C(Op::BattleSpawnArcher), L(5)}, kStays},
      {0, 12, {S(13), C(Op::BattleShowGrid)}, kStays},
      {0, 13, {S(14), C(Op::BattleShowTutSpawnWitch)}, kStays},
      {0, 14, {S(15), C(Op::BattleConfirmSpawnSoldier, 2)}, kStays},
      {0, 15, {S(16), C(Op::BattleSpawnWitch), L(6)}, kStays},
      {0, 16, {S(17), C(Op::BattleOnclickStartWave), L(7)}, kGone},
      {0, 17, {S(18), C(Op::BattleShowTutUpgradeArcher)}, kStays},
      {0, 18, {S(19), C(Op::BattleConfirmUpgradeSoldier)}, kStays},
      {0, 19, {S(20), C(Op::BattleSpawnArcherUpgrade), L(8)}, kGone},
      {0, 20, {S(21), C(Op::BattleRunNextWave), L(10)}, kGone},
      {0, 21, {S(22), C(Op::BattleRunNextWave), C(Op::BattleReadyForTutHero), L(11)}, kGone},
      {0, 22, {S(23), C(Op::BattleShowGrid)}, kStays},
      {0, 23, {S(24), C(Op::BattleShowTutSpawnHero)}, kStays},
      {0, 24, {S(25), C(Op::BattleSwapHero)}, kStays},
      {0, 25, {S(26), C(Op::BattleConfirmSpawnHero)}, kStays},
      {0, 26, {S(0), T(1), U, C(Op::BattleSpawnHero), L(12)}, kGone},

      // [SECTION] Summons, level-up, equipment and skill
      {1, 0, {S(1), C(Op::HubBtnSummonComeBack), C(Op::HubOnclickSummon)}, kGone},
      {2, 0, {S(1), C(Op::HubBtnSummonComeBack), C(Op::HubOnclickSummon)}, kGone},
      {3, 0, {S(1), C(Op::HubBtnSummonComeBack), C(Op::HubOnclickSummon)}, kGone},
      {1, 1, {T(2), S(1), C(Op::SummonHeroTut), L(13)}, kGone},
      {2, 1, {T(3), S(1), C(Op::SummonEquipmentTut), L(14)}, kGone},
      {3, 1, {T(4), S(10), C(Op::SummonMaterialTut), L(15)}, kGone},
      {4, 10, {S(0), C(Op::SummonBackTut)}, kGone},
      // The hub's hero button after a restart in stage 5 or 6 opens the heroes as in stage 4.
      {4, 0, {S(1), C(Op::HubBtnHeroComeBack), C(Op::HubOnclickHero)}, kGone},
      {5, 0, {S(1), C(Op::HubBtnHeroComeBack), C(Op::HubOnclickHero)}, kGone},
      {6, 0, {S(1), C(Op::HubBtnHeroComeBack), C(Op::HubOnclickHero)}, kGone},
      {4, 1, {S(2), C(Op::ListOnclickWarrior), C(Op::ListBtnWarriorComeBack)}, kGone},
      {5, 1, {S(2), C(Op::ListOnclickWarrior), C(Op::ListBtnWarriorComeBack)}, kGone},
      {6, 1, {S(2), C(Op::ListOnclickWarrior), C(Op::ListBtnWarriorComeBack)}, kGone},
      {4, 2, {S(3), C(Op::DetailShowLevelUp), C(Op::DetailComeBack, 0)}, kGone},
      {4, 3, {T(5), S(2), C(Op::DetailLevelUp), C(Op::DetailComeBack, 1), L(16)}, kGone},
      {5, 2, {S(3), C(Op::DetailItems, 0), C(Op::DetailComeBack, 2)}, kGone},
      {5, 3, {T(6), S(2), C(Op::DetailEquipItemTutorial), C(Op::DetailComeBack, 3), L(17)}, kGone},
      {6, 2, {S(3), C(Op::DetailSkillHero), C(Op::DetailComeBack, 4)}, kGone},
      {6, 3, {T(10), S(10), C(Op::DetailUpgradeSkill, 0), C(Op::DetailComeBack, 5), L(18)}, kGone},

      // [SECTION] Back to the world map and the later battles
      {10, 10, {S(11), C(Op::DetailComeBack, 6), C(Op::DetailClose)}, kGone},
      {10, 11, {S(0), C(Op::ListOnclickBackTutorial)}, kGone},
      {10, 0, {S(1), C(Op::HubOnclickFight), L(19)}, kStays},
      {10, 1, {S(2), C(Op::MapOnclickMap, 0), L(20)}, kGone},
      {10, 2, {S(3), C(Op::StageOnclickMySelf), C(Op::StageBtnComeBack)}, kGone},
      {10, 3, {T(11), S(0), L(21), C(Op::PanelOnclickBattle)}, kStays},
      {11, 1, {S(2), C(Op::BattleShowTutUpgradeSeen)}, kStays},
      {11, 2, {S(3), C(Op::BattleConfirmUpgradeSoldier)}, kStays},
      {11, 3, {T(12), U, S(0), C(Op::BattleUpgradeSeen)}, kGone},
      {12, 0, {S(1), C(Op::BattleShowGrid)}, kStays},
      {12, 1, {S(2), C(Op::BattleShowTutSpawnDefense)}, kStays},
      {12, 2, {S(3), C(Op::BattleConfirmSpawnDefense)}, kStays},
      {12, 3, {S(4), C(Op::BattleSpawnDefense), L(4)}, kStays},
      {12, 4, {S(5), C(Op::BattleShowGrid)}, kStays},
      {12, 5, {S(6), C(Op::BattleShowTutSpawnBuffHp)}, kStays},
      {12, 6, {S(7), C(Op::BattleConfirmSpawnSoldier, 3)}, kStays},
      {12, 7, {S(8), C(Op::BattleSpawnBuff)}, kStays},
      {12, 8, {S(9), C(Op::BattleShowTutUpgradePriest)}, kStays},
      {12, 9, {T(20), S(0), U, C(Op::BattleSpawnBuffHpUpgrade)}, kGone},
  };
  return rows;
}

// What is known of an operation apart from its effect: the screen that must be bound for it, None
// for the machine's own, and the name for logs.
struct OpInfo {
  Op op;
  TutorialScreen screen;
  const char* name;
};

using Sc = TutorialScreen;
// Each operation needs one entry here. The compiler does not notice a missing one, and the order
// matters only for the first entry, which Info falls back on.
const OpInfo kOps[] = {
    {Op::Step, Sc::None, "step"},
    {Op::Stage, Sc::None, "tutorial"},
    {Op::Unstop, Sc::None, "unstop"},
    {Op::Log, Sc::None, "log"},
    {Op::HubOnclickFight, Sc::Hub, "Hub.OnclickFight"},
    {Op::HubBtnSummonComeBack, Sc::Hub, "Hub.BtnSummonComeBack"},
    {Op::HubOnclickSummon, Sc::Hub, "Hub.OnclickSummon"},
    {Op::HubBtnHeroComeBack, Sc::Hub, "Hub.BtnHeroComeBack"},
    {Op::HubOnclickHero, Sc::Hub, "Hub.OnclickHero"},
    {Op::SummonHeroTut, Sc::Summon, "Summon.OnclickSummonHeroTut"},
    {Op::SummonEquipmentTut, Sc::Summon, "Summon.OnclickSummonEquipmentTut"},
    {Op::SummonMaterialTut, Sc::Summon, "Summon.OnclickSummonMaterialTut"},
    {Op::SummonBackTut, Sc::Summon, "Summon.OnclickBackTut"},
    {Op::ListOnclickWarrior, Sc::HeroList, "List.OnclickWarrior"},
    {Op::ListBtnWarriorComeBack, Sc::HeroList, "List.BtnWarriorComeBack"},
    {Op::ListOnclickBackTutorial, Sc::HeroList, "List.OnclickBackTutorial"},
    {Op::DetailShowLevelUp, Sc::HeroDetail, "Detail.OnclickShowLevelUp"},
    {Op::DetailLevelUp, Sc::HeroDetail, "Detail.OnclickLevelUp"},
    {Op::DetailItems, Sc::HeroDetail, "Detail.OnclickItems"},
    {Op::DetailEquipItemTutorial, Sc::HeroDetail, "Detail.OnclickEquipItemTutorial"},
    {Op::DetailSkillHero, Sc::HeroDetail, "Detail.OnclickSkillHero"},
    {Op::DetailUpgradeSkill, Sc::HeroDetail, "Detail.OnclickUpgradeSkill"},
    {Op::DetailClose, Sc::HeroDetail, "Detail.OnClickClose"},
    {Op::DetailComeBack, Sc::HeroDetail, "Detail.BtnComeBack"},
    {Op::MapOnclickMap, Sc::WorldMap, "Map.OnclickMap"},
    {Op::StageOnclickMySelf, Sc::StageButton, "Stage.OnclickMySelf"},
    {Op::StageBtnComeBack, Sc::StageButton, "Stage.BtnComeBack"},
    {Op::PanelOnclickBattle, Sc::StagePanel, "Panel.OnclickBattle"},
    {Op::BattleShowGrid, Sc::Battle, "Battle.ShowGrid"},
    {Op::BattleOnclickStartWave, Sc::Battle, "Battle.OnclickStartWave"},
    {Op::BattleUpgradeSeen, Sc::Battle, "Battle.UpgradeSeen"},
    {Op::BattleShowTutSpawnSword, Sc::Battle, "Battle.ShowTutSpawnSword"},
    {Op::BattleConfirmSpawnSoldier, Sc::Battle, "Battle.ConfirmSpawnSoldier"},
    {Op::BattleSpawnSword, Sc::Battle, "Battle.SpawnSword"},
    {Op::BattleShowTutSpawnArcher, Sc::Battle, "Battle.ShowTutSpawnArcher"},
    {Op::BattleSpawnArcher, Sc::Battle, "Battle.SpawnArcher"},
    {Op::BattleShowTutSpawnWitch, Sc::Battle, "Battle.ShowTutSpawnWitch"},
    {Op::BattleSpawnWitch, Sc::Battle, "Battle.SpawnWitch"},
    {Op::BattleShowTutUpgradeArcher, Sc::Battle, "Battle.ShowTutUpgradeArcher"},
    {Op::BattleConfirmUpgradeSoldier, Sc::Battle, "Battle.ConfirmUpgradeSoldier"},
    {Op::BattleSpawnArcherUpgrade, Sc::Battle, "Battle.SpawnArcherUpgrade"},
    {Op::BattleRunNextWave, Sc::Battle, "Battle.RunNextWave"},
    {Op::BattleReadyForTutHero, Sc::Battle, "Battle.ReadyForTutHero"},
    {Op::BattleShowTutSpawnHero, Sc::Battle, "Battle.ShowTutSpawnHero"},
    {Op::BattleSwapHero, Sc::Battle, "Battle.SwapHero"},
    {Op::BattleConfirmSpawnHero, Sc::Battle, "Battle.ConfirmSpawnHero"},
    {Op::BattleSpawnHero, Sc::Battle, "Battle.SpawnHero"},
    {Op::BattleShowTutUpgradeSeen, Sc::Battle, "Battle.ShowTutUpgradeSeen"},
    {Op::BattleShowTutSpawnDefense, Sc::Battle, "Battle.ShowTutSpawnDefense"},
    {Op::BattleConfirmSpawnDefense, Sc::Battle, "Battle.ConfirmSpawnDefense"},
    {Op::BattleSpawnDefense, Sc::Battle, "Battle.SpawnDefense"},
    {Op::BattleShowTutSpawnBuffHp, Sc::Battle, "Battle.ShowTutSpawnBuffHp"},
    {Op::BattleSpawnBuff, Sc::Battle, "Battle.SpawnBuff"},
    {Op::BattleShowTutUpgradePriest, Sc::Battle, "Battle.ShowTutUpgradePriest"},
    {Op::BattleSpawnBuffHpUpgrade, Sc::Battle, "Battle.SpawnBuffHpUpgrade"},
};

const OpInfo& Info(Op op) {
  for (const OpInfo& i : kOps)
    if (i.op == op) return i;
  // An operation without an entry reads as "step" with no screen, so callers always get a valid
  // reference.
  return kOps[0];
}

// Lists the operations whose screen method has a parameter. A new one with an argument belongs
// here too, or Describe drops its value.
bool TakesValue(Op op) {
  return op == Op::DetailItems || op == Op::DetailUpgradeSkill || op == Op::DetailComeBack || op == Op::MapOnclickMap ||
         op == Op::BattleConfirmSpawnSoldier;
}

}  // namespace

namespace TutorialSteps {

// The stages have gaps: 7 to 9, 13 to 19, negatives and anything above 20 give false.
bool IsStage(int value) {
  static constexpr int kStages[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, kFinished};
  return std::ranges::find(kStages, value) != std::end(kStages);
}

int ReadStage() {
  const int v = GameManager::tutorial;
  if (IsStage(v)) return v;
  gk::LogError("Tutorial: saved stage " + std::to_string(v) + " names no step; the tutorial counts as finished");
  // Writing the value back is what keeps the error to one line: a saved 7 becomes 20, and the next
  // read passes IsStage.
  GameManager::tutorial = kFinished;
  return kFinished;
}

const std::vector<TutorialRow>& Table() {
  // Built on the first call and never changed afterwards, so row pointers from Find stay valid
  // until the program ends.
  static const std::vector<TutorialRow> rows = Build();
  return rows;
}

// The first match wins, so a second row for the same pair would never run. Some pairs in use have
// no row, such as (11, 0), where row (10, 3) leads.
const TutorialRow* Find(int stage, int step) {
  for (const TutorialRow& r : Table())
    if (r.stage == stage && r.step == step) return &r;
  return nullptr;
}

TutorialScreen ScreenOf(TutorialOp op) { return Info(op).screen; }

std::string Describe(const TutorialAction& a) {
  const OpInfo& i = Info(a.op);
  // The machine's own actions print their value after a space, even when it is 0: "step 0".
  if (i.screen == Sc::None) return a.op == Op::Unstop ? "unstop" : std::string(i.name) + " " + std::to_string(a.value);
  // A zero argument is still shown where it means something: "Battle.ConfirmSpawnSoldier(0)", but
  // plain "Battle.ShowGrid".
  return TakesValue(a.op) ? std::string(i.name) + "(" + std::to_string(a.value) + ")" : std::string(i.name);
}

}  // namespace TutorialSteps
