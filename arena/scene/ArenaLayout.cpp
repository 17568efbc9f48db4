// The look of the arena battle scene and of its result pop-ups.
#include "arena/scene/ArenaLayout.h"

#include <string>

#include "arena/scene/ClearArena.h"
#include "arena/scene/UIArena.h"
#include "battle/results/ResultPaths.h"
#include "economy/ads/ShowAdsController.h"
#include "heroes/dev/TrainingGround.h"
#include "menu/hub/ScreenFit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/stats/SetDataDragon.h"
#include "state/stats/SetDataHeroes.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kHeader{0.09f, 0.11f, 0.18f, 0.9f};
const Color kWinBanner{0.55f, 0.35f, 0.1f, 1};
const Color kLoseBanner{0.35f, 0.12f, 0.12f, 1};
const Color kSideColor{0.12f, 0.14f, 0.2f, 0.95f};

// With the step below, the three columns stand 1.3, 2.45 and 3.6 from the middle.
constexpr float kSlotX0 = 1.3f;  // the front column's distance from the middle
constexpr float kSlotStepX = 1.15f;  // wider than a fighter, so a row does not overlap
// The rows run downwards from here: 1.0, -0.2 and -1.4.
constexpr float kSlotY0 = 1.0f;
constexpr float kSlotStepY = 1.2f;

// One side: its node off the screen, with the nine slot places as children (front column first).
GameObject* Side(UIArena& a, int team) {
  // Team 0 stands on the left; multiplying each x by the sign mirrors the same layout for team 1.
  const float sign = team == 0 ? -1.0f : 1.0f;
  GameObject* side = GameObject::Create(team == 0 ? "Team0" : "Team1");
  side->transform().localPosition = {sign * UIArena::kSideStartX, 0, 0};
  auto& slots = team == 0 ? a.posTeam0 : a.posTeam1;
  for (int s = 0; s < UIArena::kSlots; ++s) {
    GameObject* slot = GameObject::Create("Pos" + std::to_string(s), &side->transform());
    const float fromMiddle = kSlotX0 + kSlotStepX * static_cast<float>(s % 3);
    // Taking off kSideX makes the distances count from the middle of the screen once the side
    // stands at sign * kSideX. Slot 5 is column 2 of row 1: for team 0 it then lies at x -3.6, y
    // -0.2.
    slot->transform().localPosition = {sign * (fromMiddle - UIArena::kSideX), kSlotY0 - kSlotStepY * static_cast<float>(s / 3), 0};
    // Added in the order of s, so the index in the list is the slot number.
    slots.emplace_back(slot);
  }
  return side;
}

// A side's avatar and name.
void Header(GameObject* canvas, UIArena& a, int team) {
  // The offsets inside the panel are mirrored too: team 0's panel is at -430 with its avatar at
  // +155 in it, so the avatar sits on the side nearer the middle, at -275.
  const float sign = team == 0 ? -1.0f : 1.0f;
  GameObject* bg = UiKit::Panel(canvas, team == 0 ? "HeaderTeam0" : "HeaderTeam1", {sign * 430, 310}, {400, 80}, kHeader)->gameObject();
  gk::Image* avatar = UiKit::Picture(bg, "ImgAvatar", "ImageAvatar/head_icon0", {sign * -155, 0}, {64, 64});
  avatar->raycastTarget = false;
  gk::Text* name = UiKit::Label(bg, "TextNickName", "", {sign * 35, 0}, {290, 60}, 28,
                                team == 0 ? gk::TextAnchor::MiddleLeft : gk::TextAnchor::MiddleRight);
  (team == 0 ? a.imgAvarTeam0 : a.imgAvarTeam1) = avatar;
  (team == 0 ? a.textNickNameTeam0 : a.textNickNameTeam1) = name;
}

// A board over the fight with a title and two buttons, hidden.
GameObject* Ask(GameObject* canvas, const std::string& name, const char* title, const char* left, std::function<void()> onLeft,
                const char* right, std::function<void()> onRight) {
  GameObject* root = UiKit::Stretch(canvas, name);
  GameObject* board = UiKit::Board(root, "Board", {0, 0}, {560, 300});
  UiKit::TermLabel(board, "Title", title, {0, 70}, {520, 80}, 34, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  // The button's object name comes from the term after its last underscore: "UIText/UI_Continue"
  // gives "BtnContinue". A term without an underscore would be used whole, as npos + 1 is 0.
  UiKit::TextButton(board, "Btn" + std::string(left).substr(std::string(left).rfind('_') + 1), left, {-130, -80}, {220, 70}, std::move(onLeft));
  UiKit::TextButton(board, "Btn" + std::string(right).substr(std::string(right).rfind('_') + 1), right, {130, -80}, {220, 70},
                    std::move(onRight));
  root->SetActive(false);
  return root;
}

// A side of the result: avatar, name and points.
void ResultSide(GameObject& root, ClearArena& c, int team) {
  // The panels are centred at -230 and 230 and are 400 wide, which leaves a gap of 60 between
  // them.
  const float sign = team == 0 ? -1.0f : 1.0f;
  GameObject* bg = UiKit::Panel(&root, team == 0 ? "Team0" : "Team1", {sign * 230, -40}, {400, 230}, kSideColor)->gameObject();
  gk::Image* avatar = UiKit::Picture(bg, "ImgAvatar", "ImageAvatar/head_icon0", {0, 55}, {96, 96});
  avatar->raycastTarget = false;
  gk::Text* name = UiKit::Label(bg, "TextNickName", "", {0, -20}, {380, 44}, 28);
  gk::Text* points = UiKit::Label(bg, "TextPoints", "", {0, -75}, {380, 50}, 32, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  (team == 0 ? c.imgAvarTeam0 : c.imgAvarTeam1) = avatar;
  (team == 0 ? c.textNickNameTeam0 : c.textNickNameTeam1) = name;
  (team == 0 ? c.textPointsTeam0 : c.textPointsTeam1) = points;
}

}  // namespace

// Builds the whole scene in code: ground, controller, fight canvas and result canvas. The
// controller comes before the canvases because the buttons bind to it and the helpers write their
// references into it, and it is switched on only at the end.
void UIArena::Build(gk::Scene&) {
  AddDevCamera();
  GameObject* ground = GameObject::Create("Ground");
  auto* sprite = ground->AddComponent<gk::SpriteRenderer>();
  sprite->SetSprite(ArenaLayout::kGround);
  // Lower orders are drawn first, so the ground stays behind sprites with a higher order.
  sprite->sortingOrder = -100;

  GameObject* controller = GameObject::Create("UIArena");
  // Both data components have to exist before the GetComponent calls below, which would otherwise
  // find nothing.
  controller->AddComponent<SetDataHeroes>();
  controller->AddComponent<SetDataDragon>();
  // The controller wakes with its references in place: it is added last, to an inactive object.
  controller->SetActive(false);
  auto* a = controller->AddComponent<UIArena>();
  a->setData = controller->GetComponent<SetDataHeroes>();
  a->setDataDragon = controller->GetComponent<SetDataDragon>();
  // Besides returning the side's node, Side fills the controller's slot list for that team.
  a->bgTeam0 = Side(*a, 0);
  a->bgTeam1 = Side(*a, 1);

  GameObject* canvas = UiKit::Canvas("Canvas");
  canvas->AddComponent<ScreenFit>();
  // Made before the other elements of this canvas, so those are drawn over it and stay visible
  // while it is black.
  gk::Image* black = UiKit::Stretch(canvas, "BlackPanel")->AddComponent<gk::Image>();
  black->color = Color(0, 0, 0, 1);
  // The panel covers the whole canvas, so it must let taps through to what lies beneath it.
  black->raycastTarget = false;
  a->blackPanel = black;
  Header(canvas, *a, 0);
  Header(canvas, *a, 1);
  GameObject* mid = UiKit::Panel(canvas, "Round", {0, 310}, {220, 90}, kHeader)->gameObject();
  UiKit::TermLabel(mid, "Caption", "UIText/AUI_Round", {-30, 20}, {120, 40}, 24, gk::TextAnchor::MiddleRight);
  a->textRound = UiKit::Label(mid, "TextRound", "1", {65, 20}, {50, 40}, 26, gk::TextAnchor::MiddleLeft, UiKit::kGoldColor);
  a->textTime = UiKit::Label(mid, "TextTime", "01:30", {0, -20}, {200, 44}, 32);
  UiKit::TextButton(canvas, "BtnPause", "UIText/AUI_Pause", {0, 230}, {160, 56}, gk::Bind(a, &UIArena::OnclickPause));

  // The two boards are made after the rest of the canvas and so cover it; the retreat question
  // comes last and lies over the pause board.
  a->systemPause = Ask(canvas, "SystemPause", "UIText/UI_Pause", "UIText/UI_Continue", gk::Bind(a, &UIArena::OnclickContinue),
                       "UIText/UI_Retreat", gk::Bind(a, &UIArena::OnclickRetreat));
  a->UISurrender = Ask(canvas, "UISurrender", "UIText/UI_RetreatAsk", "UIText/UI_OK", gk::Bind(a, &UIArena::OnclickOKRetreat),
                       "UIText/UI_Cancel", gk::Bind(a, &UIArena::OnclickCancelRetreat));

  // A canvas of its own, so what is put under pointMid is not a child of the fight's canvas.
  GameObject* top = UiKit::Canvas("CanvasResult", 10);
  top->AddComponent<ScreenFit>();
  a->pointMid = UiKit::Stretch(top, "PointMid");
  // A reference that the controller needs on waking must be assigned above this line.
  controller->SetActive(true);
}

// Dresses an existing root as a result pop-up. Only a victory of exactly 1 gives the winning name,
// banner and title; any other value gives the losing ones. ClearArena receives the parts as they
// are made.
void ArenaLayout::BuildResult(gk::GameObject& root, int victory) {
  gk::EnsureRect(&root)->Stretch();
  root.name = victory == 1 ? "systemWinArena" : "systemLoseArena";
  // Made first, so the light, the banner and both sides are drawn over the darkened background.
  UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = Color(0, 0, 0, 0.7f);
  auto* c = root.AddComponent<ClearArena>();
  gk::Image* light = UiKit::Picture(&root, "Light", ResultPaths::kLight, {0, ClearArena::kBannerY}, {560, 560});
  // Mostly transparent, and made before the banner so that it glows behind it.
  light->color = Color(1, 1, 1, 0.18f);
  light->raycastTarget = false;
  c->light = light->gameObject();
  GameObject* banner = UiKit::Panel(&root, "Img", {0, 460}, {560, 110}, victory == 1 ? kWinBanner : kLoseBanner)->gameObject();
  UiKit::TermLabel(banner, "Title", victory == 1 ? "UIText/UI_Victory" : "UIText/UI_Defeat", {0, 0}, {540, 90}, 48,
                   gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  c->img = banner;
  ResultSide(root, *c, 0);
  ResultSide(root, *c, 1);
  // The button holds a reference instead of the bare pointer, so a tap after the component is gone
  // finds null and does nothing.
  gk::Ref<ClearArena> ref(c);
  UiKit::TextButton(&root, "BtnContinue", "UIText/UI_Continue", {0, -240}, {280, 80}, [ref] {
    if (ClearArena* r = ref.Get()) r->OnclickContinue();
  });
  c->showAdsCon = root.AddComponent<ShowAdsController>();
}
