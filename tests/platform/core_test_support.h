/*
 * Gives the core tests a fixture that resets the engine and clears the scene and template
 * registrations around each test, and a way to check which callbacks ran and in what order. A
 * Recorder on an object appends a line to a Journal for each callback it overrides, and the test
 * reads the lines back. The journal is held by plain pointer, so it has to outlive its recorders.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// A component that writes each step it receives into a shared journal as "name:Step".
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  // Gives the place of the first match, or -1 if the step was not written. A test that compares
  // two places has to rule out -1 first, as it sorts before every real one.
  int IndexOf(const std::string& s) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
  int Count(const std::string& s) const {
    int n = 0;
    for (auto& l : lines) n += l == s ? 1 : 0;
    return n;
  }
};

// Every core test starts from an empty world and leaves one behind.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::Engine::Reset();
    gk::SceneManager::ClearRegistrations();
    gk::Templates::Clear();
    gk::SetLogToStderr(false);
  }
  void TearDown() override {
    gk::Engine::Reset();
    gk::SceneManager::ClearRegistrations();
    gk::Templates::Clear();
    gk::SetLogToStderr(true);
  }
  static void Frame(float dt = 1.0f / 60.0f) { gk::Engine::Tick(dt); }
  Journal j;  // outlives the objects, which are destroyed in TearDown
};

class Recorder : public gk::Component {
 public:
  Recorder() = default;
  Recorder(Journal* j, std::string id) : journal(j), label(std::move(id)) {}
  Journal* journal = nullptr;
  std::string label;
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Log("Quit"); }

 private:
  void Log(const char* step) {
    // A recorder built without a journal stays silent.
    if (journal != nullptr) journal->Add(label + ":" + step);
  }
};
