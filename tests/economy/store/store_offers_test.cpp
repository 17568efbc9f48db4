// The store gateway and the offers it grants: each purchase id granted once, refusals, the title
// screen's grants, the offer panels and the monthly package's days.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "economy/EconomyTemplates.h"
#include "economy/offers/BuyGem.h"
#include "economy/offers/FirstPurchase.h"
#include "economy/offers/GemPackage.h"
#include "economy/offers/OfferGrants.h"
#include "economy/offers/OneTimeOffer.h"
#include "economy/offers/SystemPack.h"
#include "economy/store/StoreController.h"
#include "state/calendar/CalendarDays.h"
#include "platform/core/Paths.h"
#include "state/save/SaveGameController.h"
#include "state/tables/CSVReader.h"
#include "state/scenes/MenuController.h"
#include "tests/menu/hub_support.h"

using G = GameManager;

namespace {

// Sends purchase completions and refusals from a fake store through the store gateway and checks
// what reaches the game state, the saved data and the open panels. A panel starts a purchase, the
// grant waits for the completion, and the purchase id goes into a saved ledger so that a repeated
// notice pays nothing. Purchases still unfinished at the store are picked up by the title screen.
// Some tests call OfferGrants directly, which bypasses the ledger and leaves just the offers' own
// rules. The hub must be made before a panel is opened.
class StoreOffersTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    gk::SetAssetsDir(std::filesystem::path(GK_SOURCE_DIR) / "assets");
    gk::GameObject* csv = gk::GameObject::Create("CSVReader");
    // The object stays inactive until the reader has its assets, so that it starts up with the
    // tables assigned. The rows are copied out after that, and the offers depend on them.
    csv->SetActive(false);
    csv->AddComponent<CSVReader>()->SetShippedAssets();
    csv->SetActive(true);
    TitleStartup::CopyCsvRows();
    EconomyTemplates::Register();
    StoreController::MakeAtStartup();
    gk::Engine::StepFrames(1);
    G::key_stage = 20;  // every offer button shown
  }
  void TearDown() override {
    // Title() sets this static flag, and it would otherwise carry over into the next test.
    MenuController::startupDone = false;
    HubTest::TearDown();
  }
  gk::TestStore& Store() { return *services.store; }
  static int VipPoints() { return DataController::GetInfoVip()->pointVIP; }
  static gk::GameObject* Child(gk::Component* panel, const std::string& path) {
    gk::Transform* t = panel->transform().Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  // Goes through the button, so a disabled one fails here, unlike a direct call to the panel's
  // handler. The assertions leave this helper only; the calling test runs on.
  static void Press(gk::Component* panel, const std::string& path) {
    gk::GameObject* go = Child(panel, path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->GetComponent<gk::Button>()->Click()) << path;
  }
  template <class Panel>
  Panel* Open(const std::string& path, void (MainController::*opener)()) {
    (hub_.Get()->*opener)();
    // One frame is enough to find the panel, but a closing panel needs its slide-out stepped
    // before it is gone. hub_ must already be set when this is called.
    gk::Engine::StepFrames(1);
    gk::GameObject* go = hub_->OpenScreenAt(path);
    return go != nullptr ? go->GetComponent<Panel>() : nullptr;
  }
  // The title screen shown, its start-up done.
  MenuController* Title() {
    G::key_language = 0;  // no first-run language choice
    gk::GameObject* go = gk::GameObject::Create("MenuController");
    auto* title = go->AddComponent<MenuController>();
    title->pointParent = Point();
    // Set after the component is added and before a frame is stepped, so the first frame already
    // sees the start-up as done.
    MenuController::startupDone = true;
    return title;
  }
};

// [SECTION] Once per purchase id

TEST_F(StoreOffersTest, AGemPackIsGrantedOncePerPurchaseIdWhateverTheNoticesRepeat) {
  Hub();
  auto* panel = Open<BuyGem>(HubPaths::kBuyGem, &MainController::OnclickAddGem);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Child(panel, "Frame/Board/Pack3/BtnBuy/Price")->GetComponent<gk::Text>()->text, "$9.99");
  const int gems = G::totalGem;
  Press(panel, "Frame/Board/Pack3/BtnBuy");
  Press(panel, "Frame/Board/Pack3/BtnBuy");  // a double tap while the store answers: one purchase
  EXPECT_EQ(Store().purchases, std::vector<std::string>{"gridkeep.gems.3"});
  EXPECT_EQ(G::totalGem, gems);  // nothing before the completion

  Store().FireCompleted("gridkeep.gems.3", "p1");
  // The first purchase of a pack is doubled: 2 * 3300 = 6600. The VIP points are not doubled and
  // stay at 1000 per purchase.
  EXPECT_EQ(G::totalGem, gems + 6600);
  EXPECT_EQ(VipPoints(), 1000);
  EXPECT_FALSE(Child(panel, "Frame/Board/Pack3/FirstPurchase")->activeSelf());
  EXPECT_TRUE(Child(panel, "Frame/Board/Pack0/FirstPurchase")->activeSelf());  // badges are per pack
  EXPECT_TRUE(StoreController::IsGranted("p1"));
  EXPECT_TRUE(Store().finished.empty());  // not before the grant's frame has committed
  // Repeated twice, once in the frame of the grant and once after the store was told it is
  // finished. Both must be caught by the id, and both must still leave nothing unfinished at the
  // store.
  Store().FireCompleted("gridkeep.gems.3", "p1");
  gk::Engine::StepFrames(2);
  Store().FireCompleted("gridkeep.gems.3", "p1");
  gk::Engine::StepFrames(2);
  EXPECT_EQ(G::totalGem, gems + 6600);
  EXPECT_EQ(VipPoints(), 1000);
  EXPECT_EQ(Store().finished.front(), "p1");
  EXPECT_TRUE(Store().unfinished.empty());

  // A new id is a new purchase. The doubling is used up, so it pays 3300, and the VIP points rise
  // by the same 1000 again.
  Press(panel, "Frame/Board/Pack3/BtnBuy");
  Store().FireCompleted("gridkeep.gems.3", "p2");
  EXPECT_EQ(G::totalGem, gems + 6600 + 3300);
  EXPECT_EQ(VipPoints(), 2000);
  EXPECT_EQ(StoreController::GrantedIds(), (std::vector<std::string>{"p1", "p2"}));
}

TEST_F(StoreOffersTest, ARefusalToastsUnderThePanelAndGrantsNothing) {
  Hub();
  auto* panel = Open<StarterPack>(HubPaths::kStarterPack, &MainController::OnclickStarterPack);
  ASSERT_NE(panel, nullptr);
  Press(panel, "Frame/Board/BtnBuy");
  // A refusal has to release the pending purchase as well as show the toast; if it stayed pending,
  // the next press would be taken for a double tap and start nothing.
  Store().FireRefused("gridkeep.starter", "Cancelled");
  EXPECT_EQ(ToastText(), Term(StoreController::kRefusedTerm));
  EXPECT_EQ(G::starterPack, 0);
  EXPECT_TRUE(Child(panel, "Frame/Board/BtnBuy")->activeSelf());
  Press(panel, "Frame/Board/BtnBuy");  // the refusal ended the purchase: a new one can start
  EXPECT_EQ(Store().purchases.size(), 2u);
}

TEST_F(StoreOffersTest, TheGrantAndItsIdAreSavedTogetherAndARestartGrantsNothingMore) {
  Hub();
  auto* panel = Open<SystemPack>(HubPaths::kPack, &MainController::OnclickPack);
  ASSERT_NE(panel, nullptr);
  panel->OnclickBuyPackTech(3);
  Store().FireCompleted("gridkeep.pack.talent.3", "t1");
  // Reading the saved value before a frame is stepped shows that the grant is written at once. If
  // the ledger were saved without it, a restart would lose the purchase; the other way round it
  // would pay twice.
  EXPECT_EQ(gk::Prefs().GetInt("totalPointTalent", -1), 30);  // written with the grant, same frame
  // A restart before the store was told: the saved state comes back and the title sees the
  // purchase still with the store.
  Leave();
  // Clears the state in memory, so the 30 points read after loading can come only from the save.
  ResetGameState();
  SaveGameController::LoadGame();
  EXPECT_EQ(G::totalPointTalent, 30);
  // The title finds t1 still at the store, recognises the id in the loaded ledger and just
  // finishes it. A second grant would make 60 points.
  Title();
  gk::Engine::StepFrames(2);
  EXPECT_EQ(G::totalPointTalent, 30);
  ASSERT_FALSE(Store().finished.empty());
  EXPECT_EQ(Store().finished.back(), "t1");
  EXPECT_TRUE(Store().unfinished.empty());
}

TEST_F(StoreOffersTest, ADamagedLedgerIsKeptAsideAndTheNextGrantStartsAFreshOne) {
  // The text is cut off, so even the readable p1 is not taken over: the new ledger holds p2 alone
  // and the old text is kept under the damaged key. The grant itself must not fail because of it.
  gk::Prefs().SetString(StoreController::kGrantedKey, "[\"p1\", broken");
  gk::LogCapture log;
  const int gems = G::totalGem;
  Store().FireCompleted("gridkeep.gems.0", "p2");
  EXPECT_EQ(G::totalGem, gems + 600);
  EXPECT_EQ(gk::Prefs().GetString(SaveGameController::DamagedKey(StoreController::kGrantedKey)), "[\"p1\", broken");
  EXPECT_EQ(StoreController::GrantedIds(), std::vector<std::string>{"p2"});
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, StoreController::kGrantedKey));
}

// [SECTION] The title screen

TEST_F(StoreOffersTest, TheTitleGrantsWhatAnEarlierRunLeftUnfinishedOnceWithItsVipPoints) {
  // Two known products and one without a grant. The known ones are paid and finished in order,
  // while k3 is left unfinished at the store.
  Store().unfinished = {{"gridkeep.gems.2", "k1"}, {"gridkeep.pack.hero.0", "k2"}, {"gridkeep.unknown", "k3"}};
  auto tierOne = DataController::GetInfoHeroByType(0, 2, 1);
  tierOne->isUnlock = 0;
  const int souls = DataController::GetInfoHeroByType(0, 2, 2)->soul;
  const int gems = G::totalGem;
  gk::GameObject* title = Title()->gameObject();
  gk::Engine::StepFrames(3);
  // Pack 2 pays 1600, doubled as a first purchase to 3200. The 600 VIP points are 500 for the gems
  // and 100 for the hero pack.
  EXPECT_EQ(G::totalGem, gems + 3200);
  EXPECT_EQ(VipPoints(), 500 + 100);
  EXPECT_EQ(tierOne->isUnlock, 1);  // the title's soldier pack hands over the tier-1 soldier
  EXPECT_EQ(DataController::GetInfoHeroByType(0, 2, 2)->soul, souls + 15);
  EXPECT_EQ(Store().finished, (std::vector<std::string>{"k1", "k2"}));  // the unknown one stays
  // A completion heard while the title is shown is granted there at once, with its pop-ups.
  Store().FireCompleted("gridkeep.pack.material.0", "k4");
  EXPECT_EQ(G::totalGem, gems + 3200 + 100);
  // Later in the hub's gem panel, pack 2 is no longer doubled: the counter is shared.
  gk::Destroy(title);
  gk::Engine::StepFrames(1);
  Hub();
  auto* panel = Open<BuyGem>(HubPaths::kBuyGem, &MainController::OnclickAddGem);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Child(panel, "Frame/Board/Pack2/FirstPurchase")->activeSelf());
  Press(panel, "Frame/Board/Pack2/BtnBuy");
  Store().FireCompleted("gridkeep.gems.2", "k5");
  // The same pack bought from the hub now pays the plain 1600, because the title's grant already
  // used up the doubling.
  EXPECT_EQ(G::totalGem, gems + 3200 + 100 + 1600);
}

TEST_F(StoreOffersTest, APackTakenInTheShopAddsSoulsOnlyAndShowsSoldOut) {
  Hub();
  auto tierOne = DataController::GetInfoHeroByType(2, 4, 1);
  // Locked beforehand, to show the difference from the title: there the same kind of pack unlocks
  // the tier-1 soldier, here it adds only the 15 souls to the other record.
  tierOne->isUnlock = 0;
  const int souls = DataController::GetInfoHeroByType(2, 4, 2)->soul;
  auto* panel = Open<SystemPack>(HubPaths::kPack, &MainController::OnclickPack);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->selectedTab, 2);
  EXPECT_TRUE(Child(panel, "Frame/Board/Page2")->activeSelf());
  EXPECT_FALSE(Child(panel, "Frame/Board/Page0")->activeSelf());
  const int coins = G::totalCoin;
  const std::vector<int> classBefore = G::materialClass;
  const int level0 = G::materialLevelUp[0];
  panel->OnclickBuyPackSoldier(2);
  Store().FireCompleted("gridkeep.pack.hero.2", "s1");
  EXPECT_EQ(DataController::GetInfoHeroByType(2, 4, 2)->soul, souls + 15);
  EXPECT_EQ(tierOne->isUnlock, 0);
  EXPECT_EQ(G::materialClass[2], classBefore[2] + 15);
  EXPECT_EQ(G::materialLevelUp[0], level0 + 3);
  EXPECT_EQ(G::totalCoin, coins + 5000);
  EXPECT_EQ(VipPoints(), 100);
  EXPECT_TRUE(Child(panel, "Frame/Board/Page0/Pack2/SoldOut")->activeSelf());
  EXPECT_FALSE(panel->btnPackage[2]->interactable);
  // Selling out is per pack, so the other ten buttons must stay usable.
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(panel->btnPackage[static_cast<size_t>(i)]->interactable) << i;
  // The handler is called directly, past the disabled button, so the panel itself has to refuse a
  // pack that is sold out.
  panel->OnclickBuyPackSoldier(2);  // sold out: no purchase starts
  EXPECT_EQ(Store().purchases.size(), 1u);
}

// [SECTION] The grants, as tables

TEST_F(StoreOffersTest, EachOfferGivesItsBundle) {
  using Read = int (*)();
  // Lambdas without captures, so they fit a plain function pointer and read the counter at the
  // moment of the call, before and after the grant.
  const Read gem = [] { return G::totalGem; }, coin = [] { return G::totalCoin; }, key = [] { return G::totalKeySummon; };
  const Read book = [] { return G::totalBookSkills; }, talent = [] { return G::totalPointTalent; };
  const Read tool0 = [] { return G::toolGame[0]; }, tool3 = [] { return G::toolGame[3]; };
  const Read stone = [] { return G::totalSoulStone; }, raid = [] { return G::totalTicketRaid; };
  const Read level4 = [] { return G::materialLevelUp[4]; }, medal = [] { return G::totalMedal; };
  const Read wheel = [] { return G::totalTicketLuckyWheel; };
  struct Case {
    const char* product;
    std::vector<std::pair<Read, int>> gains;
    int vip;
  };
  // A row lists the gains to check and the VIP points. Beginner gives the same counters as weapon
  // but no VIP points, and these two also add an item to the bag.
  const Case cases[] = {
      {"gridkeep.starter", {{key, 8}, {book, 3}, {gem, 100}, {coin, 5000}}, 300},
      {"gridkeep.weapon", {{tool0, 10}, {tool3, 10}, {gem, 100}, {coin, 5000}}, 300},
      {"gridkeep.beginner", {{tool0, 10}, {tool3, 10}, {gem, 100}, {coin, 5000}}, 0},
      {"gridkeep.firstpurchase", {{gem, 100}, {coin, 3000}, {talent, 3}, {stone, 3}}, 0},
      {"gridkeep.monthly", {{gem, 750}, {talent, 15}, {raid, 15}}, 300},
      {"gridkeep.pack.material.4", {{level4, 20}, {key, 25}, {gem, 1500}, {coin, 80000}}, 400},
      {"gridkeep.pack.talent.1", {{talent, 8}, {medal, 400}, {gem, 200}, {book, 5}}, 100},
      {"gridkeep.pack.dragon.1", {{key, 8}, {wheel, 5}, {coin, 20000}}, 300},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Every row starts from a fresh state, otherwise VIP points and one-time flags from earlier
    // rows would change the result. The records must be created again before the counters are
    // read.
    ResetGameState();
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();
    std::vector<int> before;
    for (auto& [read, gain] : c.gains) before.push_back(read());
    const int items = static_cast<int>(DataController::ItemBags.size());
    const int nextId = G::countListItem;
    // The number makes the purchase id unique per row; a repeated id would be treated as already
    // granted.
    Store().FireCompleted(c.product, "b" + std::to_string(++n));
    for (size_t i = 0; i < c.gains.size(); ++i) EXPECT_EQ(c.gains[i].first() - before[i], c.gains[i].second) << c.product << " " << i;
    EXPECT_EQ(VipPoints(), c.vip) << c.product;
    const bool item = std::string(c.product) == "gridkeep.weapon" || std::string(c.product) == "gridkeep.beginner";
    ASSERT_EQ(static_cast<int>(DataController::ItemBags.size()), items + (item ? 1 : 0)) << c.product;
    if (item) {
      const auto& added = DataController::ItemBags.back();
      EXPECT_EQ(added->colour, 4);
      EXPECT_EQ(added->typeClassHero, -1);
      EXPECT_EQ(added->id, nextId);
      EXPECT_EQ(G::countListItem, nextId + 1);
    }
  }
  // Counted over the whole loop, so exactly one row may remove the ads.
  EXPECT_EQ(services.ads->removeAdsCalls, 1);  // the first-purchase gift
  // The state is reset for each row, so this reads what the last row left behind. The dragon pack
  // has to stay last in the table.
  EXPECT_EQ(DataController::GetInfoDragonByType(4)->soul, 3);
}

TEST_F(StoreOffersTest, PackShopEdgeCases) {
  // Hero packs 5, 6 and 8 add their class materials at index 0.
  for (int pack : {5, 6, 8}) {
    const int before = G::materialClass[0];
    // Calling the grant directly involves no purchase id, so nothing but the pack's own rules
    // decides what is paid.
    OfferGrants::SoldierPack(pack, {});
    EXPECT_EQ(G::materialClass[0], before + 30) << pack;
  }
  // Talent pack 3 twice.
  ResetGameState();
  TitleStartup::CreateDefaultRecords();
  OfferGrants::TalentPack(3, {});
  OfferGrants::TalentPack(3, {});
  // A talent pack can be taken again and pays in full each time: 2 * 30 points.
  EXPECT_EQ(G::totalPointTalent, 60);
  EXPECT_EQ(G::totalMedal, 1600);
  EXPECT_EQ(G::totalGem, 100 + 1000);
  EXPECT_EQ(G::totalSoulStone, 12);
  EXPECT_EQ(VipPoints(), 500);
  // A material pack raises only its own level-up material.
  const std::vector<int> before = G::materialLevelUp;
  OfferGrants::MaterialPack(2, {});
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(G::materialLevelUp[i] - before[i], i == 2 ? 20 : 0) << i;
  // A one-time offer granted again pays nothing.
  OfferGrants::Starter({});
  // Read after the first grant, so the second must add nothing. No purchase id is involved here;
  // the offer's own taken mark stops it.
  const int gems = G::totalGem;
  OfferGrants::Starter({});
  EXPECT_EQ(G::totalGem, gems);
  // Counters stop at the 32-bit top.
  G::totalGem = 2147483000;
  // Only 647 gems fit below the top, so the pack has to be cut off at 2147483647 instead of
  // wrapping to a negative number.
  OfferGrants::GemPack(6, {});
  EXPECT_EQ(G::totalGem, 2147483647);
}

// [SECTION] Panels

TEST_F(StoreOffersTest, TheStarterCountdownAndItsTakeButton) {
  // Ten hours into a 48-hour window leaves 38:00:00, and the immediate first tick shows 37:59:59.
  // The weapon offer at 80 hours is past its window and stops at zero.
  G::saveTimeStarterPack = (hubtest::Noon() - gk::TimeSpan::FromHours(10)).ToBinaryText();
  G::saveTimeWeaponPack = (hubtest::Noon() - gk::TimeSpan::FromHours(80)).ToBinaryText();
  Hub();
  auto* starter = Open<StarterPack>(HubPaths::kStarterPack, &MainController::OnclickStarterPack);
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->textTime->text, "37:59:59");
  gk::Engine::StepSeconds(1.0f);
  EXPECT_EQ(starter->textTime->text, "37:59:58");
  auto* weapon = Open<WeaponPack>(HubPaths::kWeaponPack, &MainController::OnclickWeaponPack);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->textTime->text, "00:00:00");  // past its window, still on offer
  EXPECT_TRUE(weapon->btnBuy->activeSelf());

  Press(starter, "Frame/Board/BtnBuy");
  Store().FireCompleted("gridkeep.starter", "w1");
  EXPECT_EQ(G::starterPack, 1);
  EXPECT_FALSE(starter->btnBuy->activeSelf());
  // The purchase hides the panel's own button at once, but the hub's button stays until the panel
  // is closed.
  EXPECT_TRUE(Shown(hub_->btnStarterPack));
  starter->OnclickClose();
  gk::Engine::StepSeconds(0.5f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kStarterPack), nullptr);
  EXPECT_FALSE(Shown(hub_->btnStarterPack));
}

TEST_F(StoreOffersTest, TheFirstPurchaseGiftCollectedTwiceInOneOpeningPaysOnce) {
  Hub();
  auto* gift = Open<FirstPurchase>(HubPaths::kFirstPurchase, &MainController::OnclickFirstPurchase);
  ASSERT_NE(gift, nullptr);
  const int gems = G::totalGem;
  gift->OnclickCollect();
  Store().FireCompleted("gridkeep.firstpurchase", "f1");
  gift->OnclickCollect();
  // The new id is not in the ledger, so the gift's own collected mark has to stop this one. The
  // second collect above started no purchase either, which leaves one in the store's list.
  Store().FireCompleted("gridkeep.firstpurchase", "f2");  // even a second paid notice pays nothing
  EXPECT_EQ(G::totalGem, gems + 100);
  EXPECT_EQ(Store().purchases.size(), 1u);
  EXPECT_FALSE(gift->buttonCollect->activeSelf());
  EXPECT_FALSE(Shown(hub_->btnFirstPurchase));
  EXPECT_TRUE(services.ads->AdsRemoved());
}

TEST_F(StoreOffersTest, TheBeginnerButtonShowsFromEightStagesUntilTaken) {
  G::key_stage = 7;
  Hub();
  EXPECT_FALSE(Shown(hub_->btnBeginnerPack));
  // The hub is left and made again between the two values, so the button is judged afresh: 7
  // stages hide it and 8 show it.
  Leave();
  G::key_stage = 8;
  Hub();
  EXPECT_TRUE(Shown(hub_->btnBeginnerPack));
  auto* offer = Open<BeginnerPack>(HubPaths::kBeginnerPack, &MainController::OnclickBeginnerPack);
  ASSERT_NE(offer, nullptr);
  offer->OnclickBuy();
  Store().FireCompleted("gridkeep.beginner", "g1");
  offer->OnclickClose();
  gk::Engine::StepSeconds(0.5f);
  EXPECT_FALSE(Shown(hub_->btnBeginnerPack));
}

// [SECTION] The monthly package's days

TEST_F(StoreOffersTest, TheMonthlyPackagePaysEachCalendarDayUpToItsDaysLeft) {
  struct Case {
    gk::DateTime taken;
    int daysLeft;  // after the taking, as set up
    gk::DateTime opened;
    int gems, left;
  };
  auto D = [](int y, int m, int d) { return gk::DateTime::FromParts(y, m, d, 9, 0, 0, gk::DateTimeKind::Local); };
  // A day pays 175 gems, for at most the days left: ten days away pay 1750 and leave 20, but with
  // three left they pay 525 and leave 0. The last two rows cross New Year, where the day number
  // falls (27 December is day 361, 6 January is day 6), so the saved year is needed to count the
  // ten days.
  const Case cases[] = {
      {D(2026, 3, 14), 30, D(2026, 3, 14), 0, 30},     // the day of taking pays nothing
      {D(2026, 3, 14), 30, D(2026, 3, 15), 175, 29},
      {D(2026, 3, 14), 30, D(2026, 3, 24), 1750, 20},  // ten days away
      {D(2026, 3, 14), 3, D(2026, 3, 24), 525, 0},     // three left, ten away: ends
      {D(2024, 12, 31), 30, D(2025, 1, 1), 175, 29},   // a leap year's last day, then New Year
      {D(2025, 12, 27), 30, D(2026, 1, 6), 1750, 20},
  };
  for (const Case& c : cases) {
    ResetGameState();
    TitleStartup::CreateDefaultRecords();
    G::tutorial = 20;
    G::nickName = "Mai";
    gk::TrustedClock::SetNowForTests(c.taken);
    OfferGrants::MonthlyGems({});
    // The grant sets the days itself, so the row's value is written after it. The gems are read
    // later still, which keeps the 750 paid on taking out of the comparison.
    G::saveTimeMonthlyPackage = c.daysLeft;
    G::saveDay = c.taken.DayOfYear();
    HubCalendar::SetSaveYear(c.taken.Year());
    const int gems = G::totalGem;
    gk::TrustedClock::SetNowForTests(c.opened);
    // Opening the hub with the clock moved on is what pays the missed days.
    Hub();
    EXPECT_EQ(G::totalGem - gems, c.gems) << c.opened.ToString();
    EXPECT_EQ(G::saveTimeMonthlyPackage, c.left) << c.opened.ToString();
    Leave();
  }
}

TEST_F(StoreOffersTest, TheMonthlyPanelShowsTheTakeButtonOrTheDaysAndARunningPackageGainsThirtyDays) {
  Hub();
  auto* panel = Open<GemPackage>(HubPaths::kGemPackage, &MainController::OnclickGemPackage);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->btnBuyMonthly->activeSelf());
  EXPECT_FALSE(panel->textDayMonthlyPackage->gameObject()->activeSelf());
  panel->OnclickBuyPackGem();
  Store().FireCompleted("gridkeep.monthly", "m1");
  EXPECT_FALSE(panel->btnBuyMonthly->activeSelf());
  EXPECT_EQ(panel->textDayMonthlyPackage->text, "30 " + Term("UIText/Main_UI_Day"));
  // One arriving later (from the title, say) while days are left adds thirty more.
  G::saveTimeMonthlyPackage = 12;
  Store().FireCompleted("gridkeep.monthly", "m2");
  // The new days are added to what is left, 12 + 30 = 42, and do not replace it. Unlike the
  // one-time offers, a second purchase counts in full.
  EXPECT_EQ(G::saveTimeMonthlyPackage, 42);
}

}  // namespace
