/*
 * Guides the player through the first lessons of a battle. Start puts named points on the map, and
 * through them the gift heroes, the hidden cells and the hand's targets are found. An act opens
 * with ShowTutorial, which creates the single overlay kept in tu and tutorialCon; the step methods
 * then work the battle's real build and upgrade panels and use ChangePosHand and Text to aim that
 * overlay at the next control. Tips are separate pop-ups, and closing one can start the next act.
 * Without an overlay, moving the hand or setting its text does nothing.
 */
#include "battle/tutorial/TutorialGamePlay.h"

#include <algorithm>
#include <cmath>

#include "battle/grid/GridCell.h"
#include "battle/panels/BuildItem.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/UpgradeItem.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/tutorial/TipTutorial.h"
#include "battle/tutorial/TutorialOverlay.h"
#include "battle/tutorial/TutorialPaths.h"
#include "battle/tutorial/TutorialPoints.h"
#include "battle/waves/ClipNextWave.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "stage_tables/StageMaps.h"
#include "state/GameManager.h"

namespace {

constexpr float kHeroLift = 0.3f;  // heroes are found a little above their cell's centre
constexpr int kFirstBattleStep = 4;  // the menu's steps of the first battle end here

gk::Vector2 XY(gk::Vector3 v) { return {v.x, v.y}; }

void SetShown(const gk::Ref<gk::GameObject>& go, bool shown) {
  if (gk::GameObject* g = go.Get()) g->SetActive(shown);
}

// An empty reference becomes a null transform, which ChangePosHand takes as no target and
// ShowTutorial as an overlay without a point.
gk::Transform* TransformOf(const gk::Ref<gk::GameObject>& go) { return go ? &go->transform() : nullptr; }

template <class T>
gk::Transform* ItemAt(const std::vector<gk::Ref<T>>& items, size_t i) {
  // Covers both a list that is too short and an empty entry, so HandTarget can ask for a fixed
  // index before the panel has filled its items.
  return i < items.size() && items[i] ? &items[i]->transform() : nullptr;
}

// True when a transform draws on a screen canvas, whose units are pixels.
bool OnScreenCanvas(const gk::Transform& t) {
  // The root canvas decides, as a nested one follows its root's mode. A transform with no canvas
  // above it belongs to the battle's world.
  gk::Canvas* canvas = t.gameObject()->GetComponentInParent<gk::Canvas>();
  if (canvas == nullptr) return false;
  gk::Canvas* root = canvas->rootCanvas();
  return (root != nullptr ? root : canvas)->renderMode == gk::RenderMode::ScreenSpaceOverlay;
}

// Places a tip or the overlay under the tutorial's anchor as the battle's dialogs are placed.
void Dock(gk::GameObject* go, gk::Transform* parent) {
  go->transform().SetParent(parent, false);
  go->transform().localScale = {GameManager::aspectRatio, 1, 1};
  if (auto* rect = go->GetComponent<gk::RectTransform>()) rect->Apply();  // laid out under its new parent
}

// Moves a docked widget to a point of its canvas; its rect takes the place as its anchored
// position, so the layout passes keep it there.
void PlaceAt(gk::GameObject* go, gk::Vector3 at) {
  go->transform().SetPosition(at);
  if (auto* rect = go->GetComponent<gk::RectTransform>()) rect->Apply();
}

// What the hand points at on the screen: a widget's rect, or the grid cell around a point of the
// battle's world.
gk::Rect TargetRect(gk::Transform& target) {
  // A widget already knows its screen rect; a bare point gets one from the cell size, aspectRatio
  // wide and 1 high in world units. With aspectRatio 1.2 a point at (3, 2) gives the corners (2.4,
  // 1.5) and (3.6, 2.5), which the camera then turns into pixels. Without a camera the rect is
  // empty.
  if (auto* rt = target.gameObject()->GetComponent<gk::RectTransform>()) return gk::UI::ScreenRect(*rt);
  gk::Camera* camera = gk::Camera::main();
  if (camera == nullptr) return {};
  const gk::Vector3 at = target.position();
  const float half = GameManager::aspectRatio / 2;
  const gk::Vector3 a = camera->WorldToScreenPoint({at.x - half, at.y - 0.5f, at.z});
  const gk::Vector3 b = camera->WorldToScreenPoint({at.x + half, at.y + 0.5f, at.z});
  // Minimum and absolute difference keep the rect's size positive whichever corner projects first.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace

// [SECTION] Scene start

void TutorialGamePlay::Start() {
  UIGamePlayController* ui = UIGamePlay.Get();
  // The controller's stage: an endless run plays one of its own stages, which have no gifts, no
  // stage tips and no tip button.
  crrStage = ui != nullptr ? ui->crrStage : GameManager::stage;
  const bool endless = ui != nullptr && ui->isEndless;
  // Must run before the gifts and the hidden cells, since both look up their cell under a placed
  // point.
  PlacePoints();
  if (!endless) SpawnGiftHeroes();
  if (GameManager::tutorial == 0 && crrStage == 0 && !endless) {
    // The first battle: its guided acts start at the first battle step however it was entered.
    GameManager::tutorialNoSave = kFirstBattleStep;
    SetShown(btnPause, false);
    SetShown(btnSupport, false);
    // The tip and the story are both created now under the same anchor, the story second. Closing
    // the tip leads to TutorialSword, the first act.
    TutorialTip(tutorial_paths::kTipTutorialStart);
    TutorialTipStory(tutorial_paths::kTipStoryStartGame);
    // The returned collider is the handle by which TutorialSpawnHero brings the cell back; until
    // then the player can't build there.
    boxHero = HideCellAt(posTutHero);
  } else if (GameManager::tutorial == 12 && crrStage == 2 && !endless) {
    // The two cells come back one at a time, in lesson order: the defence cell in TutorialDefense,
    // the other in SpawnDefense.
    boxDef = HideCellAt(posDefense);
    boxHp = HideCellAt(posBuffHp);
  }
  // OnclickTip tests the same stage range and endless flag, so a change here belongs there too.
  SetShown(btnTip, !endless && crrStage >= 1 && crrStage <= 10);
}

void TutorialGamePlay::PlacePoints() {
  for (const std::string& name : tutorial_points::PointNames()) {
    gk::Ref<gk::GameObject>* field = PointByName(name);
    std::optional<GridPoint> square = tutorial_points::Find(crrStage, name);
    // A name with no field, or with no square on this stage, is passed over without a log, as a
    // stage need not use every point.
    if (field == nullptr || !square) continue;
    // A point already set keeps its object and is only moved; an empty field gets a new child of
    // this object.
    if (!*field) *field = gk::GameObject::Create(name, &transform());
    (*field)->transform().SetPosition(StageMaps::WorldPosition(crrStage, *square, GameManager::aspectRatio));
  }
}

void TutorialGamePlay::SpawnGiftHeroes() {
  UIGamePlayController* ui = UIGamePlay.Get();
  if (ui == nullptr) return;
  for (const tutorial_points::Gift& gift : tutorial_points::GiftsOf(crrStage)) {
    gk::Ref<gk::GameObject>* point = PointByName(gift.point);
    GridCell* cell = point != nullptr ? CellAt(*point) : nullptr;
    if (cell == nullptr) {
      gk::LogWarning(std::string("Tutorial: no build cell under ") + gift.point + " on stage " + std::to_string(crrStage) +
                     "; its gift hero is skipped");
      // One gift without a cell doesn't stop the others, nor the stage tip below.
      continue;
    }
    ui->SpawnHeroTempleFinish(cell, gift.family, gift.kind, gift.tier);
  }
  int tip = tutorial_points::StageTip(crrStage);
  // checkTip comes last because it marks the tip as shown; a negative tip means the stage has
  // none.
  if (tip >= 0 && checkTip(tip)) TutorialTip(tutorial_points::TipName(tip));
}

// [SECTION] Points, cells and heroes

gk::Ref<gk::GameObject>* TutorialGamePlay::PointByName(const std::string& name) {
  struct Entry {
    const char* name;
    gk::Ref<gk::GameObject> TutorialGamePlay::*field;
  };
  // Member pointers let one static table serve any instance, and the result points into this
  // object, so PlacePoints can fill the field through it. A new point needs a row here as well as
  // its field, or PlacePoints skips it silently.
  static const Entry kFields[] = {
      {"posSeen", &TutorialGamePlay::posSeen},           {"posBuffHp", &TutorialGamePlay::posBuffHp},
      {"posBuffHp1", &TutorialGamePlay::posBuffHp1},     {"posDefense", &TutorialGamePlay::posDefense},
      {"posPriestLan", &TutorialGamePlay::posPriestLan}, {"posHammer", &TutorialGamePlay::posHammer},
      {"posHammer2", &TutorialGamePlay::posHammer2},     {"posHammer3", &TutorialGamePlay::posHammer3},
      {"posStealGold", &TutorialGamePlay::posStealGold}, {"posStealGold2", &TutorialGamePlay::posStealGold2},
      {"posGun1", &TutorialGamePlay::posGun1},           {"posGun2", &TutorialGamePlay::posGun2},
      {"posNinja", &TutorialGamePlay::posNinja},         {"posPriestWolf1", &TutorialGamePlay::posPriestWolf1},
      {"posPriestWolf2", &TutorialGamePlay::posPriestWolf2}, {"posWitchYellow", &TutorialGamePlay::posWitchYellow},
      {"posArcherMachine", &TutorialGamePlay::posArcherMachine}, {"posTutSword", &TutorialGamePlay::posTutSword},
      {"posTutArcher", &TutorialGamePlay::posTutArcher}, {"posTutWitch", &TutorialGamePlay::posTutWitch},
      {"posTutHero", &TutorialGamePlay::posTutHero},     {"posSword", &TutorialGamePlay::posSword},
      {"posWitch", &TutorialGamePlay::posWitch},
  };
  for (const Entry& e : kFields)
    if (name == e.name) return &(this->*e.field);
  return nullptr;
}

// Finds the cell by a physics query at the point's place on the Grid layer, so the cells and their
// colliders must be in place first. Null means no point, no collider there, or a collider whose
// object has no GridCell.
GridCell* TutorialGamePlay::CellAt(const gk::Ref<gk::GameObject>& point) const {
  gk::GameObject* p = point.Get();
  if (p == nullptr) return nullptr;
  gk::Collider2D* hit = gk::Physics2D::OverlapPoint(XY(p->transform().position()), gk::LayerMask::GetMask("Grid"));
  return hit != nullptr ? hit->gameObject()->GetComponent<GridCell>() : nullptr;
}

// Tests kHeroLift above the point: a point at y 2.0 is queried at 2.3. The controller is searched
// for up the parents, since the collider may sit on a child of the hero.
HeroesController* TutorialGamePlay::HeroAt(const gk::Ref<gk::GameObject>& point) const {
  gk::GameObject* p = point.Get();
  if (p == nullptr) return nullptr;
  gk::Vector3 at = p->transform().position();
  gk::Collider2D* hit = gk::Physics2D::OverlapPoint({at.x, at.y + kHeroLift}, gk::LayerMask::GetMask("Heroes"));
  return hit != nullptr ? hit->gameObject()->GetComponentInParent<HeroesController>() : nullptr;
}

// Switches off the cell's whole object and returns its collider as the handle for ShowCell. When
// no cell is found the returned reference is empty, which ShowCell ignores, so a lesson goes on
// without it.
gk::Ref<gk::Collider2D> TutorialGamePlay::HideCellAt(const gk::Ref<gk::GameObject>& point) {
  GridCell* cell = CellAt(point);
  if (cell == nullptr) {
    gk::LogWarning("Tutorial: no cell to hide under " + (point ? point->name : std::string("a missing point")) +
                   " on stage " + std::to_string(crrStage));
    return {};
  }
  gk::Collider2D* box = cell->GetComponent<gk::Collider2D>();
  cell->gameObject()->SetActive(false);
  return box;
}

void TutorialGamePlay::ShowCell(gk::Ref<gk::Collider2D>& box) {
  if (gk::Collider2D* b = box.Get()) b->gameObject()->SetActive(true);
}

// [SECTION] Overlay and hand

TutorialOverlay* TutorialGamePlay::Overlay() const {
  // A destroyed overlay can still be referenced while it is going, so IsDestroying is tested too.
  // The component is stored by its base type and cast back here.
  if (!tu || tu->IsDestroying()) return nullptr;
  return dynamic_cast<TutorialOverlay*>(tutorialCon.Get());
}

// Gives the target's position in the units of the canvas the overlay hangs on. A grid point is in
// world units while a screen canvas uses pixels, so the camera converts whenever the anchor and
// the target differ in kind, in either direction. When they match, or when the anchor or the
// camera is missing, the position is returned unchanged.
gk::Vector3 TutorialGamePlay::OverlayPoint(gk::Transform* target) const {
  // A button of a panel the act has just opened takes its place in the layout pass.
  if (target->gameObject()->GetComponent<gk::RectTransform>() != nullptr) gk::UI::UpdateLayout();
  gk::Vector3 at = target->position();
  gk::Transform* high = TransformOf(pointHigh);
  if (high == nullptr || OnScreenCanvas(*high) == OnScreenCanvas(*target)) return at;
  gk::Camera* camera = gk::Camera::main();
  if (camera == nullptr) return at;
  if (OnScreenCanvas(*high)) {
    gk::Vector3 screen = camera->WorldToScreenPoint(at);
    return {screen.x, screen.y, 0};
  }
  gk::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 0});
  return {world.x, world.y, 0};
}

void TutorialGamePlay::ShowTutorial(gk::Transform* btn) {
  // Destroys the earlier overlay and clears both references before anything can fail, so an early
  // return below leaves no overlay rather than a stale one, and later ChangePosHand and Text calls
  // do nothing.
  if (gk::GameObject* old = tu.Get(); old != nullptr && !old->IsDestroying()) gk::Destroy(old);  // one at a time
  tu.Reset();
  tutorialCon.Reset();
  if (!gk::Templates::Exists(TutorialOverlay::kTemplate)) {
    gk::LogError(std::string("Tutorial: no overlay template \"") + TutorialOverlay::kTemplate + "\"");
    return;
  }
  gk::GameObject* go = gk::Instantiate(TutorialOverlay::kTemplate);
  TutorialOverlay* overlay = TutorialOverlay::On(go);
  gk::Component* component = TutorialOverlay::ComponentOf(overlay);
  if (component == nullptr) {
    gk::LogError(std::string("Tutorial: the template \"") + TutorialOverlay::kTemplate + "\" has no overlay component");
    // An instance without its component couldn't be steered or closed by the steps, so it is
    // removed instead of being left on the screen.
    if (go != nullptr) gk::Destroy(go);
    return;
  }
  // These two are set together only once the overlay is complete; Overlay relies on both
  // describing the same object.
  tu = go;
  tutorialCon = component;
  overlay->TutorialGamePlayTut(this);
  Dock(go, TransformOf(pointHigh));
  if (btn != nullptr) {
    // Placed after Dock, because changing the parent and applying the rect again would move it.
    // The target rect is given separately, as the position alone doesn't tell the target's size.
    PlaceAt(go, OverlayPoint(btn));
    overlay->SetTargetRect(TargetRect(*btn));
  } else {
    gk::LogWarning("Tutorial: the overlay has no point to show");
  }
}

// Looks the target up afresh on each call, since panel items and the wave icon belong to the
// battle's interface and may not exist yet. Soldier items go by list index: 0 sword, 1 archer, 2
// witch, 3 priest, the order that kHands in ConfirmSpawnSoldier also follows. Null means that the
// panel, the item or the point is missing.
gk::Transform* TutorialGamePlay::HandTarget(int idPos) const {
  UIGamePlayController* ui = UIGamePlay.Get();
  DialogBuild* build = ui != nullptr ? ui->dialogBuild.Get() : nullptr;
  CircleUpgrade* ring = ui != nullptr ? ui->circleUpgrade.Get() : nullptr;
  auto soldier = [&](size_t i) { return build != nullptr ? ItemAt(build->buildItemSoldier, i) : nullptr; };
  switch (idPos) {
    case kIconSword: return soldier(0);
    case kTutArcher: return TransformOf(posTutArcher);
    case kIconArcher: return soldier(1);
    case kTutWitch: return TransformOf(posTutWitch);
    case kIconWitch: return soldier(2);
    case kTutHero: return TransformOf(posTutHero);
    case kIconSwapHero: return build != nullptr ? ItemAt(build->OpenSolandHero, 0) : nullptr;
    case kIconHeroSword: return build != nullptr ? ItemAt(build->buildItemHero, 0) : nullptr;
    case kIconStartWave: return ui != nullptr ? TransformOf(ui->startWave) : nullptr;
    // The first item of the upgrade ring, whichever hero it is open on: the posBuffHp1 and priest
    // lessons use this id as well.
    case kIconUpgradeArcher: return ring != nullptr ? ItemAt(ring->upgradeItemAll, 0) : nullptr;
    case kIconNextWave: return ui != nullptr && ui->clipNextWave ? &ui->clipNextWave->transform() : nullptr;
    case kIconDefense: return build != nullptr ? ItemAt(build->buildItemDefense, 0) : nullptr;
    case kBuffHp: return TransformOf(posBuffHp);
    case kIconPriest: return soldier(3);
    default: return nullptr;
  }
}

void TutorialGamePlay::ChangePosHand(int idPos) {
  gk::GameObject* overlay = tu.Get();
  gk::Transform* target = HandTarget(idPos);
  // With no target the hand stays where it was, and the step that called goes on.
  if (overlay == nullptr || target == nullptr) return;
  PlaceAt(overlay, OverlayPoint(target));
  if (TutorialOverlay* face = Overlay()) face->SetTargetRect(TargetRect(*target));
}

void TutorialGamePlay::Text(const std::string& direction, int idText) {
  if (TutorialOverlay* overlay = Overlay()) overlay->Settext(direction, idText);
}

// [SECTION] Tips

gk::GameObject* TutorialGamePlay::TutorialTipStory(const std::string& name) {
  // Creates and docks a tip without linking it back to the tutorial. The opening story comes
  // through here directly because it has no TipTutorial, and TutorialTip would log that as an
  // error.
  gk::GameObject* tip = gk::Instantiate(tutorial_paths::TipPath(name));
  if (tip == nullptr) return nullptr;  // logged by the engine
  Dock(tip, TransformOf(pointHigh));
  if (auto* rect = tip->GetComponent<gk::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  return tip;
}

gk::GameObject* TutorialGamePlay::TutorialTip(const std::string& name) {
  gk::GameObject* tip = TutorialTipStory(name);
  if (tip == nullptr) return nullptr;
  if (TipTutorial* t = tip->GetComponent<TipTutorial>()) {
    // The back link is what lets the tip's close button start the next act; without it closing
    // only removes the tip.
    t->SetTutorialGP(this);
  } else {
    gk::LogError("Tutorial: the tip \"" + name + "\" has no close action");
  }
  return tip;
}

// Answers true once per tip and marks it in the same call: the first call on a flag of 0 sets it
// to 1 and returns true, the second returns false. An id outside tipGame counts as already shown.
// Ask only when the tip will really be opened, since asking uses it up.
bool TutorialGamePlay::checkTip(int id) {
  if (id < 0 || static_cast<size_t>(id) >= GameManager::tipGame.size()) return false;
  int& flag = GameManager::tipGame[static_cast<size_t>(id)];
  if (flag != 0) return false;
  flag = 1;
  return true;
}

void TutorialGamePlay::EnemyTip(int id) {
  if (!checkTip(id)) return;
  gk::GameObject* tip = TutorialTip(tutorial_points::TipName(id));
  TipTutorial* t = tip != nullptr ? tip->GetComponent<TipTutorial>() : nullptr;
  if (t == nullptr) return;  // no tip to close: the battle is not held
  // Held only once the tip exists, because its close button is what gives back the time scale and
  // freeze that HoldBattle recorded.
  t->HoldBattle();
}

void TutorialGamePlay::TipTutorialAwake() { EnemyTip(tutorial_points::kTipAwake); }
void TutorialGamePlay::TipTutorialClown() { EnemyTip(tutorial_points::kTipClown); }

// Called when an enemy tip closes; it goes through the speed button's own handler, so the button
// and the battle speed stay in step.
void TutorialGamePlay::SetTimeScale() {
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->OnclickTimeScale();
}

void TutorialGamePlay::OnclickTip() {
  if (crrStage < 1 || crrStage > 10) return;
  if (UIGamePlay && UIGamePlay->isEndless) return;
  int tip = tutorial_points::TipButtonTip(crrStage);
  // Leaves checkTip out, so the player can reopen the tip as often as they like, and doesn't hold
  // the battle as EnemyTip does.
  if (tip >= 0) TutorialTip(tutorial_points::TipName(tip));
}

// [SECTION] Battle hooks

void TutorialGamePlay::CheckTutorial() {
  if (UIGamePlay && UIGamePlay->isEndless) return;
  // The saved step and the stage must both match: step 11 belongs to stage 1 and waits kSeenDelay,
  // step 12 to stage 2 and starts at once. On other pairs nothing happens and the pause button
  // stays as it was.
  if (GameManager::tutorial == 11 && crrStage == 1) {
    SetShown(btnPause, false);
    GK_INVOKE(TutorialSeen, kSeenDelay);
  } else if (GameManager::tutorial == 12 && crrStage == 2) {
    SetShown(btnPause, false);
    TutorialDefense();
  }
}

// [SECTION] Acts: the overlay's steps

void TutorialGamePlay::ShowGrid() {
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->ShowGrid();
}

namespace {

// Opens the build panel by the same call for each lesson, with the cell already looked up by the
// caller. A missing cell is logged with the point's name, which is passed in only for that
// message.
void OpenBuild(UIGamePlayController* ui, GridCell* cell, const char* point) {
  if (ui == nullptr) return;
  if (cell == nullptr) {
    gk::LogWarning(std::string("Tutorial: no build cell under ") + point);
    return;
  }
  ui->CheckGridCell(cell);
}

void OpenUpgrade(UIGamePlayController* ui, HeroesController* hero, const char* point) {
  if (ui == nullptr) return;
  if (hero == nullptr) {
    gk::LogWarning(std::string("Tutorial: no hero at ") + point);
    return;
  }
  ui->CheckUpgradeHero(hero);
}

DialogBuild* Build(const gk::Ref<UIGamePlayController>& ui) { return ui ? ui->dialogBuild.Get() : nullptr; }

// The steps pass typeBuild 0 for soldiers, 1 for the named hero and 2 for the defence. For
// soldiers numberBuild is the build item's index, so the witch is (2, 0) and the priest (3, 0).
void Spawn(const gk::Ref<UIGamePlayController>& ui, int numberBuild, int typeBuild) {
  if (UIGamePlayController* c = ui.Get()) c->SpawnHeroes(numberBuild, typeBuild, true);
}

void Upgrade(const gk::Ref<UIGamePlayController>& ui, int option) {
  if (UIGamePlayController* c = ui.Get()) c->UpgradeHero(option, true);
}

}  // namespace

void TutorialGamePlay::ShowTutSpawnSword() {
  // The panel has to be open before the hand moves, since the hand's target is one of the panel's
  // items. The other lessons that open a panel keep this order.
  OpenBuild(UIGamePlay.Get(), CellAt(posTutSword), "posTutSword");
  ChangePosHand(kIconSword);
  Text("down", 1);
}

void TutorialGamePlay::ConfirmSpawnSoldier(int id) {
  if (DialogBuild* build = Build(UIGamePlay)) build->OnclickBuildSoldier(id);
  static const int kHands[] = {kIconSword, kIconArcher, kIconWitch, kIconPriest};
  // The hand stays on the item just pressed, ready for the separate spawn step. An id outside 0 to
  // 3 still reaches the dialog but leaves the hand alone.
  if (id >= 0 && id < 4) ChangePosHand(kHands[id]);
}

void TutorialGamePlay::SpawnSword() {
  Spawn(UIGamePlay, 0, 0);
  // The hand goes on to the next lesson's cell on the map, not to a panel item; ShowTutSpawnArcher
  // then opens the panel there.
  ChangePosHand(kTutArcher);
  Text("right", 2);
}

void TutorialGamePlay::ShowTutSpawnArcher() {
  OpenBuild(UIGamePlay.Get(), CellAt(posTutArcher), "posTutArcher");
  ChangePosHand(kIconArcher);
  Text("up", 3);
}

void TutorialGamePlay::SpawnArcher() {
  Spawn(UIGamePlay, 1, 0);
  ChangePosHand(kTutWitch);
  Text("right", 4);
}

void TutorialGamePlay::ShowTutSpawnWitch() {
  OpenBuild(UIGamePlay.Get(), CellAt(posTutWitch), "posTutWitch");
  ChangePosHand(kIconWitch);
  Text("down", 5);
}

void TutorialGamePlay::SpawnWitch() {
  Spawn(UIGamePlay, 2, 0);
  // The three soldier lessons end here, so the hand turns to the start-wave icon, with the same
  // text id that TutorialNextWave uses.
  ChangePosHand(kIconStartWave);
  Text("right", 10);
}

void TutorialGamePlay::ShowTutUpgradeArcher() {
  // Relies on SpawnArcher having put a hero on this same point; if none is found, a warning is
  // logged and no ring is opened by this step.
  OpenUpgrade(UIGamePlay.Get(), HeroAt(posTutArcher), "posTutArcher");
  ChangePosHand(kIconUpgradeArcher);
  Text("up", 9);
}

void TutorialGamePlay::ConfirmUpgradeSoldier() {
  if (UIGamePlay && UIGamePlay->circleUpgrade) UIGamePlay->circleUpgrade->OnclickUpgrade(0);
  ChangePosHand(kIconUpgradeArcher);
}

void TutorialGamePlay::SpawnArcherUpgrade() {
  Upgrade(UIGamePlay, 0);
  // The overlay isn't moved here: closing this tip calls TutorialNextWave, which replaces it with
  // a new one.
  TutorialTip(tutorial_paths::kTipTutorialUpgrade);
}

void TutorialGamePlay::RunNextWave() {
  if (UIGamePlay && UIGamePlay->clipNextWave) UIGamePlay->clipNextWave->OnclickMySelf();
}

void TutorialGamePlay::ReadyForTutHero() { GK_INVOKE(TutorialSpawnHero, kTutHeroDelay); }

void TutorialGamePlay::ShowTutSpawnHero() {
  OpenBuild(UIGamePlay.Get(), CellAt(posTutHero), "posTutHero");
  // The hero items lie behind the panel's swap button, so the hand shows that first; SwapHero then
  // opens them and moves on to the hero.
  ChangePosHand(kIconSwapHero);
  Text("up", 8);
}

void TutorialGamePlay::SwapHero() {
  if (DialogBuild* build = Build(UIGamePlay)) build->OnclickOpenHero();
  ChangePosHand(kIconHeroSword);
}

void TutorialGamePlay::ConfirmSpawnHero() {
  if (DialogBuild* build = Build(UIGamePlay)) build->OnclickBuildHero(0);
  ChangePosHand(kIconHeroSword);
}

// Named hero 0 through the named-hero build (build number 0, typeBuild 1), set up at its tier-2 stats.
void TutorialGamePlay::SpawnHero() { Spawn(UIGamePlay, 0, 1); }

void TutorialGamePlay::ShowTutUpgradeSeen() {
  OpenUpgrade(UIGamePlay.Get(), HeroAt(posBuffHp1), "posBuffHp1");
  ChangePosHand(kIconUpgradeArcher);
}

void TutorialGamePlay::ShowTutSpawnDefense() {
  OpenBuild(UIGamePlay.Get(), CellAt(posDefense), "posDefense");
  ChangePosHand(kIconDefense);
}

// The one defence build the lesson shows, whichever id the step passes.
void TutorialGamePlay::ConfirmSpawnDefense(int) {
  if (DialogBuild* build = Build(UIGamePlay)) build->OnclickBuildDefense(0);
  ChangePosHand(kIconDefense);
}

void TutorialGamePlay::SpawnDefense() {
  Spawn(UIGamePlay, 0, 2);
  // The hand aims at the point rather than at the cell, so it can be moved while the cell is still
  // hidden. The cell must be back before ShowTutSpawnBuffHp looks it up.
  ChangePosHand(kBuffHp);
  ShowCell(boxHp);
}

void TutorialGamePlay::ShowTutSpawnBuffHp() {
  OpenBuild(UIGamePlay.Get(), CellAt(posBuffHp), "posBuffHp");
  ChangePosHand(kIconPriest);
}

void TutorialGamePlay::SpawnBuff() {
  Spawn(UIGamePlay, 3, 0);
  // Stays on the same square, because ShowTutUpgradePriest next looks for the hero who was built
  // there.
  ChangePosHand(kBuffHp);
}

void TutorialGamePlay::ShowTutUpgradePriest() {
  OpenUpgrade(UIGamePlay.Get(), HeroAt(posBuffHp), "posBuffHp");
  ChangePosHand(kIconUpgradeArcher);
}

void TutorialGamePlay::SpawnBuffHpUpgrade() { Upgrade(UIGamePlay, 0); }

// [SECTION] Acts: the overlay shown by the battle, a timer or a tip

void TutorialGamePlay::TutorialSword() {
  // ShowTutorial comes before Text in each act, since the text goes to whichever overlay is
  // current and would otherwise reach the old one or none.
  ShowTutorial(TransformOf(posTutSword));
  Text("right", 0);
}

void TutorialGamePlay::TutorialUpgradeArcher() {
  ShowTutorial(TransformOf(posTutArcher));
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->HideAll();
  Text("up", 6);
}

void TutorialGamePlay::TutorialNextWave() {
  // The target is the wave icon itself; if it is missing, the overlay still appears but has no
  // place to point at.
  ShowTutorial(HandTarget(kIconNextWave));
  if (UIGamePlayController* ui = UIGamePlay.Get()) {
    ui->HideUpgrade();
    if (DialogInfo* info = ui->dialogInfo.Get()) info->HideUIInformation();
  }
  Text("right", 10);
}

// Adds the lesson's coins, freezes the battle through isStop and opens the overlay at the given
// place. Unlike TipTutorial::HoldBattle it leaves the engine time scale alone and keeps no earlier
// value of isStop, so this method offers nothing to restore. Each call adds the coins again, so an
// act should run once.
void TutorialGamePlay::HoldForStep(int coins, gk::Transform* at) {
  GameManager::totalCoinStage += coins;
  GameManager::isStop = true;
  ShowTutorial(at);
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->HideAll();
}

void TutorialGamePlay::TutorialSpawnHero() {
  // The cell hidden by Start returns before the lesson points at it, because ShowTutSpawnHero
  // finds it by a query at that place.
  ShowCell(boxHero);
  HoldForStep(kCoinsTutHero, TransformOf(posTutHero));
  Text("up", 7);
}

void TutorialGamePlay::TutorialSeen() {
  // Set when the delayed act really begins, not when CheckTutorial schedules it.
  GameManager::tutorialNoSave = 1;
  HoldForStep(kCoinsSeen, TransformOf(posBuffHp1));
}

void TutorialGamePlay::TutorialDefense() {
  // If Start hid no cell, boxDef is empty and this call does nothing.
  ShowCell(boxDef);
  HoldForStep(kCoinsDefense, TransformOf(posDefense));
}
