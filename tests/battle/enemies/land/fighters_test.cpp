/*
 * Sets up land enemies from their templates in the test battle and checks how they fight, die,
 * shed a child, pay gold and react to hits. One parameterised test runs the same three phases over
 * each row of kKinds; the tests after it cover behaviour of single kinds. Enemies come from
 * Kind(), which ties them to the fixture's spawner, and time passes through Frame, Seconds and
 * Until. Results are read from an EventLog, the coin list and Alive(). These records add up during
 * a test, so a step that needs its own count clears the log, opens a new one or counts beforehand.
 */
#include <cmath>

#include "battle/grid/StoneChan.h"
#include "enemies/BulletEnemies.h"
#include "enemies/EnemyUnits.h"
#include "enemies/land/Fighters.h"
#include "land_support.h"
#include "platform/physics/Rigidbody2D.h"

using namespace landtest;

namespace {

// [SECTION] Every kind: its taunt fight, its death (child, gold), and a leak in the frame it dies

struct KindCase {
  // Picks the template, is matched by Alive() as "Monster_" plus this name, and becomes the gtest
  // case name, so it must be unique and made of letters and digits.
  const char* name;
  const char* child;  // roster name shed on death, "" for none
  bool gold;          // the gold flag of its own death when a hero kills it
  int melee;          // 1 hurts its taunting hero, 0 plays "attack" and hurts nobody, -1 never plays "attack"
};

// Each row checks one link of a chain: SkeletonSwordS sheds SkeletonSwordA, whose own row sheds
// SkeletonSword. Rows with a child have gold false, because the last piece pays. TreasureGlobin is
// the one childless row with false; its kill raises GameManager::treasure instead.
const KindCase kKinds[] = {
    {"SkeletonSword", "", true, 1},         {"SkeletonSwordA", "SkeletonSword", false, 1},
    {"SkeletonSwordS", "SkeletonSwordA", false, 1},
    {"SkeletonRogue", "", true, 1},         {"SkeletonPrisoner", "", true, 1},
    {"SkeletonPriest", "", true, 1},        {"Dog", "", true, 1},
    {"TreasureGlobin", "", false, 0},       {"Operator", "", true, 1},
    {"Repairer", "", true, 1},              {"CutPurse", "", true, 1},
    {"Exploder", "", true, -1},             {"ExploderA", "Exploder", false, -1},
    {"Apprentice", "", true, 1},            {"Cateran", "", true, 1},
    {"CateranA", "Cateran", false, 1},      {"BarrowBomb", "", true, -1},
    {"BlinkMage", "", true, 1},             {"BlueMage", "", true, 1},
    {"Gang", "", true, 1},                  {"GangA", "Gang", false, 1},
    {"WoodMachine", "Operator", false, 1},  {"ShakeMachine", "Operator", false, 1},
    {"GuardMan", "Wolf", false, 1},         {"GuardManArmor", "Wolf", false, 1},
    {"Centurion", "Wolf", false, 1},        {"CenturionArmor", "Wolf", false, 1},
    {"GuardFete", "Wolf", false, 1},        {"GuardFeteArmor", "Wolf", false, 1},
    {"Officer", "Wolf", false, 1},          {"OfficerArmor", "Officer", false, 1},
    {"Wolf", "", true, 1},                  {"ShadowWolf", "", true, 0},
    {"BloodWolf", "", true, 1},             {"TrapSkeletonKing", "", true, 0},
    {"FireMachine", "Operator", false, 1},  {"IceMachine", "Operator", false, 1},
    {"WizardWolf", "", true, 1},            {"SkeletonKnight", "", true, 1},
    {"Psyker", "", true, 1},                {"SkeletonKing", "", true, 1},
    {"Marquis", "WolfMarquis", false, 0},   {"WolfMarquis", "", true, 0},
    {"GangBoss", "", true, 1},              {"GangDark", "", true, 1},
    {"SlashWolf", "", true, 0},             {"SlimeKingY", "", true, 0},
    {"SlimeY", "", true, 0},
};

class EveryLandKind : public LandTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryLandKind, FightsDiesShedsAndPaysAsItsKindDoes) {
  const KindCase& c = GetParam();
  EventLog log;
  // The taunt fight, 2.5 s: two or three "attack" clips.
  EnemiesController* e = Kind(c.name, 1000, 50);
  ASSERT_NE(e, nullptr);
  HeroesController* hero = Hero({0.3f, 0, 0}, 1000);
  Frame();
  e->Taunt(hero->gameObject());
  bool attacked = false;
  // 150 frames make the 2.5 s. The clip is sampled after each frame because a single look at the
  // end could fall between two attacks.
  for (int i = 0; i < 150; ++i) {
    Frame();
    attacked = attacked || e->skeleton->AnimationName() == "attack";
  }
  // The two checks split the three melee values: 1 needs damage and the clip, 0 needs the clip
  // with the hero still at 1000, -1 needs neither.
  EXPECT_EQ(hero->currentHealth < 1000, c.melee == 1) << "damage in the taunt fight";
  EXPECT_EQ(attacked, c.melee >= 0) << "\"attack\" played";
  // The hero goes before the kill so that the later phases run without a fight.
  gk::Destroy(hero->gameObject());

  // A kill: the child takes over at full health from the same place, the shedder pays no gold.
  e->transform().SetPosition({1.5f, 0.5f, 0});
  // Counted before the kill, so the check below is for exactly one more child. Kinds without a
  // child skip the lookup, as an empty name stands for no roster entry.
  size_t before = c.child[0] != '\0' ? Alive(c.child).size() : 0;
  int treasure = GameManager::treasure;
  // Drops what the fight logged; the list compared below must hold this one death and nothing
  // else.
  log.killGold.clear();
  e->healthMax = e->currentHealth = 1;
  Kill(e);
  ASSERT_EQ(log.killGold, std::vector<bool>{c.gold});
  EXPECT_EQ(GameManager::treasure, treasure + (std::string(c.name) == "TreasureGlobin" ? 1 : 0));
  if (c.child[0] != '\0') {
    std::vector<EnemiesController*> children = Alive(c.child);
    ASSERT_EQ(children.size(), before + 1) << c.child;
    // Alive() keeps the order of AllEnemies, so the child just shed is expected last.
    EnemiesController* child = children.back();
    EXPECT_GT(child->healthMax, 0);
    EXPECT_FLOAT_EQ(child->currentHealth, child->healthMax);
    EXPECT_FLOAT_EQ(child->trans->position().x, 1.5f);
    EXPECT_FLOAT_EQ(child->trans->position().y, 0.5f);
  }
  Frame();

  // Leaked in the frame it is killed: removed once, no child, no second pay.
  EnemiesController* l = Kind(c.name, 1, 50);
  // No frame runs from here to the checks: the leak, the killing hit and the direct Death(true)
  // all land in the same frame. The single false in the log is the leak's own entry; a second
  // entry would mean that the enemy was removed twice.
  size_t leakBefore = c.child[0] != '\0' ? Alive(c.child).size() : 0;
  log.killGold.clear();
  l->MinusHeart();
  l->DeathDestroy(false);
  Kill(l);
  l->Death(true);
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  if (c.child[0] != '\0') EXPECT_EQ(Alive(c.child).size(), leakBefore) << "a leaked shedder sheds nothing";
}

INSTANTIATE_TEST_SUITE_P(Land, EveryLandKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

// The plain fighters are PlainMelee by their own row; no row falls back to it for want of a class.
TEST_F(LandTest, EveryLandRowsClassIsBuilt) {
  // The row count is checked first because an empty table would let the loop below pass without
  // testing anything.
  UnitTable land = UnitTable::Load("units/enemies_land");
  ASSERT_GT(land.rows.size(), 40u);
  for (const UnitRow& row : land.rows)
    EXPECT_EQ(enemy_units::EnemyClasses().count(row.Text("class")), 1u) << row.path << " " << row.Text("class");
  for (const KindCase& c : kKinds) EXPECT_NE(Kind(c.name), nullptr) << c.name;
}

// [SECTION] Shedders

TEST_F(LandTest, ASwordSheddingLeavesItsPieceAndAGuardsWolfWalksOnFromItsPlace) {
  EnemiesController* sword = Kind("SkeletonSwordA");
  auto* as = dynamic_cast<SkeletonSword*>(sword);
  ASSERT_NE(as, nullptr);
  EXPECT_EQ(as->type, 1);
  ASSERT_FALSE(as->itemDrop.empty());
  EXPECT_TRUE(gk::Templates::Exists(as->itemDrop));
  Kill(sword);
  int drops = 0;
  // itemDrop is a template path, so a dropped piece is recognised by its name occurring inside
  // that path. Unnamed objects are left out because an empty string is found in any string.
  for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("Untagged"))
    if (as->itemDrop.find(go->name) != std::string::npos && !go->name.empty()) ++drops;
  EXPECT_EQ(drops, 1);

  EnemiesController* guard = Kind("GuardMan", 1, 50, {2, 0, 0});
  WaypointList points;
  // Points at x = 3, 4 and 5, ahead of the guard at x = 2. The wolf must take over this same list,
  // and passing 2.2 within a second shows that it moves along it rather than standing where it was
  // shed.
  for (int i = 0; i < 3; ++i) {
    gk::GameObject* p = gk::GameObject::Create("Point");
    p->transform().localPosition = {3.0f + i, 0, 0};
    points.emplace_back(p);
  }
  guard->movementEnemies->listPointMove = points;
  ui->generalTarget = guard->gameObject();
  Kill(guard);
  ASSERT_EQ(Alive("Wolf").size(), 1u);
  EnemiesController* wolf = Alive("Wolf")[0];
  EXPECT_EQ(wolf->movementEnemies->listPointMove, points) << "the rest of the guard's path";
  EXPECT_EQ(ui->generalTarget.Get(), wolf->gameObject()) << "the focus passes to the wolf";
  Seconds(1);
  EXPECT_GT(wolf->trans->position().x, 2.2f) << "it walks on toward the guard's next point";
}

TEST_F(LandTest, ASplittingExploderBreaksAStoneAndLeavesWithNothingAPlainOneWalksPast) {
  gk::GameObject* stoneGo = gk::GameObject::Create("Stone");
  stoneGo->tag = "Stone";
  auto* stoneBox = stoneGo->AddComponent<gk::BoxCollider2D>();
  stoneBox->isTrigger = true;
  auto* stone = stoneGo->AddComponent<StoneChan>();
  int health = stone->health;
  EventLog log;

  // The trigger is called by hand, so neither enemy has to walk into the stone. The plain one goes
  // first and must leave the stone's health as it was, which lets the splitter's single point of
  // damage be measured on the same stone.
  EnemiesController* plain = Kind("Exploder");
  plain->OnTriggerEnter2D(stoneBox);
  EXPECT_FALSE(plain->isRemoved);
  EXPECT_EQ(stone->health, health);

  EnemiesController* split = Kind("ExploderA");
  split->OnTriggerEnter2D(stoneBox);
  EXPECT_TRUE(split->isRemoved);
  EXPECT_EQ(stone->health, health - 1);
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  EXPECT_TRUE(log.hearts.empty()) << "no heart lost";
  EXPECT_EQ(Alive("Exploder").size(), 1u) << "only the plain one: the splitter shed nothing";
}

// [SECTION] Hit reactions

TEST_F(LandTest, TheJokersBarNeverMovesAndEachHitThrowsCoins) {
  EnemiesController* e = Kind("Joker", 500);
  // Each hit is far above the 500 health. Odd turns pass true, an effect hit worth 2 to 4 coins;
  // even turns are direct hits worth 5 to 10.
  for (int i = 0; i < 40; ++i) e->get_hit(1e6f, i % 2 == 1, nullptr);
  EXPECT_FLOAT_EQ(e->currentHealth, 500);
  EXPECT_FALSE(e->isRemoved);
  // One coin event per hit is what lets coins[i] be matched to hit i below.
  ASSERT_EQ(coins.size(), 40u);
  for (size_t i = 0; i < coins.size(); ++i) {
    if (i % 2 == 1) {
      EXPECT_TRUE(coins[i] >= 2 && coins[i] <= 4) << "effect hit " << coins[i];
    } else {
      EXPECT_TRUE(coins[i] >= 5 && coins[i] <= 10) << "direct hit " << coins[i];
    }
  }
  EXPECT_EQ(dynamic_cast<Joker*>(e)->CoinDrop(), coins.back());
}

// A taunting hero beside the jester's road: hits never bring the jester down, so the hero must not
// hold it taunt after taunt. Held once, it walks on to its road's end and leaks.
TEST_F(LandTest, AJesterBesideATauntingHeroIsHeldOnceThenWalksOnAndLeaks) {
  GameManager::isStartGame = true;
  EventLog log;
  EnemiesController* e = Kind("Joker", 500, 0);
  WaypointList road;
  for (int i = 1; i <= 6; ++i) {
    gk::GameObject* p = gk::GameObject::Create("Point");
    p->transform().localPosition = {static_cast<float>(i), 0, 0};
    road.emplace_back(p);
  }
  e->movementEnemies->listPointMove = road;
  HeroesController* hero = Hero({1.2f, 0.3f, 0});
  // This test does not call Taunt() itself: the hero is enabled and left to taunt through its own
  // update.
  hero->isTaunt = true;
  hero->SetEnabled(true);
  // The jester may be destroyed during the loop. This reference then turns false, and the loop
  // tests it before it reads through the raw pointer e.
  gk::Ref<gk::GameObject> jester(e->gameObject());
  int taunts = 0;
  bool taunted = false;
  float heldUntil = 0;
  float hp = e->currentHealth;
  // At most 90 s of frames. A taunt is counted where targetTaunt goes from empty to set, so one
  // hold lasting hundreds of frames counts as 1. Health is copied before each hit because e may no
  // longer be readable after the loop.
  for (int i = 0; i < 60 * 90 && jester && !e->isRemoved; ++i) {
    bool now = static_cast<bool>(e->targetTaunt);
    if (now && !taunted) ++taunts;
    if (now) heldUntil = gk::Time::time;
    taunted = now;
    hp = e->currentHealth;
    e->get_hit(10, i % 2 == 0, hero);  // the heroes keep hitting it
    Frame();
  }
  EXPECT_EQ(taunts, 1) << "one taunt, then it keeps its cooldown";
  EXPECT_LT(heldUntil, 8.5f) << "released when its taunt runs out";
  EXPECT_TRUE(!jester || jester->IsDestroying()) << "it reaches its road's end";
  EXPECT_EQ(log.hearts.size(), 1u) << "and leaks";
  EXPECT_EQ(log.killGold, std::vector<bool>{false});
  EXPECT_GT(coins.size(), 60u) << "every hit on the way paid";
  EXPECT_FLOAT_EQ(hp, 500);
}

// Hits the enemy until a skill event shows up or the hits run out. The log is new on each call, so
// earlier dashes do not count. With 60 hits, a result of 0 points to a closed timer rather than to
// unlucky rolls.
int Dashes(EnemiesController* e, int hits) {
  EventLog log;
  for (int i = 0; i < hits; ++i) {
    e->get_hit(1, true, nullptr);
    if (log.skills > 0) break;
  }
  return log.skills;
}

TEST_F(LandTest, APriestHasOneChanceToDashAndABlinkMageDashesOnlyAfterItsTimer) {
  // The priest's first eligible hit spends its chance, roll or not: count dashes over many priests.
  int dashed = 0;
  // At about 30 %, 20 priests give some 6 dashes, well inside the accepted 2 to 13. If each of the
  // 60 hits rolled again, nearly all 20 would dash and the upper limit would fail.
  for (int k = 0; k < 20; ++k) {
    EnemiesController* p = Kind("SkeletonPriest", 1e6f);
    Frame();
    Seconds(0.2f);  // past 5 s on its timer
    EventLog log;
    for (int i = 0; i < 30; ++i) p->get_hit(1, false, nullptr);
    Seconds(0.3f);
    for (int i = 0; i < 30; ++i) p->get_hit(1, false, nullptr);
    EXPECT_LE(log.skills, 1);
    dashed += log.skills;
    gk::Destroy(p->gameObject());
  }
  EXPECT_GT(dashed, 1) << "about 30 % of them dash";
  EXPECT_LT(dashed, 14);

  EnemiesController* mage = Kind("BlinkMage", 1e6f);
  float t0 = gk::Time::time;
  Frame();
  // The timer reads about 4 + 5 = 9 here, short of 10, and about 4 + 7 = 11 at the next stop.
  Until(t0 + 5);
  EXPECT_EQ(Dashes(mage, 60), 0) << "its timer starts at 4 and must pass 10";
  Until(t0 + 7);
  ASSERT_EQ(Dashes(mage, 60), 1);
  EXPECT_FLOAT_EQ(mage->movementEnemies->iSpeed, 60);
  EXPECT_EQ(Dashes(mage, 60), 0) << "its timer starts again";
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(mage->movementEnemies->iSpeed, 1);
  mage->isTaunt = true;
  // Twelve seconds after the dash the timer is past 10 again, so the taunt cooldown is what holds
  // the dash back.
  Until(t0 + 19);
  EXPECT_EQ(Dashes(mage, 60), 0) << "never in taunt cooldown";

  EnemiesController* apprentice = Kind("Apprentice", 1e6f);
  Frame();
  Seconds(1.1f);
  EXPECT_EQ(Dashes(apprentice, 60), 1) << "its timer starts at 4 and must pass 5";
}

TEST_F(LandTest, TheArchersShotFliesAtItsHeroWithItsDamage) {
  EnemiesController* archer = Kind("SkeletonArcher", 1000, 70);
  HeroesController* hero = Hero({-1.2f, 1.2f, 0});
  Frame();
  archer->DealDamage();  // no taunting hero: nothing
  EXPECT_TRUE(gk::FindObjectsOfType<BulletEnemies>().empty());
  archer->Taunt(hero->gameObject());
  archer->DealDamage();
  auto shots = gk::FindObjectsOfType<BulletEnemies>();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FLOAT_EQ(shots[0]->damage, 70);
  // From the origin to (-1.2, 1.2) is 135 degrees. The sprite's turn and the velocity are checked
  // apart, since either could be wrong alone.
  EXPECT_NEAR(shots[0]->transform().eulerAngles().z, 135, 0.01);
  gk::Vector2 v = shots[0]->GetComponent<gk::Rigidbody2D>()->velocity;
  EXPECT_NEAR(std::atan2(v.y, v.x) * 57.29578f, 135, 0.01);
  float hp = hero->currentHealth;
  Seconds(0.8f);
  EXPECT_LT(hero->currentHealth, hp) << "the arrow reaches where the hero stood";
}

TEST_F(LandTest, TheRepairWorkerStrikesOnlyOnItsAttackClip) {
  EnemiesController* e = Kind("Repairer", 1000, 50);
  HeroesController* hero = Hero({0.3f, 0, 0});
  Frame();
  // Set directly instead of through Taunt(), so that the clip events alone decide whether the hero
  // is hurt.
  e->targetTaunt = hero->gameObject();
  e->SetAnim("skill", false);  // carries an "attack" event too
  e->crrTime = -100;           // no taunt-fight attack meanwhile
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 1000);
  e->Attack();
  // crrTime is still far below zero, so the loss from 1000 to 950 is the one strike of this clip.
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 950);
}

}  // namespace

namespace {

TEST_F(LandTest, AChildThatCannotBeMadeIsLoggedAndTheShedderDiesAsIfItShedNothing) {
  // The wolf's template now builds an object without an EnemiesController, so the guard's shedding
  // fails. GuardMan pays no gold in kKinds; here its kill must.
  gk::Templates::Replace(EnemyPaths::Monster("Wolf"), [](gk::GameObject& root) { root.name = "NoEnemy"; });
  EventLog log;
  gk::LogCapture capture;
  EnemiesController* guard = Kind("GuardMan", 1);
  Kill(guard);
  EXPECT_EQ(log.killGold, std::vector<bool>{true}) << "the kill pays as a plain one";
  EXPECT_TRUE(capture.Contains(gk::LogLevel::Error, "could not shed"));
  Frame();
  EXPECT_TRUE(Alive("Wolf").empty());
  EXPECT_EQ(Live("NoEnemy"), 0) << "the broken child is not left behind";
}

}  // namespace
