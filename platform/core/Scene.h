#pragma once
// Scenes registered by name and built by a function; templates registered by resource path.
//
//   SceneManager::RegisterScene("Main", BuildMain);   first registered = the scene the game starts on
//   SceneManager::LoadScene("Main");                   replaces the scene at the end of this frame
//   auto op = SceneManager::LoadSceneAsync("Main");    op->progress stops at 0.9 while
//   op->allowSceneActivation = false;                  activation is held back; op->isDone after
//   Templates::Register("UIGamePlay/systemWin", Build);
//   Instantiate("UIGamePlay/systemWin", parent);       builds it; Awake runs before this returns
//
// A folder registers its content from one table of {path constant, builder}:
//   Templates::RegisterAll({{PopupTemplates::kToast, BuildToast}, {PopupTemplates::kNewFeature, BuildNewFeature}});
//   SceneManager::RegisterScenes({{StateScenes::kTitle, BuildTitle}, {StateScenes::kLoading, BuildLoading}});
// A name is registered from one place only: a second registration from another place is refused
// with an error naming both places (the same place registering again, as at every boot, replaces its
// own entry). A scene and a template never share a name.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace gk {

class GameObject;
class Transform;

class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();
  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  friend class SceneManager;
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  friend void DontDestroyOnLoad(GameObject*);
  // The roots in creation (sibling) order. One that leaves (most are short-lived: shots, hit
  // effects, sounds) leaves an empty place, so that the rest need not move up each time; the places
  // are closed up in one pass once they are half the list, or before a sibling index is asked. The
  // last place is never empty.
  void AddRoot(std::unique_ptr<GameObject> go);
  std::unique_ptr<GameObject> TakeRoot(GameObject* go);  // nullptr when it is not a root here
  void CloseGaps();
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  size_t gaps_ = 0;
  // The objects of pooled templates put away by their destruction, by template builder, until a
  // new instance of the same template takes one. They go with the scene.
  std::unordered_map<const void*, std::vector<std::unique_ptr<GameObject>>> pool_;
};

struct AsyncOperation {
  float progress = 0.0f;             // 0..0.9 while loading or held, 1 when done
  bool isDone = false;
  bool allowSceneActivation = true;  // false holds the switch at 0.9
  std::string sceneName;
};

using SceneBuilder = std::function<void(Scene&)>;

// Where a registration is made (file and line of the caller), filled in by the default argument.
struct CodePlace {
  CodePlace(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}
  const char* file;
  int line;
  std::string Text() const;  // "state/scenes/StateScenes.cpp:120"
  bool operator==(const CodePlace& o) const;
};

struct SceneEntry {
  std::string_view name;
  SceneBuilder build;
};

class SceneManager {
 public:
  // False (and an error in the log) when the name is taken by another place or by a template.
  static bool RegisterScene(const std::string& name, SceneBuilder builder, CodePlace where = {});
  static void RegisterScenes(std::initializer_list<SceneEntry> table, CodePlace where = {});
  static bool IsRegistered(std::string_view name);
  static std::vector<std::string> RegisteredScenes();  // in registration (build index) order
  static void ClearRegistrations();                    // tests

  static Scene& GetActiveScene();                      // an empty scene named "" before the first load
  static Scene& KeptScene();                           // objects kept across scene changes
  // Unknown names: a logged error, the unknown-scene handler (if set), and the scene left as it was.
  static bool LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static void SetUnknownSceneHandler(std::function<void(const std::string&)> handler);
  // Heard on every load request, known scene or not (tests record them), and after every scene is
  // built.
  static int AddLoadRequestedListener(std::function<void(const std::string&)> listener);
  static void RemoveListener(int id);
};

using TemplateBuilder = std::function<void(GameObject& root)>;

struct TemplateEntry {
  std::string_view path;
  TemplateBuilder build;
};

class Templates {
 public:
  // False (and an error in the log) when the path is taken by another place or by a scene.
  static bool Register(const std::string& path, TemplateBuilder builder, CodePlace where = {});
  static void RegisterAll(std::initializer_list<TemplateEntry> table, CodePlace where = {});
  // Objects of a pooled template are not freed by their destruction: once every destruction step
  // has run (OnDisable, OnDestroy; routines, timed calls and handles end as for any destroyed
  // object), the object is put away in its scene, and the next Instantiate of the template in that
  // scene takes it instead of running the builder: its parts get back the values the builder gave
  // them, take new identities (life tokens, instance ids, creation and update order) as new ones
  // would, and wake again (Awake, OnEnable, Start). Whatever was added to it meanwhile (children,
  // components) is destroyed with it; one that lost a part of its own, or that was kept across
  // scenes, is freed. A pooled template's builder must depend on its own arguments only (the
  // values are copied, not built again), keep no handle to its own parts (raw pointers to them are
  // kept good) and use component kinds that can be copied; one that does not is built every time,
  // with a warning.
  static bool SetPooled(std::string_view path, bool pooled = true);  // false (and an error) when unknown
  static bool IsPooled(std::string_view path);
  static void Replace(const std::string& path, TemplateBuilder builder);  // tests: a stand-in builder
  static bool Remove(std::string_view path);  // tests: a path with no template; false when absent
  static bool Exists(std::string_view path);
  static std::vector<std::string> Paths();
  static void Clear();  // tests
};

// Builds the template at `path` under `parent` (local values as the template sets them), or at a
// world position and z rotation. A missing template is a logged error and nullptr.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view path, Vector3 position, float rotationZ = 0.0f, Transform* parent = nullptr);

// Groups creations: inside a scope, Awake and OnEnable wait until the outermost scope ends, so a
// builder can set fields before the components wake. Scenes and templates are built in one.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace gk
