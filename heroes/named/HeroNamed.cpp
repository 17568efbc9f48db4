/*
 * Plays the stage attacks of the named heroes and tints the pike's shadow copies. Init sets the
 * awakening bonus, Attack only picks and starts a clip, and the blow itself lands in DealDamage or
 * a skill method, so no damage is dealt in Attack. Steps shared with the arena forms go through
 * named_rules, which takes the hero by reference. The pike differs: it asks the battle UI for a
 * dragon and later reads isEffect to choose what its hits add.
 */
#include "heroes/named/HeroNamed.h"

#include <cmath>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/named/NamedRules.h"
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

// [SECTION] Sword

void HeroSword::Init() {
  Awaken(6);
  // The first tutorial battle builds this hero and needs it to win.
  if (GameManager::tutorial == 0 || GameManager::tutorial == 1) damage += kTutorialBonus;
}

void HeroSword::Attack() { SetAnim(named_rules::SwordSkillDue(countAtk) ? "skill" : "attack", false); }

void HeroSword::DealDamage() { named_rules::SwordSwing(*this); }

void HeroSword::Skill() {
  // Restarts the count that Attack hands to SwordSkillDue, whatever typeHero is.
  countAtk = 0;
  hero_rules::Play(&AudioController::SoundWheel);
  switch (typeHero) {
    case 0: named_rules::SwordBlow(*this, 0, named_rules::kSwordReach); break;
    case 2: named_rules::SwordBlow(*this, 20, 1); break;  // the wider blow
    case 1:
      // One blade for each direction of MoveBullet; a blade that could not be made is skipped and
      // the others still fly.
      for (int id = 0; id < 4; ++id)
        if (gk::GameObject* blade = named_rules::SwordBlow(*this, 0, named_rules::kSwordReach)) MoveBullet(blade->transform(), id);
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
  // Two yoyo loops are one trip out and one back: a blade at x = 3 with id 0 reaches 4.2 after 0.5
  // s and is at 3 again after 1 s.
  t.SetEase(gk::Ease::Linear).SetLoops(2, gk::LoopType::Yoyo);
}

// [SECTION] Horse

void HeroHorse::Init() { Awaken(8); }

void HeroHorse::DealDamage() { named_rules::HorseCharge(*this); }
// Full opacity again for the rider once the charge clip ends.
void HeroHorse::EndAnimation() { named_rules::SetSkeletonAlpha(*this, 1); }

// [SECTION] Poison archer

void HeroPoisonArcher::Init() {
  Awaken(5);
  if (IsAwake()) max = 2;
}

void HeroPoisonArcher::Attack() {
  // With no target the distance falls back to kMeleeDistance, so ArcherClip still has a value to
  // choose by.
  float d = target ? hero_rules::ToTarget(*this).magnitude() : named_rules::kMeleeDistance;
  SetAnim(named_rules::ArcherClip(d, isOnTree || isOnFireAltar), false);
}

void HeroPoisonArcher::DealDamage() {
  // The fire arrow needs both the altar and a template name; otherwise the normal arrow flies.
  named_rules::PoisonArrow(*this, isOnFireAltar && !fireArrow.empty() ? fireArrow : effAttack);
}

void HeroPoisonArcher::AttackPoisonExplode() {
  // Bombs go only at the enemies it can see.
  named_rules::PoisonBombs(*this, [this] {
    // Built afresh when the rule asks for it, because colliders kept in hit may have died since
    // the query. The list can come back empty.
    std::vector<gk::GameObject*> visible;
    for (const auto& h : hit) {
      gk::Collider2D* c = h.Get();
      if (c == nullptr) continue;
      auto* e = c->gameObject()->GetComponent<EnemiesController>();
      if (e != nullptr && !e->isHide) visible.push_back(c->gameObject());
    }
    return visible;
  });
}

void HeroPoisonArcher::DealDamage1() { named_rules::PoisonStab(*this); }

// [SECTION] Hammer

void HeroHammer::Init() { Awaken(8); }

void HeroHammer::CheckStat() {
  UIGamePlayController* ui = UIGamePlay.Get();
  if (ui == nullptr || !ui->circleUpgrade) return;
  // The ring is given the hammer's current figures, so it has to be called again after they
  // change.
  ui->circleUpgrade->SetLevelSkill(levelSkill, statSkill, damage, radius);
}

void HeroHammer::DealDamage() { named_rules::HammerThrow(*this); }

// [SECTION] Pike

void HeroPike::Init() {
  Awaken(10);
  // A shadow copy brings no dragon.
  if (!isShadowCreate) InstanceDragon();
}

void HeroPike::CheckStat() { damage += statSkill[2]; }

void HeroPike::InstanceDragon() {
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->InstanceDragon(this);
}

void HeroPike::DealDamage() {
  hero_rules::Play(&AudioController::SoundSword);
  if (!target) return;
  float t = named_rules::PikeThrust(*this);
  // One roll serves the whole attack. With isEffect 0, a roll of 60 only slows and 95 slows and
  // freezes; with isEffect 3, 50 is already enough to ignore armour.
  float r = hero_rules::Roll();
  if (level == 2) {
    EnemiesController* e = TargetEnemy();
    // A target without an EnemiesController gets no element effect but still takes the hit below.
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
          // The extra pike is a projectile even at level 2, where the main thrust hits directly.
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
  // Any other level throws the pike, so the effects are set on the projectile and travel with it
  // instead of touching the enemy now.
  gk::Vector2 dir = hero_rules::ToTarget(*this);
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
  // Pushed last, once the element and damage are set. A template without BulletHeroes is still
  // launched, but carries neither.
  hero_rules::Push(go, dir);
}

void HeroPike::InstanceBulletThrow(float damageTotal) {
  if (!target) return;
  // Aims anew at the current target and carries damage only, without an element. The total comes
  // in before checkDamage, which is applied here, so callers pass the raw value.
  if (BulletHeroes* b = hero_rules::ShootTarget(*this, effAttack)) b->SetDamage(checkDamage(damageTotal), this);
}

void HeroPikeShadow::Start() {
  if (skeleton != nullptr) skeleton->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
}

// [SECTION] Assassin

void HeroAssassin::Init() { Awaken(6); }

// The choice rests on randomAttack, compared by the rule with statSkill[0].
void HeroAssassin::Attack() { SetAnim(named_rules::DrawnAttack(randomAttack, statSkill[0]), false); }

void HeroAssassin::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  // The rule gets both outcomes as callbacks: the dagger fan for the skill, or the base class's
  // handling of the event. Calling the base by its qualified name keeps this override from calling
  // itself.
  named_rules::RouteSkillEvent(*this, entry, true, [this] { ShowSkill(); }, [&] { HeroesController::ActiveSkill(entry, e); });
}

// The stage roll only decides a miss; a missed dagger flies without damage or owner.
void HeroAssassin::DealDamage() { named_rules::Dagger(*this); }
void HeroAssassin::ShowSkill() { named_rules::DaggerFan(*this); }
