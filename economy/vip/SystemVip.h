#pragma once
// The VIP screen ("Main/systemVIP"): the player's level and points, eight pages (page p shows VIP
// level p + 1) with their standing privileges, the one-time instant reward of each reached level and
// the daily reward of the current level. Controls that cannot act are hidden; each grant checks its
// own flag first, so a double or queued press pays once. Closing destroys the screen at once.
#include <array>
#include <string>

#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

struct VipInfo;
class SetDataItems;

class SystemVip : public gk::Component, public HubScreen {
 public:
  static constexpr int kPages = 8;
  static constexpr int kPrivileges = 8;

  int levelVIPFake = 0;  // the page shown, 0..7

  gk::Ref<gk::Text> textLevelVIP, textPointVIP, textPointPassVIP, textPrivileges;
  gk::Ref<gk::Image> clipProgresVip;
  gk::Ref<gk::GameObject> collectPointObject;
  std::array<gk::Ref<gk::Text>, kPrivileges> textAllPrivilegesVIP;
  std::array<gk::Ref<gk::GameObject>, kPrivileges> allPrivilegesVIP;
  std::array<gk::Ref<gk::Text>, 4> textInstantRewardVIP, textDailyRewardVIP;
  gk::Ref<gk::Image> imgBonusLast, imgFrameItemLast;
  std::array<std::string, 3> spriteFrame{"UI/frameItem0", "UI/frameItem4", "UI/frameItem5"};
  gk::Ref<gk::GameObject> soulStone;
  gk::Ref<gk::GameObject> btnNextVIP, btnBackVIP, btnCollectInstantReward, collectedInstantReward,
      btnCollectDailyReward, collectedDailyReward;
  gk::Ref<SetDataItems> setDataItems;

  void Start() override;
  void OnclickNextVIP();
  void OnclickBackVIP();
  void OnclickCollectInstantVIP();
  void OnclickCollectDailyVIP();
  void OnclickBack();

  void SetHeader();
  void SetPage();
  // The level as a table row count: a damaged record's level is taken within 0..8 (logged once).
  int Level();

  static void BuildTemplate(gk::GameObject& root);  // HubPaths::kVip
  static float RowY(int shown);  // anchored y of the shown-th privilege row on its panel

 private:
  void SetCollect();
  void NewEquipment(int type, int classInType, int colour);
  std::shared_ptr<VipInfo> vipInfo_;
  bool warned_ = false;
};
