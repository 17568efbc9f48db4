/*
 * Plays the fog enemies on a stepped clock and checks when their skills fire and what they leave
 * on the field: healing, missiles, fog patches and cells that shake heroes. A test lays fog,
 * places heroes and cells, makes the enemy, then moves with At to just before and just after the
 * expected moment. At counts from the latest Start, so Start has to come first; an enemy added
 * with Kind shares that clock. Where places matter, stopMove holds the enemy still.
 */
#include <set>

#include "../forest/forest_support.h"
#include "battle/grid/GridCell.h"
#include "enemies/fog/FogKinds.h"
#include "enemies/fog/FogMagic.h"
#include "enemies/movement/MovementStorm.h"

using namespace foresttest;

namespace {

class FogTest : public ForestTest {
 protected:
  // A build cell of the grid at `at`, with the hero standing on it when one is given.
  static GridCell* Cell(gk::Vector3 at, HeroesController* hero = nullptr) {
    gk::GameObject* go = gk::GameObject::Create("Cell");
    go->layer = gk::LayerMask::NameToLayer("Grid");
    go->transform().localPosition = at;
    go->AddComponent<gk::BoxCollider2D>()->size = {1, 1};
    auto* cell = go->AddComponent<GridCell>();
    cell->idCell = 1;
    if (hero != nullptr) {
      hero->gridCell = cell;
      cell->heroCon = hero;
    }
    return cell;
  }
  // Fog cells and missiles still in play; both are FogMagic objects, and those already marked for
  // destruction are left out.
  static std::vector<FogMagic*> Cells() {
    std::vector<FogMagic*> out;
    for (FogMagic* f : gk::FindObjectsOfType<FogMagic>())
      if (!f->gameObject()->IsDestroying()) out.push_back(f);
    return out;
  }
};

// [SECTION] The demons in fog

TEST_F(FogTest, ARedDemonInFogHealsAtTheFirstFrameAfterEachOneAndAHalfSeconds) {
  FogTile({0, -0.1f, 0}, "Fog", {3, 1});
  auto* red = dynamic_cast<FogDemonRed*>(Start("FogDemonRed", {0, 0, 0}, 1000, 40));
  ASSERT_NE(red, nullptr);
  red->stopMove = true;
  red->currentHealth = 100;
  At(1.45f);
  EXPECT_FLOAT_EQ(red->currentHealth, 100);
  At(1.55f);
  EXPECT_FLOAT_EQ(red->currentHealth, 180);
  ASSERT_EQ(SkillsOf(red).size(), 1u);
  EXPECT_NEAR(SkillsOf(red)[0], 1.5f, 2 * kDt) << "the first frame at or after 1.5 s";
  At(4.55f);
  // Heals at 1.5, 3 and 4.5 s, each twice the attack of 40: 100 + 3 x 80 = 340.
  EXPECT_FLOAT_EQ(red->currentHealth, 340) << "every 1.5 s";
  red->Run();
  EXPECT_EQ(red->skeleton->AnimationName(), "infog_walk");
  red->Idle();
  EXPECT_EQ(red->skeleton->AnimationName(), "infog_idle");

  // Out of fog the time runs on: back in fog after 20 s it heals in that very frame.
  auto* out = dynamic_cast<FogDemonRed*>(Start("FogDemonRed", {0, 5, 0}, 1000, 40));
  out->stopMove = true;
  out->currentHealth = 100;
  At(20);
  EXPECT_FLOAT_EQ(out->currentHealth, 100);
  FogTile({0, 4.9f, 0});
  // Twenty seconds hold thirteen periods of 1.5 s, yet this frame heals once, 100 to 180, and the
  // next adds nothing: missed heals are not made up.
  Frame();
  EXPECT_FLOAT_EQ(out->currentHealth, 180);
  Frame();
  EXPECT_FLOAT_EQ(out->currentHealth, 180);
}

TEST_F(FogTest, APurpleDemonSwingsOnlyInFogAndItsWalkFollowsTheFog) {
  FogTile({2, -0.1f, 0}, "Fog", {2, 1});
  auto* purple = dynamic_cast<FogDemonPurple*>(Start("FogDemonPurple", {-1, 0, 0}));
  ASSERT_NE(purple, nullptr);
  purple->movementEnemies->listPointMove = Route(3, 4, 0);
  bool sawFog = false, leftFog = false;
  for (int i = 0; i < 600; ++i) {
    Frame();
    float x = purple->trans->position().x;
    // The fog is centred on x = 2 and is 2 wide, so it spans 1 to 3; positions within about 0.1 of
    // either edge are not judged.
    bool inside = x > 1.05f && x < 2.95f;
    if (x > 0.9f && x < 1.1f) continue;  // the ray's reach at the edge
    if (x > 2.9f && x < 3.1f) continue;
    EXPECT_FLOAT_EQ(purple->movementEnemies->iSpeed, inside ? 2.5f : 1) << x;
    EXPECT_EQ(purple->skeleton->AnimationName(), inside ? "infog_walk" : "walk") << x;
    // These flags prove that the walk entered the fog and came out again; without them a demon
    // that never arrived would pass the loop.
    sawFog = sawFog || inside;
    leftFog = leftFog || (sawFog && x > 3.1f);
  }
  EXPECT_TRUE(sawFog);
  EXPECT_TRUE(leftFog);
}

TEST_F(FogTest, GreenDemonsNeverSendTwoMissilesToOneCellAndTheMissilePoisonsItsCell) {
  FogTile({0, -0.1f, 0}, "Fog", {12, 1});
  HeroesController* hero = Hero({2, 1, 0}, 1000);
  GridCell* cell = Cell({2, 1, 0}, hero);
  auto* a = dynamic_cast<FogDemonGreen*>(Start("FogDemonGreen", {0, 0, 0}, 1000, 20));
  // Made with Kind, so both demons reach their 15 s skill together and compete for the one cell.
  auto* b = dynamic_cast<FogDemonGreen*>(Kind("FogDemonGreen", 1000, 20, {1, 0, 0}));
  ASSERT_NE(a, nullptr);
  a->stopMove = b->stopMove = true;
  At(14.9f);
  EXPECT_TRUE(Cells().empty());
  At(15.05f);
  std::vector<FogMagic*> missiles = Cells();
  ASSERT_EQ(missiles.size(), 1u) << "the one free cell within 4";
  EXPECT_TRUE(cell->isFog);
  EXPECT_FLOAT_EQ(missiles[0]->damage, 30) << "1.5 x the attack";
  EXPECT_EQ(missiles[0]->typeFog, 0);
  EXPECT_FALSE(missiles[0]->isStart) << "in flight";
  EXPECT_EQ(missiles[0]->gridCell.Get(), cell);
  // From (0, 0) to (2, 1) takes about 0.56 s, so a throw at 15 s lands near 15.56 s and first hits
  // near 16.56 s; the checks sit either side of both moments.
  At(15.5f);  // about 2.2 units at 4 per second
  EXPECT_FALSE(missiles[0]->isStart);
  At(15.7f);
  EXPECT_TRUE(missiles[0]->isStart);
  EXPECT_FLOAT_EQ(hero->currentHealth, 1000);
  At(16.55f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 1000) << "its first hit comes a second after it lands";
  At(16.75f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 970) << "1.5 x the attack, without armour";
  At(17.75f);
  EXPECT_FLOAT_EQ(hero->currentHealth, 940) << "one hit a second";
  At(29.95f);
  EXPECT_EQ(Cells().size(), 1u);
  At(30.2f);
  EXPECT_TRUE(Cells().empty()) << "no free cell for a second missile; the first goes 15 s after it was made";
  Kill(a);
  Kill(b);

  // The boss form's missile stays for the battle.
  FogMagic* lasting = nullptr;
  HeroesController* h2 = Hero({-2, 1, 0}, 1e6f);
  Cell({-2, 1, 0}, h2);
  auto* boss = dynamic_cast<FogDemonGreen*>(Start("FogDemonGreenBoss", {-1, 0, 0}, 1000, 20));
  boss->stopMove = true;
  At(15.1f);
  for (FogMagic* f : Cells())
    if (f->typeFog == 3) lasting = f;
  ASSERT_NE(lasting, nullptr);
  // A Ref turns empty when its object is destroyed, so it can be tested later. The check at 60 s
  // comes 45 s after the throw, three times the life of the common missile.
  gk::Ref<gk::GameObject> kept(lasting->gameObject());
  At(60);
  EXPECT_TRUE(kept);
}

TEST_F(FogTest, AGreenDemonWithNoFreeCellSendsNothingAndStartsItsTimeAgain) {
  FogTile({0, -0.1f, 0});
  auto* g = dynamic_cast<FogDemonGreen*>(Start("FogDemonGreen"));
  g->stopMove = true;
  At(15.05f);
  EXPECT_TRUE(Cells().empty());
  // The timer restarts even though nothing was sent, so the next try is a full 15 s away. A shadow
  // demon differs: it casts as soon as a hero can be taken.
  EXPECT_LT(g->crrTimeSkill, 0.1f);
}

// [SECTION] The fog creator

TEST_F(FogTest, ACreatorInLightFogNeverFogsAndInMapFogItFogsOnceAfterTenSeconds) {
  FogTile({0, -0.1f, 0}, "LightFog");
  auto* inLight = dynamic_cast<FogCreater*>(Start("FogCreater"));
  ASSERT_NE(inLight, nullptr);
  inLight->stopMove = true;
  FogTile({0, 3.9f, 0}, "Fog");
  auto* inMap = dynamic_cast<FogCreater*>(Kind("FogCreater", 1000, 50, {0, 4, 0}));
  inMap->stopMove = true;
  // Counts by name as well as tag, since the light fog laid by the test carries the same tag.
  auto lightFogs = [] {
    int n = 0;
    for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("LightFog"))
      if (go->name == "Effect_LightFog" && !go->IsDestroying()) ++n;
    return n;
  };
  At(9.9f);
  EXPECT_EQ(lightFogs(), 0);
  At(10.1f);
  EXPECT_EQ(lightFogs(), 1);
  EXPECT_TRUE(inMap->isCreateFog);
  EXPECT_TRUE(inLight->isFog);
  EXPECT_FALSE(inLight->isCreateFog);
  gk::GameObject* made = nullptr;
  for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("LightFog"))
    if (go->name == "Effect_LightFog") made = go;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->layer, gk::LayerMask::NameToLayer("Fog"));
  EXPECT_NEAR(made->transform().position().y, 4, 0.01f);
  At(60);
  EXPECT_EQ(lightFogs(), 1) << "once, and never in light fog";

  // Only a storm clears it.
  gk::Templates::Replace(MovementStorm::kTemplatePath, MovementStorm::BuildTemplate);
  gk::GameObject* storm = gk::Instantiate(MovementStorm::kTemplatePath, gk::Vector3{0, 4, 0});
  ASSERT_NE(storm, nullptr);
  // Called by hand, so the outcome does not hang on the storm and the fog touching in a physics
  // step.
  storm->GetComponent<MovementStorm>()->OnTriggerEnter2D(made->GetComponent<gk::BoxCollider2D>());
  Frame();
  EXPECT_EQ(lightFogs(), 0);
}

// [SECTION] The shadow demons

struct ShadowCase {
  float heroX;
  float standX;      // where the demon stands
  float cellX[2];    // the columns its cells cover
};
// The demon stands half a unit from its hero towards x = 0, and the second column of cells lies on
// that side: a hero at -2 gives -1.5 and columns -2 and -1. A hero at exactly 0 gets the right
// side.
const ShadowCase kShadows[] = {{0, 0.5f, {0, 1}}, {-2, -1.5f, {-2, -1}}, {2, 1.5f, {1, 2}}};

class ShadowDemonCast : public FogTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowDemonCast, LaysFourCellsOnTheMiddleSideAndStandsBesideItsHero) {
  const ShadowCase& c = GetParam();
  HeroesController* shaking = Hero({c.heroX + 0.5f, 3, 0});
  shaking->isShake = true;
  HeroesController* hero = Hero({c.heroX, 2, 0});
  auto* d = dynamic_cast<ShadowDemon*>(Start("ShadowDemon", {c.heroX, 0, 0}));
  ASSERT_NE(d, nullptr);
  d->stopMove = true;
  At(9.95f);
  EXPECT_FALSE(d->isCast);
  At(10.05f);
  ASSERT_TRUE(d->isCast);
  EXPECT_EQ(d->targetShake.Get(), hero->gameObject()) << "a shaking hero is never chosen";
  EXPECT_NEAR(d->trans->position().x, c.standX, 1e-4f);
  EXPECT_NEAR(d->trans->position().y, 2, 1e-4f);
  ASSERT_EQ(d->listFog.size(), 4u);
  // Sets, so the order of laying does not matter, while two cells on one spot would leave fewer
  // than four entries.
  std::set<std::pair<float, float>> at;
  for (auto& f : d->listFog) at.insert({f->transform().position().x, f->transform().position().y});
  std::set<std::pair<float, float>> want = {
      {c.cellX[0], 2}, {c.cellX[1], 2}, {c.cellX[0], 1}, {c.cellX[1], 1}};
  EXPECT_EQ(at, want);
  Frame();
  EXPECT_TRUE(hero->isShake) << "the cell on it shakes it";
  EXPECT_EQ(d->skeleton->AnimationName(), "cast");
  At(30);
  EXPECT_EQ(d->skeleton->AnimationName(), "cast") << "it stands in its cast";
  EXPECT_EQ(SkillsOf(d).size(), 1u);
  Kill(d);
  // Read before any frame runs: the release happens inside the death itself, while the cells are
  // given one more frame to go.
  EXPECT_FALSE(hero->isShake) << "its end releases the hero";
  Frame();
  EXPECT_TRUE(Cells().empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, ShadowDemonCast, ::testing::ValuesIn(kShadows));

TEST_F(FogTest, AShadowDemonWithOnlyShakingHeroesInReachWaitsAndRetries) {
  HeroesController* h = Hero({1, 0, 0});
  h->isShake = true;
  auto* d = dynamic_cast<ShadowDemon*>(Start("ShadowDemon"));
  d->stopMove = true;
  At(12);
  EXPECT_FALSE(d->isCast);
  h->isShake = false;
  Frame();
  EXPECT_TRUE(d->isCast);
}

TEST_F(FogTest, ARedShadowDemonLaysNineCellsOnceAndReleasesTheirHeroesHoweverItLeaves) {
  for (int exit = 0; exit < 3; ++exit) {
    SCOPED_TRACE(exit);
    // Each round plays 5 units higher than the last, y = 10, 15, 20, away from the hero the
    // earlier round left behind.
    HeroesController* hero = Hero({1, 11 + 5.0f * exit, 0});
    auto* d = dynamic_cast<ShadowDemonRed*>(Start("ShadowDemonRed", {0, 10 + 5.0f * exit, 0}));
    ASSERT_NE(d, nullptr);
    d->movementEnemies->listPointMove = Route(2, 0, -20);
    At(15.45f);
    EXPECT_TRUE(d->listFog.empty());
    // Taken just before the cast because the demon is still walking. The hero is then put one unit
    // off on both axes from here, where one of the nine cells must cover it.
    gk::Vector3 laidAt = d->trans->position();
    At(15.55f);
    ASSERT_EQ(d->listFog.size(), 9u);
    d->movementEnemies->listPointMove.clear();
    hero->transform().SetPosition({laidAt.x + 1, laidAt.y + 1, 0});
    Frame();
    EXPECT_TRUE(hero->isShake);
    At(20);
    EXPECT_EQ(d->listFog.size(), 9u) << "it casts once";
    if (exit == 0) {
      Kill(d);
    } else if (exit == 1) {
      d->MinusHeart();
      d->DeathDestroy(false);  // its path's end
    } else {
      d->DeathDestroy(false);  // the battle clears the field
    }
    EXPECT_FALSE(hero->isShake);
    Frame();
    EXPECT_TRUE(Cells().empty());
  }
}

// [SECTION] The fog cell

TEST_F(FogTest, AnInertCellNeverActsAndAShakingCellHoldsOneHeroInItsLife) {
  gk::GameObject* inert = gk::Instantiate("EffectGamePlay/FogMagic_Inert", gk::Vector3{0, 0, 0});
  gk::GameObject* shake = gk::Instantiate("EffectGamePlay/FogMagic_Shake", gk::Vector3{3, 0, 0});
  ASSERT_NE(inert, nullptr);
  ASSERT_NE(shake, nullptr);
  // Damage is set on purpose: full health after 3 s then shows that the cell stays idle, not that
  // it had nothing to deal.
  inert->GetComponent<FogMagic>()->SetDamage(100);
  HeroesController* a = Hero({0, 0, 0}, 1000);
  HeroesController* b = Hero({3, 0, 0}, 1000);
  Seconds(3);
  EXPECT_FLOAT_EQ(a->currentHealth, 1000);
  EXPECT_FALSE(a->isShake);
  EXPECT_TRUE(b->isShake);
  EXPECT_FLOAT_EQ(inert->GetComponent<gk::SkeletonAnimation>()->skeleton().a, 0.5f);
  gk::Destroy(b->gameObject());
  Frame();
  // A new hero on the spot of the destroyed one: the cell has used up its one hold and leaves it
  // alone.
  HeroesController* c = Hero({3, 0, 0}, 1000);
  Seconds(1);
  EXPECT_FALSE(c->isShake);
  shake->GetComponent<FogMagic>()->DestroyFogShake();
  Frame();
  EXPECT_EQ(Cells().size(), 1u) << "only the inert cell is left";
}

}  // namespace
