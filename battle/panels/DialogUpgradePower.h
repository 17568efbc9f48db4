#pragma once
// The anvil dialog: four buttons raising the anvil power of the four weapon types.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class UIGamePlayController;
class UpgradePowerItem;

class DialogUpgradePower : public gk::Component {
 public:
  gk::Ref<gk::GameObject> UIUpgrade;
  std::vector<gk::Ref<UpgradePowerItem>> upgradeItemAll;  // weapon types 0..3
  gk::Ref<UIGamePlayController> UIGamePlay;

  void Awake() override;  // builds its buttons when the scene gave none
  void ShowUITypeUpgrade(gk::Vector3 position);
  void HideUITypeUpgrade();
  void OnclickUpgradePower(int i);
  void CloseBuildAll();
  void UpgradePower(int typeWeapon, bool isConfirm);
};
