#pragma once
// What the result dialogs ask of the advertisement side: the interstitial or rating prompt after a
// result, and the double-coin rewarded video. The economy replaces the defaults (Install); until
// then they work straight over platform/services.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SystemWin;
class SystemWinRaid;

// On every end-of-battle dialog: raises GameManager::countAds when created.
class ShowAdsController : public gk::Component {
 public:
  bool isLose = false;  // the last ShowAds call's argument

  void Awake() override;
  // Nothing while key_stage <= 0; the rating prompt every fifth result when not rated and not a
  // defeat; otherwise an interstitial.
  virtual void ShowAds(bool isLose);
  static void ShowAds(ShowAdsController* controller, bool isLose);  // nothing when null

  // Adds the installed kind (this default unless the economy installed its own) to a dialog.
  static ShowAdsController* AddTo(gk::GameObject& dialog);
  static void Install(std::function<ShowAdsController*(gk::GameObject&)> factory);  // null: default
};

class AdsVideoController {
 public:
  static constexpr const char* kPlacement = "win_reward";
  virtual ~AdsVideoController() = default;
  // The "win_reward" video; watched to the end it calls the dialog's DoubleCoin and raises
  // "MissionDaily" (7, 1); no video ready: "Notification/Notifice_FailLoadAds" under parent.
  virtual void ShowAdsDoubleCoin(gk::Transform* parent, SystemWin* dialog);
  virtual void ShowAdsDoubleCoinRaid(gk::Transform* parent, SystemWinRaid* dialog);

  static AdsVideoController& Instance();
  static void Install(std::unique_ptr<AdsVideoController> service);  // null: the default again

 protected:
  // Shows the rewarded video of `placement`; `onReward` runs once when it was watched to the end.
  static void ShowRewarded(gk::Transform* parent, const char* placement, std::function<void()> onReward);
};
