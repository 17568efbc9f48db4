/*
 * Ties the shared dragon body to one arena side. SetData stores stats, team, field and hero, and
 * from then on the team decides the layer it targets and whom its skills reach, either through the
 * side's list or through a physics query.
 */
#include "heroes/arena/DragonArena.h"

#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/AreaHit.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/LayerMask.h"

void DragonArena::SetData(float _healthMax, float _damage, float _radius, int _stars, int _teamID, ArenaField* _UIArena,
                          HeroesArena* _heroPike) {
  StoreStats(_healthMax, _damage, _radius, _stars);
  teamID = _teamID;
  arena_teams::DrawAsSide(*gameObject(), teamID);
  _UIArenaCon = _UIArena;
  heroPike = _heroPike;
  // The competitor's dragon faces left; isRight stays true until it first turns to a target.
  if (teamID == 1 && skeletonDragon != nullptr) skeletonDragon->skeleton().scaleX = -1;
  // Comes last because the kind's own set-up may need the team, field and hero stored above.
  AfterSetData();
}

const char* DragonArena::TargetLayer() const { return arena_teams::OpposingLayer(teamID); }

// [SECTION] The other side

std::vector<gk::Ref<HeroesArena>> DragonArena::OpponentsListed() const { return arena_teams::Opponents(teamID); }

std::vector<gk::Ref<HeroesArena>> DragonArena::OpponentsOnLayer(gk::Vector2 center, float reach) const {
  std::vector<gk::Ref<HeroesArena>> out;
  const int mask = gk::LayerMask::GetMask(arena_teams::OpposingLayer(teamID));
  // Kept as references, so a fighter destroyed by an earlier hit reads as null and is skipped by
  // the walk.
  for (HeroesArena* f : hero_rules::QueryComponents<HeroesArena>(center, reach, mask)) out.emplace_back(f);
  return out;
}

// [SECTION] The pike hero

void DragonArena::SetUpClone(DragonArena& c, float share) const {
  // Only health and damage are scaled: with share 0.5, 200 and 40 become 100 and 20. Radius, stars
  // and team carry over whole.
  c.SetData(healthMax * share, damage * share, radius, stars, teamID, _UIArenaCon.Get(), heroPike.Get());
}
