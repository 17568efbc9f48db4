// The wave spawner: kill gold and missions, wave timelines by path layout, boss entries, the win,
// the ship, stage 71's border, storms, summoned children and the end of an endless set.
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "battle/grid/Fog.h"
#include "state/events/EventKeys.h"
#include "enemies/movement/MovementStorm.h"
#include "platform/ui/Graphic.h"
#include "state/stats/SetDataEnemies.h"
#include "tests/battle/waves/battle_fixture.h"

using namespace wavestest;

namespace {

// Both fields stay -1 when a search finds nothing, so a caller must assert stage >= 0 before it
// makes a battle from the result.
struct WaveAt {
  int stage = -1;
  int wave = -1;
};

// The first non-last wave of a stage of layout `way` whose row satisfies `pred`.
WaveAt FindWave(int way, const std::function<bool(const IntTable1&)>& pred) {
  for (int stage = 0; stage < 84; ++stage) {
    auto info = DataController::GetInfoStageByID(stage);
    if (info == nullptr || info->way != way) continue;
    // The bound is the number of waves the battle really plays. With 3 waves the loop tries 0 and
    // 1 only, so a wave found here has a successor and an icon can follow it. A one-wave stage
    // offers no candidate.
    const int waves = WaveLookups::CampaignWavesToPlay(stage, info->wave);
    for (int w = 0; w + 1 < waves; ++w)
      if (auto e = WaveLookups::CampaignWave(stage, w); e && pred(*e->enemies)) return {stage, w};
  }
  return {};
}

// Tests whether a wave's row of enemy ids contains the id; the position and the number of
// occurrences do not matter.
bool Holds(const IntTable1& row, int id) { return std::ranges::find(row, id) != row.end(); }

// Enemies enter at the first waypoint of their path, which is what the entrance checks compare
// with. The path must not be empty, because its front is read unchecked.
gk::Vector3 Entry(const SpawnEnemies& s, const WaypointList& path) { return path.front()->transform().position(); }

// Compares x and y only, so two points that differ in depth alone count as the same place.
bool Near(gk::Vector3 a, gk::Vector3 b) { return gk::Vector2::Distance(a.xy(), b.xy()) < 1e-3f; }

}  // namespace

// [SECTION] Kill gold and missions

TEST_F(SpawnerTest, KillGoldByStageTalentAndMode) {
  struct Case {
    int stage;
    bool talent;
    bool endless;
    int gold;
  };
  // The talent adds a tenth to campaign gold and the fraction is dropped: 30 gives 33, 40 gives
  // 44, and 35 gives 38.5, expected as 38. The endless rows expect 18 with and without the talent.
  const Case cases[] = {{5, false, false, 30}, {9, false, false, 35}, {33, false, false, 40}, {5, true, false, 33},
                        {9, true, false, 38},  {33, true, false, 44}, {0, true, true, 18},   {0, false, true, 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " talent " << c.talent << " endless " << c.endless);
    // Written before the battle is made, since goldKill is read straight after. The locked cases
    // write 0 explicitly because the loop does not reset the state between cases.
    DataController::GetInfoTalentByType(1, 11)->isUnlock = c.talent ? 1 : 0;
    Battle b = MakeBattle(c.stage, c.endless ? 0 : -1);
    EXPECT_EQ(b.spawner->goldKill, c.gold);
  }
}

TEST_F(SpawnerTest, GoldKillPaysAndRaisesTheKillMissionsInOrderLeaksNothing) {
  Battle b = MakeBattle(5);
  EventCounter events({"ChangeCoin", "MissionNewbie", "MissionSystem", "MissionDaily", "MissionPub", "MissionBattlePass",
                       "BossKiller"});
  // A known base makes the payment visible: 100 plus the 30 gold of a stage 5 kill is the 130
  // expected below.
  GameManager::totalCoinStage = 100;
  b.spawner->SpawnEnemiesFollowId(0);
  b.spawner->SpawnEnemiesFollowId(0);
  ASSERT_EQ(Live(), 2);
  GameManager::AllEnemies.front()->GetComponent<EnemiesController>()->DeathDestroy(true);
  EXPECT_EQ(GameManager::totalCoinStage, 130);
  // The whole sequence is compared, so both order and repeats count: one kill raises the battle
  // pass mission three times, told apart by data 3, 5 and 9. BossKiller is listened to but not
  // expected, as the enemy killed is no boss.
  const std::vector<std::string> keys = {"ChangeCoin", "MissionNewbie", "MissionSystem", "MissionDaily",
                                         "MissionPub", "MissionBattlePass", "MissionBattlePass", "MissionBattlePass"};
  EXPECT_EQ(events.seen, keys);
  // Entry i of data and data2 belongs to entry i of the keys. ChangeCoin carries neither value,
  // which gives the leading empty strings.
  EXPECT_EQ(events.data, (std::vector<std::string>{"", "0", "2", "2", "6", "3", "5", "9"}));
  EXPECT_EQ(events.data2, (std::vector<std::string>{"", "1", "1", "1", "1", "1", "1", "1"}));

  // Only the key list is emptied. The data lists keep their old entries and no longer line up with
  // it, so nothing after this may compare them.
  events.seen.clear();
  // The first enemy has left the list, so front() is now the second one. Removal without gold
  // stands for a leak: no coins, no ChangeCoin and no mission.
  GameManager::AllEnemies.front()->GetComponent<EnemiesController>()->DeathDestroy(false);
  EXPECT_EQ(GameManager::totalCoinStage, 130);
  EXPECT_TRUE(events.seen.empty());
}

TEST_F(SpawnerTest, BossRemovalRaisesTheBossMissionsInOrder) {
  Battle b = MakeBattle(5);
  b.spawner->SpawnEnemiesFollowId(0);
  auto* boss = GameManager::AllEnemies.front()->GetComponent<EnemiesController>();
  // Rank 2 makes the removal code treat this ordinary enemy as a boss. It must be set before
  // DeathDestroy, which raises the boss missions.
  boss->rankInEnemies = 2;
  EventCounter events({"MissionPub", "MissionDaily", "MissionSystem", "MissionBattlePass"});
  // Removed without gold on purpose: the boss missions are raised even when the removal pays
  // nothing.
  boss->DeathDestroy(false);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"MissionPub", "MissionDaily", "MissionSystem", "MissionBattlePass",
                                                   "MissionBattlePass"}));
  EXPECT_EQ(events.data, (std::vector<std::string>{"5", "1", "13", "4", "6"}));
}

// [SECTION] Wave timelines

TEST_F(SpawnerTest, OnePathWaveOfTwelveTakesTwoSecondsAnEntryAndTheIconSixLater) {
  // The row must hold 12 entries that each create an enemy. Ids 30, 42, 62 and 63 take a slot in
  // the timeline without a creation, and would make the logged count fall short of 12.
  const WaveAt at = FindWave(0, [](const IntTable1& row) {
    return row.size() == 12 && std::ranges::none_of(row, [](int id) { return id == 13 || id == 30 || id == 41 || id == 42 || id == 62 || id == 63; });
  });
  ASSERT_GE(at.stage, 0);
  TestEnemySpeed() = 0;  // they stand at the entrance
  Battle b = MakeBattle(at.stage);
  // StartSpawn sends the wave that countWave points at, so the index has to be set first.
  b.spawner->countWave = at.wave;
  const double t0 = gk::Time::time;
  b.spawner->StartSpawn();
  // Entry j, counted from 0, comes at 2 * (j + 1) seconds: the first at 2 and the twelfth at 24.
  // The icon is due at 24 + 6 = 30, so 29.9 stops just short of it and the next 0.2 steps over it.
  Seconds(29.9f);
  ASSERT_EQ(SpawnLog().size(), 12u);
  EXPECT_NEAR(SpawnLog().front().time - t0, 2.0, 0.02);
  EXPECT_NEAR(SpawnLog().back().time - t0, 24.0, 0.02);
  EXPECT_TRUE(b.spawner->isSpawnFinish);
  EXPECT_FALSE(AnyClipShown(b));
  Seconds(0.2f);
  EXPECT_TRUE(AnyClipShown(b)) << "the icon comes 6 s after the last entry";
  const int kind = b.spawner->GetType();
  EXPECT_EQ(kind, *WaveLookups::CampaignNextWaveIcon(at.stage, at.wave, b.spawner->wave));
  // The sprite is compared only where the clip has an icon image; the type returned by GetType is
  // the index into spriteIcon.
  if (gk::Image* icon = b.clips[0]->imgIcon.Get()) EXPECT_EQ(icon->sprite, b.clips[0]->spriteIcon[static_cast<size_t>(kind)]);
  for (const Spawned& s : SpawnLog()) EXPECT_TRUE(Near(s.entrance, Entry(*b.spawner, b.spawner->listPath)));
}

TEST_F(SpawnerTest, TwoPathsAlternateButStageOneStartsOnPathOne) {
  TestEnemySpeed() = 0;
  struct Case {
    int wave;
    bool alternate;
  };
  // Waves 0 and 1 of stage 1 send their whole row along path one. Alternation begins with wave 2,
  // where entries 0, 1, 2, 3 take paths one, two, one, two.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.wave);
    // The engine reset gives the case a fresh world, but the spawn log is cleared separately;
    // otherwise entries of the previous case would be counted with this one.
    gk::Engine::Reset();
    SpawnLog().clear();
    Battle b = MakeBattle(1);
    b.spawner->countWave = c.wave;
    b.spawner->StartSpawn();
    const double t0 = gk::Time::time;
    Seconds(20);
    const size_t n = WaveLookups::CampaignWave(1, c.wave)->enemies->size();
    ASSERT_EQ(SpawnLog().size(), n);
    EXPECT_NEAR(SpawnLog().front().time - t0, 1.0, 0.02) << "one second apart on two paths";
    for (size_t j = 0; j < n; ++j) {
      const bool second = c.alternate && j % 2 == 1;
      EXPECT_TRUE(Near(SpawnLog()[j].entrance, Entry(*b.spawner, second ? b.spawner->listPath2 : b.spawner->listPath))) << j;
    }
  }
}

TEST_F(SpawnerTest, ThreePathsTakeTurns) {
  // Four entries are the least that show the turn coming round: they take paths one, two, three
  // and one again.
  const WaveAt at = FindWave(3, [](const IntTable1& row) { return row.size() >= 4; });
  ASSERT_GE(at.stage, 0);
  TestEnemySpeed() = 0;
  Battle b = MakeBattle(at.stage);
  b.spawner->countWave = at.wave;
  b.spawner->StartSpawn();
  Seconds(30);
  const WaypointList* paths[] = {&b.spawner->listPath, &b.spawner->listPath2, &b.spawner->listPath3};
  // Without this the loop below would pass on an empty log and prove nothing.
  ASSERT_FALSE(SpawnLog().empty());
  for (size_t j = 0; j < SpawnLog().size(); ++j) EXPECT_TRUE(Near(SpawnLog()[j].entrance, Entry(*b.spawner, *paths[j % 3]))) << j;
}

// Hearts out: the field is frozen, so a wave that went on sending would stack its enemies at the
// entrance for as long as the result stands. Every layout's routine waits and, should the battle
// go on, sends the rest of its row where it stopped.
TEST_F(SpawnerTest, ALostBattleSendsNobodyMoreAndTheWaveGoesOnWithTheBattle) {
  // Six entries are needed because the test counts up to six: two before the defeat, one on
  // resuming and three after it. The excluded ids include those that use a slot without creating
  // an enemy.
  auto plain = [](const IntTable1& row) {
    return row.size() >= 6 && std::ranges::none_of(row, [](int id) { return id == 13 || id == 30 || id == 41 || id == 42 || id == 62 || id == 63; });
  };
  struct Case {
    const char* name;
    WaveAt at;
    int period;        // endless period, or -1
    float spacing;     // seconds between two entries
  };
  const Case cases[] = {{"one path", FindWave(0, plain), -1, 2},
                        {"two paths", FindWave(1, plain), -1, 1},
                        {"three paths", FindWave(3, plain), -1, 1},
                        {"endless", {0, 0}, 0, 2}};
  TestEnemySpeed() = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(c.at.stage, 0);
    gk::Engine::Reset();
    SpawnLog().clear();
    Battle b = MakeBattle(c.at.stage, c.period);
    b.spawner->countWave = c.at.wave;
    b.spawner->StartSpawn();
    // Two and a half spacings end between the second and third entry. With a spacing of 2 s this
    // is 5 s: entries came at 2 and 4, and the next is due at 6.
    Seconds(2.5f * c.spacing);
    ASSERT_EQ(SpawnLog().size(), 2u);
    // The flags are set by hand, so the test covers how the spawner reacts to a defeat and not how
    // the defeat comes about. Both are set, and both are taken back below.
    b.ui->isLose = true;  // as the hearts running out leave it
    GameManager::isStop = true;
    // Far longer than the rest of the row would take, so a routine that merely slowed down would
    // show up here.
    Seconds(300);
    EXPECT_EQ(SpawnLog().size(), 2u) << "nobody more while the battle is lost";
    EXPECT_FALSE(b.spawner->isSpawnFinish);
    b.ui->isLose = false;  // as a revive leaves it
    GameManager::isStop = false;
    Seconds(0.1f);
    EXPECT_EQ(SpawnLog().size(), 3u) << "the waiting entry comes at once";
    // The third entry came on resuming and restarts the rhythm. With a spacing of 1 s the next
    // ones follow about 1, 2 and 3 s after it, which makes 3 + 3 = 6.
    Seconds(3 * c.spacing);
    EXPECT_EQ(SpawnLog().size(), 6u) << "then one a spacing, as before";
  }
}

TEST_F(SpawnerTest, BossEntriesHoldTheirSlotAndAnnounceTheBoss) {
  struct Boss {
    int id;
    const char* key;
  };
  for (const Boss boss : {Boss{30, "ShowBoss"}, Boss{42, "ShowBossTree"}, Boss{62, "ShowBossCaptain"}}) {
    SCOPED_TRACE(boss.id);
    gk::Engine::Reset();
    SpawnLog().clear();
    int stage = -1, wave = -1;
    for (int s = 0; s < 84 && stage < 0; ++s) {
      auto info = DataController::GetInfoStageByID(s);
      if (info->way != 0) continue;
      // Unlike FindWave, this search includes the last wave, since a boss may stand there. The
      // break leaves only this loop; the outer one stops because stage is no longer negative.
      for (int w = 0; w < WaveLookups::CampaignWavesToPlay(s, info->wave); ++w)
        if (Holds(*WaveLookups::CampaignWave(s, w)->enemies, boss.id)) {
          stage = s;
          wave = w;
          break;
        }
    }
    ASSERT_GE(stage, 0);
    TestEnemySpeed() = 0;
    Battle b = MakeBattle(stage);
    b.spawner->countWave = wave;
    EventCounter events({boss.key});
    double announced = -1;
    // A second listener beside the counter notes when the event comes and checks that it carries
    // the spawner. If the event is raised more than once, the time of the last raise remains.
    EventManager::RegisterListener(boss.key, this, "when", [&](const EventParam& p) {
      announced = gk::Time::time;
      EXPECT_EQ(p.data.As<SpawnEnemies>(), b.spawner);
    });
    const double t0 = gk::Time::time;
    b.spawner->StartSpawn();
    Seconds(60);
    // The callback holds references to locals of this loop pass, so it must be gone before they
    // are.
    EventManager::RemoveListener(boss.key, this, "when");
    // The fortress woken on its map sends waves of its own from 5.5 s after the call.
    if (boss.id == 30)
      std::erase_if(SpawnLog(), [&](const Spawned& s) { return s.time >= announced + 5.5 - 0.05; });
    const IntTable1& row = *WaveLookups::CampaignWave(stage, wave)->enemies;
    EXPECT_EQ(events.Count(boss.key), std::ranges::count(row, boss.id));
    // A zero-based position in the row: a boss at index 3 is announced at 2 * (3 + 1) = 8 s.
    const size_t slot = static_cast<size_t>(std::ranges::find(row, boss.id) - row.begin());
    // The time is checked only for a boss that occurs once. With several, slot is the first
    // occurrence while announced holds the last.
    if (row.size() == 1 || std::ranges::count(row, boss.id) == 1) EXPECT_NEAR(announced - t0, 2.0 * (slot + 1), 0.02);
    // Every created entry keeps its own slot: the boss's 2 s pass without a creation. A boss that
    // sleeps on its map was made with the map, before the waves began.
    std::vector<Spawned> byWave;
    for (const Spawned& s : SpawnLog())
      if (s.time >= t0) byWave.push_back(s);
    // Counts the enemies created so far, apart from the row index j. For a row of 5, 30, 5 the
    // boss creates nothing, yet the creations must come at 2 and 6 s, not 2 and 4.
    size_t created = 0;
    for (size_t j = 0; j < row.size(); ++j) {
      if (row[j] == 30 || row[j] == 42 || row[j] == 62 || row[j] == 63) continue;
      ASSERT_LT(created, byWave.size());
      EXPECT_NEAR(byWave[created].time - t0, 2.0 * (j + 1), 0.02) << j;
      ++created;
    }
    // Catches creations beyond those of the row.
    EXPECT_EQ(created, byWave.size());
    if (boss.id == 30) EXPECT_EQ(GameManager::openRadius, 3);
  }
}

// [SECTION] The win

TEST_F(SpawnerTest, WinComesAtTheFirstRemovalThatEmptiesTheMapAfterTheLastEntry) {
  TestEnemySpeed() = 0;
  Battle b = MakeBattle(0);
  ASSERT_TRUE(b.spawner->textWave);
  EXPECT_EQ(b.spawner->textWave->text, "1 / 3");
  // wave is a count and countWave an index from 0, so the last wave is one less than the count.
  b.spawner->countWave = b.spawner->wave - 1;  // the last wave
  const size_t n = WaveLookups::CampaignWave(0, b.spawner->countWave)->enemies->size();
  // With a single entry the map could never empty in the middle of the wave, and the loop would
  // check nothing.
  ASSERT_GE(n, 2u);
  b.spawner->StartSpawn();
  // Every enemy is killed as it comes: the map empties while the wave spawns, and nothing happens.
  while (SpawnLog().size() < n) {
    Frames(1);
    // The size is read again after the frame because the last entry may have just come. That enemy
    // must survive the loop, so that the KillAll further down is the removal that wins.
    if (SpawnLog().size() < n) {
      KillAll();
      EXPECT_FALSE(b.ui->isWin);
    }
  }
  EXPECT_TRUE(b.spawner->isSpawnFinish);
  EXPECT_FALSE(b.ui->isWin);
  KillAll();
  // No frame is stepped between the kill and this check: the win is decided within the removal
  // itself.
  EXPECT_TRUE(b.ui->isWin);
  EXPECT_FALSE(AnyClipShown(b)) << "no icon after the last wave";
}

TEST_F(SpawnerTest, OneWaveStageSchedulesNoIcon) {
  TestEnemySpeed() = 0;
  Battle b = MakeBattle(0);
  // Lowered after the battle is made, which turns wave 0 into the last one.
  b.spawner->wave = 1;
  b.spawner->StartSpawn();
  Seconds(60);
  EXPECT_FALSE(AnyClipShown(b));
  EXPECT_FALSE(b.ui->isWin);
  // Asks for the icon directly, so the refusal is checked in this method too and not only in the
  // schedule.
  b.spawner->ShowIconNextWave();
  EXPECT_FALSE(AnyClipShown(b)) << "no icon before a wave that will not come";
  KillAll();
  EXPECT_TRUE(b.ui->isWin);
}

// [SECTION] The ship

TEST_F(SpawnerTest, ShipCrewLandsWalksOffAndTheIconWaitsForAnEmptyField) {
  // Enemy speed is left alone here, because the crew has to walk after the landing.
  const int stage = 48;
  Battle b = MakeBattle(stage);
  ASSERT_TRUE(b.spawner->pirateShip);
  gk::Transform& ship = b.spawner->pirateShip->transform();
  b.spawner->StartSpawn();
  const size_t crew = WaveLookups::CampaignWave(stage, 0)->enemies->size();
  // Counted before any frame is stepped: StartSpawn creates the crew within the call instead of
  // spacing the entries.
  EXPECT_EQ(static_cast<size_t>(Live()), crew) << "the whole crew at once";
  EXPECT_TRUE(b.spawner->isSpawnFinish);
  Frames(2);
  gk::Transform& sailor = SpawnLog().front().object->transform();
  // The sailor's offset from the ship. It stays constant while he rides, whatever the ship does,
  // and so separates being carried from walking.
  const float onDeck = sailor.position().x - ship.position().x;
  Seconds(2.4f);
  EXPECT_NEAR(sailor.position().x - ship.position().x, onDeck, 1e-4f) << "riding, it moves only with the ship";
  EXPECT_LT(ship.position().x, 3.3f);
  // The landing falls between the two waits, about 2.5 s after the start: at 2.4 s the ship has
  // not arrived, and 0.2 s later it rests at 3.1.
  Seconds(0.2f);
  EXPECT_NEAR(ship.position().x, 3.1f, 1e-3f);
  const float landed = sailor.position().x;
  Seconds(0.5f);
  EXPECT_LT(sailor.position().x, landed - 0.5f) << "walking left after the landing";
  // Kill all but one: still no icon.
  while (Live() > 1) GameManager::AllEnemies.front()->GetComponent<EnemiesController>()->DeathDestroy(true);
  EXPECT_FALSE(AnyClipShown(b));
  KillAll();
  // Again no time is stepped: on a ship stage the last removal brings the icon, not a delay after
  // the last entry.
  ASSERT_TRUE(AnyClipShown(b)) << "the icon comes with the empty field";

  // The call: the ship sails out and back, the next crew walks 5 s after it.
  SpawnLog().clear();
  b.clips[0]->OnclickMySelf();
  // The call does not advance the wave yet. The index moves on about 2.5 s later, when the ship
  // has been out and the new crew exists.
  EXPECT_EQ(b.spawner->countWave, 0);
  Seconds(2.55f);
  EXPECT_EQ(b.spawner->countWave, 1);
  ASSERT_FALSE(SpawnLog().empty());
  // 2.55 + 2.4 = 4.95 s after the call, just before the crew lands at 5 s. The next 0.15 s crosses
  // that moment.
  Seconds(2.4f);
  const float beforeLanding = SpawnLog().front().object->transform().position().x;
  Seconds(0.15f);
  EXPECT_NEAR(ship.position().x, 3.1f, 1e-3f);
  Seconds(0.5f);
  EXPECT_LT(SpawnLog().front().object->transform().position().x, beforeLanding - 0.5f);
}

// [SECTION] Stage 71

TEST_F(SpawnerTest, Stage71EntersOnTheBorder) {
  TestEnemySpeed() = 0;
  Battle b = MakeBattle(71);
  int seen = 0;
  for (int w = 0; w < b.spawner->wave; w += 3) {
    SpawnLog().clear();
    b.spawner->countWave = w;
    b.spawner->StartSpawn();
    // Two seconds an entry plus half a second of margin: a row of 4 runs for 8.5 s, past its last
    // entry at 8.
    Seconds(2.0f * static_cast<float>(WaveLookups::CampaignWave(71, w)->enemies->size()) + 0.5f);
    for (const Spawned& s : SpawnLog()) {
      const gk::Vector3 p = s.entrance;
      // This one has a fixed entrance in the middle of the left side, so it is checked on its own
      // and not added to seen.
      if (s.name == "NagaKing") {
        EXPECT_TRUE(Near(p, {-5.8f, 0, 0}));
        continue;
      }
      // The border is a rectangle with x from -5.8 to 5.8 and y from -3.3 to 4.9. An entrance must
      // lie on one of its lines and within that line's ends; (5.8, 2) passes, (5, 2) does not.
      const bool onSide = std::fabs(std::fabs(p.x) - 5.8f) < 1e-4f && p.y >= -3.3f && p.y <= 4.9f;
      const bool onEdge = (std::fabs(p.y + 3.3f) < 1e-4f || std::fabs(p.y - 4.9f) < 1e-4f) && p.x >= -5.8f && p.x <= 5.8f;
      EXPECT_TRUE(onSide || onEdge) << s.name << " at " << p.x << ", " << p.y;
      ++seen;
    }
    KillAll();
  }
  // Guards against a run in which the loop met hardly any enemies and therefore checked next to
  // nothing.
  EXPECT_GT(seen, 10);
}

// [SECTION] Storms

TEST_F(SpawnerTest, StormsWalkEveryPathOfTheLayout) {
  struct Case {
    int stage;
    int storms;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{46, 3}}) {
    SCOPED_TRACE(c.stage);
    gk::Engine::Reset();
    Battle b = MakeBattle(c.stage);
    EventManager::TriggerEvent(EventKeys::kShowStorm);
    auto storms = gk::FindObjectsOfType<MovementStorm>();
    ASSERT_EQ(static_cast<int>(storms.size()), c.storms);
    const WaypointList* paths[] = {&b.spawner->listPath, &b.spawner->listPath2, &b.spawner->listPath3};
    // Relies on the storms being found in path order, the k-th storm belonging to the k-th path.
    for (int k = 0; k < c.storms; ++k) {
      EXPECT_EQ(storms[k]->listPointMove.size(), paths[k]->size());
      EXPECT_TRUE(Near(storms[k]->transform().position(), Entry(*b.spawner, *paths[k])));
      EXPECT_EQ(storms[k]->wayMove, b.spawner->way);
    }
    // On a one-path layout the single storm still receives path two as its second list.
    if (c.storms == 1) EXPECT_EQ(storms[0]->listPointMove2.size(), b.spawner->listPath2.size());
    EXPECT_EQ(Live(), 0) << "a storm is no enemy";
  }
}

// [SECTION] Enemies created for others

TEST_F(SpawnerTest, SummonedChildStatsAndArmourBonus) {
  Battle b = MakeBattle(20);
  // The summoned child takes its level from the current wave, so the expected values are computed
  // with the level of wave 3.
  b.spawner->countWave = 3;
  const int level = WaveLookups::CampaignWave(20, 3)->level;
  struct Case {
    int id;
    float percent;
    float bonus;
  };
  // The 25 extra armour goes to ids 10 and 55 when they start below full health. Id 56 gets none
  // at 50 percent, and id 10 gets none at 100.
  for (const Case c : {Case{10, 50, 25}, Case{55, 99, 25}, Case{56, 50, 0}, Case{10, 100, 0}}) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.percent);
    b.spawner->SpawnEnemiesFollowId(0);
    // The host has just been appended, so it is the last in the list. It was spawned as id 0 and
    // the next call overwrites its data with those of c.id.
    auto* child = GameManager::AllEnemies.back()->GetComponent<EnemiesController>();
    b.spawner->SetDataEnemiesFollowId(c.id, child, c.percent);
    auto* calc = gk::GameObject::Create("calc")->AddComponent<SetDataEnemies>();
    calc->SetDataInfo(c.id, level);
    EXPECT_FLOAT_EQ(child->armor, calc->sumArmor + c.bonus);
    EXPECT_FLOAT_EQ(child->healthMax, calc->sumHp);
    // The percentage cuts only the current health and leaves the maximum whole: at 50 percent a
    // child with 200 maximum starts at 100.
    EXPECT_FLOAT_EQ(child->currentHealth, calc->sumHp * c.percent / 100);
  }
  // A walker summoned at path 1 gets path 1 only.
  auto* mover = GameManager::AllEnemies.back()->GetComponent<MovementEnemies>();
  EXPECT_EQ(mover->listPointMove.size(), b.spawner->listPath.size());
  EXPECT_TRUE(mover->listPointMove2.empty());
}

TEST_F(SpawnerTest, ShellsStandWhereTheyArePut) {
  Battle b = MakeBattle(63);
  // StartSpawn has not been called: making the battle is enough to lay these shells. The log is
  // cleared afterwards so that index 0 is the shell placed by hand.
  ASSERT_EQ(SpawnLog().size(), 8u) << "the grid of the sea stages lays eight";
  for (const Spawned& s : SpawnLog()) EXPECT_EQ(s.name, "Shell");
  SpawnLog().clear();
  b.spawner->SpawnEnemiesShell(1.5f, -0.5f, 0);
  ASSERT_EQ(SpawnLog().size(), 1u);
  EXPECT_EQ(SpawnLog()[0].name, "Shell");
  // Time has to pass before the position is compared, or a shell that walks off would go
  // unnoticed.
  Frames(30);
  EXPECT_TRUE(Near(SpawnLog()[0].object->transform().position(), {1.5f, -0.5f, 0}));
  auto* calc = gk::GameObject::Create("calc")->AddComponent<SetDataEnemies>();
  calc->SetDataInfo(79, 10);
  EXPECT_FLOAT_EQ(SpawnLog()[0].object->GetComponent<EnemiesController>()->healthMax, calc->sumHp);
}

// [SECTION] Endless

TEST_F(SpawnerTest, EndlessCounterShowsThePlainWaveNumberAndNoRemovalWins) {
  TestEnemySpeed() = 0;
  Battle b = MakeBattle(0, 1);
  EXPECT_EQ(b.spawner->crrStage, 42);
  EXPECT_EQ(b.spawner->wave, 119);
  ASSERT_TRUE(b.spawner->textWave);
  // Campaign text has the form "1 / 3"; an endless battle shows the number without a total.
  EXPECT_EQ(b.spawner->textWave->text, "1");
  b.spawner->StartSpawn();
  Seconds(40);
  ASSERT_TRUE(AnyClipShown(b));
  b.clips[0]->OnclickMySelf();
  // Read right after the click: here the counter advances within the call, while the ship stage
  // waits for the ship.
  EXPECT_EQ(b.spawner->textWave->text, "2");
  Seconds(20);
  KillAll();
  EXPECT_FALSE(b.ui->isWin);
  EXPECT_FALSE(b.ui->isLose);
}

TEST_F(SpawnerTest, EndlessSetEndsAfterItsLastPlayableWave) {
  TestEnemySpeed() = 0;
  Battle b = MakeBattle(0, 0);
  ASSERT_EQ(b.spawner->wave, 117);
  // The set has 117 waves, indices 0 to 116, so 115 is the last wave that still has a successor.
  b.spawner->countWave = 115;
  b.spawner->StartSpawn();
  Seconds(40);
  ASSERT_TRUE(AnyClipShown(b)) << "an icon before wave 116";
  // An empty field does not end the set while another wave is to come.
  KillAll();
  EXPECT_FALSE(b.ui->isLose);
  b.clips[0]->OnclickMySelf();
  EXPECT_EQ(b.spawner->countWave, 116);
  Seconds(40);
  EXPECT_TRUE(b.spawner->isSpawnFinish);
  EXPECT_FALSE(AnyClipShown(b)) << "no icon after the set's last wave";
  EXPECT_FALSE(b.ui->isLose);
  KillAll();
  // Completing the set ends through isLose, not isWin. It takes both conditions: the last wave
  // fully sent, and then the field emptied.
  EXPECT_TRUE(b.ui->isLose);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_EQ(b.spawner->countWave, 117) << "the result counts every wave of the set";
}

// [SECTION] Enemies with a path of their own

TEST_F(SpawnerTest, NagasCirclePathTwoAndTheYellowFishManTakesItOnEarlyStages) {
  struct Case {
    int id;
    bool early;  // stage 0..35
    int typeMove;
    bool pathTwo;
  };
  // Ids 77 and 78 circle on path two at whatever stage they are found. Id 37 takes path two on
  // stages 0 to 35 and path one from 36 on.
  const Case cases[] = {{77, false, 10, true}, {78, false, 10, true}, {37, true, 0, true}, {37, false, 0, false}};
  std::set<int> checked;
  for (const Case c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.early ? " early" : " late"));
    int stage = -1, wave = -1;
    for (int s = c.early ? 0 : 36; s < (c.early ? 36 : 84) && stage < 0; ++s) {
      if (DataController::GetInfoStageByID(s)->way != 0) continue;
      for (int w = 0; w < WaveLookups::CampaignPlayableWaves(s) && stage < 0; ++w)
        if (Holds(*WaveLookups::CampaignWave(s, w)->enemies, c.id)) stage = s, wave = w;
    }
    // Skipping does not hide a missing id, since the set compared at the end must contain all
    // three. It does not tell the two cases of id 37 apart.
    if (stage < 0) continue;  // the tables hold no such wave
    gk::Engine::Reset();
    SpawnLog().clear();
    TestEnemySpeed() = 0;
    Battle b = MakeBattle(stage);
    b.spawner->countWave = wave;
    b.spawner->StartSpawn();
    Seconds(2.0f * static_cast<float>(WaveLookups::CampaignWave(stage, wave)->enemies->size()) + 0.5f);
    const std::string name = GameManager::nameMonster[static_cast<size_t>(c.id)];
    for (const Spawned& s : SpawnLog()) {
      // A wave mixes enemies, so others are passed over by name, and a logged object may be gone
      // by the time it is inspected.
      if (s.name != name || !s.object) continue;
      auto* mover = s.object->GetComponent<MovementEnemies>();
      EXPECT_EQ(mover->typeMove, c.typeMove);
      const WaypointList& first = c.pathTwo ? b.spawner->listPath2 : b.spawner->listPath;
      ASSERT_FALSE(first.empty());
      // Entering on that path's first point drops it at once.
      EXPECT_GE(mover->listPointMove.size() + 1, first.size());
      EXPECT_LE(mover->listPointMove.size(), first.size());
      if (c.typeMove == 10) EXPECT_EQ(mover->listPointMove.size(), first.size()) << "a circle is never shortened";
      ASSERT_FALSE(mover->listPointMove.empty());
      // The end of the list identifies the path, because the first point may already have been
      // dropped.
      EXPECT_TRUE(mover->listPointMove.back() == first.back());
      EXPECT_EQ(mover->listPointMove2.size(), b.spawner->listPath2.size());
      checked.insert(c.id);
    }
  }
  EXPECT_EQ(checked, (std::set<int>{37, 77, 78}));
}

TEST_F(SpawnerTest, StormsOnARealMapClearTheFogOnTheirWayAndLeaveTheRest) {
  // The first stage whose fog lies on its paths.
  for (int stage = 0; stage < 84; ++stage) {
    gk::Engine::Reset();
    Battle b = MakeBattle(stage);
    const auto fogsBefore = gk::FindObjectsOfType<Fog>();
    if (fogsBefore.empty()) continue;
    // These references turn empty when their object is destroyed, so they can be counted after the
    // storms have passed; the raw pointers could not be read then.
    std::vector<gk::Ref<gk::GameObject>> fogs;
    for (Fog* f : fogsBefore) fogs.emplace_back(f->gameObject());
    EventManager::TriggerEvent(EventKeys::kShowStorm);
    ASSERT_FALSE(gk::FindObjectsOfType<MovementStorm>().empty());
    Seconds(60);
    EXPECT_TRUE(gk::FindObjectsOfType<MovementStorm>().empty()) << "every storm ends with its path";
    const auto left = std::ranges::count_if(fogs, [](const gk::Ref<gk::GameObject>& f) { return bool(f); });
    // Nothing was cleared, so this stage cannot show the effect and the search goes on with the
    // next.
    if (left == static_cast<long>(fogs.size())) continue;  // its fog lies off the paths
    EXPECT_GT(left, 0) << "stage " << stage << ": fog off the paths stays";
    SUCCEED() << "stage " << stage;
    return;
  }
  // Reached only when no stage had fog that a storm cleared; the test must not pass without having
  // checked one.
  FAIL() << "no stage with fog on its paths";
}

// [SECTION] Talent and tutorial levels

TEST_F(SpawnerTest, ChapterTalentMakesTheWaveEnemiesTakeMoreDamage) {
  struct Case {
    int stage;
    int talent;  // id of tree 1 unlocked, -1 none
    bool increase;
  };
  // The talent has to match the chapter: stage 13 answers to id 1 but not to id 0, while stage 0
  // answers to id 0.
  for (const Case c : {Case{13, 1, true}, Case{13, 0, false}, Case{13, -1, false}, Case{0, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " talent " << c.talent);
    gk::Engine::Reset();
    SpawnLog().clear();
    // Writes all ten flags before the battle reads them, so at most one is unlocked. With -1 no
    // index matches and all stay locked.
    for (int i = 0; i < 10; ++i) DataController::GetInfoTalentByType(1, i)->isUnlock = i == c.talent ? 1 : 0;
    TestEnemySpeed() = 0;
    Battle b = MakeBattle(c.stage);
    EXPECT_EQ(b.spawner->isIncreaseDmg, c.increase);
    b.spawner->StartSpawn();
    // An entry comes after 2 s at the latest, so one enemy is there to show that it took over the
    // spawner's flag.
    Seconds(2.5f);
    ASSERT_FALSE(SpawnLog().empty());
    EXPECT_EQ(SpawnLog()[0].object->GetComponent<EnemiesController>()->isIncreaseDmg, c.increase);
  }
}

TEST_F(SpawnerTest, LateStepsOfTheFirstTutorialSpawnAtLevel35) {
  // The two sides of the limit: step 21 keeps the level of the wave, step 22 spawns at level 35.
  for (int step : {21, 22}) {
    SCOPED_TRACE(step);
    gk::Engine::Reset();
    SpawnLog().clear();
    TestEnemySpeed() = 0;
    Battle b = MakeBattle(0);
    // Set after the battle is made and before StartSpawn, so the wave starts in that tutorial
    // step.
    GameManager::tutorial = 0;
    GameManager::tutorialNoSave = step;
    b.spawner->StartSpawn();
    Seconds(2.5f);
    ASSERT_FALSE(SpawnLog().empty());
    const int id = WaveLookups::CampaignWave(0, 0)->enemies->front();
    auto* calc = gk::GameObject::Create("calc")->AddComponent<SetDataEnemies>();
    calc->SetDataInfo(id, step > 21 ? 35 : WaveLookups::CampaignWave(0, 0)->level);
    // The level is not read directly; maximum health computed for the same id and the expected
    // level stands in for it.
    EXPECT_FLOAT_EQ(SpawnLog()[0].object->GetComponent<EnemiesController>()->healthMax, calc->sumHp);
  }
}
