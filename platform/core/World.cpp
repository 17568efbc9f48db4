#include "platform/core/World.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gk {

World& World::Get() {
  static World world;
  return world;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Waking, activation, deactivation
// ---------------------------------------------------------------------------------------------

void World::OnObjectCreated(GameObject* go) {
  if (buildDepth > 0) built.emplace_back(go);
}

void World::OnComponentAttached(GameObject* go, Component* c) {
  c->seq_ = nextSeq++;
  c->order_ = ExecutionOrder::Of(*c);
  if (buildDepth > 0) {
    built.emplace_back(go);
    return;
  }
  if (go->activeInHierarchy()) Wake(c);
}

void World::Wake(Component* c) {
  if (c->removed_ || c->owner_->destroying_) return;
  Ref<Component> alive(c);
  if (!c->awoken_) {
    c->awoken_ = true;
    pending.push_back(c);
    c->Awake();
    if (!alive) return;
  }
  if (c->enabled_ && !c->enabledCalled_ && c->owner_->activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void World::ActivateTree(GameObject* go) {
  // Collect first: enable steps may create, move or deactivate objects.
  std::vector<Ref<Component>> wake;
  go->VisitTree(false, [&](const GameObject& g) {
    for (auto& c : g.components_) wake.emplace_back(c.get());
    return true;
  });
  for (auto& r : wake)
    if (Component* c = r.Get(); c != nullptr && c->owner_->activeInHierarchy()) Wake(c);
}

void World::DeactivateTree(GameObject* go) {
  std::vector<Ref<Component>> sleepers;
  go->VisitTree(true, [&](const GameObject& g) {
    for (auto& c : g.components_) sleepers.emplace_back(c.get());
    return true;
  });
  for (auto& r : sleepers) {
    Component* c = r.Get();
    if (c == nullptr || c->owner_->activeInHierarchy()) continue;
    StopRoutinesOf(c);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void World::EndBuild() {
  std::vector<Ref<GameObject>> objects;
  objects.swap(built);
  // The scratch lists are kept from build to build (most builds are one small template, many a
  // frame); a build that ends inside this one's steps makes its own.
  std::vector<GameObject*> order = std::move(endOrder_);
  std::vector<Component*> wake = std::move(endWake_);
  std::vector<Ref<Component>> refs = std::move(endRefs_);
  order.clear();
  wake.clear();
  refs.clear();
  // An object is listed once at its creation and again for each component added: each counts
  // once, where it first appears.
  for (auto& r : objects)
    if (GameObject* go = r.Get()) order.push_back(go);
  auto add = [&wake](GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components_)
      if (!c->awoken_) wake.push_back(c.get());
  };
  const auto byOrder = [](Component* a, Component* b) { return a->order_ < b->order_; };
  constexpr size_t kSmall = 32;
  if (order.size() <= kSmall) {
    for (size_t i = 0; i < order.size(); ++i)
      if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i), order[i]) == order.begin() + static_cast<std::ptrdiff_t>(i))
        add(order[i]);
  } else {
    std::vector<GameObject*> distinct(order);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<bool> seen(distinct.size(), false);
    for (GameObject* go : order) {
      auto k = static_cast<size_t>(std::lower_bound(distinct.begin(), distinct.end(), go) - distinct.begin());
      if (seen[k]) continue;
      seen[k] = true;
      add(go);
    }
  }
  if (wake.size() <= kSmall) {
    // Stable, as the sort below.
    for (size_t i = 1; i < wake.size(); ++i)
      for (size_t k = i; k > 0 && byOrder(wake[k], wake[k - 1]); --k) std::swap(wake[k], wake[k - 1]);
  } else {
    std::stable_sort(wake.begin(), wake.end(), byOrder);
  }
  refs.assign(wake.begin(), wake.end());
  // Every creation step first, then every enable step, so that a component's enable can rely on
  // its neighbours having been created.
  for (auto& r : refs)
    if (Component* c = r.Get(); c != nullptr && !c->awoken_ && c->owner_->activeInHierarchy()) {
      c->awoken_ = true;
      pending.push_back(c);
      c->Awake();
    }
  for (auto& r : refs)
    if (Component* c = r.Get(); c != nullptr && c->owner_->activeInHierarchy()) Wake(c);
  objects.clear();
  if (built.empty()) built.swap(objects);
  refs.clear();
  endOrder_ = std::move(order);
  endWake_ = std::move(wake);
  endRefs_ = std::move(refs);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Destruction
// ---------------------------------------------------------------------------------------------

std::vector<std::unique_ptr<GameObject>>* World::SiblingsOf(GameObject* go) {
  if (Transform* p = go->transform_.parent_) return &p->children_;
  for (Scene* s : {activeScene.get(), keptScene.get()})
    for (auto& r : s->roots_)
      if (r.get() == go) {
        s->CloseGaps();  // the caller counts places
        return &s->roots_;
      }
  return nullptr;
}

std::unique_ptr<GameObject> World::Detach(GameObject* go) {
  if (Transform* p = go->transform_.parent_) {
    // From the back: the children that come and go are the newest.
    auto& kids = p->children_;
    auto it = std::find_if(kids.rbegin(), kids.rend(), [go](const auto& k) { return k.get() == go; });
    if (it == kids.rend()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    kids.erase(std::next(it).base());
    return owned;
  }
  Scene* own = go->scene_;
  if (own == activeScene.get() || own == keptScene.get())
    if (auto owned = own->TakeRoot(go)) return owned;
  for (Scene* s : {activeScene.get(), keptScene.get()})
    if (s != own)
      if (auto owned = s->TakeRoot(go)) return owned;
  return nullptr;
}

// VisitTree's walk, with the visitor called directly: lookups over the whole scene (Find,
// FindObjectOfType) run often, and a call through one more function object per object adds up.
template <class F>
bool World::WalkTree(GameObject& g, bool includeInactive, const F& visit) {
  if (!includeInactive && !g.activeSelf_) return true;
  if (!visit(g)) return false;
  const auto& kids = g.transform_.children_;
  for (size_t i = 0; i < kids.size(); ++i)
    if (!WalkTree(*kids[i], includeInactive, visit)) return false;
  return true;
}

template <class F>
void World::WalkAll(bool includeInactive, const F& visit) {
  for (Scene* s : {activeScene.get(), keptScene.get()})
    for (size_t i = 0; i < s->roots_.size(); ++i)
      if (s->roots_[i] && !WalkTree(*s->roots_[i], includeInactive, visit)) return;
}

void World::VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit) { WalkAll(includeInactive, visit); }

void World::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
  WalkAll(includeInactive, [&](GameObject& g) {
    if (g.destroying_) return true;  // left out; its children are not
    for (auto& c : g.components_)
      if (!c->removed_ && !visit(c.get())) return false;
    return true;
  });
}

namespace {
// The order of the due-time heaps (destroys, timed calls): a heap on "later", so its front is the
// earliest, ties in the order asked.
struct LaterDue {
  template <class T>
  bool operator()(const T& x, const T& y) const {
    return x.due != y.due ? x.due > y.due : x.seq > y.seq;
  }
};
constexpr LaterDue kLaterDue;
}  // namespace

void World::QueueDestroy(GameObject* go, float delay) {
  if (go->destroying_) return;
  if (delay <= 0) go->destroying_ = true;
  destroyQueue.push_back({Ref<GameObject>(go), Time::time + std::max(0.0f, delay), nextDestroySeq++});
  std::push_heap(destroyQueue.begin(), destroyQueue.end(), kLaterDue);
}

void World::QueueDestroy(Component* c) {
  if (c->removed_) return;
  c->removed_ = true;
  componentDestroyQueue.emplace_back(c);
}

void World::DestroyNow(GameObject* go, bool mayPool) {
  if (go == nullptr) return;
  ++activityEpoch;  // the tree's addresses may come back for other objects
  go->destroying_ = true;
  std::vector<Component*> comps;
  go->VisitTree(true, [&](const GameObject& g) {
    const_cast<GameObject&>(g).destroying_ = true;
    for (auto& c : g.components_) comps.push_back(c.get());
    return true;
  });
  // Disable steps, then destroy steps, while every object of the tree still exists.
  for (Component* c : comps) {
    StopRoutinesOf(c);
    CancelInvokesOf(c, {}, true);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  for (Component* c : comps)
    if (c->awoken_) c->OnDestroy();
  Unregister(std::move(comps));
  if (mayPool && go->poolRecord_ != nullptr && KeepPooled(go)) return;
  std::unique_ptr<GameObject> doomed = Detach(go);  // its destructor frees the tree here
}

void World::ProcessDestroyQueue() {
  // Destroy steps may queue more destruction; keep going until nothing is due.
  for (int guard = 0; guard < 64; ++guard) {
    bool any = false;
    std::vector<Ref<Component>> comps;
    comps.swap(componentDestroyQueue);
    for (auto& r : comps) {
      Component* c = r.Get();
      if (c == nullptr) continue;
      any = true;
      StopRoutinesOf(c);
      CancelInvokesOf(c, {}, true);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      Unregister({c});
      auto& list = c->owner_->components_;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
          std::unique_ptr<Component> doomed = std::move(*it);
          list.erase(it);
          ++c->owner_->componentsVersion_;
          break;
        }
    }
    // The due ones out, then in queue order; the gone ones among them are dropped.
    std::vector<PendingDestroy> due;
    while (!destroyQueue.empty() && destroyQueue.front().due <= Time::time) {
      std::pop_heap(destroyQueue.begin(), destroyQueue.end(), kLaterDue);
      due.push_back(std::move(destroyQueue.back()));
      destroyQueue.pop_back();
    }
    std::sort(due.begin(), due.end(), [](const PendingDestroy& a, const PendingDestroy& b) { return a.seq < b.seq; });
    for (auto& d : due)
      if (GameObject* go = d.object.Get()) {
        any = true;
        DestroyNow(go, true);
      }
    if (!any) return;
  }
}

// (order, seq) order; seq is unique, so the order is total.
struct World::ListOrder {
  static bool Before(int ao, uint64_t as, int bo, uint64_t bs) { return ao != bo ? ao < bo : as < bs; }
  bool operator()(const Component* a, const Component* b) const { return Before(a->order_, a->seq_, b->order_, b->seq_); }
  bool operator()(const Listed& a, const Component* b) const { return Before(a.order, a.seq, b->order_, b->seq_); }
  bool operator()(const Component* a, const Listed& b) const { return Before(a->order_, a->seq_, b.order, b.seq); }
};

void World::Unregister(std::vector<Component*> dead) {
  if (dead.empty()) return;
  // The lists are in (order, seq) order, a total one: the components of a destroyed object are
  // found by search (from where the last one was) and their places emptied.
  std::sort(dead.begin(), dead.end(), ListOrder{});
  dead.erase(std::unique(dead.begin(), dead.end()), dead.end());
  for (auto* list : {&unstarted, &stepLists[0], &stepLists[1], &stepLists[2]}) {
    auto from = list->begin();
    for (Component* d : dead) {
      auto at = std::lower_bound(from, list->end(), d, ListOrder{});
      if (at == list->end()) break;
      from = at;
      if (at->c != d || at->seq != d->seq_) continue;  // not listed here
      at->c = nullptr;
      listGaps = true;
    }
  }
}

void World::CloseListGaps() {
  if (!listGaps) return;
  listGaps = false;
  for (auto* list : {&unstarted, &stepLists[0], &stepLists[1], &stepLists[2]})
    list->erase(std::remove_if(list->begin(), list->end(), [](const Listed& l) { return l.c == nullptr; }), list->end());
}

void World::ClearFrameLists() {
  unstarted.clear();
  for (auto& list : stepLists) list.clear();
  pending.clear();
  listGaps = false;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Start and per-frame steps
// ---------------------------------------------------------------------------------------------

// Whether an object is active in its hierarchy, asked once per object and once per parent while
// nothing switched: the components of one object mostly sit side by side, and many objects share a
// parent (a canvas, a unit's parts). Only a cache: keyed by address and by the epoch, which moves
// on whenever any object may have switched or gone, so it is kept from pass to pass.
struct World::ActiveCache {
  struct Known {
    const Transform* parent = nullptr;
    uint64_t epoch = 0;
    bool active = false;
  };
  std::array<Known, 256> parents{};
  const GameObject* owner = nullptr;
  uint64_t ownerEpoch = 0;
  bool ownerActive = false;

  bool Active(const GameObject* go, uint64_t epoch) {
    if (go == owner && epoch == ownerEpoch) return ownerActive;
    owner = go;
    ownerEpoch = epoch;
    const Transform* up = go->transform_.parent_;
    ownerActive = go->activeSelf_ && (up == nullptr || ParentActive(up, epoch));
    return ownerActive;
  }
  bool ParentActive(const Transform* p, uint64_t epoch) {
    Known& k = parents[(reinterpret_cast<uintptr_t>(p) >> 6) & (parents.size() - 1)];
    if (k.parent != p || k.epoch != epoch) k = {p, epoch, p->owner_->activeInHierarchy()};
    return k.active;
  }
};

World::ActiveCache& World::Activity() {
  static ActiveCache cache;  // epoch 0 never matches: the world's epoch starts at 1
  return cache;
}

void World::StartPhase() {
  CloseListGaps();
  if (!pending.empty()) {
    // The newly woken join each list where their order puts them; the lists stay sorted.
    woken.clear();
    for (const Ref<Component>& r : pending)
      if (Component* c = r.Get()) woken.push_back(c);
    pending.clear();
    std::sort(woken.begin(), woken.end(), ListOrder{});
    auto merge = [this](std::vector<Listed>& list, auto keep) {
      size_t extra = 0;
      for (Component* c : woken) extra += keep(c) ? 1 : 0;
      if (extra == 0) return;
      mergeScratch.clear();
      mergeScratch.reserve(list.size() + extra);
      auto a = list.begin();
      for (Component* c : woken) {
        if (!keep(c)) continue;
        while (a != list.end() && ListOrder{}(*a, c)) mergeScratch.push_back(*a++);
        mergeScratch.push_back({c, c->order_, c->seq_});
      }
      mergeScratch.insert(mergeScratch.end(), a, list.end());
      list.swap(mergeScratch);
    };
    merge(unstarted, [](Component* c) { return !c->started_; });
    for (size_t s = 0; s < stepLists.size(); ++s)
      merge(stepLists[s], [s](Component* c) { return (c->steps_ & (1u << s)) != 0; });
  }
  bool anyStarted = false;
  size_t n = unstarted.size();
  ActiveCache& activity = Activity();
  for (size_t i = 0; i < n && i < unstarted.size(); ++i) {
    Component* c = unstarted[i].c;
    if (c != nullptr && !c->started_ && !c->removed_ && c->enabled_ && c->awoken_ && c->owner_ != nullptr &&
        activity.Active(c->owner_, activityEpoch)) {
      c->started_ = true;
      anyStarted = true;
      c->Start();
    }
  }
  if (anyStarted)
    unstarted.erase(std::remove_if(unstarted.begin(), unstarted.end(),
                                   [](const Listed& l) { return l.c == nullptr || l.c->started_; }),
                    unstarted.end());
}

namespace {
constexpr size_t kPrefetchAhead = 4;
}  // namespace

void World::ForEachStarted(Step which) {
  const std::vector<Listed>& list = stepLists[static_cast<size_t>(which)];
  // The list only grows at the start phase, and a destroyed component leaves its place empty, so
  // indexes hold.
  size_t n = list.size();
  ActiveCache& activity = Activity();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    // On a large field the components are far apart in memory: the next ones are asked for early.
    if (i + kPrefetchAhead < list.size() && list[i + kPrefetchAhead].c != nullptr) __builtin_prefetch(list[i + kPrefetchAhead].c);
    Component* c = list[i].c;
    if (c == nullptr || !c->started_ || c->removed_ || !c->enabled_ || !c->awoken_ || c->owner_ == nullptr) continue;
    if (!activity.Active(c->owner_, activityEpoch)) continue;
    switch (which) {
      case Step::Fixed: c->FixedUpdate(); break;
      case Step::Update: c->Update(); break;
      case Step::Late: c->LateUpdate(); break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Timed calls
// ---------------------------------------------------------------------------------------------

void World::InvokePhase() {
  const uint64_t limit = nextInvokeSeq;  // calls scheduled during this phase wait for the next frame
  const double now = Time::time;
  std::vector<DueInvoke> waiting;  // due, but scheduled during this phase
  while (!invokeQueue.empty() && invokeQueue.front().due <= now) {
    std::pop_heap(invokeQueue.begin(), invokeQueue.end(), kLaterDue);
    const DueInvoke item = invokeQueue.back();
    invokeQueue.pop_back();
    InvokeEntry& e = invokes[item.slot];
    if (e.seq != item.seq) {
      --staleInvokeItems;
      continue;
    }
    if (item.seq >= limit) {
      waiting.push_back(item);
      continue;
    }
    if (!e.ownerToken->alive) {
      FreeInvoke(item.slot);
      continue;
    }
    if (e.owner->removed_) {
      --e.owner->invokesPending_;
      FreeInvoke(item.slot);
      continue;
    }
    std::function<void()> call;  // the entry may move while the call runs
    if (e.rate > 0) {
      call = e.call;
      e.due += e.rate;
      invokeQueue.push_back({e.due, e.seq, item.slot});
      std::push_heap(invokeQueue.begin(), invokeQueue.end(), kLaterDue);
    } else {
      call = std::move(e.call);
      --e.owner->invokesPending_;
      FreeInvoke(item.slot);
    }
    call();
  }
  for (const DueInvoke& item : waiting) {
    invokeQueue.push_back(item);
    std::push_heap(invokeQueue.begin(), invokeQueue.end(), kLaterDue);
  }
  // Cancelled calls leave their items behind; when they outnumber the live ones the heap is
  // rebuilt without them.
  if (staleInvokeItems > 64 && staleInvokeItems > invokeQueue.size() / 2) {
    std::erase_if(invokeQueue, [this](const DueInvoke& item) { return invokes[item.slot].seq != item.seq; });
    std::make_heap(invokeQueue.begin(), invokeQueue.end(), kLaterDue);
    staleInvokeItems = 0;
  }
}

void World::FreeInvoke(uint32_t slot) {
  InvokeEntry& e = invokes[slot];
  auto found = invokeIndex.find(e.ownerToken.get());
  if (found != invokeIndex.end()) {
    std::vector<uint32_t>& slots = found->second;
    auto at = std::find(slots.begin(), slots.end(), slot);
    if (at != slots.end()) slots.erase(at);
    if (slots.empty()) invokeIndex.erase(found);
  }
  e.seq = 0;  // no item matches it now
  e.owner = nullptr;
  e.ownerToken.reset();
  e.call = nullptr;
  e.name.clear();
  freeInvokeSlots.push_back(slot);
}

void World::AddInvoke(InvokeEntry e) {
  ++e.owner->invokesPending_;
  uint32_t slot;
  if (!freeInvokeSlots.empty()) {
    slot = freeInvokeSlots.back();
    freeInvokeSlots.pop_back();
    invokes[slot] = std::move(e);
  } else {
    slot = static_cast<uint32_t>(invokes.size());
    invokes.push_back(std::move(e));
  }
  const InvokeEntry& placed = invokes[slot];
  invokeIndex[placed.ownerToken.get()].push_back(slot);
  invokeQueue.push_back({placed.due, placed.seq, slot});
  std::push_heap(invokeQueue.begin(), invokeQueue.end(), kLaterDue);
}

void World::CancelInvokesOf(Component* owner, std::string_view name, bool all) {
  if (owner->invokesPending_ == 0) return;
  const LifeToken* token = owner->lifeToken().get();
  auto found = invokeIndex.find(token);
  if (found == invokeIndex.end()) return;
  // Copied: freeing a place edits the list. Every place listed holds a pending call of this owner.
  const std::vector<uint32_t> slots = found->second;
  for (uint32_t slot : slots) {
    if (!all && invokes[slot].name != name) continue;
    --owner->invokesPending_;
    ++staleInvokeItems;
    FreeInvoke(slot);
  }
}

bool World::HasInvoke(const Component* owner, std::string_view name) const {
  // By life token, not address: the calls of a destroyed component at this address may still
  // wait in the queue.
  const LifeToken* token = owner->lifeToken().get();
  auto found = invokeIndex.find(token);
  if (found == invokeIndex.end()) return false;
  for (uint32_t slot : found->second)
    if (invokes[slot].name == name) return true;
  return false;
}

void World::ClearInvokes() {
  invokes.clear();
  freeInvokeSlots.clear();
  invokeQueue.clear();
  staleInvokeItems = 0;
  invokeIndex.clear();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Routines
// ---------------------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* owner, Routine r) {
  Routine::Handle h = r.Release();
  if (!h) return {};
  uint64_t id = nextRoutineId++;
  routines.push_back({id, owner, owner->lifeToken(), h});
  // Runs at once up to its first wait, like a plain call.
  size_t index = routines.size() - 1;
  routines[index].running = true;
  h.promise().waitFrame = tickSerial;
  bool done = detail::StepRoutine(h);
  // The vector may have grown while the routine ran.
  for (auto& e : routines)
    if (e.id == id) {
      e.running = false;
      if (done) e.stopped = true;
      if (e.stopped) {
        detail::DestroyRoutine(e.handle);
        e.handle = nullptr;
      }
      break;
    }
  return {id};
}

void World::StopRoutine(uint64_t id) {
  for (auto& e : routines)
    if (e.id == id && !e.stopped) {
      e.stopped = true;
      if (!e.running && e.handle) {
        detail::DestroyRoutine(e.handle);
        e.handle = nullptr;
      }
    }
}

void World::StopRoutinesOf(const Component* owner) {
  for (auto& e : routines)
    if (e.owner == owner && !e.stopped) StopRoutine(e.id);
}

bool World::IsRoutineRunning(uint64_t id) const {
  for (const auto& e : routines)
    if (e.id == id) return !e.stopped;
  return false;
}

void World::RoutinePhase() {
  size_t n = routines.size();
  for (size_t i = 0; i < n && i < routines.size(); ++i) {
    if (routines[i].stopped || !routines[i].handle) continue;
    if (!routines[i].ownerToken->alive) {
      StopRoutine(routines[i].id);
      continue;
    }
    uint64_t id = routines[i].id;
    Routine::Handle h = routines[i].handle;
    routines[i].running = true;
    bool done = detail::StepRoutine(h);
    for (size_t j = i; j < routines.size(); ++j) {  // find it again; starts may have appended
      if (routines[j].id != id) continue;
      routines[j].running = false;
      if (done) routines[j].stopped = true;
      if (routines[j].stopped && routines[j].handle) {
        detail::DestroyRoutine(routines[j].handle);
        routines[j].handle = nullptr;
      }
      break;
    }
  }
  SweepRoutines();
}

void World::SweepRoutines() {
  routines.erase(std::remove_if(routines.begin(), routines.end(),
                                [](const RoutineEntry& e) { return e.stopped && !e.running && !e.handle; }),
                 routines.end());
}

}  // namespace gk
