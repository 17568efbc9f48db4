/*
 * Lays out two facing panels, one per side, each with a name, points and three rows of five hero
 * icons, and then fills them from the stored match data. Build creates the widgets and hands their
 * references to the component it adds to the canvas. Start then writes names, points and pictures
 * through those references, and Fill settles which icon places stay visible. The data comes from
 * GameManager for the player and from DataController for the competitor. Continue leaves through
 * the loading scene.
 */
#include "arena/scene/ArenaScene.h"

#include <string>

#include "arena/lobby/PlainName.h"
#include "arena/service/ArenaSnapshot.h"
#include "menu/hub/ScreenFit.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/StateScenes.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;

const Color kSide{0.09f, 0.11f, 0.18f, 0.97f};
const Color kRow{0.14f, 0.17f, 0.26f, 1.0f};

// Packs the heroes to the left: n advances only for an id that has a picture, so if the first of
// three ids has none, the second hero takes place 0. Ids beyond the number of places are dropped.
void Fill(const std::vector<gk::Ref<gk::Image>>& places, const std::vector<int>& team) {
  size_t n = 0;
  for (int id : team) {
    const std::string picture = ArenaSnapshot::HeroIcon(id);
    if (picture.empty() || n >= places.size()) continue;
    if (gk::Image* img = places[n].Get()) {
      img->SetSprite(picture);
      img->gameObject()->SetActive(true);
    }
    ++n;
  }
  // Places past the last hero still carry the picture Build gave them, so they are hidden; an
  // empty team hides the whole row.
  for (size_t i = n; i < places.size(); ++i)
    if (gk::Image* img = places[i].Get()) img->gameObject()->SetActive(false);
}

}  // namespace

void ArenaScene::Build(gk::Scene&) {
  GameObject* canvas = UiKit::Canvas("Canvas");
  canvas->AddComponent<ScreenFit>();
  UiKit::Stretch(canvas, "Background")->AddComponent<gk::Image>()->color = Color(0.05f, 0.06f, 0.1f, 1);
  auto* a = canvas->AddComponent<ArenaScene>();
  UiKit::TermLabel(canvas, "Title", "UIText/UI_Arena", {0, 310}, {600, 60}, 40, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  const char* sideNames[] = {"Player", "Competitor"};
  for (size_t side = 0; side < 2; ++side) {
    // The panels are 600 wide and centred at -320 and 320, which leaves a gap of 40 between them.
    const float x = side == 0 ? -320.0f : 320.0f;
    GameObject* panel = UiKit::Panel(canvas, sideNames[side], {x, 10}, {600, 500}, kSide)->gameObject();
    a->textName[side] = UiKit::Label(panel, "TextName", "", {-60, 210}, {440, 50}, 30, gk::TextAnchor::MiddleLeft);
    a->textPoints[side] = UiKit::Label(panel, "TextPoints", "", {220, 210}, {120, 50}, 28, gk::TextAnchor::MiddleRight,
                                       UiKit::kGoldColor);
    for (size_t t = 0; t < 3; ++t) {
      GameObject* row =
          UiKit::Panel(panel, "Team" + std::to_string(t + 1), {0, 90 - 135.0f * static_cast<float>(t)}, {570, 120}, kRow)
              ->gameObject();
      for (int k = 0; k < 5; ++k) {
        // The five icons stand 110 apart, from -220 to 220. They are stored in this left-to-right
        // order, which Fill relies on.
        gk::Image* icon = UiKit::Picture(row, "Hero" + std::to_string(k), "IconSoldier/Image0_0_2",
                                         {-220 + 110.0f * static_cast<float>(k), 0}, {96, 96});
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        a->icons[side][t].push_back(icon);
      }
    }
  }
  UiKit::TextButton(canvas, "BtnContinue", "UIText/UI_Continue", {0, -300}, {260, 70}, gk::Bind(a, &ArenaScene::OnclickContinue));
}

void ArenaScene::Start() {
  ShowPlainName(textName[0], GameManager::nickName);
  if (gk::Text* t = textPoints[0].Get()) t->text = std::to_string(GameManager::pointTeam0);
  const std::vector<int>* mine[] = {&GameManager::idHeroesBattleArena1, &GameManager::idHeroesBattleArena2,
                                    &GameManager::idHeroesBattleArena3};
  for (size_t t = 0; t < 3; ++t) Fill(icons[0][t], *mine[t]);
  const auto& competitor = DataController::DataCompetitor;
  // Without a competitor the right panel keeps the empty name and points from Build, and its icons
  // are hidden. Continue still works.
  if (competitor == nullptr) {
    gk::LogWarning("Arena: the scene opened without a competitor");
    for (size_t t = 0; t < 3; ++t) Fill(icons[1][t], {});
    return;
  }
  ShowPlainName(textName[1], competitor->userData.nickName);
  if (gk::Text* t = textPoints[1].Get()) t->text = std::to_string(GameManager::pointTeam1);
  const std::vector<int>* theirs[] = {&competitor->userData.idHeroesBattleArena1, &competitor->userData.idHeroesBattleArena2,
                                      &competitor->userData.idHeroesBattleArena3};
  for (size_t t = 0; t < 3; ++t) Fill(icons[1][t], *theirs[t]);
}

void ArenaScene::OnclickContinue() {
  // A second click before the scene changes must not request another load.
  if (leaving_) return;
  leaving_ = true;
  // As after a match: the hub opens the lobby again, which uploads and shows the new standing.
  GameManager::nextArena = 1;
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}
