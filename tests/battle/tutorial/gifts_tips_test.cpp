// The gift heroes of the early stages on the real maps, the stage tips shown once, the tip button,
// and the enemy tips that hold the battle and give back the speed they found.
#include "battle/tutorial/TipTutorial.h"
#include "battle/tutorial/TutorialPoints.h"
#include "battle/waves/SpawnEnemies.h"
#include "tests/battle/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;
namespace tp = tutorial_points;

class GiftsTipsTest : public TutorialTest {
 protected:
  // Heroes already marked for destruction are left out, since a cell can still refer to one until
  // the engine removes it.
  int HeroesOnGrid() const {
    int n = 0;
    for (auto& c : ui->listGridCell)
      if (c && c->heroCon && !c->heroCon->gameObject()->IsDestroying()) ++n;
    return n;
  }
  // Looks only at direct children of pointHigh, where tips are attached. The overlay is attached
  // there too, so the component test is needed, and a tip closed in this same frame no longer
  // counts.
  int TipsShown() const {
    gk::GameObject* high = tut->pointHigh.Get();
    int n = 0;
    for (int i = 0; i < high->transform().childCount(); ++i)
      if (high->transform().GetChild(i)->gameObject()->GetComponent<TipTutorial>() != nullptr &&
          !high->transform().GetChild(i)->gameObject()->IsDestroying())
        ++n;
    return n;
  }
};

// Phase 20 is the value the third tutorial battle leaves behind, so the guided battles stay out of
// the way and only gifts, stage tips and the tip button are seen.
TEST_F(GiftsTipsTest, EachStageFromOneToNineteenPlacesItsGiftHeroesOnTheirCells) {
  for (int stage = 1; stage <= 19; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ASSERT_NE(OpenPhase(stage, 20), nullptr);
    Settle();
    const auto& gifts = tp::GiftsOf(stage);
    for (const tp::Gift& g : gifts) {
      SCOPED_TRACE(g.point);
      gk::Ref<gk::GameObject>* point = tut->PointByName(g.point);
      // An unknown point name gives null, so the result is checked before it is dereferenced on
      // the next line.
      ASSERT_NE(point, nullptr);
      HeroesController* h = tut->HeroAt(*point);
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->typeClass, g.family);
      EXPECT_EQ(h->typeInClass, g.kind);
      EXPECT_EQ(h->level, g.tier);
      ASSERT_TRUE(h->gridCell);
      // Hero and cell must refer to each other; a link in one direction only would let the two
      // disagree about who stands where.
      EXPECT_EQ(h->gridCell->heroCon.Get(), h);
      EXPECT_FALSE(h->gridCell->gameObject()->activeSelf()) << "the cell is taken";
      EXPECT_EQ(h->UIGamePlay.Get(), ui);
    }
    // The loop above finds gifts that were not placed; the total finds heroes that no gift
    // accounts for.
    EXPECT_EQ(HeroesOnGrid(), static_cast<int>(gifts.size()));
    // A negative number means the stage has no tip. Otherwise it is both the key to the template
    // name and the index of the flag in tipGame.
    int tip = tp::StageTip(stage);
    EXPECT_EQ(TipsShown(), tip >= 0 ? 1 : 0);
    if (tip >= 0) {
      EXPECT_NE(Tip(tp::TipName(tip)), nullptr);
      EXPECT_EQ(GameManager::tipGame[static_cast<size_t>(tip)], 1);
    }
    EXPECT_EQ(tut->btnTip->activeSelf(), stage <= 10) << "the tip button shows on stages 1 to 10";
  }
}

TEST_F(GiftsTipsTest, ReplayingStageFourPlacesItsHeroesAgainButShowsItsTipOnce) {
  // The order of the modes matters: the run in mode 0 shows the tip and raises its flag, and the
  // run in mode 1 finds the flag already up.
  for (int mode : {0, 1}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    GameManager::tutorial = 20;
    // ui and tut must both be taken again after each Open, because the counting helpers read them.
    ui = Open(4, mode);
    tut = gk::FindObjectOfType<TutorialGamePlay>();
    ASSERT_NE(tut, nullptr);
    EXPECT_EQ(HeroesOnGrid(), 4);
    EXPECT_EQ(Tip("TipTutorialHammer") != nullptr, mode == 0);
  }
  // The tip button shows it every time, without the flag.
  tut->OnclickTip();
  tut->OnclickTip();
  EXPECT_EQ(TipsShown(), 2);
  EXPECT_NE(Tip("TipTutorialHammer"), nullptr);
}

TEST_F(GiftsTipsTest, TheTipButtonShowsEachStagesTip) {
  struct Case {
    int stage;
    const char* tip;
  };
  // Several stages share a tip: 1, 3, 6 and 8 use one template, and 4, 5 and 9 another.
  const Case cases[] = {{1, "TipTutorialSeen"},  {2, "TipTutorialHeal"},   {3, "TipTutorialSeen"},
                        {4, "TipTutorialHammer"}, {5, "TipTutorialHammer"}, {6, "TipTutorialSeen"},
                        {7, "TipTutorialBlink"},  {8, "TipTutorialSeen"},   {9, "TipTutorialHammer"},
                        {10, "TipTutorialBreakTower"}};
  GameManager::tipGame.assign(15, 1);  // every stage tip seen: only the button shows one
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    ASSERT_NE(OpenPhase(c.stage, 20), nullptr);
    // Starting from zero proves that the single tip counted below came from the button.
    EXPECT_EQ(TipsShown(), 0);
    EXPECT_TRUE(tut->btnTip->activeSelf());
    tut->OnclickTip();
    EXPECT_EQ(TipsShown(), 1);
    EXPECT_NE(Tip(c.tip), nullptr);
  }
  // 0 and 11 lie just outside the range 1 to 10 that has a button. Calling the handler directly
  // gets past the hidden button, so the handler itself must show nothing on these stages.
  for (int stage : {0, 11, 19}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ASSERT_NE(OpenPhase(stage, 20), nullptr);
    EXPECT_FALSE(tut->btnTip->activeSelf());
    tut->OnclickTip();
    EXPECT_EQ(TipsShown(), 0);
  }
}

TEST_F(GiftsTipsTest, AnEndlessRunHasNoGiftsNoStageTipAndNoTipButton) {
  GameManager::tutorial = 20;
  ui = Open(0, 0, true);
  tut = gk::FindObjectOfType<TutorialGamePlay>();
  ASSERT_NE(tut, nullptr);
  EXPECT_EQ(tut->crrStage, ui->crrStage);
  EXPECT_EQ(HeroesOnGrid(), 0);
  EXPECT_EQ(TipsShown(), 0);
  EXPECT_FALSE(tut->btnTip->activeSelf());
  tut->OnclickTip();
  EXPECT_EQ(TipsShown(), 0);
  // All flags are still down, so the endless run has not used up a stage tip's one showing.
  EXPECT_EQ(GameManager::tipGame, std::vector<int>(15, 0));
}

TEST_F(GiftsTipsTest, APointWithNoCellUnderItSkipsItsGiftAndSaysWhere) {
  std::vector<tp::PointRow> rows = tp::Points();
  for (tp::PointRow& r : rows)
    if (r.stage == 4 && r.point == "posHammer2") r.square = {0, 0};  // no cell at the corner of stage 4
  // The changed table must be in place before the battle opens, because the gifts are placed
  // during the opening. It is put back right afterwards, since the table is shared beyond this
  // test.
  tp::SetPoints(rows);
  gk::LogCapture log;
  ASSERT_NE(OpenPhase(4, 20), nullptr);
  tp::ResetPoints();
  Settle();
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "posHammer2 on stage 4"));
  // Stage 4 normally has four gift heroes, so one skipped point leaves three.
  EXPECT_EQ(HeroesOnGrid(), 3);
  EXPECT_NE(tut->HeroAt(tut->posHammer3), nullptr) << "the next entry follows";
  EXPECT_NE(tut->HeroAt(tut->posWitch), nullptr);
}

// The call both reads and raises the flag, so asking is enough to use it up. Flag 8 is still free
// after flag 3 is taken. There are 15 flags, so valid ids run from 0 to 14; -1, 15 and 99 give
// false.
TEST_F(GiftsTipsTest, CheckTipIsTrueOncePerFlag) {
  EXPECT_TRUE(TutorialGamePlay::checkTip(3));
  EXPECT_FALSE(TutorialGamePlay::checkTip(3));
  EXPECT_EQ(GameManager::tipGame[3], 1);
  EXPECT_TRUE(TutorialGamePlay::checkTip(8));
  for (int id : {-1, 15, 99}) EXPECT_FALSE(TutorialGamePlay::checkTip(id)) << id;
}

// The enemy tips on a one-path stage, raised by the spawner as it creates the enemy: on stage 8
// the first "TreasureGlobin" leads wave 3 and a "Joker" walks in wave 11.
TEST_F(GiftsTipsTest, EnemyTipsHoldTheBattleAndTheirCloseSwitchesTheSpeed) {
  ASSERT_NE(OpenPhase(8, 20), nullptr);
  ASSERT_EQ(ui->spawnEnemies->way, 0);
  ui->heart = 1000;  // leaks must not end the battle while the waves are called early
  ui->OnclickStartWave();
  ASSERT_EQ(gk::Time::timeScale, 1.0f);
  struct Case {
    int wave;
    const char* tip;
    // The method that raises the same tip, kept as a member pointer so that the loop can call it
    // again once the flag is up.
    void (TutorialGamePlay::*again)();
    float speedAfter;  // the speed button pressed by the close: 1 becomes 2.5, 2.5 becomes 1
  };
  // The cases cannot be swapped: the second needs the speed of 2.5 left by the first, and the wave
  // count only goes up.
  for (Case c : {Case{3, "TipTutorialAwake", &TutorialGamePlay::TipTutorialAwake, 2.5f},
                 Case{11, "TipTutorialClown", &TutorialGamePlay::TipTutorialClown, 1.0f}}) {
    SCOPED_TRACE(c.tip);
    // Each pass shows the icon and then calls the wave, which raises countWave by hand instead of
    // waiting out the countdown.
    while (ui->spawnEnemies->countWave < c.wave) {
      ui->spawnEnemies->ShowIconNextWave();
      ui->spawnEnemies->checkNextWave();
    }
    ASSERT_TRUE(StepUntil([&] { return Tip(c.tip) != nullptr; }, 10));
    gk::GameObject* tip = Tip(c.tip);
    EXPECT_EQ(tip->GetComponent<TipTutorial>()->type, 3);
    // The tip holds the battle in two ways, by the engine's time scale and by isStop, and its
    // close has to release both.
    EXPECT_EQ(gk::Time::timeScale, 0.0f);
    EXPECT_TRUE(GameManager::isStop);
    const int enemies = static_cast<int>(GameManager::AllEnemies.size());
    gk::Engine::StepFrames(120);
    EXPECT_EQ(gk::Time::timeScale, 0.0f) << "held until closed";
    EXPECT_EQ(static_cast<int>(GameManager::AllEnemies.size()), enemies) << "nothing spawns meanwhile";
    tip->GetComponent<TipTutorial>()->OnclickClose();
    gk::Engine::StepFrames(1);
    EXPECT_EQ(gk::Time::timeScale, c.speedAfter);
    // The battle keeps its own copy of the speed. It must agree with the engine's, or the next
    // press of the speed button would start from the wrong value.
    EXPECT_EQ(ui->timeScale, c.speedAfter);
    EXPECT_FALSE(GameManager::isStop);
    EXPECT_EQ(Tip(c.tip), nullptr);
    // A second one shows nothing.
    (tut->*c.again)();
    EXPECT_EQ(Tip(c.tip), nullptr);
    EXPECT_EQ(gk::Time::timeScale, c.speedAfter);
  }
}

TEST_F(GiftsTipsTest, AnEnemyTipLeavesABattleFrozenBySomethingElseFrozen) {
  ASSERT_NE(OpenPhase(11, 20), nullptr);
  GameManager::isStop = true;  // held by something else (hearts out, a tutorial step)
  tut->TipTutorialAwake();
  // The first tip finds speed 1 and sets 0; the second finds that 0. Closing the second therefore
  // gives back 0, and closing the first gives back 1.
  tut->TipTutorialClown();  // two at once: each gives back what it found
  gk::GameObject* awake = Tip("TipTutorialAwake");
  gk::GameObject* clown = Tip("TipTutorialClown");
  ASSERT_NE(awake, nullptr);
  ASSERT_NE(clown, nullptr);
  clown->GetComponent<TipTutorial>()->OnclickClose();
  EXPECT_EQ(gk::Time::timeScale, 0.0f) << "the first tip still holds";
  awake->GetComponent<TipTutorial>()->OnclickClose();
  // With isStop already set before the tips, the close returns to speed 1 and does not switch to
  // 2.5 as it does in a running battle. The hold the tips found also stays.
  EXPECT_EQ(gk::Time::timeScale, 1.0f);
  EXPECT_TRUE(GameManager::isStop);
}

TEST_F(GiftsTipsTest, TipsCloseByTheirType) {
  ASSERT_NE(OpenPhase(7, 20), nullptr);  // a stage without a tip of its own
  for (const tutorial_paths::TipTemplate& t : tutorial_paths::TipTemplates()) {
    SCOPED_TRACE(t.name);
    gk::GameObject* tip = tut->TutorialTip(t.name);
    ASSERT_NE(tip, nullptr);
    TipTutorial* c = tip->GetComponent<TipTutorial>();
    ASSERT_NE(c, nullptr) << "every tip carries its close action";
    EXPECT_EQ(c->type, t.type);
    EXPECT_EQ(c->tutorialGameplay.Get(), tut);
    EXPECT_EQ(tip->transform().parent(), &tut->pointHigh->transform());
    EXPECT_TRUE(tip->transform().Find("Board/BtnClose") != nullptr);
    // Counted just before the close, so the difference belongs to this tip alone.
    const size_t events = services.analytics->events.size();
    c->OnclickClose();
    gk::Engine::StepFrames(1);
    EXPECT_EQ(Tip(t.name), nullptr);
    // Only the upgrade tip reports (analytics 9) and only the first two types show an overlay.
    EXPECT_EQ(services.analytics->events.size() - events, t.type == 1 ? 1u : 0u);
    EXPECT_EQ(Overlay() != nullptr, t.type == 0 || t.type == 1);
    // An overlay left over from a tip of type 0 or 1 would make the overlay check of the next tip
    // wrong.
    if (gk::GameObject* o = tut->tu.Get()) gk::Destroy(o);
    gk::Engine::StepFrames(1);
  }
  // Without its back link a tip still closes.
  gk::GameObject* loose = gk::Instantiate(tutorial_paths::TipPath(tutorial_paths::kTipTutorialStart));
  loose->GetComponent<TipTutorial>()->OnclickClose();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
