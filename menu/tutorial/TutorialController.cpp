#include "menu/tutorial/TutorialController.h"

#include "battle/scene/UIGamePlayController.h"
#include "battle/tutorial/TutorialGamePlay.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/UiTweens.h"
#include "state/GameManager.h"

namespace {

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
  void Do(void (TutorialGamePlay::*act)()) {
    if (TutorialGamePlay* t = t_.Get()) (t->*act)();
  }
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

void TutorialController::OnDestroy() {
  handLoop_.Kill();
  // The button the pointer held answers as before: its own listeners, or its taps, come back.
  gk::GameObject* b = held_.button.Get();
  if (b == nullptr) return;
  if (auto* btn = b->GetComponent<gk::Button>()) {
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
void TutorialController::WindowStageTut(gk::Component* window) {
  windowStage = window;
  Arm();
}
void TutorialController::TutorialGamePlayTut(TutorialGamePlay* tutorial) {
  battleLessons_ = tutorial != nullptr ? std::make_unique<BattleLessons>(tutorial) : nullptr;
  tutorialGamePlay.Set(battleLessons_.get(), tutorial);
  ClearBackground();
  Arm();
}

void TutorialController::BattleTut(TutorialBattleSteps* battle) {
  tutorialGamePlay.Set(battle);
  ClearBackground();
  Arm();
}
void TutorialController::UIGamePlayTut(gk::Component* screen) {
  uiGamePlay = screen;
  ClearBackground();
  Arm();
}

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
  static const Entry kDirections[] = {{"up", {0, 140}}, {"down", {0, -115}}, {"right", {190, 0}}, {"left", {-140, 0}}};
  for (const Entry& e : kDirections)
    if (direction == e.name) {
      out = e.at;
      return true;
    }
  return false;
}

void TutorialController::SetText(const std::string& direction, const std::string& term) {
  gk::RectTransform* box = uiTextTut.Get();
  if (box != nullptr) {
    box->gameObject()->SetActive(true);
    gk::Vector2 at;
    if (DirectionAnchor(direction, at)) box->SetAnchoredPosition(at);
  }
  if (gk::Text* t = textTutorial.Get()) t->text = gk::Localization::Get(term);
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
  if (!isStart || gameObject()->IsDestroying()) return;
  // One row per pointer and frame: a second finger or a queued tap waits for what the first showed.
  if (lastRowFrame_ == gk::Time::frameCount) return;
  const TutorialRow* row = TutorialSteps::Find(TutorialSteps::ReadStage(), GameManager::tutorialNoSave);
  if (row == nullptr) return;
  lastRowFrame_ = gk::Time::frameCount;
  gk::Ref<gk::GameObject> self(gameObject());
  for (const TutorialAction& a : row->actions) {
    if (!Perform(a)) return;
    if (self.Get() == nullptr) return;  // an action took the pointer away with its screen
  }
  if (!row->destroyed) return;
  ReturnHeld();
  gk::Destroy(gameObject());
}

bool TutorialController::Perform(const TutorialAction& a) {
  using Op = TutorialOp;
  switch (TutorialSteps::ScreenOf(a.op)) {
    case TutorialScreen::None:
      switch (a.op) {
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
      if (a.op == Op::StageOnclickMySelf) s->OnclickMySelf();
      else s->BtnComeBack();
      return true;
    }
    case TutorialScreen::StagePanel: {
      TutorialStagePanel* p = Need(infoStage, a);
      if (p == nullptr) return false;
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
  if (!gk::Templates::Exists(kTemplate)) {
    gk::LogError(std::string("Tutorial: the pointer template '") + kTemplate + "' is missing; no pointer");
    return nullptr;
  }
  gk::GameObject* go = gk::Instantiate(kTemplate, parent);
  if (go == nullptr) return nullptr;
  go->transform().localScale = {1, 1, 1};
  go->transform().SetPosition(world);
  auto* con = go->GetComponent<TutorialController>();
  if (con == nullptr) {
    gk::LogError(std::string("Tutorial: '") + kTemplate + "' has no TutorialController");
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
  TutorialController* con = PointAt(parent, target->transform().position());
  if (con == nullptr) return nullptr;
  if (step >= 0) GameManager::tutorialNoSave = step;
  if (bind) bind(*con);
  con->Hold(target, form);
  return con;
}

TutorialController* TutorialController::PointOnce(gk::Ref<gk::GameObject>& tu, gk::Transform* parent,
                                                  gk::GameObject* target, Form form, int step,
                                                  const std::function<void(TutorialController&)>& bind) {
  if (gk::GameObject* shown = tu.Get(); shown != nullptr && !shown->IsDestroying()) return nullptr;
  TutorialController* con = Point(parent, target, form, step, bind);
  tu = con != nullptr ? con->gameObject() : nullptr;
  return con;
}

void TutorialController::ComeBack(gk::GameObject* button, gk::GameObject* home) {
  if (button == nullptr || home == nullptr) return;
  button->transform().SetParent(&home->transform(), true);
  button->transform().localScale = {1, 1, 1};
}

void TutorialController::Hold(gk::GameObject* button, Form form) {
  if (button == nullptr) return;
  gk::Transform& t = button->transform();
  held_.button = button;
  held_.home = t.parent() != nullptr ? t.parent()->gameObject() : nullptr;
  held_.index = t.GetSiblingIndex();
  held_.position = t.localPosition;
  held_.scale = t.localScale;
  held_.form = form;
  t.SetParent(&transform(), true);
  t.SetSiblingIndex(1);
  t.localScale = {1, 1, 1};
  if (auto* btn = button->GetComponent<gk::Button>()) {
    if (form == Form::Listener) {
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
    tap->transform().SetAsLastSibling();
    tap->SetAnchoredPosition({t.localPosition.x, t.localPosition.y});
    if (auto* rt = button->GetComponent<gk::RectTransform>()) tap->SetSizeDelta(rt->sizeDelta);
  }
}

void TutorialController::ReturnHeld() {
  gk::GameObject* b = held_.button.Get();
  gk::GameObject* home = held_.home.Get();
  if (b == nullptr || home == nullptr || b->transform().parent() != &transform()) return;
  b->transform().SetParent(&home->transform(), false);
  b->transform().SetSiblingIndex(held_.index);
  b->transform().localPosition = held_.position;
  b->transform().localScale = held_.scale;
}
