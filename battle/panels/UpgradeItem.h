#pragma once
// One option of the upgrade ring: a class upgrade (option = the kind picked on the first upgrade)
// or, after the awakening button, one awakened form of a named hero (typeClass 5).
#include <array>
#include <memory>

#include <string>

#include "battle/panels/PanelItem.h"

namespace gk {
class Text;
}  // namespace gk
struct HeroInfo;
class CircleUpgrade;
class DialogInfo;

class UpgradeItem : public PanelItem {
 public:
  int typeClass = 0;  // 5 while it shows an awakening
  int costUpgrade = 0;     // charged price
  int crrCostUpgrade = 0;  // table price
  int tier = 0;
  int typeInClass = 0;     // the named hero of an awakening
  int typeItem = 0;  // its option number
  gk::Ref<gk::Text> textUpgrade;
  gk::Ref<gk::Text> textName;  // the shown form's name
  gk::Ref<CircleUpgrade> circleUpgrade;
  gk::Ref<DialogInfo> dialogInfo;
  std::shared_ptr<HeroInfo> heroInfo;
  static constexpr std::array<int, 7> idSkinHero{0, 1, 2, 3, 4, 0, 5};  // talent-tree-2 node of form 2
  std::string iconPath;  // the sprite of the shown form

  void UpdateInfo(int typeBuild, int typeClass, int tier);
  void UpdateInfoHero(int typeInClass, int tier);
  void OnclickMySeft();
  void SetBuildItem();
  void SetTextCoin();
  void AfterFreeUpgrade();
  void OpenBoxHero();

 private:
  void CoinsChanged() override;
  bool AwakeningUnlocked() const;
};
