#pragma once
// The draw panel ("Main/InfoSummon"), a full-screen backdrop over the summon screen. SetNumberSummon
// decides every card of the summon at once and writes what it gives into the game state; then a
// chest of the kind plays "attack", opens on its event and the cards fly out one by one
// (InfoSummonReveal.cpp). The end buttons summon again (paid or free) or close.
//
// Weights are a fresh copy per panel: the talent and rare-kind adjustments never outlive it. Whole
// draws "a..b" include b. A record the draw needs and cannot find is logged and that card grants
// nothing. The card sequence starts once, at the chest's first event, or (logged) when "attack"
// ends without one; each end button acts once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemInfo.h"

class SetDataItems;
class SummonHero;

class InfoSummon : public gk::Component {
 public:
  // [SECTION] The draw
  int typeSummon = 0;
  int numberSummon = 1;
  int idSummon = 0;  // size index
  gk::Ref<SummonHero> summonHero;
  bool isTutorial = false;
  int posIsHero = 0;
  int keyStage = 0;  // key_stage / 12, clamped to the level table
  bool isHaveDragon = false;
  bool isUnlockHero = false;
  std::shared_ptr<HeroInfo> _infoHero;
  std::array<int, 10> arrType{}, arrTypeInClass{}, arrColor{}, arrLevelID{};
  std::array<bool, 10> arrIsHero{};
  std::array<int, 2> priceSummonHero{1, 9};
  std::array<int, 2> priceSummonOther{1500, 13800};
  gk::Ref<SetDataItems> setDataItem;
  std::shared_ptr<ItemInfo> itemInfo;

  // [SECTION] Weight tables (this panel's copy)
  std::vector<float> pointType{5.8f, 5.8f, 4.8f, 4.6f, 5.8f, 2.6f};
  std::vector<float> pointTypeHaveDragon{5.8f, 5.8f, 4.8f, 4.6f, 5.8f, 2.6f, 0.8f};
  std::vector<std::vector<float>> pointHero{{4, 3, 0.05f, 4, 3},
                                            {4.5f, 4, 0.05f, 2.5f, 3},
                                            {5, 2, 2.5f, 3.5f, 0.05f},
                                            {3, 4.5f, 3.5f, 0.05f, 3},
                                            {5, 2.5f, 3, 3.5f, 0.05f},
                                            {3.7f, 1.5f, 1.3f, 1.3f, 1.3f, 2.6f, 0.8f},
                                            {4.5f, 2.7f, 0.3f, 2.3f, 0.2f}};
  std::vector<float> pointTypeMaterial{15, 1, 1.5f};
  std::vector<float> pointTypeEquipment{16, 8, 20};
  std::vector<float> pointTypeEquipmentHaveTool{16, 8, 20, 4};
  std::vector<float> pointColorEquipment{70, 22, 6, 2};
  std::vector<float> pointToolGame{4, 3, 1.5f, 1, 2.5f, 0.5f};
  static constexpr std::array<int, 10> pointLevelIDEquipment{0, 0, 1, 2, 3, 3, 4, 4, 5, 5};
  static constexpr int kDragonFamily = 6;
  static constexpr int kToolType = 3;
  static constexpr int kDragonFromStage = 24;

  // [SECTION] The reveal's references (set by the template)
  gk::Ref<gk::SkeletonGraphic> skeleton;
  std::array<std::string, 3> SDASummon;  // chest data by kind
  gk::Ref<gk::Image> imgCurrency;
  std::array<std::string, 3> spriteCurrency;
  gk::Ref<gk::Text> textPrice, textTime;
  std::string CardSummonHero, CardSummonDragon, CardSummonEquipment, CardSummonMaterial;  // templates
  gk::Ref<gk::GameObject> posInstanceSummon, posHaveSummon;
  std::array<gk::Ref<gk::GameObject>, 10> cardAnimSmall;
  gk::Ref<gk::GameObject> buttonAll, continueSummon, freeSummon;

  static constexpr float kOpenDelay = 0.25f;   // chest event to the first card
  static constexpr float kCardInterval = 0.2f;
  static constexpr float kTurnSeconds = 0.35f, kGrowSeconds = 0.25f, kJumpSeconds = 0.5f, kJumpPower = 200;

  void Awake() override;  // keyStage and the weight adjustments

  // [SECTION] Draws and grants (InfoSummon.cpp)
  void SetNumberSummon(int _typeSummon, int _numberSummon, SummonHero* _sumonHero, bool _isTutorial);
  void SummonSoulHero();
  void SummonEquipment();
  void SummonMaterial();
  void RandomHero(int id, bool _isHero);
  void RandomEquipment(int id, bool isPurple);
  void RandomMaterial(int id, bool isMaterialLevelUp);
  void bonusHero(bool isHero, int _type, int _typeInClass, int _tier);
  void bonusEquipment(int _id, int _type, int _classIntype, int _color, int _levelID);
  void bonusMaterial(int id, int _typeMaterial);
  void checkAllSoldier();
  void checkUnlock(int _type, int _typeInClass);
  // Where card i lands under posHaveSummon.
  static gk::Vector2 CardTarget(int i, int count);

  // [SECTION] The reveal (InfoSummonReveal.cpp)
  void AnimationComplete(gk::TrackEntry& entry);
  void AnimationActive(gk::TrackEntry& entry, const gk::AnimEvent& e);
  void SummonAll();
  gk::Routine ShowAllCard();
  gk::Routine ShowAllCardEquipment();
  gk::Routine ShowAllCardMaterial();
  void InstanceCardAnimSmallHero(int id);
  void InstanceCardAnimSmallDragon(int id);
  void InstanceCardAnimSmallEquipment(int id);
  void InstanceCardAnimSmallMaterial(int id);
  void MoveCard(gk::GameObject* card, int id);
  void SpawnEffectAwake(std::shared_ptr<HeroInfo> infoHero, bool _isUnlock);
  void CheckButton();
  void OnclickCancel();
  void OnclickContinue();
  void OnclickContinueFree();

  bool sequenceStarted() const { return sequenceStarted_; }

 private:
  void StartChest();
  void StartSequence();
  gk::Routine Sequence(int kind);
  gk::GameObject* NewCard(const std::string& path, int id);
  bool End();  // true the first time an end button acts

  bool set_ = false;
  bool sequenceStarted_ = false;
  bool ended_ = false;
};
