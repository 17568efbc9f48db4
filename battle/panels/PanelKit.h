#pragma once
// What the build and upgrade panels share: the battle controller they call, the two-tap buttons'
// grey look, the free-upgrade price rule and the placement of a panel above or below its cell.
#include <array>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace gk
class UIGamePlayController;

namespace panels {

// Horizontal limit by number of shown buttons, in grid columns.
inline constexpr std::array<float, 9> kClampedForCount{5, 5, 4.5f, 4, 3.5f, 3, 3, 3, 3};
float ClampedFor(int count);  // kClampedForCount[count], the ends for counts out of range

// The scene's battle controller, remembered in `cached` once found.
UIGamePlayController* Battle(gk::Ref<UIGamePlayController>& cached);

// A button's icon: tappable with the normal material, or grey and ignoring touches. The button on
// the icon's object follows it.
void SetTappable(gk::Image* icon, bool tappable);
bool IsTappable(const gk::Image* icon);
void SetShown(gk::GameObject* go, bool shown);
void SetShown(const gk::Ref<gk::GameObject>& go, bool shown);

// What a build or upgrade button shows and charges: 0 while a free upgrade is granted.
int ShownPrice(int price);
// After a paid build or upgrade: a granted free upgrade is used up ("ResetCooldown" once).
void UseFreeUpgrade();
// Takes `price` stage coins and uses up a granted free upgrade; false (and nothing taken) when
// there are fewer coins.
bool Pay(int price);
void ButtonSound();

// A panel over a cell or a hero: x clamped to +-limit, 1.1 above the point when it lies in the
// lower half of the map, 1.1 below otherwise.
gk::Vector3 PanelPosition(gk::Vector3 at, float limit);
// The anchored y of a panel's side button (page switch, sell): 120 above or -120 below.
float SideButtonY(gk::Vector3 at);

// Moves a panel onto the world-space canvas so that it can stand at world positions.
void MoveToWorldCanvas(gk::GameObject* panel);

// A panel button's name across the foot of its picture (a player picks a form by name, as the
// tutorial and the hero list call it): the label, showing `term` in the current language.
gk::Text* NamePlate(gk::GameObject* button, const std::string& term);
void SetNameTerm(gk::Text* plate, const std::string& term);  // the plate shows another form

// What a panel button shows around its icon, made under `button` in drawing order: the selection
// frame (hidden), the name plate (when `nameTerm` is given; "" waits for its form), the price on its
// dark strip and, when `withLock`, the lock picture (hidden). Absent parts are nullptr.
struct ItemFace {
  gk::GameObject* selected = nullptr;
  gk::Text* name = nullptr;
  gk::GameObject* bgCost = nullptr;
  gk::Text* cost = nullptr;
  gk::GameObject* locked = nullptr;
};
ItemFace MakeItemFace(gk::GameObject* button, const std::string* nameTerm, bool withLock);

}  // namespace panels
