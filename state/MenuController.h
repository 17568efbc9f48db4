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
};

// Pulses its transform's scale from where it stands to 1 and back, linearly, without end.
class TapToPlayPulse : public gk::Component {
 public:
  float period = 0.5f;  // seconds from one end to the other, game time
  float low = 0.85f;    // the scale it starts from (taken at start)
  void Start() override;
  void Update() override;

 private:
  float t_ = 0;
};
