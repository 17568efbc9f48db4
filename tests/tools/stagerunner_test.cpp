// The stage runner: a stage played twice with the same seed, profile and plan ends the same way;
// a stage with no hero placed is lost; the first stage is won by the default plan; the plan's taps
// reach every open cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "state/stats/SetDataHeroes.h"
#include "tools/stagerunner/StageRunner.h"

namespace {

stagerunner::RunResult Play(int stage, bool empty = false, uint64_t seed = 7) {
  stagerunner::RunOptions o;
  o.stage = stage;
  o.seed = seed;
  o.plan.placeNothing = empty;
  o.usePlanTable = !empty;
  o.maxGameSeconds = 1200;
  gk::SetLogToStderr(false);
  stagerunner::RunResult r = stagerunner::RunStage(o);
  gk::SetLogToStderr(true);
  return r;
}

// A quiet game session booted to the title on its own scratch data folder, removed afterwards.
struct BootedSession {
  struct Folder {
    std::filesystem::path dir;
    explicit Folder(const char* name) : dir(std::filesystem::temp_directory_path() / name) {
      gk::SetLogToStderr(false);
      std::filesystem::remove_all(dir);
    }
    ~Folder() {
      std::filesystem::remove_all(dir);
      gk::SetLogToStderr(true);
    }
  } folder;  // first in, last out: the session is gone before its folder
  gk::GameSession session;
  explicit BootedSession(const char* name) : folder(name), session(stagerunner::HeadlessSession(folder.dir)) {}
  bool Ready() { return session.StepUntil([] { return MenuController::startupDone; }, 10); }
};

TEST(StageRunner, TheSameSeedProfileAndPlanReplayTheSameResult) {
  // Both runs in one process: the second finds the memory the first left behind (stage 14's plan
  // upgrades heroes, whose replaced objects' addresses come back for later heroes).
  for (int stage : {0, 5, 13, 14}) {
    SCOPED_TRACE(stage);
    const stagerunner::RunResult a = Play(stage), b = Play(stage);
    ASSERT_TRUE(a.finished) << a.Line();
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.stars, b.stars);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.hearts, b.hearts);
    EXPECT_EQ(a.waves, b.waves);
    EXPECT_EQ(a.heroesBuilt, b.heroesBuilt);
    EXPECT_EQ(a.gameSeconds, b.gameSeconds);
  }
}

TEST(StageRunner, TheFirstStageIsWonByTheDefaultPlanAndLostWithNoHero) {
  const stagerunner::RunResult played = Play(0);
  EXPECT_TRUE(played.won) << played.Line();
  EXPECT_GE(played.stars, 1);
  EXPECT_GT(played.heroesBuilt, 0);
  const stagerunner::RunResult empty = Play(0, true);
  EXPECT_TRUE(empty.finished) << empty.Line();
  EXPECT_FALSE(empty.won) << empty.Line();
  EXPECT_EQ(empty.heroesBuilt, 0);
}

TEST(StageRunner, ARunResumesWhenATapMeantForACellOpensThePauseBoard) {
  // On stage 6 a tap meant for a build cell lands on the pause button.
  const stagerunner::RunResult r = Play(6);
  EXPECT_TRUE(r.finished) << r.Line();
  EXPECT_GT(r.heroesBuilt, 0);
}

TEST(StageRunner, APlanRowKeepsTheDefaultsOfItsMissingCells) {
  struct Case {
    std::vector<std::string> row;
    std::vector<int> families, kinds;
    int maxHeroes;
    bool upgrade, callEarly;
    float retryCells;
    bool inTurn;
  };
  const std::vector<int> all{0, 1, 2, 3, 4}, cheapest{-1, -1, -1, -1, -1};
  const Case cases[] = {
      {{"7", ""}, all, cheapest, 99, true, true, 0, false},
      {{"7", "0", "21", "12", "0", "0"}, {2, 1}, cheapest, 12, false, false, 0, false},
      {{"7", "", "221", "", "", "", "--0--", "5", "1"}, {2, 2, 1}, {-1, -1, 0, -1, -1}, 99, true, true, 5, true},
      // Short or bad kinds leave the rest to the cheapest; a negative retry gives cells up.
      {{"7", "", "", "", "", "", "3x", "-4"}, all, {3, -1, -1, -1, -1}, 99, true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.row));
    const stagerunner::Plan p = stagerunner::PlanFromRow(c.row);
    EXPECT_EQ(p.families, c.families);
    EXPECT_EQ(p.kinds, c.kinds);
    EXPECT_EQ(p.maxHeroes, c.maxHeroes);
    EXPECT_EQ(p.upgrade, c.upgrade);
    EXPECT_EQ(p.callEarly, c.callEarly);
    EXPECT_EQ(p.retryCells, c.retryCells);
    EXPECT_EQ(p.inTurn, c.inTurn);
  }
  EXPECT_EQ(stagerunner::PlanFromRow({"42", "", "1", "", "", "", "", "", "", "2"}).storms, 2);
  EXPECT_EQ(stagerunner::PlanFromRow({"42", "", "1"}).storms, 0);
  // The defence button, the trees and the named heroes: none unless the row names them.
  const stagerunner::Plan bare = stagerunner::PlanFromRow({"70", "1", "0"});
  EXPECT_EQ(bare.defence, -1);
  EXPECT_FALSE(bare.trees);
  EXPECT_TRUE(bare.named.empty());
  const stagerunner::Plan full = stagerunner::PlanFromRow({"70", "1", "0", "", "", "", "", "", "", "", "0", "1", "04x9"});
  EXPECT_EQ(full.defence, 0);
  EXPECT_TRUE(full.trees);
  EXPECT_EQ(full.named, (std::vector<int>{0, 4}));
}

// A plan that names the defence button, the trees and a named hero fills the defence cells with that
// special build, puts archers on the trees and the named hero on a cell, through the build dialog's
// other pages.
TEST(StageRunner, APlanBuildsOnTheDefenceCellsAndTheTreesAndFieldsItsNamedHero) {
  {
    BootedSession booted("gk-stagerunner-test-defence");
    gk::GameSession& s = booted.session;
    ASSERT_TRUE(booted.Ready());
    const int stage = 80;  // four defence cells and six trees
    stagerunner::Plan plan;
    plan.families = {1};
    plan.defence = 0;
    plan.trees = true;
    plan.named = {0};
    ASSERT_TRUE(stagerunner::EnterStage(s, stage, 0, stagerunner::ProfileFor(stage / 12), plan));
    GameManager::totalCoinStage = 10000000;
    stagerunner::BuildEverywhere(s, plan, stage);
    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    int defence = 0, guards = 0, trees = 0, climbers = 0, named = 0;
    for (auto& ref : ui->listGridCell) {
      GridCell* c = ref.Get();
      if (c == nullptr) continue;
      HeroesController* h = c->heroCon.Get();
      if (h != nullptr && h->typeClass == 5) ++named;
      if (c->idCell == 4) {
        ++defence;
        if (h != nullptr && h->typeBuild == 2 && h->typeClass == 0) ++guards;
      } else if (c->idCell == 100) {
        ++trees;
        if (h != nullptr && h->typeClass == 1 && h->CheckOnTree()) ++climbers;
      }
    }
    EXPECT_GT(defence, 0);
    EXPECT_EQ(guards, defence);
    EXPECT_GT(trees, 0);
    EXPECT_EQ(climbers, trees);
    EXPECT_EQ(named, 1);
  }
}

// Once a hero stands at the middle of the screen, a touch there opens its ring rather than showing
// the grid: the runner must still reach every free build cell, not give up on half of them.
TEST(StageRunner, WithCoinsEnoughEveryFreeBuildCellGetsAHero) {
  {
    BootedSession booted("gk-stagerunner-test-cells");
    gk::GameSession& s = booted.session;
    ASSERT_TRUE(booted.Ready());
    const int stage = 56;  // 42 build cells on both sides of the road, the middle ones among them
    ASSERT_TRUE(stagerunner::EnterStage(s, stage, 0, stagerunner::ProfileFor(stage / 12)));
    GameManager::totalCoinStage = 10000000;
    const int built = stagerunner::BuildEverywhere(s, stagerunner::Plan{}, stage);
    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    int withHero = 0, free = 0;
    for (auto& ref : ui->listGridCell) {
      GridCell* c = ref.Get();
      if (c == nullptr) continue;
      if (c->heroCon) ++withHero;
      else if (c->idCell == 1 && c->gameObject()->activeInHierarchy()) ++free;
    }
    EXPECT_EQ(free, 0);
    EXPECT_EQ(built, withHero);
    EXPECT_GE(withHero, 40);
  }
}

// The benchmark's field: every built hero goes as far as its unlocked forms go, the plan's kind first.
TEST(StageRunner, WithCoinsEnoughEveryBuiltHeroIsUpgradedToItsLastForm) {
  {
    BootedSession booted("gk-stagerunner-test-upgrades");
    gk::GameSession& s = booted.session;
    ASSERT_TRUE(booted.Ready());
    const int stage = 56;
    ASSERT_TRUE(stagerunner::EnterStage(s, stage, 0, stagerunner::ProfileFor(6)));
    GameManager::totalCoinStage = 10000000;
    stagerunner::Plan plan;
    plan.families = {2};
    plan.maxHeroes = 4;
    plan.kinds = {-1, -1, 0, -1, -1};  // fire witches
    ASSERT_EQ(stagerunner::BuildEverywhere(s, plan, stage), 4);
    EXPECT_EQ(stagerunner::UpgradeEverywhere(s, plan, stage), 8);  // two forms each
    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    int witches = 0;
    for (auto& ref : ui->listGridCell) {
      GridCell* c = ref.Get();
      if (c == nullptr || !c->heroCon) continue;
      ++witches;
      EXPECT_EQ(c->heroCon->typeClass, 2);
      EXPECT_EQ(c->heroCon->typeInClass, 0);
      EXPECT_EQ(c->heroCon->level, 2);
    }
    EXPECT_EQ(witches, 4);
    EXPECT_EQ(stagerunner::UpgradeEverywhere(s, plan, stage), 0) << "nothing is left to upgrade";
  }
}

TEST(StageRunner, AHeroAtTheScreenCentreLeavesTheOtherCellsBuildable) {
  // Stage 37's first cell lies under the screen's centre: the touch that shows the grid again must
  // not land on the hero built there, or every later cell would be given up.
  stagerunner::RunOptions o;
  o.stage = 37;
  o.seed = 7;
  o.plan.families = {1};
  o.plan.maxHeroes = 8;
  o.usePlanTable = false;
  o.maxGameSeconds = 60;
  gk::SetLogToStderr(false);
  const stagerunner::RunResult r = stagerunner::RunStage(o);
  gk::SetLogToStderr(true);
  EXPECT_EQ(r.heroesBuilt, 8) << r.Line();
}

// Stage 42 hides all but one build cell under fog: a plan that buys the storm, by taps on the map's
// button, gets the cells beside the road opened and builds on them.
TEST(StageRunner, APlanThatBuysTheStormBuildsWhereTheFogLifted) {
  auto run = [](int storms) {
    stagerunner::RunOptions o;
    o.stage = 42;
    o.usePlanTable = false;
    o.plan.storms = storms;
    o.maxGameSeconds = 90;
    gk::SetLogToStderr(false);
    stagerunner::RunResult r = stagerunner::RunStage(o);
    gk::SetLogToStderr(true);
    return r;
  };
  const stagerunner::RunResult without = run(0), with = run(1);
  EXPECT_EQ(without.storms, 0);
  EXPECT_EQ(with.storms, 1) << "the one storm of the plan, free as the first is";
  EXPECT_GT(with.heroesBuilt, without.heroesBuilt + 5) << without.Line() << "\n" << with.Line();
}

HeroesController* HeroOnTheGrid(UIGamePlayController& ui) {
  for (auto& ref : ui.listGridCell)
    if (GridCell* c = ref.Get(); c != nullptr && c->heroCon) return c->heroCon.Get();
  return nullptr;
}

// The profile's items go into the bag and onto the fielded kind through the hero detail; a hero of
// that kind raised to its top form in battle then has the hit points of the calculator's sheet with
// the items, not the bare one.
TEST(StageRunner, AnEquippedProfileGivesTheFieldedTopFormTheCalculatorsSheet) {
  {
    BootedSession booted("gk-stagerunner-test-items");
    gk::GameSession& s = booted.session;
    ASSERT_TRUE(booted.Ready());
    const int stage = 60;
    const stagerunner::Profile profile = stagerunner::ProfileFor(stage / 12);
    ASSERT_GE(profile.itemLevel, 0);
    stagerunner::Plan plan;
    plan.families = {2};
    plan.kinds = {-1, -1, 0, -1, -1};
    plan.maxHeroes = 1;
    ASSERT_TRUE(stagerunner::EnterStage(s, stage, 0, profile, plan));

    std::set<int> types;
    for (const auto& item : DataController::ItemBags) {
      if (item->typeClassHero != 2 || item->typeInClassHero != 0) continue;
      types.insert(item->type);
      EXPECT_LE(item->levelID, profile.itemLevel);
      EXPECT_EQ(item->colour, profile.itemColour);
    }
    EXPECT_EQ(types, (std::set<int>{0, 1, 2})) << "one item of each type on the fielded witch kind";

    gk::GameObject* holder = gk::GameObject::Create("Sheets");
    auto* sheet = holder->AddComponent<SetDataHeroes>();
    ASSERT_TRUE(sheet->SetDataInfo(2, 0, 2));
    const float wornHp = sheet->sumHp, wornAtk = sheet->sumAtk;
    const auto bag = DataController::ItemBags;
    DataController::ItemBags.clear();
    ASSERT_TRUE(sheet->SetDataInfo(2, 0, 2));
    const float bareHp = sheet->sumHp, bareAtk = sheet->sumAtk;
    DataController::ItemBags = bag;
    EXPECT_GT(wornAtk, bareAtk);
    EXPECT_GT(wornHp, bareHp);

    auto* ui = gk::FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(ui, nullptr);
    GameManager::totalCoinStage = 100000;
    ASSERT_EQ(stagerunner::BuildEverywhere(s, plan, stage), 1);
    for (int up = 0; up < 2; ++up) {
      HeroesController* hero = HeroOnTheGrid(*ui);
      ASSERT_NE(hero, nullptr);
      ui->CheckUpgradeHero(hero);
      ui->UpgradeHero(0, true);
      s.StepFrames(2);
    }
    HeroesController* top = HeroOnTheGrid(*ui);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->typeClass, 2);
    EXPECT_EQ(top->typeInClass, 0);
    EXPECT_EQ(top->level, 2);
    EXPECT_EQ(top->healthMax, wornHp);
    gk::Destroy(holder);
  }
}

TEST(StageRunner, ProfilesRiseByChapterAndCoverTheFirst) {
  const auto& profiles = stagerunner::Profiles();
  ASSERT_FALSE(profiles.empty());
  EXPECT_EQ(profiles.front().chapter, 0);
  for (size_t i = 1; i < profiles.size(); ++i) {
    EXPECT_GT(profiles[i].chapter, profiles[i - 1].chapter);
    EXPECT_GE(profiles[i].level, profiles[i - 1].level);
    EXPECT_GE(profiles[i].star, profiles[i - 1].star);
  }
  EXPECT_EQ(stagerunner::ProfileFor(99).chapter, profiles.back().chapter);
  // Within what the hero screens allow: level 1..14, star 0..10, a learnt skill 1..10.
  for (const stagerunner::Profile& p : profiles) {
    SCOPED_TRACE(p.chapter);
    EXPECT_GE(p.level, 1);
    EXPECT_LE(p.level, 14);
    EXPECT_GE(p.star, 0);
    EXPECT_LE(p.star, 10);
    EXPECT_GE(p.skill, 1);
    EXPECT_LE(p.skill, 10);
    // Items: a grade the item table has (0..5) whose required level the profile's heroes reach
    // (the hero detail refuses the rest), a colour 0..5, neither falling from one chapter to the next.
    if (p.itemLevel < 0) continue;
    EXPECT_LE(p.itemLevel, 5);
    EXPECT_LE(2 * p.itemLevel + 1, p.level) << "required level of grade " << p.itemLevel << " (1, 3 .. 11)";
    EXPECT_GE(p.itemColour, 0);
    EXPECT_LE(p.itemColour, 5);
  }
  for (size_t i = 1; i < profiles.size(); ++i) {
    EXPECT_GE(profiles[i].itemLevel, profiles[i - 1].itemLevel);
    EXPECT_GE(profiles[i].itemColour, profiles[i - 1].itemColour);
  }
}

}  // namespace
