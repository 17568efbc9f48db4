#pragma once
// The hero detail ("Main/infoHero"): one hero's figure, stars, level, stats and description, its
// level-up (class materials, level-up materials, coins), its awakening and unlock (souls with soul
// stones covering, or 300 gems), its three skills (coins and a skill book) and its equipment slots
// with the item board. InfoHero.cpp holds the detail, InfoHeroGear.cpp the skills and equipment.
//
// Every handler re-tests its whole precondition on each tap, so a double or queued tap pays once;
// a saved value out of its table's range (level, star, skill level, a missing stat or skill row)
// shows what it can and refuses the action with a log line.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/tutorial/TutorialScreens.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/records/HeroInfo.h"
#include "state/records/HeroStat.h"
#include "state/records/ItemController.h"

namespace gk {
class SkeletonGraphic;
}
class SetDataHeroes;
class SystemHeroController;
class UpgradeSuccess;
class ItemEquipHero;
class TutorialController;

class InfoHero : public gk::Component, public TutorialHeroDetail {
 public:
  // Control groups of allTabs: 0 level-up, 1 skills, 2 equipment, 3 souls and awakening, 4 the note
  // shown for tier-1 heroes.
  static constexpr int kTabCount = 5;

  // [SECTION] Fields (T: set by the template)
  gk::Ref<gk::SkeletonGraphic> skeletonGraphic;
  gk::Ref<gk::GameObject> allStars, systemLevelUp;
  std::array<gk::Ref<gk::GameObject>, kTabCount> allTabs;
  std::array<gk::Ref<gk::GameObject>, 3> upgradeSkill;
  std::string itemEquipHero, itemEquipedHero;  // template paths of the two item cards
  gk::Ref<gk::GameObject> pointRedLevelUp, pointRedAwake, btnUnlock;
  std::array<gk::Ref<gk::Text>, 5> textStat;
  std::array<gk::Ref<gk::Text>, 8> textStatDetail;
  std::array<gk::Ref<gk::Text>, 3> textDesSkill, textNameSkill, textPriceSkill;
  gk::Ref<gk::Text> textDesHero, textDesHero2, textSoul, textLevel, textAwake;
  gk::Ref<gk::Text> textMaterialClass, textMaterialLevelUp, textPriceCoin, textBookSkill;
  gk::Ref<gk::Image> clipSoul, clipSoulStone;
  gk::Ref<gk::Image> imgMaterialClass, imgMaterialLevel, imgMaterialClassBig, imgMaterialLevelBig;
  std::array<gk::Ref<gk::Image>, 5> stars;
  std::array<gk::Ref<gk::Image>, 3> imgSkill, imgSkillBig, btnUpgradeSkill;
  std::array<std::string, 3> spriteStar;
  std::array<std::string, 2> spriteBtnUpgradeSkill;
  std::vector<std::string> spriteMaterialClass;  // by class material id
  gk::Ref<SetDataHeroes> setDataHero;
  gk::Ref<UpgradeSuccess> upgradeSuccess;
  gk::Ref<gk::GameObject> contentItem;
  std::array<gk::Ref<gk::GameObject>, 3> bgItemEquipped;
  gk::Ref<gk::GameObject> btnUpgradeLevelUp, btnUpgradeLevelUp2, btnEquipment, btnShowSkill, btnUpgradeSkill1, btnBack;
  gk::Ref<gk::GameObject> pointBtnUpgradeLevelUp, pointEquipment, pointBgUpgradeSkill;
  gk::Ref<gk::RectTransform> boardInfoHero, boardItems, boardSkills, boardDetailHero;
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  std::shared_ptr<gk::Material> materialSkeleton;  // nullptr: the normal look

  std::shared_ptr<HeroInfo> infoHero;
  std::shared_ptr<HeroStat> statHero;
  gk::Ref<gk::GameObject> pointParent;
  gk::Ref<SystemHeroController> systemHero;
  int maxLevel = 14;
  float priceAwake = 5;
  std::vector<float> maxSoul;
  float priceUnlockSoldier = 5, priceUnlockHero = 8;
  std::array<float, 3> statBefore{}, statAfter{};
  int typeItem = 0;
  std::shared_ptr<ItemController> itemOld, itemPick;
  std::vector<gk::Ref<gk::GameObject>> ListAllItem;
  gk::Ref<ItemEquipHero> itemTutorial;
  int countItem = 0;
  std::array<int, 3> levelRequiredSkill{1, 5, 6};

  // Board-order comparer of item cards: level id ascending, then colour ascending, then item id
  // descending. The board shows the reverse.
  class Sort {
   public:
    int Compare(gk::GameObject* a, gk::GameObject* b) const;
  };

  // [SECTION] Detail (InfoHero.cpp)
  void Start() override;
  void SetInfoHero(std::shared_ptr<HeroInfo> hero, gk::Transform* pointParent, SystemHeroController* list);
  void SetSkeleton();
  void SetAwake();
  void SetStar();
  void SetStat();
  void SetMaterial();
  void SetBtnUnlockHero();
  void SetPointRedAwake();
  void SetPointRedLevelUp();
  void SetPointRedHero();
  void SetStatBefore();
  void SetStatAfter();
  void AfterAwake(int isUnlock);
  void SpawnEffectAwake(int isUnlock);
  void ShowInfoAwake();
  bool checkMaterial();
  bool checkMaterialPointRed() const;
  bool checkAwakePointRed() const;
  void Setchild(gk::GameObject* child);

  void OnclickShowLevelUp() override;
  void OnclickCloseLevelUp();
  void OnclickLevelUp() override;
  void OnclickAwake();
  void OnclickUnlockHero();
  void OnclickDetailHero();
  void OnClickClose() override;

  // [SECTION] Tutorial (stages 4, 5, 6; overlay form). The equip step equips the first card this
  // screen made, or ends the tutorial and reloads "Main" when there was none.
  gk::Ref<TutorialController> tutorialCon;  // the pointer currently shown
  static constexpr float kTutorialDelay = 0.25f;
  void ProgressTutorial();
  void TutorialUpgradeLevelUp();
  void TutorialUpgradeLevelUp2();
  void TutorialEquipment();
  void TutorialEquipItem();
  void TutorialUpgradeSkill();
  void TutorialUpgradeSkill2();
  // Pointer on `target` standing on `step`, with the text when `direction` is given.
  void ShowTutorial(gk::GameObject* target, int step, const char* direction = nullptr, int idText = 0);
  void BtnComeBack(int step) override;
  void OnclickEquipItemTutorial() override;

  // [SECTION] Skills and equipment (InfoHeroGear.cpp)
  void SetSkill();
  void SetTextBook();
  void OnclickSkillHero() override;
  void OnclickUpgradeSkill(int skill) override;
  void InstanceItemEquiped();
  void DeleteChildEquiped();
  void OnclickItems(int itemType) override;
  void InstanceItem();
  void DeleteChild();
  void SapXep();
  void EquipItem(std::shared_ptr<ItemController> item, int requiredLevel);
  void UneEquipItem();
  void AfterEquipAndUnequip();

  gk::Transform* PointParent() const;
  bool closed() const { return closed_; }

 private:
  void Toast(const std::string& term) const;
  void Click() const;
  void ShowSideBoard(gk::RectTransform* shown);
  bool LevelInRange() const;
  bool StarInRange() const;
  bool AwakeShowPlaying() const { return awakeShow_.Get() != nullptr; }
  bool closed_ = false;
  gk::Ref<gk::GameObject> awakeShow_;  // the awakening or unlock show on screen; empty once it ends
  gk::Tween slideBoard_, slideInfo_;
};
