// The rules of placement that need no scene: refunds, upgrade identities, the melee chain bonus
// and the templates of builds, upgrades and dragons.
#include <gtest/gtest.h>

#include "battle/placement/Placement.h"
#include "heroes/base/HeroesController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"

namespace {

// GameManager keeps its state in statics that outlive a test. Resetting before and after keeps
// earlier tests from leaking in and these cases from leaking out.
class PlacementRules : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

// The two prices differ, so the result shows which field was used. Both ends of the special range
// are tried from inside and outside: 35 and 48 give 70, while 36 and 47 give 42. Once the game has
// started the lower price applies.
TEST_F(PlacementRules, RefundIsTheFormCostBeforeTheFirstWaveOutsideStages36To47) {
  HeroesController hero;
  hero.priceSell = 42;
  hero.priceSellStart = 70;
  struct Case {
    int stage;
    bool started;
    int refund;
  };
  for (Case c : {Case{0, false, 70}, Case{35, false, 70}, Case{36, false, 42}, Case{47, false, 42}, Case{48, false, 70},
                 Case{0, true, 42}, Case{35, true, 42}, Case{48, true, 42}}) {
    GameManager::stage = c.stage;
    GameManager::isStartGame = c.started;
    EXPECT_EQ(placement::Refund(hero), c.refund) << "stage " << c.stage << " started " << c.started;
  }
}

// At level 0 the option becomes the kind, so option 3 gives kind 3 at tier 1. From level 1 on the
// kind stays and the tier rises, whatever the option says. Named heroes (typeBuild 1) keep their
// kind, and the option picks the awakened form: option 1 gives tier 2.
TEST_F(PlacementRules, UpgradeIdentityPicksTheKindAtTierZeroAndKeepsItLater) {
  struct Case {
    int typeBuild, level, typeInClass, option;
    int kind, tier;
  };
  for (Case c : {Case{0, 0, 0, 3, 3, 1}, Case{0, 0, 0, 2, 2, 1}, Case{0, 1, 3, 0, 3, 2}, Case{2, 1, 4, 4, 4, 2},
                 Case{1, 2, 6, 0, 6, 1}, Case{1, 2, 6, 1, 6, 2}}) {
    HeroesController h;
    h.typeBuild = c.typeBuild;
    h.level = c.level;
    h.typeInClass = c.typeInClass;
    placement::Identity next = placement::NextIdentity(h, c.option);
    EXPECT_EQ(next.typeInClass, c.kind);
    EXPECT_EQ(next.tier, c.tier);
  }
}

// Each hero feeds just one of the three sums. Level 0 gives 1 flat; higher levels give 3 percent,
// but 2 percent for 4_1 and 0_2, while 0_4 gives 3 reduction instead of damage.
TEST_F(PlacementRules, EachMemberAddsItsRowOfTheChainBonus) {
  struct Case {
    int typeClass, typeInClass, level;
    float flat, percent, reduction;
  };
  for (Case c : {Case{0, 0, 0, 1, 0, 0}, Case{4, 3, 0, 1, 0, 0}, Case{0, 0, 1, 0, 3, 0}, Case{4, 0, 2, 0, 3, 0},
                 Case{4, 1, 1, 0, 2, 0}, Case{0, 4, 1, 0, 0, 3}, Case{0, 2, 2, 0, 2, 0}}) {
    HeroesController m;
    m.typeClass = c.typeClass;
    m.typeInClass = c.typeInClass;
    m.level = c.level;
    placement::MeleeBonus bonus;
    bonus.Add(m);
    EXPECT_EQ(bonus.flat, c.flat) << c.typeClass << "_" << c.typeInClass << "_" << c.level;
    EXPECT_EQ(bonus.percent, c.percent) << c.typeClass << "_" << c.typeInClass << "_" << c.level;
    EXPECT_EQ(bonus.reduction, c.reduction) << c.typeClass << "_" << c.typeInClass << "_" << c.level;
  }
}

// The second argument of BuildTemplate changes what the first one means: a family for 0, a named
// hero of family 5 for 1, and the family of a kind 4 special build for 2. A dragon kind outside
// the range falls back to the white dragon and drops its stars too, so (7, 5) gives WhiteDragon0.
TEST_F(PlacementRules, TemplatesOfBuildsUpgradesAndDragons) {
  EXPECT_EQ(placement::BuildTemplate(3, 0), "Heroes/Heroes3_0_0");
  EXPECT_EQ(placement::BuildTemplate(6, 1), "Heroes/Heroes5_6_0");
  EXPECT_EQ(placement::BuildTemplate(0, 2), "Heroes/Heroes0_4_1");
  EXPECT_EQ(placement::BuildTemplate(4, 2), "Heroes/Heroes4_4_1");
  EXPECT_EQ(placement::UpgradeTemplate(0, 2, 4, 2), "Heroes/Heroes0_4_2");
  EXPECT_EQ(placement::UpgradeTemplate(4, 2, 4, 2), "Heroes/Heroes4_4_2");
  EXPECT_EQ(placement::UpgradeTemplate(4, 0, 2, 1), "Heroes/Heroes4_2_1");
  EXPECT_EQ(placement::UpgradeTemplate(5, 1, 3, 2), "Heroes/Heroes5_3_2");
  EXPECT_EQ(placement::DragonTemplate(0, 3), "Dragons/WhiteDragon3");
  EXPECT_EQ(placement::DragonTemplate(4, 1), "Dragons/MagicDragon1");
  EXPECT_EQ(placement::DragonTemplate(7, 5), "Dragons/WhiteDragon0");
  EXPECT_EQ(placement::DragonTemplate(-1, 2), "Dragons/WhiteDragon0");
}

}  // namespace
