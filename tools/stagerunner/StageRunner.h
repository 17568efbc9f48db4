#pragma once
// Plays campaign stages headless through the real game, as a player would, to measure whether the
// campaign can be won with the heroes a player has by then. Used by the `stagerunner` command, the
// balance and replay tests and the battle benchmark.
//
//   stagerunner::RunOptions o;
//   o.stage = 13;                      // index 0..83
//   stagerunner::RunResult r = stagerunner::RunStage(o);
//   std::puts(r.Line().c_str());       // stage, result, stars, hearts, coins, waves, seconds
//
// A run boots the game in a scratch data folder, gives the player the progress of the stage's
// chapter (every earlier stage cleared with three stars, the heroes those stages unlock, at the
// profile's level and stars), walks into the hub and puts the profile's items on the kinds the plan
// fields through the hero detail, enters the stage as the stage panel does, and plays it with a
// plan: taps on the grid and the build and upgrade panels, the next-wave call, speed 2.5x. A revive
// offer is refused, so a lost stage is lost. The battle draws from the run's seed anew, whatever the
// screens before it drew.
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/testing/GameSession.h"

namespace stagerunner {

// What a player can reasonably have at a chapter (12 stages a chapter).
struct Profile {
  int chapter = 0;
  int level = 1;  // every unlocked hero
  int star = 0;
  int skill = 1;  // level of each learnt skill
  // Equipment on the kinds the plan fields: one item of each type at this grade (levelID) and
  // colour, the model that serves the hero best among those the summon gives. -1: none.
  int itemLevel = -1;
  int itemColour = 0;
};

// How a run places heroes. The default builds the cheapest affordable hero of the preferred
// families on the free build cell nearest the paths, upgrades when the coins allow, and calls the
// next wave as soon as the field is clear.
struct Plan {
  std::vector<int> families{0, 1, 2, 3, 4};  // build order of preference, by family
  int maxHeroes = 99;
  bool upgrade = true;
  bool callEarly = true;
  bool placeNothing = false;  // start the waves and watch
  // The kind each family's first upgrade takes, by family (-1: the cheapest kind offered). A kind
  // that the roster has not unlocked is not offered, and the cheapest is taken instead.
  std::vector<int> kinds{-1, -1, -1, -1, -1};
  // A cell whose tap was taken by something standing on it (an enemy walking past) is tried again
  // this many game seconds later; 0 gives it up for the battle.
  float retryCells = 0;
  // The families take turns, in the order given (a family may stand twice: 221), instead of the
  // cheapest affordable one building; a turn waits for its family's price.
  bool inTurn = false;
  // Storms bought from the map's storm button (fog stages), as a player buys them: a tap on the
  // button, two on its buy icon. The first comes at the start of the battle; each later one once
  // the last has blown out, while fog still hides a build cell and the coins reach its price.
  int storms = 0;
  // The defence cells (kind 4) get the special build of this button of their page (0 the guard
  // soldier, 1 the assassin), which the ring raises like any hero; -1 leaves them empty.
  int defence = -1;
  // The tree and fire-altar cells (kinds 100, 102) are built on like the build cells: a ranged hero
  // climbs a tree (out of reach of the roots that bind) or takes the altar's bonus.
  bool trees = false;
  // Named heroes built from the build dialog's hero half, by kind, each once, before the families
  // whenever the coins reach it.
  std::vector<int> named;
};

struct RunOptions {
  int stage = 0;
  int mode = 0;        // 0 easy, 1 hard
  uint64_t seed = 1;
  int chapter = -1;    // the profile's chapter; -1: the stage's own
  Plan plan;
  bool usePlanTable = true;       // a stage's own plan from the plan table wins over `plan`
  float maxGameSeconds = 1800;    // a battle still running then counts as unfinished
  std::filesystem::path dataDir;  // empty: a fresh scratch folder, removed afterwards
};

struct RunResult {
  int stage = 0, mode = 0;
  bool finished = false, won = false;
  int stars = 0, hearts = 0, coins = 0;
  int waves = 0, wavesTotal = 0;
  int heroesBuilt = 0, upgrades = 0;
  int storms = 0;  // storms bought
  double gameSeconds = 0, wallSeconds = 0;
  // The battle alone, from the first wave to its end: the boot, the hub visit and the clean-up left out.
  double battleWallSeconds = 0;
  std::string Line() const;
};

const std::vector<Profile>& Profiles();         // tools/stagerunner/profiles.csv
Profile ProfileFor(int chapter);                // the nearest row at or below the chapter
// One row of plans.csv after its stage and mode: families, maxHeroes, upgrade, callEarly, kinds,
// retryCells, inTurn, storms, defence, trees, named; a missing or empty cell keeps the default
// plan's value.
Plan PlanFromRow(const std::vector<std::string>& row);
// tools/stagerunner/plans.csv, by stage and mode (0 easy, 1 hard)
const std::map<std::pair<int, int>, Plan>& StagePlans();
std::filesystem::path DataFolder();  // where the two tables live (GK_STAGERUNNER_DATA, else the source folder)

RunResult RunStage(const RunOptions& options);

// Lower layer, for the benchmark and the tests: opens the headless display if none is open and
// gives the options of a session of the whole game on the data folder `dataDir`.
gk::SessionOptions HeadlessSession(const std::filesystem::path& dataDir, uint64_t seed = 1);
// A hero kind by family and kind (the item binding: every form of the kind wears its items).
struct HeroKind {
  int family = 0, kind = 0;
  bool operator==(const HeroKind&) const = default;
};
// The kinds a plan raises to their top form with the roster unlocked now: each preferred family's
// kind from the plan, or the one its first upgrade takes (the cheapest offered).
std::vector<HeroKind> FieldedKinds(const Plan& plan);
// Gives the player the progress of a chapter before `stage`: every earlier stage cleared with three
// stars, the heroes they unlock, every unlocked hero at the profile's level, stars and skills.
void GiveProgress(int stage, int mode, const Profile& profile);
// From the title (start-up done) into the hub, where the player gets the profile's items and puts
// them on the fielded kinds in the hero detail, a tap on the item slot and the card's equip button
// each. The number of items worn afterwards; -1 when the screens could not be reached.
int EquipProfile(gk::GameSession& session, const Profile& profile, const Plan& plan);
// Gives `session` (booted, start-up done) the progress of a chapter, equips its items and enters the
// stage; true once the battle scene runs.
bool EnterStage(gk::GameSession& session, int stage, int mode, const Profile& profile, const Plan& plan = Plan{});
// Builds the plan's cheapest heroes by taps on every free build cell while the stage's coins last;
// the number built.
int BuildEverywhere(gk::GameSession& session, const Plan& plan, int stage);
// Upgrades the built heroes by taps on their rings while the stage's coins last, each as far as its
// forms go (the plan's kinds choose the first forms); the number of upgrades.
int UpgradeEverywhere(gk::GameSession& session, const Plan& plan, int stage);
// The stage whose largest wave is the largest of the campaign.
int HeaviestStage();

}  // namespace stagerunner
