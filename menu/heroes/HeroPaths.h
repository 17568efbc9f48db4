/*
 * Names the resource paths as compile-time strings, so the code that loads a template and
 * HeroTemplates::Register, which binds a builder to it, use the same key. Constants ending in
 * Prefix are incomplete: BuildInfoHero appends a number to kMaterialClassPrefix, giving for
 * example "IconMaterial/materialClass3".
 */
#pragma once
// Resource paths of the hero screens and their effects.
#include "menu/hub/HubPaths.h"

struct HeroPaths {
  static constexpr const char* kSystemHero = HubPaths::kHero;
  static constexpr const char* kInfoHero = "Main/infoHero";
  static constexpr const char* kSystemAwakeHero = "Main/systemAwakeHero";
  static constexpr const char* kInfoAwakeHero = "Main/infoAwakeHero";
  static constexpr const char* kEffUpgradeSkill = "Main/EffUpgradeSkill";
  static constexpr const char* kItemEquipHero = "Main/itemEquipHero";
  static constexpr const char* kItemEquippedHero = "Main/itemEquippedHero";
  static constexpr const char* kSkeletonPrefix = "SkeletonSoldier/Soldier";
  static constexpr const char* kDragonSkeletonPrefix = "SkeletonDragon/Dragon";
  static constexpr const char* kSkillIconPrefix = "IconSkill/IconSkill";
  static constexpr const char* kMaterialLevelUpPrefix = "IconMaterial/materialLevelUp";
  static constexpr const char* kMaterialClassPrefix = "IconMaterial/materialClass";
};
