/*
 * Builds the summon screen, the draw panel and the four card variants from code, and registers
 * each builder under the path that opens it. A builder adds the screen's component to the root,
 * creates the controls, stores references to them in the component's fields and binds the buttons
 * to its methods. Nothing is drawn or paid here: the components do that later through those
 * references, so a field left unset here stays empty for them. Arrays indexed by summon kind
 * follow SummonKind, with 0 material, 1 equipment and 2 hero, while the columns stand on screen in
 * the order hero, equipment, material.
 */
#include "economy/summon/SummonTemplates.h"

#include <functional>
#include <string>

#include "economy/summon/CardSummon.h"
#include "economy/summon/InfoSummon.h"
#include "economy/summon/SummonHero.h"
#include "economy/summon/SummonPaths.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/popups/PopupTemplates.h"
#include "state/stats/SetDataItems.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kBoard{0.09f, 0.11f, 0.18f, 0.97f};
const Color kColumn{0.14f, 0.17f, 0.26f, 1.0f};
const Color kBackdrop{0.03f, 0.04f, 0.08f, 0.97f};

// A summon button: its size label on top, the currency and the price under it.
GameObject* PriceButton(GameObject* parent, const std::string& name, const std::string& term, const char* currency,
                        int price, Vector2 pos, std::function<void()> onClick) {
  gk::Button* b = UiKit::ImageButton(parent, name, "UI/button", pos, {240, 78}, std::move(onClick));
  GameObject* go = b->gameObject();
  gk::Text* label = UiKit::TermLabel(go, "Text", term, {0, 16}, {228, 36}, 26);
  // The label is a translated term of unknown length, so its size may shrink from 26 down to 14 to
  // stay inside the 228 by 36 box.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = 26;
  label->resizeTextMinSize = 14;
  UiKit::Picture(go, "Currency", currency, {-52, -18}, {30, 30})->raycastTarget = false;
  UiKit::Label(go, "Price", std::to_string(price), {20, -18}, {110, 32}, 24, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  return go;
}

// A counter of the screen: icon, number and, under a hub, a "+" that opens the hub's shop for it.
gk::Text* Counter(GameObject* parent, const std::string& name, const char* icon, Vector2 pos, std::function<void()> add,
                  gk::Ref<GameObject>& addButton) {
  gk::Image* bg = UiKit::Panel(parent, name, pos, {200, 48}, Color(0.05f, 0.07f, 0.12f, 0.9f));
  UiKit::Picture(bg->gameObject(), "Icon", icon, {-80, 0}, {40, 40});
  gk::Text* text = UiKit::Label(bg->gameObject(), "Text", "0", {5, 0}, {120, 44}, 26);
  // The function returns the number's text, so the "+" button goes back through addButton, which
  // is the component's own field (btnAddKey or btnAddCoin).
  addButton = UiKit::TextButton(bg->gameObject(), "BtnAdd", "UIText/UI_Plus", {82, 0}, {40, 40}, std::move(add))->gameObject();
  return text;
}

// [SECTION] The summon screen

struct Column {
  // A SummonKind value. It indexes the currency, chest and handler arrays as well as the
  // component's button arrays, so it is independent of the column's place on screen.
  int kind;
  const char* name;   // "Hero", "Equipment", "Material"
  const char* title;
  float x;
  // By size index: [0] is the one-card price, [1] the ten-card price.
  std::array<int, 2> price;
};

void BuildSummonHero(GameObject& root) {
  // The hub widens its screens; the frame keeps the board's proportions.
  GameObject* frame = PopupTemplates::Root(root, false);
  gk::EnsureRect(&root)->Stretch();
  root.name = "summonHero";
  // The component comes before the layout because the buttons bind to it and the price labels read
  // its arrays.
  auto* s = root.AddComponent<SummonHero>();
  // The board starts at kOutX, off to the left, which is where the slide in begins. Placing it at
  // its final position here would show it there before the slide.
  gk::Image* boardImage = UiKit::Panel(frame, "Board", {SummonHero::kOutX, -30}, {1240, 600}, kBoard);
  s->board = boardImage->rectTransform();
  GameObject* board = boardImage->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_Summon", {-400, 255}, {300, 50}, 36, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  s->btnBack = UiKit::TextButton(board, "BtnBack", "UIText/UI_Back", {540, 255}, {130, 50}, gk::Bind(s, &SummonHero::OnclickBack))
                   ->gameObject();
  s->textKey = Counter(board, "BgKey", "IconMaterial/key", {110, 255}, gk::Bind(s, &SummonHero::OnclickAddKey), s->btnAddKey);
  s->textCoin = Counter(board, "BgCoin", "IconMaterial/coin", {330, 255}, gk::Bind(s, &SummonHero::OnclickAddCoin), s->btnAddCoin);

  // The prices are copied from the component, so the labels follow the defaults in SummonHero.h.
  // They are written once as text; nothing in this builder redraws them if the arrays change
  // later.
  const Column columns[] = {
      {SummonKind::kHero, "Hero", "UIText/Summon_Hero", -400, {s->priceSummonHero[0], s->priceSummonHero[1]}},
      {SummonKind::kEquipment, "Equipment", "UIText/Summon_Equipment", 0, {s->priceSummonEquipment[0], s->priceSummonEquipment[1]}},
      {SummonKind::kMaterial, "Material", "UIText/Summon_Material", 400, {s->priceSummonMaterial[0], s->priceSummonMaterial[1]}},
  };
  using Paid = void (SummonHero::*)(int);
  using Free = void (SummonHero::*)();
  // Both handler tables are indexed by kind, so their order must stay material, equipment, hero.
  // In column order, the hero button would run the material summon.
  const Paid paid[] = {&SummonHero::OnclickSummonMaterial, &SummonHero::OnclickSummonEquipment, &SummonHero::OnclickSummonHero};
  const Free free[] = {&SummonHero::OnclickSummonMaterialFree, &SummonHero::OnclickSummonEquipmentFree,
                       &SummonHero::OnclickSummonHeroFree};
  for (const Column& c : columns) {
    // The hero column, first in the list, has k = 2: it gets the key picture, Chest2 and
    // OnclickSummonHero, and fills slot 2 of the button arrays.
    const size_t k = static_cast<size_t>(c.kind);
    const std::string name = c.name;
    const char* currency = SummonPaths::kCurrency[k];
    GameObject* col = UiKit::Panel(board, "Column" + name, {c.x, -40}, {380, 470}, kColumn)->gameObject();
    UiKit::TermLabel(col, "Title", c.title, {0, 200}, {360, 50}, 32);
    UiKit::Picture(col, "Chest", SummonPaths::kChest[k], {0, 70}, {220, 180})->raycastTarget = false;
    // The last argument bound to the handler is the size index, 0 here for one card and 1 for the
    // ten-card button below. It has to match the index used for the price.
    GameObject* one = PriceButton(col, "BtnSummon" + name + "One", "UIText/Summon_OneTime", currency, c.price[0], {0, -80},
                                  gk::Bind(s, paid[k], 0));
    // The free button has the same place and size as the paid one-card button, so the two are
    // alternatives and only one is meant to show at a time. It starts inactive, leaving the paid
    // one visible.
    gk::Button* freeButton = UiKit::ImageButton(col, "BtnSummon" + name + "Free", "UI/button", {0, -80}, {240, 78}, gk::Bind(s, free[k]));
    freeButton->GetComponent<gk::Image>()->color = Color(0.3f, 0.8f, 0.45f, 1);
    s->textFreeSummon[k] = UiKit::Label(freeButton->gameObject(), "Text", "", {0, 0}, {228, 60}, 26);
    freeButton->gameObject()->SetActive(false);
    PriceButton(col, "BtnSummon" + name + "Ten", "UIText/Summon_TenTime", currency, c.price[1], {0, -180}, gk::Bind(s, paid[k], 1));
    s->btnSummonOneTime[k] = one;
    s->btnSummonFree[k] = freeButton->gameObject();
  }
  // These fields are second references to the buttons already in btnSummonOneTime, so they can
  // only be set after the loop has filled that array.
  s->btnSummonHeroOne = s->btnSummonOneTime[SummonKind::kHero];
  s->btnSummonEquipmentOne = s->btnSummonOneTime[SummonKind::kEquipment];
  s->btnSummonMaterialOne = s->btnSummonOneTime[SummonKind::kMaterial];
}

// [SECTION] The draw panel

void BuildInfoSummon(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "InfoSummon";
  // Recolours the root's "Shade" child to a nearly opaque backdrop. If no child of that name
  // exists, the step is skipped.
  if (gk::Transform* shade = root.transform().Find("Shade")) shade->gameObject()->GetComponent<gk::Image>()->color = kBackdrop;
  auto* p = root.AddComponent<InfoSummon>();
  p->setDataItem = root.AddComponent<SetDataItems>();
  for (size_t k = 0; k < 3; ++k) {
    p->SDASummon[k] = SummonPaths::kChest[k];
    p->spriteCurrency[k] = SummonPaths::kCurrency[k];
  }
  p->CardSummonHero = SummonPaths::kCardSummonHero;
  p->CardSummonDragon = SummonPaths::kCardSummonDragon;
  p->CardSummonEquipment = SummonPaths::kCardSummonEquipment;
  p->CardSummonMaterial = SummonPaths::kCardSummonMaterial;
  p->textTime = UiKit::Label(frame, "TextTime", "", {0, 310}, {600, 60}, 40, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  GameObject* chest = UiKit::Node(frame, "Chest", {0, 170}, {260, 220});
  p->skeleton = chest->AddComponent<gk::SkeletonGraphic>();
  p->skeleton->raycastTarget = false;
  // Empty nodes that only mark positions: this one lies over the chest, the next one below it.
  p->posInstanceSummon = UiKit::Node(frame, "PosInstanceSummon", {0, 150}, {10, 10});
  p->posHaveSummon = UiKit::Node(frame, "PosHaveSummon", {0, -20}, {10, 10});

  GameObject* buttons = UiKit::Node(frame, "ButtonAll", {0, -290}, {800, 90});
  p->buttonAll = buttons;
  UiKit::TextButton(buttons, "BtnCancel", "UIText/UI_Close", {-200, 0}, {240, 78}, gk::Bind(p, &InfoSummon::OnclickCancel));
  gk::Button* again = UiKit::ImageButton(buttons, "BtnContinue", "UI/button", {200, 0}, {240, 78}, gk::Bind(p, &InfoSummon::OnclickContinue));
  UiKit::TermLabel(again->gameObject(), "Text", "UIText/Summon_Again", {0, 16}, {228, 36}, 26);
  // The key picture is only a starting value. The panel has the picture for each kind in
  // spriteCurrency, and the price is likewise left blank here.
  p->imgCurrency = UiKit::Picture(again->gameObject(), "Currency", SummonPaths::kCurrency[2], {-52, -18}, {30, 30});
  p->imgCurrency->raycastTarget = false;
  p->textPrice = UiKit::Label(again->gameObject(), "Price", "", {20, -18}, {110, 32}, 24, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  p->continueSummon = again->gameObject();
  // Shares its place with BtnContinue, so the panel keeps a reference to each (continueSummon and
  // freeSummon) in order to show one or the other.
  gk::Button* free = UiKit::TextButton(buttons, "BtnContinueFree", "UIText/Button_Free", {200, 0}, {240, 78},
                                       gk::Bind(p, &InfoSummon::OnclickContinueFree));
  free->GetComponent<gk::Image>()->color = Color(0.3f, 0.8f, 0.45f, 1);
  p->freeSummon = free->gameObject();
  buttons->SetActive(false);  // until the last card is out
}

// [SECTION] Cards

enum class Face { Hero, Dragon, Equipment, Material };

// Builds all four card templates from one layout. The face picks the frame, the first picture and
// which optional parts exist; the parts a face lacks leave their CardSummon fields unset, so code
// using textName, iconType or textNumber must allow for an empty reference.
void BuildCard(GameObject& root, Face face) {
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  rt->sizeDelta = {140, 150};
  rt->Apply();
  auto* card = root.AddComponent<CardSummon>();
  // At 170 by 180 around a 140 by 150 frame, the glow shows as a rim 15 units wide on each side.
  // It is created before the frame so that it lies behind it, and starts hidden.
  gk::Image* light = UiKit::Panel(&root, "LightHero", {0, 0}, {170, 180}, Color(1, 0.85f, 0.3f, 0.45f));
  light->raycastTarget = false;
  light->gameObject()->SetActive(false);
  card->lightHero = light->gameObject();
  gk::Image* frame = UiKit::Picture(&root, "Frame", face == Face::Equipment ? "UI/frameItem0" : "UI/cardHero", {0, 0}, {140, 150});
  frame->raycastTarget = false;
  card->frame = frame;
  const char* picture = face == Face::Dragon      ? CardSummon::kDragonPrefix
                        : face == Face::Equipment ? "IconItem/itemPic10000"
                        : face == Face::Material  ? "IconMaterial/materialClass0"
                                                  : "IconSoldier/Image0_0_2";
  // The dragon constant is only a path prefix and needs an index appended; the other faces already
  // hold a full path.
  gk::Image* image = UiKit::Picture(&root, "Image", face == Face::Dragon ? std::string(picture) + "0" : picture, {0, 0}, {96, 96});
  image->raycastTarget = false;
  image->preserveAspect = true;
  card->image = image;
  if (face != Face::Material) {
    // What the card gave, by name, across the top of the frame.
    gk::Text* name = UiKit::Label(&root, "TextName", "", {0, 58}, {132, 30}, 18);
    name->resizeTextForBestFit = true;
    name->resizeTextMaxSize = 18;
    name->resizeTextMinSize = 10;
    card->textName = name;
  }
  if (face == Face::Hero) {
    gk::Image* soul = UiKit::Picture(&root, "IconType", "UI/mark_heroSoul", {-45, -50}, {40, 40});
    soul->raycastTarget = false;
    card->iconType = soul->gameObject();
    gk::Text* count = UiKit::Label(&root, "TextNumber", "x5", {35, -52}, {70, 36}, 26, gk::TextAnchor::MiddleRight, UiKit::kGoldColor);
    count->gameObject()->SetActive(false);
    card->textNumber = count->gameObject();
  }
  // A picture's position in each list equals the number in its path, so entry 3 of the first list
  // is materialClass3. Every card gets all three lists, whatever its face.
  for (int i = 0; i < 5; ++i) card->spriteMaterialClass.push_back("IconMaterial/materialClass" + std::to_string(i));
  for (int i = 0; i < 7; ++i) card->spriteMaterialLevelUp.push_back("IconMaterial/materialLevelUp" + std::to_string(i));
  for (int i = 0; i < 6; ++i) card->spriteFrameEquipment.push_back("UI/frameItem" + std::to_string(i));
}

}  // namespace

// Maps each path to its builder. The lambdas fix the face, since a template builder takes only the
// root object.
void SummonTemplates::Register() {
  gk::Templates::RegisterAll({
      {SummonPaths::kSummonHero, BuildSummonHero},
      {SummonPaths::kInfoSummon, BuildInfoSummon},
      {SummonPaths::kCardSummonHero, [](GameObject& r) { BuildCard(r, Face::Hero); }},
      {SummonPaths::kCardSummonDragon, [](GameObject& r) { BuildCard(r, Face::Dragon); }},
      {SummonPaths::kCardSummonEquipment, [](GameObject& r) { BuildCard(r, Face::Equipment); }},
      {SummonPaths::kCardSummonMaterial, [](GameObject& r) { BuildCard(r, Face::Material); }},
  });
}
