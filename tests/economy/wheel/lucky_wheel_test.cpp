// The lucky wheel opened from the hub: a ticket per spin, the prize drawn before the turn and paid
// once when the wheel rests on it, tickets for gems or two videos, and the prize frequencies.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "economy/wheel/LuckyWheel.h"
#include "platform/core/Time.h"
#include "platform/services/TestServices.h"
#include "state/events/EventKeys.h"
#include "state/records/HeroInfo.h"
#include "tests/economy/quests/quest_support.h"

namespace {

using questtest::QuestTest;
using Rotavenk::LuckyWheel;

// Everything a prize can change, to see that one spin changed exactly its own prize.
struct Stock {
  int coin, gem, key, stone, upgrade, tools, levelUp, souls;
  static Stock Now() {
    int souls = 0;
    // Souls are summed over all heroes, so the hero prize shows up whichever hero was drawn.
    for (auto& h : DataController::ListHeroInfo) souls += h->soul;
    auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
    return {GameManager::totalCoin, GameManager::totalGem, GameManager::totalKeySummon, GameManager::totalSoulStone,
            GameManager::materialItemUpgrade[2], sum(GameManager::toolGame), sum(GameManager::materialLevelUp), souls};
  }
  std::array<int, 8> Minus(const Stock& b) const {
    // The order here is that of the prizes, not of the fields: souls sit at index 5, ahead of
    // tools and levelUp. Expected() indexes by prize number, so the two must stay in step.
    return {coin - b.coin, gem - b.gem, key - b.key, stone - b.stone, upgrade - b.upgrade, souls - b.souls, tools - b.tools, levelUp - b.levelUp};
  }
};
// What prize p adds to each of Stock's counters (in prize order).
std::array<int, 8> Expected(int p) {
  static const int amounts[8] = {3000, 80, 1, 1, 2, 1, 1, 1};
  // The other entries stay zero, so comparing whole arrays also proves that no other counter
  // moved.
  std::array<int, 8> e{};
  e[static_cast<size_t>(p)] = amounts[p];
  return e;
}

class Wheel : public QuestTest {
 protected:
  LuckyWheel* OpenWheel() { return Open<LuckyWheel>(&MainController::OnclickLuckyWheel, HubPaths::kLuckyWheel); }
  // With one weight of 1 and the rest 0 the draw can only give this prize.
  static void Only(LuckyWheel* w, int prize) {
    w->pointsWheel.fill(0);
    w->pointsWheel[static_cast<size_t>(prize)] = 1;
  }
  // A missing button counts as not clickable, so a false answer alone does not prove that the
  // button exists.
  static bool Clickable(const gk::Ref<gk::Button>& b) { return b.Get() != nullptr && b->interactable; }
  static float Angle(LuckyWheel* w) { return w->wheelToRotate->transform().localEulerAngles.z; }
};

TEST_F(Wheel, OneTicketSpinsOnceAndPaysItsPrizeOnceWhenTheWheelStops) {
  GameManager::totalTicketLuckyWheel = 1;
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wheelParts.size(), 8u);
  EXPECT_EQ(w->anglePerReward, 45);
  EXPECT_EQ(TextOf(w->textTicket), "1");
  int spins = 0;
  // The mission event is shared by several missions, told apart by their data, so only those
  // carrying "5" are counted.
  EventManager::RegisterListener(EventKeys::kMissionDaily, this, "spin", [&spins](const EventParam& e) {
    if (e.data.ToString() == "5") ++spins;
  });
  const Stock before = Stock::Now();
  w->spinButton->Click();
  // The ticket and the mission event are settled at the click, while the prize waits for the wheel
  // to stop.
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 0);
  EXPECT_EQ(TextOf(w->textTicket), "0");
  EXPECT_TRUE(w->spinning);
  EXPECT_EQ(spins, 1);
  for (auto* b : {&w->spinButton, &w->backButton, &w->watchButton}) EXPECT_FALSE(Clickable(*b));
  // The material on this image marks a turning wheel: set during the spin and null again at rest.
  EXPECT_NE(w->imgSpine->material, nullptr);
  gk::Engine::StepSeconds(1.0f);
  const float mid = Angle(w);
  EXPECT_GT(mid, 0.0f);
  EXPECT_FALSE(w->spinButton->Click());  // refused while turning
  w->onClickSpinNow();                   // and a queued call starts nothing
  w->OnclickClose();                     // the panel stays until the prize is paid
  // The refused calls are silent; a toast belongs to a missing ticket, as at the end of this test.
  EXPECT_EQ(ToastText(), "");
  EXPECT_EQ(Stock::Now().Minus(before), (std::array<int, 8>{}));  // nothing before the wheel stops
  // Six seconds have now passed since the click, enough for the whole turn.
  gk::Engine::StepSeconds(5.0f);
  // The panel is still there, so the close asked for during the spin was dropped and not carried
  // out later.
  ASSERT_NE(LuckyWheel::Instance.Get(), nullptr);
  EXPECT_FALSE(w->spinning);
  // Compared exactly: the wheel must end on the stored target, not merely near it.
  EXPECT_EQ(Angle(w), w->lastMaxAngle);
  // The draw is random here, so the expected gain is worked out from the prize the wheel says it
  // drew.
  EXPECT_EQ(Stock::Now().Minus(before), Expected(w->idLucky));
  EXPECT_TRUE(Clickable(w->spinButton));
  EXPECT_EQ(w->imgSpine->material, nullptr);
  EXPECT_EQ(spins, 1);
  w->onClickSpinNow();  // no ticket left
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveTicketLuckyWheel"));
  EXPECT_FALSE(w->spinning);
}

TEST_F(Wheel, EachPrizeRestsUnderThePointerAFewDegreesPastSegmentZero) {
  GameManager::totalTicketLuckyWheel = 8;
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  for (int p = 0; p < 8; ++p) {
    SCOPED_TRACE(p);
    Only(w, p);
    const Stock before = Stock::Now();
    w->onClickSpinNow();
    gk::Engine::StepSeconds(6.0f);
    ASSERT_FALSE(w->spinning);
    EXPECT_EQ(w->idLucky, p);
    EXPECT_GE(w->lastJitter, 4);
    EXPECT_LE(w->lastJitter, 13);
    // The jitter holds the wheel back from the segment's exact angle. Prize 3 with a jitter of 10
    // rests at 135 - 10 = 125 degrees after the full turns, and 125 must still read as segment 3.
    EXPECT_FLOAT_EQ(Angle(w), static_cast<float>(360 * w->config->fullTurns + 45 * p - w->lastJitter));
    EXPECT_EQ(w->SegmentAtPointer(Angle(w)), p);
    // Where the drawn segment stands on screen: just to the left of the pointer.
    const float shown = std::fmod(w->wheelParts[static_cast<size_t>(p)]->transform().rotationZ() + 3600.0f, 360.0f);
    // The 3600 added above keeps fmod's result positive for a negative rotation. A jitter of 10
    // gives 350 here, whichever prize was drawn.
    EXPECT_NEAR(shown, 360.0f - static_cast<float>(w->lastJitter), 0.01f);
    EXPECT_EQ(Stock::Now().Minus(before), Expected(p));
  }
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 0);
}

TEST_F(Wheel, TheHeroPrizeAddsASoulAndNeverUnlocks) {
  std::vector<int> souls;
  for (auto& h : DataController::ListHeroInfo) {
    // Every hero starts locked, so the sum of isUnlock at the end counts the heroes this spin
    // unlocked.
    h->isUnlock = 0;
    souls.push_back(h->soul);
  }
  GameManager::totalTicketLuckyWheel = 1;
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  Only(w, 5);
  w->onClickSpinNow();
  gk::Engine::StepSeconds(6.0f);
  int gained = 0, unlocked = 0;
  for (size_t i = 0; i < souls.size(); ++i) {
    auto& h = DataController::ListHeroInfo[i];
    const int d = h->soul - souls[i];
    gained += d;
    unlocked += h->isUnlock;
    // The soul has to go to a hero of tier 2; the others must show no difference.
    if (d != 0) EXPECT_EQ(h->tier, 2);
  }
  // The differences are summed over all heroes, so a soul given to two of them would fail.
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(unlocked, 0);
}

TEST_F(Wheel, TwoVideosMakeATicketAndTheCounterShowsWhatIsLeft) {
  GameManager::totalTicketLuckyWheel = 0;
  GameManager::turnWatchLuckyWheel = 2;
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  // The label reads videos still to watch over videos needed, so it counts down.
  EXPECT_EQ(TextOf(w->textTurnLuckyWheel), "2/2");
  w->watchButton->Click();
  services.ads->FireRewarded("lucky_wheel");
  EXPECT_EQ(TextOf(w->textTurnLuckyWheel), "1/2");
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 0);
  services.ads->FireRewarded("lucky_wheel");  // a second reward for the same request pays nothing
  EXPECT_EQ(GameManager::turnWatchLuckyWheel, 1);
  w->watchButton->Click();
  services.ads->FireRewarded("lucky_wheel");
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 1);
  // The video that pays the ticket also starts the count again at 2.
  EXPECT_EQ(TextOf(w->textTurnLuckyWheel), "2/2");
  EXPECT_EQ(TextOf(w->textTicket), "1");
}

TEST_F(Wheel, ATicketCosts150GemsAndTooFewGemsSayWhy) {
  GameManager::totalTicketLuckyWheel = 0;
  // 299 pays for one ticket and leaves 149, one gem short of a second, which tests the price at
  // its edge.
  GameManager::totalGem = 299;
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  w->OnclickAddTicket();
  EXPECT_TRUE(Active(w->infoBuyTicket));
  w->OnclickBuyTicket();
  w->OnclickBuyTicket();  // a queued tap after the box closed buys nothing
  EXPECT_EQ(GameManager::totalGem, 149);
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 1);
  EXPECT_FALSE(Active(w->infoBuyTicket));
  w->OnclickAddTicket();
  w->OnclickBuyTicket();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
  EXPECT_EQ(GameManager::totalGem, 149);
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 1);
  // The box closes after a refusal as well as after a purchase.
  EXPECT_FALSE(Active(w->infoBuyTicket));
}

TEST_F(Wheel, SegmentsPassingThePointerReportThemselvesAndTick) {
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  for (int seg : {1, 2, 3}) {
    // The angle is set by hand, without a spin; the panel works out the segment in its own frame
    // update.
    w->wheelToRotate->transform().localEulerAngles = {0, 0, 45.0f * static_cast<float>(seg)};
    gk::Engine::StepFrames(1);
    EXPECT_EQ(w->SelectedReward(), seg);
  }
  int playing = 0;
  for (auto& s : w->audSource) playing += s->isPlaying() ? 1 : 0;
  // One clip for each of the three segment changes, all still sounding because each took its own
  // source.
  EXPECT_EQ(playing, 3);
  // Three of the five sources are busy, so two of these calls find a free one and the other two
  // must pass without harm.
  for (int i = 0; i < 4; ++i) w->PlayHitClip();  // the fifth source is the last one free
  playing = 0;
  for (auto& s : w->audSource) playing += s->isPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 5);
  w->SetSelectedReward(42);
  // Values are clamped to 0 to 8, so the upper end is 8 and not the last segment, 7.
  EXPECT_EQ(w->SelectedReward(), 8);
  w->SetSelectedReward(-3);
  EXPECT_EQ(w->SelectedReward(), 0);
}

// A seeded run of 12,350 spins: the prizes come in the weights' proportions.
TEST_F(Wheel, PrizeFrequenciesFollowTheWeights) {
  LuckyWheel* w = OpenWheel();
  ASSERT_NE(w, nullptr);
  // Seeded after the panel is open, so random numbers drawn while opening cannot shift the
  // sequence.
  gk::Random::InitState(2024);
  w->config->durationSeconds = 0;  // each spin ends at once
  constexpr int kSpins = 12350;
  GameManager::totalTicketLuckyWheel = kSpins;
  std::array<int, 8> seen{};
  const int coins = GameManager::totalCoin;
  for (int i = 0; i < kSpins; ++i) {
    w->onClickSpinNow();
    ASSERT_FALSE(w->spinning);
    seen[static_cast<size_t>(w->idLucky)] += 1;
    if (i % 500 == 499) gk::Engine::StepFrames(1);
  }
  // Only prize 0 pays coins, 3000 each time, so this ties what was paid to what was drawn over the
  // whole run.
  EXPECT_EQ(GameManager::totalCoin - coins, 3000 * seen[0]);
  // The weights add up to 1235 and the run has ten times as many spins, hence the factor of 10
  // below.
  const float weights[8] = {580, 170, 60, 5, 75, 15, 170, 160};
  for (int p = 0; p < 8; ++p) {
    SCOPED_TRACE(p);
    const float expected = weights[p] * 10.0f;
    // Four square roots of the expected count are about four standard deviations. Weight 580
    // expects 5800 with a slack of about 305; weight 5 expects 50 with about 28.
    const float slack = std::max(4.0f * std::sqrt(expected), 0.04f * expected);
    EXPECT_NEAR(static_cast<float>(seen[static_cast<size_t>(p)]), expected, slack);
  }
}

}  // namespace
