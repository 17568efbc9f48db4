/*
 * Decides whether a press on a button, toggle or text field is accepted and carries out its
 * effect, changing any state before listeners are told. The Click methods pass through the same
 * IsInteractable gate and return whether the press counted. Text fields share one focus reference,
 * so taking focus ends the edit of the field that held it. Typing and erasing both go through
 * SetText, while the displayed text catches up in LateUpdate.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace gk {

namespace {
Ref<InputField> g_focused;

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Selectable, Button
// ---------------------------------------------------------------------------------------------

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled() || gameObject()->IsDestroying()) return false;
  // The walk starts at the widget's own object and goes up to the root, so one enabled group with
  // interactable off blocks everything below it, whatever nearer groups say.
  for (const Transform* t = &transform(); t != nullptr; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled() && !g->interactable)
      return false;
  return true;
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // Tested first because calling an empty std::function throws.
  if (clickSound) clickSound(*this);
  onClick.Invoke();
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Toggle
// ---------------------------------------------------------------------------------------------

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (graphic != nullptr) graphic->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
  bool changed = on != isOn;
  SetIsOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(on);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  SetIsOn(!isOn);
  return true;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] InputField
// ---------------------------------------------------------------------------------------------

void InputField::SetText(std::string value) {
  // Cut at a code-point boundary.
  if (characterLimit > 0 && CodePointCount(value) > static_cast<size_t>(characterLimit))
    value.resize(CodePointOffset(value, static_cast<size_t>(characterLimit)));
  // Compared after the cut: with limit 3 and text "abc", setting "abcd" becomes "abc" and raises
  // no event.
  if (value == text) return;
  text = std::move(value);
  onValueChanged.Invoke(text);
}

bool InputField::isFocused() const { return g_focused.Get() == this; }

void InputField::ActivateInputField() {
  if (InputField* old = g_focused.Get(); old != nullptr && old != this) old->DeactivateInputField();
  g_focused = this;
}

void InputField::DeactivateInputField() {
  if (g_focused.Get() != this) return;
  // Focus is cleared before the event, so a listener that ends the edit again returns at the check
  // above and onEndEdit does not fire twice.
  g_focused.Reset();
  onEndEdit.Invoke(text);
}

void InputField::Type(std::string_view utf8) {
  if (!IsInteractable()) return;
  SetText(text + std::string(utf8));
}

void InputField::Erase() {
  if (text.empty()) return;
  std::string t = text;
  t.resize(LastCodePointStart(t));
  SetText(std::move(t));
}

bool InputField::Click() {
  if (!IsInteractable()) return false;
  ActivateInputField();
  return true;
}

void InputField::LateUpdate() {
  if (textComponent != nullptr) textComponent->text = text;
  if (placeholder != nullptr && placeholder->activeSelf() != text.empty()) placeholder->SetActive(text.empty());
}

void InputField::OnDisable() { DeactivateInputField(); }

namespace detail {
InputField* FocusedInputField() { return g_focused.Get(); }
}  // namespace detail

}  // namespace gk
