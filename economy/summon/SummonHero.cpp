/*
 * Runs the summon screen: it takes a price or a free turn, opens the panel that draws the cards,
 * and leads the player through the tutorial's summon steps. A tap goes through Paid or Free, which
 * check first and then reach Open; Open hands numberSummon to the panel, so that field must be set
 * beforehand. The tracked panel and closing_ together make Busy, which refuses further paid and
 * free summons. For the tutorial, ShowPointer lends a button to the pointer and btnComeBack
 * returns it to the place kept in homes_.
 */
#include "economy/summon/SummonHero.h"

#include "economy/summon/InfoSummon.h"
#include "economy/summon/SummonPaths.h"
#include "menu/hub/MainController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Widgets.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/sound/AudioController.h"
#include "state/ui/UiKit.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// A kind outside the counter table counts as having no free summons, so callers need no range
// check of their own.
int FreeLeft(int kind) {
  const auto& left = GameManager::key_freeSummon;
  return kind >= 0 && kind < static_cast<int>(left.size()) ? left[static_cast<size_t>(kind)] : 0;
}

bool ValidSize(int id) { return id == 0 || id == 1; }

}  // namespace

// [SECTION] Start-up and the frame step

void SummonHero::Start() {
  // The add buttons act only through the main controller, so they are hidden when the screen runs
  // without one.
  const bool hub = main() != nullptr;
  Show(btnAddKey, hub);
  Show(btnAddCoin, hub);
  SetBtnSummonFree();
  gk::RectTransform* b = board.Get();
  if (b == nullptr) {
    gk::LogError("SummonHero: no board to slide in");
    ProgressTutorial();
    return;
  }
  // The tutorial waits for the slide to end because ShowPointer copies a button's world position
  // just once; taken in mid-slide, it would be out of place afterwards.
  slide_ = gk::DOAnchorPosX(b, 0, kSlideSeconds).SetEase(gk::Ease::OutSine).SetLink(this).OnComplete([this] {
    ProgressTutorial();
  });
}

// Both totals are read afresh each frame, so a price paid or a reward granted shows up without
// anyone notifying this screen.
void SummonHero::Update() {
  if (gk::Text* t = textKey.Get()) t->text = std::to_string(GameManager::totalKeySummon);
  if (gk::Text* t = textCoin.Get()) t->text = std::to_string(GameManager::totalCoin);
}

// [SECTION] Checks shared by every summon

gk::Transform* SummonHero::Point() {
  if (gk::Transform* p = PointParent()) return p;
  gk::Transform* parent = transform().parent();
  return parent != nullptr ? parent : &transform();
}

// A panel already marked for destruction counts as closed, even if its object has not gone yet.
InfoSummon* SummonHero::OpenPanel() const {
  gk::GameObject* go = panel_.Get();
  return go != nullptr && !go->IsDestroying() ? go->GetComponent<InfoSummon>() : nullptr;
}

bool SummonHero::Busy() const { return closing_ || OpenPanel() != nullptr; }

void SummonHero::PanelClosed(const InfoSummon* panel) {
  // Only the tracked panel can clear the reference, so a late call from an older one cannot make
  // the screen forget its successor.
  if (panel != nullptr && OpenPanel() == panel) panel_.Reset();
}

// With 100 places and 92 items this allows 8 more but not 10.
bool SummonHero::BagHas(int places) const {
  return GameManager::totalSlotBag - DataController::GetSlotInItem() >= places;
}

void SummonHero::Toast(const std::string& term) { GameManager::ShowNotification(gk::Localization::Get(term), Point()); }

void SummonHero::NotificationBagFull() { Toast("Notification/Notifice_BagFull"); }

// [SECTION] Paid and free summons

void SummonHero::OnclickSummonHero(int id) { Paid(SummonKind::kHero, id); }
void SummonHero::OnclickSummonEquipment(int id) { Paid(SummonKind::kEquipment, id); }
void SummonHero::OnclickSummonMaterial(int id) { Paid(SummonKind::kMaterial, id); }

// Every check that costs nothing stands ahead of the currency step, so a refusal for an open
// panel, a bad size, a full bag or a missing template leaves the balance as it was.
void SummonHero::Paid(int kind, int id) {
  if (Busy()) return;
  if (!ValidSize(id)) {
    gk::LogError("SummonHero: size index " + std::to_string(id) + " is neither 0 nor 1; nothing summoned");
    return;
  }
  Click();
  const size_t size = static_cast<size_t>(id);
  // Only equipment is held to the bag limit, at one place for each item of the chosen size.
  if (kind == SummonKind::kEquipment && !BagHas(numberSummonAll[size])) return NotificationBagFull();
  // A build without the draw panel must not take the price for nothing.
  if (!gk::Templates::Exists(SummonPaths::kInfoSummon)) {
    gk::LogError(std::string("SummonHero: '") + SummonPaths::kInfoSummon + "' is missing; nothing spent");
    return;
  }
  switch (kind) {
    case SummonKind::kHero:
      if (!CurrencyManager::checkKeySummon(priceSummonHero[size])) return Toast("Notification/Notifice_DontHaveKey");
      break;
    case SummonKind::kEquipment:
      if (!CurrencyManager::checkCoin(priceSummonEquipment[size])) return Toast("Notification/Notifice_DontHaveCoin");
      break;
    default:
      if (!CurrencyManager::checkCoin(priceSummonMaterial[size])) return Toast("Notification/Notifice_DontHaveCoin");
      break;
  }
  // Set before OpenSummon, which passes it to the panel, and read again by the mission calls that
  // follow.
  numberSummon = numberSummonAll[size];
  OpenSummon(kind);
  switch (kind) {
    case SummonKind::kHero: MissionSummonHero(); break;
    case SummonKind::kEquipment: MissionSummonEquipment(); break;
    default: MissionSummonMaterial(); break;
  }
}

void SummonHero::OnclickSummonHeroFree() { Free(SummonKind::kHero); }
void SummonHero::OnclickSummonEquipmentFree() { Free(SummonKind::kEquipment); }
void SummonHero::OnclickSummonMaterialFree() { Free(SummonKind::kMaterial); }

void SummonHero::Free(int kind) {
  // The counter is read again at every tap: a queued tap after the last free summon does nothing.
  if (Busy() || FreeLeft(kind) <= 0) return;
  Click();
  if (kind == SummonKind::kEquipment && !BagHas(1)) return NotificationBagFull();
  numberSummon = 1;
  // The free turn is used up only once a panel exists, so a failed Instantiate costs nothing. The
  // panel's buttons appear later and read the lowered counter: after the last free turn they offer
  // the paid summon.
  if (Open(kind, false) == nullptr) return;
  CurrencyManager::AddAt(GameManager::key_freeSummon, kind, -1);
  SetBtnSummonFree();
}

void SummonHero::SetBtnSummonFree() {
  for (int k = 0; k < SummonKind::kCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    const int left = FreeLeft(k);
    // For each kind just one of the two buttons shows. With 2 left of 3, the label ends in "2/3";
    // a kind without a maximum shows 0 there.
    Show(btnSummonFree[i], left > 0);
    Show(btnSummonOneTime[i], left <= 0);
    if (left <= 0) continue;
    const auto& max = GameManager::maxFreeSummon;
    const int most = i < max.size() ? max[i] : 0;
    if (gk::Text* t = textFreeSummon[i].Get())
      t->text = gk::Localization::Get("UIText/Button_Free") + " " + std::to_string(left) + "/" + std::to_string(most);
  }
}

void SummonHero::MissionSummonHero() {
  // The daily mission is told of one summon however many cards it drew, while the others get the
  // number of cards: a draw of ten sends 1 to the daily mission and 10 to the rest.
  const int n = numberSummon;
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kHeroesSummoned, n);
  EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kHeroSummons, 1);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kHeroSummoned1, n);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kHeroesSummoned3, n);
  EventManager::TriggerEvent(EventKeys::kMissionBattlePass, PassMissionId::kHeroesSummoned50, n);
}

void SummonHero::MissionSummonEquipment() {
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kEquipmentSummoned, numberSummon);
  EventManager::TriggerEvent(EventKeys::kMissionPub, PubMissionId::kEquipmentSummoned, numberSummon);
}

void SummonHero::MissionSummonMaterial() {
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kMaterialsSummoned, numberSummon);
  EventManager::TriggerEvent(EventKeys::kMissionPub, PubMissionId::kMaterialsSummoned, numberSummon);
}

void SummonHero::OnclickAddKey() {
  if (MainController* m = main()) m->OnclickAddKey();
}

void SummonHero::OnclickAddCoin() {
  if (MainController* m = main()) m->OnclickAddCoin();
}

// [SECTION] Draw panels

void SummonHero::OpenSummon(int type) { Open(type, false); }
void SummonHero::OpenSummonTutorial(int type) { Open(type, true); }

// Returns null only when the template could not be made; Free relies on that to decide whether to
// charge.
gk::GameObject* SummonHero::Open(int type, bool tutorial) {
  gk::GameObject* go = gk::Instantiate(SummonPaths::kInfoSummon, Point());
  if (go == nullptr) return nullptr;  // logged by Instantiate
  Setchild(go);
  // Tracked before the draw starts, so Busy already holds while SetNumberSummon runs.
  panel_ = go;
  if (auto* info = go->GetComponent<InfoSummon>()) info->SetNumberSummon(type, numberSummon, this, tutorial);
  else gk::LogError(std::string("SummonHero: '") + SummonPaths::kInfoSummon + "' has no InfoSummon");
  return go;
}

void SummonHero::Setchild(gk::GameObject* child) { UiKit::PlaceOverlay(child, Point()); }

// [SECTION] Tutorial

void SummonHero::OnclickSummonHeroTut() {
  numberSummon = numberSummonAll[0];
  OpenSummonTutorial(SummonKind::kHero);
  btnComeBack(0);
}

void SummonHero::OnclickSummonEquipmentTut() {
  numberSummon = numberSummonAll[0];
  OpenSummonTutorial(SummonKind::kEquipment);
  btnComeBack(1);
}

void SummonHero::OnclickSummonMaterialTut() {
  numberSummon = numberSummonAll[0];
  OpenSummonTutorial(SummonKind::kMaterial);
  btnComeBack(2);
}

void SummonHero::OnclickBackTut() {
  Click();
  if (MainController* m = main()) m->ProgressTutorial();
  // This way out skips the slide. The flag keeps ProgressTutorial from putting up a pointer on a
  // screen about to be destroyed.
  closing_ = true;
  gk::Destroy(gameObject());
}

void SummonHero::ProgressTutorial() {
  if (closing_) return;
  // The summon pointers stand on their own step, whatever a restart left in it.
  switch (GameManager::tutorial) {
    case 1: GameManager::tutorialNoSave = 1; ShowPointer(btnSummonHeroOne, 0, "left", 5); break;
    case 2: GameManager::tutorialNoSave = 1; ShowPointer(btnSummonEquipmentOne, 1, "right", 6); break;
    case 3: GameManager::tutorialNoSave = 1; ShowPointer(btnSummonMaterialOne, 2, "right", 7); break;
    // Step 4 points at the back button only while tutorialNoSave is 10. Steps 1 to 3 set it to 1,
    // so the pointer stays away until other code changes the value. The null direction leaves the
    // pointer's text alone.
    case 4:
      if (GameManager::tutorialNoSave == 10) ShowPointer(btnBack, 3, nullptr, 0);
      break;
    default: break;
  }
}

void SummonHero::ShowPointer(gk::Ref<gk::GameObject>& button, int home, const char* direction, int idText) {
  gk::GameObject* b = button.Get();
  if (b == nullptr) {
    gk::LogError("SummonHero: the tutorial's button is missing; no pointer");
    return;
  }
  // One pointer at a time: a panel closed without the pointer's tap asks again for the same step.
  if (gk::GameObject* shown = tutorialCon.Get(); shown != nullptr && !shown->IsDestroying()) return;
  // Tested before the button is touched: past this point it is moved and made inactive, and
  // without a pointer to take the tap the player would be stuck.
  if (!gk::Templates::Exists(SummonTutorialPointer::kTemplate)) {
    gk::LogWarning(std::string("SummonHero: the tutorial pointer '") + SummonTutorialPointer::kTemplate +
                   "' is not part of this build yet; the button stays as it is");
    return;
  }
  gk::GameObject* pointer = gk::Instantiate(SummonTutorialPointer::kTemplate, Point());
  if (pointer == nullptr) return;
  pointer->transform().localScale = {1, 1, 1};
  // The position is copied while the button still sits in its own layout, so the pointer lands
  // exactly on it.
  pointer->transform().SetPosition(b->transform().position());
  tutorialCon = pointer;
  auto* controller = pointer->GetComponent<SummonTutorialPointer>();
  if (controller != nullptr) controller->SummonTut(this);
  else gk::LogError(std::string("SummonHero: '") + SummonTutorialPointer::kTemplate + "' has no tutorial controller");

  Home& h = homes_[static_cast<size_t>(home)];
  // The home is recorded once per loan. A button still lent out has a pointer as its parent, and
  // recording again would save that as its home.
  if (!h.moved) {
    h.parent = b->transform().parent() != nullptr ? b->transform().parent()->gameObject() : nullptr;
    h.index = b->transform().GetSiblingIndex();
    h.position = b->transform().localPosition;
    if (auto* rt = b->GetComponent<gk::RectTransform>()) h.anchored = rt->anchoredPosition;
    h.scale = b->transform().localScale;
    h.moved = true;
  }
  b->transform().SetParent(&pointer->transform(), true);
  // Index 1 puts the button just after the pointer's first child, so it draws over that child and
  // under the later ones.
  b->transform().SetSiblingIndex(1);
  b->transform().localScale = {1, 1, 1};
  // Only the pointer's own tap acts from now on, for the life of the screen.
  if (auto* btn = b->GetComponent<gk::Button>()) btn->interactable = false;
  if (controller != nullptr && direction != nullptr) controller->SettextMain(direction, idText);
}

// Does nothing for a button that was not lent out, so the tutorial taps can call it whether or not
// a pointer was shown. Slot 3, the back button, is not returned here.
void SummonHero::btnComeBack(int idBtn) {
  gk::Ref<gk::GameObject>* buttons[] = {&btnSummonHeroOne, &btnSummonEquipmentOne, &btnSummonMaterialOne};
  if (idBtn < 0 || idBtn > 2) return;
  Home& h = homes_[static_cast<size_t>(idBtn)];
  gk::GameObject* b = buttons[idBtn]->Get();
  gk::GameObject* parent = h.parent.Get();
  if (!h.moved || b == nullptr || parent == nullptr) return;
  b->transform().SetParent(&parent->transform(), false);
  // The index counts among the siblings of the current parent, so it can be restored only after
  // SetParent.
  b->transform().SetSiblingIndex(h.index);
  b->transform().localPosition = h.position;
  b->transform().localScale = h.scale;
  // Written last, because the anchored and local positions move the same rectangle and the later
  // write decides. Clearing moved then lets the next loan record a fresh home.
  if (auto* rt = b->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition(h.anchored);
  h.moved = false;
}

// [SECTION] Back

void SummonHero::OnclickBack() {
  // A second tap during the slide out is ignored, so the closing tween is not started over.
  if (closing_) return;
  Click();
  closing_ = true;
  // The callback holds a reference it can test, not the bare pointer, because the screen may be
  // gone by the time the slide ends.
  gk::Ref<gk::GameObject> self(gameObject());
  auto finish = [self] {
    if (gk::GameObject* go = self.Get()) gk::Destroy(go);
  };
  // A slide-in still running would pull the board against the slide out, so it is stopped first.
  // Without a board there is nothing to wait for and the screen goes at once.
  slide_.Kill();
  gk::RectTransform* b = board.Get();
  if (b == nullptr) return finish();
  slide_ = gk::DOAnchorPosX(b, kOutX, kSlideSeconds).SetEase(gk::Ease::OutSine).SetLink(this).OnComplete(finish);
}
