/*
 * Checks when the engine calls a component's steps, in what order, and when objects, components
 * and scenes come and go. Recorder components write label:step lines into the fixture's journal j,
 * so a test builds objects, advances frames and compares the journal with the order it expects.
 * Waking and enabling happen inside the call that causes them, while starting, updating,
 * destruction and scene switches wait for a frame, so the place of Frame() between two checks
 * matters. Tests that change a type's execution order, the time scale, the unknown-scene handler
 * or the engine's systems put them back before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core_test_support.h"

using namespace gk;

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartRunsNextFrameBeforeUpdate) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>(&j, "a");
  // The whole list is compared, not just searched, so a Start or Update that ran inside
  // AddComponent would fail here.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  Frame();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
  Frame();
  EXPECT_EQ(j.Count("a:Start"), 1);
  EXPECT_EQ(j.Count("a:Update"), 2);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndAreNotUpdated) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  // The child's own switch is on; only the inactive parent holds its component back, so Awake
  // depends on the whole chain of parents.
  GameObject* child = GameObject::Create("C", &parent->transform());
  child->AddComponent<Recorder>(&j, "c");
  Frame();
  EXPECT_TRUE(j.lines.empty());
  parent->SetActive(true);
  // No frame has run since SetActive, so waking happens inside that call.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  Frame();
  EXPECT_EQ(j.Count("c:Update"), 1);
  parent->SetActive(false);
  EXPECT_EQ(j.lines.back(), "c:OnDisable");
  Frame();
  EXPECT_EQ(j.Count("c:Update"), 1);
  parent->SetActive(true);
  // Awake runs once in a component's life, while OnEnable runs at each activation: one Awake and
  // two OnEnable after off and on again.
  EXPECT_EQ(j.Count("c:Awake"), 1);
  EXPECT_EQ(j.Count("c:OnEnable"), 2);
}

TEST_F(LifecycleTest, AnUpdateThatSwitchesObjectsCountsForTheRestOfThePass) {
  // A component that acts once, in its next update.
  struct Doer : Recorder {
    using Recorder::Recorder;
    std::function<void()> act;
    void Update() override {
      Recorder::Update();
      if (!act) return;
      // The callback is moved out and act is cleared before the call, so it runs once and may
      // itself set a new act. The explicit nullptr is needed because a moved-from std::function
      // has no specified content.
      auto f = std::move(act);
      act = nullptr;
      f();
    }
  };
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  // The order of these four calls sets the pass order b, a, a2, b2. It interleaves the two
  // objects, so each has a component on either side of the switch or next to it.
  b->AddComponent<Recorder>(&j, "b");
  auto* doer = a->AddComponent<Doer>(&j, "a");
  a->AddComponent<Recorder>(&j, "a2");
  b->AddComponent<Recorder>(&j, "b2");
  Frame();  // every one starts
  // Mid-pass, "a" switches its own object off and the other one on: its neighbour misses this
  // pass, the other object's later component joins it.
  b->SetActive(false);
  // The lambda holds references to locals of this test, which is fine because it is used up by the
  // Frame() below, while they still exist.
  doer->act = [&] {
    b->SetActive(true);
    a->SetActive(false);
  };
  j.lines.clear();
  Frame();
  EXPECT_EQ(j.Count("a:Update"), 1);
  EXPECT_EQ(j.Count("a2:Update"), 0);
  EXPECT_EQ(j.Count("b:Update"), 0);  // it came before "a" in the pass
  // Trace of the pass: b is inactive at its turn and is skipped, a runs and flips both objects, a2
  // is now inactive and is skipped, b2 is now active and runs.
  EXPECT_EQ(j.Count("b2:Update"), 1);
  // A new parent counts at once too: under an inactive object, "a2" misses the rest of the pass.
  a->SetActive(true);
  doer->act = [&] { a->transform().SetParent(&off->transform()); };
  j.lines.clear();
  Frame();
  EXPECT_EQ(j.Count("a:Update"), 1);
  EXPECT_EQ(j.Count("a2:Update"), 0);
  EXPECT_EQ(j.Count("b2:Update"), 1);
  // With no parent, only the object's own switch counts, and that stayed on, so a2 updates again
  // without another SetActive.
  a->transform().SetParent(nullptr);
  j.lines.clear();
  Frame();
  EXPECT_EQ(j.Count("a2:Update"), 1);
}

TEST_F(LifecycleTest, DestroyedObjectsLeaveTheUpdateOrderOfTheRestAsItWas) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 8; ++i) {
    objects.push_back(GameObject::Create("O" + std::to_string(i)));
    objects.back()->AddComponent<Recorder>(&j, std::to_string(i));
    // Object 5 has two neighbouring entries in the update order, so its destruction has to take
    // out both "5" and "5b" and leave "6" in its place.
    if (i == 5) objects.back()->AddComponent<Recorder>(&j, "5b");
  }
  GameObject* sleeper = GameObject::Create("Sleeper");
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(&j, "z");  // never woken: in no update list
  Frame();
  Destroy(objects[2]);
  Destroy(objects[5]);
  Destroy(objects[7]);
  Destroy(sleeper);
  Frame();  // they go at its end
  // The doomed objects still wrote steps in the frame that removed them; clearing the journal
  // leaves just the survivors' next frame to compare.
  j.lines.clear();
  Frame();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"0:Update", "1:Update", "3:Update", "4:Update", "6:Update", "0:LateUpdate",
                                               "1:LateUpdate", "3:LateUpdate", "4:LateUpdate", "6:LateUpdate"}));
}

// Many destructions over several frames, some from inside Update, some of single components, with
// newcomers woken in between and two execution orders: every frame's updates are the live
// components in (execution order, creation order), none skipped and none run twice.
TEST_F(LifecycleTest, ManyDestructionsKeepTheUpdateOrderOfTheRest) {
  // A type of its own is needed because execution order is set per type; its steps are all
  // Recorder's.
  struct Early : Recorder {
    using Recorder::Recorder;
  };
  ExecutionOrder::Set<Early>(-5);
  // The test's own model of what should be updating. It is kept in creation order and changed
  // alongside the engine's objects, so the expected list never comes from the engine itself.
  struct Live {
    std::string label;
    int order;
    Component* c;
  };
  std::vector<Live> live;  // creation order
  std::vector<GameObject*> objects;
  int made = 0;
  // Every fifth object gets an Early and every seventh a second, plain Recorder. Number 35 gets
  // both: "35" at order -5 and "35b" at order 0, so one object's components land in different
  // parts of the pass.
  auto make = [&] {
    const std::string id = std::to_string(made);
    GameObject* go = GameObject::Create("O" + id);
    objects.push_back(go);
    Component* c = made % 5 == 0 ? static_cast<Component*>(go->AddComponent<Early>(&j, id))
                                 : static_cast<Component*>(go->AddComponent<Recorder>(&j, id));
    live.push_back({id, made % 5 == 0 ? -5 : 0, c});
    if (made % 7 == 0) {
      live.push_back({id + "b", 0, go->AddComponent<Recorder>(&j, id + "b")});
    }
    ++made;
  };
  for (int i = 0; i < 120; ++i) make();
  Frame();
  // A small linear congruential generator with a fixed start, so each run destroys the same
  // things. Unsigned arithmetic wraps by definition, and the shift drops the low bits, which
  // repeat after short periods in such a generator.
  uint32_t draw = 7;
  auto next = [&] {
    draw = draw * 1103515245u + 12345u;
    return (draw >> 8) % 1000;
  };
  for (int frame = 0; frame < 8; ++frame) {
    // The expected updates of this frame: the live ones, the earlier order first.
    std::vector<std::string> want;
    // One sweep per order value over a list in creation order gives the sort by execution order,
    // then creation order.
    for (int order : {-5, 0})
      for (const Live& l : live)
        if (l.order == order) want.push_back(l.label + ":Update");
    j.lines.clear();
    Frame();
    std::vector<std::string> updates;
    // ":Update" has 7 characters. The size check comes first because size() - 7 would wrap on a
    // shorter line, and the colon keeps ":LateUpdate" out, whose last 7 characters are "eUpdate".
    for (const std::string& line : j.lines)
      if (line.size() > 7 && line.compare(line.size() - 7, 7, ":Update") == 0) updates.push_back(line);
    // Stops at the first mismatch, since the frames after it would only repeat the same
    // difference.
    ASSERT_EQ(updates, want) << "frame " << frame;
    // A fifth of the objects go (their components with them), a few single components go, some come.
    std::vector<GameObject*> doomed;
    // The doomed are gathered first because the next loop erases from objects, which would upset
    // an iteration over it.
    for (GameObject* go : objects)
      if (next() < 200) doomed.push_back(go);
    for (GameObject* go : doomed) {
      Destroy(go);
      // Reading l.c after Destroy(go) relies on destruction being deferred: the component still
      // exists until the end of the next frame. Moving a Frame() before this line would leave
      // dangling pointers in live.
      live.erase(std::remove_if(live.begin(), live.end(), [&](const Live& l) { return l.c->gameObject() == go; }), live.end());
      objects.erase(std::find(objects.begin(), objects.end(), go));
    }
    // The index moves on only when nothing was erased, because erase shifts the next entry into
    // position i. The object stays in objects even without its component and can be drawn for
    // destruction in a later round.
    for (size_t i = 0; i < live.size();)
      if (next() < 30) {
        Destroy(live[i].c);
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    Frame();  // they go at its end; the newcomers below wake now and update from the next frame
    for (int i = 0; i < 15; ++i) make();
    // Steps written here and in the frame above are not compared; the journal is cleared before
    // the next checked frame.
    Frame();
  }
  ExecutionOrder::Set<Early>(0);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndGetsEnableSteps) {
  auto* r = GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
  // The component has already woken and been enabled inside AddComponent, so switching it off
  // gives OnDisable although it never started.
  r->SetEnabled(false);
  EXPECT_EQ(j.lines.back(), "a:OnDisable");
  Frame();
  EXPECT_EQ(j.Count("a:Start"), 0);  // Start waits until the component is enabled
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ(j.Count("a:Start"), 1);
  EXPECT_EQ(j.Count("a:Update"), 1);
}

TEST_F(LifecycleTest, SceneLoadCreatesAndEnablesEverythingBeforeAnyStart) {
  SceneManager::RegisterScene("Title", [&](Scene&) {
    // Each object wakes inside its AddComponent call, so the builder's order x, y, z is also the
    // order of the Awakes.
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n)->AddComponent<Recorder>(&j, n);
  });
  ASSERT_TRUE(Engine::Boot());
  Frame();
  // Comparing the latest enable with the earliest start covers all nine pairs of the three
  // components in one check.
  int lastEnable = std::max({j.IndexOf("x:OnEnable"), j.IndexOf("y:OnEnable"), j.IndexOf("z:OnEnable")});
  int firstStart = std::min({j.IndexOf("x:Start"), j.IndexOf("y:Start"), j.IndexOf("z:Start")});
  ASSERT_GE(lastEnable, 0);
  EXPECT_LT(lastEnable, firstStart);
  EXPECT_LT(j.IndexOf("x:Awake"), j.IndexOf("y:Awake"));
}

struct FieldsSetBeforeAwake : Component {
  int value = 0;
  // Starts at -1 so that an Awake that never ran can be told from one that saw the default value
  // 0.
  int seenInAwake = -1;
  void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, BuildersSetFieldsBeforeTheComponentWakes) {
  FieldsSetBeforeAwake* seen = nullptr;
  // Inside a builder, AddComponent does not wake the component at once as it does elsewhere. Awake
  // waits until the builder has set its fields, which is why it sees 42 and not 0.
  Templates::Register("UI/Board", [&](GameObject& root) {
    auto* c = root.AddComponent<FieldsSetBeforeAwake>();
    c->value = 42;
    seen = c;
  });
  GameObject* parent = GameObject::Create("Canvas");
  GameObject* board = Instantiate("UI/Board", &parent->transform());
  ASSERT_NE(board, nullptr);
  // The object is named after the last part of the template's path: "UI/Board" gives "Board".
  EXPECT_EQ(board->name, "Board");
  EXPECT_EQ(board->transform().parent(), &parent->transform());
  EXPECT_EQ(seen->seenInAwake, 42);  // and Awake ran before Instantiate returned
}

TEST_F(LifecycleTest, MissingTemplateOrSceneIsLoggedAndHarmless) {
  LogCapture log;
  EXPECT_EQ(Instantiate("Nope/Missing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope/Missing"));
  SceneManager::RegisterScene("A", [](Scene&) { GameObject::Create("InA"); });
  Engine::Boot();
  std::string unknown;
  SceneManager::SetUnknownSceneHandler([&](const std::string& n) { unknown = n; });
  // Both ways of loading report the failure to the caller at once, and the frame below shows that
  // no switch was left pending.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
  EXPECT_NE(GameObject::Find("InA"), nullptr);
  EXPECT_EQ(unknown, "Nowhere");
  // The handler refers to the local string unknown, so it has to be taken off before that string
  // goes out of scope.
  SceneManager::SetUnknownSceneHandler(nullptr);
}

// First and Second add nothing to Recorder. They exist as separate types for execution order and
// typed lookups, and both still count as a Recorder in a lookup by base type.
struct First : Recorder {
  using Recorder::Recorder;
};
struct Second : Recorder {
  using Recorder::Recorder;
};

TEST_F(LifecycleTest, ExecutionOrderDecidesStartAndUpdateOrder) {
  ExecutionOrder::Set<First>(-10);
  // Second is created before First on purpose: creation order alone would give the opposite
  // result, so only the order -10 against 0 can make the checks pass.
  GameObject::Create("S")->AddComponent<Second>(&j, "second");
  GameObject::Create("F")->AddComponent<First>(&j, "first");
  Frame();
  EXPECT_LT(j.IndexOf("first:Start"), j.IndexOf("second:Start"));
  EXPECT_LT(j.IndexOf("first:Update"), j.IndexOf("second:Update"));
  ExecutionOrder::Set<First>(0);
}

// Types with only some of the per-frame steps, or with steps inherited from a base of their own.
struct LateOnly : Component {
  // Used without a null check, so a test must set it before the first frame that reaches
  // LateUpdate. The same holds for j in StartOnly and Spawner below.
  Journal* j = nullptr;
  void LateUpdate() override { j->Add("late:LateUpdate"); }
};
// Overrides no step itself, so its steps run only if those inherited from Recorder are recognised
// too.
struct InheritsSteps : Recorder {
  using Recorder::Recorder;
};
struct StartOnly : Component {
  Journal* j = nullptr;
  void Start() override { j->Add("startonly:Start"); }
};

TEST_F(LifecycleTest, EveryTypeGetsTheStepsItHasInExecutionThenCreationOrder) {
  ExecutionOrder::Set<InheritsSteps>(-5);
  // This one starts a frame earlier than the rest, so the list below holds no "r:Start".
  GameObject::Create("R")->AddComponent<Recorder>(&j, "r");
  Frame();
  GameObject::Create("D")->AddComponent<InheritsSteps>(&j, "d");
  GameObject::Create("L")->AddComponent<LateOnly>()->j = &j;
  auto* later = GameObject::Create("S")->AddComponent<StartOnly>();
  later->j = &j;
  later->SetEnabled(false);
  j.lines.clear();
  Frame();
  // The d steps come before the r steps although d was created later, because -5 comes before 0.
  // LateOnly appears only in the late pass, and the disabled StartOnly does not appear at all.
  const std::vector<std::string> expected{"d:Start", "d:Update", "r:Update", "d:LateUpdate", "r:LateUpdate", "late:LateUpdate"};
  EXPECT_EQ(j.lines, expected);
  // Left unstarted while disabled; starts in the first frame after it is enabled, once.
  later->SetEnabled(true);
  Frame();
  Frame();
  EXPECT_EQ(j.Count("startonly:Start"), 1);
  ExecutionOrder::Set<InheritsSteps>(0);
}

struct Spawner : Component {
  Journal* j = nullptr;
  // Counts updates, not children: after two frames it is 2, while one child exists.
  int spawned = 0;
  void Update() override {
    j->Add("spawner:Update");
    if (spawned++ == 0) GameObject::Create("Child")->AddComponent<Recorder>(j, "child");
  }
};

TEST_F(LifecycleTest, ComponentsCreatedMidFrameRunFromTheNextFrame) {
  GameObject::Create("Sp")->AddComponent<Spawner>()->j = &j;
  Frame();  // spawner starts; spawns in Update
  // Waking is immediate even in the middle of a pass, but the child joins neither the running
  // Update pass nor the LateUpdate pass that follows in the same frame.
  EXPECT_EQ(j.Count("child:Awake"), 1);
  EXPECT_EQ(j.Count("child:Update"), 0);
  EXPECT_EQ(j.Count("child:LateUpdate"), 0);
  Frame();
  EXPECT_EQ(j.Count("child:Start"), 1);
  EXPECT_EQ(j.Count("child:Update"), 1);
}

struct Killer : Component {
  // A handle rather than a raw pointer: once the victim is gone, Get() gives null and later
  // updates do nothing.
  Ref<GameObject> victim;
  bool victimAliveAfterDestroy = false;
  void Update() override {
    if (GameObject* v = victim.Get()) {
      Destroy(v);
      // Read right after Destroy, so true means that the handle still finds its object until the
      // frame ends.
      victimAliveAfterDestroy = static_cast<bool>(victim);
    }
  }
};

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndHandlesGoEmpty) {
  GameObject* victim = GameObject::Create("V");
  victim->AddComponent<Recorder>(&j, "v");
  GameObject* child = GameObject::Create("VChild", &victim->transform());
  child->AddComponent<Recorder>(&j, "vc");
  Ref<GameObject> vref(victim);
  // Refers to a component of the child, which nobody destroys directly; it empties because
  // children go with their parent.
  Ref<Recorder> cref(child->GetComponent<Recorder>());
  auto* killer = GameObject::Create("K")->AddComponent<Killer>();
  killer->victim = victim;
  Frame();
  EXPECT_TRUE(killer->victimAliveAfterDestroy);
  EXPECT_FALSE(vref);
  EXPECT_FALSE(cref);
  EXPECT_EQ(vref, nullptr);
  EXPECT_EQ(j.Count("v:OnDisable"), 1);
  EXPECT_EQ(j.Count("v:OnDestroy"), 1);
  EXPECT_EQ(j.Count("vc:OnDestroy"), 1);
  // The whole tree is disabled before its parts are destroyed, so the child's OnDisable comes
  // ahead of the parent's OnDestroy.
  EXPECT_LT(j.IndexOf("vc:OnDisable"), j.IndexOf("v:OnDestroy"));
  EXPECT_EQ(GameObject::Find("V"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  GameObject* go = GameObject::Create("Later");
  Ref<GameObject> ref(go);
  Destroy(go, 0.5f);
  // Only scaled time counts towards the 0.5 s: 0.4 passes here, the full second at scale 0 adds
  // nothing, and the last 0.2 brings it to 0.6, past the due time.
  Engine::StepSeconds(0.4f);
  EXPECT_TRUE(ref);
  Time::timeScale = 0;
  Engine::StepSeconds(1.0f);
  EXPECT_TRUE(ref);
  Time::timeScale = 1;
  Engine::StepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

// Delayed destructions that fall due in one frame go in the order they were asked for, whatever
// their due times; one already gone is skipped, and one asked twice goes once.
TEST_F(LifecycleTest, DelayedDestroysDueInOneFrameGoInTheOrderAsked) {
  auto make = [this](const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Recorder>(&j, name);
    return go;
  };
  GameObject* a = make("a");
  GameObject* b = make("b");
  GameObject* c = make("c");
  GameObject* d = make("d");
  GameObject* e = make("e");
  GameObject* late = make("late");
  // The fillers fall due from 5.00 to 6.99 s, far beyond this test, so the few early ones have to
  // be picked out from among many still waiting.
  for (int i = 0; i < 200; ++i) Destroy(make(("filler" + std::to_string(i)).c_str()), 5.0f + 0.01f * static_cast<float>(i));
  Destroy(a, 0.30f);
  Destroy(b, 0.22f);
  Destroy(late, 2.0f);
  Destroy(c, 0.26f);
  Destroy(d, 0.24f);
  Destroy(e, 0.28f);
  // A second request for b, due at 0.23 s. Both fall due in the same later frame, yet b may appear
  // just once in the list.
  Destroy(b, 0.23f);
  // Time reaches 0.20 s here, short of the earliest due time of 0.22 s, so nothing goes yet.
  Frame(0.2f);
  Destroy(d);  // gone at the end of this frame, before its delayed turn
  Frame(0.01f);
  EXPECT_EQ(j.Count("d:OnDestroy"), 1);
  j.lines.clear();
  Frame(0.15f);  // 0.21 .. 0.36: a, b, c, e fall due
  std::vector<std::string> destroyed;
  for (const std::string& line : j.lines)
    if (line.ends_with(":OnDestroy")) destroyed.push_back(line);
  // By due time the order would be b, c, e, a (0.22, 0.26, 0.28, 0.30); the list follows the order
  // of the Destroy calls instead.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"a:OnDestroy", "b:OnDestroy", "c:OnDestroy", "e:OnDestroy"}));
  EXPECT_NE(GameObject::Find("late"), nullptr);
  EXPECT_NE(GameObject::Find("filler0"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>(&j, "a");
  Frame();
  Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // gone from lookups at once
  Frame();
  EXPECT_EQ(j.Count("a:OnDestroy"), 1);
  // The one update is from the first frame. A component destroyed by itself gets no further
  // update, unlike the components of a destroyed object, which still run in its last frame.
  EXPECT_EQ(j.Count("a:Update"), 1);
  EXPECT_EQ(go->components().size(), 0u);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneChangesOthersDoNot) {
  SceneManager::RegisterScene("One", [&](Scene&) {
    GameObject* keep = GameObject::Create("Keeper");
    keep->AddComponent<Recorder>(&j, "keep");
    // Marked from inside the scene's builder, so Keeper is exempt before the scene can be left.
    // Local is made the same way without the mark and shows the difference.
    DontDestroyOnLoad(keep);
    GameObject::Create("Local")->AddComponent<Recorder>(&j, "local");
  });
  SceneManager::RegisterScene("Two", [&](Scene&) { GameObject::Create("InTwo"); });
  Engine::Boot();
  Frame();
  ASSERT_TRUE(SceneManager::LoadScene("Two"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");  // switches at the end of the frame
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("Local"), nullptr);
  EXPECT_NE(GameObject::Find("InTwo"), nullptr);
  EXPECT_EQ(j.Count("local:OnDestroy"), 1);
  EXPECT_EQ(j.Count("keep:OnDestroy"), 0);
  EXPECT_NE(FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNineTenthsUntilActivationIsAllowed) {
  SceneManager::RegisterScene("Loading", [](Scene&) {});
  SceneManager::RegisterScene("Main", [](Scene&) { GameObject::Create("Hub"); });
  Engine::Boot("Loading");
  auto op = SceneManager::LoadSceneAsync("Main");
  ASSERT_NE(op, nullptr);
  // Set before any frame runs, so the load cannot reach activation first.
  op->allowSceneActivation = false;
  float last = 0;
  // Progress may stand still between frames but must not fall, and ten frames are enough to bring
  // it to the holding point.
  for (int i = 0; i < 10; ++i) {
    Frame();
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
  op->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
  EXPECT_NE(GameObject::Find("Hub"), nullptr);
}

TEST_F(LifecycleTest, ApplicationNotificationsReachActiveComponents) {
  GameObject::Create("A")->AddComponent<Recorder>(&j, "a");
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<Recorder>(&j, "off");
  // Switched off after it has woken, so it is the inactive state that keeps the notification away,
  // not a missing Awake. No frame runs in this test, so notifications reach components that have
  // not started.
  off->SetActive(false);
  Engine::SendApplicationPause(true);
  Engine::SendApplicationPause(false);
  Engine::SendApplicationQuit();
  EXPECT_EQ(j.Count("a:Pause"), 1);
  EXPECT_EQ(j.Count("a:Resume"), 1);
  EXPECT_EQ(j.Count("a:Quit"), 1);
  EXPECT_EQ(j.Count("off:Pause"), 0);
}

TEST_F(LifecycleTest, ComponentLookups) {
  GameObject* root = GameObject::Create("R");
  GameObject* kid = GameObject::Create("K", &root->transform());
  auto* a = kid->AddComponent<First>();
  auto* b = kid->AddComponent<Second>();
  EXPECT_EQ(root->GetComponentInChildren<Second>(), b);
  EXPECT_EQ(kid->GetComponents<Recorder>().size(), 2u);
  // The parent search begins at the object itself: a sits on kid, not on root.
  EXPECT_EQ(kid->GetComponentInParent<First>(), a);
  // From here the kid is inactive, and lookups through children or over all objects pass it by
  // unless the extra argument is true.
  kid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Second>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Second>(true), b);
  EXPECT_EQ(FindObjectOfType<First>(), nullptr);
  EXPECT_EQ(FindObjectOfType<First>(true), a);
}

TEST_F(LifecycleTest, RandomIsSeededAndKeepsItsBounds) {
  Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 3));
  Random::InitState(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    // Integer ranges leave out the upper bound, so this gives -2 to 1, while the float range below
    // may return its upper bound.
    int v = Random::Range(-2, 2);
    EXPECT_GE(v, -2);
    EXPECT_LT(v, 2);
    float f = Random::Range(1.5f, 2.5f);
    EXPECT_GE(f, 1.5f);
    EXPECT_LE(f, 2.5f);
    // Looks for 1, the highest value Range(0, 2) can give, so a range that stopped one short would
    // be noticed.
    sawTop |= Random::Range(0, 2) == 1;
  }
  EXPECT_TRUE(sawTop);
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
}

// Not derived from Component, so a lookup by this type has to reach across to a second base. The
// virtual destructor makes it polymorphic, which dynamic_cast requires of its source type.
struct Mixin {
  virtual ~Mixin() = default;
};
struct WithMixin : Component, Mixin {};

TEST_F(LifecycleTest, TypedLookupsGiveTheSameAnswersWhenAskedAgain) {
  GameObject* go = GameObject::Create("G");
  auto* plain = go->AddComponent<Recorder>();
  auto* first = go->AddComponent<First>();
  auto* mixed = go->AddComponent<WithMixin>();
  GameObject* other = GameObject::Create("O");
  auto* second = other->AddComponent<Second>();
  // Later rounds repeat the same questions to two objects with different components, so an answer
  // remembered from one round or object and wrongly reused for another would show.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(go->GetComponent<Recorder>(), plain);  // a base type: the first that is one
    EXPECT_EQ(go->GetComponent<First>(), first);
    EXPECT_EQ(go->GetComponent<Second>(), nullptr);
    EXPECT_EQ(go->GetComponent<Mixin>(), static_cast<Mixin*>(mixed));  // a second base
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 2u);
    EXPECT_EQ(other->GetComponent<Recorder>(), second);
    EXPECT_EQ(other->GetComponent<First>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Second>(), second);
  }
}

// [SECTION] The frame order

// One of everything a frame runs, each writing its step into the journal.
struct EveryStep : Component {
  Journal* j = nullptr;
  void Start() override {
    j->Add("Start");
    Invoke("call", 0.01f, [this] { j->Add("TimedCall"); });  // due in the next frame
    // The routine waits for NextFrame before it writes, so its line falls in the frame after
    // Start, together with the timed call.
    StartCoroutine(Resume());
  }
  void FixedUpdate() override { j->Add("FixedUpdate"); }
  void Update() override { j->Add("Update"); }
  void LateUpdate() override { j->Add("LateUpdate"); }
  Routine Resume() {
    co_await NextFrame{};
    j->Add("Routine");
  }
};

TEST_F(LifecycleTest, AFrameRunsItsStepsInTheDocumentedOrder) {
  std::vector<int> systems;
  const std::pair<SystemPhase, const char*> phases[] = {{SystemPhase::FixedStep, "FixedStep"},
                                                        {SystemPhase::AfterUpdate, "AfterUpdate"},
                                                        {SystemPhase::AfterRoutines, "AfterRoutines"},
                                                        {SystemPhase::Render, "Render"},
                                                        {SystemPhase::EndOfFrame, "EndOfFrame"}};
  for (const auto& [phase, name] : phases) {
    std::string label = name;
    // The label is captured by value, so each system keeps its own text after its turn of the loop
    // ends. The ids are kept for removal at the end.
    systems.push_back(Engine::AddSystem(phase, [this, label] { j.Add(label); }));
  }
  auto* c = GameObject::Create("E")->AddComponent<EveryStep>();
  c->j = &j;
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<Recorder>(&j, "doomed");
  Frame();  // Start schedules the timed call and the routine for the next frame
  // Destroyed before the frame begins, yet it still gets Update and LateUpdate. Its OnDisable and
  // OnDestroy come after Render and before the EndOfFrame systems.
  Destroy(doomed);
  j.lines.clear();
  Frame(Time::fixedDeltaTime);  // exactly one fixed step
  const std::vector<std::string> expected{"FixedUpdate", "FixedStep", "Update",     "doomed:Update",
                                          "AfterUpdate", "TimedCall", "Routine",    "AfterRoutines",
                                          "LateUpdate",  "doomed:LateUpdate", "Render", "doomed:OnDisable",
                                          "doomed:OnDestroy", "EndOfFrame"};
  EXPECT_EQ(j.lines, expected);
  // The systems write to this fixture's journal through this, so they must not stay registered
  // once the test object is gone.
  for (int id : systems) Engine::RemoveSystem(id);
}
