/*
 * Checks the typed nickname and, once it passes, stores it in GameManager and closes the dialog.
 * OnclickAccept hands the field's text to Check and acts on the verdict: a refusal shows a
 * notification and empties the field, leaving the dialog open for another try. SetParam supplies
 * the place for notifications and the hub whose nickname text is refreshed after acceptance.
 */
#include "state/settings/EnterYourName.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/i18n/Localization.h"
#include "state/ui/UiKit.h"
#include "state/GameManager.h"
#include "state/settings/HubView.h"

const std::string EnterYourName::delimiters = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

bool EnterYourName::IsHiddenCharacter(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // C0, DEL, C1
  struct Range {
    char32_t lo, hi;
  };
  // Format characters, bidirectional controls, line separators and blank fillers that draw nothing.
  static const Range kHidden[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x0600, 0x0605}, {0x06DD, 0x06DD},
      {0x070F, 0x070F}, {0x08E2, 0x08E2}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180E, 0x180E},
      {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
      {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
      {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F},
  };
  for (const Range& r : kHidden)
    if (c >= r.lo && c <= r.hi) return true;
  return false;
}

EnterYourName::Verdict EnterYourName::Check(std::string_view utf8) {
  const auto decoded = gk::DecodeUtf8(utf8);
  if (!decoded) return Verdict::WrongLength;  // not text at all
  const std::u32string& cps = *decoded;
  size_t units = 0;
  bool hidden = false;
  for (char32_t c : cps) {
    // Counts UTF-16 units: a code point from U+10000 up takes two, so two emoji count as 4 and
    // pass the minimum, while nine count as 18 and are refused.
    units += c >= 0x10000 ? 2 : 1;
    hidden = hidden || IsHiddenCharacter(c);
  }
  // Tested before punctuation, so "a!" is reported as a wrong length and not as a special
  // character.
  if (units < 3 || units > 16 || hidden) return Verdict::WrongLength;
  // The c < 0x80 test must come before the cast, which could otherwise cut U+0121 down to 0x21,
  // the "!" sign.
  for (char32_t c : cps)
    if (c < 0x80 && delimiters.find(static_cast<char>(c)) != std::string::npos) return Verdict::Special;
  return Verdict::Accepted;
}

void EnterYourName::SetParam(gk::Transform* point, HubView* hub) {
  pointParent = point != nullptr ? point->gameObject() : nullptr;
  hub_ = hub;
  main_ = dynamic_cast<gk::Component*>(hub);
  if (hub != nullptr && main_.Get() == nullptr) {
    gk::LogWarning("EnterYourName: the hub is not a scene component; it will not be refreshed");
    hub_ = nullptr;
  }
}

// hub_ is a raw pointer, so it is handed out only while the reference to the same object still
// resolves.
HubView* EnterYourName::main() const { return main_.Get() != nullptr ? hub_ : nullptr; }

gk::Transform* EnterYourName::PointParent() { return UiKit::DialogPoint(pointParent, *this); }

void EnterYourName::OnclickAccept() {
  if (accepted_) return;
  gk::InputField* field = textName.Get();
  // A missing field reads as an empty name, which Check refuses for its length.
  const std::string typed = field != nullptr ? field->text : std::string();
  switch (Check(typed)) {
    case Verdict::WrongLength:
      GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_LongNicknames"), PointParent());
      if (field != nullptr) field->SetText("");
      return;
    case Verdict::Special:
      GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_NicknamesSpecial"), PointParent());
      if (field != nullptr) field->SetText("");
      return;
    case Verdict::Accepted:
      break;
  }
  accepted_ = true;
  GameManager::nickName = typed;
  if (HubView* hub = main()) hub->SetTextNickName();
  gk::Destroy(gameObject());
}
