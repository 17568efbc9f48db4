// The slime king at 1/60 s, seeded: its brood every 1.5 s at the left edge, the heal that is 0 in
// the first second and never passes full health, the call within 2.5 and its end, a slime a hero
// taunts, and the brood removed wherever it is when the king goes.
#include "boss_support.h"
#include "enemies/bosses/Slime.h"
#include "enemies/bosses/SlimeKing.h"

using namespace bosstest;

namespace {

class SlimeKingTest : public BossTest {
 protected:
  SlimeKing* King(gk::Vector3 at = {0, 0, 0}) {
    auto* k = dynamic_cast<SlimeKing*>(Kind("SlimeKing", 10000, 30, at));
    EXPECT_NE(k, nullptr);
    if (k != nullptr) k->movementEnemies->isStatic = true;  // stands where the test puts it
    return k;
  }
  static std::vector<Slime*> Slimes() {
    std::vector<Slime*> out;
    for (auto& r : GameManager::AllEnemies)
      if (gk::GameObject* go = r.Get(); go != nullptr && !go->IsDestroying())
        if (auto* s = go->GetComponent<Slime>(); s != nullptr && !s->isRemoved) out.push_back(s);
    return out;
  }
};

}  // namespace

TEST_F(SlimeKingTest, ASlimeEveryOneAndAHalfSecondsAtTheLeftEdgeWalkingRight) {
  EventLog events;
  SlimeKing* king = King();
  Frame();
  ASSERT_EQ(Slimes().size(), 1u) << "one at once";
  Seconds(1.5f * 4 + kDt);
  std::vector<Slime*> brood = Slimes();
  ASSERT_EQ(brood.size(), 5u);
  for (Slime* s : brood) {
    EXPECT_EQ(s->_slimeKing.Get(), king);
    EXPECT_GT(s->healthMax, 0) << "stats at the wave's level";
    EXPECT_FALSE(s->isBoss);
  }
  // The first slime has walked right from x -7.5..-6 for 6 s.
  float x0 = brood[0]->transform().position().x;
  EXPECT_GT(x0, -7.5f + 6 * 0.6f - 0.05f);
  EXPECT_LT(x0, -6.0f + 6 * 0.6f + 0.05f);
  // A slime killed pays nothing; one past x 6.5 goes without hearts.
  Kill(brood[1]);
  brood[2]->transform().SetPosition({6.6f, 0, 0});
  Frame();
  EXPECT_EQ(events.killGold, (std::vector<bool>{false, false}));
  EXPECT_TRUE(events.hearts.empty());
}

TEST_F(SlimeKingTest, TheCallHealsFourPercentPerArrivalCappedAndZeroInTheFirstSecond) {
  SlimeKing* king = King({-5, 0, 0});
  Frame();
  EXPECT_FLOAT_EQ(king->hpPercent, 0);
  king->currentHealth = 5000;
  king->BuffPercentHp();
  EXPECT_FLOAT_EQ(king->currentHealth, 5000) << "nothing in the first second";
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(king->hpPercent, 400);
  king->BuffPercentHp();
  EXPECT_FLOAT_EQ(king->currentHealth, 5400);
  king->currentHealth = 9900;
  king->BuffPercentHp();
  EXPECT_FLOAT_EQ(king->currentHealth, 10000) << "capped at full health";

  // The call at 15 s: slimes within 2.5 come; one farther does not.
  king->currentHealth = 5000;
  Until(static_cast<float>(gk::Time::time) + 14.0f - 1.0f - 0.2f);
  for (Slime* s : Slimes()) s->DeathDestroy(false);
  Frame();
  auto* nearA = dynamic_cast<Slime*>(Kind("Slime", 100, 1, {-3.0f, 0.5f, 0}));
  auto* nearB = dynamic_cast<Slime*>(Kind("Slime", 100, 1, {-5.0f, -2.0f, 0}));
  auto* far = dynamic_cast<Slime*>(Kind("Slime", 100, 1, {-1.0f, 1.5f, 0}));
  for (Slime* s : {nearA, nearB, far}) {
    s->_slimeKing = king;
    s->movementEnemies->isStatic = true;
  }
  gk::Ref<gk::GameObject> a = nearA->gameObject(), b = nearB->gameObject(), f = far->gameObject();
  while (!king->isSkill) Frame();
  ASSERT_EQ(king->listSlime.size(), 2u);
  EXPECT_TRUE(king->stopMove);
  while (!king->isInvincible) Frame();
  EXPECT_EQ(nearA->targetTaunt.Get(), king->gameObject());
  EXPECT_FALSE(far->targetTaunt);
  king->get_hit(3000, true, nullptr);
  EXPECT_FLOAT_EQ(king->currentHealth, 5000) << "invincible while calling";
  Seconds(6);
  EXPECT_FALSE(a) << "arrived and gone";
  EXPECT_FALSE(b);
  EXPECT_TRUE(f) << "not called";
  EXPECT_FLOAT_EQ(king->currentHealth, 5800) << "two arrivals, 4 % each";
  Seconds(9.5f);
  EXPECT_FALSE(king->isSkill);
  EXPECT_FALSE(king->isInvincible);
  EXPECT_FALSE(king->stopMove);
}

TEST_F(SlimeKingTest, ACallEndingStopsTheWalkAndATauntedSlimeHealsAndGoesWithoutStriking) {
  SlimeKing* king = King({0, 0, 0});
  Seconds(2);
  king->currentHealth = 5000;
  // Called from 2.4 away with a slime too slow to arrive before the end.
  auto* slow = dynamic_cast<Slime*>(Kind("Slime", 100, 1, {-2.4f, 0, 0}));
  slow->_slimeKing = king;
  slow->movementEnemies->isStatic = true;
  slow->movementEnemies->speed = slow->movementEnemies->crrSpeed = 0.05f;
  while (!king->isInvincible) Frame();
  EXPECT_EQ(slow->targetTaunt.Get(), king->gameObject());
  while (king->isSkill) Frame();
  EXPECT_FALSE(slow->targetTaunt) << "no longer called";
  gk::Vector3 at = slow->transform().position();
  Seconds(1);
  EXPECT_FLOAT_EQ(slow->transform().position().x, at.x) << "its own mover holds it (static here)";

  HeroesController* hero = Hero({-1.5f, 2, 0});
  auto* taunted = dynamic_cast<Slime*>(Kind("Slime", 100, 1, {-3.5f, 2, 0}));
  taunted->_slimeKing = king;
  taunted->Taunt(hero->gameObject());
  gk::Ref<gk::GameObject> t = taunted->gameObject();
  const float heal = king->hpPercent;
  const float hp = king->currentHealth;
  Seconds(6);
  EXPECT_FALSE(t) << "reached the hero and went";
  EXPECT_FLOAT_EQ(hero->currentHealth, 1000) << "without striking";
  EXPECT_FLOAT_EQ(king->currentHealth, hp + heal);
}

TEST_F(SlimeKingTest, TheKingsDeathClearsItsBroodAnywhereOnTheFieldWithoutGold) {
  EventLog events;
  SlimeKing* king = King({5, 0, 0});
  Seconds(1.5f * 3 + kDt);
  std::vector<Slime*> brood = Slimes();
  ASSERT_EQ(brood.size(), 4u);
  brood[0]->transform().SetPosition({-20, 3, 0});  // far beyond any circle around the king
  std::vector<gk::Ref<gk::GameObject>> refs;
  for (Slime* s : brood) refs.emplace_back(s->gameObject());
  Kill(king);
  Frame();
  for (auto& r : refs) EXPECT_FALSE(r);
  EXPECT_EQ(std::ranges::count(events.killGold, true), 1) << "only the king's own kill pays";
  EXPECT_EQ(events.killGold.size(), 5u);
  Seconds(3);
  EXPECT_TRUE(Slimes().empty()) << "no more slimes";
}
