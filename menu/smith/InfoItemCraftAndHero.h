#pragma once
// One hero card of the blacksmith's worn-items page: the items that hero (class, kind) wears, one
// slot per item type. A card whose tier-2 hero is still locked hides itself.
#include <array>
#include <string>

#include "menu/smith/SmithPaths.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SystemCraft;

class InfoItemCraftAndHero : public gk::Component {
 public:
  int typeClass = 0, typeInClass = 0;  // the hero, set on the card
  std::string itemCraft = SmithPaths::kItemCraft;
  std::array<gk::Ref<gk::GameObject>, 3> bgItemEquipped;  // by item type
  gk::Ref<SystemCraft> systemCraft;
  bool isHaveItem = false;  // carried, not read

  void Start() override;
  void InstanceItemEquiped();
};
