#include "heroes/named/HeroNamed.h"

#include <cmath>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/ArcPath.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "state/GameManager.h"

namespace {

gk::Vector2 ToTarget(const HeroesController& h) {
  return (h.target->transform().position() - h.trans->position()).xy();
}

// `path` at the hero with SetAttributeExplode(damage, radius, hero); the effect, or none (logged).
gk::GameObject* ExplodeAtHero(HeroesController& h, const std::string& path, float damage, float radius) {
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, h.trans->position(), 0.0f);
  if (go == nullptr) return nullptr;
  if (auto* e = go->GetComponent<EffectHitTargetHaveEvent>()) {
    e->SetAttributeExplode(damage, radius, &h);
  } else {
    gk::LogError("Named hero effect \"" + path + "\" has no exploding hit");
  }
  return go;
}

// The lobbed arc from the hero to `to`: up 1 above the higher end at the middle.
std::vector<gk::Vector3> Arc(const HeroesController& h, gk::Vector3 to) {
  gk::Vector3 from = h.trans->position();
  return {from, {(from.x + to.x) / 2, std::max(to.y, from.y) + 1, 0}, to};
}

}  // namespace

// [SECTION] Sword

void HeroSword::Init() {
  Awaken(6);
  // The first tutorial battle builds this hero and needs it to win.
  if (GameManager::tutorial == 0 || GameManager::tutorial == 1) damage += kTutorialBonus;
}

void HeroSword::Attack() { SetAnim(countAtk > 0 && countAtk % 4 == 0 ? "skill" : "attack", false); }

void HeroSword::DealDamage() {
  ++countAtk;
  hero_rules::Play(&AudioController::SoundSword);
  if (!target) return;
  float x = damage + damageAwake + damageConnect;
  x += x * statSkill[1] / 100;
  if (levelSkill[2] > 0 && countAtk == 1) x += x * statSkill[2] / 100;
  hero_rules::HitTarget(target.Get(), checkDamage(x), this);
}

void HeroSword::Skill() {
  countAtk = 0;
  hero_rules::Play(&AudioController::SoundWheel);
  float a = damage + damageAwake + damageConnect;
  switch (typeHero) {
    case 0: ExplodeAtHero(*this, effAttack, checkDamage(a + a * statSkill[0] / 100), radius + 0.4f); break;
    case 2: ExplodeAtHero(*this, effAttack, checkDamage(a + a * (statSkill[0] + 20) / 100), radius + 1); break;
    case 1:
      for (int id = 0; id < 4; ++id)
        if (gk::GameObject* blade = ExplodeAtHero(*this, effAttack, checkDamage(a + a * statSkill[0] / 100), radius + 0.4f))
          MoveBullet(blade->transform(), id);
      break;
    default: break;
  }
}

void HeroSword::MoveBullet(gk::Transform& posBl, int id) {
  gk::Vector3 p = posBl.position();
  constexpr float kReach = 1.2f, kTime = 0.5f;
  gk::Tween t;
  switch (id) {
    case 0: t = gk::DOMoveX(posBl, p.x + kReach, kTime); break;
    case 1: t = gk::DOMoveX(posBl, p.x - kReach, kTime); break;
    case 2: t = gk::DOMoveY(posBl, p.y + kReach, kTime); break;
    case 3: t = gk::DOMoveY(posBl, p.y - kReach, kTime); break;
    default: return;
  }
  t.SetEase(gk::Ease::Linear).SetLoops(2, gk::LoopType::Yoyo);
}

// [SECTION] Horse

void HeroHorse::Init() { Awaken(8); }
void HeroHorse::Attack() { SetAnim("attack", false); }

void HeroHorse::DealDamage() {
  if (!target) return;
  hero_rules::Play(&AudioController::SoundHorse);
  // The rider leaves as the charge.
  if (skeletonHero != nullptr) {
    gk::Color c = skeletonHero->skeleton().GetColor();
    c.a = 0;
    skeletonHero->skeleton().SetColor(c);
  }
  gk::GameObject* go = effAttack.empty() ? nullptr : gk::Instantiate(effAttack, trans->position(), 0.0f);
  if (go == nullptr) return;
  if (!isRight) go->transform().localScale = {-1, 1, 1};
  auto* charge = go->GetComponent<BulletHeroes>();
  if (charge == nullptr) {
    gk::LogError("Horse charge \"" + effAttack + "\" lacks its projectile component");
    gk::Destroy(go);
    return;
  }
  float d = damage + damageAwake + damageConnect;
  charge->MoveBulletHeroHorse(checkDamage(d + d * statSkill[1] / 100), statSkill[0], target->transform().position().y,
                              isRight, statSkill[2], this);
}

void HeroHorse::EndAnimation() {
  if (skeletonHero == nullptr) return;
  gk::Color c = skeletonHero->skeleton().GetColor();
  c.a = 1;
  skeletonHero->skeleton().SetColor(c);
}

// [SECTION] Poison archer

void HeroPoisonArcher::Init() {
  Awaken(5);
  if (IsAwake()) max = 2;
}

void HeroPoisonArcher::Attack() {
  float d = target ? ToTarget(*this).magnitude() : kMeleeDistance;
  SetAnim(d >= kMeleeDistance || isOnTree || isOnFireAltar ? "attack" : "attack1", false);
}

void HeroPoisonArcher::DealDamage() {
  if (target) {
    hero_rules::Play(&AudioController::SoundBow);
    const std::string& path = isOnFireAltar && !fireArrow.empty() ? fireArrow : effAttack;
    gk::Vector2 dir = ToTarget(*this);
    if (gk::GameObject* go = hero_rules::SpawnAimed(path, trans->position(), dir)) {
      if (auto* b = go->GetComponent<BulletHeroes>()) b->SetDamagePoison(checkDamage(damage + damageAwake), kPoison, this);
      hero_rules::Push(go, dir);
    }
  }
  AttackPoisonExplode();
}

void HeroPoisonArcher::AttackPoisonExplode() {
  if (IsAwake()) max = 2;
  if (!hero_rules::Chance(10)) return;
  std::vector<gk::GameObject*> visible;
  for (const auto& h : hit) {
    gk::Collider2D* c = h.Get();
    if (c == nullptr) continue;
    auto* e = c->gameObject()->GetComponent<EnemiesController>();
    if (e != nullptr && !e->isHide) visible.push_back(c->gameObject());
  }
  for (int i = 0; i < max && !visible.empty(); ++i) {
    int j = gk::Random::Range(0, static_cast<int>(visible.size()));
    gk::Vector3 p = visible[static_cast<size_t>(j)]->transform().position();
    visible.erase(visible.begin() + j);
    pointPath = Arc(*this, p);
    gk::GameObject* go = bulletPoisonExplode.empty() ? nullptr : gk::Instantiate(bulletPoisonExplode, trans->position(), 0.0f);
    if (go == nullptr) continue;
    if (auto* b = go->GetComponent<BulletHeroes>()) b->DoToPathPoison(checkDamage(damageSpecial), pointPath, this);
  }
}

void HeroPoisonArcher::DealDamage1() {
  hero_rules::Play(&AudioController::SoundAssassin);
  if (target) hero_rules::HitTarget(target.Get(), checkDamage((damage + damageAwake) * 0.5f), this);
}

// [SECTION] Hammer

void HeroHammer::Init() { Awaken(8); }

void HeroHammer::CheckStat() {
  UIGamePlayController* ui = UIGamePlay.Get();
  if (ui == nullptr || !ui->circleUpgrade) return;
  ui->circleUpgrade->SetLevelSkill(levelSkill, statSkill, damage, radius);
}

void HeroHammer::Attack() { SetAnim("attack", false); }

void HeroHammer::DealDamage() {
  if (!target) return;
  float x = checkDamage(damage + damageAwake + damageConnect);
  if (level == 4) {
    pointPath = Arc(*this, target->transform().position());
    gk::GameObject* go = effAttack.empty() ? nullptr : gk::Instantiate(effAttack, trans->position(), 0.0f);
    if (go == nullptr) return;
    if (auto* b = go->GetComponent<BulletHeroes>()) b->DoToPath(x, pointPath, this);
    return;
  }
  hero_rules::Play(&AudioController::SoundHammer);
  if (BulletHeroes* b = hero_rules::Shoot(effAttack, trans->position(), ToTarget(*this))) b->SetDamage(x, this);
}

// [SECTION] Pike

void HeroPike::Init() {
  Awaken(10);
  // A shadow copy brings no dragon.
  if (!isShadowCreate) InstanceDragon();
}

void HeroPike::CheckStat() { damage += statSkill[2]; }

void HeroPike::Attack() { SetAnim("attack", false); }

void HeroPike::InstanceDragon() {
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->InstanceDragon(this);
}

void HeroPike::DealDamage() {
  hero_rules::Play(&AudioController::SoundSword);
  if (!target) return;
  float t = damage + damageAwake + damageConnect + statSkill[0];
  float r = hero_rules::Roll();
  if (level == 2) {
    EnemiesController* e = TargetEnemy();
    if (e != nullptr) {
      switch (isEffect) {
        case 0:
          e->ShowEffectSlowIce();
          if (r >= 90) e->ShowEffectFreeze(2);
          break;
        case 1:
          if (r >= 90) e->ShowEffectFire(0);
          break;
        case 2:
          if (r >= 90) InstanceBulletThrow(t);
          break;
        case 3:
          if (r >= 50) e->IgnoreArmor();  // before the hit: this very hit ignores the armour
          break;
        default: break;
      }
    }
    hero_rules::HitTarget(target.Get(), checkDamage(t), this);
    return;
  }
  gk::Vector2 dir = ToTarget(*this);
  gk::GameObject* go = hero_rules::SpawnAimed(effAttack, trans->position(), dir);
  if (go == nullptr) return;
  auto* b = go->GetComponent<BulletHeroes>();
  if (b != nullptr) {
    switch (isEffect) {
      case 0:
        b->SetIce();
        if (r >= 90) b->SetFrezze();
        break;
      case 1:
        if (r >= 90) b->SetFireDragon();
        break;
      case 2:
        if (r >= 90) InstanceBulletThrow(t);
        break;
      case 3:
        if (r >= 50) b->SetIgnoreArmor();
        break;
      default: break;
    }
    b->SetDamage(checkDamage(t), this);
  }
  hero_rules::Push(go, dir);
}

void HeroPike::InstanceBulletThrow(float damageTotal) {
  if (!target) return;
  if (BulletHeroes* b = hero_rules::Shoot(effAttack, trans->position(), ToTarget(*this))) b->SetDamage(checkDamage(damageTotal), this);
}

void HeroPikeShadow::Start() {
  if (skeleton != nullptr) skeleton->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
}

// [SECTION] Assassin

void HeroAssassin::Init() { Awaken(6); }

void HeroAssassin::Attack() { SetAnim(randomAttack < 100 - statSkill[0] ? "attack" : "skill", false); }

void HeroAssassin::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  const std::string& anim = entry.animationName();
  if (anim == "skill") {
    randomAttack = 0;
    ShowSkill();
    return;
  }
  if (anim == "attack") randomAttack = hero_rules::Roll();
  HeroesController::ActiveSkill(entry, e);
}

void HeroAssassin::DealDamage() {
  if (!target) return;
  hero_rules::Play(&AudioController::SoundBow);
  float r = hero_rules::Roll();
  gk::Vector2 dir = ToTarget(*this);
  gk::GameObject* go = hero_rules::SpawnAimed(effAttack, trans->position(), dir);
  if (go == nullptr) return;
  float d = damage + damageAwake;
  // The roll only decides a miss; a missed dagger flies without damage or owner.
  if (checkDamage(d) != 0) {
    float x = d;
    if (r < 80 - statSkill[2]) x = levelSkill[2] > 0 ? d * 2.5f : d * 2;
    if (auto* b = go->GetComponent<BulletHeroes>()) b->SetDamagePercent(x, kPercent, this);
  }
  hero_rules::Push(go, dir);
}

void HeroAssassin::ShowSkill() {
  if (!target) return;
  gk::Vector2 d = ToTarget(*this);
  float base = damage + damageAwake;
  for (gk::Vector2 v : hero_rules::FanDirections(d, kFan)) {
    gk::GameObject* go = hero_rules::SpawnAimed(effAttack, trans->position(), v);
    if (go == nullptr) return;
    if (checkDamage(base) != 0)
      if (auto* b = go->GetComponent<BulletHeroes>()) b->SetDamagePercent(checkDamage(base * 7 / 10), kPercent, this);
    hero_rules::Push(go, v);
  }
}
