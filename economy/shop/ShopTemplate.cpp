// The item shop's layout: the page title, the countdown with the video refresh and the medal and
// arena-coin balances along the top, one page of six offers (three by two) at a time between the
// page arrows, and the purchase confirmation over everything.
#include <string>

#include "economy/shop/SystemShop.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

// Translucent black, so a sold offer stays readable under its cover.
const Color kDim(0, 0, 0, 0.6f);
const Color kSoldOut(1.0f, 0.45f, 0.4f, 1);
constexpr float kBoardY = -40;  // below the hub's top bar

// Lets a text shrink from max down to min to fit its box, which keeps long translations inside
// fixed widths. It also stops the text from taking presses, and returns the same pointer so that
// calls can be nested around the widget's creation.
gk::Text* Fitted(gk::Text* t, int max, int min = 12) {
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = max;
  t->resizeTextMinSize = min;
  t->raycastTarget = false;
  return t;
}

// The soul or piece badge in a picture's top-right corner; a slot's badge names what it shows (term
// null: the slot view writes it), the confirmation has one of each.
GameObject* Badge(GameObject* parent, const std::string& name, const char* term, Vector2 pos, gk::Text** text = nullptr) {
  gk::Image* badge = UiKit::Panel(parent, name, pos, {84, 30}, Color(0.55f, 0.2f, 0.75f, 1));
  badge->raycastTarget = false;
  // With a term the label is tied to that localization key; without one it starts empty and
  // ItemShop::SetImage fills it in.
  gk::Text* t = term != nullptr ? UiKit::TermLabel(badge->gameObject(), "Text", term, {0, 0}, {80, 28}, 18)
                                : UiKit::Label(badge->gameObject(), "Text", "", {0, 0}, {80, 28}, 18);
  Fitted(t, 18, 10);
  // Callers that must rewrite the badge later receive its text here; the confirmation's fixed
  // badges leave the argument out.
  if (text != nullptr) *text = t;
  return badge->gameObject();
}

// Builds one offer cell and wires its ItemShop view. Three columns lie 320 apart and two rows at y
// = 65 and -160: slot 2 lands at (320, 65), slot 4 at (0, -160).
void Slot(GameObject* page, SystemShop* s, int shop, int i) {
  const Vector2 pos{-320.0f + 320.0f * static_cast<float>(i % 3), i < 3 ? 65.0f : -160.0f};
  GameObject* cell = UiKit::Panel(page, "Slot" + std::to_string(i), pos, {300, 200}, UiKit::kInnerColor)->gameObject();
  auto* v = cell->AddComponent<ItemShop>();
  // The link back to the shop is what lets the cell's buy button open the shared confirmation.
  v->systemShop = s;
  // This icon, like the price icon below, is a placeholder until SetImage and SetPrice put in the
  // offer's own.
  v->imgItem = UiKit::Picture(cell, "ImgItem", "IconMaterial/new_res_icon", {0, 42}, {96, 96});
  v->imgItem->raycastTarget = false;
  gk::Text* badge = nullptr;
  v->soulHeroes = Badge(cell, "SoulHeroes", nullptr, {92, 78}, &badge);
  v->textBadge = badge;
  v->textName = Fitted(UiKit::Label(cell, "TextName", "", {0, -26}, {284, 34}, 22), 22);
  v->imgPrice = UiKit::Picture(cell, "ImgPrice", "IconMaterial/coin", {-120, -72}, {34, 34});
  v->imgPrice->raycastTarget = false;
  v->textPrice = Fitted(UiKit::Label(cell, "TextPrice", "", {-50, -72}, {100, 40}, 26, gk::TextAnchor::MiddleLeft,
                                     UiKit::kGoldColor),
                        26);
  // Bound to the view and not to an offer, so the button stays valid when a refresh gives the cell
  // another record.
  v->btnBuy = UiKit::TextButton(cell, "BtnBuy", "Shop/SP_Buy", {80, -72}, {120, 48}, gk::Bind(v, &ItemShop::OnclickMySefl));
  // Sold out: the whole cell dimmed under its marker, which takes the presses.
  gk::Image* sold = UiKit::Panel(cell, "SoldOut", {0, 0}, {300, 200}, kDim);
  Fitted(UiKit::TermLabel(sold->gameObject(), "Text", "Shop/SP_SoldOut", {0, 0}, {280, 60}, 36,
                          gk::TextAnchor::MiddleCenter, kSoldOut),
         36);
  // Hidden at first; SetBtnSoldOut switches it on once the cell's record is marked as sold.
  sold->gameObject()->SetActive(false);
  v->btnSoldOut = sold->gameObject();
  // The position in this list is the slot number: ShowSlots pairs view i with record i, so cells
  // must be appended in slot order.
  s->slots[static_cast<size_t>(shop)].emplace_back(v);
}

// Hands the number's text back through the reference, so that SystemShop::Update can keep writing
// the balance into it. The zero is just the starting text.
void Balance(GameObject* b, const char* name, const char* icon, float x, gk::Ref<gk::Text>& text) {
  GameObject* box = UiKit::Panel(b, name, {x, 205}, {150, 50}, UiKit::kInnerColor)->gameObject();
  UiKit::Picture(box, "Icon", icon, {-50, 0}, {36, 36})->raycastTarget = false;
  text = Fitted(UiKit::Label(box, "Text", "0", {20, 0}, {96, 44}, 26), 26);
}

}  // namespace

void SystemShop::BuildTemplate(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "systemShop";
  // The component is added before the widgets because the button bindings and the slot cells need
  // its pointer.
  auto* s = root.AddComponent<SystemShop>();
  gk::Image* face = UiKit::Panel(frame, "Board", {0, kBoardY}, {1200, 610}, UiKit::kPanelColor);
  s->board = gk::EnsureRect(face->gameObject());
  GameObject* b = face->gameObject();

  UiKit::TextButton(b, "BtnClose", "UIText/UI_Close", {505, 268}, {160, 54}, gk::Bind(s, &SystemShop::OnclickClose));
  s->textTimeRefresh = Fitted(UiKit::Label(b, "TextTimeRefresh", "", {-370, 205}, {420, 50}, 26, gk::TextAnchor::MiddleLeft), 26);
  gk::Button* refresh = UiKit::TextButton(b, "BtnRefresh", "Shop/SP_Refresh", {30, 205}, {300, 54},
                                          gk::Bind(s, &SystemShop::OnclickRefreshShop));
  // TextButton returns the button, so its label is looked up among the children before being
  // fitted.
  Fitted(refresh->GetComponentInChildren<gk::Text>(), 24);
  Balance(b, "Medal", "IconMaterial/medal", 300, s->textMedal);
  Balance(b, "CoinPVP", "IconMaterial/coinPVP", 470, s->textCoinPVP);

  // Sized by kShops: raising that constant without adding a title would leave a null entry here.
  static constexpr const char* kTitles[ShopRules::kShops] = {"Shop/SP_Title_0", "Shop/SP_Title_1", "Shop/SP_Title_2"};
  for (int shop = 0; shop < ShopRules::kShops; ++shop) {
    // All pages occupy the same place on the board; SetArrows later leaves just the current one
    // active.
    GameObject* page = UiKit::Node(b, "Page" + std::to_string(shop), {0, 0}, {1200, 610});
    UiKit::TermLabel(page, "Title", kTitles[shop], {0, 268}, {620, 56}, 40, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    for (int i = 0; i < ShopRules::kSlots; ++i) Slot(page, s, shop, i);
    s->systemShop[static_cast<size_t>(shop)] = page;
  }
  // The index matters to SetArrows: arrow 0 leads forward and hides on the last page, arrow 1
  // leads back and hides on the first.
  s->arrow[0] = UiKit::TextButton(b, "ArrowNext", "UIText/UI_NextPage", {545, -50}, {80, 120}, gk::Bind(s, &SystemShop::OnclickArrowNext))
                    ->gameObject();
  s->arrow[1] = UiKit::TextButton(b, "ArrowBack", "UIText/UI_PrevPage", {-545, -50}, {80, 120}, gk::Bind(s, &SystemShop::OnclickArrowBack))
                    ->gameObject();

  // The purchase confirmation
  GameObject* info = UiKit::Board(frame, "InfoBuy", {0, kBoardY}, {560, 440});
  UiKit::TermLabel(info, "Title", "Shop/SP_Confirm", {0, 175}, {500, 56}, 34, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  s->imgItem = UiKit::Picture(info, "ImgItem", "IconMaterial/new_res_icon", {0, 70}, {130, 130});
  // Both badges share one spot, and ShowUIBuyItem switches each of them according to the offer's
  // kind.
  s->soulHeroesOverlay = Badge(info, "SoulHeroes", "Shop/SP_Badge", {95, 125});
  s->pieceEquipmentOverlay = Badge(info, "PieceEquipment", "Shop/SP_BadgePiece", {95, 125});
  s->textName = Fitted(UiKit::Label(info, "TextName", "", {0, -25}, {520, 44}, 28), 28);
  s->imgPrice = UiKit::Picture(info, "ImgPrice", "IconMaterial/coin", {-60, -85}, {40, 40});
  s->textPrice = Fitted(UiKit::Label(info, "TextPrice", "", {30, -85}, {140, 48}, 32, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor), 32);
  // The button carries no offer of its own; OnclickOK buys whatever record ShowUIBuyItem stored
  // last.
  UiKit::TextButton(info, "BtnOK", "Shop/SP_Buy", {-120, -170}, {200, 64}, gk::Bind(s, &SystemShop::OnclickOK));
  UiKit::TextButton(info, "BtnCancel", "UIText/UI_Close", {120, -170}, {200, 64}, gk::Bind(s, &SystemShop::OnclickCancel));
  // The box's active state is also the purchase guard, since OnclickOK ignores presses while it is
  // inactive.
  info->SetActive(false);
  s->infoBuy = info;

  // Moved aside in x while y keeps the board's normal height, ready for Start to slide it in.
  s->board->anchoredPosition = {ScreenSlide::kOutX, kBoardY};
}
