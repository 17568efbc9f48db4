// The item shop opened from the hub: the catch-up on the two-hour grid, each offer kind's price and
// grant, the countdown, the video refresh, the equipment made from a piece, and one sale per offer.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "economy/shop/SystemShop.h"
#include "menu/pieces/SystemPiece.h"
#include "platform/services/TestServices.h"
#include "state/events/EventKeys.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "tests/economy/quests/quest_support.h"

namespace {

using questtest::QuestTest;
using G = GameManager;
using DC = DataController;
using gk::TimeSpan;

// Opens the item shop from the hub and checks its stock, clock and sales against the static state
// they share: three offer lists, the saved refresh stamp and the purses. Opening the panel catches
// the stamp up with the clock and draws stock when a step is due or the stored lists have the
// wrong size. A sale goes from a slot view or ShowUIBuyItem to the confirmation, and OnclickOK
// then charges the purse, grants the thing and marks the offer sold out. Helpers that touch slot 0
// need lists that are already drawn, so they are used after OpenShop.
class Shop : public QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    // Stamping noon leaves no two-hour step due, so a test that wants a catch-up has to move the
    // stamp back itself.
    G::saveTimeRefresh = hubtest::Noon().ToBinaryText();
  }
  SystemShop* OpenShop() { return Open<SystemShop>(&MainController::OnclickShop, HubPaths::kShop); }
  void CloseShop(SystemShop* s) {
    // The panel is destroyed directly, without its closing handler, and a frame is stepped before
    // the next one is opened.
    gk::Destroy(s->gameObject());
    gk::Engine::StepFrames(1);
  }
  // Copies the pointers, not the offers, in shop order. Writes through the result therefore change
  // the real stock, and comparing two results compares identity: a redraw shows as a difference
  // even if it happens to draw the same kinds and prices.
  static std::vector<std::shared_ptr<ItemsRefresh>> All() {
    std::vector<std::shared_ptr<ItemsRefresh>> all;
    for (int s = 0; s < ShopRules::kShops; ++s)
      for (auto& r : ShopRules::List(s)) all.push_back(r);
    return all;
  }
  // Empties the stock so that a later redraw is visible: OnSale goes from 0 to 18 only if new
  // offers were made.
  static void SellOut() {
    for (auto& r : All()) r->soldOut = 1;
  }
  static int OnSale() {
    int n = 0;
    for (auto& r : All()) n += r->soldOut == 0 ? 1 : 0;
    return n;
  }
  // Set to show, whether or not its page is the one shown.
  static bool Shown(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }
  // The saved text must parse here, because value() throws on an empty result.
  static gk::DateTime Stamp() { return gk::DateTime::FromBinaryText(G::saveTimeRefresh).value(); }
  // Puts `r` on sale in slot 0 of its shop's list, as a drawing would.
  static std::shared_ptr<ItemsRefresh> Offer(int shop, int kind, int type, int typeInClass) {
    // The price comes from the shop's own rule, so an offer placed by hand carries the same
    // currency and amount as a drawn one.
    ShopOffer o;
    EXPECT_TRUE(ShopRules::PriceOf(kind, type, o)) << kind;
    auto r = ItemsRefresh::Create(0, kind, type, typeInClass, 0, o.idPrice, o.valuePrice);
    // Only the list entry is replaced. The slot view still holds its earlier offer until SetImage
    // is called, and the list must not be empty.
    ShopRules::List(shop)[0] = r;
    return r;
  }
  // Returns a reference so that one name can both set and read the counter. A currency id other
  // than gem, medal or PVP coin falls through to coins.
  static int& Purse(int idPrice) {
    switch (idPrice) {
      case ShopRules::kGem: return G::totalGem;
      case ShopRules::kMedal: return G::totalMedal;
      case ShopRules::kCoinPVP: return G::totalCoinPVP;
      default: return G::totalCoin;
    }
  }
};

// [SECTION] The refresh grid

TEST_F(Shop, OpeningCatchesUpOnceOnTheTwoHourGrid) {
  struct Case {
    const char* name;
    TimeSpan since;   // from the stamp to now
    bool redraw;
    TimeSpan moved;   // the stamp's advance
    int countdown;    // seconds to the next refresh, before the first tick
  };
  // The stamp moves by whole two-hour steps and the remainder shortens the countdown. For 5 h 20
  // min, two steps make 4 h, 80 minutes remain, and 120 - 80 leaves 40 minutes. For 3 days
  // 23:59:58, 47 steps make 94 h, which is 3 days 22 h, and 2 seconds are left. Exactly 2 h counts
  // as a full step and starts a new 7200.
  const Case cases[] = {
      {"5 h 20 min", TimeSpan::FromMinutes(320), true, TimeSpan::FromHours(4), 40 * 60},
      {"1 h 59 min", TimeSpan::FromMinutes(119), false, {}, 60},
      {"1 day 1 h", TimeSpan::FromHours(25), true, TimeSpan::FromDays(1), 3600},
      {"just stamped", {}, false, {}, 7200},
      {"exactly 2 h", TimeSpan::FromHours(2), true, TimeSpan::FromHours(2), 7200},
      {"3 days 23:59:58", TimeSpan::FromSeconds(4 * 86400 - 2), true, TimeSpan::FromHours(3 * 24 + 22), 2},
  };
  // The stock has to exist before the loop, because an opening that finds lists of the wrong size
  // draws them whatever the stamp says, and the rows without a redraw would then fail.
  SystemShop* s = OpenShop();  // the first opening draws the stock
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(G::checkItemRefresh, 3);
  EXPECT_EQ(All().size(), 18u);
  CloseShop(s);
  const gk::DateTime now = hubtest::Noon();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const gk::DateTime last = now - c.since;
    // The rule is checked alone first, then the same stamp is put through the panel, so a failure
    // shows which of the two is off.
    const ShopRules::CatchUp rule = ShopRules::CatchUpAt(last, now);
    EXPECT_EQ(rule.redraw, c.redraw);
    EXPECT_EQ(rule.stamp, last + c.moved);
    EXPECT_EQ(rule.timeCD, c.countdown);

    G::saveTimeRefresh = last.ToBinaryText();
    SellOut();
    // Taken after SellOut and before opening; without a redraw the very same pointers must still
    // be in the lists.
    const auto before = All();
    s = OpenShop();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(OnSale(), c.redraw ? 18 : 0);
    EXPECT_EQ(All() != before, c.redraw) << "a redraw makes new offers";
    EXPECT_EQ(Stamp(), last + c.moved);
    EXPECT_EQ(s->timeCD, c.countdown - 1) << "the first tick comes at once";
    CloseShop(s);
  }
}

TEST_F(Shop, AStampAheadOfTheClockRestartsTheGridNowWithAWholeStep) {
  const gk::DateTime now = hubtest::Noon();
  // A stamp 30 minutes in the future gives no elapsed time to count steps from. The rule moves it
  // back to now with a full 7200 seconds instead of waiting two and a half hours.
  const ShopRules::CatchUp c = ShopRules::CatchUpAt(now + TimeSpan::FromMinutes(30), now);
  EXPECT_FALSE(c.redraw);
  EXPECT_EQ(c.stamp, now);
  EXPECT_EQ(c.timeCD, 7200);
  // A stamp that cannot be parsed ends the same way as one in the future: it becomes now, and the
  // immediate first tick takes 7200 to 7199.
  G::saveTimeRefresh = "not a time";
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Stamp(), now);
  EXPECT_EQ(s->timeCD, 7199);
}

TEST_F(Shop, TheCountdownTicksEachSecondAndItsEndDrawsAnewTwoHoursOnTheGrid) {
  // 7197 of the 7200 seconds have passed, so the countdown opens at 3 and the immediate tick makes
  // it 2. Two more seconds bring it to the redraw.
  G::saveTimeRefresh = (hubtest::Noon() - TimeSpan::FromSeconds(7200 - 3)).ToBinaryText();
  SystemShop* s = OpenShop();  // opened 0.6 s: one tick, at once
  ASSERT_NE(s, nullptr);
  const gk::DateTime stamp = Stamp();
  EXPECT_EQ(s->timeCD, 2);
  EXPECT_EQ(TextOf(s->textTimeRefresh), Term("UIText/txt_RefreshTime") + " 0:00:02");
  SellOut();
  gk::Engine::StepSeconds(1.0f);
  EXPECT_EQ(s->timeCD, 1);
  EXPECT_EQ(OnSale(), 0);
  gk::Engine::StepSeconds(1.0f);  // runs out
  EXPECT_EQ(s->timeCD, 7200);
  EXPECT_EQ(OnSale(), 18);
  // The stamp advances by exactly one step from its old value rather than being set to the current
  // time, which keeps later refreshes on the same grid.
  EXPECT_EQ(Stamp(), stamp + TimeSpan::FromHours(2));
  EXPECT_EQ(TextOf(s->textTimeRefresh), Term("UIText/txt_RefreshTime") + " 2:00:00");
  // 5025 seconds are 3600 + 23 * 60 + 45; the hour has no leading zero, the minutes and seconds
  // do.
  EXPECT_EQ(ShopRules::CountdownText(5025), Term("UIText/txt_RefreshTime") + " 1:23:45");
}

TEST_F(Shop, WhenTheClockRunsAStepAheadOfTheOpenPanelItDrawsOnceAndKeepsTheGrid) {
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  const gk::DateTime stamp = Stamp();
  SellOut();
  // 310 minutes hold two whole steps (240) and 70 minutes of the third, so the stamp moves 4 h and
  // 50 minutes remain. Counting down one second per tick would not notice the jump; the open panel
  // has to compare itself with the clock.
  gk::TrustedClock::AdvanceForTests(TimeSpan::FromMinutes(5 * 60 + 10));  // asleep with the shop open
  gk::Engine::StepSeconds(1.0f);
  EXPECT_EQ(OnSale(), 18);
  EXPECT_EQ(Stamp(), stamp + TimeSpan::FromHours(4));
  EXPECT_EQ(s->timeCD, 50 * 60);
  // Sold out again, so a second redraw in the following two ticks would show up as offers on sale.
  SellOut();
  gk::Engine::StepSeconds(2.0f);
  EXPECT_EQ(OnSale(), 0) << "one redraw only";
}

// [SECTION] Offers

TEST_F(Shop, TheSlotsDrawTheirKindsAndEachContentStaysInItsRange) {
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  // Rows are shops and columns are slots. The kind in a slot is fixed while its content is random,
  // which is why the draw is repeated 40 times; the fixture seeds the generator, so a failure can
  // be repeated.
  const std::vector<int> kinds[3] = {{8, 0, 0, 1, 1, 7}, {5, 6, 6, 2, 3, 4}, {100, 101, 102, 103, 104, 105}};
  for (int round = 0; round < 40; ++round) {
    s->OnclickRefresh();
    for (int shop = 0; shop < 3; ++shop) {
      const auto& list = ShopRules::List(shop);
      ASSERT_EQ(list.size(), 6u);
      for (int i = 0; i < 6; ++i) {
        const ItemsRefresh& r = *list[static_cast<size_t>(i)];
        SCOPED_TRACE(r.typeShop);
        EXPECT_EQ(r.id, i);
        EXPECT_EQ(r.typeShop, kinds[shop][static_cast<size_t>(i)]);
        EXPECT_EQ(r.soldOut, 0);
        if (r.typeShop == 0) EXPECT_TRUE(r.type >= 0 && r.type <= 5);
        if (r.typeShop == 1 || r.typeShop == 6) EXPECT_TRUE(r.type >= 0 && r.type <= 4 && r.typeInClass >= 0 && r.typeInClass <= 4);
        if (r.typeShop == 103) EXPECT_TRUE(r.type == 5 && r.typeInClass >= 0 && r.typeInClass <= 6);
        if (r.typeShop == 8 || r.typeShop == 101 || r.typeShop == 105) EXPECT_TRUE(r.type >= 0 && r.type <= 23);
        ShopOffer o;
        // The stored price must equal what PriceOf gives for the same kind and type, since the
        // sale charges what the offer itself carries.
        ASSERT_TRUE(ShopRules::PriceOf(r.typeShop, r.type, o));
        EXPECT_EQ(r.idPrice, o.idPrice);
        EXPECT_EQ(r.valuePrice, o.valuePrice);
      }
    }
  }
  EXPECT_EQ(ShopRules::SlotKind(0, 9), 7) << "a longer row repeats the sixth kind";
}

TEST_F(Shop, EachOfferKindCostsItsPriceInItsCurrencyAndGrantsItsThing) {
  using Held = std::function<int()>;
  // These three build readers that look at the live counter when called, not when the table is
  // made. That lets one row be read before and after the sale; the captured references stay valid
  // because the counters are static. Souls are read from the hero record whose last argument is 2.
  auto soul = [](int f, int k) -> Held { return [f, k] { return DC::GetInfoHeroByType(f, k, 2)->soul; }; };
  auto at = [](std::vector<int>& v, size_t i) -> Held { return [&v, i] { return v[i]; }; };
  auto of = [](int& counter) -> Held { return [&counter] { return counter; }; };
  struct Case {
    int shop, kind, type, typeInClass;
    int currency, price;
    std::string picture;
    bool badge;
    Held held;
  };
  const Case cases[] = {
      {0, 0, 0, 0, ShopRules::kCoin, 1800, "ToolGame/tool1", false, at(G::toolGame, 0)},
      {0, 0, 1, 0, ShopRules::kCoin, 1500, "ToolGame/tool2", false, at(G::toolGame, 1)},
      {0, 0, 2, 0, ShopRules::kCoin, 1200, "ToolGame/tool3", false, at(G::toolGame, 2)},
      {0, 0, 3, 0, ShopRules::kGem, 30, "ToolGame/tool4", false, at(G::toolGame, 3)},
      {0, 0, 4, 0, ShopRules::kCoin, 1500, "ToolGame/tool5", false, at(G::toolGame, 4)},
      {0, 0, 5, 0, ShopRules::kGem, 30, "ToolGame/tool6", false, at(G::toolGame, 5)},
      {0, 1, 2, 3, ShopRules::kGem, 150, "IconSoldier/Image2_3_2", true, soul(2, 3)},
      {0, 7, 0, 0, ShopRules::kGem, 150, "IconMaterial/materialUpgradeSkill", false, of(G::totalBookSkills)},
      {0, 8, 5, 0, ShopRules::kCoin, 8000, "IconItem/itemPic2006", true, at(G::pieceEquipment, 5)},
      {1, 2, 0, 0, ShopRules::kMedal, 200, "IconMaterial/new_res_icon5", false, of(G::totalTicketLuckyWheel)},
      {1, 3, 0, 0, ShopRules::kMedal, 150, "IconMaterial/new_res_icon4", false, of(G::totalKeySummon)},
      {1, 4, 0, 0, ShopRules::kMedal, 160, "IconMaterial/materialUpgradeSkill", false, of(G::totalBookSkills)},
      {1, 5, 0, 0, ShopRules::kMedal, 50, "IconMaterial/new_res_icon7", false, of(G::totalPointTalent)},
      {1, 6, 4, 2, ShopRules::kMedal, 150, "IconSoldier/Image4_2_1", true, soul(4, 2)},
      {2, 100, 0, 0, ShopRules::kCoinPVP, 15, "IconMaterial/new_res_icon7", false, of(G::totalPointTalent)},
      {2, 101, 23, 0, ShopRules::kCoinPVP, 35, "IconItem/itemPic19005", true, at(G::pieceEquipment, 23)},
      {2, 102, 0, 0, ShopRules::kCoinPVP, 40, "IconMaterial/new_res_icon4", false, of(G::totalKeySummon)},
      {2, 103, 5, 6, ShopRules::kCoinPVP, 40, "IconSoldier/ImageHero6", true, soul(5, 6)},
      {2, 104, 0, 0, ShopRules::kCoinPVP, 50, "IconMaterial/new_res_icon2", false, of(G::totalSoulStone)},
  };
  // Indexed by the currency id, so the order must match the ShopRules values for coin, gem, medal
  // and PVP coin.
  static const char* toasts[] = {"Notification/Notifice_DontHaveCoin", "Notification/Notifice_DontHaveGem",
                                 "Notification/Notifice_DontHaveMedal", "Notification/Notifice_DontHaveCoinPVP"};
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.type));
    auto r = Offer(c.shop, c.kind, c.type, c.typeInClass);
    EXPECT_EQ(r->idPrice, c.currency);
    EXPECT_EQ(r->valuePrice, c.price);
    ItemShop* view = s->slots[static_cast<size_t>(c.shop)][0].Get();
    // Offer changed just the list, so the view has to be given the new offer before its picture,
    // price and button mean anything.
    view->SetImage(r);
    EXPECT_EQ(view->imgItem->sprite->path, c.picture);
    EXPECT_EQ(Shown(view->soulHeroes), c.badge);
    EXPECT_EQ(view->imgPrice->sprite->path, ShopRules::CurrencyPicture(c.currency));
    EXPECT_EQ(TextOf(view->textPrice), std::to_string(c.price));
    EXPECT_NE(TextOf(view->textName), "");

    // One short: the currency's toast, nothing taken, the confirmation stays.
    int& purse = Purse(c.currency);
    // With the other three purses at zero, a sale that charged the wrong currency could not go
    // through. The tested purse is then set one short of the price.
    G::totalCoin = G::totalGem = G::totalMedal = G::totalCoinPVP = 0;
    purse = c.price - 1;
    const int held = c.held();
    view->OnclickMySefl();  // its page need not be shown
    ASSERT_TRUE(Active(s->infoBuy));
    EXPECT_EQ(Active(s->soulHeroesOverlay), ShopRules::SoulOverlay(c.kind));
    EXPECT_EQ(Active(s->pieceEquipmentOverlay), c.kind == 8 || c.kind == 101);
    EXPECT_EQ(s->imgItem->sprite->path, c.picture);
    EXPECT_EQ(TextOf(s->textPrice), std::to_string(c.price));
    s->OnclickOK();
    EXPECT_EQ(ToastText(), Term(toasts[c.currency]));
    EXPECT_EQ(purse, c.price - 1);
    EXPECT_EQ(c.held(), held);
    EXPECT_EQ(r->soldOut, 0);
    EXPECT_TRUE(Active(s->infoBuy));

    // Enough: paid to the last coin, granted once, sold out.
    purse = c.price;
    // The confirmation is still open from the refused attempt, so pressing OK again is enough to
    // buy once the purse holds the price.
    s->OnclickOK();
    EXPECT_EQ(purse, 0);
    EXPECT_EQ(c.held(), held + 1);
    EXPECT_EQ(r->soldOut, 1);
    EXPECT_FALSE(Active(s->infoBuy));
    EXPECT_TRUE(Shown(view->btnSoldOut));
    EXPECT_FALSE(view->btnBuy->interactable);
  }
}

TEST_F(Shop, AHeroSoulFromTheShopLeavesALockedHeroLocked) {
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  auto hero = DC::GetInfoHeroByType(5, 3, 2);
  // The hero starts locked and must stay so: the shop adds one soul and leaves the unlock flag
  // alone. The 40 PVP coins are exactly the price of this offer.
  hero->isUnlock = 0;
  const int souls = hero->soul;
  auto r = Offer(2, 103, 5, 3);
  G::totalCoinPVP = 40;
  s->ShowUIBuyItem(r);
  s->OnclickOK();
  EXPECT_EQ(hero->soul, souls + 1);
  EXPECT_EQ(hero->isUnlock, 0);
}

TEST_F(Shop, ThePieceEquipmentOfferCostsItsPieceTableAndMakesAColourFourItemPastAFullBag) {
  // Indexed by piece id from 0 to 23, unlike kind 101 in the table above, where the sale grants a
  // piece and not a finished item.
  const std::vector<int> prices = {900, 900, 750, 925, 750, 800, 925, 750, 900, 500, 750, 900,
                                   800, 1125, 1024, 750, 625, 625, 925, 750, 625, 750, 900, 800};
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  G::totalSlotBag = 0;  // not consulted
  for (int p = 0; p < 24; ++p) {
    SCOPED_TRACE(p);
    auto r = Offer(2, 105, p, 0);
    EXPECT_EQ(r->idPrice, ShopRules::kCoinPVP);
    EXPECT_EQ(r->valuePrice, prices[static_cast<size_t>(p)]);
    ItemShop* view = s->slots[2][0].Get();
    view->SetImage(r);
    EXPECT_EQ(view->imgItem->sprite->path, "IconItem/" + G::NameGodItemFollowId[static_cast<size_t>(p)]);
    EXPECT_FALSE(Shown(view->soulHeroes));

    G::totalCoinPVP = r->valuePrice;
    const size_t bag = DC::ItemBags.size();
    // The running item counter supplies the new item's id and then moves on by one, so both are
    // compared with the value before the sale. The position in the bag is the old bag size,
    // because the item is appended.
    const int next = G::countListItem;
    const int pieces = G::pieceEquipment[static_cast<size_t>(p)];
    s->ShowUIBuyItem(r);
    EXPECT_FALSE(Active(s->soulHeroesOverlay));
    EXPECT_FALSE(Active(s->pieceEquipmentOverlay));
    s->OnclickOK();
    EXPECT_EQ(G::totalCoinPVP, 0);
    ASSERT_EQ(DC::ItemBags.size(), bag + 1);
    const ItemController& item = *DC::ItemBags.back();
    auto info = SystemPiece::PieceItem(p);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(item.id, next);
    EXPECT_EQ(item.type, G::typePieceEquipment[static_cast<size_t>(p)]);
    EXPECT_EQ(item.classInType, G::classInTypePieceEquipment[static_cast<size_t>(p)]);
    EXPECT_EQ(item.levelID, 0);
    EXPECT_EQ(item.colour, 4);
    EXPECT_EQ(item.typeClassHero, -1);
    EXPECT_EQ(item.typeInClassHero, -1);
    EXPECT_EQ(item.posList, static_cast<int>(bag));
    EXPECT_EQ(item.nameImage, info->nameImage);
    EXPECT_EQ(item.levelAwake, 0);
    EXPECT_EQ(G::countListItem, next + 1);
    EXPECT_EQ(G::pieceEquipment[static_cast<size_t>(p)], pieces) << "no piece is spent or given";
    EXPECT_GE(ChildrenNamed(s->PointParent(), "NotificeBonusList"), 1) << "the item pop-up";
  }
}

// [SECTION] One sale per drawing

TEST_F(Shop, AnOfferSellsOnceWhateverTheTapsAndRaisesTheShopMissionsOnce) {
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  // The press below goes through the real button, so shop 1's page is turned to first; calling
  // OnclickMySefl directly does not need that.
  s->OnclickArrowNext();
  auto r = Offer(1, 5, 0, 0);  // a talent point for 50 medals
  ItemShop* view = s->slots[1][0].Get();
  view->SetImage(r);
  // 500 medals would pay for ten of these offers, so the repeats below are stopped by the sold-out
  // mark and not by an empty purse.
  G::totalMedal = 500;
  const int daily = DC::GetMissionDailyById(4)->progress;
  const int pass2 = DC::GetMissionDailyBattleById(2)->progress, pass10 = DC::GetMissionDailyBattleById(10)->progress;
  const int festival = DC::GetMissionShopFestivalById(0)->progress;
  const int talent = G::totalPointTalent;

  view->btnBuy->Click();
  s->OnclickOK();
  s->OnclickOK();  // queued on the same confirmation
  EXPECT_FALSE(view->btnBuy->Click()) << "the sold-out slot takes no press";
  view->OnclickMySefl();  // a queued press on its button
  // Asking for the confirmation directly must be refused as well, and the OK after it has no offer
  // to sell.
  s->ShowUIBuyItem(r);
  EXPECT_FALSE(Active(s->infoBuy));
  s->OnclickOK();
  EXPECT_EQ(G::totalMedal, 450);
  EXPECT_EQ(G::totalPointTalent, talent + 1);
  EXPECT_EQ(DC::GetMissionDailyById(4)->progress, daily + 1);
  EXPECT_EQ(DC::GetMissionDailyBattleById(2)->progress, pass2 + 1);
  EXPECT_EQ(DC::GetMissionDailyBattleById(10)->progress, pass10 + 1);
  // The seven festival missions are compared with the starting progress of mission 0, which relies
  // on them starting equal.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(DC::GetMissionShopFestivalById(i)->progress, festival + 1);

  // An offer confirmed as its stock is drawn anew belongs to no stock and is not sold.
  auto other = Offer(1, 5, 0, 0);
  s->ShowUIBuyItem(other);
  ASSERT_TRUE(Active(s->infoBuy));
  // The redraw replaces the list entries while the confirmation still refers to the old offer. 450
  // medals would cover its price of 50, so the refusal rests on the offer no longer being in
  // stock.
  s->OnclickRefresh();
  s->OnclickOK();
  EXPECT_EQ(G::totalMedal, 450);
  EXPECT_EQ(other->soldOut, 0);
}

TEST_F(Shop, AStoredOfferTheShopCannotPayOutIsNotSold) {
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  auto bad = ItemsRefresh::Create(0, 8, 99, 0, 0, ShopRules::kCoin, 8000);  // no piece 99
  ShopRules::List(0)[0] = bad;
  // There is more than enough for the price of 8000, so the refusal comes from the missing piece.
  // Nothing may be charged before the grant is known to be possible.
  G::totalCoin = 10000;
  s->ShowUIBuyItem(bad);
  s->OnclickOK();
  EXPECT_FALSE(Active(s->infoBuy));
  EXPECT_EQ(G::totalCoin, 10000);
}

TEST_F(Shop, AStoredStockOfTheWrongSizeIsDrawnAnew) {
  // The counter says the three shops are drawn while their lists are empty, and the noon stamp
  // leaves no step due. The size of the lists is therefore the one reason left to draw.
  G::checkItemRefresh = 3;
  DC::ListItemRefresh.clear();
  DC::ListItemRefreshMedal.clear();
  DC::ListItemRefreshPVP.clear();
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(OnSale(), 18);
  for (const auto& shop : s->slots)
    for (const auto& v : shop) EXPECT_NE(v->ItemRf, nullptr);
}

TEST_F(Shop, AWatchedVideoPutsAllEighteenOnSaleAgainAndLeavesTheCountdown) {
  // Half an hour into a step, no grid refresh is due, so new stock can come only from the video.
  G::saveTimeRefresh = (hubtest::Noon() - TimeSpan::FromMinutes(30)).ToBinaryText();
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  const std::string stamp = G::saveTimeRefresh;
  SellOut();
  // Puts the sold-out marks on the slot views first; otherwise finding them hidden after the
  // reward would prove nothing.
  s->CheckBtnBuy();
  const auto before = All();
  const int countdown = s->timeCD;
  s->OnclickRefreshShop();
  ASSERT_TRUE(AdsVideoController::HasPendingRequest());
  EXPECT_EQ(AdsVideoController::type, AdsVideoController::kRefreshShop);
  services.ads->FireRewarded("shop_time");
  EXPECT_EQ(OnSale(), 18);
  EXPECT_NE(All(), before);
  for (const auto& shop : s->slots)
    for (const auto& v : shop) EXPECT_FALSE(Shown(v->btnSoldOut));
  // No time is stepped since the countdown was read, so a change here would mean that the reward
  // had restarted it.
  EXPECT_EQ(s->timeCD, countdown);
  EXPECT_EQ(G::saveTimeRefresh, stamp);
}

TEST_F(Shop, PagesTurnBetweenTheThreeShopsAndClosingRefreshesTheQuestDot) {
  SystemShop* s = OpenShop();
  ASSERT_NE(s, nullptr);
  // The first three values are the pages, then the forward arrow and the back arrow. On the first
  // page the back arrow is hidden, on the last the forward one, and on the middle page both show.
  auto shown = [s] {
    std::vector<bool> v;
    for (auto& p : s->systemShop) v.push_back(Active(p));
    v.push_back(Active(s->arrow[0]));
    v.push_back(Active(s->arrow[1]));
    return v;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true, false}));
  s->OnclickArrowNext();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true, true}));
  s->OnclickArrowNext();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, true}));
  s->OnclickArrowBack();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true, true}));
  G::totalMedal = 1234;
  G::totalCoinPVP = 56;
  // The panel's currency texts pick up changed counters on the next frame.
  gk::Engine::StepFrames(1);
  EXPECT_EQ(TextOf(s->textMedal), "1234");
  EXPECT_EQ(TextOf(s->textCoinPVP), "56");

  // The progress is changed behind the hub's back, so the dot can appear only if closing the shop
  // makes the hub check its quests again.
  DC::GetMissionDailyById(4)->progress = 99;  // a daily quest reached
  s->OnclickClose();
  gk::Engine::StepSeconds(0.4f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kShop), nullptr);
  EXPECT_TRUE(Active(hub_->pointRedQuest));
}

}  // namespace
