/*
 * Keeps one worm segment's queue of turn points and picks its horizontal or vertical picture,
 * without moving the segment itself. The worm's mover appends goals here, walks the segment to the
 * front point and erases that point on arrival.
 */
#include "enemies/movement/MovePart.h"

#include "platform/render/SpriteRenderer.h"

void MovePart::Awake() { trans = &transform(); }

void MovePart::SetDirectionAndPointMove(gk::Vector2 point, gk::Transform* follow) {
  listPointMove.push_back(point);
  SetTarget(follow);
}

void MovePart::SetDirectionAndPointMoveLeader(gk::Vector2 point, gk::Transform* follow, gk::Vector2 direction) {
  SetDirectionAndPointMove(point, follow);
  dir = direction;
}

void MovePart::SetTarget(gk::Transform* follow) {
  target = follow != nullptr ? follow->gameObject() : nullptr;
  // Appending a goal passes through here too, so the picture is chosen again even when the front
  // point has not changed.
  isCalculator = false;
}

void MovePart::SetDirectionEnemies(gk::Vector2 direction) { dir = direction; }

void MovePart::checkDirectionTrust() {
  gk::GameObject* followed = target.Get();
  if (followed == nullptr) return;
  gk::Vector2 delta = followed->transform().position().xy() - trans->position().xy();
  if (delta.x > 0) {
    dir = {1, 0};
    SetBody(0);
  } else if (delta.x < 0) {
    dir = {-1, 0};
    SetBody(0);
  } else {
    dir = delta.y > 0 ? gk::Vector2{0, 1} : gk::Vector2{0, -1};
    SetBody(1);
  }
}

void MovePart::CalculatorDirectionTrust() {
  if (listPointMove.empty()) return;
  gk::Vector2 delta = listPointMove.front() - trans->position().xy();
  // Any x difference wins over y: a delta of (0.5, 3) still shows the horizontal picture.
  SetBody(delta.x != 0 ? 0 : 1);
}

void MovePart::SetBody(int id) {
  gk::SpriteRenderer* body = imgBody.Get();
  if (body == nullptr) return;
  body->sprite = sprite[id != 0 ? 1 : 0];
}
