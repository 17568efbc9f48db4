/*
 * Builds the widget trees of three full screens and four grid cells, and registers each builder
 * under its resource path. A builder gets a bare root object, adds the controller to it, creates
 * the widgets below and stores them in the controller's fields, with the buttons bound to the
 * controller's methods. The controller therefore has to exist before its buttons, and the pages
 * before the tabs that switch them. Most texts start blank, for the controllers to fill in.
 */
#include "menu/bag/BagTemplates.h"

#include <functional>
#include <string>

#include "menu/bag/BagPaths.h"
#include "menu/bag/SystemBagController.h"
#include "menu/items/ItemWidgets.h"
#include "menu/library/SystemLbr.h"
#include "menu/pieces/SystemPiece.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/stats/SetDataItems.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kShade = UiKit::kShadeColor;
const Color kBoard = UiKit::kPanelColor;
const Color kInner = UiKit::kInnerColor;
// Tint of a tab that is not selected; the selected one is white.
const Color kGrey{0.6f, 0.6f, 0.6f, 1};

// Prepares a screen's root to fill its parent. The shade is its first child, so the board and
// dialogs added later are drawn over it.
GameObject* Root(GameObject& root, const char* name) {
  root.layer = 5;
  root.name = name;
  gk::EnsureRect(&root)->Stretch();
  UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = kShade;
  return &root;
}

// A label with no text yet, left-aligned by default so that stat lines under each other share one
// left edge.
gk::Text* Line(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int font = 22,
               gk::TextAnchor align = gk::TextAnchor::MiddleLeft) {
  return UiKit::Label(parent, name, "", pos, size, font, align);
}

GameObject* GridPage(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int columns) {
  return ItemWidgets::GridPage(parent, name, pos, size, columns);
}

// Tab buttons over their pages; tab 0 shows first.
template <class Screen, size_t N>
void Tabs(Screen* s, GameObject* b, const std::array<const char*, N>& terms, std::array<gk::Ref<gk::Image>, N>& buttons,
          const std::array<gk::Ref<GameObject>, N>& pages) {
  for (size_t t = 0; t < N; ++t) {
    // Tabs step 200 to the right and are 190 wide, which leaves a gap of 10: tab 0 stands at x
    // -520 and tab 1 at -320. The index bound here is what OnclickBtnAll receives.
    gk::Button* tab = UiKit::TextButton(b, "BtnTab" + std::to_string(t), terms[t], {-520.0f + 200.0f * static_cast<float>(t), 200},
                                        {190, 56}, gk::Bind(s, &Screen::OnclickBtnAll, static_cast<int>(t)));
    auto* img = tab->gameObject()->template GetComponent<gk::Image>();
    buttons[t] = img;
    img->color = t == 0 ? Color::white() : kGrey;
    // The selected tab takes no taps, so the page already open cannot be chosen again.
    img->raycastTarget = t != 0;
    // Pages are switched off here directly, without going through OnclickBtnAll, so pages must
    // already be filled when Tabs is called.
    if (t != 0) pages[t]->SetActive(false);
  }
}

// [SECTION] Equipment bag

void BuildItemPanel(SystemBagController* bag, GameObject* b) {
  // The shared item panel comes from ItemWidgets; only the sale price and the two buttons below
  // are added for the bag. The buttons call the bag controller, not the panel's own.
  DetailItemController* d = ItemWidgets::DetailPanel(b, "DetailItem", {400, -40}, {400, 500});
  GameObject* p = d->gameObject();
  UiKit::TermLabel(p, "LabelPrice", "UIText/UI_PriceSell", {-90, -140}, {180, 30}, 20);
  UiKit::Picture(p, "IconCoin", "IconMaterial/coin", {20, -140}, {32, 32});
  d->textPriceSell = Line(p, "TextPriceSell", {100, -140}, {120, 30});
  UiKit::TextButton(p, "BtnSell", "UIText/UI_Sell", {-95, -205}, {170, 58}, gk::Bind(bag, &SystemBagController::OnclickSell));
  UiKit::TextButton(p, "BtnDecays", "UIText/UI_Decays", {95, -205}, {170, 58}, gk::Bind(bag, &SystemBagController::OnclickDecays));
  bag->detailItem = d;
}

// Takes the same rectangle as the item panel, x 200 to 600 on the board, to the right of the grid
// that ends at 160.
void BuildMaterialPanel(SystemBagController* bag, GameObject* b) {
  bag->detailMaterial = ItemWidgets::MaterialPanel(b, "DetailMaterial", {400, -40}, {400, 500});
}

// The question hangs on the screen's root instead of the board, so it can lie over the whole bag.
void BuildQuestion(SystemBagController* bag, GameObject* root) {
  GameObject* q = UiKit::Board(root, "QuestionDecays", {0, 0}, {560, 380});
  UiKit::TermLabel(q, "Text", "UIText/UI_QuestionDecays", {0, 130}, {500, 60}, 26);
  for (int k = 0; k < SystemBagController::kUpgradeKinds; ++k) {
    // Rows are spaced 150 apart from -150: k = 0 stands at -150, k = 1 at 0 and k = 2 at 150.
    GameObject* row = UiKit::Node(q, "Row" + std::to_string(k), {-150.0f + 150.0f * static_cast<float>(k), 20}, {140, 120});
    // The kind's index is part of the sprite name and also the slot in textPriceDecays and
    // materialDecays, so all three must keep the same order.
    UiKit::Picture(row, "Icon", "IconMaterial/materialUpgradeItem" + std::to_string(k), {0, 15}, {80, 80});
    bag->textPriceDecays[static_cast<size_t>(k)] = UiKit::Label(row, "TextPrice", "", {0, -45}, {140, 30}, 22);
    bag->materialDecays[static_cast<size_t>(k)] = row;
  }
  UiKit::TextButton(q, "BtnOK", "UIText/UI_OK", {-110, -130}, {180, 58}, gk::Bind(bag, &SystemBagController::OnclickOKDecays));
  UiKit::TextButton(q, "BtnCancel", "UIText/UI_Cancel", {110, -130}, {180, 58},
                    gk::Bind(bag, &SystemBagController::OnclickCancelDecays));
  bag->questionDecays = UiKit::Hidden(q);
}

void BuildSystemBag(GameObject& r) {
  GameObject* root = Root(r, "systemBag");
  auto* bag = root->AddComponent<SystemBagController>();
  GameObject* b = UiKit::Panel(root, "Board", {0, -30}, {1240, 600}, kBoard)->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_Bag", {0, 260}, {400, 50}, 34);
  UiKit::TextButton(b, "BtnBack", "UIText/UI_Back", {540, 260}, {130, 50}, gk::Bind(bag, &SystemBagController::OnclickBack));
  bag->textSlot = UiKit::Label(b, "TextSlot", "", {40, 200}, {200, 40}, 26);
  bag->content = GridPage(b, "Page0", {-220, -50}, {760, 420}, 6);
  bag->contentMaterial = GridPage(b, "Page1", {-220, -50}, {760, 420}, 6);
  // GridPage returns the inner content node that cells go into. The page itself is two parents up,
  // and that is the object to switch, so that the whole page disappears and not just its cells.
  bag->systemAll = {bag->content->transform().parent()->parent()->gameObject(),
                    bag->contentMaterial->transform().parent()->parent()->gameObject()};
  // Must follow the systemAll assignment, because Tabs switches off page 1 through it.
  Tabs<SystemBagController, 2>(bag, b, {"UIText/UI_Items", "UIText/UI_Materials"}, bag->imgBtnAll, bag->systemAll);
  // As a child of page 0 the bar goes away with the items tab. At y -245 and 60 high its top is at
  // -215, just under the page's lower edge at -210.
  GameObject* quick = UiKit::Node(bag->systemAll[0].Get(), "BarQuick", {0, -245}, {760, 60});
  UiKit::TextButton(quick, "BtnQuickSell", "UIText/UI_QuickSell", {-120, 0}, {220, 56},
                    gk::Bind(bag, &SystemBagController::OnclickQuickSell));
  UiKit::TextButton(quick, "BtnQuickDecays", "UIText/UI_QuickDecays", {120, 0}, {220, 56},
                    gk::Bind(bag, &SystemBagController::OnclickQuickDecays));
  bag->allbtnQuickSell = quick;
  // Lies exactly on the quick bar and starts hidden, so one bar can take the other's place.
  GameObject* confirm = UiKit::Node(bag->systemAll[0].Get(), "BarConfirm", {0, -245}, {760, 60});
  UiKit::TextButton(confirm, "BtnOK", "UIText/UI_Confirm", {-120, 0}, {220, 56}, gk::Bind(bag, &SystemBagController::OnclickOKQuick));
  UiKit::TextButton(confirm, "BtnCancel", "UIText/UI_Cancel", {120, 0}, {220, 56},
                    gk::Bind(bag, &SystemBagController::OnclickCancelQuick));
  bag->allConfirmQuickSell = UiKit::Hidden(confirm);
  BuildItemPanel(bag, b);
  BuildMaterialPanel(bag, b);
  // Built after the board, so that the question is drawn on top of it.
  BuildQuestion(bag, root);
}

// The whole cell is one button: the frame on the root is both its background and the graphic the
// button tints.
void BuildItemCell(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {104, 104};
  auto* cell = root.AddComponent<ItemNotEquip>();
  auto* frame = root.AddComponent<gk::Image>();
  frame->SetSprite("UI/frameItem0");
  auto* button = root.AddComponent<gk::Button>();
  button->targetGraphic = frame;
  button->onClick.AddListener(gk::Bind(cell, &ItemNotEquip::OnclickMyseft));
  cell->frameItem = frame;
  cell->imgItem = UiKit::Picture(&root, "Icon", "IconItem/itemPic10000", {0, 0}, {96, 96});
  // The awake mark sits top right and the tick top left, so both can show at once. They start
  // hidden.
  cell->imgAwake = UiKit::Hidden(UiKit::Picture(&root, "ImgAwake", "UI/markAwake", {34, 34}, {28, 28})->gameObject());
  cell->imgTick = UiKit::Hidden(UiKit::Picture(&root, "ImgTick", "UI/markTick", {-34, 34}, {30, 30})->gameObject());
  // The pictures on top let taps through, which leaves the root's frame as the cell's only tap
  // area.
  for (gk::Image* img : {cell->imgItem.Get(), cell->imgAwake->GetComponent<gk::Image>(), cell->imgTick->GetComponent<gk::Image>()})
    img->raycastTarget = false;
}

void BuildMaterialCell(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {104, 104};
  auto* cell = root.AddComponent<MaterialBag>();
  auto* back = root.AddComponent<gk::Image>();
  back->SetSprite("UI/frameItem0");
  auto* button = root.AddComponent<gk::Button>();
  button->targetGraphic = back;
  button->onClick.AddListener(gk::Bind(cell, &MaterialBag::OnclickMyseft));
  cell->imgMaterial = UiKit::Picture(&root, "Icon", "IconMaterial/materialClass0", {0, 6}, {80, 80});
  // The count is right-aligned along the lower edge: centred at -38 and 26 high, it reaches down
  // to -51 in a cell that ends at -52.
  cell->textNumber = UiKit::Label(&root, "TextNumber", "", {0, -38}, {100, 26}, 20, gk::TextAnchor::MiddleRight);
  cell->imgLa = UiKit::Hidden(UiKit::Picture(&root, "ImgLa", "UI/markLa", {-34, 34}, {26, 26})->gameObject());
  for (gk::Image* img : {cell->imgMaterial.Get(), cell->imgLa->GetComponent<gk::Image>()}) img->raycastTarget = false;
  cell->textNumber->raycastTarget = false;
}

// [SECTION] Piece bag

void BuildSystemPiece(GameObject& r) {
  GameObject* root = Root(r, "systemPiece");
  auto* s = root->AddComponent<SystemPiece>();
  // Sits on the same root as the screen, so the two live and die together.
  s->setDataItems = root->AddComponent<SetDataItems>();
  GameObject* b = UiKit::Panel(root, "Board", {0, -30}, {1240, 600}, kBoard)->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_Piece", {0, 260}, {400, 50}, 34);
  UiKit::TextButton(b, "BtnBack", "UIText/UI_Back", {540, 260}, {130, 50}, gk::Bind(s, &SystemPiece::OnclickBack));
  s->content = GridPage(b, "Page0", {-220, -70}, {760, 440}, 6);
  s->contentItems = GridPage(b, "Page1", {-220, -70}, {760, 440}, 6);
  // As in the bag, the pages to switch are two parents above the content nodes.
  s->systemAll = {s->content->transform().parent()->parent()->gameObject(),
                  s->contentItems->transform().parent()->parent()->gameObject()};
  Tabs<SystemPiece, 2>(s, b, {"UIText/UI_HeroSouls", "UIText/UI_Pieces"}, s->imgBtnAll, s->systemAll);

  GameObject* hero = UiKit::Panel(b, "DetailPiece", {400, -40}, {400, 500}, kInner)->gameObject();
  s->imgHero = UiKit::Picture(hero, "ImgHero", "IconSoldier/Image0_0_0", {0, 140}, {128, 128});
  s->textNameHero = UiKit::Label(hero, "TextName", "", {0, 40}, {360, 40}, 24);
  s->textDesHero = UiKit::Label(hero, "TextDes", "", {0, -80}, {360, 180}, 20, gk::TextAnchor::UpperLeft);
  // The hero panel and the item piece panel below share one rectangle, so both start hidden.
  s->detailPiece = UiKit::Hidden(hero);

  GameObject* p = UiKit::Panel(b, "DetailItemPiece", {400, -40}, {400, 500}, kInner)->gameObject();
  // This controller only holds the panel's widgets for the chosen piece; the craft button further
  // down is bound to the screen.
  auto* d = p->AddComponent<DetailPieceItemController>();
  d->imageItem = UiKit::Picture(p, "Icon", "IconItem/itemPic10000", {-120, 170}, {96, 96});
  d->nameItem = Line(p, "TextName", {60, 195}, {250, 40}, 26);
  d->textLevelRequiedInfo = Line(p, "TextRequired", {60, 150}, {250, 30}, 20);
  d->textCs1 = Line(p, "TextCs1", {0, 90}, {360, 30});
  d->textCs2 = Line(p, "TextCs2", {0, 56}, {360, 30});
  d->textCs3 = Line(p, "TextCs3", {0, 22}, {360, 30});
  // Back, fill and text share one rectangle, so they must be created in this order: the fill
  // covers the back and the text stays readable on top.
  UiKit::Panel(p, "BarBack", {0, -80}, {320, 28}, {0.05f, 0.05f, 0.08f, 1});
  gk::Image* clip = UiKit::Panel(p, "BarPiece", {0, -80}, {320, 28}, {0.95f, 0.6f, 0.2f, 1});
  // fillMethod and fillAmount count only for a Filled image. At 0 nothing of the bar shows; at 0.5
  // it would cover 160 of its 320 units.
  clip->type = gk::ImageType::Filled;
  clip->fillMethod = gk::FillMethod::Horizontal;
  clip->fillAmount = 0;
  d->clipPiece = clip;
  d->textPiece = UiKit::Label(p, "TextPiece", "", {0, -80}, {320, 28}, 20);
  UiKit::TextButton(p, "BtnCraft", "UIText/UI_Combine", {0, -190}, {200, 60}, gk::Bind(s, &SystemPiece::OnclickCraftItems));
  s->detailItemPiece = d;
  // Switched off last, once the widgets are in place and stored in the controller.
  p->SetActive(false);
}

void BuildPieceHero(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {110, 110};
  auto* cell = root.AddComponent<PieceHeroes>();
  auto* back = root.AddComponent<gk::Image>();
  // This cell has a plain coloured background, where the item piece cell uses a frame sprite.
  back->color = kInner;
  auto* button = root.AddComponent<gk::Button>();
  button->targetGraphic = back;
  button->onClick.AddListener(gk::Bind(cell, &PieceHeroes::OnclickMySelf));
  cell->imgHero = UiKit::Picture(&root, "ImgHero", "IconSoldier/Image0_0_0", {0, 8}, {88, 88});
  cell->textSoulHero = UiKit::Label(&root, "TextSoul", "", {0, -40}, {100, 26}, 20, gk::TextAnchor::MiddleRight);
  cell->imgHero->raycastTarget = false;
  cell->textSoulHero->raycastTarget = false;
}

// Laid out like the hero piece cell, with the picture raised by 8 to leave room for the count
// below.
void BuildPieceItem(GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->sizeDelta = {110, 110};
  auto* cell = root.AddComponent<PieceItems>();
  auto* back = root.AddComponent<gk::Image>();
  back->SetSprite("UI/framePiece");
  auto* button = root.AddComponent<gk::Button>();
  button->targetGraphic = back;
  button->onClick.AddListener(gk::Bind(cell, &PieceItems::OnclickMySelf));
  cell->imgItem = UiKit::Picture(&root, "Icon", "IconItem/itemPic6", {0, 8}, {88, 88});
  cell->textNumberPiece = UiKit::Label(&root, "TextNumber", "", {0, -40}, {100, 26}, 20, gk::TextAnchor::MiddleRight);
  cell->imgItem->raycastTarget = false;
  cell->textNumberPiece->raycastTarget = false;
}

// [SECTION] Monster library

void BuildSystemLbr(GameObject& r) {
  GameObject* root = Root(r, "systemLbr");
  auto* s = root->AddComponent<SystemLbr>();
  // The board starts far to the left, covering x -2000 to -1000. Nothing here moves it into view;
  // SystemLbr gets its rectangle through board for that.
  gk::Image* board = UiKit::Panel(root, "Board", {-1500, 0}, {1000, 640}, kBoard);
  s->board = board->rectTransform();
  GameObject* b = board->gameObject();
  UiKit::TermLabel(b, "Title", "UIText/UI_Library", {0, 280}, {400, 50}, 34);
  UiKit::TextButton(b, "BtnBack", "UIText/UI_Back", {410, 280}, {130, 50}, gk::Bind(s, &SystemLbr::OnclickBack));
  for (int i = 0; i < SystemLbr::kSlots; ++i) {
    // Three slots a row, the row number coming from whole-number division: slot 4 has column 1 and
    // row 1, which gives x 0 and y -10.
    const Vector2 pos{-170.0f + 170.0f * static_cast<float>(i % 3), 150.0f - 160.0f * static_cast<float>(i / 3)};
    // The button starts without a handler, because its target, the icon component, is added to the
    // button's own object afterwards.
    gk::Button* btn = UiKit::ImageButton(b, "Slot" + std::to_string(i), BagPaths::kQuestion, pos, {140, 140}, {});
    auto* icon = btn->gameObject()->AddComponent<IconEnemiesLbr>();
    icon->systemLibrary = s;
    // The button's own image doubles as the enemy picture, so changing the sprite changes the
    // whole slot.
    icon->imgIconEnmies = btn->gameObject()->GetComponent<gk::Image>();
    btn->onClick.AddListener(gk::Bind(icon, &IconEnemiesLbr::OnclickMySeft));
    s->iconEnemies[static_cast<size_t>(i)] = icon;
  }
  UiKit::TextButton(b, "BtnBackPage", "UIText/UI_PrevPage", {-400, -10}, {120, 60}, gk::Bind(s, &SystemLbr::OnclickBackPage));
  UiKit::TextButton(b, "BtnNextPage", "UIText/UI_NextPage", {400, -10}, {120, 60}, gk::Bind(s, &SystemLbr::OnclickNextPage));
  s->textPage = UiKit::Label(b, "TextPage", "1 / 10", {0, -270}, {200, 40}, 26);
  // The information panel covers the book; a tap anywhere on it closes it.
  gk::Button* info = UiKit::ImageButton(b, "Info", "", {0, 0}, {1000, 640}, gk::Bind(s, &SystemLbr::OnclickCloseInfo));
  // Added after the slots and page buttons and as large as the board, so it hides them and takes
  // their taps while open.
  info->gameObject()->GetComponent<gk::Image>()->color = kBoard;
  GameObject* i = info->gameObject();
  s->imgIconEnmies = UiKit::Picture(i, "ImgIcon", BagPaths::kQuestion, {-260, 40}, {300, 300});
  s->textNameEnemies = UiKit::Label(i, "TextName", "", {170, 180}, {500, 50}, 32);
  s->textDesEnemies = UiKit::Label(i, "TextDes", "", {170, 0}, {500, 300}, 22, gk::TextAnchor::UpperLeft);
  // The list type is written out because images and texts have different pointer types, which auto
  // deduction cannot join. Without raycasts, a tap on the picture or the texts still reaches the
  // panel's button.
  for (gk::Graphic* g : std::initializer_list<gk::Graphic*>{s->imgIconEnmies.Get(), s->textNameEnemies.Get(), s->textDesEnemies.Get()})
    g->raycastTarget = false;
  s->Info = UiKit::Hidden(i);
}

}  // namespace

// Has to run before any of these paths is used to create an object. Each path must be paired with
// the builder that adds the component its users expect.
void BagTemplates::Register() {
  gk::Templates::RegisterAll({
      {BagPaths::kSystemBag, BuildSystemBag},   {BagPaths::kItemNotEquip, BuildItemCell},
      {BagPaths::kMaterialBag, BuildMaterialCell}, {BagPaths::kSystemPiece, BuildSystemPiece},
      {BagPaths::kPieceHero, BuildPieceHero},   {BagPaths::kPieceItems, BuildPieceItem},
      {BagPaths::kSystemLbr, BuildSystemLbr},
  });
}
