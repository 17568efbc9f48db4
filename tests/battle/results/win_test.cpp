// The victory and raid dialogs: what SetStar stores and pays, in the order of its rolls (material,
// equipment piece, coins), the new-feature pop-ups, continue and the double coin.
#include <gtest/gtest.h>

#include <vector>

#include "battle/results/BattleAdsGateway.h"
#include "battle/results/ResultPaths.h"
#include "battle/results/SystemWin.h"
#include "battle/results/SystemWinRaid.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/NewFeature.h"
#include "tests/battle/results/results_support.h"

using battletest::EventCounter;
using resultstest::ResultsTest;

namespace {

// Chance rolls win when they fall under a percentage, so a roll this close to 100 loses while 10
// or 0 wins in the tests below.
constexpr float kNo = 99.9f;  // a roll that wins nothing

class WinTest : public ResultsTest {
 protected:
  // Scripts the rolls before SetStar draws them, in the order material, piece, coins: {kNo, kNo,
  // 550} wins neither item and rolls 550 coins. The dialog comes back already paid, so a test must
  // note its totals before calling this.
  SystemWin* Win(int stars, int stage, std::vector<float> rolls) {
    // Repeating SetUp boots a new scene and the old point goes with it; the reference then reads
    // null and a new point is made.
    if (point.Get() == nullptr) point = gk::GameObject::Create("PointMid");  // again after a reset
    gk::Random::ScriptForTest(std::move(rolls));
    auto* win = Make<SystemWin>(BattlePaths::kSystemWin);
    if (win != nullptr) win->SetStar(stars, stage, &point->transform());
    return win;
  }
  gk::Ref<gk::GameObject> point;
};

TEST_F(WinTest, FirstNormalClearOfStageFourPaysTheBigCoinsAGemBookAndOpensTheWheel) {
  GameManager::isAvailableAnalytics = true;
  GameManager::stage = 4;
  GameManager::key_stage = 4;
  // The totals are noted first because the checks are on differences, whatever amounts the fixture
  // starts with.
  const int coins = GameManager::totalCoin, gems = GameManager::totalGem, books = GameManager::totalBookSkills;
  SystemWin* win = Win(3, 4, {kNo, kNo, 550});
  ASSERT_NE(win, nullptr);
  // The coin roll of 550 plus 10000 for the first clear of this stage.
  EXPECT_EQ(GameManager::totalCoin - coins, 10550);
  EXPECT_EQ(GameManager::totalGem - gems, 50);
  EXPECT_EQ(GameManager::totalBookSkills - books, 1);
  // Both the stage to play next and the furthest stage reached move from 4 to 5, since the stage
  // won was the furthest one.
  EXPECT_EQ(GameManager::stage, 5);
  EXPECT_EQ(GameManager::key_stage, 5);
  EXPECT_EQ(GameManager::key_star[4], 3);
  EXPECT_EQ(GameManager::newFeature[0], 1);
  auto* popup = gk::FindObjectOfType<NewFeature>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->transform().parent(), &point->transform());
  EXPECT_EQ(Text(win->textCoinGem[0]), "x10550");
  EXPECT_EQ(Text(win->textCoinGem[1]), "x50");
  // Three rewards, three rows: coins, gems and the book. The material and piece rolls lost and a
  // normal clear gives no talent point, so the other rows stay hidden.
  const bool rows[6] = {true, true, false, false, true, false};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(Shown(win->bonusCoinGem[static_cast<size_t>(r)]), rows[r]) << r;
  EXPECT_EQ(services.analytics->events.back().name, "win");
}

// The rewards won stand side by side and centred, whichever of the six rows were won; the glow
// behind the banner is not drawn while it has only its generated stand-in (a flat disc).
TEST_F(WinTest, TheRewardRowsWonCloseUpAndNoDiscShowsBehindTheBanner) {
  struct Case {
    int stage;
    std::vector<float> rolls;  // material, piece, coins
    std::vector<int> rows;     // the rows shown, in order
  };
  GameManager::key_star.assign(GameManager::key_star.size(), 3);  // replays: no gem, no book
  GameManager::key_stage = 20;
  const Case cases[] = {
      {2, {kNo, kNo, 400}, {StageRewardDialog::kRowCoin}},
      {2, {10, kNo, 400}, {StageRewardDialog::kRowCoin, StageRewardDialog::kRowMaterial}},
      {2, {10, 0, 400}, {StageRewardDialog::kRowCoin, StageRewardDialog::kRowMaterial, StageRewardDialog::kRowPiece}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    SystemWin* win = Win(1, c.stage, c.rolls);
    ASSERT_NE(win, nullptr);
    std::vector<int> shown;
    for (int r = 0; r < 6; ++r)
      if (Shown(win->bonusCoinGem[static_cast<size_t>(r)])) shown.push_back(r);
    // Asserted, not just expected, because the position checks below rely on exactly these rows in
    // this order.
    ASSERT_EQ(shown, c.rows);
    // Centres n rows around x = 0. One row stands at 0, two at minus and plus half a step, three
    // at minus one step, 0 and plus one step.
    const float first = -StageRewardDialog::kRowStep * static_cast<float>(shown.size() - 1) / 2;
    for (size_t i = 0; i < shown.size(); ++i) {
      auto* rect = win->bonusCoinGem[static_cast<size_t>(shown[i])]->GetComponent<gk::RectTransform>();
      EXPECT_FLOAT_EQ(rect->anchoredPosition.x, first + StageRewardDialog::kRowStep * static_cast<float>(i)) << "row " << shown[i];
    }
    const auto* glow = win->light->GetComponent<gk::Image>();
    ASSERT_NE(glow, nullptr);
    // The glow is drawn exactly when its sprite is real art, so this check holds both with and
    // without the final picture.
    EXPECT_EQ(glow->enabled(), !glow->sprite->placeholder);
    gk::Destroy(win->gameObject());
    // Lets the destruction take effect before the next case builds its own dialog.
    gk::Engine::StepFrames(1);
  }
}

TEST_F(WinTest, StarsLightInOrderAndTheBestIsKept) {
  GameManager::key_star[2] = 3;
  SystemWin* win = Win(2, 2, {kNo, kNo, 300});
  ASSERT_NE(win, nullptr);
  // Sprite 0 is the lit star and sprite 1 the unlit one, so two stars give lit, lit, unlit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(win->imgStar[static_cast<size_t>(i)]->sprite, win->spriteStar[i < 2 ? 0 : 1]) << i;
  // Two stars do not overwrite the three stored before: only a better result is written.
  EXPECT_EQ(GameManager::key_star[2], 3);
}

TEST_F(WinTest, TheCoinPercentAppliesAfterTheFirstClearAndTheDoubleCoinPaysOnce) {
  Unlock(0, 3);  // +20 %
  GameManager::key_stage = 1;
  const int coins = GameManager::totalCoin;
  SystemWin* win = Win(3, 0, {kNo, kNo, 500});
  ASSERT_NE(win, nullptr);
  // The first clear of stage 0 adds 1000 to the roll before the percent is applied: (500 + 1000) *
  // 1.2 = 1800. Applying the percent to the roll alone would give 1600.
  EXPECT_EQ(win->bonusCoin, 1800);
  EXPECT_FALSE(Shown(win->btnDoubleCoin));  // that button comes with talent (0, 1)
  win->DoubleCoin();
  win->DoubleCoin();
  // SetStar paid 1800 and the first DoubleCoin the same again. The second call adds nothing, or
  // the total would be 5400.
  EXPECT_EQ(GameManager::totalCoin - coins, 3600);
  EXPECT_EQ(Text(win->textCoinGem[0]), "x3600");
}

TEST_F(WinTest, DoubleCoinVideoPaysWhenWatched) {
  Unlock(0, 1);
  SystemWin* win = Win(3, 0, {kNo, kNo, 500});
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(Shown(win->btnDoubleCoin));
  const int paid = GameManager::totalCoin;
  win->OnclickDoubleCoin();
  // The button goes as soon as it is pressed, before the video has paid, so a second request
  // cannot be started from it.
  EXPECT_FALSE(Shown(win->btnDoubleCoin));
  ASSERT_EQ(battleAds->requests, std::vector<std::string>{"double"});
  EXPECT_EQ(battleAds->win.Get(), win);
  EXPECT_EQ(GameManager::totalCoin, paid);  // not before the video ends
  // Stands for a video watched to its end; only now is the same bonus paid a second time.
  battleAds->Pay();
  EXPECT_EQ(GameManager::totalCoin - paid, win->bonusCoin);
}

TEST_F(WinTest, WithoutAGatewayTheDoubleCoinTellsAndPaysNothing) {
  Unlock(0, 1);
  BattleAdsGateway::Install(nullptr);
  SystemWin* win = Win(3, 0, {kNo, kNo, 500});
  ASSERT_NE(win, nullptr);
  const int paid = GameManager::totalCoin;
  win->OnclickDoubleCoin();
  EXPECT_NE(GameManager::Noti.Get(), nullptr);  // the notice
  EXPECT_EQ(GameManager::totalCoin, paid);
  // The dialog does not turn to the advertisement service by itself when the gateway is absent.
  EXPECT_TRUE(services.ads->rewardedShown.empty());
}

// One hard-mode win on stage 7: the state before it and the changes expected after it.
struct HardCase {
  int starHard;     // stored before the win
  bool talentGem;   // (0, 8): +50 % gems
  int coinsPaid, gemsPaid, talentPoints, books;
};

// Stars already stored for hard mode decide whether a win is a first clear. A first clear pays the
// 700 rolled plus 2000, with 80 gems, a talent point and a book; the gem talent makes that 80 *
// 1.5 = 120. A repeat pays the 700 alone.
TEST_F(WinTest, HardClearsPayByFirstClearAndUseATurn) {
  const HardCase cases[] = {
      {0, false, 2700, 80, 1, 1},
      {0, true, 2700, 120, 1, 1},
      {2, false, 700, 0, 0, 0},
  };
  for (const HardCase& c : cases) {
    SCOPED_TRACE(c.starHard * 10 + c.talentGem);
    ResultsTest::SetUp();
    // Comes after SetUp, which locks the talents again.
    if (c.talentGem) Unlock(0, 8);
    GameManager::key_modeStage = 1;
    GameManager::stage = 7;
    GameManager::key_stage = 20;
    GameManager::key_starHard[7] = c.starHard;
    GameManager::key_OpenHard[7] = 2;
    const int coins = GameManager::totalCoin, gems = GameManager::totalGem;
    const int points = GameManager::totalPointTalent, books = GameManager::totalBookSkills;
    SystemWin* win = Win(3, 7, {kNo, kNo, 700});
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(GameManager::totalCoin - coins, c.coinsPaid);
    EXPECT_EQ(GameManager::totalGem - gems, c.gemsPaid);
    EXPECT_EQ(GameManager::totalPointTalent - points, c.talentPoints);
    EXPECT_EQ(GameManager::totalBookSkills - books, c.books);
    // Each win uses one of the two turns, a repeat as much as a first clear.
    EXPECT_EQ(GameManager::key_OpenHard[7], 1);
    EXPECT_EQ(GameManager::key_starHard[7], 3);
    // Hard stars have their own list; the normal list for the same stage stays at 0.
    EXPECT_EQ(GameManager::key_star[7], 0);
    EXPECT_EQ(GameManager::stage, 7);  // hard wins move no progress
    EXPECT_EQ(Shown(win->bonusCoinGem[StageRewardDialog::kRowTalent]), c.talentPoints == 1);
  }
}

// Stars stored for stage 2 make this a repeat, so only the roll of 400 is paid. The next stage to
// play still moves from 2 to 3, while the furthest stage reached keeps its 10 because the win lies
// behind it.
TEST_F(WinTest, AReplayPaysNoFirstClearButStillMovesToTheNextStage) {
  GameManager::key_star[2] = 3;
  GameManager::stage = 2;
  GameManager::key_stage = 10;
  const int coins = GameManager::totalCoin, gems = GameManager::totalGem, books = GameManager::totalBookSkills;
  Win(1, 2, {kNo, kNo, 400});
  EXPECT_EQ(GameManager::totalCoin - coins, 400);
  EXPECT_EQ(GameManager::totalGem, gems);
  EXPECT_EQ(GameManager::totalBookSkills, books);
  EXPECT_EQ(gk::FindObjectOfType<NewFeature>(), nullptr);
  EXPECT_EQ(GameManager::key_star[2], 3);
  EXPECT_EQ(GameManager::stage, 3);
  EXPECT_EQ(GameManager::key_stage, 10);
}

TEST_F(WinTest, ThePieceChanceIsTenPointsHigherInHard) {
  const float chance = GameManager::percentRandomPiece[0];
  const int piece = GameManager::idBonusPieceEquipment[0];
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ResultsTest::SetUp();
    GameManager::key_modeStage = mode;
    const int before = GameManager::pieceEquipment[static_cast<size_t>(piece)];
    // A roll 5 above the normal chance loses in mode 0 and wins in mode 1, where the limit is 10
    // higher. With a chance of 20, a roll of 25 would miss 20 but fall under 30.
    SystemWin* win = Win(3, 0, {kNo, chance + 5, 500});
    ASSERT_NE(win, nullptr);
    // The mode number doubles as the expected gain: 0 pieces in normal, 1 in hard.
    EXPECT_EQ(GameManager::pieceEquipment[static_cast<size_t>(piece)] - before, mode);
    EXPECT_EQ(Shown(win->bonusCoinGem[StageRewardDialog::kRowPiece]), mode == 1);
  }
}

TEST_F(WinTest, AWonMaterialAdvancesTheFourCollectMissions) {
  EventCounter collect("MissionCollectMaterial");
  // The material a stage can give is looked up by the stage index, so the expected one is read
  // from the same table instead of being written here.
  const int m = GameManager::idBonusMaterial[3];
  const int before = GameManager::materialClass[static_cast<size_t>(m)];
  SystemWin* win = Win(3, 3, {10, kNo, 500});
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(GameManager::materialClass[static_cast<size_t>(m)] - before, 1);
  EXPECT_EQ(collect.count, 4);
  EXPECT_EQ(collect.last.data.ToString(), "3");
  EXPECT_EQ(win->imgMaterial->sprite, win->spriteMaterial[static_cast<size_t>(m)]);
  EXPECT_EQ(GameManager::promotionFeature[1], 1);  // stage index 3 advertises its feature
}

// Index 83 is the last campaign stage, so both values end at 84, one past the last valid index.
// Code that reads them must not take them for a playable stage without a check.
TEST_F(WinTest, TheLastStageRaisesTheStageTo84) {
  GameManager::stage = 83;
  GameManager::key_stage = 83;
  Win(3, 83, {kNo, kNo, 500});
  EXPECT_EQ(GameManager::stage, 84);
  EXPECT_EQ(GameManager::key_stage, 84);
}

TEST_F(WinTest, VipAddsItsCoinPercentAndLevelZeroNothing) {
  for (int level : {0, 3}) {
    SCOPED_TRACE(level);
    ResultsTest::SetUp();
    DataController::GetInfoVip()->levelVIP = level;
    // A stored star rules out the first-clear coins, so the base is just the 500 rolled.
    GameManager::key_star[0] = 1;
    SystemWin* win = Win(3, 0, {kNo, kNo, 500});
    ASSERT_NE(win, nullptr);
    // Privilege rows start at level 1, so level 3 reads row 2. Level 0 has no row and must give 0.
    const float percent = level == 0 ? 0.0f : static_cast<float>(GameManager::dataPrivilegesVIP[2][2]);
    EXPECT_EQ(win->percentCoin, percent);
    // The bonus is cut to whole coins before it is added.
    EXPECT_EQ(win->bonusCoin, 500 + static_cast<int>(percent * 500 / 100));
  }
}

TEST_F(WinTest, StartRaisesTheFiveMissionKeysAndAsksForTheAdvertisement) {
  GameManager::key_stage = 3;
  GameManager::countAds = 0;
  // The counters listen before the dialog exists, so nothing raised while it starts is missed. The
  // battle pass key is raised twice, which makes five events from four names.
  EventCounter system("MissionSystem"), daily("MissionDaily"), pub("MissionPub"), pass("MissionBattlePass");
  SystemWin* win = Win(3, 2, {kNo, kNo, 500});
  ASSERT_NE(win, nullptr);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(system.count, 1);
  EXPECT_EQ(daily.count, 1);
  EXPECT_EQ(pub.count, 1);
  EXPECT_EQ(pass.count, 2);
  auto* step = dynamic_cast<battletest::TestBattleAds::EndStep*>(win->showAdsCon.Get());
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(step->shown.empty());  // after the banner
  gk::Engine::StepSeconds(0.3f);
  // One request, with false for a win; a defeat passes true.
  EXPECT_EQ(step->shown, std::vector<bool>{false});
}

// The map opened is the stage index divided by 12: stage 13 gives 13 / 12 = 1. With the tutorial
// at 1 the way leads to the hub, loading index 0, and the map index keeps its -1.
TEST_F(WinTest, ContinueGoesToTheMapOrAfterTheFirstBattleToTheHub) {
  struct Case {
    int tutorial, indexLoading, indexStage;
  };
  for (const Case& c : {Case{20, 1, 1}, Case{1, 0, -1}}) {
    SCOPED_TRACE(c.tutorial);
    ResultsTest::SetUp();
    GameManager::tutorial = c.tutorial;
    GameManager::indexStage = -1;
    SystemWin* win = Win(3, 13, {kNo, kNo, 500});
    ASSERT_NE(win, nullptr);
    win->OnclickContinue();
    gk::Engine::StepFrames(2);
    EXPECT_EQ(GameManager::indexLoading, c.indexLoading);
    EXPECT_EQ(GameManager::indexStage, c.indexStage);
    EXPECT_EQ(gk::SceneManager::GetActiveScene().name(), BattlePaths::kLoading);
  }
}

// ---- the raid ----

struct RaidCase {
  int mode;
  // The scripted third roll, which a raid without talents pays out unchanged.
  float coinRoll;
  int coins;
};

TEST_F(WinTest, ARaidPaysTheRepeatCoinsWithoutStarsOrProgress) {
  const RaidCase cases[] = {{1, 500, 500}, {1, 1199, 1199}, {0, 300, 300}, {0, 799, 799}};
  for (const RaidCase& c : cases) {
    SCOPED_TRACE(c.coinRoll);
    ResultsTest::SetUp();
    GameManager::key_modeStage = c.mode;
    GameManager::stage = 6;
    GameManager::key_stage = 9;
    const int coins = GameManager::totalCoin, gems = GameManager::totalGem;
    // The raid draws its rolls in the same order as a win, so the script has the same shape and
    // must be in place before SetStar.
    gk::Random::ScriptForTest({kNo, kNo, c.coinRoll});
    auto* raid = Make<SystemWinRaid>(ResultPaths::kSystemWinRaid);
    ASSERT_NE(raid, nullptr);
    raid->SetStar(6);
    EXPECT_EQ(GameManager::totalCoin - coins, c.coins);
    EXPECT_EQ(GameManager::totalGem, gems);
    // Stage 6 has no stars in either mode before the raid and gets none from it. Even so the
    // payout is the bare roll, so a raid never counts as a first clear here.
    EXPECT_EQ(GameManager::key_star[6], 0);
    EXPECT_EQ(GameManager::key_starHard[6], 0);
    EXPECT_EQ(GameManager::stage, 6);
    EXPECT_EQ(GameManager::key_stage, 9);
    EXPECT_EQ(Text(raid->textCoinGem[0]), "x" + std::to_string(c.coins));
  }
}

// The two talents swap their parts compared with a win: here (0, 1) adds the percent, 500 * 1.1 =
// 550, and (0, 3) brings the double coin button.
TEST_F(WinTest, TheRaidHasItsOwnTalents) {
  Unlock(0, 1);  // the raid's +10 %
  gk::Random::ScriptForTest({kNo, kNo, 500});
  auto* raid = Make<SystemWinRaid>(ResultPaths::kSystemWinRaid);
  ASSERT_NE(raid, nullptr);
  raid->SetStar(0);
  EXPECT_EQ(raid->bonusCoin, 550);
  EXPECT_FALSE(Shown(raid->btnDoubleCoin));
  Unlock(0, 3);
  auto* second = Make<SystemWinRaid>(ResultPaths::kSystemWinRaid);
  gk::Random::ScriptForTest({kNo, kNo, 500});
  second->SetStar(0);
  EXPECT_TRUE(Shown(second->btnDoubleCoin));
  // The reference reads null once its object is destroyed, which a plain pointer could not show.
  gk::Ref<SystemWinRaid> ref(second);
  second->OnclickContinue();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(ref.Get(), nullptr);  // closed over the stage selection
}

}  // namespace
