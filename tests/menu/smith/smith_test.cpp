// The blacksmith: recipes gated by their forge talents, the ingredient picker, the god-item craft,
// the worn-items page, rerolls and awakenings by colour, and taps that arrive twice.
#include <gtest/gtest.h>

#include <set>

#include "menu/talents/SystemTalent.h"
#include "menu/talents/TalentTemplates.h"
#include "platform/core/Log.h"
#include "state/stats/SetDataItems.h"
#include "tests/menu/smith/smith_support.h"

namespace smithtest {
namespace {

using gk::Engine;

// A recipe names its product by type and class and its three ingredients by their index in the
// kind table. Recipe 0 makes type 0, class 11 from kinds 0, 3 and 1, which are classes 9, 14 and
// 10 of type 0.
TEST_F(SmithTest, RecipesAndIngredientKindsAreTheGivenTables) {
  struct Recipe {
    int type, classInType;
    std::array<int, 3> kinds;
  };
  const Recipe recipes[] = {{0, 11, {0, 3, 1}},   {0, 13, {2, 4, 1}},   {0, 20, {6, 7, 21}},  {0, 17, {5, 23, 17}},
                            {0, 21, {15, 8, 11}}, {1, 5, {9, 10, 14}},  {1, 10, {13, 14, 12}}, {2, 16, {18, 17, 16}},
                            {2, 22, {19, 20, 18}}, {2, 14, {22, 16, 17}}};
  for (int g = 0; g < 10; ++g) {
    SCOPED_TRACE("recipe " + std::to_string(g));
    EXPECT_EQ(GameManager::typeGodItem[g], recipes[g].type);
    EXPECT_EQ(GameManager::classInTypeGodItem[g], recipes[g].classInType);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(SystemCraft::IngredientKind(g, j), recipes[g].kinds[j]);
    // The fourth column is the same for every recipe: 24, one past the ingredient kinds 0 to 23.
    // It is the index of the extra picture checked after the loops.
    EXPECT_EQ(GameManager::DataCraftGodItem[g][3], 24);
    EXPECT_NE(DataController::GetInfoItemByType(recipes[g].type, recipes[g].classInType, 0), nullptr);
  }
  struct Kind {
    int type, classInType;
    const char* picture;
  };
  const Kind kinds[] = {{0, 9, "itemPic6"},      {0, 10, "itemPic7"},     {0, 12, "itemPic508"},   {0, 14, "itemPic1006"},
                        {0, 15, "itemPic1007"},  {0, 16, "itemPic2006"},  {0, 18, "itemPic2506"},  {0, 19, "itemPic2507"},
                        {0, 22, "itemPic3506"},  {1, 3, "itemPic4506"},   {1, 4, "itemPic4507"},   {1, 6, "itemPic5006"},
                        {1, 7, "itemPic5007"},   {1, 8, "itemPic5506"},   {1, 9, "itemPic5507"},   {2, 11, "itemPic6004"},
                        {2, 12, "itemPic7507"},  {2, 13, "itemPic7508"},  {2, 15, "itemPic8004"},  {2, 17, "itemPic19001"},
                        {2, 18, "itemPic19002"}, {2, 19, "itemPic19003"}, {2, 20, "itemPic19004"}, {2, 21, "itemPic19005"}};
  for (int k = 0; k < 24; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    EXPECT_EQ(GameManager::typePieceEquipment[k], kinds[k].type);
    EXPECT_EQ(GameManager::classInTypePieceEquipment[k], kinds[k].classInType);
    EXPECT_EQ(GameManager::NameGodItemFollowId[k], kinds[k].picture);
    // No product may also be an ingredient kind. Kinds are told apart by type and class alone, so
    // an overlap would let a finished god item be offered as an ingredient.
    for (int g = 0; g < 10; ++g)
      EXPECT_FALSE(kinds[k].type == recipes[g].type && kinds[k].classInType == recipes[g].classInType);
  }
  EXPECT_EQ(GameManager::NameGodItemFollowId[24], "itemPic20000");
  // Recipes run from 0 to 9 and slots from 0 to 2; one past either end gives -1 instead of a read
  // outside the table.
  EXPECT_EQ(SystemCraft::IngredientKind(10, 0), -1);
  EXPECT_EQ(SystemCraft::IngredientKind(0, 3), -1);
}

TEST_F(SmithTest, PriceTablesByColour) {
  // The tables are filled on a bare component, so neither the hub nor a template is needed to read
  // them.
  SystemCraft c;
  using Row = SystemCraft::PriceRow;
  // Columns 0 to 2 are the upgrade materials, column 3 is coins or gems and column 4 is skill
  // books. A colour 5 reroll thus costs 25, 10 and 5 materials, 25 gems and 1 book. Colour 0 has a
  // row of zeros because it offers no reroll.
  const Row reroll[6] = {{0, 0, 0, 0, 0}, {5, 0, 0, 100, 0}, {3, 2, 0, 100, 0}, {5, 3, 1, 5, 0}, {10, 5, 3, 10, 0}, {25, 10, 5, 25, 1}};
  // Awakening starts at colour 2, so the rows of colours 0 and 1 hold only zeros.
  const Row awake[6] = {{0, 0, 0, 0, 0},    {0, 0, 0, 0, 0},       {15, 5, 0, 500, 0},
                        {25, 15, 5, 20, 0}, {100, 40, 15, 100, 3}, {300, 120, 40, 300, 5}};
  for (int colour = 0; colour < 6; ++colour) {
    EXPECT_EQ(c.priceMaterialReroll[colour], reroll[colour]) << colour;
    EXPECT_EQ(c.priceMaterialAwake[colour], awake[colour]) << colour;
    // The money column's material id is 3 for coins up to colour 2 and 4 for gems from colour 3,
    // so subtracting 3 gives 0 or 1.
    EXPECT_EQ(c.idMaterial[colour][3] - 3, colour >= 3 ? 1 : 0) << colour;
  }
}

TEST_F(SmithTest, ARecipeRowOpensOnlyWithItsForgeTalent) {
  // The talent is unlocked before the screen opens, so the row finds it when it is set up. The
  // worn-items test unlocks later and has to call SetTalent on the row.
  UnlockRecipe(3);
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->board->anchoredPosition.x, 0.0f);
  EXPECT_TRUE(Shown(s->systemAll[0]));
  EXPECT_FALSE(Shown(s->systemAll[1]));
  // Rows are tapped in order with only recipe 3 unlocked, so the loop covers locked rows both
  // before and after a recipe has been opened.
  for (int g = 0; g < SystemCraft::kRecipes; ++g) {
    SCOPED_TRACE("recipe " + std::to_string(g));
    RecipeGodItem* row = Row(s, g);
    ASSERT_NE(row, nullptr);
    if (g != 3) {
      EXPECT_EQ(SpritePath(row->imageGodItem[0].Get()), "UI/recipeLocked");
      row->OnclickViewItem();
      EXPECT_EQ(ToastText(), Term("Notification/Notifice_ReachedScrollRepice"));
      // A refused tap leaves the open recipe as it was: still -1 for rows 0 to 2, and still 3 for
      // the rows after the unlocked one.
      EXPECT_EQ(s->idGod, g < 3 ? -1 : 3);
      continue;
    }
    // Recipe 3 uses kinds 5, 23 and 17, whose pictures come first; the last is the picture at
    // index 24.
    const char* pictures[4] = {"IconItem/itemPic2006", "IconItem/itemPic19005", "IconItem/itemPic7508", "IconItem/itemPic20000"};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(SpritePath(row->imageGodItem[j].Get()), pictures[j]);
    // One stone short of the five needed. It is set before the tap because opening the recipe
    // writes the count, in red when it is too low.
    GameManager::totalStoneCraft = 4;
    row->OnclickViewItem();
    EXPECT_EQ(s->idGod, 3);
    ASSERT_TRUE(s->detailItem->gameObject()->activeSelf());
    EXPECT_EQ(s->detailItem->itemInfo->type, 0);
    EXPECT_EQ(s->detailItem->itemInfo->classInType, 17);
    EXPECT_TRUE(Shown(s->btnCraft));
    EXPECT_FALSE(Shown(s->btnReroll));
    EXPECT_FALSE(Shown(s->btnAwake));
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(SpritePath(s->imgGodItemCraft[j].Get()), pictures[j]);
      // A slot shows its ingredient in grey until an item is picked for it.
      EXPECT_TRUE(s->imgGodItemCraft[j]->IsGrey());
    }
    EXPECT_EQ(s->textStoneCraft->text, "4/5");
    EXPECT_EQ(s->textStoneCraft->color, (gk::Color{1, 0, 0, 1}));
  }
}

// Here the unlock goes through the talent screen instead of being set directly, which ties the two
// screens together: talent 6 of tree 4 must open recipe 6 and no other.
TEST_F(SmithTest, AForgeTalentBoughtOnTheTalentScreenOpensItsRecipe) {
  TalentTemplates::Register();
  GameManager::totalPointTalent = 60;
  SystemTalent* t = Open<SystemTalent>(&MainController::OnclickTalent, HubPaths::kTalent, 0.6f);
  ASSERT_NE(t, nullptr);
  // Tapping the node only selects it; the upgrade call after the loop spends the points.
  for (auto* node : t->gameObject()->GetComponentsInChildren<TalentController>(true))
    if (node->typetalent == 4 && node->idtalent == 6) node->OnclickMySefl();
  t->OnclickUpgrade();
  ASSERT_EQ(DataController::CheckUnlockTalentInfo(4, 6), 1);
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  for (int g = 0; g < SystemCraft::kRecipes; ++g) EXPECT_EQ(Row(s, g)->Unlocked(), g == 6) << g;
  Row(s, 6)->OnclickViewItem();
  EXPECT_EQ(s->idGod, 6);
  // The first ingredient of recipe 6 is kind 13, so its picture replaces the locked one.
  EXPECT_EQ(SpritePath(Row(s, 6)->imageGodItem[0].Get()), "IconItem/itemPic5506");
}

// Slot 1 of recipe 0 takes kind 3. Items 1, 4 and 6 are of that kind and unworn, with colours 0, 5
// and 2 and levels 2, 5 and 1, so neither colour nor level may filter the list.
TEST_F(SmithTest, ThePickerListsUnwornItemsOfTheKindAtEveryColourAndLevelInBagOrder) {
  UnlockRecipe(0);
  GiveKind(1, 3, 0, 2);
  GiveKind(2, 0, 5, 0);             // another kind
  GiveKind(3, 3, 4, 0, 0);          // worn
  GiveKind(4, 3, 5, 5);
  Give(5, 3, 0, 0, 0);              // an ordinary item
  GiveKind(6, 3, 2, 1);
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  Row(s, 0)->OnclickViewItem();
  s->OnclickPickItemCraft(1);  // kind 3
  // This tap names another slot. It must neither open a second picker nor move the pick to slot 0,
  // or the chosen item would be tested against the wrong kind.
  s->OnclickPickItemCraft(0);  // a second tap while the picker is open
  SystemBagGodItem* p = Picker();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(gk::FindObjectsOfType<SystemBagGodItem>().size(), 1u);
  EXPECT_EQ(s->idPosGodItem, 1);
  EXPECT_EQ(p->transform().parent(), hub_->PointHigh());
  EXPECT_EQ(Cells(p->content), (std::vector<std::string>{"Item1", "Item4", "Item6"}));
  EXPECT_EQ(p->ListAllItem.size(), 3u);
  // A row tap shows the item; select fills the slot in its normal look.
  CellNamed<ItemNotEquip>(p->content, "Item4")->OnclickMyseft();
  EXPECT_EQ(p->itemPick->id, 4);
  EXPECT_TRUE(p->detailItem->gameObject()->activeSelf());
  p->OnclickSelect();
  // The picker still exists until the next frame, so it can receive this call. Slot 1 has to keep
  // item 4.
  p->OnclickSelect();  // a queued tap on the closing picker
  Engine::StepFrames(1);
  EXPECT_EQ(Picker(), nullptr);
  EXPECT_EQ(s->allItems[1]->id, 4);
  EXPECT_FALSE(s->imgGodItemCraft[1]->IsGrey());
  EXPECT_TRUE(s->imgGodItemCraft[0]->IsGrey());
  // Back closes without a pick; select before a row tap picks nothing.
  s->OnclickPickItemCraft(0);
  // With no row tapped there is nothing to hand over, so select keeps the picker open and only
  // back closes it.
  Picker()->OnclickSelect();
  EXPECT_NE(Picker(), nullptr);
  Picker()->OnclickBack();
  Engine::StepFrames(1);
  EXPECT_EQ(Picker(), nullptr);
  EXPECT_EQ(s->allItems[0], nullptr);
}

TEST_F(SmithTest, RecipeZeroMakesAColourFiveItemAndTakesItsIngredients) {
  UnlockRecipe(0);
  GameManager::totalStoneCraft = 5;
  Give(1, 2);
  // The ingredients differ in colour (1, 3 and 0) and one has level 4. None of this carries over:
  // the product is colour 5, level 0.
  auto a = GiveKind(2, 0, 1);
  Give(3, 2, 1, 0, 0, 0);  // worn
  auto b = GiveKind(4, 3, 3, 4);
  auto c = GiveKind(5, 1, 0);
  Give(6, 0);
  // Positions are numbered by hand so that the later check has a known start. The craft takes out
  // places 1, 3 and 4, so items 3 and 6 must move from 2 and 5 to 1 and 2.
  for (size_t i = 0; i < DataController::ItemBags.size(); ++i) DataController::ItemBags[i]->posList = static_cast<int>(i);
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  Row(s, 0)->OnclickViewItem();
  ASSERT_TRUE(Pick(s, 0, a));
  ASSERT_TRUE(Pick(s, 1, b));
  ASSERT_TRUE(Pick(s, 2, c));
  s->OnclickCraft();
  // The first craft emptied the slots and spent all five stones, so this tap ends in the
  // missing-material toast and changes nothing.
  s->OnclickCraft();  // a second tap: the slots are empty now

  auto& bag = DataController::ItemBags;
  ASSERT_EQ(bag.size(), 4u);
  std::vector<int> ids;
  for (size_t i = 0; i < bag.size(); ++i) {
    ids.push_back(bag[i]->id);
    EXPECT_EQ(bag[i]->posList, static_cast<int>(i));
  }
  // The survivors keep their order and the product goes to the end. Its id is 100, the counter's
  // value from SetUp, and the counter then stands at 101.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 6, 100}));
  const auto& made = bag.back();
  EXPECT_EQ(made->colour, 5);
  EXPECT_EQ(made->type, 0);
  EXPECT_EQ(made->classInType, 11);
  EXPECT_EQ(made->levelID, 0);
  EXPECT_EQ(made->typeClassHero, -1);
  EXPECT_EQ(made->typeInClassHero, -1);
  EXPECT_EQ(made->levelAwake, 0);
  EXPECT_EQ(made->nameImage, DataController::GetInfoItemByType(0, 11, 0)->nameImage);
  // Three different values are needed for a set of size 3, so no sub-stat may be drawn twice.
  EXPECT_EQ(std::set<int>({made->idSubStat, made->idSubStat2, made->idSubStat3}).size(), 3u);
  EXPECT_EQ(GameManager::countListItem, 101);
  EXPECT_EQ(GameManager::totalStoneCraft, 0);
  EXPECT_FALSE(s->detailItem->gameObject()->activeSelf());
  for (const auto& slot : s->allItems) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
}

// Each case fills all three slots properly and then breaks one condition. A refusal must leave the
// bag, the stones and the id counter untouched.
TEST_F(SmithTest, ACraftIsRefusedWithoutEveryPartAndTheFullBagComesFirst) {
  UnlockRecipe(0);
  auto a = GiveKind(1, 0);
  auto b = GiveKind(2, 3);
  auto c = GiveKind(3, 1);
  struct Case {
    const char* name;
    int stones;
    int slotBag;  // capacity
    int dropSlot;  // a slot whose item leaves the bag before the craft, -1 none
    bool wearSlot1;
    const char* toast;
  };
  // The three ingredients are unworn and fill a bag of three. That counts as full even though the
  // craft would free their slots, and with 0 stones the toast still names the bag, so the bag is
  // checked first.
  const Case cases[] = {
      {"four stones", 4, 50, -1, false, "Notification/Notifice_DontHaveMaterial"},
      {"bag full", 0, 3, -1, false, "Notification/Notifice_BagFull"},
      {"bag full with all parts", 5, 3, -1, false, "Notification/Notifice_BagFull"},
      {"an item sold meanwhile", 5, 50, 2, false, "Notification/Notifice_DontHaveMaterial"},
      {"an item worn meanwhile", 5, 50, -1, true, "Notification/Notifice_DontHaveMaterial"},
  };
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The cases share the same three items, so the bag and the wearer of b are put back before
    // each one; an item dropped or worn in one case would otherwise spoil the next.
    DataController::ItemBags = {a, b, c};
    b->typeClassHero = b->typeInClassHero = -1;
    GameManager::totalStoneCraft = k.stones;
    GameManager::totalSlotBag = k.slotBag;
    Row(s, 0)->OnclickViewItem();
    ASSERT_TRUE(Pick(s, 0, a));
    ASSERT_TRUE(Pick(s, 1, b));
    ASSERT_TRUE(Pick(s, 2, c));
    // The slots were filled while everything was in place. The craft therefore has to look at the
    // bag and the wearers again and cannot rely on the check made when picking.
    if (k.dropSlot >= 0) DataController::ItemBags.erase(DataController::ItemBags.begin() + k.dropSlot);
    if (k.wearSlot1) b->typeClassHero = b->typeInClassHero = 0;
    const size_t before = DataController::ItemBags.size();
    s->OnclickCraft();
    EXPECT_EQ(ToastText(), Term(k.toast));
    EXPECT_EQ(DataController::ItemBags.size(), before);
    EXPECT_EQ(GameManager::totalStoneCraft, k.stones);
    EXPECT_EQ(GameManager::countListItem, 100);
  }
  // The wrong kind never fills a slot.
  b->typeClassHero = b->typeInClassHero = -1;
  DataController::ItemBags = {a, b, c};
  Row(s, 0)->OnclickViewItem();
  // Calling the screen directly goes around the picker's list. Slot 0 takes kind 0 and b is kind
  // 3, so the screen's own check has to reject it.
  s->idPosGodItem = 0;
  s->AddGodItemToList(b);
  EXPECT_EQ(s->allItems[0], nullptr);
}

TEST_F(SmithTest, TheWornItemsPageShowsUnlockedHeroesWithTheirItemsByType) {
  // The hero is class 1, number 2 in the class, tier index 2. Both wearer fields of an item must
  // match the first two numbers for it to appear on this hero's card.
  Hero(1, 2, 2)->isUnlock = 1;
  Give(1, 3, 2, 0, 0);
  DataController::ItemBags[0]->typeClassHero = 1;
  DataController::ItemBags[0]->typeInClassHero = 2;
  Give(2, 1, 0, 0, 0);
  DataController::ItemBags[1]->typeClassHero = 1;
  DataController::ItemBags[1]->typeInClassHero = 2;
  Give(3, 4);  // unworn
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  s->OnclickBtnAll(1);
  EXPECT_TRUE(Shown(s->systemEquipmentAndHero[0]));
  s->OnclickBtnEquipmentAndHero(1);
  Engine::StepFrames(1);
  // The sub-pages and their on and off buttons share one index, and exactly one page is open at a
  // time.
  for (int c = 0; c < SystemCraft::kClasses; ++c) {
    EXPECT_EQ(Shown(s->systemEquipmentAndHero[c]), c == 1);
    EXPECT_EQ(Shown(s->OnEquipmentAndHero[c]), c == 1);
    EXPECT_EQ(Shown(s->OffEquipmentAndHero[c]), c != 1);
  }
  InfoItemCraftAndHero* card = nullptr;
  int shown = 0;
  // Inactive children are included because a locked hero still has a card, only hidden.
  for (auto* k : s->systemEquipmentAndHero[1]->GetComponentsInChildren<InfoItemCraftAndHero>(true)) {
    const bool unlocked = Hero(1, k->typeInClass, 2)->isUnlock == 1;
    EXPECT_EQ(k->gameObject()->activeSelf(), unlocked) << k->typeInClass;
    shown += unlocked ? 1 : 0;
    if (k->typeInClass == 2) card = k;
  }
  EXPECT_GE(shown, 1);
  ASSERT_NE(card, nullptr);
  // A card's rows are indexed by item type: item 1 is type 2 and item 2 is type 0, so row 1 stays
  // empty.
  EXPECT_EQ(Cells(card->bgItemEquipped[2]), std::vector<std::string>{"Item1"});
  EXPECT_EQ(Cells(card->bgItemEquipped[0]), std::vector<std::string>{"Item2"});
  EXPECT_TRUE(Cells(card->bgItemEquipped[1]).empty());
  // The named heroes' sub-page has seven cards.
  EXPECT_EQ(s->systemEquipmentAndHero[5]->GetComponentsInChildren<InfoItemCraftAndHero>(true).size(), 7u);
  // A tap on a worn item shows it with its reroll (colour 3, not awakened: awakening too).
  card->bgItemEquipped[2]->transform().GetChild(0)->gameObject()->GetComponent<ItemEquippedHero>()->OnclickMySeft();
  ASSERT_NE(s->itemPick, nullptr);
  EXPECT_EQ(s->itemPick->id, 1);
  EXPECT_TRUE(s->detailItem->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(s->btnCraft));
  EXPECT_TRUE(Shown(s->btnReroll));
  EXPECT_TRUE(Shown(s->btnAwake));
  EXPECT_TRUE(s->detailItem->textSubStat2->gameObject()->activeSelf());
  // Awakened from the dialog: its row shows the mark at once.
  GameManager::materialItemUpgrade = {25, 15, 5};
  // Together with the 25, 15 and 5 materials this is exactly the colour 3 awakening price, which
  // needs no books, so a paid awakening leaves 0 gems.
  GameManager::totalGem = 20;
  s->OnclickAwake();
  s->OnclickOK();
  EXPECT_EQ(DataController::ItemBags[0]->levelAwake, 1);
  EXPECT_EQ(GameManager::totalGem, 0);
  EXPECT_TRUE(s->detailItem->imgAwake->activeSelf());
  Engine::StepFrames(1);
  // The row is looked up again after a frame, so the mark is read from what the card shows now and
  // not from an older pointer.
  ItemEquippedHero* row = CellNamed<ItemEquippedHero>(card->bgItemEquipped[2], "Item1");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->imgAwake->activeSelf());
  // A recipe opened afterwards previews its definition without the worn item's sub-stats.
  UnlockRecipe(0);
  s->OnclickBtnAll(0);
  // The row was set up while its talent was locked; SetTalent makes it read the unlock before it
  // is tapped.
  Row(s, 0)->SetTalent();
  Row(s, 0)->OnclickViewItem();
  // The detail panel is shared by worn items and recipes, so everything shown for the worn item,
  // the awakened mark included, has to be switched off.
  EXPECT_FALSE(s->detailItem->textSubStat->gameObject()->activeSelf());
  EXPECT_FALSE(s->detailItem->textSubStat2->gameObject()->activeSelf());
  EXPECT_FALSE(s->detailItem->imgAwake->activeSelf());
}

// What each colour offers and costs; paid whole or not at all.
TEST_F(SmithTest, RerollAndAwakeningByColourArePaidWholeOrNotAtAll) {
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  // Six colours times two actions. Three pairs are not offered: a reroll at colour 0 and an
  // awakening at colours 0 and 1.
  for (int colour = 0; colour < 6; ++colour) {
    for (bool reroll : {true, false}) {
      SCOPED_TRACE("colour " + std::to_string(colour) + (reroll ? " reroll" : " awakening"));
      DataController::ItemBags.clear();
      // Each pair starts with a new item that is not awakened, so the result of one pair cannot
      // hide the offer of the next.
      auto item = Give(1, colour, 0, 0, 0, 0);
      s->ShowInfoitem(item);
      const bool offered = reroll ? colour >= 1 : colour >= 2;
      EXPECT_EQ(Shown(reroll ? s->btnReroll : s->btnAwake), offered);
      if (!offered) {
        // The handler is called although its button is hidden, and must refuse on its own without
        // opening the question.
        reroll ? s->OnclickReroll() : s->OnclickAwake();
        EXPECT_FALSE(Shown(s->question));
        continue;
      }
      const auto& row = (reroll ? s->priceMaterialReroll : s->priceMaterialAwake)[colour];
      // Each column one short in turn, then the whole price.
      for (int shortOf = 0; shortOf <= 5; ++shortOf) {
        // A column priced 0 cannot be one short, so it is skipped; 5 means that nothing is short.
        // A colour 1 reroll (5, 0, 0, 100, 0) therefore runs for columns 0 and 3 and then for the
        // full price. The full price comes last because an awakened item cannot be awakened again.
        if (shortOf < 5 && row[shortOf] < 1) continue;
        // The stock is exactly the price, less one in the short column. A colour 3 awakening short
        // in column 1 gets 25, 14 and 5.
        for (int i = 0; i < 3; ++i) GameManager::materialItemUpgrade[i] = row[i] - (shortOf == i ? 1 : 0);
        const int money = row[3] - (shortOf == 3 ? 1 : 0);
        // Only the currency this colour uses is filled. The other stays at 0, so charging the
        // wrong one would show.
        GameManager::totalGem = colour >= 3 ? money : 0;
        GameManager::totalCoin = colour >= 3 ? 0 : money;
        GameManager::totalBookSkills = row[4] - (shortOf == 4 ? 1 : 0);
        const int gems = GameManager::totalGem, coins = GameManager::totalCoin;
        reroll ? s->OnclickReroll() : s->OnclickAwake();
        ASSERT_TRUE(Shown(s->question));
        // Columns that cost nothing are hidden in the question.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(s->allMaterial[i]), row[i] >= 1) << i;
        if (row[0] >= 1)
          EXPECT_EQ(s->textMaterial[0]->text, std::to_string(GameManager::materialItemUpgrade[0]) + "/" + std::to_string(row[0]));
        EXPECT_EQ(s->textMaterial[3]->text, "x" + std::to_string(row[3]));
        EXPECT_EQ(SpritePath(s->imgCoinGem.Get()), colour >= 3 ? "IconMaterial/gem" : "IconMaterial/coin");
        s->OnclickOK();
        // The first confirmation closes the question whether or not it could be paid, so this one
        // must do nothing.
        s->OnclickOK();  // a queued tap on the closed dialog
        EXPECT_FALSE(Shown(s->question));
        if (shortOf < 5) {
          EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial")) << "short of " << shortOf;
          // One missing unit must stop the whole payment: the columns that could be covered keep
          // their amounts too.
          EXPECT_EQ(GameManager::totalGem, gems);
          EXPECT_EQ(GameManager::totalCoin, coins);
          EXPECT_EQ(GameManager::materialItemUpgrade[0], row[0] - (shortOf == 0 ? 1 : 0));
          EXPECT_EQ(item->levelAwake, 0);
          continue;
        }
        // The stock matched the price exactly, so a full payment leaves zero everywhere.
        EXPECT_EQ(GameManager::totalGem + GameManager::totalCoin + GameManager::totalBookSkills, 0);
        for (int m : GameManager::materialItemUpgrade) EXPECT_EQ(m, 0);
        EXPECT_EQ(item->colour, colour);
        // Only an awakening raises the level. A reroll changes the sub-stats and leaves colour and
        // awakening alone.
        EXPECT_EQ(item->levelAwake, reroll ? 0 : 1);
        if (reroll) {
          // The item takes all three of the roller's kinds, those it did not draw included.
          EXPECT_EQ(item->idSubStat, s->setDataItems->idSubStat);
          EXPECT_EQ(item->idSubStat2, s->setDataItems->idSubStat2);
          EXPECT_EQ(item->idSubStat3, s->setDataItems->idSubStat3);
        }
        // An item can be awakened once, so the button has to be gone right after it.
        EXPECT_FALSE(Shown(s->btnAwake) && !reroll);
      }
    }
  }
}

TEST_F(SmithTest, AnAwakenedItemAndAColourOutsideTheTableOfferNothingMore) {
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  // The last argument gives the item an awakening level of 1. Colour 4 would otherwise offer
  // awakening, so the hidden button comes from that level alone.
  auto awakened = Give(1, 4, 0, 0, 0, 0, 1);
  s->ShowInfoitem(awakened);
  EXPECT_TRUE(Shown(s->btnReroll));
  EXPECT_FALSE(Shown(s->btnAwake));
  // The stock is far above any price, so a refusal here cannot come from missing materials.
  GameManager::totalGem = 1000;
  for (int& m : GameManager::materialItemUpgrade) m = 1000;
  GameManager::totalBookSkills = 100;
  s->OnclickAwake();
  EXPECT_FALSE(Shown(s->question));
  // A dialog opened for awakening before the item was awakened elsewhere pays nothing.
  auto fresh = Give(2, 4, 0, 0, 0, 0);
  s->ShowInfoitem(fresh);
  s->OnclickAwake();
  // The item changes between the question and its confirmation, so OK has to check the level again
  // before it pays. The gems staying at 1000 show that it did.
  fresh->levelAwake = 1;
  s->OnclickOK();
  EXPECT_EQ(GameManager::totalGem, 1000);
  // These are the nearest values outside colours 0 to 5, where an unchecked index would leave the
  // price tables.
  for (int colour : {6, -1}) {
    gk::LogCapture log;
    auto odd = Give(10 + colour, colour, 0, 0, 0, 0);
    s->ShowInfoitem(odd);
    EXPECT_FALSE(Shown(s->btnReroll));
    EXPECT_FALSE(Shown(s->btnAwake));
    s->OnclickReroll();
    s->OnclickAwake();
    EXPECT_FALSE(Shown(s->question));
    // The log capture is new for each colour, so showing the item and both refused taps together
    // may log just one warning.
    EXPECT_EQ(log.Count(gk::LogLevel::Warning), 1);
  }
}

TEST_F(SmithTest, TheTemplatesBuildWithKnownSpritesAndEveryTermExistsInBothLanguages) {
  gk::LogCapture log;
  SystemCraft* s = OpenCraft();
  ASSERT_NE(s, nullptr);
  s->OnclickBtnAll(1);
  s->OnclickPickItemCraft(0);  // no recipe open: no picker
  EXPECT_EQ(Picker(), nullptr);
  // The picker does not open without a recipe, so it and its row are built straight from their
  // templates to be inspected as well.
  gk::GameObject* picker = gk::Instantiate(SmithPaths::kSystemBagGodItem, Point());
  gk::GameObject* row = gk::Instantiate(SmithPaths::kItemCraft, Point());
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  // These toast terms are added by hand because the walk below collects only the terms held by
  // labels.
  std::set<std::string> terms = {"Notification/Notifice_ReachedScrollRepice", "Notification/Notifice_BagFull",
                                 "Notification/Notifice_DontHaveMaterial"};
  for (gk::GameObject* root : {s->gameObject(), picker, row}) {
    // Inactive objects are included, so hidden pages and buttons are checked along with the
    // visible ones.
    for (auto* img : root->GetComponentsInChildren<gk::Image>(true))
      if (img->sprite != nullptr) EXPECT_NE(gk::SpriteCatalogue::Match(img->sprite->path), nullptr) << img->sprite->path;
    for (auto* t : root->GetComponentsInChildren<TermText>(true)) terms.insert(t->term);
  }
  // The upper bound is inclusive: index 24 is the extra picture after the 24 ingredient kinds.
  for (int k = 0; k <= 24; ++k) EXPECT_NE(gk::SpriteCatalogue::Match(ItemFrames::Icon(GameManager::NameGodItemFollowId[k])), nullptr);
  for (const std::string& lang : {"English", "Vietnamese"}) {
    // A term is looked up in the current language, so the whole set is checked once under each.
    gk::Localization::SetCurrentLanguage(lang);
    for (const std::string& t : terms) EXPECT_TRUE(gk::Localization::HasTerm(t)) << lang << " " << t;
  }
  // The language is shared state, so it is set back to English for whatever runs next.
  gk::Localization::SetCurrentLanguage("English");
}

}  // namespace
}  // namespace smithtest
