// The battle dragons over time, kind by kind and star by star: exact bolts, targets kept and let
// go, the white dragon's bombs, skills that wait for a target, the moments of the great skills and
// of the rapid attacks (counted from the dragon's start, or over running time only), the reach of
// the blast and the black hole, the shadow clone and the pike hero's element.
#include <functional>
#include <vector>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "heroes/dragon/DragonUnits.h"
#include "heroes/dragon/FireDragon.h"
#include "heroes/dragon/FrostDragon.h"
#include "heroes/dragon/MagicDragon.h"
#include "heroes/dragon/ShadowDragon.h"
#include "heroes/dragon/WhiteDragon.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/units/UnitTable.h"
#include "tests/battle/heroes/dragon/DragonTestSupport.h"

namespace {

// The values are the kind numbers that Dragon and the template paths take, so their order must
// match the loops that run over plain 0 to 4. Tests of a single attack set the target and call
// DealDamage by hand, while tests of skills and rhythm let frames run and look just before and
// just after a moment. Each case starts from Restart, which also sets the battle running, so a
// case that wants it stopped or not begun says so afterwards. Dragons that must not disturb a
// reading get a tiny radius and stand far from the enemies.
enum Kind { kWhite, kFrost, kShadow, kFire, kMagic };

using DragonTimeline = DragonTest;

TEST_F(DragonTimeline, BoltsDealExactlyTheWholeDamageAndCreditNoHero) {
  for (int kind = 0; kind < 5; ++kind)
    for (int stars = 0; stars <= 4; ++stars) {
      SCOPED_TRACE(dragon_paths::Template(kind, stars));
      Restart();
      // Rolls below the white dragon's bomb: every attack is a bolt.
      gk::Random::ScriptForTest(std::vector<float>(40, 50));
      DragonController* d = Dragon(kind, stars, Pike());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->level, stars);
      // The damage handed over is 37.9. The fraction is dropped when the dragon is set up, not at
      // each hit.
      EXPECT_FLOAT_EQ(d->damage, 37);
      ProbeEnemy* e = Enemy({1.2f, 0}, 1e6f);
      bool prefixed = false;
      const std::string prefix = dragon_paths::SizePrefix(stars);
      // 360 frames are 6 s, enough for at least two attacks at an interval of 1.5 s. The clip is
      // looked at in every frame because it plays for just part of each interval.
      for (int f = 0; f < 360; ++f) {
        Frame();
        prefixed = prefixed || Current(d) == prefix + "attack";
      }
      EXPECT_TRUE(prefixed) << "the attack clip of its size";
      ASSERT_GE(e->hits.size(), 2u);
      // (From 1 star the shadow dragon's clone shoots beside it, at half damage.)
      const bool clone = kind == kShadow && stars > 0;
      for (const auto& h : e->hits) {
        // The clone's half is made whole again: 37 / 2 = 18.5 becomes 18.
        EXPECT_TRUE(h.damage == 37 || (clone && h.damage == 18)) << h.damage;
        EXPECT_EQ(h.hero, nullptr);
      }
    }
}

TEST_F(DragonTimeline, AMagicAttackIsThreeBoltsAtEveryStarCount) {
  for (int stars = 0; stars <= 4; ++stars) {
    Restart();
    DragonController* d = Dragon(kMagic, stars, Pike());
    ProbeEnemy* e = Enemy({1.2f, 0.5f});
    Frame();
    // The target is set by hand so that the attack does not depend on whether this star count's
    // dragon has found the enemy after one frame.
    d->target = e->gameObject();
    // Bolts are counted before and after the call, so the test measures what this one attack adds,
    // whatever is already in flight.
    size_t before = gk::FindObjectsOfType<BulletHeroes>().size();
    d->DealDamage();
    auto bolts = gk::FindObjectsOfType<BulletHeroes>();
    ASSERT_EQ(bolts.size(), before + 3) << stars;
    for (BulletHeroes* b : bolts) {
      EXPECT_FLOAT_EQ(b->damage, 37);
      EXPECT_FALSE(b->heroCon);
    }
  }
}

TEST_F(DragonTimeline, ATargetOutOfRangeIsKeptAHiddenOneLetGo) {
  for (int kind = 0; kind < 5; ++kind) {
    SCOPED_TRACE(kind);
    Restart();
    DragonController* d = Dragon(kind, 0, Pike(), {0, 0}, 2);
    ProbeEnemy* e = Enemy({1, 0}, 1e6f);
    Frame();
    ASSERT_EQ(d->target.Get(), e->gameObject());
    // At 6 the enemy stands far outside the radius of 2, while the second one at about 1 is well
    // inside. A dragon that chose anew by distance would switch within the three seconds.
    e->transform().localPosition = {6, 0, 0};
    ProbeEnemy* near = Enemy({1, 0.3f}, 1e6f);
    Seconds(3);
    EXPECT_EQ(d->target.Get(), e->gameObject()) << "kept out of the radius, the nearer enemy waits";
    e->isHide = true;
    // Two frames leave room for the hidden target to be dropped in one and the next enemy to be
    // chosen in the other.
    Frame();
    Frame();
    EXPECT_EQ(d->target.Get(), near->gameObject()) << "hidden: dropped, the next visible enemy taken";
    near->isHide = true;
    // The first enemy is back within reach but still hidden, so now both candidates are near and
    // neither may be taken.
    e->transform().localPosition = {1, 0, 0};
    Frame();
    Frame();
    EXPECT_FALSE(d->target) << "a hidden enemy is never chosen";
  }
}

TEST_F(DragonTimeline, TheWhiteDragonThrowsItsBombOnlyFromOneStarAndARollOfNinety) {
  struct Case {
    int stars;
    float roll;
    bool bomb;
  };
  // 89.9 and 90 stand on the two sides of the limit, which itself counts as a bomb. The roll of 99
  // without a star shows that the star count is asked first.
  const Case cases[] = {{0, 99, false}, {1, 89.9f, false}, {1, 90, true}, {4, 100, true}, {4, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, roll " << c.roll);
    Restart();
    auto* d = dynamic_cast<WhiteDragon*>(Dragon(kWhite, c.stars, Pike()));
    ASSERT_NE(d, nullptr);
    ProbeEnemy* e = Enemy({1, 0});
    Frame();
    d->target = e->gameObject();
    size_t bolts = gk::FindObjectsOfType<BulletHeroes>().size();
    size_t bombs = gk::FindObjectsOfType<EffectHitTargetHaveEvent>().size();
    gk::Random::ScriptForTest({c.roll});
    d->DealDamage();
    // A scripted value still left over means the dragon did not roll. With a star the one roll is
    // used up, whether or not it brings a bomb.
    EXPECT_EQ(gk::Random::ScriptedLeft(), c.stars == 0 ? 1u : 0u) << "no roll without a star";
    EXPECT_EQ(gk::FindObjectsOfType<EffectHitTargetHaveEvent>().size(), bombs + (c.bomb ? 1 : 0));
    EXPECT_EQ(gk::FindObjectsOfType<BulletHeroes>().size(), bolts + (c.bomb ? 0 : 1)) << "the bomb replaces the bolt";
  }
}

TEST_F(DragonTimeline, TheTornadoAndTheBreathWaitForATarget) {
  struct Case {
    Kind kind;
    std::function<bool(DragonController*)> started;
  };
  const Case cases[] = {
      {kWhite, [](DragonController*) { return !gk::FindObjectsOfType<StormPriestForest>().empty(); }},
      {kFrost, [](DragonController* d) { return d->isBlow; }},
      {kFire, [](DragonController* d) { return d->isBlow; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Restart();
    DragonController* d = Dragon(c.kind, 0, Pike());
    // 25 s is beyond the 20 s at which a breath falls due. The skill must then stay due instead of
    // starting its wait again, or the 0.2 s after the enemy appears would be too short.
    Seconds(25);
    EXPECT_FALSE(c.started(d)) << "no target for 25 s";
    Enemy({1, 0}, 1e6f);
    Seconds(0.2f);
    EXPECT_TRUE(c.started(d)) << "the first running frame with a target";
  }
}

TEST_F(DragonTimeline, TheBreathSweepsTheFieldHitsWhatItTouchesAndFliesHome) {
  for (Kind kind : {kFrost, kFire}) {
    SCOPED_TRACE(kind);
    Restart();
    auto* d = dynamic_cast<BreathDragon*>(Dragon(kind, 0, Pike({-1, -0.4f}), {0, 0}, 1.5f));
    ASSERT_NE(d, nullptr);
    Seconds(1.2f);  // the home is taken
    gk::Vector3 home = d->transform().position();
    ProbeEnemy* target = Enemy({1, 0}, 1e6f);
    // At 4 this enemy is out of reach of the bolts, whose dragon has a radius of 1.5, so a hit on
    // it can come from the breath alone.
    ProbeEnemy* across = Enemy({4, 0}, 1e6f);  // far out of the radius, on the breath's way
    // One frame of 1/60 s lifts 19.99 past 20, which saves waiting out the whole interval.
    d->crrTimeBlow = 19.99f;
    Frame();
    Frame();
    ASSERT_TRUE(d->isBlow);
    EXPECT_FLOAT_EQ(d->crrTimeBlow, 0);
    Seconds(8);
    ASSERT_EQ(across->hits.size(), 1u) << "passed through once";
    EXPECT_FLOAT_EQ(across->hits[0].damage, 37);
    // By now 14 s have passed since the start, time for the sweep to end, the shot to go and the
    // dragon to return to the home noted above.
    Seconds(6);
    EXPECT_FALSE(d->isBlow);
    EXPECT_FALSE(d->effBlow);
    EXPECT_NEAR(d->transform().position().x, home.x, 0.01f);
    EXPECT_NEAR(d->transform().position().y, home.y, 0.01f);
    (void)target;
  }
}

TEST_F(DragonTimeline, TheFireStormCountsRunningTimeAndNeedsNoEnemy) {
  struct Case {
    int stars;
    float stopped;  // seconds stopped before the battle runs
    float at;       // when the storm starts; 0: never
  };
  // In the third case the storm comes at 40 because the 10 stopped seconds do not count towards
  // its 30. The dragon of two stars has no storm and is watched for 60 s instead.
  const Case cases[] = {{3, 0, 30}, {4, 0, 30}, {3, 10, 40}, {2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.stopped << " s stopped");
    Restart();
    auto* d = dynamic_cast<FireDragon*>(Dragon(kFire, c.stars, Pike()));
    GameManager::isStop = true;
    Seconds(c.stopped);
    GameManager::isStop = false;
    float at = c.at > 0 ? c.at : 60;
    // With 10 s stopped this runs 40 - 10 - 0.1 = 29.9 s and the next step goes to 30.1, so the
    // start is caught between the two. No enemy has been created yet, which shows that the storm
    // does not wait for one.
    Seconds(at - c.stopped - 0.1f);
    EXPECT_FALSE(d->isBlow);
    Seconds(0.2f);
    EXPECT_EQ(d->isBlow, c.at > 0);
    if (c.at == 0) continue;
    // Three sweeps with the storm's breath, then every enemy burns and the storm's count starts anew.
    ProbeEnemy* e = Enemy({20, 20});
    Seconds(15);
    EXPECT_FALSE(d->isBlow);
    EXPECT_FALSE(d->effBlowLast);
    // Without a fresh start the count would stand above 30 here. Below 15 it can only have begun
    // again during the storm.
    EXPECT_LT(d->crrTimeBlowLast, 15);
    Seconds(1.5f);
    ASSERT_FALSE(e->effectHits.empty()) << "burning";
    // The burn deals four fifths of the dragon's whole damage: 37 x 4 / 5 = 29.6.
    EXPECT_FLOAT_EQ(e->effectHits[0].damage, 37.0f * 4 / 5);
  }
}

// What a moment-test reads from the field.
enum class Read { Freeze, BlastHits, Stun, TimeAtk };

TEST_F(DragonTimeline, GreatSkillsAndRapidAttacksComeAtTheirMomentsFromTheDragonsStart) {
  struct Moment {
    float t;
    float value;
  };
  struct Case {
    Kind kind;
    int stars;
    bool building;  // the battle never starts: only delayed calls run
    Read read;
    std::vector<Moment> moments;
  };
  // The moments come in pairs 0.1 s before and after a change. The freeze starts at 30 s, is over
  // by 33 s and returns at 80 s.
  const std::vector<Moment> frost = {{29.9f, 0}, {30.1f, 1}, {33, 0}, {79.9f, 0}, {80.1f, 1}};
  // For the blast the value is a running total of hits, not a flag, so it stays at 1 until the
  // second blast at 90 s makes it 2.
  const std::vector<Moment> blast = {{34.9f, 0}, {35.1f, 1}, {89.9f, 1}, {90.1f, 2}};
  const std::vector<Moment> hole = {{29.9f, 0}, {30.1f, 1}, {39.8f, 1}, {40.2f, 0}, {89.9f, 0}, {90.1f, 1}};
  // The fast interval of 0.2 s lasts from 20 to 25 s and comes back at 45 s, so the cycle is 25 s
  // long. The magic dragon's lasts from 20 to 30 s and returns at 50 s.
  const std::vector<Moment> shadowRapid = {{19.9f, 1.5f}, {20.1f, 0.2f}, {24.9f, 0.2f}, {25.1f, 1.5f},
                                           {44.9f, 1.5f}, {45.1f, 0.2f}, {49.9f, 0.2f}, {50.1f, 1.5f}};
  const std::vector<Moment> magicRapid = {{19.9f, 1.5f}, {20.1f, 0.1f}, {29.9f, 0.1f}, {30.1f, 1.5f},
                                          {49.9f, 1.5f}, {50.1f, 0.1f}};
  // The rows marked as building expect the very same moments as their running twins. The two-star
  // rows look just after those moments and expect nothing, since the great skills begin at three
  // stars.
  const Case cases[] = {
      {kFrost, 3, false, Read::Freeze, frost},
      {kFrost, 3, true, Read::Freeze, frost},
      {kFrost, 2, false, Read::Freeze, {{30.1f, 0}, {80.1f, 0}}},
      {kShadow, 3, false, Read::BlastHits, blast},
      {kShadow, 3, true, Read::BlastHits, blast},
      {kShadow, 2, false, Read::BlastHits, {{35.1f, 0}, {90.1f, 0}}},
      {kMagic, 3, false, Read::Stun, hole},
      {kMagic, 4, true, Read::Stun, hole},
      {kMagic, 2, false, Read::Stun, {{30.1f, 0}, {90.1f, 0}}},
      {kShadow, 0, false, Read::TimeAtk, shadowRapid},
      {kShadow, 4, true, Read::TimeAtk, shadowRapid},
      {kMagic, 0, false, Read::TimeAtk, magicRapid},
      {kMagic, 3, true, Read::TimeAtk, magicRapid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << dragon_paths::Template(c.kind, c.stars) << (c.building ? " building" : ""));
    Restart();
    // Restart does not touch the clock that Until counts on. Without this line the first case
    // would leave it at 80.1 s, and the second would reach its check at 29.9 s without running a
    // frame.
    ResetClock();
    GameManager::isStartGame = !c.building;
    // Out of the dragon's reach, within 10 of the field's centre.
    DragonController* d = Dragon(c.kind, c.stars, Pike({-7, 5}), {-7, 5}, 0.5f);
    // The enemy is about 13 away from a dragon that reaches 0.5, so no bolt gets to it and its
    // hits are the blasts alone. Each of them deals ten times 37.
    ProbeEnemy* e = Enemy({5, 0}, 1e9f);
    for (const Moment& m : c.moments) {
      Until(m.t);
      SCOPED_TRACE(testing::Message() << "at " << m.t << " s");
      switch (c.read) {
        case Read::Freeze: EXPECT_EQ(e->isFreeze, m.value > 0); break;
        case Read::BlastHits:
          EXPECT_EQ(e->hits.size(), static_cast<size_t>(m.value));
          for (const auto& h : e->hits) EXPECT_FLOAT_EQ(h.damage, 370);
          break;
        case Read::Stun: EXPECT_EQ(e->isStun, m.value > 0); break;
        case Read::TimeAtk:
          EXPECT_FLOAT_EQ(d->timeAtk, m.value);
          // The rapid phase changes timeAtk but leaves crrTimeAtk at the normal 1.5, the value to
          // which timeAtk returns when the phase ends.
          EXPECT_FLOAT_EQ(d->crrTimeAtk, 1.5f);
          break;
      }
    }
  }
}

TEST_F(DragonTimeline, TheBlastAndTheBlackHoleReachExactlyTheEnemiesWithinTenOfTheCentre) {
  struct Spot {
    gk::Vector2 at;
    bool reached;
  };
  // The diagonal spots tell a circle from a square: (6.9, 6.9) is about 9.8 from the centre and
  // inside, while (-7.2, -7.6) is about 10.5 away and outside although both its coordinates are
  // below 10.
  const Spot spots[] = {{{9.5f, 0}, true},  {{0, -9.6f}, true}, {{6.9f, 6.9f}, true}, {{0, 0}, true},
                        {{10.6f, 0}, false}, {{-7.2f, -7.6f}, false}, {{0, 11}, false}};
  for (Kind kind : {kShadow, kMagic}) {
    SCOPED_TRACE(kind);
    Restart();
    // The pike hero stands off the centre: the reach is the field's, not the pike's.
    Dragon(kind, 3, Pike({-8, 8}), {-8, 8}, 0.5f);
    std::vector<ProbeEnemy*> enemies;
    for (const Spot& s : spots) enemies.push_back(Enemy(s.at, 1e9f));
    // One listed enemy has no collider: the list and the query skip what they cannot reach.
    gk::GameObject* ghost = gk::GameObject::Create("Ghost");
    ghost->tag = "Enemy";
    GameManager::AllEnemies.emplace_back(ghost);
    Seconds(kind == kShadow ? 35.2f : 30.2f);
    for (size_t i = 0; i < enemies.size(); ++i) {
      SCOPED_TRACE(testing::Message() << spots[i].at.x << ", " << spots[i].at.y);
      if (kind == kShadow) {
        EXPECT_EQ(enemies[i]->hits.size(), spots[i].reached ? 1u : 0u);
      } else {
        EXPECT_EQ(enemies[i]->isStun, spots[i].reached);
      }
    }
    if (kind == kMagic) {
      // The hole opened at 30 s and holds for ten, so this passes its end. The damage of 370 falls
      // then, once for each enemy that was held.
      Seconds(10.2f);
      for (size_t i = 0; i < enemies.size(); ++i) {
        ASSERT_EQ(enemies[i]->hits.size(), spots[i].reached ? 1u : 0u);
        if (spots[i].reached) EXPECT_FLOAT_EQ(enemies[i]->hits[0].damage, 370) << "after the hold";
      }
    }
  }
}

TEST_F(DragonTimeline, TheBlackHoleClosesAfterTenSecondsOrWithItsDragon) {
  for (bool sold : {false, true}) {
    SCOPED_TRACE(sold ? "pike sold" : "kept");
    Restart();
    HeroPike* pike = Pike();
    auto* d = dynamic_cast<MagicDragon*>(Dragon(kMagic, 3, pike));
    Seconds(30.2f);
    gk::Ref<gk::GameObject> hole = d->blHole;
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->name, "Effect_BlackHole");
    // The dragon is a child of the pike hero and goes with it. The hole must be gone 0.1 s later,
    // long before its own ten seconds are over.
    if (sold) gk::Destroy(pike->gameObject());
    Seconds(sold ? 0.1f : 10);
    EXPECT_FALSE(hole);
  }
}

TEST_F(DragonTimeline, TheShadowCloneHasHalfTheDamageNoElementAndNoCloneOfItsOwn) {
  struct Case {
    int stars;
    bool cloneTemplateMarked;  // false: the clone's template forgets isClone
    int element;
  };
  const Case cases[] = {{0, true, -1}, {1, true, -1}, {2, true, 2}, {3, false, 2}};
  static const UnitTable table = UnitTable::Load(dragon_units::kTable);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars");
    Restart();
    if (!c.cloneTemplateMarked) {
      const UnitRow* row = table.Find(dragon_paths::Template(kShadow, c.stars));
      ASSERT_NE(row, nullptr);
      // The clone's template is built here from the maker's own row, so it does not mark itself as
      // a clone. The maker has to do so, or the copy would count as a full dragon. This must
      // follow Restart, which registers the shipped templates again.
      gk::Templates::Replace("Dragons/ShadowDragonClone" + std::to_string(c.stars),
                             [row](gk::GameObject& root) { dragon_units::BuildDragon(root, *row); });
    }
    HeroPike* pike = Pike({-3, 0});
    DragonController* maker = Dragon(kShadow, c.stars, pike, {0, 0}, 2);
    ProbeEnemy* e = Enemy({0.2f, 1}, 1e6f);
    Seconds(6);
    auto dragons = gk::FindObjectsOfType<DragonController>();
    ASSERT_EQ(dragons.size(), c.stars > 0 ? 2u : 1u);
    EXPECT_EQ(pike->isEffect, c.element);
    if (c.stars == 0) continue;
    // The search promises no order, so the clone is whichever of the two is not the maker.
    DragonController* clone = dragons[0] == maker ? dragons[1] : dragons[0];
    EXPECT_TRUE(clone->isClone);
    EXPECT_FALSE(maker->isClone);
    EXPECT_FLOAT_EQ(clone->damage, 18);
    // Health is halved like the damage: 900 becomes 450.
    EXPECT_FLOAT_EQ(clone->healthMax, 450);
    EXPECT_EQ(clone->transform().parent(), &pike->transform());
    EXPECT_NEAR(clone->transform().position().x, -0.9f, 1e-4);
    EXPECT_FLOAT_EQ(clone->skeletonDragon->skeleton().a, 0.7f);
    bool cloneShot = false;
    for (const auto& h : e->hits) {
      EXPECT_TRUE(h.damage == 37 || h.damage == 18) << h.damage;
      cloneShot = cloneShot || h.damage == 18;
    }
    EXPECT_TRUE(cloneShot);
    // Past the clone's would-be skills: still one clone, and its rhythm never changes.
    Seconds(30);
    EXPECT_EQ(gk::FindObjectsOfType<DragonController>().size(), 2u);
    EXPECT_FLOAT_EQ(clone->timeAtk, 1.5f);
  }
}

TEST_F(DragonTimeline, ThePikeHeroTakesItsDragonsElementFromTwoStars) {
  // The table is indexed by kind, and -1 stands for no element. The pike hero is read without a
  // frame in between, so the element must be given while the dragon is being set up.
  const int element[5] = {-1, 0, 2, 1, 3};  // white none, frost ice, shadow, fire, magic
  for (int kind = 0; kind < 5; ++kind)
    for (int stars = 0; stars <= 4; ++stars) {
      Restart();
      HeroPike* pike = Pike();
      Dragon(kind, stars, pike);
      EXPECT_EQ(pike->isEffect, stars >= 2 ? element[kind] : -1) << dragon_paths::Template(kind, stars);
    }
}

TEST_F(DragonTimeline, TheFireDragonNeverStartsItsBreathAndItsStormInOneFrame) {
  Restart();
  auto* d = dynamic_cast<FireDragon*>(Dragon(kFire, 3, Pike({-1, -0.4f}), {0, 0}, 1.5f));
  Seconds(1.2f);
  // The enemy comes after the 1.2 s in which the dragon takes its home, and the frame after it
  // lets the dragon find its target. The shared check needs both before it sets the two timers
  // just short of due.
  Enemy({1, 0}, 1e6f);
  Frame();
  ASSERT_TRUE(d->target);
  // The check is a free function and cannot reach the fixture's Frame, so the step is passed in as
  // a callback.
  ExpectOneFlightAtATime(*d, [] { Frame(); });
}

}  // namespace
