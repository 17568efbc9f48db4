/*
 * Keeps the two arena sides' fighter lists and finds opponents in them. The lists live in
 * GameManager; Add and Remove change them, while the radius functions walk a copy of the opposing
 * one. In the list functions side 0 means ArenaHeroes and any other value ArenaEnemies.
 */
#include "heroes/arena/ArenaTeams.h"

#include <string>

#include "heroes/arena/HeroesArena.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/stats/SetDataHeroes.h"

namespace arena_teams {

// Stricter than the list functions: a teamID other than 0 or 1 matches no tag.
bool IsOpponentTag(int teamID, const std::string& tag) {
  return (teamID == 0 && tag == kEnemy) || (teamID == 1 && tag == kHeroes);
}

std::vector<gk::Ref<HeroesArena>>& List(int teamID) {
  return teamID == 0 ? GameManager::ArenaHeroes : GameManager::ArenaEnemies;
}

// Returns a copy, so a callback that adds or removes fighters, say when a hit kills one, cannot
// invalidate the loop running over it.
std::vector<gk::Ref<HeroesArena>> Opponents(int teamID) {
  return teamID == 0 ? GameManager::ArenaEnemies : GameManager::ArenaHeroes;
}

int ForEachOpponentWithin(int teamID, gk::Vector2 center, float radius, const std::function<void(HeroesArena*)>& f) {
  int n = 0;
  for (const auto& ref : Opponents(teamID)) {
    HeroesArena* fighter = ref.Get();
    // An earlier callback may have destroyed this fighter, which leaves its copied reference
    // empty.
    if (fighter == nullptr) continue;
    // The edge counts as outside: with radius 2, a fighter at 1.9 is reached and one at exactly 2
    // is not.
    if (gk::Vector2::Distance(fighter->transform().position().xy(), center) >= radius) continue;
    f(fighter);
    ++n;
  }
  return n;
}

int HitOpponentsWithin(int teamID, gk::Vector2 center, float radius, float damage, bool isEffect) {
  // The result counts the fighters in range, whatever get_hit makes of the damage.
  return ForEachOpponentWithin(teamID, center, radius, [&](HeroesArena* f) { f->get_hit(damage, isEffect); });
}

void DrawAsSide(gk::GameObject& go, int teamID) {
  const gk::TeamSide side = teamID == 0 ? gk::TeamSide::Team1 : gk::TeamSide::Team2;
  for (auto* sr : go.GetComponentsInChildren<gk::SpriteRenderer>(true)) sr->team = side;
}

void ShowSkill(const HeroesArena& caster) {
  EventManager::TriggerEvent(EventKeys::kShowSkillArena, caster.gameObject(), caster.teamID);
}

void Add(HeroesArena* fighter, int teamID) {
  // Duplicates are not checked: a fighter added twice is listed twice, and Remove erases both
  // entries.
  if (fighter != nullptr) List(teamID).emplace_back(fighter);
}

void Remove(const HeroesArena* fighter) {
  // Searches both lists, so the caller need not know the side, and clears out empty references on
  // the way.
  for (auto* list : {&GameManager::ArenaHeroes, &GameManager::ArenaEnemies})
    std::erase_if(*list, [fighter](const gk::Ref<HeroesArena>& r) { return !r || r.Get() == fighter; });
}

void SetUpFromSheet(HeroesArena& fighter, const SetDataHeroes& sheet, int teamID) {
  fighter.SetLevelSkill({sheet.levelSkill.begin(), sheet.levelSkill.end()}, {sheet.statSkill.begin(), sheet.statSkill.end()},
                        sheet.sumStr, sheet.sumAgi, sheet.sumIntell);
  fighter.SetData(sheet.sumHp, sheet.sumAtk, sheet.sumArmor, sheet.radius, teamID, sheet.crit, sheet.critDamage);
  fighter.SetDamageSpecial(sheet.atkSpecial);
}

}  // namespace arena_teams
