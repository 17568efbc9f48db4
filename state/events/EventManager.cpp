/*
 * Delivers events by text key: registering appends an entry to the key's list, and raising runs
 * that list at once with one shared EventParam. The bus is a component held in a static reference.
 * Registering, raising and counting reach it through Instance, which finds or creates it, whereas
 * removing uses the cached reference alone. ToInt and ToBool work from a value's text form,
 * whatever type it holds.
 */
#include "state/events/EventManager.h"

#include <charconv>

#include "platform/core/Log.h"

gk::Ref<EventManager> EventManager::eventManager;

// ---- values ----

std::string EventValue::ToString() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<V, int>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, ObjectRef>) {
          return v.object ? v.object->name : "null";
        } else {
          return v ? v->name() : "null";
        }
      },
      v_);
}

int EventValue::ToInt() const {
  std::string s = ToString();
  int out = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars stops at the first character that does not fit, so "12a" yields 12 with p short of
  // the end and is rejected, as are an empty value and a number too large for int.
  if (ec != std::errc() || p != s.data() + s.size()) {
    gk::LogWarning("Event value is not a number: '" + s + "'");
    return 0;
  }
  return out;
}

// The match is exact: the text "True" counts as true, the integer 1 does not.
bool EventValue::ToBool() const { return ToString() == "True"; }

gk::GameObject* EventValue::gameObject() const {
  if (auto* o = std::get_if<ObjectRef>(&v_)) return o->object.Get();
  if (auto* c = std::get_if<gk::Ref<gk::Component>>(&v_)) return *c ? (*c)->gameObject() : nullptr;
  return nullptr;
}

gk::Transform* EventValue::transform() const {
  gk::GameObject* go = gameObject();
  return go != nullptr ? &go->transform() : nullptr;
}

// ---- one key's handlers ----

void EventCustom::AddListener(Identity id, EventHandler handler, std::shared_ptr<gk::LifeToken> life) {
  auto e = std::make_shared<Entry>();
  e->id = id;
  e->handler = std::move(handler);
  e->life = std::move(life);
  handlers_.push_back(std::move(e));
}

void EventCustom::RemoveListener(const Identity& id) {
  // Like a delegate list: removes the last registration of that handler.
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
    if ((*it)->id == id) {
      (*it)->removed = true;
      // The base() of a reverse iterator points one element past it, so the iterator is advanced
      // first to make base() land on the matched entry.
      handlers_.erase(std::next(it).base());
      return;
    }
}

void EventCustom::Invoke(const EventParam& param) {
  // The set of handlers is fixed when the raise begins; a handler removed meanwhile still runs
  // once, as it was part of that set, unless its object has been destroyed.
  auto snapshot = handlers_;
  // The copy shares the entries, so a handler may add or remove listeners without disturbing this
  // loop; one added now is first called by a later raise.
  for (auto& e : snapshot) {
    // Entries without a life token, which include those registered by name, always run, so their
    // target must stay valid until they are removed.
    if (e->life != nullptr && !e->life->alive) continue;
    e->handler(param);
  }
  // Handlers whose object died without removing themselves would otherwise pile up.
  std::erase_if(handlers_, [](const std::shared_ptr<Entry>& e) { return e->life != nullptr && !e->life->alive; });
}

// ---- the bus ----

EventManager* EventManager::Instance() {
  // A bus whose game object is being destroyed is passed over, and the search or creation below
  // replaces the cached reference.
  if (EventManager* bus = eventManager.Get(); bus != nullptr && !bus->gameObject()->IsDestroying()) return bus;
  EventManager* bus = gk::FindObjectOfType<EventManager>(true);
  if (bus == nullptr) {
    gk::GameObject* go = gk::GameObject::Create("EventManager");
    bus = go->AddComponent<EventManager>();
    gk::DontDestroyOnLoad(go);
  }
  eventManager = bus;
  return bus;
}

void EventManager::RegisterIdentified(const std::string& key, EventCustom::Identity id, EventHandler handler,
                                      std::shared_ptr<gk::LifeToken> life) {
  Instance()->eventDictionary[key].AddListener(id, std::move(handler), std::move(life));
}

void EventManager::RemoveIdentified(const std::string& key, const EventCustom::Identity& id) {
  // Instance is avoided here because a removal during teardown would otherwise create a new bus.
  EventManager* bus = eventManager.Get();
  if (bus == nullptr) return;
  auto it = bus->eventDictionary.find(key);
  if (it != bus->eventDictionary.end()) it->second.RemoveListener(id);
}

namespace {
EventCustom::Identity NamedIdentity(const void* target, const std::string& name) {
  EventCustom::Identity id;
  id.target = target;
  std::hash<std::string> h;
  size_t v = h(name);
  // The hash fills the first bytes and the rest keep their zero initial value, so the same target
  // and name give an equal identity at removal.
  std::memcpy(id.operation.data(), &v, sizeof(v));
  id.operation[31] = 1;  // never equal to a member pointer's bytes of the same hash
  return id;
}
}  // namespace

void EventManager::RegisterListener(const std::string& key, const void* target, const std::string& name,
                                    EventHandler handler) {
  RegisterIdentified(key, NamedIdentity(target, name), std::move(handler), nullptr);
}

void EventManager::RemoveListener(const std::string& key, const void* target, const std::string& name) {
  RemoveIdentified(key, NamedIdentity(target, name));
}

void EventManager::TriggerEvent(const std::string& key, EventValue data, EventValue data2) {
  EventParam param{std::move(data), std::move(data2), EventValue(key)};
  EventManager* bus = Instance();
  // Handlers may register new keys during the raise, since inserting into a std::map leaves this
  // iterator valid.
  auto it = bus->eventDictionary.find(key);
  if (it == bus->eventDictionary.end()) return;
  it->second.Invoke(param);
}

// Handlers whose object has died are still counted until the next raise of the key drops them.
size_t EventManager::ListenerCount(const std::string& key) {
  auto* bus = Instance();
  auto it = bus->eventDictionary.find(key);
  return it == bus->eventDictionary.end() ? 0 : it->second.Count();
}
