/*
 * Connects the wolf priests to skill events and to the shared lightning and totem steps of
 * priest_rules. Enabling subscribes a priest and disabling unsubscribes it; in between, ShowSkill
 * passes the event's game object on as the caster to strike. Init starts the totems, which must
 * have been added before: on the template for the stage priest, in SetAwake for the arena one.
 */
#include "heroes/priest/PriestWolf.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/priest/PriestPaths.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/rules/Streak.h"
#include "platform/render/SpriteRenderer.h"
#include "state/events/EventManager.h"

// [SECTION] Both wolf priests

void WolfPriest::OnEnable() { skills_.Listen(this); }

void WolfPriest::OnDisable() { skills_.Stop(this); }

void WolfPriest::ShowSkill(const EventParam& param) {
  priest_rules::StrikeCaster(*this, param.data.gameObject());
}

void WolfPriest::DealDamage() { priest_rules::Lightning(*this); }

// [SECTION] Tier 2

void PriestWolf2::Init() { priest_rules::StartTotems(*this); }

void PriestWolf2::BuffHpTeammate() {
  // The heal is noted as an act only when TotemHeal reports success.
  if (priest_rules::TotemHeal(*this)) NoteAct(Act::Heal);
}

void PriestWolf2::FireOnTarget() { priest_rules::TotemFire(*this); }

void PriestWolf2::AddTotems(PriestWolf2& priest, float offsetX) {
  priest_rules::AddTotems(priest, offsetX, priest_paths::kTotemHp, priest_paths::kTotemFire);
}

// [SECTION] Arena

void PriestWolfArena::SetAwake() {
  HeroesArena::SetAwake();
  // The guard keeps a repeated SetAwake from adding a second pair. Testing totemHp is enough
  // because one call adds both totems.
  if (!totemHp) priest_rules::AddTotems(*this, kTotemOffset, priest_paths::kTotemHp, priest_paths::kTotemFire);
}

void PriestWolfArena::OnEnable() { EventManager::RegisterListener(EventKeys::kShowSkillArena, this, &PriestWolfArena::ShowSkill); }

// The key, object and method must match those given in OnEnable, or the listener would stay
// registered.
void PriestWolfArena::OnDisable() { EventManager::RemoveListener(EventKeys::kShowSkillArena, this, &PriestWolfArena::ShowSkill); }

void PriestWolfArena::Init() { priest_rules::StartTotems(*this); }

void PriestWolfArena::DealDamage() { priest_rules::Lightning(*this); }

void PriestWolfArena::ShowSkill(const EventParam& param) { priest_rules::StrikeCaster(*this, param.data.gameObject()); }

void PriestWolfArena::BuffHpTeammate() { priest_rules::TotemHeal(*this); }

void PriestWolfArena::FireOnTarget() { priest_rules::TotemFire(*this); }
