// The guided first battle (stage 0, phase 0) played tap by tap through the stand-in overlay at a
// fixed frame time, from the opening tips to the named hero and the victory.
#include "battle/panels/BuildItem.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/UpgradeItem.h"
#include "battle/tutorial/TipStory.h"
#include "battle/tutorial/TipTutorial.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "platform/ui/UI.h"
#include "tests/battle/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;

// The three numbers that tell one hero build from another. ExpectHero compares them with the
// controller's fields of the same names, so {1, 0, 1} is the {1, 0, 0} archer one level up.
struct Identity {
  int typeClass, typeInClass, level;
};

// The ASSERT leaves only this helper, not the test that called it. A caller that goes on to use
// the hero needs its own null check.
void ExpectHero(HeroesController* h, Identity id, const char* where) {
  ASSERT_NE(h, nullptr) << "no hero at " << where;
  EXPECT_EQ(h->typeClass, id.typeClass) << where;
  EXPECT_EQ(h->typeInClass, id.typeInClass) << where;
  EXPECT_EQ(h->level, id.level) << where;
}

// The order of the conditions matters: an empty slot or one without a marker object reads as not
// selected instead of being dereferenced.
bool Selected(const gk::Ref<BuildItem>& item) { return item && item->selected && item->selected->activeSelf(); }

class FirstBattleTest : public TutorialTest {
 protected:
  // The target's world position goes through OnScreen before it is compared, because the overlay
  // lives in screen space. Half a unit of difference passes on x and y; z is not compared. As in
  // ExpectHero, a failed ASSERT ends only the helper.
  void ExpectOverlayAt(gk::Transform* target, const char* what) {
    ASSERT_NE(Overlay(), nullptr) << what;
    ASSERT_NE(target, nullptr) << what;
    gk::UI::UpdateLayout();  // as before a frame is drawn: the overlay must keep its place
    gk::Vector3 want = OnScreen(target->position());
    gk::Vector3 at = tut->tu->transform().position();
    EXPECT_NEAR(at.x, want.x, 0.5f) << what;
    EXPECT_NEAR(at.y, want.y, 0.5f) << what;
  }
  // With no overlay, or one that has shown no text yet, the result carries index -1. The tests
  // expect indexes from 0 to 10, so the comparison fails cleanly and back() is not called on an
  // empty list.
  std::pair<std::string, int> LastText() const {
    StandInOverlay* o = Overlay();
    return o != nullptr && !o->texts.empty() ? o->texts.back() : std::pair<std::string, int>{"", -1};
  }
};

TEST_F(FirstBattleTest, TheOpeningTipsTheHiddenButtonsAndTheHiddenHeroCell) {
  GameManager::tutorialNoSave = 0;  // entered without the menu's steps: the battle starts at its first
  ASSERT_NE(OpenPhase(0, 0), nullptr);
  EXPECT_EQ(GameManager::tutorialNoSave, 4);
  ASSERT_NE(Tip("TipTutorialStart"), nullptr);
  ASSERT_NE(Tip("TipStoryStartGame"), nullptr);
  // The story opens over the tip.
  EXPECT_GT(Tip("TipStoryStartGame")->transform().GetSiblingIndex(), Tip("TipTutorialStart")->transform().GetSiblingIndex());
  EXPECT_EQ(Tip("TipTutorialStart")->GetComponent<TipTutorial>()->type, 0);
  EXPECT_EQ(Tip("TipTutorialStart")->GetComponent<TipTutorial>()->tutorialGameplay.Get(), tut);
  EXPECT_FALSE(tut->btnPause->activeSelf());
  ASSERT_TRUE(tut->btnSupport);
  EXPECT_FALSE(tut->btnSupport->activeSelf());
  EXPECT_FALSE(tut->btnTip->activeSelf());
  ASSERT_TRUE(tut->boxHero);
  EXPECT_FALSE(tut->boxHero->gameObject()->activeSelf());
  // While boxHero is inactive the lookup finds no cell at the hero point, so nothing can be built
  // there. The sword point on the next line shows that the lookup itself works.
  EXPECT_EQ(tut->CellAt(tut->posTutHero), nullptr);
  EXPECT_NE(tut->CellAt(tut->posTutSword), nullptr);
  EXPECT_EQ(Overlay(), nullptr);  // no overlay before the opening tip is closed
  // No gift heroes on the first battle.
  int heroes = 0;
  for (auto& c : ui->listGridCell)
    if (c && c->heroCon) ++heroes;
  EXPECT_EQ(heroes, 0);
}

// The number beside each Tap is the value of tutorialNoSave that the tap finds. The battle opens
// at 4, so after the thirteen taps 4 to 16 the counter stands at 17, and after tap 20 it stands at
// 21. Taps, waits and closed tips depend on what came before, so a step put in or taken out shifts
// all that follow.
TEST_F(FirstBattleTest, TapsFourToTwentySixPlayTheActsInOrderToTheNamedHeroAndTheWin) {
  ASSERT_NE(OpenPhase(0, 0, 4), nullptr);
  const int startCoins = GameManager::totalCoinStage;
  ClipNextWave* clip = ui->clipNextWave.Get();
  ASSERT_NE(clip, nullptr);
  DialogBuild* build = ui->dialogBuild.Get();
  ASSERT_NE(build, nullptr);

  // The story runs its course; then the opening tip is closed.
  ASSERT_TRUE(StepUntil([&] { return Tip("TipStoryStartGame") == nullptr; }, 15));
  Tip("TipTutorialStart")->GetComponent<TipTutorial>()->OnclickClose();
  // The frame lets the closed tip go and the first overlay arrive before either is looked up.
  gk::Engine::StepFrames(1);
  EXPECT_EQ(Tip("TipTutorialStart"), nullptr);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Overlay()->isStart);
  EXPECT_TRUE(Overlay()->backgroundClear);
  EXPECT_EQ(tut->tu->transform().parent(), &tut->pointHigh->transform());
  ExpectOverlayAt(&tut->posTutSword->transform(), "sword cell");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"right", 0}));

  // A guided soldier build takes four taps: show the grid, open the dialog on the cell, select the
  // button, build. Three builds use 4 to 7, 8 to 11 and 12 to 15, which leaves 16 for the
  // start-wave button.
  Tap();  // 4
  EXPECT_TRUE(ui->isActiveGrid);
  Tap();  // 5
  EXPECT_TRUE(build->gameObject()->activeSelf());
  // gridCellOld holds the cell the dialog was opened for. It is matched to the sword point by
  // world position, hence the much tighter tolerance than for the overlay on screen.
  ASSERT_NE(ui->gridCellOld.Get(), nullptr);
  EXPECT_NEAR(ui->gridCellOld->transform().position().x, tut->posTutSword->transform().position().x, 1e-4f);
  EXPECT_NEAR(ui->gridCellOld->transform().position().y, tut->posTutSword->transform().position().y, 1e-4f);
  ExpectOverlayAt(&build->buildItemSoldier[0]->transform(), "sword button");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"down", 1}));
  Tap();  // 6
  EXPECT_TRUE(Selected(build->buildItemSoldier[0]));
  Tap();  // 7
  // The hero is looked up only after Settle, here and after the later taps that build or upgrade.
  Settle();
  ExpectHero(HeroOn(tut->posTutSword), {0, 0, 0}, "posTutSword");
  ExpectOverlayAt(&tut->posTutArcher->transform(), "archer cell");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"right", 2}));
  Tap();  // 8
  Tap();  // 9
  ExpectOverlayAt(&build->buildItemSoldier[1]->transform(), "archer button");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"up", 3}));
  Tap();  // 10
  EXPECT_TRUE(Selected(build->buildItemSoldier[1]));
  Tap();  // 11
  Settle();
  ExpectHero(HeroOn(tut->posTutArcher), {1, 0, 0}, "posTutArcher");
  ExpectOverlayAt(&tut->posTutWitch->transform(), "witch cell");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"right", 4}));
  Tap();  // 12
  Tap();  // 13
  ExpectOverlayAt(&build->buildItemSoldier[2]->transform(), "witch button");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"down", 5}));
  Tap();  // 14
  Tap();  // 15
  Settle();
  ExpectHero(HeroOn(tut->posTutWitch), {2, 0, 0}, "posTutWitch");
  ExpectOverlayAt(&ui->startWave->transform(), "start-wave button");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"right", 10}));
  // Exact equality works because the battle has not started, so no income can hide a price.
  EXPECT_EQ(GameManager::totalCoinStage, startCoins) << "the guided builds cost nothing";
  EXPECT_FALSE(GameManager::isStartGame);
  Tap();  // 16
  EXPECT_TRUE(GameManager::isStartGame);
  // The overlay must be gone here, or the wait below would end at once on the old one.
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(GameManager::tutorialNoSave, 17);

  // The next-wave icon brings the overlay back on the archer; the clip waits for a tap.
  ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }, 120));
  EXPECT_TRUE(clip->gameObject()->activeSelf());
  ExpectOverlayAt(&tut->posTutArcher->transform(), "archer for the upgrade");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"up", 6}));
  // Time has to pass before the count is read; straight after the icon appears, zero steps would
  // prove nothing.
  gk::Engine::StepSeconds(3);
  EXPECT_EQ(clip->StepsDone(), 0) << "the clip never counts down in the first battle";
  Tap();  // 17
  ASSERT_TRUE(ui->circleUpgrade->gameObject()->activeSelf());
  EXPECT_EQ(ui->circleUpgrade->hero.Get(), HeroOn(tut->posTutArcher));
  ExpectOverlayAt(&ui->circleUpgrade->upgradeItemAll[0]->transform(), "upgrade option 0");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"up", 9}));
  Tap();  // 18
  EXPECT_TRUE(ui->circleUpgrade->upgradeItemAll[0]->selected->activeSelf());
  const int coinsBeforeUpgrade = GameManager::totalCoinStage;
  Tap();  // 19
  Settle();
  ExpectHero(HeroOn(tut->posTutArcher), {1, 0, 1}, "upgraded archer");
  // The battle is running, so coins may come in during the tap, and only a net loss fails. Going
  // from 100 to 110 gives -10 and passes; paying 10 with no income gives 10 and fails.
  EXPECT_LE(coinsBeforeUpgrade - GameManager::totalCoinStage, 0) << "the guided upgrade costs nothing";
  // No overlay stands beside the upgrade tip. The next one comes only when the tip is closed, so
  // tap 20 cannot be made before that.
  EXPECT_EQ(Overlay(), nullptr);
  gk::GameObject* upgradeTip = Tip("TipTutorialUpgrade");
  ASSERT_NE(upgradeTip, nullptr);
  EXPECT_EQ(upgradeTip->GetComponent<TipTutorial>()->type, 1);

  upgradeTip->GetComponent<TipTutorial>()->OnclickClose();
  gk::Engine::StepFrames(1);
  // Closing the upgrade tip is what reports step 9; the tap that upgraded the archer does not end
  // the list with it.
  EXPECT_EQ(StepIds().back(), 9);
  ExpectOverlayAt(&clip->transform(), "next-wave icon");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"right", 10}));
  // Taken once for both wave calls: tap 20 must bring the count to one above it and tap 21 to two
  // above it.
  const int waveBefore = ui->spawnEnemies->countWave;
  Tap();  // 20
  EXPECT_EQ(ui->spawnEnemies->countWave, waveBefore + 1);
  EXPECT_EQ(Overlay(), nullptr);

  // The next icon: the overlay on it again; the tap calls the wave and readies the hero step.
  ASSERT_TRUE(StepUntil([&] { return Overlay() != nullptr; }, 120));
  EXPECT_EQ(GameManager::tutorialNoSave, 21);
  ExpectOverlayAt(&clip->transform(), "next-wave icon again");
  EXPECT_EQ(clip->StepsDone(), 0);
  Tap();  // 21
  EXPECT_EQ(ui->spawnEnemies->countWave, waveBefore + 2);
  EXPECT_EQ(Overlay(), nullptr);
  // The battle runs on through the delay and is held only when the hero step begins.
  EXPECT_FALSE(GameManager::isStop);

  // 22 s later: the hero cell, 350 coins, the battle held, the overlay on the hero cell.
  gk::Engine::StepSeconds(tut->kTutHeroDelay - 0.1f);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_FALSE(tut->boxHero->gameObject()->activeSelf());
  int coins = GameManager::totalCoinStage;
  int frames = 0;
  // Coins are read again before each frame, so the difference afterwards covers just the frame
  // that brought the overlay: 500 before it and 850 after it give 350, whatever was earned
  // earlier. The bound of 30 only keeps the loop from running on; the limit of 7 frames is the
  // real check.
  while (Overlay() == nullptr && frames < 30) {
    coins = GameManager::totalCoinStage;
    gk::Engine::StepFrames(1);
    ++frames;
  }
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_LE(frames, 7);
  EXPECT_EQ(GameManager::totalCoinStage - coins, 350);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_TRUE(tut->boxHero->gameObject()->activeSelf());
  ExpectOverlayAt(&tut->posTutHero->transform(), "hero cell");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"up", 7}));
  EXPECT_FALSE(build->gameObject()->activeSelf());

  // The battle stays held while the taps lead to the named hero.
  const int heldCoins = GameManager::totalCoinStage;
  // Shows that the hold does not lapse by itself; only the remaining taps end it.
  gk::Engine::StepSeconds(5);
  EXPECT_TRUE(GameManager::isStop);
  Tap();  // 22
  Tap();  // 23
  // The same GridCell object is expected here, not just a cell at the same position.
  EXPECT_EQ(ui->gridCellOld.Get(), tut->boxHero->gameObject()->GetComponent<GridCell>());
  ASSERT_TRUE(build->OpenSolandHero[0]);
  EXPECT_TRUE(build->OpenSolandHero[0]->gameObject()->activeSelf()) << "the hero page switch shows from step 22 on";
  ExpectOverlayAt(&build->OpenSolandHero[0]->transform(), "hero page switch");
  EXPECT_EQ(LastText(), (std::pair<std::string, int>{"up", 8}));
  // This build takes five taps instead of four, because the dialog has to be switched to its hero
  // page before the button can be selected.
  Tap();  // 24
  EXPECT_TRUE(build->UIHeroes->activeSelf());
  ExpectOverlayAt(&build->buildItemHero[0]->transform(), "named hero button");
  Tap();  // 25
  EXPECT_TRUE(Selected(build->buildItemHero[0]));
  EXPECT_TRUE(GameManager::isStop);
  Tap();  // 26
  Settle();
  HeroesController* named = HeroOn(tut->posTutHero);
  // The expected level is the hero's own, so only class 5 and kind 0 are really compared. The null
  // test is needed because the argument is evaluated before ExpectHero can make its own check.
  ExpectHero(named, {5, 0, named != nullptr ? named->level : 0}, "posTutHero");
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->typeBuild, 1);
  EXPECT_EQ(GameManager::totalCoinStage, heldCoins) << "the named hero costs nothing";
  EXPECT_FALSE(GameManager::isStop);
  // The finished battle moves the phase from 0 to 1 and puts the step counter back to 0 instead of
  // on to 27.
  EXPECT_EQ(GameManager::tutorial, 1);
  EXPECT_EQ(GameManager::tutorialNoSave, 0);
  EXPECT_EQ(Overlay(), nullptr);
  // The whole list is compared, so a step reported twice, left out or out of order fails. Step 2
  // is not among those this battle reports.
  EXPECT_EQ(StepIds(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

  // The guided heroes win the battle.
  ASSERT_TRUE(StepUntil([&] { return gk::GameObject::Find("systemWin") != nullptr || ui->isLose; }, 240));
  EXPECT_TRUE(ui->isWin);
  EXPECT_FALSE(ui->isLose);
}

TEST_F(FirstBattleTest, OnlyOneOverlayLivesAndTapsBeforeTheBindDoNothing) {
  ASSERT_NE(OpenPhase(0, 0, 4), nullptr);
  tut->TutorialSword();
  gk::GameObject* first = tut->tu.Get();
  // The second call replaces the first overlay. After the frame one is left and tu refers to the
  // new one; first is kept only to compare addresses.
  tut->TutorialSword();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(gk::FindObjectsOfType<StandInOverlay>().size(), 1u);
  EXPECT_NE(tut->tu.Get(), first);
  // The overlay is armed only by the battle's bind.
  gk::GameObject* loose = gk::Instantiate(TutorialOverlay::kTemplate);
  loose->GetComponent<StandInOverlay>()->OnclickTutorial();
  // A tap that counted would have moved the counter from 4 to 5.
  EXPECT_EQ(GameManager::tutorialNoSave, 4);
}

TEST_F(FirstBattleTest, WithoutAnOverlayTemplateTheBattleStillPlays) {
  gk::Templates::Remove(TutorialOverlay::kTemplate);
  ASSERT_NE(OpenPhase(0, 0, 4), nullptr);
  // Capture starts after the battle has opened, so the error found below comes from the
  // TutorialSword call.
  gk::LogCapture log;
  tut->TutorialSword();
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "Tutorial"));
  EXPECT_FALSE(tut->tu);
  tut->ChangePosHand(TutorialGamePlay::kIconSword);  // nothing to move, nothing to fault
  // Starts the wave directly, since without an overlay there is nothing to tap. The battle must
  // not depend on the tutorial steps having been made.
  ui->OnclickStartWave();
  gk::Engine::StepSeconds(2);
  EXPECT_TRUE(GameManager::isStartGame);
}

}  // namespace
