// Toasts and reward pop-ups: static operations of GameManager that every screen calls.
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/popups/Notification.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/NotificationList.h"
#include "state/popups/PopupTemplates.h"
#include "state/ui/UiKit.h"

namespace {

// Shows short messages and rewards over the current screen, each by placing a template under
// pointParent and then filling the component found on it. The toast is the one pop-up that is
// remembered, in Noti, so that a new one can replace it. The reward lists all pass through List,
// which gives null when the template cannot be placed or carries no NotificationList, and its
// callers then show nothing. The overloads taking separate codes or parallel lists first build
// Reward values and hand them to the Reward overloads, so the display logic exists once.
NotificationList* List(std::string_view path, gk::Transform* pointParent) {
  gk::GameObject* go = UiKit::Overlay(path, pointParent);
  if (go == nullptr) return nullptr;
  auto* list = go->GetComponent<NotificationList>();
  if (list == nullptr) gk::LogError("Reward list template '" + std::string(path) + "' has no NotificationList");
  return list;
}

}  // namespace

// At most one toast is tracked: the previous one is removed before its successor is placed, so
// quick repeated calls replace the message instead of stacking texts on each other.
void GameManager::ShowNotification(const std::string& textNoti, gk::Transform* pointParent) {
  if (gk::GameObject* old = Noti.Get()) {
    // Gone before the next frame is drawn, its pending motions with it.
    old->SetActive(false);
    gk::Destroy(old);
    // Cleared here because the early return below may leave no new toast; Noti then stays empty
    // instead of naming the destroyed one.
    Noti.Reset();
  }
  gk::GameObject* toast = UiKit::Overlay(PopupTemplates::kToast, pointParent);
  if (toast == nullptr) return;
  Noti = toast;
  if (auto* rt = toast->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 150});
  if (auto* n = toast->GetComponent<Notification>()) n->SettextNoti(textNoti);
}

// Unlike the toast, this object is not recorded anywhere here, so a second call leaves an earlier
// floating reward alone.
void GameManager::ShowNotificationBonus(int type, int typeBonus, int typeInBonus, int numberBonus,
                                        gk::Transform* pointParent) {
  gk::GameObject* go = UiKit::Overlay(PopupTemplates::kFloatingReward, pointParent);
  if (go == nullptr) return;
  if (auto* bonus = go->GetComponent<NotificationBonus>()) bonus->SetInfoBonus(type, typeBonus, typeInBonus, numberBonus);
}

void GameManager::ShowNotificationBonusGeneralList(const std::vector<Reward>& rewards, gk::Transform* pointParent) {
  if (NotificationList* list = List(PopupTemplates::kRewardList, pointParent)) list->ShowBonusList(rewards);
}

void GameManager::ShowNotificationBonusGeneralListString(const std::vector<Reward>& rewards,
                                                         gk::Transform* pointParent) {
  ShowNotificationBonusGeneralList(rewards, pointParent);
}

void GameManager::ShowNotificationBonusGeneralList(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                                   const std::vector<int>& typeInBonus, const std::vector<int>& tier,
                                                   const std::vector<int>& number, gk::Transform* pointParent) {
  // Not a recursion: the zipped list selects the overload that takes Reward entries. The lists are
  // matched by position, so index i in each must describe the same reward.
  ShowNotificationBonusGeneralList(ZipRewards(type, typeBonus, typeInBonus, tier, number), pointParent);
}

void GameManager::ShowNotificationBonusGeneralListString(const std::vector<int>& type,
                                                         const std::vector<int>& typeBonus,
                                                         const std::vector<int>& typeInBonus,
                                                         const std::vector<int>& tier, const std::vector<int>& number,
                                                         const std::vector<std::string>& nameImage,
                                                         gk::Transform* pointParent) {
  ShowNotificationBonusGeneralList(ZipRewards(type, typeBonus, typeInBonus, tier, number, &nameImage), pointParent);
}

void GameManager::ShowNotificationBonusAll(const std::string& name, const Reward& reward, gk::Transform* pointParent) {
  if (NotificationList* list = List(name, pointParent)) list->ShowBonus(reward);
}

void GameManager::ShowNotificationBonusAll(const std::string& name, int type, int typeBonus, int typeInBonus, int tier,
                                           int number, gk::Transform* pointParent) {
  // The values fill Reward by position, so reordering its members would silently swap these
  // integer codes. The final {} leaves the last member empty.
  ShowNotificationBonusAll(name, Reward{type, typeBonus, typeInBonus, tier, number, {}}, pointParent);
}

void GameManager::ShowNotificationBonusItem(const std::string& nameImage, int color, gk::Transform* pointParent) {
  if (NotificationList* list = List(PopupTemplates::kRewardList, pointParent)) list->ShowBonusItem(nameImage, color);
}
