/*
 * Runs one arena match by driving the real game rather than modelling it. RunMatch prepares a data
 * folder, puts canned replies in place of the network, boots a session and hands over to
 * PlayMatch, which calls SetUpMatch to write both sides into static fields of GameManager and
 * DataController, loads the arena scene and ticks it frame by frame. Round results arrive through
 * the UIArena::onRoundDecided callback, and a ClearArena object in the scene marks the end.
 * Because that state is static, matches in one process must run one after another.
 */
#include "tools/arenarunner/ArenaRunner.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include "arena/lobby/ArenaPaths.h"
#include "arena/scene/ClearArena.h"
#include "arena/scene/UIArena.h"
#include "arena/service/ArenaRecords.h"
#include "arena/service/ArenaService.h"
#include "arena/service/ArenaSnapshot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/net/Http.h"
#include "platform/render/Backend.h"
#include "platform/testing/GameSession.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/GetDataEnemiesArenaServer.h"
#include "state/scenes/MenuController.h"
#include "tools/stagerunner/StageRunner.h"

namespace arenarunner {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kRoundShotFrame = 270;   // 4.5 s into the first round: the fight is on
constexpr int kResultShotFrames = 60;
constexpr int kStandInPoints = 10;
constexpr int kStartPoints = 1000;  // both sides' standing before the match

// A small generator of its own, so a bot does not depend on what the game drew before.
struct Draw {
  uint64_t state;
  int Range(int lo, int hiExclusive) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift keeps the upper 31 bits, so the value stays non-negative as an int and the weak
    // low bits of this kind of generator go unused. hiExclusive must be greater than lo: equal
    // bounds would divide by zero.
    return lo + static_cast<int>((state >> 33) % static_cast<uint64_t>(hiExclusive - lo));
  }
};

// The process id separates runs going on side by side, the counter separates matches within one
// process.
std::filesystem::path ScratchFolder() {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("gk-arenarunner-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

std::string Round::Line() const {
  char buf[96];
  // Rounds are stored from 0 and shown from 1, and seconds are cut, not rounded: 23.9 prints as
  // 23.
  std::snprintf(buf, sizeof buf, "round %d: %s at %d s, survivors %d-%d", round + 1, won ? "won" : "lost",
                static_cast<int>(seconds), survivors0, survivors1);
  return buf;
}

std::string MatchResult::Lines() const {
  std::string out;
  for (const Round& r : rounds) out += r.Line() + "\n";
  out += finished ? (won ? "match: won\n" : "match: lost\n") : "match: unfinished\n";
  return out;
}

UserArenaData Bot(uint64_t seed, int which) {
  // The draws below share one state, so adding or reordering a Range call changes the bots that a
  // given seed yields. For seed 1 the two sides start from 2654435762 and 2654435859.
  Draw d{seed * 2654435761ULL + static_cast<uint64_t>(which) * 97 + 1};
  UserArenaData u;
  u.nickName = "Bot" + std::to_string(seed) + (which == 0 ? "A" : "B");
  u.avatar = 0;
  u.idDragonBattle = d.Range(0, ArenaSnapshot::kDragonKinds);
  auto dragon = std::make_shared<DragonInfo>();
  dragon->type = u.idDragonBattle;
  dragon->star = d.Range(0, 5);
  dragon->level = d.Range(1, 20);
  dragon->isUnlock = 1;
  u.ListDragonInfo.push_back(dragon);
  std::vector<int>* teams[] = {&u.idHeroesBattleArena1, &u.idHeroesBattleArena2, &u.idHeroesBattleArena3};
  // Shared by the three teams: a hero drawn again, in the same team or a later one, fills its slot
  // but gets no second record in ListHeroInfo.
  std::vector<bool> have(ArenaSnapshot::kHeroIds, false);
  for (std::vector<int>* team : teams) {
    team->assign(ArenaSnapshot::kSlots, -1);
    const int count = d.Range(3, ArenaSnapshot::kMaxHeroes + 1);
    for (int n = 0; n < count; ++n) {
      // A taken slot moves the hero on to the next one, from the last back to 0. The walk ends
      // because a free slot remains, which needs kMaxHeroes to be no larger than kSlots.
      int slot = d.Range(0, ArenaSnapshot::kSlots);
      while ((*team)[static_cast<size_t>(slot)] != -1) slot = (slot + 1) % ArenaSnapshot::kSlots;
      const int id = d.Range(0, ArenaSnapshot::kHeroIds);
      (*team)[static_cast<size_t>(slot)] = id;
      if (have[static_cast<size_t>(id)]) continue;
      have[static_cast<size_t>(id)] = true;
      int family = 0, kind = 0;
      ArenaSnapshot::FamilyKind(id, &family, &kind);
      auto h = std::make_shared<HeroInfo>();
      h->id = id;
      h->typeClass = family;
      h->typeInClass = kind;
      h->tier = 2;
      h->star = d.Range(0, 6);
      h->level = d.Range(1, 31);
      h->isUnlock = 1;
      // A braced list is evaluated from left to right, so the three draws come in a fixed order.
      // The first skill starts at 1, the other two may be 0.
      h->levelSkill = {d.Range(1, 4), d.Range(0, 4), d.Range(0, 4)};
      u.ListHeroInfo.push_back(h);
    }
  }
  return u;
}

void SetUpMatch(const UserArenaData& a, const UserArenaData& b) {
  UserArenaData mine = a, theirs = b;
  // A failed check only logs a warning; the match is still set up and played.
  if (!ArenaSnapshot::Sanitize(mine, "A")) gk::LogWarning("arenarunner: side A has an empty team");
  if (!ArenaSnapshot::Sanitize(theirs, "B")) gk::LogWarning("arenarunner: side B has an empty team");
  // Side A is the player: its teams and records stand in the player's place.
  GameManager::nickName = mine.nickName;
  GameManager::avatar = mine.avatar;
  GameManager::idDragonBattle = mine.idDragonBattle;
  GameManager::idHeroesBattleArena1 = mine.idHeroesBattleArena1;
  GameManager::idHeroesBattleArena2 = mine.idHeroesBattleArena2;
  GameManager::idHeroesBattleArena3 = mine.idHeroesBattleArena3;
  DataController::ListHeroInfo = mine.ListHeroInfo;
  DataController::ItemBags = mine.ItemBags;
  DataController::ListDragonInfo = mine.ListDragonInfo;
  auto competitor = std::make_shared<GetDataEnemiesArenaServer>();
  competitor->userData = theirs;
  competitor->userName = theirs.nickName;
  DataController::DataCompetitor = competitor;
  GameManager::pointTeam0 = kStartPoints;
  GameManager::pointTeam1 = kStartPoints;
  GameManager::roundArena = 0;
  // One entry for each of the three rounds, -1 while a round has no result.
  GameManager::loseWinArena = std::vector<int>(3, -1);
}

MatchResult PlayMatch(const UserArenaData& a, const UserArenaData& b, uint64_t seed, float maxGameSeconds,
                      const std::filesystem::path& shots) {
  MatchResult m;
  SetUpMatch(a, b);
  const auto wall0 = std::chrono::steady_clock::now();
  const double t0 = gk::Time::time;
  gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
  // With 400 s at 60 frames a second this is about 24000 frames, the bound that ends a match whose
  // result does not open.
  const long maxFrames = static_cast<long>(maxGameSeconds / kFrame);
  const bool windowed = gk::DisplayIsWindowed();
  auto frame = [&] {
    if (windowed) gk::PumpEvents();
    gk::Engine::Tick(kFrame);
    if (windowed) gk::PresentFrame();
  };
  // The scene in place (a previous match's round, whose fighters go on acting behind its result)
  // runs the frame at whose end the load takes effect: the match's seed and report start after it,
  // so nothing that scene does reaches this match.
  frame();
  gk::Random::InitState(seed);
  gk::Engine::RestartFixedSteps();
  UIArena::onRoundDecided = [&m](const UIArena::RoundReport& r) {
    m.rounds.push_back({r.round, r.won, r.seconds, r.survivors0, r.survivors1});
  };
  for (long f = 0; f < maxFrames; ++f) {
    frame();
    // Taken before the check for the result; a match that ends sooner than this frame leaves no
    // round picture.
    if (!shots.empty() && f == kRoundShotFrame) gk::WriteScreenshot(shots / "round.png");
    if (gk::FindObjectOfType<ClearArena>() != nullptr) {
      m.finished = true;
      break;
    }
  }
  if (m.finished && !shots.empty()) {
    for (int f = 0; f < kResultShotFrames; ++f) frame();  // the reply, the banner and the glow
    gk::WriteScreenshot(shots / "result.png");
  }
  // Both clocks were read before the scene load, so the two figures include the load frame and,
  // with pictures, the extra result frames.
  m.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  m.gameSeconds = gk::Time::time - t0;
  // The callback holds a reference to the local m. A round decided later in the still running
  // scene would otherwise write into a result that is gone.
  UIArena::onRoundDecided = nullptr;
  int wins = 0;
  for (const Round& r : m.rounds) wins += r.won ? 1 : 0;
  // Best of three: won, lost, won counts 2 and wins the match, while two wins without the result
  // pop-up do not.
  m.won = m.finished && wins >= 2;
  return m;
}

MatchResult RunMatch(const UserArenaData& a, const UserArenaData& b, uint64_t seed, const std::filesystem::path& dataDir,
                     const std::filesystem::path& shots) {
  const bool scratch = dataDir.empty();
  const std::filesystem::path dir = scratch ? ScratchFolder() : dataDir;
  // A folder left behind under the same name must not carry its saved data into this match.
  if (scratch) std::filesystem::remove_all(dir);
  MatchResult m;
  {
    // No service: a stand-in answers the result with a change of kStandInPoints, and anything else
    // with a failure.
    gk::FakeHttpTransport* fake = gk::FakeHttpTransport::Install();
    fake->ScriptAlways(ArenaService::kResult, gk::FakeHttpTransport::Text(std::to_string(kStandInPoints)));
    fake->ScriptAlways("", gk::FakeHttpTransport::Failure("arenarunner: no service"));
    // The session lives in this block so that it is gone before the transport is reset and the
    // scratch folder deleted below.
    gk::GameSession s(stagerunner::HeadlessSession(dir, seed));
    if (s.booted() && s.StepUntil([] { return MenuController::startupDone; }, 10)) {
      m = PlayMatch(a, b, seed, 400, shots);
    } else {
      // m keeps its defaults on this path, so the caller sees an unfinished match without rounds.
      gk::LogError("arenarunner: the game did not start");
    }
  }
  gk::Http::SetTransport(nullptr);
  if (scratch) std::filesystem::remove_all(dir);
  return m;
}

bool ReadSnapshot(const std::string& json, UserArenaData* out, std::string* error) {
  std::optional<UserArenaData> d = ArenaRecords::Read<UserArenaData>(json, error);
  // On failure *out keeps the value the caller put there.
  if (!d) return false;
  *out = std::move(*d);
  return true;
}

}  // namespace arenarunner
