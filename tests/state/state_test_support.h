#pragma once
#include "tests/support/TempDir.h"
// Shared by the game-state and save tests: every test starts from the start-up state with an empty
// memory store and a trusted clock that stands still.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/TrustedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/save/SaveGameController.h"

namespace statetest {

// 2026-03-14 09:26:53 local, a fixed "now" for stamps.
inline gk::DateTime FixedNow() { return gk::DateTime::FromParts(2026, 3, 14, 9, 26, 53, gk::DateTimeKind::Local); }

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    // Scenes another suite registered would really load here (a board's download loads "Loading").
    gk::SceneManager::ClearRegistrations();
    ResetGameState();
    gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
    gk::TrustedClock::SetNowForTests(FixedNow());
  }
  void TearDown() override {
    gk::Engine::Reset();
    ResetGameState();
    gk::SetPrefs(nullptr);
    gk::TrustedClock::ResetForTests();
    gk::SetLogToStderr(true);
  }
};

// A store that remembers the order of the keys written and read.
class RecordingStore final : public gk::PrefsStore {
 public:
  std::vector<std::string> writes;
  mutable std::vector<std::string> reads;  // keys passed to Get*
  gk::MemoryPrefsStore inner;

  bool HasKey(const std::string& key) const override { return inner.HasKey(key); }
  int GetInt(const std::string& key, int fallback) const override {
    reads.push_back(key);
    return inner.GetInt(key, fallback);
  }
  float GetFloat(const std::string& key, float fallback) const override {
    reads.push_back(key);
    return inner.GetFloat(key, fallback);
  }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    reads.push_back(key);
    return inner.GetString(key, fallback);
  }
  void SetInt(const std::string& key, int value) override {
    writes.push_back(key);
    inner.SetInt(key, value);
  }
  void SetFloat(const std::string& key, float value) override {
    writes.push_back(key);
    inner.SetFloat(key, value);
  }
  void SetString(const std::string& key, std::string_view value) override {
    writes.push_back(key);
    inner.SetString(key, value);
  }
  void DeleteKey(const std::string& key) override { inner.DeleteKey(key); }
  void DeleteAll() override { inner.DeleteAll(); }
  std::optional<gk::PrefKind> KindOf(const std::string& key) const override { return inner.KindOf(key); }
  std::vector<std::string> Keys() const override { return inner.Keys(); }
  void Commit() override { inner.Commit(); }
};

// Exact text of a float (hexadecimal), so that comparisons are bit for bit.
inline std::string HexFloat(float f) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(f));
  return buf;
}

// Every stored key with its kind and value as text, for comparing whole stores.
inline std::vector<std::string> Dump(const gk::PrefsStore& store) {
  std::vector<std::string> out;
  for (const auto& key : store.Keys()) {
    const auto kind = store.KindOf(key);
    std::string line = key + "=";
    if (kind == gk::PrefKind::Int) line += "i:" + std::to_string(store.GetInt(key));
    else if (kind == gk::PrefKind::Float) line += "f:" + HexFloat(store.GetFloat(key));
    else line += "s:" + store.GetString(key);
    out.push_back(std::move(line));
  }
  return out;
}

// The keys whose stored forms differ between two dumps (or that only one of them holds).
inline std::string DifferentKeys(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  auto key = [](const std::string& line) { return line.substr(0, line.find('=')); };
  std::string out;
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (j == b.size() || (i < a.size() && key(a[i]) < key(b[j]))) {
      out += " only-first:" + key(a[i++]);
    } else if (i == a.size() || key(b[j]) < key(a[i])) {
      out += " only-second:" + key(b[j++]);
    } else {
      if (a[i] != b[j]) out += " " + key(a[i]);
      ++i;
      ++j;
    }
  }
  return out;
}

#define EXPECT_SAME_STORE(a, b) EXPECT_EQ(statetest::DifferentKeys((a), (b)), "")

// Progress that differs from the defaults in every saved key; each generation g gives other values.
// The bag holds `bagItems` items.
void SetDistinctProgress(int g = 1, int bagItems = 3);

// A unique temporary folder, removed afterwards.
class TempDir : public gk::testing::TempDir {
 public:
  TempDir() : gk::testing::TempDir("gk-state") {}
};

}  // namespace statetest
