// The quest sync and the ten red dots, each recomputed from the global state.
#include <functional>

#include "platform/core/Log.h"
#include "state/popups/PointRedController.h"
#include "state/tables/CSVReader.h"
#include "tests/menu/hub_support.h"

using namespace gk;
using hubtest::HubTest;

namespace {

using G = GameManager;
using DC = DataController;

// Sets the global state so that every dot is off, then lets a test change one thing and see which
// dot reacts. The hub's start first syncs quest progress from the saved state and then works out
// the dots, while its SetPoint methods work them out again on demand. The mission tables and lists
// are shared globals, so the fixture swaps in small ones with known targets and puts the tables
// back afterwards.
class HubRedDots : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Saved before being replaced, as the tables are static and would leak into later tests.
    savedMission_ = CSVReader::dataMission;
    savedDaily_ = CSVReader::dataMissionDaily;
    // Two system missions of two and one stars, two daily quests.
    CSVReader::dataMission = {{0, 0, 0, 0, 1}, {0, 1, 0, 0, 3}, {6, 0, 0, 0, 10}};
    // The first column is the quest id and the last its target: quest 0 needs 5 and quest 1 needs
    // 2. The two daily cases use progress 4 on the first and 2 on the second, so a mix-up of the
    // rows would show.
    CSVReader::dataMissionDaily = {{0, 0, 0, 0, 5}, {1, 0, 0, 0, 2}};
    DC::ListMissionSystem = {MissionMain::Create(0, 0, 0, 0), MissionMain::Create(6, 0, 0, 0)};
    DC::ListDailyMission = {MissionMain::Create(0, 0, 0, 0), MissionMain::Create(1, 0, 0, 0)};
    // A clean slate: nothing collectable unless a case says so.
    G::bonusDailyRewards.assign(20, 2);
    G::bonusValueGift.assign(7, 2);
    G::totalTicketLuckyWheel = 0;
    G::saveDayFestival = 1;
    // For these flags 1 means taken and 0 still to collect, so leaving them at 0 could light the
    // battle-pass dot.
    for (auto& reward : DC::ListRewardInfo) reward->collectNormal = reward->collectPremium = 1;
    for (auto& h : DC::ListHeroInfo) h->soul = 0;
    // Without stat rows the hero dot has nothing to judge; HeroWithRow adds back just the one a
    // case needs.
    DC::ListHeroStat.clear();
    for (auto* list : {&DC::ListNewbieMission}) for (auto& m : *list) m->starMission = 1;
  }
  void TearDown() override {
    CSVReader::dataMission = savedMission_;
    CSVReader::dataMissionDaily = savedDaily_;
    HubTest::TearDown();
  }
  // A stat row for the hero, so the hero dot can judge it.
  static std::shared_ptr<HeroInfo> HeroWithRow(int typeClass, int isUnlock, int level, int star, int soul) {
    // A locked hero is judged by the souls needed to unlock it: 5 are enough for class 0, while
    // class 5 stays dark at 7 and lights at 8.
    auto hero = DC::GetInfoHeroByType(typeClass, 0, 2);
    hero->isUnlock = isUnlock;
    hero->level = level;
    hero->star = star;
    hero->soul = soul;
    auto stat = std::make_shared<HeroStat>();
    stat->typeclass = typeClass;
    stat->typeinclass = 0;
    stat->tier = 2;
    // The row is looked up by star as well, so it has to carry the hero's own star.
    stat->star = star;
    stat->classmaterial = 1;
    DC::ListHeroStat.push_back(stat);
    return hero;
  }
  static void RichForLevel(int level) {
    G::materialClass.assign(5, 1000);
    G::materialLevelUp.assign(7, 1000);
    // Coins are set to the exact price while materials are plentiful, so taking one coin away is
    // enough to turn the dot off.
    G::totalCoin = G::priceCoinUpgrade[level];
  }
  std::vector<DataMission> savedMission_, savedDaily_;
};

TEST_F(HubRedDots, EachDotFollowsItsRule) {
  struct Case {
    const char* name;
    // A pointer to member picks the dot, so it can be named in the table before any hub exists.
    gk::Ref<gk::GameObject> MainController::*dot;
    std::function<void()> set;
    bool on;
  };
  using M = MainController;
  const Case cases[] = {
      {"nothing anywhere", &M::pointRedQuest, [] {}, false},
      {"pub task done", &M::pointRedPub, [] {
         G::idMissionDaily = 2;
         DC::GetMissionPubById(0)->progress = G::maxprogressPub[2];
       }, true},
      {"eight pub tasks done today", &M::pointRedPub, [] {
         DC::GetMissionPubById(0)->progress = 999;
         // Eight is the day's limit for pub tasks, so even finished progress no longer lights the
         // dot.
         DC::GetMissionPubById(0)->starMission = 8;
       }, false},
      {"pub task outside the table", &M::pointRedPub, [] {
         // Index 10 has no target in the table; the dot must stay off and not read past the end.
         G::idMissionDaily = 10;
         DC::GetMissionPubById(0)->progress = 999;
       }, false},
      {"system mission star ready", &M::pointRedQuest, [] {
         // One star is already collected, so the second row of mission 0 applies and its target is
         // 3.
         DC::GetMissionSystemByID(0)->starMission = 1;
         DC::GetMissionSystemByID(0)->progress = 3;
       }, true},
      {"system mission fully collected", &M::pointRedQuest, [] {
         // Both stars are taken and there is no third row, so progress 99 has nothing left to
         // reach.
         DC::GetMissionSystemByID(0)->starMission = 2;
         DC::GetMissionSystemByID(0)->progress = 99;
       }, false},
      {"daily quest ready against its own row", &M::pointRedQuest, [] { DC::ListDailyMission[1]->progress = 2; }, true},
      {"daily quest short of its row", &M::pointRedQuest, [] { DC::ListDailyMission[0]->progress = 4; }, false},
      {"newbie mission ready", &M::pointRedNewbieQuest, [] {
         DC::ListNewbieMission[2]->starMission = 0;
         DC::ListNewbieMission[2]->progress = G::maxProgressNewbieQuest[2];
       }, true},
      {"daily box collectable", &M::pointRedDailyReward, [] { G::bonusDailyRewards[5] = 1; }, true},
      {"value gift day collectable", &M::pointRedValueGift, [] { G::bonusValueGift[3] = 1; }, true},
      {"festival row of day four on day three", &M::pointRedValueGift, [] {
         // Row index 3 belongs to day four. Its target is met in both cases, so only the festival
         // day makes the difference.
         G::saveDayFestival = 3;
         DC::ListShopMissionFestival[3]->progress = G::maxProgressShopFestivalQuest[3];
       }, false},
      {"festival row of day four on day four", &M::pointRedValueGift, [] {
         G::saveDayFestival = 4;
         DC::ListShopMissionFestival[3]->progress = G::maxProgressShopFestivalQuest[3];
       }, true},
      {"wheel ticket", &M::pointRedLuckyWheel, [] { G::totalTicketLuckyWheel = 1; }, true},
      {"free summons from VIP only", &M::pointRedSummon, [] { G::key_freeSummon = {0, 2, 0}; }, false},
      {"free summons with the talent", &M::pointRedSummon, [] {
         DC::GetInfoTalentByType(0, 2)->isUnlock = 1;
         // The same counts as in the case before; the unlocked talent is what lets them light the
         // dot.
         G::key_freeSummon = {0, 2, 0};
       }, true},
      {"arena event row ready", &M::pointRedEvent, [] {
         DC::ListArenaMissionEvent[1]->progress = G::maxProgressArenaEvent[1];
       }, true},
      {"pub event row short of the pub target", &M::pointRedEvent, [] {
         DC::ListPubMissionEvent[1]->progress = G::maxProgressPubEvent[1] - 1;
       }, false},
      {"normal level reward open", &M::pointRedBattlePass, [] {
         DC::GetInfoBattlePass()->levelBattle = 0;
         DC::GetInfoRewardByID(0)->collectNormal = 0;
       }, true},
      {"level reward above the pass level", &M::pointRedBattlePass, [] {
         DC::GetInfoBattlePass()->levelBattle = 1;
         // Reward 2 is open but the pass is at level 1, so it cannot be collected yet.
         DC::GetInfoRewardByID(2)->collectNormal = 0;
       }, false},
      {"premium reward of a premium pass", &M::pointRedBattlePass, [] {
         DC::GetInfoBattlePass()->unlockPremium = 1;
         DC::GetInfoRewardByID(0)->collectPremium = 0;
       }, true},
      {"daily battle mission, first kind of pass", &M::pointRedBattlePass, [] {
         DC::GetInfoBattlePass()->unlockPremium = 1;
         DC::ListDailyBattle[0]->progress = 999;
       }, false},
      {"daily battle mission, second kind of pass", &M::pointRedBattlePass, [] {
         // Finished battle missions count only for pass value 2; with value 1 the same progress
         // leaves the dot off.
         DC::GetInfoBattlePass()->unlockPremium = 2;
         DC::ListDailyBattle[0]->progress = 999;
       }, true},
      {"hero at level 11 with everything", &M::pointRedHero, [] {
         // Zero souls rule out a star-up, so the dot can only come from the level-up, which is
         // still possible at level 11.
         HeroWithRow(0, 1, 11, 9, 0);
         RichForLevel(11);
       }, true},
      {"hero at level 12 with everything", &M::pointRedHero, [] {
         // Neither a level-up at level 12 nor a star-up at star 10 is offered, however much the
         // player owns.
         HeroWithRow(0, 1, 12, 10, 999);
         RichForLevel(12);
       }, false},
      {"hero one coin short", &M::pointRedHero, [] {
         HeroWithRow(0, 1, 3, 10, 0);
         RichForLevel(3);
         G::totalCoin -= 1;
       }, false},
      {"star ready on its own souls", &M::pointRedHero, [] { HeroWithRow(1, 1, 14, 2, 25); }, true},
      {"star short, soul stones do not count", &M::pointRedHero, [] {
         // Star 2 asks for 25 of the hero's own souls. With 24 the dot stays off, and 999 soul
         // stones do not fill the gap.
         HeroWithRow(1, 1, 14, 2, 24);
         G::totalSoulStone = 999;
       }, false},
      {"locked soldier with five souls", &M::pointRedHero, [] { HeroWithRow(0, 0, 1, 0, 5); }, true},
      {"locked named hero with seven souls", &M::pointRedHero, [] { HeroWithRow(5, 0, 1, 0, 7); }, false},
      {"locked named hero with eight souls", &M::pointRedHero, [] { HeroWithRow(5, 0, 1, 0, 8); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hub opens before the case is set, because its start writes quest progress from the saved
    // state and could overwrite the case's values.
    MainController* hub = Hub();
    c.set();
    // All ten dots are worked out again in every case, so a setter that switched another's dot
    // would be noticed.
    hub->SetPointRedPub();
    hub->SetPointRedQuest();
    hub->SetPointRedNewBieQuest();
    hub->SetPointRedDailyReward();
    hub->SetPointRedHero();
    hub->SetPointRedValueGift();
    hub->SetPointRedLuckyWheel();
    hub->SetPointRedSummon();
    hub->SetPointEvent();
    hub->SetPointRedBattlePass();
    EXPECT_EQ(Shown(hub->*c.dot), c.on);
    Leave();
    // Back to the slate for the next case.
    TearDown();
    // The framework calls TearDown once more after the last case, so the loop has to leave a
    // set-up fixture behind.
    SetUp();
  }
}

TEST_F(HubRedDots, TheQuestSyncWritesProgressFromTheSavedState) {
  DC::ListMissionSystem = {MissionMain::Create(0, 0, 0, 0), MissionMain::Create(3, 0, 0, 0),
                           MissionMain::Create(6, 0, 0, 0)};
  // Each source has a value of its own, so a mission fed from the wrong one fails: stage 25 gives
  // 2, the stars add up to 3 + 2 = 5, endless gives 17 and the unlocked heroes give 3.
  G::key_stage = 25;
  G::key_star.assign(132, 0);
  G::key_star[0] = 3;
  G::key_star[5] = 2;
  G::key_endless = 17;
  int tier2 = 0;
  for (auto& h : DC::ListHeroInfo) {
    // Unlocks the first three tier 2 heroes and locks all the others, so the expected count does
    // not depend on the default unlocks.
    h->isUnlock = h->tier == 2 && tier2 < 3 ? 1 : 0;
    tier2 += h->isUnlock;
  }
  ASSERT_EQ(tier2, 3);
  Hub();
  EXPECT_EQ(DC::GetMissionSystemByID(0)->progress, 2);
  EXPECT_EQ(DC::GetMissionSystemByID(6)->progress, 5);
  EXPECT_EQ(DC::GetMissionSystemByID(3)->progress, 3);
  EXPECT_EQ(DC::GetMissionNewbieById(1)->progress, 17);
  for (auto& m : DC::ListSummonMissionFestival) EXPECT_EQ(m->progress, 3);
}

TEST_F(HubRedDots, ANewDaysDailyBoxLightsItsDotInTheSameStart) {
  G::bonusDailyRewards.assign(20, 0);
  G::bonusDailyRewards[0] = 2;
  // Yesterday's date makes the hub's start run the reset. The dots must be worked out after it, or
  // box 1 would open with its dot still dark.
  G::saveDay = hubtest::Noon().DayOfYear() - 1;
  MainController* hub = Hub();
  EXPECT_EQ(G::bonusDailyRewards[1], 1);
  EXPECT_TRUE(Shown(hub->pointRedDailyReward));
  EXPECT_TRUE(Shown(hub->pointRedLuckyWheel));  // the day's wheel ticket too
}

TEST_F(HubRedDots, TheNewbieButtonHidesWhenEveryNewbieMissionIsTaken) {
  MainController* hub = Hub();
  EXPECT_FALSE(Shown(hub->btnNewbieQuest));
  Leave();
  // The slate has every newbie mission taken; one open mission is enough to bring the button back
  // at the next start.
  DC::ListNewbieMission[4]->starMission = 0;
  EXPECT_TRUE(Shown(Hub()->btnNewbieQuest));
}

TEST_F(HubRedDots, ADotBlinksWhileItIsOn) {
  G::totalTicketLuckyWheel = 1;
  G::key_stage = 6;  // the wheel's button shows
  MainController* hub = Hub();
  ASSERT_TRUE(Shown(hub->pointRedLuckyWheel));
  auto* img = hub->pointRedLuckyWheel->GetComponent<gk::Image>();
  Engine::StepFrames(1);
  EXPECT_EQ(img->color.a, 1);
  // Steps just past the visible time, with 0.05 s to spare for frame rounding. The blink changes
  // only the image's alpha, so the dot's object stays active meanwhile.
  Engine::StepSeconds(PointRedController::kVisibleSeconds + 0.05f);
  EXPECT_EQ(img->color.a, 0);
}

}  // namespace
