#pragma once
// One body segment of the worm. Each segment queues the turn points the head passed and follows
// the segment before it through them; the worm's mover (MovementSnake) moves every segment.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace gk {
class SpriteRenderer;
}

class MovePart : public gk::Component {
 public:
  // [SECTION] Fields, in declaration order
  gk::Transform* trans = nullptr;               // own transform, taken when created
  gk::Ref<gk::GameObject> target;               // followed: the worm (head) or the segment before
  gk::Vector2 dir;                              // last direction, kept but not used to move
  bool isCalculator = false;                    // picture chosen for the current turn point
  gk::Ref<gk::SpriteRenderer> imgBody;          // template: the segment's picture, may be absent
  std::array<std::shared_ptr<gk::Sprite>, 2> sprite;  // template: [0] horizontal, [1] vertical body
  std::vector<gk::Vector2> listPointMove;       // turn points still to pass, oldest first

  void Awake() override;  // trans

  // [SECTION] Operations
  void SetDirectionAndPointMove(gk::Vector2 point, gk::Transform* follow);
  void SetDirectionAndPointMoveLeader(gk::Vector2 point, gk::Transform* follow, gk::Vector2 direction);
  void SetTarget(gk::Transform* follow);
  void SetDirectionEnemies(gk::Vector2 direction);
  void checkDirectionTrust();        // no turn point: face the target, picture by axis
  void CalculatorDirectionTrust();   // picture by the axis towards the first turn point

 private:
  void SetBody(int id);  // 0 horizontal picture, else vertical
};
