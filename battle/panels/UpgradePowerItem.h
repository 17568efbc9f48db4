#pragma once
// One button of the anvil dialog: raises the anvil level of one weapon type (levels 1 to 4).
#include <array>

#include "battle/panels/PanelItem.h"

namespace gk {
class Text;
}  // namespace gk
class DialogUpgradePower;

class UpgradePowerItem : public PanelItem {
 public:
  static constexpr int kMaxLevel = 4;
  int costUpgrade = 0;
  std::array<int, 6> costUp{300, 300, 600, 1200, 2400, 3600};  // by the current level
  int typeItem = 0;  // weapon type 0..3
  gk::Ref<gk::Text> textCost;
  gk::Ref<DialogUpgradePower> dialogUpgrade;

  void UpdateInfo();
  void OnclickMySeft();
  void SetBuildItem();
  void OpenBoxHero();
  int Level() const;  // the weapon type's anvil level

 private:
  void CoinsChanged() override { SetBuildItem(); }
};
