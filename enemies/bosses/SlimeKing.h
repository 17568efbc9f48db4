#pragma once
// The slime king feeds on its brood: a slime every 1.5 s at the left edge of the field; every
// 15 s it changes, stays invincible for 15 s and calls the slimes around it, each arrival healing
// it by 4 % of its full health; then 15 s of plain life and the next call. However it leaves the
// battle, every slime it made and that still lives goes with it, without gold.
#include <vector>

#include "enemies/EnemiesController.h"

class Slime;

class SlimeKing : public EnemiesController {
 public:
  static constexpr float kSkillEvery = 15.0f;  // first call, and plain life between two calls
  static constexpr float kSkillLength = 15.0f; // invincible while the called slimes come
  static constexpr float kSpawnEvery = 1.5f;
  static constexpr float kFirstHeal = 1.0f;    // the heal is 0 before this
  static constexpr float kCallRadius = 2.5f;
  static constexpr float kSpawnMinX = -7.5f, kSpawnMaxX = -6.0f, kSpawnY = 2.5f;

  // [SECTION] Fields, in declaration order
  bool isSkill = false;
  std::vector<gk::Ref<Slime>> listSlime;  // called by the current skill
  float hpPercent = 0;                    // a slime's heal: healthMax / 25
  std::vector<gk::Ref<Slime>> brood;      // every slime it made; the gone ones read empty

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void Attack() override;  // the taunting hero takes the king's damage at once
  void Death(bool isAddGold) override;
  void DeathDestroy(bool isAddGold) override;

  void SpawnSlime();
  void CalculaterHP();
  void Skill();
  void EndSkill();
  void SummonSlime(EnemiesController* eneChild);
  void BuffPercentHp();

 private:
  void ClearBrood();
};
