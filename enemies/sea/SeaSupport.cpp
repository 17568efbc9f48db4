/*
 * Gives the sea kinds their shared targeting, neighbour search, bullet creation and skill signal.
 * ThrowDue() works across frames through the enemy's targetOther, while the other helpers keep no
 * state between calls. Hero lookups are delegated to land_kinds.
 */
#include "enemies/sea/SeaSupport.h"
#include "state/events/EventKeys.h"

#include <unordered_set>

#include "enemies/BulletEnemies.h"
#include "enemies/EnemiesController.h"
#include "enemies/land/LandSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "state/events/EventManager.h"

namespace sea_kinds {

bool ThrowDue(EnemiesController& e, float timer, float period, float reach) {
  if (e.isRemoved || timer < period) return false;
  // A hero already held is accepted without measuring `reach` again here.
  if (land_kinds::HeldHero(e) != nullptr) return true;
  e.targetOther.Reset();
  std::vector<gk::GameObject*> hits = land_kinds::ScanHeroes(e.transform().position(), reach);
  // With a period of 2, a timer of 2.01 and no hero held, this call picks one and still returns
  // false; the next call finds it held and returns true.
  if (!hits.empty()) e.targetOther = gk::Random::Pick(hits);
  return false;
}

std::vector<EnemiesController*> EnemiesAround(gk::Vector3 at, float radius, const EnemiesController* except) {
  std::vector<EnemiesController*> out;
  const std::vector<gk::Collider2D*> hits = gk::Physics2D::OverlapCircleAll({at.x, at.y}, radius, gk::LayerMask::GetMask("Enemy"));
  // An enemy with several colliders is listed once, where its first one falls; a crowd can be
  // hundreds strong, so the ones already listed are looked up, not searched.
  std::unordered_set<const EnemiesController*> listed;
  listed.reserve(hits.size());
  for (gk::Collider2D* c : hits) {
    gk::GameObject* go = c->gameObject();
    if (go == nullptr || go->IsDestroying()) continue;
    auto* ene = go->GetComponent<EnemiesController>();
    if (ene == nullptr || ene == except || ene->isRemoved) continue;
    // insert() reports true only the first time a pointer is seen, which keeps the order of the
    // hits.
    if (listed.insert(ene).second) out.push_back(ene);
  }
  return out;
}

BulletEnemies* MakeBullet(const std::string& path, gk::Vector3 at, const std::string& owner) {
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, at);
  auto* b = go != nullptr ? go->GetComponent<BulletEnemies>() : nullptr;
  if (b == nullptr) {
    gk::LogError(owner + " could not throw \"" + path + "\": no such enemy bullet");
    // An object without the bullet component is removed, or it would stay in the scene with no
    // owner.
    if (go != nullptr) gk::Destroy(go);
  }
  return b;
}

void ShowSkill(EnemiesController& e) { EventManager::TriggerEvent(EventKeys::kShowSkill, e.gameObject()); }

}  // namespace sea_kinds
