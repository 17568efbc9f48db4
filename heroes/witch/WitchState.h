#pragma once
// The state both forms of a witch kind carry (the stage hero and the arena fighter), declared once;
// each form's class takes it beside its own base, and the rules in WitchRules.h read it.
#include <string>

#include "platform/core/Object.h"

namespace gk {
class Image;
}
struct EventParam;

namespace witch_rules {

struct FireState {
  std::string firePillar;  // template
  float timeFirePillar = 0;  // seconds since the last pillar
};

struct IceState {
  int countAtk = 1;
  std::string effAttack2;  // the alternative (freezing) bolt (template)
  std::string effSkill;    // the area skill, an ice explosion (template)
  float random = 0;        // percent chance of the alternative bolt
};

struct PurpleState {
  float crrTimeUpgradeFree = 0;
  bool isClone = false;
  bool listening = false;  // the "ResetCooldown" listener is registered
  void ResetCooldown(const EventParam&) { crrTimeUpgradeFree = 0; }
};

struct YellowState {
  float countPower = 0;
  float maxPower = 15;
  float timeCool = 0.25f;  // power a second
  float timePower = 0;     // seconds without a target
  gk::Ref<gk::GameObject> effPower;
  gk::Ref<gk::Image> clipPower;  // the power gauge's fill (template)
  float dmgAdd = 0;              // the bonus on a weak target
};

}  // namespace witch_rules
