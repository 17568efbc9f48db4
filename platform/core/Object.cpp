/*
 * Gives objects their identity, places them in a tree, and keeps ownership, world placement and
 * activity in step as that tree changes. An object in the tree is owned through a unique_ptr held
 * by its parent's children_ or its scene's roots, so creating and reparenting move that pointer
 * while the raw parent_ and scene_ links are updated beside it. World coordinates are recomputed
 * through the parent chain on every call, with nothing cached. World hears of a change once the
 * links are in place, and is asked to activate or deactivate a tree only when its effective
 * activity flipped.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gk {

namespace {
// Ids rise in creation order, and World::RecordPooled sorts a template's parts by them to replay
// that order.
uint64_t g_next_instance_id = 1;
}

Object::Object() : token_(std::make_shared<LifeToken>()), id_(g_next_instance_id++) {}
// Takes nothing from the source: with a shared token, the death of either object would empty the
// handles to both.
Object::Object(const Object&) : Object() {}
// Handles share ownership of the token, so it outlives the object and they can still read the
// flag.
Object::~Object() { token_->alive = false; }

// The old token is marked dead before it is replaced, so a Ref taken before a pooled object's
// reuse reads as empty although the address is the same.
void Object::Renew() {
  token_->alive = false;
  token_ = std::make_shared<LifeToken>();
  id_ = g_next_instance_id++;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Transform
// ---------------------------------------------------------------------------------------------

// A 2D affine map p -> M p + t, with z carried additively.
struct Transform::Affine {
  float a = 1, b = 0, c = 0, d = 1;  // M = [a b; c d]
  float tx = 0, ty = 0, tz = 0;
  float rot = 0;                     // accumulated rotation, degrees
  float sx = 1, sy = 1, sz = 1;      // accumulated scale (lossy)

  // Scales first, then rotates, then moves. With z = 90 and scale (2, 1), M is about [0 -1; 2 0],
  // so (1, 0) lands 2 above localPosition.
  static Affine Local(const Transform& t) {
    Affine m;
    float r = t.localEulerAngles.z * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    m.a = cs * t.localScale.x;
    m.b = -sn * t.localScale.y;
    m.c = sn * t.localScale.x;
    m.d = cs * t.localScale.y;
    m.tx = t.localPosition.x;
    m.ty = t.localPosition.y;
    m.tz = t.localPosition.z;
    m.rot = t.localEulerAngles.z;
    m.sx = t.localScale.x;
    m.sy = t.localScale.y;
    m.sz = t.localScale.z;
    return m;
  }
  // The child map is applied first: under a parent scaled by 2 at x = 10, a child at x = 3 gets tx
  // = 2 * 3 + 10 = 16. Rotation and scale are summed and multiplied separately, not read back from
  // M.
  Affine Then(const Affine& child) const {  // this * child
    Affine m;
    m.a = a * child.a + b * child.c;
    m.b = a * child.b + b * child.d;
    m.c = c * child.a + d * child.c;
    m.d = c * child.b + d * child.d;
    m.tx = a * child.tx + b * child.ty + tx;
    m.ty = c * child.tx + d * child.ty + ty;
    m.tz = tz + child.tz * sz;
    m.rot = rot + child.rot;
    m.sx = sx * child.sx;
    m.sy = sy * child.sy;
    m.sz = sz * child.sz;
    return m;
  }
  Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, tz + p.z * sz}; }
  Vector3 Invert(Vector3 w) const {
    float det = a * d - b * c;
    // A scale of 0 on x or y flattens the plane and leaves no inverse, so the result is the
    // origin, z included.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0};
    float x = w.x - tx, y = w.y - ty;
    return {(d * x - b * y) / det, (-c * x + a * y) / det, sz != 0 ? (w.z - tz) / sz : 0};
  }
};

// Recurses up to the root, so the cost grows with depth and a direct write to a local field shows
// in the next call.
Transform::Affine Transform::LocalToWorld() const {
  Affine local = Affine::Local(*this);
  return parent_ != nullptr ? parent_->LocalToWorld().Then(local) : local;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return t;
}

Vector3 Transform::position() const {
  if (parent_ == nullptr) return localPosition;
  // Only the parent's map is needed, as an object's own rotation and scale do not move its origin.
  return parent_->LocalToWorld().Apply(localPosition);
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ == nullptr ? world : parent_->LocalToWorld().Invert(world);
}

float Transform::rotationZ() const { return parent_ == nullptr ? localEulerAngles.z : parent_->rotationZ() + localEulerAngles.z; }

void Transform::SetRotationZ(float degrees) {
  // Under a parent at 30, asking for 90 stores 60. Angles are not wrapped, so 350 under 20 reads
  // back as 370 from rotationZ().
  localEulerAngles.z = parent_ == nullptr ? degrees : degrees - parent_->rotationZ();
}

Vector3 Transform::lossyScale() const {
  Affine m = LocalToWorld();
  return {m.sx, m.sy, m.sz};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return LocalToWorld().Invert(world); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    LogError("Transform child out of bounds: " + std::to_string(index) + " of " + owner_->name);
    return nullptr;
  }
  return &children_[static_cast<size_t>(index)]->transform();
}

// A linear search; 0 also stands for an object with no sibling list.
int Transform::GetSiblingIndex() const {
  auto* siblings = World::Get().SiblingsOf(owner_);
  if (siblings == nullptr) return 0;
  for (size_t i = 0; i < siblings->size(); ++i)
    if ((*siblings)[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* siblings = World::Get().SiblingsOf(owner_);
  if (siblings == nullptr) return;
  int from = GetSiblingIndex();
  // The target is the index in the finished list. Moving A to 2 in [A, B, C] erases it to leave
  // [B, C], then inserts at 2 to give [B, C, A].
  int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
  if (from == to) return;
  // Ownership moves out first, so the erase below drops an empty slot instead of deleting the
  // object.
  auto moving = std::move((*siblings)[static_cast<size_t>(from)]);
  siblings->erase(siblings->begin() + from);
  siblings->insert(siblings->begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
  auto* siblings = World::Get().SiblingsOf(owner_);
  if (siblings != nullptr) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

// Takes one segment per pass, and the first child with that name wins: there is no return to a
// later sibling if the rest of the path fails. An empty path yields this transform, and "A/" the
// same as "A".
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& child : cur->children_)
      if (child->name == part) {
        next = &child->transform();
        break;
      }
    if (next == nullptr) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == other) return true;
  return false;
}

std::string Transform::Path() const {
  return parent_ == nullptr ? owner_->name : parent_->Path() + "/" + owner_->name;
}

// Relies on each SetParent taking the last child out of children_; iterating over the list would
// not survive its shrinking.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->transform().SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would make the walks up parent_ endless. IsChildOf counts the object itself, so
  // parenting to itself is refused too.
  if (newParent != nullptr && newParent->IsChildOf(this)) {
    LogError("Cannot parent " + owner_->name + " under its own descendant");
    return;
  }
  World& w = World::Get();
  // Activity and world values must be read while the old parent is still linked, since all of them
  // depend on it.
  bool wasActive = owner_->activeInHierarchy();
  Vector3 worldPos = position();
  float worldRot = rotationZ();
  Vector3 worldScale = lossyScale();

  // From here until the push_back or AddRoot below, self is the sole owner of the object, so a
  // return in between would delete it.
  std::unique_ptr<GameObject> self = w.Detach(owner_);
  if (self == nullptr) {
    LogError("Cannot reparent " + owner_->name + ": it is in no loaded scene");
    return;
  }
  // Raised as in SetActive, because a new parent can change what is active.
  ++w.activityEpoch;
  if (newParent != nullptr) {
    parent_ = newParent;
    owner_->scene_ = newParent->owner_->scene_;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    // An object that moves to the roots stays in its own scene; the active scene is used only when
    // it has none.
    Scene* scene = owner_->scene_ != nullptr ? owner_->scene_ : &SceneManager::GetActiveScene();
    owner_->scene_ = scene;
    scene->AddRoot(std::move(self));
  }
  // Children follow their root into its scene.
  owner_->VisitTree(true, [&](const GameObject& g) {
    const_cast<GameObject&>(g).scene_ = owner_->scene_;
    return true;
  });

  if (worldPositionStays) {
    // Runs after parent_ has changed, since both setters convert through the new parent. Scale is
    // divided out: world 4 under a parent of 2 gives local 2, while a parent axis of 0 keeps the
    // world value.
    SetPosition(worldPos);
    SetRotationZ(worldRot);
    Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3{1, 1, 1};
    localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                  ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
  }
  // Compared last, so that activation finds the object at its final place.
  bool nowActive = owner_->activeInHierarchy();
  if (!wasActive && nowActive) w.ActivateTree(owner_);
  if (wasActive && !nowActive) w.DeactivateTree(owner_);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] GameObject
// ---------------------------------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)) { transform_.owner_ = this; }

GameObject::~GameObject() {
  // Children first, then our components, so no component outlives the object it sits on.
  transform_.children_.clear();
  // Raised before the components go, so a cache consulted from a component's destructor already
  // finds itself out of date.
  ++componentsVersion_;
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  Place(std::move(go), parent, SceneManager::GetActiveScene());
  World::Get().OnObjectCreated(raw);
  return raw;
}

// Links only; callers report the object to World themselves. With a parent, its scene is used and
// the scene argument is ignored.
void GameObject::Place(std::unique_ptr<GameObject> go, Transform* parent, Scene& scene) {
  GameObject* raw = go.get();
  if (parent != nullptr) {
    raw->transform_.parent_ = parent;
    raw->scene_ = parent->owner_->scene_;
    parent->children_.push_back(std::move(go));
  } else {
    raw->scene_ = &scene;
    scene.AddRoot(std::move(go));
  }
}

Scene* GameObject::scene() const { return scene_; }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->parent_)
    if (!t->owner_->activeSelf_) return false;
  return true;
}

// Under an inactive parent, was and now are both false, so only the flag and the epoch change and
// neither tree call is made.
void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  bool was = activeInHierarchy();
  activeSelf_ = value;
  ++World::Get().activityEpoch;
  bool now = activeInHierarchy();
  if (!was && now) World::Get().ActivateTree(this);
  if (was && !now) World::Get().DeactivateTree(this);
}

// Owner, steps and ops are filled in before World hears of the component, because Awake may run
// within that last call.
void GameObject::Attach(std::unique_ptr<Component> c, uint8_t steps, const detail::ComponentOps* ops) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->steps_ = steps;
  raw->ops_ = ops;
  components_.push_back(std::move(c));
  ++componentsVersion_;
  World::Get().OnComponentAttached(this, raw);
}

// Defined here because Component is only forward declared in Object.h, where the lookup templates
// need this check.
bool GameObject::IsRemoved(const Component* c) const { return c->removed_; }

bool GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
  // Returning true skips this subtree but lets the walk go on to siblings; false from a visitor
  // ends the whole walk.
  if (!includeInactive && !activeSelf_) return true;
  if (!visit(*this)) return false;
  for (size_t i = 0; i < transform_.children_.size(); ++i)
    if (!transform_.children_[i]->VisitTree(includeInactive, visit)) return false;
  return true;
}

namespace {
// True when the object's own name and its ancestors' names end with the path's segments.
bool MatchesPath(GameObject& go, std::string_view path) {
  // Matches from the last segment upwards. For "/Root/Child", Child matches, then Root, and the
  // empty rest requires Root to have no parent. Without the leading slash, Root may sit at any
  // depth.
  Transform* t = &go.transform();
  while (true) {
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (t == nullptr || t->gameObject()->name != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    if (path.empty()) return t->parent() == nullptr;  // "/Root/Child" anchors at a root
    t = t->parent();
  }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  GameObject* found = nullptr;
  World::Get().VisitAll(false, [&](GameObject& g) {
    // Passing over objects marked for destruction lets a replacement of the same name be found in
    // the same frame.
    if (!g.destroying_ && MatchesPath(g, nameOrPath)) found = &g;
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
  GameObject* found = nullptr;
  World::Get().VisitAll(false, [&](GameObject& g) {
    if (g.tag == t) found = &g;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  World::Get().VisitAll(false, [&](GameObject& g) {
    if (g.tag == t) out.push_back(&g);
    return true;
  });
  return out;
}

// Null is ignored, so a Ref<GameObject> that has become empty can be passed directly.
void Destroy(GameObject* object, float delaySeconds) {
  if (object == nullptr) return;
  World::Get().QueueDestroy(object, delaySeconds);
}

void Destroy(Component* component) {
  if (component == nullptr) return;
  World::Get().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  Transform* root = object->transform().root();
  GameObject* r = root->gameObject();
  // Set even if the tree is already in the kept scene; World::KeepPooled reads it and refuses to
  // put such an object away.
  r->keptAcrossScenes_ = true;
  Scene& kept = SceneManager::KeptScene();
  if (r->scene_ == &kept) return;
  if (std::unique_ptr<GameObject> owned = World::Get().Detach(r)) kept.AddRoot(std::move(owned));
  // Every descendant stores its own scene_, so inactive ones are updated as well.
  r->VisitTree(true, [&](const GameObject& g) {
    const_cast<GameObject&>(g).scene_ = &kept;
    return true;
  });
}

}  // namespace gk
