/*
 * Builds the widget trees of the result dialogs, the endless lobby and two sprite objects in code,
 * one builder for each resource path. A builder receives an empty root, adds the dialog component,
 * creates the children and stores pointers to them in the component's fields, which is how the
 * dialog later reaches its widgets. Buttons call back into the component through a Ref.
 * RegisterResults hands the path and builder pairs to gk::Templates.
 */
#include "battle/results/ResultsContent.h"

#include <functional>
#include <string>

#include "battle/BattlePaths.h"
#include "battle/results/BattleAdsGateway.h"
#include "battle/results/ResultPaths.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/results/SystemWinRaid.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kBanner{0.55f, 0.35f, 0.1f, 1};
const Color kLoseBanner{0.35f, 0.12f, 0.12f, 1};
const Color kRowColor{0.12f, 0.14f, 0.2f, 0.95f};

// A full-screen backdrop that takes every tap, so nothing behind a result answers.
void Backdrop(GameObject& root) {
  // The root is stretched first because the shade is sized against it.
  gk::EnsureRect(&root)->Stretch();
  UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = Color(0, 0, 0, 0.7f);
}

GameObject* Light(GameObject& root, float y) {
  gk::Image* light = UiKit::Picture(&root, "Light", ResultPaths::kLight, {0, y}, {560, 560});
  light->color = Color(1, 1, 1, 0.18f);  // a glow, not a wall
  // Lets taps pass through the large picture to whatever lies under it.
  light->raycastTarget = false;
  // The glow is a picture of rays; its generated stand-in would be a flat disc behind the banner.
  if (light->sprite == nullptr || light->sprite->placeholder) light->SetEnabled(false);
  // Only the image component was disabled above, so the dialog still receives an object for its
  // light field.
  return light->gameObject();
}

// The banner starts above the screen and slides to its place when the dialog starts.
GameObject* Banner(GameObject& root, const std::string& name, const std::string& term, Color color) {
  // The 540 wide title leaves 20 units of the 560 panel free, and ShrinkToFit handles translations
  // that are too long for it.
  GameObject* banner = UiKit::Panel(&root, name, {0, 460}, {560, 110}, color)->gameObject();
  UiKit::ShrinkToFit(UiKit::TermLabel(banner, "Title", term, {0, 0}, {540, 90}, 48, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor));
  return banner;
}

// Ties a button to a member function of the dialog. The Ref is resolved at each tap, and a null
// result makes the tap do nothing. Callers spell out T because a method inherited from a base has
// the base's member pointer type, which would clash with the Ref if T were deduced.
template <class T>
void Button(GameObject* parent, const std::string& name, const std::string& term, Vector2 pos, Vector2 size,
            gk::Ref<T> ref, void (T::*op)()) {
  UiKit::TextButton(parent, name, term, pos, size, [ref, op] {
    if (T* t = ref.Get()) (t->*op)();
  });
}

// The six reward rows in a line, all hidden: coins, gems, material, talent point, book, piece.
void RewardRows(GameObject& root, StageRewardDialog& d, float y) {
  // The two null entries are the material and the equipment piece. Their image pointers are handed
  // to the dialog below, since the picture depends on the reward.
  const char* icons[6] = {"IconMaterial/coin", "IconMaterial/gem", nullptr, "IconMaterial/pointTalent",
                          "IconMaterial/bookSkill", nullptr};
  // The order must match the kRow constants of StageRewardDialog, because the loop index is
  // compared with them and is also the position in bonusCoinGem. These names become object names
  // such as BonusCoin.
  const char* names[6] = {"Coin", "Gem", "Material", "PointTalent", "BookSkill", "PieceEquipment"};
  for (int i = 0; i < 6; ++i) {
    // Steps of 150 centre the line on zero: row 0 is at -375 and row 5 at 375. Rows are 140 wide,
    // which leaves a gap of 10.
    GameObject* row = UiKit::Panel(&root, std::string("Bonus") + names[i], {-375.0f + 150.0f * i, y}, {140, 150}, kRowColor)
                          ->gameObject();
    gk::Image* icon = UiKit::Picture(row, "Icon", icons[i] != nullptr ? icons[i] : "IconMaterial/", {0, 22}, {80, 80});
    gk::Text* text = UiKit::Label(row, "Text", "x1", {0, -50}, {130, 40}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
    // Only the coin and gem labels are kept, so textCoinGem has two entries while bonusCoinGem has
    // six; their indexes are not interchangeable in general.
    if (i == StageRewardDialog::kRowCoin || i == StageRewardDialog::kRowGem) d.textCoinGem.emplace_back(text);
    if (i == StageRewardDialog::kRowMaterial) d.imgMaterial = icon;
    if (i == StageRewardDialog::kRowPiece) d.imgPieceEquipment = icon;
    row->SetActive(false);
    d.bonusCoinGem.emplace_back(row);
  }
  // Loads materialClass0 to materialClass4 in order, so the index into spriteMaterial is the
  // material id.
  for (int m = 0; m < 5; ++m)
    d.spriteMaterial.push_back(gk::Resources::LoadSprite(ResultPaths::kMaterialClassPrefix + std::to_string(m)));
}

// The part shared by the win and the raid win. T must be a StageRewardDialog, as RewardRows fills
// that base, and must offer both click methods. The component is added before the widgets so that
// its fields and the Ref exist when they are needed.
template <class T>
T* RewardDialog(GameObject& root, const std::string& bannerTerm) {
  Backdrop(root);
  auto* d = root.AddComponent<T>();
  d->light = Light(root, 145);
  d->imgWin = Banner(root, "ImgWin", bannerTerm, kBanner);
  RewardRows(root, *d, -60);
  gk::Ref<T> ref(d);
  Button<T>(&root, "BtnDoubleCoin", "UIText/UI_DoubleCoin", {-160, -230}, {280, 80}, ref, &T::OnclickDoubleCoin);
  // Button returns nothing, so the object is fetched by name. The string must equal the one passed
  // above, because the result is used without a null test.
  d->btnDoubleCoin = root.transform().Find("BtnDoubleCoin")->gameObject();
  // Starts hidden, which leaves Continue as the one button to tap until the dialog is offered the
  // video.
  d->btnDoubleCoin->SetActive(false);
  Button<T>(&root, "BtnContinue", "UIText/UI_Continue", {160, -230}, {280, 80}, ref, &T::OnclickContinue);
  return d;
}

void BuildWin(GameObject& root) {
  auto* win = RewardDialog<SystemWin>(root, "UIText/UI_Victory");
  for (int i = 0; i < 3; ++i) {
    // The stars stand at x -120, 0 and 120, with the middle one 15 higher. All begin unlit.
    gk::Image* star = UiKit::Picture(&root, "Star" + std::to_string(i), ResultPaths::kStarOff,
                                     {-120.0f + 120.0f * i, i == 1 ? 75.0f : 60.0f}, {96, 96});
    win->imgStar.emplace_back(star);
  }
  // Index 0 is the lit star and index 1 the unlit one; code that picks from spriteStar relies on
  // this order.
  win->spriteStar = {gk::Resources::LoadSprite(ResultPaths::kStarOn), gk::Resources::LoadSprite(ResultPaths::kStarOff)};
  // May be null when no gateway is installed, so calls should go through the static ShowAds, which
  // accepts null.
  win->showAdsCon = EndOfBattleAds::AddTo(root);
}

// Uses the shared layout alone: no stars and no end-of-battle step.
void BuildWinRaid(GameObject& root) { RewardDialog<SystemWinRaid>(root, "UIText/UI_RaidReward"); }

// Builds the defeat dialog with its three ways out: home, map and replay. It shares the backdrop,
// glow and banner helpers with the wins but has no reward rows.
void BuildLose(GameObject& root) {
  Backdrop(root);
  auto* lose = root.AddComponent<SystemLose>();
  lose->light = Light(root, 165);
  lose->imgLose = Banner(root, "ImgLose", "UIText/UI_Defeat", kLoseBanner);
  UiKit::TermLabel(&root, "Text", "UIText/UI_DefeatText", {0, 30}, {800, 60}, 30);
  gk::Ref<SystemLose> ref(lose);
  Button<SystemLose>(&root, "BtnHome", "UIText/UI_Home", {-300, -150}, {260, 80}, ref, &SystemLose::OnclickHome);
  Button<SystemLose>(&root, "BtnContinue", "UIText/UI_Map", {0, -150}, {260, 80}, ref, &SystemLose::OnclickContinue);
  Button<SystemLose>(&root, "BtnReplay", "UIText/UI_Replay", {300, -150}, {260, 80}, ref, &SystemLose::OnclickReplay);
  // The replay's energy cost under its button, by mode.
  gk::Text* cost = UiKit::Label(&root, "TextEnergy", "", {300, -215}, {260, 40}, 24);
  // Read once, while building, from the value the new component holds at this point; 5 gives the
  // text -5.
  cost->text = "-" + std::to_string(lose->numberEnergyCondition);
  lose->showAdsCon = EndOfBattleAds::AddTo(root);
}

// One layout serves both endless results. The raid flag changes only the button at the bottom:
// Close for a raid, Continue otherwise.
void BuildClearEndless(GameObject& root, bool raid) {
  Backdrop(root);
  auto* clear = root.AddComponent<SystemClearEndless>();
  clear->light = Light(root, 145);
  clear->imgClear = Banner(root, "ImgClear", "UIText/UI_EndlessClear", kBanner);
  UiKit::TermLabel(&root, "TitleWave", "UIText/UI_WaveReached", {0, 40}, {500, 50}, 30);
  clear->textWave = UiKit::Label(&root, "TextWave", "0", {0, -10}, {300, 60}, 48, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  const char* icons[2] = {"IconMaterial/gem", "IconMaterial/medal"};
  for (int i = 0; i < 2; ++i) {
    // The gem row is at x -90 and the medal row at 90; with a width of 160 they stand 20 apart.
    // textBonus follows the same order, gem at 0 and medal at 1.
    GameObject* row = UiKit::Panel(&root, i == 0 ? "BonusGem" : "BonusMedal", {-90.0f + 180.0f * i, -110}, {160, 110}, kRowColor)
                          ->gameObject();
    UiKit::Picture(row, "Icon", icons[i], {-40, 0}, {64, 64});
    clear->textBonus.emplace_back(UiKit::Label(row, "Text", "x0", {30, 0}, {90, 50}, 28, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor));
  }
  gk::Ref<SystemClearEndless> ref(clear);
  if (raid) {
    Button<SystemClearEndless>(&root, "BtnClose", "UIText/UI_Close", {0, -240}, {280, 80}, ref, &SystemClearEndless::OnclickClose);
  } else {
    Button<SystemClearEndless>(&root, "BtnContinue", "UIText/UI_Continue", {0, -240}, {280, 80}, ref,
                               &SystemClearEndless::OnclickContinue);
  }
  clear->showAdsCon = EndOfBattleAds::AddTo(root);
}

// Makes a fixed caption and an empty value label at the same height, and returns only the value
// for the lobby to fill. The caption's object name is the value's name plus Title, which keeps the
// two distinct.
gk::Text* LobbyLine(GameObject* board, const std::string& name, const std::string& term, float y) {
  UiKit::TermLabel(board, name + "Title", term, {-120, y}, {300, 50}, 28, gk::TextAnchor::MiddleLeft);
  return UiKit::Label(board, name, "", {150, y}, {220, 50}, 30, gk::TextAnchor::MiddleRight, UiKit::kGoldColor);
}

// Unlike the results, the lobby has no shade: the root is stretched and a board is placed on it.
// The three value lines sit 60 apart, at 110, 50 and -10.
void BuildEndless(GameObject& root) {
  gk::EnsureRect(&root)->Stretch();
  auto* lobby = root.AddComponent<SystemEndless>();
  GameObject* board = UiKit::Board(&root, "Board", {0, 0}, {640, 480});
  UiKit::TermLabel(board, "Title", "UIText/UI_EndlessTitle", {0, 190}, {600, 60}, 40);
  lobby->textTimeEvent = LobbyLine(board, "TextTimeEvent", "UIText/UI_EndlessTimeLeft", 110);
  lobby->textTurn = LobbyLine(board, "TextTurn", "UIText/UI_EndlessTurn", 50);
  lobby->textBest = LobbyLine(board, "TextBest", "UIText/UI_EndlessBest", -10);
  gk::Ref<SystemEndless> ref(lobby);
  Button<SystemEndless>(board, "BtnBattle", "UIText/UI_Battle", {-140, -110}, {240, 80}, ref, &SystemEndless::OnclickBattle);
  Button<SystemEndless>(board, "BtnRaid", "UIText/UI_Raid", {140, -110}, {240, 80}, ref, &SystemEndless::OnclickRaid);
  // Searched under board, the parent this button was created on, and kept so the lobby can reach
  // the raid button.
  lobby->buttonRaid = board->transform().Find("BtnRaid")->gameObject();
  Button<SystemEndless>(board, "BtnClose", "UIText/UI_Close", {0, -195}, {240, 64}, ref, &SystemEndless::OnclickClose);
}

// Turns the root itself into a sprite object instead of giving it children. A lifetime above zero
// schedules its destruction; with zero, whoever created it has to remove it.
void BuildSprite(GameObject& root, const char* sprite, float lifetime) {
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = 45;
  if (lifetime > 0) gk::Destroy(&root, lifetime);
}

// std::function lets the table mix plain builder functions with lambdas that fix an extra
// argument.
struct Entry {
  const char* path;
  std::function<void(GameObject&)> build;
};

}  // namespace

// Both endless paths share a builder, with the lambda supplying the raid flag. The falling bomb
// gets lifetime 0 and stays until removed, while the explosion is destroyed after 0.6.
void RegisterResults() {
  const Entry table[] = {
      {BattlePaths::kSystemWin, BuildWin},
      {ResultPaths::kSystemWinRaid, BuildWinRaid},
      {BattlePaths::kSystemLose, BuildLose},
      {BattlePaths::kSystemClearEndless, [](GameObject& r) { BuildClearEndless(r, false); }},
      {ResultPaths::kSystemClearEndlessRaid, [](GameObject& r) { BuildClearEndless(r, true); }},
      {ResultPaths::kSystemEndless, BuildEndless},
      {ResultPaths::kBombDrop, [](GameObject& r) { BuildSprite(r, ResultPaths::kBombDrop, 0); }},
      {ResultPaths::kEffectExplodeBombDrop, [](GameObject& r) { BuildSprite(r, ResultPaths::kEffectExplodeBombDrop, 0.6f); }},
  };
  for (const Entry& e : table) gk::Templates::Register(e.path, e.build);
}
