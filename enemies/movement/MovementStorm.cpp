#include "enemies/movement/MovementStorm.h"

#include "battle/grid/Fog.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

namespace {
constexpr float kReach = 0.01f;
// The storm lifts the fog of the cells beside its road, not only of the road's own spots: half a
// cell out from the road's middle and a quarter into the next cell's tile, short of the cells
// one further off (whose tiles begin a cell and a half away).
constexpr float kTriggerRadius = 0.75f;
}  // namespace

void MovementStorm::Awake() {
  trans = &transform();
  crrSpeed = speed;
}

void MovementStorm::Update() {
  speed = GameManager::isStop ? 0 : crrSpeed;
  MoveFollowPath();
}

void MovementStorm::MoveFollowPath() {
  while (!listPointMove.empty() && !listPointMove.front()) listPointMove.erase(listPointMove.begin());
  if (listPointMove.empty()) return;
  RunListPointOne();
}

void MovementStorm::RunListPointOne() {
  gk::Vector2 goal = listPointMove.front()->transform().position().xy();
  gk::Vector2 p = trans->position().xy();
  gk::Vector2 delta = goal - p;
  float step = speed * gk::Time::deltaTime;
  float dist = delta.magnitude();
  gk::Vector2 next = dist <= step ? goal : p + delta * (step / dist);
  trans->SetPosition({next.x, next.y, trans->position().z});
  if (gk::Vector2::Distance(next, goal) > kReach) return;
  listPointMove.erase(listPointMove.begin());
  if (listPointMove.empty()) gk::Destroy(gameObject());
}

void MovementStorm::OnTriggerEnter2D(gk::Collider2D* other) {
  gk::GameObject* go = other->gameObject();
  if (go == nullptr || go->IsDestroying()) return;
  if (go->CompareTag("LightFog")) {
    gk::Destroy(go);
  } else if (go->CompareTag("Fog")) {
    if (Fog* fog = go->GetComponent<Fog>()) fog->ShowGrid();
    gk::Destroy(go);
  }
}

void MovementStorm::BuildTemplate(gk::GameObject& root) {
  root.name = "Monster_Storm";
  auto* art = root.AddComponent<gk::SpriteRenderer>();
  art->SetSprite(kSpritePath);
  auto* trigger = root.AddComponent<gk::CircleCollider2D>();
  trigger->radius = kTriggerRadius;
  trigger->isTrigger = true;
  // Out of every query the units make: only its trigger touches the fog.
  root.layer = gk::LayerMask::NameToLayer("Ignore Raycast");
  auto* mover = root.AddComponent<MovementStorm>();
  mover->speed = kTemplateSpeed;
}
