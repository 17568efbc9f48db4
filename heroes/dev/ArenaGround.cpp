/*
 * Runs an arena fight without player input and records how it went. Start resets the shared battle
 * state, fills any team left empty with random heroes and spawns both sides, and only then lets
 * the battle run. From there Update counts attacks by watching each fighter's timer, while death
 * events shrink the two team lists in GameManager until one is empty and the other side wins.
 * Those lists are static, so they are cleared both at the start and on destruction. Fighters that
 * lack a stat record get fallback values, so the fight does not depend on saved data.
 */
#include "heroes/dev/ArenaGround.h"
#include "state/events/EventKeys.h"

#include <algorithm>

#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/dev/TrainingGround.h"
#include "heroes/dragon/DragonPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/stats/SetDataDragon.h"
#include "state/stats/SetDataHeroes.h"

namespace {

constexpr float kSlotX0 = 1.4f;   // the front column's distance from the middle
constexpr float kSlotStepX = 0.9f;
constexpr float kSlotY0 = 1.2f;
constexpr float kSlotStepY = 1.2f;
constexpr float kFighterScale = 0.7f;  // the generated art is drawn for the stage's larger cells
constexpr int kArenaHeroes = 32;

// Kind stats for a hero whose record or stat row is missing: enough to fight.
void FallbackSheet(SetDataHeroes& sheet, int typeClass) {
  sheet.sumHp = 1500;
  sheet.sumAtk = 90;
  sheet.sumArmor = 15;
  // Soldiers (0) and assassins (4) get the short reach; the other families get the long one.
  const bool melee = typeClass == 0 || typeClass == 4;
  sheet.radius = melee ? 1.1f : 2.4f;
}

}  // namespace

gk::Vector3 ArenaGround::SlotPosition(int team, int slot) {
  // Columns toward the middle; team 1 mirrors team 0.
  const float x = kSlotX0 + kSlotStepX * static_cast<float>(slot % 3);
  // Whole-number division gives the row, the remainder above gives the column. Slot 5 is column 2,
  // row 1: x = 1.4 + 1.8 = 3.2 and y = 1.2 - 1.2 = 0, so team 0 stands at -3.2 and team 1 at 3.2.
  const float y = kSlotY0 - kSlotStepY * static_cast<float>(slot / 3);
  return {team == 0 ? -x : x, y, 0};
}

void ArenaGround::SetPosTeam(int team, gk::GameObject* hero) {
  if (hero != nullptr) hero->transform().SetPosition(SlotPosition(team, arena_teams::kWrapSlot));
}

gk::GameObject* ArenaGround::InstanceDragon(HeroesArena* heroPike, int teamID) {
  if (heroPike == nullptr) return nullptr;
  const DragonPick& pick = dragons[teamID == 0 ? 0 : 1];
  const std::string path = dragon_paths::ExistingArenaTemplate(pick.kind, pick.stars);
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, heroPike->transform().position() + gk::Vector3{0.45f, 0.4f, 0});
  auto* dragon = go != nullptr ? go->GetComponent<DragonArena>() : nullptr;
  // One check covers an empty path, a failed instantiation and a template without the component;
  // the caller gets null in each case.
  if (dragon == nullptr) {
    gk::LogError("ArenaGround: no arena dragon " + std::to_string(pick.kind) + " of " + std::to_string(pick.stars) + " stars");
    return nullptr;
  }
  SetDataDragon sheet;
  DragonInfo record;
  record.type = pick.kind;
  record.star = pick.stars;
  record.level = kDragonLevel;
  if (!sheet.SetDataInfo(pick.kind, record)) {
    sheet.sumHp = 2000;  // a stat table without the row: enough to fight
    sheet.sumAtk = 60;
    sheet.radius = 3;
  }
  dragon->SetData(sheet.sumHp, sheet.sumAtk, sheet.radius, pick.stars, teamID, this, heroPike);
  // As a child of its hero, the dragon moves along with it.
  go->transform().SetParent(&heroPike->transform(), true);
  return go;
}

void ArenaGround::Start() {
  GameManager::isStop = false;
  GameManager::speed = 0.5f;
  // Cleared before spawning, since an empty list is what decides the winner and leftovers would
  // keep a beaten side alive.
  GameManager::ArenaHeroes.clear();
  GameManager::ArenaEnemies.clear();
  // Listening starts before any fighter exists, so no death can be missed.
  deaths_.Listen(this);
  auto pick = [] {
    std::vector<int> slots(kSlots, -1);
    for (int n = 0; n < kPerSide; ++n) {
      // A taken slot moves on to the next free one, with 8 wrapping to 0. The search ends because
      // five fighters cannot fill nine slots.
      int slot = gk::Random::Range(0, kSlots);
      while (slots[static_cast<size_t>(slot)] != -1) slot = (slot + 1) % kSlots;
      // Hero ids are not compared, so the same hero may stand twice on a side.
      slots[static_cast<size_t>(slot)] = gk::Random::Range(0, kArenaHeroes);
    }
    return slots;
  };
  if (team0.empty()) team0 = pick();
  if (team1.empty()) team1 = pick();
  Spawn(0, team0);
  Spawn(1, team1);
  // Set after both sides are placed, so nobody fights a half-filled field.
  GameManager::isStartGame = true;
  InvokeRepeating("Report", kReportEvery, kReportEvery, [this] { Report(); });
}

void ArenaGround::Spawn(int team, const std::vector<int>& ids) {
  // Ids beyond the ninth are ignored; a shorter list leaves the remaining slots empty.
  for (size_t slot = 0; slot < ids.size() && slot < kSlots; ++slot) {
    const int id = ids[slot];
    if (id < 0) continue;
    const std::string path = arena_units::FighterTemplate(id);
    gk::GameObject* go = gk::Instantiate(path, SlotPosition(team, static_cast<int>(slot)));
    auto* f = go != nullptr ? go->GetComponent<HeroesArena>() : nullptr;
    if (f == nullptr) {
      gk::LogError("ArenaGround: fighter \"" + path + "\" is missing");
      // A missing template costs only its own slot; the rest of the team still spawns.
      continue;
    }
    f->_UIArena = this;
    go->transform().localScale = {kFighterScale, kFighterScale, 1};
    SetDataHeroes sheet;
    // The player's own record at tier 2 when there is one (a fresh data folder may hold none).
    const bool sheetDone = DataController::GetInfoHeroByType(f->typeClass, f->typeInClass, 2) != nullptr &&
                           sheet.SetDataInfo(f->typeClass, f->typeInClass, 2) && sheet.sumHp > 0;
    // Reached when the record is absent, the stat lookup fails or the row gives no health.
    if (!sheetDone) FallbackSheet(sheet, f->typeClass);
    arena_teams::Add(f, team);
    arena_teams::SetUpFromSheet(*f, sheet, team);
    // The name ends in team and slot, such as "@1.4", which tells two copies of a hero apart.
    // Starting lastTime at the current timer keeps the first frame from counting as an attack.
    entries.push_back({gk::Ref<HeroesArena>(f), go->name + "@" + std::to_string(team) + "." + std::to_string(slot), team, 0,
                       f->crrTime});
  }
}

void ArenaGround::Update() {
  // An attack resets the fighter's timer: count the drops.
  for (Entry& e : entries) {
    HeroesArena* f = e.fighter.Get();
    if (f == nullptr) continue;
    // The timer climbs between attacks, so only a drop counts: 1.30 then 0.02 is one attack, and
    // 0.04 after that is none.
    if (f->crrTime < e.lastTime) ++e.attacks;
    e.lastTime = f->crrTime;
  }
}

void ArenaGround::OnHeroDeath(const EventParam& e) {
  auto* f = e.data.As<HeroesArena>();
  // Taken off before the list is tested, or the last of a side would still count as standing. This
  // also goes on after the winner is known.
  arena_teams::Remove(f);
  if (winner != -1) return;
  const int team = e.data2.ToInt();
  if (!arena_teams::List(team).empty()) return;
  winner = team == 0 ? 1 : 0;
  decidedAt = gk::Time::time;
  GameManager::speed = 0;  // the winners stop walking
  gk::LogInfo("ArenaGround: side " + std::to_string(winner) + " wins at " + std::to_string(static_cast<int>(decidedAt)) + " s");
  Report();
  CancelInvoke("Report");  // nothing changes any more
}

std::string ArenaGround::Outcome() const {
  std::string out = "winner " + std::to_string(winner);
  for (const Entry& e : entries) {
    const HeroesArena* f = e.fighter.Get();
    // A reference that no longer resolves means the fighter is gone.
    out += " " + e.name + "=" + (f != nullptr ? std::to_string(static_cast<int>(f->currentHealth)) : std::string("dead"));
  }
  return out;
}

void ArenaGround::Report() const {
  // Health is summed from the entries, skipping fighters that are gone, while the standing counts
  // come from the team lists.
  float hp[2] = {0, 0};
  for (const Entry& e : entries)
    if (const HeroesArena* f = e.fighter.Get()) hp[e.team == 0 ? 0 : 1] += f->currentHealth;
  gk::LogInfo("ArenaGround at " + std::to_string(static_cast<int>(gk::Time::time)) + " s: side 0 " +
              std::to_string(GameManager::ArenaHeroes.size()) + " standing (" + std::to_string(static_cast<int>(hp[0])) +
              " hp), side 1 " + std::to_string(GameManager::ArenaEnemies.size()) + " standing (" +
              std::to_string(static_cast<int>(hp[1])) + " hp)");
}

void ArenaGround::OnDestroy() {
  deaths_.Stop(this);
  // These values are static and outlive the scene, so the next one must not find a battle running.
  GameManager::isStartGame = false;
  GameManager::ArenaHeroes.clear();
  GameManager::ArenaEnemies.clear();
}

void BuildArenaGround(gk::Scene&) {
  AddDevCamera();
  // Fighters are spawned later, in Start, so team0 and team1 can still be set after this returns.
  gk::GameObject::Create("ArenaGround")->AddComponent<ArenaGround>();
}
