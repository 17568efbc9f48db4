// The worm's mover: the opening run, the alternating random runs and their clamps, the segments'
// spacing, and the factors it shares with every mover.
#include <cmath>

#include "battle/waves/WavesContent.h"
#include "enemies/bosses/Worm.h"
#include "enemies/movement/MovePart.h"
#include "enemies/movement/MovementSnake.h"
#include "tests/battle/waves/waves_support.h"

using namespace wavestest;

namespace {

class WormTest : public WavesTest {
 protected:
  // A worm head at `at` with `segments` tail segments 0.4 apart to its right.
  MovementSnake* MakeWorm(gk::Vector2 at, int segments, float speed = 2.0f, bool idle = false) {
    gk::GameObject* head = gk::GameObject::Create("Worm");
    head->transform().SetPosition({at.x, at.y, 0});
    head->AddComponent<Worm>();
    MovementSnake* snake = MovementSnake::AddTo(*head, speed, idle);
    EXPECT_EQ(snake->bossWorm, head->GetComponent<Worm>());
    EXPECT_EQ(snake->listPart.front()->gameObject(), head) << "the head is segment 0";
    for (int k = 1; k <= segments; ++k) {
      gk::GameObject* seg = gk::GameObject::Create("Tail" + std::to_string(k));
      seg->transform().SetPosition({at.x + 0.4f * static_cast<float>(k), at.y, 0});
      snake->listPart.emplace_back(seg->AddComponent<MovePart>());
    }
    return snake;
  }
  static gk::Vector2 PosOf(const MovePart* p) { return p->trans->position().xy(); }
};

// Whether a goal coordinate follows from `from` by one of the two draws of a run, clamped.
bool FollowsRule(float from, float to, float lo, float hi, float edge, bool vertical) {
  auto within = [&](float a, float b) {
    float x0 = gk::Mathf::Clamp(from + a, lo, hi), x1 = gk::Mathf::Clamp(from + b, lo, hi);
    return to >= std::min(x0, x1) - 1e-4f && to <= std::max(x0, x1) + 1e-4f;
  };
  // Draw 1: away from the low edge, else back 2 to 5.5.
  bool draw1 = from < -edge ? within(2, 5.5f) : within(-5.5f, -2);
  // Draw 0: back from the high edge, else forward (far up for vertical runs).
  bool draw0 = from > edge ? within(-5.5f, -2) : (vertical ? within(7, 15.5f) : within(2, 5.5f));
  return draw1 || draw0;
}

}  // namespace

TEST_F(WormTest, OpeningRunToX3ThenVerticalAndHorizontalInTurn) {
  MovementSnake* snake = MakeWorm({10, 0}, 3);
  Frames(1);
  EXPECT_EQ(snake->pos, (gk::Vector2{3, 0}));
  ASSERT_TRUE(gk::Engine::LiveObjectCount() > 0);
  for (int f = 0; f < 600 && snake->rdDir == 0; ++f) Frames(1);
  ASSERT_EQ(snake->rdDir, 1) << "the head reached x 3 and drew its first move";
  EXPECT_FLOAT_EQ(snake->pos.x, 3) << "the first random move is vertical";
  EXPECT_TRUE(FollowsRule(0, snake->pos.y, -4, 4, 3, true));

  // Watch 40 s of wandering: goals alternate axis and keep to their ranges and clamps.
  gk::Vector2 last = snake->pos;
  int moves = 0;
  for (int f = 0; f < 60 * 40; ++f) {
    Frames(1);
    if (snake->pos == last) continue;
    const bool vertical = snake->rdDir % 2 == 1;  // the move just made was by rdDir - 1, even: vertical
    if (vertical) {
      EXPECT_FLOAT_EQ(snake->pos.x, last.x);
      EXPECT_TRUE(FollowsRule(last.y, snake->pos.y, -4, 4, 3, true)) << last.y << " -> " << snake->pos.y;
    } else {
      EXPECT_FLOAT_EQ(snake->pos.y, last.y);
      EXPECT_TRUE(FollowsRule(last.x, snake->pos.x, -7, 7, 5, false)) << last.x << " -> " << snake->pos.x;
    }
    last = snake->pos;
    ++moves;
  }
  EXPECT_GT(moves, 5);
}

// Makes the tail when it starts, as the worm does.
class TailMaker : public gk::Component {
 public:
  int segments = 0;
  void Start() override {
    auto* snake = GetComponent<MovementSnake>();
    for (int k = 1; k <= segments; ++k) {
      gk::GameObject* seg = gk::GameObject::Create("Tail" + std::to_string(k));
      seg->transform().SetPosition(transform().position() + gk::Vector3{0.4f * static_cast<float>(k), 0, 0});
      snake->listPart.emplace_back(seg->AddComponent<MovePart>());
    }
  }
};

TEST_F(WormTest, SegmentsMadeWhenTheWormStartsGetTheOpeningGoal) {
  RegisterWaves();
  MovementSnake* snake = MakeWorm({10, 0}, 0);
  snake->gameObject()->AddComponent<TailMaker>()->segments = 3;
  Frames(1);
  ASSERT_EQ(snake->listPart.size(), 4u);
  for (auto& part : snake->listPart) EXPECT_EQ(part->listPointMove, (std::vector<gk::Vector2>{{3, 0}}));
}

TEST_F(WormTest, SegmentsKeepTheirSpacingThroughTheTurns) {
  MovementSnake* snake = MakeWorm({10, 0}, 10);
  for (int f = 0; f < 60 * 30; ++f) {
    Frames(1);
    for (size_t k = 1; k < snake->listPart.size(); ++k) {
      float d = gk::Vector2::Distance(PosOf(snake->listPart[k].Get()), PosOf(snake->listPart[k - 1].Get()));
      ASSERT_GT(d, 0.2f) << "segment " << k << " at frame " << f;
      ASSERT_LT(d, 0.9f) << "segment " << k << " at frame " << f;
    }
  }
}

TEST_F(WormTest, SpacingStepCorrectsPerFrame) {
  struct Case {
    float gap;
    float extra;  // added to the frame's step
  };
  const Case cases[] = {{0.5f, (0.5f / 0.4f - 1) / 30}, {0.3f, (0.3f / 0.38f - 1) / 30}, {0.39f, 0}, {0.4f, 0}, {0.38f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    gk::Engine::Reset();
    MovementSnake* snake = MakeWorm({0, 0}, 1);
    MovePart* tail = snake->listPart[1].Get();
    tail->trans->SetPosition({c.gap, 0, 0});
    EXPECT_NEAR(snake->Getspeed(tail->trans, 1, 0.05f), 0.05f + c.extra, 1e-6f);
  }
  EXPECT_NEAR((0.5f / 0.4f - 1) / 30, 0.0083f, 1e-4f);
  EXPECT_NEAR((0.3f / 0.38f - 1) / 30, -0.0070f, 1e-4f);
}

TEST_F(WormTest, IceSlowsHeadAndSegmentsAlikeAndTheHaltDoesNotStopIt) {
  MovementSnake* snake = MakeWorm({10, 0}, 2);
  Frames(1);
  snake->SlowIceSpeed();
  GameManager::isStop = true;
  const gk::Vector2 head0 = PosOf(snake->listPart[0].Get());
  const gk::Vector2 tail0 = PosOf(snake->listPart[2].Get());
  Frames(30);
  const float expected = 2.0f * 0.75f * 0.5f;
  EXPECT_NEAR(head0.x - PosOf(snake->listPart[0].Get()).x, expected, 1e-3f);
  // The segments take the head's slowed step as well, give or take their spacing corrections.
  EXPECT_NEAR(tail0.x - PosOf(snake->listPart[2].Get()).x, expected, 0.05f);
}

TEST_F(WormTest, IdleWormTurnsInPlaceEveryThreeSeconds) {
  MovementSnake* snake = MakeWorm({0, 0}, 2, 2.0f, true);
  const gk::Vector2 start = PosOf(snake->listPart[0].Get());
  std::vector<gk::Vector2> dirs;
  for (int f = 0; f < 60 * 10; ++f) {
    Frames(1);
    if (dirs.empty() || !(dirs.back() == snake->dirTrust)) dirs.push_back(snake->dirTrust);
  }
  EXPECT_EQ(PosOf(snake->listPart[0].Get()), start);
  // Right after the opening, then up, left, down ... every 3 s: four turns in 10 s.
  const std::vector<gk::Vector2> expected = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  EXPECT_EQ(dirs, expected);
  EXPECT_EQ(snake->listPart[1]->dir, (gk::Vector2{1, 0}));
}
