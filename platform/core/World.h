#pragma once
// Engine-internal state shared by the core's source files. Game code never includes this.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace gk {

namespace detail {
// The parts of a pooled template's object as its builder left them (objects, and the components of
// each), in creation order: a reuse restores them and gives them new identities in the order a new
// build would. While the object is in use, each part's handle tells whether it is still there;
// while it is put away, each component is destroyed and its memory waits here for the copy.
struct PoolRecord {
  struct Part {
    GameObject* object = nullptr;  // the object, or the one the component sits on
    // An object: the part of its parent (-1: the root) and its values.
    int parent = -1;
    std::string name, tag;
    int layer = 0;
    bool active = true;
    Vector3 position, euler, scale;
    Ref<GameObject> liveObject;
    // A component: its values, how its kind is copied, and its memory while put away.
    std::unique_ptr<Component> snapshot;
    const ComponentOps* ops = nullptr;
    void* storage = nullptr;
    Ref<Component> liveComponent;
    bool isObject() const { return snapshot == nullptr; }
  };
  std::string path;
  std::shared_ptr<const TemplateBuilder> builder;
  std::vector<Part> parts;
  PoolRecord() = default;
  PoolRecord(const PoolRecord&) = delete;
  ~PoolRecord();
};
}  // namespace detail

class World {
 public:
  static World& Get();

  // ---- objects ----
  void OnObjectCreated(GameObject* go);           // records it for the open build scope
  void OnComponentAttached(GameObject* go, Component* c);
  void Wake(Component* c);                        // Awake (once) and OnEnable if enabled
  void ActivateTree(GameObject* go);              // the object just became active in hierarchy
  void DeactivateTree(GameObject* go);            // the object just stopped being active
  void QueueDestroy(GameObject* go, float delay);
  void QueueDestroy(Component* c);
  // Immediate (scene switch, reset, end of frame). mayPool: a pooled template's object is put away
  // instead of freed (the end of frame's destructions).
  void DestroyNow(GameObject* go, bool mayPool = false);
  void ProcessDestroyQueue();
  std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject* go);  // the vector owning go
  std::unique_ptr<GameObject> Detach(GameObject* go);  // out of that vector, the others in order
  void VisitAll(bool includeInactive, const std::function<bool(GameObject&)>& visit);
  // The live components of the objects VisitAll visits, in the same order; stop by false. Objects
  // being destroyed are left out, their children are not.
  void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);
  template <class F>
  static bool WalkTree(GameObject& g, bool includeInactive, const F& visit);
  template <class F>
  void WalkAll(bool includeInactive, const F& visit);

  // ---- build scopes ----
  int buildDepth = 0;
  std::vector<Ref<GameObject>> built;
  void EndBuild();
  std::vector<GameObject*> endOrder_;
  std::vector<Component*> endWake_;
  std::vector<Ref<Component>> endRefs_;

  // ---- frame ----
  // Every list below is in (order, seq) order. A pass over one of them sees the components in the
  // same order as a pass over all of them would; the step lists leave out the components whose
  // step does nothing, and the start phase looks only at those not started yet.
  // A listed component keeps its (order, seq) beside it: a destroyed one is found by search and
  // leaves its place empty (c == nullptr), and the next start phase closes every gap in one pass,
  // so a frame that destroys many objects moves each list once, not once an object.
  struct Listed {
    Component* c;
    int order;
    uint64_t seq;
  };
  std::vector<Listed> unstarted;   // woken, Start not run yet
  std::array<std::vector<Listed>, 3> stepLists;  // woken, with a FixedUpdate, Update, LateUpdate
  // Woken since the last start phase; a destroyed one reads as empty and is dropped there, so a
  // destruction need not look through this list.
  std::vector<Ref<Component>> pending;
  std::vector<Component*> woken;  // the live ones of pending, at the start phase
  std::vector<Listed> mergeScratch;
  bool listGaps = false;
  void CloseListGaps();
  uint64_t nextSeq = 1;
  int64_t tickSerial = 0;  // frames begun; a routine never resumes in the frame its wait began
  void StartPhase();
  enum class Step { Fixed, Update, Late };
  void ForEachStarted(Step step);
  void ClearFrameLists();
  struct ListOrder;
  struct ActiveCache;
  static ActiveCache& Activity();
  // Changes whenever an object may have become active or inactive in its hierarchy (its own flag,
  // a new parent, an object gone): a pass over the components asks each object's chain once while
  // it holds, not once per component.
  uint64_t activityEpoch = 1;
  void Unregister(std::vector<Component*> dead);

  // ---- routines ----
  struct RoutineEntry {
    uint64_t id;
    Component* owner;
    std::shared_ptr<LifeToken> ownerToken;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  std::vector<RoutineEntry> routines;
  uint64_t nextRoutineId = 1;
  RoutineHandle StartRoutine(Component* owner, Routine r);
  void StopRoutine(uint64_t id);
  void StopRoutinesOf(const Component* owner);
  bool IsRoutineRunning(uint64_t id) const;
  void RoutinePhase();
  void SweepRoutines();

  // ---- timed calls ----
  struct InvokeEntry {
    Component* owner;
    std::shared_ptr<LifeToken> ownerToken;
    std::string name;
    double due;
    float rate;  // 0 = once
    std::function<void()> call;
    uint64_t seq;
  };
  // Each call keeps its place until it is done or cancelled; freed places are reused. The queue
  // holds (due, seq, place) in a heap, earliest first and ties in scheduling order, so a phase
  // looks only at what falls due. An item whose place was freed (or reused: its seq differs) is
  // stale and skipped when it comes up.
  // The places of each owner's calls (by life token), so a cancel or a look-up by name walks that
  // component's calls, not everyone's.
  struct DueInvoke {
    double due;
    uint64_t seq;
    uint32_t slot;
  };
  std::vector<InvokeEntry> invokes;
  std::vector<uint32_t> freeInvokeSlots;
  std::vector<DueInvoke> invokeQueue;
  size_t staleInvokeItems = 0;
  std::unordered_map<const LifeToken*, std::vector<uint32_t>> invokeIndex;
  uint64_t nextInvokeSeq = 1;
  void FreeInvoke(uint32_t slot);
  void AddInvoke(InvokeEntry e);
  void InvokePhase();
  void CancelInvokesOf(Component* owner, std::string_view name, bool all);
  bool HasInvoke(const Component* owner, std::string_view name) const;  // pending, not cancelled
  void ClearInvokes();

  // ---- destruction ----
  struct PendingDestroy {
    Ref<GameObject> object;
    double due;    // scaled time
    uint64_t seq;  // queue order
  };
  // A heap, earliest due first: a frame looks only at what falls due, then destroys that in queue
  // order.
  std::vector<PendingDestroy> destroyQueue;
  uint64_t nextDestroySeq = 1;
  std::vector<Ref<Component>> componentDestroyQueue;

  // ---- scenes ----
  struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
    CodePlace place;
  };
  struct RegisteredTemplate {
    std::shared_ptr<const TemplateBuilder> builder;  // shared, so a build need not copy it
    CodePlace place;
    bool pooled = false;
  };
  static std::shared_ptr<const TemplateBuilder> Shared(TemplateBuilder b) {
    return std::make_shared<const TemplateBuilder>(std::move(b));
  }
  std::vector<RegisteredScene> sceneRegistry;
  std::map<std::string, RegisteredTemplate, std::less<>> templates;
  std::unique_ptr<Scene> activeScene = std::make_unique<Scene>();
  std::unique_ptr<Scene> keptScene = std::make_unique<Scene>();
  std::string pendingLoad;
  std::shared_ptr<AsyncOperation> pendingAsync;
  int pendingAsyncFrames = 0;
  int loadFrameCount = 3;
  std::function<void(const std::string&)> unknownSceneHandler;
  std::map<int, std::function<void(const std::string&)>> loadRequestedListeners;
  int nextListenerId = 1;
  void SwitchScene(const std::string& name);
  void SceneEndOfFrame();

  // ---- pools of templates (Pool.cpp) ----
  // After a new build of a pooled template, before its objects wake: what to restore. False (the
  // template is then built every time, with a warning) when the build cannot be restored by copy.
  bool RecordPooled(GameObject* root, const std::string& path, RegisteredTemplate& t);
  // At the end of DestroyNow's steps: put away, or false when it is to be freed.
  bool KeepPooled(GameObject* go);
  // A put-away object of the template made an instance under parent (as GameObject::Create places
  // a new one), its parts restored and registered; its components wake when the build scope the
  // caller holds ends. nullptr when none is waiting.
  GameObject* TakePooled(const RegisteredTemplate& t, Transform* parent);
};

}  // namespace gk
