/*
 * Attack only picks a clip; the effect lands later, when that clip's event leads the base class to
 * DealDamage or Skill, so the target may be gone by then.
 */
#include "heroes/arena/PlainArena.h"

#include <cmath>

#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/rules/Shoot.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

void PlainArena::Attack() {
  // Counting comes before the test, so attacks 4, 8 and 12 play "skill"; a healer counts too but
  // stays on "attack".
  ++countAtk;
  SetAnim(!isBuff && countAtk % kSkillEvery == 0 ? "skill" : "attack", false);
}

void PlainArena::DealDamage() {
  HeroesArena* t = target.Get();
  if (t == nullptr) return;
  if (isBuff) {
    t->Buff(static_cast<int>(std::trunc(damage)));
    return;
  }
  const float dmg = checkDamage(damage + damageConnect);
  if (effAttack.empty()) {
    t->get_hit(dmg, false);
    return;
  }
  gk::Vector2 d = (t->transform().position() - trans->position()).xy();
  gk::GameObject* shot = hero_rules::SpawnAimed(effAttack, trans->position(), d);
  auto* bullet = shot != nullptr ? shot->GetComponent<BulletHeroesArena>() : nullptr;
  if (bullet == nullptr) {
    gk::LogError("Arena shot \"" + effAttack + "\" has no BulletHeroesArena");
    if (shot != nullptr) gk::Destroy(shot);
    return;
  }
  bullet->SetDamage(dmg, teamID);
  hero_rules::Push(shot, d, kShotForce);
}

// Needs no target: the circle is centred on the fighter itself.
void PlainArena::Skill() {
  arena_teams::HitOpponentsWithin(teamID, trans->position().xy(), radius, checkDamage(damage + damageConnect));
}
