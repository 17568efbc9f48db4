/*
 * Builds the stage panel in code under the given board and stores its widgets in the fields of a
 * new InfoStageController, which later fills them with a stage's data. Buttons are wired to the
 * controller's handlers through Call. The ticket purchase box is a child of the panel, and both
 * are left inactive when Build returns, so the caller has to activate the panel as well as call
 * SetInfoStage, which does not show it.
 */
#include "menu/stagepanel/StagePanelLayout.h"

#include <functional>
#include <string>

#include "menu/stagepanel/InfoStageController.h"
#include "platform/ui/RectTransform.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMapPaths.h"
#include "state/ui/UiKit.h"

namespace {
using gk::Color;
using gk::GameObject;
using gk::Vector2;

// Turns a handler into a button callback. It holds a Ref and resolves it at each tap, so a tap
// that arrives when the controller no longer resolves does nothing instead of calling through a
// stale pointer.
std::function<void()> Call(InfoStageController* c, void (InfoStageController::*m)()) {
  gk::Ref<InfoStageController> self(c);
  return [self, m] {
    if (InfoStageController* t = self.Get()) (t->*m)();
  };
}

// Raycasts are switched off because these pictures are display only and should not catch taps
// meant for something beneath them.
gk::Image* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 pos) {
  gk::Image* img = UiKit::Picture(parent, name, sprite, pos, {64, 64});
  img->raycastTarget = false;
  return img;
}
}  // namespace

InfoStageController* StagePanelLayout::Build(GameObject* board, WindowStage* window) {
  GameObject* panel = UiKit::Panel(board, "InfoStage", {390, -105}, {400, 480}, UiKit::kInnerColor)->gameObject();
  auto* info = panel->AddComponent<InfoStageController>();
  // MaxEnergy reads the limit through this window; with null it uses the player's rule instead.
  info->windowStage = window;
  info->textStage = UiKit::Label(panel, "Title", "", {-45, 205}, {290, 44}, 26);
  // Titles vary in length with the language and stage label, so the text may shrink to fit its box
  // but never grows past 26.
  info->textStage->resizeTextForBestFit = true;
  info->textStage->resizeTextMaxSize = 26;
  info->textNumberOpen = UiKit::Label(panel, "TextTurn", "", {0, 168}, {380, 30}, 22);
  GameObject* stars = UiKit::Node(panel, "Stars", {0, 130}, {150, 40});
  for (int s = 0; s < 3; ++s)
    info->starStages[static_cast<size_t>(s)] = Icon(stars, "Star" + std::to_string(s), WorldMapPaths::kStarOff, {-44.0f + 44.0f * s, 0});
  // Icon makes every picture 64 wide, but the stars sit 44 apart at x -44, 0 and 44. At 38 they
  // keep a gap of 6 instead of overlapping.
  for (size_t s = 0; s < 3; ++s) UiKit::Rect(info->starStages[s]->gameObject())->SetSizeDelta({38, 38});

  GameObject* rewards = UiKit::Node(panel, "Rewards", {0, 60}, {380, 80});
  info->bonusGem = Icon(rewards, "Gem", "IconMaterial/gem", {-150, 0})->gameObject();
  info->bonusTalent = Icon(rewards, "Talent", "IconMaterial/talent", {-75, 0})->gameObject();
  info->bonusBookSkill = Icon(rewards, "BookSkill", "IconMaterial/bookSkill", {0, 0})->gameObject();
  info->imgMaterial = Icon(rewards, "Material", std::string(WorldMapPaths::kMaterialClassPrefix) + "0", {75, 0});
  // The path here is only the prefix; SetBonus adds the item name, or hides the picture when there
  // is none.
  info->imgPieceEquipment = Icon(rewards, "PieceEquipment", WorldMapPaths::kItemIconPrefix, {150, 0});

  GameObject* enemies = UiKit::Node(panel, "Enemies", {0, -30}, {380, 70});
  // Slots start at x -150 and step by 75, so slot 2 is centred at 0. Both lists are filled in the
  // same pass because SetEnemiesStage uses one index for the slot object and its picture.
  for (int e = 0; e < kEnemySlots; ++e) {
    gk::Image* img = Icon(enemies, "Enemy" + std::to_string(e), WorldMapPaths::kEnemyIconPrefix, {-150.0f + 75.0f * e, 0});
    info->imgEnemies.push_back(img);
    info->allEnemies.push_back(img->gameObject());
  }

  UiKit::Picture(panel, "EnergyIcon", "IconMaterial/energy", {-40, -100}, {36, 36})->raycastTarget = false;
  // The starting text matches the controller's default cost of 3, and SetTextStage overwrites it
  // for the current mode.
  info->textEnergyCondition = UiKit::Label(panel, "Cost", "3", {10, -100}, {80, 36}, 26);
  info->btnBattle = UiKit::TextButton(panel, "BtnBattle", "UIText/UI_Fight", {90, -180}, {180, 70},
                                      Call(info, &InfoStageController::OnclickBattle))->gameObject();
  info->btnRaid = UiKit::TextButton(panel, "BtnRaid", "UIText/SelectMap_Raid", {-100, -180}, {160, 70},
                                    Call(info, &InfoStageController::OnclickRaid))->gameObject();
  UiKit::TextButton(panel, "BtnAddTicket", "UIText/UI_Plus", {-100, -120}, {44, 44}, Call(info, &InfoStageController::OnclickAdd));
  UiKit::TextButton(panel, "BtnClose", "UIText/UI_Close", {150, 205}, {84, 44}, Call(info, &InfoStageController::OnclickClose));

  // The offset of -390 cancels the panel's own x of 390, which puts the box in the middle of the
  // board horizontally rather than over the panel.
  GameObject* buy = UiKit::Board(panel, "InfoBuyRaidTicket", {-390, 70}, {480, 300});
  UiKit::TermLabel(buy, "Title", "UIText/SelectMap_BuyTicket", {0, 100}, {440, 50}, 26);
  info->textNumberRaidTicket = UiKit::Label(buy, "Number", "1", {0, 30}, {120, 50}, 30);
  UiKit::TextButton(buy, "BtnMinus", "UIText/UI_Minus", {-120, 30}, {60, 60}, Call(info, &InfoStageController::OnclickMinusNumberRaidTicket));
  UiKit::TextButton(buy, "BtnAdd", "UIText/UI_Plus", {120, 30}, {60, 60}, Call(info, &InfoStageController::OnclickAddNumberRaidTicket));
  UiKit::Picture(buy, "GemIcon", "IconMaterial/gem", {-40, -40}, {36, 36})->raycastTarget = false;
  // The 1 and 30 shown at first match the controller's defaults; OnclickAdd recomputes both each
  // time the box opens.
  info->textPriceRaidTicket = UiKit::Label(buy, "Price", "30", {20, -40}, {120, 40}, 26);
  UiKit::TextButton(buy, "BtnBuy", "UIText/UI_Buy", {-100, -110}, {160, 56}, Call(info, &InfoStageController::OnclickBuyRaidTicket));
  UiKit::TextButton(buy, "BtnClose", "UIText/UI_Close", {100, -110}, {160, 56}, Call(info, &InfoStageController::OnclickCloseBuyRaidTicket));
  buy->SetActive(false);
  info->InfoBuyRaidTicket = buy;
  // Hidden last, once the widgets and callbacks are in place.
  panel->SetActive(false);
  return info;
}
