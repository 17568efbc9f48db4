// The named heroes' arena forms: each step calls the rule it shares with the stage form
// (NamedRules.h) and adds what only the arena does.
#include "heroes/named/HeroNamedArena.h"

#include "heroes/arena/ArenaField.h"
#include "heroes/named/NamedRules.h"
#include "heroes/units/UnitTable.h"

// [SECTION] Hero assassin

void HeroAssassinArena::Init() { named_rules::Awaken(*this, 6); }
void HeroAssassinArena::DealDamage() { named_rules::Dagger(*this); }
void HeroAssassinArena::ShowSkill() { named_rules::DaggerFan(*this); }

// Each plain attack's draw decides whether the next one is the skill; a skill resets it.
void HeroAssassinArena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  named_rules::RouteSkillEvent(*this, entry, true, [this] { ShowSkill(); }, [&] { HeroesArena::ActiveSkill(entry, e); });
}

void HeroAssassinArena::Attack() { SetAnim(named_rules::DrawnAttack(randomAttack, statSkill[0]), false); }

// [SECTION] Soul mage

void HeroSoulMageArena::Init() { damageAwake = 7; }
void HeroSoulMageArena::DealDamage() { named_rules::SoulBeam(*this, 0); }  // no souls to gather in the arena
void HeroSoulMageArena::DealDamageGroup() { named_rules::GroupStrike(*this); }

// Its draw comes at every event of any clip but the skill.
void HeroSoulMageArena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  named_rules::RouteSkillEvent(*this, entry, false, [this] { DealDamageGroup(); }, [&] { HeroesArena::ActiveSkill(entry, e); });
}

void HeroSoulMageArena::Attack() { SetAnim(named_rules::DrawnAttack(randomAttack, statSkill[0]), false); }

// [SECTION] Sword

void HeroSwordArena::Init() { named_rules::Awaken(*this, 6); }
void HeroSwordArena::DealDamage() { named_rules::SwordSwing(*this); }
void HeroSwordArena::Attack() { SetAnim(named_rules::SwordSkillDue(countAtk) ? "skill" : "attack", false); }

void HeroSwordArena::Skill() {
  countAtk = 0;
  hero_rules::Play(&AudioController::SoundWheel);
  named_rules::SwordBlow(*this, 0, named_rules::kSwordReach);
}

// [SECTION] Horse

void HeroHorseArena::ReadRow(const UnitRow& row) { damageAwake = row.Float("damageAwake"); }
void HeroHorseArena::DealDamage() { named_rules::HorseCharge(*this); }
void HeroHorseArena::EndAnimation() { named_rules::SetSkeletonAlpha(*this, 1); }

// [SECTION] Poison archer

void HeroPoisonArcherArena::ReadRow(const UnitRow& row) {
  damageAwake = row.Float("damageAwake");
  bulletPoisonExplode = row.Text("bulletPoisonExplode");
}

void HeroPoisonArcherArena::Init() { named_rules::Awaken(*this, 5); }

void HeroPoisonArcherArena::Attack() {
  const float d = target ? hero_rules::ToTarget(*this).magnitude() : named_rules::kMeleeDistance;
  SetAnim(named_rules::ArcherClip(d, false), false);
}

void HeroPoisonArcherArena::DealDamage() { named_rules::PoisonArrow(*this, effAttack); }
void HeroPoisonArcherArena::DealDamage1() { named_rules::PoisonStab(*this); }

void HeroPoisonArcherArena::AttackPoisonExplode() {
  // Any object of the last query may be picked, as the query found it.
  named_rules::PoisonBombs(*this, [this] {
    std::vector<gk::GameObject*> objects;
    for (const auto& h : hit)
      if (gk::Collider2D* c = h.Get()) objects.push_back(c->gameObject());
    return objects;
  });
}

// [SECTION] Hammer

void HeroHammerArena::ReadRow(const UnitRow& row) { damageAwake = row.Float("damageAwake"); }
void HeroHammerArena::DealDamage() { named_rules::HammerThrow(*this); }

// [SECTION] Pike

void HeroPikeArena::ReadRow(const UnitRow& row) { damageAwake = row.Float("damageAwake"); }
void HeroPikeArena::Init() { InstanceDragon(); }
void HeroPikeArena::CheckStat() { damage += statSkill[2]; }

void HeroPikeArena::InstanceDragon() {
  if (ArenaField* field = _UIArena.Get()) field->InstanceDragon(this, teamID);
}

// The element its dragon gave is not used by either attack.
void HeroPikeArena::DealDamage() {
  hero_rules::Play(&AudioController::SoundSword);
  const float x = checkDamage(named_rules::PikeThrust(*this));
  if (level == 2) {
    hero_rules::StrikeTarget(*this, x);
    return;
  }
  if (!target) return;
  if (BulletHeroesArena* b = hero_rules::ShootTarget(*this, effAttack)) b->SetDamage(x, teamID);
}
