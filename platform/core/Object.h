#pragma once
// Objects, transforms and components.
//
//   GameObject::Create(name, parent)      new object in the active scene (or under parent)
//   go->AddComponent<T>(args...)          attach; Awake (+OnEnable) run at once when the object is
//                                         active, unless a scene or template is being built
//   go->GetComponent<T>() / ...InChildren / ...InParent   typed lookup (dynamic_cast)
//   go->SetActive(b)                      enable/disable steps down the tree; routines stop on deactivate
//   Destroy(go) / Destroy(component)      deferred to the end of the frame
//   Ref<T>                                a handle that reads as empty once its object is destroyed
//   GameObject::Find("A/B") / FindWithTag / FindObjectOfType<T>()   lookups over active objects
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Math.h"

namespace gk {

class GameObject;
class Component;
class Scene;
class Transform;
void DontDestroyOnLoad(GameObject* object);

namespace detail {
// The per-frame steps a component type defines itself. A step it inherits unchanged from
// Component does nothing, so the frame passes leave such components out. When the answer cannot
// be read from the type (an override the caller cannot see, an overload), the step counts.
enum StepBits : uint8_t { kFixedStep = 1, kUpdateStep = 2, kLateStep = 4, kAllSteps = 7 };
template <class T>
constexpr uint8_t StepsOf() {
  using Plain = void (Component::*)();
  uint8_t steps = kAllSteps;
  if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }) steps &= ~kFixedStep;
  if constexpr (requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) steps &= ~kUpdateStep;
  if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) steps &= ~kLateStep;
  return steps;
}

// How the pool of a template (Scene.h) copies a component kind: a detached copy of its values, the
// same into memory of a T destroyed in place, and that memory freed. Kinds that cannot be copied
// have none, and a template holding one is not pooled.
struct ComponentOps {
  Component* (*copy)(const Component& from);
  Component* (*copyInto)(void* storage, const Component& from);
  void (*free)(void* storage);
};
template <class T>
const ComponentOps* OpsOf() {
  if constexpr (std::is_copy_constructible_v<T>) {
    static constexpr ComponentOps ops{
        [](const Component& from) -> Component* { return new T(static_cast<const T&>(from)); },
        [](void* storage, const Component& from) -> Component* { return ::new (storage) T(static_cast<const T&>(from)); },
        [](void* storage) {
          if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) ::operator delete(storage, std::align_val_t{alignof(T)});
          else ::operator delete(storage);
        }};
    return &ops;
  } else {
    return nullptr;
  }
}

struct PoolRecord;
struct PoolRecordDeleter {
  void operator()(PoolRecord* r) const;
};

// A component as T, or nullptr: what dynamic_cast gives, asked of it once per dynamic type and
// then read from a small table (typed lookups run every frame over every component of an object).
template <class T, class C>
T* ComponentAs(C* c) {
  if constexpr (requires { static_cast<T*>(c); }) {
    if (c == nullptr) return nullptr;
    // Each entry: a type's address, its lowest bit set when the type is a T (type records are
    // aligned, so that bit is free).
    static_assert(alignof(std::type_info) > 1);
    thread_local uintptr_t known[256];
    const auto type = reinterpret_cast<uintptr_t>(&typeid(*c));
    uintptr_t& k = known[(type >> 3) & 255];
    if ((k & ~uintptr_t{1}) != type) k = type | (dynamic_cast<T*>(c) != nullptr ? 1 : 0);
    return (k & 1) != 0 ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}
}  // namespace detail

// Shared by an object and every handle to it; cleared when the object is really destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object& operator=(const Object&) = delete;
  virtual ~Object();
  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 protected:
  Object();
  // A copy is a new object: its own life token and instance id (the pool copies components).
  Object(const Object&);

 private:
  friend class World;
  void Renew();  // a new life token and instance id, as a new object gets (the old token dies)
  std::shared_ptr<LifeToken> token_;
  uint64_t id_;
};

// A safe handle: keep one of these, never a raw pointer, across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : token_(p != nullptr ? p->lifeToken() : nullptr), ptr_(p) {}  // NOLINT
  template <class U>
  Ref(const Ref<U>& o) : token_(o.token()), ptr_(o.raw()) {}  // NOLINT
  T* Get() const { return token_ != nullptr && token_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }  // NOLINT
  void Reset() { token_.reset(); ptr_ = nullptr; }
  const std::shared_ptr<LifeToken>& token() const { return token_; }
  T* raw() const { return ptr_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

// Position, rotation (degrees about z; x and y are carried but do not affect the 2D mapping) and
// scale, relative to the parent. World values are computed on demand.
class Transform {
 public:
  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale{1, 1, 1};

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Re-parent (nullptr = scene root). worldPositionStays keeps world position, rotation and scale.
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  Vector3 position() const;           // world position
  void SetPosition(Vector3 world);
  float rotationZ() const;            // world rotation about z, degrees
  void SetRotationZ(float degrees);
  Vector3 eulerAngles() const { return {localEulerAngles.x, localEulerAngles.y, rotationZ()}; }
  void SetEulerAngles(Vector3 e) { localEulerAngles.x = e.x; localEulerAngles.y = e.y; SetRotationZ(e.z); }
  Vector3 lossyScale() const;         // world scale
  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  Vector3 TransformPoint(Vector3 local) const;         // local -> world
  Vector3 InverseTransformPoint(Vector3 world) const;  // world -> local

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;  // nullptr (and an error) when out of range
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);       // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* Find(std::string_view path) const;  // child by name or "A/B" path, inactive ones too
  bool IsChildOf(const Transform* other) const;  // self counts
  std::string Path() const;                      // "Root/Child/Leaf"
  void DetachChildren();

 private:
  friend class GameObject;
  friend class World;
  struct Affine;
  Affine LocalToWorld() const;
  GameObject* owner_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
};

class GameObject final : public Object {
 public:
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  GameObject(const GameObject&) = delete;
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const;
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool IsDestroying() const { return destroying_; }  // Destroy() called; still alive until frame end

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), detail::StepsOf<T>(), detail::OpsOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = detail::ComponentAs<T>(c.get()); t != nullptr && !IsRemoved(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = detail::ComponentAs<T>(c.get()); t != nullptr && !IsRemoved(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& g) {
      if (found == nullptr) found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is attached or taken off: caches of what sits on the object
  // compare it instead of walking the list.
  uint64_t componentsVersion() const { return componentsVersion_; }

  // Lookups over active objects of the loaded scenes (and those kept across scenes).
  static GameObject* Find(std::string_view nameOrPath);  // "Name" anywhere, or "Root/Child" path
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend void DontDestroyOnLoad(GameObject*);
  explicit GameObject(std::string n);
  // Puts a new (or reused) object under `parent`, or among the roots of `scene` when none.
  static void Place(std::unique_ptr<GameObject> go, Transform* parent, Scene& scene);
  void Attach(std::unique_ptr<Component> c, uint8_t steps, const detail::ComponentOps* ops);
  bool IsRemoved(const Component* c) const;
  // Visits this object and its descendants depth-first; the visitor returns false to stop.
  bool VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsVersion_ = 0;
  Scene* scene_ = nullptr;
  size_t rootSlot_ = 0;  // its place among its scene's roots, when one (a hint: checked before use)
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool keptAcrossScenes_ = false;
  // On the root of a pooled template's object: what its parts were when built (World.h).
  std::unique_ptr<detail::PoolRecord, detail::PoolRecordDeleter> poolRecord_;
};

void Destroy(GameObject* object, float delaySeconds = 0.0f);  // deferred; children go with it
void Destroy(Component* component);                           // deferred
void DontDestroyOnLoad(GameObject* object);                    // keep (its root) across scene changes

}  // namespace gk
