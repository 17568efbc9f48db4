#pragma once
// One grant routine per offer, run only on a store completion (StoreController), whoever shows it:
// the offer's panel in the hub, or the title screen when the purchase arrives there or was left
// unfinished by an earlier run. Both give the same: currencies, flags, items and VIP points; the
// title adds only what its screen shows differently (the weapon item's own pop-up, the tier-1
// unlock of a soldier pack).
//
//   OfferGrants::Grant(*StoreProducts::Find(StoreOffer::kGemPack, 3), {pointParent, false});
//
// One-time offers check their flag first and pay nothing when it is already set; every change
// goes through CurrencyManager and GameManager::CalculatorVIP. Nothing here saves: the caller
// records the purchase and saves in the same frame.
#include <array>

#include "economy/store/StoreProducts.h"

namespace gk {
class Transform;
}

class OfferGrants {
 public:
  struct Place {
    gk::Transform* pointParent = nullptr;  // where the pop-ups go (none: no pop-ups)
    bool title = false;                    // granted on the title screen
  };

  // [SECTION] Tables
  static constexpr std::array<int, 7> kGemPackGems = {300, 650, 1600, 3300, 7000, 15000, 20000};
  static constexpr std::array<int, 7> kGemPackVip = {100, 200, 500, 1000, 2000, 4000, 5000};
  static constexpr int kMonthlyGems = 750, kMonthlyTalent = 15, kMonthlyRaid = 15, kMonthlyVip = 300;
  static constexpr int kMonthlyDays = 30, kMonthlyDailyGems = 175;
  static constexpr int kOfferVip = 300;  // starter and weapon offers
  // Soldier packs 0..4 and hero packs 5..10: hero class and kind, class-material index.
  static constexpr std::array<int, 11> kPackHeroClass = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5};
  static constexpr std::array<int, 11> kPackHeroKind = {2, 2, 4, 3, 4, 1, 5, 3, 4, 2, 6};
  static constexpr std::array<int, 11> kPackMaterialClass = {0, 1, 2, 3, 4, 0, 0, 2, 0, 1, 4};
  struct MaterialPackRow { int keys, gems, coins, vip; };
  static constexpr std::array<MaterialPackRow, 6> kMaterialPacks = {
      {{2, 100, 10000, 40}, {5, 300, 20000, 100}, {6, 400, 25000, 120}, {15, 800, 40000, 250}, {25, 1500, 80000, 400},
       {35, 2000, 120000, 600}}};
  static constexpr int kMaterialPackAmount = 20;
  struct TalentPackRow { int talent, medals, gems, extraType, extra, vip; };  // extra: reward code 4, 12 or 2
  static constexpr std::array<TalentPackRow, 4> kTalentPacks = {
      {{3, 200, 100, 4, 2, 40}, {8, 400, 200, 12, 5, 100}, {12, 500, 300, 2, 3, 120}, {30, 800, 500, 2, 6, 250}}};
  static constexpr std::array<int, 2> kDragonPackType = {2, 4};
  static constexpr int kDragonSouls = 3, kDragonKeys = 8, kDragonTickets = 5, kDragonCoins = 20000, kDragonVip = 300;

  // [SECTION] Grants
  static void Grant(const StoreProduct& product, const Place& at);  // the offer's routine below
  // The gem multiplier of pack idArray: 2 while its counter is 0, else 1; counts the taking.
  static int checkFirstPurchase(int idArray);
  static void GemPack(int pack, const Place& at);
  static void MonthlyGems(const Place& at);
  static void Starter(const Place& at);
  static void Weapon(const Place& at);
  static void Beginner(const Place& at);
  static void FirstPurchase(const Place& at);
  static void SoldierPack(int pack, const Place& at);  // 0..4 soldier, 5..10 hero packs
  static void MaterialPack(int pack, const Place& at);
  static void TalentPack(int pack, const Place& at);
  static void DragonPack(int pack, const Place& at);
  static void FestivalPass(const Place& at);  // unlocks the pass page; its rewards are taken there

  // The colour-4 bag item of the weapon and beginner offers; false when its definition is missing.
  static bool AddEquipment(const Place& at);
  static constexpr const char* kOfferItemPicture = "itemPic6";
  static constexpr int kOfferItemColour = 4;
};
