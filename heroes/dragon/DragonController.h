#pragma once
// The battle dragon: the player's chosen dragon flying beside the pike hero. It is no hero unit:
// it takes no damage and no status effect, rolls no hit and credits no hero. It picks an enemy in
// its radius (a hidden one is never taken and is let go), plays its attack clip at its interval and
// shoots on the clip's "attack" event; its kind (heroes/rules/DragonKinds.h) adds timed skills,
// unlocked by its stars. The arena's dragon (DragonArena) is the same body aimed at fighters.
#include <functional>

#include "heroes/rules/DragonBody.h"
#include "heroes/rules/DragonKinds.h"

class BulletHeroes;
class EnemiesController;
class HeroPike;
class HeroesController;
class UIGamePlayController;

class DragonController : public DragonBody {
 public:
  using Shot = BulletHeroes;
  static constexpr const char* kShotName = "BulletHeroes";
  static constexpr float kHomeDelay = 1;  // the breath's home is taken once the dragon has settled

  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<HeroPike> heroPike;

  void SetData(float _healthMax, float _damage, float _radius, int _stars, UIGamePlayController* _UIGamePlay,
               HeroPike* _heroPike);
  void checkTarget();  // a hidden enemy (or none at all) is let go; one out of the radius is kept

  // f(enemy) for every enemy of the battle, over a copy of the list taken now (a kill that leaves
  // the list skips no one); entries gone or without an enemy are passed over.
  static void ForEachEnemy(const std::function<void(EnemiesController*)>& f);
  // f(enemy) for every enemy collider on "Enemy" within `radius` of `center`, each enemy once.
  static void ForEachEnemyCollider(gk::Vector2 center, float radius, const std::function<void(EnemiesController*)>& f);
  // The enemy component of the target, or nullptr.
  EnemiesController* TargetEnemy() const;

  // [SECTION] What the kinds ask of the battle's side (heroes/rules/DragonKinds.h)
  HeroesController* Side() const { return nullptr; }  // its shots and effects credit no hero
  template <class F>
  static void ForEachOpponent(F&& f) {
    ForEachEnemy(std::forward<F>(f));
  }
  template <class F>
  static void ForEachOpponentWithin(gk::Vector2 center, float reach, F&& f) {
    ForEachEnemyCollider(center, reach, std::forward<F>(f));
  }
  void SetUpClone(DragonController& clone, float share) const;

 protected:
  const char* TargetLayer() const override { return "Enemy"; }
  bool Targetable(gk::GameObject* object) const override;
  void KeepTarget() override { checkTarget(); }
};
