#pragma once
// A bus listener a component holds while it is enabled: Listen() in OnEnable, Stop() in OnDisable
// (or OnDestroy). Listening again (enabled twice) or stopping what never listened does nothing.
//
//   BusListener<BuildItem> coins_{EventKeys::kChangeCoin, &BuildItem::ChangeCoin};
//   void BuildItem::OnEnable() { coins_.Listen(this); }
//   void BuildItem::OnDisable() { coins_.Stop(this); }
#include "state/events/EventManager.h"

template <class T>
class BusListener {
 public:
  using Method = void (T::*)(const EventParam&);
  BusListener(const char* key, Method method) : key_(key), method_(method) {}

  void Listen(T* target) {
    if (on_) return;
    EventManager::RegisterListener(key_, target, method_);
    on_ = true;
  }
  void Stop(T* target) {
    if (!on_) return;
    EventManager::RemoveListener(key_, target, method_);
    on_ = false;
  }

 private:
  const char* key_;
  Method method_;
  bool on_ = false;
};
