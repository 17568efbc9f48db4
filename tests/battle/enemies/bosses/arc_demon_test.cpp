/*
 * Drives one demon through its timed cycle of walking, changing, standing as stone and walking
 * again, and checks each stage against the game clock. The fixture starts the demon; the tests
 * advance time with At, Frame and Seconds, then read the demon's fields, the living fog cells and
 * GameManager::AllEnemies. Times after the change count from the frame in which it was seen to
 * end, so the later checks don't depend on the exact length of the animation.
 */
#include "../forest/forest_support.h"
#include "enemies/bosses/ArcDemon.h"
#include "enemies/fog/FogMagic.h"

using namespace foresttest;

namespace {

class ArcDemonTest : public ForestTest {
 protected:
  void SetUp() override {
    ForestTest::SetUp();
    spawner->listPath = Route(40, -6, -3);  // long: the called enemies walk it for the whole test
    demon = dynamic_cast<ArcDemon*>(Start("ArcDemon", {0, 0, 0}, 5000, 60));
    ASSERT_NE(demon, nullptr);
    demon->movementEnemies->listPointMove = Route(20, 0, 0);
  }
  // The demon stands in AllEnemies too until it is removed, so it is subtracted: a list holding
  // the demon alone gives 0. The count is right only while nothing but the demon's calls adds
  // enemies.
  int Called() const { return static_cast<int>(GameManager::AllEnemies.size()) - (demon->isRemoved ? 0 : 1); }
  std::vector<FogMagic*> Cells() {
    std::vector<FogMagic*> out;
    for (FogMagic* f : gk::FindObjectsOfType<FogMagic>())
      if (!f->gameObject()->IsDestroying()) out.push_back(f);
    return out;
  }

  ArcDemon* demon = nullptr;
};

TEST_F(ArcDemonTest, WalksTenSecondsThenStoneFifteenWithItsCrossAndTwelveCalls) {
  At(9.9f);
  EXPECT_GT(demon->trans->position().x, 1) << "it walks";
  EXPECT_FALSE(demon->isSkill);
  At(10.05f);
  EXPECT_TRUE(demon->isSkill);
  EXPECT_TRUE(demon->stopMove);
  EXPECT_EQ(demon->skeleton->AnimationName(), "change");
  float hp = demon->currentHealth;
  demon->get_hit(100, true, nullptr);
  EXPECT_FLOAT_EQ(demon->currentHealth, hp - 100) << "during its change it can be hurt";
  EXPECT_TRUE(Cells().empty());
  // Taken while stopMove holds the demon still, so it is also the centre of the cross that appears
  // when the change ends.
  gk::Vector3 at = demon->trans->position();

  At(11.1f);
  // Steps one frame at a time to catch the very frame the stone begins; the 12 s bound makes a
  // demon that never turns fail the assertion below instead of looping forever.
  EXPECT_FALSE(demon->isInvincible);
  while (!demon->isInvincible && gk::Time::time - t0 < 12) Frame();
  ASSERT_TRUE(demon->isInvincible);
  const float changed = gk::Time::time - t0;  // "change" has just completed
  EXPECT_NEAR(changed, 11.2f, 2 * kDt);
  EXPECT_EQ(demon->skeleton->AnimationName(), "stone");
  hp = demon->currentHealth;
  demon->get_hit(1e6f, false, nullptr);
  EXPECT_FLOAT_EQ(demon->currentHealth, hp) << "stone";
  ASSERT_EQ(demon->listFog.size(), 22u);
  // +1, -1, +2, -2 ... along the row, then along the column.
  for (size_t k = 0; k < 22; ++k) {
    // Even k lies on the positive side, odd k on the negative. k = 15 gives step 15 / 2 + 1 = 8,
    // so the row reaches 8 each way; k = 21 gives (21 - 16) / 2 + 1 = 3, so the column reaches 3.
    float sign = k % 2 == 0 ? 1.0f : -1.0f;
    float step = static_cast<float>(k < 16 ? k / 2 + 1 : (k - 16) / 2 + 1);
    gk::Vector3 want = k < 16 ? gk::Vector3{at.x + sign * step, at.y, 0} : gk::Vector3{at.x, at.y + sign * step, 0};
    gk::Vector3 got = demon->listFog[k]->transform().position();
    EXPECT_NEAR(got.x, want.x, 1e-4f) << k;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << k;
    EXPECT_FLOAT_EQ(demon->listFog[k]->damage, 60) << "the demon's attack";
    EXPECT_EQ(demon->listFog[k]->typeFog, 2);
  }
  demon->damage = 500;
  EXPECT_FLOAT_EQ(demon->listFog[0]->damage, 60) << "kept when the attack changes later";

  // The calls: one every 2 s from the end of "change", whatever it does meanwhile.
  EXPECT_EQ(Called(), 0);
  At(changed + 2.05f);
  EXPECT_EQ(Called(), 1);
  At(changed + 14.9f);
  EXPECT_TRUE(demon->isInvincible);
  EXPECT_EQ(Cells().size(), 22u);
  At(changed + 15.1f);
  EXPECT_FALSE(demon->isInvincible);
  EXPECT_FALSE(demon->isSkill);
  EXPECT_FALSE(demon->stopMove);
  Frame();
  EXPECT_TRUE(Cells().empty()) << "the cells go with the stone";
  // The stone ended at 15 s, so the last calls come while it walks: eleven by 22 s, the twelfth at
  // 12 * 2 = 24 s.
  At(changed + 23.95f);
  EXPECT_EQ(Called(), 11);
  At(changed + 24.1f);
  EXPECT_EQ(Called(), 12) << "the twelfth 24 s after the change";
  // A multiset, because ids such as 49 and 52 are called twice; it checks which enemies came and
  // how often, not their order.
  std::multiset<int> ids;
  for (auto& r : GameManager::AllEnemies)
    if (auto* e = r ? r->GetComponent<EnemiesController>() : nullptr; e != nullptr && e != demon) ids.insert(e->id);
  EXPECT_EQ(ids, (std::multiset<int>{44, 45, 46, 49, 49, 52, 52, 45, 46, 51, 48, 44}));
  for (auto& r : GameManager::AllEnemies)
    if (auto* e = r ? r->GetComponent<EnemiesController>() : nullptr; e != nullptr && e != demon)
      EXPECT_EQ(e->movementEnemies->listPointMove.back(), spawner->listPath.back()) << "on path 1";
  At(changed + 24.95f);
  EXPECT_FALSE(demon->isSkill);
  At(changed + 25.05f);
  EXPECT_TRUE(demon->isSkill) << "10 s of walking, then the next change";
}

TEST_F(ArcDemonTest, AKillInItsWalkLeavesNoCellsAndAnEndMidSkillFreesItsHeroes) {
  At(5);
  Kill(demon);
  Frame();
  EXPECT_TRUE(Cells().empty());

  for (int exit = 0; exit < 2; ++exit) {
    SCOPED_TRACE(exit);
    ArcDemon* d = dynamic_cast<ArcDemon*>(Start("ArcDemon", {0, 6 + 4.0f * exit, 0}, 5000, 60));
    // Held in place, the demon puts its second cell to the right, at x = 2, exactly on the hero.
    d->stopMove = true;
    HeroesController* hero = Hero({2, 6 + 4.0f * exit, 0});
    At(11.4f);
    ASSERT_TRUE(d->isInvincible);
    Frame();
    ASSERT_TRUE(hero->isShake) << "a cell of the cross holds it";
    int called = static_cast<int>(GameManager::AllEnemies.size());
    if (exit == 0) {
      d->Death(true);  // removed mid-skill as a kill would
    } else {
      d->DeathDestroy(false);
    }
    EXPECT_FALSE(hero->isShake) << "its cells release their heroes";
    Frame();
    EXPECT_TRUE(Cells().empty());
    // Ten seconds would bring about five more calls at one every 2 s; the list must instead be one
    // shorter, by the demon itself.
    Seconds(10);
    EXPECT_EQ(static_cast<int>(GameManager::AllEnemies.size()), called - 1) << "its calls end with it";
  }
}

}  // namespace
