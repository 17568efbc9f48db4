// The sailor boss at 1/60 s: its rope calls at 6 s and every 12 s, the sailors the ropes lower and
// the side they walk to, its box and its return.
#include "enemies/bosses/BossSailor.h"
#include "enemies/sea/Sailors.h"
#include "sea_support.h"

using namespace seatest;

namespace {

// The tests put a sailor boss, or in one case a lone rope, into the SeaTest scene, move the clock
// on and then look up ropes, sailors and boxes by kind name. At takes a time in the scene, while
// Until is given one built from the engine's own clock. An EventLog gathers skill and gold events
// while it exists, so a test that needs a clean count makes a new one just before the step it
// measures.
class BossSailorTest : public SeaTest {};

TEST_F(BossSailorTest, EveryTwelveSecondsFromSixItStopsAndEachRopeLowersASailorThatPaysNothing) {
  EventLog log;
  spawner->crrStage = 50;  // 50 mod 12 = 2: the sailors walk right
  EnemiesController* boss = Start("BossSailor", 5000, 60, {1, 0, 0});
  // 5.95 and 6.05 bracket the call at 6 s; at 60 frames a second that leaves three frames of slack
  // on each side.
  At(5.95f);
  EXPECT_EQ(log.skills, 0);
  EXPECT_EQ(Live("BossSailorMagic"), 0);
  At(6.05f);
  EXPECT_EQ(log.skills, 1);
  EXPECT_TRUE(boss->stopMove);
  EXPECT_EQ(boss->skeleton->AnimationName(), "attack");
  At(6.6f);
  EXPECT_EQ(Live("BossSailorMagic"), 1) << "59 drops one rope a call";
  EXPECT_TRUE(Alive("BlackSailorNoGold").empty()) << "still lowering";
  At(6.9f);
  EXPECT_FALSE(boss->stopMove) << "walks on once its call ends";
  At(7.6f);
  std::vector<EnemiesController*> sailors = Alive("BlackSailorNoGold");
  ASSERT_EQ(sailors.size(), 1u);
  gk::Vector3 p = sailors[0]->transform().position();
  // The landing place is checked as a range: x from 0.55 to 1.45 around the boss's start at x = 1.
  EXPECT_LE(std::fabs(p.x - 1), 0.4f + 0.05f);
  EXPECT_GE(p.y, -2.8f);
  EXPECT_LE(p.y, 0.9f);
  EXPECT_EQ(sailors[0]->movementEnemies->typeMove, MovementEnemies::kMoveRunRightGate);
  EXPECT_FLOAT_EQ(sailors[0]->checkPercentHp(), 100);
  // A second log keeps this kill apart, while the first goes on counting skills for the call at 6
  // + 12 = 18 s.
  EventLog kills;
  Kill(sailors[0]);
  EXPECT_EQ(kills.killGold, std::vector<bool>{false});
  At(8.7f);
  EXPECT_EQ(Live("BossSailorMagic"), 0) << "the rope rises and is gone";
  At(17.95f);
  EXPECT_EQ(log.skills, 1);
  At(18.05f);
  EXPECT_EQ(log.skills, 2);
}

TEST_F(BossSailorTest, TheBigBossDropsThreeRopesACallAndNoBucketBoxesIt) {
  EnemiesController* big = Start("BossSailorBig", 5000, 60, {0, 0, 0});
  EXPECT_EQ(big->rankInEnemies, 2);
  At(6.6f);
  EXPECT_EQ(Live("BossSailorMagic"), 3);
  // The bucket starts on the big boss's row, one unit left of where it began. Both checks below
  // matter: the boss is still there and no box was made.
  Kind("Bucket", 300, 0, {-1, 0, 0});
  Seconds(2);
  EXPECT_FALSE(big->isRemoved);
  EXPECT_TRUE(Alive("BossSailorBox").empty());
}

TEST_F(BossSailorTest, TheSailorsWalkRightOnStagesWhoseNumberMod12Is2356Or7AndLeftOnTheOthers) {
  // 48 to 59 gives each remainder of 12 once, from 48 mod 12 = 0 to 59 mod 12 = 11.
  for (int stage = 48; stage < 60; ++stage) {
    SCOPED_TRACE(stage);
    spawner->crrStage = stage;
    gk::GameObject* go = gk::Instantiate(SeaPaths::kRopeBossSailor, gk::Vector3{0, static_cast<float>(stage - 54) / 4, 0});
    auto* rope = go->GetComponent<BossSailorMagic>();
    ASSERT_NE(rope, nullptr);
    rope->SetParam(0, 0, spawner, go->transform().position());
    Seconds(1.1f);
    std::vector<EnemiesController*> sailors = Alive("BlackSailorNoGold");
    ASSERT_EQ(sailors.size(), 1u);
    const int m = stage % 12;
    const bool right = m == 2 || m == 3 || m == 5 || m == 6 || m == 7;
    EXPECT_EQ(sailors[0]->movementEnemies->typeMove,
              right ? MovementEnemies::kMoveRunRightGate : MovementEnemies::kMoveRunLeft);
    // Removing the sailor lets the next stage find exactly one again, since Alive searches by
    // name.
    sailors[0]->DeathDestroy(false);
    Seconds(1.1f);
  }
}

TEST_F(BossSailorTest, ABoxedBossKeepsCallingAndBreakingTheBoxBringsItBackAtFullHealth) {
  EnemiesController* boss = Start("BossSailor", 5000, 60, {0, 0, 0});
  boss->currentHealth = 2500;
  At(1);
  boss->TriggerBucket();
  EXPECT_TRUE(Alive("BossSailor").empty());
  std::vector<EnemiesController*> boxes = Alive("BossSailorBox");
  ASSERT_EQ(boxes.size(), 1u);
  EnemiesController* box = boxes[0];
  EXPECT_EQ(box->id, sea_kinds::kBucketId);
  // The box has the bucket's id but is still a BossSailor, the class whose rope calls are counted
  // next.
  EXPECT_NE(dynamic_cast<BossSailor*>(box), nullptr);
  EXPECT_NEAR(box->checkPercentHp(), 50, 0.01);
  // The box appeared at 1 s, so its call is due at 7 s; 7.6 is the same 0.6 s after a call as 6.6
  // in the other tests.
  At(7.6f);
  EXPECT_EQ(Live("BossSailorMagic"), 1) << "the box drops ropes 6 s after it appears";
  EventLog log;
  Kill(box);
  EXPECT_EQ(log.killGold, std::vector<bool>{false}) << "the box pays nothing";
  std::vector<EnemiesController*> back = Alive("BossSailor");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_FLOAT_EQ(back[0]->checkPercentHp(), 100);
  EXPECT_EQ(back[0]->id, 59);
  float t = gk::Time::time;
  Until(t + 5.9f);
  EXPECT_EQ(Live("BossSailorMagic"), 0) << "the returning boss waits its own 6 s";
  Until(t + 6.6f);
  EXPECT_EQ(Live("BossSailorMagic"), 1);
  EventLog again;
  Kill(back[0]);
  EXPECT_EQ(again.killGold, std::vector<bool>{true}) << "the returning boss pays as usual";
}

TEST_F(BossSailorTest, ABossKilledWhileItsRopeLowersStillGetsItsSailorDown) {
  EnemiesController* boss = Start("BossSailor", 5000, 60, {0, 0, 0});
  // The first test finds no sailor yet at 6.6 s, so one seen after the kill must come from the
  // rope still at work.
  At(6.6f);
  ASSERT_EQ(Live("BossSailorMagic"), 1);
  Kill(boss);
  At(7.7f);
  EXPECT_EQ(Alive("BlackSailorNoGold").size(), 1u);
}

}  // namespace
