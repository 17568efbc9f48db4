#pragma once
// One recipe row of the blacksmith: the three ingredient pictures, the craft stone and "x5". The row
// stays as the template drew it until its forge talent (4, id) is bought; a tap then opens the
// recipe on the screen, and before that answers with a toast.
#include <array>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/TalentInfo.h"

class SystemCraft;

class RecipeGodItem : public gk::Component {
 public:
  static constexpr int kTalentTree = 4;
  int id = 0;  // the recipe, set on the row
  std::array<gk::Ref<gk::Image>, 4> imageGodItem;  // three ingredients, then the craft stone
  gk::Ref<SystemCraft> systemCraft;
  gk::Ref<gk::Text> textX5;
  std::shared_ptr<TalentInfo> talentInfo;

  void Start() override { SetTalent(); }
  void SetTalent();
  void OnclickViewItem();
  bool Unlocked() const { return talentInfo != nullptr && talentInfo->isUnlock == 1; }
};
