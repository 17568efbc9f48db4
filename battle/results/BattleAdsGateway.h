#pragma once
// What the battle asks of the advertisement side, which lives above it (economy/ads) and installs
// itself here when the game starts:
//
// The battle's requesters are VideoRequesters: the controller continues on a reward and loses on a
// failed video; the win and raid dialogs double their coins.
//
//   BattleAdsGateway::ShowAdsGamePlay(parent, controller)   the continue video: reward -> ContinueGame
//   BattleAdsGateway::ShowAdsDoubleCoin(parent, dialog)     the win dialog's double-coin video
//   BattleAdsGateway::ShowAdsDoubleCoinRaid(parent, dialog) the raid win dialog's one
//   EndOfBattleAds::AddTo(dialog)                           the interstitial / rating step of a result
//
// With no gateway installed (tests that do not install a double) a request logs, shows the toast
// "Notification/Notifice_FailLoadAds" and pays nothing; the continue video then loses the battle,
// as it does when no video is available, so a battle never waits on an advertisement.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/ui/VideoRequester.h"

class SystemWin;
class SystemWinRaid;
class UIGamePlayController;

// The end-of-battle step on every result dialog (win, defeat, endless clear).
class EndOfBattleAds : public gk::Component {
 public:
  virtual void ShowAds(bool isLose) = 0;
  static void ShowAds(EndOfBattleAds* controller, bool isLose);  // nothing when null
  // Adds the installed gateway's step to a result dialog; null (nothing added) without a gateway.
  static EndOfBattleAds* AddTo(gk::GameObject& dialog);
};

class BattleAdsGateway {
 public:
  static constexpr const char* kFailTerm = VideoRequester::kFailTerm;
  virtual ~BattleAdsGateway() = default;
  virtual void RequestContinue(gk::Transform* posParent, VideoRequester* battle) = 0;
  virtual void RequestDoubleCoin(gk::Transform* posParent, VideoRequester* dialog) = 0;
  virtual void RequestDoubleCoinRaid(gk::Transform* posParent, VideoRequester* dialog) = 0;
  virtual EndOfBattleAds* AddEndStep(gk::GameObject& dialog) = 0;

  static void ShowAdsGamePlay(gk::Transform* posParent, UIGamePlayController* battle);
  static void ShowAdsDoubleCoin(gk::Transform* posParent, SystemWin* dialog);
  static void ShowAdsDoubleCoinRaid(gk::Transform* posParent, SystemWinRaid* dialog);

  static BattleAdsGateway* Installed();
  static void Install(std::unique_ptr<BattleAdsGateway> gateway);  // null: none again
};
