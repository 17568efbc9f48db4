#pragma once
// The storm bought at the storm tower: walks the first of its waypoint lists at `speed` (held
// while the battle is halted), is destroyed at its end, and clears the fog its trigger touches.
#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"

class MovementStorm : public gk::Component, public gk::TriggerListener {
 public:
  static constexpr const char* kTemplatePath = "Enemies/Monster_Storm";
  static constexpr const char* kSpritePath = "Enemies/Storm";
  static constexpr float kTemplateSpeed = 2.0f;

  // [SECTION] Fields, in declaration order
  gk::Transform* trans = nullptr;
  float crrSpeed = 0;
  int wayMove = 0;
  WaypointList listPointMove;   // walked
  WaypointList listPointMove2;  // carried, not walked
  WaypointList listPointMove3;
  float speed = kTemplateSpeed;  // template: world units per second

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  unsigned triggerEvents() const override { return kEnter; }  // no stay or exit handler

  // The template "Enemies/Monster_Storm": this mover and a trigger collider.
  static void BuildTemplate(gk::GameObject& root);

 private:
  void MoveFollowPath();
  void RunListPointOne();
};
