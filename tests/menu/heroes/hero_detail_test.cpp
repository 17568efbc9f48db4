// The hero detail: level-up at every level, awakening and unlock by souls or gems, the soul area,
// the looks by tier, the refusals, and taps that come twice.
#include <gtest/gtest.h>

#include "tests/menu/heroes/hero_support.h"

using namespace herotest;

namespace {

// Drives the hero detail by calling its tap handlers directly: a test sets a hero's record and the
// global counters, taps, then reads back the record, the counters, the toast and the mission
// counts. Payment is complete when the handler returns, while the awakening overlay and its panel
// need engine time to pass. Open always builds the list first, because the detail is opened from
// it and tests also check the list's cards. Tests that loop over cases with Open end each pass
// with CloseAll, so the next starts from a new list.
class HeroDetail : public HeroScreenTest {
 protected:
  InfoHero* Open(int c, int k, int t) {
    list_ = OpenList();
    CountMissions();
    return OpenDetail(list_.Get(), c, k, t);
  }
  // Lets the awakening show end, then closes the detail, the list and the hub.
  void CloseAll(InfoHero* info) {
    // Five seconds outlast the overlay, whose before and after panel comes up between 4.7 and 4.9
    // seconds after the tap. With a shorter wait the panel could appear after the sweep below and
    // stay in the next case.
    gk::Engine::StepSeconds(5);
    for (auto* p : gk::FindObjectsOfType<InfoAwakeHero>()) gk::Destroy(p->gameObject());
    gk::Destroy(info->gameObject());
    if (list_.Get() != nullptr) gk::Destroy(list_->gameObject());
    // One frame lets the destroyed objects go before the hub is left.
    gk::Engine::StepFrames(1);
    Leave();
  }
  // Held so that tests can reach the cards behind the open detail. CloseAll checks it for null
  // before destroying the list.
  gk::Ref<SystemHeroController> list_;
};

TEST_F(HeroDetail, LevelUpAtEveryLevelSpendsExactlyItsPriceAndRefusesAnyAmountShort) {
  auto hero = Hero(0, 0, 2);
  InfoHero* info = Open(0, 0, 2);
  ASSERT_NE(info, nullptr);
  for (int L = 1; L <= 13; ++L) {
    SCOPED_TRACE("level " + std::to_string(L));
    // The level-up of the previous pass should already have left this value. Writing it again
    // keeps one failed level from shifting all the later ones.
    hero->level = L;
    auto stat = DataController::GetStatHeroByType(0, 0, 2, hero->star);
    const auto p = HeroRules::LevelUpPrice(L, *stat);
    ASSERT_TRUE(p.valid);
    EXPECT_EQ(p.classAmount, GameManager::numberMaterialClass[L]);
    // One short in each of the three amounts in turn: nothing spent, the material toast.
    for (int shortOf = 0; shortOf < 3; ++shortOf) {
      // The exact price is given and then one unit taken from a single counter, so the refusal can
      // only come from that counter. At level 1 the price is 1, 1 and 500, and the third pass
      // tries with 1, 1 and 499.
      Zero();
      GiveLevelUpPrice(*hero);
      int* amounts[3] = {&GameManager::materialClass[p.classMaterial], &GameManager::materialLevelUp[p.materialId],
                         &GameManager::totalCoin};
      *amounts[shortOf] -= 1;
      // All three counters are compared, not just the short one: a payment that deducted the first
      // amounts before finding the last one short would show here.
      const int before[3] = {*amounts[0], *amounts[1], *amounts[2]};
      // Each refusal has the same text, so the old toast is dropped first. Otherwise the check
      // below could read the one from the previous pass.
      GameManager::Noti.Reset();
      info->OnclickShowLevelUp();
      info->OnclickLevelUp();
      EXPECT_EQ(hero->level, L);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(*amounts[i], before[i]);
      EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
    }
    // Clears what the last short attempt left, so that the exact price brings all three counters
    // to 0 after one payment.
    Zero();
    GiveLevelUpPrice(*hero);
    info->OnclickShowLevelUp();
    EXPECT_TRUE(On(info->systemLevelUp));
    info->OnclickLevelUp();
    info->OnclickLevelUp();  // a queued tap finds nothing left to pay with
    EXPECT_EQ(hero->level, L + 1);
    EXPECT_EQ(GameManager::materialClass[p.classMaterial], 0);
    EXPECT_EQ(GameManager::materialLevelUp[p.materialId], 0);
    EXPECT_EQ(GameManager::totalCoin, 0);
    EXPECT_FALSE(On(info->systemLevelUp));
    EXPECT_EQ(Text(info->textLevel), Term("UIText/Attribute_Level") + std::to_string(L + 1));
  }
  // One successful level-up for each of the 13 levels. The 39 refused attempts and the 13 repeated
  // taps must add nothing.
  EXPECT_EQ(Mission("MissionNewbie", 4), 13);
  EXPECT_EQ(Mission("MissionSystem", 5), 13);
  EXPECT_EQ(hero->star, 0);
  EXPECT_EQ(hero->levelSkill, (std::vector<int>{1, 0, 0}));

  // At the top level the panel does not open and a stray confirm spends nothing.
  GameManager::totalCoin = 1000000;
  // Every material is plentiful, so the refusal at level 14 comes from the level and not from the
  // price. For the same reason the red point must stay off although the stock is large.
  for (int& m : GameManager::materialClass) m = 1000;
  for (int& m : GameManager::materialLevelUp) m = 1000;
  info->OnclickShowLevelUp();
  EXPECT_FALSE(On(info->systemLevelUp));
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_MaxLevelHeroes"));
  info->OnclickLevelUp();
  EXPECT_EQ(hero->level, 14);
  EXPECT_EQ(GameManager::totalCoin, 1000000);
  EXPECT_FALSE(On(info->pointRedLevelUp));
}

TEST_F(HeroDetail, TheFirstLevelUpOfTheExampleCostsOneOneAndFiveHundred) {
  auto hero = Hero(0, 0, 2);
  InfoHero* info = Open(0, 0, 2);
  const int c = DataController::GetStatHeroByType(0, 0, 2, 0)->classmaterial;
  GameManager::materialClass[c] = 1;
  GameManager::materialLevelUp[0] = 1;
  GameManager::totalCoin = 499;
  info->OnclickShowLevelUp();
  info->OnclickLevelUp();
  EXPECT_EQ(hero->level, 1);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
  GameManager::totalCoin = 500;
  // The refusal left the panel usable, so the confirm is tapped again without opening it a second
  // time.
  info->OnclickLevelUp();
  EXPECT_EQ(hero->level, 2);
  EXPECT_EQ(GameManager::materialClass[c] + GameManager::materialLevelUp[0] + GameManager::totalCoin, 0);
}

TEST_F(HeroDetail, AwakeningPaysSoulsFirstThenStonesAndRaisesItsMissionOnce) {
  struct Case {
    int c, star, souls, stones;
    bool awakes;
    int soulsAfter, stonesAfter;
  };
  const Case cases[] = {
      {0, 0, 3, 5, true, 0, 0},      // cost 8: stones cover the 5 missing
      {0, 0, 10, 7, true, 2, 7},     // souls enough: stones untouched
      {0, 0, 3, 4, false, 3, 4},     // one short in all
      {5, 9, 135, 0, true, 0, 0},    // a named hero's tenth star
      {5, 9, 134, 0, false, 134, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.c) + " star " + std::to_string(c.star) + " souls " + std::to_string(c.souls));
    // Removes the stones and other stock of the previous case before this one sets its own
    // amounts.
    Zero();
    auto hero = c.c == 5 ? Hero(5, 0, 2) : Hero(0, 0, 2);
    hero->star = c.star;
    hero->soul = c.souls;
    GameManager::totalSoulStone = c.stones;
    InfoHero* info = Open(hero->typeClass, hero->typeInClass, 2);
    info->OnclickAwake();
    EXPECT_EQ(hero->star, c.star + (c.awakes ? 1 : 0));
    EXPECT_EQ(hero->soul, c.soulsAfter);
    EXPECT_EQ(GameManager::totalSoulStone, c.stonesAfter);
    EXPECT_EQ(Mission("MissionSystem", 4), c.awakes ? 1 : 0);
    if (!c.awakes) EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveSoul"));
    if (c.awakes) {  // the list's card re-read its hero
      const auto shown = HeroRules::StarDisplay(hero->star);
      // The children are counted, so a star left over from the earlier display would break the
      // equality.
      EXPECT_EQ(list_->buttonHero->contentStar->transform().childCount(), shown.yellow + shown.blue);
    }
    CloseAll(info);
  }
}


TEST_F(HeroDetail, ALockedHeroIsUnlockedBySoulsOrOnceByGems) {
  auto hero = Hero(1, 2, 2);
  hero->isUnlock = 0;
  // The unlock costs 5: 2 souls and 3 stones pay it exactly and both end at 0. The text "2/5"
  // below counts the souls alone, without the stones.
  hero->soul = 2;
  GameManager::totalSoulStone = 3;
  InfoHero* info = Open(1, 2, 2);
  EXPECT_TRUE(On(info->btnUnlock));
  EXPECT_TRUE(info->skeletonGraphic->IsGrey());
  EXPECT_EQ(Text(info->textSoul), "2/5");
  EXPECT_EQ(Text(info->textAwake), Term("UIText/Main_Button_Unlock"));
  ButtonHeroController* card = Card(list_.Get(), 1, 2, 2);
  EXPECT_TRUE(card->iconSoldier->IsGrey());
  info->OnclickAwake();
  EXPECT_EQ(hero->isUnlock, 1);
  EXPECT_EQ(hero->soul, 0);
  EXPECT_EQ(GameManager::totalSoulStone, 0);
  EXPECT_EQ(hero->star, 0);
  // An unlock goes through the same button as an awakening but is not one: the star stays at 0 and
  // the awakening mission does not move.
  EXPECT_EQ(Mission("MissionSystem", 4), 0);
  EXPECT_FALSE(card->iconSoldier->IsGrey());
  EXPECT_FALSE(On(info->btnUnlock));
  EXPECT_FALSE(info->skeletonGraphic->IsGrey());
  gk::Engine::StepSeconds(5);  // the overlay ends; at 0 stars no before/after panel
  EXPECT_TRUE(gk::FindObjectsOfType<SystemAwakeHero>().empty());
  EXPECT_TRUE(gk::FindObjectsOfType<InfoAwakeHero>().empty());

  // By gems: refused at 299, paid once at 300 even when the tap comes twice.
  auto named = Hero(5, 4, 2);
  named->isUnlock = 0;
  gk::Destroy(info->gameObject());
  gk::Engine::StepFrames(1);
  info = OpenDetail(list_.Get(), 5, 4, 2);
  GameManager::totalGem = 299;
  info->OnclickUnlockHero();
  EXPECT_EQ(named->isUnlock, 0);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
  // 650 gems would pay the price of 300 twice and leave 50. The 350 left show that the second tap
  // was refused because the hero was already owned, not for lack of gems.
  GameManager::totalGem = 650;
  info->OnclickUnlockHero();
  info->OnclickUnlockHero();
  EXPECT_EQ(named->isUnlock, 1);
  EXPECT_EQ(GameManager::totalGem, 350);
  EXPECT_FALSE(Card(list_.Get(), 5, 4, 2)->iconSoldier->IsGrey());
}

TEST_F(HeroDetail, AStarUpOverlayEndsInTheBeforeAndAfterPanel) {
  auto hero = Hero(0, 0, 2);
  hero->star = 4;
  hero->soul = 50;
  InfoHero* info = Open(0, 0, 2);
  // Read before the tap, because the awakening raises the sum that the panel later shows as the
  // new value.
  const float before = info->setDataHero->sumAtk;
  info->OnclickAwake();
  info->OnclickAwake();  // a queued tap: 0 souls left, refused
  EXPECT_EQ(hero->star, 5);
  EXPECT_EQ(Mission("MissionSystem", 4), 1);
  EXPECT_EQ(info->statBefore[0], before);
  EXPECT_EQ(info->statAfter[0], info->setDataHero->sumAtk);
  // The two waits bracket the moment the panel appears: not yet at 4.7 seconds, there by 4.9. A
  // change to the overlay's length has to be matched here.
  gk::Engine::StepSeconds(4.7f);
  EXPECT_TRUE(gk::FindObjectsOfType<InfoAwakeHero>().empty());
  gk::Engine::StepSeconds(0.2f);
  auto panels = gk::FindObjectsOfType<InfoAwakeHero>();
  // Exactly one panel also shows that the refused second tap started no show of its own. The
  // assert guards the index used below.
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(Text(panels[0]->textBefore[0]), std::to_string(static_cast<int>(before)));
  // The panel shows a star count by switching star objects on, so the active ones are counted: 4,
  // the stars before the awakening.
  int shownBefore = 0;
  for (const auto& s : panels[0]->starBefore) shownBefore += s->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shownBefore, 4);
  panels[0]->OnclickClose();
  gk::Engine::StepFrames(1);
  EXPECT_TRUE(gk::FindObjectsOfType<InfoAwakeHero>().empty());
}

TEST_F(HeroDetail, SoulAreaAndControlGroupsFollowStarsAndTier) {
  auto hero = Hero(0, 0, 2);
  hero->star = 2;
  hero->soul = 10;
  GameManager::totalSoulStone = 20;
  InfoHero* info = Open(0, 0, 2);
  // 10 souls of 25 fill the soul bar to 0.4. The 20 stones more than cover the 15 missing, and the
  // stone bar reads full at 1.
  EXPECT_EQ(Text(info->textSoul), "10/25");
  EXPECT_FLOAT_EQ(info->clipSoul->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(info->clipSoulStone->fillAmount, 1.0f);
  EXPECT_EQ(Text(info->textAwake), Term("UIText/Main_Button_Awake"));
  EXPECT_TRUE(info->textLevel->gameObject()->activeSelf());
  for (int i = 0; i < InfoHero::kTabCount; ++i) EXPECT_EQ(On(info->allTabs[i]), i != 4) << i;

  hero->star = 10;
  hero->soul = 7;
  // The record was changed behind the open screen, so the soul area has to be refreshed by hand.
  // At 10 stars there is no next price, and the text is the soul count alone with a full bar.
  info->SetAwake();
  EXPECT_EQ(Text(info->textSoul), "7");
  EXPECT_FLOAT_EQ(info->clipSoul->fillAmount, 1.0f);
  info->OnclickAwake();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_MaxLevelHeroes"));
  EXPECT_EQ(hero->star, 10);

  struct Case {
    int tier;
    bool stars, level;
    std::array<bool, 5> tabs;
  };
  // The tabs differ by tier: tier 2 above shows all but the last, tier 0 only the last two, tier 1
  // only the last. Of the three, only tier 2 shows a level.
  const Case cases[] = {{0, true, false, {false, false, false, true, true}},
                        {1, false, false, {false, false, false, false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("tier " + std::to_string(c.tier));
    gk::Destroy(info->gameObject());
    gk::Engine::StepFrames(1);
    info = OpenDetail(list_.Get(), 0, 0, c.tier);
    EXPECT_EQ(On(info->allStars), c.stars);
    EXPECT_EQ(info->textLevel->gameObject()->activeSelf(), c.level);
    for (int i = 0; i < InfoHero::kTabCount; ++i) EXPECT_EQ(On(info->allTabs[i]), c.tabs[i]) << i;
    EXPECT_FALSE(On(info->pointRedLevelUp));
  }
}

TEST_F(HeroDetail, SavedValuesOutOfRangeAreShownAndRefusedWithoutReadingPastATable) {
  auto hero = Hero(0, 0, 2);
  hero->level = 15;
  hero->star = 11;
  // One skill level is too high and one is negative. The tap on index 7 further down has no entry
  // at all in this list of three.
  hero->levelSkill = {12, -1, 4};
  // Stock is ample everywhere, so a refusal must come from the range of the values. If a handler
  // let one through, a counter would drop.
  GameManager::totalCoin = 1000000;
  GameManager::totalBookSkills = 10;
  GameManager::totalSoulStone = 1000;
  for (int& m : GameManager::materialClass) m = 1000;
  for (int& m : GameManager::materialLevelUp) m = 1000;
  InfoHero* info = Open(0, 0, 2);
  ASSERT_NE(info, nullptr);
  info->OnclickLevelUp();
  info->OnclickAwake();
  info->OnclickUpgradeSkill(0);
  info->OnclickUpgradeSkill(1);
  info->OnclickUpgradeSkill(7);
  EXPECT_EQ(hero->level, 15);
  EXPECT_EQ(hero->star, 11);
  EXPECT_EQ(hero->levelSkill, (std::vector<int>{12, -1, 4}));
  EXPECT_EQ(GameManager::totalCoin, 1000000);
  EXPECT_EQ(GameManager::totalBookSkills, 10);
  EXPECT_EQ(GameManager::totalSoulStone, 1000);
  EXPECT_FALSE(On(info->upgradeSkill[0]));
  EXPECT_FALSE(On(info->upgradeSkill[1]));
}

TEST_F(HeroDetail, CloseRefreshesTheListPointsOnce) {
  auto hero = Hero(0, 1, 2);
  InfoHero* info = Open(0, 1, 2);
  ButtonHeroController* card = Card(list_.Get(), 0, 1, 2);
  // 8 souls are the price of the first star. The card does not follow the record by itself, so its
  // point is still off until the close refreshes it.
  hero->soul = 8;  // became ready while the detail was open
  EXPECT_FALSE(On(card->pointRed));
  info->OnClickClose();
  // The second close comes in the same frame, before the detail is gone, and must do no harm.
  info->OnClickClose();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(Detail(), nullptr);
  EXPECT_TRUE(On(card->pointRed));
  EXPECT_TRUE(On(list_->pointRed[0]));
}

TEST_F(HeroDetail, TwoTapsOfOneFrameOnAPayingButtonHaveOneEffect) {
  // Souls for two stars and materials for two levels on hand: each second tap of the frame finds
  // the show of the first still playing, or its panel closed.
  auto hero = Hero(0, 0, 2);
  hero->star = 0;
  // The prices of the first and second star together. With only 8 souls the second tap would fail
  // for lack of souls and prove nothing; here 15 must remain unspent.
  hero->soul = 8 + 15;
  InfoHero* info = Open(0, 0, 2);
  info->OnclickAwake();
  info->OnclickAwake();
  EXPECT_EQ(hero->star, 1);
  EXPECT_EQ(hero->soul, 15);
  EXPECT_EQ(Mission("MissionSystem", 4), 1);
  gk::Engine::StepSeconds(5);  // the show ends: the next tap pays again
  for (auto* p : gk::FindObjectsOfType<InfoAwakeHero>()) gk::Destroy(p->gameObject());
  gk::Engine::StepFrames(1);
  info->OnclickAwake();
  EXPECT_EQ(hero->star, 2);
  EXPECT_EQ(hero->soul, 0);
  gk::Engine::StepSeconds(5);
  for (auto* p : gk::FindObjectsOfType<InfoAwakeHero>()) gk::Destroy(p->gameObject());
  gk::Engine::StepFrames(1);

  hero->level = 3;
  Zero();
  // The stat row depends on the star count, which is 2 by now, so the price is worked out from the
  // current star and not from the one at the start.
  auto stat = DataController::GetStatHeroByType(0, 0, 2, hero->star);
  const auto p = HeroRules::LevelUpPrice(3, *stat);
  // Enough for many level-ups, so only the closed panel can stop the second tap. The coins must
  // drop by one price exactly.
  GameManager::materialClass[p.classMaterial] = 100;
  GameManager::materialLevelUp[p.materialId] = 100;
  GameManager::totalCoin = 100000;
  info->OnclickShowLevelUp();
  info->OnclickLevelUp();
  info->OnclickLevelUp();
  EXPECT_EQ(hero->level, 4);
  EXPECT_EQ(GameManager::totalCoin, 100000 - p.coins);

  // Unlock by souls: the second tap finds the hero owned and the show playing.
  auto locked = Hero(1, 2, 2);
  locked->isUnlock = 0;
  locked->soul = 100;
  gk::Destroy(info->gameObject());
  gk::Engine::StepFrames(1);
  info = OpenDetail(list_.Get(), 1, 2, 2);
  info->OnclickAwake();
  info->OnclickAwake();
  EXPECT_EQ(locked->isUnlock, 1);
  EXPECT_EQ(locked->star, 0);
  // 100 less the unlock price of 5. The 95 left would also pay the first star at 8, so a star
  // count of 0 shows that the second tap was not taken as an awakening.
  EXPECT_EQ(locked->soul, 95);
}

TEST_F(HeroDetail, SoulPricesAreWholeNumbersAtTheTopOfTheCounters) {
  struct Case {
    int unlocked, souls, stones;
    int soulsAfter, stonesAfter;
  };
  const int top = INT32_MAX;
  // A 32-bit float cannot hold values this large to the unit, so a price worked out in floats
  // would miss these results. In the last two cases souls plus stones is beyond the int range, so
  // the two cannot simply be added. With 3 souls the stones pay 8 - 3 = 5; with top - 1 souls the
  // stones stay untouched.
  const Case cases[] = {
      {0, top, 0, top - 5, 0},        // the unlock of a soldier: 5 souls
      {1, top, 0, top - 8, 0},        // the first star: 8
      {1, 3, top, 0, top - 5},        // stones cover the rest
      {0, top - 1, top, top - 6, top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unlocked) + " " + std::to_string(c.souls) + " " + std::to_string(c.stones));
    Zero();
    auto hero = Hero(1, 3, 2);
    hero->isUnlock = c.unlocked;
    hero->star = 0;
    hero->soul = c.souls;
    GameManager::totalSoulStone = c.stones;
    InfoHero* info = Open(1, 3, 2);
    info->OnclickAwake();
    EXPECT_EQ(hero->soul, c.soulsAfter);
    EXPECT_EQ(GameManager::totalSoulStone, c.stonesAfter);
    // Holds for both kinds of case: the locked hero has just been unlocked, and the owned one
    // stays owned.
    EXPECT_EQ(hero->isUnlock, 1);
    CloseAll(info);
  }
}

TEST_F(HeroDetail, ValuesAtTheTopOfTheirIntegersAreShownAndRefusedWithoutOverflow) {
  // Under the sanitizers an overflow here aborts the test.
  for (int top : {INT32_MAX, INT32_MIN}) {
    SCOPED_TRACE(top);
    auto hero = Hero(0, 0, 2);
    hero->level = top;
    hero->star = top;
    hero->soul = top;
    hero->levelSkill = {top, top, top};
    // The counters are full so that no handler can turn back early for lack of stock.
    GameManager::totalCoin = GameManager::totalBookSkills = GameManager::totalSoulStone = INT32_MAX;
    InfoHero* info = Open(0, 0, 2);
    ASSERT_NE(info, nullptr);
    info->OnclickShowLevelUp();
    info->OnclickLevelUp();
    info->OnclickAwake();
    for (int k = 0; k < 3; ++k) info->OnclickUpgradeSkill(k);
    // Refused values are kept as they were saved, not clamped into range.
    EXPECT_EQ(hero->level, top);
    EXPECT_EQ(hero->star, top);
    EXPECT_EQ(hero->levelSkill, (std::vector<int>{top, top, top}));
    EXPECT_EQ(GameManager::totalCoin, INT32_MAX);
    CloseAll(info);
  }
}

}  // namespace
