/*
 * Advances an enemy frame by frame along its waypoints, round a circle or along a straight run,
 * and stands aside while the enemy fights, is held or has been removed. Update refreshes the live
 * speed and picks a step by typeMove; the step measures its length with FrameStep and moves
 * through StepTowards. A game stop or a freeze zeroes speed only, while crrSpeed keeps the base to
 * return to. Ending a walk is guarded by left_, so hearts are taken and the removal is asked for
 * once.
 */
#include "enemies/movement/MovementEnemies.h"

#include "enemies/EnemiesController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "state/GameManager.h"

namespace {

// The first point of a list, dropping points whose map object is gone (logged once per point).
gk::Transform* FrontPoint(WaypointList& list) {
  while (!list.empty()) {
    if (gk::GameObject* go = list.front().Get()) return &go->transform();
    gk::LogWarning("MovementEnemies: a waypoint of its path is gone; skipping it");
    // Erasing as it goes leaves the returned point at the front of the list, which WalkList relies
    // on when it erases the front on arrival.
    list.erase(list.begin());
  }
  return nullptr;
}

// The transform of a target handle (a hero or another object), or nullptr when it is gone.
template <class Handle>
gk::Transform* TransformOfTarget(const Handle& target) {
  auto* p = target.Get();
  return p != nullptr ? &p->transform() : nullptr;
}

}  // namespace

// [SECTION] Steps

void MovementEnemies::Awake() {
  trans = &transform();
  enemiesCon = GetComponent<EnemiesController>();
  // The template speed becomes the base here, before anything has zeroed the live value.
  crrSpeed = speed;
}

void MovementEnemies::Update() {
  if (enemiesCon == nullptr) enemiesCon = GetComponent<EnemiesController>();  // added after the mover
  // A removed enemy (killed earlier this frame) neither walks nor leaks.
  if (enemiesCon == nullptr || enemiesCon->isRemoved) return;
  // The enemy's own code moves it while it fights or is held.
  if (enemiesCon->targetTaunt || enemiesCon->targetOther || enemiesCon->stopMove) return;
  // speed is written again in each frame that gets this far, so a game stop ends by itself once
  // isStop clears, while a frozen enemy keeps 0 until EndFreeze.
  if (GameManager::isStop) {
    speed = 0;
  } else if (!isFrezze) {
    speed = crrSpeed;
  }
  if (isStatic) return;
  switch (typeMove) {
    case kMoveRunRight: RunRightStep(); break;
    case kMoveRunLeft: RunLeftStep(); break;
    case kMoveRunRightGate: RunRightGateStep(); break;
    case kMoveCircle: MoveCircleStep(); break;
    default: MovePathStep(); break;
  }
}

// [SECTION] Speed operations

void MovementEnemies::IncreaseSpeedForever() {
  if (isIncrease) return;
  isIncrease = true;
  // The gain must go into crrSpeed, because Update copies that over speed: a base of 2 becomes 3,
  // and a frozen enemy gets it on thawing.
  crrSpeed *= 1.5f;
  if (!isFrezze) speed = crrSpeed;
}
void MovementEnemies::SlowIceSpeed() { slowSpeed = 0.75f; }
void MovementEnemies::EndSlowIceSpeed() { slowSpeed = 1; }
// Multiplies the skill factor already in place: after SpeedFast(2) iSpeed becomes 120, and EndJump
// drops both effects back to 1.
void MovementEnemies::Jump() { iSpeed *= 60; }
void MovementEnemies::EndJump() { iSpeed = 1; }
void MovementEnemies::SpeedFast(float factor) { iSpeed *= factor; }
void MovementEnemies::EndSpeedFast() { iSpeed = 1; }
void MovementEnemies::StopSpeed() { dSpeed = 0; }
void MovementEnemies::EndStopSpeed() { dSpeed = 1; }
void MovementEnemies::Freeze() {
  isFrezze = true;
  speed = 0;
}
void MovementEnemies::EndFreeze() {
  isFrezze = false;
  speed = crrSpeed;
}
void MovementEnemies::Swing() { iSpeed = 2.5f; }
void MovementEnemies::EndSwing() { iSpeed = 1; }
float MovementEnemies::SpeedTrust() const { return speed * iSpeed * dSpeed * slowSpeed * isShip; }

// [SECTION] Move operations

void MovementEnemies::SetTypeMove(int type, int ship) {
  typeMove = type;
  isShip = static_cast<float>(ship);
}
void MovementEnemies::MoveNormal() { isShip = 1; }

void MovementEnemies::MoveToTarget() {
  // Update returns early while this target is set, so the approach advances only by these calls,
  // one frame's step for each.
  if (enemiesCon != nullptr) StepToTransform(TransformOfTarget(enemiesCon->targetTaunt));
}
void MovementEnemies::MoveToTargetOther() {
  if (enemiesCon != nullptr) StepToTransform(TransformOfTarget(enemiesCon->targetOther));
}

void MovementEnemies::StepToTransform(gk::Transform* target) {
  if (target == nullptr) return;
  StepTowards(target->position().xy(), FrameStep());
}

float MovementEnemies::FrameStep() const { return SpeedTrust() * gk::Time::deltaTime; }

bool MovementEnemies::StepTowards(gk::Vector2 goal, float step) {
  gk::Vector2 p = trans->position().xy();
  gk::Vector2 delta = goal - p;
  float dist = delta.magnitude();
  // With 0.3 left and a step of 0.5 the goal itself is taken, so nothing overshoots; with 2 left,
  // a quarter of delta is added. For a step of 0 or more, the first case also covers a distance of
  // 0, which would otherwise divide by zero.
  gk::Vector2 next = dist <= step ? goal : p + delta * (step / dist);
  trans->SetPosition(gk::Vector3{next.x, next.y, 0});
  return gk::Vector2::Distance(next, goal) <= kReachDistance;
}

void MovementEnemies::TakeHeartsAndLeave() {
  if (left_) return;
  // Set before the heart call, so coming back here, from within that call or in a later frame,
  // takes nothing more.
  left_ = true;
  enemiesCon->MinusHeart();
  // The hearts may have opened the revive offer, which clears the field: remove only what is left.
  if (!enemiesCon->isRemoved && !gameObject()->IsDestroying()) enemiesCon->DeathDestroy(false);
}

// [SECTION] Paths

void MovementEnemies::MovePathStep() {
  // The second and third lists are read only in the detour layout; other layouts walk the first.
  if (wayMove == kDetourLayout) {
    MoveDetourStep();
  } else if (!listPointMove.empty()) {
    WalkList(listPointMove, true);
  }
}

void MovementEnemies::MoveDetourStep() {
  if (countMove == 0) {
    // A barrier ahead sends the enemy to the second path, but only when there is one to take.
    if (!isBombWall && !listPointMove2.empty() && BarrierAhead(listPointMove, false)) countMove = 1;
    // The frame that meets a barrier still takes its step on the first list; the second takes over
    // in the next frame.
    if (!listPointMove.empty()) WalkList(listPointMove, true);
  } else if (countMove == 1) {
    if (!isBombWall && !listPointMove3.empty() && BarrierAhead(listPointMove2, true)) countMove = 2;
    if (!listPointMove2.empty()) WalkList(listPointMove2, false);
  } else if (!listPointMove3.empty()) {
    WalkList(listPointMove3, false);
  }
}

bool MovementEnemies::BarrierAhead(WaypointList& list, bool ignoreFirstBarrier) {
  gk::Transform* next = FrontPoint(list);
  if (next == nullptr) return false;
  gk::Vector2 from = trans->position().xy();
  gk::Vector2 dir = (next->position().xy() - from).normalized();
  gk::RaycastHit2D hit = gk::Physics2D::Raycast(from, dir, kBarrierRay, gk::LayerMask::GetMask("Chan"));
  if (!hit) return false;
  gk::GameObject* barrier = hit.gameObject();
  // The front entry is the barrier that caused the first detour. The ray can hit it again from the
  // second path, and without this test that would push the enemy straight on to the third.
  if (ignoreFirstBarrier && !listObject.empty() && listObject.front().Get() == barrier) return false;
  listObject.emplace_back(barrier);
  return true;
}

void MovementEnemies::WalkList(WaypointList& list, bool firstList) {
  gk::Transform* next = FrontPoint(list);
  if (next == nullptr) return;  // every point of it is gone with its map
  enemiesCon->Run();
  enemiesCon->FlipEnemies(next->gameObject());
  // At most one waypoint is passed per frame, and the rest of the step is dropped: with 0.1 to go
  // and a step of 0.3, the other 0.2 is not walked.
  if (!StepTowards(next->position().xy(), FrameStep())) return;
  list.erase(list.begin());
  if (firstList) enemiesCon->EndRunSpeed();
  if (list.empty()) TakeHeartsAndLeave();
}

void MovementEnemies::MoveCircleStep() {
  if (listPointMove.empty()) return;
  // Dropping a vanished point below can leave the index equal to the size: losing index 3 of 4
  // points leaves 3, and the index wraps to 0 here.
  if (countMoveCircle < 0 || countMoveCircle >= static_cast<int>(listPointMove.size())) countMoveCircle = 0;
  gk::GameObject* point = listPointMove[static_cast<size_t>(countMoveCircle)].Get();
  if (point == nullptr) {
    gk::LogWarning("MovementEnemies: a waypoint of its circle is gone; skipping it");
    // The following point slides into this index, so the index must not advance as well.
    listPointMove.erase(listPointMove.begin() + countMoveCircle);
    return;
  }
  enemiesCon->Run();
  enemiesCon->FlipEnemies(point);
  if (!StepTowards(point->transform().position().xy(), FrameStep())) return;
  // Reached points stay in the list, unlike on a path, so the round can repeat.
  if (++countMoveCircle >= static_cast<int>(listPointMove.size())) countMoveCircle = 0;
}

// [SECTION] Straight runs

void MovementEnemies::RunRightStep() {
  enemiesCon->Run();
  StepTowards({kRunRightEndX, trans->position().y}, FrameStep());
  // This run ends without MinusHeart and so bypasses TakeHeartsAndLeave; it has to check and set
  // left_ itself.
  if (trans->position().x >= kRunRightEndX && !left_) {
    left_ = true;
    enemiesCon->DeathDestroy(false);
  }
}

void MovementEnemies::RunLeftStep() {
  enemiesCon->Run();
  bool reached = StepTowards({kRunLeftEndX, trans->position().y}, FrameStep());
  enemiesCon->FlipEnemiesDir(false);
  if (reached) TakeHeartsAndLeave();
}

void MovementEnemies::RunRightGateStep() {
  enemiesCon->Run();
  bool reached = StepTowards({kGateEndX, trans->position().y}, FrameStep());
  enemiesCon->FlipEnemiesDir(true);
  if (reached) TakeHeartsAndLeave();
}
