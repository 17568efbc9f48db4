/*
 * Fills a display with a number and with a portrait or item picture, taking icons by resource path
 * and frames from a list indexed by colour. Each widget is looked up first, and a missing one is
 * skipped.
 */
#include "state/popups/BonusShow.h"

#include "platform/core/Log.h"

std::string BonusShow::PortraitPath(int type, int typeInClass, int tier) {
  if (type == 4 && typeInClass == 2) return "IconSoldier/Image4_2_1";  // one portrait at every tier
  if (type == 5) return "IconSoldier/ImageHero" + std::to_string(typeInClass);
  // Type 2, typeInClass 1 and tier 3 give "IconSoldier/Image2_1_3".
  return "IconSoldier/Image" + std::to_string(type) + "_" + std::to_string(typeInClass) + "_" + std::to_string(tier);
}

void BonusShow::SetInfo(int number) {
  if (gk::Text* t = textNumber.Get()) t->text = number > 0 ? std::to_string(number) : std::string();
}

void BonusShow::SetImage(int type, int typeInClass, int tier) {
  if (gk::Image* img = imgIcon.Get()) img->SetSprite(PortraitPath(type, typeInClass, tier));
}

void BonusShow::SetImageItem(const std::string& nameImage, int color) {
  if (gk::Image* img = imgIcon.Get()) img->SetSprite("IconItem/" + nameImage);
  gk::Image* frame = frameItem.Get();
  if (frame == nullptr) return;
  // The icon has already been set by now, so a colour out of range still shows the new item.
  if (color < 0 || color >= static_cast<int>(spriteFrameItem.size())) {
    gk::LogError("BonusShow: item colour " + std::to_string(color) + " has no frame; the frame is left as it is");
    return;
  }
  frame->sprite = spriteFrameItem[static_cast<size_t>(color)];
  frame->gameObject()->SetActive(true);
}
