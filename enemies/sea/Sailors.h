#pragma once
// The pirate crew and the bucket that boxes it. A blue sailor that is hit calls a bucket onto its
// row; the bucket boxes the first sailor (ids 56..61) it touches into that kind's box form, an
// enemy of the same class whose id is the bucket's (65); killing the box frees the sailor at full
// health on the box's path, and the box pays no gold. A box that leaks frees nobody.
//
// Boxing and freeing happen once: a bucket boxes one sailor, a sailor is boxed once, a box frees
// once, whatever else falls in the same frame (the removal flag of the base guards each).
#include <array>

#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"
#include "enemies/sea/SeaPaths.h"

namespace sea_kinds {

inline constexpr int kBucketId = 65;
inline constexpr int kFirstBoxable = 56;  // BlackSailor
inline constexpr int kLastBoxable = 61;   // BarmanRed

// The sailor becomes its box: the box takes its health percentage, path and focus target, and the
// sailor leaves without gold. False when nothing was boxed (already gone, a box itself, no
// template or spawner: logged).
bool BoxSailor(EnemiesController& sailor, const char* boxPath);
// The dying box frees its sailor from `freePath` at full health on the rest of the box's path.
void FreeSailor(EnemiesController& box, const char* freePath);

// Death of a boxable kind (and of the sailor boss): a box frees its sailor first and pays
// nothing; any other form dies as the base does.
template <class Kind>
void SailorDeath(Kind& k, bool isAddGold) {
  if (k.isRemoved) return;
  if (k.id == kBucketId) {
    k.BreakBucket();
    isAddGold = false;
  }
  k.EnemiesController::Death(isAddGold);
}

}  // namespace sea_kinds

// [SECTION] Melee sailors

class BlackSailor : public MeleeEnemy {
 public:
  bool isDropGold = false;  // template: the boss's lowered sailor, whose forms pay no gold
  void TriggerBucket() override;
  void Death(bool isAddGold) override;
  void BreakBucket();
};

class BlueSailor : public MeleeEnemy {
 public:
  static constexpr float kFirstTimer = 3;  // so the first call can come 5 s after creation
  static constexpr float kCallAfter = 8;
  float timeSkill = kFirstTimer;  // seconds since the last bucket call

  void Update() override;
  void TriggerBucket() override;
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  void Death(bool isAddGold) override;
  void CallBox();
  void SummonBucket(EnemiesController* bucket);
  void BreakBucket();
};

// [SECTION] Throwers: a bottle on an arc at a hero within reach

// The red sailor throws a bottle that hurts every 5 s; the barman a harmless one every 8 s. Each is
// this one kind with its own throw, box and freed form.
struct BottleThrow {
  float every;           // seconds between throws
  bool harmless;         // the bottle breaks without damage
  const char* boxPath;   // its box form
  const char* freePath;  // the sailor a box of it frees
};
inline constexpr BottleThrow kRedSailorThrow{5, false, SeaPaths::kRedSailorBox, SeaPaths::kRedSailor};
inline constexpr BottleThrow kBarmanThrow{8, true, SeaPaths::kBarmanBox, SeaPaths::kBarman};

class BottleThrower : public EnemiesController {
 public:
  const BottleThrow* bottle = &kRedSailorThrow;  // template
  float crrTimeSkill = 0;
  std::array<gk::Vector3, 3> pointPath{};

  void Update() override;
  void DontHaveTargetTaunt() override;
  void DealDamage() override;
  void Attack() override {}  // in a taunt fight it walks up and stands
  void TriggerBucket() override;
  void Death(bool isAddGold) override;
  void BreakBucket();
};

// Once in its life, 8 s after creation, a speed rush for itself and the enemies around it.
class BarmanRed : public EnemiesController {
 public:
  float crrTimeSkill = 0;
  bool isSkill = false;  // the rage was used

  void Update() override;
  void DontHaveTargetTaunt() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override;
  void Attack() override {}
  void TriggerBucket() override;
  void Death(bool isAddGold) override;
  void BreakBucket();
};

// [SECTION] The bucket

// Crosses the map along its row (no path); boxes the first live sailor of ids 56..61 it touches.
// Every way out but a kill by heroes removes it without gold.
class Bucket : public EnemiesController {
 public:
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  void DeathDestroy(bool isAddGold) override;
  // The bucket hears the enemies it touches through a child sensor of the body's shape on its own
  // layer ("EnemySensor"): the battle lets no two "Enemy" colliders meet, since nothing else
  // listens to enemies pressed together.
  static void AddSensor(gk::GameObject& root);
};

// The bucket's ear: the touches of its trigger, while the bucket's own box is on.
class BucketSensor : public gk::Component, public gk::TriggerListener {
 public:
  gk::Ref<Bucket> bucket;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  unsigned triggerEvents() const override { return kEnter; }
};
