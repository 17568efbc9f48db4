#pragma once
// A 2D body that moves its object. There is no gravity and no collision response: bodies move
// by their velocity only, and the game moves the rest by hand.
//
// Force model (fixed, so shots travel the same way every run):
//   AddForce(F)                          velocity += F * Time::fixedDeltaTime / mass   (at once)
//   AddForce(F, ForceMode2D::Impulse)    velocity += F / mass
//   each fixed step                      velocity *= 1 / (1 + fixedDeltaTime * drag), then
//                                        position += velocity * fixedDeltaTime (world units)
// With mass 1, drag 0 and the 0.02 s step, a force of 300 along a unit direction gives 6 units/s,
// 500 gives 10 units/s and 250 gives 5 units/s. Kinematic bodies move by velocity but ignore
// forces; static bodies do neither. Inactive objects and disabled bodies do not move.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gk {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1.0f;             // > 0; a bad value counts as 1
  float drag = 0.0f;             // linear damping per second
  float angularDrag = 0.0f;
  float gravityScale = 0.0f;     // carried; the world has no gravity
  Vector2 velocity;              // units/s
  float angularVelocity = 0.0f;  // degrees/s
  bool freezeRotation = false;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  Vector2 position() const;         // world position of the object
  void Sleep() {}                   // bodies never sleep

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  float EffectiveMass() const;
};

}  // namespace gk
