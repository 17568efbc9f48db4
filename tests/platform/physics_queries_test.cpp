#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "physics_test_support.h"
#include "platform/render/SpriteRenderer.h"

using namespace gk;

namespace {

// A small scene: two enemies (a circle and a box), a hero circle and a long thin grid box turned 45
// degrees.
class PhysicsQueries : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Circle("A", {0, 0}, 0.5f, "Enemy", "Enemy");
    Box("B", {2, 0}, {1, 1}, "Enemy", "Enemy");
    Circle("C", {0, 2}, 0.5f, "Heroes", "Heroes");
    Box("D", {-2, 0}, {2, 0.2f}, "Grid", "Untagged", false, 45);
  }
};

struct OverlapCase {
  const char* what;
  Vector2 point;
  float radius;
  std::vector<const char*> layers;  // empty: every layer
  const char* expected;
};

TEST_F(PhysicsQueries, CircleOverlapFindsExactlyTheShapesTouchedInCreationOrder) {
  const OverlapCase cases[] = {
      {"inside one circle", {0, 0}, 0.1f, {"Enemy"}, "A"},
      {"between two enemies", {1, 0}, 0.6f, {"Enemy"}, "A,B"},
      {"the mask leaves enemies out", {1, 0}, 0.6f, {"Heroes"}, ""},
      {"two layers", {1, 1}, 1.2f, {"Enemy", "Heroes"}, "A,B,C"},
      {"everything", {0, 0}, 5, {}, "A,B,C,D"},
      {"near a box corner but outside it", {2.9f, 0.9f}, 0.5f, {"Enemy"}, ""},
      {"reaching past a box corner", {2.9f, 0.9f}, 0.6f, {"Enemy"}, "B"},
      {"beside a turned box, inside its bounds", {-1.4f, -0.6f}, 0.1f, {"Grid"}, ""},
      {"on the turned box's axis", {-1.4f, 0.6f}, 0.1f, {"Grid"}, "D"},
  };
  for (const auto& c : cases) {
    int mask = LayerMask::kEverything;
    if (!c.layers.empty()) {
      mask = 0;
      for (const char* l : c.layers) mask |= LayerMask::GetMask(l);
    }
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.point, c.radius, mask)), c.expected) << c.what;
  }
  EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.6f, LayerMask::GetMask("Enemy"))->gameObject()->name, "A");
  EXPECT_EQ(Physics2D::OverlapCircle({9, 9}, 0.6f), nullptr);
}

TEST_F(PhysicsQueries, BoxAndPointQueries) {
  int enemy = LayerMask::GetMask("Enemy");
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 0}, {1, 1}, 0, enemy)), "A,B");
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 0}, {0.9f, 0.9f}, 0, enemy)), "");
  // Turned 45 degrees, a unit box reaches 0.707 along x.
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.2f, 0}, {1, 1}, 45, enemy)), "A,B");
  EXPECT_EQ(Physics2D::OverlapBox({2, 0}, {1, 1}, 0, enemy)->gameObject()->name, "B");
  EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.4f}, enemy)->gameObject()->name, "B");
  EXPECT_EQ(Physics2D::OverlapPoint({2.6f, 0.4f}, enemy), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2.3f}, enemy), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2.3f}, LayerMask::GetMask("Heroes"))->gameObject()->name, "C");
}

struct CastCase {
  const char* what;
  Vector2 origin, direction;
  float distance;
  const char* expected;
  float firstDistance;
};

TEST_F(PhysicsQueries, RaysListHitsByDistanceWithPointsAndNormals) {
  int enemy = LayerMask::GetMask("Enemy");
  const CastCase cases[] = {
      {"along x through both", {-5, 0}, {1, 0}, 10, "A,B", 4.5f},
      {"too short", {-5, 0}, {1, 0}, 4.4f, "", 0},
      {"from the right, box first", {5, 0}, {-3, 0}, 10, "B,A", 2.5f},
      {"starting inside the circle", {0.1f, 0}, {1, 0}, 10, "A,B", 0},
      {"down onto the box", {2, 1.2f}, {0, -1}, 1.2f, "B", 0.7f},
      {"diagonal past everything", {-5, 5}, {1, 1}, 10, "", 0},
  };
  for (const auto& c : cases) {
    auto hits = Physics2D::RaycastAll(c.origin, c.direction, c.distance, enemy);
    EXPECT_EQ(HitNames(hits), c.expected) << c.what;
    if (!hits.empty()) EXPECT_NEAR(hits[0].distance, c.firstDistance, 1e-4f) << c.what;
  }
  RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0}, 10, enemy);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.45f, 1e-4f);
  EXPECT_EQ(hit.collider->tag(), "Enemy");
  RaycastHit2D top = Physics2D::Raycast({2, 1.2f}, {0, -1}, 1.2f, enemy);
  EXPECT_NEAR(top.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(top.normal.y, 1, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 10, LayerMask::GetMask("Heroes")));
}

TEST_F(PhysicsQueries, LinecastsCoverTheSegmentOnly) {
  int enemy = LayerMask::GetMask("Enemy");
  EXPECT_EQ(HitNames(Physics2D::LinecastAll({-3, 0}, {3, 0}, enemy)), "A,B");
  EXPECT_EQ(HitNames(Physics2D::LinecastAll({-3, 0}, {1, 0}, enemy)), "A");
  EXPECT_EQ(Physics2D::Linecast({3, 0}, {-3, 0}, enemy).gameObject()->name, "B");
  EXPECT_FALSE(Physics2D::Linecast({-3, 1}, {3, 1}, enemy));
  // A zero-length line finds what it starts in.
  EXPECT_EQ(HitNames(Physics2D::LinecastAll({2, 0}, {2, 0}, enemy)), "B");
}

TEST_F(PhysicsQueries, CircleCastsSweepAndZeroDistanceListsOverlaps) {
  int enemy = LayerMask::GetMask("Enemy");
  auto hits = Physics2D::CircleCastAll({-5, 0}, 0.5f, {1, 0}, 10, enemy);
  ASSERT_EQ(HitNames(hits), "A,B");
  EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
  EXPECT_NEAR(hits[0].centroid.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 6.0f, 1e-4f);
  // Up into the box's bottom face, and past its corner.
  EXPECT_NEAR(Physics2D::CircleCast({2, -5}, 0.5f, {0, 1}, 10, enemy).distance, 4.0f, 1e-4f);
  EXPECT_FALSE(Physics2D::CircleCast({3.1f, -5}, 0.5f, {0, 1}, 10, enemy));
  // Distance 0: everything the circle overlaps, at distance 0.
  auto still = Physics2D::CircleCastAll({1, 0}, 0.6f, {0, 0}, 0, enemy);
  EXPECT_EQ(HitNames(still), "A,B");
  for (auto& h : still) EXPECT_EQ(h.distance, 0);
}

TEST_F(PhysicsQueries, BoxCastsSweepAlongADirection) {
  int enemy = LayerMask::GetMask("Enemy");
  auto hits = Physics2D::BoxCastAll({-5, 0}, {1, 1}, 0, {1, 0}, 10, enemy);
  ASSERT_EQ(HitNames(hits), "A,B");
  EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hits[1].distance, 6.0f, 0.02f);  // box against box stops within Box2D's slop
  EXPECT_EQ(HitNames(Physics2D::BoxCastAll({-5, 0}, {1, 1}, 0, {1, 0}, 4.5f, enemy)), "A");
  EXPECT_EQ(HitNames(Physics2D::BoxCastAll({5, 0}, {1, 1}, 0, {-1, 0}, 4.5f, enemy)), "B,A");
  EXPECT_EQ(HitNames(Physics2D::BoxCastAll({-5, 0}, {1, 1}, 0, {-1, 0}, 4.5f, enemy)), "");
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {

using PhysicsState = PhysicsTest;

TEST_F(PhysicsState, InactiveAndDisabledCollidersAreInvisibleAndComeBack) {
  auto* a = Circle("A", {0, 0}, 0.5f, "Enemy");
  auto* b = Circle("B", {0.2f, 0}, 0.5f, "Enemy");
  Circle("C", {0.4f, 0}, 0.5f, "Enemy");
  int enemy = LayerMask::GetMask("Enemy");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, enemy)), "A,B,C");
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, enemy)), "C");
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 10, enemy).collider == a);
  EXPECT_EQ(Physics2D::ColliderCount(), 1);
  // Back on, they keep their place in the order.
  b->gameObject()->SetActive(true);
  a->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, enemy)), "A,B,C");
}

TEST_F(PhysicsState, OrderIsCreationOrderWhereverTheCollidersStand) {
  // Created right to left: the broad phase's order would differ from creation order.
  for (int i = 0; i < 8; ++i) Circle("N" + std::to_string(i), {3.0f - static_cast<float>(i), (i % 3) * 0.5f}, 0.3f, "Enemy");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 10, LayerMask::GetMask("Enemy"))), "N0,N1,N2,N3,N4,N5,N6,N7");
  // The nearest-first rule of casts breaks ties by the same order.
  auto hits = Physics2D::CircleCastAll({0, 0}, 10, {1, 0}, 0, LayerMask::GetMask("Enemy"));
  EXPECT_EQ(HitNames(hits), "N0,N1,N2,N3,N4,N5,N6,N7");
}

TEST_F(PhysicsState, QueriesOverSeveralLayersInterleaveThemInCreationOrder) {
  // Layers taking turns, the later layer's colliders older than the earlier's; one moves layer.
  const char* layers[] = {"Heroes", "Enemy", "Grid"};
  std::vector<Collider2D*> made;
  for (int i = 0; i < 6; ++i) made.push_back(Circle("N" + std::to_string(i), {0.1f * static_cast<float>(i), 0}, 0.3f, layers[i % 3]));
  const int mask = LayerMask::GetMask("Enemy") | LayerMask::GetMask("Heroes") | LayerMask::GetMask("Grid");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2, mask)), "N0,N1,N2,N3,N4,N5");
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {4, 4}, 0, mask)), "N0,N1,N2,N3,N4,N5");
  EXPECT_EQ(Physics2D::OverlapPoint({0.25f, 0}, mask), made[0]);
  made[0]->gameObject()->layer = LayerMask::NameToLayer("Grid");
  made[4]->gameObject()->layer = LayerMask::NameToLayer("Heroes");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2, mask)), "N0,N1,N2,N3,N4,N5");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2, LayerMask::GetMask("Grid"))), "N0,N2,N5");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 2, LayerMask::GetMask("Heroes"))), "N3,N4");
}

TEST_F(PhysicsState, LayerChangesCountAtOnceOutsideTheLoopAndFromTheNextSyncInIt) {
  auto* u = Circle("Unit", {0, 0}, 0.5f, "Default");
  int heroes = LayerMask::GetMask("Heroes");
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, heroes), nullptr);
  u->gameObject()->layer = 9;
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, heroes), u);
  // Inside a frame: a unit moves itself to another layer in the middle of its Update.
  struct Mover : Component {
    std::string before, after, synced;
    void Update() override {
      int enemy = LayerMask::GetMask("Enemy");
      gameObject()->layer = LayerMask::NameToLayer("Enemy");
      before = PhysicsTest::Names(Physics2D::OverlapCircleAll({0, 0}, 1, enemy));  // first query: syncs
      gameObject()->layer = LayerMask::NameToLayer("Heroes");
      after = PhysicsTest::Names(Physics2D::OverlapCircleAll({0, 0}, 1, enemy));   // same phase
      Physics2D::SyncTransforms();
      synced = PhysicsTest::Names(Physics2D::OverlapCircleAll({0, 0}, 1, enemy));
    }
  };
  auto* m = u->gameObject()->AddComponent<Mover>();
  Frame();
  EXPECT_EQ(m->before, "Unit");
  EXPECT_EQ(m->after, "Unit");
  EXPECT_EQ(m->synced, "");
  m->SetEnabled(false);
  Frame();
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1, heroes), u);
}

TEST_F(PhysicsState, QueriesSeeMovesAndShapeChanges) {
  auto* c = Circle("A", {0, 0}, 0.5f, "Enemy");
  int enemy = LayerMask::GetMask("Enemy");
  c->transform().localPosition = {5, 0, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, enemy), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0}, enemy), c);
  c->radius = 1;
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}, enemy), c);
  // A scaled object scales its collider; a parent moves it.
  c->transform().localScale = {2, 2, 1};
  EXPECT_EQ(Physics2D::OverlapPoint({6.9f, 0}, enemy), c);
  auto* parent = GameObject::Create("Parent");
  c->transform().SetParent(&parent->transform(), true);
  parent->transform().localPosition = {-5, 0, 0};
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, enemy), c);
}

TEST_F(PhysicsState, AColliderMadeDuringAFrameIsFoundAtOnce) {
  struct Spawner : Component {
    Collider2D* found = nullptr;
    void Update() override {
      Physics2D::OverlapCircleAll({9, 9}, 1);  // the phase's bodies are already in place
      auto* go = GameObject::Create("Spawned");
      go->transform().localPosition = {1, 1, 0};
      go->AddComponent<CircleCollider2D>();
      found = Physics2D::OverlapPoint({1, 1});
    }
  };
  auto* s = GameObject::Create("S")->AddComponent<Spawner>();
  Frame();
  ASSERT_NE(s->found, nullptr);
  EXPECT_EQ(s->found->gameObject()->name, "Spawned");
}

TEST_F(PhysicsState, PointPickingListsTopmostFirst) {
  Circle("Old", {0, 0}, 1);
  Circle("Mid", {0, 0}, 1);
  Circle("New", {0, 0}, 1);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "New,Mid,Old");
  // By default a sprite's sorting order decides, and a collider with a sprite beats one without.
  auto* mid = GameObject::Find("Mid");
  mid->AddComponent<SpriteRenderer>()->sortingOrder = 2;
  GameObject::Find("Old")->AddComponent<SpriteRenderer>()->sortingOrder = 7;
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Old,Mid,New");
  mid->GetComponent<SpriteRenderer>()->SetEnabled(false);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Old,New,Mid");
  Physics2D::SetPickRank([](const Collider2D& c) { return c.gameObject()->name == "Mid" ? 5 : 0; });
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "Mid,New,Old");
  EXPECT_EQ(Physics2D::PickTopmost({0, 0})->name, "Mid");
  EXPECT_EQ(Physics2D::PickTopmost({3, 3}), nullptr);
}

TEST_F(PhysicsState, LayerNamesAndMasks) {
  struct Row {
    const char* name;
    int layer;
  };
  for (Row r : {Row{"Default", 0}, Row{"UI", 5}, Row{"Enemy", 8}, Row{"Heroes", 9}, Row{"Chan", 14}, Row{"Nope", -1}})
    EXPECT_EQ(LayerMask::NameToLayer(r.name), r.layer) << r.name;
  EXPECT_EQ(LayerMask::LayerToName(9), "Heroes");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask("Enemy", "Heroes"), (1 << 8) | (1 << 9));
  LogCapture log;
  EXPECT_EQ(LayerMask::GetMask("Enemy", "Missing"), 1 << 8);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
}

// Names are resolved to layers once, when the table changes; each answer must still be the walk
// of the layers' names (lowest layer first), through renames, a name two layers share, a name
// taken away and a reset.
TEST_F(PhysicsState, ResolvedMasksAnswerAsTheWalkOfTheLayerNames) {
  auto walk = [](std::string_view name) {
    for (int i = 0; i < LayerMask::kLayerCount; ++i)
      if (!name.empty() && LayerMask::LayerToName(i) == name) return i;
    return -1;
  };
  const std::vector<std::string> asked = {"Default", "Enemy", "Heroes", "EnemySensor", "Temple", "Boats",
                                          "Shared", "enemy", "", "Enemy ", "Ignore Raycast"};
  auto check = [&](const char* when) {
    for (const std::string& n : asked) {
      int layer = walk(n);
      EXPECT_EQ(LayerMask::NameToLayer(n), layer) << when << ": '" << n << "'";
      LogCapture quiet;
      EXPECT_EQ(LayerMask::GetMask(n.c_str()), layer < 0 ? 0 : 1 << layer) << when << ": '" << n << "'";
    }
  };
  check("the project's table");
  LayerMask::SetLayerName(3, "Boats");
  LayerMask::SetLayerName(8, "");  // "Enemy" goes
  check("after renames");
  LayerMask::SetLayerName(30, "Shared");
  LayerMask::SetLayerName(25, "Shared");
  LayerMask::SetLayerName(31, "Heroes");  // a second "Heroes" above 9
  check("after shared names");
  EXPECT_EQ(LayerMask::NameToLayer("Shared"), 25);
  LayerMask::SetLayerName(25, "Other");
  EXPECT_EQ(LayerMask::NameToLayer("Shared"), 30);
  LayerMask::ResetLayerNames();
  check("after a reset");
  EXPECT_EQ(LayerMask::GetMask("Enemy", "Boats"), 1 << 8);
}

TEST_F(PhysicsState, BadArgumentsAreLoggedAndFindNothing) {
  Circle("A", {0, 0}, 1);
  LogCapture log;
  EXPECT_TRUE(Physics2D::OverlapCircleAll({NAN, 0}, 1).empty());
  EXPECT_FALSE(Physics2D::Raycast({0, INFINITY}, {1, 0}, 1));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // A zero direction is a cast of length 0.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 0}, 5).size(), 1u);
}


// A crowded layer is answered from a grid: its answers must be the walk's, in creation order. A
// random field of circles and boxes (a few long ones, a few far out), moved, thinned and refilled
// between rounds, is asked random circles, boxes and points, and each answer is checked against
// a walk of every collider in creation order.
TEST_F(PhysicsTest, ACrowdedLayerAnswersAsTheWalkOfItsCollidersInCreationOrder) {
  std::mt19937 draw(20261228);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draw); };
  std::vector<Collider2D*> all;  // creation order
  int made = 0;
  auto make = [&] {
    const std::string name = "E" + std::to_string(made++);
    const Vector2 at{uniform(-10, 10), uniform(-6, 6)};
    const float kind = uniform(0, 1);
    const char* layer = uniform(0, 1) < 0.9f ? "Enemy" : "Heroes";
    if (kind < 0.45f) all.push_back(Circle(name, at, uniform(0.05f, 0.6f), layer, "Enemy", true));
    else if (kind < 0.95f) all.push_back(Box(name, at, {uniform(0.1f, 1.2f), uniform(0.1f, 1.2f)}, layer, "Enemy", true));
    else all.push_back(Box(name, {at.x * 3, at.y}, {uniform(10, 30), 0.5f}, layer, "Enemy", true));  // long, some far out
  };
  for (int i = 0; i < 400; ++i) make();
  // The walk: the exact test on each collider's world rect (circles and unturned boxes only).
  auto circleMeets = [](const Collider2D* c, Vector2 p, float r) {
    const Rect b = c->bounds();
    if (dynamic_cast<const CircleCollider2D*>(c) != nullptr) {
      const Vector2 centre{b.x + b.width / 2, b.y + b.height / 2};
      return (centre - p).magnitude() <= r + b.width / 2;
    }
    const float dx = std::max({b.x - p.x, 0.0f, p.x - (b.x + b.width)});
    const float dy = std::max({b.y - p.y, 0.0f, p.y - (b.y + b.height)});
    return dx * dx + dy * dy <= r * r;
  };
  auto boxMeets = [](const Collider2D* c, Vector2 p, Vector2 size) {
    const Rect b = c->bounds();
    const float hx = size.x / 2, hy = size.y / 2;
    if (dynamic_cast<const CircleCollider2D*>(c) != nullptr) {
      const float r = b.width / 2;
      const Vector2 centre{b.x + r, b.y + r};
      const float dx = std::max(std::fabs(centre.x - p.x) - hx, 0.0f), dy = std::max(std::fabs(centre.y - p.y) - hy, 0.0f);
      return dx * dx + dy * dy <= r * r;
    }
    return b.x <= p.x + hx && b.x + b.width >= p.x - hx && b.y <= p.y + hy && b.y + b.height >= p.y - hy;
  };
  const int enemyMask = LayerMask::GetMask("Enemy"), bothMask = LayerMask::GetMask("Enemy", "Heroes");
  auto walk = [&](int mask, auto&& meets) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : all)
      if (((mask >> c->gameObject()->layer) & 1) != 0 && meets(c)) out.push_back(c);
    return Names(out);
  };
  int nonEmpty = 0;
  for (int round = 0; round < 6; ++round) {
    Physics2D::SyncTransforms();  // the walk reads the shapes as synchronised
    for (int q = 0; q < 150; ++q) {
      const Vector2 p{uniform(-14, 14), uniform(-8, 8)};
      const int mask = q % 5 == 0 ? bothMask : enemyMask;
      const float r = q % 7 == 0 ? uniform(4, 12) : uniform(0.05f, 2.5f);
      const std::string circle = walk(mask, [&](const Collider2D* c) { return circleMeets(c, p, r); });
      ASSERT_EQ(Names(Physics2D::OverlapCircleAll(p, r, mask)), circle) << "round " << round << " query " << q;
      nonEmpty += circle.empty() ? 0 : 1;
      const Vector2 size{uniform(0.1f, 5), uniform(0.1f, 5)};
      ASSERT_EQ(Names(Physics2D::OverlapBoxAll(p, size, 0, mask)),
                walk(mask, [&](const Collider2D* c) { return boxMeets(c, p, size); }))
          << "round " << round << " query " << q;
      ASSERT_EQ(Physics2D::OverlapPoint(p, mask) != nullptr,
                !walk(mask, [&](const Collider2D* c) { return circleMeets(c, p, 0); }).empty());
    }
    // Some move, some go, some come; a few switch layers.
    for (Collider2D* c : all)
      if (uniform(0, 1) < 0.3f) c->transform().localPosition += Vector3{uniform(-2, 2), uniform(-1, 1), 0};
    for (size_t i = 0; i < all.size();) {
      if (uniform(0, 1) < 0.1f) {
        all[i]->gameObject()->SetActive(false);  // out of every query at once; gone at the frame's end
        Destroy(all[i]->gameObject());
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        if (uniform(0, 1) < 0.02f) all[i]->gameObject()->layer = LayerMask::NameToLayer("Heroes");
        ++i;
      }
    }
    for (int i = 0; i < 40; ++i) make();
    Frame();
  }
  EXPECT_GT(nonEmpty, 300) << "the queries must find something to compare";
}

// The same kind of check on a field the test records itself: colliders on moving carriers, boxes
// with offsets, a crowd on one point (every box starting at the same place), shapes resized where
// they stand, colliders switched off and on, layer changes. Each circle and box query, over one
// layer and over two, answers the recorded shapes that overlap it, in creation order.
TEST_F(PhysicsTest, QueriesAnswerTheRecordedShapesInCreationOrderWhateverChanged) {
  ModelField field;
  const std::vector<const char*> layers = {"Enemy", "Heroes"};
  field.AddCarriers(5);
  for (int i = 0; i < 220; ++i) field.Add({field.Uniform(-10, 10), field.Uniform(-4, 4)}, field.Chance(0.9f) ? "Enemy" : "Heroes", true, field.Chance(0.3f));
  for (int i = 0; i < 30; ++i) field.Crowd({-3, 1}, "Enemy", true);
  const int masks[] = {LayerMask::GetMask("Enemy"), LayerMask::GetMask("Enemy", "Heroes")};
  auto expect = [&](int mask, auto&& meets) {
    std::vector<Collider2D*> out;
    for (const ModelField::Item& it : field.items)
      if (it.on && ((mask >> it.layer) & 1) != 0 && meets(it)) out.push_back(it.c);
    return Names(out);
  };
  int found = 0;
  for (int round = 0; round < 12; ++round) {
    for (int q = 0; q < 120; ++q) {
      // Some queries on the crowd's point, so ties are asked for.
      const Vector2 crowd = round > 6 ? Vector2{1, -3} : Vector2{-3, 1};
      const Vector2 p = q % 6 == 0 ? crowd : Vector2{field.Uniform(-12, 12), field.Uniform(-6, 6)};
      const int mask = masks[q % 4 == 0 ? 1 : 0];
      const float r = q % 9 == 0 ? field.Uniform(3, 9) : field.Uniform(0.05f, 2);
      const std::string circle = expect(mask, [&](const ModelField::Item& it) { return field.MeetsCircle(it, p, r); });
      ASSERT_EQ(Names(Physics2D::OverlapCircleAll(p, r, mask)), circle) << "round " << round << " query " << q;
      found += circle.empty() ? 0 : 1;
      const Vector2 size{field.Uniform(0.1f, 4), field.Uniform(0.1f, 4)};
      ASSERT_EQ(Names(Physics2D::OverlapBoxAll(p, size, 0, mask)),
                expect(mask, [&](const ModelField::Item& it) { return field.MeetsBox(it, p, size.x / 2, size.y / 2); }))
          << "round " << round << " query " << q;
    }
    field.Stir(layers, 10, 4);
    if (round == 6) field.Transpose();  // the crowd's point is mirrored too: (1, -3)
    Frame();
  }
  EXPECT_GT(found, 800) << "the queries must find something to compare";
  EXPECT_GT(static_cast<int>(Physics2D::OverlapCircleAll({1, -3}, 0.01f, LayerMask::GetMask("Enemy")).size()), 10)
      << "the crowd must still stand together";
}

}  // namespace
