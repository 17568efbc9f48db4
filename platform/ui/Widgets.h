#pragma once
// Pressable widgets. Each is a Clickable, so a test or a script presses it by object path
// (GameSession::Tap("Canvas/Shop/ButtonBuy")) exactly as a finger would.
//
//   btn->onClick.AddListener([] { ... });     btn->interactable = false;   (a refused press is no click)
//   Button::clickSound = [](Button&) { ... };  heard on every accepted click (the sound layer sets it)
//   toggle->isOn / toggle->SetIsOn(b) / toggle->onValueChanged.AddListener([](bool on) { ... })
//   field->text, field->SetText(""), field->onValueChanged, field->onEndEdit   typed text goes to the focused field
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Hooks.h"
#include "platform/core/Object.h"
#include "platform/core/Math.h"

namespace gk {

class Graphic;
class Text;

// A list of listeners, called in the order added; listeners may be added or removed while it runs.
template <class... Args>
class UIEvent {
 public:
  int AddListener(std::function<void(Args...)> f) {
    listeners_.push_back({next_, std::move(f)});
    return next_++;
  }
  void RemoveListener(int id) {
    for (auto& l : listeners_)
      if (l.id == id) l.f = nullptr;
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.f = nullptr;
  }
  int listenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += l.f ? 1 : 0;
    return n;
  }
  void Invoke(Args... args) {
    auto copy = listeners_;  // a listener may change the list
    for (auto& l : copy)
      if (l.f && IsLive(l.id)) l.f(args...);
    std::erase_if(listeners_, [](const Entry& e) { return !e.f; });
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> f;
  };
  bool IsLive(int id) const {
    for (auto& l : listeners_)
      if (l.id == id) return static_cast<bool>(l.f);
    return false;
  }
  std::vector<Entry> listeners_;
  int next_ = 1;
};

// A listener that calls `method` on `target` only while the target lives (a press after it is
// destroyed does nothing), with the arguments bound here:
//   btn->onClick.AddListener(Bind(board, &Board::OnclickClose));
//   btn->onClick.AddListener(Bind(board, &Board::OnclickPick, id));
template <class T, class... Params, class... Bound>
std::function<void()> Bind(T* target, void (T::*method)(Params...), Bound... bound) {
  static_assert(sizeof...(Params) == sizeof...(Bound), "bind every argument of the member");
  Ref<T> self(target);
  return [self, method, bound...] {
    if (T* t = self.Get()) (t->*method)(bound...);
  };
}

struct PointerEventData {
  Vector2 position;       // screen pixels
  Vector2 pressPosition;  // where the touch started
  Vector2 delta;          // since the last event
  GameObject* pressed = nullptr;  // the object that took the press
  bool dragging = false;
};

// Widgets that take the finger implement what they need; the event system walks up from the
// topmost raycast hit to the first object with a handler.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool WantsPress() const { return true; }  // false: the press goes further up
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual bool WantsDrag() const { return false; }
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

// Base of Button, Toggle, InputField: interactable, tinting of the target graphic.
class Selectable : public Component, public PointerHandler, public Clickable {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;        // tinted grey while not interactable (the object's graphic when empty)
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
  bool IsInteractable() const;       // interactable, active and enabled, and no canvas group forbids it
  void OnPointerClick(const PointerEventData&) override { Click(); }
};

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  static inline std::function<void(Button&)> clickSound;  // the click sound hook
  bool Click() override;
};

class Toggle : public Selectable {
 public:
  bool isOn = true;
  Ref<GameObject> graphic;        // shown while on
  UIEvent<bool> onValueChanged;
  void SetIsOn(bool on);                  // notifies on change
  void SetIsOnWithoutNotify(bool on);
  bool Click() override;                  // flips
  void Start() override { SetIsOnWithoutNotify(isOn); }
};

class InputField : public Selectable {
 public:
  std::string text;
  int characterLimit = 0;  // code points; 0 = none
  Ref<Text> textComponent;         // shows the text
  Ref<GameObject> placeholder;     // shown while empty
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  void SetText(std::string value);  // notifies on change
  bool isFocused() const;
  void ActivateInputField();        // typed text comes here
  void DeactivateInputField();      // ends the edit (onEndEdit)
  void Type(std::string_view utf8); // appends (Backspace: use Erase)
  void Erase();                     // removes the last code point
  bool Click() override;            // focuses
  void LateUpdate() override;       // shows the text
  void OnDisable() override;
};

}  // namespace gk
