#pragma once
// The dragon cave ("Main/systemDragonCave"): the five dragons with level, stars, stats and skills.
// An egg hatches for one of its souls; a hatched dragon gains a star for a row of souls, craft
// stones, skill books and coins (taken whole or not at all); materials from the bag feed it
// experience up to its type's level cap; one hatched dragon is chosen for battle
// (GameManager::idDragonBattle). Every change goes straight into the dragon records and counters.
//
//   EatMaterialDragon   the feeding panel: a stack picked in this opening, a count within it
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/hub/HubPaths.h"
#include "menu/bag/BagPaths.h"
#include "menu/hub/HubScreen.h"
#include "menu/items/BagCells.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/records/DragonInfo.h"
#include "state/currency/CurrencyManager.h"

namespace gk {
class SkeletonGraphic;
}
class SetDataDragon;
class SystemDragonCave;

struct DragonPaths {
  static constexpr const char* kSystemDragonCave = HubPaths::kDragonCave;
  static constexpr const char* kEggIconPrefix = "IconMaterial/dragonIconEgg";
  static constexpr const char* kSkillIconPrefix = "IconSkillDragon/IconSkill";
};

class EatMaterialDragon : public gk::Component {
 public:
  std::string Material = BagPaths::kMaterialBag;  // cell template
  gk::Ref<gk::Text> textCountMaterial, textPointExp;
  gk::Ref<gk::GameObject> contentMaterial;
  gk::Ref<DetailMaterialController> detailMaterial;
  gk::Ref<SystemDragonCave> systemDragonCave;
  gk::Ref<MaterialBag> materialBag;  // the stack picked in this opening; empty until one is
  int countMaterial = 1;
  int exp = 0;

  void InstanceMaterial();
  void SetInfoMaterial(int typeMat, int typeMatClass, MaterialBag* cell);
  void SetTextCount();
  void OnclickAddNumber();
  void OnclickMinusNumber();
  void OnclickLevelUp();
  void OnclickBack();

  // The units of the picked stack held now (0 when none is picked).
  int LiveCount() const;

 private:
  void AddCell(int type, int index, int count);
};

class SystemDragonCave : public gk::Component, public HubScreen {
 public:
  static constexpr int kTypes = 5;
  static constexpr int kMaxSkills = 6;
  static constexpr int kStarImages = 5;
  static constexpr int kPrices = 4;  // souls, craft stones, skill books, coins

  // [SECTION] Fields (the template sets the widgets)
  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> selectDragon;
  std::array<gk::Ref<gk::GameObject>, kTypes> posDragon;
  gk::Ref<gk::GameObject> info, boardSkills;
  std::array<gk::Ref<gk::GameObject>, kPrices> materialAwake;
  std::array<gk::Ref<gk::GameObject>, kMaxSkills> allSkills, lockSkills;
  gk::Ref<gk::GameObject> btnSelect;
  gk::Ref<gk::SkeletonGraphic> skeletonGraphic;
  std::array<gk::Ref<gk::Text>, 4> textStat;
  std::array<gk::Ref<gk::Text>, kMaxSkills> textDesSkill, textNameSkill;
  std::array<gk::Ref<gk::Text>, kPrices> textPriceMaterial;
  gk::Ref<gk::Text> textExpLevel, textAwake;
  gk::Ref<gk::Image> imgEgg, clipExpLevel;
  std::array<gk::Ref<gk::Image>, kStarImages> imgStars;
  std::array<gk::Ref<gk::Image>, kMaxSkills> imgSkill, imgSkillBig;
  std::array<std::string, 2> spriteStars{"UI/starYellow", "UI/starEmpty"};  // held, still to come
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  std::shared_ptr<gk::Material> materialSkeleton;
  gk::Ref<gk::Text> textNameDragon;
  gk::Ref<SetDataDragon> setDataDragon;
  std::array<int, kTypes> maxStarsDragon{2, 4, 4, 4, 4};
  std::array<int, kMaxSkills> conditionUnlockSkill{0, 0, 0, 1, 2, 3};
  gk::Ref<EatMaterialDragon> eatMaterialDragon;
  std::shared_ptr<DragonInfo> infoDragon;
  int baseExp = 3250;
  int increaseExp = 350;

  void Start() override;

  // [SECTION] Handlers
  void ShowInfoDragons(int idDragon);
  void OnclickAwake();
  void OnclickEatMaterial();
  void OnclickSelect();
  void OnclickSkillDragon();
  void OnclickCloseSkillDragon();
  void OnclickClose();
  void EatExp(int amount);
  void AfterAwake(int isUnlock);

  // [SECTION] Panel steps
  void SetSelect();
  void SetInfoDragon();
  void SetTextNameDragon();
  void SetSkeleton();
  void SetAnim(int star);
  void SetAwake();
  void SetMaterial();
  void SetStat();
  void SetStar();
  void SetSkill();
  void SetExpLevel();
  void SetButtonSelect();
  void CheckLevelUp();
  void SpawnEffectAwake(int isUnlock);

  // [SECTION] Rules
  int MaxStars(int type) const;  // 0 for a type that does not exist
  int LevelCap(int type) const { return MaxStars(type) * 20 + 20; }
  int SkillCount(int type) const { return MaxStars(type) + 2; }
  int NeedExp(int level) const { return CurrencyManager::Sum(baseExp, int64_t{increaseExp} * level); }
  bool SkillLocked(const DragonInfo& d, int skill) const;
  // Whether the player holds the whole star-up price of the dragon's present star.
  static bool HoldsStarPrice(const DragonInfo& d);

 private:
  void Toast(const std::string& term);
  ScreenSlide slide_;
  gk::Ref<gk::GameObject> overlay_;  // the awakening show of the last star-up or hatching
};
