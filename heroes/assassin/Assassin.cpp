#include "heroes/assassin/Assassin.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/events/EventManager.h"

void Assassin::Attack() { SetAnim("attack", false); }

void Assassin::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundAssassin);
  if (t != targetMoney.Get() && hero_rules::RollInt() <= kTheftChance) {
    EventManager::TriggerEvent("CoinFly", &t->transform(), kTheftCoins);
    targetMoney = t;
  }
  gk::Vector3 at = t->transform().position();
  hero_rules::HitTarget(t, checkDamage(damage), this);
  // The slash: slides to the target from 0.5 before it on the hero's side.
  gk::GameObject* slash = effAttack.empty() ? nullptr : gk::Instantiate(effAttack, trans->position(), 0.0f);
  if (slash == nullptr) return;
  auto* bullet = slash->GetComponent<BulletHeroes>();
  if (bullet == nullptr) {
    gk::LogError("Slash template \"" + effAttack + "\" lacks its projectile component");
    gk::Destroy(slash);
    return;
  }
  bullet->MoveBulletStealGold(at.x);
  if (isRight) {
    slash->transform().SetPosition(at - gk::Vector3{0.5f, 0, 0});
  } else {
    slash->transform().SetPosition(at + gk::Vector3{0.5f, 0, 0});
    slash->transform().localScale = {-1, 1, 1};
  }
}
