#pragma once
// The feedback of hero and dragon development. None of these changes game state; each reads the
// record it is given and removes itself.
//   UpgradeSuccess / ItemSuccess   the level-up effect and its two rising labels (attack, HP)
//   SystemAwakeHero                the 4.8 s awakening overlay ("Main/systemAwakeHero"), hero or dragon
//   EffectStarAwakeHero            one animated star place of the overlay
//   InfoAwakeHero                  the before/after panel ("Main/infoAwakeHero")
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "state/records/DragonInfo.h"
#include "state/records/HeroInfo.h"

namespace gk {
class SkeletonGraphic;
}
class InfoHero;
class SystemDragonCave;

// Loads "SkeletonSoldier/Soldier" + class_kind_tier into the figure, overwriting what it showed.
void SetHeroSkeleton(gk::SkeletonGraphic* figure, const HeroInfo& hero);

class ItemSuccess : public gk::Component {
 public:
  static constexpr float kRise = 80;
  static constexpr float kSeconds = 0.75f;
  gk::Ref<gk::Image> IconType;
  gk::Ref<gk::Text> textIncrease;
  std::array<std::string, 2> spriteSuccess;  // 0 attack, 1 HP

  // Reads the label's anchored y as made (before it is parented) and rises 80 above it from where
  // the label is when the tween first runs; then destroys the label.
  void SetItemSuccess(int type, int amount);
  void DestroyObject();

 private:
  gk::Tween rise_;
};

class UpgradeSuccess : public gk::Component {
 public:
  static constexpr const char* kLabel = "Main/itemSuccess";      // one rising label
  static constexpr const char* kEffect = "Main/effUpgradeHero";  // the effect, removes itself
  std::string itemSuccess = kLabel;
  std::string effUpgrade = kEffect;
  std::array<int, 2> increase{0, 0};

  void InstanceEffSuccess(int attack, int hp);
  void InstanceEff();
  void InstanceItemSuccess(int type, int amount);
  void SetChild(gk::Transform& t);

 private:
  gk::Routine EffSuccess();
};

class EffectStarAwakeHero : public gk::Component {
 public:
  int idAnim = 0;  // 0 yellow, 1 blue
  gk::Ref<gk::SkeletonGraphic> skeletonAnim;

  void Start() override;
  void SetStarEffect();
  void SetStarBlueEffect();
  void Idle();
  void IdleBlue();
  void AnimationComplete();

 private:
  void Grow(const char* clip);
  gk::Tween grow_;
};

class SystemAwakeHero : public gk::Component {
 public:
  static constexpr float kDarkAt = 1.0f, kExplodeAfter = 2.5f, kOutAfter = 0.3f, kEndAfter = 1.0f;
  gk::Ref<gk::SkeletonGraphic> skeleton;
  gk::Ref<gk::GameObject> EffectLightDown, EffectLightUp, EffectShadowUp;
  std::array<gk::Ref<EffectStarAwakeHero>, 5> _allStarEffect;
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  std::shared_ptr<gk::Material> materialSkeleton;
  std::shared_ptr<HeroInfo> infoHero;
  gk::Ref<InfoHero> infoHr;
  std::shared_ptr<DragonInfo> infoDragon;
  gk::Ref<gk::Component> systemDragonCave;  // kept, never called back

  void SetAnimationAwake(std::shared_ptr<HeroInfo> hero, InfoHero* detail, int isUnlock);
  void SetAnimationAwakeDragon(std::shared_ptr<DragonInfo> dragon, gk::Component* cave, int isUnlock);
  void AnimationAfter();
  void AnimationExplode();
  void ExplodeEffOut();
  void DestroyObject();
  void AnimationAfterDragon();
  void AnimationExplodeDragon();
  void ExplodeEffOutDragon();
  void DestroyObjectDragon();
  void SetSkeleton();
  void SetStar();
  void SetSkeletonDragon();
  void SetAnim(int star);
  void SetAnimDragon(const std::string& name, bool loop);
  static std::string DragonIdle(int star);  // 1 "M_idle" .. 4 "XXL_idle", else "idle"

 private:
  int Star() const;
  // The steps both sequences share: dark figure, then the flash back to colour, then the shadow.
  void Darken();
  void Brighten();
  void Shadow();
};

class InfoAwakeHero : public gk::Component {
 public:
  std::array<gk::Ref<gk::Text>, 3> textBefore, textAfter;
  std::vector<gk::Ref<gk::Image>> ImageIcon;
  std::string starBlue, starYellow;
  std::array<gk::Ref<gk::Image>, 5> starBefore, starAfter;

  void SetParam(const std::array<float, 3>& before, const std::array<float, 3>& after, const HeroInfo& hero);
  void OnclickClose();
};
