// The item shop and the two exchanges drawn in a window, in English and in Vietnamese: each page of
// the shop with a sold-out offer, the purchase confirmation, the coin and the key exchange, every
// text inside its box, and a picture of each written (kept in GK_SHOP_SHOTS when that names a folder).
#include <gtest/gtest.h>

#include <string>

#include "state/GameManager.h"
#include "window_support.h"

namespace {

class ShopWindow : public WindowRunTest {};

TEST_F(ShopWindow, EveryPanelDrawsInAWindowInBothLanguagesWithItsTextsInTheirBoxes) {
  ASSERT_TRUE(gk::DisplayIsWindowed());
  const std::filesystem::path shots = ShotDir("GK_SHOP_SHOTS");
  std::filesystem::create_directories(shots);
  for (const char* language : {"English", "Vietnamese"}) {
    SCOPED_TRACE(language);
    gk::GameSession s(Options());
    ASSERT_TRUE(AtTitle(s, language));
    GameManager::totalCoin = 50000;
    GameManager::totalMedal = 1234;
    GameManager::totalCoinPVP = 5678;
    GameManager::checkItemRefresh = 0;  // a fresh stock for each language
    ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
    ASSERT_TRUE(s.StepUntil([&] { return s.Find("Canvas/Buttons/BtnShop") != nullptr; }, 5));
    s.StepFrames(2);
    const std::string tag = std::string(language) + "-";
    const std::string shop = "Canvas/PointMid/systemShop";
    const std::string board = shop + "/Frame/Board/";
    Walk(s,
         {
             {nullptr, "Canvas/Buttons/BtnShop", "", 0.8f, 0},
             {nullptr, board + "Page0/Slot2/BtnBuy", "", 0.1f, 0},
             {"shop-items", shop + "/Frame/InfoBuy/BtnOK", shop, 0.1f, 20},  // a tool bought: sold out
             {"shop-confirm", board + "Page0/Slot3/BtnBuy", shop, 0.1f, 20},
             {nullptr, shop + "/Frame/InfoBuy/BtnCancel", "", 0.1f, 0},
             {"shop-medals", board + "ArrowNext", shop, 0.1f, 20},
             {"shop-arena", board + "ArrowNext", shop, 0.1f, 20},
             {nullptr, board + "BtnClose", "", 0.6f, 0},
             {"buy-coin", "Canvas/TopBar/BgCoin/BtnAdd", "Canvas/PointHigh/buyCoin", 0.8f, 8},
             {nullptr, "Canvas/PointHigh/buyCoin/Frame/Board/BtnClose", "", 0.6f, 0},
             {"buy-key", "Canvas/TopBar/BgKey/BtnAdd", "Canvas/PointHigh/buyKeySummon", 0.8f, 6},
         },
         shots, tag);
  }
}

}  // namespace
