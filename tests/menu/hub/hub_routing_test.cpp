// The hub's buttons: gates, the arena chain, promotions, screens without a template, double taps and the
// stage-gated visibility.
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "state/settings/EnterYourName.h"
#include "tests/menu/hub_support.h"

using namespace gk;
using hubtest::HubTest;
using hubtest::ScreenDouble;

namespace {

using Handler = void (MainController::*)();

// Every screen handler of the hub with the screen it opens.
std::vector<std::pair<Handler, const char*>> ScreenHandlers() {
  using M = MainController;
  // The daily reward stands here with its first-cycle path, so a walk over this list needs
  // countDailyReward at 0; at 1 the same handler opens kDailyRewardLoop, which has no row.
  return {
      {&M::OnclickSummon, HubPaths::kSummon},         {&M::OnclickHero, HubPaths::kHero},
      {&M::OnclickBag, HubPaths::kBag},               {&M::OnclickSoulHeroBag, HubPaths::kPiece},
      {&M::OnclickMission, HubPaths::kQuest},         {&M::OnclickNewbieQuest, HubPaths::kNewbieQuest},
      {&M::OnclickFirstPurchase, HubPaths::kFirstPurchase}, {&M::OnclickStarterPack, HubPaths::kStarterPack},
      {&M::OnclickWeaponPack, HubPaths::kWeaponPack}, {&M::OnclickBeginnerPack, HubPaths::kBeginnerPack},
      {&M::OnclickGemPackage, HubPaths::kGemPackage}, {&M::OnclickPack, HubPaths::kPack},
      {&M::OnclickDailyReward, HubPaths::kDailyReward}, {&M::OnclickPub, HubPaths::kPub},
      {&M::OnclickShop, HubPaths::kShop},             {&M::OnclickEndless, HubPaths::kEndless},
      {&M::OnclickBlackSmith, HubPaths::kCraft},      {&M::OnclickTalent, HubPaths::kTalent},
      {&M::OnclickArena, HubPaths::kArena},           {&M::OnclickBattlePass, HubPaths::kBattlePass},
      {&M::OnclickValueGift, HubPaths::kValueGift},   {&M::OnclickLuckyWheel, HubPaths::kLuckyWheel},
      {&M::OnclickEvent, HubPaths::kEvent},           {&M::OnclickGift, HubPaths::kGift},
      {&M::OnclickVIP, HubPaths::kVip},               {&M::OnclickLibrary, HubPaths::kLibrary},
      {&M::OnclickDragonCave, HubPaths::kDragonCave}, {&M::OnclickAddGem, HubPaths::kBuyGem},
      {&M::OnclickAddCoin, HubPaths::kBuyCoin},       {&M::OnclickAddKey, HubPaths::kBuyKey},
  };
}

class HubRouting : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    RegisterScreens(AllScreens());
  }
  // Sets both values together, as the arena chain test clears both together for a player who is
  // not signed in. Tests that reach the arena lobby need this as well as a high enough stage.
  void SignIn() {
    GameManager::isLogin = 3;
    GameManager::userId = "u-42";
  }
};

// Each gate is probed on both sides of its edge: lockedStage is the last stage that refuses, and
// lockedStage + 1 the first that opens. The pub, for example, refuses at 3 and opens at 4.
TEST_F(HubRouting, EachGateOpensAtItsStageAndNamesItOneStageEarlier) {
  SignIn();
  struct Case {
    const char* name;
    Handler tap;
    const char* path;
    int lockedStage;
    std::string toast;
  };
  // The labels fit lockedStage + 2 counted in chapters of twelve: the pub's 3 + 2 gives 1-5, and
  // the talent's 16 + 2 = 18 is 12 + 6, so 2-6. Endless has a text of its own, without a label.
  const Case cases[] = {
      {"pub", &MainController::OnclickPub, HubPaths::kPub, 3, Locked("1-5")},
      {"shop", &MainController::OnclickShop, HubPaths::kShop, 8, Locked("1-10")},
      {"endless", &MainController::OnclickEndless, HubPaths::kEndless, 10,
       Localization::Get("Notification/Notifice_UnlockEndless")},
      {"talent", &MainController::OnclickTalent, HubPaths::kTalent, 16, Locked("2-6")},
      {"blacksmith", &MainController::OnclickBlackSmith, HubPaths::kCraft, 22, Locked("2-12")},
      {"arena", &MainController::OnclickArena, HubPaths::kArena, 22, Locked("2-12")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage is set before the hub is built because button visibility is settled once per
    // visit. The handler is then called directly, so the gate is exercised even where the stage
    // hides its button.
    GameManager::key_stage = c.lockedStage;
    MainController* hub = Hub();
    // Clicks() counts the sound objects present at the moment, so the sound of a tap is measured
    // as a difference and not as an absolute number.
    int clicks = Clicks();
    (hub->*c.tap)();
    EXPECT_EQ(Clicks(), clicks + 1);  // the sound also when refused
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(hub->OpenScreenAt(c.path), nullptr);
    Leave();

    // A fresh hub, one stage further: the refused visit has been torn down, so nothing it left
    // under the hub can pass for the screen expected here.
    GameManager::key_stage = c.lockedStage + 1;
    hub = Hub();
    (hub->*c.tap)();
    ASSERT_NE(Screen(c.path), nullptr);
    EXPECT_EQ(Screen(c.path)->givenMain, hub);
    EXPECT_EQ(Screen(c.path)->givenPoint, hub->PointHigh());
    Leave();
  }
}

TEST_F(HubRouting, ScreensGoUnderTheirAnchorScaledByTheScreenFactor) {
  GameManager::key_stage = 30;
  SignIn();
  MainController* hub = Hub();
  struct Case {
    Handler tap;
    const char* path;
    bool high;
    bool getsHub;
  };
  // high selects the parent, PointHigh or PointMid. The two purchase screens for coins and keys
  // are handed no hub, so their rows expect a null main.
  const Case cases[] = {
      {&MainController::OnclickSummon, HubPaths::kSummon, false, true},
      {&MainController::OnclickBag, HubPaths::kBag, false, true},
      {&MainController::OnclickPack, HubPaths::kPack, false, true},
      {&MainController::OnclickTalent, HubPaths::kTalent, true, true},
      {&MainController::OnclickVIP, HubPaths::kVip, true, true},
      {&MainController::OnclickAddCoin, HubPaths::kBuyCoin, true, false},
      {&MainController::OnclickAddKey, HubPaths::kBuyKey, true, false},
  };
  // All seven screens are opened on the same hub without closing the one before; an open screen
  // does not block the opening of another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    (hub->*c.tap)();
    ScreenDouble* s = Screen(c.path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->transform().parent(), c.high ? hub->PointHigh() : hub->PointMid());
    // The factor stretches x alone; y and z stay at 1.
    EXPECT_EQ(s->transform().localScale, Vector3(GameManager::aspectRatio, 1, 1));
    EXPECT_EQ(s->setParams, 1);
    // The point handed over is PointHigh even for screens parented to PointMid, so a screen must
    // not take the point it receives for its own parent.
    EXPECT_EQ(s->givenPoint, hub->PointHigh());
    EXPECT_EQ(s->givenMain, c.getsHub ? hub : nullptr);
  }
}

TEST_F(HubRouting, TheDailyRewardOpensTheFirstCycleOrTheLoop) {
  // Count 0 is the first cycle and 1 the loop. Each count gets its own visit, so the screen of the
  // first round is gone when the second checks that it is absent.
  for (int count : {0, 1}) {
    GameManager::countDailyReward = count;
    MainController* hub = Hub();
    hub->OnclickDailyReward();
    EXPECT_NE(Screen(count == 0 ? HubPaths::kDailyReward : HubPaths::kDailyRewardLoop), nullptr);
    EXPECT_EQ(Screen(count == 0 ? HubPaths::kDailyRewardLoop : HubPaths::kDailyReward), nullptr);
    Leave();
  }
}

TEST_F(HubRouting, ADoubleOrQueuedTapOnEachHandlerOpensOneScreenAndAClosedOneOpensAgain) {
  // Stage 30 lies above the highest refusing stage of the gates, 22, and with the sign-in it lets
  // each handler through to its screen.
  GameManager::key_stage = 30;
  SignIn();
  MainController* hub = Hub();
  const auto handlers = ScreenHandlers();

  for (auto [tap, path] : handlers) {
    SCOPED_TRACE(path);
    (hub->*tap)();
    ASSERT_NE(Screen(path), nullptr);
    // Read after the opening tap, so the two ignored taps must account for a rise of exactly 2:
    // the sound plays even when no second screen opens.
    int clicks = Clicks();
    (hub->*tap)();  // the same frame
    Engine::StepFrames(1);
    (hub->*tap)();  // a later frame, while it slides in
    EXPECT_EQ(Clicks(), clicks + 2);
    // A duplicate would be a sibling with the same name, so counting under the screen's own parent
    // finds it; Screen(path) alone returns one object and could not show it.
    EXPECT_EQ(ChildrenNamed(Screen(path)->transform().parent(), Screen(path)->gameObject()->name), 1);
    // A Ref turns false once its object is destroyed, which lets the check after the slide tell
    // the old screen from a new one at the same path.
    Ref<GameObject> first = Screen(path)->gameObject();
    Screen(path)->Close();
    (hub->*tap)();  // sliding out: still open
    // Longer than the quarter second of the slide out, so the closed screen has been destroyed and
    // its path is free for the next tap.
    Engine::StepSeconds(0.3f);
    EXPECT_FALSE(first);
    (hub->*tap)();
    EXPECT_NE(Screen(path), nullptr);
  }
  // The boards of the state folder, which keep their own closing.
  hub->OnclickSetting(0);
  // The second call follows in the same frame; the counts below must still find one board of each
  // kind.
  hub->OnclickSetting(0);
  hub->ShowEnterName();
  hub->ShowEnterName();
  EXPECT_EQ(ChildrenNamed(hub->PointHigh(), hub->OpenScreenAt(HubPaths::kSetting)->name), 1);
  EXPECT_EQ(ChildrenNamed(hub->PointHigh(), hub->OpenScreenAt(HubPaths::kEnterName)->name), 1);
}

// Whatever way a screen goes (here destroyed outright, with no call of its own to the hub), the hub
// refreshes once when it is gone: its dots then follow the state, not before.
TEST_F(HubRouting, ClosingEachScreenRefreshesTheHubOnceWhenItIsGone) {
  GameManager::key_stage = 30;
  SignIn();
  MainController* hub = Hub();
  // Flipped in each round, so the wheel's dot has to change every time. A dot left from the round
  // before would then be caught, which a constant value would not do.
  bool ticket = false;
  for (auto [tap, path] : ScreenHandlers()) {
    SCOPED_TRACE(path);
    (hub->*tap)();
    Engine::StepFrames(1);
    ASSERT_NE(Screen(path), nullptr);
    Ref<GameObject> screen = Screen(path)->gameObject();
    ticket = !ticket;
    GameManager::totalTicketLuckyWheel = ticket ? 1 : 0;
    GameManager::totalCoin += 7;
    // Taken after the saved values have changed and the screen has started, so that any rise from
    // here on belongs to the closing.
    const int before = hub->refreshes();
    Engine::StepFrames(1);
    EXPECT_EQ(hub->refreshes(), before) << "nothing refreshes while the screen is open";
    // The dot still shows the previous round's state: in the first round one ticket has just been
    // given, yet the dot stays dark until the screen is gone.
    EXPECT_EQ(Shown(hub->pointRedLuckyWheel), !ticket);
    // Destroy takes effect with the frame step below, and the hub notices the missing screen
    // within that same frame.
    Destroy(screen.Get());
    Engine::StepFrames(1);
    EXPECT_FALSE(screen);
    EXPECT_EQ(hub->refreshes(), before + 1);
    EXPECT_EQ(Shown(hub->pointRedLuckyWheel), ticket);
    EXPECT_EQ(hub->textCoin->text, std::to_string(GameManager::totalCoin));
    // Two more frames catch a hub that would go on refreshing as long as it sees the screen
    // missing.
    Engine::StepFrames(2);
    EXPECT_EQ(hub->refreshes(), before + 1) << "once";
  }
  // A screen closed by its own slide is refreshed once as well.
  hub->OnclickPub();
  Engine::StepSeconds(0.6f);
  const int before = hub->refreshes();
  Screen(HubPaths::kPub)->Close();
  Engine::StepSeconds(0.3f);
  EXPECT_EQ(Screen(HubPaths::kPub), nullptr);
  EXPECT_EQ(hub->refreshes(), before + 1);
}

TEST_F(HubRouting, AScreenWithoutATemplateShowsTheNextVersionToastAndLogsItsPath) {
  Templates::Clear();
  StateTemplates::Register();
  MainController* hub = Hub();
  // Started after the hub is up, so the warning it finds comes from the tap and not from the
  // start-up.
  LogCapture log;
  hub->OnclickLuckyWheel();
  EXPECT_EQ(ToastText(), Localization::Get("Notification/Notifice_NextVersion"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, HubPaths::kLuckyWheel));
  EXPECT_EQ(hub->OpenScreenAt(HubPaths::kLuckyWheel), nullptr);
}

TEST_F(HubRouting, TheFightButtonLoadsTheWorldMapDirectly) {
  // An empty builder is enough: the test looks at the load request and not at what the scene
  // contains.
  SceneManager::RegisterScene(MenuScenes::kSelectMap, [](Scene&) {});
  std::vector<std::string> requested;
  int id = SceneManager::AddLoadRequestedListener([&](const std::string& n) { requested.push_back(n); });
  Hub()->OnclickFight();
  // The listener holds a reference to the local vector, so it has to be removed before the test
  // returns.
  SceneManager::RemoveListener(id);
  EXPECT_EQ(requested, std::vector<std::string>{MenuScenes::kSelectMap});
}

TEST_F(HubRouting, TheArenaChainChecksStageSignInBlockAndNickname) {
  struct Case {
    const char* name;
    int stage;
    bool signedIn;
    int gems;
    std::string nick;
    const char* opens;  // screen path, or nullptr
    std::string toast;
  };
  // The checks run in the order stage, sign-in, block, nickname, and the first that fails decides
  // the outcome. Each failing row meets the conditions before its own, so its toast or screen
  // points to one step.
  const Case cases[] = {
      {"locked", 22, true, 0, "Mai", nullptr, Locked("2-12")},
      {"not signed in", 23, false, 0, "Mai", HubPaths::kSetting,
       Localization::Get("Notification/Notifice_RequireSignIn")},
      {"blocked by gems", 23, true, 65000, "Mai", nullptr, Localization::Get("Notification/Notifice_BannerPVP")},
      {"no nickname", 23, true, 0, "", HubPaths::kEnterName, ""},
      {"open", 23, true, 0, "Mai", HubPaths::kArena, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::key_stage = c.stage;
    GameManager::isLogin = c.signedIn ? 3 : 0;
    GameManager::userId = c.signedIn ? "u-42" : "";
    GameManager::totalGem = c.gems;
    // The block outlasts a visit, so without this reset the row with 65000 gems would refuse the
    // two rows after it.
    GameManager::isBlock = 0;
    GameManager::tutorial = 5;  // no nickname prompt of its own at start-up
    GameManager::nickName = c.nick;
    MainController* hub = Hub();
    hub->OnclickArena();
    EXPECT_EQ(ToastText(), c.toast);
    // All three paths are checked in each row, so a row that opens its screen and a second one as
    // well fails too.
    for (const char* path : {HubPaths::kSetting, HubPaths::kEnterName, HubPaths::kArena})
      EXPECT_EQ(hub->OpenScreenAt(path) != nullptr, c.opens != nullptr && std::string(c.opens) == path) << path;
    if (c.opens != nullptr && std::string(c.opens) == HubPaths::kSetting) {
      auto* setting = hub->OpenScreenAt(HubPaths::kSetting)->GetComponent<SystemSetting>();
      EXPECT_TRUE(setting->boardLogin->activeSelf());  // on its sign-in page
      EXPECT_EQ(setting->main(), hub);
    }
    Leave();
  }
  // Blocked by the gems once, blocked for the rest of the run even after spending them.
  GameManager::totalGem = 65000;
  // No tap is needed to set the block: being in the hub with 65000 gems is enough. The next visit
  // has 10 gems, a sign-in and a nickname, so the block alone can refuse it.
  Hub();
  Leave();
  GameManager::totalGem = 10;
  Hub()->OnclickArena();
  EXPECT_EQ(ToastText(), Localization::Get("Notification/Notifice_BannerPVP"));
}

// There is no SignIn() here, so the arena tap passes the stage gate at 23 and stops at the sign-in
// step. The board already open must be reused, which the count of 1 confirms.
TEST_F(HubRouting, TheArenaTurnsAnOpenSettingsBoardToItsSignInPage) {
  GameManager::key_stage = 23;
  MainController* hub = Hub();
  hub->OnclickSetting(0);
  auto* setting = hub->OpenScreenAt(HubPaths::kSetting)->GetComponent<SystemSetting>();
  EXPECT_FALSE(setting->boardLogin->activeSelf());
  hub->OnclickArena();
  EXPECT_TRUE(setting->boardLogin->activeSelf());
  EXPECT_EQ(ChildrenNamed(hub->PointHigh(), setting->gameObject()->name), 1);
}

TEST_F(HubRouting, TheArenaHandBackReopensTheLobbyOnce) {
  GameManager::key_stage = 30;
  SignIn();
  // A one-time request read when the hub starts: opening the lobby sets it back to 0, so the
  // second visit opens nothing.
  GameManager::nextArena = 1;
  Hub();
  EXPECT_NE(Screen(HubPaths::kArena), nullptr);
  EXPECT_EQ(GameManager::nextArena, 0);
  Leave();
  Hub();
  EXPECT_EQ(Screen(HubPaths::kArena), nullptr);
}

TEST_F(HubRouting, AnAutomaticOpenOfAScreenWithoutATemplateOnlyLogsAndKeepsItsFlag) {
  Templates::Clear();
  StateTemplates::Register();
  GameManager::key_stage = 30;
  SignIn();
  GameManager::nextArena = 1;
  GameManager::promotionFeature[1] = 1;
  GameManager::countMain = 1;  // this visit is the second: an offer is due
  // Started before the hub is built, because these warnings are written while it starts.
  LogCapture log;
  MainController* hub = Hub();
  // A flag is used up by a successful opening alone. With no screen to show, the arena request,
  // the waiting feature and the offer records all keep their values.
  EXPECT_EQ(GameManager::nextArena, 1);
  EXPECT_EQ(GameManager::promotionFeature[1], 1);
  EXPECT_EQ(GameManager::promoPackage, std::vector<int>(5, 0));
  EXPECT_EQ(hub->_idPromo, -1);
  // A tap on a missing screen shows the next-version toast; an opening the player did not ask for
  // stays silent.
  EXPECT_EQ(ToastText(), "");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, HubPaths::kArena));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, HubPaths::kValueGift));
}

TEST_F(HubRouting, OffersArePromotedOnEverySecondVisitSkippingTheBoughtStarterOffer) {
  // Stage 9 is the first at which visits count towards an offer. The starter offer is marked as
  // bought, so its turn passes to the next one within the same visit.
  GameManager::key_stage = 9;
  GameManager::starterPack = 1;
  std::vector<const char*> opened;
  const char* const offers[] = {HubPaths::kStarterPack, HubPaths::kWeaponPack, HubPaths::kGemPackage, HubPaths::kPack,
                                HubPaths::kBattlePass};
  // Four offers remain, due on visits 2, 4, 6 and 8. The further visits up to 12 show that the
  // round does not start again.
  for (int visit = 1; visit <= 12; ++visit) {
    MainController* hub = Hub();
    const char* seen = nullptr;
    for (const char* path : offers)
      if (Screen(path) != nullptr) seen = path;
    opened.push_back(seen);
    // Hidden because the offer is bought; by stage alone the button would show from 8 on at the
    // latest.
    EXPECT_FALSE(Shown(hub->btnStarterPack));
    Leave();
  }
  const std::vector<const char*> expected = {nullptr, HubPaths::kWeaponPack, nullptr, HubPaths::kGemPackage,
                                             nullptr, HubPaths::kPack,       nullptr, HubPaths::kBattlePass,
                                             nullptr, nullptr,               nullptr, nullptr};
  // The elements are pointers, so this compares addresses and not text. It works because both
  // sides take them from the same HubPaths constants.
  EXPECT_EQ(opened, expected);
}

TEST_F(HubRouting, NoOfferIsPromotedBeforeStageNine) {
  GameManager::key_stage = 8;
  for (int visit = 1; visit <= 3; ++visit) {
    Hub();
    // Visits below stage 9 are not counted at all, so the rhythm of every second visit begins from
    // zero once that stage is reached.
    EXPECT_EQ(GameManager::countMain, 0);
    Leave();
  }
}

TEST_F(HubRouting, OneWaitingFeatureIsPromotedPerVisit) {
  // 1 marks a waiting feature and 2 one that has been promoted. The first waiting entry is taken
  // on each visit, so three visits use up the three and the fourth opens nothing.
  GameManager::promotionFeature = {1, 1, 1, 0, 0, 0};
  const char* const expected[] = {HubPaths::kDailyReward, HubPaths::kValueGift, HubPaths::kLuckyWheel, nullptr};
  for (const char* path : expected) {
    Hub();
    for (const char* p : {HubPaths::kDailyReward, HubPaths::kValueGift, HubPaths::kLuckyWheel})
      EXPECT_EQ(Screen(p) != nullptr, path != nullptr && std::string(p) == path) << p;
    Leave();
  }
  // The extra parentheses keep the commas inside the braces from being read as separators of the
  // macro's arguments.
  EXPECT_EQ(GameManager::promotionFeature, (std::vector<int>{2, 2, 2, 0, 0, 0}));
}

TEST_F(HubRouting, ThePlayerWithoutANameIsAskedForOneAfterTheTutorial) {
  // The two values lie on either side of the edge: 10 does not ask yet, 11 does.
  for (int tutorial : {10, 11}) {
    GameManager::tutorial = tutorial;
    GameManager::nickName = "";
    MainController* hub = Hub();
    gk::GameObject* dialog = hub->OpenScreenAt(HubPaths::kEnterName);
    EXPECT_EQ(dialog != nullptr, tutorial == 11);
    if (dialog != nullptr) EXPECT_EQ(dialog->GetComponent<EnterYourName>()->main(), hub);
    Leave();
  }
}

TEST_F(HubRouting, ButtonsAreHiddenOrShownByStageOncePerVisit) {
  struct Case {
    int stage;
    bool starter, daily, value, wheel, monthly, talent;
    std::array<bool, 5> plates;
  };
  // Sample stages, not exact thresholds: each row adds something to the row before. From 8 to 12,
  // for instance, the monthly button and the plates 1 and 2 appear.
  const Case cases[] = {
      {1, false, false, false, false, false, false, {false, false, false, false, false}},
      {4, false, true, true, false, false, false, {true, false, false, false, false}},
      {8, true, true, true, true, false, false, {true, false, false, false, false}},
      {12, true, true, true, true, true, false, {true, true, true, false, false}},
      {23, true, true, true, true, true, true, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    GameManager::key_stage = c.stage;
    MainController* hub = Hub();
    EXPECT_EQ(Shown(hub->btnStarterPack), c.starter);
    EXPECT_EQ(Shown(hub->btnWeaponPack), c.starter);
    EXPECT_EQ(Shown(hub->btnDailyGift), c.daily);
    EXPECT_EQ(Shown(hub->btnValueGift), c.value);
    EXPECT_EQ(Shown(hub->btnLuckyWheel), c.wheel);
    EXPECT_EQ(Shown(hub->btnMonthlyPackage), c.monthly);
    EXPECT_EQ(Shown(hub->btnTalent), c.talent);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(hub->bgName[i]), c.plates[i]) << i;
    EXPECT_FALSE(Shown(hub->bgSoulStone));
    // Independent of the stage: the fixture's tutorial value of 20 keeps the top bar visible, and
    // 6 hides it below.
    EXPECT_TRUE(Shown(hub->btnAllTop));
    Leave();
  }
  GameManager::tutorial = 6;
  EXPECT_FALSE(Shown(Hub()->btnAllTop));
  Leave();
  // 9 names no tutorial stage (only a damaged save holds it): read as finished, the bar shows.
  GameManager::tutorial = 9;
  EXPECT_TRUE(Shown(Hub()->btnAllTop));
}

TEST_F(HubRouting, TheHeroListShowsTheSoulStoneCounterAndTheHeroDotHidesIt) {
  MainController* hub = Hub();
  hub->OnclickHero();
  EXPECT_TRUE(Shown(hub->bgSoulStone));
  // Called while the hero screen is still open: refreshing the dot is what hides the counter,
  // without waiting for the screen to close.
  hub->SetPointRedHero();
  EXPECT_FALSE(Shown(hub->bgSoulStone));
}

TEST_F(HubRouting, CountersNicknameVipAndAvatarShowTheSavedValues) {
  GameManager::totalCoin = 1234;
  GameManager::totalGem = 56;
  GameManager::totalKeySummon = 7;
  GameManager::totalSoulStone = 89;
  GameManager::avatar = 3;
  DataController::GetInfoVip()->levelVIP = 2;
  MainController* hub = Hub();
  Engine::StepFrames(1);
  EXPECT_EQ(hub->textCoin->text, "1234");
  EXPECT_EQ(hub->textGem->text, "56");
  EXPECT_EQ(hub->textKeySummon->text, "7");
  EXPECT_EQ(hub->textSoulStone->text, "89");
  EXPECT_EQ(hub->textNickName->text, "Mai");
  EXPECT_EQ(hub->textVIP->text, "VIP 2");
  EXPECT_EQ(SpritePath(hub->imgAvatar.Get()), "ImageAvatar/head_icon3");
  // The bag holds 50 slots plus a bonus from the VIP table; with a level that cannot be used, the
  // 50 remain alone.
  EXPECT_EQ(GameManager::totalSlotBag, 50 + GameManager::dataPrivilegesVIP[1][1]);
  // The value is changed directly, with no call to the hub; the label follows on the next frame.
  GameManager::totalGem = 57;
  Engine::StepFrames(1);
  EXPECT_EQ(hub->textGem->text, "57");
}

TEST_F(HubRouting, BadSavedIndexesFallBackAndSayWhy) {
  GameManager::avatar = 99;
  DataController::GetInfoVip()->levelVIP = 12;
  // Both indexes are read while the hub starts, so the capture has to be in place before it is
  // built.
  LogCapture log;
  MainController* hub = Hub();
  EXPECT_EQ(SpritePath(hub->imgAvatar.Get()), "ImageAvatar/head_icon0");
  EXPECT_EQ(GameManager::totalSlotBag, 50);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "avatar 99"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "VIP level 12"));
}

TEST_F(HubRouting, TheTutorialButtonsReturnToTheirHomeParents) {
  MainController* hub = Hub();
  // Moves both buttons away from home by hand and enlarges one. Coming back must restore the hero
  // button's scale as well as its parent, or it would stay at double size.
  hub->btnSummon->transform().SetParent(hub->PointHigh());
  hub->btnHero->transform().SetParent(hub->PointHigh());
  hub->btnHero->transform().localScale = {2, 2, 1};
  hub->BtnSummonComeBack();
  hub->BtnHeroComeBack();
  EXPECT_EQ(hub->btnSummon->transform().parent(), &hub->pointBg->transform());
  EXPECT_EQ(hub->btnHero->transform().parent(), &hub->pointBtnLowerLeft->transform());
  EXPECT_EQ(hub->btnHero->transform().localScale, Vector3(1, 1, 1));
}

}  // namespace
