#pragma once
// The arena's hunter companions and brawler. Companions are arena fighters of their own (they run
// the fighter base's loop, stand on their side's layer and can be shot) that stand in neither team
// list, so their deaths never decide a round: companion 0 (`SupportHunter1Arena`) draws for the
// strong arrow, the further ones (`SupportHunter2Arena`) shoot plain arrows. The brawler
// (`SupportHunter3Arena`: the hunter's bear, the shadow witch's warrior) is no fighter: it has no
// health, no collider and stays on the "Default" layer, so no query of either side finds it; it
// chases the first opposing object its 10-unit search finds and strikes it, skipping a target
// that carries no fighter.
#include <functional>
#include <string>
#include <vector>

#include "heroes/arena/ArenaBrawler.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/Circle.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"

namespace gk {
class SkeletonAnimation;
}

class SupportHunter1Arena : public HeroesArena {
 public:
  std::string effAttack2;  // the strong arrow (template)
  int type = 0;            // 100 enables the strong-arrow draw (template)
  float dmgAdd = 0;        // what the strong arrow adds
  float randomAttack = 0;  // the last draw
  // The witch whose summon this is, for the timed removal only; an emptied reference is skipped.
  gk::Ref<gk::Component> witchShadowArena;
  int idPosStand = 0;

  void SetChance(float _dmgAdd) { dmgAdd = _dmgAdd; }
  // After `_time` s, Die2: the witch's KillList(this, _idPosStand) (when it still exists), then this
  // summon's object is destroyed. Witch: any component with KillList(SupportHunter1Arena*, int).
  template <class Witch>
  void DeathAfterTime2(float _time, Witch* _witchShadowArena, int _idPosStand) {
    witchShadowArena = _witchShadowArena;
    idPosStand = _idPosStand;
    killList_ = [this] {
      if (auto* w = dynamic_cast<Witch*>(witchShadowArena.Get())) w->KillList(this, idPosStand);
    };
    GK_INVOKE(Die2, _time);
  }
  void Die2();

  void DealDamage() override;

 private:
  std::function<void()> killList_;
};

class SupportHunter2Arena : public HeroesArena {
 public:
  void DealDamage() override;
};

class SupportHunter3Arena : public gk::Component, public ArenaBrawler {
 public:
  static constexpr float kStrikeEvery = 2.25f;  // seconds between blows at the least

  std::vector<gk::Ref<gk::Collider2D>> hit;  // the last search
  hero_rules::HeldMasks masks;               // of the layer it asks
  gk::Ref<gk::GameObject> target;
  int teamID = 0;
  bool isAttacking = false;
  float crrTime = 3;  // seconds since the last blow
  float distance = 1.2f;
  float damage = 0;
  float randomAttack = 0;
  gk::Transform* trans = nullptr;
  int type = 0;                               // 0 enables the double-blow draw (template)
  gk::SkeletonAnimation* skeleton = nullptr;  // template

  void SetData(float _damage, int _teamID) override;
  void SetAnim(const std::string& nameAnim, bool loop);
  void Idle() { SetAnim("idle", true); }
  void Run() { SetAnim("walk", true); }
  void Attack() { SetAnim("attack", false); }
  void Skill() { SetAnim("skill", false); }
  void ShowAttack();
  void MoveToTarget();
  void FlipFollowEnemies();

  void Awake() override;
  void Start() override;
  void Update() override;
  virtual void AnimationComplete(gk::TrackEntry& entry);
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
};
