// The item shop as a player meets it in the whole game: one offer of each shop bought and shown sold
// out, paid once and kept in the save, and the stock drawn anew when two hours pass on the clock,
// with the shop open (at its next tick) and with it closed (when it opens).
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e_support.h"
#include "platform/clock/TrustedClock.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/ItemsRefresh.h"
#include "state/scenes/MenuController.h"

namespace {

using G = GameManager;
using DC = DataController;

class ShopFlow : public DesktopRunTest {
 protected:
  static void Play(gk::GameSession& s, const std::string& file) { PlayFrom(s, "shop", file); }
  void SavePlayer() {
    DesktopRunTest::SavePlayer([] {
      G::totalGem = 1000;
      G::totalCoin = 20000;
      G::totalMedal = 500;
      G::totalCoinPVP = 100;
      G::totalTicketLuckyWheel = 1;
    });
  }
  static std::vector<RecordList<ItemsRefresh>*> Shops() {
    return {&DC::ListItemRefresh, &DC::ListItemRefreshMedal, &DC::ListItemRefreshPVP};
  }
  static std::vector<int> SoldOut() {
    std::vector<int> v;
    for (auto* list : Shops())
      for (auto& r : *list) v.push_back(r->soldOut);
    return v;
  }
  static const std::vector<int> kFirstOfEachSold;
};

const std::vector<int> ShopFlow::kFirstOfEachSold = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

TEST_F(ShopFlow, OneOfferOfEachShopIsBoughtOnceAndTwoHoursLaterTheStockIsNew) {
  SavePlayer();
  int pieces = 0, talent = 0, piece = 0;
  std::string stamp;
  {
    gk::GameSession s(Options());
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    talent = G::totalPointTalent;
    for (int v : G::pieceEquipment) pieces += v;
    Play(s, "shop_buy.play");
    EXPECT_EQ(SoldOut(), kFirstOfEachSold);
    EXPECT_EQ(G::totalCoin, 20000 - 8000);
    EXPECT_EQ(G::totalMedal, 500 - 50);
    EXPECT_EQ(G::totalCoinPVP, 100 - 15);
    EXPECT_EQ(G::totalGem, 1000);
    EXPECT_EQ(G::totalPointTalent, talent + 2);
    piece = DC::ListItemRefresh[0]->type;
    int now = 0;
    for (int v : G::pieceEquipment) now += v;
    EXPECT_EQ(now, pieces + 1);
    EXPECT_EQ(DC::GetMissionDailyById(4)->progress, 3) << "the shop's daily quest counts each purchase";
    stamp = G::saveTimeRefresh;
  }
  gk::GameSession s(Options());  // the next start reads what the last one saved
  ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
  EXPECT_EQ(SoldOut(), kFirstOfEachSold);
  EXPECT_EQ(G::totalCoin, 12000);
  EXPECT_EQ(DC::ListItemRefresh[0]->type, piece);
  std::vector<std::shared_ptr<ItemsRefresh>> before;
  for (auto* list : Shops()) before.insert(before.end(), list->begin(), list->end());
  Play(s, "shop_clock.play");
  EXPECT_EQ(SoldOut(), std::vector<int>(18, 0));
  for (auto* list : Shops())
    for (auto& r : *list) EXPECT_EQ(std::count(before.begin(), before.end(), r), 0) << "a new offer";
  const auto last = gk::DateTime::FromBinaryText(stamp), moved = gk::DateTime::FromBinaryText(G::saveTimeRefresh);
  ASSERT_TRUE(last && moved);
  EXPECT_EQ(*moved - *last, gk::TimeSpan::FromHours(2));

  before.clear();
  for (auto* list : Shops()) before.insert(before.end(), list->begin(), list->end());
  Play(s, "shop_reopen.play");
  for (auto* list : Shops())
    for (auto& r : *list) EXPECT_EQ(std::count(before.begin(), before.end(), r), 0) << "drawn anew on opening";
  const auto reopened = gk::DateTime::FromBinaryText(G::saveTimeRefresh);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(*reopened - *last, gk::TimeSpan::FromHours(4));
  EXPECT_EQ(G::totalCoin, 12000) << "nothing bought or paid again";
}

}  // namespace
