// The battle grid laid at scene start and the small map objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "battle/grid/Fog.h"
#include "state/events/EventKeys.h"
#include "battle/grid/Goddess.h"
#include "battle/grid/GridCell.h"
#include "battle/grid/MapTemplates.h"
#include "battle/grid/PathMapController.h"
#include "stage_tables/StagePaths.h"
#include "battle/grid/PointWaterPirate.h"
#include "battle/grid/StoneChan.h"
#include "battle/grid/TargetInBattle.h"
#include "battle/grid/TreeBaby.h"
#include "battle/grid/TreeController.h"
#include "battle/grid/WaterPirate.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "heroes/dragon/DragonController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "state/records/HeroInfo.h"
#include "tests/battle/battle_support.h"

using battletest::BattleTest;
using battletest::EventCounter;

namespace {

// Tolerance for comparing world coordinates, which are sums of floats and so rarely match to the
// last bit. Cells stand one unit apart, so it cannot confuse two neighbours.
constexpr float kEps = 1e-4f;

// Fixture for tests that open a real stage and look at what was laid on it. Screen size and
// structure rows are global, so TearDown puts them back for whatever runs next in the process.
class GridTest : public BattleTest {
 protected:
  // Tests that loop over stages call SetUp and TearDown by hand inside the pair gtest already
  // runs, so both must stand being run again without a matching partner in between.
  void SetUp() override {
    BattleTest::SetUp();
    // The design screen: a fit factor of exactly 1.
    gk::Screen::width = 1136;
    gk::Screen::height = 640;
  }
  // Leaves the structure rows as an empty list, which is not the shipped table: that one returns
  // only after an engine reset.
  void TearDown() override {
    gk::Screen::width = 1280;
    gk::Screen::height = 720;
    MapTemplates::SetStructures({});
    BattleTest::TearDown();
  }
  // The stage counts from 0 and is not checked. A negative value would turn into a huge index,
  // which is why the searches assert that they found a stage before using it.
  static const IntTable2& Grid(int stage) { return DataGamePlay::DataGridMap[static_cast<size_t>(stage)]; }
  // A position outside the fog table counts as no fog, so the table may be shorter or more ragged
  // than the grid it covers.
  static int Fog(int stage, size_t r, size_t c) {
    const IntTable2& f = DataGamePlay::DataFogMap[static_cast<size_t>(stage)];
    return r < f.size() && c < f[r].size() ? f[r][c] : 0;
  }
  // Inactive objects are included on purpose: the spots hang under a holder that stays switched
  // off until a pirate hero arrives, and an active-only search would find none.
  static std::vector<gk::Ref<gk::GameObject>> Spots(int type) {
    std::vector<gk::Ref<gk::GameObject>> out;
    for (WaterPirate* w : gk::FindObjectsOfType<WaterPirate>(true))
      if (w->type == type) out.emplace_back(w->gameObject());
    return out;
  }
  // A sprite that carries nothing but a path, enough for a test to tell which picture of a list is
  // showing.
  static std::shared_ptr<gk::Sprite> Picture(const std::string& name) {
    auto s = std::make_shared<gk::Sprite>();
    s->path = name;
    return s;
  }
};

TEST_F(GridTest, CellsStandAtTheirTablePositionsInVisitOrder) {
  int stage = -1;
  // Takes the first stage with seven rows, because the literal offsets below are only right for
  // that height, and with enough columns to make the row order visible.
  for (int s = 0; s < 84 && stage < 0; ++s)
    if (StageMaps::Rows(s) == 7 && StageMaps::Cols(s) >= 12) stage = s;
  ASSERT_GE(stage, 0);
  UIGamePlayController* ui = Open(stage);
  ASSERT_FLOAT_EQ(GameManager::aspectRatio, 1.0f);
  const IntTable2& grid = Grid(stage);
  std::vector<gk::Vector3> expected;
  // Builds the order by hand: bottom row first, each row from left to right, skipping values of 0
  // or less. Row 5, column 2 gives x = -5.166 + 2 = -3.166 and y = 1 - 2.68 = -1.68.
  for (int r = 6; r >= 0; --r)
    for (size_t c = 0; c < grid[static_cast<size_t>(r)].size(); ++c)
      if (grid[static_cast<size_t>(r)][c] > 0)
        expected.push_back({-5.166f + static_cast<float>(c), static_cast<float>(6 - r) - 2.68f, 0});
  // Must stop the test on a mismatch, since the loop below indexes both lists with the same
  // counter.
  ASSERT_EQ(ui->listGridCell.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    gk::Vector3 p = ui->listGridCell[i]->transform().position();
    EXPECT_NEAR(p.x, expected[i].x, kEps) << i;
    EXPECT_NEAR(p.y, expected[i].y, kEps) << i;
  }
  // The corners of the formula: bottom row at -2.68, top row at 3.32, column 11 at 5.834.
  EXPECT_NEAR(StageMaps::WorldPosition(6, 0, 7, 1).y, -2.68f, kEps);
  EXPECT_NEAR(StageMaps::WorldPosition(0, 11, 7, 1).y, 3.32f, kEps);
  EXPECT_NEAR(StageMaps::WorldPosition(0, 11, 7, 1).x, 5.834f, kEps);
  // Equal sizes mean that no cell is held back for shells here; the stages where eight are held
  // back have their own test.
  EXPECT_EQ(ui->listGridCellShell.size(), ui->listGridCell.size());
}

TEST_F(GridTest, FogHidesItsCellUntilAHeroIsPlacedNextToIt) {
  int stage = -1;
  size_t row = 0, col = 0;
  // Setting stage ends all three loops at once, as each tests it. Columns start at 1 so that the
  // fogged cell has a column to its left where the hero can be placed.
  for (int s = 0; s < 84 && stage < 0; ++s) {
    const IntTable2& g = Grid(s);
    for (size_t r = 0; r < g.size() && stage < 0; ++r)
      for (size_t c = 1; c < g[r].size() && stage < 0; ++c)
        if (g[r][c] > 0 && Fog(s, r, c) == 1) stage = s, row = r, col = c;
  }
  ASSERT_GE(stage, 0) << "no stage hides a cell under fog";
  UIGamePlayController* ui = Open(stage);
  gk::Vector3 at = StageMaps::WorldPosition(static_cast<int>(row), static_cast<int>(col), StageMaps::Rows(stage), 1);
  GridCell* hidden = nullptr;
  for (auto& c : ui->listGridCell)
    if (std::fabs(c->transform().position().x - at.x) < kEps && std::fabs(c->transform().position().y - at.y) < kEps)
      hidden = c.Get();
  ASSERT_NE(hidden, nullptr) << "a fogged cell is still listed";
  // The fogged cell is in the list like any other and is merely switched off, so code that walks
  // listGridCell has to check activeSelf.
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  ::Fog* fog = nullptr;
  // The leading colons are needed: inside the fixture the plain name Fog means the static function
  // above, which hides the class.
  for (::Fog* f : gk::FindObjectsOfType<::Fog>())
    if (f->gridCell.Get() == hidden->gameObject()) fog = f;
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(fog->gameObject()->tag, "Fog");
  ui->checkFog(at - gk::Vector3{1, 0, 0});  // a hero on the cell to its left
  EXPECT_TRUE(hidden->gameObject()->activeSelf());
  // Destruction is deferred, so right after the call the fog object can still be read and only its
  // flag has changed.
  EXPECT_TRUE(fog->gameObject()->IsDestroying());
}

TEST_F(GridTest, PirateSpotsFollowThePirateSkill) {
  const int stage = 30;
  // Skill 0 gives a maxPirate of 3, so table values -1 to -3 are catching spots and -4 is the
  // closing one. Skill 2 gives 5, so -1 to -5 catch and -6 closes.
  for (int skill : {0, 2}) {
    SetUp();
    // The skill has to be in place before the stage opens, because the spots are counted straight
    // after Open.
    DataController::GetInfoHeroByType(4, 2, 2)->levelSkill[1] = skill;
    UIGamePlayController* ui = Open(stage);
    int maxPirate = 3 + skill;
    EXPECT_EQ(ui->maxPirate, maxPirate);
    int catching = 0, closing = 0;
    for (const auto& row : DataGamePlay::DataGridPirateMap[stage])
      for (int v : row) {
        catching += (v < 0 && -v <= maxPirate) ? 1 : 0;
        closing += (v == -(maxPirate + 1)) ? 1 : 0;
      }
    // Without this, a table with no negative values would let the spot counts pass as 0 against 0.
    EXPECT_GT(catching, 0);
    EXPECT_EQ(static_cast<int>(Spots(0).size()), catching) << skill;
    EXPECT_EQ(static_cast<int>(Spots(1).size()), closing) << skill;
    for (auto& spot : Spots(0)) {
      // All catching spots share one parent, so switching that single holder on or off shows or
      // hides them together.
      EXPECT_EQ(spot->transform().parent(), &ui->pointWaterPirate->transform());
      EXPECT_EQ(spot->GetComponent<WaterPirate>()->PointWaterPirate.Get(),
                ui->pointWaterPirate->GetComponent<PointWaterPirate>());
    }
    EXPECT_FALSE(ui->pointWaterPirate->activeSelf()) << "the spots wait for a pirate hero";
    TearDown();
  }
}

TEST_F(GridTest, PirateWaterListsEnemiesBetweenTheFirstSpotAndTheClosingOne) {
  UIGamePlayController* ui = Open(30);
  gk::GameObject* pirate = gk::GameObject::Create("Pirate");
  auto* hero = pirate->AddComponent<HeroesController>();
  // The event does two things at once: it switches the holder on and hands the hero the list of
  // enemies in the water.
  EventManager::TriggerEvent(EventKeys::kSpawnWaterPirate, hero);
  auto* list = ui->pointWaterPirate->GetComponent<PointWaterPirate>();
  EXPECT_TRUE(ui->pointWaterPirate->activeSelf());
  EXPECT_EQ(hero->pointWaterPirate.Get(), list);
  gk::GameObject* catching = Spots(0)[0].Get();
  gk::GameObject* closing = Spots(1)[0].Get();
  EnemiesController* enemy = MakeEnemy(false, catching->transform().position());
  // The enemy is given its layer and a box collider here, before any frame is stepped, so that the
  // spots can meet it through physics.
  enemy->gameObject()->layer = gk::LayerMask::NameToLayer("Enemy");
  enemy->gameObject()->AddComponent<gk::BoxCollider2D>()->size = {0.4f, 0.4f};
  gk::Engine::StepFrames(2);
  ASSERT_EQ(list->listTarget.size(), 1u);
  // The enemy jumps straight from the catching spot to the closing one, and reaching the latter
  // must take it off the list: one entry before, none after.
  enemy->transform().SetPosition(closing->transform().position());
  gk::Engine::StepFrames(2);
  EXPECT_TRUE(list->listTarget.empty());
}

TEST_F(GridTest, StartAndCallButtonsStandAtEachEntry) {
  for (int stage : {0, 1, 7, 46}) {
    SetUp();
    UIGamePlayController* ui = Open(stage);
    std::vector<GridPoint> entries = StageMaps::Entries(stage);
    ASSERT_FALSE(entries.empty()) << stage;
    auto at = [&](size_t i) { return StageMaps::WorldPosition(stage, entries[i], 1); };
    auto near = [](gk::Vector3 a, gk::Vector3 b) { return std::fabs(a.x - b.x) < kEps && std::fabs(a.y - b.y) < kEps; };
    EXPECT_TRUE(ui->startWave->activeSelf()) << stage;
    EXPECT_TRUE(near(ui->startWave->transform().position(), at(0))) << stage;
    EXPECT_TRUE(near(ui->clipNextWave->transform().position(), at(0))) << stage;
    // A second entry alone is not enough for the second start button: stage 1 is expected to keep
    // it hidden however many entries it has. The call button below is placed at the second entry
    // regardless of the stage.
    EXPECT_EQ(ui->startWave2->activeSelf(), entries.size() >= 2 && stage >= 2) << stage;
    if (entries.size() >= 2) EXPECT_TRUE(near(ui->clipNextWave2->transform().position(), at(1))) << stage;
    EXPECT_EQ(ui->startWave3->activeSelf(), entries.size() >= 3) << stage;
    // The entry count capped at 2: one entry gives 1, while two or three both give 2.
    EXPECT_EQ(ui->isChangePos, std::min<int>(static_cast<int>(entries.size()), 2)) << stage;
    TearDown();
  }
}

TEST_F(GridTest, TheSecondCallButtonShowsOnlyWhereASecondEntryStands) {
  struct Case {
    int stage, countWave;
    bool second;
  };
  // Stage 1 shows its second button from countWave 1 on but not at 0. Stages 7 and 13 keep it
  // hidden even at 3.
  for (Case c : {Case{1, 0, false}, Case{1, 1, true}, Case{7, 3, false}, Case{13, 3, false}}) {
    SetUp();
    UIGamePlayController* ui = Open(c.stage);
    // The wave counter is set by hand instead of playing the waves, and must be set before the
    // icons are asked for.
    ui->spawnEnemies->countWave = c.countWave;
    ui->ShowIconNextWave(2);
    EXPECT_TRUE(ui->clipNextWave->gameObject()->activeSelf()) << c.stage;
    EXPECT_EQ(ui->clipNextWave2->gameObject()->activeSelf(), c.second) << c.stage << " wave " << c.countWave;
    ui->HideIconNextWave();
    EXPECT_FALSE(ui->clipNextWave->gameObject()->activeSelf());
    TearDown();
  }
}

TEST_F(GridTest, ShellStagesTakeEightDistinctCells) {
  for (int stage : {62, 63, 71}) {
    SetUp();
    UIGamePlayController* ui = Open(stage);
    // Cells taken for shells are those missing from the shell list. Stage 62 is the last without
    // any, and 63 the first to lose eight.
    size_t taken = ui->listGridCell.size() - ui->listGridCellShell.size();
    EXPECT_EQ(taken, stage >= 63 ? 8u : 0u) << stage;
    TearDown();
  }
}

TEST_F(GridTest, ASaplingGrowsOnlyOnceTheFirstWaveStarted) {
  UIGamePlayController* ui = Open(4);
  GridCell* cell = ui->listGridCell[0].Get();
  // A starting id other than 100, so that the change to 100 at the end can be seen.
  cell->idCell = 1;
  GameManager::isSpawnTree = true;
  EventCounter grown("SpawnTreeBaby");
  gk::GameObject* go = gk::Instantiate(BattlePaths::kTreeBaby, cell->transform().position());
  auto* baby = go->GetComponent<TreeBaby>();
  baby->SetTimeMax(10, cell);
  // The argument 10 does not become the limit itself: timeMax comes out as 2.
  EXPECT_FLOAT_EQ(baby->timeMax, 2);
  // Twenty seconds would be ample to grow, so a count still at 0 shows that the clock does not run
  // before isStartGame is set.
  gk::Engine::StepSeconds(20);
  EXPECT_EQ(baby->countTime, 0);
  EXPECT_EQ(grown.count, 0);
  GameManager::isStartGame = true;
  // After 6.5 seconds the count is 3, already above timeMax, yet no tree stands. It appears within
  // the next two seconds, exactly once.
  gk::Engine::StepSeconds(6.5f);
  EXPECT_EQ(baby->countTime, 3);
  EXPECT_EQ(grown.count, 0);
  gk::Engine::StepSeconds(2);
  EXPECT_EQ(grown.count, 1);
  EXPECT_EQ(cell->idCell, 100);
  EXPECT_FALSE(GameManager::isSpawnTree);
  bool treeOnCell = false;
  // Every tree is looked at, since the map may hold others; one standing on this cell is enough.
  for (TreeController* t : gk::FindObjectsOfType<TreeController>()) treeOnCell |= t->gridCell.Get() == cell;
  EXPECT_TRUE(treeOnCell);
}

TEST_F(GridTest, AnAttackingTreeHitsTheFirstVisibleEnemyEveryTwoSeconds) {
  UIGamePlayController* ui = Open(4);
  GameManager::isStartGame = true;
  // Made before the visible enemy, so the tree has to pass over it and not merely find the other
  // one first.
  EnemiesController* hidden = MakeEnemy();
  hidden->isHide = true;
  EnemiesController* visible = MakeEnemy();
  ui->InstanceTreeAttack(ui->listGridCell[0].Get(), 50);
  // The strikes are checked between their due times. At 1.5 s nothing has landed, at 3 s one hit
  // of 50 leaves 950, and at 5 s a second leaves 900.
  gk::Engine::StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(visible->currentHealth, 1000);
  gk::Engine::StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(visible->currentHealth, 950);
  gk::Engine::StepSeconds(2);
  EXPECT_FLOAT_EQ(visible->currentHealth, 900);
  EXPECT_FLOAT_EQ(hidden->currentHealth, 1000);
  // Four more seconds would bring two further strikes and 800 health, so an unchanged 900 shows
  // that isStop halts the tree.
  GameManager::isStop = true;
  gk::Engine::StepSeconds(4);
  EXPECT_FLOAT_EQ(visible->currentHealth, 900);
}

TEST_F(GridTest, ForestPriestConvertsOnlyMapTreesInReach) {
  UIGamePlayController* ui = Open(4);
  GridCell* a = ui->listGridCell[0].Get();
  GridCell* b = ui->listGridCell[1].Get();
  // Id 100 marks a tree that can still be converted, 101 one that already is. Only the first may
  // come back in the result, and its id then becomes 101 too, so it cannot be converted twice.
  a->idCell = 100;
  b->idCell = 101;
  ui->InstanceTree(a);
  ui->InstanceTree(b);
  gk::GameObject* priest = gk::GameObject::Create("Priest");
  auto* hero = priest->AddComponent<HeroesController>();
  hero->damage = 70;
  std::vector<gk::Ref<GridCell>> converted = ui->checkTreeInRegion(a->transform().position(), hero);
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_EQ(converted[0].Get(), a);
  EXPECT_EQ(a->idCell, 101);
  EXPECT_EQ(b->idCell, 101);
}

TEST_F(GridTest, TheStatueChangesPictureAndStays) {
  UIGamePlayController* ui = Open(4);
  gk::GameObject* go = gk::Instantiate(BattlePaths::kGoddess, gk::Vector3{0, 0, 0});
  auto* goddess = go->GetComponent<Goddess>();
  goddess->spriteGoddess = {Picture("g0"), Picture("g1"), Picture("g2")};
  // The picture shown after each touch: g0 for two touches, g1 for the next three, g2 for the
  // remaining six.
  const char* expected[] = {"g0", "g0", "g1", "g1", "g1", "g2", "g2", "g2", "g2", "g2", "g2"};
  for (int touch = 0; touch < 11; ++touch) {
    goddess->TriggerEnemies();
    EXPECT_EQ(goddess->spriteRenderer->sprite->path, expected[touch]) << touch;
  }
  EXPECT_EQ(goddess->hp, -1);
  // A frame is stepped so that a deferred destruction would have taken effect. The statue must
  // still be found although its hp is below zero.
  gk::Engine::StepFrames(1);
  EXPECT_NE(gk::FindObjectOfType<Goddess>(), nullptr);
  (void)ui;
}

TEST_F(GridTest, AStoneBreaksAtTheFifthHit) {
  Open(4);
  gk::GameObject* go = gk::Instantiate(BattlePaths::kStoneChan, gk::Vector3{0, 0, 0});
  auto* stone = go->GetComponent<StoneChan>();
  stone->spriteStone = {Picture("s0"), Picture("s1"), Picture("s2"), Picture("s3")};
  // The pictures run from the last to the first, one per hit. The fifth hit has no picture left
  // and destroys the stone.
  for (const char* expected : {"s3", "s2", "s1", "s0"}) {
    stone->BreakStone();
    EXPECT_EQ(stone->spriteRenderer->sprite->path, expected);
  }
  EXPECT_FALSE(go->IsDestroying());
  stone->BreakStone();
  EXPECT_TRUE(go->IsDestroying());
}

TEST_F(GridTest, AMapTargetTakesWholePointsFallsAndShowsItsChest) {
  UIGamePlayController* ui = Open(4);
  gk::GameObject* go = gk::Instantiate(BattlePaths::kTargetInBattle, gk::Vector3{1, 0, 0});
  auto* target = go->GetComponent<TargetInBattle>();
  target->SetUIGamePlay(ui);
  size_t enemies = GameManager::AllEnemies.size();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(GameManager::AllEnemies.size(), enemies) << "a map target is not a live enemy";
  EXPECT_FLOAT_EQ(target->currentHealth, 1000);
  ui->SetTargetGeneral(go);
  // Fractions of a hit are dropped: 400.9 takes 400 and leaves 600, then 599.5 takes 599 and
  // leaves 1. The final 1.2 takes 1 and brings the target down. Without the cut, the first two
  // hits would already have killed it.
  target->get_hit(400.9f, false, nullptr);
  target->get_hit(599.5f, true, nullptr);
  EXPECT_FLOAT_EQ(target->currentHealth, 1);
  EXPECT_FALSE(target->isDeath);
  target->get_hit(1.2f, false, nullptr);
  EXPECT_TRUE(target->isDeath);
  // Death must release the battle's hold on the target: the chosen target is cleared and the
  // marker is unhooked from it, or the marker would be destroyed along with its parent.
  EXPECT_EQ(ui->generalTarget.Get(), nullptr);
  EXPECT_EQ(ui->targetChoose->transform().parent(), nullptr);
  EXPECT_FALSE(target->box->enabled());
  // Both references are taken while the target lives. Once the fall ends the raw pointers dangle,
  // whereas a Ref can still be asked whether its object exists.
  gk::Ref<gk::GameObject> chest = target->BoxChan;
  gk::Ref<gk::GameObject> self(go);
  EXPECT_FALSE(chest->activeSelf());
  gk::Engine::StepSeconds(1.5f);  // "fall" completes
  EXPECT_FALSE(self) << "the target went";
  ASSERT_TRUE(chest);
  EXPECT_TRUE(chest->activeSelf());
}

TEST_F(GridTest, NinjaNeighbourhood) {
  UIGamePlayController* ui = Open(4);
  // Pick a cell with build cells on both sides.
  GridCell* centre = nullptr;
  for (auto& c : ui->listGridCell) {
    gk::Vector3 p = c->transform().position();
    int around = 0;
    for (auto& o : ui->listGridCell) {
      gk::Vector3 q = o->transform().position();
      // Counts cells in the same row exactly one column away, so a total of 2 means a neighbour on
      // each side.
      around += (std::fabs(std::fabs(q.x - p.x) - 1) < kEps && std::fabs(q.y - p.y) < kEps) ? 1 : 0;
    }
    if (around == 2 && c->gameObject()->activeSelf()) {
      centre = c.Get();
      break;
    }
  }
  ASSERT_NE(centre, nullptr);
  gk::Vector3 pos = centre->transform().position();
  centre->gameObject()->SetActive(false);  // a hero stands on it
  // With no earlier cells to keep, the call returns a fresh choice, which must include at least
  // the two neighbours found above.
  std::vector<gk::Ref<GridCell>> fresh = ui->checkRegion(pos, nullptr, 0);
  EXPECT_GE(fresh.size(), 2u);
  std::vector<gk::Ref<GridCell>> old = {fresh[0]};
  DataController::GetInfoHeroByType(4, 3, 2)->levelSkill[2] = 0;
  // Cells passed in from an earlier call are kept and come first; new ones only fill up to
  // maxShadow, which is 4 at skill level 0.
  std::vector<gk::Ref<GridCell>> kept = ui->checkRegion(pos, &old, 1);
  EXPECT_EQ(ui->maxShadow, 4);
  ASSERT_GE(kept.size(), 1u);
  EXPECT_EQ(kept[0].Get(), fresh[0].Get());
  EXPECT_LE(kept.size(), 4u);
}

}  // namespace

namespace {

TEST_F(GridTest, StructureRowsAreReadAndBadOnesSkipped) {
  gk::LogCapture log;
  // The header and the # line are skipped silently. Of the five data rows three are dropped with
  // one error each: stage 90 is out of range, stage 7 has no template, and stage 8 has a column
  // that is not a number.
  auto rows = MapTemplates::ParseStructures(
      "stage,template,col,row\n# comment\n5,GridGamePlay/Goddess,2,3\n90,GridGamePlay/Goddess,1,1\n"
      "7,,1,1\n8,GridGamePlay/StoneChan,x,1\n9,GridGamePlay/StoneChan,4,0\n",
      "test.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].stage, 5);
  EXPECT_EQ(rows[0].templatePath, "GridGamePlay/Goddess");
  EXPECT_EQ(rows[0].col, 2);
  EXPECT_EQ(rows[0].row, 3);
  EXPECT_EQ(rows[1].stage, 9);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 3);
}

TEST_F(GridTest, AMapCarriesItsStructuresAndItsTargetsKnowTheBattle) {
  // The row for stage 6 is a decoy: it must not appear when stage 5 opens. Rows and template both
  // have to be set before Open, which builds the map from them.
  MapTemplates::SetStructures({{5, BattlePaths::kGoddess, 2, 3}, {6, BattlePaths::kGoddess, 0, 0}});
  // A fixture map: stage 5's paths and one destructible target.
  gk::Templates::Replace(BattlePaths::MapPath(5), [](gk::GameObject& root) {
    auto* paths = root.AddComponent<PathMapController>();
    for (auto& p : StagePaths::WorldWaypoints(5, 0, GameManager::aspectRatio)) {
      gk::GameObject* w = gk::GameObject::Create("P", &root.transform());
      w->transform().localPosition = p;
      paths->listPath.emplace_back(w);
    }
    // Replacing the template also replaces the code that places structures, so this builder has to
    // go through the rows and pick its stage itself.
    for (const MapStructure& m : MapTemplates::Structures())
      if (m.stage == 5) gk::Instantiate(m.templatePath, &root.transform());
    gk::GameObject* target = gk::Instantiate(BattlePaths::kTargetInBattle, &root.transform());
    // Being a child of the map is not what the spawner goes by; the target is entered in this list
    // so that it gets linked to the battle.
    paths->target.emplace_back(target);
  });
  UIGamePlayController* ui = Open(5);
  auto goddesses = gk::FindObjectsOfType<Goddess>();
  ASSERT_EQ(goddesses.size(), 1u) << "only stage 5's row";
  auto* target = gk::FindObjectOfType<TargetInBattle>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->UIGamePlay.Get(), ui) << "the spawner links the map's targets to the battle";
  MapTemplates::SetStructures({});
}

// Rows set for one run (a test's) are gone after the engine resets: the next run reads the shipped
// table again, whatever ran in the same process before it.
TEST_F(GridTest, StructureRowsSetForOneRunLastUntilTheEngineResets) {
  // A copy, not a reference, so that the later SetStructures calls cannot change what the result
  // is compared with.
  const std::vector<MapStructure> shipped = MapTemplates::Structures();
  ASSERT_FALSE(shipped.empty());
  const std::vector<MapStructure> mine{{4, BattlePaths::kStoneChan, 3, 1}};
  // The empty set is tried as well, because it must count as a real choice: Structures then
  // returns no rows and does not fall back to the shipped ones.
  for (const std::vector<MapStructure>& set : {mine, std::vector<MapStructure>{}}) {
    MapTemplates::SetStructures(set);
    EXPECT_EQ(MapTemplates::Structures(), set);
    gk::Engine::Reset();
    EXPECT_EQ(MapTemplates::Structures(), shipped);
  }
}

TEST_F(GridTest, ShippedMapsPlaceTheirStructureRows) {
  MapTemplates::SetStructures({{4, BattlePaths::kStoneChan, 3, 1}});
  Open(4);
  auto* stone = gk::FindObjectOfType<StoneChan>();
  ASSERT_NE(stone, nullptr);
  // Column comes before row both here and in the structure row above, so 3, 1 names the same cell
  // in each.
  gk::Vector3 want = StageMaps::WorldPosition(4, GridPoint{3, 1}, GameManager::aspectRatio);
  EXPECT_NEAR(stone->transform().position().x, want.x, kEps);
  EXPECT_NEAR(stone->transform().position().y, want.y, kEps);
  MapTemplates::SetStructures({});
}

// The build overlay lies under everything that walks or stands on the field: every part of every
// hero, ally, dragon and enemy template draws above the overlay of a cell.
TEST_F(GridTest, TheBuildOverlayLiesUnderEveryUnit) {
  gk::GameObject* cell = gk::Instantiate(BattlePaths::kGridCell);
  ASSERT_NE(cell, nullptr);
  const gk::SpriteRenderer* overlay = cell->GetComponent<GridCell>()->spriteGrid.Get();
  ASSERT_NE(overlay, nullptr);
  // Pairs compare by layer first and by order only within the same layer, so a part on a higher
  // layer passes whatever its order is.
  auto rank = [](const gk::SpriteRenderer& r) {
    return std::pair{gk::SortingLayers::IndexOf(r.sortingLayerName), r.sortingOrder};
  };
  int units = 0;
  // Built under a switched-off holder: their parts are there, none of them wakes.
  gk::GameObject* holder = gk::GameObject::Create("Holder");
  holder->SetActive(false);
  for (const std::string& path : gk::Templates::Paths()) {
    gk::GameObject* go = gk::Instantiate(path, &holder->transform());
    if (go == nullptr) continue;
    if (go->GetComponent<HeroesController>() != nullptr || go->GetComponent<EnemiesController>() != nullptr ||
        go->GetComponent<DragonController>() != nullptr) {
      ++units;
      // Switched-off parts are included, since they may be shown later and must not slip under the
      // overlay then.
      for (const gk::SpriteRenderer* r : go->GetComponentsInChildren<gk::SpriteRenderer>(true))
        EXPECT_GT(rank(*r), rank(*overlay)) << path << " / " << r->gameObject()->name;
    }
  }
  // Destroying the holder takes every unit built under it along, and the frame that follows lets
  // the deferred destruction happen before the test ends.
  gk::Destroy(holder);
  gk::Engine::StepFrames(1);
  // Guards against an empty registry, with which the loop would check nothing and still pass.
  EXPECT_GT(units, 100) << "the unit templates are registered";
}

}  // namespace
