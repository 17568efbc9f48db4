// Damage intake, knock-out, heals and the timed statuses of a hero.
#include "battle/effects/FreezeCanBreak.h"
#include "state/events/EventKeys.h"
#include "battle/effects/FrezzeHeroes.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/HeroesPaths.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

// The fixture leaves the real hero content unregistered and swaps in small templates, so a status
// can attach its effect, expose it through handles such as effPoison or effScary, and end on
// simulated time alone.
class HeroStatusTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Attached effects as plain objects, the ice blocks with their components.
    for (const char* path : {heroes_paths::kScary, heroes_paths::kMiss, heroes_paths::kMissAll, heroes_paths::kPoison,
                             heroes_paths::kShieldHeal, heroes_paths::kShieldRecover, heroes_paths::kPriestForestBuffHp,
                             heroes_paths::kFreezeBreak})
      gk::Templates::Replace(path, [](gk::GameObject& g) { g.name = "Effect"; });
    // The two ice templates need working components because the thaw comes from the ice itself:
    // the breakable one melts with time, the other counts the hits it takes.
    gk::Templates::Replace(heroes_paths::kFreezeCanBreak, [](gk::GameObject& g) { g.AddComponent<FreezeCanBreak>(); });
    gk::Templates::Replace(heroes_paths::kFreezeHeroes, [](gk::GameObject& g) {
      g.tag = "Enemy";
      g.AddComponent<gk::BoxCollider2D>();
      g.AddComponent<FrezzeHeroes>();
    });
  }
  static int HitTeammates() { return hitTeammate_; }
  // The listener in IntakeTable captures nothing, so the count has to live in a static. It
  // outlives a single case and must be zeroed before each one.
  static inline int hitTeammate_ = 0;
};

// [SECTION] Intake

TEST_F(HeroStatusTest, IntakeTable) {
  // lost is measured against the 200 health each hero starts with, and event says whether
  // kHitTeammate came exactly once.
  struct Case {
    const char* what;
    float armor, reduce, reduceConnect;
    bool shield;
    float hit;
    bool isEffect;
    float lost;
    bool event;
  };
  // Reductions are summed as percentages and held between 0 and 100: 30 + 20 takes 50 off a hit of
  // 100, 70 + 60 = 130 leaves nothing to take, and -50 counts as no reduction. Only the shield
  // also silences the event; a hit reduced to zero is still announced.
  const Case cases[] = {
      {"armour 80 halves a plain hit", 80, 0, 0, false, 100, false, 50, true},
      {"effects ignore armour", 80, 0, 0, false, 100, true, 100, true},
      {"reductions 30 + 20 halve", 0, 30, 20, false, 100, false, 50, true},
      {"a 0.9 hit takes nothing but is announced", 0, 0, 0, false, 0.9f, false, 0, true},
      {"shielded: nothing at all", 0, 0, 0, true, 100, false, 0, false},
      {"a reduction sum of 100 blocks all", 0, 70, 60, false, 100, false, 0, true},
      {"a negative sum never amplifies", 0, -50, 0, false, 100, false, 100, true},
  };
  EventManager::RegisterListener(EventKeys::kHitTeammate, this, "count", [](const EventParam&) { ++hitTeammate_; });
  for (const Case& c : cases) {
    hitTeammate_ = 0;
    // With 200 health the largest loss in the table, 100, stays clear of a knock-out, so the
    // difference in currentHealth is the damage taken.
    ProbeHero* h = Hero({0, 0}, 1, 200);
    h->SetData(200, 10, c.armor, 1);
    h->reduceDmg = c.reduce;
    h->reduceDmgConnect = c.reduceConnect;
    h->isShield = c.shield;
    h->get_hitEnemy(c.hit, c.isEffect, false);
    EXPECT_FLOAT_EQ(200 - h->currentHealth, c.lost) << c.what;
    EXPECT_EQ(hitTeammate_ == 1, c.event) << c.what;
  }
  EventManager::RemoveListener(EventKeys::kHitTeammate, this, "count");
}

TEST_F(HeroStatusTest, ZeroHealthTiresOnceOrRemovesWithIsDestroy) {
  ProbeHero* h = Hero({0, 0}, 1, 50);
  // 80 damage on 50 health has to stop at 0 and not at -30, since later heals count up from this
  // value.
  h->get_hitEnemy(80, true, false);
  EXPECT_FLOAT_EQ(h->currentHealth, 0);
  EXPECT_TRUE(h->isDeath);
  EXPECT_EQ(h->deaths, 1);
  EXPECT_EQ(h->skeletonHero->AnimationName(), "tired");
  h->get_hitEnemy(80, true, false);
  EXPECT_EQ(h->deaths, 1) << "a tired unit is not knocked out again";

  // Without a battle controller the unit simply goes.
  ProbeHero* doomed = Hero({1, 0}, 1, 50);
  gk::Ref<gk::GameObject> ref(doomed->gameObject());
  // The third argument turns a deadly hit into a removal: the knock-out hook is skipped, so deaths
  // stays 0, and the object is checked as gone after the next frame.
  doomed->get_hitEnemy(80, true, true);
  EXPECT_EQ(doomed->deaths, 0);
  Frame();
  EXPECT_FALSE(ref) << "removed from its cell like a sold unit";

  // With a battle controller it is the controller's removal, and the unit goes in any case.
  gk::GameObject* uiObject = gk::GameObject::Create("UI");
  // The UI object is switched off before the controller is added, so the hero gets a non-null
  // UIGamePlay to go through while the UI itself stays inactive.
  uiObject->SetActive(false);
  ProbeHero* sailor = Hero({2, 0}, 1, 50);
  sailor->UIGamePlay = uiObject->AddComponent<UIGamePlayController>();
  gk::Ref<gk::GameObject> sailorRef(sailor->gameObject());
  sailor->get_hitEnemy(80, false, true);
  Frame();
  EXPECT_FALSE(sailorRef);
}

TEST_F(HeroStatusTest, TiredWakesOnlyAtFullHealth) {
  ProbeHero* h = Hero({0, 0}, 1, 100);
  h->get_hitEnemy(200, true, false);
  // Heals add to the current health: 0 + 99 is one short of the maximum and the unit stays tired,
  // the next 1 makes 100 and wakes it, and the 5 after that is cut off at 100.
  h->SetBarHp(99);
  EXPECT_TRUE(h->isDeath);
  EXPECT_EQ(h->lives, 0);
  h->SetBarHp(1);
  EXPECT_FALSE(h->isDeath);
  EXPECT_EQ(h->lives, 1);
  h->SetBarHp(5);
  EXPECT_FLOAT_EQ(h->currentHealth, 100);
  EXPECT_EQ(h->lives, 2) << "every heal reaching full health calls the hook";
}

// [SECTION] Timed statuses

TEST_F(HeroStatusTest, PoisonTicksTenTimesAndRestarts) {
  ProbeHero* h = Hero({0, 0}, 1, 1000);
  h->ShowEffectPoison(5);
  EXPECT_FLOAT_EQ(h->currentHealth, 995) << "the first tick at once";
  // Ticks fall at 0, 1, ... 9 s, so 9.05 s lies just past the tenth: 10 x 5 = 50 lost. The three
  // further seconds show that no eleventh follows.
  Seconds(9.05f);
  EXPECT_FLOAT_EQ(h->currentHealth, 950);
  Seconds(3);
  EXPECT_FLOAT_EQ(h->currentHealth, 950);
  EXPECT_FALSE(h->effPoison);

  ProbeHero* g = Hero({1, 0}, 1, 1000);
  g->ShowEffectPoison(5);
  Seconds(4.5f);  // ticks at 0..4: 25
  // The second poison replaces the first instead of running beside it. Five old ticks cost 25 and
  // ten new ones cost 70, which leaves 905; with both running, the five old ticks still due would
  // cost another 25.
  g->ShowEffectPoison(7);
  Seconds(20);
  EXPECT_FLOAT_EQ(g->currentHealth, 1000 - 25 - 70);
}

TEST_F(HeroStatusTest, BuffArmorTwiceFourSecondsApart) {
  ProbeHero* h = Hero({0, 0});
  h->SetData(100, 10, 5, 1);
  h->BuffArmor(10);
  Seconds(4);
  h->BuffArmor(20);
  // The second buff counts from the base of 5, giving 5 + 20 = 25. Adding it on top of the first
  // would give 35.
  EXPECT_FLOAT_EQ(h->crrArmor, 25);
  Seconds(4.05f);
  EXPECT_FLOAT_EQ(h->crrArmor, 5) << "the first call's end restores, 8 s after it";
  // By now the second call's own 8 s are over too. Its end must set the base again and not
  // subtract 20, or the armour would fall below 5.
  Seconds(4);
  EXPECT_FLOAT_EQ(h->crrArmor, 5);
}

TEST_F(HeroStatusTest, AttackSpeedDebuffSlowsOnceAndIsExtended) {
  ProbeHero* h = Hero({0, 0});
  h->timeAtk = 1;
  h->SetData(100, 10, 0, 1);
  h->HitDesAttackSpeed();
  Seconds(10);
  h->HitDesAttackSpeed();
  EXPECT_FLOAT_EQ(h->timeAtk, 1.6f);
  // This is 25 s after the first call and 15 s after the second. Without the extension the debuff
  // would have ended at 20 s and timeAtk would already be back at 1. A second slowdown on top of
  // the first would have shown 2.56.
  Seconds(15);
  EXPECT_FLOAT_EQ(h->timeAtk, 1.6f) << "20 s from the last call";
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(h->timeAtk, 1.0f);
  h->HitDesAttackSpeed();
  EXPECT_FLOAT_EQ(h->timeAtk, 1.6f) << "after the end a new call slows again";
}

TEST_F(HeroStatusTest, ScaryWhileShakenDoesNothingAndEndScaryFreesTheCollider) {
  ProbeHero* h = Hero({0, 0});
  auto* box = h->GetComponent<gk::BoxCollider2D>();
  h->Shake();
  h->Scary();
  EXPECT_FALSE(h->effScary);
  h->EndShake();
  h->Scary();
  EXPECT_TRUE(h->effScary);
  EXPECT_TRUE(h->isShake);
  // The rope is tied during the scare and outlasts it, so the end of the scare at 10 s meets a
  // hero that is still bound. Only isShake is cleared; isRope stays.
  h->Rope();
  Seconds(10.05f);
  EXPECT_FALSE(h->isShake);
  EXPECT_TRUE(h->isRope);
  EXPECT_TRUE(box->enabled()) << "EndScary turns the collider on even while a rope binds";
}

TEST_F(HeroStatusTest, GuardedStatusesAreNotExtended) {
  ProbeHero* h = Hero({0, 0});
  h->HitMiss();
  Seconds(6);
  h->HitMiss();
  // The check falls 10.05 s after the first call. Had the call at 6 s restarted the timer, the
  // miss would last until 16 s. The shield below works alike with 5 s and a second call at 3 s.
  Seconds(4.05f);
  EXPECT_FALSE(h->isMiss);
  h->BuffShield();
  Seconds(3);
  h->BuffShield();
  Seconds(2.05f);
  EXPECT_FALSE(h->isShield);
  h->HitMissAll();
  EXPECT_TRUE(h->isMissAll);
  Seconds(8.05f);
  EXPECT_FALSE(h->isMissAll);
}

TEST_F(HeroStatusTest, TwelveHealsOneSecondApart) {
  ProbeHero* h = Hero({0, 0}, 1, 1000);
  h->currentHealth = 100;
  h->BuffHpPerSecond(10);
  // Unlike the poison, the first heal waits a full second. Twelve heals of 10 then take 100 to 220
  // by 12 s, and the last three seconds rule out a thirteenth.
  Seconds(0.95f);
  EXPECT_FLOAT_EQ(h->currentHealth, 100);
  Seconds(11.1f);
  EXPECT_FLOAT_EQ(h->currentHealth, 220);
  Seconds(3);
  EXPECT_FLOAT_EQ(h->currentHealth, 220);
  EXPECT_FALSE(h->effBuff);
}

TEST_F(HeroStatusTest, ShieldRecoverHealsAtItsEnd) {
  ProbeHero* h = Hero({0, 0}, 1, 100);
  h->currentHealth = 40;
  // The amount loses its fraction before it is added: 25.9 heals 25, so 40 becomes 65, and only
  // when the shield ends after 3 s.
  h->BuffShieldRecoverHp(25.9f);
  EXPECT_TRUE(h->CheckShieldRecover());
  Seconds(3.05f);
  EXPECT_FLOAT_EQ(h->currentHealth, 65);
  EXPECT_FALSE(h->CheckShieldRecover());
}

TEST_F(HeroStatusTest, StoneAndAttributes) {
  ProbeHero* h = Hero({0, 0});
  h->Rope();
  h->Stone();
  EXPECT_FLOAT_EQ(h->skeletonHero->timeScale, 1) << "held already: no stone";
  h->EndRope();
  h->Stone();
  EXPECT_FLOAT_EQ(h->skeletonHero->timeScale, 0);
  h->EndStone();
  EXPECT_FALSE(h->isRope);
  h->SetLevelSkill({1, 2, 3}, {4, 5, 6}, 10, 20, 30);
  // Each gain is counted from the base of 30 given to SetLevelSkill, so 5 and then 7 end at 37 and
  // not 42. MinusIntell goes back to that base whatever amount it is given.
  h->AddIntell(5);
  h->AddIntell(7);
  EXPECT_FLOAT_EQ(h->intell, 37) << "gains do not add up";
  h->MinusIntell(100);
  EXPECT_FLOAT_EQ(h->intell, 30);
  float connect = h->damageConnect;
  h->AddAgile(4);
  EXPECT_FLOAT_EQ(h->damageConnect, connect + 24);
}

TEST_F(HeroStatusTest, TwoIceBlocksEachFreedByItsEighthHit) {
  ProbeHero* h = Hero({0, 0});
  h->Frezze();
  // A second freeze on a frozen hero is not refused: it adds another block, and both hang below
  // the hero.
  h->Frezze();
  EXPECT_TRUE(h->isFrezze);
  EXPECT_FALSE(h->GetComponent<gk::BoxCollider2D>()->enabled());
  auto blocks = h->gameObject()->GetComponentsInChildren<FrezzeHeroes>();
  ASSERT_EQ(blocks.size(), 2u);
  Frame();  // the blocks start: 8 health each
  // A block loses one health per hit whatever the damage, so seven hits of 500 leave it standing
  // and one of 0.1 finishes it.
  for (int i = 0; i < 7; ++i) blocks[0]->get_hit(500, false, nullptr);
  EXPECT_TRUE(h->isFrezze);
  blocks[0]->get_hit(0.1f, false, nullptr);
  EXPECT_FALSE(h->isFrezze);
  blocks[0]->get_hit(1, false, nullptr);  // a dead block takes nothing more
  h->Frezze();
  Frame();
  EXPECT_TRUE(h->isFrezze);
  // The block made by the latest Frezze is untouched, yet breaking the older second block frees
  // the hero: a freeze is not counted per block.
  for (int i = 0; i < 8; ++i) blocks[1]->get_hit(1, false, nullptr);
  EXPECT_FALSE(h->isFrezze) << "each block ends the freeze by itself";
}

TEST_F(HeroStatusTest, BreakableIceMeltsAfterFiveSeconds) {
  ProbeHero* h = Hero({0, 0});
  h->FrezzeCanBreak();
  Frame();
  Seconds(4.9f);
  EXPECT_TRUE(h->isFrezze);
  Seconds(0.2f);
  EXPECT_FALSE(h->isFrezze);
  EXPECT_TRUE(h->GetComponent<gk::BoxCollider2D>()->enabled());
}

TEST_F(HeroStatusTest, MissingIceTemplateNeverFreezesForGood) {
  // This also drops the templates from SetUp. The thaw is started by the ice object, so without
  // one the hero must not enter the frozen state at all, or nothing would end it.
  gk::Templates::Clear();
  ProbeHero* h = Hero({0, 0});
  h->Frezze();
  EXPECT_FALSE(h->isFrezze);
}

TEST_F(HeroStatusTest, GiantHalvesTheIntervalAndRestoresIt) {
  ProbeHero* h = Hero({0, 0});
  h->timeAtk = 2;
  h->SetData(100, 10, 0, 1);
  h->BuffGiant();
  EXPECT_FLOAT_EQ(h->timeAtk, 1);
  Seconds(10.1f);
  EXPECT_FLOAT_EQ(h->timeAtk, 2);
  EXPECT_FLOAT_EQ(h->skeletonHero->skeleton().g, 1);
}

}  // namespace
