#include "heroes/assassin/AssassinRules.h"

#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/events/EventManager.h"

namespace assassin_rules {

bool TrySteal(gk::GameObject* target, gk::Ref<gk::GameObject>& targetMoney, int coins) {
  if (target == nullptr || target == targetMoney.Get()) return false;
  if (hero_rules::RollInt() > kTheftChance) return false;
  EventManager::TriggerEvent("CoinFly", &target->transform(), coins);
  targetMoney = target;
  return true;
}

void Slash(HeroesController& hero, gk::GameObject* target) {
  if (target == nullptr || hero.effAttack.empty()) return;
  gk::Vector3 at = target->transform().position();
  gk::GameObject* slash = gk::Instantiate(hero.effAttack, hero.trans->position(), 0.0f);
  if (slash == nullptr) return;
  auto* bullet = slash->GetComponent<BulletHeroes>();
  if (bullet == nullptr) {
    gk::LogError("Slash template \"" + hero.effAttack + "\" lacks its projectile component");
    gk::Destroy(slash);
    return;
  }
  bullet->MoveBulletStealGold(at.x);
  if (hero.isRight) {
    slash->transform().SetPosition(at - gk::Vector3{0.5f, 0, 0});
  } else {
    slash->transform().SetPosition(at + gk::Vector3{0.5f, 0, 0});
    slash->transform().localScale = {-1, 1, 1};
  }
}

gk::GameObject* EffectAt(const std::string& path, gk::GameObject* target) {
  if (path.empty() || target == nullptr) return nullptr;
  return gk::Instantiate(path, target->transform().position(), 0.0f);
}

}  // namespace assassin_rules
