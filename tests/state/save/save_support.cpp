// Test progress for the save tests: every saved field away from its default.
#include "tests/state/state_test_support.h"

namespace statetest {

// Fills the whole saved state from g and bagItems alone, apart from the fixed clock. The same
// arguments therefore give the same store in another process, which lets a test rebuild the
// expected contents later, and neighbouring generations differ in many keys, so a store mixed from
// two saves does not match either.
void SetDistinctProgress(int g, int bagItems) {
  using GM = GameManager;
  using DC = DataController;
  ResetGameState();  // array lengths start from their defaults
  int* const ints[] = {
      &GM::key_stage,      &GM::key_rate,         &GM::key_sound,         &GM::key_music,
      &GM::key_endless,    &GM::key_language,     &GM::key_fixError,      &GM::totalKeySummon,
      &GM::totalCoin,      &GM::totalGem,         &GM::totalMedal,        &GM::totalSoulStone,
      &GM::totalTicketLuckyWheel, &GM::totalPointTalent, &GM::totalTicketRaid, &GM::totalBookSkills,
      &GM::totalEnergy,    &GM::totalStoneCraft,  &GM::totalCoinPVP,      &GM::countListItem,
      &GM::idMissionDaily, &GM::checkItemRefresh, &GM::saveDay,           &GM::saveDayFestival,
      &GM::tutorial,       &GM::turnEndless,      &GM::collectFanpage,    &GM::collectGroup,
      &GM::dayCollectDailyReward, &GM::countDailyReward, &GM::isFirstPurchase, &GM::saveTimeMonthlyPackage,
      &GM::starterPack,    &GM::beginnerPack,     &GM::weaponPack,        &GM::limitBuyEnergy,
      &GM::idSessionEndless, &GM::isLogin,        &GM::idDragonBattle,    &GM::avatar,
      &GM::turnWatchLuckyWheel, &GM::saveYear,
  };
  int n = 0;
  // For g = 2 the values run from 211 to 252 and for g = 3 from 311 to 352. With 42 fields and a
  // step of 100, no value repeats between fields or generations; key_stage and totalCoin are then
  // overwritten.
  for (int* f : ints) *f = 100 * g + 11 + n++;
  GM::key_stage = g;  // the generation, read back first by the crash test
  // StoredRanges brings a negative counter to 0, so after a start-up load the store differs from
  // the one saved here, and a test must expect the in-range form.
  GM::totalCoin = -5 * g;  // negatives keep their sign
  // Floats of this size step in sixteenths, so the half is held exactly and a save that rounds to
  // whole days would lose it. The 0.1 multiples below have no exact binary form and test the
  // printed precision.
  GM::saveDayMonthlyPackage = 740000.5f + static_cast<float>(g);
  GM::saveDayValueGift = 0.1f * static_cast<float>(g);
  GM::saveCashSpend = 19.99f + static_cast<float>(g);

  std::string* const texts[] = {&GM::saveTimeRefresh,     &GM::saveTimeCooldownEnergy, &GM::saveTimeBattlePass,
                                &GM::saveTimeEndless,     &GM::saveTimeStarterPack,    &GM::saveTimeWeaponPack,
                                &GM::saveTimeSaveLoad,    &GM::saveTimeEventMonthly};
  n = 0;
  // Each stamp lies one day before the previous one, and all of them shift back by g days. For g =
  // 7 the seventh, saveTimeSaveLoad, is 6 + 7 = 13 days before the clock.
  for (std::string* t : texts)
    *t = FixedNow().AddDays(-(n++) - g).ToBinaryText();
  GM::userId = "user-" + std::to_string(g);
  GM::userName = "Ng\u01B0\u1EDDi ch\u01A1i \"" + std::to_string(g) + "\"";  // non-ASCII and quotes
  GM::nickName = "Nick" + std::to_string(g);

  // The three arena teams must stay last, at indexes 19 to 21, because the team loop below picks
  // them by position.
  std::vector<int>* const arrays[] = {
      &GM::toolGame,          &GM::key_star,         &GM::key_starHard,      &GM::key_OpenHard,
      &GM::materialClass,     &GM::materialLevelUp,  &GM::materialItemUpgrade, &GM::bonusDailyMission,
      &GM::bonusDailyRewards, &GM::key_packageHeroes, &GM::key_freeSummon,    &GM::bonusValueGift,
      &GM::tipGame,           &GM::giftCollect,      &GM::key_firstPurchaseGem, &GM::pieceEquipment,
      &GM::newFeature,        &GM::promotionFeature, &GM::bonusGiftcode,     &GM::idHeroesBattleArena1,
      &GM::idHeroesBattleArena2, &GM::idHeroesBattleArena3,
  };
  n = 0;
  for (std::vector<int>* a : arrays) {
    // Equal slots of neighbouring arrays differ by one, so two swapped keys show up. With g = 1
    // toolGame starts 0, 3, 6 and key_star 1, 4, 7.
    for (size_t i = 0; i < a->size(); ++i) (*a)[i] = static_cast<int>(i) * 3 - 1 + g + n;
    ++n;
  }
  // Arena teams hold arena hero ids 0..31, each hero once, at most five a team (the load mends others).
  for (int t = 0; t < 3; ++t) {
    std::vector<int>& team = *arrays[19 + t];
    // Replaces the pattern values with nine empty slots, -1 meaning no hero.
    team.assign(9, -1);
    // Steps of two modulo 9 reach five different slots: for g = 1 they are 1, 3, 5, 7 and 0. The
    // three teams take 15 consecutive ids modulo 32, here 1-5, 6-10 and 11-15, so no hero repeats.
    for (int k = 0; k < 5; ++k) team[static_cast<size_t>((k * 2 + g) % 9)] = (g + t * 5 + k) % 32;
  }
  // The reset at the top also keeps this from adding one more slot on each call.
  GM::pieceEquipment.push_back(99 + g);  // longer than its default length
  // The two extremes of the stored integer width, set after the loop that would overwrite them.
  GM::key_star[5] = INT32_MIN;
  GM::key_starHard[7] = INT32_MAX;

  DC::ListHeroInfo.clear();
  // Types come from plain arithmetic, not from the list of hero forms. Record 6 is class 0, place
  // 1, tier 0, which is no form, so StoredRanges drops it while a bare save keeps it.
  for (int i = 0; i < 62; ++i)
    DC::ListHeroInfo.push_back(HeroInfo::Create(i, i / 11, i % 5, i % 3, g % 11, 1 + i % 14, i * g, i % 2,
                                                {1 + g % 10, i % 10, (i + g) % 10}));
  DC::ItemBags.clear();
  // Odd items carry -1 for both hero fields, meaning worn by nobody; even ones name a hero.
  // bagItems sets how large the save is, and 0 leaves the bag empty.
  for (int i = 0; i < bagItems; ++i)
    DC::ItemBags.push_back(ItemController::Create(i, i % 3, i % 23, i % 4, i % 6, i % 2 ? -1 : i % 6, i % 2 ? -1 : i % 5,
                                                  i, "itemPic" + std::to_string(i + g), i % 7, (i + 1) % 7,
                                                  (i + 2) % 7, i % 2));
  RecordList<MissionMain>* const missions[] = {
      &DC::ListNewbieMission,        &DC::ListDailyMission,         &DC::ListMissionSystem,
      &DC::ListMissionDaily,         &DC::ListPubMissionFestival,   &DC::ListSummonMissionFestival,
      &DC::ListShopMissionFestival,  &DC::ListDailyBattle,          &DC::ListPubMissionEvent,
      &DC::ListSpendGemMissionEvent, &DC::ListCollectMaterialMissionEvent, &DC::ListArenaMissionEvent};
  n = 0;
  for (auto* list : missions) {
    list->clear();
    // Lengths run from 2 to 6 and then repeat. Adding n to the third value still tells apart lists
    // of equal length, such as the first and the sixth.
    for (int i = 0; i < 2 + n % 5; ++i) list->push_back(MissionMain::Create(i, g % 3, i * 10 + n + g, 0));
    ++n;
  }
  RecordList<ItemsRefresh>* const shops[] = {&DC::ListItemRefresh, &DC::ListItemRefreshMedal, &DC::ListItemRefreshPVP};
  n = 0;
  for (auto* list : shops) {
    list->clear();
    for (int i = 0; i < 6; ++i) list->push_back(ItemsRefresh::Create(i, n * 100 + i, i % 3, i % 5, (i + g) % 2, n, 50 * i + g));
    ++n;
  }
  DC::ListTalentInfo.clear();
  for (int i = 0; i < 47; ++i) DC::ListTalentInfo.push_back(TalentInfo::Create(i, i / 10, i % 10, (i + g) % 2));
  DC::ListRewardInfo.clear();
  for (int i = 0; i < 25; ++i) DC::ListRewardInfo.push_back(RewardInfo::Create(i, (i + g) % 2, i % 3 == 0));
  DC::ListRewardStar.clear();
  for (int i = 0; i < 11; ++i)
    DC::ListRewardStar.push_back(RewardStar::Create(i, {g % 2, 1, 0}, {0, i % 2, 1}, {0, 0, g % 2}));
  DC::ListBattlePassInfo = {BattlePassInfo::Create(g % 3, 7 + g, 850 + g)};
  DC::ListFestivalInfo = {FestivalInfo::Create(1, g % 2, 0, 1)};
  DC::ListDragonInfo.clear();
  // Each dragon type from 0 to 4 appears once, so the range check finds none to drop or add.
  for (int i = 0; i < 5; ++i) DC::ListDragonInfo.push_back(DragonInfo::Create(i, i, i % 4, i + g, i * 2, 37 * i, i == 0));
  DC::ListVipInfo = {VipInfo::Create(3, 1234 + g, g % 2, {1, 1, g % 2, 0, 0, 0, 0, 0})};
}

}  // namespace statetest
