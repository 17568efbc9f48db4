// The lucky wheel's layout: the wheel with its eight labelled segments and the pointer on the left,
// the tickets, spin and video controls on the right, and the ticket purchase box over everything.
#include "economy/wheel/LuckyWheel.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace Rotavenk {

namespace {

using gk::Color;
using gk::GameObject;

// One row per segment. The strings are literals, so rows can be held as plain pointers for the
// whole run of the program.
struct SegmentLook {
  const char* icon;
  const char* term;
};
// Row i dresses segment i, the same index that pointsWheel weighs, so rows and weights must be
// reordered together. The coin in row 0 carries weight 580 of 1235, about 47 %, and the soulstone
// in row 3 carries 5, about 0.4 %.
const SegmentLook kSegments[LuckyWheel::kPrizes] = {
    {"IconMaterial/coin", "LuckyWheel/LW_Prize_0"},          {"IconMaterial/gem", "LuckyWheel/LW_Prize_1"},
    {"IconMaterial/key", "LuckyWheel/LW_Prize_2"},           {"IconMaterial/soulstone", "LuckyWheel/LW_Prize_3"},
    {"IconMaterial/materialUpgradeItem", "LuckyWheel/LW_Prize_4"}, {"LuckyWheel/hero", "LuckyWheel/LW_Prize_5"},
    {"LuckyWheel/tool", "LuckyWheel/LW_Prize_6"},            {"IconMaterial/materialLevelUp", "LuckyWheel/LW_Prize_7"},
};
// The colour is picked by i % 2. With an even number of segments the last and the first also
// differ; an odd kPrizes would put two equal colours side by side.
const Color kSegmentColors[2] = {Color(0.78f, 0.22f, 0.2f, 1), Color(0.95f, 0.78f, 0.3f, 1)};

// A segment: a divider at its left edge running from the hub to the rim, and its prize plate (the
// picture and name) half-way out. The panel rotates it to its place when it starts.
void Segment(GameObject* parent, int i, float radius) {
  // The node sits on the hub and its children are offset along local y, so turning the node alone
  // swings divider and plate round the wheel together.
  GameObject* seg = UiKit::Node(parent, "Segment" + std::to_string(i), {0, 0}, {10, 10});
  seg->AddComponent<LuckyChild>();
  GameObject* edge = UiKit::Node(seg, "Edge", {0, 0}, {10, 10});
  // Half of a 45 degree segment. Each segment draws one divider, and its neighbour's divider
  // closes the other side.
  edge->transform().localEulerAngles = {0, 0, 22.5f};
  UiKit::Picture(edge, "Line", "LuckyWheel/divider", {0, radius * 0.5f}, {6, radius})->raycastTarget = false;
  // With radius 262 the plate's centre is about 168 from the hub, so its 128 height runs from
  // about 104 to 232 and stays inside the rim.
  gk::Image* plate = UiKit::Picture(seg, "Plate", "LuckyWheel/plate", {0, radius * 0.64f}, {128, 128});
  plate->color = kSegmentColors[i % 2];
  plate->raycastTarget = false;
  UiKit::Picture(plate->gameObject(), "Icon", kSegments[i].icon, {0, 24}, {48, 48})->raycastTarget = false;
  gk::Text* name = UiKit::TermLabel(plate->gameObject(), "Name", kSegments[i].term, {0, -28}, {112, 48}, 20,
                                    gk::TextAnchor::MiddleCenter, Color(0.15f, 0.05f, 0.02f, 1));
  // Translated names differ in length, so the text shrinks from 20 down to 10 to stay on the
  // plate.
  name->resizeTextForBestFit = true;
  name->resizeTextMaxSize = 20;
  name->resizeTextMinSize = 10;
}

}  // namespace

// Builds the objects and fills the component's references on the way. wheelParts and audSource are
// not filled here.
void LuckyWheel::BuildTemplate(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  root.name = "luckyWheel";
  // The component has to exist before the buttons below, because their handlers are bound to this
  // pointer.
  auto* w = root.AddComponent<LuckyWheel>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {1180, 700}, UiKit::kPanelColor)->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_LuckyWheel", {0, 310}, {600, 60}, 40, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);

  // The wheel
  constexpr float kRadius = 270;
  UiKit::Picture(board, "Rim", "LuckyWheel/rim", {-250, -30}, {kRadius * 2 + 30, kRadius * 2 + 30})->raycastTarget = false;
  GameObject* wheel = UiKit::Picture(board, "WheelToRotate", "LuckyWheel/disc", {-250, -30}, {kRadius * 2, kRadius * 2})->gameObject();
  auto* cfg = wheel->AddComponent<gk::SpinWheel>();
  // Must agree with anglePerReward: 360 / 8 = 45 degrees. Five full turns in five seconds make
  // about one turn a second on average.
  cfg->segments = kPrizes;
  cfg->fullTurns = 5;
  cfg->durationSeconds = 5;
  cfg->tickSound = "Sounds/wheelTick";
  w->config = cfg;
  w->wheelToRotate = wheel;
  // The segments and the hub hang under the wheel and turn with it, while the rim and the pointer
  // hang under the board and stay still.
  GameObject* parts = UiKit::Node(wheel, "WheelParts", {0, 0}, {10, 10});
  w->wheelPartsParent = parts;
  for (int i = 0; i < kPrizes; ++i) Segment(parts, i, kRadius - 8);
  UiKit::Picture(wheel, "Hub", "LuckyWheel/hub", {0, 0}, {70, 70})->raycastTarget = false;
  // The disc's top edge is at y 240 and the pointer's centre at 250. Being 70 high, its lower end
  // reaches 25 into the disc.
  UiKit::Picture(board, "Pointer", "LuckyWheel/pointer", {-250, -30 + kRadius + 10}, {50, 70})->raycastTarget = false;

  // Controls
  GameObject* side = UiKit::Panel(board, "Controls", {330, -30}, {440, 560}, UiKit::kInnerColor)->gameObject();
  UiKit::Picture(side, "IconTicket", "IconMaterial/ticketLuckyWheel", {-110, 200}, {70, 70});
  w->textTicket = UiKit::Label(side, "TextTicket", "0", {0, 200}, {120, 60}, 40);
  UiKit::TextButton(side, "BtnAddTicket", "UIText/UI_Plus", {130, 200}, {70, 60}, gk::Bind(w, &LuckyWheel::OnclickAddTicket));
  gk::Button* spin = UiKit::TextButton(side, "BtnSpin", "LuckyWheel/LW_Spin", {0, 70}, {300, 100}, gk::Bind(w, &LuckyWheel::onClickSpinNow));
  w->spinButton = spin;
  // This is the spin button's own image, not a separate picture.
  w->imgSpine = spin->gameObject()->GetComponent<gk::Image>();
  gk::Button* watch = UiKit::TextButton(side, "BtnWatch", "LuckyWheel/LW_Watch", {0, -60}, {300, 80}, gk::Bind(w, &LuckyWheel::OnclickWatchVideo));
  w->watchButton = watch;
  w->textTurnLuckyWheel = UiKit::Label(side, "TextTurn", "2/2", {0, -125}, {300, 40}, 26);
  gk::Button* back = UiKit::TextButton(side, "BtnBack", "UIText/UI_Back", {0, -220}, {220, 70}, gk::Bind(w, &LuckyWheel::OnclickClose));
  w->backButton = back;
  // Back and close are one button here, so switching either reference on or off switches both.
  w->closeButton = back;

  // The ticket purchase
  GameObject* buy = UiKit::Panel(frame, "InfoBuyTicket", {0, 0}, {560, 320}, UiKit::kPanelColor)->gameObject();
  gk::Text* ask = UiKit::TermLabel(buy, "Text", "LuckyWheel/LW_BuyTicket", {0, 60}, {500, 120}, 30);
  ask->resizeTextForBestFit = true;
  ask->resizeTextMaxSize = 30;
  UiKit::TextButton(buy, "BtnBuy", "LuckyWheel/LW_Buy", {-120, -90}, {200, 70}, gk::Bind(w, &LuckyWheel::OnclickBuyTicket));
  UiKit::TextButton(buy, "BtnCancel", "UIText/UI_Close", {120, -90}, {200, 70}, gk::Bind(w, &LuckyWheel::OnclickCloseBuyTicket));
  // Switched off only after its contents are built and bound, so the panel opens without the
  // purchase box.
  buy->SetActive(false);
  w->infoBuyTicket = buy;
}

}  // namespace Rotavenk
