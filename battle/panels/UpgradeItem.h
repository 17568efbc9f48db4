#pragma once
// One option of the upgrade ring: a class upgrade (option = the kind picked on the first upgrade)
// or, after the awakening button, one awakened form of a named hero (typeClass 5).
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/events/BusListener.h"
#include "state/events/EventKeys.h"

namespace gk {
class Image;
class Text;
}  // namespace gk
struct EventParam;
struct HeroInfo;
class CircleUpgrade;
class DialogInfo;

class UpgradeItem : public gk::Component {
 public:
  int typeClass = 0;  // 5 while it shows an awakening
  int costUpgrade = 0;     // charged price
  int crrCostUpgrade = 0;  // table price
  int tier = 0;
  int typeInClass = 0;     // the named hero of an awakening
  bool isComfirm = false;
  int typeItem = 0;  // its option number
  gk::Ref<gk::Text> textUpgrade;
  gk::Ref<gk::Text> textName;  // the shown form's name
  gk::Ref<gk::Image> iconBuild;
  gk::Ref<gk::GameObject> bgCost, locked, selected;
  gk::Ref<CircleUpgrade> circleUpgrade;
  gk::Ref<DialogInfo> dialogInfo;
  std::shared_ptr<HeroInfo> heroInfo;
  static constexpr std::array<int, 7> idSkinHero{0, 1, 2, 3, 4, 0, 5};  // talent-tree-2 node of form 2
  std::string iconPath;  // the sprite of the shown form

  void OnEnable() override;
  void OnDisable() override;
  void UpdateInfo(int typeBuild, int typeClass, int tier);
  void UpdateInfoHero(int typeInClass, int tier);
  void OnclickMySeft();
  void SetBuildItem();
  void SetTextCoin();
  void AfterFreeUpgrade();
  void HideSelected();
  void OpenBoxHero();

 private:
  void ChangeCoin(const EventParam&);
  bool AwakeningUnlocked() const;
  BusListener<UpgradeItem> coins_{EventKeys::kChangeCoin, &UpgradeItem::ChangeCoin};
};
