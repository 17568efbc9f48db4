/*
 * Creates child enemies for land kinds that die, change or summon, and finds heroes for their
 * timed skills. Shed answers null on failure, which callers use to keep the kill gold or to stay
 * in their present form. ScanHeroes gives the candidates, a skill stores one in targetOther, and
 * HeldHero reads it back when the blow lands.
 */
#include "enemies/land/LandSupport.h"

#include "enemies/EnemiesController.h"
#include "enemies/EnemyPaths.h"
#include "battle/waves/SpawnEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace land_kinds {

EnemiesController* Shed(EnemiesController& parent, std::string_view name, float percentHp, gk::Vector3 at) {
  std::string path = EnemyPaths::Monster(name);
  if (!parent.spawnEnemies) {  // set up outside a battle: a child would have no stats to take
    gk::LogWarning(parent.gameObject()->name + " sheds no " + path + ": it has no spawner");
    return nullptr;
  }
  gk::GameObject* go = gk::Instantiate(path, at);
  auto* child = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
  if (child == nullptr) {
    gk::LogError(parent.gameObject()->name + " could not shed " + path + ": no such enemy template");
    if (go != nullptr) gk::Destroy(go);
    return nullptr;
  }
  // The parent's mover and position are read during the shed, so callers shed first and remove the
  // parent afterwards.
  parent.SummonChild(parent.movementEnemies, child, percentHp);  // the parent's route goes on
  return child;
}

EnemiesController* Shed(EnemiesController& parent, std::string_view name, float percentHp) {
  return Shed(parent, name, percentHp, parent.transform().position());
}

// With no direction and no distance the cast tests just the circle where it stands.
std::vector<gk::GameObject*> ScanHeroes(gk::Vector3 at, float radius) {
  std::vector<gk::GameObject*> out;
  for (const gk::RaycastHit2D& hit :
       gk::Physics2D::CircleCastAll({at.x, at.y}, radius, {0, 0}, 0, gk::LayerMask::GetMask("Heroes")))
    if (gk::GameObject* go = hit.gameObject(); go != nullptr && !go->IsDestroying()) out.push_back(go);
  return out;
}

// Null covers an empty target, one being destroyed and one without a HeroesController; targetOther
// itself is not cleared here.
HeroesController* HeldHero(EnemiesController& e) {
  gk::GameObject* go = e.targetOther.Get();
  if (go == nullptr || go->IsDestroying()) return nullptr;
  return go->GetComponent<HeroesController>();
}

// For a point at (2, 3) the result lies between x 1.5 and 2.5 and between y 2.6 and 3.4.
gk::Vector3 NearBy(gk::Vector3 at) {
  float dx = gk::Random::Range(-0.5f, 0.5f);
  float dy = gk::Random::Range(-0.4f, 0.4f);
  return {at.x + dx, at.y + dy, at.z};
}

}  // namespace land_kinds
