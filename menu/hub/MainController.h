#pragma once
// The single controller of the scene "Main", the hub between battles. It keeps no state between
// visits: a new one is built with every load of the scene and runs the whole start-up again.
//
// Start-up (Start, in this order): VIP, quest sync, value-gift day check, the daily reset, avatar,
// nickname, the hub's refresh (counters, offer buttons, the ten red dots), the tutorial, adverts, the three period checks,
// feature promotion, nickname prompt, arena block, arena hand-back, stage-gated buttons and the
// offer promotion last. Every frame it writes the four currency counters.
//
// Every handler plays the button sound first, then opens its screen as a child of pointMid or
// pointHigh after its gate (MainController.cpp); when that screen is destroyed the hub refreshes
// once. The calendar is MainCalendar.cpp, the red dots
// and the quest sync MainRedDots.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/VipInfo.h"
#include "state/settings/HubView.h"
#include "menu/hub/HubPaths.h"
#include "menu/tutorial/TutorialScreens.h"

namespace gk {
class Transform;
struct DateTime;
}  // namespace gk

// The gates of the hub: the lowest key_stage that opens each feature.
struct HubGates {
  static constexpr int kPub = 4;
  static constexpr int kShop = 9;
  static constexpr int kEndless = 11;
  static constexpr int kTalent = 17;
  static constexpr int kBlackSmith = 23;
  static constexpr int kArena = 23;
  static constexpr int kOfferPromotion = 9;
  // The stage's label as the world map writes it (StageMaps::Label): 4 -> "1-5", 23 -> "2-12".
  static std::string StageLabel(int stageIndex);
};

// Day values of the calendar. The year of the last daily reset (GameManager::saveYear) sits beside
// saveDay, so that a return on the same date a year later is a new day; the save carries it with
// the rest of the reset (0 in older saves: the day alone decides).
struct HubCalendar {
  static int saveYear();
  static void SetSaveYear(int year);
  static constexpr int64_t kWeekSeconds = 604800;
  static constexpr int64_t kMonthSeconds = 2592000;
};

class TutorialController;

class MainController : public gk::Component, public HubView, public TutorialHub {
 public:
  MainController() = default;

  // [SECTION] Fields (set by the scene)
  gk::Ref<gk::GameObject> pointHigh;  // high screens, toasts, pop-ups, the tutorial pointer
  gk::Ref<gk::GameObject> pointMid;   // mid screens
  gk::Ref<gk::GameObject> btnFight, btnSummon, btnHero;  // tutorial pointer targets
  gk::Ref<gk::GameObject> pointBtnLowerLeft;             // home parent of btnHero
  gk::Ref<gk::GameObject> pointBg;                       // home parent of btnSummon
  gk::Ref<gk::Text> textCoin, textGem, textKeySummon, textSoulStone;
  gk::Ref<gk::Text> textNickName;
  gk::Ref<gk::Text> textVIP;
  gk::Ref<gk::Image> imgAvatar;
  gk::Ref<gk::GameObject> tu;  // the tutorial pointer, once the hub made one
  gk::Ref<TutorialController> tutorialCon;
  std::shared_ptr<VipInfo> vipInfo;
  gk::Ref<gk::GameObject> btnValueGift;
  gk::Ref<gk::GameObject> pointRedValueGift, pointRedQuest, pointRedDailyReward, pointRedPub, pointRedNewbieQuest,
      pointRedHero, pointRedLuckyWheel, pointRedSummon, pointRedBattlePass, pointRedEvent;
  gk::Ref<gk::GameObject> btnGift, btnFirstPurchase, btnNewbieQuest, btnStarterPack;
  gk::Ref<gk::GameObject> btnBeginnerPack;
  gk::Ref<gk::GameObject> btnWeaponPack, btnAllTop, btnDailyGift, btnLuckyWheel, btnTalent, btnMonthlyPackage;
  gk::Ref<gk::GameObject> bgSoulStone;  // shown only while the hero list is open
  std::array<gk::Ref<gk::GameObject>, 5> bgName;  // pub, shop, endless, blacksmith, arena name plates
  std::array<gk::Ref<gk::GameObject>, 5> lockName;  // the same five while locked: their name and a lock
  int _idPromo = -1;

  void Start() override;
  void Update() override;

  // [SECTION] Start-up and call-backs (MainController.cpp)
  void SetVIP();
  void SetSlotBag();  // totalSlotBag from the VIP level
  void SetAvatar() override;
  void SetTextNickName() override;
  void SetBtnStarterPack();
  void SetBtnWeaponPack();
  void SetBtnBeginnerPack();  // shown from 8 stages cleared until the offer is taken
  void SetBtnDailyGift();
  void SetBtnValueGift();
  void SetBtnLuckyWheel();
  void SetBtnMonthlyPackage();
  void SetBtnFirstPurchase();
  void CheckAds();
  void CheckPromotionFeature();
  void ShowPromotion(int index);
  void CheckNickName();
  void CheckBlock();
  void CheckOpenArena();
  void CheckBtnMain();
  void CheckPromoPackage();

  // [SECTION] Tutorial: the pointer on the fight, summon or hero button (listener form)
  void ProgressTutorial();
  void TutorialSelectMap();
  void TutorialSummon();
  void TutorialHero();
  void ShowTutorial(gk::GameObject* btn);
  void BtnSummonComeBack() override;
  void BtnHeroComeBack() override;

  // [SECTION] Calendar (MainCalendar.cpp)
  void CalculatorDayValueGift();
  void RefreshNewDay();
  void CheckEventBattlePass();
  void CheckEndLess() override;
  void CheckEventMonthly();
  void ResetEventMonthly();

  // [SECTION] Red dots and quest sync (MainRedDots.cpp)
  // The one refresh of the hub: the currency counters, the offer buttons and every red dot, from the
  // state as it stands. The hub runs it once whenever a screen it opened is destroyed, however the
  // screen closed (slide, scale, at once), so no screen refreshes the hub by hand.
  void RefreshHub();
  int refreshes() const { return refreshes_; }  // RefreshHub calls so far (tests)
  void CheckQuestSystem();
  void SetPointRedPub();
  void SetPointRedQuest();
  void SetPointRedNewBieQuest();
  void SetPointRedDailyReward();
  void SetPointRedHero();
  void SetPointRedValueGift();
  void SetPointRedLuckyWheel();
  void SetPointRedSummon();
  void SetPointEvent();
  void SetPointRedBattlePass();

  // [SECTION] Buttons (MainController.cpp)
  void OnclickFight() override;
  void OnclickSummon() override;
  void OnclickHero() override;
  void OnclickBag();
  void OnclickSoulHeroBag();
  void OnclickMission();
  void OnclickNewbieQuest();
  void OnclickFirstPurchase();
  void OnclickStarterPack();
  void OnclickWeaponPack();
  void OnclickBeginnerPack();
  void OnclickGemPackage();
  void OnclickPack();
  void OnclickDailyReward();
  void OnclickPub();
  void OnclickShop();
  void OnclickEndless();
  void OnclickBlackSmith();
  void OnclickTalent();
  void OnclickArena();
  void OnclickBattlePass();
  void OnclickValueGift();
  void OnclickLuckyWheel();
  void OnclickEvent();
  void OnclickGift();
  void OnclickVIP();
  void OnclickLibrary();
  void OnclickDragonCave();
  void OnclickCommunity();
  void OnclickSetting(int type);
  void OnclickAddGem();
  void OnclickAddCoin();
  void OnclickAddKey();
  void ShowEnterName();
  void OnclickRate();

  // The screen open under `path`, or nullptr (tests and the tutorial find screens by it).
  gk::GameObject* OpenScreenAt(const std::string& path) const;
  gk::Transform* PointHigh() const;
  gk::Transform* PointMid() const;

 private:
  enum class Parent { Mid, High };
  enum class Pass { Both, PointOnly, Nothing };
  enum class Origin { Tap, Automatic };
  // Builds the screen of `path` under its parent and hands it the hub. nullptr when the same screen
  // is still open, or when no template is registered at `path` (a tap then shows the
  // "Notification/Notifice_NextVersion" toast; an automatic open only logs).
  gk::GameObject* OpenScreen(const std::string& path, Parent parent, Pass pass = Pass::Both,
                             Origin origin = Origin::Tap);
  bool IsRegistered(const std::string& path, Origin origin) const;
  void OpenSetting(int type);
  void OpenArena(Origin origin);
  void OpenEnterName();
  void LockedToast(int thresholdStage);
  void Toast(const std::string& term);
  static void Click();
  static void Show(const gk::Ref<gk::GameObject>& go, bool on);
  void SetCounters();
  friend class HubScreenWatch;
  void ScreenClosed();  // from the watch on every opened screen (the closing one counts as gone)
  static bool Ready(int starMission, int progress, int target) { return starMission < 1 && progress >= target; }
  int VipLevel() const;  // 1..8, or 0 for none (a level outside that range is logged once)

  // Calendar helpers (MainCalendar.cpp).
  enum class PeriodState { Running, Ended };
  PeriodState CheckPeriod(std::string& stamp, int64_t periodSeconds, const char* name);
  void PayMonthlyPackage(const gk::DateTime& now);
  void AdvanceValueGift(const gk::DateTime& now);

  std::map<std::string, gk::Ref<gk::GameObject>> open_;  // screen path -> its object while it lives
  mutable bool warnedVip_ = false;
  int refreshes_ = 0;
};
