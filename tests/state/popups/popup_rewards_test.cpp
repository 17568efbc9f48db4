// The floating reward and the reward lists, by reward type.
#include "platform/ui/RectTransform.h"
#include "tests/state/popup_support.h"
#include "state/popups/BonusShow.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/NotificationList.h"

using namespace gk;

namespace {

class RewardPopupTest : public popuptest::PopupTest {
 protected:
  // Walks the children from the end, because a new pop-up is added last and older ones may still
  // be on screen. Dying pop-ups are not skipped, so a test that removes one steps a frame before
  // asking again.
  NotificationBonus* LastFloating() {
    for (int i = Point()->childCount() - 1; i >= 0; --i)
      if (auto* b = Point()->GetChild(i)->gameObject()->GetComponent<NotificationBonus>()) return b;
    return nullptr;
  }
  // Same backward walk as LastFloating; it matters here because lists stack under one parent.
  NotificationList* LastList() {
    for (int i = Point()->childCount() - 1; i >= 0; --i)
      if (auto* l = Point()->GetChild(i)->gameObject()->GetComponent<NotificationList>()) return l;
    return nullptr;
  }
  // Holds copies of the texts and paths, so the values stay usable after the list they came from
  // is closed.
  struct Entry {
    std::string name, number, icon, frame;
    bool frameShown;
  };
  // Reads the children in order, so the result also shows the order in which entries were added.
  // Each child must carry a BonusShow.
  static std::vector<Entry> Entries(NotificationList* list) {
    std::vector<Entry> out;
    Transform& content = list->content->transform();
    for (int i = 0; i < content.childCount(); ++i) {
      GameObject* e = content.GetChild(i)->gameObject();
      auto* show = e->GetComponent<BonusShow>();
      // The frame's path is taken even when the frame is hidden; `frameShown` tells the two cases
      // apart.
      out.push_back({e->name, show->textNumber->text, SpritePath(show->imgIcon.Get()), SpritePath(show->frameItem.Get()),
                     show->frameItem->gameObject()->activeSelf()});
    }
    return out;
  }
};

// [SECTION] Floating reward

TEST_F(RewardPopupTest, FloatingRewardShowsEachTypesIconMarkAndAmount) {
  struct Case {
    int type, tb, tib, amount;
    std::string icon;  // "" no sprite
    int mark;          // -1 none, 0 hero soul, 1 material
    std::string text;
  };
  // The text is "x" and the amount, or empty for 0. The tool picture is numbered one above its
  // kind, so type 11 kind 3 shows tool4. For type 20, kind 5 shows ImageHero plus the `tib`
  // number, while kind 3 with `tib` 2 shows Image3_2_2. Types without a picture expect an empty
  // path.
  const Case cases[] = {
      {0, 0, 0, 5000, "IconMaterial/new_res_icon0", -1, "x5000"},
      {1, 0, 0, 30, "IconMaterial/new_res_icon1", -1, "x30"},
      {1, 0, 0, 0, "IconMaterial/new_res_icon1", -1, ""},
      {2, 0, 0, 4, "IconMaterial/new_res_icon2", -1, "x4"},
      {3, 0, 0, 4, "IconMaterial/new_res_icon3", -1, "x4"},
      {4, 0, 0, 4, "IconMaterial/new_res_icon4", -1, "x4"},
      {5, 0, 0, 4, "IconMaterial/new_res_icon5", -1, "x4"},
      {6, 0, 0, 4, "IconMaterial/new_res_icon6", -1, "x4"},
      {7, 0, 0, 4, "IconMaterial/new_res_icon7", -1, "x4"},
      {8, 3, 0, 2, "IconMaterial/materialClass3", 1, "x2"},
      {9, 6, 0, 5, "IconMaterial/materialLevelUp6", 1, "x5"},
      {10, 2, 0, 10, "IconMaterial/materialUpgradeItem2", -1, "x10"},
      {11, 3, 0, 1, "ToolGame/tool4", -1, "x1"},
      {12, 0, 0, 3, "IconMaterial/materialUpgradeSkill", -1, "x3"},
      {13, 0, 0, 2, "IconItem/itemPic20000", -1, "x2"},
      {14, 1, 0, 9, "", -1, "x9"},
      {15, 0, 0, 9, "", -1, "x9"},
      {16, 0, 0, 9, "", -1, "x9"},
      {17, 0, 0, 9, "", -1, "x9"},
      {20, 5, 0, 5, "IconSoldier/ImageHero0", 0, "x5"},
      {20, 3, 2, 5, "IconSoldier/Image3_2_2", 0, "x5"},
      {21, 3, 2, 0, "IconSoldier/Image3_2_2", -1, ""},
      {21, 4, 2, 0, "IconSoldier/Image4_2_1", -1, ""},
      {22, 3, 3, 0, "IconSoldier/Image3_3_1", -1, ""},
      {100, 1, 1, 1, "", -1, "x1"},
      {18, 0, 0, 1, "", -1, "x1"},
      {1000, 4, 0, 1, "", -1, "x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " kind " + std::to_string(c.tb));
    GameManager::ShowNotificationBonus(c.type, c.tb, c.tib, c.amount, Point());
    NotificationBonus* b = LastFloating();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SpritePath(b->imgBonus.Get()), c.icon);
    // Without a sprite the image must also be switched off, not merely left empty.
    EXPECT_EQ(b->imgBonus->enabled(), !c.icon.empty());
    GameObject* mark = b->iconType->gameObject();
    EXPECT_EQ(mark->activeSelf(), c.mark >= 0);
    // The mark's number is the index into `spriteType`, so 0 picks the hero soul and 1 the
    // material.
    if (c.mark >= 0) EXPECT_EQ(b->iconType->sprite, b->spriteType[static_cast<size_t>(c.mark)]);
    EXPECT_EQ(b->textNotifice->text, c.text);
    Destroy(b->gameObject());
    // Lets the destroyed reward leave the parent, so LastFloating finds the next case's reward.
    Engine::StepFrames(1);
  }
}

TEST_F(RewardPopupTest, FloatingRewardWaitsRisesAndGoesAfterTwoSeconds) {
  // The aspect ratio stretches only the x scale, hence the expected (1.25, 1, 1).
  GameManager::aspectRatio = 1.25f;
  GameManager::ShowNotificationBonus(1, 0, 0, 30, Point());
  GameManager::ShowNotificationBonus(0, 0, 0, 10, Point());  // a second one does not remove the first
  NotificationBonus* b = LastFloating();
  GameObject* first = Point()->GetChild(0)->gameObject();
  EXPECT_EQ(b->transform().localScale, Vector3(1.25f, 1, 1));
  EXPECT_EQ(b->transform().localPosition, Vector3::zero());
  RectTransform* board = b->Board.Get();
  // Still in the waiting phase at 0.45 s, so the board has not moved.
  Engine::StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(board->anchoredPosition.y, 0);
  // Now at 1.25 s in total: the board has risen past 100 and both rewards are still alive.
  Engine::StepSeconds(0.8f);
  EXPECT_GT(board->anchoredPosition.y, 100);
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeBonusGeneral"), 2);
  EXPECT_FALSE(first->IsDestroying());
  Engine::StepSeconds(0.8f);  // 2.05 s
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeBonusGeneral"), 0);
}

// [SECTION] Reward lists

TEST_F(RewardPopupTest, EveryRewardTypeHasItsListEntry) {
  struct Case {
    int type, tb;
    std::string entry;  // "" no entry
  };
  // Types with an empty entry still open a list, but it holds nothing. Type 1000 is among them
  // because this call passes no picture name.
  std::vector<Case> cases = {
      {0, 0, "BonusCoin"},          {1, 0, "BonusGem"},          {2, 0, "BonusSoulStone"},
      {3, 0, "BonusMedal"},         {4, 0, "BonusKeySummon"},    {5, 0, "BonusTicketLuckyWheel"},
      {6, 0, "BonusTicketRaid"},    {7, 0, "BonusTalentPoint"},  {12, 0, "BonusBookSkill"},
      {13, 0, "BonusStoneCraft"},   {15, 0, "BonusCoinPVP"},     {16, 0, "BonusVIP"},
      {17, 0, "BonusEnergy"},       {20, 1, "BonusHeroSoul"},    {100, 1, "BonusHero"},
      {18, 0, ""},                  {19, 0, ""},                 {21, 1, ""},
      {22, 1, ""},                  {23, 0, ""},                 {99, 0, ""},
      {101, 0, ""},                 {999, 0, ""},                {1000, 2, ""},
      {-1, 0, ""},
  };
  // Types 8, 9, 10, 11 and 14 have one template per kind, with the kind number at the end of the
  // name: type 8 kind 3 gives BonusMaterialClass3. A new kind needs both a template and a higher
  // bound here.
  for (int k = 0; k < 5; ++k) cases.push_back({8, k, "BonusMaterialClass" + std::to_string(k)});
  for (int k = 0; k < 7; ++k) cases.push_back({9, k, "BonusMaterialLevelUp" + std::to_string(k)});
  for (int k = 0; k < 3; ++k) cases.push_back({10, k, "BonusMaterialUpgradeItem" + std::to_string(k)});
  for (int k = 0; k < 6; ++k) cases.push_back({11, k, "BonusToolGame" + std::to_string(k)});
  for (int k = 0; k < 5; ++k) cases.push_back({14, k, "BonusDragon" + std::to_string(k)});
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " kind " + std::to_string(c.tb));
    std::string path = NotificationList::EntryTemplate(c.type, c.tb);
    EXPECT_EQ(path, c.entry.empty() ? "" : "BonusShow/" + c.entry);
    // The name alone is not enough; the template must also be registered, or the entry could not
    // be created.
    if (!path.empty()) EXPECT_TRUE(Templates::Exists(path)) << path;
    // A new capture per case, so an error count belongs to that type alone.
    LogCapture log;
    GameManager::ShowNotificationBonusAll("NotificeBonusList", c.type, c.tb, 0, 1, 7, Point());
    NotificationList* list = LastList();
    ASSERT_NE(list, nullptr);
    auto entries = Entries(list);
    if (c.entry.empty()) {
      EXPECT_TRUE(entries.empty());
    } else {
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].name, c.entry);
      EXPECT_EQ(entries[0].number, "7");
    }
    // A type without an entry is skipped quietly, not reported as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Closing and stepping a frame removes this list before the next case looks for the last one.
    list->OnclickClose();
    Engine::StepFrames(1);
  }
}

TEST_F(RewardPopupTest, AListShowsOneEntryPerRewardWithAnAmountInOrder) {
  // The arrays are type, kind, two further portrait numbers and amount, matched by index. The
  // amounts have one value more than the types, and that trailing 0 adds no entry.
  GameManager::ShowNotificationBonusGeneralList({1, 0, 12}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {300, 5000, 3, 0}, Point());
  auto entries = Entries(LastList());
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "BonusGem");
  EXPECT_EQ(entries[0].number, "300");
  EXPECT_EQ(entries[1].name, "BonusCoin");
  EXPECT_EQ(entries[1].number, "5000");
  EXPECT_EQ(entries[2].name, "BonusBookSkill");
  EXPECT_EQ(entries[2].number, "3");

  // The gem has amount 0 and is dropped, so the coin becomes the first entry. The earlier list is
  // still open, which is why two are counted below.
  GameManager::ShowNotificationBonusGeneralList({1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 5}, Point());
  entries = Entries(LastList());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "BonusCoin");
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeBonusList"), 2);  // lists stack
}

// The Reward form and the parallel form of the same rewards give the same entries.
TEST_F(RewardPopupTest, RewardValuesAndParallelListsShowTheSameEntries) {
  // Each Reward reads type, kind, two portrait numbers, amount and picture name. The second one,
  // {100, 4, 2, 1, 5}, is the second column of the parallel arrays further down.
  GameManager::ShowNotificationBonusGeneralList(
      {{1, 0, 0, 0, 300}, {100, 4, 2, 1, 5}, {1000, 4, 0, 0, 1, "itemPic1006"}, {0, 0, 0, 0, 0}}, Point());
  auto fromRewards = Entries(LastList());
  GameManager::ShowNotificationBonusGeneralListString({1, 100, 1000, 0}, {0, 4, 4, 0}, {0, 2, 0, 0}, {0, 1, 0, 0},
                                                      {300, 5, 1, 0}, {"", "", "itemPic1006", ""}, Point());
  auto fromLists = Entries(LastList());
  // The sizes are checked first, because the loop would pass without comparing anything if both
  // lists were empty.
  ASSERT_EQ(fromRewards.size(), 3u);  // a count of 0 shows nothing
  ASSERT_EQ(fromLists.size(), fromRewards.size());
  for (size_t i = 0; i < fromRewards.size(); ++i) {
    EXPECT_EQ(fromRewards[i].name, fromLists[i].name) << i;
    EXPECT_EQ(fromRewards[i].icon, fromLists[i].icon) << i;
    EXPECT_EQ(fromRewards[i].number, fromLists[i].number) << i;
    EXPECT_EQ(fromRewards[i].frame, fromLists[i].frame) << i;
  }
  EXPECT_EQ(fromRewards[1].icon, "IconSoldier/Image4_2_1");
  EXPECT_EQ(fromRewards[2].icon, "IconItem/itemPic1006");
  EXPECT_EQ(fromRewards[2].frame, "UI/frame_item4");
}

// Below kind 4 the portrait path joins kind and both portrait numbers, so 1, 2, 3 gives
// Image1_2_3. Kind 4 ends in 1 although 3 was passed, and kind 5 uses only the first portrait
// number, giving ImageHero3. An amount of -1 keeps the entry but blanks its number, whereas 0
// would drop the entry.
TEST_F(RewardPopupTest, HeroEntriesShowThePortraitAndCardsShowNoNumber) {
  GameManager::ShowNotificationBonusGeneralList({100, 20, 100, 20}, {1, 4, 5, 2}, {2, 2, 3, 0}, {3, 3, 1, 2},
                                                {-1, 5, -1, 10}, Point());
  auto entries = Entries(LastList());
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].icon, "IconSoldier/Image1_2_3");
  EXPECT_EQ(entries[0].number, "");
  EXPECT_EQ(entries[1].icon, "IconSoldier/Image4_2_1");  // the same portrait at every tier
  EXPECT_EQ(entries[1].number, "5");
  EXPECT_EQ(entries[2].icon, "IconSoldier/ImageHero3");
  EXPECT_EQ(entries[3].icon, "IconSoldier/Image2_0_2");
}

// For type 1000 the kind is the colour: 4 selects frame_item4, and the picture comes from the name
// array. The item shows no number even though its amount is 1.
TEST_F(RewardPopupTest, TheItemFormAddsItemEntriesWithTheirColourFrame) {
  GameManager::ShowNotificationBonusGeneralListString({4, 5, 13, 1000}, {0, 0, 0, 4}, {0, 0, 0, 0}, {0, 0, 0, 0},
                                                      {2, 1, 30, 1}, {"", "", "", "itemPic1006"}, Point());
  auto entries = Entries(LastList());
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "BonusKeySummon");
  EXPECT_EQ(entries[1].name, "BonusTicketLuckyWheel");
  EXPECT_EQ(entries[2].name, "BonusStoneCraft");
  EXPECT_EQ(entries[3].name, "BonusItem");
  EXPECT_EQ(entries[3].icon, "IconItem/itemPic1006");
  EXPECT_EQ(entries[3].frame, "UI/frame_item4");
  EXPECT_TRUE(entries[3].frameShown);
  EXPECT_EQ(entries[3].number, "");

  // The single-item form takes the colour directly, and 0 is a valid colour with its own frame.
  GameManager::ShowNotificationBonusItem("itemPic2003", 0, Point());
  entries = Entries(LastList());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].frame, "UI/frame_item0");
}

TEST_F(RewardPopupTest, AnUnknownTypeAddsNothingAndLeavesTheEntriesBefore) {
  // Type 18 sits in the middle with a real amount, so only its type can be the reason it is
  // missing, and the coin after it must still appear.
  GameManager::ShowNotificationBonusGeneralList({1, 18, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 10, 10}, Point());
  auto entries = Entries(LastList());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "BonusGem");
  EXPECT_EQ(entries[1].name, "BonusCoin");
}

TEST_F(RewardPopupTest, ShortParallelArraysStopAtTheShortestAndAreLogged) {
  LogCapture log;
  // The third array has one element, so just the first of three rewards is shown. The error is
  // logged rather than the missing values being read.
  GameManager::ShowNotificationBonusGeneralList({1, 0, 12}, {0, 0, 0}, {0}, {0, 0, 0}, {1, 2, 3}, Point());
  EXPECT_EQ(Entries(LastList()).size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "shorter"));
  // Here the picture names are the short array: two items are asked for and one is shown.
  GameManager::ShowNotificationBonusGeneralListString({1000, 1000}, {1, 2}, {0, 0}, {0, 0}, {1, 1}, {"itemPic1"}, Point());
  EXPECT_EQ(Entries(LastList()).size(), 1u);
  BonusShow* show = LastList()->content->transform().GetChild(0)->gameObject()->GetComponent<BonusShow>();
  show->SetImageItem("itemPic9", 6);  // no such colour
  EXPECT_TRUE(log.Contains(LogLevel::Error, "colour 6"));
}

TEST_F(RewardPopupTest, AListStaysUntilClosedAndGoesWithItsEntries) {
  GameManager::ShowNotificationBonusGeneralList({1}, {0}, {0}, {0}, {300}, Point());
  NotificationList* list = LastList();
  // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
  // list has closed.
  Ref<GameObject> entry = list->content->transform().GetChild(0)->gameObject();
  // Far longer than the two seconds of a floating reward, so a list that closed by itself would be
  // noticed.
  Engine::StepSeconds(30.0f);
  ASSERT_EQ(ChildrenNamed(Point(), "NotificeBonusList"), 1);
  // Presses the button through its full path, so the close button's own wiring is tested and not
  // just the close method.
  ASSERT_TRUE(UI::Press(list->gameObject()->transform().Path() + "/Frame/Board/BtnClose"));
  Engine::StepFrames(1);
  EXPECT_EQ(ChildrenNamed(Point(), "NotificeBonusList"), 0);
  EXPECT_FALSE(entry);
}

TEST_F(RewardPopupTest, EntryAmountsAreBareNumbersAndNothingBelowOne) {
  // Creates the entry straight from its template, so the amount and portrait rules are tested
  // without a list around them.
  GameObject* go = Instantiate("BonusShow/BonusGem", Point());
  auto* show = go->GetComponent<BonusShow>();
  // List entries show "300" where the floating reward shows "x300", and 0 and negative amounts all
  // give an empty text.
  const std::pair<int, const char*> cases[] = {{1, "1"}, {300, "300"}, {0, ""}, {-1, ""}, {-50, ""}};
  for (auto [n, text] : cases) {
    show->SetInfo(n);
    EXPECT_EQ(show->textNumber->text, text) << n;
  }
  // Kind 4 ignores the last number, so 3 still ends in 1.
  show->SetImage(4, 2, 3);
  EXPECT_EQ(SpritePath(show->imgIcon.Get()), "IconSoldier/Image4_2_1");
}

}  // namespace
