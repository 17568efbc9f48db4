#pragma once
// The value-gift panel ("Main/valueGift"): a new player's first week on five pages.
//   page 0: seven daily gifts; the hub's daily reset opens one per calendar day (MainCalendar.cpp),
//           a skipped day loses its gift; each open gift is taken once.
//   pages 1-3: the festival rows of tavern tasks, heroes and item-shop buys; row n waits for
//           festival day n + 1 and pays once its target is reached.
//   page 4: the festival pass (a store product); once taken, one large reward per page with five
//           rows taken.
// The panel keeps no state of its own: every grant checks the saved state first and changes it
// before paying, so a double or queued tap pays once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/store/StoreController.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/records/MissionMain.h"

class ValueGift;
struct FestivalInfo;

// One festival row: its record, its controls and the page's targets and reward.
class QuestFestivalRow : public gk::Component {
 public:
  std::shared_ptr<MissionMain> _Mission;
  gk::Ref<gk::GameObject> btnReceive, Received, frameDay;
  gk::Ref<gk::Image> clipProgress;
  gk::Ref<gk::Text> textDesMission, textProgress, textDay;
  ValueGift* valueGift = nullptr;

  void SetMission(std::shared_ptr<MissionMain> mis);
  void OnclickReceive();
  int Target() const;
  bool Collectable() const;  // not taken, target reached, its day open

 protected:
  virtual const std::vector<int>& Targets() const = 0;
  virtual const char* DescriptionTerm() const = 0;
  virtual void Pay() = 0;
  virtual std::array<int, 2> Popup() const = 0;  // reward code and amount
};

class PubQuestFestival : public QuestFestivalRow {
  const std::vector<int>& Targets() const override;
  const char* DescriptionTerm() const override { return "Mission/Des_PubFestivalMission"; }
  void Pay() override;
  std::array<int, 2> Popup() const override { return {1, 200}; }
};

class SummonQuestFestival : public QuestFestivalRow {
  const std::vector<int>& Targets() const override;
  const char* DescriptionTerm() const override { return "Mission/Des_SummonFestivalMission"; }
  void Pay() override;
  std::array<int, 2> Popup() const override { return {4, 2}; }
};

class ShopQuestFestival : public QuestFestivalRow {
  const std::vector<int>& Targets() const override;
  const char* DescriptionTerm() const override { return "Mission/Des_ShopFestivalMission"; }
  void Pay() override;
  std::array<int, 2> Popup() const override { return {0, 5000}; }
};

// The festival pass page.
class FestivalNewbie : public gk::Component, public PurchaseRequester {
 public:
  static constexpr int kRowsNeeded = 5;
  struct PassReward { int gems, secondCode, second, stones; };  // codes 1, secondCode, 13
  static constexpr std::array<PassReward, 3> kRewards = {{{800, 12, 10, 3}, {1200, 2, 10, 5}, {500, 7, 20, 2}}};

  std::array<gk::Ref<gk::GameObject>, 3> locked, btnCollect, collected;
  std::array<gk::Ref<gk::Image>, 3> clipProgress;
  std::array<gk::Ref<gk::Text>, 3> textProgress;
  gk::Ref<gk::GameObject> btnBuy;
  gk::Ref<gk::Text> textPrice;
  std::array<int, 3> progress{};
  std::shared_ptr<FestivalInfo> festivalInfo;
  ValueGift* valueGift = nullptr;

  void Start() override;
  void Draw();          // counts the taken rows of each page and draws the three rewards
  void OnclickBuy();    // asks the store for the pass
  void BuySuccessFestivalPack();
  void OnclickCollectReward(int id);
  void PurchaseGranted(const StoreProduct&) override { BuySuccessFestivalPack(); }
  static int* Flag(FestivalInfo& info, int id);  // collectPub, collectSummon or collectShop
  static int TakenRows(int page);                // rows of page 0..2 with starMission 1
};

class ValueGift : public gk::Component, public HubScreen {
 public:
  static constexpr int kGifts = 7;
  static constexpr int kPages = 5;
  static constexpr float kSecondPopupSeconds = 0.75f;
  using Popup = std::array<int, 4>;  // reward code, typeBonus, typeInBonus, number
  // What each gift grants, as its two pop-ups show it. Gift 1 unlocks the soldier (class 0, kind 1,
  // tier 2), or gives 5 of its souls (pop-up code 20) when it was unlocked before.
  static constexpr std::array<std::array<Popup, 2>, kGifts> kGiftPopups = {{
      {{{0, 0, 0, 3000}, {11, 1, 0, 2}}},
      {{{21, 0, 1, 0}, {1, 0, 0, 300}}},
      {{{7, 0, 0, 5}, {0, 0, 0, 5000}}},
      {{{4, 0, 0, 2}, {1, 0, 0, 300}}},
      {{{7, 0, 0, 10}, {11, 3, 0, 2}}},
      {{{0, 0, 0, 8000}, {4, 0, 0, 3}}},
      {{{1, 0, 0, 500}, {4, 0, 0, 5}}},
  }};
  static constexpr int kGiftSouls = 5;

  std::array<std::array<gk::Ref<QuestFestivalRow>, 7>, 3> rows;  // tavern, heroes, shop
  gk::Ref<gk::RectTransform> board;
  std::array<gk::Ref<gk::Image>, kGifts> boxBonus;
  std::array<gk::Ref<gk::Button>, kGifts> boxButton;
  std::array<gk::Ref<gk::GameObject>, kGifts> collected;
  std::array<gk::Ref<gk::Text>, kGifts> textDay;
  std::array<gk::Ref<gk::GameObject>, kPages> systemAll, btnOn, btnOff, pointRed;
  std::array<int, kPages> numberPointRed{};
  gk::Ref<FestivalNewbie> festival;

  void Start() override;
  void OnclickBtnAll(int id);
  void OnclickCollect(int id);
  void OnclickClose();
  void ShowReward(int type, int typeBonus, int typeInBonus, int numberBonus);
  void SetPointRed();
  void SetGifts();
  void BindRows();
  int page() const { return page_; }

  static void BuildTemplate(gk::GameObject& root);

 private:
  gk::Routine SecondPopup(Popup popup);
  ScreenSlide slide_;
  int page_ = -1;
};
