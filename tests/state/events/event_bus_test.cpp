/*
 * Exercises the event bus and the weighted random draw against the real engine. Bus tests raise a
 * string key with up to two values, and the handlers append what they receive to a log or a
 * counter, so call order and skipped calls show up as plain comparisons. Handlers are tied to a
 * target object, and several tests depend on what happens to that target: disabled, destroyed, or
 * kept across scene loads. The draw tests seed the generator first, so their counts repeat from
 * run to run.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "state/events/EventKeys.h"
#include "platform/core/Log.h"
#include "state/events/EventManager.h"
#include "state/currency/MathUtils.h"

using namespace gk;

namespace {

// Scene registrations are cleared separately from the engine reset, and on both sides of a test,
// so the scenes "A" and "B" of one test do not reach the next.
class BusTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); SceneManager::ClearRegistrations(); }
  void TearDown() override { Engine::Reset(); SceneManager::ClearRegistrations(); }
};

// Registration follows the enabled state, and removal must name the same key, object and method as
// registration did. `log` has to be set before the first "Ping", because OnPing uses it unchecked.
struct Listener : Component {
  std::vector<std::string>* log = nullptr;
  std::string label;
  bool removeSelf = false;
  void OnEnable() override { EventManager::RegisterListener("Ping", this, &Listener::OnPing); }
  void OnDisable() override { EventManager::RemoveListener("Ping", this, &Listener::OnPing); }
  void OnPing(const EventParam& p) {
    // A value that was not passed reads as empty text, so raising "Ping" with just false gives
    // "a:False::Ping".
    log->push_back(label + ":" + p.data.ToString() + ":" + p.data2.ToString() + ":" + p.key.ToString());
    if (removeSelf) EventManager::RemoveListener("Ping", this, &Listener::OnPing);
  }
};

Listener* MakeListener(std::vector<std::string>* log, const std::string& label) {
  GameObject* go = GameObject::Create(label);
  auto* l = go->AddComponent<Listener>();  // registers here (enabled once awake)
  l->log = log;
  l->label = label;
  return l;
}

TEST_F(BusTest, HandlersRunInRegistrationOrderAndReadValuesThroughTheirText) {
  std::vector<std::string> log;
  MakeListener(&log, "a");
  Listener* b = MakeListener(&log, "b");
  EventManager::TriggerEvent("Ping", 2, true);
  EventManager::TriggerEvent("Ping", false);
  EXPECT_EQ(log, (std::vector<std::string>{"a:2:True:Ping", "b:2:True:Ping", "a:False::Ping", "b:False::Ping"}));
  log.clear();
  b->gameObject()->SetActive(false);  // its disable step removes it
  EventManager::TriggerEvent("Ping", 7);
  EXPECT_EQ(log, (std::vector<std::string>{"a:7::Ping"}));
}

// A raise calls the handlers that were present when it began. In the first raise "a" still logs
// before removing itself and "c" stays silent; the second raise shows both changes, giving "b"
// then "c".
TEST_F(BusTest, AddAndRemoveDuringARaiseDoNotChangeWhoIsCalledByThatRaise) {
  std::vector<std::string> log;
  Listener* a = MakeListener(&log, "a");
  a->removeSelf = true;
  Listener* b = MakeListener(&log, "b");
  // "c" registers while the raise runs: it is not part of this raise.
  Ref<Listener> late;
  // The adder runs on each raise, so the check on `late` keeps the second raise from creating
  // another "c".
  EventManager::RegisterListener("Ping", &log, "adder", [&](const EventParam&) {
    if (!late) late = MakeListener(&log, "c");
  });
  EventManager::TriggerEvent("Ping", 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1::Ping", "b:1::Ping"}));
  log.clear();
  EventManager::TriggerEvent("Ping", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"b:2::Ping", "c:2::Ping"}));
  (void)b;
}

TEST_F(BusTest, UnknownKeysAndMissingHandlersDoNothing) {
  EventManager::TriggerEvent("NobodyListens", 1);
  // Raising a key must not create an empty entry for it in the dictionary.
  EXPECT_EQ(EventManager::Instance()->eventDictionary.count("NobodyListens"), 0u);
  int dummy = 0;
  EventManager::RemoveListener("Ping", &dummy, "never");
  EXPECT_EQ(EventManager::ListenerCount("Ping"), 0u);
}

TEST_F(BusTest, DestroyedTargetsAreSkippedEvenWithoutRemoving) {
  std::vector<std::string> log;
  struct Careless : Component {
    std::vector<std::string>* log;
    void Awake() override { EventManager::RegisterListener("Ping", this, &Careless::On); }
    void On(const EventParam&) { log->push_back("careless"); }
  };
  GameObject* go = GameObject::Create("C");
  go->AddComponent<Careless>()->log = &log;
  EventManager::TriggerEvent("Ping");
  Destroy(go);
  // Destroy only marks the object; the tick carries the deletion out, so the next raise meets a
  // target that is really gone.
  Engine::Tick(0.016f);
  EventManager::TriggerEvent("Ping");  // no call into the freed component (ASan checks it)
  EXPECT_EQ(log, (std::vector<std::string>{"careless"}));
}

TEST_F(BusTest, TheBusAndItsHandlersSurviveSceneChanges) {
  SceneManager::RegisterScene("A", [](Scene&) { GameObject::Create("InA"); });
  SceneManager::RegisterScene("B", [](Scene&) { GameObject::Create("InB"); });
  Engine::Boot("A");
  int heard = 0;
  GameObject* hub = GameObject::Create("Hub");
  // The hub is the handler's target, so it must outlive the scene changes for the handler to be
  // called.
  DontDestroyOnLoad(hub);
  EventManager::RegisterListener(EventKeys::kMissionDaily, hub, "DailyMission", [&](const EventParam& p) { heard += p.data2.ToInt(); });
  EventManager* bus = EventManager::Instance();
  SceneManager::LoadScene("B");
  Engine::Tick(0.016f);
  SceneManager::LoadScene("A");
  Engine::Tick(0.016f);
  EXPECT_EQ(EventManager::Instance(), bus);
  EventManager::TriggerEvent(EventKeys::kMissionDaily, 3, 5);
  // The handler adds the second value, so 5 means it ran exactly once for the raise of 3 and 5.
  EXPECT_EQ(heard, 5);
}

TEST_F(BusTest, ObjectValuesReadAsTheirObjectAndGoEmptyWhenDestroyed) {
  GameObject* enemy = GameObject::Create("Monster_Slime");
  EventValue v(enemy);
  EventValue t(&enemy->transform());
  EXPECT_EQ(v.gameObject(), enemy);
  EXPECT_EQ(t.transform(), &enemy->transform());
  EXPECT_EQ(v.ToString(), "Monster_Slime");
  Destroy(enemy);
  Engine::Tick(0.016f);
  EXPECT_EQ(v.gameObject(), nullptr);
  EXPECT_EQ(t.transform(), nullptr);
  LogCapture log;
  // The warning below is expected, so it is kept off stderr while the capture still sees it.
  SetLogToStderr(false);
  EXPECT_EQ(EventValue(std::string("x7")).ToInt(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a number"));
  SetLogToStderr(true);
}

// ---- weighted draw ----

TEST(WeightedDraw, FollowsTheBandsAndNeverPicksAZeroWeight) {
  struct Case {
    std::vector<float> weights;
    std::vector<int> allowed;
  };
  // All-zero weights and an empty list both have to give index 0.
  const Case cases[] = {
      {{50, 30, 20}, {0, 1, 2}}, {{0, 5}, {1}},          {{0, 0, 0}, {0}},
      {{0, 0, 3}, {2}},          {{1, 1, 2}, {0, 1, 2}}, {{0.1f, 0.2f, 0.3f, 0, 0}, {0, 1, 2}},
      {{7}, {0}},                {{}, {0}},
  };
  Random::InitState(11);
  for (const auto& c : cases) {
    std::vector<float> copy = c.weights;
    // The extra slot lets the empty list count its index 0 without running past the end.
    std::vector<int> seen(c.weights.size() + 1, 0);
    for (int i = 0; i < 3000; ++i) {
      int idx = MathUtils::RandomCollectionIndexByChance(copy);
      ASSERT_NE(std::find(c.allowed.begin(), c.allowed.end(), idx), c.allowed.end()) << idx;
      ++seen[static_cast<size_t>(idx)];
    }
    EXPECT_EQ(copy, c.weights);  // the caller's weights are left as they were
    // The rarest allowed index has weight 0.1 of 0.6, about 500 of 3000 draws, so a zero count
    // means it cannot be reached.
    for (int a : c.allowed) EXPECT_GT(seen[static_cast<size_t>(a)], 0);
  }
}

TEST(WeightedDraw, ChancesFollowTheWeights) {
  Random::InitState(3);
  std::vector<int> seen(3, 0);
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++seen[static_cast<size_t>(MathUtils::RandomCollectionIndexByChance({50, 30, 20}))];
  // With 20000 draws the standard deviation is about 0.0035 here, so 0.02 leaves wide room for
  // chance.
  EXPECT_NEAR(seen[0] / static_cast<double>(n), 0.5, 0.02);
  EXPECT_NEAR(seen[1] / static_cast<double>(n), 0.3, 0.02);
  EXPECT_NEAR(seen[2] / static_cast<double>(n), 0.2, 0.02);
}

}  // namespace
