/*
 * Runs the arena hunter's companions and bear. SetAwake creates the companions, and Init later
 * copies the hunter's numbers to them, so the hunter's own stats must be set before Init.
 */
#include "heroes/archer/ArcherArena.h"

#include "heroes/allies/AlliesArena.h"
#include "heroes/archer/ArcherPaths.h"
#include "heroes/rules/ArcherRules.h"
#include "heroes/rules/Spawn.h"
#include "platform/core/Log.h"

void ArcherHunterArena::SetAwake() {
  HeroesArena::SetAwake();
  archer_rules::BringCompanions(*this, archer_paths::kArenaBear,
                                {archer_paths::kArenaStrongCompanion, archer_paths::kArenaCompanion});
}

void ArcherHunterArena::Init() {
  archer_rules::ForEachCompanion(allChild, [this](HeroesArena& c, size_t i) {
    // Companion 0 hits with the hunter's full damage, the others with statSkill[0]; the two zeros
    // leave them without crit chance or crit damage.
    c.SetData(healthMax, i == 0 ? damage : statSkill[0], armor, radius, teamID, 0, 0);
    c._UIArena = _UIArena;  // a companion that walks out comes back on its side's slot 7 too
    if (i != 0) return;
    if (auto* strong = dynamic_cast<SupportHunter1Arena*>(&c))
      strong->SetChance(statSkill[1]);
    else
      gk::LogWarning("Arena hunter companion 0 is no strong-arrow companion; it takes no bonus");
  });
  // Level 1 of the third skill is enough for the bear, whose damage is statSkill[2].
  if (levelSkill[2] >= 1) InstanceBear();
}

void ArcherHunterArena::InstanceBear() {
  if (auto* b = hero_rules::SpawnWith<SupportHunter3Arena>(bear, trans->position(), "SupportHunter3Arena", trans))
    b->SetData(statSkill[2], teamID);
}

void ArcherHunterArena::DestroyAllChild() { archer_rules::RemoveCompanions(allChild); }
