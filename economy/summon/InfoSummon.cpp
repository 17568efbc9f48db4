/*
 * Draws the one or ten cards of a summon panel and grants each card's content at the moment it is
 * drawn. Awake adjusts the chance tables to the player's stage, talents and unlocked heroes, so it
 * has to run before SetNumberSummon. That method picks the hero, equipment or material path, which
 * fills the arr arrays by card index and calls the matching bonus method, and then starts the
 * chest. By that point the rewards are already in the player's data.
 */
#include "economy/summon/InfoSummon.h"

#include <algorithm>

#include "economy/summon/SummonHero.h"
#include "economy/summon/SummonPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/MathUtils.h"
#include "state/stats/SetDataItems.h"
#include "state/currency/CurrencyManager.h"

namespace {

// A whole number a..b, both ends included, from the game's one random source.
int Between(int a, int b) { return gk::Random::Range(a, b + 1); }

// Adds one to a saved counter; an index outside the array is logged and grants nothing instead of
// writing past the end.
void AddAt(std::vector<int>& counts, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(counts.size())) {
    gk::LogError(std::string("InfoSummon: ") + what + " " + std::to_string(index) + " is outside the saved array; not granted");
    return;
  }
  CurrencyManager::AddAt(counts, index, 1);
}

}  // namespace

void InfoSummon::Awake() {
  // Every twelve stages move one entry along the equipment level table, and the clamp holds at its
  // last entry: stage 30 gives 30 / 12 = 2 if the table reaches that far.
  keyStage = std::clamp(GameManager::key_stage / 12, 0, static_cast<int>(pointLevelIDEquipment.size()) - 1);
  if (DataController::CheckUnlockTalentInfo(0, 0) == 1) pointColorEquipment[2] = 15;
  if (DataController::CheckUnlockTalentInfo(0, 6) == 1) pointColorEquipment[3] = 6;
  checkAllSoldier();
}

void InfoSummon::checkAllSoldier() {
  checkUnlock(0, 2);
  checkUnlock(1, 2);
  checkUnlock(2, 4);
  checkUnlock(3, 3);
  checkUnlock(4, 4);
}

// Sets the hero's chance entry to 2 once its tier 2 record is unlocked; a missing record leaves
// the table as it is.
void InfoSummon::checkUnlock(int _type, int _typeInClass) {
  auto hero = DataController::GetInfoHeroByType(_type, _typeInClass, 2);
  if (hero != nullptr && hero->isUnlock == 1) pointHero[static_cast<size_t>(_type)][static_cast<size_t>(_typeInClass)] = 2;
}

// [SECTION] The draw

void InfoSummon::SetNumberSummon(int _typeSummon, int _numberSummon, SummonHero* _sumonHero, bool _isTutorial) {
  // Drawing grants at once, so a second call would hand out a second set of rewards.
  if (set_) {
    gk::LogError("InfoSummon: this panel has drawn its cards already; a second draw is refused");
    return;
  }
  set_ = true;
  typeSummon = std::clamp(_typeSummon, 0, SummonKind::kCount - 1);
  // Anything above 1 becomes 10 and anything below becomes 1, so 7 draws ten cards and 0 draws
  // one; both are logged.
  numberSummon = _numberSummon > 1 ? 10 : 1;
  if (numberSummon != _numberSummon) gk::LogError("InfoSummon: " + std::to_string(_numberSummon) + " cards asked; drawing " + std::to_string(numberSummon));
  summonHero = _sumonHero;
  isTutorial = _isTutorial;
  isHaveDragon = false;
  isUnlockHero = false;
  if (numberSummon == 1) {
    if (gk::Text* t = textTime.Get()) t->text = gk::Localization::Get("UIText/Summon_OneTime");
    idSummon = 0;
  } else {
    if (gk::Text* t = textTime.Get()) t->text = gk::Localization::Get("UIText/Summon_TenTime");
    // The guaranteed hero card lands on a random place among the ten. The equipment and material
    // draws put their special card last, at index 9.
    posIsHero = Between(0, 9);
    idSummon = 1;
  }
  if (gk::Image* img = imgCurrency.Get()) img->SetSprite(spriteCurrency[static_cast<size_t>(typeSummon)]);
  // idSummon is 0 for one card and 1 for ten, and picks the price to display; nothing is charged
  // here.
  const int price = typeSummon == SummonKind::kHero ? priceSummonHero[static_cast<size_t>(idSummon)]
                                                    : priceSummonOther[static_cast<size_t>(idSummon)];
  if (gk::Text* t = textPrice.Get()) t->text = std::to_string(price);
  switch (typeSummon) {
    case SummonKind::kHero: SummonSoulHero(); break;
    case SummonKind::kEquipment: SummonEquipment(); break;
    default: SummonMaterial(); break;
  }
  StartChest();
}

void InfoSummon::SummonSoulHero() {
  for (int i = 0; i < numberSummon; ++i) RandomHero(i, numberSummon == 10 && i == posIsHero);
}

void InfoSummon::SummonEquipment() {
  for (int i = 0; i < numberSummon; ++i) RandomEquipment(i, numberSummon == 10 && i == 9);
}

void InfoSummon::SummonMaterial() {
  for (int i = 0; i < numberSummon; ++i) RandomMaterial(i, numberSummon == 10 && i == 9);
}

// [SECTION] Hero cards

void InfoSummon::RandomHero(int id, bool _isHero) {
  // bonusHero sets isHaveDragon when a dragon comes, so the remaining cards of the draw switch to
  // pointType. The guaranteed card and players below kDragonFromStage use that table from the
  // start.
  const bool noDragon = _isHero || GameManager::key_stage < kDragonFromStage || isHaveDragon;
  const int family = MathUtils::RandomCollectionIndexByChance(noDragon ? pointType : pointTypeHaveDragon);
  const int kind = MathUtils::RandomCollectionIndexByChance(pointHero[static_cast<size_t>(family)]);
  const size_t i = static_cast<size_t>(id);
  arrType[i] = family;
  arrTypeInClass[i] = kind;
  arrIsHero[i] = _isHero;
  bonusHero(_isHero, family, kind, 2);
}

// Hero cards change the records while the draw is still running: if the guaranteed card unlocks a
// hero, a later card of the same hero finds it unlocked and adds one soul.
void InfoSummon::bonusHero(bool isHero, int _type, int _typeInClass, int _tier) {
  if (_type == kDragonFamily) {
    // Set before the record is looked up, so a dragon without a record still counts as this draw's
    // dragon.
    isHaveDragon = true;
    auto dragon = DataController::GetInfoDragonByType(_typeInClass);
    if (dragon == nullptr) {
      gk::LogError("InfoSummon: no dragon record of type " + std::to_string(_typeInClass) + "; the card grants nothing");
      return;
    }
    CurrencyManager::Add(dragon->soul, 1);
    return;
  }
  auto hero = DataController::GetInfoHeroByType(_type, _typeInClass, _tier);
  if (hero == nullptr) {
    gk::LogError("InfoSummon: no hero record " + std::to_string(_type) + "_" + std::to_string(_typeInClass) + "_" +
                 std::to_string(_tier) + "; the card grants nothing");
    return;
  }
  // The guaranteed card is worth five souls for a hero already owned and the hero itself
  // otherwise. An ordinary card adds one soul and never unlocks.
  if (hero->isUnlock == 1) {
    CurrencyManager::Add(hero->soul, isHero ? 5 : 1);
  } else if (isHero) {
    hero->isUnlock = 1;
    // A draw has at most one guaranteed card, so this holds at most one newly unlocked hero.
    _infoHero = hero;
    isUnlockHero = true;
  } else {
    CurrencyManager::Add(hero->soul, 1);
  }
}

// [SECTION] Equipment cards

void InfoSummon::RandomEquipment(int id, bool isPurple) {
  const size_t i = static_cast<size_t>(id);
  int type = MathUtils::RandomCollectionIndexByChance(isPurple ? pointTypeEquipment : pointTypeEquipmentHaveTool);
  if (type == kToolType) {
    const int tool = MathUtils::RandomCollectionIndexByChance(pointToolGame);
    // A tool has no level or colour, so those two arrays are not written for this card.
    arrType[i] = kToolType;
    arrTypeInClass[i] = tool;
    AddAt(GameManager::toolGame, tool, "tool");
    return;
  }
  int colour = MathUtils::RandomCollectionIndexByChance(pointColorEquipment);
  int level = pointLevelIDEquipment[static_cast<size_t>(keyStage)];
  // The level is the table's value or one below it: 3 gives 2 or 3, while 0 stays 0.
  if (level >= 1) level = Between(level - 1, level);
  if (isTutorial) {
    type = 0;
    colour = 1;
  }
  int classInType = 0;
  if (type == 1) {
    classInType = Between(0, 2);
  } else if (type == 2) {
    classInType = Between(0, 10);
    // Within type 2, classes 6 and 7 exist here at level 0 only, and classes 0 and 4 stop at level
    // 3, so a drawn 4 becomes 3.
    if (classInType == 6 || classInType == 7) level = 0;
    else if (classInType == 0 || classInType == 4) level = std::min(level, 3);
  } else {
    classInType = Between(0, 8);
    if (isTutorial) classInType = 0;
  }
  // The special card's colour 3 wins over the tutorial's colour 1, and both replace the drawn
  // colour.
  const int finalColour = isPurple ? 3 : isTutorial ? 1 : colour;
  arrType[i] = type;
  arrTypeInClass[i] = classInType;
  arrLevelID[i] = level;
  arrColor[i] = finalColour;
  bonusEquipment(id, type, classInType, finalColour, level);
}

void InfoSummon::bonusEquipment(int _id, int _type, int _classIntype, int _color, int _levelID) {
  (void)_id;
  auto info = DataController::GetInfoItemByType(_type, _classIntype, _levelID);
  if (info == nullptr) {
    gk::LogError("InfoSummon: no item definition " + std::to_string(_type) + "/" + std::to_string(_classIntype) + "/" +
                 std::to_string(_levelID) + "; the card grants nothing");
    return;
  }
  itemInfo = info;
  SetDataItems* roller = setDataItem.Get();
  // The roller component is created on first need and reused for later cards, so its sub-stats
  // must be read before the next roll.
  if (roller == nullptr) roller = setDataItem = gameObject()->AddComponent<SetDataItems>();
  roller->RandomStatItem(info, _color);
  // Taken before push_back, so it equals the index the new item will have in the bag.
  const int posList = static_cast<int>(DataController::ItemBags.size());
  DataController::ItemBags.push_back(ItemController::Create(GameManager::countListItem, _type, _classIntype, _levelID, _color, -1, -1,
                                                            posList, info->nameImage, roller->idSubStat, roller->idSubStat2,
                                                            roller->idSubStat3, 0));
  // Raised after Create has used the old value, so the next item gets a different number.
  CurrencyManager::Add(GameManager::countListItem, 1);
}

// [SECTION] Material cards

void InfoSummon::RandomMaterial(int id, bool isMaterialLevelUp) {
  const int drawn = MathUtils::RandomCollectionIndexByChance(pointTypeMaterial);
  // The last card of ten is kind 1 even in the tutorial, whose other cards are kind 0. The chance
  // draw above is made in either case.
  const int kind = isMaterialLevelUp ? 1 : isTutorial ? 0 : drawn;
  arrType[static_cast<size_t>(id)] = kind;
  bonusMaterial(id, kind);
}

void InfoSummon::bonusMaterial(int id, int _typeMaterial) {
  int index = 0;
  switch (_typeMaterial) {
    case 0:
      index = Between(0, 4);
      if (isTutorial) index = 0;
      AddAt(GameManager::materialClass, index, "class material");
      break;
    case 1:
      // Higher materials open with the stage: stage 30 draws 0 to 2, and from stage 48 on the
      // range stays 0 to 4.
      index = Between(0, std::min(GameManager::key_stage / 12, 4));
      AddAt(GameManager::materialLevelUp, index, "level-up material");
      break;
    default: {
      index = Between(0, 4);
      auto soldier = DataController::GetInfoHeroByType(index, 0, 0);
      if (soldier != nullptr) CurrencyManager::Add(soldier->soul, 1);
      else gk::LogError("InfoSummon: no soldier record " + std::to_string(index) + "_0_0; the card grants nothing");
      break;
    }
  }
  // Stored even when nothing could be granted, so the card still has an index to show.
  arrTypeInClass[static_cast<size_t>(id)] = index;
}

// Ten cards form two rows of five, 160 apart and centred on x = 0. Cards 0 and 4 sit at x -320 and
// 320 with y 80; card 5 gives 800 - 1120 = -320 and starts the lower row at y -80. A single card
// sits in the middle.
gk::Vector2 InfoSummon::CardTarget(int i, int count) {
  if (count <= 1) return {0, 0};
  if (i < 5) return {160.0f * static_cast<float>(i) - 320.0f, 80.0f};
  return {160.0f * static_cast<float>(i) - 1120.0f, -80.0f};
}
