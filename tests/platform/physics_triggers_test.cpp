#include <gtest/gtest.h>

#include <algorithm>

#include "physics_test_support.h"

using namespace gk;

namespace {

// Writes "Self:Enter:OtherTag" lines into a journal.
class TriggerLog : public Component, public TriggerListener {
 public:
  explicit TriggerLog(Journal* j, unsigned heard = kAll) : journal(j), events(heard) {}
  Journal* journal;
  unsigned events;
  unsigned triggerEvents() const override { return events; }
  std::function<void(Collider2D*)> onEnter;
  void OnTriggerEnter2D(Collider2D* other) override {
    Add("Enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D* other) override { Add("Stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Add("Exit", other); }

 private:
  void Add(const char* kind, Collider2D* other) { journal->Add(gameObject()->name + ":" + kind + ":" + other->tag()); }
};

class PhysicsTriggers : public PhysicsTest {
 protected:
  // A shot flying right at 5 units/s through an enemy standing at x = 1.
  void MakeShotAndEnemy(bool shotTrigger = true) {
    shot = Circle("Shot", {-1, 0}, 0.1f, "Effect", "Bullet", shotTrigger);
    shot->gameObject()->AddComponent<TriggerLog>(&j);
    shotBody = shot->gameObject()->AddComponent<Rigidbody2D>();
    shotBody->velocity = {5, 0};
    enemy = Box("Enemy", {1, 0}, {0.4f, 0.4f}, "Enemy", "Enemy");
    enemy->gameObject()->AddComponent<TriggerLog>(&j);
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Tick(0.02f);  // one fixed step each
  }
  CircleCollider2D* shot = nullptr;
  Rigidbody2D* shotBody = nullptr;
  BoxCollider2D* enemy = nullptr;
};

TEST_F(PhysicsTriggers, EnterStayExitOnceEachOnBothSidesWithTheOthersTag) {
  MakeShotAndEnemy();
  Steps(40);  // 4 units of flight: in and out again
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 1);
  EXPECT_EQ(j.Count("Enemy:Enter:Bullet"), 1);
  EXPECT_EQ(j.Count("Shot:Exit:Enemy"), 1);
  EXPECT_EQ(j.Count("Enemy:Exit:Bullet"), 1);
  // Overlapping from x = 0.5 to 1.5 (the shot's centre 0.7 .. 1.3), 0.1 units per step.
  int stays = j.Count("Shot:Stay:Enemy");
  EXPECT_GE(stays, 4);
  EXPECT_LE(stays, 6);
  EXPECT_EQ(j.Count("Enemy:Stay:Bullet"), stays);
  // Enter first, then the stays, then the exit; the older collider's object first in each pair.
  EXPECT_EQ(j.lines.front(), "Shot:Enter:Enemy");
  EXPECT_EQ(j.lines[1], "Enemy:Enter:Bullet");
  EXPECT_LT(j.IndexOf("Shot:Stay:Enemy"), j.IndexOf("Shot:Exit:Enemy"));
  EXPECT_EQ(j.lines.back(), "Enemy:Exit:Bullet");
  EXPECT_EQ(Physics2D::TouchingPairs(), 0);
}

TEST_F(PhysicsTriggers, NoTriggerNoCallbacksAndIgnoredLayersNeither) {
  MakeShotAndEnemy(false);
  Steps(40);
  EXPECT_TRUE(j.lines.empty());

  Engine::Reset();
  j.lines.clear();
  Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Effect"), LayerMask::NameToLayer("Enemy"));
  MakeShotAndEnemy(true);
  Steps(40);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 19));
}

// The table the battle sets: enemies never meet enemies, the sensor layer meets enemies only. A
// pair that does not meet is not tracked at all: no callbacks and no touching pair.
TEST_F(PhysicsTriggers, TheLayerTableDecidesWhichPairsAreTracked) {
  const int enemy = LayerMask::NameToLayer("Enemy"), sensor = LayerMask::NameToLayer("EnemySensor");
  ASSERT_EQ(sensor, 21);
  Physics2D::IgnoreLayerCollision(enemy, enemy);
  for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
    if (layer != enemy) Physics2D::IgnoreLayerCollision(sensor, layer);
  struct Case {
    const char* a;
    const char* b;
    bool meet;
  };
  const Case cases[] = {
      {"Enemy", "Enemy", false},       {"Enemy", "Heroes", true},     {"Enemy", "Effect", true},
      {"Enemy", "EnemyStatic", true},  {"EnemySensor", "Enemy", true}, {"EnemySensor", "Heroes", false},
      {"EnemySensor", "EnemySensor", false}, {"Heroes", "Effect", true}, {"EnemySensor", "Default", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " x " + c.b);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(LayerMask::NameToLayer(c.a), LayerMask::NameToLayer(c.b)), !c.meet);
    EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(LayerMask::NameToLayer(c.b), LayerMask::NameToLayer(c.a)), !c.meet);
    j.lines.clear();
    auto* x = Box("X", {0, 0}, {1, 1}, c.a, "TagX", true);
    x->gameObject()->AddComponent<TriggerLog>(&j);
    auto* y = Box("Y", {0.2f, 0}, {1, 1}, c.b, "TagY", true);
    y->gameObject()->AddComponent<TriggerLog>(&j);
    Steps(2);
    EXPECT_EQ(Physics2D::TouchingPairs(), c.meet ? 1 : 0);
    EXPECT_EQ(j.Count("X:Enter:TagY"), c.meet ? 1 : 0);
    EXPECT_EQ(j.Count("Y:Stay:TagX"), c.meet ? 1 : 0);
    Destroy(x->gameObject());
    Destroy(y->gameObject());
    Steps(1);
  }
  // A crowd of enemies on one spot touches nothing but the one shot among them.
  for (int i = 0; i < 30; ++i) Box("E" + std::to_string(i), {0.01f * static_cast<float>(i), 0}, {1, 1}, "Enemy", "Enemy", true);
  Circle("Shot", {0, 0}, 0.2f, "Effect", "Bullet", true);
  Steps(1);
  EXPECT_EQ(Physics2D::TouchingPairs(), 30);
  // A reset of the engine brings back the table where every pair meets.
  Engine::Reset();
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, enemy));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(sensor, LayerMask::NameToLayer("Heroes")));
}

TEST_F(PhysicsTriggers, SwitchingAColliderOffSendsExitAndOnEntersAgain) {
  MakeShotAndEnemy();
  shotBody->velocity = {0, 0};
  shot->transform().localPosition = {1, 0, 0};
  Steps(2);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 1);
  enemy->SetEnabled(false);
  Steps(2);
  EXPECT_EQ(j.Count("Shot:Exit:Enemy"), 1);
  EXPECT_EQ(j.Count("Enemy:Exit:Bullet"), 1);  // its object is still active
  enemy->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 2);
  enemy->gameObject()->SetActive(false);
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Exit:Enemy"), 2);
  EXPECT_EQ(j.Count("Enemy:Exit:Bullet"), 1);  // inactive objects hear nothing
}

TEST_F(PhysicsTriggers, ALayerChangeWhileTouchingEndsTheContact) {
  MakeShotAndEnemy();
  shotBody->velocity = {0, 0};
  shot->transform().localPosition = {1, 0, 0};
  Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Effect"), LayerMask::NameToLayer("Heroes"));
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 1);
  enemy->gameObject()->layer = LayerMask::NameToLayer("Heroes");
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Exit:Enemy"), 1);
  enemy->gameObject()->layer = LayerMask::NameToLayer("Enemy");
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 2);
}

TEST_F(PhysicsTriggers, HandlersMayDestroyEitherSideAndTheDeadSendNoExit) {
  MakeShotAndEnemy();
  // The shot destroys the enemy and itself on contact, as a bullet does.
  shot->gameObject()->GetComponent<TriggerLog>()->onEnter = [this](Collider2D* other) {
    Destroy(other->gameObject());
    Destroy(shot->gameObject());
  };
  Steps(40);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 1);
  EXPECT_EQ(j.Count("Enemy:Enter:Bullet"), 1);  // still alive until the frame ends
  EXPECT_EQ(j.Count("Shot:Exit:Enemy"), 0);
  EXPECT_EQ(j.Count("Enemy:Exit:Bullet"), 0);
  EXPECT_EQ(Physics2D::ColliderCount(), 0);
}

TEST_F(PhysicsTriggers, ACrowdDestroyedAtOnceIsNeverHeardAgainAndTheSurvivorsGoOn) {
  auto* wall = Box("Wall", {0, 0}, {2, 2}, "Effect", "Wall", true);
  wall->gameObject()->AddComponent<TriggerLog>(&j);
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 600; ++i) {
    auto* c = Circle("C" + std::to_string(i), {-0.9f + 0.003f * static_cast<float>(i), 0}, 0.1f, "Enemy", "Crowd");
    c->gameObject()->AddComponent<TriggerLog>(&j);
    crowd.push_back(c->gameObject());
  }
  auto* keep = Circle("Keep", {0.5f, 0.5f}, 0.1f, "Enemy", "Keep");
  keep->gameObject()->AddComponent<TriggerLog>(&j);
  Steps(1);
  EXPECT_EQ(j.Count("Wall:Enter:Crowd"), 600);
  EXPECT_EQ(Physics2D::TouchingPairs(), 601);
  for (GameObject* go : crowd) Destroy(go);  // all gone at the end of the next frame
  Steps(3);
  EXPECT_EQ(j.Count("Wall:Exit:Crowd"), 0);
  EXPECT_EQ(j.Count("C0:Exit:Wall"), 0);
  EXPECT_EQ(Physics2D::TouchingPairs(), 1);
  EXPECT_EQ(j.Count("Wall:Stay:Keep"), 3);
  EXPECT_EQ(j.Count("Wall:Enter:Keep"), 1);
  keep->transform().localPosition = {5, 5, 0};
  Steps(1);
  EXPECT_EQ(j.Count("Wall:Exit:Keep"), 1);
  EXPECT_EQ(j.Count("Keep:Exit:Wall"), 1);
  EXPECT_EQ(Physics2D::TouchingPairs(), 0);
}

TEST_F(PhysicsTriggers, ManyShotsEachHitOnce) {
  auto* target = Box("Wall", {0, 0}, {0.5f, 10}, "Enemy", "Enemy", true);
  struct Counter : Component, TriggerListener {
    int enters = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
  };
  auto* wall = target->gameObject()->AddComponent<Counter>();
  for (int i = 0; i < 20; ++i) {
    auto* s = Circle("S" + std::to_string(i), {-2, -4.5f + 0.45f * static_cast<float>(i)}, 0.1f, "Effect", "Bullet");
    s->gameObject()->AddComponent<Rigidbody2D>()->AddForce({300, 0});
  }
  Steps(50);  // 6 units/s for 1 s
  EXPECT_EQ(wall->enters, 20);
}

TEST_F(PhysicsTriggers, PairsWithoutListenersAreStillTrackedAndALateListenerHearsStays) {
  // Two overlapping enemies with no listener yet: the contact is kept all the same.
  auto* a = Box("A", {0, 0}, {1, 1}, "Enemy", "Enemy", true);
  auto* b = Box("B", {0.5f, 0}, {1, 1}, "Enemy", "Enemy", true);
  Steps(2);
  EXPECT_EQ(Physics2D::TouchingPairs(), 1);
  EXPECT_TRUE(j.lines.empty());
  // A listener added mid-contact joins a contact already running: stays, then the exit.
  b->gameObject()->AddComponent<TriggerLog>(&j);
  Steps(2);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"B:Stay:Enemy", "B:Stay:Enemy"}));
  // A second listener on the same object hears from the next step on, after the first.
  b->gameObject()->AddComponent<TriggerLog>(&j);
  Steps(1);
  EXPECT_EQ(j.Count("B:Stay:Enemy"), 4);
  // A listener taken off hears nothing more.
  Destroy(b->gameObject()->GetComponent<TriggerLog>());
  Steps(1);
  EXPECT_EQ(j.Count("B:Stay:Enemy"), 5);
  a->transform().localPosition = {5, 0, 0};
  Steps(1);
  EXPECT_EQ(j.Count("B:Exit:Enemy"), 1);
  EXPECT_EQ(j.Count("B:Enter:Enemy"), 0);
  EXPECT_EQ(Physics2D::TouchingPairs(), 0);
}

TEST_F(PhysicsTriggers, AListenerThatOptsOutOfStaysHearsEntersAndExitsOnly) {
  constexpr unsigned kNoStays = TriggerListener::kEnter | TriggerListener::kExit;
  // A has a listener of each kind; B opts out; C and D both opt out, so their pair has no stays.
  auto* a = Box("A", {0, 0}, {1, 1}, "Enemy", "Enemy", true);
  auto* b = Box("B", {0.5f, 0}, {1, 1}, "Enemy", "Enemy", true);
  auto* c = Box("C", {10, 0}, {1, 1}, "Enemy", "Enemy", true);
  auto* d = Box("D", {10.5f, 0}, {1, 1}, "Enemy", "Enemy", true);
  a->gameObject()->AddComponent<TriggerLog>(&j);
  a->gameObject()->AddComponent<TriggerLog>(&j, kNoStays);
  b->gameObject()->AddComponent<TriggerLog>(&j, kNoStays);
  c->gameObject()->AddComponent<TriggerLog>(&j, kNoStays);
  d->gameObject()->AddComponent<TriggerLog>(&j, kNoStays);
  Steps(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"A:Enter:Enemy", "A:Enter:Enemy", "B:Enter:Enemy", "C:Enter:Enemy",
                                               "D:Enter:Enemy"}));
  j.lines.clear();
  Steps(3);
  // Only A's listener that wants stays hears them; the quiet pair is still touching.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"A:Stay:Enemy", "A:Stay:Enemy", "A:Stay:Enemy"}));
  EXPECT_EQ(Physics2D::TouchingPairs(), 2);
  j.lines.clear();
  b->transform().localPosition = {5, 0, 0};
  d->transform().localPosition = {15, 0, 0};
  Steps(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"A:Exit:Enemy", "A:Exit:Enemy", "B:Exit:Enemy", "C:Exit:Enemy",
                                               "D:Exit:Enemy"}));
  EXPECT_EQ(Physics2D::TouchingPairs(), 0);
}

TEST_F(PhysicsTriggers, ManyPairsGoEntersThenStaysThenExitsInCreationOrder) {
  // P touches Q from the start; R arrives while S leaves.
  auto* p = Circle("P", {0, 0}, 0.5f, "Effect", "P", true);
  auto* q = Circle("Q", {0.5f, 0}, 0.5f, "Enemy", "Q");
  auto* r = Circle("R", {3, 0}, 0.5f, "Enemy", "R");
  auto* s = Circle("S", {-0.5f, 0}, 0.5f, "Enemy", "S");
  for (auto* c : {p, q, r, s}) c->gameObject()->AddComponent<TriggerLog>(&j);
  Steps(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"P:Enter:Q", "Q:Enter:P", "P:Enter:S", "S:Enter:P"}));
  j.lines.clear();
  r->transform().localPosition = {-0.5f, 0.2f, 0};
  s->transform().localPosition = {-5, 0, 0};
  Steps(1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"P:Enter:R", "R:Enter:P", "P:Stay:Q", "Q:Stay:P", "P:Exit:S", "S:Exit:P"}));
}

TEST_F(PhysicsTriggers, ACrowdOfPairsIsDeliveredInCreationOrderToo) {
  // Twelve triggers on one spot: 66 pairs, enough for the crowded-field sort.
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) {
    names.push_back("T" + std::to_string(10 + i));
    Circle(names.back(), {0.01f * static_cast<float>(i), 0}, 0.5f, "Enemy", names.back().c_str(), true)
        ->gameObject()
        ->AddComponent<TriggerLog>(&j);
  }
  Steps(1);
  std::vector<std::string> expected;
  for (size_t a = 0; a < names.size(); ++a)
    for (size_t b = a + 1; b < names.size(); ++b) {
      expected.push_back(names[a] + ":Enter:" + names[b]);
      expected.push_back(names[b] + ":Enter:" + names[a]);
    }
  EXPECT_EQ(j.lines, expected);
  j.lines.clear();
  Steps(1);
  ASSERT_EQ(j.lines.size(), expected.size());
  EXPECT_EQ(j.lines.front(), "T10:Stay:T11");
  EXPECT_EQ(j.lines.back(), "T21:Stay:T20");
}

TEST_F(PhysicsTriggers, OnlyShapesThatTouchPairUpWhateverWayTheFieldSpreads) {
  struct Row {
    const char* what;
    bool vertical;  // the field spreads along y
  };
  for (const Row& row : {Row{"along x", false}, Row{"along y", true}}) {
    SCOPED_TRACE(row.what);
    Engine::Reset();
    j.lines.clear();
    auto at = [&](float along, float across) { return row.vertical ? Vector2{across, along} : Vector2{along, across}; };
    // A chain: neighbours overlap, the next but one does not.
    for (int i = 0; i < 5; ++i) {
      std::string name = "C" + std::to_string(i);
      Circle(name, at(0.9f * static_cast<float>(i), 0), 0.5f, "Enemy", name.c_str(), true)->gameObject()->AddComponent<TriggerLog>(&j);
    }
    // Circles exactly touching count; a circle off a turned box's corner, inside its bounding box, does not.
    Circle("T0", at(20, 0), 0.5f, "Enemy", "T0", true)->gameObject()->AddComponent<TriggerLog>(&j);
    Circle("T1", at(21, 0), 0.5f, "Enemy", "T1", true);
    Box("Box", at(30, 0), {2, 2}, "Enemy", "Box", true, 45);
    Circle("Corner", at(31.2f, 1.2f), 0.2f, "Enemy", "Corner")->gameObject()->AddComponent<TriggerLog>(&j);
    Steps(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"C0:Enter:C1", "C1:Enter:C0", "C1:Enter:C2", "C2:Enter:C1", "C2:Enter:C3",
                                                 "C3:Enter:C2", "C3:Enter:C4", "C4:Enter:C3", "T0:Enter:T1"}));
    EXPECT_EQ(Physics2D::TouchingPairs(), 5);
  }
}

// Hears enters and exits into a shared list as (kind, own item, other item).
class PairLog : public Component, public TriggerListener {
 public:
  struct Heard {
    int kind;  // 0 enter, 2 exit
    int self, other;
  };
  PairLog(std::vector<Heard>* l, int i) : log(l), item(i) {}
  std::vector<Heard>* log;
  int item;
  unsigned triggerEvents() const override { return kEnter | kExit; }
  void OnTriggerEnter2D(Collider2D* other) override { log->push_back({0, item, other->gameObject()->GetComponent<PairLog>()->item}); }
  void OnTriggerExit2D(Collider2D* other) override { log->push_back({2, item, other->gameObject()->GetComponent<PairLog>()->item}); }
};

// Step after step a field is stirred: small moves, teleports, carriers that move their children,
// shapes resized where they stand, colliders switched off and on, layer changes, newcomers, a
// crowd on one point, and the whole field turned from wide to tall. After each step the pairs heard
// touching are the pairs whose recorded shapes overlap, each step's enters and exits come in
// creation order, the older side first.
TEST_F(PhysicsTriggers, AStirredFieldPairsAsItsShapesOverlapStepAfterStep) {
  Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Enemy"), LayerMask::NameToLayer("Enemy"));
  const std::vector<const char*> layers = {"Enemy", "Effect", "Heroes"};
  ModelField field;
  std::vector<PairLog::Heard> log;
  auto heard = [&] { field.items.back().c->gameObject()->AddComponent<PairLog>(&log, static_cast<int>(field.items.size() - 1)); };
  auto add = [&](Vector2 at, const char* layer) {
    field.Add(at, layer, !field.Chance(0.15f), field.Chance(0.3f));
    heard();
  };
  field.AddCarriers(6);
  for (int i = 0; i < 160; ++i) add({field.Uniform(-10, 10), field.Uniform(-3, 3)}, layers[field.draw() % layers.size()]);
  for (int i = 0; i < 16; ++i) {  // one point: every start ties
    field.Crowd({2, 1}, i % 2 == 0 ? "Effect" : "Enemy", i % 3 != 0);
    heard();
  }
  auto collide = [&](int a, int b) { return !Physics2D::GetIgnoreLayerCollision(a, b); };
  std::vector<std::pair<int, int>> touching;  // as heard, older first
  int steps = 0, events = 0;
  float spreadX = 10, spreadY = 3;
  for (int step = 0; step < 60; ++step) {
    if (step == 30) {
      field.Transpose();
      std::swap(spreadX, spreadY);
    } else if (step > 0) {
      field.Stir(layers, spreadX, spreadY);
    }
    if (step % 7 == 3)
      for (int i = 0; i < 4; ++i) add({field.Uniform(-spreadX, spreadX), field.Uniform(-spreadY, spreadY)}, layers[field.draw() % layers.size()]);
    log.clear();
    Steps(1);
    // Enters and exits: each pair to both sides, older first; pairs in creation order, enters first.
    std::vector<std::pair<int, int>> entered, exited;
    for (size_t k = 0; k + 1 < log.size(); k += 2) {
      const PairLog::Heard& x = log[k];
      const PairLog::Heard& y = log[k + 1];
      ASSERT_TRUE(x.kind == y.kind && x.self == y.other && x.other == y.self && x.self < x.other) << "step " << step;
      (x.kind == 0 ? entered : exited).emplace_back(x.self, x.other);
      ASSERT_TRUE(x.kind == 0 ? exited.empty() : true) << "an enter after an exit, step " << step;
    }
    ASSERT_EQ(log.size() % 2, 0u);
    EXPECT_TRUE(std::is_sorted(entered.begin(), entered.end())) << "step " << step;
    EXPECT_TRUE(std::is_sorted(exited.begin(), exited.end())) << "step " << step;
    for (auto& p : exited) touching.erase(std::remove(touching.begin(), touching.end(), p), touching.end());
    touching.insert(touching.end(), entered.begin(), entered.end());
    std::sort(touching.begin(), touching.end());
    events += static_cast<int>(log.size());
    std::vector<std::pair<int, int>> expected;
    for (size_t a = 0; a < field.items.size(); ++a)
      for (size_t b = a + 1; b < field.items.size(); ++b) {
        const ModelField::Item& x = field.items[a];
        const ModelField::Item& y = field.items[b];
        if (x.on && y.on && (x.c->isTrigger || y.c->isTrigger) && collide(x.layer, y.layer) && field.Meet(x, y))
          expected.emplace_back(static_cast<int>(a), static_cast<int>(b));
      }
    ASSERT_EQ(touching, expected) << "step " << step;
    ASSERT_EQ(Physics2D::TouchingPairs(), static_cast<int>(expected.size()));
    ++steps;
  }
  EXPECT_GT(events, 2000) << "the field must change its pairs to be a test";
}

TEST_F(PhysicsTriggers, AStepRunFromAHandlerLeavesTheContactsRight) {
  MakeShotAndEnemy();
  shotBody->velocity = {0, 0};
  shot->transform().localPosition = {1, 0, 0};
  bool stepped = false;
  shot->gameObject()->GetComponent<TriggerLog>()->onEnter = [&](Collider2D*) {
    if (!stepped) {
      stepped = true;
      Physics2D::Simulate(0.02f);  // the nested step sees the contact as running
    }
  };
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 1);
  EXPECT_EQ(j.Count("Enemy:Enter:Bullet"), 1);  // the outer step still finishes its deliveries
  EXPECT_EQ(j.Count("Shot:Stay:Enemy"), 1);
  Steps(2);
  EXPECT_EQ(j.Count("Shot:Enter:Enemy"), 1);
  EXPECT_EQ(j.Count("Shot:Stay:Enemy"), 3);
  shot->transform().localPosition = {5, 0, 0};
  Steps(1);
  EXPECT_EQ(j.Count("Shot:Exit:Enemy"), 1);
  EXPECT_EQ(j.Count("Enemy:Exit:Bullet"), 1);
  EXPECT_EQ(Physics2D::TouchingPairs(), 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, ForceBecomesSpeedByTheDocumentedModel) {
  struct Row {
    const char* what;
    float force, mass;
    ForceMode2D mode;
    RigidbodyType2D type;
    float speed;
  };
  const Row rows[] = {
      {"force 300", 300, 1, ForceMode2D::Force, RigidbodyType2D::Dynamic, 6},
      {"push 500", 500, 1, ForceMode2D::Force, RigidbodyType2D::Dynamic, 10},
      {"force 250", 250, 1, ForceMode2D::Force, RigidbodyType2D::Dynamic, 5},
      {"force 80", 80, 1, ForceMode2D::Force, RigidbodyType2D::Dynamic, 1.6f},
      {"heavier", 300, 2, ForceMode2D::Force, RigidbodyType2D::Dynamic, 3},
      {"impulse", 3, 1, ForceMode2D::Impulse, RigidbodyType2D::Dynamic, 3},
      {"kinematic ignores forces", 300, 1, ForceMode2D::Force, RigidbodyType2D::Kinematic, 0},
      {"a bad mass counts as 1", 300, 0, ForceMode2D::Force, RigidbodyType2D::Dynamic, 6},
  };
  for (const Row& r : rows) {
    auto* rb = GameObject::Create(r.what)->AddComponent<Rigidbody2D>();
    rb->mass = r.mass;
    rb->bodyType = r.type;
    rb->AddForce({r.force, 0}, r.mode);
    EXPECT_NEAR(rb->velocity.x, r.speed, 1e-4f) << r.what;
  }
}

TEST_F(PhysicsBodies, BodiesTravelAtTheirSpeedEachFixedStep) {
  auto* rb = GameObject::Create("Shot")->AddComponent<Rigidbody2D>();
  rb->AddForce(Vector2{0.6f, 0.8f} * 300);  // 6 units/s along (0.6, 0.8)
  for (int i = 0; i < 50; ++i) Engine::Tick(0.02f);
  EXPECT_NEAR(rb->position().x, 3.6f, 1e-3f);
  EXPECT_NEAR(rb->position().y, 4.8f, 1e-3f);
  // Stopped by hand, it stays.
  rb->velocity = Vector2::zero();
  Engine::Tick(0.02f);
  EXPECT_NEAR(rb->position().x, 3.6f, 1e-3f);
  // Drag slows it by 1 / (1 + dt * drag) per step.
  rb->velocity = {10, 0};
  rb->drag = 5;
  Engine::Tick(0.02f);
  EXPECT_NEAR(rb->velocity.x, 10 / 1.1f, 1e-4f);
}

TEST_F(PhysicsBodies, TimeScaleZeroAndInactiveObjectsHoldBodies) {
  auto* rb = GameObject::Create("Shot")->AddComponent<Rigidbody2D>();
  rb->velocity = {1, 0};
  Time::timeScale = 0;
  for (int i = 0; i < 10; ++i) Engine::Tick(0.02f);
  EXPECT_EQ(rb->position().x, 0);
  Time::timeScale = 1;
  rb->gameObject()->SetActive(false);
  for (int i = 0; i < 10; ++i) Engine::Tick(0.02f);
  EXPECT_EQ(rb->position().x, 0);
  rb->gameObject()->SetActive(true);
  for (int i = 0; i < 10; ++i) Engine::Tick(0.02f);
  EXPECT_NEAR(rb->position().x, 0.2f, 1e-4f);
}

}  // namespace
