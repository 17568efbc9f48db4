#pragma once
#include <string>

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
