#pragma once
// Shared by the forest and fog kinds' tests: kinds set up in a battle with a spawner, the moments
// each enemy raised "ShowSkill", a route of waypoints, and fog tiles as the battle lays them.
#include <map>
#include <string>
#include <vector>

#include "../land/land_support.h"
#include "state/events/EventKeys.h"
#include "platform/physics/LayerMask.h"

namespace foresttest {

using namespace landtest;

class ForestTest : public LandTest {
 protected:
  void SetUp() override {
    LandTest::SetUp();
    EventManager::RegisterListener(EventKeys::kShowSkill, this, "times", [this](const EventParam& p) {
      skillTimes[p.data.gameObject()].push_back(gk::Time::time - t0);
    });
  }
  void TearDown() override {
    EventManager::RemoveListener(EventKeys::kShowSkill, this, "times");
    LandTest::TearDown();
  }

  // A kind set up now; its start step runs in the next frame, which is time 0 of At().
  EnemiesController* Start(const std::string& name, gk::Vector3 at = {0, 0, 0}, float hp = 1000, float atk = 50) {
    EnemiesController* e = Kind(name, hp, atk, at);
    t0 = gk::Time::time;
    Frame();
    return e;
  }
  void At(float t) { Until(t0 + t); }

  std::vector<float> SkillsOf(EnemiesController* e) { return skillTimes[e->gameObject()]; }

  // Waypoints at (x0 + 2k, y), k = 0..n-1.
  static WaypointList Route(int n, float x0 = -6, float y = -2) {
    WaypointList out;
    for (int k = 0; k < n; ++k) {
      gk::GameObject* p = gk::GameObject::Create("P" + std::to_string(k));
      p->transform().localPosition = {x0 + 2.0f * static_cast<float>(k), y, 0};
      out.emplace_back(p);
    }
    return out;
  }

  // A fog tile as the battle lays it (tag "Fog") or the creator's light fog ("LightFog").
  static gk::GameObject* FogTile(gk::Vector3 at, const char* tag = "Fog", gk::Vector2 size = {1, 1}) {
    gk::GameObject* go = gk::GameObject::Create(tag);
    go->tag = tag;
    go->layer = gk::LayerMask::NameToLayer("Fog");
    go->transform().localPosition = at;
    go->AddComponent<gk::BoxCollider2D>()->size = size;
    return go;
  }

  // Steps to `t` (as At does), noting where each new enemy of the roster name was first seen:
  // children walk off from there at once.
  std::vector<gk::Vector3> Born(const std::string& name, float t) {
    std::map<gk::GameObject*, gk::Vector3> seen;
    std::vector<gk::Vector3> out;
    auto look = [&] {
      for (EnemiesController* e : Alive(name))
        if (seen.emplace(e->gameObject(), e->trans->position()).second) out.push_back(e->trans->position());
    };
    look();
    while (gk::Time::time + kDt / 2 < t0 + t) {
      Frame();
      look();
    }
    return out;
  }

  float t0 = 0;
  std::map<gk::GameObject*, std::vector<float>> skillTimes;
};

}  // namespace foresttest
