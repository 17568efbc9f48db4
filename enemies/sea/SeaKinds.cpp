/*
 * Supplies the builders for the sea and sailor enemies and for the loose pieces that their fights
 * and maps use. SeaClasses() maps a class name to a maker, which adds the controller component to
 * an object, fills in what that kind needs and returns the controller. Kinds that need child
 * objects, a throw description or a table column have a maker here, and the others use the generic
 * Make. RegisterSeaTemplates() pairs each piece's resource path with a function that furnishes a
 * root object. The two halves meet through those paths: a controller holds a path such as the
 * trap's, and the template registered under it describes the object.
 */
#include "enemies/sea/SeaKinds.h"

#include "enemies/bosses/BossSailor.h"
#include "enemies/bosses/HandOcopus.h"
#include "enemies/bosses/Ocopus.h"
#include "enemies/bosses/TrapOcopus.h"
#include "enemies/sea/CrabColor.h"
#include "enemies/sea/Sailors.h"
#include "enemies/sea/SeaCreatures.h"
#include "enemies/sea/SeaPaths.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

namespace sea_kinds {

using enemy_units::Make;

namespace {

using gk::GameObject;

// The offset is set on localPosition after parenting, so `at` is measured from the parent and the
// child follows when the parent moves.
GameObject* Child(GameObject& parent, const char* name, gk::Vector3 at) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->transform().localPosition = at;
  return go;
}

// [SECTION] Kinds with template parts

EnemiesController* MakeBucket(GameObject& go, const UnitRow&) {
  auto* e = go.AddComponent<Bucket>();
  Bucket::AddSensor(go);
  return e;
}

// The throw is a template argument, so each throw gives its own plain function with the same
// signature as the other makers. kThrow must point to an object with static storage, which keeps
// the pointer stored in the controller valid for the whole run.
template <const BottleThrow* kThrow>
EnemiesController* MakeThrower(GameObject& go, const UnitRow&) {
  auto* e = go.AddComponent<BottleThrower>();
  e->bottle = kThrow;
  return e;
}

EnemiesController* MakeBlackSailor(GameObject& go, const UnitRow& row) {
  auto* e = go.AddComponent<BlackSailor>();
  // Dropping gold is read from the row, so rows that name this class can differ in it without
  // needing a second class.
  e->isDropGold = row.Flag("isDropGold");
  return e;
}

EnemiesController* MakeBossSailor(GameObject& go, const UnitRow& row) {
  auto* e = go.AddComponent<BossSailor>();
  // The fallback of 1 applies only when the row has no such value; a value that is present is
  // taken as it stands, even 0.
  e->maxSailor = row.Has("maxSailor") ? row.Int("maxSailor") : 1;
  return e;
}

// The gaze starts at the eyes and runs 2.2 to either side of the medusa.
EnemiesController* MakeMedusa(GameObject& go, const UnitRow&) {
  auto* e = go.AddComponent<Medusa>();
  e->sight = Child(go, "Sight", {0, 0.45f, 0});
  // Order matters to code that indexes the list: entry 0 is the end at negative x, entry 1 the one
  // at positive x.
  e->pointEnd.emplace_back(Child(go, "PointEnd0", {-2.2f, 0.45f, 0}));
  e->pointEnd.emplace_back(Child(go, "PointEnd1", {2.2f, 0.45f, 0}));
  return e;
}

EnemiesController* MakeNaga(GameObject& go, const UnitRow&) {
  auto* e = go.AddComponent<Naga>();
  GameObject* line = Child(go, "SpeedLine", {0.3f, 0.3f, 0});
  line->AddComponent<gk::SpriteRenderer>()->SetSprite("EffectGamePlay/Effect_SpeedLineNaga");
  // The streak starts hidden. The controller keeps the pointer, so it can switch the object on
  // without searching for it.
  line->SetActive(false);
  e->speedLine = line;
  return e;
}

// The ship's bar waits, switched off, until the monster wakes and hands it to the screen.
EnemiesController* MakeOcopus(GameObject& go, const UnitRow&) {
  auto* e = go.AddComponent<Ocopus>();
  // Both projectiles are handed over as paths, not objects. The trap's path is among those
  // RegisterSeaTemplates() registers below; the ink's is not, so it has to be available from
  // elsewhere.
  e->bulletMiss = SeaPaths::kInkOcopus;
  e->bulletTrap = SeaPaths::kTrapOcopus;
  GameObject* bar = GameObject::Create("HealthShip", &go.transform());
  gk::EnsureRect(bar)->SetSizeDelta({420, 28});
  auto* frame = bar->AddComponent<gk::Image>();
  frame->color = gk::Color(0.1f, 0.1f, 0.1f, 0.85f);
  // Neither image of the bar takes touches, so the bar does not block the widgets beneath it.
  frame->raycastTarget = false;
  GameObject* fillGo = GameObject::Create("ClipHpShip", &bar->transform());
  gk::EnsureRect(fillGo)->Stretch();
  auto* fill = fillGo->AddComponent<gk::Image>();
  fill->color = gk::Color(0.2f, 0.6f, 0.95f, 1);
  // The fill covers the whole frame, and its horizontal fill amount decides how much of it is
  // drawn. Changing the health therefore needs no resizing of the rectangle.
  fill->type = gk::ImageType::Filled;
  fill->fillMethod = gk::FillMethod::Horizontal;
  fill->raycastTarget = false;
  bar->SetActive(false);
  e->healthShip = &bar->transform();
  e->clipHpShip = fill;
  return e;
}

// [SECTION] Pieces

void BuildRope(GameObject& root) {
  root.name = "BossSailorMagic";
  auto* magic = root.AddComponent<BossSailorMagic>();
  GameObject* rope = Child(root, "Rope", {0, BossSailorMagic::kRaiseY, 0});
  auto* r = rope->AddComponent<gk::SpriteRenderer>();
  r->SetSprite("Enemies/RopeBossSailor");
  r->sortingOrder = 8;
  // The soldier is a child of the rope and hangs 3.4 below it, so moving the rope alone carries
  // both. It is given only a skeleton here, with no enemy controller, so it is a figure and not a
  // live enemy.
  GameObject* soldier = Child(*rope, "Soldier", {0, -3.4f, 0});
  enemy_units::AddSkeleton(*soldier, "Enemies/Monster_BlackSailorNoGold", "SkeletonEnemies/BlackSailorNoGold", "idle", true);
  magic->rope = &rope->transform();
  magic->soldier = soldier;
}

void BuildTrap(GameObject& root) {
  root.name = "TrapOcopus";
  root.layer = gk::LayerMask::NameToLayer("TrapOcopus");
  auto* trap = root.AddComponent<TrapOcopus>();
  trap->skeletonHand = enemy_units::AddSkeleton(root, "Enemies/TrapOcopus", "SkeletonEnemies/TrapOcopus", "idle", true);
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  box->size = {0.5f, 0.5f};
  // As a trigger the box reports overlaps without pushing bodies apart.
  box->isTrigger = true;
}

// One template holds three hands, each with its own skeleton and HandOcopus, while the root is
// only a named holder for them.
void BuildHands(GameObject& root) {
  root.name = "HandOcopus";
  const std::pair<const char*, float> sides[] = {{"Behind", -1.2f}, {"Middle", 0}, {"Front", 1.2f}};
  for (const auto& [side, x] : sides) {
    GameObject* hand = Child(root, side, {x, 0, 0});
    // The side's name serves twice, as the child's name and as the end of its clip name: "Behind"
    // gives "start_Behind". Renaming a side here also changes the clip that is asked for.
    std::string start = std::string("start_") + side;
    auto* sk = enemy_units::AddSkeleton(*hand, "Enemies/HandOcopus", "SkeletonEnemies/HandOcopus", "", false);
    sk->startingAnimation = start;
    hand->AddComponent<HandOcopus>()->skeletonHand = sk;
  }
}

void BuildShipBreak(GameObject& root) {
  root.name = "ShipBreak";
  root.AddComponent<gk::SpriteRenderer>()->SetSprite("Enemies/ShipBreak");
}

// A water square of the map: the yellow fish-man swims where its ray down meets one.
void BuildSeaTile(GameObject& root) {
  root.name = "Sea";
  root.layer = gk::LayerMask::NameToLayer("Sea");
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(SeaPaths::kSeaTile);
  r->sortingOrder = -90;
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  // The width is the aspect ratio at the moment this builder runs; a later change of that value
  // does not resize the box.
  box->size = {GameManager::aspectRatio, 1};
  box->isTrigger = true;
}

// This piece has no sprite, so it draws nothing; it can be found only through its tag, name or
// trigger box.
void BuildPointAxe(GameObject& root) {
  root.name = "PointAxe";
  root.tag = "PointAxe";
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  box->size = {0.3f, 0.3f};
  box->isTrigger = true;
}

}  // namespace

// The keys are names from the tables, not C++ types: "FishMan" and "Turtle" share PlainMelee, and
// two throwers differ only in their template argument. A function-local static is built on the
// first call, so callers do not depend on the initialisation order of other files, and later calls
// return the same map.
const enemy_units::EnemyClassMap& SeaClasses() {
  static const enemy_units::EnemyClassMap classes = {
      {"BlackSailor", MakeBlackSailor},
      {"BlueSailor", Make<BlueSailor>()},
      {"RedSailor", MakeThrower<&kRedSailorThrow>},
      {"Barman", MakeThrower<&kBarmanThrow>},
      {"BarmanRed", Make<BarmanRed>()},
      {"Bucket", MakeBucket},
      {"FishMan", Make<PlainMelee>()},
      {"CrabColor", Make<CrabColor>()},
      {"FishManYellow", Make<FishManYellow>()},
      {"Turtle", Make<PlainMelee>()},
      {"Sepia", Make<Sepia>()},
      {"Medusa", MakeMedusa},
      {"Naga", MakeNaga},
      {"FishManBig", Make<FishManBig>()},
      {"NagaPrince", Make<NagaPrince>()},
      {"NagaKing", Make<NagaKing>()},
      {"Shell", Make<Shell>()},
      {"BossSailor", MakeBossSailor},
      {"Ocopus", MakeOcopus},
  };
  return classes;
}

// Registering and listing happen in the same loop, so a new piece needs just one row in the table.
// Entries already in `paths` are kept.
void RegisterSeaTemplates(std::vector<std::string>& paths) {
  const std::pair<const char*, void (*)(GameObject&)> pieces[] = {
      {SeaPaths::kRopeBossSailor, BuildRope},   {SeaPaths::kTrapOcopus, BuildTrap},
      {SeaPaths::kHandOcopus, BuildHands},      {SeaPaths::kShipBreak, BuildShipBreak},
      {SeaPaths::kSeaTile, BuildSeaTile},       {SeaPaths::kPointAxe, BuildPointAxe},
  };
  for (const auto& [path, build] : pieces) {
    gk::Templates::Register(path, build);
    paths.emplace_back(path);
  }
}

}  // namespace sea_kinds
