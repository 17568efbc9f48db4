#pragma once
// The upgrade ring around a selected hero: the upgrade options by tier, the awakening of named
// heroes, the hammer hero's structure buttons and the sell button.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class RectTransform;
}
class HeroesController;
class UIGamePlayController;
class UpgradeItem;

class CircleUpgrade : public gk::Component {
 public:
  static constexpr std::array<int, 5> kOptionCount{4, 5, 5, 5, 4};  // first-upgrade options by family
  int countShow = 0;
  gk::Ref<gk::GameObject> UIUpgrade;
  std::vector<gk::Ref<UpgradeItem>> upgradeItemAll;  // item i is option i
  gk::Ref<gk::GameObject> uiAwakeHero, haveStoneAwake;
  std::array<gk::Ref<gk::GameObject>, 3> uiSkillHammer;
  gk::Ref<gk::RectTransform> CircleRadius, sellHero;
  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<HeroesController> hero;
  gk::Vector3 posHero{};
  std::array<bool, 3> isSkill{};
  std::array<int, 3> levelSkill{};
  std::array<float, 3> statSkill{};
  float damageBaseGun = 0, damageHeater = 0, radiusHammer = 0;

  void Awake() override;  // builds the ring when the scene gave none
  void ShowUITypeUpgrade(HeroesController* hero, gk::Vector3 position);
  void HideUITypeUpgrade();
  void OnclickUpgrade(int i);
  void OnclickAwake();
  void OnclickUseSkillHammer(int id);
  void OnclickSell();
  void UpgradeHero(int option, bool isConfirm);
  bool CanUpgrade(int option);  // a purchase now would place the next form
  void CloseBuildAll();
  void SetLevelSkill(const std::array<int, 3>& levelSkill, const std::array<float, 3>& statSkill, float damage, float radius);
  void HaveSkill(int id);
  void DontHaveSkill();
  gk::Vector3 GetPosHero() const { return posHero; }
  float GetRadiusHammer() const { return radiusHammer; }
  float GetDamageBaseGun() const { return damageBaseGun; }
  float GetDamageHeater() const { return damageHeater; }

 private:
  void Build();
  void ShowItem(int i, bool shown);
  bool ItemShown(int i) const;
};
