#pragma once
// Shared by the boss tests: the land fixture (a battle controller and a spawner, so summoned and
// sent enemies get their stats) plus the map templates, live enemies listed by name in the order
// they joined, and the objects of one name that appeared since the last look.
#include <map>
#include <string>
#include <vector>

#include "../land/land_support.h"
#include "battle/grid/MapTemplates.h"
#include "battle/waves/WavesContent.h"
#include "heroes/HeroesContent.h"
#include "stage_tables/WaveLookups.h"
#include "state/stats/SetDataEnemies.h"

namespace bosstest {

using namespace landtest;

class BossTest : public LandTest {
 protected:
  void SetUp() override {
    LandTest::SetUp();
    RegisterWaves();   // the worm's mover runs after the worm
    RegisterHeroes();  // the breakable ice the breath locks heroes in
    MapTemplates::SetStructures({});
    MapTemplates::Register();
  }

  struct StatSet {
    float sumHp, sumAtk, sumArmor;
  };
  // The stats the stat calculator gives `id` at `level`.
  static StatSet Stats(int id, int level) {
    gk::GameObject* go = gk::GameObject::Create("Stats");
    auto* s = go->AddComponent<SetDataEnemies>();
    s->SetDataInfo(id, level);
    StatSet out{s->sumHp, s->sumAtk, s->sumArmor};
    gk::Destroy(go);
    return out;
  }

  // Names of the live listed enemies, in list order.
  static std::vector<std::string> LiveNames() {
    std::vector<std::string> out;
    for (auto& r : GameManager::AllEnemies)
      if (gk::GameObject* go = r.Get(); go != nullptr && !go->IsDestroying()) out.push_back(go->name);
    return out;
  }

  static bool Listed(const gk::GameObject* go) {
    for (auto& r : GameManager::AllEnemies)
      if (r.Get() == go) return true;
    return false;
  }
};

// Objects named `name` that appeared since the previous call.
class Appearances {
 public:
  explicit Appearances(std::string name) : name_(std::move(name)) {}
  std::vector<gk::GameObject*> New() {
    std::vector<gk::GameObject*> out;
    for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("Untagged")) {
      if (go->name != name_ || go->IsDestroying()) continue;
      auto it = seen_.find(go);
      if (it != seen_.end() && it->second.Get() == go) continue;
      seen_[go] = gk::Ref<gk::GameObject>(go);  // a gone object's address may come back
      out.push_back(go);
    }
    return out;
  }

 private:
  std::string name_;
  std::map<const gk::GameObject*, gk::Ref<gk::GameObject>> seen_;
};

}  // namespace bosstest
