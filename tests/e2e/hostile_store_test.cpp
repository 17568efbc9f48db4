// A store holding every damaged value the game has met (counters at the 32-bit top and below 0, a
// dragon of a negative star, heroes at the top of level, soul and skill, hero records of no form,
// day stamps of -1e30 and of the far future, items of no colour and of no wearer) opens every hub
// screen and the hero, bag and dragon panels, plays a battle to its win, and saves again: no crash,
// and every counter stays within 0..2^31-1.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/BattlePaths.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle_support.h"
#include "menu/dragons/SystemDragonCave.h"
#include "menu/heroes/SystemHeroController.h"
#include "menu/hub/MainController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/calendar/CalendarDays.h"
#include "state/save/StoredRanges.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

using GM = GameManager;
using DC = DataController;
constexpr int kTop = INT32_MAX;

DateTime Day1() { return DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local); }

class HostileStore : public MenuRunTest {
 protected:
  HostileStore() : MenuRunTest(Day1()) {}
};

// Every damaged value at once, written by the save as it stands.
void WriteHostileProgress() {
  GM::tutorial = 20;
  GM::key_stage = 30;
  GM::nickName = "Mai";
  for (int* total : {&GM::totalCoin, &GM::totalGem, &GM::totalMedal, &GM::totalBookSkills, &GM::totalSoulStone,
                     &GM::totalTicketLuckyWheel, &GM::totalPointTalent, &GM::totalTicketRaid, &GM::totalEnergy,
                     &GM::totalStoneCraft, &GM::totalCoinPVP})
    *total = kTop;
  GM::totalKeySummon = -5;
  for (auto* a : {&GM::materialClass, &GM::materialLevelUp, &GM::materialItemUpgrade, &GM::pieceEquipment})
    for (int& v : *a) v = kTop;
  GM::toolGame[0] = INT_MIN;
  GM::key_star[40] = 9;
  GM::idDragonBattle = 2;  // the dragon at the top of its level
  GM::saveDay = Day1().DayOfYear() - 1;  // the day's reset runs: +60 energy at the top
  GM::saveTimeMonthlyPackage = 30;
  GM::saveDayMonthlyPackage = -1e30f;
  GM::saveDayValueGift = 1e30f;
  GM::saveTimeBattlePass = Day1().AddDays(300000).ToBinaryText();
  DC::GetInfoTalentByType(3, 5)->isUnlock = 1;
  DC::GetInfoTalentByType(3, 8)->isUnlock = 1;

  for (auto& h : DC::ListHeroInfo) {
    h->soul = kTop;
    h->levelSkill = {kTop, -3, kTop};
  }
  DC::GetInfoHeroByType(0, 0, 2)->level = kTop;
  DC::GetInfoHeroByType(0, 0, 2)->star = -1;
  DC::GetInfoHeroByType(1, 0, 2)->star = kTop;
  DC::GetInfoHeroByType(2, 1, 2)->isUnlock = 0;  // unlocked with 2^31 - 1 souls
  DC::ListHeroInfo.push_back(HeroInfo::Create(62, 9, 9, 9, 0, 1, 0, 1, {1, 0, 0}));
  DC::ListHeroInfo.push_back(HeroInfo::Create(63, 0, 7, 0, 0, 1, 0, 1, {1, 0, 0}));

  DC::GetInfoDragonByType(1)->star = -1;
  DC::GetInfoDragonByType(1)->isUnlock = 1;
  auto top = DC::GetInfoDragonByType(2);
  top->isUnlock = 1;
  top->level = kTop;
  top->exp = kTop;
  top->soul = kTop;
  DC::ListDragonInfo.push_back(DragonInfo::Create(7, 7, 0, 0, 0, 0, 1));

  DC::ItemBags.push_back(ItemController::Create(900, 0, 0, 0, 5, -1, -1, 0, "", 0, 1, 2, 0));
  DC::ItemBags.push_back(ItemController::Create(901, 1, 0, 0, 99, -1, -1, 1, "", 0, 1, 2, 0));
  DC::ItemBags.push_back(ItemController::Create(902, 2, 0, 0, 3, 12, 9, 2, "", 0, 1, 2, -4));
  DC::ListVipInfo[0]->levelVIP = 99;
}

// Every counter the game keeps, and every record field that counts, within 0..2^31-1.
void ExpectCountersInRange(const char* when) {
  SCOPED_TRACE(when);
  for (int v : {GM::totalCoin, GM::totalGem, GM::totalKeySummon, GM::totalMedal, GM::totalBookSkills,
                GM::totalSoulStone, GM::totalTicketLuckyWheel, GM::totalPointTalent, GM::totalTicketRaid,
                GM::totalEnergy, GM::totalStoneCraft, GM::totalCoinPVP, GM::countListItem, GM::turnEndless,
                GM::limitBuyEnergy, GM::saveTimeMonthlyPackage, GM::saveDayFestival})
    EXPECT_GE(v, 0);
  for (const auto* a : {&GM::materialClass, &GM::materialLevelUp, &GM::materialItemUpgrade, &GM::pieceEquipment,
                        &GM::toolGame, &GM::key_freeSummon})
    for (int v : *a) EXPECT_GE(v, 0);
  for (const auto& h : DC::ListHeroInfo) {
    EXPECT_TRUE(StoredRanges::IsHeroForm(h->typeClass, h->typeInClass, h->tier));
    EXPECT_GE(h->soul, 0);
    EXPECT_GE(h->star, 0);
    EXPECT_LE(h->star, StoredRanges::kHeroMaxStar);
    EXPECT_GE(h->level, 1);
    EXPECT_LE(h->level, StoredRanges::kHeroMaxLevel);
    for (int l : h->levelSkill) EXPECT_TRUE(l >= 0 && l <= StoredRanges::kHeroMaxSkillLevel) << l;
  }
  for (const auto& d : DC::ListDragonInfo) {
    EXPECT_TRUE(d->type >= 0 && d->type < StoredRanges::kDragonTypes);
    EXPECT_TRUE(d->star >= 0 && d->star <= StoredRanges::kDragonMaxStar);
    EXPECT_GE(d->soul, 0);
    EXPECT_GE(d->exp, 0);
  }
  for (const auto& i : DC::ItemBags) EXPECT_TRUE(i->colour >= 0 && i->colour <= 5);
}

std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (Transform* p = go->transform().parent(); p != nullptr; p = p->parent()) path = p->gameObject()->name + "/" + path;
  return path;
}

// Active objects under `root` whose name starts with `prefix`, depth first.
void Named(Transform& root, const std::string& prefix, std::vector<std::string>& out) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* c = root.GetChild(i);
    if (!c->gameObject()->activeInHierarchy()) continue;
    if (c->gameObject()->name.starts_with(prefix)) out.push_back(PathOf(c->gameObject()));
    Named(*c, prefix, out);
  }
}

void ClearScreens(GameSession& s) {
  if (GameObject* canvas = s.Find("Canvas"))
    if (auto* hub = canvas->GetComponent<MainController>())
      for (Transform* point : {hub->PointHigh(), hub->PointMid()})
        for (int i = 0; i < point->childCount(); ++i) Destroy(point->GetChild(i)->gameObject());
  s.StepFrames(1);
}

TEST_F(HostileStore, EveryScreenAndABattleRunWithNoCrashAndNoCounterOutOfRange) {
  {
    GameSession s(Options());
    ASSERT_TRUE(s.booted());
    s.StepFrames(2);  // the title made the new player's records
    WriteHostileProgress();
  }  // quitting saves every damaged value as it stands
  GameSession s(Options());
  s.StepFrames(2);
  ExpectCountersInRange("loaded");
  EXPECT_EQ(DC::ListHeroInfo.size(), 62u);
  EXPECT_EQ(DC::ListDragonInfo.size(), 5u);
  EXPECT_EQ(GM::totalKeySummon, 0);
  EXPECT_EQ(GM::saveDayMonthlyPackage, static_cast<float>(CalendarDays::DayNumber(Day1())));

  ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "Main"; }, 5));
  s.StepFrames(2);
  EXPECT_EQ(GM::saveDay, Day1().DayOfYear());
  EXPECT_EQ(GM::totalEnergy, kTop);  // the day's +60 at the top
  EXPECT_EQ(GM::totalGem, kTop);     // the damaged monthly stamp paid nothing, and nothing wrapped
  EXPECT_EQ(GM::saveTimeMonthlyPackage, 30);
  ExpectCountersInRange("after the day's reset");

  // Every hub screen, each closed again.
  for (const char* button :
       {"Canvas/PointBg/BtnSummon", "Canvas/Buttons/BtnLibrary", "Canvas/Buttons/BtnDragonCave",
        "Canvas/PointBtnLowerLeft/BtnHero", "Canvas/PointBtnLowerLeft/BtnBag", "Canvas/PointBtnLowerLeft/BtnSoulHeroBag",
        "Canvas/PointBtnLowerLeft/BtnTalent", "Canvas/PointBtnLowerLeft/BtnBlackSmith", "Canvas/TopBar/BtnSetting",
        "Canvas/AllTop/BtnCommunity", "Canvas/Buttons/BtnEndless"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(s.Tap(button));
    s.StepSeconds(0.6f);
    ASSERT_EQ(s.SceneName(), "Main");
    ClearScreens(s);
  }

  // Every dragon of the cave, and an awakening and a feed tapped on each.
  ASSERT_TRUE(s.Tap("Canvas/Buttons/BtnDragonCave"));
  s.StepSeconds(0.6f);
  for (int t = 0; t < StoredRanges::kDragonTypes; ++t) {
    std::vector<std::string> found;
    Named(s.Find("Canvas")->transform(), "BtnDragon" + std::to_string(t), found);
    ASSERT_FALSE(found.empty()) << t;
    ASSERT_TRUE(s.Tap(found[0]));
    s.StepFrames(1);
    std::vector<std::string> awake;
    Named(s.Find("Canvas")->transform(), "BtnAwake", awake);
    for (const auto& p : awake) s.Tap(p);
    s.StepSeconds(5);
  }
  ExpectCountersInRange("after the dragon cave");
  ClearScreens(s);

  // Every hero card of the list: its detail, a level-up, an awakening and an unlock tapped.
  ASSERT_TRUE(s.Tap("Canvas/PointBtnLowerLeft/BtnHero"));
  s.StepSeconds(0.6f);
  std::vector<std::string> cards;
  Named(s.Find("Canvas")->transform(), "Card", cards);
  ASSERT_GE(cards.size(), 5u);
  for (const std::string& card : cards) {
    SCOPED_TRACE(card);
    if (!s.Tap(card)) continue;
    s.StepFrames(1);
    const std::string info = "Canvas/PointHigh/infoHero/BoardInfoHero/";
    s.Tap(info + "TabLevelUp/BtnLevelUp");
    s.Tap("Canvas/PointHigh/infoHero/SystemLevelUp/BtnConfirm");
    s.Tap(info + "TabAwake/BtnAwake");
    s.Tap(info + "TabAwake/BtnAwake");
    s.Tap(info + "TabAwake/BtnUnlock");
    s.StepSeconds(5);
    for (GameObject* panel = s.Find("Canvas/PointHigh/infoAwakeHero"); panel != nullptr;
         panel = s.Find("Canvas/PointHigh/infoAwakeHero")) {
      Destroy(panel);
      s.StepFrames(1);
    }
    s.Tap(info + "BtnClose");
    s.StepFrames(1);
  }
  ExpectCountersInRange("after the hero screens");
  ClearScreens(s);

  // The bag: the colour-5 item sold at the top of the coins.
  ASSERT_TRUE(s.Tap("Canvas/PointBtnLowerLeft/BtnBag"));
  s.StepSeconds(0.6f);
  std::vector<std::string> items;
  Named(s.Find("Canvas")->transform(), "Item900", items);
  ASSERT_FALSE(items.empty());
  ASSERT_TRUE(s.Tap(items[0]));
  ASSERT_TRUE(s.Tap("Canvas/PointMid/systemBag/Board/DetailItem/BtnSell"));
  EXPECT_EQ(GM::totalCoin, kTop);
  ExpectCountersInRange("after the bag");
  ClearScreens(s);

  // A battle won with full coin and gem balances.
  GM::totalCoin = GM::totalGem = kTop;
  GM::stage = 0;
  GM::key_modeStage = 0;
  GM::indexLoading = 2;
  SceneManager::LoadScene(BattlePaths::kLoading);
  ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == BattlePaths::kGamePlay; }, 5));
  s.StepFrames(2);
  auto* ui = FindObjectOfType<UIGamePlayController>();
  ASSERT_NE(ui, nullptr);
  ASSERT_GT(e2ebattle::BuildSoldiers(s, ui, 6), 0);
  ASSERT_TRUE(e2ebattle::FightToTheEnd(s, ui, 600));
  ASSERT_NE(FindObjectOfType<SystemWin>(), nullptr);
  EXPECT_EQ(GM::totalCoin, kTop);
  EXPECT_EQ(GM::totalGem, kTop);
  ExpectCountersInRange("after the win");

  // Saved and loaded again: the same values, nothing left to mend.
  s.Pause();
  s.Restart();
  s.StepFrames(2);
  ExpectCountersInRange("reloaded");
  EXPECT_EQ(GM::totalCoin, kTop);
}

}  // namespace
