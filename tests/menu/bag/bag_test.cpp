// The equipment bag: order of the item cells, the material list, single and quick sale and
// decomposition, the item detail panel, and taps that arrive twice.
#include <gtest/gtest.h>

#include "tests/menu/bag/bag_support.h"

namespace bagtest {
namespace {

using gk::Engine;

TEST_F(BagTest, ItemCellsShowHighestColourFirstThenTypeLevelAndOlderIdAndNeverWornItems) {
  // id, colour, type, class in type, level id, wearer
  struct Row {
    int id, colour, type, cls, level, wearer;
  };
  // Item 2 leads with colour 5. Among colour 4, type 0 comes first: 1 and 5 at level 0 in order of
  // id, then 4 at level 1; types 1 and 2 follow with 3 and 8. Item 6, colour 0, is last. Item 7
  // has colour 5 but is worn, so it is missing from the list and from the slot count.
  const Row rows[] = {
      {1, 4, 0, 0, 0, -1}, {2, 5, 2, 0, 0, -1}, {3, 4, 1, 0, 0, -1}, {4, 4, 0, 0, 1, -1},
      {5, 4, 0, 0, 0, -1}, {6, 0, 0, 0, 0, -1}, {7, 5, 0, 0, 0, 0},  {8, 4, 2, 0, 0, -1},
  };
  for (const Row& r : rows) Give(r.id, r.colour, r.type, r.cls, r.level, r.wearer);
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  const std::vector<std::string> expected{"Item2", "Item1", "Item5", "Item4", "Item3", "Item8", "Item6"};
  EXPECT_EQ(Cells(bag->content), expected);
  EXPECT_EQ(bag->textSlot->text, "7/50");

  // The comparer itself: a negative answer puts a first in the sorted (reversed) list.
  ItemNotEquip a, b;
  a.colorItem = 4;
  b.colorItem = 5;
  // The lower colour compares as smaller, while the screen shows the higher colour first, since it
  // lists in reverse.
  EXPECT_LT(SystemBagController::Sort()(a, b), 0);
  b.colorItem = 4;
  // With equal colours the id decides: 9 sorts before 3, so after the reversal the older item 3
  // stands on top.
  a.ItemID = 9;
  b.ItemID = 3;
  EXPECT_LT(SystemBagController::Sort()(a, b), 0);
  // An element must compare equal to itself, or a sort may misbehave.
  EXPECT_EQ(SystemBagController::Sort()(a, a), 0);
}

TEST_F(BagTest, BrokenItemsStayInTheSaveUnlisted) {
  Give(1, 2);
  // One item has a colour beyond the 0 to 5 in use, the next a class with no definition. Each
  // costs one logged error and its cell, not its place in the save.
  DataController::ItemBags.push_back(ItemController::Create(2, 0, 0, 0, 7, -1, -1, 1, "itemPic10000", 0, 0, 0, 0));
  DataController::ItemBags.push_back(ItemController::Create(3, 0, 99, 0, 1, -1, -1, 2, "nothing", 0, 0, 0, 0));
  gk::LogCapture log;
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(Cells(bag->content), std::vector<std::string>{"Item1"});
  EXPECT_EQ(DataController::ItemBags.size(), 3u);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 2);
}

TEST_F(BagTest, MaterialCellsGoByKindWithTheCurrenciesLastAndNoZeroCounts) {
  // The first number in a cell's name is the kind: 0 class, 1 level-up, 2 upgrade, 3 tools, 4
  // currencies. The second is the index within the kind.
  GameManager::materialClass[3] = 2;
  GameManager::materialLevelUp[0] = 5;
  GameManager::materialItemUpgrade[2] = 1;
  GameManager::toolGame[5] = 4;
  GameManager::totalCoin = 10;
  GameManager::totalPointTalent = 3;
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  // Coins are index 0 of the currencies and talent points index 7. The other counts are zero and
  // get no cell.
  const std::vector<std::string> expected{"Material0_3", "Material1_0", "Material2_2", "Material3_5", "Material4_0",
                                          "Material4_7"};
  EXPECT_EQ(Cells(bag->contentMaterial), expected);
  auto* tool = CellNamed<MaterialBag>(bag->contentMaterial, "Material3_5");
  EXPECT_EQ(tool->textNumber->text, "x4");
  EXPECT_EQ(CellNamed<MaterialBag>(bag->contentMaterial, "Material0_3")->GetPointExp(), 60);
  EXPECT_EQ(CellNamed<MaterialBag>(bag->contentMaterial, "Material1_0")->GetPointExp(), 300);
  // A tool is worth no experience, unlike the class and level-up materials above.
  EXPECT_EQ(tool->GetPointExp(), 0);
  EXPECT_TRUE(CellNamed<MaterialBag>(bag->contentMaterial, "Material1_0")->imgLa->activeSelf());
  EXPECT_FALSE(tool->imgLa->activeSelf());

  // Icons by kind.
  const std::pair<int, int> kinds[] = {{0, 3}, {1, 0}, {2, 2}, {3, 5}, {4, 7}};
  // Tool pictures are numbered from 1, so index 5 is tool6; the other kinds use the index as it
  // is.
  const char* icons[] = {"IconMaterial/materialClass3", "IconMaterial/materialLevelUp0", "IconMaterial/materialUpgradeItem2",
                         "ToolGame/tool6", "IconMaterial/new_res_icon7"};
  for (size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(MaterialKinds::Icon(kinds[i].first, kinds[i].second), icons[i]);

  // The detail of a currency.
  CellNamed<MaterialBag>(bag->contentMaterial, "Material4_0")->OnclickMyseft();
  EXPECT_TRUE(bag->detailMaterial->gameObject()->activeSelf());
  EXPECT_EQ(bag->detailMaterial->textName->text, Term("Items/Name_Res_0"));
  EXPECT_EQ(bag->detailMaterial->textDes->text, Term("Items/Des_Res_0"));
}

TEST_F(BagTest, MinusMaterialTakesClassAndLevelUpMaterialsOnlyAndNeverBelowZero) {
  GameManager::materialClass[1] = 5;
  GameManager::materialLevelUp[2] = 3;
  GameManager::materialItemUpgrade[0] = 4;
  GameManager::toolGame[0] = 4;
  GameManager::totalCoin = 4;
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  CellNamed<MaterialBag>(bag->contentMaterial, "Material0_1")->MinusMaterial(2);
  EXPECT_EQ(GameManager::materialClass[1], 3);
  // Taking 9 from 3 stops at 0 instead of reaching -6.
  CellNamed<MaterialBag>(bag->contentMaterial, "Material1_2")->MinusMaterial(9);
  EXPECT_EQ(GameManager::materialLevelUp[2], 0);
  // For these three kinds the call changes nothing, neither the cell's number nor the global
  // counter.
  for (const char* name : {"Material2_0", "Material3_0", "Material4_0"}) {
    auto* cell = CellNamed<MaterialBag>(bag->contentMaterial, name);
    ASSERT_NE(cell, nullptr) << name;
    cell->MinusMaterial(1);
    EXPECT_EQ(cell->GetNumber(), 4) << name;
  }
  EXPECT_EQ(GameManager::materialItemUpgrade[0], 4);
  EXPECT_EQ(GameManager::toolGame[0], 4);
  EXPECT_EQ(GameManager::totalCoin, 4);
}

TEST_F(BagTest, TheDecompositionQuestionShowsTheRowsOfTheColour) {
  // One row per colour, one column per upgrade material. Colour 2 gives 5, 3 and 0, so its third
  // entry must be hidden.
  const int rows[6][3] = {{1, 0, 0}, {3, 0, 0}, {5, 3, 0}, {10, 5, 2}, {20, 10, 3}, {50, 20, 5}};
  for (int colour = 0; colour < 6; ++colour) Give(colour + 1, colour);
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  for (int colour = 0; colour < 6; ++colour) {
    SCOPED_TRACE(colour);
    auto* cell = CellNamed<ItemNotEquip>(bag->content, "Item" + std::to_string(colour + 1));
    ASSERT_NE(cell, nullptr);
    cell->OnclickMyseft();
    bag->OnclickDecays();
    EXPECT_TRUE(bag->questionDecays->activeSelf());
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(bag->materialDecays[k]->activeSelf(), rows[colour][k] > 0) << k;
      // The text of a hidden entry is not checked, since it may keep the number of an earlier
      // colour.
      if (rows[colour][k] > 0) EXPECT_EQ(bag->textPriceDecays[k]->text, "x" + std::to_string(rows[colour][k]));
    }
    bag->OnclickCancelDecays();
    EXPECT_FALSE(bag->questionDecays->activeSelf());
  }
  // Six questions were asked and cancelled, so every item is still there.
  EXPECT_EQ(DataController::ItemBags.size(), 6u);
}

TEST_F(BagTest, SingleSaleAndDecompositionActOnceEvenWhenTappedTwice) {
  Give(1, 3);
  Give(2, 5);
  GameManager::totalCoin = 0;
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  CellNamed<ItemNotEquip>(bag->content, "Item1")->OnclickMyseft();
  EXPECT_EQ(bag->detailItem->textPriceSell->text, "1500");
  bag->OnclickSell();
  // The first sale cleared the pick, so the second tap has nothing to sell and the coins stay at
  // 1500.
  bag->OnclickSell();
  EXPECT_EQ(GameManager::totalCoin, 1500);
  ASSERT_EQ(DataController::ItemBags.size(), 1u);
  // Positions follow the list after a sale, so the one item left stands at 0.
  EXPECT_EQ(DataController::ItemBags[0]->posList, 0);
  EXPECT_FALSE(bag->detailItem->gameObject()->activeSelf());
  EXPECT_EQ(bag->textSlot->text, "1/50");

  CellNamed<ItemNotEquip>(bag->content, "Item2")->OnclickMyseft();
  bag->OnclickDecays();
  bag->OnclickOKDecays();
  bag->OnclickOKDecays();
  // This is the colour 5 row once; a second payout would show 100, 40 and 10.
  EXPECT_EQ(GameManager::materialItemUpgrade, (std::vector<int>{50, 20, 5}));
  EXPECT_TRUE(DataController::ItemBags.empty());
  Engine::StepFrames(1);
  EXPECT_TRUE(Cells(bag->content).empty());
  // Material4_0 is the coin cell, here because of the 1500 from the sale above.
  EXPECT_EQ(Cells(bag->contentMaterial), (std::vector<std::string>{"Material2_0", "Material2_1", "Material2_2", "Material4_0"}));

  // An item put on a hero after it was picked is no longer for sale.
  auto worn = Give(3, 2);
  // The item was added with the screen already open, so the list has to be rebuilt before it has a
  // cell.
  bag->InstanceItem();
  CellNamed<ItemNotEquip>(bag->content, "Item3")->OnclickMyseft();
  // The fields are set behind the screen's back, so the sale has to look at the wearer at the
  // moment of the tap and not when the item was picked.
  worn->typeClassHero = worn->typeInClassHero = 0;
  bag->OnclickSell();
  EXPECT_EQ(GameManager::totalCoin, 1500);
  EXPECT_EQ(DataController::ItemBags.size(), 1u);
}

TEST_F(BagTest, SalesAndDecompositionsAtTheTopOfTheCountersStayThere) {
  // Colour 5 sells for 8000 coins and breaks into 50, 20 and 5 materials.
  constexpr int kTop = INT32_MAX;
  struct Case {
    const char* name;
    bool quick, decompose;
  };
  const Case cases[] = {{"sale", false, false}, {"decomposition", false, true}, {"quick sale", true, false},
                        {"quick decomposition", true, true}};
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One below the top: adding 8000 in plain int arithmetic would overflow, so the sum has to
    // stop at kTop.
    GameManager::totalCoin = kTop - 1;
    // Three situations at once: the first counter is full, the second has room for 7 of the 20 it
    // is due, and the third has room for all.
    GameManager::materialItemUpgrade = {kTop, kTop - 7, 0};
    Give(id, 5);
    // Both items are ticked in the quick cases; the single ones pick only the first.
    Give(id + 1, 5);
    SystemBagController* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    if (c.quick) {
      c.decompose ? bag->OnclickQuickDecays() : bag->OnclickQuickSell();
      for (int k : {id, id + 1}) CellNamed<ItemNotEquip>(bag->content, "Item" + std::to_string(k))->OnclickMyseft();
      bag->OnclickOKQuick();
    } else {
      CellNamed<ItemNotEquip>(bag->content, "Item" + std::to_string(id))->OnclickMyseft();
      if (c.decompose) {
        bag->OnclickDecays();
        bag->OnclickOKDecays();
      } else {
        bag->OnclickSell();
      }
    }
    // Decomposing pays no coins, so the counter must still be one below the top.
    EXPECT_EQ(GameManager::totalCoin, c.decompose ? kTop - 1 : kTop);
    // The third material shows how many items were broken: 5 for one, 10 for two.
    EXPECT_EQ(GameManager::materialItemUpgrade,
              c.decompose ? (std::vector<int>{kTop, kTop, c.quick ? 10 : 5}) : (std::vector<int>{kTop, kTop - 7, 0}));
    // Each case opens a screen of its own, so the old one must be gone before the hub is asked for
    // the next.
    gk::Destroy(bag->gameObject());
    Engine::StepFrames(1);
    DataController::ItemBags.clear();
    // New ids in each case keep cell names from repeating.
    id += 2;
  }
}

TEST_F(BagTest, QuickDecompositionAndQuickSaleAddTheSumsAndShowOnePopUp) {
  Give(1, 0);
  Give(2, 3);
  Give(3, 5);
  Give(4, 5);
  GameManager::totalCoin = 0;
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  // The bonus pop-ups are created under this hub point, so counting its children counts them.
  gk::Transform* point = hub_->PointHigh();

  // The mode swaps the two quick buttons for the confirm buttons, and a tap on a cell then ticks
  // it.
  bag->OnclickQuickDecays();
  EXPECT_FALSE(bag->allbtnQuickSell->activeSelf());
  EXPECT_TRUE(bag->allConfirmQuickSell->activeSelf());
  for (const char* name : {"Item1", "Item2"}) CellNamed<ItemNotEquip>(bag->content, name)->OnclickMyseft();
  EXPECT_FALSE(bag->detailItem->gameObject()->activeSelf());  // ticking opens no panel
  EXPECT_EQ(bag->_listQuickSell.size(), 2u);
  bag->OnclickOKQuick();
  bag->OnclickOKQuick();  // queued: the mode is over
  // Colours 0 and 3 give 1 + 10, 0 + 5 and 0 + 2. The queued second confirm must not add them
  // again.
  EXPECT_EQ(GameManager::materialItemUpgrade, (std::vector<int>{11, 5, 2}));
  // Two items, one pop-up: the sums are gathered before anything is shown.
  EXPECT_EQ(ChildrenNamed(point, "NotificeBonusList"), 1);
  EXPECT_EQ(bag->isQuickSell, 0);
  EXPECT_TRUE(bag->allbtnQuickSell->activeSelf());
  EXPECT_FALSE(bag->allConfirmQuickSell->activeSelf());
  Engine::StepFrames(1);
  EXPECT_EQ(Cells(bag->content), (std::vector<std::string>{"Item3", "Item4"}));

  bag->OnclickQuickSell();
  for (const char* name : {"Item3", "Item4"}) CellNamed<ItemNotEquip>(bag->content, name)->OnclickMyseft();
  bag->OnclickOKQuick();
  // Two items of colour 5 at 8000 each.
  EXPECT_EQ(GameManager::totalCoin, 16000);
  // The pop-up from the decomposition is still open, so 2 means that the sale added one.
  EXPECT_EQ(ChildrenNamed(point, "NotificeBonusList"), 2);
  EXPECT_TRUE(DataController::ItemBags.empty());
  EXPECT_EQ(bag->textSlot->text, "0/50");
}

TEST_F(BagTest, UntickingAndCancellingLeaveNothingPickedAndAnEmptyConfirmOnlyToasts) {
  Give(1, 1);
  Give(2, 2);
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  auto* one = CellNamed<ItemNotEquip>(bag->content, "Item1");
  auto* two = CellNamed<ItemNotEquip>(bag->content, "Item2");
  bag->OnclickQuickSell();
  one->OnclickMyseft();
  two->OnclickMyseft();
  // The second tap on the same cell takes the tick back, so only Item1 stays on the list.
  two->OnclickMyseft();
  EXPECT_EQ(bag->_listQuickSell.size(), 1u);
  EXPECT_FALSE(two->imgTick->activeSelf());
  bag->OnclickCancelQuick();
  // Cancelling must clear the mark on the cell as well as the list; a mark left over would show
  // the item as picked in the next round.
  EXPECT_FALSE(one->isSell);
  EXPECT_FALSE(one->imgTick->activeSelf());
  EXPECT_TRUE(bag->_listQuickSell.empty());

  const int coins = GameManager::totalCoin;
  bag->OnclickQuickDecays();
  bag->OnclickOKQuick();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_NoPickItems"));
  // Confirming with nothing ticked still ends the mode, besides showing the toast.
  EXPECT_EQ(bag->isQuickSell, 0);
  EXPECT_EQ(DataController::ItemBags.size(), 2u);
  EXPECT_EQ(GameManager::totalCoin, coins);
  EXPECT_EQ(GameManager::materialItemUpgrade, (std::vector<int>{0, 0, 0}));
}

TEST_F(BagTest, TheDetailPanelShowsSubStatLinesByColourAndAwakening) {
  struct Case {
    int colour, awake;
    bool sub1, sub2, sub3;
  };
  // Colour 1 brings the first sub-stat line and colour 3 the second. The third depends on
  // awakening alone, so colour 0 with awake 2 shows only that one.
  const Case cases[] = {{0, 0, false, false, false}, {1, 0, true, false, false}, {2, 0, true, false, false},
                        {3, 0, true, true, false},   {5, 0, true, true, false},  {4, 1, true, true, true},
                        {0, 2, false, false, true}};
  int id = 1;
  // All items share one definition and differ in colour and awakening, so a change in the lines
  // can come only from these two.
  for (const Case& c : cases) Give(id++, c.colour, 0, 17, 0, -1, c.awake);
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  DetailItemController* d = bag->detailItem.Get();
  id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    CellNamed<ItemNotEquip>(bag->content, "Item" + std::to_string(id++))->OnclickMyseft();
    EXPECT_EQ(Shown(d->textSubStat.Get()), c.sub1);
    EXPECT_EQ(Shown(d->textSubStat2.Get()), c.sub2);
    EXPECT_EQ(Shown(d->textSubStat3.Get()), c.sub3);
    EXPECT_EQ(d->imgAwake->activeSelf(), c.sub3);
    // A missing sprite is read as an empty path, so it fails the comparison instead of crashing
    // the test.
    EXPECT_EQ(d->imageFrameItem->sprite != nullptr ? d->imageFrameItem->sprite->path : "", "UI/frameItem" + std::to_string(c.colour));
  }
  // Class in type 17 of type 0: agility, attack, attack speed with a per cent sign.
  auto info = DataController::GetInfoItemByType(0, 17, 0);
  // The panel still shows the last case; since the definition is shared, its texts can be checked
  // against this one record.
  EXPECT_EQ(d->textCs1->text, ItemStatLines::MainLine(*info, 1, true));
  EXPECT_EQ(d->textCs3->text, ItemStatLines::MainLine(*info, 10, true));
  EXPECT_NE(d->textCs3->text.find("% "), std::string::npos);
  EXPECT_EQ(d->nameItem->text, Term("Items/Name_" + info->nameImage));
  EXPECT_EQ(d->textLevelRequiedInfo->text,
            Term("UIText/txt_Required") + ": " + Term("UIText/Attribute_Level") + std::to_string(info->required));
  // No frame has run since the last tap, so the board still has its starting scale; each new pick
  // starts the growth again.
  EXPECT_EQ(d->board->transform().localScale.y, DetailItemController::kBoardFrom);
  Engine::StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(d->board->transform().localScale.y, 1.0f);

  // The preview of a definition always wears the colour-5 frame.
  d->SetInfomationItemCraft(1, 3, 0);
  EXPECT_EQ(d->imageFrameItem->sprite->path, "UI/frameItem5");
}

TEST_F(BagTest, TabsShowOnePageAndTintTheOtherButtonGreyAndTheCloseIsInstant) {
  SystemBagController* bag = OpenBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(bag->systemAll[0]->activeSelf());
  EXPECT_FALSE(bag->systemAll[1]->activeSelf());
  bag->OnclickBtnAll(1);
  EXPECT_FALSE(bag->systemAll[0]->activeSelf());
  EXPECT_TRUE(bag->systemAll[1]->activeSelf());
  // The channel shows the tint: 0.6 on the button of the hidden page, 1 on that of the page in
  // view.
  EXPECT_FLOAT_EQ(bag->imgBtnAll[0]->color.r, 0.6f);
  EXPECT_FLOAT_EQ(bag->imgBtnAll[1]->color.r, 1.0f);
  // The button of the open page stops taking taps, while the other has to stay reachable.
  EXPECT_FALSE(bag->imgBtnAll[1]->raycastTarget);
  EXPECT_TRUE(bag->imgBtnAll[0]->raycastTarget);
  bag->OnclickBack();
  // Checked without stepping a frame, so a closing animation before the destruction would fail
  // here.
  EXPECT_TRUE(bag->gameObject()->IsDestroying());
}

}  // namespace
}  // namespace bagtest
