// The in-battle tool bar over a real battle: uses per battle from the saved stock, the labels, and
// what each tool does (coins, freeze, bomb, heart), the revive's bomb included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/camera/CameraMove.h"
#include "battle/grid/GridCell.h"
#include "battle/waves/ClipNextWave.h"

#include "battle/results/ResultPaths.h"
#include "battle/tools/ToolGameController.h"
#include "enemies/EnemiesController.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Graphic.h"
#include "state/records/TalentInfo.h"
#include "tests/battle/battle_support.h"

namespace {

// Each test opens a real battle and reaches its tool bar through the stage's controller, kept in
// ui_ for checks on hearts, cells and debts.
class ToolTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    // The talent that allows a second coin use is switched off, so a test that wants it has to
    // unlock it. The lookup may come back empty and is checked first.
    if (auto t = DataController::GetInfoTalentByType(1, 10)) t->isUnlock = 0;
  }
  // Returns null when the stage does not open, so callers assert on the result. ui_ is replaced on
  // each call and points to the latest battle.
  ToolGameController* Battle(int stage = 3, int mode = 0) {
    UIGamePlayController* ui = Open(stage, mode);
    EXPECT_NE(ui, nullptr);
    ui_ = ui;
    return ui != nullptr ? ui->toolGame.Get() : nullptr;
  }
  // An enemy with a body on the "Enemy" layer, so the bomb's query finds it.
  EnemiesController* Body(gk::Vector3 at, bool boss = false) {
    EnemiesController* e = MakeEnemy(boss, at);
    e->gameObject()->layer = gk::LayerMask::NameToLayer("Enemy");
    e->gameObject()->AddComponent<gk::CircleCollider2D>()->radius = 0.4f;
    // The largest bomb damage expected below is 16000, so an enemy of 50000 survives a hit and its
    // remaining health shows the damage. Both values are set together so that it starts full.
    e->healthMax = e->currentHealth = 50000;
    return e;
  }
  static std::string Label(ToolGameController* t, int id) { return t->textToolGame[static_cast<size_t>(id)]->text; }
  UIGamePlayController* ui_ = nullptr;
};

// The uses are the smaller of the stock and the limit, which is 2 with the talent and 1 without: a
// stock of 5 gives 2 or 1, a stock of 1 gives 1, and none gives 0.
TEST_F(ToolTest, UsesPerBattleComeFromTheStockAndTheCoinTalentAllowsTwo) {
  struct Case {
    int stock;
    bool talent;
    int uses;
  };
  for (const Case& c : {Case{5, true, 2}, Case{5, false, 1}, Case{1, true, 1}, Case{0, true, 0}}) {
    // The trace packs both inputs into one number: a stock of 5 with the talent reads 51.
    SCOPED_TRACE(c.stock * 10 + c.talent);
    // Each case needs a fresh battle, so the base set-up is run again by name. That skips this
    // fixture's own SetUp, so the tutorial value and the talent are set again here.
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    DataController::GetInfoTalentByType(1, 10)->isUnlock = c.talent ? 1 : 0;
    GameManager::toolGame = {c.stock, 1, 1, 1, 1, 1};
    ToolGameController* tools = Battle();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->toolGame[0], c.uses);
    EXPECT_EQ(Label(tools, 0), "x" + std::to_string(c.uses));
    const int coins = GameManager::totalCoinStage;
    // Three taps are one more than the highest limit, so the extra ones must neither pay nor
    // spend. With two uses the coins rise by 1000.
    for (int tap = 0; tap < 3; ++tap) tools->OnclickUseTool(ToolGameController::kCoin);
    EXPECT_EQ(GameManager::totalCoinStage - coins, 500 * c.uses);
    // A use is taken from the saved stock as well as from the battle's count: 5 becomes 3 after
    // two uses.
    EXPECT_EQ(GameManager::toolGame[0], c.stock - c.uses);
    EXPECT_EQ(Label(tools, 0), "x0");
  }
}

TEST_F(ToolTest, CoinsArriveAtOnceDuringALendDebt) {
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
  // With 800 still owed, the full 500 must reach the player and the debt must stay as it is.
  ui_->goldPay = 800;
  const int coins = GameManager::totalCoinStage;
  tools->OnclickUseTool(ToolGameController::kCoin);
  EXPECT_EQ(GameManager::totalCoinStage - coins, 500);
  EXPECT_EQ(ui_->goldPay, 800);
}

TEST_F(ToolTest, FreezeHoldsEveryEnemyButTheBosses) {
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
  EnemiesController* plain = Body({1, 1, 0});
  EnemiesController* boss = Body({-1, 1, 0}, true);
  // A frame is stepped so that both enemies are running before the freeze is used.
  gk::Engine::StepFrames(1);
  tools->OnclickUseTool(ToolGameController::kFreeze);
  gk::Engine::StepFrames(1);
  EXPECT_TRUE(plain->isFreeze);
  EXPECT_FALSE(boss->isFreeze);
  // The freeze has to wear off by itself within these 5.2 s.
  gk::Engine::StepSeconds(5.2f);
  EXPECT_FALSE(plain->isFreeze);
}

TEST_F(ToolTest, TheBombHitsByModeAfterOneSecondWithinFifteen) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    ToolGameController* tools = Battle(3, mode);
    ASSERT_NE(tools, nullptr);
    // This body is about 3.6 units from the centre. The far one is at 16 with a radius of 0.4, so
    // even its nearest edge, at 15.6, lies outside the blast.
    EnemiesController* near = Body({3, 2, 0});
    EnemiesController* far = Body({16, 0, 0});
    gk::Engine::StepFrames(1);
    tools->OnclickUseTool(ToolGameController::kBomb);
    ASSERT_NE(tools->_bomb.Get(), nullptr);
    gk::Engine::StepSeconds(0.9f);
    EXPECT_EQ(near->currentHealth, 50000);  // still falling
    // The bomb has now been in flight for 1.1 s, so its landing lies between this step and the
    // check at 0.9.
    gk::Engine::StepSeconds(0.2f);
    EXPECT_LT(near->currentHealth, 50000);
    // The loss is bounded, not exact: at most 6000 in mode 0 and 16000 in mode 1.
    EXPECT_GE(near->currentHealth, 50000 - (6000 + 10000 * mode));
    EXPECT_EQ(far->currentHealth, 50000);
    EXPECT_EQ(tools->_bomb.Get(), nullptr);
  }
}

// One bomb falls at a time: each new drop removes the one in flight, whichever of the two it is.
TEST_F(ToolTest, EachDropRemovesTheBombInFlightAndTheRevivesHitsNothing) {
  struct Case {
    bool paidFirst, paidSecond;
    bool hit;  // the enemy takes the bomb's damage
  };
  // The expected hit follows the second drop alone: a paid bomb hurts the enemy and the revive's
  // does not, whichever bomb it replaces.
  for (const Case& c : {Case{true, false, false}, Case{false, true, true}, Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.paidFirst << c.paidSecond);
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    GameManager::toolGame = {1, 1, 1, 2, 1, 1};
    ToolGameController* tools = Battle();
    ASSERT_NE(tools, nullptr);
    // The battle's own count is raised after opening, because the limit could otherwise stop the
    // second paid drop.
    tools->toolGame[ToolGameController::kBomb] = 2;  // two paid drops in one battle
    EnemiesController* enemy = Body({2, 0, 0});
    gk::Engine::StepFrames(1);
    auto drop = [&](bool paid) {
      if (paid) tools->OnclickUseTool(ToolGameController::kBomb);
      else tools->UseBombKill();
    };
    drop(c.paidFirst);
    // A copy of the reference keeps track of the first bomb after the tool bar's own has moved on
    // to the second.
    gk::Ref<gk::GameObject> first = tools->_bomb;
    ASSERT_NE(first.Get(), nullptr);
    gk::Engine::StepSeconds(0.5f);
    drop(c.paidSecond);
    ASSERT_NE(tools->_bomb.Get(), nullptr);
    EXPECT_NE(tools->_bomb.Get(), first.Get());
    // The removal is checked after a frame, not straight after the drop.
    gk::Engine::StepFrames(1);
    EXPECT_EQ(first.Get(), nullptr) << "the bomb in flight is removed";
    // The first drop is 1.1 s old here and the second 0.6. Damage at this point could only come
    // from the replaced bomb.
    gk::Engine::StepSeconds(0.6f);  // the first would have landed by now
    EXPECT_EQ(enemy->currentHealth, 50000) << "the replaced bomb went without a blast";
    // The second drop is now 1.2 s old and has landed.
    gk::Engine::StepSeconds(0.6f);  // the second lands
    EXPECT_EQ(enemy->currentHealth < 50000, c.hit);
    EXPECT_EQ(tools->_bomb.Get(), nullptr);
  }
}

namespace {
// The position is taken as the centre. An object at (2, 1) of size 1 by 1 and scale 2 covers x
// from 1 to 3 and y from 0 to 2. fabs keeps the sides positive for a mirrored object, whose
// negative scale would break the overlap test.
gk::Rect WorldRect(gk::GameObject* go, gk::Vector2 size) {
  const gk::Vector3 at = go->transform().position();
  const gk::Vector3 scale = go->transform().lossyScale();
  const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
  return {at.x - w / 2, at.y - h / 2, w, h};
}
// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 1 and one from 1 to 2 are apart. Neighbouring grid squares rely on this.
bool Overlap(const gk::Rect& a, const gk::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

// The map fills the screen with cells; the Tools button stands on a square of its own on every
// stage: over no cell, no entry icon and no map structure, whole in the view wherever the camera
// goes and below the heads-up strip.
TEST_F(ToolTest, TheToolsButtonCoversNoCellNorEntryOnAnyStage) {
  for (int stage = 0; stage < 84; ++stage) {
    SCOPED_TRACE(stage);
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    // The capture must begin before the battle opens, since the message looked for below would be
    // logged while the button is being placed.
    gk::LogCapture log;
    ToolGameController* tools = Battle(stage);
    ASSERT_NE(tools, nullptr);
    gk::GameObject* button = tools->toolClose.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(log.Contains("no free square for the Tools button"));
    const gk::Rect rect = WorldRect(button, button->GetComponent<gk::RectTransform>()->sizeDelta);
    for (auto& ref : ui_->listGridCell) {
      GridCell* cell = ref.Get();
      if (cell == nullptr) continue;
      // A cell is measured by its collider, the area that takes a tap, and not by its picture.
      EXPECT_FALSE(Overlap(rect, WorldRect(cell->gameObject(), cell->boxCollider->size))) << "a cell of kind " << cell->idCell;
    }
    for (gk::GameObject* icon : {ui_->startWave.Get(), ui_->startWave2.Get(), ui_->startWave3.Get()}) {
      // Icons that are missing or switched off on this stage take up no room and are not compared.
      if (icon == nullptr || !icon->activeSelf()) continue;
      EXPECT_FALSE(Overlap(rect, WorldRect(icon, icon->GetComponent<gk::RectTransform>()->sizeDelta))) << icon->name;
    }
    for (ClipNextWave* clip : {ui_->clipNextWave.Get(), ui_->clipNextWave2.Get(), ui_->clipNextWave3.Get()}) {
      // A clip exactly at the origin counts as never placed; comparing it would report an overlap
      // with something the stage does not use.
      if (clip == nullptr || clip->transform().position() == gk::Vector3{}) continue;  // a path the stage lacks
      EXPECT_FALSE(Overlap(rect, WorldRect(clip->gameObject(), clip->GetComponent<gk::RectTransform>()->sizeDelta))) << clip->gameObject()->name;
    }
    // In the view at every corner of the camera's limits, clear of the heads-up strip.
    gk::Camera* cam = gk::Camera::main();
    CameraSmoothMove* smooth = ui_->SmoothMove.Get();
    ASSERT_NE(smooth, nullptr);
    // Each clamp is a pair with one limit in x and the other in y, so the two loops visit the four
    // corners of the camera's travel.
    for (float cx : {smooth->ClampX.x, smooth->ClampX.y})
      for (float cy : {smooth->ClampY.x, smooth->ClampY.y}) {
        // Only x and y move; the camera keeps its depth.
        cam->transform().localPosition = {cx, cy, cam->transform().localPosition.z};
        // Projecting two opposite corners is enough to bound the whole button in pixels.
        const gk::Vector3 low = cam->WorldToScreenPoint({rect.x, rect.y, 0});
        const gk::Vector3 high = cam->WorldToScreenPoint({rect.x + rect.width, rect.y + rect.height, 0});
        EXPECT_GE(low.x, 0);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.x, gk::Screen::width);
        // Screen y grows upwards, so the heads-up strip is taken off the top of the height.
        EXPECT_LE(high.y, gk::Screen::height - ToolGameController::kTopBandPixels) << "camera " << cx << ", " << cy;
      }
  }
}

// The bar opens over the closed button with its close where the button was: a second tap at the
// same place closes it and spends nothing.
TEST_F(ToolTest, TheBarOpensWithItsCloseOverTheButton) {
  for (int stage : {4, 40, 71}) {
    SCOPED_TRACE(stage);
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    GameManager::toolGame = {1, 1, 1, 1, 1, 1};
    ToolGameController* tools = Battle(stage);
    ASSERT_NE(tools, nullptr);
    gk::Camera* cam = gk::Camera::main();
    // The button's place is read in pixels while it is still shown, because the bar's rectangles
    // below are compared in pixels too.
    const gk::Vector3 button = cam->WorldToScreenPoint(tools->toolClose->transform().position());
    tools->OnclickOpenTool();
    gk::Engine::StepFrames(1);
    ASSERT_TRUE(tools->toolOpen->activeSelf());
    EXPECT_FALSE(tools->toolClose->activeSelf());
    gk::RectTransform* close = tools->toolOpen->transform().Find("BtnClose")->gameObject()->GetComponent<gk::RectTransform>();
    const gk::Rect closeRect = close->worldRect();
    // A second tap at the same place therefore lands on the close.
    EXPECT_TRUE(closeRect.Contains({button.x, button.y})) << "the close stands where the button was";
    const gk::Rect bar = tools->toolOpen->GetComponent<gk::RectTransform>()->worldRect();
    EXPECT_GE(bar.x, 0);
    EXPECT_LE(bar.x + bar.width, gk::Screen::width);
    // A tool under that point would be used up by a hasty double tap.
    for (int i = 0; i < ToolGameController::kToolCount; ++i) {
      const gk::Rect tool = tools->toolOpen->transform().Find("Tool" + std::to_string(i))->gameObject()->GetComponent<gk::RectTransform>()->worldRect();
      EXPECT_FALSE(tool.Contains({button.x, button.y})) << "tool " << i << " under the button";
    }
    tools->OnclickCloseTool();
    EXPECT_TRUE(tools->toolClose->activeSelf());
    // Opening and closing the bar leaves the stock untouched.
    EXPECT_EQ(GameManager::toolGame, (std::vector<int>{1, 1, 1, 1, 1, 1}));
  }
}

TEST_F(ToolTest, AnEmptyStockShowsXZeroAndDoesNothing) {
  GameManager::toolGame = {0, 0, 0, 0, 0, 0};
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
  const int hearts = ui_->heart;
  // Every tool is tried once. Hearts, bomb and stock are compared only after the loop, so a side
  // effect of any of them would show.
  for (int id = 0; id < ToolGameController::kToolCount; ++id) {
    EXPECT_EQ(Label(tools, id), "x0");
    tools->OnclickUseTool(id);
  }
  EXPECT_EQ(ui_->heart, hearts);
  EXPECT_EQ(tools->_bomb.Get(), nullptr);
  EXPECT_EQ(GameManager::toolGame, (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(ToolTest, TheHeartToolGivesAnEleventhHeartAndTheWinStillHasThreeStars) {
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
  // The battle starts from exactly ten hearts, so the tool takes the count to 11. The star rating
  // must still give three above ten.
  ui_->heart = 10;
  tools->OnclickUseTool(ToolGameController::kHeart);
  EXPECT_EQ(ui_->heart, 11);
  EXPECT_EQ(ui_->checkStar(), 3);
}

TEST_F(ToolTest, TheBarOpensAndClosesAndWorksWhilePaused) {
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
  EXPECT_FALSE(tools->toolOpen->activeSelf());
  tools->OnclickOpenTool();
  EXPECT_TRUE(tools->toolOpen->activeSelf());
  EXPECT_FALSE(tools->toolClose->activeSelf());
  // The game is paused with the bar already open, and both the heart tool and the close must still
  // answer.
  ui_->OnclickPause();
  const int hearts = ui_->heart;
  tools->OnclickUseTool(ToolGameController::kHeart);
  EXPECT_EQ(ui_->heart, hearts + 1);
  tools->OnclickCloseTool();
  EXPECT_TRUE(tools->toolClose->activeSelf());
}

}  // namespace
