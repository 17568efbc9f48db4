// Layout of the value-gift panel: five tabs over five pages on one sliding board.
#include <string>

#include "economy/quests/QuestWidgets.h"
#include "economy/store/StoreProducts.h"
#include "economy/valuegift/ValueGift.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using QuestWidgets::Fitted;

const Color kCell{0.2f, 0.24f, 0.36f, 1};
const Color kGreen{0.5f, 0.9f, 0.5f, 1};
const Color kTabOn{0.85f, 0.62f, 0.2f, 1};
const Color kTabOff{0.22f, 0.26f, 0.38f, 1};

// Index k stands for both a tab and the page it opens, so this order has to match the page choice
// at the end of BuildTemplate. Pass uses terms 1 to 3 again as the titles of its three reward
// cells.
const char* const kTabTerms[ValueGift::kPages] = {"UIText/UI_ValueGift", "UIText/UI_FestivalPub", "UIText/UI_FestivalSummon",
                                                  "UIText/UI_FestivalShop", "UIText/UI_FestivalPass"};

// The dot starts hidden and its object is handed back so the panel can switch it on later. It
// takes no raycasts, because it lies over the corner of a tab button and would otherwise catch
// taps meant for the tab.
GameObject* RedDot(GameObject* parent, gk::Vector2 at) {
  gk::Image* dot = UiKit::Picture(parent, "PointRed", "UI/pointRed", at, {26, 26});
  dot->raycastTarget = false;
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

// A reward's picture and amount, as its pop-up would show it.
void RewardIcon(GameObject* parent, const std::string& name, const ValueGift::Popup& p, gk::Vector2 at) {
  // The first three numbers of a Popup select the picture and the fourth is the amount.
  const std::string icon = NotificationBonus::FloatingIcon(p[0], p[1], p[2]).sprite;
  // If no sprite name comes back, ImageHero is used so the cell still has a picture.
  UiKit::Picture(parent, name, icon.empty() ? "IconSoldier/ImageHero" : icon, at, {64, 64})->raycastTarget = false;
  // An amount of zero or less gives an empty label rather than "x0"; 200 gives "x200".
  UiKit::Label(parent, name + "Amount", p[3] > 0 ? "x" + std::to_string(p[3]) : "", {at.x, at.y - 44}, {140, 30}, 22,
               gk::TextAnchor::MiddleCenter, UiKit::kGoldColor)
      ->raycastTarget = false;
}

// Builds one tall button per gift and stores its parts in the panel's arrays under the same index,
// so entry i of textDay, collected, boxBonus and boxButton belongs to one cell. Centres are 170
// apart from -510, which puts cell 3 at x = 0.
void Gifts(ValueGift* v, GameObject* page) {
  for (int i = 0; i < ValueGift::kGifts; ++i) {
    const auto idx = static_cast<size_t>(i);
    // The index is captured by value, so each button reports its own gift after the loop variable
    // has moved on.
    gk::Button* b = UiKit::ImageButton(page, "Gift" + std::to_string(i), "", {-510.0f + 170.0f * static_cast<float>(i), -10},
                                       {160, 360}, [v, i] { v->OnclickCollect(i); });
    GameObject* go = b->gameObject();
    auto* img = go->GetComponent<gk::Image>();
    img->color = Color::white();
    // The face is 8 units smaller than the button in both directions, so the button's own image
    // shows as a 4-unit border. That image is the one kept in boxBonus, so recolouring it changes
    // the border and not the face.
    UiKit::Panel(go, "Face", {0, 0}, {152, 352}, kCell)->raycastTarget = false;
    v->textDay[idx] = UiKit::Label(go, "TextDay", "", {0, 150}, {150, 36}, 26, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    v->textDay[idx]->raycastTarget = false;
    RewardIcon(go, "First", ValueGift::kGiftPopups[idx][0], {0, 70});
    RewardIcon(go, "Second", ValueGift::kGiftPopups[idx][1], {0, -60});
    // The tick spans the whole face, so it must ignore raycasts or the button under it could not
    // be pressed.
    gk::Text* tick = UiKit::Label(go, "Collected", "\u2714", {0, 0}, {152, 352}, 80, gk::TextAnchor::MiddleCenter, kGreen);
    tick->raycastTarget = false;
    v->collected[idx] = tick->gameObject();
    v->boxBonus[idx] = img;
    v->boxButton[idx] = b;
  }
}

// One layout serves three mission types. Row must be a component with the fields filled below and
// an OnclickReceive method, and must fit the element type of v->rows. The argument kind picks both
// the reward drawn and the list in v->rows.
template <class Row>
void Rows(ValueGift* v, GameObject* page, int kind) {
  for (int i = 0; i < 7; ++i) {
    // Rows are 60 high and 66 apart, so seven of them run from y = 195 down to -201 with gaps of
    // 6.
    GameObject* go = UiKit::Panel(page, "Row" + std::to_string(i), {0, 195.0f - 66.0f * static_cast<float>(i)}, {1180, 60},
                                  QuestWidgets::kRow)
                         ->gameObject();
    // The component is added before the widgets because the receive button's handler captures it.
    auto* row = go->AddComponent<Row>();
    gk::Image* frame = UiKit::Panel(go, "FrameDay", {-520, 0}, {130, 54}, Color(0.85f, 0.62f, 0.2f, 0.5f));
    frame->raycastTarget = false;
    row->frameDay = frame->gameObject();
    row->textDay = UiKit::Label(go, "TextDay", "", {-520, 0}, {130, 54}, 24);
    row->textDesMission = Fitted(UiKit::Label(go, "TextDesMission", "", {-190, 10}, {500, 34}, 24, gk::TextAnchor::MiddleLeft), 24);
    row->clipProgress = QuestWidgets::Bar(go, "ClipProgress", {-190, -18}, {500, 14}, {0.3f, 0.75f, 0.4f, 1});
    row->textProgress = UiKit::Label(go, "TextProgress", "", {160, 0}, {140, 40}, 24);
    // These numbers are for display: kind 0 draws 200 of code 1, kind 1 draws 2 of code 4 and kind
    // 2 draws 5000 of code 0. Nothing is paid here, so they have to agree with what the row's
    // OnclickReceive grants.
    const ValueGift::Popup reward = kind == 0 ? ValueGift::Popup{1, 0, 0, 200}
                                    : kind == 1 ? ValueGift::Popup{4, 0, 0, 2} : ValueGift::Popup{0, 0, 0, 5000};
    UiKit::Picture(go, "Icon", NotificationBonus::FloatingIcon(reward[0], 0, 0).sprite, {280, 0}, {44, 44})->raycastTarget = false;
    UiKit::Label(go, "Reward", std::to_string(reward[3]), {345, 0}, {90, 40}, 24, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
    row->btnReceive =
        UiKit::TextButton(go, "BtnReceive", "UIText/UI_Receive", {500, 0}, {150, 50}, [row] { row->OnclickReceive(); })->gameObject();
    // Shares its place with the receive button, so the row should show one or the other.
    row->Received = UiKit::TermLabel(go, "Received", "UIText/UI_Collected", {500, 0}, {150, 50}, 24,
                                     gk::TextAnchor::MiddleCenter, kGreen)
                        ->gameObject();
    v->rows[static_cast<size_t>(kind)][static_cast<size_t>(i)] = row;
  }
}

// Puts the pass logic on the page itself and links it with the panel in both directions, before
// the buttons that capture it are made.
void Pass(ValueGift* v, GameObject* page) {
  auto* f = page->AddComponent<FestivalNewbie>();
  f->valueGift = v;
  v->festival = f;
  Fitted(UiKit::TermLabel(page, "Text", "UIText/UI_FestivalPassInfo", {0, 200}, {1100, 50}, 28), 28);
  // Titles, kRewards and the widget arrays of the pass share one index, so reordering one means
  // reordering them together.
  const char* const titles[3] = {"UIText/UI_FestivalPub", "UIText/UI_FestivalSummon", "UIText/UI_FestivalShop"};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<size_t>(k);
    const auto& r = FestivalNewbie::kRewards[i];
    GameObject* cell = UiKit::Panel(page, "Reward" + std::to_string(k), {-380.0f + 380.0f * static_cast<float>(k), -20},
                                    {360, 340}, kCell)
                           ->gameObject();
    Fitted(UiKit::TermLabel(cell, "Title", titles[k], {0, 140}, {340, 40}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor), 28);
    RewardIcon(cell, "Gems", {1, 0, 0, r.gems}, {-110, 60});
    RewardIcon(cell, "Second", {r.secondCode, 0, 0, r.second}, {0, 60});
    RewardIcon(cell, "Stones", {13, 0, 0, r.stones}, {110, 60});
    f->clipProgress[i] = QuestWidgets::Bar(cell, "ClipProgress", {0, -40}, {300, 24}, {0.3f, 0.75f, 0.4f, 1});
    f->textProgress[i] = UiKit::Label(cell, "TextProgress", "", {0, -40}, {300, 30}, 22);
    f->btnCollect[i] = UiKit::TextButton(cell, "BtnCollect", "UIText/UI_Receive", {0, -120}, {200, 60},
                                         [f, k] { f->OnclickCollectReward(k); })
                           ->gameObject();
    f->collected[i] = UiKit::TermLabel(cell, "Collected", "UIText/UI_Collected", {0, -120}, {200, 60}, 28,
                                       gk::TextAnchor::MiddleCenter, kGreen)
                          ->gameObject();
    // The lock is wider and taller than the collect button and sits on the same centre, so it
    // covers the button and the collected label completely.
    gk::Image* lock = UiKit::Panel(cell, "Locked", {0, -120}, {340, 70}, Color(0, 0, 0, 0.55f));
    UiKit::TermLabel(lock->gameObject(), "Text", "UIText/UI_FestivalLocked", {0, 0}, {330, 60}, 24);
    f->locked[i] = lock->gameObject();
  }
  gk::Button* buy = UiKit::TextButton(page, "BtnBuy", "UIText/UI_FestivalBuy", {0, -240}, {300, 64}, [f] { f->OnclickBuy(); });
  f->btnBuy = buy->gameObject();
  f->textPrice = UiKit::Label(page, "TextPrice", "", {230, -240}, {140, 50}, 26, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  // The price is placed in page coordinates first, then moved under the buy button with its world
  // position kept. From then on, hiding btnBuy hides the price as well.
  f->textPrice->transform().SetParent(&buy->transform(), true);
}

}  // namespace

// The panel component is created before the board's contents, since handlers capture it and the
// page builders write their widgets into it.
void ValueGift::BuildTemplate(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, false);
  gk::EnsureRect(&root)->Stretch();
  root.name = "valueGift";
  auto* v = root.AddComponent<ValueGift>();
  gk::Image* boardImage = UiKit::Panel(frame, "Board", {ScreenSlide::kOutX, -20}, {1240, 680}, UiKit::kPanelColor);
  v->board = boardImage->rectTransform();
  GameObject* board = boardImage->gameObject();
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {540, 300}, {140, 56}, gk::Bind(v, &ValueGift::OnclickClose));
  for (int k = 0; k < kPages; ++k) {
    const auto i = static_cast<size_t>(k);
    // Tabs are 200 wide and 210 apart. The fifth is centred at 340 and ends at 440, leaving 30
    // units before the close button's left edge at 470.
    const gk::Vector2 at{-500.0f + 210.0f * static_cast<float>(k), 300};
    gk::Button* off = UiKit::TextButton(board, "BtnOff" + std::to_string(k), kTabTerms[k], at, {200, 56},
                                        [v, k] { v->OnclickBtnAll(k); }, "");
    off->GetComponent<gk::Image>()->color = kTabOff;
    // The lit tab lies exactly over the unlit one and repeats its text, so switching tabs is a
    // matter of which objects are active.
    gk::Image* on = UiKit::Panel(board, "BtnOn" + std::to_string(k), at, {200, 56}, kTabOn);
    Fitted(UiKit::TermLabel(on->gameObject(), "Text", kTabTerms[k], {0, 0}, {190, 50}, 24), 24);
    v->btnOff[i] = off->gameObject();
    v->btnOn[i] = on->gameObject();
    v->pointRed[i] = RedDot(board, {at.x + 92, at.y + 22});
    // The pages share one position and size, so one at a time is meant to be active.
    GameObject* page = UiKit::Node(board, "SystemAll" + std::to_string(k), {0, -30}, {1200, 560});
    v->systemAll[i] = page;
    // Pages 1 to 3 pass k - 1 as the row kind; page 4 falls through to the pass.
    if (k == 0) Gifts(v, page);
    else if (k == 1) Rows<PubQuestFestival>(v, page, 0);
    else if (k == 2) Rows<SummonQuestFestival>(v, page, 1);
    else if (k == 3) Rows<ShopQuestFestival>(v, page, 2);
    else Pass(v, page);
  }
}
