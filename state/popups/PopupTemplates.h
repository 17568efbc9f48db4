#pragma once
// The pop-up templates and their paths: the toast, the floating reward, the reward lists with their
// "BonusShow/..." entries and the feature pop-up. Register() is the folder's one registration.
#include <span>
#include <string>

namespace gk {
class GameObject;
}

class PopupTemplates {
 public:
  static constexpr const char* kToast = "NotificeToast";
  static constexpr const char* kFloatingReward = "NotificeBonusGeneral";
  static constexpr const char* kRewardList = "NotificeBonusList";
  static constexpr const char* kGemPackageList = "NotificeBonusGemPackage";
  static constexpr const char* kNewFeature = "UIGamePlay/NewFeature";
  static constexpr const char* kItemEntry = "BonusShow/BonusItem";

  // The reward-list entries by reward type: `count` > 0 gives one template per sub-id,
  // path + sub-id, with icon + (sub-id + iconOffset); an empty icon is set by the list (portraits).
  struct Entry {
    int type;
    const char* path;
    const char* icon;
    int count;
    int iconOffset;
    const char* mark;  // the small mark over the icon, or ""
  };
  static std::span<const Entry> Entries();

  // The root of a pop-up: a screen-sized rect with the frame that keeps the content's proportions;
  // `shade` dims and blocks the screen behind it. Returns the frame the content goes on.
  static gk::GameObject* Root(gk::GameObject& root, bool shade);

  static void Register();
};
