#pragma once
// What the battle tutorial asks of the tutorial overlay (the template "Tutorial": a pointing hand,
// a text box, a dark background and a tap target over the whole screen). The overlay belongs to
// the menu, above this library, so the battle reaches it only through this face:
//
//   gk::GameObject* go = gk::Instantiate(TutorialOverlay::kTemplate);
//   TutorialOverlay* overlay = TutorialOverlay::On(go);   the component of go that implements it
//   overlay->TutorialGamePlayTut(this);                     bind, arm the tap, clear the background
//   overlay->Settext("right", 0);                           the text of "Tutorial/Tutorial_0"
//
// The overlay's own tap target calls OnclickTutorial. Each armed tap advances the pair
// (GameManager::tutorial, GameManager::tutorialNoSave) one step and calls the battle act of that
// step on the bound TutorialGamePlay (and, for the grid, the wave start and the free upgrade, on
// its UIGamePlay controller); after the steps that end an act the overlay destroys its own object.
// The battle keeps only a safe handle to the object, which reads as empty once the overlay is gone.
//
// The implementer is a gk::Component on the root of the template that also derives from
// TutorialOverlay; nothing is registered anywhere else.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class TutorialGamePlay;

class TutorialOverlay {
 public:
  static constexpr const char* kTemplate = "Tutorial";
  static constexpr const char* kTextPrefix = "Tutorial/Tutorial_";  // + idText

  // Text box positions (anchored) by direction; any other direction keeps the box where it is.
  static constexpr float kUpY = 140, kDownY = -115, kRightX = 190, kLeftX = -140;

  virtual ~TutorialOverlay() = default;

  // Binds the overlay to the battle tutorial, arms its tap and makes its dark background fully
  // transparent (the battle stays visible under it).
  virtual void TutorialGamePlayTut(TutorialGamePlay* tutorial) = 0;
  // Shows the text box with the term kTextPrefix + idText, placed by direction ("up", "down",
  // "right", "left").
  virtual void Settext(const std::string& direction, int idText) = 0;
  // The tap: ignored until armed; otherwise one step of the tutorial.
  virtual void OnclickTutorial() = 0;
  // What the hand points at, in screen pixels (origin bottom left): the text box keeps clear of it.
  virtual void SetTargetRect(const gk::Rect& screen) { (void)screen; }

  // The overlay on a created "Tutorial" object: the first of its components that implements this
  // face, or null (no object, or a template without one).
  static TutorialOverlay* On(const gk::GameObject* go) {
    return go != nullptr ? go->GetComponent<TutorialOverlay>() : nullptr;
  }
  // The component behind an overlay, for keeping a safe handle to it.
  static gk::Component* ComponentOf(TutorialOverlay* overlay) { return dynamic_cast<gk::Component*>(overlay); }
};
