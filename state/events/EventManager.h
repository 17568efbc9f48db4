#pragma once
// The game's publish-and-subscribe bus. Handlers register per text key and are called
// synchronously, in registration order, with an EventParam {data, data2, key}.
//
//   EventManager::RegisterListener(EventKeys::kMinusHeart, this, &BattleController::OnMinusHeart);
//   EventManager::TriggerEvent(EventKeys::kMinusHeart, 2);            // handlers read data.ToString() == "2"
//   EventManager::RemoveListener(EventKeys::kMinusHeart, this, &BattleController::OnMinusHeart);
//
// One bus serves the whole process: it is created on first use and kept across scene changes, so
// the mission hub that registers once keeps hearing its keys in every later scene.
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "state/events/EventKeys.h"
#include "platform/core/Object.h"

// One value of a raise: empty, an integer, a boolean, a text (the key) or a reference to a live
// scene object.
class EventValue {
 public:
  EventValue() = default;
  EventValue(std::nullptr_t) {}                      // NOLINT
  EventValue(int v) : v_(v) {}                       // NOLINT
  EventValue(bool v) : v_(v) {}                      // NOLINT
  EventValue(const char* text) : v_(std::string(text)) {}  // NOLINT
  EventValue(std::string text) : v_(std::move(text)) {}    // NOLINT
  EventValue(gk::GameObject* go) : v_(ObjectRef{gk::Ref<gk::GameObject>(go), false}) {}  // NOLINT
  EventValue(gk::Transform* t) : v_(ObjectRef{gk::Ref<gk::GameObject>(t != nullptr ? t->gameObject() : nullptr), true}) {}  // NOLINT
  EventValue(gk::Component* c) : v_(gk::Ref<gk::Component>(c)) {}  // NOLINT

  // The text form handlers read: decimal for integers, "True"/"False" for booleans, the object's
  // name for references, "" when empty.
  std::string ToString() const;
  int ToInt() const;    // parses ToString(); 0 (and a logged warning) when it is not a number
  bool ToBool() const;  // "True" is true
  gk::GameObject* gameObject() const;  // the referenced object (a component's or transform's too)
  gk::Transform* transform() const;
  template <class T>
  T* As() const {  // the referenced component, or one of that type on the referenced object
    if (auto* c = std::get_if<gk::Ref<gk::Component>>(&v_)) {
      if (T* t = dynamic_cast<T*>(c->Get())) return t;
    }
    gk::GameObject* go = gameObject();
    return go != nullptr ? go->GetComponent<T>() : nullptr;
  }

 private:
  struct ObjectRef {
    gk::Ref<gk::GameObject> object;
    bool asTransform;
  };
  std::variant<std::monostate, int, bool, std::string, ObjectRef, gk::Ref<gk::Component>> v_;
};

struct EventParam {
  EventValue data;
  EventValue data2;
  EventValue key;
};

using EventHandler = std::function<void(const EventParam&)>;

// The event of one key: an ordered list of handlers, each identified by (target, operation).
class EventCustom {
 public:
  struct Identity {
    const void* target = nullptr;
    std::array<unsigned char, 32> operation{};
    bool operator==(const Identity& o) const { return target == o.target && operation == o.operation; }
  };
  void AddListener(Identity id, EventHandler handler, std::shared_ptr<gk::LifeToken> life);
  void RemoveListener(const Identity& id);
  void Invoke(const EventParam& param);
  size_t Count() const { return handlers_.size(); }

 private:
  struct Entry {
    Identity id;
    EventHandler handler;
    std::shared_ptr<gk::LifeToken> life;  // set when the target is an engine object
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> handlers_;
};

class EventManager : public gk::Component {
 public:
  std::map<std::string, EventCustom, std::less<>> eventDictionary;
  static gk::Ref<EventManager> eventManager;  // the bus found by the last lookup

  static EventManager* Instance();  // the live bus, created (and kept across scenes) on first use
  void Init() {}

  template <class T>
  static void RegisterListener(const std::string& key, T* target, void (T::*method)(const EventParam&)) {
    RegisterIdentified(key, IdentityOf(target, method), [target, method](const EventParam& p) { (target->*method)(p); },
                       LifeOf(target));
  }
  template <class T>
  static void RemoveListener(const std::string& key, T* target, void (T::*method)(const EventParam&)) {
    RemoveIdentified(key, IdentityOf(target, method));
  }
  // A handler identified by its target and a name chosen by the caller.
  static void RegisterListener(const std::string& key, const void* target, const std::string& name, EventHandler handler);
  static void RemoveListener(const std::string& key, const void* target, const std::string& name);

  static void TriggerEvent(const std::string& key, EventValue data = {}, EventValue data2 = {});

  static size_t ListenerCount(const std::string& key);  // tests

 private:
  template <class T, class M>
  static EventCustom::Identity IdentityOf(T* target, M method) {
    static_assert(sizeof(M) <= 32, "member pointer too large");
    EventCustom::Identity id;
    id.target = static_cast<const void*>(target);
    std::memcpy(id.operation.data(), &method, sizeof(M));
    return id;
  }
  template <class T>
  static std::shared_ptr<gk::LifeToken> LifeOf(T* target) {
    if constexpr (std::is_base_of_v<gk::Object, T>) {
      return target->lifeToken();
    } else {
      return nullptr;
    }
  }
  static void RegisterIdentified(const std::string& key, EventCustom::Identity id, EventHandler handler,
                                 std::shared_ptr<gk::LifeToken> life);
  static void RemoveIdentified(const std::string& key, const EventCustom::Identity& id);
};
