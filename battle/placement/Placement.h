#pragma once
// Hero placement, upgrade and sale: the steps of the battle controller's build, upgrade and sale
// operations that the panels, the tests and the hero families share. The controller's own
// operations (UIGamePlayPlacement.cpp) are built from these.
#include <string>

#include "platform/core/Math.h"

namespace gk {
class GameObject;
class Transform;
}  // namespace gk
class GridCell;
class HeroesController;
class UIGamePlayController;

namespace placement {

// Effects and structures placed here.
inline constexpr const char* kEffectBuildSmoke = "EffectGamePlay/Effect_BuildSmoke";
inline constexpr const char* kEffectUpgradeSoldier = "EffectGamePlay/Effect_UpgradeSoldier";
inline constexpr const char* kEffectConnectMelee = "EffectGamePlay/Effect_ConnectMelee";
inline constexpr const char* kEffectIncreaseDamage = "EffectGamePlay/Effect_IncreaseDamage";
inline constexpr const char* kTreeCover = "EffectGamePlay/TreeCover";
inline constexpr const char* kAnvil = "Heroes/Anvil";
inline constexpr const char* kBaseGun = "Heroes/BaseGun";
inline constexpr const char* kHeater = "Heroes/Heater";
inline constexpr float kTreeHeight = 0.35f;   // a ranged hero on a tree stands this high
inline constexpr float kDropHeight = 1.0f;    // a new hero drops in from this high
inline constexpr float kDropTime = 0.2f;
inline constexpr float kShadowLife = 15.0f;   // seconds a shadow copy lives

// Templates: a new build (build number and typeBuild as the build dialog gives them), an upgraded
// form, a battle dragon (by GameManager::idDragonBattle and the dragon's stars).
std::string BuildTemplate(int numberBuild, int typeBuild);
std::string UpgradeTemplate(int typeClass, int typeBuild, int typeInClass, int tier);
std::string DragonTemplate(int idDragon, int star);

// Whether a build now would place something: a free, unreserved selected cell, a named hero not
// already on the grid, and its template present. Checked before anything is paid.
bool CanBuild(UIGamePlayController& ui, int numberBuild, int typeBuild);

// Whether upgrading the selected hero with `option` would place its next form (the hero has a cell
// and the form's template is present). Checked before anything is paid.
bool CanUpgrade(UIGamePlayController& ui, int option);

// What selling `hero` pays back now.
int Refund(const HeroesController& hero);

// The form an upgrade with `option` makes of `hero`.
struct Identity {
  int typeInClass = 0;
  int tier = 0;
};
Identity NextIdentity(const HeroesController& hero, int option);

// The bonus a melee chain gives all its members (the first ten members count).
struct MeleeBonus {
  float flat = 0, percent = 0, reduction = 0;
  void Add(const HeroesController& member);
};

// Set-up of a placed hero (kind 0 new, 1 upgrade); `replaced` is the hero an upgrade replaces
// (none otherwise). Returns the hero component, or none (logged) when the object has none.
HeroesController* SetDataHeroAndCheckTree(UIGamePlayController& ui, int kind, gk::GameObject* heroObject,
                                          GridCell* cell, int typeClass, int typeInClass, int tier, bool atOnce,
                                          HeroesController* replaced);
void CheckHeroes(UIGamePlayController& ui, HeroesController& hero, HeroesController* replaced);
void checkMeleeType(UIGamePlayController& ui, HeroesController& hero);
HeroesController* SpawnHeroUpgrade(UIGamePlayController& ui, int typeClass, int typeBuild, int typeInClass, int tier,
                                   HeroesController* replaced);
void AfterSpawn(UIGamePlayController& ui, int idStructure, GridCell* cell);
void SpawnEffectDmg(gk::Transform& hero);
// The end of every anvil purchase, bought or refused: the dialogs close.
void ClosePowerPanels(UIGamePlayController& ui);

// The effect and tree-cover templates placement creates.
void RegisterPlacement();

}  // namespace placement
