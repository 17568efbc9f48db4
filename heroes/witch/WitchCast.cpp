/*
 * Announces an arena fighter's skill by raising an event with its game object and team number.
 */
#include "heroes/witch/WitchCast.h"
#include "state/events/EventKeys.h"

#include "state/events/EventManager.h"

namespace witch_rules {

void ArenaSide::Announce() const {
  EventManager::TriggerEvent(EventKeys::kShowSkillArena, fighter->gameObject(), fighter->teamID);
}

}  // namespace witch_rules
