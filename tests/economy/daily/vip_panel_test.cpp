// The VIP screen: header and paging by level, privilege rows, the once-ever instant rewards (the
// equipment rolled into the bag), the once-a-day reward of the current level, and a damaged level.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "economy/vip/SystemVip.h"
#include "platform/core/Log.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/VipInfo.h"
#include "tests/economy/daily/rewards_support.h"

namespace {

// Levels run from 0 to 8 but pages from 0 to 7: page p shows the privileges of VIP p + 1. A player
// of level L therefore starts on page L - 1, and a player of level 0 on page 0.
class VipPanelTest : public rewardtest::RewardsTest {
 protected:
  // The level and points go into the shared VIP record before the screen is made, because the
  // screen picks its first page and fills its header from them.
  SystemVip* OpenAt(int level, int points) {
    auto vip = DataController::GetInfoVip();
    vip->levelVIP = level;
    vip->pointVIP = points;
    return Open<SystemVip>(HubPaths::kVip);
  }
  // Moves one page per click through the same handlers as the arrows. Keep page within 0 to 7: if
  // the clicks stop short of it, the loop has no end.
  static void Page(SystemVip* s, int page) {
    while (s->levelVIPFake < page) s->OnclickNextVIP();
    while (s->levelVIPFake > page) s->OnclickBackVIP();
  }
};

TEST_F(VipPanelTest, HeaderPagesAndCollectControlsFollowTheLevel) {
  struct Expect {
    int page;
    bool instant, daily, next, back;
  };
  // The goal is the point total of the next level, so VIP 3 with 1500 of 2000 points fills 0.75 of
  // the bar. VIP 8 has no next level: bare points, no pass text, a full bar. An instant reward can
  // be collected on each page up to the player's own, the daily one on the own page only. VIP 3
  // thus gets both on page 2, the instant one alone on pages 1 and 0, and neither on page 3.
  const struct {
    int level, points;
    int openPage;
    std::string pointText, passText;
    float fill;
    std::vector<Expect> pages;
  } cases[] = {
      {0, 0, 0, "0/100", "Collect 100 VIP points to reach VIP 1", 0.0f, {{0, false, false, true, false}}},
      {3, 1500, 2, "1500/2000", "Collect 2000 VIP points to reach VIP 4", 0.75f,
       {{2, true, true, true, true}, {1, true, false, true, true}, {0, true, false, true, false}, {3, false, false, true, true}}},
      {8, 25000, 7, "25000", "", 1.0f, {{7, true, true, false, true}, {6, true, false, true, true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("VIP " + std::to_string(c.level));
    SystemVip* s = OpenAt(c.level, c.points);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->levelVIPFake, c.openPage);
    EXPECT_EQ(s->textLevelVIP->text, std::to_string(c.level));
    EXPECT_EQ(s->textPointVIP->text, c.pointText);
    EXPECT_EQ(s->textPointPassVIP->text, c.passText);
    EXPECT_FLOAT_EQ(s->clipProgresVip->fillAmount, c.fill);
    EXPECT_EQ(Active(s->collectPointObject), c.level < 8);
    for (const Expect& e : c.pages) {
      SCOPED_TRACE("page " + std::to_string(e.page));
      Page(s, e.page);
      EXPECT_EQ(s->textPrivileges->text, "VIP " + std::to_string(e.page + 1) + " privileges");
      EXPECT_EQ(Active(s->btnCollectInstantReward), e.instant);
      // Paging alone collects nothing, so neither "collected" mark may appear on a page, not even
      // where the button is hidden because the level is too low.
      EXPECT_FALSE(Active(s->collectedInstantReward));
      EXPECT_EQ(Active(s->btnCollectDailyReward), e.daily);
      EXPECT_FALSE(Active(s->collectedDailyReward));
      EXPECT_EQ(Active(s->btnNextVIP), e.next);
      EXPECT_EQ(Active(s->btnBackVIP), e.back);
    }
    gk::Destroy(s->gameObject());
    gk::Engine::StepFrames(1);
  }
}

TEST_F(VipPanelTest, PrivilegeRowsShowTheNonZeroValuesInGreen) {
  SystemVip* s = OpenAt(2, 600);  // page 1
  ASSERT_EQ(s->levelVIPFake, 1);
  // One flag for each privilege row of page 1. A row whose value is zero at this level is hidden,
  // not shown as +0.
  const bool shown[8] = {true, true, true, false, true, false, false, false};
  for (size_t a = 0; a < 8; ++a) EXPECT_EQ(Active(s->allPrivilegesVIP[a]), shown[a]) << a;
  EXPECT_EQ(s->textAllPrivilegesVIP[0]->text, "Stage energy limit <color=green>+10</color>");
  EXPECT_EQ(s->textAllPrivilegesVIP[2]->text, "Coins from stages and raids <color=green>+20%</color>");
  EXPECT_EQ(s->textAllPrivilegesVIP[4]->text, "Free hero summons a day <color=green>+1</color>");
  Page(s, 4);  // VIP 5: the continue row, alone
  EXPECT_TRUE(Active(s->allPrivilegesVIP[7]));
  EXPECT_EQ(s->textAllPrivilegesVIP[7]->text, "Continue a lost battle without a video");
  // Keys, wheel tickets, craft stones and the single piece of equipment, the same amounts that
  // page 4 pays in the instant reward test below.
  const char* amounts[4] = {"10", "12", "5", "1"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(s->textInstantRewardVIP[i]->text, amounts[i]);
  EXPECT_EQ(s->textDailyRewardVIP[1]->text, "125");
}

TEST_F(VipPanelTest, EachInstantRewardPaysOnceEverAndMakesItsEquipment) {
  // Every page pays keys, tickets and stones plus one special reward: talent points, skill books,
  // hero souls or a piece of equipment. Fields of the other kinds stay 0, or -1 for itemType. Page
  // 2, for one, pays 5 keys, 8 tickets, 3 stones and 30 souls for the hero of kind 5.
  const struct {
    int page;
    int keys, tickets, stones;
    int talent, books, souls, heroKind;
    int itemType, itemClass, colour;  // -1 no item
    std::string picture, icon;
  } cases[] = {
      {0, 2, 4, 1, 20, 0, 0, 0, -1, 0, 0, "", "IconMaterial/new_res_icon7"},
      {1, 3, 6, 2, 0, 12, 0, 0, -1, 0, 0, "", "IconMaterial/materialUpgradeSkill"},
      {2, 5, 8, 3, 0, 0, 30, 5, -1, 0, 0, "", "IconSoldier/ImageHero5"},
      {3, 8, 10, 4, 0, 0, 0, 0, 0, 14, 4, "itemPic1006", "IconItem/itemPic1006"},
      {4, 10, 12, 5, 0, 0, 0, 0, 1, 4, 4, "itemPic4507", "IconItem/itemPic4507"},
      {5, 12, 15, 6, 0, 0, 0, 0, 2, 11, 4, "itemPic6004", "IconItem/itemPic6004"},
      {6, 15, 18, 8, 0, 0, 50, 6, -1, 0, 0, "", "IconSoldier/ImageHero6"},
      {7, 20, 20, 10, 0, 0, 0, 0, 2, 22, 5, "itemPic19006", "IconItem/itemPic19006"},
  };
  // Level 8 opens the instant reward of all eight pages, so one screen serves the whole table.
  SystemVip* s = OpenAt(8, 20000);
  // countListItem is the id the next item made will take. Pages 3, 4, 5 and 7 make equipment, so
  // they use up ids 41 to 44.
  GameManager::countListItem = 41;
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    Page(s, c.page);
    ASSERT_NE(s->imgBonusLast->sprite, nullptr);
    EXPECT_EQ(s->imgBonusLast->sprite->path, c.icon);
    EXPECT_EQ(Active(s->soulStone), c.souls > 0);
    // The same record is read again after the taps, so the souls must be added to the hero's
    // stored record and not to a copy.
    auto hero = c.souls > 0 ? DataController::GetInfoHeroByType(5, c.heroKind, 2) : nullptr;
    const int soulsBefore = hero ? hero->soul : 0;
    const int keys = GameManager::totalKeySummon, tickets = GameManager::totalTicketLuckyWheel,
              stones = GameManager::totalStoneCraft, talent = GameManager::totalPointTalent,
              books = GameManager::totalBookSkills, nextId = GameManager::countListItem;
    // The new item goes to the back of the bag, so the size before it is also the posList it must
    // get.
    const size_t bag = DataController::ItemBags.size();
    for (int tap = 0; tap < 2; ++tap) s->OnclickCollectInstantVIP();  // the second pays nothing
    EXPECT_EQ(GameManager::totalKeySummon, keys + c.keys);
    EXPECT_EQ(GameManager::totalTicketLuckyWheel, tickets + c.tickets);
    EXPECT_EQ(GameManager::totalStoneCraft, stones + c.stones);
    EXPECT_EQ(GameManager::totalPointTalent, talent + c.talent);
    EXPECT_EQ(GameManager::totalBookSkills, books + c.books);
    if (hero) EXPECT_EQ(hero->soul, soulsBefore + c.souls);
    EXPECT_FALSE(Active(s->btnCollectInstantReward));
    EXPECT_TRUE(Active(s->collectedInstantReward));
    EXPECT_EQ(DataController::GetInfoVip()->rewardInstantVIP[static_cast<size_t>(c.page)], 1);
    ASSERT_EQ(Lists().size(), 1u);
    // A page without equipment must take neither a bag slot nor an item id.
    if (c.itemType < 0) {
      EXPECT_EQ(DataController::ItemBags.size(), bag);
      EXPECT_EQ(GameManager::countListItem, nextId);
    } else {
      ASSERT_EQ(DataController::ItemBags.size(), bag + 1);
      const auto& item = *DataController::ItemBags.back();
      EXPECT_EQ(item.id, nextId);
      EXPECT_EQ(GameManager::countListItem, nextId + 1);
      EXPECT_EQ(std::make_tuple(item.type, item.classInType, item.levelID, item.colour), std::make_tuple(c.itemType, c.itemClass, 0, c.colour));
      EXPECT_EQ(std::tie(item.typeClassHero, item.typeInClassHero, item.levelAwake), std::make_tuple(-1, -1, 0));
      EXPECT_EQ(item.posList, static_cast<int>(bag));
      EXPECT_EQ(item.nameImage, c.picture);
      // Colour 4 and up rolls three different sub-stat kinds.
      EXPECT_EQ((std::set<int>{item.idSubStat, item.idSubStat2, item.idSubStat3}.size()), 3u);
    }
    // Without this the next page would find two reward lists where one is expected.
    ClearPopups();
  }
}

TEST_F(VipPanelTest, TheDailyRewardPaysOnceADayOnTheCurrentLevelsPageOnly) {
  SystemVip* s = OpenAt(5, 4500);
  const int energy = GameManager::totalEnergy, gems = GameManager::totalGem, keys = GameManager::totalKeySummon,
            raid = GameManager::totalTicketRaid;
  Page(s, 3);
  EXPECT_FALSE(Active(s->btnCollectDailyReward));
  // The handler is called although its button is hidden, which shows that the handler checks the
  // page itself.
  s->OnclickCollectDailyVIP();  // off its page: nothing
  EXPECT_EQ(GameManager::totalGem, gems);
  Page(s, 4);
  s->OnclickCollectDailyVIP();
  s->OnclickCollectDailyVIP();
  EXPECT_EQ(GameManager::totalEnergy, energy + 30);
  EXPECT_EQ(GameManager::totalGem, gems + 125);
  EXPECT_EQ(GameManager::totalKeySummon, keys + 2);
  EXPECT_EQ(GameManager::totalTicketRaid, raid + 8);
  // The second tap must not put up a list of its own either.
  EXPECT_EQ(Lists().size(), 1u);
  EXPECT_FALSE(Active(s->btnCollectDailyReward));
  EXPECT_TRUE(Active(s->collectedDailyReward));
  EXPECT_EQ(DataController::GetInfoVip()->rewardDailyVIP, 1);
}

TEST_F(VipPanelTest, ADamagedLevelIsTakenWithinTheTableAndSaysSo) {
  gk::LogCapture log;
  SystemVip* s = OpenAt(12, 50);
  ASSERT_NE(s, nullptr);
  // Level 12 is taken as 8, the highest, and 8 - 1 gives page 7.
  EXPECT_EQ(s->levelVIPFake, 7);
  EXPECT_EQ(s->textLevelVIP->text, "8");
  EXPECT_TRUE(log.Contains("VIP level 12 is outside 0-8"));
  s->OnclickCollectDailyVIP();  // reads row 7, not past the table
  EXPECT_EQ(DataController::GetInfoVip()->rewardDailyVIP, 1);
}

// Every equipment definition the VIP rewards make has its row, with its picture.
TEST_F(VipPanelTest, TheItemTableHoldsEveryEquipmentTheRewardsMake) {
  // The same equipment that pages 3, 4, 5 and 7 pay in the instant reward test, so a change to one
  // table belongs in both. A definition is found by type, classInType and levelID.
  const struct {
    int type, classInType, levelID, colour;
    const char* picture;
  } made[] = {{0, 14, 0, 4, "itemPic1006"}, {1, 4, 0, 4, "itemPic4507"}, {2, 11, 0, 4, "itemPic6004"}, {2, 22, 0, 5, "itemPic19006"}};
  for (const auto& m : made) {
    auto info = DataController::GetInfoItemByType(m.type, m.classInType, m.levelID);
    ASSERT_NE(info, nullptr) << m.type << "/" << m.classInType << "/" << m.levelID;
    EXPECT_EQ(info->nameImage, m.picture);
    EXPECT_GE(m.colour, 0);
  }
}

}  // namespace
