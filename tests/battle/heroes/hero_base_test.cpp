// The hero base: targeting timeline, set-up tables, hit roll and anvil.
#include <cmath>

#include "battle/scene/UIGamePlayController.h"
#include "state/events/EventKeys.h"
#include "heroes/HeroesPaths.h"
#include "heroes/rules/AreaHit.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

namespace {

class HeroBaseTest : public HeroTest {};

// [SECTION] Timeline

TEST_F(HeroBaseTest, AttacksOnTheFrameAfterTheTargetIsFound) {
  ProbeHero* h = Hero({0, 0});
  h->timeAtk = 1;
  // With no enemy on the field yet, this frame's search comes back empty, which is what
  // `noTargets` counts.
  Frame();  // start: listeners, layer timer
  EXPECT_EQ(h->noTargets, 1);
  ProbeEnemy* e = Enemy({1, 0});
  Frame();
  EXPECT_EQ(h->target.Get(), e->gameObject());
  EXPECT_EQ(h->attacks, 0) << "no attack in the frame the target was found";
  Frame();
  EXPECT_EQ(h->attacks, 1);
  EXPECT_FLOAT_EQ(h->crrTime, 0);
  // The attack put `crrTime` back to 0 and `timeAtk` is 1, so half a second is too short for
  // another attack. The next 0.55 s bring the total to 1.05 s, just past the interval.
  Seconds(0.5f);
  EXPECT_EQ(h->attacks, 1);
  Seconds(0.55f);
  EXPECT_EQ(h->attacks, 2);
}

TEST_F(HeroBaseTest, NothingHappensBeforeTheFirstWaveOrWhileStopped) {
  ProbeHero* h = Hero({0, 0});
  Enemy({1, 0});
  for (bool started : {false, true}) {
    GameManager::isStartGame = started;
    // `isStop` follows `started`, so each pass has exactly one thing holding the hero back: first
    // the wave has not begun, then the game has begun but is frozen.
    GameManager::isStop = started;  // started but frozen
    Seconds(0.5f);
    EXPECT_FALSE(h->target);
    EXPECT_EQ(h->attacks, 0);
  }
}

TEST_F(HeroBaseTest, FocusTargetReplacesTheCurrentOneOnlyWithinReach) {
  // The controller stays asleep: only its focus field is used here.
  gk::GameObject* uiObject = gk::GameObject::Create("UI");
  // Deactivated before the component is added, since adding it to an active object would wake the
  // controller.
  uiObject->SetActive(false);
  auto* ui = uiObject->AddComponent<UIGamePlayController>();
  ProbeHero* h = Hero({0, 0});
  h->UIGamePlay = ui;
  ProbeEnemy* first = Enemy({0.5f, 0});
  ProbeEnemy* focus = Enemy({1, 0});
  ProbeEnemy* far = Enemy({5, 0});
  Frame();
  EXPECT_EQ(h->target.Get(), first->gameObject());
  ui->generalTarget = far->gameObject();
  Frame();
  EXPECT_EQ(h->target.Get(), first->gameObject()) << "a focus out of reach changes nothing";
  ui->generalTarget = focus->gameObject();
  Frame();
  EXPECT_EQ(h->target.Get(), focus->gameObject());
  focus->isHide = true;
  ui->generalTarget = focus->gameObject();
  Frame();
  EXPECT_FALSE(h->target) << "a hidden focus is dropped like any hidden target";
}

TEST_F(HeroBaseTest, StaticTargetStaysWhileHiddenOrOutOfReachOthersAreDropped) {
  struct Case {
    bool isStatic;
    bool hide;
    bool moveAway;
    bool kept;
  };
  for (Case c : {Case{true, true, false, true}, Case{true, false, true, true}, Case{false, true, false, false},
                 Case{false, false, true, false}}) {
    // Each case starts from an empty world. `AllEnemies` is static and is cleared by hand, so no
    // enemy of the previous case stays listed.
    gk::Engine::Reset();
    GameManager::AllEnemies.clear();
    ProbeHero* h = Hero({0, 0});
    ProbeEnemy* e = Enemy({1, 0}, 1000, true, c.isStatic ? "EnemyStatic" : "Enemy");
    e->isStatic = c.isStatic;
    // The target is handed over directly, so the case tests whether a held target is kept and does
    // not depend on the search finding it.
    h->target = e->gameObject();
    Frame();
    e->isHide = c.hide;
    if (c.moveAway) e->transform().localPosition = {9, 0, 0};
    Frame();
    Frame();
    EXPECT_EQ(static_cast<bool>(h->target), c.kept) << "static " << c.isStatic << " hide " << c.hide;
  }
}

TEST_F(HeroBaseTest, SupportUnitHealsTheLastWoundedAllyAndFollowsItOutOfRange) {
  ProbeHero* healer = Hero({0, 0}, 2.0f);
  healer->isBuff = true;
  healer->isHealing = true;
  ProbeHero* a = Hero({0.5f, 0});
  ProbeHero* b = Hero({1.0f, 0});
  // Unhurt, in reach and created after `b`: a healer that ignored health and took the last ally
  // would end up on this one.
  ProbeHero* full = Hero({1.2f, 0});
  a->currentHealth = 50;
  b->currentHealth = 60;
  Frame();
  Frame();
  EXPECT_EQ(healer->target.Get(), b->gameObject()) << "the last wounded hero in query order";
  b->transform().localPosition = {8, 0, 0};
  Frame();
  EXPECT_EQ(healer->target.Get(), b->gameObject()) << "a support target is not dropped out of range";
  // Once `b` is at full health it is no longer a patient. The checks after the wait only ask that
  // the healer has let go of it and has not turned to the unhurt ally.
  b->currentHealth = b->healthMax;
  Seconds(1.1f);
  EXPECT_NE(healer->target.Get(), b->gameObject());
  EXPECT_NE(healer->target.Get(), full->gameObject());
}

TEST_F(HeroBaseTest, ShowBossMultipliesRangedRadiusEachTime) {
  ProbeHero* archer = Hero({0, 0}, 1.0f, 100, 10, 1);
  ProbeHero* soldier = Hero({2, 0}, 1.0f, 100, 10, 0);
  // Raised after both units are built, because SetData already applies `openRadius` to a ranged
  // unit's radius and would spoil the starting value of 1.
  GameManager::openRadius = 3;
  EventManager::TriggerEvent(EventKeys::kShowBoss);
  EXPECT_FLOAT_EQ(archer->radius, 4.5f);
  EventManager::TriggerEvent(EventKeys::kShowBoss);
  // The factor of 4.5 works on the radius as it stands, not on `crrRadius`: 1 x 4.5 = 4.5, then
  // 4.5 x 4.5 = 20.25. `crrRadius` stays at 1, and `range` follows the radius at a hundred times
  // its value.
  EXPECT_FLOAT_EQ(archer->radius, 20.25f);
  EXPECT_FLOAT_EQ(archer->range, 2025.0f);
  EXPECT_FLOAT_EQ(archer->crrRadius, 1.0f);
  EXPECT_FLOAT_EQ(soldier->radius, 1.0f);
  archer->gameObject()->SetActive(false);
  EventManager::TriggerEvent(EventKeys::kShowBoss);
  EXPECT_FLOAT_EQ(archer->radius, 20.25f) << "a disabled unit does not listen";
}

TEST_F(HeroBaseTest, AnimationEventsDispatchByAnimation) {
  gk::AnimationLibrary::SetClip("SkeletonSoldier/Test", "dance", 1.0f, {{"attack", 0.1f}});
  ProbeHero* h = Hero({0, 0});
  gk::AnimEvent attack{"attack", 0};
  gk::AnimEvent other{"skill", 0};
  for (const char* anim : {"attack", "attack1", "skill", "dance"}) {
    auto entry = h->skeletonHero->state().SetAnimation(0, anim, false);
    // The events are passed in by hand with no frame between them, so clip timing plays no part.
    // Eight calls lead to just three counted dispatches, one per counter.
    h->ActiveSkill(*entry, attack);
    h->ActiveSkill(*entry, other);
  }
  EXPECT_EQ(h->deals, 1);
  EXPECT_EQ(h->deals1, 1);
  EXPECT_EQ(h->skills, 1);
}

TEST_F(HeroBaseTest, SetAnimDoesNotRestartTheRunningClip) {
  ProbeHero* h = Hero({0, 0});
  h->SetAnim("attack", false);
  auto first = h->skeletonHero->state().GetCurrent(0);
  Frame();
  h->SetAnim("attack", false);
  // A restart would put a new entry on track 0, so getting the same entry back shows that the
  // second call left the clip running.
  EXPECT_EQ(h->skeletonHero->state().GetCurrent(0), first);
}

TEST_F(HeroBaseTest, TauntsTheFirstFreeEnemyOnlyOnce) {
  ProbeHero* h = Hero({0, 0});
  h->isTaunt = true;
  ProbeEnemy* cooling = Enemy({0.3f, 0});
  // The two nearer enemies are each ruled out in a different way: this one by its own `isTaunt`
  // flag, the next by already having another hero as its taunter. Only the third is left to take.
  cooling->isTaunt = true;
  ProbeEnemy* busy = Enemy({0.4f, 0});
  busy->targetTaunt = gk::GameObject::Create("OtherHero");
  ProbeEnemy* free = Enemy({0.5f, 0});
  Frame();
  EXPECT_EQ(h->targetTaunt.Get(), free->gameObject());
  h->RemoveTargetTaunt();
  EXPECT_FALSE(h->targetTaunt);
}

TEST_F(HeroBaseTest, JoinsTheHeroesLayerAQuarterSecondAfterItStarts) {
  gk::GameObject* go = gk::GameObject::Create("Fresh");
  // The circle query further down finds colliders, so without this one the unit would not be found
  // even on the right layer.
  go->AddComponent<gk::BoxCollider2D>();
  go->AddComponent<ProbeHero>();
  EXPECT_EQ(go->layer, 0);
  Seconds(0.2f);
  EXPECT_EQ(go->layer, 0) << "an aura cast at start does not find its caster";
  // Brings the total to 0.3 s, past the quarter second at which the layer changes.
  Seconds(0.1f);
  EXPECT_EQ(go->layer, gk::LayerMask::NameToLayer("Heroes"));
  auto found = hero_rules::QueryComponents<HeroesController>({0, 0}, 1, gk::LayerMask::GetMask("Heroes"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject(), go);
  // The same circle and mask still hit the hero's collider, but a hit without the requested
  // component is left out of the result.
  EXPECT_TRUE(hero_rules::QueryComponents<EnemiesController>({0, 0}, 1, gk::LayerMask::GetMask("Heroes")).empty());
}

TEST_F(HeroBaseTest, UpgradeArrowFollowsCoinsAndTheTutorial) {
  struct Case {
    int coins, tutorial, tutorialNoSave;
    bool shown;
  };
  // The first pair sits on either side of the price of 100, and having exactly the price is
  // enough. The second pair has plenty of coins but `tutorial` at 0, where the arrow waits until
  // `tutorialNoSave` reaches 20.
  const Case cases[] = {{99, 1, 0, false}, {100, 1, 0, true}, {500, 0, 19, false}, {500, 0, 20, true}};
  ProbeHero* h = Hero({0, 0});
  h->isHaveArrow = true;
  h->coinMinUp = 100;
  gk::GameObject* arrow = gk::GameObject::Create("Arrow", &h->transform());
  h->arrow = arrow;
  for (const Case& c : cases) {
    GameManager::totalCoinStage = c.coins;
    GameManager::tutorial = c.tutorial;
    GameManager::tutorialNoSave = c.tutorialNoSave;
    h->isDeath = true;  // the hint runs even for a tired unit
    Frame();
    EXPECT_EQ(arrow->activeSelf(), c.shown) << c.coins << " coins, tutorial " << c.tutorial;
  }
}

// [SECTION] Set-up tables

TEST_F(HeroBaseTest, SetDataByAnvilWeaponAndOpenRadius) {
  struct Case {
    int weapon;
    int anvil;
    int open;
    float damage;
    float radius;
  };
  // Damage is multiplied first and truncated afterwards: 55.7 x 1.1 = 61.27 gives 61, while
  // truncating first would give 60. Levels 1 to 4 stand for x 1, 1.1, 1.2 and 1.3. Only weapon 1
  // has its radius multiplied by `openRadius`, 1.5 x 3 = 4.5.
  const Case cases[] = {
      {0, 1, 1, 55, 1.5f}, {0, 3, 3, 66, 1.5f}, {1, 2, 3, 61, 4.5f},
      {2, 4, 1, 72, 1.5f}, {4, 4, 3, 55, 1.5f}, {3, 2, 3, 61, 1.5f},
  };
  for (const Case& c : cases) {
    GameManager::levelUpgradeAnvil = {1, 1, 1, 1};
    // There are four anvil levels, for weapons 0 to 3. Weapon 4 has no slot to write to, and its
    // expected damage stays at the plain 55.
    if (c.weapon < 4) GameManager::levelUpgradeAnvil[static_cast<size_t>(c.weapon)] = c.anvil;
    GameManager::openRadius = c.open;
    ProbeHero* h = Hero({0, 0}, 1.5f, 300, 55.7f, c.weapon);
    EXPECT_FLOAT_EQ(h->damage, c.damage) << "weapon " << c.weapon << " anvil " << c.anvil;
    EXPECT_FLOAT_EQ(h->radius, c.radius);
    EXPECT_FLOAT_EQ(h->range, c.radius * 100);
    EXPECT_FLOAT_EQ(h->crrDamage, h->damage);
    EXPECT_FLOAT_EQ(h->currentHealth, 300);
  }
}

class ArmourStat : public ProbeHero {
 public:
  void CheckStat() override {
    armor += 10;
    damage += 5;
  }
};

TEST_F(HeroBaseTest, SetDataCopiesTheArmourArgumentNotTheCheckStatChange) {
  auto* h = Hero<ArmourStat>({0, 0}, 1, 100, 20, 0);
  // `armor` is set to 4 and CheckStat then adds 10, but `crrArmor` keeps the 4 that was passed in.
  // `crrDamage` does take the change, 20 + 5 = 25.
  h->SetData(100, 20, 4, 1);
  EXPECT_FLOAT_EQ(h->armor, 14);
  EXPECT_FLOAT_EQ(h->crrArmor, 4);
  EXPECT_FLOAT_EQ(h->crrDamage, 25);
}

TEST_F(HeroBaseTest, SetDataUpgradeCarriesHealthRatioSoulAndCrit) {
  ProbeHero* h = Hero({0, 0});
  // Health arrives as a share of the new maximum, 400 x 0.25 = 100, so an upgrade does not heal
  // the unit. The `true` carries over the tired state.
  h->SetDataUpgrade(400, 30, 5, 1.2f, 0.25f, true, 3, 12.5f, 20, 40);
  EXPECT_FLOAT_EQ(h->currentHealth, 100);
  EXPECT_TRUE(h->isDeath);
  EXPECT_EQ(h->skeletonHero->AnimationName(), "tired");
  EXPECT_EQ(h->levelSoul, 3);
  EXPECT_FLOAT_EQ(h->exp, 12.5f);
  EXPECT_FLOAT_EQ(h->critChance, 20);
  EXPECT_FLOAT_EQ(h->critDamage, 40);
}

// A unit standing through the anvil's levels takes each one on the damage it has by then.
TEST_F(HeroBaseTest, AnvilLevelsCompoundOnAStandingUnit) {
  ProbeHero* h = Hero({0, 0}, 1, 100, 84, 0);
  ASSERT_FLOAT_EQ(h->crrDamage, 84);
  const float expected[] = {92, 110, 143};  // 84 x 1.1, then x 1.2, then x 1.3, each truncated
  for (int lvl : {2, 3, 4}) {
    GameManager::levelUpgradeAnvil[0] = lvl;
    h->SetDamageAnvil();
    EXPECT_FLOAT_EQ(h->crrDamage, expected[lvl - 2]) << "level " << lvl;
    EXPECT_FLOAT_EQ(h->damage, expected[lvl - 2]) << "level " << lvl;
  }
  // A unit placed at level 4 takes that level once.
  ProbeHero* late = Hero({1, 0}, 1, 100, 84, 0);
  // 84 x 1.3 = 109.2, truncated to 109, against 143 for the unit that went through levels 2 and 3
  // as well.
  EXPECT_FLOAT_EQ(late->crrDamage, 109);
  h->BuffAttackPecent(50);  // +71 on 143
  EXPECT_FLOAT_EQ(h->damage, 214);
  GameManager::levelUpgradeAnvil[0] = 2;
  // The base becomes 143 x 1.1 = 157.3, cut to 157. The buff keeps the 71 it was given and is not
  // worked out again from the new base, so damage is 157 + 71 = 228.
  h->SetDamageAnvil();
  EXPECT_FLOAT_EQ(h->crrDamage, 157);
  EXPECT_FLOAT_EQ(h->damage, 228) << "a running buff keeps its share on top";
  h->EndDamage();
  EXPECT_FLOAT_EQ(h->damage, 157);
}

TEST_F(HeroBaseTest, TreeAndAltarBonusesAndTheBrokenTree) {
  // Placed 0.35 up so that the drop when the tree breaks brings the unit to y 0.
  ProbeHero* h = Hero({0, 0.35f}, 2, 100, 40, 1);
  gk::GameObject* cover = gk::GameObject::Create("Cover");
  gk::Ref<gk::GameObject> coverRef(cover);
  h->OnTree(cover);
  EXPECT_TRUE(h->CheckOnTree());
  EXPECT_FLOAT_EQ(h->damageConnect, 10);
  EXPECT_FLOAT_EQ(h->radius, 3);
  h->BreakeTree();
  EXPECT_FALSE(h->isOnTree);
  EXPECT_FLOAT_EQ(h->radius, 2);
  EXPECT_FLOAT_EQ(h->damageConnect, 0);
  EXPECT_NEAR(h->transform().position().y, 0, 1e-5f);
  // The cover goes away by the end of a frame, not inside BreakeTree, and the Ref taken earlier
  // can be tested after that where the raw pointer could not.
  Frame();
  EXPECT_FALSE(coverRef);
  h->OnFireAltar();
  h->BreakeTree();  // only a tree breaks
  EXPECT_TRUE(h->CheckOnTree());
}

TEST_F(HeroBaseTest, UpgradeHintFromTheFamilyCostAndLockedTierTwo) {
  GameManager::coinMinTipLevel = {100, 110, 120, 130, 140};
  ProbeHero* h = Hero({0, 0});
  h->typeClass = 2;
  h->level = 0;
  h->SetAwake();
  // At level 0 the price is looked up by `typeClass` alone, so entry 2 gives 120. From level 1 on
  // the test expects the upgrade cost table, indexed by level, `typeClass` and `typeInClass`.
  EXPECT_EQ(h->coinMinUp, 120);
  h->level = 1;
  h->typeInClass = 3;
  h->isHaveArrow = true;
  h->SetAwake();  // no hero record: counts as locked
  EXPECT_FALSE(h->isHaveArrow);
  EXPECT_EQ(h->coinMinUp, GameManager::DataCostUpgrade[1][2][3]);
  // Family 5 lies past the five tip prices. `coinMinUp` is cleared first, so a price written for
  // this family would show.
  h->typeClass = 5;
  h->coinMinUp = 0;
  h->SetAwake();
  EXPECT_EQ(h->coinMinUp, 0);
}

// [SECTION] Hit roll

TEST_F(HeroBaseTest, CheckDamageCritMissAndMissAll) {
  struct Case {
    float crit;
    bool miss, missAll;
    // Handed out in order. A blinded unit's miss is decided by the second roll; the first is used
    // up before it even when the crit chance is 0.
    std::vector<float> rolls;
    float result;
  };
  const Case cases[] = {
      {0, false, false, {0}, 100},            // no crit at 0 %
      {30, false, false, {29.9f}, 150},       // crit at 150 %
      {30, false, false, {30}, 100},          // the boundary is no crit
      {0, true, false, {50, 39.9f}, 0},       // blinded: below 40 misses
      {0, true, false, {50, 40}, 100},        // 40 hits
      {100, false, true, {0}, 0},             // miss-all beats a crit
  };
  gk::Templates::Replace(heroes_paths::kTextMiss, [](gk::GameObject& g) { g.name = "TextMiss"; });
  for (const Case& c : cases) {
    ProbeHero* h = Hero({0, 0});
    h->critChance = c.crit;
    h->isMiss = c.miss;
    h->isMissAll = c.missAll;
    gk::Random::ScriptForTest(c.rolls);
    EXPECT_FLOAT_EQ(h->checkDamage(100), c.result) << "crit " << c.crit << " miss " << c.miss;
    bool shown = gk::GameObject::Find("TextMiss") != nullptr;
    EXPECT_EQ(shown, c.result == 0);
    // The text has to be gone before the next case, or Find would report a miss that did not
    // happen; the Frame below lets the removal take effect.
    if (shown) gk::Destroy(gk::GameObject::Find("TextMiss"));
    Frame();
  }
  ProbeHero* h = Hero({0, 0});
  h->critChance = 100;
  h->critDamage = 50;
  gk::Random::ScriptForTest({0});
  // `critDamage` adds to the built-in half: 100 x (1 + 0.5 + 0.5) = 200.
  EXPECT_FLOAT_EQ(h->checkDamage(100), 200) << "crit bonus above +50 %";
}

TEST_F(HeroBaseTest, ShadowCopyFakesLosesItsColliderAndGoes) {
  ProbeHero* h = Hero({0, 0});
  h->isHaveArrow = true;
  h->SetClone(1.0f);
  EXPECT_TRUE(h->isShadowCreate);
  EXPECT_FALSE(h->isHaveArrow);
  EXPECT_FALSE(h->GetComponent<gk::BoxCollider2D>()->enabled());
  EXPECT_FLOAT_EQ(h->skeletonHero->skeleton().a, 0.7f);
  // Taken while the copy is alive, because `h` must not be used once its one second has run out.
  gk::Ref<gk::GameObject> ref(h->gameObject());
  Seconds(1.1f);
  EXPECT_FALSE(ref);
}

}  // namespace
