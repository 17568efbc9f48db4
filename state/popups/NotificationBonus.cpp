/*
 * Fills one floating reward and sends it upward. SetInfoBonus starts the rise, asks FloatingIcon
 * for a sprite path and mark, then sets the image, the mark and the amount. The object's removal
 * is tied to the end of the rise, so the caller has nothing to clean up.
 */
#include "state/popups/NotificationBonus.h"

#include "platform/core/Log.h"
#include "platform/tween/UiTweens.h"
#include "state/popups/BonusShow.h"

NotificationBonus::Icon NotificationBonus::FloatingIcon(int type, int tb, int tib) {
  const std::string n = std::to_string(tb);
  switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
      return {"IconMaterial/new_res_icon" + std::to_string(type), -1};
    case 8: return {"IconMaterial/materialClass" + n, 1};
    case 9: return {"IconMaterial/materialLevelUp" + n, 1};
    case 10: return {"IconMaterial/materialUpgradeItem" + n, -1};
    // Tool pictures count from 1 while sub-ids count from 0: sub-id 3 shows "ToolGame/tool4".
    case 11: return {"ToolGame/tool" + std::to_string(tb + 1), -1};
    case 12: return {"IconMaterial/materialUpgradeSkill", -1};
    case 13: return {"IconItem/itemPic20000", -1};
    // Souls (20) and whole heroes (21) share the tier 2 portrait; only souls carry mark 0.
    case 20: return {BonusShow::PortraitPath(tb, tib, 2), 0};
    case 21: return {BonusShow::PortraitPath(tb, tib, 2), -1};
    case 22: return {"IconSoldier/Image" + n + "_" + std::to_string(tib) + "_1", -1};
    default: return {};  // 14..17, 100, items and numbers that are not reward types
  }
}

void NotificationBonus::SetInfoBonus(int type, int typeBonus, int typeInBonus, int number) {
  if (gk::RectTransform* board = Board.Get()) {
    gk::DOAnchorPosY(board, kRiseToY, kRiseSeconds)
        .SetDelay(kDelaySeconds)
        .SetEase(gk::Ease::OutSine)
        .SetLink(this)
        .OnComplete([this] { DestroyObject(); });
  } else {
    gk::LogError("NotificationBonus: no Board; the pop-up removes itself");
    // Without a board there is no tween to end the object, so a delayed destroy keeps the same 0.5
    // + 1.5 = 2 s lifetime.
    gk::Destroy(gameObject(), kDelaySeconds + kRiseSeconds);
  }
  Icon icon = FloatingIcon(type, typeBonus, typeInBonus);
  if (gk::Image* img = imgBonus.Get()) {
    if (icon.sprite.empty()) {
      img->sprite = nullptr;
      img->SetEnabled(false);  // no sprite: draw nothing rather than a blank box
    } else {
      img->SetSprite(icon.sprite);
      img->SetEnabled(true);
    }
  }
  // A mark of -1 means none and must skip the call, because ShowIconType logs any index outside
  // spriteType.
  if (icon.mark >= 0) ShowIconType(icon.mark);
  if (gk::Text* t = textNotifice.Get()) t->text = number > 0 ? "x" + std::to_string(number) : std::string();
}

void NotificationBonus::ShowIconType(int id) {
  gk::Image* mark = iconType.Get();
  if (mark == nullptr) return;
  if (id < 0 || id >= static_cast<int>(spriteType.size())) {
    gk::LogError("NotificationBonus: no kind mark " + std::to_string(id));
    return;
  }
  mark->sprite = spriteType[static_cast<size_t>(id)];
  // The template builds the mark inactive, so setting its sprite alone would not show it.
  mark->gameObject()->SetActive(true);
}

void NotificationBonus::DestroyObject() { gk::Destroy(gameObject()); }
