// The in-battle tool bar over a real battle: uses per battle from the saved stock, the labels, and
// what each tool does (coins, freeze, bomb, heart), the revive's bomb included.
#include <gtest/gtest.h>

#include "battle/results/ResultPaths.h"
#include "battle/tools/ToolGameController.h"
#include "enemies/EnemiesController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Graphic.h"
#include "state/records/TalentInfo.h"
#include "tests/battle/battle_support.h"

namespace {

class ToolTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    if (auto t = DataController::GetInfoTalentByType(1, 10)) t->isUnlock = 0;
  }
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
    e->healthMax = e->currentHealth = 50000;
    return e;
  }
  static std::string Label(ToolGameController* t, int id) { return t->textToolGame[static_cast<size_t>(id)]->text; }
  UIGamePlayController* ui_ = nullptr;
};

TEST_F(ToolTest, UsesPerBattleComeFromTheStockAndTheCoinTalentAllowsTwo) {
  struct Case {
    int stock;
    bool talent;
    int uses;
  };
  for (const Case& c : {Case{5, true, 2}, Case{5, false, 1}, Case{1, true, 1}, Case{0, true, 0}}) {
    SCOPED_TRACE(c.stock * 10 + c.talent);
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    DataController::GetInfoTalentByType(1, 10)->isUnlock = c.talent ? 1 : 0;
    GameManager::toolGame = {c.stock, 1, 1, 1, 1, 1};
    ToolGameController* tools = Battle();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->toolGame[0], c.uses);
    EXPECT_EQ(Label(tools, 0), "x" + std::to_string(c.uses));
    const int coins = GameManager::totalCoinStage;
    for (int tap = 0; tap < 3; ++tap) tools->OnclickUseTool(ToolGameController::kCoin);
    EXPECT_EQ(GameManager::totalCoinStage - coins, 500 * c.uses);
    EXPECT_EQ(GameManager::toolGame[0], c.stock - c.uses);
    EXPECT_EQ(Label(tools, 0), "x0");
  }
}

TEST_F(ToolTest, CoinsArriveAtOnceDuringALendDebt) {
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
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
  gk::Engine::StepFrames(1);
  tools->OnclickUseTool(ToolGameController::kFreeze);
  gk::Engine::StepFrames(1);
  EXPECT_TRUE(plain->isFreeze);
  EXPECT_FALSE(boss->isFreeze);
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
    EnemiesController* near = Body({3, 2, 0});
    EnemiesController* far = Body({16, 0, 0});
    gk::Engine::StepFrames(1);
    tools->OnclickUseTool(ToolGameController::kBomb);
    ASSERT_NE(tools->_bomb.Get(), nullptr);
    gk::Engine::StepSeconds(0.9f);
    EXPECT_EQ(near->currentHealth, 50000);  // still falling
    gk::Engine::StepSeconds(0.2f);
    EXPECT_LT(near->currentHealth, 50000);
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
  for (const Case& c : {Case{true, false, false}, Case{false, true, true}, Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.paidFirst << c.paidSecond);
    BattleTest::SetUp();
    GameManager::tutorial = 20;
    GameManager::toolGame = {1, 1, 1, 2, 1, 1};
    ToolGameController* tools = Battle();
    ASSERT_NE(tools, nullptr);
    tools->toolGame[ToolGameController::kBomb] = 2;  // two paid drops in one battle
    EnemiesController* enemy = Body({2, 0, 0});
    gk::Engine::StepFrames(1);
    auto drop = [&](bool paid) {
      if (paid) tools->OnclickUseTool(ToolGameController::kBomb);
      else tools->UseBombKill();
    };
    drop(c.paidFirst);
    gk::Ref<gk::GameObject> first = tools->_bomb;
    ASSERT_NE(first.Get(), nullptr);
    gk::Engine::StepSeconds(0.5f);
    drop(c.paidSecond);
    ASSERT_NE(tools->_bomb.Get(), nullptr);
    EXPECT_NE(tools->_bomb.Get(), first.Get());
    gk::Engine::StepFrames(1);
    EXPECT_EQ(first.Get(), nullptr) << "the bomb in flight is removed";
    gk::Engine::StepSeconds(0.6f);  // the first would have landed by now
    EXPECT_EQ(enemy->currentHealth, 50000) << "the replaced bomb went without a blast";
    gk::Engine::StepSeconds(0.6f);  // the second lands
    EXPECT_EQ(enemy->currentHealth < 50000, c.hit);
    EXPECT_EQ(tools->_bomb.Get(), nullptr);
  }
}

TEST_F(ToolTest, AnEmptyStockShowsXZeroAndDoesNothing) {
  GameManager::toolGame = {0, 0, 0, 0, 0, 0};
  ToolGameController* tools = Battle();
  ASSERT_NE(tools, nullptr);
  const int hearts = ui_->heart;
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
  ui_->OnclickPause();
  const int hearts = ui_->heart;
  tools->OnclickUseTool(ToolGameController::kHeart);
  EXPECT_EQ(ui_->heart, hearts + 1);
  tools->OnclickCloseTool();
  EXPECT_TRUE(tools->toolClose->activeSelf());
}

}  // namespace
