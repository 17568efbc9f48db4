/*
 * Builds the title, loading and post-restore title scenes in code and registers their builders
 * with the scene manager. A builder creates a canvas, adds the graphics through UiKit, attaches
 * the controller and then fills its public pointers and click listeners. The main title also
 * creates the save, table and audio objects before its canvas and runs the functions collected in
 * TitleServiceHooks.
 */
#include "state/scenes/StateScenes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/sound/AudioController.h"
#include "state/tables/CSVReader.h"
#include "state/scenes/LoadingController.h"
#include "state/scenes/MenuController.h"
#include "state/scenes/MenuLoginController.h"
#include "state/save/SaveGameController.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

// Runs each time the title is built, so a return to it creates another SaveGameController; that
// later copy destroys its own object and the first one stays.
void BuildServices() {
  GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
  GameObject::Create("CSVReader")->AddComponent<CSVReader>()->SetShippedAssets();
  GameObject* audioObject = GameObject::Create("AudioController");
  auto* music = audioObject->AddComponent<gk::AudioSource>();
  music->clip = gk::AudioClip::Load("Sounds/BGMusic");
  music->loop = true;
  music->SetVolume(0.6f);
  auto* audio = audioObject->AddComponent<AudioController>();
  audio->BGmusic = music;
  audio->LoadShippedClips();
  // The hooks run last, when the three service objects exist, so a hook may rely on them.
  for (auto& hook : StateScenes::TitleServiceHooks()) hook();
}

// The title's face, shared by "Menu" and "MenuLogin": the picture, the whole screen as the start
// button, the logo and the pulsing "tap to play".
struct TitleFace {
  gk::Button* start;
  gk::Text* tap;
};

TitleFace BuildTitleFace(GameObject* canvas) {
  UiKit::Stretch(canvas, "Background")->AddComponent<gk::Image>()->SetSprite("BGMenu/bg_menu");
  GameObject* start = UiKit::Stretch(canvas, "BtnStart");
  // Fully transparent, so the button can cover the whole screen without hiding the background.
  start->AddComponent<gk::Image>()->color = Color::clear();
  auto* startButton = start->AddComponent<gk::Button>();
  UiKit::Label(canvas, "Logo", "GRIDKEEP", {0, 140}, {900, 160}, 110, gk::TextAnchor::MiddleCenter, Color(1, 0.85f, 0.3f));
  gk::Text* tap = UiKit::TermLabel(canvas, "TapToPlay", "UIText/UI_TapToPlay", {0, -200}, {700, 70}, 40,
                                   gk::TextAnchor::MiddleCenter, Color(1.0f, 0.95f, 0.6f));
  tap->transform().localScale = {0.85f, 0.85f, 1};  // pulses up to 1
  // Both pointers are borrowed: the objects belong to the canvas and are gone when the scene is.
  return {startButton, tap};
}

void BuildTitle(gk::Scene&) {
  BuildServices();
  GameObject* canvas = UiKit::Canvas("Canvas");
  // The whole screen starts the game; the settings button sits on top of it.
  const TitleFace face = BuildTitleFace(canvas);
  gk::Button* startButton = face.start;
  gk::Text* tap = face.tap;
  auto* menu = canvas->AddComponent<MenuController>();
  // Created after the full-screen start button, which puts it above that button so that it gets
  // its own clicks.
  gk::Button* setting = UiKit::ImageButton(canvas, "BtnSetting", "UI/btn_setting", {0, 0}, {96, 96}, nullptr);
  UiKit::Label(setting->gameObject(), "Icon", "\u2699", {0, 0}, {96, 96}, 60);
  auto* settingRect = gk::EnsureRect(setting->gameObject());
  settingRect->SetAnchors({1, 1}, {1, 1});
  settingRect->SetAnchoredPosition({-70, -70});
  gk::Text* version = UiKit::Label(canvas, "TextVersion", "", {0, 0}, {500, 40}, 24, gk::TextAnchor::LowerLeft);
  auto* versionRect = gk::EnsureRect(version->gameObject());
  versionRect->SetAnchors({0, 0}, {0, 0});
  // With the pivot in the label's own lower-left corner, the offset 16, 12 is the gap to the
  // screen corner. A centred pivot would push almost half of the 500-wide label off the screen.
  versionRect->SetPivot({0, 0});
  versionRect->SetAnchoredPosition({16, 12});
  // Created last, so pop-ups placed under it appear over the rest of the title.
  GameObject* point = UiKit::Stretch(canvas, "PointParent");

  // MenuController::Awake does not use these pointers but Start does, so they have to be filled
  // here, before Start runs.
  menu->TapToPlay = &tap->transform();
  menu->textVersion = version;
  menu->pointParent = &point->transform();
  startButton->onClick.AddListener(gk::Bind(menu, &MenuController::OnclickStart));
  setting->onClick.AddListener(gk::Bind(menu, &MenuController::OnclickSetting));
}

void BuildLoading(gk::Scene&) {
  GameObject* canvas = UiKit::Canvas("Canvas");
  GameObject* picture = UiKit::Stretch(canvas, "ImgLoading");
  auto* img = picture->AddComponent<gk::Image>();
  gk::Image* frame = UiKit::Panel(canvas, "BarFrame", {0, -300}, {820, 34}, Color(0.05f, 0.05f, 0.08f, 0.9f));
  gk::Image* bar = UiKit::Panel(frame->gameObject(), "ClipBar", {0, 0}, {810, 24}, Color(0.2f, 0.85f, 0.3f));
  // The filled type is what makes fillAmount visible; LoadingProcess raises it from the 0 set
  // here.
  bar->type = gk::ImageType::Filled;
  bar->fillMethod = gk::FillMethod::Horizontal;
  bar->fillAmount = 0;
  UiKit::TermLabel(canvas, "TextLoading", "UIText/UI_Loading", {0, -260}, {600, 40}, 28);
  auto* loading = canvas->AddComponent<LoadingController>();
  loading->imgLoading = img;
  loading->clipBar = bar;
  // RandomImageLoading needs both sprites: with fewer than two it leaves the picture unset.
  loading->spriteLoading = {gk::Resources::LoadSprite("Loading/loading_0"), gk::Resources::LoadSprite("Loading/loading_1")};
}

// Creates no services of its own and relies on those made when the title was built.
void BuildMenuLogin(gk::Scene&) {
  GameObject* canvas = UiKit::Canvas("Canvas");
  const TitleFace face = BuildTitleFace(canvas);
  auto* login = canvas->AddComponent<MenuLoginController>();
  login->TapToPlay = &face.tap->transform();
  face.start->onClick.AddListener(gk::Bind(login, &MenuLoginController::OnclickStart));
}

}  // namespace

// The list is created on first use, so a hook can be added even during static initialisation,
// whatever the order of the source files. It must be added before the title is built to take
// effect there.
std::vector<std::function<void()>>& StateScenes::TitleServiceHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

void StateScenes::Register() {
  // The title first: the first registered scene is the one the game starts on.
  gk::SceneManager::RegisterScenes({
      {kTitle, BuildTitle},
      {kLoading, BuildLoading},
      {kMenuLogin, BuildMenuLogin},
  });
}
