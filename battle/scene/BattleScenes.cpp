/*
 * Builds the battle scene in code and registers the templates that the controller instantiates
 * during play. One builder creates the objects in a fixed order, keeps pointers to them in locals,
 * and near its end writes those pointers into the tutorial, the spawner and the controller. The
 * controller's Awake reads several of these fields, so they must be filled before it runs. Button
 * callbacks reach their component through a handle that is resolved at the press. On the screen
 * canvas creation order is also drawing order, so moving a block can change what covers what.
 */
#include "battle/scene/BattleScenes.h"

#include <string>

#include "battle/BattlePaths.h"
#include "battle/camera/CameraAspectRatio.h"
#include "battle/camera/CameraMove.h"
#include "battle/camera/ScaleFollowAspectRatio.h"
#include "battle/grid/PointWaterPirate.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/tools/ToolBar.h"
#include "battle/tools/ToolGameController.h"
#include "battle/tutorial/TutorialGamePlay.h"
#include "battle/tutorial/TutorialPaths.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/DialogUpgradePower.h"
#include "battle/widgets/CoinDrop.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "state/stats/SetDataEnemies.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

// World-space widgets (start-wave and next-wave buttons, floating coins) are laid out in pixels
// on a canvas scaled to 100 pixels per world unit.
constexpr float kWorldCanvasScale = 0.01f;

// A button that calls a member of the controller through a safe handle.
gk::Button* ControllerButton(GameObject* parent, const std::string& name, const std::string& term, Vector2 pos,
                             Vector2 size, gk::Ref<UIGamePlayController> ref, void (UIGamePlayController::*op)()) {
  // The lambda copies the handle and the member pointer, not a raw controller pointer, so a press
  // that arrives once the controller is gone does nothing.
  return UiKit::TextButton(parent, name, term, pos, size, [ref, op] {
    if (UIGamePlayController* c = ref.Get()) (c->*op)();
  });
}

// Both anchors are set to the same point, so the widget keeps its own size and pos is an offset
// from that point of the parent: {0, 1} is the top left corner, {1, 1} the top right, {0.5, 1} the
// middle of the top edge. A negative y moves down from there.
gk::RectTransform* Anchor(GameObject* go, Vector2 anchor, Vector2 pos) {
  gk::RectTransform* rect = gk::EnsureRect(go);
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(pos);
  return rect;
}

// Returns the text rather than the box, because the controller's Update rewrites that text every
// frame. Boxes are 170 wide and the callers place them 185 apart (100, 285, 470), which leaves a
// gap of 15 pixels.
gk::Text* HudValue(GameObject* canvas, const std::string& name, const std::string& icon, Vector2 pos, Color color) {
  GameObject* box = UiKit::Panel(canvas, name, {0, 0}, {170, 56}, Color(0.08f, 0.1f, 0.14f, 0.8f))->gameObject();
  Anchor(box, {0, 1}, pos);
  UiKit::Picture(box, "Icon", icon, {-58, 0}, {44, 44});
  return UiKit::Label(box, "Text", "0", {24, 0}, {110, 50}, 30, gk::TextAnchor::MiddleLeft, color);
}

// Returns the full-screen shade, not the inner panel: callers show and hide the shade, and add
// their buttons to its child named "Board". The title sits 50 pixels under the top edge, so a
// board 440 high puts it at y = 170.
GameObject* Board(GameObject* canvas, const std::string& name, const std::string& title, Vector2 size) {
  GameObject* shade = UiKit::Stretch(canvas, name);
  shade->AddComponent<gk::Image>()->color = Color(0, 0, 0, 0.55f);
  GameObject* board = UiKit::Panel(shade, "Board", {0, 0}, size, Color(0.12f, 0.14f, 0.2f, 0.97f))->gameObject();
  UiKit::TermLabel(board, "Title", title, {0, size.y / 2 - 50}, {size.x - 40, 60}, 38);
  return shade;
}

// The button starts inactive at the canvas origin, so it has to be positioned and activated before
// the player can use it.
GameObject* WorldButton(GameObject* canvas, const std::string& name, const std::string& sprite,
                        std::function<void()> onClick) {
  gk::Button* b = UiKit::ImageButton(canvas, name, sprite, {0, 0}, {80, 80}, std::move(onClick));
  b->gameObject()->SetActive(false);
  return b->gameObject();
}

// The battle's layer collision table, for as long as its scene stands: trigger pairs that no rule
// listens to are never tracked. Enemies pressed together along the road were nearly every touching
// pair of a crowded field, and no enemy hears another; the bucket that boxes sailors hears them
// through its sensor, which meets nothing but enemies. The scenes after the battle start from
// every pair meeting.
class BattleLayerTable : public gk::Component {
 public:
  // The collision table is global to the physics, so it is reset first; otherwise rules set
  // earlier would add to the ones made here.
  void Awake() override {
    const int enemy = gk::LayerMask::NameToLayer("Enemy");
    const int sensor = gk::LayerMask::NameToLayer("EnemySensor");
    gk::Physics2D::ResetLayerCollisions();
    gk::Physics2D::IgnoreLayerCollision(enemy, enemy);
    // The loop covers the sensor's own layer too, so two sensors do not meet each other; the enemy
    // layer is the single one left out and keeps its pairs with the sensor.
    for (int layer = 0; layer < gk::LayerMask::kLayerCount; ++layer)
      if (layer != enemy) gk::Physics2D::IgnoreLayerCollision(sensor, layer);
  }
  // The table outlives this component, so it has to be restored when the scene is torn down.
  void OnDestroy() override { gk::Physics2D::ResetLayerCollisions(); }
};

// The flag changes just two things: the name of the controller's object and the controller's
// isEndless. Everything else is the same for both scenes, so an edit here affects campaign and
// endless battles alike.
void BuildBattle(bool isEndless) {
  // ---- screen fit first: the grid, the paths and the dialogs read the factor it sets ----
  GameObject* fit = GameObject::Create("ScaleFollowAspectRatio");
  fit->AddComponent<ScaleFollowAspectRatio>()->type = 0;
  fit->AddComponent<BattleLayerTable>();

  // ---- camera ----
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().localPosition = {0, 0, -10};
  auto* camera = cameraObject->AddComponent<gk::Camera>();
  camera->backgroundColor = Color(0.12f, 0.2f, 0.14f, 1);
  // The controller gets this component as SmoothMove and writes its ClampX and ClampY from
  // CheckSmoothCamera; stages without a known extension keep whatever limits it has from here.
  auto* smooth = cameraObject->AddComponent<CameraSmoothMove>();
  smooth->Camera = camera;
  smooth->RequiredFingerCount = 0;
  auto* ratio = cameraObject->AddComponent<CameraAspectRatio>();
  ratio->type = 0;
  ratio->Camera = camera;
  ratio->cameraSmoothMove = smooth;

  // ---- world: map parent, grid parent, pirate water, focus marker ----
  GameObject* pointBg = GameObject::Create("PointBg");
  GameObject* gridManager = GameObject::Create("GridManager");
  GameObject* pirate = GameObject::Create("PointWaterPirate");
  pirate->AddComponent<PointWaterPirate>();
  pirate->SetActive(false);  // the spots wait for a pirate hero
  // The marker may fail to load. The battle goes on without it, because the controller's targeting
  // methods return early when targetChoose is null.
  GameObject* marker = gk::Instantiate(BattlePaths::kTargetChoose);
  if (marker != nullptr) marker->name = "TargetChoose";

  // ---- world-space widgets: start-wave and next-wave buttons, floating coins ----
  GameObject* world = GameObject::Create("CanvasWorld");
  auto* worldCanvas = world->AddComponent<gk::Canvas>();
  worldCanvas->renderMode = gk::RenderMode::WorldSpace;
  worldCanvas->worldCamera = camera;
  worldCanvas->sortingOrder = 5;
  // At 0.01 units per pixel, 1280 by 720 pixels cover 12.8 by 7.2 world units, and an 80 pixel
  // button is 0.8 units wide on the map.
  gk::EnsureRect(world)->SetSizeDelta({1280, 720});
  world->transform().localScale = {kWorldCanvasScale, kWorldCanvasScale, 1};
  // Floating coin labels are parented here, so they inherit the canvas scale and can be laid out
  // in pixels.
  GameObject* coinParent = GameObject::Create("PointCanvasDialog", &world->transform());
  gk::EnsureRect(coinParent);

  // ---- heads-up display ----
  GameObject* canvas = UiKit::Canvas("Canvas", 10);
  gk::Text* coins = HudValue(canvas, "Coin", "UIGamePlay/icon_coin", {100, -40}, Color(1, 0.86f, 0.3f));
  gk::Text* hearts = HudValue(canvas, "Heart", "UIGamePlay/icon_heart", {285, -40}, Color(1, 0.45f, 0.45f));
  gk::Text* treasure = HudValue(canvas, "Treasure", "UIGamePlay/icon_treasure", {470, -40}, Color(0.6f, 0.9f, 1));
  // The {0, 0} given at creation is a placeholder position: Anchor then hangs this label 40 pixels
  // below the top edge and the stage title 84 pixels below it.
  gk::Text* waveText = UiKit::Label(canvas, "TextWave", "", {0, 0}, {220, 50}, 30);
  Anchor(waveText->gameObject(), {0.5f, 1}, {0, -40});
  gk::Text* title = UiKit::Label(canvas, "TextStage", "", {0, 0}, {420, 44}, 26);
  Anchor(title->gameObject(), {0.5f, 1}, {0, -84});

  GameObject* controllerObject = GameObject::Create(isEndless ? "UIEndless" : "UIGamePlay");
  // The spawner and the tool bar wake before the controller, which drives them from its creation.
  GameObject* spawnerObject = GameObject::Create("SpawnEnemies");
  spawnerObject->AddComponent<SetDataEnemies>();
  auto* spawner = spawnerObject->AddComponent<SpawnEnemies>();
  auto* music = controllerObject->AddComponent<gk::AudioSource>();
  // It must share the controller's object, since the controller finds it with GetComponent in its
  // Awake.
  controllerObject->AddComponent<ToolGameController>();
  auto* ui = controllerObject->AddComponent<UIGamePlayController>();
  // Made once and copied into each callback below, so none of them holds a raw pointer to the
  // controller.
  gk::Ref<UIGamePlayController> ref(ui);

  gk::Button* speed = UiKit::ImageButton(canvas, "BtnSpeed", "UIGamePlay/speed_1", {0, 0}, {84, 84}, [ref] {
    if (UIGamePlayController* c = ref.Get()) c->OnclickTimeScale();
  });
  Anchor(speed->gameObject(), {1, 1}, {-160, -50});
  gk::Text* speedLabel = UiKit::Label(speed->gameObject(), "Icon", "\u25B6", {0, 0}, {84, 84}, 30);
  // The label covers the whole 84 by 84 button, so it must let touches through to the button under
  // it.
  speedLabel->raycastTarget = false;
  gk::Button* pause = UiKit::ImageButton(canvas, "BtnPause", "UIGamePlay/pause", {0, 0}, {84, 84}, [ref] {
    if (UIGamePlayController* c = ref.Get()) c->OnclickPause();
  });
  Anchor(pause->gameObject(), {1, 1}, {-60, -50});
  UiKit::Label(pause->gameObject(), "Icon", "II", {0, 0}, {84, 84}, 34)->raycastTarget = false;

  // Panels of the build and upgrade interface (their contents come with the build panels).
  GameObject* prepare = UiKit::Node(canvas, "HeroesPrepare");
  prepare->SetActive(false);
  GameObject* build = UiKit::Panel(canvas, "DialogBuild", {0, -250}, {700, 160}, Color(0.1f, 0.12f, 0.18f, 0.9f))->gameObject();
  build->SetActive(false);
  GameObject* ring = UiKit::Node(canvas, "CircleUpgrade");
  ring->SetActive(false);
  GameObject* power = UiKit::Panel(canvas, "DialogUpgradePower", {0, -250}, {700, 160}, Color(0.1f, 0.12f, 0.18f, 0.9f))->gameObject();
  power->SetActive(false);
  GameObject* info = UiKit::Panel(canvas, "DialogInfo", {0, 200}, {600, 120}, Color(0.1f, 0.12f, 0.18f, 0.9f))->gameObject();
  info->SetActive(false);

  // Pause board and retreat confirmation.
  GameObject* pauseBoard = Board(canvas, "SystemPause", "UIText/UI_Pause", {560, 440});
  // Find depends on the child name that Board gives its inner panel. The result is used without a
  // check, so renaming one side means renaming the other.
  GameObject* pauseInner = pauseBoard->transform().Find("Board")->gameObject();
  ControllerButton(pauseInner, "BtnContinue", "UIText/UI_Continue", {0, 70}, {320, 70}, ref, &UIGamePlayController::OnclickContinue);
  // Map and Replay are 160 wide with centres 180 apart, so they share one row with a gap of 20
  // pixels between them.
  ControllerButton(pauseInner, "BtnMap", "UIText/UI_Map", {-90, -20}, {160, 70}, ref, &UIGamePlayController::OnclickMap);
  ControllerButton(pauseInner, "BtnReplay", "UIText/UI_Replay", {90, -20}, {160, 70}, ref, &UIGamePlayController::OnclickReplay);
  ControllerButton(pauseInner, "BtnRetreat", "UIText/UI_Retreat", {0, -110}, {320, 70}, ref, &UIGamePlayController::OnclickRetreat);
  ToolBar::BuildPauseSwitches(pauseBoard, pauseInner);
  pauseBoard->SetActive(false);
  // Above the pause board, so the tools answer while paused; below the dialogs of pointMid.
  ToolBar::Build(canvas, world, controllerObject->GetComponent<ToolGameController>());
  // Created after the pause board so that it covers it: OnclickRetreat opens this question without
  // closing the pause board, and Cancel returns the player to it.
  GameObject* surrender = Board(canvas, "UISurrender", "UIText/UI_RetreatAsk", {560, 320});
  GameObject* surrenderInner = surrender->transform().Find("Board")->gameObject();
  ControllerButton(surrenderInner, "BtnOK", "UIText/UI_OK", {-100, -70}, {170, 70}, ref, &UIGamePlayController::OnclickOKRetreat);
  ControllerButton(surrenderInner, "BtnCancel", "UIText/UI_Cancel", {100, -70}, {170, 70}, ref, &UIGamePlayController::OnclickCancelRetreat);
  surrender->SetActive(false);

  // The controller's Setchild puts the result and revive dialogs under this node, so its place
  // among the siblings decides what they cover.
  GameObject* pointMid = UiKit::Stretch(canvas, "PointMid");
  GameObject* upperCenter = UiKit::Node(canvas, "UpperCenter", {0, 0}, {400, 80});
  Anchor(upperCenter, {0.5f, 1}, {0, 0});
  // The tutorial's overlay and tips, above the dialogs.
  GameObject* pointHigh = UiKit::Stretch(canvas, "PointHigh");

  // Start-wave and next-wave buttons stand on the map, at each path's first spot.
  GameObject* start1 = WorldButton(world, "StartWave", "UIGamePlay/start_wave", [ref] {
    if (UIGamePlayController* c = ref.Get()) c->OnclickStartWave();
  });
  GameObject* start2 = WorldButton(world, "StartWave2", "UIGamePlay/start_wave", [ref] {
    if (UIGamePlayController* c = ref.Get()) c->OnclickStartWave();
  });
  GameObject* start3 = WorldButton(world, "StartWave3", "UIGamePlay/start_wave", [ref] {
    if (UIGamePlayController* c = ref.Get()) c->OnclickStartWave();
  });
  // Three next-wave buttons are built even if the stage has a single entry; ShowIconNextWave
  // decides which of them appear.
  ClipNextWave* clips[3] = {};
  for (int i = 0; i < 3; ++i) {
    std::string name = i == 0 ? "ClipNextWave" : "ClipNextWave" + std::to_string(i + 1);
    // No click handler is passed, because the component that should receive the click does not
    // exist yet; the listener is added below once its handle can be taken.
    gk::Button* b = UiKit::ImageButton(world, name, "UIGamePlay/next_wave", {0, 0}, {80, 80}, nullptr);
    GameObject* go = b->gameObject();
    gk::Image* fill = UiKit::Panel(go, "Clip", {0, 0}, {80, 80}, Color(1, 1, 1, 0.35f));
    // A filled image can be drawn in part, which lets the overlay show progress instead of just
    // being on or off.
    fill->type = gk::ImageType::Filled;
    fill->raycastTarget = false;
    gk::Image* icon = UiKit::Picture(go, "Icon", "UIGamePlay/icon_wave_0", {0, 0}, {50, 50});
    icon->raycastTarget = false;
    auto* clip = go->AddComponent<ClipNextWave>();
    clip->clip = fill;
    clip->imgIcon = icon;
    clip->spawnEnemies = spawner;
    clip->uiGamePlay = ui;
    // The index is the icon kind: kind 0 loads "UIGamePlay/icon_wave_0", and the loop bound keeps
    // the loads within the component's array.
    for (int k = 0; k < ClipNextWave::kIconKinds; ++k)
      clip->spriteIcon[static_cast<size_t>(k)] = gk::Resources::LoadSprite("UIGamePlay/icon_wave_" + std::to_string(k));
    gk::Ref<ClipNextWave> clipRef(clip);
    b->onClick.AddListener([clipRef] {
      if (ClipNextWave* c = clipRef.Get()) c->OnclickMySelf();
    });
    go->SetActive(false);
    clips[i] = clip;
  }

  // ---- the battle tutorial: starts after the controller, whose start lays the grid ----
  GameObject* tutorialObject = GameObject::Create("TutorialGamePlay");
  auto* tutorial = tutorialObject->AddComponent<TutorialGamePlay>();
  gk::Ref<TutorialGamePlay> tutorialRef(tutorial);
  // This callback goes to the tutorial rather than the controller, so it holds its own handle.
  gk::Button* tip = UiKit::ImageButton(canvas, "BtnTip", tutorial_paths::kTipButtonPicture, {0, 0}, {84, 84}, [tutorialRef] {
    if (TutorialGamePlay* t = tutorialRef.Get()) t->OnclickTip();
  });
  Anchor(tip->gameObject(), {1, 1}, {-260, -50});
  UiKit::Label(tip->gameObject(), "Icon", "?", {0, 0}, {84, 84}, 40)->raycastTarget = false;
  // Taking the index of pointMid pushes pointMid one place up: if that was 20, the tip becomes 20
  // and pointMid 21.
  tip->transform().SetSiblingIndex(pointMid->transform().GetSiblingIndex());  // under the dialogs
  tutorial->UIGamePlay = ui;
  tutorial->pointHigh = pointHigh;
  tutorial->btnPause = pause->gameObject();
  // Found by name under the world canvas, so ToolBar::Build has to run earlier; if there is no
  // such child, btnSupport is simply left unset.
  if (gk::Transform* tools = world->transform().Find("ToolClose")) tutorial->btnSupport = tools->gameObject();
  tutorial->btnTip = tip->gameObject();
  spawner->tutorialGP = tutorial;

  // ---- the spawner ----
  spawner->pointBg = pointBg;
  spawner->textWave = waveText;
  spawner->_UIGamePlay = ui;
  spawner->setDataEne = spawnerObject->GetComponent<SetDataEnemies>();

  // ---- the controller's scene values ----
  ui->isEndless = isEndless;
  ui->targetChoose = marker;
  ui->textCoinStage = coins;
  ui->textTreasure = treasure;
  ui->textHeart = hearts;
  ui->textStage = title;
  ui->imgScale = speed->GetComponent<gk::Image>();
  // spriteScale and labelScale are read with the same index: 0 for normal speed, 1 for fast. Keep
  // the two lists in the same order.
  ui->spriteScale = {gk::Resources::LoadSprite("UIGamePlay/speed_1"), gk::Resources::LoadSprite("UIGamePlay/speed_2")};
  // One arrow at the normal speed, two when fast, on a face of its own colour.
  ui->textScale = speedLabel;
  ui->labelScale = {"\u25B6", "\u25B6\u25B6"};
  ui->systemPause = pauseBoard;
  ui->UISurrender = surrender;
  ui->startWave = start1;
  ui->startWave2 = start2;
  ui->startWave3 = start3;
  ui->clipNextWave = clips[0];
  ui->clipNextWave2 = clips[1];
  ui->clipNextWave3 = clips[2];
  // Templates are handed over as path strings, and the controller instantiates them when they are
  // needed.
  ui->coinFly = BattlePaths::kCoinFly;
  ui->pointMid = pointMid;
  ui->pointCanvasDialog = coinParent;
  ui->upperCenter = upperCenter;
  ui->AudioGamePlay = music;
  // The controller picks one of these by stage number modulo the list size, so adding a track
  // changes which music a stage gets.
  for (int i = 0; i < 3; ++i) ui->audioClip.push_back(gk::AudioClip::PlaceholderMusic("GamePlay" + std::to_string(i)));
  ui->spawnEnemies = spawner;
  ui->SmoothMove = smooth;
  ui->heroesPrepare = prepare;
  // The panels made earlier get their components here; the controller keeps the component where it
  // calls methods on it, and the plain object for heroesPrepare, which it shows or hides.
  ui->dialogBuild = build->AddComponent<DialogBuild>();
  ui->circleUpgrade = ring->AddComponent<CircleUpgrade>();
  ui->dialogUpgradePower = power->AddComponent<DialogUpgradePower>();
  ui->dialogInfo = info->AddComponent<DialogInfo>();
  ui->gridManager = gridManager;
  ui->gridCell = BattlePaths::kGridCell;
  ui->fog = BattlePaths::kFog;
  ui->Tree = BattlePaths::kTree;
  ui->TreeAttack = BattlePaths::kTreeAttack;
  ui->FireAltar = BattlePaths::kFireAltar;
  ui->WaterPirate = BattlePaths::kWaterPirate;
  ui->WaterPirate2 = BattlePaths::kWaterPirate2;
  // The two lists run in parallel: entry k of the second is the clicked look of entry k of the
  // first.
  for (int k = 0; k < 5; ++k) {
    ui->spriteGridCell.push_back(gk::Resources::LoadSprite("GridGamePlay/cell_" + std::to_string(k)));
    ui->spriteGridCellClick.push_back(gk::Resources::LoadSprite("GridGamePlay/cell_click_" + std::to_string(k)));
  }
  ui->pointWaterPirate = pirate;
}

// ---- templates the controller creates ----

void BuildCoinFly(GameObject& root) {
  // The size is in pixels of the world canvas, so the label takes up 1.2 by 0.5 world units.
  gk::EnsureRect(&root)->SetSizeDelta({120, 50});
  auto* drop = root.AddComponent<CoinDrop>();
  drop->textCoin = UiKit::Label(&root, "TextCoin", "0", {0, 0}, {120, 50}, 30, gk::TextAnchor::MiddleCenter,
                                Color(1, 0.86f, 0.3f));
  // A label that caught touches would count as UI, and On_TouchStart ignores touches over UI, so
  // flying coins would block taps on the field.
  drop->textCoin->raycastTarget = false;
}

// Short effects of the controller: a sprite that plays once and goes.
void BuildEffect(GameObject& root, const std::string& sprite) {
  // Order 40 draws the effect above the world canvas, which uses 5. The delayed Destroy removes
  // the object after 0.6 seconds, so whoever instantiates it has nothing to clean up.
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = 40;
  gk::Destroy(&root, 0.6f);
}

}  // namespace

// Has to run before either scene is loaded or a template is instantiated by path. Each effect path
// serves as both the template's key and its sprite name, and is captured by value because the
// builder runs after the loop has moved on.
void BattleScenes::Register() {
  gk::SceneManager::RegisterScene(BattlePaths::kGamePlay, [](gk::Scene&) { BuildBattle(false); });
  gk::SceneManager::RegisterScene(BattlePaths::kEndless, [](gk::Scene&) { BuildBattle(true); });
  gk::Templates::Register(BattlePaths::kCoinFly, BuildCoinFly);
  for (const char* path : {BattlePaths::kEffectClaw, BattlePaths::kEffectGodWater, BattlePaths::kEffectTrigger,
                           BattlePaths::kEffectTreeHit})
    gk::Templates::Register(path, [path](GameObject& root) { BuildEffect(root, path); });
}
