#pragma once
// Whole-game runs without a window: boot the game in a data folder, step frames or seconds, find
// objects by path, tap them, read state, and restart the process state on the same folder.
// The same commands drive `gridkeep --headless --script FILE` (see ScriptRunner.h).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace gk {

struct SessionOptions {
  std::filesystem::path dataDir;        // the player's data folder (prefs.sqlite3 lives here)
  uint64_t seed = 1;                    // the random source's seed
  float frameSeconds = 1.0f / 60.0f;    // fixed frame time
  std::string firstScene;               // empty = the first registered scene
  std::function<void()> registerGame;   // registers scenes and templates (called once per boot)
  std::function<void()> resetGameState; // puts every global of the game back to its defaults
};

class GameSession {
 public:
  explicit GameSession(SessionOptions options);  // installs the store and boots
  ~GameSession();                                // delivers quit, then clears the engine

  bool booted() const { return booted_; }
  void StepFrames(int frames);
  void StepSeconds(float seconds);  // game seconds at time scale 1: FramesIn(seconds) frames
  int FramesIn(float seconds) const;  // seconds / frame time, rounded up
  // Steps until cond() holds or the limit passes; true when it held.
  bool StepUntil(const std::function<bool()>& cond, float maxSeconds);

  GameObject* Find(const std::string& path) const;  // active object by name or path
  bool Tap(const std::string& path);                // presses the Clickable on that object
  bool Touch(float x, float y);                     // screen point; needs the input layer
  // A finger pressed on the middle of one widget, moved over three frames and released on the
  // middle of another (drag and drop); false when either is not an active widget.
  bool Drag(const std::string& fromPath, const std::string& toPath);
  bool Key(const std::string& name);                // needs the input layer
  bool Screenshot(const std::filesystem::path& png);  // needs the drawing layer
  std::string SceneName() const;

  void Pause();   // the application pause and resume notifications, as a phone sends them
  void Resume();
  // Quit, drop every object and global state as a new process would, reopen the store from disk
  // and boot again.
  void Restart();
  const SessionOptions& options() const { return options_; }

 private:
  void Boot();
  void Shutdown();
  SessionOptions options_;
  bool booted_ = false;
};

}  // namespace gk
