#pragma once
// One button of the build dialog: a family soldier (typeBuild 0, typeItem = family), a named hero
// (1, typeItem = its kind) or a defence build (2, typeItem = family). First tap: the preview and
// the information panel; second tap: pays and builds. Locked forms do not appear; a named hero
// already on the grid stays grey until it leaves.
#include <array>
#include <memory>

#include "battle/panels/PanelItem.h"

namespace gk {
class Text;
}  // namespace gk
struct HeroInfo;
class DialogBuild;
class DialogInfo;

class BuildItem : public PanelItem {
 public:
  bool isHeroBuilding = false;  // its named hero stands on the grid
  int crrCostBuild = 0;
  int typeItem = 0;
  int typeBuild = 0;
  bool isHero = false;
  int costBuild = 0;  // the price shown and charged
  gk::Ref<gk::Text> textCost;
  gk::Ref<DialogBuild> dialogBuild;
  gk::Ref<DialogInfo> dialogInfo;
  std::shared_ptr<HeroInfo> heroInfo;

  // The record of its form and its price (called when the dialog creates it).
  void SetUp(int typeBuild, int typeItem, int costBuild);
  // The hero form (class, kind, tier) a button builds: its record, its name and its picture.
  static std::array<int, 3> Form(int typeBuild, int typeItem);

  void Start() override;
  void OnEnable() override;  // shows its price and state, then hears the coins
  void OnclickMySeft();
  void SetBuildItem();
  void SetTextCost();
  void OpenBoxHero();
  int Price() const;  // the price of the next purchase (0 while a free upgrade is granted)

 private:
  void CoinsChanged() override;
  bool ready_ = false;
};
