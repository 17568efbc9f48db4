// The path mover: its step and factors, the move types, the detours and the path end.
#include <functional>

#include "enemies/movement/MovementEnemies.h"
#include "state/events/EventKeys.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "tests/battle/waves/waves_support.h"

using namespace wavestest;

namespace {

class MoverTest : public WavesTest {};

float X(const Walker& w) { return w.go->transform().position().x; }
float Y(const Walker& w) { return w.go->transform().position().y; }

// A barrier of the detour layout ("Chan") standing at a point.
gk::GameObject* MakeBarrier(gk::Vector2 at, const std::string& name = "Barrier") {
  gk::GameObject* b = gk::GameObject::Create(name);
  b->layer = gk::LayerMask::NameToLayer("Chan");
  b->transform().SetPosition({at.x, at.y, 0});
  // The box is 0.4 on a side, so its faces lie 0.2 from the point given: a barrier at x 3 has its
  // near face at x 2.8, which the detour tests count on.
  b->AddComponent<gk::BoxCollider2D>()->size = {0.4f, 0.4f};
  return b;
}

}  // namespace

TEST_F(MoverTest, StepIsSpeedTimesEveryFactor) {
  // 1 u/s with a 2.5 skill factor and the ice slow: 1.875 u/s; stopped, it walks in place.
  struct Case {
    const char* name;
    std::function<void(MovementEnemies&)> apply;
    // Distance covered in the 60 measured frames, which make one second. The base speed is 1, so
    // the buffed and iced walker gives 1 * 2.5 * 0.75 = 1.875.
    float unitsPerSecond;
  };
  const Case cases[] = {
      {"plain", [](MovementEnemies&) {}, 1.0f},
      {"buff and ice", [](MovementEnemies& m) { m.SpeedFast(2.5f); m.SlowIceSpeed(); }, 1.875f},
      {"swing", [](MovementEnemies& m) { m.Swing(); }, 2.5f},
      {"stopped", [](MovementEnemies& m) { m.StopSpeed(); }, 0.0f},
      {"frozen", [](MovementEnemies& m) { m.Freeze(); }, 0.0f},
      {"riding", [](MovementEnemies& m) { m.SetTypeMove(0, 0); }, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gk::Engine::Reset();
    Walker w = MakeWalker({0, 0}, 1.0f);
    w.mover->listPointMove = MakePath({{0, 0}, {100, 0}});
    Frames(1);  // the first point, where it stands, is reached at once
    c.apply(*w.mover);
    // Read after the first frame and after the factor is applied, so the distance holds only steps
    // taken with that factor in force.
    const float before = X(w);
    Frames(60);
    EXPECT_NEAR(X(w) - before, c.unitsPerSecond, 1e-3f);
    // 61 frames have run by now, the one before the measurement included, so more than 60 means at
    // least one run call per frame on average, even for the cases that cover no distance.
    EXPECT_GT(w.log->runs, 60) << "the walk plays even while it cannot move";
  }
}

// The operations run back to back with no frame between them, so the fields show what the calls
// themselves leave behind. Buffs multiply, 2.5 * 4 = 10, but an end puts the factor back to 1
// whatever had been built up.
TEST_F(MoverTest, FactorsAreSetAndResetNotCounted) {
  struct Case {
    const char* name;
    std::function<void(MovementEnemies&)> ops;
    // speed is the value in force and crrSpeed the one a freeze's end brings back. From a base of
    // 2, freeze then speed-up gives 0 and 3, and EndFreeze makes both 3. A second speed-up leaves
    // 3, not 4.5.
    float iSpeed, dSpeed, speed, crrSpeed;
  };
  const Case cases[] = {
      // Stunned and put to sleep: the first end lets it walk again.
      {"stun, sleep, one end", [](MovementEnemies& m) { m.StopSpeed(); m.StopSpeed(); m.EndStopSpeed(); }, 1, 1, 2, 2},
      // A jump during a speed buff: the jump's end drops the buff's factor too.
      {"buff, jump, jump end", [](MovementEnemies& m) { m.SpeedFast(2.5f); m.Jump(); m.EndJump(); }, 1, 1, 2, 2},
      {"buff twice", [](MovementEnemies& m) { m.SpeedFast(2.5f); m.SpeedFast(4); }, 10, 1, 2, 2},
      {"jump", [](MovementEnemies& m) { m.Jump(); }, 60, 1, 2, 2},
      // Frozen when the permanent speed-up comes: still until the freeze ends, then 1.5 times.
      {"freeze, speed-up", [](MovementEnemies& m) { m.Freeze(); m.IncreaseSpeedForever(); }, 1, 1, 0, 3},
      {"freeze, speed-up, end", [](MovementEnemies& m) { m.Freeze(); m.IncreaseSpeedForever(); m.EndFreeze(); }, 1, 1, 3, 3},
      {"speed-up twice", [](MovementEnemies& m) { m.IncreaseSpeedForever(); m.IncreaseSpeedForever(); }, 1, 1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gk::Engine::Reset();
    Walker w = MakeWalker({0, 0}, 2.0f);
    c.ops(*w.mover);
    EXPECT_FLOAT_EQ(w.mover->iSpeed, c.iSpeed);
    EXPECT_FLOAT_EQ(w.mover->dSpeed, c.dSpeed);
    EXPECT_FLOAT_EQ(w.mover->speed, c.speed);
    EXPECT_FLOAT_EQ(w.mover->crrSpeed, c.crrSpeed);
  }
}

TEST_F(MoverTest, HaltStopsWalkersAndAFrozenOneStaysFrozen) {
  Walker a = MakeWalker({0, 0}, 1.0f);
  Walker b = MakeWalker({0, 1}, 1.0f);
  a.mover->listPointMove = MakePath({{100, 0}});
  b.mover->listPointMove = MakePath({{100, 1}});
  // Two holds now overlap on this walker, its own freeze and the halt below, and they are lifted
  // one at a time to show that neither ends the other.
  b.mover->Freeze();
  GameManager::isStop = true;
  Frames(30);
  EXPECT_FLOAT_EQ(X(a), 0);
  EXPECT_FLOAT_EQ(X(b), 0);
  GameManager::isStop = false;
  Frames(30);
  EXPECT_NEAR(X(a), 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(X(b), 0) << "the halt's end does not thaw it";
  b.mover->EndFreeze();
  Frames(30);
  EXPECT_NEAR(X(b), 0.5f, 1e-3f);
}

TEST_F(MoverTest, PathEndTakesHeartsOnceAndRemovesWithoutGold) {
  EventCounter events({"MinusHeart", "EnemyKiller"});
  Walker w = MakeWalker({0, 0}, 3.0f);
  w.enemy->numberHeart = 2;
  w.mover->listPointMove = MakePath({{0, 0}, {1, 0}, {1, 1}});
  Frames(1);
  EXPECT_EQ(w.mover->listPointMove.size(), 2u) << "created on its first point, it drops it at once";
  EXPECT_EQ(w.log->endRunSpeeds, 1);
  // The 2 units left at 3 u/s take about 40 frames. The other 20 leave room for a second leak to
  // show up in the counts below.
  Frames(60);
  EXPECT_EQ(events.Count("MinusHeart"), 1);
  // One event carries both hearts: the count stays 1 while the sum is numberHeart, 2.
  EXPECT_EQ(events.SumOf("MinusHeart"), 2);
  EXPECT_EQ(events.Count("EnemyKiller"), 1);
  EXPECT_EQ(w.log->goldFlags, std::vector<bool>{false});
  EXPECT_EQ(w.log->endRunSpeeds, 3) << "one burst end per reached point of the first path";
  EXPECT_TRUE(GameManager::AllEnemies.empty());
}

TEST_F(MoverTest, LeakerThatOpensTheReviveIsRemovedOnce) {
  // The hearts it takes open the revive offer, which clears the field while the leak is handled.
  Walker w = MakeWalker({0, 0}, 6.0f);
  // At 6 u/s a frame covers 0.1, more than the 0.05 to this only point, so the path's end comes
  // within the two frames run below.
  w.mover->listPointMove = MakePath({{0.05f, 0}});
  EventManager::RegisterListener(EventKeys::kMinusHeart, this, "clear", [](const EventParam&) {
    // Walks a copy of the list, because DeathDestroy takes the enemy out of AllEnemies and would
    // upset a loop over the list itself.
    for (auto e : std::vector<gk::Ref<gk::GameObject>>(GameManager::AllEnemies))
      if (e) e->GetComponent<EnemiesController>()->DeathDestroy(false);
  });
  Frames(2);
  EventManager::RemoveListener(EventKeys::kMinusHeart, this, "clear");
  EXPECT_EQ(w.log->deathDestroys, 1);
}

TEST_F(MoverTest, EnemyKilledEarlierInTheFrameDoesNotLeak) {
  EventCounter events({"MinusHeart", "EnemyKiller"});
  Walker w = MakeWalker({0, 0}, 6.0f);
  w.mover->listPointMove = MakePath({{0, 0}});  // standing on its path's last point
  w.enemy->Kill();
  // Called by hand, since the engine has not yet run a frame in which the killed object could go
  // away. The mover has to notice the removal itself, before it drops the point it stands on or
  // plays the walk.
  w.mover->Update();  // its step later in the same frame, at the path's end
  EXPECT_EQ(events.Count("MinusHeart"), 0);
  EXPECT_EQ(events.Count("EnemyKiller"), 1);
  EXPECT_EQ(w.mover->listPointMove.size(), 1u) << "a removed enemy does not walk on";
  EXPECT_EQ(w.log->runs, 0);
}

TEST_F(MoverTest, MoveTypes) {
  struct Case {
    const char* name;
    int typeMove;
    gk::Vector2 start;
    int hearts;       // hearts taken
    bool removed;     // gone after 6 s
    float endX;       // where it stands or left
  };
  const Case cases[] = {
      {"run right leaves at x 8 without hearts", MovementEnemies::kMoveRunRight, {6, 1}, 0, true, 8},
      {"run left takes hearts at x -6.2", MovementEnemies::kMoveRunLeft, {-4, 1}, 1, true, -6.2f},
      {"run to the gate takes hearts at x 7", MovementEnemies::kMoveRunRightGate, {5, 1}, 1, true, 7},
      {"circle never ends", MovementEnemies::kMoveCircle, {0, 0}, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gk::Engine::Reset();
    EventCounter events({"MinusHeart", "EnemyKiller"});
    Walker w = MakeWalker(c.start, 2.0f, c.typeMove);
    // Only the circle is given a path; the other types run without one until they pass their own x
    // limit. The square is 4 units round, so at 2 u/s the walker makes three laps in the 6 s.
    if (c.typeMove == MovementEnemies::kMoveCircle) w.mover->listPointMove = MakePath({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    gk::Ref<gk::GameObject> ref = w.ref;
    float lastX = X(w);
    for (int f = 0; f < 360 && ref; ++f) {
      // Taken before each frame, as the walker cannot be read once it is gone. The value is
      // therefore up to one step short of the limit, 2 / 60 = 0.033, which the 0.05 tolerance
      // below allows for.
      lastX = X(w);
      Frames(1);
    }
    EXPECT_EQ(events.Count("MinusHeart"), c.hearts);
    EXPECT_EQ(static_cast<bool>(!ref), c.removed);
    if (c.removed) {
      EXPECT_NEAR(lastX, c.endX, 0.05f);
      EXPECT_EQ(events.Count("EnemyKiller"), 1);
    } else {
      ASSERT_TRUE(ref);
      EXPECT_EQ(w.mover->listPointMove.size(), 4u) << "the circle is never shortened";
      EXPECT_EQ(w.log->endRunSpeeds, 0);
    }
  }
}

TEST_F(MoverTest, ShipCrewWalksInPlaceUntilTheShipLands) {
  Walker w = MakeWalker({2, 0}, 2.0f);
  // The zero second argument holds the walker where it is, though its move type is already set.
  // MoveNormal later lets it go at its own speed of 2.
  w.mover->SetTypeMove(MovementEnemies::kMoveRunLeft, 0);
  Frames(60);
  EXPECT_FLOAT_EQ(X(w), 2);
  EXPECT_GT(w.log->runs, 0);
  EventCounter events({"MinusHeart"});
  w.mover->MoveNormal();
  gk::Ref<gk::GameObject> ref(w.go);
  // From x 2 to the left limit at -6.2 is 8.2 units, 4.1 s at 2 u/s, so five seconds are enough
  // for the walker to leave.
  Frames(60 * 5);
  EXPECT_FALSE(ref);
  EXPECT_EQ(events.Count("MinusHeart"), 1);
}

TEST_F(MoverTest, TargetsHoldThePathAndTargetMovesStepTowardThem) {
  Walker w = MakeWalker({0, 0}, 1.0f);
  // The path leads left and the hero stands straight up, so the axis that changes tells which of
  // the two moved the walker.
  w.mover->listPointMove = MakePath({{-100, 0}});
  gk::GameObject* hero = gk::GameObject::Create("Hero");
  hero->transform().SetPosition({0, 10, 0});
  w.enemy->targetTaunt = hero;
  Frames(30);
  EXPECT_FLOAT_EQ(X(w), 0) << "the mover stands aside while it fights";
  // Called directly, it takes a single frame's step: 1 u/s over 1/60 s. The step toward the other
  // target below adds the same again, hence 2 / 60.
  w.mover->MoveToTarget();
  EXPECT_NEAR(Y(w), 1.0f / 60, 1e-5f);
  w.enemy->targetTaunt.Reset();
  w.enemy->targetOther = hero;
  w.mover->MoveToTargetOther();
  EXPECT_NEAR(Y(w), 2.0f / 60, 1e-5f);
  w.enemy->targetOther.Reset();
  // Both targets are cleared by now, so this flag alone keeps the walker off its path.
  w.enemy->stopMove = true;
  Frames(30);
  EXPECT_FLOAT_EQ(X(w), 0);
}

// A fixture map of the detour layout: path 1 runs right into a barrier at x 3; path 2 leaves
// upwards and runs right above it into a second barrier; path 3 goes round below.
class DetourTest : public MoverTest {
 protected:
  void SetUp() override {
    MoverTest::SetUp();
    path1 = MakePath({{0, 0}, {10, 0}}, "P1");
    path2 = MakePath({{2, 2}, {10, 2}}, "P2");
    path3 = MakePath({{2, -2}, {10, -2}}, "P3");
    MakeBarrier({3, 0}, "B1");
  }
  Walker Make(bool bombWall) {
    Walker w = MakeWalker({0, 0}, 2.0f);
    w.mover->wayMove = MovementEnemies::kDetourLayout;
    w.mover->isBombWall = bombWall;
    w.mover->listPointMove = path1;
    w.mover->listPointMove2 = path2;
    w.mover->listPointMove3 = path3;
    return w;
  }
  WaypointList path1, path2, path3;
};

TEST_F(DetourTest, BarrierAheadSwitchesToTheSecondPathInTheFrameItStillStepsAlongTheFirst) {
  Walker w = Make(false);
  // Step until the switch; the barrier's near face is at 2.8, the ray 1.2 long.
  while (w.mover->countMove == 0 && X(w) < 5) {
    const float before = X(w);
    Frames(1);
    if (w.mover->countMove == 1) {
      EXPECT_GT(X(w), before) << "the switching frame still walks path 1";
      // The ray first touches the barrier when the walker is at x 1.6, as 1.6 + 1.2 = 2.8. The
      // walker moves in steps of 2 / 60, so the switch may come up to one step past that point.
      EXPECT_NEAR(before + 1.2f, 2.8f, 2.0f / 60 + 1e-3f);
    }
  }
  EXPECT_EQ(w.mover->countMove, 1);
  ASSERT_EQ(w.mover->listObject.size(), 1u);
  // Two seconds at 2 u/s are 4 units, and the second path's first point is only about 2 units
  // away. That point has been reached too, yet the burst count below stays at 1.
  Frames(120);
  EXPECT_GT(Y(w), 1.0f) << "it walks path 2 now";
  EXPECT_EQ(w.log->endRunSpeeds, 1) << "only the first path's points end a burst";
}

TEST_F(DetourTest, SecondBarrierOnThePathSendsItToTheThirdButTheFirstIsIgnored) {
  MakeBarrier({6, 2}, "B2");
  Walker w = Make(false);
  // The ray meets the second barrier near x 4.6, and the way from there to (2, -2) passes close to
  // the first one. After 16 units in all the walker is on the third path, still short of its end.
  // A barrier counted twice would push listObject past 2.
  Frames(60 * 8);
  EXPECT_EQ(w.mover->countMove, 2);
  EXPECT_EQ(w.mover->listObject.size(), 2u);
  EXPECT_LT(Y(w), -1.0f);
}

TEST_F(DetourTest, BombWallAndPathOneOnlyChildKeepTheirPath) {
  Walker bomber = Make(true);
  // At y 0.1 its line still runs into the barrier, which spans y -0.2 to 0.2, so it keeps its path
  // for want of another and not because it misses.
  Walker child = MakeWalker({0, 0.1f}, 2.0f);
  child.mover->wayMove = MovementEnemies::kDetourLayout;
  child.mover->listPointMove = MakePath({{0, 0.1f}, {10, 0.1f}}, "ChildPath");
  Frames(90);
  EXPECT_EQ(bomber.mover->countMove, 0);
  EXPECT_EQ(child.mover->countMove, 0) << "no second list to switch to";
  // 90 frames at 2 u/s are 3 units, past the near face at 2.8: the barrier only steers walkers
  // that can detour and does not block the others.
  EXPECT_GT(X(bomber), 2.9f);
  EXPECT_GT(X(child), 2.9f);
}
