/*
 * Draws the hero list and its cards, and routes a tap on a card to the hero detail. A card finds
 * its own record when it wakes and draws its lock state, stars, name and red point from it. Its
 * tap passes the record and the card itself to the list, which keeps the card in buttonHero so
 * that later refresh calls know which one to redraw. The list shows its first tab at once, but the
 * tutorial pointer waits until the board has slid in. From then on the list and the open detail
 * take turns moving the tutorial along.
 */
#include "menu/heroes/SystemHeroController.h"

#include "menu/heroes/HeroPaths.h"
#include "menu/heroes/HeroRules.h"
#include "menu/heroes/InfoHero.h"
#include "menu/hub/MainController.h"
#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialSteps.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Widgets.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"
#include "state/ui/Names.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// SetParent with false keeps the child's local values instead of its world pose, and these are
// then overwritten. A rect also gets its anchored position zeroed, so it sits on its anchors.
void PlaceUnder(gk::GameObject* child, gk::Transform* parent, gk::Vector3 scale) {
  if (child == nullptr) return;
  child->transform().SetParent(parent, false);
  child->transform().localScale = scale;
  child->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = child->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

}  // namespace

// [SECTION] Card

void ButtonHeroController::Awake() {
  // The order matters: the red point is worked out from infoHero, which SetInfoHero fills.
  SetInfoHero();
  SetPointRedHero();
}

// Can run again on a live card, through SetInfoAgain, to pick up a changed record. A missing
// record is logged and takes the locked branch. The name is still written, as it comes from the
// three ids and not from the record.
void ButtonHeroController::SetInfoHero() {
  infoHero = DataController::GetInfoHeroByType(typeClass, typeInClass, tier);
  if (infoHero == nullptr) {
    gk::LogError("Hero list: no hero record " + std::to_string(typeClass) + "_" + std::to_string(typeInClass) + "_" +
                 std::to_string(tier) + "; its card shows locked");
  }
  if (infoHero != nullptr && infoHero->isUnlock != 0) {
    Unlock();
    SetStar();
  } else {
    SystemHeroController* list = systemHero.Get();
    // Cards share the list's grey material; a card without a list falls back to Grey() itself.
    if (gk::Image* icon = iconSoldier.Get()) icon->material = list != nullptr ? list->materialGray : gk::Material::Grey();
    Show(connect, false);
  }
  if (gk::Text* t = textName.Get())
    t->text = Names::Hero(typeClass, typeInClass, tier);
}

void ButtonHeroController::Unlock() {
  // Takes off the grey material that a locked card was given.
  if (gk::Image* icon = iconSoldier.Get()) icon->material = nullptr;
  Show(connect, true);
}

// The old stars go before the new ones are made, so a repeated call doesn't add a second set. A
// hero with no stars returns before that and leaves the row as it is.
void ButtonHeroController::SetStar() {
  SystemHeroController* list = systemHero.Get();
  if (infoHero == nullptr || infoHero->star <= 0 || list == nullptr) return;
  DeleteChild();
  const HeroRules::Stars s = HeroRules::StarDisplay(infoHero->star);
  for (int i = 0; i < s.yellow; ++i) InstanceStar(list->star);
  for (int i = 0; i < s.blue; ++i) InstanceStar(list->starBlue);
}

void ButtonHeroController::DeleteChild() {
  gk::GameObject* content = contentStar.Get();
  if (content == nullptr) return;
  for (int i = 0; i < content->transform().childCount(); ++i) {
    gk::GameObject* child = content->transform().GetChild(i)->gameObject();
    // Out of the row at once, so the new stars are the only ones counted from now on.
    child->SetActive(false);
    gk::Destroy(child);
  }
  // Detaching waits until the loop is over: taking children out inside it would shift the indexes
  // and skip some.
  content->transform().DetachChildren();
}

void ButtonHeroController::InstanceStar(const std::string& path) {
  if (gk::GameObject* go = gk::Instantiate(path)) SetTransformStar(go->transform());
}

void ButtonHeroController::SetTransformStar(gk::Transform& t) {
  gk::GameObject* content = contentStar.Get();
  if (content == nullptr) return;
  t.SetParent(&content->transform(), false);
  t.localScale = {1, 1, 1};
}

// A tier 1 card returns early and keeps the red point its template gave it. The list's own count
// skips tier 1 too.
void ButtonHeroController::SetPointRedHero() {
  if (tier == 1) return;
  Show(pointRed, infoHero != nullptr && (checkMaterial(HeroStat{}) || checkAwake()));
}

bool ButtonHeroController::checkMaterial(const HeroStat&) const {
  return infoHero != nullptr && HeroRules::LevelReady(*infoHero, 9);
}

bool ButtonHeroController::checkAwake() const { return infoHero != nullptr && HeroRules::AwakeReady(*infoHero, 4); }

void ButtonHeroController::OnclickMySeft() {
  // Passes this card along, so the list can redraw it after the detail has changed the hero.
  if (SystemHeroController* list = systemHero.Get()) list->OnclickSoldier(&transform(), infoHero, this);
}

// [SECTION] List

void SystemHeroController::SetParam(gk::Transform* pointParent, MainController* main) {
  HubScreen::SetParam(pointParent, main);
}

// Falls back to the list's own parent when the hub gave no pop-up parent or it is gone.
gk::Transform* SystemHeroController::pointParent() const {
  if (gk::Transform* p = PointParent()) return p;
  return transform().parent();
}

void SystemHeroController::Click() const {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void SystemHeroController::Start() {
  AnimStart();
  // Goes through the tap handler, so opening the list also plays the click sound.
  OnclickBtnAll(0);
  SetPointRedHero();
}

// The pointer check is the slide's completion call, since the card it points at moves with the
// board until then.
void SystemHeroController::AnimStart() { slide_.In(board.Get(), this, gk::Bind(this, &SystemHeroController::CheckTutorial)); }

void SystemHeroController::OnclickBtnAll(int tab) {
  Click();
  // A bad index leaves tab_ and the panels on the tab shown before.
  if (tab < 0 || tab >= kTabs) {
    gk::LogError("Hero list: no tab " + std::to_string(tab));
    return;
  }
  tab_ = tab;
  for (int i = 0; i < kTabs; ++i) {
    Show(btnOn[i], i == tab);
    Show(btnOFF[i], i != tab);
    Show(systemAll[i], i == tab);
  }
}

bool SystemHeroController::checkMaterial(const HeroStat&, const HeroInfo& hero) const {
  return HeroRules::LevelReady(hero, 11);
}

bool SystemHeroController::checkAwake(const HeroInfo& hero) const { return HeroRules::AwakeReady(hero, 9); }

// Counts the ready heroes per class, then sets every tab's point, on or off. With two ready heroes
// in class 2 and none elsewhere, count[2] is 2 and only pointRed[2] shows. The class range check
// comes first because typeClass indexes the array.
void SystemHeroController::SetPointRedHero() {
  std::array<int, kTabs> count{};
  for (const auto& h : DataController::ListHeroInfo) {
    if (h == nullptr || h->tier == 1 || h->typeClass < 0 || h->typeClass >= kTabs) continue;
    if (checkMaterial(HeroStat{}, *h) || checkAwake(*h)) ++count[h->typeClass];
  }
  for (int i = 0; i < kTabs; ++i) Show(pointRed[i], count[i] > 0);
}

// Touches only the card tapped last; nothing happens when there is none or it is gone.
void SystemHeroController::SetButtonHero() {
  if (ButtonHeroController* b = buttonHero.Get()) b->SetPointRedHero();
}

void SystemHeroController::UnlockHero() {
  if (ButtonHeroController* b = buttonHero.Get()) b->Unlock();
}

void SystemHeroController::SetInfoAgain() {
  if (ButtonHeroController* b = buttonHero.Get()) b->SetInfoHero();
}

void SystemHeroController::OnclickSoldier(gk::Transform* card, std::shared_ptr<HeroInfo> hero,
                                          ButtonHeroController* button) {
  // Once the board slides out this screen is about to be destroyed, so no new detail may be tied
  // to it.
  if (slide_.closing()) return;
  if (hero == nullptr) {
    gk::LogError("Hero list: the card has no hero record; no detail opens");
    return;
  }
  // One detail at a time: a second or queued tap while one is open opens nothing more.
  if (gk::Transform* parent = pointParent()) {
    for (int i = 0; i < parent->childCount(); ++i) {
      gk::GameObject* child = parent->GetChild(i)->gameObject();
      // A detail that is already closing or being destroyed doesn't count, so the next tap isn't
      // lost to it.
      if (auto* open = child->GetComponent<InfoHero>(); open != nullptr && !child->IsDestroying() && !open->closed())
        return;
    }
  }
  // Set only after the guards, so a refused tap can't redirect the open detail's refreshes to
  // another card.
  buttonHero = button;
  Click();
  if (gk::GameObject* sel = selected.Get(); sel != nullptr && card != nullptr) {
    sel->SetActive(true);
    // One marker serves all cards and is moved under the tapped one.
    PlaceUnder(sel, card, {1, 1, 1});
  }
  gk::GameObject* go = gk::Instantiate(HeroPaths::kInfoHero, pointParent());
  if (go == nullptr) return;
  if (auto* info = go->GetComponent<InfoHero>()) info->SetInfoHero(hero, pointParent(), this);
  else gk::LogError(std::string("Hero list: '") + HeroPaths::kInfoHero + "' has no InfoHero");
  Setchild(go);
}

void SystemHeroController::Setchild(gk::GameObject* child) {
  // Only x is scaled by the aspect ratio; y and z stay 1.
  PlaceUnder(child, pointParent(), {GameManager::aspectRatio, 1, 1});
}

void SystemHeroController::OnclickBack() {
  Click();
  AnimEnd();
}

void SystemHeroController::AnimEnd() {
  slide_.Out(board.Get(), this, main_handle());
}

void SystemHeroController::BtnWarriorComeBack() {
  // True keeps the card's world position, so it doesn't jump when it returns to the list.
  if (ButtonHeroController* b = buttonWarrior.Get()) b->transform().SetParent(&transform(), true);
}

void SystemHeroController::OnclickWarrior() {
  // Uses the normal tap path, so the closing and single-detail guards hold here as well.
  if (ButtonHeroController* b = buttonWarrior.Get()) b->OnclickMySeft();
}

void SystemHeroController::OnclickBackTutorial() {
  // The hub moves on to its next tutorial step first; the list then goes without a slide-out.
  if (MainController* m = main()) m->TutorialSelectMap();
  gk::Destroy(gameObject());
}

// [SECTION] Tutorial

void SystemHeroController::CheckTutorial() {
  const int stage = TutorialSteps::ReadStage();
  // These are the stages InfoHero::ProgressTutorial continues: the list only leads to the
  // warrior's card, and the detail picks the step by stage.
  if (stage >= 4 && stage <= 6) TutorialTapToWarrior();
}

void SystemHeroController::TutorialTapToWarrior() {
  ButtonHeroController* warrior = buttonWarrior.Get();
  ShowTutorial(warrior != nullptr ? warrior->gameObject() : nullptr, 1);
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("down", 9);
}

// Reached from step 6 of InfoHero::BtnComeBack, once the detail's own back button has been used.
void SystemHeroController::TutorialBack() { ShowTutorial(btnBack.Get(), 11); }

void SystemHeroController::ShowTutorial(gk::GameObject* target, int step) {
  tutorialCon = TutorialController::Point(pointParent(), target, TutorialController::Form::Overlay, step,
                                          [this](TutorialController& con) { con.HeroTut(this); });
}
