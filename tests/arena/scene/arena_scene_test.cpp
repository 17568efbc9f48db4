// The arena battle scene: the rounds and their decisions, the clock, deaths, the empty side,
// pause and retreat, the spawned sides, the dragon of a pike hero, and a match replayed from the
// same snapshots and seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "arena/scene/ClearArena.h"
#include "arena/scene/UIArena.h"
#include "battle/results/ResultsContent.h"
#include "enemies/EnemyUnits.h"
#include "heroes/allies/AlliesArena.h"
#include "heroes/archer/ArcherArena.h"
#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/dragon/DragonUnits.h"
#include "heroes/priest/PriestWolf.h"
#include "heroes/units/HeroUnits.h"
#include "heroes/units/UnitTable.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "state/stats/SetDataDragon.h"
#include "tests/arena/arena_support.h"
#include "tests/battle/heroes/dragon/DragonAttackCounter.h"
#include "tools/arenarunner/ArenaRunner.h"

namespace {

using namespace arenatest;

class ArenaScene : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    if (!gk::Templates::Exists(arena_units::FighterTemplate(0))) arena_units::RegisterAll();
    mine = arenarunner::Bot(5, 0);
    theirs = arenarunner::Bot(5, 1);
  }
  void TearDown() override {
    gk::Time::timeScale = 1;
    GameManager::isStop = false;
    ArenaTest::TearDown();
  }
  // The match set up as the lobby leaves it, and round `round` loaded; `still`: nobody acts.
  UIArena* Load(int round = 0, bool still = true) {
    arenarunner::SetUpMatch(mine, theirs);
    GameManager::roundArena = round;
    gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
    Frames(2);
    GameManager::isStop = still;
    return Arena();
  }
  static UIArena* Arena() { return gk::FindObjectOfType<UIArena>(); }
  static void Seconds(float s) { gk::Engine::StepSeconds(s); }
  static void KillSide(int team) {
    const std::vector<gk::Ref<HeroesArena>> side = arena_teams::List(team);  // a death takes it off the list
    for (const auto& f : side)
      if (HeroesArena* h = f.Get()) h->get_hit(1e9f, true);
  }
  static int Count(const std::vector<int>& team) {
    int n = 0;
    for (int id : team) n += id >= 0 ? 1 : 0;
    return n;
  }
  // Every team of `u` made of archers (`ids` on slots 0..), each with a record with every skill
  // learnt, so the hunters bring their companions and bears.
  static void Archers(UserArenaData& u, const std::vector<int>& ids) {
    for (std::vector<int>* team : {&u.idHeroesBattleArena1, &u.idHeroesBattleArena2, &u.idHeroesBattleArena3}) {
      team->assign(9, -1);
      for (size_t i = 0; i < ids.size(); ++i) (*team)[i] = ids[i];
    }
    for (int id : ids) {
      bool have = false;
      for (const auto& h : u.ListHeroInfo) have = have || h->id == id;
      if (!have) u.ListHeroInfo.push_back(HeroInfo::Create(id, 1, id - 5, 2, 3, 20, 0, 1, {3, 3, 3}));
      for (const auto& h : u.ListHeroInfo)
        if (h->id == id) h->levelSkill = {3, 3, 3};
    }
  }
  UserArenaData mine, theirs;
};

// [SECTION] Rounds and the match

TEST_F(ArenaScene, RoundSequencesOpenTheResultAfterTwoWinsOrTwoLosses) {
  struct Case {
    std::string rounds;  // W won, L lost
    const char* popup;
    int victory;
  };
  const Case cases[] = {{"WLW", "systemWinArena", 1}, {"LL", "systemLoseArena", 0}, {"WW", "systemWinArena", 1},
                        {"LWL", "systemLoseArena", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rounds);
    Load();
    for (size_t r = 0; r < c.rounds.size(); ++r) {
      UIArena* a = Arena();
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(GameManager::roundArena, static_cast<int>(r));
      EXPECT_EQ(gk::FindObjectOfType<ClearArena>(), nullptr);
      if (c.rounds[r] == 'W') {
        a->WinRoundArena();
      } else {
        a->LoseRoundArena();
      }
      EXPECT_EQ(GameManager::loseWinArena[r], c.rounds[r] == 'W' ? 0 : 1);
      Frames(2);
    }
    ClearArena* result = gk::FindObjectOfType<ClearArena>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->gameObject()->name, c.popup);
    EXPECT_EQ(result->victory, c.victory);
    EXPECT_EQ(GameManager::roundArena, static_cast<int>(c.rounds.size()) - 1);
    EXPECT_FALSE(GameManager::isStartGame);  // the fighters behind the pop-up stop
  }
}

TEST_F(ArenaScene, TheClockReads0130ThenStartsAt0129AndTheTimeOutLosesTheRound) {
  UIArena* a = Load();
  ASSERT_NE(a, nullptr);
  Seconds(1);
  EXPECT_EQ(a->textTime->text, "01:30");
  EXPECT_FALSE(GameManager::isStartGame);
  Seconds(2.05f);
  EXPECT_TRUE(GameManager::isStartGame);
  EXPECT_EQ(a->textTime->text, "01:29");
  Seconds(88.5f);
  EXPECT_EQ(a->timeBattle, 1);
  EXPECT_FALSE(a->isWinLose);
  Seconds(0.6f);  // the last tick
  a = Arena();
  EXPECT_EQ(GameManager::loseWinArena[0], 1);  // lost on time, whatever the health
  EXPECT_EQ(GameManager::roundArena, 1);       // and the next round loaded
  EXPECT_EQ(UIArena::Clock(0), "00:00");
  EXPECT_EQ(UIArena::Clock(90), "01:30");
  EXPECT_EQ(UIArena::Clock(3599), "59:59");
}

TEST_F(ArenaScene, ADecidedRoundStaysDecided) {
  UIArena* a = Load();
  Seconds(3 + 88.5f);
  ASSERT_EQ(a->timeBattle, 1);
  KillSide(1);  // one frame before the time-out
  EXPECT_TRUE(a->isWinLose);
  EXPECT_EQ(GameManager::loseWinArena[0], 0);
  a->Tick();  // the time-out, a wipe of the other side and a retreat come too late
  KillSide(0);
  a->OnclickOKRetreat();
  EXPECT_EQ(GameManager::loseWinArena[0], 0);
  EXPECT_EQ(GameManager::speed, 0);
  Frames(2);
  EXPECT_EQ(GameManager::roundArena, 1);
  EXPECT_EQ(GameManager::loseWinArena[1], -1);
}

TEST_F(ArenaScene, DeathsTakeFightersOffTheirListsAndTheLastOneDecides) {
  UIArena* a = Load();
  Seconds(3.1f);
  std::vector<gk::Ref<HeroesArena>> enemies = GameManager::ArenaEnemies;
  ASSERT_GE(enemies.size(), 2u);
  enemies[0]->get_hit(1e9f, true);
  EXPECT_EQ(GameManager::ArenaEnemies.size(), enemies.size() - 1);
  EXPECT_FALSE(a->isWinLose);
  KillSide(0);
  EXPECT_TRUE(a->isWinLose);
  EXPECT_EQ(GameManager::loseWinArena[0], 1);
}

// Companions and bears stand in no list: their deaths decide nothing, and a side whose listed
// fighters are all dead has lost (the hunter takes its companions and bear along when it dies).
TEST_F(ArenaScene, CompanionsAndBearsNeverDecideARound) {
  Archers(mine, {6, 8});
  UIArena* a = Load(0, false);
  Seconds(3.1f);
  auto companions = gk::FindObjectsOfType<SupportHunter1Arena>();
  ASSERT_FALSE(companions.empty());
  EXPECT_FALSE(gk::FindObjectsOfType<SupportHunter3Arena>().empty());
  EXPECT_EQ(GameManager::ArenaHeroes.size(), 2u);
  for (SupportHunter1Arena* c : companions) c->get_hit(1e9f, true);
  EXPECT_FALSE(a->isWinLose);
  EXPECT_EQ(GameManager::ArenaHeroes.size(), 2u);
  KillSide(0);
  EXPECT_TRUE(a->isWinLose);
  EXPECT_EQ(GameManager::loseWinArena[0], 1);
  Frames(1);
  EXPECT_TRUE(gk::FindObjectsOfType<SupportHunter2Arena>().empty());
  EXPECT_TRUE(gk::FindObjectsOfType<SupportHunter3Arena>().empty());
}

TEST_F(ArenaScene, AnEmptyCompetitorTeamIsWonWhenTheSidesHaveSlidIn) {
  theirs.idHeroesBattleArena1.assign(9, -1);
  UIArena* a = Load();
  Seconds(1.9f);
  EXPECT_FALSE(a->isWinLose);
  EXPECT_TRUE(GameManager::ArenaEnemies.empty());
  Seconds(0.2f);
  EXPECT_EQ(GameManager::loseWinArena[0], 0);
  EXPECT_FALSE(GameManager::isStartGame);  // before the fight began
  Frames(2);
  EXPECT_EQ(GameManager::roundArena, 1);
}

TEST_F(ArenaScene, PauseStopsTheClockAndARetreatLosesOnlyThisRound) {
  UIArena* a = Load();
  Seconds(5.1f);
  const int left = a->timeBattle;
  a->OnclickPause();
  EXPECT_TRUE(a->systemPause->activeSelf());
  EXPECT_EQ(gk::Time::timeScale, 0);
  EXPECT_EQ(GameManager::speed, 0);
  Seconds(4);
  EXPECT_EQ(a->timeBattle, left);
  a->OnclickContinue();
  EXPECT_FALSE(a->systemPause->activeSelf());
  EXPECT_EQ(gk::Time::timeScale, 1);
  EXPECT_EQ(GameManager::speed, UIArena::kWalkSpeed);

  a->OnclickPause();
  a->OnclickRetreat();
  EXPECT_TRUE(a->UISurrender->activeSelf());
  a->OnclickCancelRetreat();
  EXPECT_FALSE(a->UISurrender->activeSelf());
  EXPECT_FALSE(a->isWinLose);
  a->OnclickRetreat();
  a->OnclickOKRetreat();
  EXPECT_FALSE(a->systemPause->activeSelf());
  EXPECT_EQ(GameManager::loseWinArena[0], 1);
  Frames(2);
  a = Arena();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GameManager::roundArena, 1);
  EXPECT_EQ(a->timeBattle, UIArena::kRoundSeconds);
  EXPECT_EQ(gk::Time::timeScale, 1);
  EXPECT_EQ(a->textRound->text, "2");
}

// [SECTION] The sides

TEST_F(ArenaScene, BothTeamsOfTheRoundStandOnTheirSlotsWithTheirHeaders) {
  mine.nickName = "<b>Me</b>";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    UIArena* a = Load(round);
    ASSERT_NE(a, nullptr);
    Seconds(2.1f);  // after the intro
    const std::vector<int>* ours[] = {&mine.idHeroesBattleArena1, &mine.idHeroesBattleArena2, &mine.idHeroesBattleArena3};
    const std::vector<int>* others[] = {&theirs.idHeroesBattleArena1, &theirs.idHeroesBattleArena2,
                                        &theirs.idHeroesBattleArena3};
    EXPECT_EQ(static_cast<int>(GameManager::ArenaHeroes.size()), Count(*ours[round]));
    EXPECT_EQ(static_cast<int>(GameManager::ArenaEnemies.size()), Count(*others[round]));
    EXPECT_EQ(a->textRound->text, std::to_string(round + 1));
    EXPECT_EQ(a->textNickNameTeam0->text, "<b>Me</b>");
    EXPECT_FALSE(a->textNickNameTeam0->supportRichText);
    EXPECT_EQ(a->textNickNameTeam1->text, theirs.nickName);
    EXPECT_EQ(a->blackPanel.Get(), nullptr);
    EXPECT_NEAR(a->bgTeam0->transform().localPosition.x, -UIArena::kSideX, 1e-4);
    EXPECT_NEAR(a->bgTeam1->transform().localPosition.x, UIArena::kSideX, 1e-4);
    for (int team = 0; team < 2; ++team)
      for (const auto& f : arena_teams::List(team)) {
        ASSERT_NE(f.Get(), nullptr);
        EXPECT_EQ(f->teamID, team);
        EXPECT_EQ(f->transform().parent(), &(team == 0 ? a->bgTeam0 : a->bgTeam1)->transform());
        EXPECT_GT(f->currentHealth, 0);
        // On its side of the field, on one of the side's slots.
        const gk::Vector3 p = f->transform().position();
        EXPECT_TRUE(team == 0 ? p.x < 0 : p.x > 0);
        bool onSlot = false;
        for (const auto& s : team == 0 ? a->posTeam0 : a->posTeam1)
          onSlot = onSlot || ((s->transform().position() - p).magnitude() < 1e-3f);
        EXPECT_TRUE(onSlot);
      }
  }
}

TEST_F(ArenaScene, APikeHeroWithoutItsDragonFightsAlone) {
  UIArena* a = Load();
  ASSERT_FALSE(GameManager::ArenaEnemies.empty());
  HeroesArena* pike = GameManager::ArenaEnemies.front().Get();
  // The competitor's dragon list lacks its chosen kind.
  DataController::DataCompetitor->userData.ListDragonInfo.clear();
  EXPECT_EQ(a->InstanceDragon(pike, 1), nullptr);
  // The record is there but no template of its kind at or below its star.
  auto d = std::make_shared<DragonInfo>();
  d->type = DataController::DataCompetitor->userData.idDragonBattle;
  d->star = 1;
  DataController::DataCompetitor->userData.ListDragonInfo.push_back(d);
  ASSERT_FALSE(gk::Templates::Exists(UIArena::DragonTemplate(d->type, 0)));
  EXPECT_EQ(a->InstanceDragon(pike, 1), nullptr);
  EXPECT_EQ(UIArena::DragonTemplate(4, 3), "DragonsArena/MagicDragonArena3");
  EXPECT_EQ(UIArena::DragonTemplate(5, 0), "");
}

// The dragons' templates and everything they create (the fixture has the fighters' only).
void RegisterDragons() {
  hero_units::RegisterAll();
  dragon_units::RegisterAll();
  RegisterEnemies();
  RegisterResults();
}

TEST_F(ArenaScene, ThePikeHerosDragonStandsBesideItSetUpFromItsSidesRecord) {
  UIArena* a = Load();
  RegisterDragons();
  struct Case {
    int kind, star;
    const char* removed;  // a template taken away first
    const char* expected;
  };
  const Case cases[] = {
      {3, 2, nullptr, "FireDragonArena2"},
      {1, 4, "DragonsArena/FrostDragonArena4", "FrostDragonArena3"},  // the highest below
      {7, 3, nullptr, "WhiteDragonArena3"},                           // an unknown kind flies as white
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    HeroesArena* pike = GameManager::ArenaEnemies.front().Get();
    ASSERT_NE(pike, nullptr);
    if (c.removed != nullptr) gk::Templates::Remove(c.removed);
    auto& competitor = DataController::DataCompetitor->userData;
    competitor.idDragonBattle = c.kind;
    auto record = std::make_shared<DragonInfo>();
    record->type = c.kind;
    record->star = c.star;
    record->level = 5;
    competitor.ListDragonInfo = {record};
    gk::LogCapture log;
    gk::GameObject* go = a->InstanceDragon(pike, 1);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, c.expected);
    EXPECT_EQ(log.Count(gk::LogLevel::Warning), c.removed != nullptr || c.kind > 4 ? 1 : 0);
    auto* dragon = go->GetComponent<DragonArena>();
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->teamID, 1);
    EXPECT_EQ(dragon->heroPike.Get(), pike);
    EXPECT_EQ(dragon->_UIArenaCon.Get(), a);
    EXPECT_EQ(dragon->stars, c.star);
    EXPECT_FLOAT_EQ(dragon->damage, a->setDataDragon->sumAtk);
    EXPECT_FLOAT_EQ(dragon->radius, a->setDataDragon->radius);
    EXPECT_GT(dragon->damage, 0);
    EXPECT_EQ(go->transform().parent(), &pike->transform());
    const gk::Vector3 off = go->transform().position() - pike->transform().position();
    EXPECT_NEAR(off.x, 0.45f, 1e-4);
    EXPECT_NEAR(off.y, 0.4f, 1e-4);
    // It goes with its pike hero.
    pike->get_hit(1e9f, true);
    Frames(1);
    EXPECT_EQ(gk::FindObjectsOfType<DragonArena>().size(), 0u);
  }
}

// Every sprite on an object and under it draws in side `team`'s arena colour; false when there is none.
bool DrawsAsSide(const gk::GameObject& go, int team) {
  const gk::TeamSide want = team == 0 ? gk::TeamSide::Team1 : gk::TeamSide::Team2;
  auto sprites = go.GetComponentsInChildren<gk::SpriteRenderer>(true);
  bool all = !sprites.empty();
  for (const auto* sr : sprites) all = all && sr->team == want;
  return all;
}

TEST_F(ArenaScene, FightersTheirShotsAndDragonsDrawInTheirSidesColour) {
  Archers(mine, {5, 6, 7, 8, 9});
  Archers(theirs, {9, 8, 7, 6, 5});
  UIArena* a = Load(0, false);
  ASSERT_NE(a, nullptr);
  int shots[2] = {0, 0};
  for (int step = 0; step < 60 && (shots[0] == 0 || shots[1] == 0); ++step) {
    Seconds(0.1f);
    for (auto* b : gk::FindObjectsOfType<BulletHeroesArena>()) {
      ASSERT_TRUE(b->teamID == 0 || b->teamID == 1);
      EXPECT_TRUE(DrawsAsSide(*b->gameObject(), b->teamID)) << b->gameObject()->name;
      ++shots[b->teamID];
    }
  }
  EXPECT_GT(shots[0], 0) << "side 0 shot";
  EXPECT_GT(shots[1], 0) << "side 1 shot";
  for (int team = 0; team < 2; ++team) {
    ASSERT_FALSE(arena_teams::List(team).empty());
    for (const auto& f : arena_teams::List(team))
      if (f.Get() != nullptr) EXPECT_TRUE(DrawsAsSide(*f->gameObject(), team)) << f->gameObject()->name;
  }
  // The competitor's dragon beside its pike hero.
  RegisterDragons();
  HeroesArena* pike = arena_teams::List(1).front().Get();
  ASSERT_NE(pike, nullptr);
  auto& competitor = DataController::DataCompetitor->userData;
  competitor.idDragonBattle = 3;
  competitor.ListDragonInfo = {DragonInfo::Create(3, 3, 2, 0, 10, 0, 1)};
  gk::GameObject* dragon = a->InstanceDragon(pike, 1);
  ASSERT_NE(dragon, nullptr);
  EXPECT_TRUE(DrawsAsSide(*dragon, 1));
}

// On the pike hero's template: at its start it asks the scene for its side's dragon as the pike
// hero does (unless the pike already brought it) and counts the dragons and their attacks.
struct DragonCount {
  int dragons = 0;
  int attacks = 0;
};

class DragonCaller : public gk::Component {
 public:
  DragonCount* count = nullptr;
  void Start() override {
    auto* f = gameObject()->GetComponent<HeroesArena>();
    ArenaField* field = f != nullptr ? f->_UIArena.Get() : nullptr;
    // A pike hero that brings its dragon itself has it by now; for a stand-in the caller asks.
    auto* own = gameObject()->GetComponentInChildren<DragonArena>();
    gk::GameObject* go = own != nullptr ? own->gameObject() : (field != nullptr ? field->InstanceDragon(f, f->teamID) : nullptr);
    if (go == nullptr) return;
    ++count->dragons;
    DragonAttackCounter::On(go, &count->attacks);
  }
};

TEST_F(ArenaScene, PikeHeroesDragonsFightInAHeadlessMatchThatReplaysTheSame) {
  RegisterDragons();
  static constexpr int kPike = 30;
  const std::string path = arena_units::FighterTemplate(kPike);
  // Its row, in whichever of the fighter tables holds it.
  auto tables = std::make_shared<std::vector<UnitTable>>(UnitTable::LoadAll("units", "arena_heroes"));
  const UnitRow* row = nullptr;
  for (const UnitTable& t : *tables)
    if (row == nullptr) row = t.Find(path);
  ASSERT_NE(row, nullptr);
  DragonCount count;
  gk::Templates::Replace(path, [tables, row, &count](gk::GameObject& root) {
    arena_units::BuildFighter(root, *row);
    root.AddComponent<DragonCaller>()->count = &count;
  });
  // Both sides field the pike hero in every team, with a three-star dragon of their own kind.
  auto withPike = [](UserArenaData u, int kind) {
    for (std::vector<int>* team : {&u.idHeroesBattleArena1, &u.idHeroesBattleArena2, &u.idHeroesBattleArena3}) {
      std::replace(team->begin(), team->end(), kPike, -1);
      (*team)[4] = kPike;
      int n = static_cast<int>(std::count_if(team->begin(), team->end(), [](int id) { return id >= 0; }));
      for (size_t slot = 0; slot < team->size() && n > 5; ++slot)  // at most five heroes a team
        if (slot != 4 && (*team)[slot] >= 0) {
          (*team)[slot] = -1;
          --n;
        }
    }
    std::erase_if(u.ListHeroInfo, [](const auto& h) { return h->id == kPike; });
    u.ListHeroInfo.push_back(HeroInfo::Create(kPike, 5, 5, 2, 3, 20, 0, 1, {2, 2, 2}));
    u.idDragonBattle = kind;
    u.ListDragonInfo = {DragonInfo::Create(kind, kind, 3, 0, 10, 0, 1)};
    return u;
  };
  gk::LogCapture log;
  const UserArenaData a = withPike(mine, 3), b = withPike(theirs, 2);
  const arenarunner::MatchResult first = arenarunner::PlayMatch(a, b, 11);
  const DragonCount once = count;
  count = {};
  const arenarunner::MatchResult again = arenarunner::PlayMatch(a, b, 11);
  ASSERT_TRUE(first.finished) << first.Lines();
  EXPECT_EQ(once.dragons, 2 * static_cast<int>(first.rounds.size())) << "a dragon a side a round";
  EXPECT_GT(once.attacks, 0);
  EXPECT_EQ(first.Lines(), again.Lines());
  EXPECT_EQ(first.rounds, again.rounds);
  EXPECT_EQ(once.dragons, count.dragons);
  EXPECT_EQ(once.attacks, count.attacks);
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

// [SECTION] A replayed match

TEST_F(ArenaScene, AMatchReplayedFromTheSameSnapshotsAndSeedGivesTheSameRounds) {
  const arenarunner::MatchResult first = arenarunner::PlayMatch(mine, theirs, 11);
  const arenarunner::MatchResult again = arenarunner::PlayMatch(mine, theirs, 11);
  ASSERT_TRUE(first.finished) << first.Lines();
  EXPECT_GE(first.rounds.size(), 2u);
  EXPECT_EQ(first.rounds, again.rounds) << first.Lines() << again.Lines();
  EXPECT_EQ(first.Lines(), again.Lines());
  // Every round ended on a side wiped out or on the clock, from the fight's start on.
  for (const arenarunner::Round& r : first.rounds) {
    EXPECT_GT(r.seconds, 3);
    EXPECT_TRUE(r.won ? r.survivors1 == 0 : (r.survivors0 == 0 || r.seconds >= 91)) << r.Line();
  }
  // The archers, the hunters' companions and bears replay alike too.
  UserArenaData a = arenarunner::Bot(7, 0), b = arenarunner::Bot(7, 1);
  Archers(a, {5, 6, 7, 8, 9});
  Archers(b, {9, 8, 7, 6, 5});
  const arenarunner::MatchResult archers = arenarunner::PlayMatch(a, b, 13);
  const arenarunner::MatchResult archersAgain = arenarunner::PlayMatch(a, b, 13);
  ASSERT_TRUE(archers.finished) << archers.Lines();
  EXPECT_EQ(archers.rounds, archersAgain.rounds) << archers.Lines() << archersAgain.Lines();
  // Other bots give another match.
  const arenarunner::MatchResult other = arenarunner::PlayMatch(arenarunner::Bot(6, 0), arenarunner::Bot(6, 1), 11);
  EXPECT_NE(first.Lines(), other.Lines());
}

// [SECTION] Soldiers and priests in a match

// Side A fields every soldier and priest kind in its first two teams (ids 0..4 and 15..19, all
// skills learnt), side B a bot.
UserArenaData SoldiersAndPriests() {
  UserArenaData u = arenarunner::Bot(9, 0);
  // Slots 0, 3 and 6 are the front column, 1, 4 and 7 the one behind it.
  u.idHeroesBattleArena1 = {0, 16, -1, 1, 19, -1, 2, -1, -1};
  u.idHeroesBattleArena2 = {4, 3, -1, 17, 15, -1, 18, -1, -1};
  u.idHeroesBattleArena3 = {0, 16, -1, 2, 19, -1, 3, 17, -1};
  u.ListHeroInfo.clear();
  for (int id : {0, 1, 2, 3, 4, 15, 16, 17, 18, 19})
    u.ListHeroInfo.push_back(HeroInfo::Create(id, id / 5, id % 5, 2, 3, 20, 0, 1, {3, 3, 3}));
  return u;
}

TEST_F(ArenaScene, SoldiersAndPriestsReplayAlikeAfterAnotherMatch) {
  const UserArenaData a = SoldiersAndPriests();
  const UserArenaData b = arenarunner::Bot(9, 1);
  const arenarunner::MatchResult first = arenarunner::PlayMatch(a, b, 4);
  arenarunner::PlayMatch(arenarunner::Bot(3, 0), arenarunner::Bot(3, 1), 5);  // another match between
  const arenarunner::MatchResult again = arenarunner::PlayMatch(a, b, 4);
  ASSERT_TRUE(first.finished) << first.Lines();
  EXPECT_EQ(first.rounds, again.rounds) << first.Lines() << again.Lines();
}

TEST_F(ArenaScene, EverySoldierAndPriestKindActsInAHeadlessMatchAgainstABot) {
  arenarunner::SetUpMatch(SoldiersAndPriests(), arenarunner::Bot(9, 1));
  gk::Random::InitState(4);
  gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
  // Per arena hero id of side A: its attack timer fired (or, for the wolf priest, which never
  // attacks on its timer, its lightning took a target or its totem healed).
  std::map<int, bool> acted;
  std::map<const HeroesArena*, float> lastTime;
  for (int f = 0; f < 400 * 60 && gk::FindObjectOfType<ClearArena>() == nullptr; ++f) {
    gk::Engine::Tick(1.0f / 60.0f);
    for (const auto& ref : GameManager::ArenaHeroes) {
      const HeroesArena* h = ref.Get();
      if (h == nullptr) continue;
      const int id = h->typeClass * 5 + h->typeInClass;
      bool& did = acted[id];
      auto it = lastTime.find(h);
      if (it != lastTime.end() && h->crrTime < it->second) did = true;
      lastTime[h] = h->crrTime;
      if (const auto* w = dynamic_cast<const PriestWolfArena*>(h)) did = did || w->target || w->tarBuff;
    }
  }
  ASSERT_NE(gk::FindObjectOfType<ClearArena>(), nullptr) << "the match ended";
  for (int id : {0, 1, 2, 3, 4, 15, 16, 17, 18, 19}) EXPECT_TRUE(acted[id]) << "arena hero " << id;
}

// The witches on both sides, each kind alone and the five together, every skill learnt: their
// summons, bombs, pillars, power timers and aura outlive no match, so a match replayed after
// another gives the same rounds to the frame.
TEST_F(ArenaScene, MatchesOfWitchesReplayedAfterAnotherGiveTheSameRounds) {
  auto witches = [](int which, int onlyKind) {
    UserArenaData u = arenarunner::Bot(5, which);
    u.idHeroesBattleArena1 = {10, -1, 11, -1, 12, -1, 13, -1, 14};
    u.idHeroesBattleArena2 = {-1, 14, -1, 13, -1, 12, -1, 11, -1};
    u.idHeroesBattleArena3 = {12, 14, -1, -1, 10, -1, -1, -1, -1};
    if (onlyKind >= 0)
      for (auto* team : {&u.idHeroesBattleArena1, &u.idHeroesBattleArena2, &u.idHeroesBattleArena3})
        for (int& id : *team)
          if (id >= 0) id = 10 + onlyKind;
    std::erase_if(u.ListHeroInfo, [](const auto& h) { return h->typeClass == 2; });
    for (int kind = 0; kind < 5; ++kind) {
      auto h = std::make_shared<HeroInfo>();
      h->id = 10 + kind;
      h->typeClass = 2;
      h->typeInClass = kind;
      h->tier = 2;
      h->star = 3;
      h->level = 12 + which * 3;
      h->isUnlock = 1;
      h->levelSkill = {3, 3, 3};
      u.ListHeroInfo.push_back(h);
    }
    return u;
  };
  for (int onlyKind : {-1, 0, 1, 2, 3, 4}) {
    SCOPED_TRACE(onlyKind);
    const UserArenaData a = witches(0, onlyKind), b = witches(1, onlyKind);
    const arenarunner::MatchResult first = arenarunner::PlayMatch(a, b, 13);
    arenarunner::PlayMatch(mine, theirs, 11);
    const arenarunner::MatchResult again = arenarunner::PlayMatch(a, b, 13);
    ASSERT_TRUE(first.finished) << first.Lines();
    EXPECT_EQ(first.Lines(), again.Lines());
    ASSERT_EQ(first.rounds.size(), again.rounds.size());
    for (size_t i = 0; i < first.rounds.size(); ++i)
      EXPECT_FLOAT_EQ(first.rounds[i].seconds, again.rounds[i].seconds) << first.rounds[i].Line();
  }
}

}  // namespace
