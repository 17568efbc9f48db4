// The second (stage 1, phase 11) and third (stage 2, phase 12) tutorial battles through the
// stand-in overlay.
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/UpgradeItem.h"
#include "battle/tutorial/TipTutorial.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "platform/ui/UI.h"
#include "tests/battle/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;

class LaterBattlesTest : public TutorialTest {};

TEST_F(LaterBattlesTest, SecondBattleUpgradesTheGiftPriestFreeAfterFiveSeconds) {
  ASSERT_NE(OpenPhase(1, 11, 0), nullptr);
  Settle();
  // Kept for comparison: the upgrade puts a new controller on the cell, so after it this pointer
  // must not be dereferenced and the hero has to be looked up again.
  HeroesController* priest = HeroOn(tut->posBuffHp1);
  ASSERT_NE(priest, nullptr);
  EXPECT_EQ(priest->typeClass, 3);
  EXPECT_EQ(priest->level, 0);
  ASSERT_NE(Tip("TipTutorialSeen"), nullptr);  // the stage's one-time tip
  Tip("TipTutorialSeen")->GetComponent<TipTutorial>()->OnclickClose();
  EXPECT_TRUE(tut->btnPause->activeSelf());

  ui->OnclickStartWave();
  // The pause button disappears with the wave start, well before the guided step itself begins.
  EXPECT_FALSE(tut->btnPause->activeSelf());
  // Ends just short of the delay, so a step that comes early is caught here and one that comes
  // late runs out of the half second allowed below.
  gk::Engine::StepSeconds(TutorialGamePlay::kSeenDelay - 0.1f);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(GameManager::tutorialNoSave, 0);
  // Read at the last moment before the step, so that the 120 coins it grants can be checked
  // exactly.
  const int coins = GameManager::totalCoinStage;
  ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }, 0.5f));
  EXPECT_EQ(GameManager::totalCoinStage - coins, 120);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_EQ(GameManager::tutorialNoSave, 1);
  gk::UI::UpdateLayout();
  gk::Vector3 want = OnScreen(tut->posBuffHp1->transform().position());
  EXPECT_NEAR(tut->tu->transform().position().x, want.x, 0.5f);
  EXPECT_NEAR(tut->tu->transform().position().y, want.y, 0.5f);

  // The grant is already in this total, so a free upgrade must leave it unchanged.
  const int heldCoins = GameManager::totalCoinStage;
  Tap();  // 1
  ASSERT_TRUE(ui->circleUpgrade->gameObject()->activeSelf());
  EXPECT_EQ(ui->circleUpgrade->hero.Get(), priest);
  Tap();  // 2
  EXPECT_TRUE(ui->circleUpgrade->upgradeItemAll[0]->selected->activeSelf());
  // The next-wave icon stays hidden while the upgrade is being guided and shows only after the
  // last tap.
  EXPECT_FALSE(ui->clipNextWave->gameObject()->activeSelf());
  Tap();  // 3
  Settle();
  HeroesController* upgraded = HeroOn(tut->posBuffHp1);
  ASSERT_NE(upgraded, nullptr);
  EXPECT_NE(upgraded, priest);
  EXPECT_EQ(upgraded->typeClass, 3);
  EXPECT_EQ(upgraded->typeInClass, 2) << "upgrade option 2";
  EXPECT_EQ(upgraded->level, 1);
  EXPECT_EQ(GameManager::totalCoinStage, heldCoins) << "the upgrade costs nothing";
  EXPECT_TRUE(ui->clipNextWave->gameObject()->activeSelf()) << "the next-wave icon shows";
  // Phase 12 is the one the third battle starts from, and the step counter is back at 0 for it.
  EXPECT_EQ(GameManager::tutorial, 12);
  EXPECT_EQ(GameManager::tutorialNoSave, 0);
  EXPECT_FALSE(GameManager::isStop);
  EXPECT_EQ(Overlay(), nullptr);
}

// Ten taps, counted from 0: four build the defence, four build the priest and two upgrade him. The
// hold and the free prices last through all of them.
TEST_F(LaterBattlesTest, ThirdBattleTenTapsBuildTheDefenceAndThePriest) {
  ASSERT_NE(OpenPhase(2, 12, 0), nullptr);
  ASSERT_TRUE(tut->boxDef);
  ASSERT_TRUE(tut->boxHp);
  EXPECT_FALSE(tut->boxDef->gameObject()->activeSelf());
  EXPECT_FALSE(tut->boxHp->gameObject()->activeSelf());
  EXPECT_EQ(tut->boxDef->gameObject()->GetComponent<GridCell>()->idCell, 4);

  const int coins = GameManager::totalCoinStage;
  ui->OnclickStartWave();
  // Coins, hold and the defence cell all come within the wave-start call itself, with no delay as
  // in the second battle. Only the overlay needs the frame stepped below.
  EXPECT_EQ(GameManager::totalCoinStage - coins, 100);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_FALSE(tut->btnPause->activeSelf());
  EXPECT_TRUE(tut->boxDef->gameObject()->activeSelf());
  EXPECT_FALSE(tut->boxHp->gameObject()->activeSelf());
  gk::Engine::StepFrames(1);
  ASSERT_NE(Overlay(), nullptr);
  gk::UI::UpdateLayout();
  gk::Vector3 want = OnScreen(tut->posDefense->transform().position());
  EXPECT_NEAR(tut->tu->transform().position().x, want.x, 0.5f);

  // Taken after the 100 coins are granted; two builds and an upgrade later the total must still be
  // the same.
  const int heldCoins = GameManager::totalCoinStage;
  for (int i = 0; i < 4; ++i) Tap();  // 0..3
  Settle();
  HeroesController* defence = HeroOn(tut->posDefense);
  ASSERT_NE(defence, nullptr);
  EXPECT_EQ(defence->typeClass, 0);
  EXPECT_EQ(defence->typeInClass, 4);
  // This soldier stands at level 1 from the start, unlike the guided builds of the first battle,
  // which begin at level 0.
  EXPECT_EQ(defence->level, 1);
  EXPECT_TRUE(tut->boxHp->gameObject()->activeSelf()) << "the priest cell shows after the defence";
  EXPECT_EQ(StepIds(), (std::vector<int>{4}));
  for (int i = 0; i < 4; ++i) Tap();  // 4..7
  Settle();
  HeroesController* priest = HeroOn(tut->posBuffHp);
  ASSERT_NE(priest, nullptr);
  EXPECT_EQ(priest->typeClass, 3);
  EXPECT_EQ(priest->level, 0);
  // Both builds are done, but the battle is released only after the upgrade.
  EXPECT_TRUE(GameManager::isStop);
  Tap();  // 8
  EXPECT_EQ(ui->circleUpgrade->hero.Get(), priest);
  Tap();  // 9
  Settle();
  // Looked up again, because the earlier pointer belongs to the priest before the upgrade.
  HeroesController* upgraded = HeroOn(tut->posBuffHp);
  ASSERT_NE(upgraded, nullptr);
  EXPECT_EQ(upgraded->typeClass, 3);
  EXPECT_EQ(upgraded->typeInClass, 0);
  EXPECT_EQ(upgraded->level, 1);
  EXPECT_EQ(GameManager::totalCoinStage, heldCoins);
  // Phase 20 follows 12 directly and ends the guided battles; the gift and tip tests open their
  // stages with it.
  EXPECT_EQ(GameManager::tutorial, 20);
  EXPECT_EQ(GameManager::tutorialNoSave, 0);
  EXPECT_FALSE(GameManager::isStop);
  EXPECT_EQ(Overlay(), nullptr);
}

// The wave-start hook acts only on its own stage and phase.
TEST_F(LaterBattlesTest, TheWaveStartHookWaitsForItsStageAndPhase) {
  struct Case {
    int stage, phase;
  };
  // The first two cases swap the phases of the real tutorial stages, the next two use those phases
  // on stage 3, and the last returns to stage 1 with the tutorial finished.
  for (Case c : {Case{1, 12}, Case{2, 11}, Case{3, 11}, Case{3, 12}, Case{1, 20}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " phase " + std::to_string(c.phase));
    ASSERT_NE(OpenPhase(c.stage, c.phase, 0), nullptr);
    ui->OnclickStartWave();
    // The wait has to outlast kSeenDelay; a shorter one could end while a wrongly started step was
    // still pending.
    gk::Engine::StepSeconds(6);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(GameManager::isStop);
    // The pause button is the earliest sign, since a guided wave start hides it at once.
    EXPECT_TRUE(tut->btnPause->activeSelf());
    EXPECT_EQ(GameManager::tutorialNoSave, 0);
  }
}

}  // namespace
