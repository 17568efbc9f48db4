#pragma once
// The two arena sides: the team lists of GameManager, the layers and tags that tell them apart,
// area hits over a side and the stat set-up of a spawned fighter.
//
//   arena_teams::ForEachOpponentWithin(teamID, pos, 1.2f, [&](HeroesArena* f) { f->get_hit(d, false); });
//   arena_teams::Remove(fighter);                       what a "HeroDeath" listener does
//
// Every walk over a side goes over a copy taken when it starts, so a death in the middle (which
// takes the fighter off its list) skips no one and hits no one twice.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class HeroesArena;
class SetDataHeroes;

namespace arena_teams {

inline constexpr int kEnemyLayer = 8;   // "Enemy": team 1 (and every side but 0)
inline constexpr int kHeroesLayer = 9;  // "Heroes": team 0
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kHeroes = "Heroes";
inline constexpr float kWrapX = 3.4f;   // a walker past it goes back to its side's slot 7
inline constexpr int kWrapSlot = 7;

// The layer (and tag) a side's fighters stand on, and the one they look for.
inline const char* OwnLayer(int teamID) { return teamID == 0 ? kHeroes : kEnemy; }
inline const char* OpposingLayer(int teamID) { return teamID == 0 ? kEnemy : kHeroes; }
// A contact of a `teamID` shot with an object of `tag` counts: side 0 hits "Enemy", side 1 "Heroes".
bool IsOpponentTag(int teamID, const std::string& tag);

std::vector<gk::Ref<HeroesArena>>& List(int teamID);  // ArenaHeroes for 0, ArenaEnemies otherwise
// The fighters opposite `teamID` (0 hits side 1, any other side hits side 0), a copy.
std::vector<gk::Ref<HeroesArena>> Opponents(int teamID);
// Calls f on every live opposing fighter strictly closer than `radius` to `center` (distance in the
// plane), in list order over a copy. Returns the count.
int ForEachOpponentWithin(int teamID, gk::Vector2 center, float radius, const std::function<void(HeroesArena*)>& f);
int HitOpponentsWithin(int teamID, gk::Vector2 center, float radius, float damage, bool isEffect = false);

// Raises EventKeys::kShowSkillArena: a fighter used a skill (data = its object, data2 = its team);
// the wolf priests answer a caster of the other side standing in their reach.
void ShowSkill(const HeroesArena& caster);

// Adds the fighter to the list of side `teamID` (the scene lists it before SetData gives it its
// team); takes it (and emptied entries) off again.
void Add(HeroesArena* fighter, int teamID);
void Remove(const HeroesArena* fighter);

// Draws every sprite on the object and under it in side `teamID`'s team colour (side 0 the first
// arena colour, any other side the second). Drawing only: no rule reads it.
void DrawAsSide(gk::GameObject& go, int teamID);

// The set-up the battle scene gives a spawned fighter from its stat sheet, in order:
// SetLevelSkill, SetData, SetDamageSpecial.
void SetUpFromSheet(HeroesArena& fighter, const SetDataHeroes& sheet, int teamID);

}  // namespace arena_teams
