// The dragon cave: the panel of a dragon, hatching and stars against their prices, feeding up to the
// level cap, the battle dragon's marker, the awakening show at a fixed frame time, and taps that
// arrive twice.
#include <gtest/gtest.h>

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "tests/menu/smith/smith_support.h"

namespace smithtest {
namespace {

using gk::Engine;

// Drives the cave screen through its own click handlers, then reads back the dragon records, the
// static counters in GameManager and the texts and images on the panel. A test usually sets
// records and counters first, opens the cave with OpenCave, picks a dragon with ShowInfoDragons
// and then taps. The panel's texts are written by the screen's own calls, so a test that changes a
// counter directly has to show the dragon again before it reads a price. A successful awakening
// also puts a SystemAwakeHero overlay on the hub, and tests that need the overlay gone step the
// engine until it ends.
class DragonCaveTest : public SmithTest {
 protected:
  void SetUp() override {
    SmithTest::SetUp();
    GameManager::totalStoneCraft = 0;
    // The records are static and outlive a test, so values left by one would leak into the next.
    // Type 0 starts as the only hatched dragon and the other types are eggs.
    for (auto& d : DataController::ListDragonInfo) {
      d->star = d->soul = d->level = d->exp = 0;
      d->isUnlock = d->type == 0 ? 1 : 0;
    }
  }
  static std::shared_ptr<DragonInfo> Dragon(int type) { return DataController::GetInfoDragonByType(type); }
  // Sets the counters to exactly the row for the dragon's current star, overwriting what was there
  // instead of adding to it. The star indexes the table directly, so it must be 0 to 3. At star 0
  // with coinsShort 1 this leaves 2 souls, 3 stones, 5 books and 7999 coins, so coins are the one
  // thing missing.
  static void GivePrice(const DragonInfo& d, int coinsShort = 0) {
    const auto& p = GameManager::DataPriceAwakeEgg[d.star];
    Dragon(d.type)->soul = p[0];
    GameManager::totalStoneCraft = p[1];
    GameManager::totalBookSkills = p[2];
    GameManager::totalCoin = p[3] - coinsShort;
  }
  // An overlay already marked for destruction can still be found by type, so it is left out of the
  // count.
  static int Overlays() {
    int n = 0;
    for (auto* o : gk::FindObjectsOfType<SystemAwakeHero>()) n += o->gameObject()->IsDestroying() ? 0 : 1;
    return n;
  }
  static void Wait(float seconds) { Engine::StepSeconds(seconds); }
};

TEST_F(DragonCaveTest, StarPricesAndTheCaveConstants) {
  // Each row is the price of leaving that star, in the order GivePrice reads it: souls, stones,
  // books, coins.
  const std::vector<std::vector<int>> rows = {{2, 3, 5, 8000}, {3, 5, 8, 15000}, {4, 8, 10, 25000}, {5, 10, 15, 50000}};
  EXPECT_EQ(GameManager::DataPriceAwakeEgg, rows);
  SystemDragonCave c;
  EXPECT_EQ(c.maxStarsDragon, (std::array<int, 5>{2, 4, 4, 4, 4}));
  // The star each skill slot needs: slots 0 to 2 are open from the start, slot 3 needs one star,
  // slot 4 two and slot 5 three.
  EXPECT_EQ(c.conditionUnlockSkill, (std::array<int, 6>{0, 0, 0, 1, 2, 3}));
  struct Case {
    int type, cap, skills;
  };
  for (Case k : {Case{0, 60, 4}, Case{1, 100, 6}, Case{4, 100, 6}}) {
    EXPECT_EQ(c.LevelCap(k.type), k.cap) << k.type;
    EXPECT_EQ(c.SkillCount(k.type), k.skills) << k.type;
  }
  // The need grows by 350 a level from 3250, so level 1 asks 3600 and level 59 asks 3250 + 20650 =
  // 23900.
  EXPECT_EQ(c.NeedExp(0), 3250);
  EXPECT_EQ(c.NeedExp(1), 3600);
  EXPECT_EQ(c.NeedExp(59), 3250 + 350 * 59);
}

TEST_F(DragonCaveTest, EveryStarUpTakesItsWholeRowAndOneCoinShortTakesNothing) {
  CountMissions();
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  auto frost = Dragon(1);
  frost->isUnlock = 1;
  s->ShowInfoDragons(1);
  for (int star = 0; star < 4; ++star) {
    SCOPED_TRACE("from star " + std::to_string(star));
    // The failing tap comes first in each pass: with a single coin missing, a payment that took
    // materials before checking the coins would show up in the counts below.
    GivePrice(*frost, 1);
    s->OnclickAwake();
    EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
    EXPECT_EQ(frost->star, star);
    EXPECT_EQ(frost->soul, GameManager::DataPriceAwakeEgg[star][0]);
    EXPECT_EQ(GameManager::totalStoneCraft, GameManager::DataPriceAwakeEgg[star][1]);
    EXPECT_EQ(GameManager::totalCoin, GameManager::DataPriceAwakeEgg[star][3] - 1);
    GivePrice(*frost);
    // GivePrice writes the counters behind the panel's back, so the dragon is shown again to
    // refresh the price texts. What is held equals what is asked, which gives "2/2" at star 0.
    s->ShowInfoDragons(1);
    EXPECT_EQ(s->textPriceMaterial[0]->text, std::to_string(frost->soul) + "/" + std::to_string(frost->soul));
    s->OnclickAwake();
    s->OnclickAwake();  // a queued tap while the show plays
    EXPECT_EQ(frost->star, star + 1);
    // The counters held exactly one row, so a full payment leaves nothing in any of the four.
    EXPECT_EQ(frost->soul + GameManager::totalStoneCraft + GameManager::totalBookSkills + GameManager::totalCoin, 0);
    // The mission moves once per star gained: neither the refused tap nor the queued one counts.
    EXPECT_EQ(Mission("MissionSystem", 4), star + 1);
    EXPECT_EQ(Overlays(), 1);
    // Five seconds outlast the show, so the single overlay counted in the next pass is a new one.
    Wait(5);
    EXPECT_EQ(Overlays(), 0);
  }
  // At four stars the button keeps its text and answers with the toast.
  frost->soul = 99;
  // More than any row asks, so the toast can come only from the star cap and not from a shortage.
  GameManager::totalStoneCraft = GameManager::totalBookSkills = GameManager::totalCoin = 99999;
  s->OnclickAwake();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_MaxLevelDragons"));
  EXPECT_EQ(frost->star, 4);
  EXPECT_EQ(s->textAwake->text, Term("UIText/Main_Button_Awake"));
  // The table ends at the row for star 3, so a dragon with four stars has no price to print.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s->textPriceMaterial[i]->text, "") << i;
}

TEST_F(DragonCaveTest, AnEggHatchesForOneSoulAndWithoutOneShowsTheToast) {
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  auto fire = Dragon(3);
  s->ShowInfoDragons(3);
  EXPECT_EQ(s->textAwake->text, Term("UIText/Main_Button_Unlock"));
  // An egg is drawn grey and cannot be chosen for battle, so the select button is hidden as well.
  EXPECT_TRUE(s->skeletonGraphic->IsGrey());
  EXPECT_FALSE(Shown(s->btnSelect));
  EXPECT_EQ(s->textPriceMaterial[0]->text, "0/1");
  // Hatching is priced in souls alone, so the other three material cells are hidden until the
  // dragon is out.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(Shown(s->materialAwake[i])) << i;
  EXPECT_EQ(SpritePath(s->imgEgg.Get()), "IconMaterial/dragonIconEgg3");
  s->OnclickAwake();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
  EXPECT_EQ(fire->isUnlock, 0);
  fire->soul = 1;
  // Plenty of coins are given so that the unchanged total further down proves hatching costs none.
  GameManager::totalCoin = 99999;
  s->OnclickAwake();
  s->OnclickAwake();  // queued: the show plays, nothing more happens
  EXPECT_EQ(fire->isUnlock, 1);
  // Hatching is not a star up: the dragon comes out at star 0 and still has the whole table to
  // pay.
  EXPECT_EQ(fire->star, 0);
  EXPECT_EQ(fire->soul, 0);
  EXPECT_EQ(GameManager::totalCoin, 99999);
  ASSERT_EQ(Overlays(), 1);
  SystemAwakeHero* o = gk::FindObjectsOfType<SystemAwakeHero>()[0];
  // The overlay begins with the look before the change, still grey, while the panel behind it has
  // already switched to the hatched dragon.
  EXPECT_TRUE(o->skeleton->IsGrey());
  EXPECT_EQ(o->transform().parent(), hub_->PointHigh());
  EXPECT_FALSE(s->skeletonGraphic->IsGrey());
  EXPECT_EQ(s->textAwake->text, Term("UIText/Main_Button_Awake"));
  EXPECT_TRUE(Shown(s->btnSelect));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(s->materialAwake[i])) << i;
  // The panel has moved from the egg's price to the first awakening row, whose coin part is 8000.
  EXPECT_EQ(s->textPriceMaterial[3]->text, "8000");
}

TEST_F(DragonCaveTest, TheShowOfARaisedStarSwitchesItsIdleAtTheFlashAndEndsAtFourPointEight) {
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  auto white = Dragon(0);
  // The idle clip depends on the star: one star plays "M_idle", two play "L_idle", and a dragon
  // without stars plays plain "idle".
  white->star = 1;
  s->ShowInfoDragons(0);
  EXPECT_EQ(s->skeletonGraphic->AnimationName(), "M_idle");
  GivePrice(*white);
  s->OnclickAwake();
  EXPECT_EQ(white->star, 2);
  // The panel takes the new clip at the tap, whereas the overlay keeps the old one until its
  // flash.
  EXPECT_EQ(s->skeletonGraphic->AnimationName(), "L_idle");
  ASSERT_EQ(Overlays(), 1);
  SystemAwakeHero* o = gk::FindObjectsOfType<SystemAwakeHero>()[0];
  // The Ref reads as null once the object is destroyed. The raw pointer o does not, so it may be
  // used only while go is still set.
  gk::Ref<gk::GameObject> go(o->gameObject());
  EXPECT_EQ(o->skeleton->skeletonDataName, "SkeletonDragon/Dragon0");
  EXPECT_FALSE(o->skeleton->IsGrey());
  struct Step {
    float at;
    const char* clip;
    bool alive;
  };
  // The samples lie 0.05 seconds either side of the two moments that matter: the clip change at
  // 3.5 and the end at 4.8.
  const Step steps[] = {{0.5f, "M_idle", true}, {3.45f, "M_idle", true}, {3.55f, "L_idle", true}, {4.75f, "L_idle", true},
                        {4.85f, "", false}};
  float t = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE("at " + std::to_string(st.at));
    // The times in the table count from the start of the show, so each pass waits only for the
    // difference: 0.5, then 2.95, 0.1, 1.2 and 0.1.
    Wait(st.at - t);
    t = st.at;
    if (!st.alive) {
      // One more frame lets a destruction requested during the last step finish before the
      // reference is read.
      Engine::StepFrames(1);
      EXPECT_EQ(go.Get(), nullptr);
      continue;
    }
    ASSERT_NE(go.Get(), nullptr);
    EXPECT_EQ(o->skeleton->AnimationName(), st.clip);
  }
  // The white dragon stops at two stars.
  GivePrice(*white);
  // GivePrice has just supplied the full row for star 2, so the refusal comes from this type's own
  // cap and not from an empty purse.
  s->OnclickAwake();
  EXPECT_EQ(white->star, 2);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_MaxLevelDragons"));
}

TEST_F(DragonCaveTest, StarsAndSkillLocksFollowTheStarsOfTheType) {
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  struct Case {
    int type, star, unlocked;
    int stars;          // star images shown
    int skills;         // skills on the board
    int locked;         // of them locked
  };
  // The image count is the type's star cap plus one, three for type 0 and five for the others.
  // Locks follow the star each slot needs: type 2 at one star has slots 4 and 5 locked, which
  // makes two. The last case is an egg, where all six are locked whatever the star.
  const Case cases[] = {{0, 2, 1, 3, 4, 0}, {0, 0, 1, 3, 4, 1}, {1, 4, 1, 5, 6, 0}, {1, 0, 1, 5, 6, 3},
                        {2, 1, 1, 5, 6, 2}, {3, 3, 1, 5, 6, 0}, {4, 0, 0, 5, 6, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE("type " + std::to_string(k.type) + " star " + std::to_string(k.star));
    auto d = Dragon(k.type);
    d->star = k.star;
    d->isUnlock = k.unlocked;
    s->ShowInfoDragons(k.type);
    int stars = 0, filled = 0, skills = 0, locked = 0;
    for (int j = 0; j < 5; ++j) {
      if (!s->imgStars[j]->gameObject()->activeSelf()) continue;
      ++stars;
      // The first of spriteStars is the filled image, so this counts the lit stars among those
      // shown.
      filled += SpritePath(s->imgStars[j].Get()) == s->spriteStars[0] ? 1 : 0;
    }
    for (int j = 0; j < 6; ++j) {
      if (!Shown(s->allSkills[j])) continue;
      ++skills;
      locked += Shown(s->lockSkills[j]) ? 1 : 0;
      EXPECT_EQ(SpritePath(s->imgSkillBig[j].Get()), "IconSkillDragon/IconSkill" + std::to_string(k.type) + "_" + std::to_string(j));
      EXPECT_EQ(s->textNameSkill[j]->text, Term("Dragon/Name_Skill" + std::to_string(k.type) + "_" + std::to_string(j)));
      // An egg's skill icons are grey. A locked skill of a hatched dragon keeps its colour and has
      // only the lock over it.
      EXPECT_EQ(s->imgSkillBig[j]->IsGrey(), k.unlocked == 0);
    }
    EXPECT_EQ(stars, k.stars);
    // One star is lit even at star 0, so the count runs one ahead of the stored value.
    EXPECT_EQ(filled, k.star + 1);
    EXPECT_EQ(skills, k.skills);
    EXPECT_EQ(locked, k.locked);
    // Eggs are left out because their locks do not depend on the star.
    if (k.unlocked == 1) {
      EXPECT_EQ(Shown(s->lockSkills[3]), k.star < 1);
      EXPECT_EQ(Shown(s->lockSkills[0]), false);
    }
  }
  s->OnclickSkillDragon();
  EXPECT_TRUE(Shown(s->boardSkills));
  s->OnclickCloseSkillDragon();
  EXPECT_FALSE(Shown(s->boardSkills));
}

TEST_F(DragonCaveTest, TheNameStatsAndExperienceOfTheShownDragon) {
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  // The details stay hidden until a dragon is picked, so opening the cave alone shows none.
  EXPECT_FALSE(Shown(s->info));
  auto white = Dragon(0);
  white->level = 3;
  white->exp = 1000;
  s->ShowInfoDragons(0);
  EXPECT_TRUE(Shown(s->info));
  EXPECT_EQ(s->textNameDragon->text, Term("Dragon/Name_Dragon_0") + "\n" + Term("UIText/Attribute_Level") + " 3");
  // Level 3 needs 3250 + 3 * 350 = 4300, and the bar is filled to the same fraction.
  EXPECT_EQ(s->textExpLevel->text, "1000/4300");
  EXPECT_FLOAT_EQ(s->clipExpLevel->fillAmount, 1000.0f / 4300.0f);
  auto stat = DataController::GetStatDragonByType(0, 0);
  ASSERT_NE(stat, nullptr);
  // The growth per level is added before the cut to a whole number. Rounding each part first could
  // give a different figure.
  EXPECT_EQ(s->textStat[0]->text, std::to_string(static_cast<int>(stat->attack + stat->iattack * 3)));
  EXPECT_EQ(s->textStat[3]->text, std::to_string(static_cast<int>(stat->attackspeed)) + "%");
  EXPECT_EQ(s->skeletonGraphic->skeletonDataName, "SkeletonDragon/Dragon0");
  EXPECT_EQ(s->skeletonGraphic->AnimationName(), "idle");
}

TEST_F(DragonCaveTest, FeedingElevenLevelUpMaterialsAtLevelZeroGivesLevelOneAndFifty) {
  // The two counters become cells named by group and index: materialClass[2] is "Material0_2" and
  // materialLevelUp[5] is "Material1_5". One piece of the first gives 60 experience and one of the
  // second gives 300.
  GameManager::materialClass[2] = 4;
  GameManager::materialLevelUp[5] = 11;
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  s->ShowInfoDragons(0);
  s->OnclickEatMaterial();
  EatMaterialDragon* eat = s->eatMaterialDragon.Get();
  ASSERT_TRUE(eat->gameObject()->activeSelf());
  EXPECT_EQ(Cells(eat->contentMaterial), (std::vector<std::string>{"Material0_2", "Material1_5"}));
  // Off until a stack is picked.
  eat->OnclickAddNumber();
  eat->OnclickLevelUp();
  EXPECT_EQ(GameManager::materialLevelUp[5], 11);
  EXPECT_TRUE(eat->gameObject()->activeSelf());
  CellNamed<MaterialBag>(eat->contentMaterial, "Material0_2")->OnclickMyseft();
  EXPECT_EQ(eat->textPointExp->text, "60");
  // Picking another stack replaces the first pick, and the count starts at one piece.
  CellNamed<MaterialBag>(eat->contentMaterial, "Material1_5")->OnclickMyseft();
  EXPECT_EQ(eat->countMaterial, 1);
  EXPECT_TRUE(eat->detailMaterial->gameObject()->activeSelf());
  EXPECT_EQ(eat->textPointExp->text, "300");
  // The count does not drop below one while a stack is picked.
  eat->OnclickMinusNumber();
  EXPECT_EQ(eat->countMaterial, 1);
  // Fifteen taps from 1 would reach 16, but the count stops at the 11 pieces held.
  for (int i = 0; i < 15; ++i) eat->OnclickAddNumber();
  EXPECT_EQ(eat->countMaterial, 11);
  EXPECT_EQ(eat->textCountMaterial->text, "11");
  EXPECT_EQ(eat->textPointExp->text, "3300");
  eat->OnclickLevelUp();
  eat->OnclickLevelUp();  // a queued tap on the closed panel
  auto white = Dragon(0);
  // Eleven pieces give 3300 experience. Level 0 takes 3250 of it, which leaves level 1 with 50.
  EXPECT_EQ(white->level, 1);
  EXPECT_EQ(white->exp, 50);
  EXPECT_EQ(GameManager::materialLevelUp[5], 0);
  // The stack picked first and then dropped has not been spent.
  EXPECT_EQ(GameManager::materialClass[2], 4);
  EXPECT_FALSE(eat->gameObject()->activeSelf());
  EXPECT_EQ(s->textExpLevel->text, "50/3600");
  EXPECT_EQ(s->textNameDragon->text, Term("Dragon/Name_Dragon_0") + "\n" + Term("UIText/Attribute_Level") + " 1");
  // Reopened: a fresh list without the eaten stack, nothing picked.
  s->OnclickEatMaterial();
  EXPECT_EQ(Cells(eat->contentMaterial), std::vector<std::string>{"Material0_2"});
  // A pick kept from the last visit would point at a cell of the old list.
  EXPECT_EQ(eat->materialBag.Get(), nullptr);
}

TEST_F(DragonCaveTest, ALargeFeedStopsAtTheCapKeepingTheSurplusAndTheCountStaysInTheLiveStack) {
  GameManager::materialLevelUp[0] = 400;
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  auto white = Dragon(0);
  white->level = 59;
  s->ShowInfoDragons(0);
  s->OnclickEatMaterial();
  EatMaterialDragon* eat = s->eatMaterialDragon.Get();
  CellNamed<MaterialBag>(eat->contentMaterial, "Material1_0")->OnclickMyseft();
  // The pick itself counts as one piece, so 399 taps reach the full 400.
  for (int i = 0; i < 399; ++i) eat->OnclickAddNumber();
  EXPECT_EQ(eat->countMaterial, 400);
  // Part of the stack is spent elsewhere before the feed: only what is held is fed.
  GameManager::materialLevelUp[0] = 100;
  eat->OnclickLevelUp();
  EXPECT_EQ(GameManager::materialLevelUp[0], 0);
  EXPECT_EQ(white->level, 60);
  // The 100 pieces give 30000. Going from level 59 to 60 costs 23900, and the remaining 6100 stays
  // on the dragon although it is at its cap.
  EXPECT_EQ(white->exp, 100 * 300 - (3250 + 350 * 59));
  EXPECT_EQ(s->textExpLevel->text, std::to_string(white->exp) + "/" + std::to_string(3250 + 350 * 60));
  // At the cap the panel does not open.
  GameManager::materialLevelUp[0] = 5;
  s->OnclickEatMaterial();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_MaxLevelDragons"));
  EXPECT_FALSE(eat->gameObject()->activeSelf());
}

TEST_F(DragonCaveTest, AnEmptyBagGivesAnEmptyList) {
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  s->ShowInfoDragons(0);
  s->OnclickEatMaterial();
  EXPECT_TRUE(Cells(s->eatMaterialDragon->contentMaterial).empty());
  // With nothing to pick, the feed tap has to do nothing instead of reading a missing stack.
  s->eatMaterialDragon->OnclickLevelUp();
  EXPECT_EQ(Dragon(0)->exp, 0);
}

TEST_F(DragonCaveTest, TheSelectButtonAndTheMarkerFollowTheBattleDragon) {
  Dragon(1)->isUnlock = 1;
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  // The marker is moved by changing its parent to the spot of the battle dragon, which is type 0
  // here. Its offset from that spot is fixed.
  EXPECT_EQ(s->selectDragon->transform().parent(), &s->posDragon[0]->transform());
  EXPECT_EQ(s->selectDragon->GetComponent<gk::RectTransform>()->anchoredPosition, (gk::Vector2{0, -4}));
  s->ShowInfoDragons(0);
  EXPECT_FALSE(Shown(s->btnSelect));  // the battle dragon
  s->ShowInfoDragons(2);
  EXPECT_FALSE(Shown(s->btnSelect));  // an egg
  // The handler is called although its button is hidden, so it has to refuse an egg by itself.
  s->OnclickSelect();
  EXPECT_EQ(GameManager::idDragonBattle, 0);
  s->ShowInfoDragons(1);
  ASSERT_TRUE(Shown(s->btnSelect));
  s->OnclickSelect();
  EXPECT_EQ(GameManager::idDragonBattle, 1);
  EXPECT_EQ(s->selectDragon->transform().parent(), &s->posDragon[1]->transform());
  // The dragon just chosen is now the battle dragon, so its select button disappears at once.
  EXPECT_FALSE(Shown(s->btnSelect));
}

TEST_F(DragonCaveTest, ABattleDragonOutsideTheTypesMarksDragonZeroAndKeepsItsValue) {
  // Set before the cave opens, because the marker is placed during opening. There are five types,
  // 0 to 4.
  GameManager::idDragonBattle = 7;
  gk::LogCapture log;
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 1);
  EXPECT_EQ(s->selectDragon->transform().parent(), &s->posDragon[0]->transform());
  EXPECT_EQ(GameManager::idDragonBattle, 7);
}

TEST_F(DragonCaveTest, ADragonOfADamagedStarIsShownWithoutAPriceAndPaysNothing) {
  // Below the price table as above it: the panel reads no row, the awaken tap takes nothing.
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  // The values cover one step past each end and both ends of int. The lowest is written as a
  // subtraction because 2147483648 does not fit an int literal.
  for (int star : {-1, -2147483647 - 1, 5, 2147483647}) {
    SCOPED_TRACE("star " + std::to_string(star));
    auto frost = Dragon(1);
    frost->isUnlock = 1;
    frost->star = star;
    frost->soul = 1000;
    // More than any row asks, so a refusal cannot be blamed on missing material.
    GameManager::totalStoneCraft = GameManager::totalBookSkills = 1000;
    GameManager::totalCoin = 1000000;
    s->ShowInfoDragons(1);
    for (const auto& t : s->textPriceMaterial) EXPECT_EQ(t->text, "");
    s->OnclickAwake();
    EXPECT_EQ(frost->star, star);
    EXPECT_EQ(frost->soul, 1000);
    EXPECT_EQ(GameManager::totalCoin, 1000000);
  }
}

TEST_F(DragonCaveTest, FeedingAtTheTopOfTheCountersNeitherWrapsNorPassesTheCap) {
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  auto white = Dragon(0);
  white->level = 59;
  // Adding 1000 to this would pass the largest int, and signed overflow is undefined. The stored
  // experience would also pay for far more than one level, so the cap is what stops it at 60.
  white->exp = 2147483647 - 10;
  s->ShowInfoDragons(0);
  s->EatExp(1000);
  EXPECT_EQ(white->level, 60);
  // Only the sign is checked: the surplus may be any amount that has not wrapped.
  EXPECT_GE(white->exp, 0);
  // At this level 350 times the level does not fit an int, so the need stays at the largest value.
  EXPECT_EQ(s->NeedExp(2147483647), 2147483647);
}

TEST_F(DragonCaveTest, TheScreenSlidesInAndOutAndItsTemplateIsComplete) {
  gk::LogCapture log;
  SystemDragonCave* s = OpenCave();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->board->anchoredPosition.x, 0.0f);
  // Terms the code sets at run time are listed by hand, since the template's own TermText
  // components do not carry them. Those are added next, inactive children included.
  std::set<std::string> terms = {"Notification/Notifice_MaxLevelDragons", "Notification/Notifice_DontHaveMaterial",
                                 "UIText/Main_Button_Awake", "UIText/Main_Button_Unlock", "UIText/Attribute_Level"};
  for (auto* t : s->gameObject()->GetComponentsInChildren<TermText>(true)) terms.insert(t->term);
  for (int t = 0; t < 5; ++t) {
    terms.insert("Dragon/Name_Dragon_" + std::to_string(t));
    for (int j = 0; j < s->SkillCount(t); ++j) {
      terms.insert("Dragon/Name_Skill" + std::to_string(t) + "_" + std::to_string(j));
      terms.insert("Dragon/Des_Skill" + std::to_string(t) + "_" + std::to_string(j));
    }
    // Showing each type also runs its loading of names, icons and skeleton under the log capture,
    // so an error there fails the count below.
    s->ShowInfoDragons(t);
  }
  for (auto* img : s->gameObject()->GetComponentsInChildren<gk::Image>(true))
    if (img->sprite != nullptr) EXPECT_NE(gk::SpriteCatalogue::Match(img->sprite->path), nullptr) << img->sprite->path;
  for (const std::string& lang : {"English", "Vietnamese"}) {
    gk::Localization::SetCurrentLanguage(lang);
    for (const std::string& t : terms) EXPECT_TRUE(gk::Localization::HasTerm(t)) << lang << " " << t;
  }
  // The language is shared state, so it goes back to English before the screen is closed and other
  // tests run.
  gk::Localization::SetCurrentLanguage("English");
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  s->OnclickClose();
  // The second tap arrives during the slide out and must not upset the close already under way.
  s->OnclickClose();
  Wait(0.3f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kDragonCave), nullptr);
}

}  // namespace
}  // namespace smithtest
