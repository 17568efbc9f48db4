// Placement on a running battle: the melee chain, upgrade identities, trees, temple and shadow
// heroes, dragons, removal, and the hammer hero's structures.
#include <map>
#include <memory>

#include "battle/grid/TreeController.h"
#include "battle/structures/Structures.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/named/HeroNamed.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/battle/placement/placement_support.h"

namespace placementtest {
namespace {

// Adds two helpers to the shared fixture: a private row of cells for chains of a known length, and
// a label template that records what the chain writes.
class PlacementScene : public PlacementTest {
 protected:
  // A row of build cells far from the map, one column apart.
  std::vector<GridCell*> Row(int count, float y = 40) {
    std::vector<GridCell*> row;
    for (int i = 0; i < count; ++i) {
      gk::GameObject* go = gk::GameObject::Create("TestCell" + std::to_string(i));
      // One aspectRatio is the distance at which cells count as neighbours, so heroes on adjacent
      // cells of the row join one chain and an empty cell between them breaks it.
      go->transform().SetPosition({GameManager::aspectRatio * static_cast<float>(i), y, 0});
      auto* cell = go->AddComponent<GridCell>();
      cell->idCell = 1;
      row.push_back(cell);
    }
    return row;
  }

  // Counts the chain labels and keeps them, with the text each was given.
  std::shared_ptr<std::vector<gk::Ref<gk::Text>>> CountLabels() {
    // The lambda holds its own copy of the shared pointer, so the list lives as long as the
    // replaced template does, even after the test body has returned.
    auto labels = std::make_shared<std::vector<gk::Ref<gk::Text>>>();
    gk::Templates::Replace(placement::kEffectConnectMelee, [labels](gk::GameObject& root) {
      labels->emplace_back(root.AddComponent<gk::Text>());
    });
    return labels;
  }
};

// A hero's touch area is the cell it stands on and the picture it draws, with the build grid shown
// or hidden, through the same topmost-collider pick a finger gets.
TEST_F(PlacementScene, ATouchOnAHerosCellOrPictureSelectsThatHero) {
  // Touches six points around one hero, with the grid hidden and shown. The grid matters because
  // its cells could otherwise win the pick over the hero standing on them.
  OpenStage(0);
  GridCell* cell = Cells()[0];
  HeroesController* hero = Place(cell, 1, 0, 0);  // the shipped archer
  ASSERT_NE(hero, nullptr);
  gk::Engine::StepFrames(1);
  const gk::Vector3 at = hero->transform().position();
  const gk::Rect picture = hero->GetComponent<gk::SpriteRenderer>()->bounds();
  // Guards the two points 0.68 above and below the centre. A centred picture only 1.2 high would
  // reach 0.6 each way, and those points would then miss it.
  ASSERT_GT(picture.height, 1.2f) << "the picture reaches past its cell";
  // The collider comes from a real pick at the point instead of being handed over, so overlapping
  // colliders compete as they do under a finger.
  auto touch = [&](gk::Vector2 p) {
    gk::TouchStart t;
    t.worldPosition = {p.x, p.y, 0};
    t.collider = gk::Physics2D::PickTopmost(p);
    ui->On_TouchStart(t);
  };
  const struct {
    const char* where;
    gk::Vector2 offset;
  } points[] = {
      {"centre", {0, 0}},           {"cell's lower left", {-0.45f, -0.45f}}, {"cell's lower right", {0.45f, -0.45f}},
      {"cell's top", {0, 0.45f}},   {"head above the cell", {0, 0.68f}},     {"feet below the cell", {0, -0.68f}},
  };
  for (bool grid : {false, true}) {
    for (const auto& p : points) {
      SCOPED_TRACE(testing::Message() << p.where << (grid ? ", grid shown" : ", grid hidden"));
      // Puts the panels away before each point, so that a ring left open by the previous point
      // cannot pass for a hit.
      ui->HideAll();
      if (grid) ui->ShowGrid();
      ASSERT_EQ(ui->isActiveGrid, grid);
      touch({at.x + p.offset.x, at.y + p.offset.y});
      EXPECT_EQ(ui->heroOld.Get(), hero);
      EXPECT_TRUE(Shown(ui->circleUpgrade.Get()));
      EXPECT_EQ(ui->isActiveGrid, false) << "the hero's ring, not the grid";
    }
  }
  // Beside the picture the touch is the field's again.
  ui->HideAll();
  // 0.6 beyond the picture's right edge and 1.6 above the centre lies outside both the picture and
  // the cell.
  touch({at.x + picture.width / 2 + 0.6f, at.y + 1.6f});
  EXPECT_EQ(ui->heroOld.Get(), nullptr);
}

// A chain longer than ten gives every member the same bonus, summed over the first ten heroes in
// flood order. The weak and strong tiers are laid out so that counting the wrong ten changes the
// totals.
TEST_F(PlacementScene, AChainOfTwelveShowsTenAndTheFirstTenInFloodOrderCount) {
  RegisterHero(heroes_paths::HeroTemplate(0, 0, 1), {0, 0, 0, 1, 0, 60, 100});
  RegisterHero(heroes_paths::HeroTemplate(0, 4, 1), {0, 0, 4, 1, 0, 60, 100});
  OpenStage(0);
  auto labels = CountLabels();
  std::vector<GridCell*> row = Row(12);
  // Flood order from the last one placed runs back along the row: 11, 10, ... 0.
  std::vector<HeroesController*> heroes;
  for (int i = 0; i < 12; ++i) {
    // The last hero placed is the shield form and the first two are tier 1 soldiers. The flood
    // starts at the last one, so the shield is counted first and those two come eleventh and
    // twelfth.
    int kind = i == 11 ? 4 : 0;
    int tier = (i <= 1 || i == 11) ? 1 : 0;
    // Every placement labels the whole chain again. Clearing before each one leaves only the
    // twelve labels of the last placement to be checked.
    labels->clear();
    heroes.push_back(Place(row[static_cast<size_t>(i)], 0, kind, tier));
    ASSERT_NE(heroes.back(), nullptr);
  }
  ASSERT_EQ(ui->listMelee.size(), 12u);
  // listMelee keeps the flood order, which decides who is among the ten that count.
  EXPECT_EQ(ui->listMelee[0].Get(), heroes[11]);
  EXPECT_EQ(ui->listMelee[11].Get(), heroes[0]);
  ASSERT_EQ(labels->size(), 12u);
  for (auto& t : *labels) EXPECT_EQ(t->text, "x10");
  // Counted: 11 (shield, -3 % damage taken) and 10..2 (tier 0, +1 each); 1 and 0 (+3 % each) are
  // past the tenth.
  for (HeroesController* h : heroes) {
    // The nine tier 0 heroes add 1 each. If either tier 1 hero were counted as well, a share of
    // the hero's own damage would come on top of the 9.
    EXPECT_FLOAT_EQ(h->damageConnect, 9) << h->gameObject()->name;
    EXPECT_FLOAT_EQ(h->reduceDmgConnect, 3);
    ASSERT_NE(h->GetComponent<gk::BoxCollider2D>(), nullptr);
    EXPECT_TRUE(h->GetComponent<gk::BoxCollider2D>()->enabled());
  }
}

// Covers the short chains: one hero has its own bonus and no label, and two heroes have labels
// with empty text.
TEST_F(PlacementScene, TwoMeleeHeroesGetLabelsWithoutTextAndALoneOneItsOwnBonus) {
  RegisterHero(heroes_paths::HeroTemplate(0, 0, 1), {0, 0, 0, 1, 0, 60, 100});
  OpenStage(0);
  auto labels = CountLabels();
  std::vector<GridCell*> row = Row(4);
  HeroesController* lone = Place(row[0], 0, 0, 0);
  ASSERT_NE(lone, nullptr);
  EXPECT_TRUE(labels->empty());
  EXPECT_FLOAT_EQ(lone->damageConnect, 1);  // ConnectMelee(1, 0, 0)
  EXPECT_FLOAT_EQ(lone->reduceDmgConnect, 0);

  // row[1] stays empty, so these two form a chain of their own and the lone hero at row[0] is not
  // their neighbour.
  HeroesController* a = Place(row[2], 0, 0, 1);
  HeroesController* b = Place(row[3], 0, 0, 0);
  ASSERT_EQ(labels->size(), 2u);
  for (auto& t : *labels) EXPECT_EQ(t->text, "");
  // 1 flat from b, 3 % of each one's damage from a.
  EXPECT_FLOAT_EQ(a->damageConnect, a->crrDamage * 3 / 100 + 1);
  EXPECT_FLOAT_EQ(b->damageConnect, b->crrDamage * 3 / 100 + 1);
  EXPECT_FLOAT_EQ(lone->damageConnect, 1);  // another chain: not recomputed
}

// Kind 2 of family 4 is a mixed case: the object comes from the tier 1 template, while its skills
// and its price of 200 belong to tier 2.
TEST_F(PlacementScene, AnUpgradeReplacesTheHeroKeepsItOutOfTheChainAndUsesTheRightTemplate) {
  // Registered with level 1, which is how the check below can tell that this template was used and
  // not the one of tier 2.
  RegisterHero(heroes_paths::HeroTemplate(4, 2, 1), {0, 4, 2, 1, 4, 120, 200});
  Unlock(4, 2, 1);
  Unlock(4, 2, 2);
  OpenStage(0);
  GameManager::totalCoinStage = 1000;
  GridCell* cell = Cells()[0];
  HeroesController* assassin = Place(cell, 4, 0, 0);
  ASSERT_NE(assassin, nullptr);
  TouchOn(assassin->gameObject());
  Tap(Option(2)->iconBuild.Get());
  ASSERT_TRUE(Tap(Option(2)->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 800);
  HeroesController* made = cell->heroCon.Get();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made, assassin);
  // The old hero is only marked at this point and its object still exists until a later frame,
  // which is why it can still be read here.
  EXPECT_TRUE(assassin->gameObject()->IsDestroying());
  EXPECT_EQ(made->typeInClass, 2);
  EXPECT_EQ(made->level, 1);  // the tier-1 template
  // ... set up with the top tier's data, skills included.
  EXPECT_EQ(made->levelSkill[0], DataController::GetInfoHeroByType(4, 2, 2)->levelSkill[0]);
  // Rules out that the equality above holds merely because both skill levels are zero.
  EXPECT_GT(made->levelSkill[0], 0);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(ui->heroOld.Get(), nullptr);
}

// Takes one special build from purchase to upgrade. The coins go from 1000 to 800 for the build
// and to 700 for its second tier.
TEST_F(PlacementScene, DefenceCellsBuildAndUpgradeTheSpecialForms) {
  RegisterHero(heroes_paths::HeroTemplate(0, 4, 1), {2, 0, 4, 1, 0, 60, 100});
  RegisterHero(heroes_paths::HeroTemplate(0, 4, 2), {2, 0, 4, 2, 0, 120, 200});
  Unlock(0, 4, 1);
  Unlock(0, 4, 2);
  OpenStage(0);
  GameManager::totalCoinStage = 1000;
  GridCell* cell = Cells()[0];
  // The dialog picks its page from the cell's kind, so the kind has to be changed before the cell
  // is selected.
  cell->idCell = 4;
  SelectCell(cell);
  ASSERT_TRUE(ui->dialogBuild->allTypeBuild[1]->activeSelf());
  EXPECT_FALSE(ui->dialogBuild->allTypeBuild[0]->activeSelf());
  BuildItem* wall = ui->dialogBuild->buildItemDefense[0].Get();
  ASSERT_TRUE(Shown(wall));
  EXPECT_EQ(wall->costBuild, 200) << "the special build's price in the soldiers' table";
  Tap(wall->iconBuild.Get());
  ASSERT_TRUE(Tap(wall->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 800);
  HeroesController* special = cell->heroCon.Get();
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->typeBuild, 2);
  gk::Engine::StepSeconds(0.3f, 1.0f / 60);
  TouchOn(special->gameObject());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown(Option(i)));
  // A special build offers a single option, at the index of its own kind 4; the four ordinary ones
  // stay hidden.
  ASSERT_TRUE(Shown(Option(4)));
  EXPECT_EQ(Option(4)->costUpgrade, 100);
  EXPECT_EQ(Option(4)->iconPath, "IconSoldier/Image0_4_2");
  Tap(Option(4)->iconBuild.Get());
  ASSERT_TRUE(Tap(Option(4)->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 700);
  ASSERT_NE(cell->heroCon.Get(), nullptr);
  EXPECT_EQ(cell->heroCon->level, 2);
}

// All three special cells lift a ranged hero by 0.35, but they mark it differently. Kind 100 adds
// a visible tree cover, kind 101 adds a cover that is switched off, and kind 102 adds none and
// sets isOnFireAltar.
TEST_F(PlacementScene, RangedHeroesClimbTreesAndTakeTheFireAltar) {
  OpenStage(0);
  std::vector<GridCell*> cells = Cells();
  ASSERT_GE(cells.size(), 3u);
  const int kinds[3] = {100, 101, 102};
  for (int i = 0; i < 3; ++i) {
    GridCell* cell = cells[static_cast<size_t>(i)];
    // The hero takes its height and its cover from the cell while it is being placed, so the kind
    // must be set first.
    cell->idCell = kinds[i];
    HeroesController* archer = Place(cell, 1, 0, 0);
    ASSERT_NE(archer, nullptr);
    EXPECT_NEAR(archer->transform().position().y, cell->transform().position().y + 0.35f, 1e-4) << kinds[i];
    gk::GameObject* cover = archer->treeCover.Get();
    if (kinds[i] == 102) {
      EXPECT_TRUE(archer->isOnFireAltar);
      EXPECT_EQ(cover, nullptr);
    } else {
      ASSERT_NE(cover, nullptr) << kinds[i];
      EXPECT_TRUE(archer->isOnTree);
      // The cover is a child of the hero, so it moves and disappears together with it.
      EXPECT_EQ(cover->transform().parent(), &archer->transform());
      EXPECT_EQ(cover->activeSelf(), kinds[i] == 100);
    }
  }
  // A melee hero stays on the ground of a tree cell.
  GridCell* ground = cells[3];
  ground->idCell = 100;
  HeroesController* soldier = Place(ground, 0, 0, 0);
  ASSERT_NE(soldier, nullptr);
  EXPECT_NEAR(soldier->transform().position().y, ground->transform().position().y, 1e-4);
  EXPECT_FALSE(soldier->isOnTree);
}

// While the priest stands, a tree cell near it can hold an attacking tree (kind 101). The sale has
// to turn the cell back to kind 100 and swap the tree, without leaving two trees or none.
TEST_F(PlacementScene, SellingTheForestPriestRestoresTheAttackingTreesNearIt) {
  RegisterHero(heroes_paths::HeroTemplate(3, 3, 1), {0, 3, 3, 1, 3, 90, 150});
  OpenStage(0);
  std::vector<GridCell*> cells = Cells();
  GridCell* priestCell = cells[0];
  // The nearest other cell holds an attacking tree.
  GridCell* treeCell = cells[1];
  for (GridCell* c : cells)
    if (c != priestCell && (c->transform().position() - priestCell->transform().position()).magnitude() <
                               (treeCell->transform().position() - priestCell->transform().position()).magnitude())
      treeCell = c;
  // A precondition of the scene: the tree must be close enough to the priest to be restored. On a
  // map with wider gaps the test stops here and not at a puzzling result further on.
  ASSERT_LT((treeCell->transform().position() - priestCell->transform().position()).magnitude(), 2.2f);
  ui->InstanceTreeAttack(treeCell, 10);
  // Marks the cell by hand as holding the attacking tree, the state that the sale has to undo.
  treeCell->idCell = 101;
  gk::Engine::StepFrames(1);
  HeroesController* priest = Place(priestCell, 3, 3, 1);
  ASSERT_NE(priest, nullptr);
  // The cast depends on the template registered at the top of this test producing a CountingHero;
  // a template of another type would make it invalid.
  EXPECT_EQ(static_cast<CountingHero*>(priest)->clones, 1);
  TouchOn(priest->gameObject());
  ASSERT_EQ(ui->heroOld.Get(), priest);
  ui->OnclickSell();
  EXPECT_EQ(treeCell->idCell, 100);
  // Read before the next frame step, while the sold hero's object still exists.
  EXPECT_EQ(static_cast<CountingHero*>(priest)->destroys, 1);
  gk::Engine::StepFrames(1);
  int trees = 0;
  for (auto* tree : gk::FindObjectsOfType<TreeController>())
    if (tree->gridCell.Get() == treeCell) ++trees;
  EXPECT_EQ(trees, 1);  // the attacking tree went, a normal one came
}

// The first half closes all cells but two and checks that the draw avoids the player's selection.
// The second half repeats the draw with 60 seeds and checks the limits on family, kind and tier.
TEST_F(PlacementScene, TempleHeroesTakeAFreeCellNeverTheSelectedOneAndLeaveTheRingAlone) {
  // Every form a temple may draw.
  for (int c = 0; c < 5; ++c)
    for (int k = 0; k < 5; ++k)
      for (int t = 0; t < 3; ++t)
        if (!gk::Templates::Exists(heroes_paths::HeroTemplate(c, k, t)))
          RegisterHero(heroes_paths::HeroTemplate(c, k, t), {0, c, k, t, c == 0 ? 0 : 1, 10, 20});
  OpenStage(0);
  std::vector<GridCell*> cells = Cells();
  ASSERT_GE(cells.size(), 3u);
  HeroesController* ringHero = Place(cells[2], 0, 0, 0);
  ASSERT_NE(ringHero, nullptr);
  ui->CheckUpgradeHero(ringHero);
  // Only cells[0] (selected) and cells[1] stay open.
  // (Every other cell closes, of any kind: the temple may draw any open cell.)
  for (auto& c : ui->listGridCell)
    if (GridCell* other = c.Get(); other != nullptr && other != cells[0] && other != cells[1])
      other->gameObject()->SetActive(false);
  // cells[0] now plays the cell the player has selected, which leaves cells[1] as the only one the
  // temple may take.
  ui->gridCellOld = cells[0];
  ui->SpawnHeroTemple(EventParam{});
  EXPECT_EQ(cells[0]->heroCon.Get(), nullptr);
  ASSERT_NE(cells[1]->heroCon.Get(), nullptr);
  // Placing a hero the normal way touches the selection and the ring. A temple hero arrives on its
  // own, so the hero whose ring is open must stay selected and touchable.
  EXPECT_TRUE(ringHero->GetComponent<gk::BoxCollider2D>()->enabled());
  EXPECT_EQ(ui->heroOld.Get(), ringHero);
  ui->SpawnHeroTemple(EventParam{});  // no free cell: nothing
  EXPECT_EQ(cells[0]->heroCon.Get(), nullptr);

  // The draws stay in their ranges and reach the assassins.
  std::map<int, int> classes;
  cells[0]->gameObject()->SetActive(true);
  // With the selection dropped, cells[0] becomes the one free cell, and every draw below has to
  // land on it.
  ui->gridCellOld.Reset();
  GameManager::isSpawnTree = true;  // a drawn forest priest plants no sapling on the one free cell
  for (int i = 0; i < 60; ++i) {
    // A fixed seed for each round makes the 60 draws repeatable, so a failure can be reproduced.
    gk::Random::InitState(static_cast<uint32_t>(100 + i));
    ui->SpawnHeroTemple(EventParam{});
    HeroesController* h = cells[0]->heroCon.Get();
    ASSERT_NE(h, nullptr);
    ++classes[h->typeClass];
    // The kinds run from 0 to 3 for family 0, from 0 to 2 for family 4 and from 0 to 4 for the
    // others. This keeps the special kind 4 of families 0 and 4 out of the temple.
    EXPECT_LT(h->typeInClass, h->typeClass == 0 ? 4 : h->typeClass == 4 ? 3 : 5);
    // Kind 0 is the only one that may come at tier 0. Form 4_2 has to arrive at exactly level 1,
    // as it does after a paid upgrade, and the other kinds start at level 1.
    if (h->typeInClass == 0) EXPECT_LE(h->level, 2);
    else if (h->typeClass == 4 && h->typeInClass == 2) EXPECT_EQ(h->level, 1);
    else EXPECT_GE(h->level, 1);
    // Frees the cell again for the next draw; the frame step lets the removal finish first.
    ui->CheckDestroyHero(h);
    gk::Engine::StepFrames(1);
  }
  // Reading classes[4] would insert a zero entry if the family had not been drawn, so the size of
  // five below only proves something together with this check.
  EXPECT_GT(classes[4], 0);
  EXPECT_EQ(classes.size(), 5u);
}

// CheckDestroyHero is the way out for a hero that dies, as opposed to OnclickSell. It frees the
// cell and closes the ring in the same manner but pays nothing back, so the coins stay at 500.
TEST_F(PlacementScene, AKilledHeroLeavesItsCellAndClosesTheRingWithoutARefund) {
  OpenStage(0);
  GameManager::totalCoinStage = 500;
  GridCell* cell = Cells()[0];
  HeroesController* hero = Place(cell, 0, 0, 0);
  ASSERT_NE(hero, nullptr);
  TouchOn(hero->gameObject());
  ASSERT_TRUE(Shown(ui->circleUpgrade.Get()));
  ui->CheckDestroyHero(hero);
  EXPECT_FALSE(Shown(ui->circleUpgrade.Get()));
  EXPECT_EQ(ui->heroOld.Get(), nullptr);
  EXPECT_EQ(GameManager::totalCoinStage, 500);
  // The cell must be active again, otherwise nothing could be selected or built there afterwards.
  EXPECT_TRUE(cell->gameObject()->activeSelf());
  EXPECT_EQ(cell->heroCon.Get(), nullptr);
  gk::Engine::StepFrames(1);
  EXPECT_TRUE(placement::CanBuild(*ui, 0, 0) || ui->gridCellOld.Get() == nullptr);
}

// A shadow is a full hero without a cell, so it has to be given its UI link separately. Tier 5 is
// asked for and tier 2 is registered as the top form to fall back on.
TEST_F(PlacementScene, AShadowCopyStandsBesideWithoutACellAndGoesAfterFifteenSeconds) {
  RegisterHero(heroes_paths::HeroTemplate(0, 0, 2), {0, 0, 0, 2, 0, 90, 150});
  OpenStage(0);
  ui->CreateShadow(25, 1.5f, {1, 2, 0}, 0, 0, 5);  // tiers above 2 take the top form
  HeroesController* shadow = nullptr;
  for (auto* h : gk::FindObjectsOfType<HeroesController>())
    if (h->isShadowCreate) shadow = h;
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->gridCell.Get(), nullptr);
  EXPECT_EQ(shadow->UIGamePlay.Get(), ui);
  // The copy stands 0.4 to the right of the given point: 1 + 0.4 = 1.4.
  EXPECT_NEAR(shadow->transform().position().x, 1.4f, 1e-4);
  EXPECT_FLOAT_EQ(shadow->radius, 1.5f);
  // The two steps enclose the limit: at 14.8 seconds the copy is still there and at 15.2 it is
  // gone. It is the only hero in the scene, so an empty search means that it has left.
  gk::Engine::StepSeconds(14.8f, 0.1f);
  EXPECT_FALSE(gk::FindObjectsOfType<HeroesController>().empty());
  gk::Engine::StepSeconds(0.4f, 0.1f);
  EXPECT_TRUE(gk::FindObjectsOfType<HeroesController>().empty());
}

// Each row picks a dragon kind with its stars and level, and sometimes takes a template away, then
// checks which dragon arrives and with which stats. Template and stats are chosen separately, so a
// dragon may fly in a lower form than its record says.
TEST_F(PlacementScene, ThePikeHeroBringsTheChosenDragonSetUpByItsRecord) {
  struct Case {
    int idDragon, star, level;
    const char* removed;   // a template taken away first
    const char* expected;  // the dragon that comes; "" none
    float damage, radius;
    int element;
  };
  // Fire 3 at level 2: 131 + 11 x 2; frost 4 without its template flies as frost 3 with the stats
  // of 4 stars; an unknown kind is the white dragon; a kind without any template leaves the pike alone.
  const Case cases[] = {
      {3, 3, 2, nullptr, "FireDragon3", 153, 3.1f, 1},
      {1, 4, 0, "Dragons/FrostDragon4", "FrostDragon3", 132, 3.2f, 0},
      {9, 0, 0, nullptr, "WhiteDragon0", 51, 3.0f, -1},
      {9, 2, 0, nullptr, "WhiteDragon0", 51, 3.0f, -1},  // the white dragon's own stars stay home
      {2, 0, 0, "Dragons/ShadowDragon0", "", 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dragon " << c.idDragon << " star " << c.star);
    // Clears the scene of the previous row, so that exactly one dragon can be expected in the
    // search below.
    gk::Engine::Reset();
    OpenStage(0);
    if (c.removed != nullptr) gk::Templates::Remove(c.removed);
    GameManager::idDragonBattle = c.idDragon;
    // An unknown kind such as 9 has no record of its own, so the stars and level are written to
    // record 0, the white dragon's. This shows that they are not picked up by the fallback.
    auto info = DataController::GetInfoDragonByType(c.idDragon >= 0 && c.idDragon < 5 ? c.idDragon : 0);
    ASSERT_NE(info, nullptr);
    info->star = c.star;
    info->level = c.level;
    HeroesController* pike = Place(Cells()[0], 5, 5, 0);
    ASSERT_NE(pike, nullptr);
    gk::Engine::StepFrames(1);  // the pike starts and brings its dragon
    auto dragons = gk::FindObjectsOfType<DragonController>();
    if (c.expected[0] == '\0') {
      EXPECT_TRUE(dragons.empty());
      continue;
    }
    ASSERT_EQ(dragons.size(), 1u);
    DragonController* d = dragons[0];
    EXPECT_EQ(d->gameObject()->name, c.expected);
    EXPECT_EQ(d->transform().parent(), &pike->transform());
    gk::Vector3 at = d->transform().position() - pike->transform().position();
    EXPECT_NEAR(at.x, 0.45f, 1e-4);
    EXPECT_NEAR(at.y, 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(d->damage, c.damage);
    EXPECT_FLOAT_EQ(d->radius, c.radius);
    // The stars follow the record and not the template: frost with 4 stars still reports 4 when it
    // flies as FrostDragon3. An unknown kind reports 0, even with 2 stars in the white dragon's
    // record.
    EXPECT_EQ(d->stars, c.idDragon < 5 ? c.star : 0);
    EXPECT_EQ(d->UIGamePlay.Get(), ui);
    EXPECT_EQ(static_cast<HeroesController*>(d->heroPike.Get()), pike);
    // The dragon passes its element on to the pike: 1 from fire, 0 from frost, and -1 when the
    // white dragon brings none.
    EXPECT_EQ(dynamic_cast<HeroPike*>(pike)->isEffect, c.element);
  }
}

// The awakening replaces the pike with a new object. Its dragon has to go with the old one, and
// the new pike must bring its own instead of inheriting it.
TEST_F(PlacementScene, EveryAwakeningOfThePikeBringsANewDragon) {
  OpenStage(0);
  GameManager::idDragonBattle = 4;
  DataController::GetInfoDragonByType(4)->star = 2;
  HeroesController* pike = Place(Cells()[0], 5, 5, 0);
  ASSERT_NE(pike, nullptr);
  gk::Engine::StepFrames(1);
  auto first = gk::FindObjectsOfType<DragonController>();
  ASSERT_EQ(first.size(), 1u);
  // A Ref turns empty when its object is destroyed, which makes the check below possible; a raw
  // pointer would dangle.
  gk::Ref<DragonController> old = first[0];
  // Lets the first dragon's timers run well past 1 second, so that a crrTime below 1 afterwards
  // can only belong to a fresh dragon.
  gk::Engine::StepSeconds(5, 0.1f);
  // UpgradeHero works on heroOld. No ring was opened here, so the selection is made by hand.
  ui->heroOld = pike;
  ui->UpgradeHero(0, true);
  gk::Engine::StepFrames(2);
  EXPECT_FALSE(old) << "gone with the pike it served";
  auto now = gk::FindObjectsOfType<DragonController>();
  ASSERT_EQ(now.size(), 1u);
  auto* awake = dynamic_cast<HeroPike*>(now[0]->heroPike.Get());
  ASSERT_NE(awake, nullptr);
  EXPECT_EQ(awake->level, 3);
  EXPECT_EQ(awake->isEffect, 3) << "the new dragon gives the element again";
  EXPECT_LT(now[0]->crrTime, 1) << "its timers start afresh";
}

// Each structure takes three steps: touch the hammer hero to open its ring, choose a skill, which
// sets isHammer and closes the ring, then touch a cell to place it. Selling the hero undoes
// everything.
TEST_F(PlacementScene, HammerStructuresArePlacedOnceEachAndGoWithTheHammerHero) {
  RegisterHero(heroes_paths::HeroTemplate(5, 4, 2), {1, 5, 4, 2, 0, 180, 300});
  OpenStage(0);
  std::vector<GridCell*> cells = Cells();
  HeroesController* hammer = Place(cells[0], 5, 4, 2);
  ASSERT_NE(hammer, nullptr);
  CircleUpgrade* ring = ui->circleUpgrade.Get();
  // The structures' damage is a percentage of the damage given here: 50 % of 200 is 100 for the
  // gun and 20 % of 200 is 40 for the heater. The 1.8 ends up as the heater's radius.
  ring->SetLevelSkill({1, 2, 1}, {0, 50, 20}, 200, 1.8f);
  EXPECT_FLOAT_EQ(ring->GetDamageBaseGun(), 100);
  EXPECT_FLOAT_EQ(ring->GetDamageHeater(), 40);
  TouchOn(hammer->gameObject());
  for (auto& b : ring->uiSkillHammer) EXPECT_TRUE(b->activeSelf());
  const int ids[3] = {0, 1, 2};
  // The ring is closed after each choice, so the hero is touched again for the next one. Structure
  // id goes to cell id + 1, because cells[0] holds the hero.
  for (int id : ids) {
    TouchOn(hammer->gameObject());
    ring->OnclickUseSkillHammer(id);
    EXPECT_TRUE(ui->isHammer);
    EXPECT_FALSE(Shown(ring));
    TouchOn(cells[static_cast<size_t>(id + 1)]->gameObject());
    EXPECT_FALSE(ui->isHammer);
    // A cell under a structure is switched off, which keeps it from being chosen for a build while
    // it is occupied.
    EXPECT_FALSE(cells[static_cast<size_t>(id + 1)]->gameObject()->activeSelf());
  }
  ASSERT_NE(ui->anvilCon.Get(), nullptr);
  ASSERT_NE(ui->baseGun.Get(), nullptr);
  ASSERT_NE(ui->heater.Get(), nullptr);
  EXPECT_FLOAT_EQ(ui->baseGun->damage, 100);
  EXPECT_FLOAT_EQ(ui->heater->radius, 1.8f);
  EXPECT_TRUE(ui->anvilCon->gameObject()->CompareTag("Anvil"));
  TouchOn(hammer->gameObject());
  for (auto& b : ring->uiSkillHammer) EXPECT_FALSE(b->activeSelf());

  ui->OnclickSell();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(ui->anvilCon.Get(), nullptr);
  EXPECT_EQ(ui->baseGun.Get(), nullptr);
  EXPECT_EQ(ui->heater.Get(), nullptr);
  // The cells have to return along with the removal of the structures, or they would stay unusable
  // for the rest of the battle.
  for (int id : ids) EXPECT_TRUE(cells[static_cast<size_t>(id + 1)]->gameObject()->activeSelf());
  // The used marks are cleared too, so that a hammer hero built later can place all three again.
  for (bool used : ring->isSkill) EXPECT_FALSE(used);
}

// Index 0 is the weapon type of the soldier and not of the archer, so one purchase must raise the
// first one's damage and leave the second one's as it was.
TEST_F(PlacementScene, AnvilPowerBoostsEveryHeroOfTheWeaponType) {
  OpenStage(0);
  GameManager::totalCoinStage = 1000;
  std::vector<GridCell*> cells = Cells();
  HeroesController* soldier = Place(cells[0], 0, 0, 0);
  HeroesController* archer = Place(cells[1], 1, 0, 0);
  ASSERT_NE(soldier, nullptr);
  ASSERT_NE(archer, nullptr);
  // The heroes get a frame to start before their damage is noted, so the comparison measures the
  // anvil alone.
  gk::Engine::StepFrames(1);
  float before = soldier->damage, archerBefore = archer->damage;
  ui->CheckUpgradePower({0, 0, 0});
  UpgradePowerItem* sword = ui->dialogUpgradePower->upgradeItemAll[0].Get();
  Tap(sword->iconBuild.Get());
  Tap(sword->iconBuild.Get());
  EXPECT_EQ(GameManager::levelUpgradeAnvil[0], 2);
  EXPECT_GT(soldier->damage, before);
  EXPECT_FLOAT_EQ(archer->damage, archerBefore);
  EXPECT_EQ(soldier->transform().childCount() > 0, true);
}

}  // namespace
}  // namespace placementtest

namespace placementtest {
namespace {

// No wave has started at stage 0, so the refund is priceSellStart. With a value of 70 the total
// would be 100 + 70 - 30 = 140, and goldPay has to be back at 0 so that the debt is not collected
// twice.
TEST_F(PlacementTest, ASaleRefundFirstPaysAnOpenDebt) {
  OpenStage(0);
  GameManager::totalCoinStage = 100;
  HeroesController* hero = Place(Cells()[0], 0, 0, 0);
  ASSERT_NE(hero, nullptr);
  ui->PayGold(30);
  TouchOn(hero->gameObject());
  ui->OnclickSell();
  EXPECT_EQ(GameManager::totalCoinStage, 100 + hero->priceSellStart - 30);
  EXPECT_EQ(ui->goldPay, 0);
}

// UpgradeSeen carries out option 2 on the selected hero, so CheckUpgradeHero has to run first to
// select it. The hero becomes kind 2 at level 1 while the 300 coins stay untouched.
TEST_F(PlacementTest, TheTutorialUpgradeTakesNoCoins) {
  RegisterHero(heroes_paths::HeroTemplate(0, 2, 1), {0, 0, 2, 1, 0, 90, 150});
  OpenStage(0);
  GameManager::totalCoinStage = 300;
  GridCell* cell = Cells()[0];
  HeroesController* hero = Place(cell, 0, 0, 0);
  ASSERT_NE(hero, nullptr);
  ui->CheckUpgradeHero(hero);
  ui->UpgradeSeen();
  EXPECT_EQ(GameManager::totalCoinStage, 300);
  ASSERT_NE(cell->heroCon.Get(), nullptr);
  EXPECT_EQ(cell->heroCon->typeInClass, 2);
  EXPECT_EQ(cell->heroCon->level, 1);
}

}  // namespace
}  // namespace placementtest
