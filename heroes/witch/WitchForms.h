#pragma once
// The witch kinds whose stage (tier 2) and arena forms play the same steps, each written once as
// a class template over its form's base: `Witch` for the stage hero, `HeroesArena` for the arena
// fighter. What differs between the forms stays in the form's own class.
//
//   class WitchIce2 : public witch_forms::IceCaster<Witch> {};
//   class WitchIceArena : public witch_forms::IceCaster<HeroesArena> { ... };
#include "heroes/witch/WitchRules.h"
#include "heroes/witch/WitchState.h"

namespace witch_forms {

// The ice cast: bolts, the alternative bolt on a roll, the area skill every 8th cast.
template <class Form>
class IceCaster : public Form, public witch_rules::IceState {
 public:
  void Init() override { witch_rules::IceInit(*this); }
  void DealDamage() override { witch_rules::IceCast(*this); }
};

// The arcane cast, the free-upgrade charger and the "ResetCooldown" listener; each form gives its
// intelligence aura (MinusAddIntell) and when it starts.
template <class Form>
class PurpleCaster : public Form, public witch_rules::PurpleState {
 public:
  void OnEnable() override { witch_rules::ListenResetCooldown(*this, true); }
  void OnDisable() override { witch_rules::ListenResetCooldown(*this, false); }
  void CheckDestroy() override { witch_rules::WithdrawPurple(*this); }
  void Update() override {
    witch_rules::ChargeFreeUpgrade(*this);
    Form::Update();
  }
  void DealDamage() override { witch_rules::PurpleCast(*this); }
  void Fake() override { this->isClone = true; }

  virtual void MinusAddIntell(int type) = 0;  // 1 takes the aura back, anything else gives it
};

// The power store: its charge, the faster swings from 3 power on and the power an attack spends.
// Each form gives how it finds a target and its strike.
template <class Form>
class YellowCaster : public Form, public witch_rules::YellowState {
 public:
  void Init() override { witch_rules::PowerInit(*this); }
  void CheckStat() override { witch_rules::PowerStat(*this); }
  void AttackTarget() override { witch_rules::PowerAttack(*this); }
  void CooldownPower() { witch_rules::GainPower(*this); }
};

}  // namespace witch_forms
