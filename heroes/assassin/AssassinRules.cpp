/*
 * Holds the two non-template steps the assassins share: the theft roll, which raises the coin
 * event, and the effect placed at a target.
 */
#include "heroes/assassin/AssassinRules.h"
#include "state/events/EventKeys.h"

#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/events/EventManager.h"

namespace assassin_rules {

bool TrySteal(gk::GameObject* target, gk::Ref<gk::GameObject>& targetMoney, int coins) {
  // Only the last robbed target is refused: after robbing A and then B, A can be robbed again.
  if (target == nullptr || target == targetMoney.Get()) return false;
  if (hero_rules::RollInt() > kTheftChance) return false;
  EventManager::TriggerEvent(EventKeys::kCoinFly, &target->transform(), coins);
  targetMoney = target;
  return true;
}

gk::GameObject* EffectAt(const std::string& path, gk::GameObject* target) {
  if (path.empty() || target == nullptr) return nullptr;
  return gk::Instantiate(path, target->transform().position(), 0.0f);
}

}  // namespace assassin_rules
