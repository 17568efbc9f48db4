// The draw panel's cards: the rules of each kind as one seeded table, the per-panel weights, and the
// long-run frequencies against the tables.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>

#include "platform/core/Log.h"
#include "state/currency/MathUtils.h"
#include "tests/economy/summon/summon_support.h"

using namespace gk;
using summontest::SummonTest;

namespace {

// Draws cards on real panels and compares the panel's arrays with what the player's records
// gained. A test sets the player state, optionally seeds Random, calls Draw, then reads both sides
// at once, since Draw steps no frames. Because records and Random are global, the seeded table
// rebuilds the player before each draw, and Done removes a panel before the next one. The last
// test skips whole panels and calls the single-card randomizers thousands of times to compare
// frequencies with the weights.
class SummonDraw : public SummonTest {
 protected:
  InfoSummon* Draw(int kind, int n, bool tutorial = false) {
    GameObject* go = Instantiate(SummonPaths::kInfoSummon, Point());
    auto* p = go->GetComponent<InfoSummon>();
    p->SetNumberSummon(kind, n, nullptr, tutorial);
    return p;
  }
  static void SetTier2Unlocked(int value) {
    for (auto& h : DataController::ListHeroInfo)
      if (h->tier == 2) h->isUnlock = value;
  }
  // Sums over the whole tier, so souls landing on the same hero twice still count as two.
  static int Souls(int tier) {
    int n = 0;
    for (auto& h : DataController::ListHeroInfo)
      if (h->tier == tier) n += h->soul;
    return n;
  }
  static int DragonSouls() {
    int n = 0;
    for (auto& d : DataController::ListDragonInfo) n += d->soul;
    return n;
  }
  // The extra frame lets the destruction finish before another panel is created.
  void Done(InfoSummon* p) {
    Destroy(p->gameObject());
    Engine::StepFrames(1);
  }
};

TEST_F(SummonDraw, EachKindFollowsItsRulesOverManySeeds) {
  // One rule with its own starting state; check runs once per seed, so it must hold for whatever
  // cards come up and not for one particular draw.
  struct Case {
    const char* name;
    std::function<void()> setUp;
    int kind, n;
    bool tutorial;
    std::function<void(InfoSummon&)> check;
  };
  const Case cases[] = {
      {"guaranteed hero, all locked: unlocks it without souls, the rest add one soul", [] { SetTier2Unlocked(0); }, 2, 10, false,
       [](InfoSummon& p) {
         // posIsHero is the slot of the guaranteed card, and it indexes the parallel arrays
         // arrIsHero, arrType and arrTypeInClass.
         const size_t g = static_cast<size_t>(p.posIsHero);
         EXPECT_TRUE(p.arrIsHero[g]);
         EXPECT_TRUE(p.isUnlockHero);
         auto h = DataController::GetInfoHeroByType(p.arrType[g], p.arrTypeInClass[g], 2);
         EXPECT_EQ(p._infoHero, h);
         EXPECT_EQ(h->isUnlock, 1);
         int unlocked = 0;
         for (auto& r : DataController::ListHeroInfo) unlocked += r->tier == 2 && r->isUnlock == 1 ? 1 : 0;
         EXPECT_EQ(unlocked, 1);
         // Ten cards less the unlocking one leave 9 souls.
         EXPECT_EQ(Souls(2), 9) << "one soul from each other card, none from the unlocking one";
       }},
      {"guaranteed hero, all owned: five souls on it", [] { SetTier2Unlocked(1); }, 2, 10, false,
       [](InfoSummon& p) {
         EXPECT_FALSE(p.isUnlockHero);
         // Nine ordinary cards give 9 souls and the guaranteed one gives 5, so 14 in total,
         // wherever they land.
         EXPECT_EQ(Souls(2), 14);
       }},
      {"one card on a locked hero: one soul, still locked", [] { SetTier2Unlocked(0); }, 2, 1, false,
       [](InfoSummon& p) {
         auto h = DataController::GetInfoHeroByType(p.arrType[0], p.arrTypeInClass[0], 2);
         EXPECT_EQ(h->soul, 1);
         EXPECT_EQ(h->isUnlock, 0);
         // A single card carries no guarantee, which is why the hero stays locked even though it
         // gained a soul.
         EXPECT_FALSE(p.arrIsHero[0]);
         EXPECT_EQ(p.idSummon, 0);
       }},
      {"23 stages: no dragon", [] { GameManager::key_stage = 23; }, 2, 10, false,
       [](InfoSummon& p) {
         // Type 6 marks a dragon card, so anything below it is a hero family.
         for (int t : p.arrType) EXPECT_LT(t, 6);
         EXPECT_EQ(DragonSouls(), 0);
       }},
      {"24 stages: at most one dragon, never the guaranteed card", [] { GameManager::key_stage = 24; }, 2, 10, false,
       [](InfoSummon& p) {
         int dragons = 0;
         for (size_t i = 0; i < 10; ++i) dragons += p.arrType[i] == 6 ? 1 : 0;
         EXPECT_LE(dragons, 1);
         EXPECT_NE(p.arrType[static_cast<size_t>(p.posIsHero)], 6);
         EXPECT_EQ(DragonSouls(), dragons);
         // The flag has to agree with the cards, as it records whether this panel already holds
         // its one dragon.
         EXPECT_EQ(p.isHaveDragon, dragons == 1);
       }},
      {"last equipment card: colour 3, never a tool", [] {}, 1, 10, false,
       [](InfoSummon& p) {
         EXPECT_EQ(p.arrColor[9], 3);
         EXPECT_NE(p.arrType[9], 3);
         int items = 0;
         for (size_t i = 0; i < 10; ++i) items += p.arrType[i] != 3 ? 1 : 0;
         // With 3 tools among the ten cards, for example, the bag holds 7 items and countListItem
         // is 7 as well.
         EXPECT_EQ(static_cast<int>(DataController::ItemBags.size()), items) << "tools take no bag place";
         EXPECT_EQ(GameManager::countListItem, items);
       }},
      {"last material card: level-up", [] {}, 0, 10, false, [](InfoSummon& p) { EXPECT_EQ(p.arrType[9], 1); }},
      {"0 stages: level id 0, level-up index 0", [] { GameManager::key_stage = 0; }, 1, 10, false,
       [](InfoSummon& p) {
         // Type 3 is a tool, for which the level id is not checked.
         for (size_t i = 0; i < 10; ++i)
           if (p.arrType[i] != 3) EXPECT_EQ(p.arrLevelID[i], 0);
         EXPECT_EQ(p.keyStage, 0);
       }},
      {"0 stages: every level-up material of index 0", [] { GameManager::key_stage = 0; }, 0, 10, false,
       [](InfoSummon& p) {
         for (size_t i = 0; i < 10; ++i)
           if (p.arrType[i] == 1) EXPECT_EQ(p.arrTypeInClass[i], 0);
       }},
      {"24 stages: level ids 0 or 1", [] { GameManager::key_stage = 24; }, 1, 10, false,
       [](InfoSummon& p) {
         for (size_t i = 0; i < 10; ++i)
           if (p.arrType[i] != 3) EXPECT_LE(p.arrLevelID[i], 1);
       }},
      {"a saved stage past the table: the last map's level ids", [] { GameManager::key_stage = 500; }, 1, 10, false,
       [](InfoSummon& p) {
         // Stage 500 is clamped to index 9, so an oversized saved value still selects a valid row.
         EXPECT_EQ(p.keyStage, 9);
         for (size_t i = 0; i < 10; ++i)
           if (p.arrType[i] != 3 && p.arrType[i] != 2) EXPECT_GE(p.arrLevelID[i], 4);
       }},
      {"tutorial equipment: type 0, class 0, colour 1, unless a tool", [] {}, 1, 1, true,
       [](InfoSummon& p) {
         // Even the tutorial draw may turn up a tool, and the fixed type, class and colour then do
         // not apply.
         if (p.arrType[0] == 3) return;
         EXPECT_EQ(p.arrType[0], 0);
         EXPECT_EQ(p.arrTypeInClass[0], 0);
         EXPECT_EQ(p.arrColor[0], 1);
       }},
      {"tutorial material: class material 0", [] {}, 0, 1, true,
       [](InfoSummon& p) {
         EXPECT_EQ(p.arrType[0], 0);
         EXPECT_EQ(p.arrTypeInClass[0], 0);
         // One material card adds three pieces to the stock, not one.
         EXPECT_EQ(GameManager::materialClass[0], 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(seed);
      // The order matters: the player is rebuilt first, the seed comes next so that the draw
      // starts from a known random state, and setUp goes last because a rebuild would overwrite
      // its values.
      FreshPlayer();
      Random::InitState(seed);
      c.setUp();
      InfoSummon* p = Draw(c.kind, c.n, c.tutorial);
      c.check(*p);
      Done(p);
      // Stops at the first failing seed, whose number is in the trace, instead of repeating the
      // same failure for the rest.
      if (HasFailure()) return;
    }
  }
}

TEST_F(SummonDraw, TheTutorialEquipmentDrawCanYieldATool) {
  bool tool = false;
  for (uint64_t seed = 1; seed <= 200 && !tool; ++seed) {
    Random::InitState(seed);
    // The player is not rebuilt between seeds here, so the stock is copied before each draw and
    // only this draw's tool is measured.
    const std::vector<int> before = GameManager::toolGame;
    InfoSummon* p = Draw(1, 1, true);
    if (p->arrType[0] == 3) {
      tool = true;
      EXPECT_EQ(GameManager::toolGame[static_cast<size_t>(p->arrTypeInClass[0])],
                before[static_cast<size_t>(p->arrTypeInClass[0])] + 1);
    }
    Done(p);
  }
  EXPECT_TRUE(tool);
}

TEST_F(SummonDraw, AdjustedWeightsBelongToThePanelThatMadeThem) {
  DataController::GetInfoTalentByType(0, 0)->isUnlock = 1;
  DataController::GetInfoTalentByType(0, 6)->isUnlock = 1;
  DataController::GetInfoHeroByType(1, 2, 2)->isUnlock = 1;
  InfoSummon* first = Draw(1, 1);
  // Compared with the plain row {70, 22, 6, 2} checked below, the two talents raise the last two
  // colours from 6 to 15 and from 2 to 6.
  EXPECT_EQ(first->pointColorEquipment, (std::vector<float>{70, 22, 15, 6}));
  // Owning hero kind 2 of family 1 lifts its weight from 0.05 to 2, while the same kind in family
  // 0 keeps 0.05.
  EXPECT_FLOAT_EQ(first->pointHero[1][2], 2);
  EXPECT_FLOAT_EQ(first->pointHero[0][2], 0.05f);
  Done(first);

  // Undoing the unlocks before the second panel shows whether the first one changed shared tables:
  // if it had, the raised weights would still be there.
  DataController::GetInfoTalentByType(0, 0)->isUnlock = 0;
  DataController::GetInfoTalentByType(0, 6)->isUnlock = 0;
  DataController::GetInfoHeroByType(1, 2, 2)->isUnlock = 0;
  InfoSummon* second = Draw(1, 1);
  EXPECT_EQ(second->pointColorEquipment, (std::vector<float>{70, 22, 6, 2}));
  EXPECT_FLOAT_EQ(second->pointHero[1][2], 0.05f);
}

TEST_F(SummonDraw, AMissingRecordGrantsNothingAndSaysSo) {
  LogCapture log;
  DataController::ListDragonInfo.clear();
  DataController::ListItemInfo.clear();
  // Only tier 2 is removed, the tier that hero cards are looked up in.
  std::erase_if(DataController::ListHeroInfo, [](auto& h) { return h->tier == 2; });
  InfoSummon* heroes = Draw(2, 10);
  EXPECT_FALSE(heroes->isUnlockHero);
  Done(heroes);
  InfoSummon* items = Draw(1, 10);
  EXPECT_TRUE(DataController::ItemBags.empty());
  EXPECT_EQ(GameManager::countListItem, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no hero record"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no item definition"));
  Done(items);
}

TEST_F(SummonDraw, ALongSeededRunMatchesTheWeightTables) {
  // This material panel is needed just for its weight tables and randomizers; the samples below
  // overwrite slot 0 again and again.
  InfoSummon* p = Draw(0, 1);
  constexpr int kDraws = 20000;
  // Weights need not add up to 100. A weight of 15 in {70, 22, 15, 6} is 15 / 113, about 0.13.
  auto share = [](const std::vector<float>& w, size_t i) { return w[i] / std::accumulate(w.begin(), w.end(), 0.0f); };
  auto check = [&](const char* what, const std::vector<float>& weights, const std::function<int()>& draw) {
    SCOPED_TRACE(what);
    std::vector<int> seen(weights.size(), 0);
    // The drawn index is used unchecked, so each callback must return a value below the size of
    // its weight table.
    for (int k = 0; k < kDraws; ++k) seen[static_cast<size_t>(draw())] += 1;
    for (size_t i = 0; i < weights.size(); ++i)
      EXPECT_NEAR(static_cast<float>(seen[i]) / kDraws, share(weights, i), 0.012f) << i;
  };
  GameManager::key_stage = 0;
  check("families", p->pointType, [&] {
    p->isHaveDragon = false;
    p->RandomHero(0, false);
    return p->arrType[0];
  });
  GameManager::key_stage = 30;
  // Stage 30 is past the 24 needed for dragons, so the second weight table applies.
  check("families with the dragon", p->pointTypeHaveDragon, [&] {
    // A panel yields at most one dragon, so the flag is cleared before each sample; otherwise the
    // first dragon would change the odds of all later draws.
    p->isHaveDragon = false;
    p->RandomHero(0, false);
    return p->arrType[0];
  });
  // Samples the row directly, because going through RandomHero would reach family 5 in only part
  // of the draws.
  check("named hero kinds", p->pointHero[5], [&] { return MathUtils::RandomCollectionIndexByChance(p->pointHero[5]); });
  check("material kinds", p->pointTypeMaterial, [&] {
    p->RandomMaterial(0, false);
    return p->arrType[0];
  });
  check("equipment types and tools", p->pointTypeEquipmentHaveTool, [&] {
    p->RandomEquipment(0, false);
    return p->arrType[0];
  });
  // Colours and tools are shares within their own group, so each is divided by its own card count
  // and not by kDraws.
  std::vector<int> colours(4, 0), tools(6, 0);
  int items = 0, toolCards = 0;
  for (int k = 0; k < kDraws; ++k) {
    p->RandomEquipment(0, false);
    if (p->arrType[0] == 3) {
      tools[static_cast<size_t>(p->arrTypeInClass[0])] += 1;
      ++toolCards;
    } else {
      colours[static_cast<size_t>(p->arrColor[0])] += 1;
      ++items;
    }
  }
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(static_cast<float>(colours[i]) / items, share(p->pointColorEquipment, i), 0.012f) << "colour " << i;
  // The tolerance is wider because tools are only part of the 20000 cards, and a smaller sample
  // strays further from its weights.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(static_cast<float>(tools[i]) / toolCards, share(p->pointToolGame, i), 0.03f) << "tool " << i;
}

}  // namespace
