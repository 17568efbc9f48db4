#include "enemies/movement/MovementStorm.h"

void MovementStorm::Awake() {
  trans = &transform();
  crrSpeed = speed;
}
void MovementStorm::Update() {}
void MovementStorm::OnTriggerEnter2D(gk::Collider2D*) {}
void MovementStorm::BuildTemplate(gk::GameObject& root) { root.AddComponent<MovementStorm>(); }
