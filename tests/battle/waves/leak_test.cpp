// The real enemy units walking the real paths of a battle nobody defends: their leaks take the
// hearts, open the revive offer, and the refused offer (or a later hearts-out) is a defeat.
#include "battle/scene/ReviveOffer.h"
#include "tests/battle/waves/battle_fixture.h"

using namespace wavestest;

namespace {

class LeakTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    RegisterMissingDialogs();
    GameManager::tutorial = 20;  // past the tutorial
  }
  // Plays the undefended battle until `done`; the next waves come when their countdowns end.
  static bool PlayUntil(const std::function<bool()>& done, float limit) {
    for (float t = 0; t < limit && !done(); t += 0.05f) gk::Engine::StepFrames(1, 0.05f);
    return done();
  }
};

}  // namespace

TEST_F(LeakTest, UndefendedStagesEndInADefeatThroughTheReviveOfferWhileItIsOffered) {
  // The offer comes at a hearts-out before the last two waves; refused, it is a defeat.
  int offers = 0;
  for (int stage : {0, 1, 2}) {
    SCOPED_TRACE(stage);
    gk::Engine::Reset();
    EventCounter kills({"EnemyKiller"});
    UIGamePlayController* ui = Open(stage);
    ASSERT_NE(ui, nullptr);
    RemoveGiftHeroes(ui);
    ui->OnclickStartWave();
    ASSERT_TRUE(PlayUntil([&] { return ui->isLose; }, 900)) << "hearts left " << ui->heart;
    const bool offered = ui->spawnEnemies->countWave < ui->spawnEnemies->wave - 2;
    auto* offer = gk::FindObjectOfType<GiftLoseDouble>();
    EXPECT_EQ(offer != nullptr, offered) << "lost in wave " << ui->spawnEnemies->countWave;
    EXPECT_TRUE(GameManager::isStop);
    EXPECT_FALSE(ui->isWin);
    if (offered && offer != nullptr) {
      ++offers;
      EXPECT_EQ(ui->countLose, 1);
      EXPECT_FLOAT_EQ(gk::Time::timeScale, 0);
      for (auto& e : GameManager::AllEnemies)
        if (e) EXPECT_TRUE(e->GetComponent<EnemiesController>()->isBoss) << "the offer clears all but bosses";
      EXPECT_EQ(gk::GameObject::Find("systemLose"), nullptr);
      offer->OnclickRefuse();
    }
    gk::Engine::StepFrames(1, 0.05f);
    EXPECT_NE(gk::GameObject::Find("systemLose"), nullptr) << "the defeat dialog";
    EXPECT_EQ(std::ranges::count(kills.data, "True"), 0) << "leaks and the offer's clearing pay no gold";
  }
  EXPECT_GT(offers, 0);
}
