#include "heroes/arena/DragonArena.h"

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Shoot.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/LayerMask.h"

void DragonArena::SetData(float _healthMax, float _damage, float _radius, int _stars, int _teamID, ArenaField* _UIArena,
                          HeroesArena* _heroPike) {
  StoreStats(_healthMax, _damage, _radius, _stars);
  teamID = _teamID;
  _UIArenaCon = _UIArena;
  heroPike = _heroPike;
  // The competitor's dragon faces left; isRight stays true until it first turns to a target.
  if (teamID == 1 && skeletonDragon != nullptr) skeletonDragon->skeleton().scaleX = -1;
  AfterSetData();
}

const char* DragonArena::TargetLayer() const { return arena_teams::OpposingLayer(teamID); }

// [SECTION] The other side

std::vector<gk::Ref<HeroesArena>> DragonArena::OpponentsListed() const { return arena_teams::Opponents(teamID); }

std::vector<gk::Ref<HeroesArena>> DragonArena::OpponentsOnLayer(gk::Vector2 center, float reach) const {
  std::vector<gk::Ref<HeroesArena>> out;
  const int mask = gk::LayerMask::GetMask(arena_teams::OpposingLayer(teamID));
  for (HeroesArena* f : hero_rules::QueryComponents<HeroesArena>(center, reach, mask)) out.emplace_back(f);
  return out;
}

void DragonArena::Strike(HeroesArena* fighter, float dmg) { fighter->get_hit(dmg, false); }

// [SECTION] Shots and effects

BulletHeroesArena* DragonArena::ShootBolt(gk::Vector3 point, float force) {
  auto* b = hero_rules::ShootAs<BulletHeroesArena>(effAttack, BoltOrigin(), (point - trans->position()).xy(), true, force,
                                                   "BulletHeroesArena");
  return b != nullptr ? ArmShot(b->gameObject()) : nullptr;
}

BulletHeroesArena* DragonArena::ShootBoltFrom(gk::Vector3 from, gk::Vector3 point, float force) {
  auto* b = hero_rules::ShootAs<BulletHeroesArena>(effAttack, from, (point - from).xy(), true, force, "BulletHeroesArena");
  return b != nullptr ? ArmShot(b->gameObject()) : nullptr;
}

BulletHeroesArena* DragonArena::ArmShot(gk::GameObject* shot) const {
  auto* b = shot != nullptr ? shot->GetComponent<BulletHeroesArena>() : nullptr;
  if (b != nullptr) b->SetDamage(damage, teamID);
  return b;
}

void DragonArena::ArmTornado(StormPriestForest& storm, float reach) const { storm.SetAttributeExplodeArena(damage, reach, teamID); }

void DragonArena::ArmBomb(EffectHitTargetHaveEvent& bomb, float reach) const {
  bomb.SetAttributeExplodeSockArena(damage, reach, teamID);
}

// [SECTION] The pike hero

void DragonArena::SetUpClone(DragonArena& c, float share) const {
  c.SetData(healthMax * share, damage * share, radius, stars, teamID, _UIArenaCon.Get(), heroPike.Get());
}

void DragonArena::GiveElement(dragon_rules::Element e) {
  if (auto* owner = dynamic_cast<ArenaDragonOwner*>(heroPike.Get())) dragon_rules::Give(*owner, e);
}

gk::Transform* DragonArena::PikeTransform() const {
  HeroesArena* pike = heroPike.Get();
  return pike != nullptr ? &pike->transform() : nullptr;
}
