#pragma once
// The battle pass panel ("Main/systemBattlePass"), opened by the hub on its high layer: three tabs
// (levels and rewards, daily missions 0-7, weekly missions 8-14), the season clock, experience to
// level, buying a level for 500 gems, the pass offer (junior and senior, through the store) and
// three dots. The rules live in BattlePassRules; the rows only draw them and forward taps.
#include <array>
#include <string>

#include "economy/offers/OfferPanel.h"
#include "economy/pass/BattlePassRules.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

class SystemBattlePass;

class LevelBattlePass : public gk::Component {
 public:
  int level = 0;
  bool notRewardNormal = false;
  gk::Ref<gk::Text> textLevel;
  gk::Ref<gk::Image> bgTitle;
  gk::Ref<gk::GameObject> tickNormal, lightCollectNormal, tickPremium, lockPremium, lightCollectPremium;
  gk::Ref<gk::Button> btnCollectNormal, btnCollectPremium;
  gk::Ref<SystemBattlePass> systemBattlePass;

  void Start() override { UnlockPremium(); }
  void UnlockPremium();  // re-reads the pass and redraws the row
  void OnclickCollectNormal();
  void OnclickCollectPremium();
};

class QuestBattlePass : public gk::Component {
 public:
  int _Mission = 0;
  bool isSpecial = false;
  int isUnlock = 0;
  gk::Ref<gk::GameObject> btnReceive, btnLock, Received;
  gk::Ref<gk::Image> clipProgress;
  gk::Ref<gk::Text> textDesMission, textProgress;
  gk::Ref<SystemBattlePass> systemBattlePass;

  void SetMissionEvent(int mis, int unlockPremium);
  void Draw();
  void OnclickReceive();
};

class DailyBattlePass : public gk::Component {
 public:
  std::array<gk::Ref<QuestBattlePass>, BattlePassRules::kMissions> questBattlePass;
  void Start() override { SetMission(); }
  void SetMission();
};

class SystemBattlePass : public OfferPanel {
 public:
  static constexpr const char* kEffect = "EffectGamePlay/Effect_LevelBattlePass";
  static constexpr int kTabs = 3;

  gk::Ref<gk::Image> clipExp;
  gk::Ref<gk::Text> textLevel, textPoint, textTimeEvent;
  int timeEvent = 0;
  gk::Ref<gk::GameObject> lockPremium, btnBuyPackPass, packagePass, questionBuy, btnBuySenior;
  std::array<gk::Ref<gk::GameObject>, kTabs> btnOn, btnOFF, systemAll, pointRed;
  gk::Ref<gk::GameObject> posEff;
  std::array<gk::Ref<LevelBattlePass>, BattlePassRules::kLevels> levelBattlePass;
  gk::Ref<DailyBattlePass> dailyBattlePass;
  gk::Ref<gk::Text> textPriceJunior, textPriceSenior;

  void OnclickBtnAll(int id);
  void SetLevelWhenAddExp(int point);
  void AddExp(int point);
  void OnclickShowBuyLevel();
  void OnclickBuyLevel();
  void OnclickCloseBuyLevel();
  void OnclickShowPackagePass();
  void OnclickBackPackPass();
  void OnclickBuyJuniorPass();
  void OnclickBuySeniorPass();
  void SetPointRedBattlePass();
  void OnclickBack() { AnimEnd(); }
  void SetHeader();
  void RedrawLevels();
  void ShowLevelUp();
  void Toast(const std::string& term);
  void PurchaseGranted(const StoreProduct&) override { BuySuccess(); }

  // "hhh:mm:ss" of the seconds left; 000:00:00 once the season has run out.
  static std::string ClockText(int seconds);
  static int SeasonSecondsLeft();

 protected:
  void Opened() override;
  void AfterClose(MainController& hub) override;

 private:
  void Tick();
  void SeeLevel();    // a level above the one drawn: redraw the rows and show the level-up effect
  void BuySuccess();  // the grant has run: redraw everything it touched
  int levelSeen_ = 0;
};
