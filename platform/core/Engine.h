#pragma once
// The frame loop. One call of Engine::Tick(realSeconds) is one frame, in this fixed order:
//   1. time: deltaTime = min(real, maximumDeltaTime) * timeScale; unscaled time advances
//   2. Start of every component enabled since the last frame (execution order, then creation order)
//   3. fixed steps that fell due: FixedUpdate of components, then the FixedStep systems (physics)
//   4. Update
//   5. AfterUpdate systems
//   6. timed calls that fell due (a repeating call runs as often as it fell due), in due order
//   7. routines whose wait is over, in start order
//   8. AfterRoutines systems (tweens, animation)
//   9. LateUpdate
//  10. Render systems
//  11. end of frame: deferred destruction, the scene switch of a pending load, the EndOfFrame
//      systems, the store commit, frameCount + 1
// Components created during a frame run from step 2 of the next frame; destroyed ones stay valid
// until step 11. Nothing is skipped or run twice when objects are created or destroyed mid-frame.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace gk {

enum class SystemPhase { FixedStep, AfterUpdate, AfterRoutines, Render, EndOfFrame };

class Engine {
 public:
  // Loads the first registered scene (or `scene` when given) at once.
  static bool Boot(std::string_view scene = {});
  static void Tick(float realSeconds);  // one frame
  static void StepFrames(int frames, float dt = 1.0f / 60.0f);
  static void StepSeconds(float seconds, float dt = 1.0f / 60.0f);  // game seconds at timeScale 1
  // The fixed steps start over from the next frame, as after a fresh start: a run that must repeat
  // (a replayed match) steps its physics in the same frames whatever ran before it.
  static void RestartFixedSteps();

  // Application notifications, delivered to every awake component, then the store is committed.
  static void SendApplicationPause(bool paused);
  static void SendApplicationFocus(bool focused);
  static void SendApplicationQuit();

  // Engine facilities (physics, tweens, animation, drawing) hook into the frame here.
  static int AddSystem(SystemPhase phase, std::function<void()> step, int order = 0);
  static void RemoveSystem(int id);

  // Destroys every object now (OnDisable/OnDestroy run), drops routines, timed calls and the
  // active scene, and resets time. Registrations of scenes, templates and systems are kept.
  static void Reset();
  // Facilities that keep state of their own (tweens, ...) drop it here, after every Reset.
  static void AddResetListener(std::function<void()> listener);
  static size_t LiveObjectCount();
  static size_t LiveComponentCount();
};

}  // namespace gk
