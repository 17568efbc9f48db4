#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core_test_support.h"
#include "platform/physics/Physics2D.h"

// Physics tests start from the project's layer table with every layer pair colliding.
class PhysicsTest : public CoreTest {
 public:
  void SetUp() override {
    CoreTest::SetUp();
    gk::LayerMask::ResetLayerNames();
    gk::Physics2D::ResetLayerCollisions();
    gk::Physics2D::SetPickRank({});
    gk::Time::fixedDeltaTime = 0.02f;
  }
  void TearDown() override {
    CoreTest::TearDown();
    gk::Physics2D::ResetLayerCollisions();
    gk::Physics2D::SetPickRank({});
  }

  static gk::GameObject* Object(const std::string& name, gk::Vector2 pos, const char* layer = "Default",
                                const char* tag = "Untagged") {
    auto* go = gk::GameObject::Create(name);
    go->transform().localPosition = {pos.x, pos.y, 0};
    go->layer = gk::LayerMask::NameToLayer(layer);
    go->tag = tag;
    return go;
  }
  static gk::CircleCollider2D* Circle(const std::string& name, gk::Vector2 pos, float r, const char* layer = "Default",
                                      const char* tag = "Untagged", bool trigger = false) {
    auto* c = Object(name, pos, layer, tag)->AddComponent<gk::CircleCollider2D>();
    c->radius = r;
    c->isTrigger = trigger;
    return c;
  }
  static gk::BoxCollider2D* Box(const std::string& name, gk::Vector2 pos, gk::Vector2 size, const char* layer = "Default",
                                const char* tag = "Untagged", bool trigger = false, float angle = 0) {
    auto* go = Object(name, pos, layer, tag);
    go->transform().localEulerAngles.z = angle;
    auto* c = go->AddComponent<gk::BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  template <class V>
  static std::string Names(const V& colliders) {
    std::string s;
    for (auto* c : colliders) s += (s.empty() ? "" : ",") + c->gameObject()->name;
    return s;
  }
  static std::string HitNames(const std::vector<gk::RaycastHit2D>& hits) {
    std::string s;
    for (auto& h : hits) s += (s.empty() ? "" : ",") + h.gameObject()->name;
    return s;
  }
};

// A field of circles and unturned boxes the test keeps its own record of, so that what the physics
// answers can be checked against shapes worked out from scratch. Some colliders sit on carriers
// (plain parent objects that only move), some boxes have an offset, as the enemies' do.
struct ModelField {
  struct Item {
    gk::Collider2D* c = nullptr;
    int carrier = -1;  // index in carriers, or -1 for a root object
    bool circle = true;
    gk::Vector2 local;                // the object's local position
    float r = 0, w = 0, h = 0, offY = 0;
    bool on = true;
    int layer = 0;
    bool pinned = false;  // never moved by Stir (a crowd on one point stays one)
  };
  std::vector<gk::GameObject*> carriers;
  std::vector<gk::Vector2> carrierAt;
  std::vector<Item> items;  // creation order
  std::mt19937 draw{20261228};

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draw); }
  bool Chance(float p) { return Uniform(0, 1) < p; }

  void AddCarriers(int n) {
    for (int i = 0; i < n; ++i) {
      carriers.push_back(gk::GameObject::Create("Carrier" + std::to_string(i)));
      carrierAt.push_back({Uniform(-8, 8), Uniform(-3, 3)});
      Place(i);
    }
  }
  void Place(int carrier) {
    carriers[static_cast<size_t>(carrier)]->transform().localPosition = {carrierAt[static_cast<size_t>(carrier)].x,
                                                                          carrierAt[static_cast<size_t>(carrier)].y, 0};
  }
  // A collider at `at` (world), on a carrier if asked; a circle of `radius` if one is given.
  Item& Add(gk::Vector2 at, const char* layer, bool trigger, bool onCarrier, float radius = 0) {
    Item it;
    it.layer = gk::LayerMask::NameToLayer(layer);
    it.carrier = onCarrier && !carriers.empty() ? static_cast<int>(draw() % carriers.size()) : -1;
    gk::Transform* parent = it.carrier >= 0 ? &carriers[static_cast<size_t>(it.carrier)]->transform() : nullptr;
    auto* go = gk::GameObject::Create("C" + std::to_string(items.size()), parent);
    go->layer = it.layer;
    it.local = it.carrier >= 0 ? at - carrierAt[static_cast<size_t>(it.carrier)] : at;
    go->transform().localPosition = {it.local.x, it.local.y, 0};
    it.circle = radius > 0 || Chance(0.5f);
    if (it.circle) {
      auto* c = go->AddComponent<gk::CircleCollider2D>();
      it.r = c->radius = radius > 0 ? radius : Uniform(0.1f, 0.6f);
      it.c = c;
    } else {
      auto* b = go->AddComponent<gk::BoxCollider2D>();
      it.w = Uniform(0.1f, 1.2f);
      it.h = Uniform(0.1f, 1.2f);
      b->size = {it.w, it.h};
      if (Chance(0.5f)) it.offY = it.h / 2;
      b->offset = {0, it.offY};
      it.c = b;
    }
    it.c->isTrigger = trigger;
    items.push_back(it);
    return items.back();
  }
  // One of a crowd: a root circle of radius 0.3 at `at` that Stir never moves, so that every box
  // of the crowd starts at the same place.
  Item& Crowd(gk::Vector2 at, const char* layer, bool trigger) {
    Item& it = Add(at, layer, trigger, false, 0.3f);
    it.pinned = true;
    return it;
  }
  gk::Vector2 Centre(const Item& it) const {
    gk::Vector2 p = it.local;
    if (it.carrier >= 0) p = p + carrierAt[static_cast<size_t>(it.carrier)];
    return {p.x, p.y + it.offY};
  }
  // Teleports, small moves, resizes, switches and layer changes, each written to the objects.
  void Stir(const std::vector<const char*>& layers, float spreadX, float spreadY) {
    for (size_t i = 0; i < carriers.size(); ++i)
      if (Chance(0.3f)) {
        carrierAt[i] = carrierAt[i] + gk::Vector2{Uniform(-0.5f, 0.5f), Uniform(-0.3f, 0.3f)};
        Place(static_cast<int>(i));
      }
    for (Item& it : items) {
      gk::Transform& t = it.c->transform();
      if (!it.pinned && Chance(0.3f)) it.local = it.local + gk::Vector2{Uniform(-0.3f, 0.3f), Uniform(-0.2f, 0.2f)};
      else if (!it.pinned && Chance(0.03f)) it.local = {Uniform(-spreadX, spreadX), Uniform(-spreadY, spreadY)};
      t.localPosition = {it.local.x, it.local.y, 0};
      if (Chance(0.03f)) {  // a new size where it stands
        if (it.circle) it.r = static_cast<gk::CircleCollider2D*>(it.c)->radius = Uniform(0.1f, 0.6f);
        else static_cast<gk::BoxCollider2D*>(it.c)->size = {it.w = Uniform(0.1f, 1.2f), it.h};
      }
      if (Chance(0.03f)) it.c->SetEnabled(it.on = !it.on);
      if (Chance(0.02f)) it.c->gameObject()->layer = it.layer = gk::LayerMask::NameToLayer(layers[draw() % layers.size()]);
    }
  }
  // Every centre mirrored across the diagonal: the field that spread along x spreads along y.
  void Transpose() {
    for (size_t i = 0; i < carriers.size(); ++i) {
      carrierAt[i] = {carrierAt[i].y, carrierAt[i].x};
      Place(static_cast<int>(i));
    }
    for (Item& it : items) {
      it.local = {it.local.y, it.local.x};
      it.c->transform().localPosition = {it.local.x, it.local.y, 0};
    }
  }
  // Exact overlaps of the recorded shapes.
  bool MeetsCircle(const Item& it, gk::Vector2 p, float r) const {
    const gk::Vector2 c = Centre(it);
    if (it.circle) return (c - p).sqrMagnitude() <= (it.r + r) * (it.r + r);
    const float dx = std::max(std::fabs(p.x - c.x) - it.w / 2, 0.0f), dy = std::max(std::fabs(p.y - c.y) - it.h / 2, 0.0f);
    return dx * dx + dy * dy <= r * r;
  }
  bool MeetsBox(const Item& it, gk::Vector2 p, float hx, float hy) const {
    const gk::Vector2 c = Centre(it);
    if (it.circle) {
      const float dx = std::max(std::fabs(c.x - p.x) - hx, 0.0f), dy = std::max(std::fabs(c.y - p.y) - hy, 0.0f);
      return dx * dx + dy * dy <= it.r * it.r;
    }
    return std::fabs(c.x - p.x) <= hx + it.w / 2 && std::fabs(c.y - p.y) <= hy + it.h / 2;
  }
  bool Meet(const Item& a, const Item& b) const {
    if (b.circle) return MeetsCircle(a, Centre(b), b.r);
    return MeetsBox(a, Centre(b), b.w / 2, b.h / 2);
  }
};
