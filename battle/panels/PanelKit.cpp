/*
 * Holds the helpers that the battle panels use to find the controller, grey out icons, take
 * payment, place themselves and build button faces. Payment changes the coins and the free-upgrade
 * flag in GameManager and then announces it through events, which lets listening buttons refresh.
 */
#include "battle/panels/PanelKit.h"
#include "state/events/EventKeys.h"

#include <algorithm>

#include "battle/scene/UIGamePlayController.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/sound/AudioController.h"
#include "state/ui/UiKit.h"

namespace panels {

// Counts are clamped to 0..8, so 12 gives the last entry, 3, and -1 gives the first, 5.
float ClampedFor(int count) {
  int i = std::clamp(count, 0, static_cast<int>(kClampedForCount.size()) - 1);
  return kClampedForCount[static_cast<size_t>(i)];
}

// The scene is searched just when the cached reference is empty, so a controller that was replaced
// is found again on the next call.
UIGamePlayController* Battle(gk::Ref<UIGamePlayController>& cached) {
  if (UIGamePlayController* c = cached.Get()) return c;
  cached = gk::FindObjectOfType<UIGamePlayController>();
  return cached.Get();
}

// Material, touch flag and button must change together, because IsTappable judges by the first two
// while the button decides on clicks.
void SetTappable(gk::Image* icon, bool tappable) {
  if (icon == nullptr) return;
  icon->material = tappable ? nullptr : gk::Material::Grey();
  icon->raycastTarget = tappable;
  if (auto* button = icon->gameObject()->GetComponent<gk::Button>()) button->interactable = tappable;
}

bool IsTappable(const gk::Image* icon) { return icon != nullptr && icon->raycastTarget && !icon->IsGrey(); }

// Null is accepted because some parts are optional, such as the lock on the anvil's buttons.
void SetShown(gk::GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}

void SetShown(const gk::Ref<gk::GameObject>& go, bool shown) { SetShown(go.Get(), shown); }

int ShownPrice(int price) { return GameManager::isFreeUpgrade ? 0 : price; }

void UseFreeUpgrade() {
  if (!GameManager::isFreeUpgrade) return;
  // Cleared before the event, so that listeners already see normal prices and a second call does
  // nothing.
  GameManager::isFreeUpgrade = false;
  EventManager::TriggerEvent(EventKeys::kResetCooldown);
}

// The price is taken as given, so a free upgrade must already be counted in through ShownPrice.
// Having exactly the price is enough. The coins and the flag change before kChangeCoin is sent, so
// listeners judge by the new values.
bool Pay(int price) {
  if (GameManager::totalCoinStage < price) return false;
  GameManager::totalCoinStage -= price;
  UseFreeUpgrade();
  EventManager::TriggerEvent(EventKeys::kChangeCoin);  // the other buttons re-check what they can afford
  return true;
}

void ButtonSound() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

gk::Vector3 PanelPosition(gk::Vector3 at, float limit) {
  // With a limit of 4.5, a point at (6, -2) gives (4.5, -0.9). A y of exactly 0 counts as the
  // upper half and moves down.
  float x = std::clamp(at.x, -limit, limit);
  float y = at.y < 0 ? at.y + 1.1f : at.y - 1.1f;
  return {x, y, 0};
}

float SideButtonY(gk::Vector3 at) { return at.y < 0 ? 120.0f : -120.0f; }

void MoveToWorldCanvas(gk::GameObject* panel) {
  if (panel == nullptr) return;
  gk::GameObject* world = gk::GameObject::Find("CanvasWorld");
  // A panel already on the canvas is left alone, so repeated calls change nothing.
  if (world == nullptr || panel->transform().parent() == &world->transform()) return;
  panel->transform().SetParent(&world->transform(), false);
}

gk::Text* NamePlate(gk::GameObject* button, const std::string& term) {
  gk::Image* plate = UiKit::Panel(button, "NamePlate", {0, -18}, {102, 34}, gk::Color(0, 0, 0, 0.55f));
  // The plate overlaps the icon, so it must not catch touches meant for the button.
  plate->raycastTarget = false;
  gk::Text* name = UiKit::Label(plate->gameObject(), "TextName", "", {0, 0}, {100, 34}, 17);
  name->gameObject()->AddComponent<TermText>()->SetTerm(term);  // an empty term waits for its form
  name->resizeTextForBestFit = true;
  name->resizeTextMaxSize = 17;
  name->resizeTextMinSize = 10;
  return name;
}

void SetNameTerm(gk::Text* plate, const std::string& term) {
  if (plate == nullptr) return;
  if (auto* t = plate->GetComponent<TermText>()) t->SetTerm(term);
}

ItemFace MakeItemFace(gk::GameObject* button, const std::string* nameTerm, bool withLock) {
  ItemFace face;
  // Later children are drawn over earlier ones, so the order of creation matters. The frame is
  // larger than the icon and lies over it, hence no touches on it.
  face.selected = UiKit::Panel(button, "Selected", {0, 12}, {104, 104}, gk::Color(1, 0.9f, 0.3f, 0.35f))->gameObject();
  face.selected->GetComponent<gk::Image>()->raycastTarget = false;
  face.selected->SetActive(false);
  if (nameTerm != nullptr) face.name = NamePlate(button, *nameTerm);
  // The strip spans y from -65 to -35 and meets the name plate's lower edge at -35 without
  // covering the name.
  face.bgCost = UiKit::Panel(button, "BgCost", {0, -50}, {96, 30}, gk::Color(0, 0, 0, 0.6f))->gameObject();
  face.cost = UiKit::Label(face.bgCost, "TextCost", "", {0, 0}, {96, 30}, 22);
  face.cost->raycastTarget = false;
  if (withLock) {
    face.locked = UiKit::Picture(button, "Locked", "UIGamePlay/locked", {0, 12}, {60, 60})->gameObject();
    face.locked->GetComponent<gk::Image>()->raycastTarget = false;
    face.locked->SetActive(false);
  }
  return face;
}

}  // namespace panels
