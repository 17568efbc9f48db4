#pragma once
// The build dialog over a selected cell. Page 0 has two halves, the family soldiers and the named
// heroes, switched by the page buttons; page 1 holds the defence builds of the defence cells.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class RectTransform;
}
class BuildItem;
class DialogInfo;
class UIGamePlayController;

class DialogBuild : public gk::Component {
 public:
  std::vector<gk::Ref<BuildItem>> buildItemSoldier;  // families 0..4
  std::vector<gk::Ref<BuildItem>> buildItemHero;     // by named-hero kind 0..6
  std::vector<gk::Ref<BuildItem>> buildItemDefense;  // families 0 and 4
  gk::Vector3 posHero{};
  int countShow = 0, countShowHero = 0;
  std::vector<gk::Ref<gk::RectTransform>> OpenSolandHero;  // page switches: to heroes, to soldiers
  gk::Ref<gk::GameObject> UISoldier, UIHeroes;
  std::vector<gk::Ref<gk::GameObject>> allTypeBuild;  // page 0, page 1
  gk::Ref<UIGamePlayController> UIGamePlay;
  int isHeroAndSoldier = 0;
  float clamped = 5;

  void Awake() override;  // builds its pages when the scene gave none
  void ShowUITypeBuild(int page, gk::Vector3 position);
  void OnclickBuildSoldier(int i);
  void OnclickBuildHero(int i);
  void OnclickBuildDefense(int i);
  void OnclickOpenSoldier();
  void OnclickOpenHero();
  void HideUITypeBuild();
  void CloseBuildAll();
  gk::Vector3 GetPosHero() const { return posHero; }
  void OpenBoxHero(int typeInClass);
  void BuildIconHero(int n, int typeBuild);
  void BuildHero(int n, int typeBuild, bool isConfirm);
  bool CanBuild(int n, int typeBuild);  // a purchase now would place something
  void CountShown();  // the unlocked families and named heroes
  DialogInfo* Info();  // the battle's information panel
  void CheckClamped();

 private:
  void Build();
  void Tap(std::vector<gk::Ref<BuildItem>>& items, int i);
};
