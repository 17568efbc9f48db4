/*
 * Builds the blacksmith's widget trees in code: the screen, the ingredient picker and the
 * worn-item row. Each builder adds the controller component, stores the widgets in its fields and
 * binds the buttons to its methods, while the contents that depend on the player's data are filled
 * in later by the controllers. For the screen, the SystemCraft component and its page nodes come
 * first, because the helpers for the recipes, worn items, detail view and question write into
 * them. Register ties each builder to its resource path.
 */
#include "menu/smith/SmithTemplates.h"

#include <string>

#include "menu/heroes/HeroRules.h"
#include "menu/items/BagCells.h"
#include "menu/items/ItemWidgets.h"
#include "menu/smith/InfoItemCraftAndHero.h"
#include "menu/smith/RecipeGodItem.h"
#include "menu/smith/SystemBagGodItem.h"
#include "menu/smith/SystemCraft.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/currency/CurrencyManager.h"
#include "state/stats/SetDataItems.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kGrey{0.6f, 0.6f, 0.6f, 1};

// Shared start of the two full-screen trees. It runs before the board is added, so the shade is an
// earlier sibling and lies behind it.
GameObject* Root(GameObject& root, const char* name) {
  root.layer = 5;
  root.name = name;
  gk::EnsureRect(&root)->Stretch();
  UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = UiKit::kShadeColor;
  return &root;
}

float F(int v) { return static_cast<float>(v); }

// Kinds of a hero class on the worn-items page: five for the families, seven named heroes.
int KindsOf(int typeClass) { return typeClass == 5 ? 7 : 5; }

// [SECTION] Recipe page

void BuildRecipes(SystemCraft* s, GameObject* page) {
  for (int g = 0; g < SystemCraft::kRecipes; ++g) {
    // Two columns, filled left to right: index 3 gives 3 % 2 = 1 and 3 / 2 = 1, so that row lies
    // at x 190, y 85.
    const Vector2 pos{-190.0f + 380.0f * F(g % 2), 170.0f - 85.0f * F(g / 2)};
    gk::Button* btn = UiKit::ImageButton(page, "Recipe" + std::to_string(g), "UI/rowRecipe", pos, {360, 76}, {});
    btn->gameObject()->GetComponent<gk::Image>()->color = UiKit::kInnerColor;
    auto* row = btn->gameObject()->AddComponent<RecipeGodItem>();
    // The row's Start looks up its talent by this id, so it has to be set while the row is built.
    row->id = g;
    row->systemCraft = s;
    for (int j = 0; j < 4; ++j) {
      // The first three pictures begin as locked and are replaced by SetTalent once the recipe is
      // open; the fourth shows the stone from the start.
      const std::string sprite = j < 3 ? "UI/recipeLocked" : SmithPaths::kStoneCraft;
      gk::Image* img = UiKit::Picture(btn->gameObject(), "Pic" + std::to_string(j), sprite, {-140.0f + 70.0f * F(j), 0}, {60, 60});
      // The picture takes no taps, which leaves them to the row's button.
      img->raycastTarget = false;
      row->imageGodItem[static_cast<size_t>(j)] = img;
    }
    row->textX5 = UiKit::Label(btn->gameObject(), "TextX5", "x" + std::to_string(SystemCraft::kStonesPerCraft), {130, 0},
                               {80, 40}, 24);
    row->textX5->raycastTarget = false;
    btn->onClick.AddListener(gk::Bind(row, &RecipeGodItem::OnclickViewItem));
  }
}

// [SECTION] Worn-items page

void BuildHeroCard(SystemCraft* s, GameObject* subPage, int typeClass, int typeInClass) {
  const std::string id = std::to_string(typeClass) + "_" + std::to_string(typeInClass);
  // Cards stand 105 apart. With seven kinds the last one lies at -315 + 630 = 315, and its right
  // edge at 365 still fits the sub-page, which ends at 370.
  GameObject* card = UiKit::Panel(subPage, "Card" + id, {-315.0f + 105.0f * F(typeInClass), 0}, {100, 380}, UiKit::kInnerColor)
                         ->gameObject();
  auto* info = card->AddComponent<InfoItemCraftAndHero>();
  info->typeClass = typeClass;
  info->typeInClass = typeInClass;
  info->systemCraft = s;
  // Uses the same tier, 2, that the card's Start looks up when it decides whether to hide.
  UiKit::Picture(card, "ImgHero", HeroRules::IconPath(typeClass, typeInClass, 2), {0, 140}, {80, 80})->raycastTarget = false;
  for (int t = 0; t < 3; ++t) {
    gk::Image* slot = UiKit::Picture(card, "BgItem" + std::to_string(t), "UI/slotItem", {0, 40.0f - 95.0f * F(t)}, {86, 86});
    slot->raycastTarget = false;
    // The index is the item type, which InstanceItemEquiped uses to find the slot for a row; the
    // slots lie at y 40, -55 and -150.
    info->bgItemEquipped[static_cast<size_t>(t)] = slot->gameObject();
  }
}

void BuildWornPage(SystemCraft* s, GameObject* page) {
  for (int c = 0; c < SystemCraft::kClasses; ++c) {
    const auto k = static_cast<size_t>(c);
    const std::string term = "Smith/Class_" + std::to_string(c);
    const Vector2 tab{-315.0f + 126.0f * F(c), 190};
    // Each class tab is a pair of buttons at one spot. The lit one marks the open class and does
    // nothing on a tap; the grey one opens its class. OnclickBtnEquipmentAndHero shows exactly one
    // of each pair.
    gk::Button* on = UiKit::TextButton(page, "BtnClassOn" + std::to_string(c), term, tab, {120, 48}, {});
    on->gameObject()->GetComponent<gk::Image>()->raycastTarget = false;
    gk::Button* off = UiKit::TextButton(page, "BtnClassOff" + std::to_string(c), term, tab, {120, 48},
                                        gk::Bind(s, &SystemCraft::OnclickBtnEquipmentAndHero, c));
    off->gameObject()->GetComponent<gk::Image>()->color = kGrey;
    s->OnEquipmentAndHero[k] = on->gameObject();
    s->OffEquipmentAndHero[k] = off->gameObject();
    GameObject* sub = UiKit::Node(page, "SubPage" + std::to_string(c), {0, -30}, {740, 390});
    // The cards of every class are made up front, so changing class only switches sub-pages on and
    // off and builds nothing.
    for (int kind = 0; kind < KindsOf(c); ++kind) BuildHeroCard(s, sub, c, kind);
    s->systemEquipmentAndHero[k] = sub;
    s->allBtnEquipmentAnd[k] = UiKit::TermLabel(page, "TextClass" + std::to_string(c), term, {0, -220}, {400, 30}, 20)->gameObject();
  }
}

// [SECTION] Detail view and confirmation

void BuildDetail(SystemCraft* s, GameObject* b) {
  // One detail panel serves both jobs of the screen. The craft strip and the reroll and awake
  // buttons share its lower part, and SystemCraft hides one group when it shows the other.
  DetailItemController* d = ItemWidgets::DetailPanel(b, "DetailItem", {400, -40}, {400, 500});
  GameObject* p = d->gameObject();
  s->detailItem = d;
  GameObject* craft = UiKit::Node(p, "Craft", {0, -175}, {400, 150});
  for (int j = 0; j < SystemCraft::kSlots; ++j) {
    gk::Button* slot = UiKit::ImageButton(craft, "Slot" + std::to_string(j), "UI/recipeLocked", {-150.0f + 75.0f * F(j), 35},
                                          {66, 66}, gk::Bind(s, &SystemCraft::OnclickPickItemCraft, j));
    // The button's own image is kept, since SystemCraft changes its sprite to the wanted
    // ingredient and its material to tell an empty slot from a filled one.
    s->imgGodItemCraft[static_cast<size_t>(j)] = slot->gameObject()->GetComponent<gk::Image>();
  }
  UiKit::Picture(craft, "IconStone", SmithPaths::kStoneCraft, {80, 35}, {50, 50})->raycastTarget = false;
  s->textStoneCraft = UiKit::Label(craft, "TextStoneCraft", "", {145, 35}, {90, 40}, 22);
  UiKit::TextButton(craft, "BtnCraft", "Smith/UI_Craft", {0, -40}, {200, 56}, gk::Bind(s, &SystemCraft::OnclickCraft));
  // Despite its name, btnCraft is the whole strip with the slots and the stone counter, so hiding
  // it takes all of them away together.
  s->btnCraft = UiKit::Hidden(craft);
  s->btnReroll = UiKit::Hidden(UiKit::TextButton(p, "BtnReroll", "Smith/UI_Reroll", {-95, -205}, {170, 58},
                                          gk::Bind(s, &SystemCraft::OnclickReroll))
                            ->gameObject());
  s->btnAwake = UiKit::Hidden(UiKit::TextButton(p, "BtnAwake", "UIText/Main_Button_Awake", {95, -205}, {170, 58},
                                         gk::Bind(s, &SystemCraft::OnclickAwake))
                           ->gameObject());
}

void BuildQuestion(SystemCraft* s, GameObject* root) {
  // Hangs on the root and not on the board, so it has its place in the middle whatever the
  // position of the sliding board.
  GameObject* q = UiKit::Board(root, "Question", {0, 0}, {760, 380});
  UiKit::TermLabel(q, "Text", "Smith/UI_Question", {0, 130}, {700, 60}, 26);
  // The order must match the columns of a PriceRow: three upgrade materials, then money, then
  // skill books. SetMaterial and Pay use the same indexes.
  const std::string icons[SystemCraft::kPrices] = {"IconMaterial/materialUpgradeItem0", "IconMaterial/materialUpgradeItem1",
                                                   "IconMaterial/materialUpgradeItem2", "IconMaterial/coin",
                                                   "IconMaterial/bookSkill"};
  for (int i = 0; i < SystemCraft::kPrices; ++i) {
    const auto k = static_cast<size_t>(i);
    GameObject* slot = UiKit::Node(q, "Price" + std::to_string(i), {-280.0f + 140.0f * F(i), 20}, {130, 120});
    gk::Image* icon = UiKit::Picture(slot, "Icon", icons[k], {0, 15}, {76, 76});
    // Kept apart because SetMaterial swaps this picture between coin and gem.
    if (i == 3) s->imgCoinGem = icon;
    s->textMaterial[k] = UiKit::Label(slot, "TextPrice", "", {0, -45}, {130, 30}, 22);
    // The whole slot is stored so that a price below 1 can hide icon and number at once; the
    // others keep their places.
    s->allMaterial[k] = slot;
  }
  UiKit::TextButton(q, "BtnOK", "UIText/UI_OK", {-110, -130}, {180, 58}, gk::Bind(s, &SystemCraft::OnclickOK));
  UiKit::TextButton(q, "BtnCancel", "UIText/UI_Cancel", {110, -130}, {180, 58}, gk::Bind(s, &SystemCraft::OnclickCancel));
  s->question = UiKit::Hidden(q);
}

void BuildSystemCraft(GameObject& r) {
  GameObject* root = Root(r, "systemCraft");
  auto* s = root->AddComponent<SystemCraft>();
  s->setDataItems = root->AddComponent<SetDataItems>();
  s->currency = root->AddComponent<CurrencyManager>();
  // Starts far to the left, with its right edge at -1500 + 620 = -880; SystemCraft::Start hands it
  // to the slide that brings it in.
  gk::Image* board = UiKit::Panel(root, "Board", {-1500, -30}, {1240, 600}, UiKit::kPanelColor);
  s->board = board->rectTransform();
  GameObject* b = board->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_BlackSmith", {0, 260}, {400, 50}, 34);
  UiKit::TextButton(b, "BtnBack", "UIText/UI_Back", {540, 260}, {130, 50}, gk::Bind(s, &SystemCraft::OnclickBack));
  const char* tabs[SystemCraft::kPages] = {"Smith/Tab_Recipes", "Smith/Tab_Equipped"};
  const char* pages[SystemCraft::kPages] = {"PageRecipes", "PageEquipped"};
  for (int t = 0; t < SystemCraft::kPages; ++t) {
    const auto k = static_cast<size_t>(t);
    gk::Button* tab = UiKit::TextButton(b, "BtnTab" + std::to_string(t), tabs[k], {-520.0f + 200.0f * F(t), 200}, {190, 56},
                                        gk::Bind(s, &SystemCraft::OnclickBtnAll, t));
    s->imgBtnAll[k] = tab->gameObject()->GetComponent<gk::Image>();
    s->systemAll[k] = UiKit::Node(b, pages[k], {-220, -50}, {760, 440});
  }
  // Has to follow the loop above, because the page nodes taken from systemAll are made there.
  BuildRecipes(s, s->systemAll[0].Get());
  BuildWornPage(s, s->systemAll[1].Get());
  BuildDetail(s, b);
  BuildQuestion(s, root);
}

// [SECTION] Ingredient picker and worn-item row

void BuildSystemBagGodItem(GameObject& r) {
  GameObject* root = Root(r, "systemBagGodItem");
  auto* s = root->AddComponent<SystemBagGodItem>();
  GameObject* b = UiKit::Panel(root, "Board", {0, -30}, {1040, 580}, UiKit::kPanelColor)->gameObject();
  UiKit::TermLabel(b, "Title", "Smith/Title_Pick", {-120, 250}, {500, 50}, 30);
  UiKit::TextButton(b, "BtnBack", "UIText/UI_Back", {440, 250}, {130, 50}, gk::Bind(s, &SystemBagGodItem::OnclickBack));
  s->content = ItemWidgets::GridPage(b, "Page", {-220, -40}, {540, 440}, 5);
  DetailItemController* d = ItemWidgets::DetailPanel(b, "DetailItem", {300, -40}, {400, 480});
  // Sits on the detail panel, so it is shown and hidden along with the item it would select.
  UiKit::TextButton(d->gameObject(), "BtnSelect", "Smith/UI_Select", {0, -200}, {200, 56},
                    gk::Bind(s, &SystemBagGodItem::OnclickSelect));
  s->detailItem = d;
}

void BuildItemCraft(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {86, 86};
  auto* icon = root.AddComponent<ItemEquippedHero>();
  // The frame on the root is the one graphic here that takes taps; the icon and the awakened mark
  // have theirs switched off so that they do not cover the button.
  auto* frame = root.AddComponent<gk::Image>();
  frame->SetSprite("UI/frameItem0");
  auto* button = root.AddComponent<gk::Button>();
  button->targetGraphic = frame;
  button->onClick.AddListener(gk::Bind(icon, &ItemEquippedHero::OnclickMySeft));
  icon->frameItem = frame;
  icon->imgItem = UiKit::Picture(&root, "Icon", "IconItem/itemPic10000", {0, 0}, {76, 76});
  icon->imgItem->raycastTarget = false;
  icon->imgAwake = UiKit::Hidden(UiKit::Picture(&root, "ImgAwake", "UI/markAwake", {28, 28}, {24, 24})->gameObject());
  icon->imgAwake->GetComponent<gk::Image>()->raycastTarget = false;
}

}  // namespace

// The builders have no linkage outside this source, so this table is how other code reaches them,
// by path.
void SmithTemplates::Register() {
  gk::Templates::RegisterAll({
      {SmithPaths::kSystemCraft, BuildSystemCraft},
      {SmithPaths::kSystemBagGodItem, BuildSystemBagGodItem},
      {SmithPaths::kItemCraft, BuildItemCraft},
  });
}
