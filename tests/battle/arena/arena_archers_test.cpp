// The arena archers, the hunter's companions and the brawler, built from their real templates and
// fighting dummies on a fixed 1/60 s clock with the real clip events and seeded draws.
#include <cmath>
#include <map>

#include "heroes/HeroesContent.h"
#include "state/events/EventKeys.h"
#include "heroes/allies/AlliesArena.h"
#include "heroes/archer/ArcherArena.h"
#include "heroes/archer/ArcherPaths.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/dev/ArenaGround.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/battle/arena/ArenaTestSupport.h"

namespace {

// A fighter that notes every hit it takes (before armour) and when.
class Dummy : public ProbeFighter {
 public:
  // The two lists grow together: at[i] is the game time of the hit taken[i].
  std::vector<float> taken, at;
  void get_hit(float d, bool isEffect) override {
    taken.push_back(d);
    at.push_back(static_cast<float>(gk::Time::time));
    ProbeFighter::get_hit(d, isEffect);
  }
};

constexpr int kGun = 0, kHunter = 1, kMachine = 2, kNormal = 3, kPoison = 4;

class ArenaArchersTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    RegisterHeroes();
  }
  // An archer of `kind` on `team`, listed and on its side's layer, attack `damage`, reach 3.
  template <class T = HeroesArena>
  static T* Archer(int kind, int team, gk::Vector2 at, std::vector<int> levels = {1, 1, 1}, std::vector<float> stats = {0, 0, 0},
                   float damage = 30) {
    // The skills go in before SetData because an archer may derive its numbers from them there:
    // the normal archer's radius is already 3 + 50 / 100 = 3.5 when this returns, with no frame
    // run.
    gk::GameObject* go = gk::Instantiate(arena_units::FighterTemplate(1, kind), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr);
    auto* f = go->GetComponent<HeroesArena>();
    f->SetLevelSkill(levels, stats, 0, 0, 0);
    f->SetData(5000, damage, 0, 3.0f, team, 0, 0);
    f->SetLayer();
    arena_teams::Add(f, team);
    // A kind that does not match T fails the expectation but does not stop the test, and the
    // caller gets null.
    auto* t = dynamic_cast<T*>(f);
    EXPECT_NE(t, nullptr) << kind;
    return t;
  }
  // A target that stays where it is put.
  static Dummy* Target(gk::Vector2 at, int team = 1) {
    // Health of ten million keeps the dummy alive through any series of blows here, so a test can
    // read `taken` without the target dying halfway.
    Dummy* d = Fighter<Dummy>(team, at, 1e7f);
    d->dSpeed = 0;
    return d;
  }
  // Counts the objects built from `path` from now on (a shot with its body and component).
  static std::shared_ptr<int> CountShots(const std::string& path) {
    // The counter is shared with the template's builder, which outlives this call; a plain local
    // would dangle at the next shot.
    auto made = std::make_shared<int>(0);
    gk::Templates::Replace(path, [made](gk::GameObject& root) {
      ++*made;
      root.AddComponent<gk::Rigidbody2D>();
      root.AddComponent<BulletHeroesArena>();
    });
    return made;
  }
  static std::string Clip(const HeroesArena* f) { return f->skeletonHero->state().GetCurrent(0)->animationName(); }
  // Gives up silently after 30 frames (0.5 s), and stops on the very frame the target is found, so
  // that few or no attacks have happened by then.
  static void UntilTarget(HeroesArena* f) {
    for (int i = 0; i < 30 && !f->target; ++i) Frame();
  }
};

// [SECTION] Companions

TEST_F(ArenaArchersTest, CompanionZeroFiresTheStrongArrowAboutOneShotInFive) {
  // The templates are replaced before anything shoots, so both counters see every arrow from the
  // first one on.
  auto strong = CountShots("BulletHeroesArena/ArrowCompanionStrong");
  auto plain = CountShots("BulletHeroesArena/ArrowCompanion");
  gk::GameObject* go = gk::Instantiate(archer_paths::kArenaStrongCompanion, {0, 0, 0});
  auto* c = go->GetComponent<SupportHunter1Arena>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->type, 100);
  c->SetData(1000, 40, 0, 3, 0, 0, 0);
  // A chance of 0 leaves dmgAdd at 0, which is why all the arrows can be checked against the one
  // value 40 below.
  c->SetChance(0);
  c->target = Target({2, 0});
  // The fixed seed makes the draws repeatable. The bounds follow from the spread: sqrt(1000 x 0.2
  // x 0.8) is about 12.6, and four times that is about 50 either side of 200.
  gk::Random::InitState(63);
  // Called directly with no frame between, so none of the 1000 arrows has flown or been destroyed
  // when their damage is read.
  for (int i = 0; i < 1000; ++i) c->DealDamage();
  EXPECT_EQ(*strong + *plain, 1000);
  EXPECT_GT(*strong, 150) << "0.2 of 1000 shots, 4 standard deviations either side";
  EXPECT_LT(*strong, 250);
  // With dmgAdd 0 the strong arrow carries the plain damage; with another type it never comes.
  for (BulletHeroesArena* b : gk::FindObjectsOfType<BulletHeroesArena>()) EXPECT_FLOAT_EQ(b->damage, 40);
  c->type = 0;
  const int before = *strong;
  for (int i = 0; i < 200; ++i) c->DealDamage();
  EXPECT_EQ(*strong, before);
  // The total stays at 1000 + 200 = 1200, which shows that neither kind of arrow leaves without a
  // target.
  c->target.Reset();
  c->DealDamage();
  EXPECT_EQ(*strong + *plain, 1200) << "no target, no shot";
}

// Each stat feeds another companion: the first one takes the hunter's own attack 30 and stat1 25
// as its bonus, the second attacks with stat0 12, and the bear, made only when skill 3 is learnt,
// with stat2 70.
TEST_F(ArenaArchersTest, TheHunterGivesItsCompanionsItsNumbersAndTakesThemAlongWhenItDies) {
  for (int learnt : {0, 1}) {
    SCOPED_TRACE(learnt);
    auto* h = Archer<ArcherHunterArena>(kHunter, 1, {0, 0}, {1, 1, learnt}, {12, 25, 70}, 30);
    // The two companions hang on the hunter as soon as it is built, but they get their numbers
    // only in its start-up on the first frame.
    ASSERT_EQ(h->allChild.size(), 2u);
    Frame();  // start-up: Init
    auto* c0 = dynamic_cast<SupportHunter1Arena*>(h->allChild[0].Get());
    auto* c1 = dynamic_cast<SupportHunter2Arena*>(h->allChild[1].Get());
    ASSERT_NE(c0, nullptr);
    ASSERT_NE(c1, nullptr);
    EXPECT_FLOAT_EQ(c0->damage, 30);
    EXPECT_FLOAT_EQ(c0->dmgAdd, 25);
    EXPECT_FLOAT_EQ(c1->damage, 12) << "further companions attack with stat0";
    for (HeroesArena* c : {static_cast<HeroesArena*>(c0), static_cast<HeroesArena*>(c1)}) {
      EXPECT_EQ(c->teamID, 1);
      EXPECT_FLOAT_EQ(c->healthMax, 5000);
      EXPECT_FLOAT_EQ(c->radius, 3);
    }
    // Holds in the second pass too, since the first hunter's death took it off the list.
    EXPECT_EQ(GameManager::ArenaEnemies.size(), 1u) << "companions stand in no list";
    auto bears = gk::FindObjectsOfType<SupportHunter3Arena>();
    ASSERT_EQ(bears.size(), static_cast<size_t>(learnt));
    if (learnt) {
      EXPECT_FLOAT_EQ(bears[0]->damage, 70);
      EXPECT_EQ(bears[0]->teamID, 1);
    }
    // References rather than raw pointers, because they turn false once the object is destroyed
    // and can still be asked after the frame below.
    gk::Ref<gk::GameObject> g0(c0->gameObject()), g1(c1->gameObject());
    h->get_hit(1e9f, true);
    Frame();
    EXPECT_FALSE(g0);
    EXPECT_FALSE(g1);
    EXPECT_TRUE(gk::FindObjectsOfType<SupportHunter3Arena>().empty());
  }
}

// [SECTION] The brawler

class BrawlerTest : public ArenaArchersTest {
 protected:
  // A brawler takes only damage and side, and is never added to a side's list. Its default side is
  // 0, so a Target with its default side 1 is a foe.
  SupportHunter3Arena* Bear(gk::Vector2 at, float damage = 50, int team = 0) {
    gk::GameObject* go = gk::Instantiate(archer_paths::kArenaBear, {at.x, at.y, 0});
    auto* b = go != nullptr ? go->GetComponent<SupportHunter3Arena>() : nullptr;
    EXPECT_NE(b, nullptr);
    b->SetData(damage, team);
    return b;
  }
  // Hides the inherited Clip, as the brawler keeps its animation in `skeleton` and not in
  // `skeletonHero`.
  static std::string Clip(const SupportHunter3Arena* b) { return b->skeleton->state().GetCurrent(0)->animationName(); }
};

TEST_F(BrawlerTest, StandsOnNoSidesLayerWithoutACollider) {
  SupportHunter3Arena* b = Bear({0, 0});
  EXPECT_EQ(b->gameObject()->layer, 0);
  EXPECT_EQ(b->GetComponent<gk::Collider2D>(), nullptr);
  EXPECT_EQ(b->type, 0);
  // A fighter of the other side standing on it finds nothing to attack and walks on.
  Dummy* near = Target({0.3f, 0});
  // The dummy has a reach of 1.5 and stands 0.3 away, so distance alone would let it attack; half
  // a second gives its search time to run.
  Seconds(0.5f);
  EXPECT_FALSE(near->target);
}

TEST_F(BrawlerTest, IdlesWithoutATargetWithinTen) {
  SupportHunter3Arena* b = Bear({0, 0});
  // Half a unit outside the search circle. The dummy's own speed is 0, so it cannot wander in
  // during the 3 s.
  Target({10.5f, 0});
  Seconds(3);
  EXPECT_FALSE(b->target);
  EXPECT_FLOAT_EQ(b->transform().position().x, 0);
  EXPECT_EQ(Clip(b), "idle");
}

TEST_F(BrawlerTest, KeepsChasingATargetThatLeavesItsCircle) {
  SupportHunter3Arena* b = Bear({0, 0});
  Dummy* t = Target({5, 0});
  Frame();
  ASSERT_EQ(b->target.Get(), t->gameObject());
  // Far outside the circle of ten: a fresh search would find nothing, so the target can only be
  // the one it kept.
  t->transform().SetPosition({25, 0, 0});
  Seconds(1);
  EXPECT_EQ(b->target.Get(), t->gameObject());
  // One second at 2 units a second is 2.0; the margin of 0.05 leaves room for one frame's step of
  // 0.033.
  EXPECT_NEAR(b->transform().position().x, 2.0f, 0.05f) << "2 units a second";
  EXPECT_EQ(Clip(b), "walk");
}

TEST_F(BrawlerTest, StrikesAtMostOnceEvery225SecondsAndStandsStillWhileStriking) {
  SupportHunter3Arena* b = Bear({0, 0}, 50);
  Dummy* t = Target({1.0f, 0});
  Seconds(0.1f);
  ASSERT_TRUE(b->isAttacking) << "crrTime starts at 3: the first blow at once";
  // The target steps out of reach mid-blow: the brawler stays until its clip ends.
  t->transform().SetPosition({3, 0, 0});
  const float x0 = b->transform().position().x;
  // Checks the position on each frame of the blow, with the target 3 away and so worth chasing if
  // the brawler were free to move.
  while (b->isAttacking) {
    EXPECT_FLOAT_EQ(b->transform().position().x, x0);
    Frame();
  }
  t->transform().SetPosition({1.0f, 0, 0});
  // Strikes start when the timer drops back to 0.
  std::vector<float> strikes;
  float last = b->crrTime;
  for (float s = 0; s < 12; s += kDt) {
    Frame();
    // crrTime only counts up between blows, so a value below the last frame's marks the frame on
    // which a strike started.
    if (b->crrTime < last) strikes.push_back(static_cast<float>(gk::Time::time));
    last = b->crrTime;
  }
  // 12 s hold five gaps of 2.25 s (11.25 s), so four strikes are certain even when the first has
  // to wait out the rest of the timer.
  ASSERT_GE(strikes.size(), 4u);
  for (size_t i = 1; i < strikes.size(); ++i) {
    // The lower bound gives way only to float error, while the upper one allows two frames, as a
    // strike can start only on a frame.
    EXPECT_GE(strikes[i] - strikes[i - 1], 2.25f - 1e-3f) << i;
    EXPECT_LE(strikes[i] - strikes[i - 1], 2.25f + 2 * kDt) << "as soon as it may while in reach";
  }
  EXPECT_GE(t->taken.size(), strikes.size()) << "every strike lands";
}

TEST_F(BrawlerTest, ADrawOfEightyOrMoreMakesTheNextBlowDoubleAndNeverTwoInARow) {
  SupportHunter3Arena* b = Bear({0, 0}, 50);
  Dummy* t = Target({1.0f, 0});
  // Sets the draw by hand in place of a random one; 90 is past the limit of 80.
  b->randomAttack = 90;
  Seconds(0.1f);
  EXPECT_EQ(Clip(b), "skill");
  // The times leave room for exactly one blow and then one more: this check comes at 1.3 s, the
  // next at 3.55 s, and blows start near 0, 2.25 and 4.5 s.
  Seconds(1.2f);
  ASSERT_EQ(t->taken.size(), 1u);
  EXPECT_FLOAT_EQ(t->taken[0], 100);
  // The double blow (2 x 50 = 100) puts the draw back to 0, which is what keeps the following one
  // plain.
  EXPECT_FLOAT_EQ(b->randomAttack, 0);
  Seconds(2.25f);
  ASSERT_EQ(t->taken.size(), 2u);
  EXPECT_FLOAT_EQ(t->taken[1], 50);
}

TEST_F(BrawlerTest, ABlowOnAnObjectWithoutAFighterIsSkipped) {
  SupportHunter3Arena* b = Bear({0, 0}, 50);
  gk::GameObject* rock = gk::GameObject::Create("Rock");
  // The enemy layer and a collider are all the search asks for, so the rock becomes a target
  // although no fighter component can take the blow.
  rock->layer = arena_teams::kEnemyLayer;
  rock->AddComponent<gk::BoxCollider2D>()->size = {0.4f, 0.4f};
  rock->transform().localPosition = {0.8f, 0, 0};
  gk::LogCapture log;
  // Long enough for two blows, the first at once and the second at 2.25 s.
  Seconds(3);
  EXPECT_EQ(b->target.Get(), rock);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
}

// [SECTION] Gun

TEST_F(ArenaArchersTest, TheGunStackRisesATenthAShotToHalfAgainAndRestartsOnANewTarget) {
  auto* g = Archer<ArcherGunArena>(kGun, 0, {0, 0}, {1, 1, 1}, {0, 0, 0}, 7);
  Dummy* t = Target({2, 0});
  // Returns before the first shot event, which matters because `taken` must hold exactly the seven
  // shots fired by hand.
  UntilTarget(g);
  for (int i = 0; i < 7; ++i) {
    g->ShowAttack();
  }
  // Each value is cut to a whole number: 7, 7.7, 8.4, 9.1, 9.8 and 10.5 give 7, 7, 8, 9, 9 and 10,
  // and the seventh shot stays at the limit of one and a half times, 10.5.
  EXPECT_EQ(t->taken, (std::vector<float>{7, 7, 8, 9, 9, 10, 10}));
  Dummy* other = Target({2, 0.3f});
  g->target = other;
  g->ShowAttack();
  g->ShowAttack();
  // Again 7 and 7.7 cut to 7; a stack carried over from the first target would have given 10.
  EXPECT_EQ(other->taken, (std::vector<float>{7, 7}));
  // Flat stat0 and stat2 % make the boosted damage: trunc(trunc(7 + 10.5) x 1.5) = 25.
  g->statSkill = {10.5f, 0, 50};
  // Going back to the first dummy is a change of target as well, so the stack starts anew and 25
  // is the bare boosted damage.
  g->target = t;
  g->ShowAttack();
  EXPECT_FLOAT_EQ(t->taken.back(), 25);
}

TEST_F(ArenaArchersTest, TheGunBurstFiresAsManyShotsAsItsSkillClipHasEvents) {
  auto* g = Archer<ArcherGunArena>(kGun, 0, {0, 0}, {1, 1, 1}, {0, 100, 0}, 20);
  // The expected number of shots is read from the clip data, so the test still holds when the clip
  // gets more or fewer events.
  const size_t events = gk::AnimationLibrary::Resolve(g->skeletonHero->skeletonDataName, "skill").events.size();
  ASSERT_GE(events, 2u);
  Dummy* t = Target({2, 0});
  // Lets the archer's own clip fire the first shot, for at most 2 s.
  for (int i = 0; i < 120 && t->taken.empty(); ++i) Frame();
  ASSERT_EQ(t->taken.size(), 1u);
  EXPECT_TRUE(g->isSkill) << "stat1 100: every shot calls the burst";
  EXPECT_FLOAT_EQ(g->timeAtk, 0);
  GameManager::isStop = false;
  for (int i = 0; i < 10 && Clip(g) != "skill"; ++i) Frame();
  ASSERT_EQ(Clip(g), "skill");
  // Taken once the skill clip is running, so that the difference counts the burst's shots and not
  // the plain shot that called it.
  const size_t before = t->taken.size();
  while (Clip(g) == "skill") Frame();
  EXPECT_EQ(t->taken.size() - before, events);
  EXPECT_FALSE(g->isSkill);
  // The attack timer is filled up again at the end of the burst, after standing at 0 since the
  // shot that called it.
  EXPECT_FLOAT_EQ(g->timeAtk, g->crrTimeAtk);
}

// [SECTION] Machine

TEST_F(ArenaArchersTest, MachineFansAndTheVolleyOnEveryEventSevenWithSkillThree) {
  // A fan is four arrows; stat1 is the chance in percent of a fifth, so 100 always adds one. With
  // skill 3 learnt the seventh event adds a volley of four, 4 + 4 = 8.
  struct Case {
    int learnt3;
    float stat1;
    std::vector<int> arrows;  // made by each of 8 attack events
  };
  const Case cases[] = {
      {0, 0, {4, 4, 4, 4, 4, 4, 4, 4}},
      {0, 100, {5, 5, 5, 5, 5, 5, 5, 5}},
      {1, 0, {4, 4, 4, 4, 4, 4, 8, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.learnt3);
    // The flag is static and was set in the pass before; the new archer needs it off to look for
    // its target.
    GameManager::isStop = false;
    auto made = CountShots("BulletHeroesArena/Arrow");
    int raised = 0;
    EventManager::RegisterListener(EventKeys::kShowSkillArena, this, "count", [&raised](const EventParam&) { ++raised; });
    auto* m = Archer<ArcherMachineArena>(kMachine, 0, {0, 0}, {1, 1, c.learnt3}, {0, c.stat1, 0});
    Target({2, 0});
    UntilTarget(m);
    GameManager::isStop = true;  // only the calls below shoot
    std::vector<int> got;
    for (int event = 0; event < 8; ++event) {
      // Counted as a difference, so arrows shot while the target was being found do not matter.
      const int before = *made;
      m->DealDamage();
      Seconds(0.4f);  // a volley runs 0.32 s
      got.push_back(*made - before);
    }
    EXPECT_EQ(got, c.arrows);
    EXPECT_EQ(raised, c.learnt3);
    // The callback writes to `raised`, which ends with this pass, so it has to be removed here and
    // not at teardown.
    EventManager::RemoveListener(EventKeys::kShowSkillArena, this, "count");
    gk::Destroy(m->gameObject());
    Frame();
  }
}

// The fan is spread by shifting the aim point sideways by -0.9, -0.3, 0.3 and 0.9. For a target 2
// above, that gives about 114.2, 98.5, 81.5 and 65.8 degrees; shifting in y would leave all four
// at 90.
TEST_F(ArenaArchersTest, AFanAtATargetStraightAboveSpreadsInX) {
  auto* m = Archer<ArcherMachineArena>(kMachine, 0, {0, 0}, {1, 0, 0}, {0, 0, 0}, 30);
  Dummy* t = Target({0, 2});
  UntilTarget(m);
  GameManager::isStop = true;
  // Clears any arrows shot while the target was being found; destruction takes effect with the
  // frame, hence the Frame before the fan.
  for (BulletHeroesArena* b : gk::FindObjectsOfType<BulletHeroesArena>()) gk::Destroy(b->gameObject());
  Frame();
  m->Shoot4Bullet();
  std::vector<float> angles;
  for (BulletHeroesArena* b : gk::FindObjectsOfType<BulletHeroesArena>()) {
    if (b->gameObject()->IsDestroying()) continue;
    EXPECT_FLOAT_EQ(b->damage, 20) << "two thirds of 30";
    angles.push_back(b->transform().rotationZ());
  }
  ASSERT_EQ(angles.size(), 4u);
  // Found objects come in no promised order, so the angles are sorted: the smallest belongs to the
  // aim point furthest right.
  std::sort(angles.begin(), angles.end());
  const gk::Vector2 d = (t->transform().position() - m->transform().position()).xy();
  EXPECT_NEAR(angles[0], std::atan2(d.y, d.x + 0.9f) * 57.29578f, 0.01f);
  EXPECT_NEAR(angles[1], std::atan2(d.y, d.x + 0.3f) * 57.29578f, 0.01f);
  EXPECT_NEAR(angles[3], std::atan2(d.y, d.x - 0.9f) * 57.29578f, 0.01f);
}

// Each tick adds stat0 cut to a whole number, so 25.7 gives 25, and three ticks lift 1000 to 1075.
// The extra 0.05 s makes sure the third tick has run.
TEST_F(ArenaArchersTest, TheMachineRegainsStatZeroEverySecondAlsoWhileStunned) {
  auto* m = Archer<ArcherMachineArena>(kMachine, 0, {0, 0}, {1, 0, 0}, {25.7f, 0, 0});
  m->currentHealth = 1000;
  Frame();  // start-up
  m->Stun(10);
  Seconds(3.05f);
  EXPECT_FLOAT_EQ(m->currentHealth, 1075);
  // One tick would reach 5015, so the limit of 5000 has to cut it.
  m->currentHealth = 4990;
  Seconds(1);
  EXPECT_FLOAT_EQ(m->currentHealth, 5000) << "never above healthMax";
  // After Fake the health stays at 100 for two whole ticks.
  m->Fake();
  m->currentHealth = 100;
  Seconds(2);
  EXPECT_FLOAT_EQ(m->currentHealth, 100);
}

// [SECTION] Normal

TEST_F(ArenaArchersTest, TheNormalArchersFirstAttackIsNeverTheVolleyBelowStatZero100) {
  // 99.9 and 100 sit on either side of the limit: only a stat0 of 100 turns the first attack into
  // the volley.
  for (float stat0 : {0.0f, 50.0f, 99.9f, 100.0f}) {
    SCOPED_TRACE(stat0);
    auto* a = Archer<ArcherNormalArena>(kNormal, 0, {0, 0}, {1, 1, 1}, {stat0, 0, 0});
    Target({2, 0});
    UntilTarget(a);
    Frame();
    EXPECT_EQ(Clip(a), stat0 >= 100 ? "skill" : "attack");
    arena_teams::List(1).clear();
    gk::Engine::Reset();
    // The next archer is built from a template again, so they are registered anew after the
    // engine's reset.
    RegisterHeroes();
  }
}

TEST_F(ArenaArchersTest, RangeChoiceAndTheCloseHitThatResetsTheDraw) {
  struct Case {
    float distance;
    const char* clip;
  };
  // The two distances bracket the limit: at exactly 1.4 the archer still shoots, just below it
  // strikes at close range.
  for (const Case& c : {Case{1.4f, "attack"}, Case{1.39f, "attack1"}}) {
    auto* a = Archer<ArcherNormalArena>(kNormal, 0, {0, 0}, {1, 1, 1}, {0, 0, 0}, 30);
    Dummy* t = Target({c.distance, 0});
    UntilTarget(a);
    Frame();
    EXPECT_EQ(Clip(a), c.clip) << c.distance;
    // A high draw set by hand, so that the 0 read after the close hit can only come from the hit
    // itself.
    a->randomAttack = 99;
    a->DealDamage1();
    EXPECT_FLOAT_EQ(a->randomAttack, 0);
    EXPECT_FLOAT_EQ(t->taken.back(), 15) << "half of the attack";
    arena_teams::List(1).clear();
    gk::Engine::Reset();
    RegisterHeroes();
  }
}

TEST_F(ArenaArchersTest, TheVolleyIsEightArrowsFourHundredthsApartAlongTheFixedDirection) {
  auto made = CountShots(archer_paths::kArenaVolleyArrow);
  int raised = 0;
  EventManager::RegisterListener(EventKeys::kShowSkillArena, this, "count", [&raised](const EventParam&) { ++raised; });
  auto* a = Archer<ArcherNormalArena>(kNormal, 0, {0, 0}, {1, 1, 1}, {100, 50, 0}, 30);
  Dummy* t = Target({2, 0});
  UntilTarget(a);
  // Set before the skill clip is started by hand, so the archer's own attack cycle cannot add a
  // second volley to the count.
  GameManager::isStop = true;  // the clip and routine run on; no new attack
  a->SetAnim("skill", false);
  std::vector<int> counts;
  // One second of frames, enough for the clip to reach its event and for the volley to run out
  // after it.
  for (int i = 0; i < 60; ++i) {
    Frame();
    if (*made > 0 && t) {
      // The remaining seven arrows must still come, which they can do only if the direction was
      // fixed at the start of the volley.
      gk::Destroy(t->gameObject());  // the target dies once the first arrow is out
      t = nullptr;
    }
    counts.push_back(*made);
  }
  EXPECT_EQ(*made, 8);
  EXPECT_EQ(raised, 1);
  // The target stood straight to the right, so the fixed direction is close to 0.
  EXPECT_GT(a->angle2, -1);
  EXPECT_LT(a->angle2, 1);
  // With damageConnect at 0 this is (15 + 30) / 3 = 15.
  for (BulletHeroesArena* b : gk::FindObjectsOfType<BulletHeroesArena>())
    EXPECT_FLOAT_EQ(b->damage, (30 * 0.5f + 30) / 3) << "a third of damage + stat1 % + damageConnect";
  // 0.04 s apart: never more than three arrows in one 1/60 s frame, the last 0.32 s after the event.
  int maxInFrame = 0;
  // At 60 frames a second 0.04 s is 2.4 frames, so two arrows never fall into the same one.
  for (size_t i = 1; i < counts.size(); ++i) maxInFrame = std::max(maxInFrame, counts[i] - counts[i - 1]);
  EXPECT_LE(maxInFrame, 1);
  EventManager::RemoveListener(EventKeys::kShowSkillArena, this, "count");
}

TEST_F(ArenaArchersTest, TheNormalArchersSearchReachesStatTwoHundredthsFurther) {
  auto* a = Archer<ArcherNormalArena>(kNormal, 0, {0, 0}, {1, 1, 1}, {0, 0, 50});
  // 3 + 50 / 100 = 3.5, in both the base reach and the current one.
  EXPECT_FLOAT_EQ(a->radius, 3.5f);
  EXPECT_FLOAT_EQ(a->crrRadius, 3.5f);
}

// [SECTION] Poison

TEST_F(ArenaArchersTest, ThePoisonArchersArrowPoisonsSixteenPlusItsSkillsATick) {
  struct Case {
    float stat0, stat1;
    int poison;
  };
  // The second case adds up to 16 + 5.5 + 10.9 = 32.4 and is cut to 32; cutting each stat before
  // adding would give 31.
  for (const Case& c : {Case{0, 0, 16}, Case{5.5f, 10.9f, 32}}) {
    auto* p = Archer<ArcherPoisonArena>(kPoison, 0, {0, 0}, {1, 1, 1}, {c.stat0, c.stat1, 0}, 30);
    Target({2, 0});
    UntilTarget(p);
    GameManager::isStop = true;
    p->DealDamage();
    auto shots = gk::FindObjectsOfType<BulletHeroesArena>();
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.back()->damagePoison, c.poison);
    EXPECT_TRUE(shots.back()->isPoison) << "the arrow is a poison shot";
    EXPECT_FLOAT_EQ(shots.back()->damage, 30);
    arena_teams::List(1).clear();
    gk::Engine::Reset();
    RegisterHeroes();
    // A static flag that the engine's reset need not touch, so it is put back by hand before the
    // next archer looks for a target.
    GameManager::isStop = false;
  }
}

// [SECTION] The dev ground

TEST_F(ArenaArchersTest, EveryArcherKindAndTheCompanionsFightSixtySecondsOnTheGroundWithoutAnError) {
  gk::LogCapture log;
  auto* ground = gk::GameObject::Create("ArenaGround")->AddComponent<ArenaGround>();
  // Both sides field the same five kinds in opposite order, so there is one hunter on each side
  // and each companion type must turn up twice.
  ground->team0 = {5, 6, 7, 8, 9, -1, -1, -1, -1};
  ground->team1 = {9, 8, 7, 6, 5, -1, -1, -1, -1};
  Frame();  // the ground spawns its sides; they start next frame
  // Every skill learnt, so the hunters bring their bears.
  for (const auto& e : ground->entries)
    if (HeroesArena* f = e.fighter.Get()) {
      // Written between the two frames on purpose: the fighters exist after the first, and the
      // hunters make their bears in the start-up that runs on the second.
      f->levelSkill = {1, 1, 1};
      f->statSkill = {20, 30, 40};
    }
  Frame();
  EXPECT_EQ(gk::FindObjectsOfType<SupportHunter1Arena>().size(), 2u);
  EXPECT_EQ(gk::FindObjectsOfType<SupportHunter2Arena>().size(), 2u);
  EXPECT_EQ(gk::FindObjectsOfType<SupportHunter3Arena>().size(), 2u);
  // Companions can die with their hunter during the minute, so they are held by reference and
  // skipped once gone.
  std::vector<gk::Ref<HeroesArena>> companions;
  for (HeroesArena* c : gk::FindObjectsOfType<SupportHunter1Arena>()) companions.emplace_back(c);
  for (HeroesArena* c : gk::FindObjectsOfType<SupportHunter2Arena>()) companions.emplace_back(c);
  std::map<const HeroesArena*, float> lastTime;
  int companionAttacks = 0;
  for (float s = 0; s < 60; s += kDt) {
    Frame();
    for (const auto& r : companions)
      if (HeroesArena* c = r.Get()) {
        // The timer falling back marks an attack. A companion seen for the first time is compared
        // with 0, the map's default, and so is not counted by mistake.
        if (c->crrTime < lastTime[c]) ++companionAttacks;
        lastTime[c] = c->crrTime;
      }
  }
  // Each fighter must have attacked at least once; an idle one would otherwise pass unseen, as it
  // logs no error.
  for (const auto& e : ground->entries) EXPECT_GT(e.attacks, 0) << e.name;
  EXPECT_GT(companionAttacks, 0);
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
