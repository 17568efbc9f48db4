#pragma once
// The seven named heroes (typeClass 5, typeBuild 1): single heroes built from their own buttons
// and awakened instead of upgraded. Their templates' `level` is 2 when built and 3 or more once
// awakened; an awakened hero adds its flat `damageAwake` to its attacks from the start.
#include <array>
#include <string>
#include <vector>

#include "heroes/base/HeroesController.h"
#include "heroes/named/PikeElement.h"

namespace gk {
class Text;
class Image;
}  // namespace gk

// What every named hero shares: the awakening bonus, and the plain "attack" swing of the kinds
// that have no swing of their own.
class NamedHero : public HeroesController {
 public:
  float damageAwake = 0;
  void Attack() override { SetAnim("attack", false); }
  bool IsAwake() const { return level >= 3; }

 protected:
  void Awaken(float bonus) {
    if (IsAwake()) damageAwake = bonus;
  }
};

// Sword swings; every fifth attack a skill blow by `typeHero`: an area, four blades, a wider area.
class HeroSword : public NamedHero {
 public:
  static constexpr float kTutorialBonus = 400;
  int countAtk = 0;
  int typeHero = 0;  // template

  void Init() override;
  void Attack() override;
  void DealDamage() override;
  void Skill() override;
  void MoveBullet(gk::Transform& posBl, int id);
};

// Charges at the enemy as a horse projectile; the rider is hidden during the charge.
class HeroHorse : public NamedHero {
 public:
  void Init() override;
  void EndAnimation() override;
  void DealDamage() override;
};

// Poison arrows (melee strike under 1.2); a 10 % chance of lobbed bombs on distinct visible enemies.
class HeroPoisonArcher : public NamedHero {
 public:
  std::string fireArrow, bulletPoisonExplode;  // templates
  std::vector<gk::Vector3> pointPath = std::vector<gk::Vector3>(3);
  int max = 1;

  void Init() override;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
  void AttackPoisonExplode();
};

// Beams; the souls of enemies killed near it raise its soul level and with it its attack.
class HeroSoulMage : public NamedHero {
 public:
  static constexpr int kMaxSoulLevel = 100;
  static constexpr float kSoulReach = 3;
  static constexpr float kExpPerSoul = 3;
  static const std::array<float, kMaxSoulLevel> kMaxExp;
  const std::array<float, kMaxSoulLevel>& maxExp = kMaxExp;
  std::vector<gk::Vector3> pointPath = std::vector<gk::Vector3>(3);
  float hs = 1;
  float randomAttack = 0;
  int countTarget = 0;
  gk::Ref<gk::Text> textLevel;   // "Lv." label over the hero
  gk::Ref<gk::Image> clipExp;    // the soul bar
  std::string effSoul;           // template

  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void Attack() override;
  void SetBarClipExp();
  void DealDamageGroup();
  void EnemyKiller(const EventParam& param);
  void CompletePath();

 private:
  void MakeSoulWidgets();
  gk::Ref<gk::GameObject> widgets_;
};

// Hammer throws (lobbed at `level` 4); its skills are the structures built through the ring.
class HeroHammer : public NamedHero {
 public:
  std::vector<gk::Vector3> pointPath = std::vector<gk::Vector3>(3);
  void Init() override;
  void CheckStat() override;
  void DealDamage() override;
};

// Pike thrusts (throws once awakened); brings the battle dragon and takes its element.
class HeroPike : public NamedHero, public PikeElement {
 public:
  void Init() override;
  void CheckStat() override;
  void DealDamage() override;
  void InstanceDragon();
  void InstanceBulletThrow(float damageTotal);
};

// Daggers that take a share of the enemy's health; a fan of eight as its skill.
class HeroAssassin : public NamedHero {
 public:
  float randomAttack = 0;

  void Init() override;
  void CheckStat() override {}
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void Attack() override;
  void ShowSkill();
};

// Gives a skeleton the shadow copies' tint once, before its first frame.
class HeroPikeShadow : public gk::Component {
 public:
  gk::SkeletonAnimation* skeleton = nullptr;  // template
  void Start() override;
};
