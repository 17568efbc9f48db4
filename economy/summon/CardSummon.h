#pragma once
// The face of one summon card (templates "Main/CardSummonHero", "...Dragon", "...Equipment",
// "...Material"): the picture of what the card gave, its frame, the soul marker, the glow of a hero
// or dragon, and the count of the guaranteed hero card. A picture whose definition is missing keeps
// the template's default.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class CardSummon : public gk::Component {
 public:
  gk::Ref<gk::Image> image, frame;
  gk::Ref<gk::Text> textName;  // the localised name of what the card gave (hero, dragon, item)
  gk::Ref<gk::GameObject> iconType, lightHero, textNumber;
  std::vector<std::string> spriteMaterialClass;    // by material index
  std::vector<std::string> spriteMaterialLevelUp;  // by material index
  std::vector<std::string> spriteFrameEquipment;   // by equipment colour

  static constexpr const char* kDragonPrefix = "IconMaterial/dragonIconEgg";  // + dragon type
  static constexpr const char* kToolPrefix = "ToolGame/tool";                 // + tool id + 1
  static constexpr const char* kItemPrefix = "IconItem/";                     // + nameImage

  void SetCardSummon(bool isHero, int _type, int _typeInClass, int _tier, bool isUnlockHero);
  void SetCardSummonDragon(int _typeInClass);
  void SetCardSummonTool(int _typeInClass);
  void SetCardMaterial(int _typeMaterial, int _typeIn);
  void SetCardEquipment(int _type, int _classInType, int _levelID, int _color);

 private:
  void Picture(const std::string& path);
  void Name(const std::string& term);
};
