#pragma once
// The energy of the campaign: its maximum and regeneration period from VIP and talents, the catch-up
// for the time spent away from the stage window, the countdown text and the stamp kept while
// spending. Pure rules over the values; WindowStage and the stage panel apply them to GameManager.
#include <string>

#include "platform/clock/DateTime.h"

struct EnergyCatchUp {
  int energy = 0;
  float timeCD = 0;       // seconds until the next point
  std::string stamp;      // the new saveTimeCooldownEnergy
  bool runTick = false;   // the 1-s regeneration runs (energy below the maximum)
};

class EnergyRules {
 public:
  static constexpr int kBaseMax = 60;
  static constexpr int kBasePeriod = 360;
  static constexpr int kBuyAmount = 50;
  static constexpr int kBuyPrice = 100;
  static constexpr int kEnergyTree = 3;  // talent tree of the energy talents

  // 60 + VIP column 0 + 15, 15, 30 for the talents 1, 4, 7 of the energy tree.
  static int MaxEnergy(int vipBonus, bool talent1, bool talent4, bool talent7);
  static int Period(bool talent2);  // 360, or 300 with talent 2
  // The same from the player's records (VIP level, talents); a missing record counts as locked.
  static int MaxEnergyOfPlayer();
  static int PeriodOfPlayer();

  // The catch-up when the stage window opens. A stamp that does not parse or lies after `now` counts
  // as no time away and is restamped (logged); the catch-up never lowers the energy, except that a
  // negative total becomes 0. A partial catch-up keeps the seconds toward the next point.
  static EnergyCatchUp CatchUp(int energy, int maxEnergy, int period, const std::string& stamp, gk::DateTime now);

  // " m:ss" of the seconds left.
  static std::string CountdownText(float timeCD);

  // Spending `cost` from `energy`: true when the stamp must restart now (from at or above the
  // maximum to below it, so that time spent full is never credited).
  static bool RestampOnSpend(int energy, int cost, int maxEnergy) { return energy >= maxEnergy && energy - cost < maxEnergy; }
};
