#include "heroes/witch/WitchCast.h"

#include "state/events/EventManager.h"

namespace witch_rules {

void ArenaSide::Announce() const {
  EventManager::TriggerEvent("ShowSkillArena", fighter->gameObject(), fighter->teamID);
}

}  // namespace witch_rules
