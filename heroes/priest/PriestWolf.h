#pragma once
// The wolf priests never attack on their own: when an enemy of their circle uses a skill (a ghost
// turning hidden counts) they strike it with lightning, even while knocked out or frozen, using
// the circle of the last frame their cycle ran. Tier 2 adds a healing totem (skill 1: 1.96 x the
// value into the last hurt hero in reach every 6 s) and a fire totem (skill 2: intelligence +
// the value on every enemy of the circle every 5 s); both pulse whatever the priest's state.
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Priests.h"
#include "state/events/BusListener.h"
#include "state/events/EventKeys.h"

struct EventParam;

// What both wolf priests share.
class WolfPriest : public HeroesController {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void FindTarget() override {}
  void DealDamage() override;
  void ShowSkill(const EventParam& param);

 private:
  BusListener<WolfPriest> skills_{EventKeys::kShowSkill, &WolfPriest::ShowSkill};
};

class PriestWolf1 : public WolfPriest {};

class PriestWolf2 : public WolfPriest {
 public:
  static constexpr float kHealEvery = priest_rules::kHealEvery;
  static constexpr float kFireEvery = priest_rules::kFireEvery;

  gk::Ref<gk::GameObject> totemHp, totemFire;  // hidden on the template
  gk::Ref<HeroesController> tarBuff;
  float damageBuff = 0;

  void Init() override;
  void BuffHpTeammate();
  void FireOnTarget();

  // The two totems on a template, hidden, at `offsetX` left and right of the priest.
  static void AddTotems(PriestWolf2& priest, float offsetX);
};

// The arena wolf priest: no target of its own, no walk, no attack on its timer. When a fighter of
// the other side that stands in its last query (within its reach - 0.3) announces a skill
// ("ShowSkillArena") the lightning strikes it; its own side's casters are never in that query.
// With skill 1 the heal totem (its own side only), with skill 2 the fire totem.
class PriestWolfArena : public HeroesArena {
 public:
  static constexpr float kTotemOffset = 0.45f;

  gk::Ref<gk::GameObject> totemHp, totemFire;  // hidden until their skill shows them
  gk::Ref<HeroesArena> tarBuff;
  float damageBuff = 0;

  void SetAwake() override;  // adds the two totems
  void OnEnable() override;  // listens to "ShowSkillArena"
  void OnDisable() override;
  void Init() override;
  void FindTarget() override {}
  void Attack() override {}  // no swing of its own
  void DealDamage() override;
  void ShowSkill(const EventParam& param);
  void BuffHpTeammate();
  void FireOnTarget();
};
