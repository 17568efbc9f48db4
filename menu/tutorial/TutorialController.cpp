/*
 * Runs the tutorial pointer, which borrows a real button from a screen, shows a hand and a hint
 * beside it, and turns a tap into scripted actions. Point creates the pointer, sets the step, lets
 * the caller bind a screen and then moves the button under the pointer. On a tap, OnclickTutorial
 * looks up the row for the current stage and step, and Perform sends each of its actions to the
 * bound screen. GameManager::tutorial and tutorialNoSave hold the progress that all pointers
 * share. When a row ends the pointer, the button goes home before the pointer is destroyed, and
 * OnDestroy gives back its click behaviour.
 */
#include "menu/tutorial/TutorialController.h"

#include <algorithm>
#include <vector>

#include "battle/scene/UIGamePlayController.h"
#include "battle/tutorial/TutorialGamePlay.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/render/Screen.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/UI.h"
#include "state/GameManager.h"

namespace {

// Fetches the bound screen for an action. A null result is logged here with the action's
// description, so Perform just has to return false.
template <class Face>
Face* Need(const TutorialBound<Face>& bound, const TutorialAction& a) {
  Face* f = bound.Get();
  if (f == nullptr)
    gk::LogWarning("Tutorial: '" + TutorialSteps::Describe(a) + "' needs a screen this pointer is not bound to; the step stops here");
  return f;
}

// The real battle behind the lessons' face: the battle tutorial's acts, and its battle screen for
// the grid, the wave start and the free upgrade.
class BattleLessons final : public TutorialBattleSteps {
 public:
  // The tutorial is held through a Ref and looked up again on each call, so a lesson asked for
  // after the battle has gone does nothing.
  explicit BattleLessons(TutorialGamePlay* t) : t_(t) {}
  void ShowGrid() override {
    if (UIGamePlayController* ui = Screen()) ui->ShowGrid();
  }
  void OnclickStartWave() override {
    if (UIGamePlayController* ui = Screen()) ui->OnclickStartWave();
  }
  void UpgradeSeen() override {
    if (UIGamePlayController* ui = Screen()) ui->UpgradeSeen();
  }
  void ShowTutSpawnSword() override { Do(&TutorialGamePlay::ShowTutSpawnSword); }
  void ConfirmSpawnSoldier(int type) override {
    if (TutorialGamePlay* t = t_.Get()) t->ConfirmSpawnSoldier(type);
  }
  void SpawnSword() override { Do(&TutorialGamePlay::SpawnSword); }
  void ShowTutSpawnArcher() override { Do(&TutorialGamePlay::ShowTutSpawnArcher); }
  void SpawnArcher() override { Do(&TutorialGamePlay::SpawnArcher); }
  void ShowTutSpawnWitch() override { Do(&TutorialGamePlay::ShowTutSpawnWitch); }
  void SpawnWitch() override { Do(&TutorialGamePlay::SpawnWitch); }
  void ShowTutUpgradeArcher() override { Do(&TutorialGamePlay::ShowTutUpgradeArcher); }
  void ConfirmUpgradeSoldier() override { Do(&TutorialGamePlay::ConfirmUpgradeSoldier); }
  void SpawnArcherUpgrade() override { Do(&TutorialGamePlay::SpawnArcherUpgrade); }
  void RunNextWave() override { Do(&TutorialGamePlay::RunNextWave); }
  void ReadyForTutHero() override { Do(&TutorialGamePlay::ReadyForTutHero); }
  void ShowTutSpawnHero() override { Do(&TutorialGamePlay::ShowTutSpawnHero); }
  void SwapHero() override { Do(&TutorialGamePlay::SwapHero); }
  void ConfirmSpawnHero() override { Do(&TutorialGamePlay::ConfirmSpawnHero); }
  void SpawnHero() override { Do(&TutorialGamePlay::SpawnHero); }
  void ShowTutUpgradeSeen() override { Do(&TutorialGamePlay::ShowTutUpgradeSeen); }
  void ShowTutSpawnDefense() override { Do(&TutorialGamePlay::ShowTutSpawnDefense); }
  // The lesson selects the first defence button whatever it is given.
  void ConfirmSpawnDefense() override {
    if (TutorialGamePlay* t = t_.Get()) t->ConfirmSpawnDefense(0);
  }
  void SpawnDefense() override { Do(&TutorialGamePlay::SpawnDefense); }
  void ShowTutSpawnBuffHp() override { Do(&TutorialGamePlay::ShowTutSpawnBuffHp); }
  void SpawnBuff() override { Do(&TutorialGamePlay::SpawnBuff); }
  void ShowTutUpgradePriest() override { Do(&TutorialGamePlay::ShowTutUpgradePriest); }
  void SpawnBuffHpUpgrade() override { Do(&TutorialGamePlay::SpawnBuffHpUpgrade); }

 private:
  // Takes a pointer to any lesson without arguments, so the null check lives in one place. Lessons
  // that need an argument do the check themselves.
  void Do(void (TutorialGamePlay::*act)()) {
    if (TutorialGamePlay* t = t_.Get()) (t->*act)();
  }
  // Two cases give null: a vanished tutorial stays silent, while a living tutorial without its
  // battle screen is logged as an error.
  UIGamePlayController* Screen() const {
    TutorialGamePlay* t = t_.Get();
    UIGamePlayController* ui = t != nullptr ? t->UIGamePlay.Get() : nullptr;
    if (t != nullptr && ui == nullptr) gk::LogError("Tutorial: the battle tutorial has no battle screen; the step shows nothing");
    return ui;
  }
  gk::Ref<TutorialGamePlay> t_;
};

}  // namespace

// [SECTION] Life

void TutorialController::Start() {
  gk::RectTransform* h = hand.Get();
  if (h == nullptr) return;
  // Real time: the hint keeps moving while a battle is paused or frozen.
  handLoop_ = gk::DOAnchorPos(h, kHandTo, kHandSeconds)
                  .SetEase(gk::Ease::Linear)
                  .SetLoops(-1, gk::LoopType::Yoyo)
                  .SetUpdate(true)
                  .SetLink(this);
}

// Refits the hint box after the pointer has moved, for example with a sliding screen. It does
// nothing while the box is hidden or before a known direction has been given.
void TutorialController::LateUpdate() {
  gk::RectTransform* box = uiTextTut.Get();
  if (box == nullptr || textDirection_.empty() || !box->gameObject()->activeSelf()) return;
  const gk::Vector3 at = transform().position();
  // Only x and y are compared with the place of the last fit, so a pointer at rest costs no layout
  // work.
  if (at.x == fittedAt_.x && at.y == fittedAt_.y) return;
  gk::Vector2 anchor;
  // The box goes back to the direction's fixed place before each fit. Otherwise the shift from the
  // last fit would be the starting point of the next one, and the shifts would add up.
  if (DirectionAnchor(textDirection_, anchor)) box->SetAnchoredPosition(anchor);
  FitTextBox(textDirection_);
}

void TutorialController::OnDestroy() {
  // The hand's loop repeats without end, so it is stopped here with its owner.
  handLoop_.Kill();
  // The button the pointer held answers as before: its own listeners, or its taps, come back.
  gk::GameObject* b = held_.button.Get();
  // Nothing was held, or the button is already gone, so there is nothing to give back.
  if (b == nullptr) return;
  if (auto* btn = b->GetComponent<gk::Button>()) {
    // Each form changed one thing in Hold and gets just that back: the saved listeners for
    // Listener, the saved interactable flag otherwise. This also covers a pointer that dies with
    // its screen and never reaches ReturnHeld.
    if (held_.form == Form::Listener) btn->onClick = held_.ownClick;
    else btn->interactable = held_.wasInteractable;
  }
  held_.button.Reset();
}

// [SECTION] Binding operations

void TutorialController::MainControllerTut(TutorialHub* hub) {
  main.Set(hub);
  Arm();
}
void TutorialController::SummonTut(SummonTutorial* screen) {
  summonHero.Set(screen);
  Arm();
}
void TutorialController::HeroTut(TutorialHeroList* list) {
  systemHero.Set(list);
  Arm();
}
void TutorialController::InfoHeroTut(TutorialHeroDetail* detail) {
  infoHero.Set(detail);
  Arm();
}
void TutorialController::SelectMapTut(TutorialWorldMap* map) {
  selectMap.Set(map);
  Arm();
}
void TutorialController::StageTut(TutorialStageButton* stage) {
  stageCon.Set(stage);
  Arm();
}
void TutorialController::InfoStageTut(TutorialStagePanel* panel) {
  infoStage.Set(panel);
  Arm();
}
void TutorialController::TutorialGamePlayTut(TutorialGamePlay* tutorial) {
  // The binding receives a bare pointer, so battleLessons_ has to own the adapter for as long as
  // the binding may use it. A null tutorial clears both.
  battleLessons_ = tutorial != nullptr ? std::make_unique<BattleLessons>(tutorial) : nullptr;
  tutorialGamePlay.Set(battleLessons_.get(), tutorial);
  ClearBackground();
  Arm();
}

void TutorialController::BattleTut(TutorialBattleSteps* battle) {
  // Takes the lessons' face directly, without the BattleLessons adapter.
  tutorialGamePlay.Set(battle);
  ClearBackground();
  Arm();
}
void TutorialController::UIGamePlayTut(gk::Component* screen) {
  // This stores the screen only. Perform looks for battle actions in tutorialGamePlay, so this
  // binding alone does not serve them.
  uiGamePlay = screen;
  ClearBackground();
  Arm();
}

// In battle the backdrop turns fully transparent and the tap target gets a fixed size at the
// pointer's centre. When Point binds a battle and then holds a button, Hold runs later and fits
// the tap target to that button instead.
void TutorialController::ClearBackground() {
  if (gk::Image* bg = bgChe.Get()) bg->color = gk::Color(0, 0, 0, 0);
  if (gk::RectTransform* tap = tapTarget.Get()) {
    tap->SetAnchoredPosition({0, 0});
    tap->SetSizeDelta(kBattleTapSize);
  }
}

// [SECTION] Text and analytics

bool TutorialController::DirectionAnchor(const std::string& direction, gk::Vector2& out) {
  struct Entry {
    const char* name;
    gk::Vector2 at;
  };
  // Offsets are in the pointer's own units from its centre. An unknown name returns false and
  // leaves out as it was.
  static const Entry kDirections[] = {{"up", {0, 140}}, {"down", {0, -115}}, {"right", {190, 0}}, {"left", {-140, 0}}};
  for (const Entry& e : kDirections)
    if (direction == e.name) {
      out = e.at;
      return true;
    }
  return false;
}

// Shows the hint and remembers its direction for later refits. An unknown direction still shows
// the box and changes the text, but leaves the box where it is and keeps the earlier direction.
void TutorialController::SetText(const std::string& direction, const std::string& term) {
  gk::RectTransform* box = uiTextTut.Get();
  if (box != nullptr) {
    box->gameObject()->SetActive(true);
    gk::Vector2 at;
    if (DirectionAnchor(direction, at)) {
      box->SetAnchoredPosition(at);
      textDirection_ = direction;
      // The fit runs here at once, and LateUpdate repeats it only after the pointer moves or a new
      // target rectangle is set.
      FitTextBox(direction);
    }
  }
  if (gk::Text* t = textTutorial.Get()) t->text = gk::Localization::Get(term);
}

// Finds the button the pointer is showing: the one taken by Hold if there is one, else a foreign
// child at index 1.
gk::GameObject* TutorialController::Pointed() const {
  if (gk::GameObject* b = held_.button.Get()) return b;
  // A screen that moved its button in itself (the summon screen) put it at index 1.
  if (transform().childCount() < 2) return nullptr;
  // With no borrowed button, index 1 may hold one of the pointer's own parts. The loop below rules
  // those out, so the hint is not fitted around the backdrop, hand, text box or tap target.
  gk::GameObject* second = transform().GetChild(1)->gameObject();
  for (gk::Component* own : {static_cast<gk::Component*>(bgChe.Get()), static_cast<gk::Component*>(hand.Get()),
                             static_cast<gk::Component*>(uiTextTut.Get()), static_cast<gk::Component*>(tapTarget.Get())})
    if (own != nullptr && own->gameObject() == second) return nullptr;
  return second;
}

gk::Rect TutorialController::TargetScreenRect() const {
  // A real button wins over a rectangle given through SetTargetRect, because its place is measured
  // fresh on each call.
  if (gk::GameObject* b = Pointed())
    if (auto* rt = b->GetComponent<gk::RectTransform>()) return gk::UI::ScreenRect(*rt);
  if (hasTarget_) return target_;
  // Nothing said: the point the hand shows.
  const auto* self = GetComponent<gk::RectTransform>();
  const gk::Rect at = self != nullptr ? gk::UI::ScreenRect(*self) : gk::Rect{};
  // The last resort is a rectangle of zero size at the pointer's centre: a rect at (100, 50) sized
  // 40 by 20 gives the point (120, 60).
  return {at.x + at.width / 2, at.y + at.height / 2, 0, 0};
}

void TutorialController::SetTargetRect(const gk::Rect& screen) {
  target_ = screen;
  hasTarget_ = true;
  fittedAt_ = {1e30f, 1e30f, 0};  // refit on the next late step
}

// The direction's fixed place suits most targets. Where it leaves the screen it slides inside;
// where it covers the very button it points at (a tall button, a target near an edge), the box
// moves beside the target instead: the asked side first, then the opposite side, then the other
// two, slid along that side to stay on screen. With no side free, the slid place stands.
void TutorialController::FitTextBox(const std::string& direction) {
  gk::RectTransform* box = uiTextTut.Get();
  if (box == nullptr) return;
  // The rectangles below are measured from the layout, so it has to be current first.
  gk::UI::UpdateLayout();
  fittedAt_ = transform().position();
  const gk::Rect now = gk::UI::ScreenRect(*box);
  const gk::Rect target = TargetScreenRect();
  const float g = kBoxGap, w = now.width, h = now.height;
  const float sw = static_cast<float>(gk::Screen::width), sh = static_cast<float>(gk::Screen::height);
  // Half a pixel of slack keeps rounding from moving a box that just touches the edge of the
  // screen.
  auto inside = [&](gk::Rect r) { return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= sw + 0.5f && r.y + r.height <= sh + 0.5f; };
  // Two rectangles are apart as soon as one lies fully to one side of the other; touching edges
  // count as apart, again with half a pixel of slack.
  auto apart = [&](gk::Rect r) {
    return r.x >= target.x + target.width - 0.5f || r.x + r.width <= target.x + 0.5f ||
           r.y >= target.y + target.height - 0.5f || r.y + r.height <= target.y + 0.5f;
  };
  // A box larger than the screen makes hi smaller than lo, which std::clamp does not allow. The
  // low edge is used then, so the start of the box stays visible.
  auto slide = [](float v, float lo, float hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
  gk::Rect chosen = now;
  if (!inside(now) || !apart(now)) {
    // The corner that centres the box on the target: for a target at x 100 of width 80 and a box
    // of width 200, cx is 140 - 100 = 40.
    const float cx = target.x + target.width / 2 - w / 2, cy = target.y + target.height / 2 - h / 2;
    // Screen y grows upward here, so the place above starts at the target's top edge plus the gap.
    // Each of the four places slides along one axis only; the other axis is fixed by the target,
    // so a place may still fall off the screen and is tested below.
    const gk::Rect up{slide(cx, g, sw - g - w), target.y + target.height + g, w, h};
    const gk::Rect down{slide(cx, g, sw - g - w), target.y - g - h, w, h};
    const gk::Rect right{target.x + target.width + g, slide(cy, g, sh - g - h), w, h};
    const gk::Rect left{target.x - g - w, slide(cy, g, sh - g - h), w, h};
    std::vector<gk::Rect> order;
    // The asked side comes first and its opposite second. Any name other than these three takes
    // the order for "up".
    if (direction == "down") order = {down, up, right, left};
    else if (direction == "right") order = {right, left, up, down};
    else if (direction == "left") order = {left, right, up, down};
    else order = {up, down, right, left};
    // The fixed place slid inside the screen keeps its side when that clears the target.
    const gk::Rect slid{slide(now.x, g, sw - g - w), slide(now.y, g, sh - g - h), w, h};
    chosen = slid;
    if (!apart(slid))
      for (const gk::Rect& r : order)
        if (inside(r) && apart(r)) {
          chosen = r;
          break;
        }
  }
  // Leaving early keeps a box that already fits exactly where its direction put it.
  if (chosen.x == now.x && chosen.y == now.y) return;
  // Screen pixels back to the box's own units (the pointer may sit under a scaled parent).
  const gk::Vector2 local = box->size();
  // kx and ky are screen pixels per unit of the box. A box 200 units wide that covers 300 pixels
  // gives 1.5, so a move of 30 pixels becomes 20 units. A size of zero falls back to 1 to avoid
  // dividing by zero.
  const float kx = local.x > 0 ? w / local.x : 1, ky = local.y > 0 ? h / local.y : 1;
  gk::Vector2 at = box->anchoredPosition;
  at.x += (chosen.x - now.x) / (kx != 0 ? kx : 1);
  at.y += (chosen.y - now.y) / (ky != 0 ? ky : 1);
  box->SetAnchoredPosition(at);
}

void TutorialController::Settext(const std::string& direction, int idText) {
  SetText(direction, kTextPrefixBattle + std::to_string(idText));
}

void TutorialController::SettextMain(const std::string& direction, int idText) {
  SetText(direction, kTextPrefixMenu + std::to_string(idText));
}

void TutorialController::LogEvent(int step_id) { GameManager::LogTutorialComplete(step_id); }

// [SECTION] The step

void TutorialController::OnclickTutorial() {
  // Taps are ignored until the pointer has started, and again once it is on its way out.
  if (!isStart || gameObject()->IsDestroying()) return;
  // One row per pointer and frame: a second finger or a queued tap waits for what the first showed.
  if (lastRowFrame_ == gk::Time::frameCount) return;
  // The row is looked up once, before any action runs. Actions may change the stage or the step,
  // yet the rest of this row still runs, and the new values count from the next tap.
  const TutorialRow* row = TutorialSteps::Find(TutorialSteps::ReadStage(), GameManager::tutorialNoSave);
  if (row == nullptr) return;
  // The frame is marked before the actions run, so a tap that arrives from inside one of them is
  // turned away as well.
  lastRowFrame_ = gk::Time::frameCount;
  // An action can destroy this very object, so the loop checks this local reference and touches no
  // member once it reads null.
  gk::Ref<gk::GameObject> self(gameObject());
  for (const TutorialAction& a : row->actions) {
    // A missing screen ends the row here. Actions already done stay done, and the pointer stays in
    // place even if the row would have removed it.
    if (!Perform(a)) return;
    if (self.Get() == nullptr) return;  // an action took the pointer away with its screen
  }
  if (!row->destroyed) return;
  // The button is still a child of the pointer and would be destroyed with it, so it has to go
  // home first.
  ReturnHeld();
  gk::Destroy(gameObject());
}

// Carries out one action: the outer switch picks the screen the action belongs to, the inner one
// the call on it. It returns false only when that screen is not bound, which makes OnclickTutorial
// stop the row.
bool TutorialController::Perform(const TutorialAction& a) {
  using Op = TutorialOp;
  switch (TutorialSteps::ScreenOf(a.op)) {
    case TutorialScreen::None:
      switch (a.op) {
        // Step and Stage write the shared progress values directly, so their place within a row
        // matters to the actions after them.
        case Op::Step: GameManager::tutorialNoSave = a.value; break;
        case Op::Stage: GameManager::tutorial = a.value; break;
        case Op::Unstop: GameManager::isStop = false; break;
        case Op::Log: LogEvent(a.value); break;
        default: break;
      }
      return true;
    case TutorialScreen::Hub: {
      TutorialHub* h = Need(main, a);
      if (h == nullptr) return false;
      switch (a.op) {
        case Op::HubOnclickFight: h->OnclickFight(); break;
        case Op::HubBtnSummonComeBack: h->BtnSummonComeBack(); break;
        case Op::HubOnclickSummon: h->OnclickSummon(); break;
        case Op::HubBtnHeroComeBack: h->BtnHeroComeBack(); break;
        case Op::HubOnclickHero: h->OnclickHero(); break;
        default: break;
      }
      return true;
    }
    case TutorialScreen::Summon: {
      SummonTutorial* s = Need(summonHero, a);
      if (s == nullptr) return false;
      switch (a.op) {
        case Op::SummonHeroTut: s->OnclickSummonHeroTut(); break;
        case Op::SummonEquipmentTut: s->OnclickSummonEquipmentTut(); break;
        case Op::SummonMaterialTut: s->OnclickSummonMaterialTut(); break;
        case Op::SummonBackTut: s->OnclickBackTut(); break;
        default: break;
      }
      return true;
    }
    case TutorialScreen::HeroList: {
      TutorialHeroList* l = Need(systemHero, a);
      if (l == nullptr) return false;
      switch (a.op) {
        case Op::ListOnclickWarrior: l->OnclickWarrior(); break;
        case Op::ListBtnWarriorComeBack: l->BtnWarriorComeBack(); break;
        case Op::ListOnclickBackTutorial: l->OnclickBackTutorial(); break;
        default: break;
      }
      return true;
    }
    case TutorialScreen::HeroDetail: {
      TutorialHeroDetail* d = Need(infoHero, a);
      if (d == nullptr) return false;
      switch (a.op) {
        case Op::DetailShowLevelUp: d->OnclickShowLevelUp(); break;
        case Op::DetailLevelUp: d->OnclickLevelUp(); break;
        case Op::DetailItems: d->OnclickItems(a.value); break;
        case Op::DetailEquipItemTutorial: d->OnclickEquipItemTutorial(); break;
        case Op::DetailSkillHero: d->OnclickSkillHero(); break;
        case Op::DetailUpgradeSkill: d->OnclickUpgradeSkill(a.value); break;
        case Op::DetailClose: d->OnClickClose(); break;
        case Op::DetailComeBack: d->BtnComeBack(a.value); break;
        default: break;
      }
      return true;
    }
    case TutorialScreen::WorldMap: {
      TutorialWorldMap* m = Need(selectMap, a);
      if (m == nullptr) return false;
      m->OnclickMap(a.value);
      return true;
    }
    case TutorialScreen::StageButton: {
      TutorialStageButton* s = Need(stageCon, a);
      if (s == nullptr) return false;
      // Any operation of this screen other than StageOnclickMySelf sends the button back.
      if (a.op == Op::StageOnclickMySelf) s->OnclickMySelf();
      else s->BtnComeBack();
      return true;
    }
    case TutorialScreen::StagePanel: {
      TutorialStagePanel* p = Need(infoStage, a);
      if (p == nullptr) return false;
      // This screen has a single call, so the operation is not examined; a new one for the stage
      // panel would need a switch here.
      p->OnclickBattle();
      return true;
    }
    case TutorialScreen::Battle: {
      TutorialBattleSteps* b = Need(tutorialGamePlay, a);
      if (b == nullptr) return false;
      switch (a.op) {
        case Op::BattleShowGrid: b->ShowGrid(); break;
        case Op::BattleOnclickStartWave: b->OnclickStartWave(); break;
        case Op::BattleUpgradeSeen: b->UpgradeSeen(); break;
        case Op::BattleShowTutSpawnSword: b->ShowTutSpawnSword(); break;
        case Op::BattleConfirmSpawnSoldier: b->ConfirmSpawnSoldier(a.value); break;
        case Op::BattleSpawnSword: b->SpawnSword(); break;
        case Op::BattleShowTutSpawnArcher: b->ShowTutSpawnArcher(); break;
        case Op::BattleSpawnArcher: b->SpawnArcher(); break;
        case Op::BattleShowTutSpawnWitch: b->ShowTutSpawnWitch(); break;
        case Op::BattleSpawnWitch: b->SpawnWitch(); break;
        case Op::BattleShowTutUpgradeArcher: b->ShowTutUpgradeArcher(); break;
        case Op::BattleConfirmUpgradeSoldier: b->ConfirmUpgradeSoldier(); break;
        case Op::BattleSpawnArcherUpgrade: b->SpawnArcherUpgrade(); break;
        case Op::BattleRunNextWave: b->RunNextWave(); break;
        case Op::BattleReadyForTutHero: b->ReadyForTutHero(); break;
        case Op::BattleShowTutSpawnHero: b->ShowTutSpawnHero(); break;
        case Op::BattleSwapHero: b->SwapHero(); break;
        case Op::BattleConfirmSpawnHero: b->ConfirmSpawnHero(); break;
        case Op::BattleSpawnHero: b->SpawnHero(); break;
        case Op::BattleShowTutUpgradeSeen: b->ShowTutUpgradeSeen(); break;
        case Op::BattleShowTutSpawnDefense: b->ShowTutSpawnDefense(); break;
        case Op::BattleConfirmSpawnDefense: b->ConfirmSpawnDefense(); break;
        case Op::BattleSpawnDefense: b->SpawnDefense(); break;
        case Op::BattleShowTutSpawnBuffHp: b->ShowTutSpawnBuffHp(); break;
        case Op::BattleSpawnBuff: b->SpawnBuff(); break;
        case Op::BattleShowTutUpgradePriest: b->ShowTutUpgradePriest(); break;
        case Op::BattleSpawnBuffHpUpgrade: b->SpawnBuffHpUpgrade(); break;
        default: break;
      }
      return true;
    }
  }
  return true;
}

// [SECTION] Placement

TutorialController* TutorialController::PointAt(gk::Transform* parent, gk::Vector3 world) {
  // Checked up front so that a missing template gives a clear message and a null pointer, not a
  // failed creation.
  if (!gk::Templates::Exists(kTemplate)) {
    gk::LogError(std::string("Tutorial: the pointer template '") + kTemplate + "' is missing; no pointer");
    return nullptr;
  }
  gk::GameObject* go = gk::Instantiate(kTemplate, parent);
  if (go == nullptr) return nullptr;
  go->transform().localScale = {1, 1, 1};
  // The world position is set after parenting, so the pointer lands on the target wherever the
  // parent sits.
  go->transform().SetPosition(world);
  auto* con = go->GetComponent<TutorialController>();
  if (con == nullptr) {
    gk::LogError(std::string("Tutorial: '") + kTemplate + "' has no TutorialController");
    // The half-made object is removed, and con is null at this point, so the caller gets null as
    // for the other failures.
    gk::Destroy(go);
  }
  return con;
}

TutorialController* TutorialController::Point(gk::Transform* parent, gk::GameObject* target, Form form, int step,
                                              const std::function<void(TutorialController&)>& bind) {
  if (target == nullptr) {
    gk::LogError("Tutorial: the button to point at is missing; no pointer");
    return nullptr;
  }
  // The target's position is read before Hold moves the target under the pointer.
  TutorialController* con = PointAt(parent, target->transform().position());
  if (con == nullptr) return nullptr;
  // A negative step leaves the current one alone. The step is set before bind runs, so the
  // callback already sees the new value.
  if (step >= 0) GameManager::tutorialNoSave = step;
  if (bind) bind(*con);
  // Holding comes last: the pointer is already placed and bound when the button's click is
  // redirected, and Hold's tap area replaces the one a battle binding sets.
  con->Hold(target, form);
  return con;
}

TutorialController* TutorialController::PointOnce(gk::Ref<gk::GameObject>& tu, gk::Transform* parent,
                                                  gk::GameObject* target, Form form, int step,
                                                  const std::function<void(TutorialController&)>& bind) {
  // A pointer that is being destroyed counts as gone, so the next one can appear in the same
  // frame. Null is returned both when one is already shown and when creation fails, so callers
  // cannot tell the two apart.
  if (gk::GameObject* shown = tu.Get(); shown != nullptr && !shown->IsDestroying()) return nullptr;
  TutorialController* con = Point(parent, target, form, step, bind);
  // A failed attempt clears tu, which leaves the way open for a later call to try again.
  tu = con != nullptr ? con->gameObject() : nullptr;
  return con;
}

void TutorialController::ComeBack(gk::GameObject* button, gk::GameObject* home) {
  if (button == nullptr || home == nullptr) return;
  // The button keeps its world position and gets scale 1. ReturnHeld differs: it restores the
  // sibling index, local position and scale that Hold saved.
  button->transform().SetParent(&home->transform(), true);
  button->transform().localScale = {1, 1, 1};
}

// Moves the button under the pointer and redirects its click. Listener swaps the button's
// listeners for OnclickTutorial; any other form switches the button off and leaves the taps to the
// tap target.
void TutorialController::Hold(gk::GameObject* button, Form form) {
  if (button == nullptr) return;
  gk::Transform& t = button->transform();
  // Everything needed for the way back is saved before the button moves, since SetParent changes
  // the parent, index and local values.
  held_.button = button;
  held_.home = t.parent() != nullptr ? t.parent()->gameObject() : nullptr;
  held_.index = t.GetSiblingIndex();
  held_.position = t.localPosition;
  held_.scale = t.localScale;
  held_.form = form;
  t.SetParent(&transform(), true);
  // Index 1 is where Pointed expects a borrowed button, and it keeps the button behind the
  // pointer's later children.
  t.SetSiblingIndex(1);
  t.localScale = {1, 1, 1};
  if (auto* btn = button->GetComponent<gk::Button>()) {
    if (form == Form::Listener) {
      // The real listeners are set aside, so a tap runs the tutorial row and not the button's
      // usual action. OnDestroy puts them back.
      held_.ownClick = btn->onClick;
      btn->onClick = gk::UIEvent<>{};
      btn->onClick.AddListener(gk::Bind(this, &TutorialController::OnclickTutorial));
    } else {
      held_.wasInteractable = btn->interactable;
      btn->interactable = false;
    }
  }
  // The tap target covers the button, so a finger anywhere on it reaches the pointer.
  if (gk::RectTransform* tap = tapTarget.Get()) {
    // As the last sibling the tap target lies on top and receives the touch first. Its place and
    // size are copied from the button after the move, when both share the pointer as parent.
    tap->transform().SetAsLastSibling();
    tap->SetAnchoredPosition({t.localPosition.x, t.localPosition.y});
    if (auto* rt = button->GetComponent<gk::RectTransform>()) tap->SetSizeDelta(rt->sizeDelta);
  }
}

void TutorialController::ReturnHeld() {
  gk::GameObject* b = held_.button.Get();
  gk::GameObject* home = held_.home.Get();
  // If an action such as a screen's come-back call has already moved the button elsewhere, its new
  // place is left alone.
  if (b == nullptr || home == nullptr || b->transform().parent() != &transform()) return;
  // World position is not kept here, because the saved local position and scale are put back right
  // after. held_.button stays set, since OnDestroy still needs it to restore the click behaviour.
  b->transform().SetParent(&home->transform(), false);
  b->transform().SetSiblingIndex(held_.index);
  b->transform().localPosition = held_.position;
  b->transform().localScale = held_.scale;
}
