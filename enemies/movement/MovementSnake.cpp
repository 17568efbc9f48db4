/*
 * Drives the worm by queueing the same turn points for its segments and moving them head first
 * each frame. When the head stands on pos, a new random goal is drawn, on the other axis from the
 * last draw, and appended to the queues, so the body repeats the head's corners in order. Getspeed
 * adjusts each follower's step to hold its distance from the segment before it. An idle worm does
 * not travel; a repeating call only turns its direction.
 */
#include "enemies/movement/MovementSnake.h"

#include "enemies/bosses/Worm.h"
#include "enemies/movement/MovePart.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

constexpr gk::Vector2 kRight{1, 0};
constexpr gk::Vector2 kLeft{-1, 0};
constexpr gk::Vector2 kUp{0, 1};
constexpr gk::Vector2 kDown{0, -1};

// Worm::ChangeAnim codes.
constexpr int kAnimRight = 0;
constexpr int kAnimLeft = 1;
constexpr int kAnimUp = 2;
constexpr int kAnimDown = 3;

// Moves t along the line to point by d, never past it; a negative d moves it back, away from it.
void MoveToward(gk::Transform& t, gk::Vector2 point, float d) {
  gk::Vector3 p3 = t.position();
  gk::Vector2 p = p3.xy();
  gk::Vector2 delta = point - p;
  float dist = delta.magnitude();
  // A point 0.4 away with d = 0.5 is hit exactly, which the equality tests for arrival depend on.
  // A negative d fails the first test and gives a negative ratio, so t backs off; at distance 0 it
  // stays put instead of dividing by zero.
  gk::Vector2 next = dist <= d ? point : (dist > 0 ? p + delta * (d / dist) : p);
  t.SetPosition({next.x, next.y, p3.z});
}

// One random run from v along an axis: draw 1 turns back from the low edge (below -edge) or goes
// back 2 to 5.5; draw 0 turns back from the high edge (above edge) or goes forward by
// forwardMin..forwardMax.
float DrawOffset(float v, float edge, float forwardMin, float forwardMax) {
  if (gk::Random::Range(0, 2) == 1) return v < -edge ? gk::Random::Range(2.0f, 5.5f) : gk::Random::Range(-5.5f, -2.0f);
  return v > edge ? gk::Random::Range(-5.5f, -2.0f) : gk::Random::Range(forwardMin, forwardMax);
}

void MoveBy(gk::Transform& t, gk::Vector2 delta) {
  gk::Vector3 p = t.position();
  t.SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

}  // namespace

MovementSnake* MovementSnake::AddTo(gk::GameObject& worm, float speed, bool idle) {
  auto* snake = worm.AddComponent<MovementSnake>();
  snake->speed = speed;
  snake->crrSpeed = speed;
  snake->isIdle = idle;
  snake->bossWorm = worm.GetComponent<Worm>();
  // The head's part sits on the worm object itself, so moving part 0 also moves the position that
  // checkRandomMove compares with pos.
  snake->listPart.emplace_back(worm.AddComponent<MovePart>());
  return snake;
}

void MovementSnake::Start() {
  pos = {kOpeningGoalX, trans->position().y};
  isHavePos = true;
  MoveAllPart(pos, kRight);
  dirTrust = kRight;
  if (isIdle) GK_INVOKE_REPEATING(RandomDirection, 0.0f, kIdleTurnSeconds);
}

void MovementSnake::Update() {
  if (isIdle) return;
  // Must come before the move: a head that emptied its queue last frame gets its next point here,
  // otherwise it would run on along dirTrust and leave pos behind.
  checkRandomMove();
  MoveListPart();
}

void MovementSnake::checkRandomMove() {
  if (!isHavePos || trans->position().xy() != pos) return;
  isHavePos = false;
  RandomMove();
}

void MovementSnake::RandomMove() {
  // The counter's parity alternates the axes, so one drawn run is followed by another at a right
  // angle to it.
  if (rdDir % 2 != 0) {
    RandomMoveX();
  } else {
    RandomMoveY();
  }
  isHavePos = true;
  ++rdDir;
}

void MovementSnake::RandomDirection() {
  // Idle turning: left, down, right, up, left ...
  if (dirTrust == kLeft) {
    dirTrust = kDown;
  } else if (dirTrust == kDown) {
    dirTrust = kRight;
  } else if (dirTrust == kRight) {
    dirTrust = kUp;
  } else {
    dirTrust = kLeft;
  }
  for (auto& part : listPart)
    if (MovePart* p = part.Get()) p->SetDirectionEnemies(dirTrust);
}

void MovementSnake::RandomMoveY() {
  const float y = trans->position().y;
  // A forward draw adds at least 7, so from y = 1 the clamp makes the goal 4. Past the edge of 3
  // both draws lead back: from y = 4 the goal is 2 or lower, never the spot the worm already
  // stands on.
  const float newY = gk::Mathf::Clamp(y + DrawOffset(y, 3, 7.0f, 15.5f), -4.0f, 4.0f);
  pos = {trans->position().x, newY};
  const bool down = newY < y;
  dirTrust = down ? kDown : kUp;
  MoveAllPart(pos, dirTrust);
  if (bossWorm != nullptr) bossWorm->ChangeAnim(down ? kAnimDown : kAnimUp);
}

void MovementSnake::RandomMoveX() {
  const float x = trans->position().x;
  // Forward runs are shorter here than on y: from x = 0 they end between 2 and 5.5, while x = 6 is
  // turned back to between 0.5 and 4.
  const float newX = gk::Mathf::Clamp(x + DrawOffset(x, 5, 2.0f, 5.5f), -7.0f, 7.0f);
  pos = {newX, trans->position().y};
  const bool left = newX < x;
  dirTrust = left ? kLeft : kRight;
  MoveAllPart(pos, dirTrust);
  if (bossWorm != nullptr) bossWorm->ChangeAnim(left ? kAnimLeft : kAnimRight);
}

void MovementSnake::MoveAllPart(gk::Vector2 goal, gk::Vector2 direction) {
  for (size_t k = 0; k < listPart.size(); ++k) {
    MovePart* part = listPart[k].Get();
    if (part == nullptr) continue;
    if (k == 0) {
      part->SetDirectionAndPointMoveLeader(goal, trans, direction);
    } else if (MovePart* before = listPart[k - 1].Get()) {
      part->SetDirectionAndPointMove(goal, before->trans);
    }
  }
}

void MovementSnake::MoveListPart() {
  float s = speed * iSpeed * dSpeed * slowSpeed * isShip * gk::Time::deltaTime * hsSpeed;
  for (size_t k = 0; k < listPart.size(); ++k) {
    MovePart* part = listPart[k].Get();
    if (part == nullptr) continue;
    // Going head first means the gap is measured to a segment that has already moved in this
    // frame.
    float step = k == 0 ? s : Getspeed(part->trans, static_cast<int>(k), s);
    if (part->listPointMove.empty()) {
      if (k > 0) part->checkDirectionTrust();
      MoveBy(*part->trans, dirTrust * step);
      continue;
    }
    gk::Vector2 point = part->listPointMove.front();
    MoveToward(*part->trans, point, step);
    if (!part->isCalculator) {
      part->CalculatorDirectionTrust();
      part->isCalculator = true;
    }
    if (part->trans->position().xy() == point) {
      part->listPointMove.erase(part->listPointMove.begin());
      // Cleared so that the next point in the queue gets its own picture.
      part->isCalculator = false;
    }
  }
}

float MovementSnake::Getspeed(gk::Transform* part, int index, float step) const {
  if (index <= 0 || index >= static_cast<int>(listPart.size())) return step;
  MovePart* before = listPart[static_cast<size_t>(index - 1)].Get();
  if (before == nullptr || part == nullptr) return step;
  float d = gk::Vector2::Distance(part->position().xy(), before->trans->position().xy());
  // A gap of twice kSpacingFar lengthens the step by 1 / kSpacingGain; half of kSpacingNear
  // shortens it by 0.5 / kSpacingGain. The shortened step can fall below zero, and MoveToward then
  // backs the segment away from its turn point.
  if (d > kSpacingFar) return step + (d / kSpacingFar - 1) / kSpacingGain;
  if (d < kSpacingNear) return step + (d / kSpacingNear - 1) / kSpacingGain;
  return step;
}
