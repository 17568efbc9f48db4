#pragma once
// Resource paths and kind numbers of the summon screens.
#include <array>

#include "menu/hub/HubPaths.h"

struct SummonPaths {
  static constexpr const char* kSummonHero = HubPaths::kSummon;  // the screen, opened by the hub
  static constexpr const char* kInfoSummon = "Main/InfoSummon";   // one draw and its reveal
  static constexpr const char* kCardSummonHero = "Main/CardSummonHero";
  static constexpr const char* kCardSummonDragon = "Main/CardSummonDragon";
  static constexpr const char* kCardSummonEquipment = "Main/CardSummonEquipment";
  static constexpr const char* kCardSummonMaterial = "Main/CardSummonMaterial";
  // The chest's skeleton data by summon kind: "SkeletonSummon/Chest0" .. "Chest2".
  static constexpr std::array<const char*, 3> kChest = {"SkeletonSummon/Chest0", "SkeletonSummon/Chest1",
                                                        "SkeletonSummon/Chest2"};
  // The currency picture by summon kind: coins for materials and equipment, keys for heroes.
  static constexpr std::array<const char*, 3> kCurrency = {"IconMaterial/coin", "IconMaterial/coin", "IconMaterial/key"};
};

// Summon kinds, the index of every per-kind array; size index 0 one card, 1 ten cards.
struct SummonKind {
  static constexpr int kMaterial = 0;
  static constexpr int kEquipment = 1;
  static constexpr int kHero = 2;
  static constexpr int kCount = 3;
};
