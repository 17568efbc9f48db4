#include "enemies/sea/SeaSupport.h"
#include "state/events/EventKeys.h"

#include <algorithm>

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
  if (land_kinds::HeldHero(e) != nullptr) return true;
  e.targetOther.Reset();
  std::vector<gk::GameObject*> hits = land_kinds::ScanHeroes(e.transform().position(), reach);
  if (!hits.empty()) e.targetOther = gk::Random::Pick(hits);
  return false;
}

std::vector<EnemiesController*> EnemiesAround(gk::Vector3 at, float radius, const EnemiesController* except) {
  std::vector<EnemiesController*> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll({at.x, at.y}, radius, gk::LayerMask::GetMask("Enemy"))) {
    gk::GameObject* go = c->gameObject();
    if (go == nullptr || go->IsDestroying()) continue;
    auto* ene = go->GetComponent<EnemiesController>();
    if (ene == nullptr || ene == except || ene->isRemoved) continue;
    if (std::ranges::find(out, ene) == out.end()) out.push_back(ene);
  }
  return out;
}

BulletEnemies* MakeBullet(const std::string& path, gk::Vector3 at, const std::string& owner) {
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, at);
  auto* b = go != nullptr ? go->GetComponent<BulletEnemies>() : nullptr;
  if (b == nullptr) {
    gk::LogError(owner + " could not throw \"" + path + "\": no such enemy bullet");
    if (go != nullptr) gk::Destroy(go);
  }
  return b;
}

void ShowSkill(EnemiesController& e) { EventManager::TriggerEvent(EventKeys::kShowSkill, e.gameObject()); }

}  // namespace sea_kinds
