// The fortress on its stage's map, frame by frame at 1/60 s: asleep until "ShowBoss", the doors,
// the gunners' lasers, the waves from the gate, the exposure after the fourth gunner and the
// wreck, and the win check when a gunner is the last enemy.
#include "boss_support.h"
#include "state/events/EventKeys.h"
#include "battle/BattlePaths.h"
#include "battle/grid/PathMapController.h"
#include "enemies/bosses/BossKinds.h"
#include "enemies/bosses/BossMachine.h"
#include "enemies/bosses/Gunner.h"

using namespace bosstest;

namespace {

class FortressTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    map = gk::Instantiate(BattlePaths::MapPath(23));
    ASSERT_NE(map, nullptr);
    // Looks at direct children of the map only, so a boss or gunner nested deeper would not be
    // found. The gunners keep child order, which is what the indices 0 to 3 mean in the tests.
    for (int i = 0; i < map->transform().childCount(); ++i) {
      gk::GameObject* c = map->transform().GetChild(i)->gameObject();
      if (auto* b = c->GetComponent<BossMachine>()) boss = b;
      if (auto* g = c->GetComponent<Gunner>()) gunners.push_back(g);
    }
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(gunners.size(), 4u);
    Frame();
  }

  // Takes the time before raising the event, because the boss is listed within the call itself:
  // the tests check that with no frame in between.
  void Wake() {
    t0 = gk::Time::time;
    EventManager::TriggerEvent(EventKeys::kShowBoss, static_cast<gk::Component*>(spawner));
  }
  float Since() const { return static_cast<float>(gk::Time::time - t0); }
  // Until() takes absolute game time, so the wake time is added here.
  void UntilSince(float s) { Until(static_cast<float>(t0) + s); }

  gk::GameObject* map = nullptr;
  BossMachine* boss = nullptr;
  std::vector<Gunner*> gunners;
  double t0 = 0;
};

}  // namespace

TEST_F(FortressTest, AsleepUntilCalledThenStatsDoorsGunnersAndWavesInOrder) {
  EventLog events;
  EXPECT_FALSE(Listed(boss->gameObject())) << "asleep: not live";
  EXPECT_FALSE(boss->box->enabled());
  for (Gunner* g : gunners) EXPECT_FALSE(Listed(g->gameObject()));
  Seconds(3);
  EXPECT_EQ(LiveNames().size(), 0u) << "nothing comes before the call";

  Wake();
  // The level comes from the stage tables and the stats from the calculator, so the expectations
  // follow the data when it is rebalanced.
  const int level = *WaveLookups::SceneBossLevel(30);
  const StatSet want = Stats(30, level);
  EXPECT_TRUE(Listed(boss->gameObject()));
  EXPECT_FLOAT_EQ(boss->healthMax, want.sumHp);
  EXPECT_FLOAT_EQ(boss->damage, want.sumAtk);
  EXPECT_FLOAT_EQ(boss->armor, want.sumArmor);

  Appearances lasers("Laser");
  std::vector<std::string> sent;
  std::vector<float> sentAt;
  // Runs after each frame and notes the first sight of each sent enemy with its time. The boss and
  // the gunners are skipped, as they sit in the same live list. The address in the key keeps two
  // enemies of one name apart, since the wave sends its kinds in pairs.
  auto watch = [&] {
    if (!lasers.New().empty()) EXPECT_GE(Since(), 3.5f - 1e-3f) << "a laser at " << Since() << " s";
    for (auto& r : GameManager::AllEnemies) {
      gk::GameObject* go = r.Get();
      if (go == nullptr || go == boss->gameObject() || go->GetComponent<Gunner>() != nullptr) continue;
      if (std::ranges::find(sent, go->name + "#" + std::to_string(reinterpret_cast<uintptr_t>(go))) == sent.end()) {
        sent.push_back(go->name + "#" + std::to_string(reinterpret_cast<uintptr_t>(go)));
        sentAt.push_back(Since());
      }
    }
  };
  // Stops early enough that the last frame checked still lies before the door: the condition ends
  // at 3.475 s, so that frame is at most at about 3.492 s.
  while (Since() < 3.5f - 1.5f * kDt) {
    Frame();
    watch();
    for (Gunner* g : gunners) EXPECT_TRUE(g->isStart) << "gunners wait for the first door";
  }
  // One frame past 3.5 s, so rounding in the summed frame times cannot leave the door's moment
  // still ahead.
  UntilSince(3.5f + kDt);
  for (Gunner* g : gunners) {
    EXPECT_FALSE(g->isStart);
    EXPECT_TRUE(Listed(g->gameObject()));
    EXPECT_TRUE(g->box->enabled());
    EXPECT_FLOAT_EQ(g->healthMax, want.sumHp) << "every gunner has the boss's stats";
    EXPECT_FLOAT_EQ(g->currentHealth, want.sumHp);
    EXPECT_FLOAT_EQ(g->damage, want.sumAtk);
  }
  EXPECT_FALSE(boss->box->enabled());
  // Ends at 28.5 s, one second after the twelfth enemy (5.5 + 2 * 11 = 27.5), so the list holds
  // one complete wave and nothing of a next one.
  while (Since() < 5.5f + 2 * 11 + 1) {
    Frame();
    watch();
  }
  const std::vector<std::string> order = {"Operator", "Operator", "Repairer", "Repairer", "CutPurse",  "CutPurse",
                                          "Apprentice", "Apprentice", "Dog", "Dog", "ExploderA", "ExploderA"};
  // Must stop the test on a mismatch, because the loop below indexes both lists by the same k.
  ASSERT_EQ(sent.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(sent[k].substr(0, sent[k].find('#')), "Monster_" + order[k]) << k;
    // Entry k is due at 5.5 + 2k, so the first Repairer (k = 2) comes at 9.5 s. The tolerance is
    // just under two frames.
    EXPECT_NEAR(sentAt[k], 5.5f + 2.0f * static_cast<float>(k), 0.03f) << k;
  }
  // Sent at the cue wave's level and from the gate, along path 1.
  gk::GameObject* first = nullptr;
  // There is no break, so the later of the two in the list is kept. Either would do, since both
  // come from the same wave.
  for (auto& r : GameManager::AllEnemies)
    if (r && r->name == "Monster_ExploderA") first = r.Get();
  ASSERT_NE(first, nullptr);
  auto* e = first->GetComponent<EnemiesController>();
  EXPECT_FLOAT_EQ(e->healthMax, Stats(18, level).sumHp);
  // Both lists must end in the same waypoint object, not merely at an equal position.
  EXPECT_EQ(e->movementEnemies->listPointMove.back().Get(), boss->listPath.back().Get());
  EXPECT_EQ(boss->listPath.front().Get(), map->GetComponent<PathMapController>()->listPath.front().Get())
      << "the gate is path 1's entry";
  EXPECT_TRUE(events.killGold.empty()) << "no removal so far";
}

TEST_F(FortressTest, FourthGunnerExposesTheBossAndItsDeathLeavesAWreckAndNoMoreWaves) {
  EventLog events;
  Wake();
  // At 4 s the gunners are live and the gate has sent nobody yet, so the removals logged below can
  // only be theirs.
  UntilSince(4);
  for (int i = 0; i < 3; ++i) {
    Kill(gunners[static_cast<size_t>(i)]);
    EXPECT_FALSE(boss->box->enabled()) << i + 1 << " gunners down";
  }
  EXPECT_EQ(events.killGold, (std::vector<bool>{false, false, false})) << "gunners pay nothing";
  EXPECT_EQ(events.bossKills, 0);
  Kill(gunners[3]);
  EXPECT_TRUE(boss->box->enabled());
  EXPECT_EQ(boss->countGunnerDie, 4);

  UntilSince(8);  // two of the first wave are out
  Kill(boss);
  EXPECT_EQ(events.bossKills, 1);
  // Four gunners and the boss make five removals.
  ASSERT_EQ(events.killGold.size(), 5u);
  EXPECT_TRUE(events.killGold.back()) << "the boss's removal carries the gold flag";
  EXPECT_TRUE(boss->isExplode);
  EXPECT_FALSE(boss->box->enabled());
  EXPECT_FALSE(Listed(boss->gameObject()));
  // The wreck is still an object that can be killed or sent off again. Neither may log another
  // removal or boss kill.
  Kill(boss);
  boss->DeathDestroy(false);
  EXPECT_EQ(events.bossKills, 1) << "once";
  EXPECT_EQ(events.killGold.size(), 5u);

  // The wave being sent finishes; none follows.
  UntilSince(5.5f + 2 * 11 + 0.5f);
  // Read at 28 s, half a second after the last of the wave. The boss has left the list and the
  // gunners are dead, so all twelve names are sent enemies.
  size_t sent = LiveNames().size();
  EXPECT_EQ(sent, 12u);
  UntilSince(90);
  Frame();
  ASSERT_NE(boss->gameObject(), nullptr);
  EXPECT_FALSE(boss->gameObject()->IsDestroying()) << "the wreck stays";
  size_t live = 0;
  // Counts each reference that still resolves, even one being destroyed. The check is an upper
  // bound because sent enemies may have left by 90 s, while a further wave would push the count
  // up.
  for (auto& r : GameManager::AllEnemies)
    if (r) ++live;
  EXPECT_LE(live, sent) << "no wave after the wreck";
}

// After a defeat the battle stands frozen under its result: the gate sends nobody into it (they
// would pile up at the gate for as long as the dialog stands) and goes on with its wave if the
// battle does.
TEST_F(FortressTest, TheGateSendsNobodyWhileTheBattleIsLost) {
  // Boss and gunners are alive in this test, so they have to be left out of the count.
  auto sent = [&] {
    size_t n = 0;
    for (auto& r : GameManager::AllEnemies)
      if (gk::GameObject* go = r.Get(); go != nullptr && !go->IsDestroying() && go != boss->gameObject() && go->GetComponent<Gunner>() == nullptr) ++n;
    return n;
  };
  Wake();
  UntilSince(5.5f + 2 + 0.1f);
  ASSERT_EQ(sent(), 2u) << "two of the first wave are out";
  // The defeat is set by hand through both flags. Game time still runs under them, which is how
  // the wait to 400 s can pass.
  ui->isLose = true;
  GameManager::isStop = true;
  UntilSince(400);
  EXPECT_EQ(sent(), 2u);
  ui->isLose = false;
  GameManager::isStop = false;
  // The third enemy was due at 9.5 s, long ago, so it comes at once rather than after a fresh 2 s.
  // The nine after it keep their spacing, which fills the wave to twelve 18 s later.
  const float back = Since();
  UntilSince(back + 0.1f);
  EXPECT_EQ(sent(), 3u) << "the waiting one comes out";
  UntilSince(back + 2 * 9 + 0.1f);
  EXPECT_EQ(sent(), 12u) << "and the wave goes on";
}

TEST_F(FortressTest, AFrozenGunnerIsSilentAStunnedOneFires) {
  Wake();
  UntilSince(3.6f);
  // Freeze and stun last 12 s and the watch below 10 s, so neither wears off while shots are
  // counted.
  gunners[0]->ShowEffectFreeze(12);
  gunners[1]->Stun(12);
  gunners[2]->Comatose();
  EXPECT_TRUE(gunners[0]->isFreeze);
  EXPECT_TRUE(gunners[1]->isStun);
  Appearances lasers("Laser");
  std::vector<int> shots(4, 0);
  while (Since() < 3.6f + 10) {
    Frame();
    for (gk::GameObject* l : lasers.New()) {
      for (size_t i = 0; i < gunners.size(); ++i) {
        gk::Vector3 g = gunners[i]->transform().position();
        gk::Vector3 p = l->transform().position();
        // A laser is credited to the gunner whose muzzle offset (-0.1, -1.2) it appears at. This
        // works because New() is asked on each frame and returns a laser once, when it is first
        // seen.
        if (std::abs(p.x - (g.x - 0.1f)) < 1e-3f && std::abs(p.y - (g.y - 1.2f)) < 1e-3f) ++shots[i];
      }
    }
  }
  // The quotient is cut to a whole number of shots: a timeAtk of 3 s would ask for at least 3 in
  // the 10 s.
  const float every = gunners[0]->timeAtk;
  EXPECT_EQ(shots[0], 0) << "frozen";
  EXPECT_GE(shots[1], static_cast<int>(10 / every)) << "stunned, still firing";
  EXPECT_GE(shots[2], static_cast<int>(10 / every)) << "asleep, still firing";
  EXPECT_GE(shots[3], static_cast<int>(10 / every));
}

TEST_F(FortressTest, ABossFallingFirstLeavesGunnersWhoseLastRemovalWinsTheStage) {
  // Puts the spawner at the end of its last wave, so that only enemies still standing can hold
  // back the win.
  spawner->wave = 1;
  spawner->countWave = 0;
  spawner->isSpawnFinish = true;  // the boss's entry was the last of the last wave
  EventLog events;
  Wake();
  // Still before the gate's first enemy at 5.5 s, so once the boss falls the four gunners are the
  // only ones left to remove.
  UntilSince(4);
  // An area blast reaches the boss through the live list although its collider is off.
  boss->get_hit(1e9f, true, nullptr);
  EXPECT_TRUE(boss->isExplode);
  EXPECT_FALSE(ui->isWin) << "gunners still stand";
  for (size_t i = 0; i < 3; ++i) Kill(gunners[i]);
  EXPECT_FALSE(ui->isWin);
  Kill(gunners[3]);
  EXPECT_TRUE(ui->isWin) << "the last gunner's removal runs the win check";
  // The gunners' removals must not be logged as boss kills, even though the last of them wins the
  // stage.
  EXPECT_EQ(events.bossKills, 1);
}
