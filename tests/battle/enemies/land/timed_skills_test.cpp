/*
 * Runs land enemies whose skills fall due on a clock and looks at the battle just before and just
 * after each due moment. Start() sets an enemy up and makes that moment time 0 for At(), so a
 * second Start() in a test moves the zero and later times count from the newer enemy. Where reach
 * or position matters, stopMove pins the enemy so that distances to the heroes hold. The last test
 * needs no battle: it feeds unit tables to the check for endless shed chains.
 */
#include <set>

#include "battle/effects/FrezzeHeroes.h"
#include "enemies/land/LandKinds.h"
#include "heroes/HeroesPaths.h"
#include "enemies/land/TimedSkills.h"
#include "land_support.h"

using namespace landtest;

namespace {

class TimedSkillTest : public LandTest {
 protected:
  // Battle time of the latest Start(). Enemies set up earlier in the same test keep their own
  // clocks, which At() no longer follows.
  float t0 = 0;
  // Seconds since the kind was set up (its start step runs in the first frame).
  void At(float t) { Until(t0 + t); }
  EnemiesController* Start(const std::string& name, float hp = 1000, float atk = 50, gk::Vector3 at = {0, 0, 0}) {
    EnemiesController* e = Kind(name, hp, atk, at);
    t0 = gk::Time::time;
    Frame();
    return e;
  }
};

TEST_F(TimedSkillTest, AFireMachinePicksAHeroInReachAndHitsItThreeTimesItsAttackAt10s) {
  HeroesController* near = Hero({1.5f, 0, 0}, 1000);
  HeroesController* far = Hero({4, 0, 0}, 1000);
  EventLog log;
  EnemiesController* m = Start("FireMachine", 1000, 40);
  m->stopMove = true;  // keeps the machine where the heroes are measured from
  // The looks at 9.95 and 10.05 s sit a few frames either side of the due moment, so a skill that
  // is early or late by more than that fails.
  At(9.95f);
  EXPECT_FALSE(m->targetOther);
  EXPECT_EQ(log.skills, 0);
  At(10.05f);
  EXPECT_EQ(m->targetOther.Get(), near->gameObject()) << "the only hero within 2.5";
  EXPECT_EQ(log.skills, 1);
  EXPECT_EQ(m->skeleton->AnimationName(), "skill");
  At(11.2f);
  EXPECT_FLOAT_EQ(near->currentHealth, 1000 - 3 * 40);
  EXPECT_FLOAT_EQ(far->currentHealth, 1000);
  EXPECT_FALSE(m->targetOther) << "dropped when the clip ends";
  At(20.5f);
  EXPECT_EQ(log.skills, 2) << "every 10 s";

  // Taunted, it fights in melee and its skill waits.
  EnemiesController* t = Start("FireMachine", 1000, 40, {0, 3, 0});
  HeroesController* taunter = Hero({0.3f, 3, 0}, 1000);
  // The first machine is still in the battle and shares this log. Its next skill is due at 30 s on
  // its own clock, while this part ends at about 20.5 + 7.9 = 28.4 s, so it cannot change the
  // count.
  int before = log.skills;
  t->Taunt(taunter->gameObject());
  At(7.9f);
  EXPECT_EQ(log.skills, before);
  EXPECT_LT(taunter->currentHealth, 1000);
  // 1000 is 25 times 40, so after any number of 40-point hits the health left still divides by 40.
  EXPECT_EQ(static_cast<int>(taunter->currentHealth) % 40, 0) << "plain hits only";
}

TEST_F(TimedSkillTest, AnIceMachineFreezesItsPickAndAWizardWolfFrightensItsFrom8s) {
  // The heroes' ice block and fright mark, as stand-ins.
  gk::Templates::Replace(heroes_paths::kScary, [](gk::GameObject& g) { g.name = "Effect"; });
  gk::Templates::Replace(heroes_paths::kFreezeHeroes, [](gk::GameObject& g) {
    g.tag = "Enemy";
    g.AddComponent<gk::BoxCollider2D>();
    g.AddComponent<FrezzeHeroes>();
  });
  HeroesController* a = Hero({1, 0, 0});
  EnemiesController* ice = Start("IceMachine");
  ice->stopMove = true;
  At(11.2f);
  EXPECT_TRUE(a->isFrezze);
  // A second pair five units up, so the wolf has a hero of its own close by. The times below count
  // from the wolf's Start().
  HeroesController* b = Hero({1, 5, 0});
  EnemiesController* wolf = Start("WizardWolf", 1000, 50, {0, 5, 0});
  wolf->stopMove = true;
  At(7.9f);
  EXPECT_FALSE(b->isShake);
  At(8.1f);
  EXPECT_TRUE(b->isShake) << "frightened";
  EXPECT_FALSE(wolf->targetOther);
}

TEST_F(TimedSkillTest, AKnightWalks5sChargesFor8sAndAChargeDueInCooldownEndsItsCycle) {
  auto* k = dynamic_cast<SkeletonKnight*>(Start("SkeletonKnight"));
  ASSERT_NE(k, nullptr);
  At(4.95f);
  EXPECT_FALSE(k->IsCharging());
  At(5.05f);
  EXPECT_TRUE(k->IsCharging());
  EXPECT_FLOAT_EQ(k->movementEnemies->iSpeed, 4);
  // A call to Run() in mid-charge must leave the charge clip playing.
  k->Run();
  EXPECT_EQ(k->skeleton->AnimationName(), "charge");
  At(13.05f);
  EXPECT_FALSE(k->IsCharging());
  EXPECT_FLOAT_EQ(k->movementEnemies->iSpeed, 1);
  // The charge ran from 5 to 13 s, so after another 5 s of walking the next one falls due at 18 s,
  // inside this cooldown.
  k->isTaunt = true;  // cooling down when the next charge falls due
  At(18.1f);
  EXPECT_FALSE(k->IsCharging());
  k->isTaunt = false;
  At(40);
  EXPECT_FALSE(k->IsCharging()) << "never again";
}

TEST_F(TimedSkillTest, APsykerSummonsAKnightAtOnceAndEvery20s) {
  Start("Psyker");
  // Start() has run a single frame, and the first knight must already be there.
  EXPECT_EQ(Alive("SkeletonKnight").size(), 1u);
  At(19.9f);
  EXPECT_EQ(Alive("SkeletonKnight").size(), 1u);
  At(20.1f);
  EXPECT_EQ(Alive("SkeletonKnight").size(), 2u);
}

TEST_F(TimedSkillTest, ASkeletonKingSetsATrapOnEachOfUpToThreeHeroesInReach) {
  HeroesController* one = Hero({2, 1, 0});
  EnemiesController* king = Start("SkeletonKing");
  king->stopMove = true;
  At(5.1f);
  std::vector<EnemiesController*> traps = Alive("TrapSkeletonKing");
  ASSERT_EQ(traps.size(), 1u);
  EXPECT_FLOAT_EQ(traps[0]->trans->position().x, 2);
  EXPECT_FLOAT_EQ(traps[0]->trans->position().y, 1);
  EXPECT_EQ(traps[0]->id, 3);
  Seconds(1);
  EXPECT_FLOAT_EQ(traps[0]->trans->position().x, 2) << "a decoy stands";
  // The hero and the traps are cleared so that the second round, 20 s after the first, counts its
  // own traps alone.
  gk::Destroy(one->gameObject());
  for (auto* t : traps) t->DeathDestroy(false);

  // Heroes at x = -4, -2, 0, 2 and 4. A trap stands exactly where its hero does, so three
  // different x values mean that no hero was picked twice.
  for (int i = 0; i < 5; ++i) Hero({-4.0f + 2 * i, 3, 0});
  At(25.1f);
  traps = Alive("TrapSkeletonKing");
  ASSERT_EQ(traps.size(), 3u);
  std::set<float> xs;
  for (auto* t : traps) xs.insert(t->trans->position().x);
  EXPECT_EQ(xs.size(), 3u) << "three different heroes";
}

TEST_F(TimedSkillTest, AGangBossAt40PercentBecomesItsDarkFormAt40PercentWithoutGold) {
  EventLog log;
  EnemiesController* boss = Start("GangBoss", 1000);
  // 400 of 1000 is 40 %. The dark form is compared by percentage because its full health need not
  // be 1000.
  boss->currentHealth = 400;
  At(20.05f);
  EXPECT_TRUE(boss->stopMove);
  EXPECT_EQ(boss->skeleton->AnimationName(), "angry");
  At(21.4f);
  EXPECT_TRUE(Alive("GangBoss").empty());
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  std::vector<EnemiesController*> dark = Alive("GangDark");
  ASSERT_EQ(dark.size(), 1u);
  EXPECT_NEAR(dark[0]->checkPercentHp(), 40, 0.01);
  At(60);
  EXPECT_EQ(Alive("GangDark").size(), 1u) << "the dark form never changes again";

  // Killed while angry: no dark form.
  EnemiesController* other = Start("GangBoss", 1000, 50, {0, 2, 0});
  At(20.5f);
  Kill(other);
  At(22);
  EXPECT_EQ(Alive("GangDark").size(), 1u);
}

TEST_F(TimedSkillTest, ASlashWolfsHowlIsUntauntableAndCostsAHeartAtItsEnd) {
  EventLog log;
  auto* w = dynamic_cast<SlashWolf*>(Start("SlashWolf"));
  ASSERT_NE(w, nullptr);
  float start = -1;
  // The howl starts at a varying moment between 17 and 26 s, so frames are stepped until it is
  // seen. If it does not come by 27 s, start stays -1 and the first assertion fails.
  while (gk::Time::time < t0 + 27 && start < 0) {
    Frame();
    if (w->IsHowling()) start = gk::Time::time - t0;
  }
  ASSERT_GE(start, 17 - 0.05f);
  ASSERT_LE(start, 26 + 0.05f);
  EXPECT_TRUE(w->stopMove);
  HeroesController* hero = Hero({0.3f, 0, 0});
  w->Taunt(hero->gameObject());
  EXPECT_FALSE(w->targetTaunt) << "no taunt during the howl";
  // The howl ends about 0.6 + 8 s after it starts. For a start at 20 s the looks fall at 28.5 s,
  // with no heart lost yet, and at 29.3 s.
  At(start + 0.6f + 7.9f);
  EXPECT_TRUE(log.hearts.empty());
  At(start + 0.6f + 8.7f);
  EXPECT_EQ(log.hearts, std::vector<int>{1});
  EXPECT_FALSE(w->IsHowling());
  EXPECT_FALSE(w->stopMove);

  // One whose howl falls in its taunt cooldown never howls.
  auto* lost = dynamic_cast<SlashWolf*>(Start("SlashWolf", 1000, 50, {0, 3, 0}));
  lost->isTaunt = true;
  // 30 s is past the latest start of 26 s, so the howl's moment has come and gone within the
  // cooldown.
  At(30);
  EXPECT_FALSE(lost->IsHowling());
  EXPECT_EQ(log.hearts.size(), 1u);
}

TEST_F(TimedSkillTest, AYellowSlimeClonesOnceAtItsHealthAndTheCloneClonesLater) {
  EnemiesController* s = Start("SlimeY", 1000);
  s->currentHealth = 600;
  At(14.9f);
  EXPECT_EQ(Alive("SlimeY").size(), 1u);
  At(21.1f);
  std::vector<EnemiesController*> slimes = Alive("SlimeY");
  ASSERT_EQ(slimes.size(), 2u);
  // Alive() returns both slimes, so the clone is the one that is not s.
  EnemiesController* clone = slimes[0] == s ? slimes[1] : slimes[0];
  EXPECT_NEAR(clone->checkPercentHp(), 60, 0.01);
  // Up to 0.5 to either side, with 0.2 allowed for walking since the clone appeared.
  EXPECT_LE(std::abs(clone->trans->position().x - s->trans->position().x), 0.5f + 0.2f);
  // A slime clones between about 15 and 21 s of its life, so the clone makes its own between 30
  // and 42 s. At 35 s there may be two or three slimes, at 43 s exactly three.
  At(35);
  EXPECT_LE(Alive("SlimeY").size(), 3u) << "the first one never clones again";
  At(43);
  EXPECT_EQ(Alive("SlimeY").size(), 3u) << "its clone did, once";

  EnemiesController* king = Start("SlimeKingY", 1000, 50, {0, 4, 0});
  size_t before = Alive("SlimeY").size();
  At(10.1f);
  EXPECT_EQ(Alive("SlimeY").size(), before + 3);
  (void)king;
}

TEST_F(TimedSkillTest, AMarquisStrikesARandomHeroInReachEvery15sAndShedsItsWolf) {
  HeroesController* hero = Hero({3, 0, 0}, 1000);
  EnemiesController* m = Start("Marquis", 1000, 60);
  m->stopMove = true;
  At(10.9f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 940);
  // Looks 15 s apart meet the same point of each cycle: one strike of 60 leaves 940, two leave
  // 880.
  At(25.9f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 880);
  gk::Destroy(hero->gameObject());
  At(40.9f);
  EXPECT_FALSE(m->targetOther) << "nobody in reach: it swings at nothing";
  EventLog log;
  Kill(m);
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  EXPECT_EQ(Alive("WolfMarquis").size(), 1u);
}

// [SECTION] The shed chains

TEST(ShedChains, TheShippedTablesEndEveryChainAndACycleIsReported) {
  std::vector<UnitTable> tables;
  for (const std::string& t : enemy_units::EnemyTables()) tables.push_back(UnitTable::Load(t));
  std::vector<const UnitRow*> rows;
  // Pointers are taken once the last table is in place, as a growing vector may move its elements.
  // The tables must outlive rows.
  for (const UnitTable& t : tables)
    for (const UnitRow& r : t.rows) rows.push_back(&r);
  ASSERT_GT(rows.size(), 90u);
  EXPECT_EQ(land_kinds::ValidateShedChains(rows), std::vector<std::string>{});

  // SkeletonSword and Officer with type 1 shed their own names, giving two cycles, reported in row
  // order. Exploder with type 0 sheds nothing, and GuardMan ends at Wolf, so neither is reported.
  UnitTable bad = UnitTable::Parse(
      "name,class,type\n*,PlainMelee,0\nSkeletonSword,SkeletonSword,1\nExploder,Exploder,0\n"
      "Officer,Officer,1\nWolf,Wolf,\nGuardMan,GuardMan,\n",
      "units/bad");
  std::vector<const UnitRow*> badRows;
  for (const UnitRow& r : bad.rows) badRows.push_back(&r);
  std::vector<std::string> errors = land_kinds::ValidateShedChains(badRows);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("SkeletonSword -> SkeletonSword"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Officer -> Officer"), std::string::npos) << errors[1];

  // GuardMan sheds a Wolf that this table does not list, which must be reported as well.
  UnitTable open = UnitTable::Parse("name,class,type\n*,PlainMelee,0\nGuardMan,GuardMan,\n", "units/open");
  std::vector<std::string> missing = land_kinds::ValidateShedChains({&open.rows[0]});
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("without a row"), std::string::npos);
}

}  // namespace
