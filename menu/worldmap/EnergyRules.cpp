/*
 * Turns the player's VIP level and talents into an energy maximum and a period, and turns time
 * away into points. The functions ending in OfPlayer look up the records and pass plain values to
 * MaxEnergy and Period. CatchUp changes nothing outside itself: the caller must store the returned
 * energy and stamp together and start its tick when runTick is set.
 */
#include "menu/worldmap/EnergyRules.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/GameManager.h"

int EnergyRules::MaxEnergy(int vipBonus, bool talent1, bool talent4, bool talent7) {
  return kBaseMax + vipBonus + 15 * (talent1 ? 1 : 0) + 15 * (talent4 ? 1 : 0) + 30 * (talent7 ? 1 : 0);
}

int EnergyRules::Period(bool talent2) { return kBasePeriod - 60 * (talent2 ? 1 : 0); }

namespace {
bool Unlocked(int idTalent) {
  auto talent = DataController::GetInfoTalentByType(EnergyRules::kEnergyTree, idTalent);
  return talent != nullptr && talent->isUnlock == 1;
}
int VipBonus() {
  auto vip = DataController::GetInfoVip();
  if (vip == nullptr || vip->levelVIP < 1) return 0;
  const auto& rows = GameManager::dataPrivilegesVIP;
  // Levels start at 1 and rows at 0, so VIP level 1 reads row 0. Level 0 has returned above,
  // before the subtraction could wrap around in size_t.
  const size_t row = static_cast<size_t>(vip->levelVIP - 1);
  if (row >= rows.size() || rows[row].empty()) {
    gk::LogError("Energy: VIP level " + std::to_string(vip->levelVIP) + " has no privilege row; no bonus");
    return 0;
  }
  return rows[row][0];
}
}  // namespace

int EnergyRules::MaxEnergyOfPlayer() { return MaxEnergy(VipBonus(), Unlocked(1), Unlocked(4), Unlocked(7)); }
int EnergyRules::PeriodOfPlayer() { return Period(Unlocked(2)); }

EnergyCatchUp EnergyRules::CatchUp(int energy, int maxEnergy, int period, const std::string& stamp, gk::DateTime now) {
  EnergyCatchUp out{energy, static_cast<float>(period), stamp, false};
  if (period <= 0) period = kBasePeriod;
  gk::TimeSpan elapsed{};
  std::optional<gk::DateTime> then = gk::DateTime::FromBinaryText(stamp);
  if (!then.has_value() || *then > now) {
    if (!stamp.empty()) gk::LogWarning("Energy: stamp '" + stamp + "' is unreadable or in the future; counting from now");
    out.stamp = now.ToBinaryText();
  } else {
    elapsed = now - *then;
  }
  // Hours() is the part below a full day, so days are tested first. The limit is a whole number of
  // hours: a maximum of 60 gives 5, and 75 gives 6.
  if (elapsed.Days() >= 1 || elapsed.Hours() >= maxEnergy * 5 / 60) {
    if (out.energy < maxEnergy) out.energy = maxEnergy;
    out.timeCD = static_cast<float>(period);
    out.stamp = now.ToBinaryText();
  } else if (out.energy < maxEnergy) {
    const int64_t s = int64_t{elapsed.Hours()} * 3600 + elapsed.Minutes() * 60 + elapsed.Seconds();
    // With a period of 360 and 1000 seconds away, d is 2 and rest 280: two points are added, the
    // stamp becomes now minus 280 seconds and 80 seconds remain.
    const int64_t d = s / period;
    const int64_t rest = s % period;
    // The stamp moves by whole periods only, so the seconds toward the next point stay counted.
    if (d > 0) out.stamp = (now - gk::TimeSpan::FromSeconds(static_cast<double>(rest))).ToBinaryText();
    out.energy += static_cast<int>(d);
    if (out.energy < maxEnergy) {
      out.timeCD = static_cast<float>(period - rest);
      out.runTick = true;
    } else {
      out.energy = maxEnergy;
    }
  }
  if (out.energy < 0) out.energy = 0;
  return out;
}

std::string EnergyRules::CountdownText(float timeCD) {
  // Whole minutes wrap at 60: 359 seconds give " 5:59", and 3600 give " 0:00".
  const int minutes = static_cast<int>(timeCD / 60) % 60;
  const int seconds = static_cast<int>(std::fmod(timeCD, 60.0f));
  char buf[32];
  std::snprintf(buf, sizeof buf, " %d:%02d", minutes, seconds);
  return buf;
}
