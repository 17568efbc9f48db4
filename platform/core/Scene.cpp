/*
 * Keeps the root objects of a scene, the registrations of scenes and templates, and the switch
 * from one scene to the next. The registrations and pending loads live in World. LoadScene and
 * LoadSceneAsync just record a request; SceneEndOfFrame later carries it out through SwitchScene,
 * which destroys the old roots and runs the new scene's builder. Instantiate builds a template at
 * once. Both kinds of build run in a BuildScope, and the end of the outermost scope calls
 * EndBuild.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace gk {

Scene::Scene() = default;
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size() - gaps_);
  for (auto& r : roots_)
    if (r) out.push_back(r.get());
  return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go) {
  // The index the object is about to get. New roots go to the end and never fill a gap, which
  // keeps creation order.
  go->rootSlot_ = roots_.size();
  roots_.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
  size_t at = go->rootSlot_;
  // The stored slot is a shortcut and is checked before use. If it does not match, the list is
  // searched from the back.
  if (at >= roots_.size() || roots_[at].get() != go) {
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [go](const auto& r) { return r.get() == go; });
    if (it == roots_.rend()) return nullptr;
    // Turns the reverse iterator into an index: in a list of 5, a match at index 3 is 4 steps from
    // rend, and 4 - 1 = 3.
    at = static_cast<size_t>(roots_.rend() - it) - 1;
  }
  std::unique_ptr<GameObject> owned = std::move(roots_[at]);
  if (at + 1 == roots_.size()) {
    roots_.pop_back();
    // Trailing gaps go too, so the last place stays filled: taking B from [A, empty, B] leaves [A]
    // and no gaps.
    while (!roots_.empty() && !roots_.back()) {
      roots_.pop_back();
      --gaps_;
    }
  } else if (++gaps_ > 16 && gaps_ * 2 > roots_.size()) {
    // With 40 places this runs at the 21st gap (42 > 40); with 20 places it waits for the 17th, so
    // short lists are not packed for a few gaps.
    CloseGaps();
  }
  return owned;
}

void Scene::CloseGaps() {
  if (gaps_ == 0) return;
  roots_.erase(std::remove(roots_.begin(), roots_.end(), nullptr), roots_.end());
  // The remaining roots keep their order but may have moved down, so their stored slots are
  // written again.
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootSlot_ = i;
  gaps_ = 0;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Scene registry and loading
// ---------------------------------------------------------------------------------------------

std::string CodePlace::Text() const {
  std::string_view f = file == nullptr ? "?" : file;
  // Paths from the source root (the first top folder of the tree in the path): the build's prefix
  // says nothing to a reader.
  size_t cut = std::string_view::npos;
  // The match nearest the start of the path wins, whatever its order here:
  // "/src/state/tests/A.cpp" gives "state/tests/A.cpp". A folder that is not found yields npos,
  // the largest value, and so never wins the min.
  for (std::string_view root : {"/platform/", "/state/", "/stage_tables/", "/battle/", "/heroes/", "/enemies/",
                                "/menu/", "/economy/", "/arena/", "/app/", "/tests/", "/examples/", "/tools/",
                                "/webservice/", "/bench/"})
    cut = std::min(cut, f.find(root));
  if (cut != std::string_view::npos) f = f.substr(cut + 1);
  return std::string(f) + ":" + std::to_string(line);
}

bool CodePlace::operator==(const CodePlace& o) const {
  // Compares the text, because equal file names may be stored at different addresses. A null file
  // equals an empty name.
  return line == o.line && std::string_view(file == nullptr ? "" : file) == std::string_view(o.file == nullptr ? "" : o.file);
}

namespace {
void LogTaken(const std::string& what, const std::string& name, const CodePlace& first, const CodePlace& again) {
  LogError(what + " '" + name + "' is registered twice: at " + first.Text() + " and at " + again.Text() +
           "; keeping the first");
}
}  // namespace

bool SceneManager::RegisterScene(const std::string& name, SceneBuilder builder, CodePlace where) {
  World& w = World::Get();
  if (auto t = w.templates.find(name); t != w.templates.end()) {
    LogError("Scene '" + name + "' at " + where.Text() + " has the name of the template registered at " +
             t->second.place.Text() + "; a scene and a template never share a name");
    return false;
  }
  for (auto& e : w.sceneRegistry)
    if (e.name == name) {
      if (!(e.place == where)) {
        LogTaken("Scene", name, e.place, where);
        return false;
      }
      // Replaced in place, so the scene keeps its position in the registration order.
      e.builder = std::move(builder);
      return true;
    }
  w.sceneRegistry.push_back({name, std::move(builder), where});
  return true;
}

void SceneManager::RegisterScenes(std::initializer_list<SceneEntry> table, CodePlace where) {
  // The entries share one place, so a name repeated within a table replaces the earlier builder
  // instead of being refused. A refused entry does not stop the rest.
  for (const SceneEntry& e : table) RegisterScene(std::string(e.name), e.build, where);
}

bool SceneManager::IsRegistered(std::string_view name) {
  for (auto& e : World::Get().sceneRegistry)
    if (e.name == name) return true;
  return false;
}

std::vector<std::string> SceneManager::RegisteredScenes() {
  std::vector<std::string> out;
  for (auto& e : World::Get().sceneRegistry) out.push_back(e.name);
  return out;
}

void SceneManager::ClearRegistrations() {
  World& w = World::Get();
  // Templates and load listeners are left as they are.
  w.sceneRegistry.clear();
  w.unknownSceneHandler = nullptr;  // it names scenes of the registrations it came with
}

// SwitchScene puts a new Scene object in this place, so do not keep the reference across a scene
// change.
Scene& SceneManager::GetActiveScene() { return *World::Get().activeScene; }
Scene& SceneManager::KeptScene() { return *World::Get().keptScene; }

namespace {
bool AcceptLoad(std::string_view name) {
  World& w = World::Get();
  auto listeners = w.loadRequestedListeners;  // a listener may remove itself
  // Runs before the registration check, so listeners hear unknown names as well.
  for (auto& [id, fn] : listeners) fn(std::string(name));
  if (!SceneManager::IsRegistered(name)) {
    LogError("Scene '" + std::string(name) + "' is not registered; staying in '" + w.activeScene->name() + "'");
    if (w.unknownSceneHandler) w.unknownSceneHandler(std::string(name));
    return false;
  }
  return true;
}
}  // namespace

bool SceneManager::LoadScene(std::string_view name) {
  if (!AcceptLoad(name)) return false;
  World& w = World::Get();
  w.pendingLoad = std::string(name);
  if (w.pendingAsync) {
    // The latest request wins. A caller still holding the dropped operation sees isDone stay
    // false.
    w.pendingAsync.reset();
  }
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!AcceptLoad(name)) return nullptr;
  World& w = World::Get();
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  w.pendingAsync = op;
  w.pendingAsyncFrames = 0;
  // SceneEndOfFrame looks at pendingLoad first, so a name left here would be loaded instead of
  // this request.
  w.pendingLoad.clear();
  return op;
}

void SceneManager::SetUnknownSceneHandler(std::function<void(const std::string&)> handler) {
  World::Get().unknownSceneHandler = std::move(handler);
}

int SceneManager::AddLoadRequestedListener(std::function<void(const std::string&)> listener) {
  World& w = World::Get();
  int id = w.nextListenerId++;
  w.loadRequestedListeners[id] = std::move(listener);
  return id;
}

void SceneManager::RemoveListener(int id) {
  World::Get().loadRequestedListeners.erase(id);
}


void World::SwitchScene(const std::string& name) {
  // Everything of the old scene goes, kept objects stay.
  while (!activeScene->roots_.empty()) DestroyNow(activeScene->roots_.back().get());
  // The new scene becomes the active one before its builder runs, so GetActiveScene inside the
  // builder returns the scene being built.
  auto next = std::make_unique<Scene>();
  next->name_ = name;
  activeScene = std::move(next);
  // A copy, because the builder may register scenes while it runs, and that can move the registry
  // entries.
  SceneBuilder builder;
  for (auto& e : sceneRegistry)
    if (e.name == name) builder = e.builder;
  {
    BuildScope scope;
    if (builder) builder(*activeScene);
  }
  LogInfo("Scene loaded: " + name);
}

void World::SceneEndOfFrame() {
  if (!pendingLoad.empty()) {
    std::string name;
    // Emptied before the switch, so a LoadScene made while the new scene is built stays pending
    // for the next call.
    name.swap(pendingLoad);
    SwitchScene(name);
    return;
  }
  if (pendingAsync) {
    // Keeps the operation alive after pendingAsync is reset. The reset comes before the switch so
    // that a load requested during it is not lost.
    auto op = pendingAsync;
    ++pendingAsyncFrames;
    // With loadFrameCount 2 the progress goes 0.45, then 0.9. The min holds it there while
    // activation is held back.
    op->progress = std::min(0.9f, 0.9f * static_cast<float>(pendingAsyncFrames) / static_cast<float>(loadFrameCount));
    if (op->progress >= 0.9f && op->allowSceneActivation) {
      pendingAsync.reset();
      SwitchScene(op->sceneName);
      // Set after the switch, so code running during the build still sees the operation as not
      // done.
      op->progress = 1.0f;
      op->isDone = true;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Templates
// ---------------------------------------------------------------------------------------------

bool Templates::Register(const std::string& path, TemplateBuilder builder, CodePlace where) {
  World& w = World::Get();
  for (auto& e : w.sceneRegistry)
    if (e.name == path) {
      LogError("Template '" + path + "' at " + where.Text() + " has the name of the scene registered at " +
               e.place.Text() + "; a scene and a template never share a name");
      return false;
    }
  // The builder is copied here, not moved: try_emplace leaves an existing entry alone, and the
  // builder is then still needed below.
  auto [it, added] = w.templates.try_emplace(path, World::RegisteredTemplate{World::Shared(builder), where});
  if (added) return true;
  if (!(it->second.place == where)) {
    LogTaken("Template", path, it->second.place, where);
    return false;
  }
  // The pooled setting stays as it was; just the builder changes.
  it->second.builder = World::Shared(std::move(builder));
  return true;
}

void Templates::RegisterAll(std::initializer_list<TemplateEntry> table, CodePlace where) {
  for (const TemplateEntry& e : table) Register(std::string(e.path), e.build, where);
}

void Templates::Replace(const std::string& path, TemplateBuilder builder) {
  auto& t = World::Get().templates;
  auto it = t.find(path);
  if (it == t.end()) {
    // The place recorded is this line, so a later Register of the path from elsewhere is refused.
    // An existing entry keeps its own place, and its owner can register again.
    t.emplace(path, World::RegisteredTemplate{World::Shared(std::move(builder)), CodePlace{}});
  } else {
    it->second.builder = World::Shared(std::move(builder));
    it->second.pooled = false;  // a stand-in is built as it is written, every time
  }
}

bool Templates::SetPooled(std::string_view path, bool pooled) {
  auto& t = World::Get().templates;
  auto it = t.find(path);
  if (it == t.end()) {
    LogError("Template to pool not found: " + std::string(path));
    return false;
  }
  it->second.pooled = pooled;
  return true;
}

bool Templates::IsPooled(std::string_view path) {
  auto& t = World::Get().templates;
  auto it = t.find(path);
  return it != t.end() && it->second.pooled;
}

bool Templates::Remove(std::string_view path) {
  auto& t = World::Get().templates;
  auto it = t.find(std::string(path));
  if (it == t.end()) return false;
  t.erase(it);
  return true;
}

bool Templates::Exists(std::string_view path) {
  auto& t = World::Get().templates;
  return t.find(path) != t.end();
}

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> out;
  for (auto& [p, b] : World::Get().templates) out.push_back(p);
  return out;
}

void Templates::Clear() { World::Get().templates.clear(); }

namespace {
// Builds a template inside one build scope, or takes a put-away object of a pooled one; `place`
// runs before the new objects wake.
GameObject* BuildTemplate(std::string_view path, Transform* parent, const std::function<void(GameObject&)>& place) {
  World& w = World::Get();
  auto& t = w.templates;
  auto it = t.find(path);
  if (it == t.end()) {
    LogError("Template not found: " + std::string(path));
    return nullptr;
  }
  // Opened before the object is made or taken from the pool, so nothing wakes until the builder
  // and place have run. Inside an outer scope, waking waits for that one to end.
  BuildScope scope;
  if (it->second.pooled)
    if (GameObject* root = w.TakePooled(it->second, parent)) {
      if (place) place(*root);
      return root;
    }
  // Held while it runs: the builder may register more templates, or this one again.
  std::shared_ptr<const TemplateBuilder> builder = it->second.builder;
  // The object is named after the last part of the path: "UIGamePlay/systemWin" gives "systemWin".
  size_t slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // The builder may remove or replace its own template, so the path is looked up again after it
  // has run, and the object is recorded for the pool if the same builder is still registered.
  GameObject* root = GameObject::Create(name, parent);
  (*builder)(*root);
  // The values to restore are the builder's, before the caller's placing.
  if (auto again = t.find(path); again != t.end() && again->second.pooled && again->second.builder == builder)
    w.RecordPooled(root, again->first, again->second);
  if (place) place(*root);
  return root;
}
}  // namespace

GameObject* Instantiate(std::string_view path, Transform* parent) { return BuildTemplate(path, parent, nullptr); }

GameObject* Instantiate(std::string_view path, Vector3 position, float rotationZ, Transform* parent) {
  // Placed before the object wakes, so Awake already sees the requested position and rotation when
  // this opens the outermost scope or runs inside another.
  return BuildTemplate(path, parent, [&](GameObject& root) {
    root.transform().SetPosition(position);
    root.transform().SetRotationZ(rotationZ);
  });
}

BuildScope::BuildScope() { ++World::Get().buildDepth; }
BuildScope::~BuildScope() {
  World& w = World::Get();
  // A template built inside a scene's builder takes the depth from 1 to 2 and back without waking
  // anything; the scene's own scope then reaches 0. The depth is already 0 when EndBuild starts,
  // so a scope opened from there counts as an outermost one.
  if (--w.buildDepth == 0) w.EndBuild();
}

}  // namespace gk
