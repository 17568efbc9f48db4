// The world map and its stage window: map buttons, stage locks and pictures, difficulty, energy
// catch-up, regeneration and purchase, and the star chests.
#include <gtest/gtest.h>

#include "menu/worldmap/EnergyRules.h"
#include "platform/core/Time.h"
#include "tests/menu/worldmap/worldmap_support.h"

using maptest::WorldMapTest;

namespace {

using gk::TimeSpan;

// The current map is keyStage / 12, and the maps up to it are shown: 40 / 12 = 3 shows four. At 84
// the division gives 7, one past the last map, so all seven are shown and the arrow has nowhere to
// point.
TEST_F(WorldMapTest, MapButtonsFollowProgressAndTheArrowSitsOnTheCurrentMap) {
  struct Case {
    int keyStage, shown;
    bool arrow;
  };
  for (Case c : {Case{0, 1, true}, Case{12, 2, true}, Case{40, 4, true}, Case{84, 7, false}}) {
    SCOPED_TRACE(c.keyStage);
    GameManager::key_stage = c.keyStage;
    SelectMapController* m = Map();
    ASSERT_NE(m, nullptr);
    int shown = 0;
    for (auto& b : m->allMap) shown += b->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(m->arrowMap->activeSelf(), c.arrow);
    // Evaluated only with an arrow, because 84 / 12 would index past the end of allMap.
    if (c.arrow) EXPECT_EQ(m->arrowMap->transform().position(), m->allMap[static_cast<size_t>(c.keyStage / 12)]->transform().position());
    gk::Destroy(m->gameObject());
    gk::Engine::StepFrames(1);
  }
}

// Map ids run from 0 to 6. A pending indexStage opens its map as soon as the map screen is built
// and is then set back to -1, so that later visits do not reopen it.
TEST_F(WorldMapTest, MapAboveSixIsRefusedAndAWinReopensItsMap) {
  SelectMapController* m = Map();
  m->OnclickMap(7);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_NextVersion"));
  EXPECT_EQ(m->OpenWindow(), nullptr);
  gk::Destroy(m->gameObject());
  gk::Engine::StepFrames(1);

  GameManager::indexStage = 2;
  GameManager::key_stage = 30;
  m = Map();
  ASSERT_NE(m->OpenWindow(), nullptr);
  EXPECT_EQ(m->OpenWindow()->idMap, 2);
  EXPECT_EQ(GameManager::indexStage, -1);
  m->OnclickMap(3);  // a second window never stacks
  EXPECT_EQ(ChildrenNamed(m->PointMid(), "WindowStage"), 1);
}

TEST_F(WorldMapTest, WindowOpensInEasyWithTwelveStagesOfItsMapAndIsWidenedByTheScreen) {
  // Hard is left over from an earlier visit on purpose: opening the window must put it back to
  // Easy.
  GameManager::key_modeStage = 1;
  WindowStage* w = Window(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GameManager::key_modeStage, 0);
  ASSERT_EQ(w->mapCon->allStage.size(), 12u);
  // Stage ids run on across maps: map 3 starts at 3 * 12 = 36 and ends at 47.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(StageButton(w, i)->idStage, 36 + i);
  EXPECT_FLOAT_EQ(w->transform().localScale.x, GameManager::aspectRatio);
  EXPECT_TRUE(w->btnOn[0]->activeSelf());
  EXPECT_FALSE(w->btnOFF[0]->activeSelf());
  EXPECT_FALSE(w->btnOn[1]->activeSelf());
}

// Easy opens every stage up to and including key_stage, here 5. Hard looks at the Easy stars of
// the same stage, so stage 1 with two stays locked, while stage 2 opens although it has no Hard
// star yet.
TEST_F(WorldMapTest, StageLocksByProgressAndHardNeedsThreeEasyStars) {
  GameManager::key_stage = 5;
  Stars(0, 3, 2);
  Stars(1, 2);
  Stars(2, 3, 0);
  WindowStage* w = Window(0);
  struct Row {
    int stage;
    bool easyOpen, hardOpen;
  };
  const Row rows[] = {{0, true, true}, {1, true, false}, {2, true, true}, {5, true, false}, {6, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stage);
    StageController* s = StageButton(w, r.stage);
    EXPECT_EQ(!s->Locked(), r.easyOpen);
    EXPECT_EQ(s->ImgStage->IsGrey(), !r.easyOpen);
    EXPECT_EQ(s->Stars->activeSelf(), r.easyOpen);
  }
  w->OnclickMode(1);
  EXPECT_EQ(GameManager::key_modeStage, 1);
  // The same buttons are checked again: switching the mode redraws them in the open window.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stage);
    StageController* s = StageButton(w, r.stage);
    EXPECT_EQ(!s->Locked(), r.hardOpen);
    EXPECT_EQ(s->ImgStage->IsGrey(), !r.hardOpen);
  }
  // Hard shows the Hard stars: stage 0 has two.
  EXPECT_EQ(Sprite(StageButton(w, 0)->starStages[1]), WorldMapPaths::kStarOn);
  EXPECT_EQ(Sprite(StageButton(w, 0)->starStages[2]), WorldMapPaths::kStarOff);

  // A refused mode must leave the current one in force, so Hard stays selected.
  w->OnclickMode(2);  // Hell stays refused
  EXPECT_EQ(GameManager::key_modeStage, 1);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_NextVersion"));
}

TEST_F(WorldMapTest, NewPlayerHasOnlyTheFirstStageAndNoHardStage) {
  WindowStage* w = Window(0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(StageButton(w, i)->Locked(), i != 0) << i;
  w->OnclickMode(1);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(StageButton(w, i)->Locked()) << i;
}

// The picture number combines two facts: 0 and 1 are a normal stage before and after clearing, 2
// and 3 the same for a boss stage, here indices 2 and 5. Cleared means at least one star in the
// mode being shown.
TEST_F(WorldMapTest, BossStagesUseTheBossPicturesAndClearedStagesTheClearedOnes) {
  GameManager::key_stage = 12;
  Stars(0, 1);
  Stars(2, 2, 1);
  WindowStage* w = Window(0);
  auto picture = [&](int i) { return Sprite(StageButton(w, i)->ImgStage); };
  const std::string p = WorldMapPaths::kStagePrefix;
  EXPECT_EQ(picture(0), p + "1");
  EXPECT_EQ(picture(1), p + "0");
  EXPECT_EQ(picture(2), p + "3");
  EXPECT_EQ(picture(5), p + "2");
  EXPECT_FALSE(StageButton(w, 0)->bonus->activeSelf());
  EXPECT_TRUE(StageButton(w, 1)->bonus->activeSelf());
  // The third Easy star opens the stage in Hard. The window is already open, so the new stars are
  // picked up by the mode switch below.
  Stars(2, 3, 1);
  w->OnclickMode(1);
  EXPECT_EQ(picture(2), p + "3");
  EXPECT_EQ(picture(0), p + "0");  // no Hard star yet
  EXPECT_FALSE(StageButton(w, 1)->bonus->activeSelf());
}

// 1000 s give two points and 280 s toward the third, leaving 80 s. The first tick runs on opening
// and takes one second, hence 1:19 and not 1:20.
TEST_F(WorldMapTest, CatchUpOnOpeningThenTheTickCountsDownAtOnce) {
  GameManager::totalEnergy = 10;
  GameManager::saveTimeCooldownEnergy = (hubtest::Noon() - TimeSpan::FromSeconds(1000)).ToBinaryText();
  WindowStage* w = Window(0);
  EXPECT_EQ(GameManager::totalEnergy, 12);
  EXPECT_EQ(w->maxEnergy, 60);
  EXPECT_TRUE(w->Ticking());
  EXPECT_EQ(w->textCooldownEnergy->text, " 1:19");
  EXPECT_TRUE(w->textCooldownEnergy->gameObject()->activeSelf());
  EXPECT_EQ(w->textEnergy->text, "12/60");
}

TEST_F(WorldMapTest, TickTimelineFillsTwoPointsThenStopsAndHidesTheCountdown) {
  GameManager::totalEnergy = 58;
  WindowStage* w = Window(0);
  ASSERT_TRUE(w->Ticking());
  float t = 0;
  // Two points at 360 s each need at most 720 s. The limit of 800 ends the loop if the tick never
  // fills the energy, and the checks below then fail instead of hanging.
  while (GameManager::totalEnergy < 60 && t < 800) {
    gk::Engine::StepSeconds(1);
    t += 1;
  }
  EXPECT_EQ(GameManager::totalEnergy, 60);
  EXPECT_LE(t, 720);
  EXPECT_FALSE(w->Ticking());
  EXPECT_FALSE(w->textCooldownEnergy->gameObject()->activeSelf());
  // Longer than a whole period, so a tick still running would have added a point.
  gk::Engine::StepSeconds(400);
  EXPECT_EQ(GameManager::totalEnergy, 60);
}

// Together the talents raise the base of 60 to 120 and shorten the period from 360 to 300 s. VIP
// levels count from one and the privilege table from zero, so level 3 reads row 2.
TEST_F(WorldMapTest, MaximumAndPeriodFollowTheEnergyTalentsAndVip) {
  for (int id : {1, 2, 4, 7}) DataController::GetInfoTalentByType(EnergyRules::kEnergyTree, id)->isUnlock = 1;
  auto vip = DataController::GetInfoVip();
  vip->levelVIP = 3;
  WindowStage* w = Window(0);
  EXPECT_EQ(w->maxEnergy, 120 + GameManager::dataPrivilegesVIP[2][0]);
  EXPECT_EQ(w->maxTimeCD, 300);
}

// A purchase costs 100 gems and one turn and adds 50 energy, which may go past the maximum: 58 +
// 50 = 108 of 60. As nothing regenerates above the maximum, the tick stops and the stamp is set to
// the moment of purchase.
TEST_F(WorldMapTest, BuyingEnergyChecksTurnsThenGemsAndStopsTheTickAtTheMaximum) {
  GameManager::totalEnergy = 58;
  GameManager::limitBuyEnergy = 1;
  GameManager::totalGem = 250;
  WindowStage* w = Window(0);
  w->OnclickAddEnergy();
  EXPECT_TRUE(w->infoBuyEnergy->activeSelf());
  // Separates the time of purchase from the time of opening, so the stamp check can tell them
  // apart. 30 s earns no point.
  gk::TrustedClock::AdvanceForTests(TimeSpan::FromSeconds(30));
  w->OnclickOKBuyEnergy();
  EXPECT_EQ(GameManager::totalEnergy, 108);
  EXPECT_EQ(GameManager::totalGem, 150);
  EXPECT_EQ(GameManager::limitBuyEnergy, 0);
  EXPECT_FALSE(w->Ticking());
  EXPECT_EQ(GameManager::saveTimeCooldownEnergy, gk::TrustedClock::Now().ToBinaryText());
  EXPECT_EQ(w->textLimitEnergy->text, "Limit: 0");
  EXPECT_FALSE(w->infoBuyEnergy->activeSelf());

  // 150 gems would still pay for it, so only the used-up limit can refuse.
  w->OnclickOKBuyEnergy();  // the last purchase was used
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveTurn"));
  EXPECT_EQ(GameManager::totalEnergy, 108);

  GameManager::limitBuyEnergy = 1;
  // One gem short with a turn available: the refusal must cost neither gems nor the turn.
  GameManager::totalGem = 99;
  w->OnclickOKBuyEnergy();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
  EXPECT_EQ(GameManager::totalEnergy, 108);
  EXPECT_EQ(GameManager::totalGem, 99);
  EXPECT_EQ(GameManager::limitBuyEnergy, 1);
}

TEST_F(WorldMapTest, ChestsOpenByStarsOncePerDifficulty) {
  GameManager::key_stage = 20;
  // Eight stages with three stars each, out of the 36 a map can give. That is enough for the first
  // two chests but not for the third.
  for (int s = 0; s < 8; ++s) Stars(s, 3);  // 24 Easy stars on map 0
  GameManager::totalCoin = 0;
  GameManager::totalGem = 0;
  WindowStage* w = Window(0);
  EXPECT_EQ(w->numberStars, 24);
  EXPECT_FLOAT_EQ(w->clipBonusStars->fillAmount, 24.0f / 36.0f);
  EXPECT_TRUE(w->bonusStars[0]->raycastTarget);
  EXPECT_TRUE(w->bonusStars[1]->raycastTarget);
  EXPECT_FALSE(w->bonusStars[2]->raycastTarget);
  EXPECT_FLOAT_EQ(w->bonusStars[2]->color.r, 0.75f);
  EXPECT_TRUE(w->lightBonus[1]->activeSelf());
  EXPECT_FALSE(w->lightBonus[2]->activeSelf());

  // Double and queued taps pay once; a chest short of stars pays nothing.
  w->OnclickCollectRewardStar(0);
  w->OnclickCollectRewardStar(0);
  w->OnclickCollectRewardStar(1);
  w->OnclickCollectRewardStar(1);
  w->OnclickCollectRewardStar(2);
  // The sum of chests 0 and 1, each paid once despite two taps.
  EXPECT_EQ(GameManager::totalCoin, 1000);
  EXPECT_EQ(GameManager::totalGem, 200);
  EXPECT_EQ(GameManager::totalSoulStone, 0);
  // Kept for the checks after the Hard chest too, which expect to see that later change through
  // the same record.
  auto record = DataController::GetRewardStarByID(0);
  EXPECT_EQ(record->bonusEasy, (std::vector<int>{1, 1, 0}));
  EXPECT_TRUE(w->bonusStars[0]->IsGrey());
  EXPECT_FALSE(w->bonusStars[0]->raycastTarget);
  EXPECT_FALSE(w->lightBonus[0]->activeSelf());

  // Hard has its own flags and pays more.
  for (int s = 0; s < 12; ++s) Stars(s, 3, 3);
  w->OnclickMode(1);
  EXPECT_EQ(w->numberStars, 36);
  w->OnclickCollectRewardStar(2);
  w->OnclickCollectRewardStar(2);
  EXPECT_EQ(GameManager::totalSoulStone, 2);
  EXPECT_EQ(record->bonusHard, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(record->bonusEasy, (std::vector<int>{1, 1, 0}));
}

// All 36 Easy stars are there, so only the absent record keeps the chests closed. Collecting must
// then pay nothing, as there is no flag in which to note the payment.
TEST_F(WorldMapTest, MapWithoutAChestRecordShowsItsChestsClosed) {
  DataController::ListRewardStar.clear();
  GameManager::key_stage = 20;
  for (int s = 0; s < 12; ++s) Stars(s, 3);
  WindowStage* w = Window(0);
  for (size_t c = 0; c < 3; ++c) EXPECT_FALSE(w->bonusStars[c]->raycastTarget) << c;
  const int coins = GameManager::totalCoin;
  w->OnclickCollectRewardStar(0);
  EXPECT_EQ(GameManager::totalCoin, coins);
}

TEST_F(WorldMapTest, ClosingTheWindowStopsTheTickAndBackGoesHomeThroughLoading) {
  GameManager::totalEnergy = 10;
  WindowStage* w = Window(0);
  // A reference that turns null when the window is destroyed, whereas w itself must not be used
  // after closing.
  gk::Ref<WindowStage> ref(w);
  w->OnclickClose();
  // More than one period of 360 s: a tick that outlived the window would have raised the energy to
  // 11.
  gk::Engine::StepSeconds(400);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(GameManager::totalEnergy, 10);
  // A value other than 0, so the check below proves that going back sets it.
  GameManager::indexLoading = 3;
  map_->OnclickBackMap();
  EXPECT_EQ(GameManager::indexLoading, 0);
}

}  // namespace
