/*
 * Builds the object trees of the map screen, the stage window and the seven maps, and fills in the
 * references their controllers use. Register ties the screen to its scene name and the other trees
 * to resource paths, which must be done before WorldMap.cpp instantiates those paths. The builders
 * create and connect; texts, stars and locks get their real values when the controllers start.
 * Array positions carry meaning: they stand for the map, difficulty, chest or stage number that
 * the controllers use as an index.
 */
#include "menu/worldmap/WorldMapScenes.h"

#include <functional>
#include <string>

#include "menu/MenuScenes.h"
#include "menu/hub/ScreenFit.h"
#include "menu/stagepanel/InfoStageController.h"
#include "menu/stagepanel/StagePanelLayout.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMapPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "stage_tables/StageMaps.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

// Makes a click handler from an object, one of its methods and fixed arguments. The handler holds
// a Ref and looks the object up on each click, so a click after the object is gone does nothing. A
// is deduced from both the method and the arguments, so their types must match exactly.
template <class T, class... A>
std::function<void()> Call(T* c, void (T::*m)(A...), A... args) {
  gk::Ref<T> self(c);
  return [self, m, args...] {
    if (T* t = self.Get()) (t->*m)(args...);
  };
}

// Where the seven map buttons sit on the world picture: a road from the lower left upwards.
constexpr Vector2 kMapButtons[WorldMapPaths::kMaps] = {{-470, -200}, {-250, -120}, {-20, -210}, {200, -110},
                                                       {420, -20},   {180, 120},   {-120, 170}};

}  // namespace

void WorldMapScenes::BuildSelectMap(gk::Scene&) {
  GameObject* canvas = UiKit::Canvas("Canvas");
  canvas->AddComponent<ScreenFit>();
  UiKit::Stretch(canvas, "Background")->AddComponent<gk::Image>()->SetSprite("BGSelectMap/bg_world");
  auto* con = canvas->AddComponent<SelectMapController>();
  GameObject* maps = UiKit::Stretch(canvas, "Maps");
  for (int m = 0; m < WorldMapPaths::kMaps; ++m) {
    gk::Button* b = UiKit::ImageButton(maps, "BtnMap" + std::to_string(m), "SelectMap/map" + std::to_string(m),
                                       kMapButtons[m], {150, 110}, Call(con, &SelectMapController::OnclickMap, m));
    UiKit::Label(b->gameObject(), "Text", std::to_string(m + 1), {0, -40}, {60, 36}, 28);
    // The position in allMap is the map number: Start compares it with idMap to choose the visible
    // buttons, so the loop order must stay. The label counts from 1, so map 0 is shown as "1".
    con->allMap.push_back(b->gameObject());
  }
  // Placed on the current map's button; its picture points down at it from above.
  GameObject* arrow = UiKit::Node(canvas, "ArrowMap", {0, 0}, {60, 60});
  UiKit::Picture(arrow, "Arrow", "SelectMap/arrow", {0, 85}, {50, 50})->raycastTarget = false;
  con->arrowMap = arrow;
  UiKit::TextButton(canvas, "BtnBack", "UIText/UI_Back", {-560, 310}, {140, 64}, Call(con, &SelectMapController::OnclickBackMap));
  // Parent for stage windows, notices and the tutorial pointer. It is made after the buttons
  // because what it holds has to lie over them.
  con->pointMid = UiKit::Stretch(canvas, "PointMid");
}

// Prepares the window without a map: SpawnMap later supplies the map, the chest record and the
// parent for notices.
void WorldMapScenes::BuildWindowStage(GameObject& root) {
  root.name = "WindowStage";
  root.layer = 5;
  gk::EnsureRect(&root)->Stretch();
  auto* w = root.AddComponent<WindowStage>();
  GameObject* board = UiKit::Board(&root, "Board", {0, 0}, {1220, 690});

  // The same size as the root in BuildMap, so the map placed at its centre fills it.
  w->pointMap = UiKit::Node(board, "PointMap", {-190, -5}, {780, 470});

  // Difficulty tabs: the selected look over the plain one. No stage is played in Hell, so its tab
  // is made but not shown, and the two played tabs share the row.
  GameObject* tabs = UiKit::Node(board, "Tabs", {-190, 270}, {780, 70});
  const char* modes[3] = {"UIText/SelectMap_Easy", "UIText/SelectMap_Hard", "UIText/SelectMap_Hell"};
  for (int k = 0; k < 3; ++k) {
    // The step of 250 puts the tabs at -125, 125 and 375, which centres the two visible ones on
    // the row.
    gk::Button* tab = UiKit::TextButton(tabs, "BtnMode" + std::to_string(k), modes[k], {-125.0f + 250.0f * k, 0}, {220, 60},
                                        Call(w, &WindowStage::OnclickMode, k), "");
    if (k == 2) tab->gameObject()->SetActive(false);
    // The tab's own image is made transparent but still receives the taps. The On and Off panels
    // above it do not, so whichever is showing cannot block the button.
    tab->GetComponent<gk::Image>()->color = Color(0, 0, 0, 0);
    GameObject* on = UiKit::Panel(tab->gameObject(), "On", {0, 0}, {220, 60}, UiKit::kGoldColor)->gameObject();
    GameObject* off = UiKit::Panel(tab->gameObject(), "Off", {0, 0}, {220, 60}, UiKit::kInnerColor)->gameObject();
    on->GetComponent<gk::Image>()->raycastTarget = off->GetComponent<gk::Image>()->raycastTarget = false;
    // Both looks go to the front of the child list so that the caption, coming later, is drawn
    // over them.
    on->transform().SetSiblingIndex(0);
    off->transform().SetSiblingIndex(1);
    w->btnOn[static_cast<size_t>(k)] = on;
    w->btnOFF[static_cast<size_t>(k)] = off;
  }

  // Counters: energy with its countdown and purchase, tickets, gems.
  gk::Image* energy = UiKit::Panel(board, "Energy", {330, 300}, {230, 50}, Color(0.05f, 0.07f, 0.12f, 0.9f));
  UiKit::Picture(energy->gameObject(), "Icon", "IconMaterial/energy", {-95, 0}, {40, 40});
  // A first text; WindowStage writes the real energy and maximum over it in Start and again on
  // each Update.
  w->textEnergy = UiKit::Label(energy->gameObject(), "Text", "0/60", {0, 0}, {140, 44}, 26);
  UiKit::TextButton(energy->gameObject(), "BtnAdd", "UIText/UI_Plus", {95, 0}, {40, 40}, Call(w, &WindowStage::OnclickAddEnergy));
  // A label of its own on the board, so the countdown can be hidden at full energy while the
  // energy counter stays visible.
  w->textCooldownEnergy = UiKit::Label(board, "Countdown", "", {330, 262}, {200, 30}, 22);
  gk::Image* ticket = UiKit::Panel(board, "Ticket", {330, 220}, {230, 44}, Color(0.05f, 0.07f, 0.12f, 0.9f));
  UiKit::Picture(ticket->gameObject(), "Icon", "IconMaterial/ticketRaid", {-95, 0}, {36, 36});
  w->textRaidTicket = UiKit::Label(ticket->gameObject(), "Text", "0", {0, 0}, {140, 40}, 24);
  gk::Image* gem = UiKit::Panel(board, "Gem", {330, 172}, {230, 44}, Color(0.05f, 0.07f, 0.12f, 0.9f));
  UiKit::Picture(gem->gameObject(), "Icon", "IconMaterial/gem", {-95, 0}, {36, 36});
  w->textGem = UiKit::Label(gem->gameObject(), "Text", "0", {0, 0}, {140, 40}, 24);

  // Star chests over their bar.
  GameObject* chests = UiKit::Node(board, "Chests", {-190, -292}, {780, 80});
  gk::Image* barBack = UiKit::Panel(chests, "StarBarBack", {0, 0}, {700, 18}, UiKit::kInnerColor);
  barBack->raycastTarget = false;
  gk::Image* bar = UiKit::Panel(chests, "StarBar", {0, 0}, {700, 18}, UiKit::kGoldColor);
  // SetBonus moves the bar through fillAmount, which needs the filled type; the horizontal method
  // makes it grow along the row of chests.
  bar->type = gk::ImageType::Filled;
  bar->fillMethod = gk::FillMethod::Horizontal;
  bar->raycastTarget = false;
  w->clipBonusStars = bar;
  for (int c = 0; c < 3; ++c) {
    // Chests stand where the bar ends when their stars are reached: 12 stars give about -117, 24
    // about 117 and 36 the right end at 350. The 700 and 36 must agree with the bar's width and
    // the division in SetBonus.
    const float x = -350.0f + 700.0f * static_cast<float>(WindowStage::kBonusStars[static_cast<size_t>(c)]) / 36.0f;
    // The light is made before its chest, so the larger glow lies behind the picture. It takes no
    // taps, since its edges reach beyond the chest.
    GameObject* light = UiKit::Panel(chests, "Light" + std::to_string(c), {x, 0}, {96, 96}, Color(1, 0.9f, 0.4f, 0.5f))->gameObject();
    light->GetComponent<gk::Image>()->raycastTarget = false;
    w->lightBonus[static_cast<size_t>(c)] = light;
    gk::Button* chest = UiKit::ImageButton(chests, "Chest" + std::to_string(c), WorldMapPaths::kChest + std::to_string(c),
                                           {x, 0}, {72, 72}, Call(w, &WindowStage::OnclickCollectRewardStar, c));
    UiKit::Label(chest->gameObject(), "Text", std::to_string(WindowStage::kBonusStars[static_cast<size_t>(c)]), {0, -46},
                 {80, 26}, 20)->raycastTarget = false;
    w->bonusStars[static_cast<size_t>(c)] = chest->GetComponent<gk::Image>();
  }

  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {540, 300}, {110, 56}, Call(w, &WindowStage::OnclickClose));

  // The stage panel: switched on by a stage button.
  w->infoStage = StagePanelLayout::Build(board, w);

  // The energy purchase dialog.
  GameObject* buy = UiKit::Board(board, "InfoBuyEnergy", {0, 0}, {520, 320});
  UiKit::TermLabel(buy, "Title", "UIText/SelectMap_BuyEnergy", {0, 100}, {480, 60}, 28);
  // The amount and price are written out here, so a change to kBuyAmount or kBuyPrice has to be
  // made in this text too.
  UiKit::Label(buy, "Price", "50 \u2192 100", {0, 30}, {300, 44}, 28);
  w->textLimitEnergy = UiKit::Label(buy, "Limit", "", {0, -30}, {300, 40}, 24);
  UiKit::TextButton(buy, "BtnOK", "UIText/UI_OK", {-110, -110}, {180, 60}, Call(w, &WindowStage::OnclickOKBuyEnergy));
  UiKit::TextButton(buy, "BtnClose", "UIText/UI_Close", {110, -110}, {180, 60}, Call(w, &WindowStage::OnclickCloseBuyEnergy));
  // Closed until OnclickAddEnergy shows it. Its limit text can still be set by the window's Start,
  // because the reference is already stored.
  buy->SetActive(false);
  w->infoBuyEnergy = buy;
}

void WorldMapScenes::BuildMap(GameObject& root, int map) {
  root.name = "Map" + std::to_string(map);
  root.layer = 5;
  gk::EnsureRect(&root)->SetSizeDelta({780, 470});
  auto* con = root.AddComponent<MapController>();
  // Each map's own painted ground under its road of stages.
  UiKit::Picture(&root, "Ground", "SelectMap/ground" + std::to_string(map), {0, 0}, {780, 470})->raycastTarget = false;
  for (int i = 0; i < WorldMapPaths::kStagesPerMap; ++i) {
    // Four rows of three, snaking so that the road reads from the lower left.
    const int row = i / 3, col = row % 2 == 0 ? i % 3 : 2 - i % 3;
    const Vector2 pos{-240.0f + 240.0f * col, -172.0f + 115.0f * row};
    // The button is created with an empty handler because its StageController does not exist yet;
    // the click is connected below, once there is an object to bind.
    auto* stage = UiKit::ImageButton(&root, "Stage" + std::to_string(i), std::string(WorldMapPaths::kStagePrefix) + "0", pos,
                                     {110, 90}, {})->gameObject()->AddComponent<StageController>();
    // Ids run on across the maps: position 5 on map 2 is stage 29, and the last one on map 6 is
    // 83. They index the star lists directly.
    stage->idStage = map * WorldMapPaths::kStagesPerMap + i;
    stage->btn = stage->GetComponent<gk::Button>();
    stage->ImgStage = stage->GetComponent<gk::Image>();
    // windowStage is not set here, since the map is built without knowing its window;
    // SetWindowStage hands it over after creation.
    stage->mapCon = con;
    stage->btn->onClick.AddListener(Call(stage, &StageController::OnclickMySelf));
    UiKit::Label(stage->gameObject(), "Text", StageMaps::Label(stage->idStage), {0, 0}, {100, 36}, 24)
        ->raycastTarget = false;
    GameObject* stars = UiKit::Node(stage->gameObject(), "Stars", {0, -52}, {100, 30});
    for (int s = 0; s < 3; ++s) {
      gk::Image* star = UiKit::Picture(stars, "Star" + std::to_string(s), WorldMapPaths::kStarOff, {-30.0f + 30.0f * s, 0}, {28, 28});
      star->raycastTarget = false;
      stage->starStages[static_cast<size_t>(s)] = star;
    }
    stage->Stars = stars;
    gk::Image* bonus = UiKit::Picture(stage->gameObject(), "Bonus", "SelectMap/bonus", {44, 36}, {32, 32});
    // Like the label and the stars, the mark lets taps through to the stage button beneath it.
    bonus->raycastTarget = false;
    stage->bonus = bonus->gameObject();
    // Added in road order, which the tutorial relies on when it picks the first or second entry.
    con->allStage.push_back(stage);
  }
}

void WorldMapScenes::Register() {
  gk::SceneManager::RegisterScene(MenuScenes::kSelectMap, BuildSelectMap);
  RegisterTemplates();
}

void WorldMapScenes::RegisterTemplates() {
  struct Entry {
    std::string path;
    gk::TemplateBuilder builder;
  };
  std::vector<Entry> templates{{WorldMapPaths::kWindowStage, BuildWindowStage}};
  // The builder runs later, when a map is instantiated, so m is captured by value; each path keeps
  // its own map number after the loop has ended.
  for (int m = 0; m < WorldMapPaths::kMaps; ++m)
    templates.push_back({WorldMapPaths::MapPath(m), [m](GameObject& r) { BuildMap(r, m); }});
  for (const Entry& e : templates) gk::Templates::Register(e.path, e.builder);
}
