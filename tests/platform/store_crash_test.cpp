// A save is one transaction: a process killed at any moment leaves one whole save, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "tests/platform/store_test_support.h"

namespace gk {
namespace {

// The shape of the game's save: 41 ints, 3 floats, 11 texts, 22 arrays, 24 record lists.
constexpr int kInts = 41, kFloats = 3, kTexts = 11, kArrays = 22, kLists = 24;
constexpr int kArrayLengths[kArrays] = {6, 132, 132, 132, 5, 7, 3, 4, 20, 11, 3, 7, 15, 7, 7, 24, 10, 6, 5, 9, 9, 9};

std::string Key(const char* kind, int n) { return std::string(kind) + std::to_string(n); }

std::string ListText(int generation, int n) {
  std::string text = "{\n    \"Items\": [\n";
  for (int r = 0; r < 20 + n; ++r) {
    text += "        {\n            \"id\": " + std::to_string(r) + ",\n            \"generation\": " +
            std::to_string(generation) + "\n        },\n";
  }
  return text + "    ]\n}";
}

void Save(PrefsStore& store, int generation) {
  for (int n = 0; n < kInts; ++n) store.SetInt(Key("int", n), generation);
  for (int n = 0; n < kFloats; ++n) store.SetFloat(Key("float", n), static_cast<float>(generation));
  for (int n = 0; n < kTexts; ++n) store.SetString(Key("text", n), std::to_string(generation));
  for (int n = 0; n < kArrays; ++n)
    store.SetIntArray(Key("array", n), std::vector<int32_t>(kArrayLengths[n], generation));
  for (int n = 0; n < kLists; ++n) store.SetString(Key("list", n), ListText(generation, n));
}

// The generation every key holds, or -1 (with a test failure) when they differ or a key is missing.
int StoredGeneration(const PrefsStore& store) {
  std::vector<int> seen;
  for (int n = 0; n < kInts; ++n) seen.push_back(store.GetInt(Key("int", n), -1));
  for (int n = 0; n < kFloats; ++n) seen.push_back(static_cast<int>(store.GetFloat(Key("float", n), -1.0f)));
  for (int n = 0; n < kTexts; ++n) seen.push_back(std::stoi(store.GetString(Key("text", n), "-1")));
  for (int n = 0; n < kArrays; ++n) {
    const auto values = store.GetIntArray(Key("array", n));
    EXPECT_EQ(values.size(), static_cast<size_t>(kArrayLengths[n]));
    seen.push_back(values.empty() ? -1 : values.front());
  }
  for (int n = 0; n < kLists; ++n) {
    const int g = seen.front();
    EXPECT_EQ(store.GetString(Key("list", n)), ListText(g, n)) << Key("list", n);
  }
  EXPECT_EQ(store.Keys().size(), static_cast<size_t>(kInts + kFloats + kTexts + kArrays + kLists));
  for (int g : seen) {
    if (g != seen.front()) {
      ADD_FAILURE() << "keys hold generations " << seen.front() << " and " << g;
      return -1;
    }
  }
  return seen.front();
}

// Child: saves generation after generation, committing each, until killed. Tells the parent once
// the first save has landed. Never returns.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int firstGeneration, int readyFd) {
  SetLogToStderr(false);
  auto store = SqlitePrefsStore::Open(dir);
  if (!store) _exit(2);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int g = firstGeneration;; ++g) {
    Save(*store, g);
    store->Commit();
    if (g == firstGeneration) {
      const char byte = 1;
      if (write(readyFd, &byte, 1) != 1) _exit(3);
    }
    if (std::chrono::steady_clock::now() > deadline) _exit(4);  // the parent is gone
  }
}

TEST(StoreCrash, KilledWhileSavingLeavesOneWholeSave) {
  testing::TempDir dir;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  int generation = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SaveForever(dir.path(), generation + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    char byte = 0;
    const bool ready = read(pipeFds[0], &byte, 1) == 1;
    close(pipeFds[0]);
    // A random moment in the next few saves, so that some kills land inside a commit.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(ready) << "the child never finished a save, exit status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    LogCapture log;
    auto store = SqlitePrefsStore::Open(dir.path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    const int stored = StoredGeneration(*store);
    EXPECT_GT(stored, generation) << "the first save of this round was reported as landed";
    if (stored <= generation) return;
    generation = stored;
  }
}

}  // namespace
}  // namespace gk
