/*
 * Fills one summon card's picture, name, frame and markers from the type numbers of what was
 * drawn. Each setter touches only the widgets its kind needs and leaves the others as they were,
 * and a widget reference that resolves to null is skipped.
 */
#include "economy/summon/CardSummon.h"

#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/popups/BonusShow.h"
#include "state/ui/Names.h"

namespace {

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// Returns a pointer into the list, or nullptr for an index outside it, so callers can log and keep
// the default.
const std::string* At(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void CardSummon::Picture(const std::string& path) {
  if (gk::Image* img = image.Get()) img->SetSprite(path);
}

void CardSummon::Name(const std::string& term) {
  if (gk::Text* t = textName.Get()) t->text = gk::Localization::Get(term);
}

// A guaranteed hero that was just unlocked shows the glow without count or marker; one already
// owned shows all three; an ordinary card shows the marker alone.
void CardSummon::SetCardSummon(bool isHero, int _type, int _typeInClass, int _tier, bool isUnlockHero) {
  Picture(BonusShow::PortraitPath(_type, _typeInClass, _tier));
  Name(Names::HeroTerm(_type, _typeInClass, _tier));
  Show(lightHero, isHero);
  Show(textNumber, isHero && !isUnlockHero);
  Show(iconType, !(isHero && isUnlockHero));
}

void CardSummon::SetCardSummonDragon(int _typeInClass) {
  Picture(kDragonPrefix + std::to_string(_typeInClass));
  Name(Names::DragonTerm(_typeInClass));
  Show(lightHero, true);
}

// Tool ids start at 0 and picture names at 1, so id 0 loads "ToolGame/tool1".
void CardSummon::SetCardSummonTool(int _typeInClass) { Picture(kToolPrefix + std::to_string(_typeInClass + 1)); }

void CardSummon::SetCardMaterial(int _typeMaterial, int _typeIn) {
  // Any non-zero material kind reads the level-up list.
  const std::string* path = At(_typeMaterial != 0 ? spriteMaterialLevelUp : spriteMaterialClass, _typeIn);
  if (path == nullptr) {
    gk::LogError("CardSummon: material " + std::to_string(_typeMaterial) + "/" + std::to_string(_typeIn) +
                 " has no picture; the default stays");
    return;
  }
  Picture(*path);
}

void CardSummon::SetCardEquipment(int _type, int _classInType, int _levelID, int _color) {
  // Picture and frame are independent: without an item definition the colour frame below is still
  // set.
  if (auto info = DataController::GetInfoItemByType(_type, _classInType, _levelID)) {
    Picture(kItemPrefix + info->nameImage);
    Name("Items/Name_" + info->nameImage);
  } else gk::LogError("CardSummon: no item definition " + std::to_string(_type) + "/" + std::to_string(_classInType) + "/" +
                    std::to_string(_levelID) + "; the default picture stays");
  const std::string* path = At(spriteFrameEquipment, _color);
  if (path == nullptr) {
    gk::LogError("CardSummon: equipment colour " + std::to_string(_color) + " has no frame; the frame stays");
    return;
  }
  if (gk::Image* f = frame.Get()) f->SetSprite(*path);
}
