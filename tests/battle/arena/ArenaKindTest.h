#pragma once
// The fixture of the arena kind tests: the real templates, fighters that stand still
// (GameManager::isStop: nobody targets or attacks on its own) while a test drives their steps and
// clips, and a kind's fighter from its template, listed on its side and on its side's layer.
#include <string>
#include <vector>

#include "heroes/HeroesContent.h"
#include "heroes/arena/ArenaUnits.h"
#include "tests/battle/arena/ArenaTestSupport.h"

class ArenaKindTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    RegisterHeroes();
    GameManager::isStop = true;
  }
  void TearDown() override {
    gk::Random::ScriptForTest({});
    GameManager::isStop = false;
    ArenaTest::TearDown();
  }

  // The fighter of family/kind from its arena template, set up with these skills and stats.
  template <class T>
  static T* Kind(int family, int kind, int team, gk::Vector2 at, std::vector<int> levels, std::vector<float> stats,
                 float health, float damage, float radius) {
    gk::GameObject* go = gk::Instantiate(arena_units::FighterTemplate(family, kind), {at.x, at.y, 0});
    auto* f = go != nullptr ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(f, nullptr) << family << "_" << kind;
    if (f == nullptr) return nullptr;
    f->SetLevelSkill(levels, stats, 0, 0, 0);
    f->SetData(health, damage, 0, radius, team, 0, 0);
    f->SetLayer();
    arena_teams::Add(f, team);
    return f;
  }
};
