/*
 * Tells listeners when a touch starts, on each frame it is held and when it ends. Add keeps the
 * three kinds in one list and, on its first call, registers a system that tells the held
 * listeners. Began stores the start point and the picked object in the shared state, and Make
 * copies them into a fresh Gesture for each round. Released does nothing unless Began came before
 * it.
 */
#include "platform/input/Gestures.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"

namespace gk {

namespace {

enum class Kind { Start, Down, Up };

struct Entry {
  int id;
  Kind kind;
  Gestures::Listener f;
};

struct GestureState {
  std::vector<Entry> listeners;
  int nextId = 1;
  bool touching = false;
  Vector2 start;
  Ref<GameObject> picked;
  int system = 0;
};
GestureState& G() {
  static GestureState g;
  return g;
}

Gesture Make(Vector2 screen) {
  auto& g = G();
  Gesture out;
  out.position = screen;
  out.startPosition = g.start;
  out.isOverGui = UI::IsOverUI(screen);
  out.pickedUIElement = g.picked.Get();
  return out;
}

// Calls the listeners of one kind; one removed by an earlier call in the same round is skipped.
void Tell(Kind kind, const Gesture& gesture) {
  // Ids are gathered first because a listener may add or remove entries, which would break a loop
  // over the vector itself. One added during the round waits for the next round.
  std::vector<int> ids;
  for (const Entry& e : G().listeners)
    if (e.kind == kind) ids.push_back(e.id);
  for (int id : ids) {
    auto& ls = G().listeners;
    auto it = std::ranges::find_if(ls, [id](const Entry& e) { return e.id == id; });
    if (it == ls.end()) continue;
    Gestures::Listener f = it->f;  // a copy: the listener may remove itself
    f(gesture);
  }
}

int Add(Kind kind, Gestures::Listener f) {
  auto& g = G();
  if (g.system == 0) {
    // Held frames are told after the frame's updates, so a start heard this frame comes first.
    g.system = Engine::AddSystem(SystemPhase::AfterUpdate, [] {
      // Both checks matter: after a press and release within one frame the button still counts as
      // held, but touching is already false, so no held call follows the release.
      if (G().touching && Input::GetMouseButton(0)) Tell(Kind::Down, Make(Input::mousePosition.xy()));
    });
  }
  int id = g.nextId++;
  g.listeners.push_back({id, kind, std::move(f)});
  return id;
}

}  // namespace

Vector3 Gesture::GetTouchToWorldPoint(float depth) const {
  if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint({position.x, position.y, depth});
  return {position.x, position.y, depth};
}

int Gestures::On_TouchStart(Listener f) { return Add(Kind::Start, std::move(f)); }
int Gestures::On_TouchDown(Listener f) { return Add(Kind::Down, std::move(f)); }
int Gestures::On_TouchUp(Listener f) { return Add(Kind::Up, std::move(f)); }

void Gestures::Remove(int id) {
  std::erase_if(G().listeners, [id](const Entry& e) { return e.id == id; });
}

void Gestures::Began(Vector2 screen, GameObject* picked) {
  auto& g = G();
  g.touching = true;
  g.start = screen;
  g.picked = picked;
  Tell(Kind::Start, Make(screen));
}

void Gestures::Released(Vector2 screen) {
  auto& g = G();
  if (!g.touching) return;
  g.touching = false;
  Tell(Kind::Up, Make(screen));
  g.picked = nullptr;
}

void Gestures::Reset() {
  auto& g = G();
  // The system id and nextId stay, so the next Add registers no second system and old ids are not
  // handed out again.
  g.listeners.clear();
  g.touching = false;
  g.picked = nullptr;
}

}  // namespace gk
