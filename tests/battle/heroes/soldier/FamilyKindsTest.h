#pragma once
// The fixture of the family-kind tests (soldiers, archers): real templates, units set up with
// skill levels and values and no critical hits, and waiting for hits.
#include <vector>

#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "tests/battle/heroes/HeroTestSupport.h"

template <int Family>
class FamilyKindsTest : public HeroTest {
 protected:
  static constexpr float kHealth = 200, kArmor = 0;

  void SetUp() override {
    HeroTest::SetUp();
    RegisterHeroes();
  }
  // A clean world with the real templates again (between the cases of a table).
  static void Fresh() {
    gk::Engine::Reset();
    GameManager::AllEnemies.clear();
    RegisterHeroes();
  }
  template <class T = HeroesController>
  static T* Make(int kind, int tier, gk::Vector2 at, const std::vector<int>& levels, const std::vector<float>& stats,
                 float damage, float radius) {
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(Family, kind, tier), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr) << kind << "_" << tier;
    if (go == nullptr) return nullptr;
    auto* h = go->GetComponent<HeroesController>();
    h->SetLevelSkill(levels, stats, 0, 0, 0);
    h->SetData(kHealth, damage, kArmor, radius);
    h->critChance = 0;
    auto* t = dynamic_cast<T*>(h);
    EXPECT_NE(t, nullptr) << kind << "_" << tier;
    return t;
  }
  static void UntilHits(const ProbeEnemy* e, size_t hits, float maxSeconds = 10) {
    for (float t = 0; t < maxSeconds && e->hits.size() < hits; t += kDt) Frame();
  }
};
