#pragma once
// The battle's map objects that are not heroes: the hammer hero's three structures on build cells
// (`Anvil`, `BaseGun`, `Heater`), the temple that lends a hero (`RecoverTemple`) and the melee
// chain label (`ConnectMelee`). The storm button is in StormBase.h.
//
// The base gun and the heater act only after the first wave started and while the battle runs.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class BoxCollider2D;
class Camera;
class Canvas;
class Collider2D;
class Text;
}  // namespace gk
class GridCell;

// Only a tagged collider: a tap on it opens the anvil dialog.
class Anvil : public gk::Component {
 public:
  gk::Ref<GridCell> gridCell;
};

// Shoots one target every `timeAtk` seconds and keeps it, in range or not, until it is gone.
class BaseGun : public gk::Component {
 public:
  float radius = 0;
  float damage = 0;  // a whole number
  float timeAtk = 5;
  float crrTime = 0;
  gk::Ref<gk::GameObject> target;
  gk::Ref<GridCell> gridCell;
  std::vector<gk::Ref<gk::Collider2D>> hit;

  void SetData(float _damage, float _radius, GridCell* cell);
  void SetData(float _damage, float _radius);  // the cell is already set
  void Update() override;
  virtual void Attack();
};

// The base gun's timing and targeting; each attack shows its effect and hits everyone in range,
// hidden enemies included.
class Heater : public BaseGun {
 public:
  std::string effAttack;  // template
  void Attack() override;
};

// Lends one hero per enemy that reaches it, at most one every 15 s.
class RecoverTemple : public gk::Component {
 public:
  static constexpr float kLendTime = 15.0f;
  gk::BoxCollider2D* box = nullptr;
  gk::Ref<gk::GameObject> LightJewel;

  void Awake() override;
  void StartSpawnSoldier();
  void EndSpawnSoldier();
};

// The "x<n>" label over a melee chain.
class ConnectMelee : public gk::Component {
 public:
  static inline gk::Ref<gk::Camera> MainCamera;
  gk::Ref<gk::Canvas> canvas;
  gk::Ref<gk::Text> textNumber;

  void Awake() override;
  void SetText(int count);
};

namespace structures {
// The scene's main camera, cached in `cache` and looked up again when the cached one is gone.
gk::Camera* CachedMainCamera(gk::Ref<gk::Camera>& cache);
}  // namespace structures
