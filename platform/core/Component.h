#pragma once
// The base of every scene component. Override the steps you need; the engine calls them in the
// order documented in Engine.h.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace gk {

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);  // enable/disable steps; routines keep running, as do timed calls
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool IsRemoved() const { return removed_; }  // Destroy(component) was called

  template <class T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const { return owner_->GetComponentInChildren<T>(includeInactive); }

  // ---- steps ----
  virtual void Awake() {}       // inside AddComponent / Instantiate, or when first activated
  virtual void OnEnable() {}    // after Awake, and on every later enable
  virtual void Start() {}       // once, at the start of the first frame after it was enabled
  virtual void FixedUpdate() {} // each fixed physics step
  virtual void Update() {}      // each frame
  virtual void LateUpdate() {}  // each frame, after routines and tweens
  virtual void OnDisable() {}   // on disable, deactivation and before OnDestroy
  virtual void OnDestroy() {}   // when the object or component is really destroyed (if it had woken)
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // ---- routines ----
  RoutineHandle StartCoroutine(Routine routine);  // runs to its first wait now; empty if inactive
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  bool IsRunning(RoutineHandle handle) const;

  // ---- timed calls of a named operation (scaled time) ----
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
  void CancelInvoke();                       // every pending call of this component
  void CancelInvoke(std::string_view name);  // the pending calls of one name
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 protected:
  // A copy of the values only (what the pool of a template restores): a new component that sits on
  // no object, has not woken and keeps the enabled flag and the steps of the original.
  Component(const Component& from);

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  const detail::ComponentOps* ops_ = nullptr;  // how the pool copies its kind, nullptr: it cannot
  uint64_t seq_ = 0;
  int order_ = 0;
  uint8_t steps_ = detail::kAllSteps;  // which per-frame steps the frame passes call
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool removed_ = false;        // Destroy(component) called
  // Its timed calls not yet cancelled or done: most components never schedule one, and a destroyed
  // one then need not look through everyone's.
  uint32_t invokesPending_ = 0;
};

// Timed call of a member by its own name: GK_INVOKE(ShowButtonClose, 2.0f);
#define GK_INVOKE(Method, delay) Invoke(#Method, (delay), [this] { Method(); })
#define GK_INVOKE_REPEATING(Method, delay, rate) InvokeRepeating(#Method, (delay), (rate), [this] { Method(); })

// Which types start and update first: lower order first, then creation order. Default 0.
class ExecutionOrder {
 public:
  template <class T>
  static void Set(int order) { SetFor(typeid(T).name(), order); }
  static void SetFor(const char* typeName, int order);
  static int Of(const Component& c);
};

namespace detail {
// Visits the components of every live object of the loaded scenes, in tree order; stop by false.
void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);
}  // namespace detail

// The first live component of type T on an active object (or any object when includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  detail::VisitComponents(includeInactive, [&](Component* c) {
    found = detail::ComponentAs<T>(c);
    return found == nullptr;
  });
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  detail::VisitComponents(includeInactive, [&](Component* c) {
    if (T* t = detail::ComponentAs<T>(c)) out.push_back(t);
    return true;
  });
  return out;
}

}  // namespace gk
