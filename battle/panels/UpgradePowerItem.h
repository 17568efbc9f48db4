#pragma once
// One button of the anvil dialog: raises the anvil level of one weapon type (levels 1 to 4).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/events/BusListener.h"
#include "state/events/EventKeys.h"

namespace gk {
class Image;
class Text;
}  // namespace gk
struct EventParam;
class DialogUpgradePower;

class UpgradePowerItem : public gk::Component {
 public:
  static constexpr int kMaxLevel = 4;
  int costUpgrade = 0;
  std::array<int, 6> costUp{300, 300, 600, 1200, 2400, 3600};  // by the current level
  bool isComfirm = false;
  int typeItem = 0;  // weapon type 0..3
  gk::Ref<gk::Text> textCost;
  gk::Ref<gk::Image> iconBuild;
  gk::Ref<gk::GameObject> selected;
  gk::Ref<DialogUpgradePower> dialogUpgrade;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateInfo();
  void OnclickMySeft();
  void SetBuildItem();
  void HideSelected();
  void OpenBoxHero();
  int Level() const;  // the weapon type's anvil level

 private:
  void ChangeCoin(const EventParam&);
  BusListener<UpgradePowerItem> coins_{EventKeys::kChangeCoin, &UpgradePowerItem::ChangeCoin};
};
