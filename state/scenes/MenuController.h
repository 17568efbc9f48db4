#pragma once
// The title scene's controller: starts the platform services, fills the definition lists, creates
// the default records, picks the first run's language and routes the start button.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class SetDataItems;

class MenuController : public gk::Component {
 public:
  gk::Transform* TapToPlay = nullptr;  // the pulsing "tap to play" label
  gk::Text* textVersion = nullptr;
  gk::Transform* pointParent = nullptr;  // where the title's pop-ups go
  SetDataItems* setDataItems = nullptr;

  void Awake() override;
  void Start() override;

  void OnclickStart();
  void OnclickSetting();
  void Setchild(gk::GameObject* popup);
  void CheckLanguage();

  // The data work of the start step runs once per process, even if the title is shown again.
  static bool startupDone;

  // The title being shown: the last one awoken, while it is not removed and its object is active
  // and not being destroyed (else null). Per-frame callers ask this, not a walk of every object.
  static MenuController* Shown();

 private:
  static inline gk::Ref<MenuController> shown_;
};

// The title's tap-to-play label: scale to 1 over 0.5 s, linear, back and forth without end.
void PulseTapToPlay(gk::Transform* label);
