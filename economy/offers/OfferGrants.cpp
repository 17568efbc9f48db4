/*
 * Pays out store offers: Grant picks a routine by the product's offer, and the pack routines also
 * get its pack index. A routine first rejects a bad index or an offer already taken, then changes
 * the balances and records held by GameManager and DataController. Those that show a result build
 * their pop-up rows from the same amounts, and VIP points come last. The passes differ: they set
 * an unlock or go to BattlePassRules and pay no currency here. The pop-up helpers do nothing
 * without a parent transform, so a grant never depends on being shown.
 */
#include "economy/offers/OfferGrants.h"

#include <string>
#include <vector>

#include "economy/pass/BattlePassRules.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/services/Services.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/calendar/CalendarDays.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/Reward.h"
#include "state/records/ItemController.h"
#include "state/stats/SetDataItems.h"

namespace {

using CM = CurrencyManager;

// Reward codes of the pop-ups.
enum Code { kCoin = 0, kGem = 1, kSoulStone = 2, kMedal = 3, kKey = 4, kWheelTicket = 5, kRaidTicket = 6,
            kTalent = 7, kClassMaterial = 8, kLevelMaterial = 9, kTool = 11, kBook = 12, kDragonSoul = 14,
            kVip = 16, kHeroCard = 100, kItem = 1000 };

// Takes the count second, although Reward stores it fifth, because most rows need no more than a
// code and a count. R(kClassMaterial, 15, 3) means 15 of class material 3. The picture name stays
// empty.
Reward R(int type, int count, int id = 0, int idInType = 0, int tier = 0) { return Reward{type, id, idInType, tier, count, {}}; }

void Popup(const std::vector<Reward>& rewards, const OfferGrants::Place& at) {
  if (at.pointParent != nullptr) GameManager::ShowNotificationBonusGeneralList(rewards, at.pointParent);
}

// The list variant for rows that carry a picture name, as the item row from ItemToolsCoinsGems
// does.
void PopupWithItem(const std::vector<Reward>& rewards, const OfferGrants::Place& at) {
  if (at.pointParent != nullptr) GameManager::ShowNotificationBonusGeneralListString(rewards, at.pointParent);
}

// Unlike the pop-up helpers this runs without a parent too, so the points are still counted.
void Vip(int points, const OfferGrants::Place& at) { GameManager::CalculatorVIP(points, at.pointParent); }

// A one-time flag already set: the offer was granted before, so nothing is paid again.
bool AlreadyTaken(int flag, const char* offer) {
  if (flag < 1) return false;
  gk::LogError(std::string("Offers: the ") + offer + " was granted before; nothing is paid again");
  return true;
}

// Adds the souls to the tier-2 record of the given class and kind. A missing record is logged and
// skips just the souls and the unlock; SoldierPack carries on with its materials, coins and VIP
// points.
void AddSouls(int typeClass, int kind, int souls, const OfferGrants::Place& at) {
  auto hero = DataController::GetInfoHeroByType(typeClass, kind, 2);
  if (hero == nullptr) {
    gk::LogError("Offers: no tier-2 hero record (" + std::to_string(typeClass) + ", " + std::to_string(kind) +
                 "); its souls are not added");
    return;
  }
  CM::Add(hero->soul, souls);
  // Classes 0 to 4 are the soldier packs. Hero packs use class 5 and stop here, so they never
  // touch a tier-1 record.
  if (!at.title || typeClass > 4) return;
  // The title screen's soldier pack also hands over the tier-1 soldier it shows.
  if (auto first = DataController::GetInfoHeroByType(typeClass, kind, 1); first != nullptr && first->isUnlock != 1)
    first->isUnlock = 1;
}

// The rows shown for the weapon and beginner offers. They must list what AddEquipment and
// AddToolsCoinsGems hand out: one item, 10 each of tools 0 and 3, 100 gems and 5000 coins. Change
// the amounts in both places.
std::vector<Reward> ItemToolsCoinsGems() {
  Reward item{kItem, OfferGrants::kOfferItemColour, 0, 0, 1, OfferGrants::kOfferItemPicture};
  return {item, R(kTool, 10, 0), R(kTool, 10, 3), R(kGem, 100), R(kCoin, 5000)};
}

void AddToolsCoinsGems() {
  CM::Add(GameManager::toolGame, 0, 10, "tool");
  CM::Add(GameManager::toolGame, 3, 10, "tool");
  CM::Add(GameManager::totalCoin, 5000);
  CM::Add(GameManager::totalGem, 100);
}

}  // namespace

// [SECTION] Dispatch

void OfferGrants::Grant(const StoreProduct& product, const Place& at) {
  // There is no default case: a new StoreOffer value needs its own line here, or its purchase
  // would complete without paying anything.
  switch (product.offer) {
    case StoreOffer::kGemPack: GemPack(product.pack, at); break;
    case StoreOffer::kMonthlyGems: MonthlyGems(at); break;
    case StoreOffer::kStarter: Starter(at); break;
    case StoreOffer::kWeapon: Weapon(at); break;
    case StoreOffer::kBeginner: Beginner(at); break;
    case StoreOffer::kFirstPurchase: FirstPurchase(at); break;
    case StoreOffer::kSoldierPack: SoldierPack(product.pack, at); break;
    case StoreOffer::kMaterialPack: MaterialPack(product.pack, at); break;
    case StoreOffer::kTalentPack: TalentPack(product.pack, at); break;
    case StoreOffer::kDragonPack: DragonPack(product.pack, at); break;
    // One pass a season: a pass taken while one is held grants nothing (logged by the rules).
    case StoreOffer::kJuniorPass: BattlePassRules::GrantPass(BattlePassRules::kJunior); break;
    case StoreOffer::kSeniorPass: BattlePassRules::GrantPass(BattlePassRules::kSenior); break;
    case StoreOffer::kFestivalPass: FestivalPass(at); break;
  }
}

// [SECTION] Gems

int OfferGrants::checkFirstPurchase(int idArray) {
  // This call has a side effect: it uses up the doubling. Call it once per granted pack, never
  // just to display the multiplier.
  auto& counts = GameManager::key_firstPurchaseGem;
  // The counter list has its own length, apart from the gem table. A pack without a counter pays
  // the single amount and counts nothing.
  if (idArray < 0 || idArray >= static_cast<int>(counts.size())) return 1;
  const int multiplier = counts[static_cast<size_t>(idArray)] == 0 ? 2 : 1;
  CM::Add(counts, idArray, 1, "gem pack");
  return multiplier;
}

void OfferGrants::GemPack(int pack, const Place& at) {
  if (pack < 0 || pack >= static_cast<int>(kGemPackGems.size())) {
    gk::LogError("Offers: gem pack " + std::to_string(pack) + " does not exist; nothing granted");
    return;
  }
  // Pack 2 gives 1600 * 2 = 3200 gems the first time and 1600 after that. Its VIP points are not
  // doubled and stay at 500. The index was checked above because the multiplier call does not
  // report a bad pack.
  const int gems = kGemPackGems[static_cast<size_t>(pack)] * checkFirstPurchase(pack);
  const int vip = kGemPackVip[static_cast<size_t>(pack)];
  CM::Add(GameManager::totalGem, gems);
  Popup({R(kGem, gems), R(kVip, vip)}, at);
  Vip(vip, at);
}

void OfferGrants::MonthlyGems(const Place& at) {
  CM::Add(GameManager::totalGem, kMonthlyGems);
  CM::Add(GameManager::totalPointTalent, kMonthlyTalent);
  CM::Add(GameManager::totalTicketRaid, kMonthlyRaid);
  // Days are added to a running package: with 12 left, a renewal makes 42. The stored date stays
  // as it is, so the daily payments continue without a gap or a repeat.
  if (GameManager::saveTimeMonthlyPackage > 0) {
    // Bought again while running: 30 more days, paid on from the last payment day.
    CM::Add(GameManager::saveTimeMonthlyPackage, kMonthlyDays);
  } else {
    // Assigned rather than added, so a count at or below zero still starts at exactly 30. The date
    // is stored along with it, taken from the trusted clock.
    GameManager::saveTimeMonthlyPackage = kMonthlyDays;
    CalendarDays::SetMonthlyPackageDate(gk::TrustedClock::Now());
  }
  Popup({R(kGem, kMonthlyGems), R(kTalent, kMonthlyTalent), R(kRaidTicket, kMonthlyRaid), R(kVip, kMonthlyVip)}, at);
  Vip(kMonthlyVip, at);
}

// [SECTION] One-time offers

void OfferGrants::Starter(const Place& at) {
  if (AlreadyTaken(GameManager::starterPack, "starter offer")) return;
  // From here on a repeated completion of this offer stops at the check above. The weapon,
  // beginner and first-purchase routines follow the same order.
  GameManager::starterPack = 1;
  CM::Add(GameManager::totalKeySummon, 8);
  CM::Add(GameManager::totalBookSkills, 3);
  CM::Add(GameManager::totalGem, 100);
  CM::Add(GameManager::totalCoin, 5000);
  Popup({R(kKey, 8), R(kBook, 3), R(kGem, 100), R(kCoin, 5000), R(kVip, kOfferVip)}, at);
  Vip(kOfferVip, at);
}

// Makes one bag item with random sub-stats from item definition (0, 9, 0). On a missing definition
// it changes nothing and returns false; the weapon and beginner offers go on to pay the rest.
bool OfferGrants::AddEquipment(const Place& at) {
  auto info = DataController::GetInfoItemByType(0, 9, 0);
  if (info == nullptr) {
    gk::LogError("Offers: no item definition (0, 9, 0); the offer's item is not added");
    return false;
  }
  // SetDataItems is a component, so it needs an object to live on. This temporary one must last
  // until Create has read the three sub-stat fields that RandomStatItem filled in.
  gk::GameObject* rollerObject = gk::GameObject::Create("OfferItemRoller");
  auto* roller = rollerObject->AddComponent<SetDataItems>();
  roller->RandomStatItem(info, kOfferItemColour);
  // Create must run before the push and the counter change below: ItemBags.size() is then the
  // index the item is about to take (7 when the bag holds 7), and countListItem is still its own
  // number.
  auto item = ItemController::Create(GameManager::countListItem, info->type, info->classInType, 0, kOfferItemColour, -1,
                                     -1, static_cast<int>(DataController::ItemBags.size()), info->nameImage,
                                     roller->idSubStat, roller->idSubStat2, roller->idSubStat3, 0);
  gk::Destroy(rollerObject);
  DataController::ItemBags.push_back(item);
  // Moves the counter on, so the next item made gets a different number.
  CM::Add(GameManager::countListItem, 1);
  // The title screen shows the item by itself as well as in the list pop-up that follows;
  // elsewhere the list is enough.
  if (at.title && at.pointParent != nullptr)
    GameManager::ShowNotificationBonusItem(info->nameImage, kOfferItemColour, at.pointParent);
  return true;
}

void OfferGrants::Weapon(const Place& at) {
  if (AlreadyTaken(GameManager::weaponPack, "weapon offer")) return;
  GameManager::weaponPack = 1;
  AddEquipment(at);
  AddToolsCoinsGems();
  std::vector<Reward> shown = ItemToolsCoinsGems();
  // The VIP row is added here and not in ItemToolsCoinsGems, because the beginner offer shares
  // those rows but gives no VIP points.
  shown.push_back(R(kVip, kOfferVip));
  PopupWithItem(shown, at);
  Vip(kOfferVip, at);
}

void OfferGrants::Beginner(const Place& at) {
  if (AlreadyTaken(GameManager::beginnerPack, "beginner offer")) return;
  GameManager::beginnerPack = 1;
  AddEquipment(at);  // the item its pop-up shows
  AddToolsCoinsGems();
  PopupWithItem(ItemToolsCoinsGems(), at);
}

// The place is unused: this gift shows no pop-up and adds no VIP points. The panel shows the
// result by hiding its button.
void OfferGrants::FirstPurchase(const Place&) {
  if (AlreadyTaken(GameManager::isFirstPurchase, "first-purchase gift")) return;
  GameManager::isFirstPurchase = 1;
  CM::Add(GameManager::totalGem, 100);
  CM::Add(GameManager::totalCoin, 3000);
  CM::Add(GameManager::totalPointTalent, 3);
  CM::Add(GameManager::totalSoulStone, 3);
  gk::Services::Ads().RemoveAds();
}

// [SECTION] Pack shop

void OfferGrants::SoldierPack(int pack, const Place& at) {
  auto& flags = GameManager::key_packageHeroes;
  // The index is tested against both the pack tables and the flag list, since the list belongs to
  // GameManager and its length is set elsewhere.
  if (pack < 0 || pack >= static_cast<int>(kPackHeroClass.size()) || pack >= static_cast<int>(flags.size())) {
    gk::LogError("Offers: soldier pack " + std::to_string(pack) + " does not exist; nothing granted");
    return;
  }
  const auto i = static_cast<size_t>(pack);
  if (AlreadyTaken(flags[i], "soldier or hero pack")) return;
  // Packs from 5 up are hero packs. Pack 2 gives 15 souls of class 2, kind 4, 15 of class material
  // 2, 3 level-up materials, 5000 coins and 100 VIP points. Pack 6 gives 30 souls of class 5, kind
  // 5, 30 of class material 0, 10 level-up materials, 25000 coins and 500 VIP points.
  const bool hero = pack >= 5;
  const int typeClass = kPackHeroClass[i], kind = kPackHeroKind[i], material = kPackMaterialClass[i];
  const int souls = hero ? 30 : 15, levelMaterial = hero ? 10 : 3, coins = hero ? 25000 : 5000, vip = hero ? 500 : 100;
  AddSouls(typeClass, kind, souls, at);
  // The soul count is also the amount of class material, so changing one changes the other.
  CM::Add(GameManager::materialClass, material, souls, "class material");
  CM::Add(GameManager::materialLevelUp, 0, levelMaterial, "level-up material");
  CM::Add(GameManager::totalCoin, coins);
  flags[i] = 1;
  Popup({R(kHeroCard, -1, typeClass, kind, 2), R(kClassMaterial, souls, material), R(kLevelMaterial, levelMaterial, 0),
         R(kCoin, coins), R(kVip, vip)},
        at);
  Vip(vip, at);
}

void OfferGrants::MaterialPack(int pack, const Place& at) {
  if (pack < 0 || pack >= static_cast<int>(kMaterialPacks.size())) {
    gk::LogError("Offers: material pack " + std::to_string(pack) + " does not exist; nothing granted");
    return;
  }
  const MaterialPackRow& p = kMaterialPacks[static_cast<size_t>(pack)];
  // The pack number doubles as the level-up material index. Pack 3 adds 20 of material 3, then 15
  // keys, 800 gems, 40000 coins and 250 VIP points from its row.
  CM::Add(GameManager::materialLevelUp, pack, kMaterialPackAmount, "level-up material");
  CM::Add(GameManager::totalKeySummon, p.keys);
  CM::Add(GameManager::totalGem, p.gems);
  CM::Add(GameManager::totalCoin, p.coins);
  Popup({R(kLevelMaterial, kMaterialPackAmount, pack), R(kKey, p.keys), R(kGem, p.gems), R(kCoin, p.coins), R(kVip, p.vip)},
        at);
  Vip(p.vip, at);
}

void OfferGrants::TalentPack(int pack, const Place& at) {
  if (pack < 0 || pack >= static_cast<int>(kTalentPacks.size())) {
    gk::LogError("Offers: talent pack " + std::to_string(pack) + " does not exist; nothing granted");
    return;
  }
  const TalentPackRow& p = kTalentPacks[static_cast<size_t>(pack)];
  CM::Add(GameManager::totalPointTalent, p.talent);
  CM::Add(GameManager::totalMedal, p.medals);
  CM::Add(GameManager::totalGem, p.gems);
  // The extra is named by its reward code, and the pop-up below uses that same number. Pack 1 has
  // code 12 and amount 5, so it adds 5 skill books. Codes other than key and book pay soul stones,
  // so a table row with a new code needs its own case here.
  switch (p.extraType) {
    case kKey: CM::Add(GameManager::totalKeySummon, p.extra); break;
    case kBook: CM::Add(GameManager::totalBookSkills, p.extra); break;
    default: CM::Add(GameManager::totalSoulStone, p.extra); break;
  }
  Popup({R(kTalent, p.talent), R(kMedal, p.medals), R(kGem, p.gems), R(p.extraType, p.extra), R(kVip, p.vip)}, at);
  Vip(p.vip, at);
}

void OfferGrants::DragonPack(int pack, const Place& at) {
  if (pack < 0 || pack >= static_cast<int>(kDragonPackType.size())) {
    gk::LogError("Offers: dragon pack " + std::to_string(pack) + " does not exist; nothing granted");
    return;
  }
  const int type = kDragonPackType[static_cast<size_t>(pack)];
  // Pack 0 maps to dragon type 2 and pack 1 to type 4. If the record is missing, the souls alone
  // are skipped and the other rewards are still paid.
  if (auto dragon = DataController::GetInfoDragonByType(type)) CM::Add(dragon->soul, kDragonSouls);
  else gk::LogError("Offers: no dragon record of type " + std::to_string(type) + "; its souls are not added");
  CM::Add(GameManager::totalKeySummon, kDragonKeys);
  CM::Add(GameManager::totalTicketLuckyWheel, kDragonTickets);
  CM::Add(GameManager::totalCoin, kDragonCoins);
  Popup({R(kKey, kDragonKeys), R(kWheelTicket, kDragonTickets), R(kCoin, kDragonCoins), R(kDragonSoul, kDragonSouls, type),
         R(kVip, kDragonVip)},
        at);
  Vip(kDragonVip, at);
}

// [SECTION] Festival pass

void OfferGrants::FestivalPass(const Place&) {
  auto info = DataController::GetInfoFestival();
  if (info == nullptr) {
    gk::LogError("Offers: no festival record; the festival pass unlocks nothing");
    return;
  }
  // The taken flag is the festival record's own unlock field rather than a GameManager counter, so
  // the record has to be found before the check.
  if (AlreadyTaken(info->isUnlock, "festival pass")) return;
  info->isUnlock = 1;
}
