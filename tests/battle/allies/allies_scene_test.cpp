// Allied units in a running battle: they stand on no cell, so a tap on one opens no ring and sells
// nothing.
#include <gtest/gtest.h>

#include "heroes/HeroesPaths.h"
#include "heroes/allies/AlliesPaths.h"
#include "heroes/base/HeroesController.h"
#include "platform/input/Input.h"
#include "tests/battle/battle_support.h"

namespace {

using battletest::BattleTest;

class AlliesSceneTest : public BattleTest {};

TEST_F(AlliesSceneTest, TappingAnAllyOpensNoRingAndSellsNothing) {
  UIGamePlayController* ui = Open(0);
  ASSERT_NE(ui, nullptr);
  const int coins = GameManager::totalCoinStage;
  for (const char* path : {allies_paths::kCompanionStrong, allies_paths::kCompanionPlain, allies_paths::kUndeadFighter,
                           heroes_paths::kBlackSailor, heroes_paths::kRepairSailor}) {
    SCOPED_TRACE(path);
    gk::GameObject* ally = gk::Instantiate(path, {0, 0, 0});
    ASSERT_NE(ally, nullptr);
    ASSERT_NE(ally->GetComponent<HeroesController>(), nullptr);
    gk::TouchStart tap;
    tap.collider = ally;
    ui->On_TouchStart(tap);
    EXPECT_EQ(ui->heroOld.Get(), nullptr) << "no ring on a unit without a cell";
    ui->OnclickSell();  // the ring's sell button with nothing selected
    EXPECT_TRUE(ally->activeSelf());
    EXPECT_FALSE(ally->IsDestroying()) << "nothing sold";
    EXPECT_EQ(GameManager::totalCoinStage, coins);
    gk::Destroy(ally);
    gk::Engine::StepFrames(1);
  }
}

}  // namespace
