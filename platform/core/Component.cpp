/*
 * Handles a component's enable state, routines and timed calls, and the table of execution orders
 * by type. Routines and timed calls go to World with this component as their owner, while the
 * flags and the owning object decide here whether a routine may start or an enable callback is
 * due. ExecutionOrder looks orders up by type name, with a cache by type in front.
 */
#include "platform/core/Component.h"

#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace gk {

Component::Component() = default;
// Members not listed here fall back to their initialisers in the class, so a new field is copied
// only if it is added to this line.
Component::Component(const Component& from) : Object(from), steps_(from.steps_), enabled_(from.enabled_) {}
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }
bool Component::CompareTag(std::string_view t) const { return owner_->tag == t; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && awoken_ && owner_ != nullptr && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!awoken_ || owner_ == nullptr || !owner_->activeInHierarchy()) return;
  // enabledCalled_ changes before the callback so that a nested call sees the new state: if
  // OnEnable calls SetEnabled(false), the flag is already true and OnDisable runs to match.
  if (value && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!value && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // enabled_ is not tested, so a disabled component on an active object can still start routines.
  if (owner_ == nullptr || !owner_->activeInHierarchy() || removed_) {
    LogWarning("Routine not started: " + (owner_ != nullptr ? owner_->name : std::string("?")) + " is inactive");
    return {};
  }
  return World::Get().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (handle) World::Get().StopRoutine(handle.id);
}

void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

bool Component::IsRunning(RoutineHandle handle) const { return handle && World::Get().IsRoutineRunning(handle.id); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  World& w = World::Get();
  // The due time is absolute: at time 10 a delay of 2 gives 12. The repeat interval 0 marks a
  // single call; InvokeRepeating does not pass 0.
  w.AddInvoke({this, lifeToken(), std::move(name), Time::time + delaySeconds, 0.0f, std::move(call), w.nextInvokeSeq++});
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call) {
  if (repeatSeconds <= 0) {
    LogError("InvokeRepeating of " + name + " needs a repeat time above 0; called once");
    Invoke(std::move(name), delaySeconds, std::move(call));
    return;
  }
  World& w = World::Get();
  w.AddInvoke({this, lifeToken(), std::move(name), Time::time + delaySeconds, repeatSeconds, std::move(call), w.nextInvokeSeq++});
}

void Component::CancelInvoke() { World::Get().CancelInvokesOf(this, {}, true); }
void Component::CancelInvoke(std::string_view name) { World::Get().CancelInvokesOf(this, name, false); }

bool Component::IsInvoking() const { return invokesPending_ > 0; }

bool Component::IsInvoking(std::string_view name) const {
  if (invokesPending_ == 0) return false;
  // By life token, not address: the calls of a destroyed component at this address wait for the
  // next timed-call phase to be dropped.
  return World::Get().HasInvoke(this, name);
}

namespace {
std::map<std::string, int>& Orders() {
  static std::map<std::string, int> orders;
  return orders;
}
// Each type's answer, asked once until the table changes: every component made asks.
std::unordered_map<const std::type_info*, int>& Known() {
  static std::unordered_map<const std::type_info*, int> known;
  return known;
}
}  // namespace

// Clearing drops cached zeros too: a type looked up before its order was set would otherwise keep
// 0.
void ExecutionOrder::SetFor(const char* typeName, int order) {
  Orders()[typeName] = order;
  Known().clear();
}

int ExecutionOrder::Of(const Component& c) {
  auto& orders = Orders();
  if (orders.empty()) return 0;
  // This is the dynamic type, so an order set for a base class does not reach its subclasses.
  const std::type_info* type = &typeid(c);
  auto& known = Known();
  if (auto k = known.find(type); k != known.end()) return k->second;
  auto it = orders.find(type->name());
  const int order = it == orders.end() ? 0 : it->second;
  known.emplace(type, order);
  return order;
}

namespace detail {
// Lets the header's find templates reach World without including World.h.
void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
  World::Get().VisitComponents(includeInactive, visit);
}
}  // namespace detail

}  // namespace gk
