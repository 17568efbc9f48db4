// Saves across processes, through a real store in a data folder: a whole save survives the process
// that made it, and a process killed in the middle of saving leaves one whole save, never a mix.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "state/save/StoredRanges.h"
#include "tests/state/state_test_support.h"

namespace {

using GM = GameManager;
using DC = DataController;
using statetest::StateTest;

// The store contents that generation g of the test progress saves to; `inRange`: as the start-up
// load takes it (every value within the game's ranges) and saves it again.
std::vector<std::string> ExpectedStore(int g, int bagItems, bool inRange = false) {
  ResetGameState();
  statetest::SetDistinctProgress(g, bagItems);
  if (inRange) StoredRanges::Apply("LoadGame");
  gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  SaveGameController::SaveGame();
  auto dump = statetest::Dump(gk::Prefs());
  ResetGameState();
  return dump;
}

std::unique_ptr<gk::PrefsStore> OpenStore(const std::filesystem::path& dir) {
  auto store = gk::SqlitePrefsStore::Open(dir);
  if (!store) return nullptr;
  return store;
}

TEST_F(StateTest, ProgressSavedByOneProcessLoadsInTheNext) {
  statetest::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first process: plays, then is paused (the save and the engine's commit) and dies at once.
    auto store = OpenStore(dir.path());
    if (!store) _exit(2);
    gk::SetPrefs(std::move(store));
    gk::GameObject::Create("SaveGame")->AddComponent<SaveGameController>();
    statetest::SetDistinctProgress(7, 40);
    gk::Engine::SendApplicationPause(true);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  const auto expected = ExpectedStore(7, 40);

  // The next process: start-up state, same data folder, the title scene's save component.
  ResetGameState();
  auto store = OpenStore(dir.path());
  ASSERT_NE(store, nullptr);
  EXPECT_SAME_STORE(statetest::Dump(*store), expected);
  gk::SetPrefs(std::move(store));
  gk::GameObject::Create("SaveGame")->AddComponent<SaveGameController>();

  EXPECT_EQ(GM::key_stage, 7);
  EXPECT_EQ(GM::userName, "Ng\u01B0\u1EDDi ch\u01A1i \"7\"");
  EXPECT_EQ(GM::saveTimeSaveLoad, statetest::FixedNow().AddDays(-6 - 7).ToBinaryText());
  EXPECT_EQ(DC::ItemBags.size(), 40u);
  EXPECT_EQ(DC::ListTalentInfo.size(), 47u);
  gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  SaveGameController::SaveGame();
  const auto savedAgain = statetest::Dump(gk::Prefs());
  EXPECT_SAME_STORE(savedAgain, ExpectedStore(7, 40, true));
}

// Child of the crash test: saves generation after generation, each committed as the engine does at
// the end of a frame, and reports each committed generation on the pipe.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int reportFd, int bagItems) {
  auto store = OpenStore(dir);
  if (!store) _exit(2);
  gk::SetPrefs(std::move(store));
  for (int32_t g = 1; g < 100000; ++g) {
    statetest::SetDistinctProgress(g, bagItems);
    SaveGameController::SaveGame();
    gk::Prefs().Commit();
    if (write(reportFd, &g, sizeof g) != sizeof g) _exit(3);
  }
  _exit(0);
}

TEST_F(StateTest, AProcessKilledWhileSavingLeavesOneWholeSave) {
  constexpr int kBagItems = 120;  // a save large enough that a kill often lands inside a commit
  std::mt19937 rng(20261227);
  for (int round = 0; round < 6; ++round) {
    statetest::TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(dir.path(), fds[1], kBagItems);
    }
    close(fds[1]);
    int32_t committed = 0;
    ASSERT_EQ(read(fds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
    int32_t g = 0;
    while (read(fds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g)) committed = g;
    close(fds[0]);

    auto store = OpenStore(dir.path());
    ASSERT_NE(store, nullptr);
    const int saved = store->GetInt("key_stage");
    // The last reported commit is there, or the one after it that was committed but not yet reported.
    ASSERT_TRUE(saved == committed || saved == committed + 1) << "saved " << saved << ", committed " << committed;
    const auto actual = statetest::Dump(*store);
    store.reset();
    EXPECT_SAME_STORE(actual, ExpectedStore(saved, kBagItems)) << "round " << round << ": generation " << saved;
  }
}

}  // namespace
