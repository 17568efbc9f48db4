#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core_test_support.h"

using namespace gk;

class RoutineTest : public CoreTest {};

struct Runner : Component {
  std::vector<std::string> steps;
  bool flag = false;

  Routine Scaled() {
    steps.push_back("begin");
    co_await WaitForSeconds{0.5f};
    steps.push_back("after0.5");
  }
  Routine Realtime() {
    co_await WaitForSecondsRealtime{0.5f};
    steps.push_back("real");
  }
  Routine Frames() {
    steps.push_back("f0");
    co_await NextFrame{};
    steps.push_back("f1");
    co_await NextFrame{};
    steps.push_back("f2");
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    steps.push_back("until");
    co_await WaitWhile{[this] { return flag; }};
    steps.push_back("while");
  }
  Routine Child(std::string name) {
    steps.push_back(name + ":in");
    co_await WaitForSeconds{0.1f};
    steps.push_back(name + ":out");
  }
  Routine Parent() {
    co_await Child("a");
    steps.push_back("between");
    co_await Child("b");
    steps.push_back("done");
  }
  Routine Forever() {
    while (true) {
      steps.push_back("tick");
      co_await NextFrame{};
    }
  }
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitThenScaledTimeResumes) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  RoutineHandle h = r->StartCoroutine(r->Scaled());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(r->IsRunning(h));
  Engine::StepSeconds(0.4f);
  EXPECT_EQ(r->steps.size(), 1u);
  Time::timeScale = 0;  // a paused game holds the wait
  Engine::StepSeconds(2.0f);
  EXPECT_EQ(r->steps.size(), 1u);
  Time::timeScale = 1;
  Engine::StepSeconds(0.15f);
  EXPECT_EQ(r->steps.back(), "after0.5");
  EXPECT_FALSE(r->IsRunning(h));
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(r->Realtime());
  Time::timeScale = 0;
  Engine::StepSeconds(0.6f);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(r->Frames());
  EXPECT_EQ(r->steps.size(), 1u);
  Frame();
  EXPECT_EQ(r->steps.size(), 2u);
  Frame();
  EXPECT_EQ(r->steps.size(), 3u);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckEveryFrame) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(r->Until());
  Engine::StepFrames(3);
  EXPECT_TRUE(r->steps.empty());
  r->flag = true;
  Frame();
  EXPECT_EQ(r->steps, (std::vector<std::string>{"until"}));
  Frame();
  EXPECT_EQ(r->steps.size(), 1u);
  r->flag = false;
  Frame();
  EXPECT_EQ(r->steps.back(), "while");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
  auto* r = GameObject::Create("R")->AddComponent<Runner>();
  r->StartCoroutine(r->Parent());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a:in"}));
  Engine::StepSeconds(0.12f);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a:in", "a:out", "between", "b:in"}));
  Engine::StepSeconds(0.12f);
  EXPECT_EQ(r->steps.back(), "done");
}

TEST_F(RoutineTest, StopDeactivateAndDestroyEndRoutines) {
  GameObject* go = GameObject::Create("R");
  auto* r = go->AddComponent<Runner>();
  RoutineHandle h = r->StartCoroutine(r->Forever());
  Frame();
  r->StopCoroutine(h);
  Frame();
  EXPECT_EQ(r->steps.size(), 2u);

  r->StartCoroutine(r->Forever());
  go->SetActive(false);  // deactivation stops them for good
  go->SetActive(true);
  Engine::StepFrames(3);
  EXPECT_EQ(r->steps.size(), 3u);

  r->StartCoroutine(r->Forever());
  r->StartCoroutine(r->Parent());
  r->StopAllCoroutines();
  Engine::StepFrames(2);
  EXPECT_EQ(r->steps.back(), "a:in");

  {
    LogCapture log;
    go->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(r->Forever()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
    go->SetActive(true);
  }
  r->StartCoroutine(r->Forever());
  Destroy(go);
  Engine::StepFrames(3);  // the frame of the coroutine is freed with its object (ASan checks it)
}

// Awaitables that build temporaries with destructors: a capturing lambda in a std::function and a
// struct holding a std::string. Some compilers free these twice; this must stay clean under ASan.
struct Awaitables : Component {
  std::string log;
  Routine Run() {
    auto text = std::make_shared<std::string>("captured");
    co_await WaitUntil{[text, this] { return text->size() == 8 && !log.empty(); }};
    struct Label {
      std::string s;
    };
    co_await WaitForSeconds{Label{std::string(40, 'x')}.s.size() / 400.0f};
    co_await WaitWhile{std::function<bool()>([s = std::string(50, 'y')] { return s.empty(); })};
    log += "|done";
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
};

TEST_F(RoutineTest, AwaitableTemporariesAndExceptionsAreSafe) {
  auto* a = GameObject::Create("A")->AddComponent<Awaitables>();
  a->StartCoroutine(a->Run());
  a->log = "go";
  Engine::StepSeconds(0.3f);
  EXPECT_EQ(a->log, "go|done");
  LogCapture log;
  RoutineHandle h = a->StartCoroutine(a->Throws());
  Engine::StepFrames(2);
  EXPECT_FALSE(a->IsRunning(h));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

// ---- timed calls ----

struct Caller : Component {
  std::vector<std::string> calls;
  void Blink() { calls.push_back("Blink"); }
  void Tick() { calls.push_back("Tick"); }
  void BlinkIn(float t) { GK_INVOKE(Blink, t); }
  void TickIn(float t) { GK_INVOKE(Tick, t); }
  void TickEvery(float t, float rate) { GK_INVOKE_REPEATING(Tick, t, rate); }
};

TEST_F(RoutineTest, InvokeRunsOnceAfterItsDelayInScaledTime) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  c->BlinkIn(0.75f);
  EXPECT_TRUE(c->IsInvoking("Blink"));
  EXPECT_FALSE(c->IsInvoking("Tick"));
  Engine::StepSeconds(0.7f);
  EXPECT_TRUE(c->calls.empty());
  Time::timeScale = 0;
  Engine::StepSeconds(5);
  EXPECT_TRUE(c->calls.empty());
  Time::timeScale = 1;
  Engine::StepSeconds(0.1f);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Blink"}));
  EXPECT_FALSE(c->IsInvoking());
}

TEST_F(RoutineTest, RepeatingCallRunsAsOftenAsItFellDueInALongFrame) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  c->TickEvery(0.0f, 0.1f);
  Time::maximumDeltaTime = 1.0f;
  Frame(0.35f);  // due at 0, 0.1, 0.2, 0.3
  EXPECT_EQ(c->calls.size(), 4u);
  Time::timeScale = 2.0f;  // sped up: 0.1 real = 0.2 scaled
  Frame(0.1f);
  EXPECT_EQ(c->calls.size(), 6u);
  c->CancelInvoke("Tick");
  Frame(1.0f);
  EXPECT_EQ(c->calls.size(), 6u);
  Time::maximumDeltaTime = 1.0f / 3.0f;
}

TEST_F(RoutineTest, TimedCallsDieWithTheirObjectAndCancelByName) {
  GameObject* go = GameObject::Create("C");
  auto* c = go->AddComponent<Caller>();
  c->BlinkIn(0.2f);
  c->TickIn(0.2f);
  c->CancelInvoke("Blink");
  EXPECT_TRUE(c->IsInvoking());
  Engine::StepSeconds(0.3f);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Tick"}));
  c->BlinkIn(0.2f);
  Destroy(go);
  Engine::StepSeconds(0.5f);  // no call into a freed component (ASan checks it)
}

TEST_F(RoutineTest, TimedCallsKeepRunningOnInactiveObjects) {
  GameObject* go = GameObject::Create("C");
  auto* c = go->AddComponent<Caller>();
  c->BlinkIn(0.1f);
  go->SetActive(false);
  Engine::StepSeconds(0.2f);
  EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(RoutineTest, PendingCallsAreCountedThroughEveryWayTheyEnd) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  EXPECT_FALSE(c->IsInvoking());
  c->BlinkIn(0.1f);
  c->TickIn(0.1f);
  c->TickIn(0.3f);
  c->CancelInvoke("Blink");
  c->CancelInvoke("Blink");  // nothing left of the name: the others stay
  EXPECT_TRUE(c->IsInvoking("Tick"));
  Engine::StepSeconds(0.2f);  // the first Tick ran, the second waits
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Tick"}));
  EXPECT_TRUE(c->IsInvoking());
  Engine::StepSeconds(0.2f);
  EXPECT_FALSE(c->IsInvoking());
  c->TickEvery(0.0f, 0.1f);
  Engine::StepSeconds(0.25f);
  EXPECT_TRUE(c->IsInvoking("Tick")) << "a repeating call stays pending after it ran";
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking());
  c->TickIn(0.0f);
  c->gameObject()->SetActive(false);  // still pending while its object sleeps
  EXPECT_TRUE(c->IsInvoking("Tick"));
}

TEST_F(RoutineTest, ADestroyedComponentsCallsLeaveOthersOfTheSameNameAlone) {
  GameObject* a = GameObject::Create("A");
  auto* ca = a->AddComponent<Caller>();
  auto* cb = GameObject::Create("B")->AddComponent<Caller>();
  ca->BlinkIn(0.2f);
  cb->BlinkIn(0.2f);
  ca->TickEvery(0.0f, 0.05f);
  Destroy(a);
  Frame();  // a goes at the end of this frame, with its calls still in the world's list
  // A newcomer (maybe at a's address) has nothing pending.
  auto* fresh = GameObject::Create("Fresh")->AddComponent<Caller>();
  EXPECT_FALSE(fresh->IsInvoking());
  EXPECT_FALSE(fresh->IsInvoking("Blink"));
  fresh->CancelInvoke("Tick");
  EXPECT_TRUE(cb->IsInvoking("Blink"));
  Engine::StepSeconds(0.3f);
  EXPECT_EQ(cb->calls, (std::vector<std::string>{"Blink"}));
  EXPECT_TRUE(fresh->calls.empty());
  EXPECT_FALSE(cb->IsInvoking());
}

TEST_F(RoutineTest, TheComponentDestroyQueueCancelsOnlyTheDestroyedOnesCalls) {
  GameObject* go = GameObject::Create("C");
  auto* gone = go->AddComponent<Caller>();
  auto* stays = go->AddComponent<Caller>();
  gone->TickIn(0.1f);
  stays->TickIn(0.1f);
  Destroy(gone);
  EXPECT_TRUE(gone->IsInvoking()) << "until the end of the frame";
  Engine::StepSeconds(0.2f);
  EXPECT_EQ(go->components().size(), 1u);
  EXPECT_EQ(stays->calls, (std::vector<std::string>{"Tick"}));
  EXPECT_FALSE(stays->IsInvoking());
}

TEST_F(RoutineTest, CancelByNameFindsItsOwnCallsAfterOthersWereSweptOut) {
  std::vector<Caller*> callers;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(GameObject::Create("C" + std::to_string(i)));
    callers.push_back(objects.back()->AddComponent<Caller>());
  }
  for (Caller* c : callers) c->BlinkIn(0.05f);  // run and swept first
  for (Caller* c : callers) c->TickIn(0.5f);
  callers[1]->BlinkIn(0.5f);
  Destroy(objects[0]);
  Engine::StepSeconds(0.1f);
  callers[2]->CancelInvoke("Tick");
  callers[1]->CancelInvoke("Blink");
  EXPECT_FALSE(callers[2]->IsInvoking());
  EXPECT_TRUE(callers[1]->IsInvoking("Tick"));
  EXPECT_FALSE(callers[1]->IsInvoking("Blink"));
  Engine::StepSeconds(0.5f);
  EXPECT_EQ(callers[1]->calls, (std::vector<std::string>{"Blink", "Tick"}));
  EXPECT_EQ(callers[2]->calls, (std::vector<std::string>{"Blink"}));
  EXPECT_EQ(callers[3]->calls, (std::vector<std::string>{"Blink", "Tick"}));
}

// A call put off again and again (cancel, then the same call later) is the busiest pattern in a
// battle: each time leaves the old place to be reused and an old queue item behind. Only the last
// time counts, and a reused place never fires at the time of the call it held before.
TEST_F(RoutineTest, ACallPutOffManyTimesRunsOnceAtItsLastTime) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  auto* other = GameObject::Create("O")->AddComponent<Caller>();
  for (int i = 0; i < 300; ++i) {
    c->CancelInvoke("Blink");
    c->BlinkIn(0.1f + 0.001f * static_cast<float>(i));
    other->CancelInvoke("Tick");
    other->TickIn(0.05f);  // reuses the place the cancel just freed, with an earlier time
  }
  EXPECT_TRUE(c->IsInvoking("Blink"));
  Engine::StepSeconds(0.1f);
  EXPECT_TRUE(c->calls.empty());
  EXPECT_EQ(other->calls, (std::vector<std::string>{"Tick"}));
  Engine::StepSeconds(0.3f);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"Blink"}));
  EXPECT_FALSE(c->IsInvoking());
  EXPECT_EQ(other->calls.size(), 1u);
}

// A call made from inside a timed call, due at once, waits for the next frame; one made for later
// in the same frame's time span does too.
TEST_F(RoutineTest, ACallScheduledByATimedCallWaitsForTheNextFrame) {
  auto* c = GameObject::Create("C")->AddComponent<Caller>();
  c->Invoke("outer", 0.0f, [c] {
    c->calls.push_back("outer");
    c->Invoke("inner", 0.0f, [c] { c->calls.push_back("inner"); });
    c->Invoke("inner2", -1.0f, [c] { c->calls.push_back("inner2"); });
  });
  Frame();
  EXPECT_EQ(c->calls, (std::vector<std::string>{"outer"}));
  Frame();
  EXPECT_EQ(c->calls, (std::vector<std::string>{"outer", "inner2", "inner"})) << "earlier due first";
}

// Many owners with calls of the same names, cancelled by name from outside and from inside a call:
// the calls left run in due order, ties in scheduling order, whatever was cancelled around them.
TEST_F(RoutineTest, CancellingByNameAmongManyOwnersKeepsTheDueOrderOfTheRest) {
  Journal journal;
  struct Named : Component {
    Journal* journal = nullptr;
    std::string label;
    void Note(const std::string& what) { journal->Add(label + ":" + what); }
  };
  std::vector<Named*> owners;
  for (int i = 0; i < 40; ++i) {
    auto* n = GameObject::Create("N" + std::to_string(i))->AddComponent<Named>();
    n->journal = &journal;
    n->label = std::to_string(i);
    owners.push_back(n);
  }
  // Due times off the frame boundaries (1/60 s) and apart from kind to kind: "a" at 0.11 + (i % 4) *
  // 0.1, "b" at 0.195, "c" every 0.15 from 0.07.
  auto aDue = [](size_t i) { return 0.11f + static_cast<float>(i % 4) * 0.1f; };
  for (size_t i = 0; i < owners.size(); ++i) {
    Named* n = owners[i];
    n->Invoke("a", aDue(i), [n] { n->Note("a"); });
    n->Invoke("b", 0.195f, [n] { n->Note("b"); });
    n->InvokeRepeating("c", 0.07f, 0.15f, [n] { n->Note("c"); });
  }
  // Owner 0's "c" again, scheduled last: its one run cancels the "b" of every odd owner and itself.
  owners[0]->CancelInvoke("c");
  owners[0]->InvokeRepeating("c", 0.07f, 0.15f, [&owners] {
    owners[0]->Note("c");
    for (size_t i = 1; i < owners.size(); i += 2) owners[i]->CancelInvoke("b");
    owners[0]->CancelInvoke("c");
  });
  for (size_t i = 0; i < owners.size(); i += 3) owners[i]->CancelInvoke("a");
  EXPECT_FALSE(owners[3]->IsInvoking("a"));
  EXPECT_TRUE(owners[4]->IsInvoking("a"));
  EXPECT_TRUE(owners[1]->IsInvoking("b"));

  // The rules: a call runs in the first frame whose time reaches its due time; within a frame
  // earlier due first, ties in scheduling order (owner by owner a, b, c; owner 0's new c last).
  struct Run {
    int frame;
    float due;
    size_t seq;
    std::string line;
  };
  std::vector<Run> want;
  auto frameOf = [](float due) { return static_cast<int>(std::ceil(static_cast<double>(due) * 60.0)); };
  for (size_t i = 0; i < owners.size(); ++i) {
    const std::string id = std::to_string(i);
    if (i % 3 != 0) want.push_back({frameOf(aDue(i)), aDue(i), 3 * i, id + ":a"});
    if (i % 2 == 0) want.push_back({frameOf(0.195f), 0.195f, 3 * i + 1, id + ":b"});
    if (i != 0)
      for (float t = 0.07f; t < 0.6f; t += 0.15f) want.push_back({frameOf(t), t, 3 * i + 2, id + ":c"});
  }
  want.push_back({frameOf(0.07f), 0.07f, 3 * owners.size(), "0:c"});
  std::stable_sort(want.begin(), want.end(), [](const Run& x, const Run& y) {
    if (x.frame != y.frame) return x.frame < y.frame;
    return x.due != y.due ? x.due < y.due : x.seq < y.seq;
  });
  std::vector<std::string> lines;
  for (const Run& r : want) lines.push_back(r.line);
  Engine::StepSeconds(0.6f);
  EXPECT_EQ(journal.lines, lines);
  for (Named* n : owners) EXPECT_EQ(n->IsInvoking("c"), n != owners[0]);
}
