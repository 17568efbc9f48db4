#pragma once
// The nickname dialog ("Main/enterYourName"): the only place where the nickname is set. It has no
// close button; it ends with an accepted name.
//
// A name is 3 to 16 UTF-16 code units long, holds no printable ASCII punctuation or symbol
// (`delimiters`), and no control character or invisible/bidirectional format character (those
// are refused like a name of the wrong length, so that a name cannot look shorter or reorder the
// text around it). Spaces, digits and letters of any script are kept exactly as typed.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Widgets.h"

class HubView;

class EnterYourName : public gk::Component {
 public:
  gk::Ref<gk::InputField> textName;     // the name the player typed
  gk::Ref<gk::GameObject> pointParent;  // where the dialog's toasts appear (the dialog's parent when empty)
  static const std::string delimiters;  // U+0021..U+002F, U+003A..U+0040, U+005B..U+0060, U+007B..U+007E

  void SetParam(gk::Transform* pointParent, HubView* main);
  HubView* main() const;
  void OnclickAccept();

  enum class Verdict { Accepted, WrongLength, Special };
  static Verdict Check(std::string_view utf8);
  static bool IsHiddenCharacter(char32_t c);  // control, format, bidirectional or invisible filler

 private:
  gk::Transform* PointParent();
  gk::Ref<gk::Component> main_;
  HubView* hub_ = nullptr;
  bool accepted_ = false;
};
