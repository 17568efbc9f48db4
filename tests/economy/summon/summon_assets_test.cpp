// The summon screens' shipped data: every term they name in both languages, the chests' clips, and
// every picture path a card can take resolving to art.
#include <gtest/gtest.h>

#include "economy/summon/CardSummon.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Resources.h"
#include "state/popups/BonusShow.h"
#include "tests/economy/summon/summon_support.h"

using namespace gk;
using summontest::SummonTest;

namespace {

using SummonAssets = SummonTest;

// Matches names held in code against the data behind them, so that a renamed term, clip or picture
// fails here and not on screen. Three tests look names up directly in the localization, animation
// and resource libraries, while the last opens the screen and clicks its plus buttons. Log
// captures cover problems that surface as warnings and not as return values.
TEST_F(SummonAssets, EveryTermTheScreensNameExistsInBothLanguages) {
  const char* terms[] = {"UIText/Summon_OneTime", "UIText/Summon_TenTime", "UIText/Button_Free", "UIText/Summon_Hero",
                         "UIText/Summon_Equipment", "UIText/Summon_Material", "UIText/Summon_Again", "UIText/UI_Summon",
                         "UIText/UI_Back", "UIText/UI_Close", "UIText/UI_Plus", "Notification/Notifice_BagFull",
                         "Notification/Notifice_DontHaveKey", "Notification/Notifice_DontHaveCoin",
                         "Notification/Notifice_NextVersion"};
  for (const char* language : {"English", "Vietnamese"}) {
    Localization::SetCurrentLanguage(language);
    for (const char* term : terms) {
      SCOPED_TRACE(std::string(language) + " " + term);
      EXPECT_TRUE(Localization::HasTerm(term));
      // A lookup that hands back its own key would show raw text such as UIText/UI_Back, so the
      // result must differ from the key.
      EXPECT_NE(Localization::Get(term), term);
    }
  }
  // The language is set through a static call and would otherwise carry on past this test.
  Localization::SetCurrentLanguage("English");
}

TEST_F(SummonAssets, EachChestOpensOnOneEventOfAttackAndThenIdlesInALoop) {
  AnimationLibrary::Reset();
  for (const char* chest : SummonPaths::kChest) {
    SCOPED_TRACE(chest);
    ASSERT_TRUE(AnimationLibrary::Has(chest, "attack"));
    ASSERT_TRUE(AnimationLibrary::Has(chest, "idle"));
    const ClipInfo attack = AnimationLibrary::Resolve(chest, "attack");
    // Exactly one event is required, and the assert stops the test before events[0] is read from
    // an empty list.
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_LT(attack.events[0].time, attack.length);
    EXPECT_TRUE(AnimationLibrary::Resolve(chest, "idle").loop);
  }
}

TEST_F(SummonAssets, EveryPictureACardCanShowHasItsArt) {
  std::vector<std::string> paths;
  for (int f = 0; f < 5; ++f)
    for (int k = 0; k < 5; ++k) paths.push_back(BonusShow::PortraitPath(f, k, 2));
  // Family 5 has seven kinds where families 0 to 4 have five, so it needs its own loop.
  for (int k = 0; k < 7; ++k) paths.push_back(BonusShow::PortraitPath(5, k, 2));
  for (int f = 0; f < 5; ++f) paths.push_back(BonusShow::PortraitPath(f, 0, 0));
  for (int d = 0; d < 5; ++d) paths.push_back(CardSummon::kDragonPrefix + std::to_string(d));
  // Tool pictures count from 1 while tool indexes count from 0: index 0 loads picture 1 and index
  // 5 loads picture 6. The dragon pictures above use the index unchanged.
  for (int t = 0; t < 6; ++t) paths.push_back(CardSummon::kToolPrefix + std::to_string(t + 1));
  for (int m = 0; m < 5; ++m) paths.push_back("IconMaterial/materialClass" + std::to_string(m));
  for (int m = 0; m < 5; ++m) paths.push_back("IconMaterial/materialLevelUp" + std::to_string(m));
  for (int c = 0; c < 6; ++c) paths.push_back("UI/frameItem" + std::to_string(c));
  for (const char* chest : SummonPaths::kChest) paths.push_back(chest);
  for (auto& item : DataController::ListItemInfo) paths.push_back(CardSummon::kItemPrefix + item->nameImage);
  LogCapture log;
  for (const std::string& path : paths) EXPECT_NE(Resources::LoadSprite(path), nullptr) << path;
  // A non-null sprite alone would not reveal a load that logged this warning and still returned
  // something.
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "no image and no catalogue entry"));
}

TEST_F(SummonAssets, ThePlusButtonsOpenTheHubsShopsOrSayTheyAreComing) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(Shown(s->btnAddKey));
  LogCapture log;
  EXPECT_TRUE(s->btnAddKey->GetComponent<Button>()->Click());
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_NextVersion"));
  // The warning must carry the shop's path, which ties the click to that particular shop; the
  // toast text is the same general notice.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, HubPaths::kBuyKey));
  EXPECT_TRUE(s->btnAddCoin->GetComponent<Button>()->Click());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, HubPaths::kBuyCoin));
}

}  // namespace
