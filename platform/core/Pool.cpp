// Pools of templates: the objects of a pooled template, put away by their destruction and made
// instances again by the next Instantiate of the template in the same scene (Scene.h).
//
// A new build is what a reuse must be indistinguishable from, so a reuse does what a new build does
// in the same order: each part, in creation order, takes a new life token and instance id (an
// object) or is copied from its values as built into its old memory (a component: a new life token,
// instance id and, for a collider, creation index, as a newly made one gets), and is registered as
// GameObject::Create and AddComponent register; the build scope wakes them all when it ends. The
// put-away side does what a destruction does: every step has run before (World::DestroyNow), and
// the components are destroyed in place, in the order ~GameObject destroys them.
#include <algorithm>
#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gk {

namespace detail {

PoolRecord::~PoolRecord() {
  for (Part& p : parts)
    if (p.storage != nullptr) p.ops->free(p.storage);
}

void PoolRecordDeleter::operator()(PoolRecord* r) const { delete r; }

}  // namespace detail

namespace {

using detail::PoolRecord;

// The object parts' places among the parts, by object.
int PartOf(const PoolRecord& rec, const GameObject* go) {
  for (size_t i = 0; i < rec.parts.size(); ++i)
    if (rec.parts[i].isObject() && rec.parts[i].object == go) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool World::RecordPooled(GameObject* root, const std::string& path, RegisteredTemplate& t) {
  // Objects kept across scenes are built each time: a pool lives and dies with its scene.
  if (root->scene_ != activeScene.get()) return false;
  auto refuse = [&](const std::string& why) {
    LogWarning("Template '" + path + "' is built every time, not pooled: " + why);
    t.pooled = false;
    return false;
  };
  std::unique_ptr<PoolRecord, detail::PoolRecordDeleter> rec(new PoolRecord());
  rec->builder = t.builder;
  rec->path = path;
  // The tree, parents before their children.
  std::vector<std::pair<GameObject*, int>> objects{{root, -1}};
  for (size_t i = 0; i < objects.size(); ++i)
    for (auto& kid : objects[i].first->transform_.children_) objects.emplace_back(kid.get(), static_cast<int>(i));
  for (auto& [go, parent] : objects) {
    // A handle kept by the build (other than the build scope's own list) would point at the first
    // build's parts after a reuse.
    long held = 1;
    for (const Ref<GameObject>& r : built) held += r.raw() == go ? 1 : 0;
    if (go->lifeToken().use_count() != held) return refuse("a handle to its object \"" + go->name + "\" is kept");
    for (auto& owned : go->components_) {
      const Component& c = *owned;
      if (c.ops_ == nullptr) return refuse(std::string("its component kind ") + typeid(c).name() + " cannot be copied");
      if (c.lifeToken().use_count() != 1 || c.awoken_)
        return refuse(std::string("a handle to its component ") + typeid(c).name() + " is kept");
    }
  }
  for (auto& [go, parent] : objects) {
    PoolRecord::Part part;
    part.object = go;
    part.name = go->name;
    part.tag = go->tag;
    part.layer = go->layer;
    part.active = go->activeSelf_;
    part.position = go->transform_.localPosition;
    part.euler = go->transform_.localEulerAngles;
    part.scale = go->transform_.localScale;
    part.liveObject = go;
    rec->parts.push_back(std::move(part));
    for (auto& c : go->components_) {
      PoolRecord::Part comp;
      comp.object = go;
      comp.ops = c->ops_;
      comp.snapshot.reset(c->ops_->copy(*c));
      comp.liveComponent = c.get();
      rec->parts.push_back(std::move(comp));
    }
  }
  // Creation order: the instance ids were taken in it, an object's before its components'.
  auto idOf = [](const PoolRecord::Part& p) {
    return p.isObject() ? p.object->GetInstanceID() : p.liveComponent.raw()->GetInstanceID();
  };
  std::stable_sort(rec->parts.begin(), rec->parts.end(),
                   [&](const PoolRecord::Part& a, const PoolRecord::Part& b) { return idOf(a) < idOf(b); });
  // Each object's parent by its place among the parts.
  for (auto& [go, parent] : objects)
    if (parent >= 0) rec->parts[static_cast<size_t>(PartOf(*rec, go))].parent = PartOf(*rec, objects[static_cast<size_t>(parent)].first);
  root->poolRecord_ = std::move(rec);
  return true;
}

bool World::KeepPooled(GameObject* go) {
  PoolRecord* rec = go->poolRecord_.get();
  if (rec == nullptr || go->keptAcrossScenes_ || go->scene_ != activeScene.get()) return false;
  // Put away only while the template is still pooled with the builder this object came from.
  auto t = templates.find(rec->path);
  if (t == templates.end() || !t->second.pooled || t->second.builder != rec->builder) return false;
  // Every part still there, in its place.
  for (const PoolRecord::Part& p : rec->parts) {
    if (p.isObject()) {
      GameObject* o = p.liveObject.Get();
      if (o == nullptr) return false;
      if (p.parent >= 0 && o->transform_.parent_ != &rec->parts[static_cast<size_t>(p.parent)].object->transform_) return false;
    } else if (Component* c = p.liveComponent.Get(); c == nullptr || c->owner_ != p.object) {
      return false;
    }
  }
  std::unique_ptr<GameObject> owned = Detach(go);
  if (owned == nullptr) return false;
  go->transform_.parent_ = nullptr;
  // As ~GameObject frees a tree: children first, then the components, in their order. What was
  // added meanwhile is freed; the parts are destroyed in place and their memory kept.
  auto strip = [&](auto& self, GameObject* o) -> void {
    auto& kids = o->transform_.children_;
    for (auto& kid : kids) {
      if (PartOf(*rec, kid.get()) >= 0) self(self, kid.get());
      else kid.reset();
    }
    kids.erase(std::remove(kids.begin(), kids.end(), nullptr), kids.end());
    std::stable_sort(kids.begin(), kids.end(),
                     [&](const auto& a, const auto& b) { return PartOf(*rec, a.get()) < PartOf(*rec, b.get()); });
    for (auto& c : o->components_) {
      PoolRecord::Part* part = nullptr;
      for (PoolRecord::Part& p : rec->parts)
        if (!p.isObject() && p.liveComponent.raw() == c.get()) part = &p;
      if (part == nullptr) {
        c.reset();
        continue;
      }
      void* storage = dynamic_cast<void*>(c.get());
      Component* doomed = c.release();
      doomed->~Component();
      part->storage = storage;
    }
    o->components_.clear();
    ++o->componentsVersion_;
    o->token_->alive = false;
  };
  strip(strip, go);
  activeScene->pool_[rec->builder.get()].push_back(std::move(owned));
  return true;
}

GameObject* World::TakePooled(const RegisteredTemplate& t, Transform* parent) {
  Scene* scene = parent != nullptr ? parent->owner_->scene_ : activeScene.get();
  if (scene != activeScene.get()) return nullptr;
  auto waiting = scene->pool_.find(t.builder.get());
  if (waiting == scene->pool_.end() || waiting->second.empty()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(waiting->second.back());
  waiting->second.pop_back();
  GameObject* root = owned.get();
  GameObject::Place(std::move(owned), parent, *scene);
  for (PoolRecord::Part& p : root->poolRecord_->parts) {
    GameObject* o = p.object;
    if (p.isObject()) {
      o->Renew();
      o->name = p.name;
      o->tag = p.tag;
      o->layer = p.layer;
      o->activeSelf_ = p.active;
      o->destroying_ = false;
      o->scene_ = root->scene_;
      o->transform_.localPosition = p.position;
      o->transform_.localEulerAngles = p.euler;
      o->transform_.localScale = p.scale;
      p.liveObject = o;
      OnObjectCreated(o);
    } else {
      Component* c = p.ops->copyInto(p.storage, *p.snapshot);
      p.storage = nullptr;
      p.liveComponent = c;
      o->Attach(std::unique_ptr<Component>(c), p.snapshot->steps_, p.ops);
    }
  }
  return root;
}

}  // namespace gk
