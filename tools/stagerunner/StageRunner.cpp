/*
 * Plays campaign stages by touching the screen as a player would, reading the game's own objects
 * to decide what to touch. RunStage chooses a plan, boots a session and calls EnterStage, which
 * grants the progress of earlier stages, may equip items through the hero screen, reseeds the
 * random source and enters the battle. From then on it alternates a short step of time with one
 * Player::Act until a win or lose object appears. Progress lives in static fields of GameManager
 * and DataController, so it must be granted before equipment is chosen. Plans and profiles come
 * from CSV tables that are read once per process.
 */
#include "tools/stagerunner/StageRunner.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/BattleLaunch.h"
#include "app/Game.h"
#include "battle/grid/Fog.h"
#include "battle/grid/GridCell.h"
#include "battle/panels/BuildItem.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/UpgradeItem.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/ReviveOffer.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/structures/StormBase.h"
#include "battle/tutorial/TipTutorial.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/movement/MovementStorm.h"
#include "heroes/base/HeroesController.h"
#include "menu/heroes/CheckNewHero.h"
#include "menu/heroes/InfoHero.h"
#include "menu/items/ItemEquipHero.h"
#include "platform/core/Component.h"
#include "platform/core/Csv.h"
#include "platform/core/Hooks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/testing/GameSession.h"
#include "stage_tables/StagePaths.h"
#include "stage_tables/WaveLookups.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/StageInfo.h"
#include "state/scenes/MenuController.h"
#include "state/stats/SetDataHeroes.h"
#include "state/stats/SetDataItems.h"

namespace stagerunner {

namespace {

// The paths ending in Build or Upgrade are prefixes: the item's index and "/Icon" are appended, so
// family 2 is tapped at ".../Row/Build2/Icon".
constexpr const char* kBuildIcon = "CanvasWorld/DialogBuild/TypeBuild0/UISoldier/Row/Build";
constexpr const char* kDefenceIcon = "CanvasWorld/DialogBuild/TypeBuild1/Row/Build";
constexpr const char* kOpenHeroes = "CanvasWorld/DialogBuild/TypeBuild0/UISoldier/OpenHero";
constexpr const char* kHeroIcon = "CanvasWorld/DialogBuild/TypeBuild0/UIHeroes/Row/Build";
constexpr const char* kUpgradeIcon = "CanvasWorld/CircleUpgrade/Options/Upgrade";
constexpr const char* kPauseBoard = "Canvas/SystemPause";
constexpr const char* kRefuseRevive = "Canvas/PointMid/systemGiftLose/Board/BtnRefuse";
constexpr float kStep = 0.25f;  // game seconds between two looks at the field

// Rows of a small table of ours: the header and "#" lines are skipped.
std::vector<std::vector<std::string>> Rows(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file, std::ios::binary);
  // An unreadable file is logged and gives no rows, which leaves the callers with their default
  // profile and plans.
  if (!in) {
    gk::LogError("stagerunner: cannot read " + file.string());
    return rows;
  }
  std::stringstream text;
  text << in.rdbuf();
  bool header = true;
  for (gk::CsvRecord& r : gk::ParseCsvRecords(text.str(), file.string(), {.comments = true})) {
    if (!std::exchange(header, false)) rows.push_back(std::move(r.cells));
  }
  return rows;
}

// A missing cell and one that is not a number both give the fallback, so table rows may be cut
// short.
int Int(const std::vector<std::string>& row, size_t i, int fallback) {
  int v = 0;
  return i < row.size() && gk::ParseCsvInt(row[i], v) ? v : fallback;
}

// The vertical axis is flipped: on a screen 1080 high, a point 300 above the bottom is touched at
// 780. False without a main camera.
bool TouchWorld(gk::GameSession& s, gk::Vector3 world) {
  gk::Camera* cam = gk::Camera::main();
  if (cam == nullptr) return false;
  gk::Vector3 p = cam->WorldToScreenPoint(world);  // origin bottom-left; touches count from the top
  return s.Touch(p.x, static_cast<float>(gk::Screen::height) - p.y);
}

// Climbs to the root, prefixing each parent's name, which gives the same kind of path that Find
// and Tap take.
std::string PathOf(gk::GameObject* go) {
  std::string path = go->name;
  for (gk::Transform* t = go->transform().parent(); t != nullptr; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// Distance in the x-y plane from p to the nearest point of a-b. For p (3,4), a (0,0) and b (2,0),
// t is 1.5, is clamped to 1, and the distance is that to b, about 4.12. A segment of zero length
// is measured from a.
float SegmentDistance(gk::Vector3 p, gk::Vector3 a, gk::Vector3 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

// One battle, played by a plan.
class Player {
 public:
  // Works out the stage's paths as world waypoints once, with the aspect ratio in force now. The
  // session and the controller are only referred to and must outlive the player.
  Player(gk::GameSession& s, UIGamePlayController* ui, const Plan& plan, int stage)
      : s_(s), ui_(ui), plan_(plan) {
    const auto& paths = StagePaths::Get(stage);
    for (int p = 0; p < static_cast<int>(paths.size()); ++p)
      ways_.push_back(StagePaths::WorldWaypoints(stage, p, GameManager::aspectRatio));
  }

  // These two skip the order of Act, for callers that want nothing but building or nothing but
  // upgrading.
  bool BuildOnce(RunResult& r) { return TryBuild(r); }
  bool UpgradeOnce(RunResult& r) { return TryUpgrade(r); }
  bool HasFreeCell() const { return !FreeCells().empty(); }

  // One look at the field. Whatever covers the field is dealt with first, because touches meant
  // for cells would land on it; then storm, build and upgrade are tried in that order, and a
  // success ends the look.
  void Act(RunResult& r) {
    if (s_.Find(kRefuseRevive) != nullptr) {
      s_.Tap(kRefuseRevive);
      return;
    }
    if (CloseWhatATouchOpened()) return;
    // The next wave is called early only when no enemy is left on the field. Up to three call
    // buttons may be showing, and those found are tapped.
    if (plan_.callEarly && GameManager::AllEnemies.empty())
      for (const char* clip : {"CanvasWorld/ClipNextWave", "CanvasWorld/ClipNextWave2", "CanvasWorld/ClipNextWave3"})
        if (s_.Find(clip) != nullptr) s_.Tap(clip);
    // A plan that places nothing still closes boards and calls waves, as both come before this
    // line.
    if (plan_.placeNothing) return;
    if (TryStorm(r)) return;
    if (TryBuild(r)) return;
    if (plan_.upgrade) TryUpgrade(r);
  }

 private:
  int Coins() const { return GameManager::totalCoinStage; }

  // Without waypoints this gives 1e9 for every cell, and the stable sort in FreeCells then keeps
  // the grid's own order.
  float PathDistance(gk::Vector3 p) const {
    float best = 1e9f;
    for (const auto& way : ways_)
      for (size_t i = 1; i < way.size(); ++i) best = std::min(best, SegmentDistance(p, way[i - 1], way[i]));
    return best;
  }

  // The cells that can take a build now, nearest to an enemy path first. TryBuild uses the front
  // one, so the order decides where heroes stand; the stable sort keeps ties in grid order.
  std::vector<GridCell*> FreeCells() const {
    std::vector<GridCell*> cells;
    for (auto& ref : ui_->listGridCell) {
      GridCell* c = ref.Get();
      if (c == nullptr || !Buildable(c->idCell) || !c->gameObject()->activeInHierarchy() || c->heroCon) continue;
      if (Refused(c)) continue;
      cells.push_back(c);
    }
    std::stable_sort(cells.begin(), cells.end(), [this](GridCell* a, GridCell* b) {
      return PathDistance(a->transform().position()) < PathDistance(b->transform().position());
    });
    return cells;
  }

  // Cells with id 1 are open to any plan. Ids 100 and 102 need the plan's trees flag, and id 4
  // needs a defence choice of 0 or more.
  bool Buildable(int idCell) const {
    return idCell == 1 || (plan_.trees && (idCell == 100 || idCell == 102)) || (plan_.defence >= 0 && idCell == 4);
  }

  // With retryCells at 0 a refusal lasts for the whole battle. With retryCells 20, a cell refused
  // at game time 100 is tried again from 120 on.
  bool Refused(GridCell* c) const {
    auto it = refused_.find(c);
    if (it == refused_.end()) return false;
    return plan_.retryCells <= 0 || gk::Time::time < it->second + plan_.retryCells;
  }
  void Refuse(GridCell* c) { refused_[c] = gk::Time::time; }

  // A touch on the field that landed on an interface button (the pause, the tip button) opened
  // its board: close it as a player would. True when something was closed.
  bool CloseWhatATouchOpened() {
    if (s_.Find(kPauseBoard) != nullptr) {
      s_.Tap(std::string(kPauseBoard) + "/Board/BtnContinue");
      s_.StepFrames(1);
      return true;
    }
    if (auto* tip = gk::FindObjectOfType<TipTutorial>()) {
      s_.Tap(PathOf(tip->gameObject()) + "/Board/BtnClose");
      s_.StepFrames(1);
      return true;
    }
    return false;
  }

  // Leaves the cell selected, with the grid showing, or returns false. The last line checks the
  // game's own selection, because a touch may be taken by something else; on false, TryBuild
  // refuses the cell.
  bool Select(GridCell* cell) {
    if (!ui_->isActiveGrid) {
      // The first touch on the field shows the grid. It goes to the cell itself: a hero standing
      // elsewhere (the middle of the screen, say) would open its ring instead, the grid would stay
      // hidden and the cell would count as one that cannot be built on.
      if (!TouchWorld(s_, cell->transform().position())) return false;
      s_.StepFrames(1);
      if (CloseWhatATouchOpened()) return false;
    }
    if (!TouchWorld(s_, cell->transform().position())) return false;
    s_.StepFrames(1);
    if (CloseWhatATouchOpened()) return false;  // the cell lies under a button: not for touches
    return ui_->gridCellOld.Get() == cell;
  }

  bool TryBuild(RunResult& r) {
    // cheapestBuild_ is 0 at first, so the first attempt opens the build panel. After that, the
    // lowest price seen there saves touches while the coins are short.
    if (r.heroesBuilt >= plan_.maxHeroes || Coins() < cheapestBuild_) return false;
    std::vector<GridCell*> cells = FreeCells();
    if (cells.empty()) return false;
    GridCell* cell = cells.front();
    if (!Select(cell)) {
      Refuse(cell);
      return false;
    }
    auto* dialog = gk::FindObjectOfType<DialogBuild>();
    if (dialog == nullptr) return false;
    // A cell with id 4 takes the plan's defence build and nothing else, while on other cells named
    // heroes go before the families.
    if (cell->idCell == 4) return BuildDefence(r, *dialog, cell);
    if (BuildNamed(r, *dialog, cell)) return true;
    // pick is the cheapest family the coins reach, an earlier one in the plan winning a tie.
    // cheapest also counts those out of reach, so that the next attempt knows what to wait for.
    int pick = -1, pickCost = 0, cheapest = 1 << 30;
    for (size_t i = 0; i < plan_.families.size(); ++i) {
      const int family = plan_.families[i];
      // In turn, the hero count selects the family: with families 0, 2, 3 and four heroes built, 4
      // % 3 = 1 gives family 2.
      if (plan_.inTurn && i != static_cast<size_t>(r.heroesBuilt) % plan_.families.size()) continue;
      if (family < 0 || family >= static_cast<int>(dialog->buildItemSoldier.size())) continue;
      BuildItem* item = dialog->buildItemSoldier[static_cast<size_t>(family)].Get();
      if (item == nullptr || !item->gameObject()->activeInHierarchy()) continue;
      cheapest = std::min(cheapest, item->costBuild);
      if (item->costBuild <= Coins() && (pick < 0 || item->costBuild < pickCost)) {
        pick = family;
        pickCost = item->costBuild;
      }
    }
    cheapestBuild_ = cheapest;
    if (pick < 0) return false;
    return Confirm(r, kBuildIcon + std::to_string(pick) + "/Icon", cell);
  }

  // Two taps on a build button, as a player confirms it; true once the cell holds the hero.
  bool Confirm(RunResult& r, const std::string& icon, GridCell* cell) {
    s_.Tap(icon);
    s_.Tap(icon);
    s_.StepFrames(1);
    // Success is read from the cell, not from the taps, whose results are ignored. A cell that
    // stays empty is refused, so that the next attempt moves on to another.
    if (cell->heroCon) {
      ++r.heroesBuilt;
      return true;
    }
    Refuse(cell);
    return false;
  }

  bool BuildDefence(RunResult& r, DialogBuild& dialog, GridCell* cell) {
    // The cast is sound because Buildable lets an id 4 cell through only when defence is 0 or
    // more.
    const size_t i = static_cast<size_t>(plan_.defence);
    BuildItem* item = i < dialog.buildItemDefense.size() ? dialog.buildItemDefense[i].Get() : nullptr;
    if (item == nullptr || !item->gameObject()->activeInHierarchy()) {
      Refuse(cell);  // that special build is locked: the cell stays empty
      return false;
    }
    // Too few coins is no refusal: the cell stays on the list and is tried again later.
    if (item->costBuild > Coins()) return false;
    return Confirm(r, kDefenceIcon + std::to_string(i) + "/Icon", cell);
  }

  // The first named hero of the plan not on the field yet, when the coins reach it.
  bool BuildNamed(RunResult& r, DialogBuild& dialog, GridCell* cell) {
    // A named hero that is locked, already built or too dear is passed over, and the next in the
    // plan gets its chance.
    for (int n : plan_.named) {
      const size_t i = static_cast<size_t>(n);
      BuildItem* item = i < dialog.buildItemHero.size() ? dialog.buildItemHero[i].Get() : nullptr;
      // A locked named hero's button hides itself: not offered.
      if (item == nullptr || !item->gameObject()->activeSelf() || item->isHeroBuilding || item->costBuild > Coins())
        continue;
      // The named heroes sit on a page of their own, which has to be opened before a button on it
      // can be tapped. That is also why the check above asks for activeSelf: a button on a closed
      // page is not active in the hierarchy.
      if (!s_.Tap(kOpenHeroes)) return false;
      return Confirm(r, kHeroIcon + std::to_string(i) + "/Icon", cell);
    }
    return false;
  }

  static bool FogHidesACell() {
    for (Fog* fog : gk::FindObjectsOfType<Fog>())
      if (fog->gridCell) return true;
    return false;
  }

  // Buys at most plan_.storms storms, one at a time. The first goes as soon as the coins allow;
  // later ones wait until fog hides a cell again.
  bool TryStorm(RunResult& r) {
    if (r.storms >= plan_.storms || stormRefused_) return false;
    StormBase* storm = gk::FindObjectOfType<StormBase>();
    if (storm == nullptr || !gk::FindObjectsOfType<MovementStorm>().empty()) return false;
    if (r.storms > 0 && !FogHidesACell()) return false;
    if (Coins() < storm->costBuild) return false;
    gk::Image* icon = storm->icon.Get();
    if (icon == nullptr) {
      stormRefused_ = true;
      return false;
    }
    if (!TouchWorld(s_, storm->transform().position())) return false;
    s_.StepFrames(1);
    if (CloseWhatATouchOpened() || !storm->isOpen) {
      stormRefused_ = true;  // the button lies under the interface: not for touches
      return false;
    }
    const std::string buy = PathOf(icon->gameObject());
    // The coins before the taps tell a purchase from a tap without effect. If nothing was spent
    // and no storm appeared, storms are given up for this battle; if coins did go, a later look
    // may try again.
    const int before = Coins();
    s_.Tap(buy);
    s_.Tap(buy);
    s_.StepFrames(1);
    if (!gk::FindObjectsOfType<MovementStorm>().empty()) {
      ++r.storms;
      return true;
    }
    if (Coins() == before) stormRefused_ = true;
    return false;
  }

  // Takes the cells in grid order and upgrades the first hero with an option within reach, at most
  // one a call. For each hero it touches the field, reads the ring that opens and remembers the
  // lowest price.
  bool TryUpgrade(RunResult& r) {
    // The hero whose cheapest next form costs least, if the coins reach it.
    for (auto& ref : ui_->listGridCell) {
      GridCell* cell = ref.Get();
      if (cell == nullptr || !cell->heroCon) continue;
      HeroesController* hero = cell->heroCon.Get();
      auto known = nextCost_.find(hero->GetInstanceID());
      // A hero whose remembered price is still above the coins is skipped without a touch, so its
      // ring is not opened at each look.
      if (known != nextCost_.end() && known->second > Coins()) continue;
      gk::Vector3 at = hero->transform().position();
      if (!TouchWorld(s_, {at.x, at.y + 0.35f, 0})) continue;
      s_.StepFrames(1);
      if (CloseWhatATouchOpened()) {
        // A price of 1 << 30 is beyond the coins of a stage, so this hero is skipped from now on.
        nextCost_[hero->GetInstanceID()] = 1 << 30;  // under a button: not for touches
        continue;
      }
      // The touch may have selected another hero standing close by, whose ring would show the
      // wrong options.
      if (ui_->heroOld.Get() != hero) continue;
      auto* ring = gk::FindObjectOfType<CircleUpgrade>();
      if (ring == nullptr) continue;
      auto offered = [&](size_t i) {
        UpgradeItem* item = ring->upgradeItemAll[i].Get();
        return item != nullptr && item->gameObject()->activeInHierarchy() && item->typeClass != 5;
      };
      // The first upgrade of a built family chooses the kind: the plan's own, while it is offered.
      int only = -1;
      // Applies to a hero at level 0 with typeBuild 0. With kinds starting "30", family 0 is held
      // to kind 3 and family 1 to kind 0. A kind that is not offered leaves only at -1, and the
      // cheapest option wins.
      if (hero->level == 0 && hero->typeBuild == 0 && hero->typeClass >= 0 &&
          hero->typeClass < static_cast<int>(plan_.kinds.size())) {
        const int kind = plan_.kinds[static_cast<size_t>(hero->typeClass)];
        if (kind >= 0 && kind < static_cast<int>(ring->upgradeItemAll.size()) && offered(static_cast<size_t>(kind)))
          only = kind;
      }
      int pick = -1, pickCost = 0, cheapest = 1 << 30;
      for (size_t i = 0; i < ring->upgradeItemAll.size(); ++i) {
        if (!offered(i) || (only >= 0 && static_cast<int>(i) != only)) continue;
        UpgradeItem* item = ring->upgradeItemAll[i].Get();
        // When the plan fixes the kind, only that option gets here. Its price is what nextCost_
        // keeps, so the hero waits for the coins instead of taking a cheaper kind.
        cheapest = std::min(cheapest, item->costUpgrade);
        if (item->costUpgrade <= Coins() && (pick < 0 || item->costUpgrade < pickCost)) {
          pick = static_cast<int>(i);
          pickCost = item->costUpgrade;
        }
      }
      nextCost_[hero->GetInstanceID()] = cheapest;
      if (pick < 0) continue;
      const std::string icon = kUpgradeIcon + std::to_string(pick) + "/Icon";
      s_.Tap(icon);
      s_.Tap(icon);
      s_.StepFrames(2);
      // An upgrade puts a new hero object in the cell, so a changed pointer is the proof that it
      // went through.
      if (cell->heroCon.Get() != hero) {
        ++r.upgrades;
        return true;
      }
    }
    return false;
  }

  gk::GameSession& s_;
  UIGamePlayController* ui_;
  Plan plan_;
  std::vector<std::vector<gk::Vector3>> ways_;
  std::map<GridCell*, double> refused_;  // the game time of the refusal
  // By instance id, never by address: an upgrade replaces the hero, and a later hero may be built
  // where a dead one lay in memory.
  std::map<uint64_t, int> nextCost_;
  // Lowest price TryBuild last saw among the families it considered.
  int cheapestBuild_ = 0;
  bool stormRefused_ = false;
};

std::filesystem::path ScratchFolder(int stage) {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("gk-stagerunner-" + std::to_string(::getpid()) + "-" + std::to_string(stage) + "-" +
          std::to_string(counter++));
}

}  // namespace

// An environment variable that is set but empty counts as not set, and the built-in folder is
// used.
std::filesystem::path DataFolder() {
  // A copy of the tables elsewhere (trying plans side by side) is named by the environment.
  if (const char* dir = std::getenv("GK_STAGERUNNER_DATA"); dir != nullptr && *dir != 0) return dir;
  return STAGERUNNER_DATA_DIR;
}

const std::vector<Profile>& Profiles() {
  static const std::vector<Profile> profiles = [] {
    std::vector<Profile> out;
    for (const auto& row : Rows(DataFolder() / "profiles.csv"))
      out.push_back({Int(row, 0, 0), Int(row, 1, 1), Int(row, 2, 0), Int(row, 3, 1), Int(row, 4, -1), Int(row, 5, 0)});
    // ProfileFor relies on this order. The table should hold one row a chapter, because std::sort
    // does not fix the order of equal ones.
    std::sort(out.begin(), out.end(), [](const Profile& a, const Profile& b) { return a.chapter < b.chapter; });
    return out;
  }();
  return profiles;
}

// Keeps the last profile whose chapter is not beyond the one asked for: with rows for chapters 0,
// 2 and 5, chapter 4 gets the row of 2. A chapter before the first row gets the default profile.
Profile ProfileFor(int chapter) {
  Profile best;
  for (const Profile& p : Profiles())
    if (p.chapter <= chapter) best = p;
  return best;
}

// Reads the plan's columns from index 2 on; StagePlans takes stage and mode from the first two.
// Missing or unreadable cells keep a default, and characters outside the accepted digits are
// dropped.
Plan PlanFromRow(const std::vector<std::string>& row) {
  Plan p;
  if (row.size() > 2 && !row[2].empty()) {
    // A filled cell replaces the default families instead of adding to them: "021" gives 0, 2, 1
    // in that order, which matters when families are built in turn.
    p.families.clear();
    for (char c : row[2])
      if (c >= '0' && c <= '4') p.families.push_back(c - '0');
  }
  p.maxHeroes = Int(row, 3, p.maxHeroes);
  p.upgrade = Int(row, 4, 1) != 0;
  p.callEarly = Int(row, 5, 1) != 0;
  // kinds: one character a family, a digit or "-" for the cheapest, e.g. "30-0-".
  if (row.size() > 6)
    for (size_t f = 0; f < row[6].size() && f < p.kinds.size(); ++f)
      p.kinds[f] = row[6][f] >= '0' && row[6][f] <= '4' ? row[6][f] - '0' : -1;
  p.retryCells = static_cast<float>(std::max(0, Int(row, 7, 0)));
  p.inTurn = Int(row, 8, 0) != 0;
  p.storms = std::max(0, Int(row, 9, 0));
  p.defence = std::max(-1, Int(row, 10, -1));
  p.trees = Int(row, 11, 0) != 0;
  if (row.size() > 12)
    for (char c : row[12])
      if (c >= '0' && c <= '6') p.named.push_back(c - '0');
  return p;
}

// Plans by stage and mode. A later row overwrites an earlier one with the same key, so a row for
// one mode has to stand below the row for both modes that it refines.
const std::map<std::pair<int, int>, Plan>& StagePlans() {
  static const std::map<std::pair<int, int>, Plan> plans = [] {
    std::map<std::pair<int, int>, Plan> out;
    for (const auto& row : Rows(DataFolder() / "plans.csv")) {
      Plan p = PlanFromRow(row);
      int stage = Int(row, 0, -1);
      // An empty mode is a plan for both modes.
      if (row.size() < 2 || row[1].empty()) {
        out[{stage, 0}] = p;
        out[{stage, 1}] = p;
      } else {
        out[{stage, Int(row, 1, 0)}] = p;
      }
    }
    return out;
  }();
  return plans;
}

std::string RunResult::Line() const {
  char buf[256];
  // Fixed column widths keep the lines of several runs aligned. A run that reached neither result
  // prints UNFINISHED, whatever won holds.
  std::snprintf(buf, sizeof buf,
                "stage %2d %s  %-10s stars %d  hearts %2d  coins %5d  waves %2d/%-2d  heroes %2d  upgrades %2d  "
                "game %6.1f s  wall %5.2f s",
                stage, mode == 0 ? "easy" : "hard", !finished ? "UNFINISHED" : won ? "won" : "lost", stars, hearts,
                coins, waves, wavesTotal, heroesBuilt, upgrades, gameSeconds, wallSeconds);
  return buf;
}

// Builds through a player of its own and returns the number of heroes placed. The tries are capped
// at the number of cells, as a try may fail for lack of coins and lead nowhere.
int BuildEverywhere(gk::GameSession& s, const Plan& plan, int stage) {
  auto* ui = gk::FindObjectOfType<UIGamePlayController>();
  if (ui == nullptr) return 0;
  Player player(s, ui, plan, stage);
  RunResult r;
  for (size_t tries = 0; tries < ui->listGridCell.size(); ++tries) {
    const int before = r.heroesBuilt;
    player.BuildOnce(r);
    // A try that built nothing may just have refused one cell, so the loop goes on while another
    // cell is free.
    if (r.heroesBuilt == before && !player.HasFreeCell()) break;
    s.StepSeconds(0.3f);
  }
  return r.heroesBuilt;
}

int UpgradeEverywhere(gk::GameSession& s, const Plan& plan, int stage) {
  auto* ui = gk::FindObjectOfType<UIGamePlayController>();
  if (ui == nullptr) return 0;
  Player player(s, ui, plan, stage);
  RunResult r;
  // Each success replaces a hero by its next form; the loop ends when no hero offers a form that
  // the coins reach.
  while (player.UpgradeOnce(r)) {
  }
  return r.upgrades;
}

// Judged by the largest single wave, not by the stage's total. The strict comparison keeps the
// lowest stage on a tie, and stage 0 is the answer when there is no wave.
int HeaviestStage() {
  int best = 0;
  size_t most = 0;
  for (int stage = 0; stage < StagePaths::kStageCount; ++stage)
    for (int w = 0; w < WaveLookups::CampaignPlayableWaves(stage); ++w)
      if (auto wave = WaveLookups::CampaignWave(stage, w); wave && wave->enemies->size() > most) {
        most = wave->enemies->size();
        best = stage;
      }
  return best;
}

gk::SessionOptions HeadlessSession(const std::filesystem::path& dataDir, uint64_t seed) {
  // A display that is already open is kept, which is how a window opened by the caller survives
  // into the session.
  if (!gk::DisplayIsOpen()) {
    gk::BackendOptions display;
    display.headless = true;
    gk::OpenDisplay(display);
  }
  gk::SessionOptions so;
  so.dataDir = dataDir;
  so.seed = seed;
  so.registerGame = [] {
    // Clearing first lets several sessions run in one process without registering the scenes on
    // top of each other.
    gk::SceneManager::ClearRegistrations();
    gridkeep::RegisterGame();
  };
  so.resetGameState = gridkeep::ResetGameState;
  return so;
}

// Puts the player where someone reaching this stage would be. Levels, skills and hero stars are
// only raised, so progress already in the data folder is not lowered.
void GiveProgress(int stage, int mode, const Profile& profile) {
  GameManager::tutorial = 20;
  GameManager::tipGame.assign(GameManager::tipGame.size(), 1);  // the tips of earlier stages seen
  GameManager::key_stage = std::max(GameManager::key_stage, stage);
  // For stage 14 in mode 1, stages 0 to 13 get three stars in both modes, and the lines below add
  // stage 14 itself in mode 0.
  for (int p = 0; p < stage && p < static_cast<int>(GameManager::key_star.size()); ++p) {
    GameManager::key_star[static_cast<size_t>(p)] = 3;
    if (mode == 1) GameManager::key_starHard[static_cast<size_t>(p)] = 3;
  }
  if (mode == 1 && stage < static_cast<int>(GameManager::key_star.size()))
    GameManager::key_star[static_cast<size_t>(stage)] = 3;
  {
    // CheckUnlockHero belongs to a component, so a throwaway object carries it while the earlier
    // stages are replayed in order.
    gk::GameObject* go = gk::GameObject::Create("StageRunnerUnlocks");
    auto* check = go->AddComponent<CheckNewHero>();
    for (int p = 0; p < stage; ++p) check->CheckUnlockHero(p);
    gk::Destroy(go);
  }
  for (auto& hero : DataController::ListHeroInfo) {
    // Runs after the unlocks above, so heroes gained there get the profile's level, stars and
    // skills too.
    if (hero->isUnlock == 0) continue;
    hero->level = std::max(hero->level, profile.level);
    hero->star = std::max(hero->star, profile.star);
    for (int& skill : hero->levelSkill) skill = std::max(skill, profile.skill);
  }
}

// Works out before the battle which kind each family of the plan would become, so that
// EquipProfile can dress those heroes. Choosing as TryUpgrade does matters here: otherwise the
// items would go to kinds that are not fielded.
std::vector<HeroKind> FieldedKinds(const Plan& plan) {
  std::vector<HeroKind> out;
  const auto unlocked = [](int c, int k, int tier) {
    auto h = DataController::GetInfoHeroByType(c, k, tier);
    return h != nullptr && h->isUnlock != 0;
  };
  for (int family : plan.families) {
    if (family < 0 || family >= static_cast<int>(GameManager::DataCostUpgrade[0].size()) || !unlocked(family, 0, 0))
      continue;
    // The first upgrade's options as the ring offers them: the assassin's third kind starts at its
    // second form and is priced as a second upgrade; a kind whose form is locked is not offered.
    const int options = static_cast<int>(GameManager::DataCostUpgrade[0][static_cast<size_t>(family)].size());
    const auto tierOf = [family](int kind) { return family == 4 && kind == 2 ? 1 : 0; };
    // Kind k is offered when the form one tier above its starting tier is unlocked. For family 4,
    // kind 2 that is tier 2, priced in DataCostUpgrade[1]; for the others it is tier 1, priced in
    // DataCostUpgrade[0].
    const auto offered = [&](int kind) { return kind >= 0 && kind < options && unlocked(family, kind, tierOf(kind) + 1); };
    int pick = -1;
    const int own = static_cast<size_t>(family) < plan.kinds.size() ? plan.kinds[static_cast<size_t>(family)] : -1;
    if (offered(own)) {
      pick = own;
    } else {
      int cheapest = 1 << 30;
      for (int kind = 0; kind < options; ++kind) {
        if (!offered(kind)) continue;
        const int cost = GameManager::DataCostUpgrade[static_cast<size_t>(tierOf(kind))][static_cast<size_t>(family)]
                                                     [static_cast<size_t>(kind)];
        if (cost < cheapest) {
          cheapest = cost;
          pick = kind;
        }
      }
    }
    const HeroKind hk{family, pick};
    // A family listed twice in the plan gives one entry, so its hero is not equipped twice.
    if (pick >= 0 && std::find(out.begin(), out.end(), hk) == out.end()) out.push_back(hk);
  }
  return out;
}

namespace {

constexpr const char* kHeroList = "Canvas/PointMid/systemHero";
constexpr int kItemTypes = 3;
// The models the equipment summon draws, by item type.
constexpr int kSummonModels[kItemTypes] = {9, 3, 11};

// The grade the summon gives a model when the map's grade is `grade`: two accessories come only
// in the first grade, two others stop at grade 3.
int SummonGrade(int type, int model, int grade) {
  // At map grade 5, accessory 6 comes in grade 0 and accessory 4 in grade 3; at grade 2, accessory
  // 4 keeps grade 2.
  if (type == 2 && (model == 6 || model == 7)) return 0;
  if (type == 2 && (model == 0 || model == 4)) return std::min(grade, 3);
  return grade;
}

// Presses the button on `go` as a tap on it would.
bool Press(gk::GameObject* go) {
  // Calls the first live clickable component directly, without a screen position. Null, an
  // inactive object or one with nothing to click gives false.
  if (go == nullptr || !go->activeInHierarchy()) return false;
  for (auto& c : go->components())
    if (auto* clickable = dynamic_cast<gk::Clickable*>(c.get()); clickable != nullptr && !c->IsRemoved())
      return clickable->Click();
  return false;
}

// A detail being closed can still be found for a while, so those on their way out are passed over.
InfoHero* OpenDetail() {
  for (InfoHero* info : gk::FindObjectsOfType<InfoHero>())
    if (!info->gameObject()->IsDestroying()) return info;
  return nullptr;
}

// The item of `type` a player puts on the kind: of the models the summon gives, the one whose
// sheet (the hero screen's figures) reads the most attack, then range, then hit points.
int BestModel(SetDataHeroes& sheet, const HeroKind& hk, int type, int grade) {
  int best = -1;
  float bestAtk = 0, bestRange = 0, bestHp = 0;
  for (int model = 0; model < kSummonModels[type]; ++model) {
    const int g = SummonGrade(type, model, grade);
    auto info = DataController::GetInfoItemByType(type, model, g);
    if (info == nullptr) continue;
    // The sheet reads what is in the bag, so each model goes in for one reading as if worn by this
    // kind. Colour and sub stats are 0, which compares the models without the luck of a roll. The
    // pop must come before any return, or the trial item would stay with the player.
    DataController::ItemBags.push_back(
        ItemController::Create(-1, type, model, g, 0, hk.family, hk.kind, 0, info->nameImage, 0, 0, 0, 0));
    const bool ok = sheet.SetDataInfo(hk.family, hk.kind, 2);
    DataController::ItemBags.pop_back();
    if (!ok) return -1;
    // Attack decides, then range, then hit points; on a complete tie the lower model number stays.
    const bool better = best < 0 || sheet.sumAtk > bestAtk ||
                        (sheet.sumAtk == bestAtk && (sheet.range > bestRange || (sheet.range == bestRange && sheet.sumHp > bestHp)));
    if (better) {
      best = model;
      bestAtk = sheet.sumAtk;
      bestRange = sheet.range;
      bestHp = sheet.sumHp;
    }
  }
  return best;
}

// A new item in the bag, rolled and recorded as the summon grants one.
std::shared_ptr<ItemController> GiveItem(SetDataItems& roll, int type, int model, int grade, int colour) {
  auto info = DataController::GetInfoItemByType(type, model, grade);
  if (info == nullptr) return nullptr;
  // The roll leaves its sub stats in the component's fields, which are read right below, before
  // another item is rolled.
  roll.RandomStatItem(info, colour);
  // The item takes countListItem as its number, which is then advanced so that the next one
  // differs. It has no wearer yet, hence -1 twice, and its place in the bag is the size before it
  // is added.
  auto item = ItemController::Create(GameManager::countListItem, type, model, grade, colour, -1, -1,
                                     static_cast<int>(DataController::ItemBags.size()), info->nameImage, roll.idSubStat,
                                     roll.idSubStat2, roll.idSubStat3, 0);
  DataController::ItemBags.push_back(item);
  GameManager::countListItem += 1;
  return item;
}

// In the open hero detail: the item slot of the item's type, then the equip button of its card.
bool EquipInDetail(gk::GameSession& s, const std::string& detail, const std::shared_ptr<ItemController>& item) {
  if (!s.Tap(detail + "/BoardInfoHero/TabEquipment/BtnItem" + std::to_string(item->type))) return false;
  s.StepSeconds(0.3f);
  InfoHero* info = OpenDetail();
  gk::GameObject* content = info != nullptr ? info->contentItem.Get() : nullptr;
  if (content == nullptr) return false;
  for (ItemEquipHero* card : content->GetComponentsInChildren<ItemEquipHero>())
    if (card->itemPick == item && !card->gameObject()->IsDestroying()) {
      // The press is not checked here; EquipProfile looks at the item's wearer afterwards.
      Press(card->btnEquip.Get());
      s.StepFrames(1);
      return true;
    }
  return false;
}

}  // namespace

// Walks the real menus: hub, hero list, then tab, card and detail for each kind. Returns the
// number of items worn, or -1 when the hub or the list could not be reached; trouble with a single
// hero or item is logged or passed over and the rest goes on.
int EquipProfile(gk::GameSession& s, const Profile& profile, const Plan& plan) {
  if (s.SceneName() != "Main") {
    if (!s.Tap("Canvas/BtnStart") || !s.StepUntil([&] { return s.SceneName() == "Main"; }, 10)) {
      gk::LogError("stagerunner: the hub could not be reached");
      return -1;
    }
    s.StepSeconds(0.5f);
  }
  if (!s.Tap("Canvas/PointBtnLowerLeft/BtnHero") || !s.StepUntil([&] { return s.Find(kHeroList) != nullptr; }, 2)) {
    gk::LogError("stagerunner: the hero list did not open");
    return -1;
  }
  s.StepSeconds(0.6f);
  // Holds the two components that do the reading and the rolling, and is destroyed before the list
  // is closed.
  gk::GameObject* holder = gk::GameObject::Create("StageRunnerItems");
  auto* sheet = holder->AddComponent<SetDataHeroes>();
  auto* roll = holder->AddComponent<SetDataItems>();
  int worn = 0;
  for (const HeroKind& hk : FieldedKinds(plan)) {
    // Items count for the top form only, and only its detail has the equipment slots: a kind whose
    // top form is locked stops at its second form in battle and wears nothing.
    auto top = DataController::GetInfoHeroByType(hk.family, hk.kind, 2);
    if (top == nullptr || top->isUnlock == 0) continue;
    const std::string id = std::to_string(hk.family) + "_" + std::to_string(hk.kind) + "_2";
    s.Tap(std::string(kHeroList) + "/Board/BtnTab" + std::to_string(hk.family));
    if (!s.Tap(std::string(kHeroList) + "/Board/Panel" + std::to_string(hk.family) + "/Card" + id)) continue;
    s.StepFrames(1);
    InfoHero* info = OpenDetail();
    if (info == nullptr) {
      gk::LogError("stagerunner: no hero detail for " + id);
      continue;
    }
    const std::string detail = PathOf(info->gameObject());
    for (int type = 0; type < kItemTypes; ++type) {
      const int model = BestModel(*sheet, hk, type, profile.itemLevel);
      if (model < 0) continue;
      auto item = GiveItem(*roll, type, model, SummonGrade(type, model, profile.itemLevel), profile.itemColour);
      // The item itself has to name this kind as its wearer; that is what counts as worn, not the
      // presses.
      if (item == nullptr || !EquipInDetail(s, detail, item) || item->typeClassHero != hk.family ||
          item->typeInClassHero != hk.kind) {
        gk::LogError("stagerunner: item " + std::to_string(type) + "/" + std::to_string(model) + " not worn by " + id);
        continue;
      }
      ++worn;
    }
    s.Tap(detail + "/BoardInfoHero/BtnClose");
    // The next kind's OpenDetail must not find this one, so the closing is waited for, up to 2
    // seconds.
    s.StepUntil([] { return OpenDetail() == nullptr; }, 2);
  }
  gk::Destroy(holder);
  s.Tap(std::string(kHeroList) + "/Board/BtnBack");
  s.StepUntil([&] { return s.Find(kHeroList) == nullptr; }, 2);
  gk::LogInfo("stagerunner: items worn " + std::to_string(worn));
  return worn;
}

bool EnterStage(gk::GameSession& s, int stage, int mode, const Profile& profile, const Plan& plan) {
  // Comes first because EquipProfile reads the unlocks and hero records that it sets.
  GiveProgress(stage, mode, profile);
  // A negative itemLevel means a profile without equipment, and the hero screen is left out.
  if (profile.itemLevel >= 0 && EquipProfile(s, profile, plan) < 0) return false;
  // The battle draws from the run's seed whatever the screens before it drew, so that a change of
  // the profile's menu steps changes a battle only through what the player has.
  gk::Random::InitState(s.options().seed);
  gridkeep::BattleLaunch launch;
  launch.stage = stage;
  launch.mode = mode;
  if (!gridkeep::EnterBattle(s, launch)) return false;
  if (!s.StepUntil([&] { return s.SceneName() == "GamePlay"; }, 10)) return false;
  s.StepFrames(2);
  return gk::FindObjectOfType<UIGamePlayController>() != nullptr;
}

// Plays one stage from boot to result. If the stage cannot be entered, the result keeps its
// defaults and reads as unfinished.
RunResult RunStage(const RunOptions& o) {
  const auto wall0 = std::chrono::steady_clock::now();
  RunResult r;
  r.stage = o.stage;
  r.mode = o.mode;
  Plan plan = o.plan;
  // A row in the plan table wins over the plan passed in, which then serves only stages without a
  // row.
  if (o.usePlanTable)
    if (auto it = StagePlans().find({o.stage, o.mode}); it != StagePlans().end()) plan = it->second;
  const bool scratch = o.dataDir.empty();
  const std::filesystem::path dir = scratch ? ScratchFolder(o.stage) : o.dataDir;
  if (scratch) std::filesystem::remove_all(dir);
  {
    gk::GameSession s(HeadlessSession(dir, o.seed));
    // Without a given chapter, twelve stages make one: stage 26 belongs to chapter 2.
    const int chapter = o.chapter >= 0 ? o.chapter : o.stage / 12;
    if (s.booted() && s.StepUntil([] { return MenuController::startupDone; }, 10) &&
        EnterStage(s, o.stage, o.mode, ProfileFor(chapter), plan)) {
      auto* ui = gk::FindObjectOfType<UIGamePlayController>();
      Player player(s, ui, plan, o.stage);
      s.Tap("Canvas/BtnSpeed");  // 2.5x
      s.Tap("CanvasWorld/StartWave");
      const double t0 = gk::Time::time;
      const auto battle0 = std::chrono::steady_clock::now();
      // A battle held at time scale 0 (a dialog waiting for a tap) still ends the run: the steps are
      // counted too, at most those of the whole game time at speed 1.
      const long maxSteps = static_cast<long>(o.maxGameSeconds / kStep);
      for (long step = 0; step < maxSteps && gk::Time::time - t0 < o.maxGameSeconds; ++step) {
        s.StepSeconds(kStep);
        // The results are looked for before the player acts, so no touch lands on a result board.
        if (gk::FindObjectOfType<SystemWin>() != nullptr) {
          r.finished = r.won = true;
          break;
        }
        if (gk::FindObjectOfType<SystemLose>() != nullptr) {
          r.finished = true;
          break;
        }
        player.Act(r);
      }
      r.battleWallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - battle0).count();
      r.gameSeconds = gk::Time::time - t0;
      // These figures come from objects of the running battle and have to be read before the block
      // ends and the session with it.
      r.hearts = ui->heart;
      r.coins = GameManager::totalCoinStage;
      if (ui->spawnEnemies) r.waves = ui->spawnEnemies->countWave + 1;  // the wave reached, from 1
      if (ui->stageInfo) r.wavesTotal = ui->stageInfo->wave;
      const auto& stars = o.mode == 0 ? GameManager::key_star : GameManager::key_starHard;
      // The stars come from the record of the mode that was played, and only for a win, since an
      // earlier result may already stand there.
      if (r.won && o.stage < static_cast<int>(stars.size())) r.stars = stars[static_cast<size_t>(o.stage)];
    } else {
      gk::LogError("stagerunner: stage " + std::to_string(o.stage) + " could not be entered");
    }
  }
  // The session has ended with the block above, so nothing of it writes to the folder any more.
  if (scratch) std::filesystem::remove_all(dir);
  // Covers boot, menus and shutdown as well, while battleWallSeconds covers the battle loop alone.
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  return r;
}

}  // namespace stagerunner
