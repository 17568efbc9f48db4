#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "physics_test_support.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TransformTweens.h"

using namespace gk;

namespace {

constexpr const char* kShot = "Pool/Shot";

// A shot's part: journals its steps and trigger contacts, carries values a use changes, and keeps
// raw pointers to parts of its own object (a builder may).
class Probe : public Component, public TriggerListener {
 public:
  Journal* journal = nullptr;
  std::string label;
  int hits = 0;
  float speed = 1;
  std::string note = "new";
  SkeletonAnimation* skeleton = nullptr;
  GameObject* tip = nullptr;

  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override {
    Log("Start speed=" + std::to_string(speed) + " hits=" + std::to_string(hits) + " note=" + note);
    if (skeleton != nullptr)
      skeleton->state().AddCompleteListener([this](TrackEntry& e) { Log("complete " + e.animationName()); }, this);
  }
  void Update() override { Log("Update"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnTriggerEnter2D(Collider2D* other) override { Log("enter " + other->gameObject()->name); }
  void Log(const std::string& step) {
    if (journal != nullptr) journal->Add(label + ":" + step);
  }
  Routine Tick() {
    while (true) {
      Log("tick");
      co_await NextFrame{};
    }
  }
};

// A component kind that cannot be copied.
class Unique : public Component {
 public:
  std::unique_ptr<int> value = std::make_unique<int>(1);
};

// Counts the live copies of its kind: what a pool keeps must go with its scene.
class Counted : public Component {
 public:
  explicit Counted(int* live) : live_(live) { ++*live_; }
  Counted(const Counted& from) : Component(from), live_(from.live_) { ++*live_; }
  ~Counted() override { --*live_; }

 private:
  int* live_;
};

class PoolTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    AnimationLibrary::Clear();
    AnimationLibrary::SetClip("Fx/Spark", "idle", 0.5f, {}, true);
    AnimationLibrary::SetClip("Fx/Spark", "attack", 0.25f);
  }
  void TearDown() override {
    PhysicsTest::TearDown();
    AnimationLibrary::Reset();
  }

  // The shot: a trigger circle, a skeleton, a probe that points at both, a tip with its own probe
  // and a glow that starts hidden.
  void RegisterShot(bool pooled) {
    Templates::Replace(kShot, [this](GameObject& root) {
      ++builds;
      root.tag = "Shot";
      root.layer = 3;
      root.transform().localScale = {2, 2, 1};
      auto* sk = root.AddComponent<SkeletonAnimation>();
      sk->skeletonDataName = "Fx/Spark";
      sk->startingAnimation = "idle";
      sk->startingLoop = true;
      auto* probe = root.AddComponent<Probe>();
      probe->journal = &j;
      probe->label = "shot";
      probe->speed = 2;
      probe->note = "built";
      probe->skeleton = sk;
      GameObject* tip = GameObject::Create("Tip", &root.transform());
      tip->transform().localPosition = {0.5f, 0, 0};
      auto* tipProbe = tip->AddComponent<Probe>();
      tipProbe->journal = &j;
      tipProbe->label = "tip";
      tipProbe->SetEnabled(false);
      probe->tip = tip;
      GameObject::Create("Glow", &root.transform())->SetActive(false);
      auto* circle = root.AddComponent<CircleCollider2D>();
      circle->radius = 0.25f;
      circle->isTrigger = true;
    });
    Templates::SetPooled(kShot, pooled);
  }

  static Probe* ProbeOf(GameObject* go) { return go->GetComponent<Probe>(); }
  static GameObject* Plain(Journal& j, const std::string& name, Vector2 at) {
    CircleCollider2D* c = Circle(name, at, 0.25f);
    auto* p = c->gameObject()->AddComponent<Probe>();
    p->journal = &j;
    p->label = name;
    return c->gameObject();
  }

  // What a reader sees of the shot's parts.
  std::string Describe(GameObject* go) {
    Probe* p = ProbeOf(go);
    auto* sk = go->GetComponent<SkeletonAnimation>();
    auto* circle = go->GetComponent<CircleCollider2D>();
    GameObject* tip = go->transform().Find("Tip")->gameObject();
    GameObject* glow = go->transform().Find("Glow")->gameObject();
    Vector3 at = go->transform().position();
    std::string s = go->name + " tag=" + go->tag + " layer=" + std::to_string(go->layer) + " at=" + std::to_string(at.x) +
                    "," + std::to_string(at.y) + " rot=" + std::to_string(go->transform().rotationZ()) +
                    " scale=" + std::to_string(go->transform().localScale.x) + " children=" + std::to_string(go->transform().childCount()) +
                    " components=" + std::to_string(go->components().size());
    s += " speed=" + std::to_string(p->speed) + " hits=" + std::to_string(p->hits) + " note=" + p->note;
    s += std::string(" ownSkeleton=") + (p->skeleton == sk ? "yes" : "no") + " ownTip=" + (p->tip == tip ? "yes" : "no");
    s += " clip=" + sk->AnimationName() + "@" + std::to_string(sk->state().GetCurrent(0)->trackTime());
    s += " radius=" + std::to_string(circle->radius) + " trigger=" + std::to_string(circle->isTrigger) +
         " collider=" + std::to_string(circle->enabled());
    s += " tip=" + std::to_string(tip->transform().localPosition.x) + " tipProbe=" + std::to_string(ProbeOf(tip)->enabled());
    s += " glow=" + std::to_string(glow->activeSelf()) + " destroying=" + std::to_string(go->IsDestroying());
    return s;
  }

  // A use that changes everything a use can change, and leaves things pending.
  void Use(GameObject* go) {
    Probe* p = ProbeOf(go);
    go->name = "Renamed";
    go->tag = "Used";
    go->layer = 5;
    go->transform().localScale = {7, 7, 1};
    p->speed = 9;
    p->hits = 4;
    p->note = "used";
    go->transform().Find("Tip")->localPosition = {3, 3, 0};
    ProbeOf(go->transform().Find("Tip")->gameObject())->SetEnabled(true);
    go->transform().Find("Glow")->gameObject()->SetActive(true);
    go->GetComponent<CircleCollider2D>()->radius = 4;
    go->GetComponent<SkeletonAnimation>()->state().SetAnimation(0, "attack", false);
    p->Invoke("Late", 0.5f, [p] { p->Log("late call"); });
    p->StartCoroutine(p->Tick());
    DOMoveX(go->transform(), 50, 2.0f);
    Destroy(go, 3.0f);  // a later destruction, pending
  }

  // Shot A and plain B; A is used and destroyed; plain C; then another shot. Whatever the pool does,
  // the journal reads as it does when every shot is built anew.
  std::vector<std::string> Scenario(bool pooled) {
    Engine::Reset();
    j.lines.clear();
    builds = 0;
    RegisterShot(pooled);
    GameObject* a = Instantiate(kShot, {0, 0, 0});
    Plain(j, "b", {0.2f, 0});
    Frame();
    Use(a);
    Frame();
    firstAddress = a;
    Destroy(a);
    Frame();
    Plain(j, "c", {-0.2f, 0});
    GameObject* shot = Instantiate(kShot, {0.1f, 0, 0});
    secondAddress = shot;
    const Ref<GameObject> held = shot;
    j.Add("instantiated: " + Describe(shot));
    // Past the first use's later destruction, timed call and tween.
    for (int i = 0; i < 80; ++i) Frame(0.05f);
    j.Add("query: " + Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f)));
    j.Add(held ? "after: " + Describe(shot) : "gone");
    return j.lines;
  }

  int builds = 0;
  const void* firstAddress = nullptr;
  const void* secondAddress = nullptr;
};

TEST_F(PoolTest, AReusedObjectReadsAndStepsAsANewBuild) {
  const std::vector<std::string> fresh = Scenario(false);
  EXPECT_EQ(builds, 2);
  const std::vector<std::string> reused = Scenario(true);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(firstAddress, secondAddress);  // the same object came back
  EXPECT_EQ(reused, fresh);
  // The scenario shows what it is meant to: steps ran again in a new build's order, the values
  // are the builder's, nothing of the first use (its clip, timed call, routine, tween, later
  // destruction) went on, and the new shot is the youngest in update, contact and query order.
  auto at = [&](const std::string& line) {
    for (size_t i = 0; i < reused.size(); ++i)
      if (reused[i] == line) return static_cast<int>(i);
    return -1;
  };
  const int second = at("instantiated: Shot tag=Shot layer=3 at=0.100000,0.000000 rot=0.000000 scale=2.000000 children=2 "
                        "components=3 speed=2.000000 hits=0 note=built ownSkeleton=yes ownTip=yes clip=idle@0.000000 "
                        "radius=0.250000 trigger=1 collider=1 tip=0.500000 tipProbe=0 glow=0 destroying=0");
  ASSERT_GE(second, 3) << testing::PrintToString(reused);
  const auto line = [&](int offset) { return reused[static_cast<size_t>(second + offset)]; };
  EXPECT_LT(at("shot:OnDestroy"), second);
  // Every part created, then every part enabled (the tip's probe was built switched off).
  EXPECT_EQ(line(-3), "shot:Awake");
  EXPECT_EQ(line(-2), "tip:Awake");
  EXPECT_EQ(line(-1), "shot:OnEnable");
  // The next frame: the new ones start in creation order, the shot last; it updates after the
  // older objects.
  EXPECT_EQ(line(1), "c:Start speed=1.000000 hits=0 note=new");
  EXPECT_EQ(line(2), "shot:Start speed=2.000000 hits=0 note=built");
  std::vector<std::string> updates;
  for (int i = second; i < static_cast<int>(reused.size()) && updates.size() < 3; ++i)
    if (reused[static_cast<size_t>(i)].find(":Update") != std::string::npos) updates.push_back(reused[static_cast<size_t>(i)]);
  EXPECT_EQ(updates, (std::vector<std::string>{"b:Update", "c:Update", "shot:Update"}));
  EXPECT_EQ(reused[reused.size() - 2], "query: b,c,Shot");
  EXPECT_EQ(reused.back().rfind("after: Shot tag=Shot layer=3 at=0.100000,0.000000", 0), 0u) << reused.back();
  int lates = 0, ticksAfter = 0, completes = 0, enters = 0;
  for (size_t i = 0; i < reused.size(); ++i) {
    lates += reused[i] == "shot:late call" ? 1 : 0;
    ticksAfter += static_cast<int>(i) > second && reused[i] == "shot:tick" ? 1 : 0;
    completes += static_cast<int>(i) > second && reused[i] == "shot:complete idle" ? 1 : 0;
    enters += reused[i] == "b:enter Renamed" || reused[i] == "b:enter Shot" ? 1 : 0;
  }
  EXPECT_EQ(lates, 0);
  EXPECT_EQ(ticksAfter, 0);
  EXPECT_GE(completes, 7);  // 4 s of the half-second loop, heard by the new listener
  EXPECT_EQ(enters, 2);     // each shot met b once
}

TEST_F(PoolTest, TheUseOfAReusedObjectEndsWithItsDestruction) {
  RegisterShot(true);
  GameObject* a = Instantiate(kShot, {0, 0, 0});
  Frame();
  const Ref<GameObject> held = a;
  const Ref<Probe> heldProbe = ProbeOf(a);
  const uint64_t id = a->GetInstanceID();
  const uint64_t index = a->GetComponent<CircleCollider2D>()->creationIndex();
  // Things put under it or on it meanwhile go with it; so does its place under another object.
  GameObject* holder = GameObject::Create("Holder");
  a->transform().SetParent(&holder->transform());
  GameObject* passenger = Plain(j, "passenger", {5, 5});
  const Ref<GameObject> passengerRef = passenger;
  passenger->transform().SetParent(&a->transform());
  a->AddComponent<Probe>()->label = "extra";
  Destroy(a);
  Frame();
  EXPECT_FALSE(held);
  EXPECT_FALSE(heldProbe);
  EXPECT_FALSE(passengerRef);
  EXPECT_NE(j.IndexOf("passenger:OnDestroy"), -1);
  EXPECT_EQ(holder->transform().childCount(), 0);
  EXPECT_EQ(Engine::LiveObjectCount(), 1u);  // put away, the shot is no live object
  GameObject* later = Plain(j, "later", {9, 9});
  GameObject* b = Instantiate(kShot, {0, 0, 0});
  EXPECT_EQ(static_cast<void*>(b), static_cast<void*>(a));
  EXPECT_EQ(b->transform().parent(), nullptr);
  EXPECT_EQ(b->components().size(), 3u);
  EXPECT_EQ(b->transform().childCount(), 2);
  EXPECT_GT(b->GetInstanceID(), later->GetInstanceID());
  EXPECT_GT(b->GetInstanceID(), id);
  EXPECT_GT(b->GetComponent<CircleCollider2D>()->creationIndex(), later->GetComponent<CircleCollider2D>()->creationIndex());
  EXPECT_GT(b->GetComponent<CircleCollider2D>()->creationIndex(), index);
  EXPECT_FALSE(held);  // handles to the first use stay empty
  EXPECT_FALSE(b->IsDestroying());
  EXPECT_FALSE(b->GetComponent<Probe>()->IsInvoking());
}

TEST_F(PoolTest, AnObjectThatLostAPartOrWasKeptIsFreedAndTheNextIsBuilt) {
  RegisterShot(true);
  GameObject* a = Instantiate(kShot, {0, 0, 0});
  Frame();
  Destroy(a->transform().Find("Tip")->gameObject());
  Frame();
  Destroy(a);
  Frame();
  Instantiate(kShot, {0, 0, 0});
  EXPECT_EQ(builds, 2);
  GameObject* kept = Instantiate(kShot, {0, 0, 0});
  DontDestroyOnLoad(kept);
  Destroy(kept);
  Frame();
  Instantiate(kShot, {0, 0, 0});
  EXPECT_EQ(builds, 4);
  // A template no longer pooled frees its objects.
  GameObject* c = Instantiate(kShot, {0, 0, 0});
  Frame();
  EXPECT_EQ(builds, 5);
  Templates::SetPooled(kShot, false);
  Destroy(c);
  Frame();
  Templates::SetPooled(kShot, true);
  Instantiate(kShot, {0, 0, 0});
  EXPECT_EQ(builds, 6);
}

TEST_F(PoolTest, APoolGoesWithItsScene) {
  int live = 0;
  Templates::Register("Pool/Counted", [&](GameObject& root) {
    ++builds;
    root.AddComponent<Counted>(&live);
  });
  Templates::SetPooled("Pool/Counted");
  SceneManager::RegisterScene("Field", [](Scene&) {});
  SceneManager::RegisterScene("Other", [](Scene&) {});
  ASSERT_TRUE(Engine::Boot("Field"));
  for (int i = 0; i < 3; ++i) Destroy(Instantiate("Pool/Counted"));
  Frame();
  EXPECT_EQ(builds, 3);
  EXPECT_GT(live, 0);  // the values kept for the three
  Instantiate("Pool/Counted");
  EXPECT_EQ(builds, 3);
  SceneManager::LoadScene("Other");
  Frame();
  EXPECT_EQ(live, 0);
  Instantiate("Pool/Counted");
  EXPECT_EQ(builds, 4);  // nothing of the last scene's pool is left to take
  Engine::Reset();
  EXPECT_EQ(live, 0);
}

TEST_F(PoolTest, ABuildThatCannotBeRestoredByCopyIsBuiltEveryTime) {
  struct Case {
    const char* path;
    TemplateBuilder build;
  };
  const Case cases[] = {
      {"Pool/KeepsAHandle",
       [](GameObject& root) {
         GameObject* child = GameObject::Create("Child", &root.transform());
         auto* p = root.AddComponent<Probe>();
         p->Invoke("Hide", 1.0f, [child] { child->SetActive(false); });  // a timed call of the build's
       }},
      {"Pool/Uncopyable", [](GameObject& root) { root.AddComponent<Unique>(); }},
  };
  for (const Case& c : cases) {
    Templates::Register(c.path, c.build);
    Templates::SetPooled(c.path);
    LogCapture log;
    GameObject* first = Instantiate(c.path);
    ASSERT_NE(first, nullptr) << c.path;
    EXPECT_FALSE(Templates::IsPooled(c.path)) << c.path;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.path;
    Destroy(first);
    Frame();
    EXPECT_NE(Instantiate(c.path), nullptr) << c.path;
  }
}

}  // namespace
