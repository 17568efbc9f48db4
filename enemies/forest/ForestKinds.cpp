/*
 * Turns rows of the unit tables into forest and fog enemies and the objects they throw. Two maps
 * pair a class name with a builder: enemy builders add a controller to the given object and return
 * it, while effect builders fill a root object with art and behaviour. AddArt is the shared step
 * of the effect builders, which then add or override what their kind needs. Both maps are built on
 * first use and stay for the rest of the program.
 */
#include "enemies/forest/ForestKinds.h"

#include "enemies/bosses/ArcDemon.h"
#include "enemies/bosses/TreeFinalBoss.h"
#include "enemies/fog/FogKinds.h"
#include "enemies/fog/FogMagic.h"
#include "enemies/forest/ForestPaths.h"
#include "enemies/forest/TreeKinds.h"
#include "enemies/forest/TreeMagic.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"

namespace forest_kinds {

using enemy_units::Make;

namespace {

constexpr int kLayerEffect = 19;
constexpr int kFogOrder = 21;  // above the map's fog tiles
constexpr gk::Vector3 kHeartAt{0, 0.7f, 0};

// Has its own builder because the row's isDropGold must reach the component; when it is true,
// TreeGreen::Death passes on no gold.
EnemiesController* MakeTreeGreen(gk::GameObject& go, const UnitRow& row) {
  auto* tree = go.AddComponent<TreeGreen>();
  tree->isDropGold = row.Flag("isDropGold");
  return tree;
}

// Sleeps on its map: its first clip is "idle", its heart waits hidden, and its mover never walks it.
EnemiesController* MakeTreeFinalBoss(gk::GameObject& go, const UnitRow&) {
  if (auto* sk = go.GetComponent<gk::SkeletonAnimation>()) sk->startingAnimation = "idle";
  gk::GameObject* heart = gk::GameObject::Create("heart", &go.transform());
  // The position is local to the boss, so the heart sits 0.7 above its origin and moves with it.
  heart->transform().localPosition = kHeartAt;
  auto* art = heart->AddComponent<gk::SpriteRenderer>();
  art->SetSprite(ForestPaths::kTreeHeartSprite);
  art->sortingOrder = 12;
  heart->SetActive(false);
  auto* tree = go.AddComponent<TreeFinalBoss>();
  tree->heart = heart;
  return tree;
}

gk::SkeletonAnimation* AddArt(gk::GameObject& root, const UnitRow& row, int order) {
  // The name is the part after the last slash: "Enemies/Seed" gives "Seed", and a path without a
  // slash is used whole.
  auto slash = row.path.rfind('/');
  root.name = slash == std::string::npos ? row.path : row.path.substr(slash + 1);
  root.layer = kLayerEffect;
  auto* art = root.AddComponent<gk::SpriteRenderer>();
  art->SetSprite(row.path);
  art->sortingOrder = order;
  auto* sk = root.AddComponent<gk::SkeletonAnimation>();
  // Without a "skeleton" entry the sprite path doubles as the skeleton name, and without
  // "startAnim" the first clip is "idle".
  sk->skeletonDataName = row.Has("skeleton") ? row.Text("skeleton") : row.path;
  sk->startingAnimation = row.Has("startAnim") ? row.Text("startAnim") : "idle";
  sk->startingLoop = row.Flag("loop");
  return sk;
}

void BuildSeed(gk::GameObject& root, const UnitRow& row) {
  AddArt(root, row, 7);
  // The seed gets a template name from its own row, separate from the one the elder uses to create
  // it.
  root.AddComponent<SeedElder>()->effAttack = row.Text("effAttack");
}

void BuildTreeBossMagic(gk::GameObject& root, const UnitRow& row) {
  root.AddComponent<TreeBossMagic>()->skeletonAnim = AddArt(root, row, 3);
}

void BuildTreeYellowMagic(gk::GameObject& root, const UnitRow& row) {
  root.AddComponent<TreeYellowMagic>()->skeletonAnim = AddArt(root, row, 3);
}

void BuildFogMagic(gk::GameObject& root, const UnitRow& row) {
  gk::SkeletonAnimation* sk = AddArt(root, row, kFogOrder);
  auto* fog = root.AddComponent<FogMagic>();
  // Handing the skeleton over spares FogMagic::Start the lookup.
  fog->skeleton = sk;
  fog->typeFog = row.Int("type");
  fog->timeAttack = row.Float("timeAttack");
  // A bad kind is logged with its row's source and made inert, so a row saying 7 gives a cell that
  // neither poisons nor shakes.
  if (fog->typeFog < 0 || fog->typeFog > 3) {
    gk::LogError(row.source + ": fog kind " + std::to_string(fog->typeFog) + " is not 0..3; inert cell used");
    fog->typeFog = 1;
  }
}

// The creator's fog: found by the fog test on the layer "Fog", cleared by a storm by its tag.
void BuildLightFog(gk::GameObject& root, const UnitRow& row) {
  AddArt(root, row, kFogOrder);
  root.tag = "LightFog";
  // Must follow AddArt, which puts the root on the effect layer; left there, fog_kinds::InFog
  // would not find this fog.
  root.layer = gk::LayerMask::NameToLayer("Fog");
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  // The table holds half the side: a radius of 0.4 gives a 0.8 square.
  float side = row.Float("colliderRadius") * 2;
  box->size = {side, side};
  box->isTrigger = true;
}

}  // namespace

const enemy_units::EnemyClassMap& ForestClasses() {
  // Entries made with Make need no values from the row here; TreeGreen and TreeFinalBoss have
  // set-up of their own. The keys have to match the class names in the tables.
  static const enemy_units::EnemyClassMap classes = {
      {"TreeGreen", MakeTreeGreen},
      {"TreeRed", Make<TreeRed>()},
      {"TreeBlue", Make<TreeBlue>()},
      {"TreeBoss", Make<TreeBoss>()},
      {"TreeYellow", Make<TreeYellow>()},
      {"TreeElder", Make<TreeElder>()},
      {"TreePurple", Make<TreePurple>()},
      {"Mushroom", Make<Mushroom>()},
      {"Puck", Make<Puck>()},
      {"TreeVines", Make<TreeVines>()},
      {"FogDemonPurple", Make<FogDemonPurple>()},
      {"FogDemonRed", Make<FogDemonRed>()},
      {"FogDemonGreen", Make<FogDemonGreen>()},
      {"FogCreater", Make<FogCreater>()},
      {"ShadowDemonRed", Make<ShadowDemonRed>()},
      {"ShadowDemon", Make<ShadowDemon>()},
      {"TreeFinalBoss", MakeTreeFinalBoss},
      {"ArcDemon", Make<ArcDemon>()},
  };
  return classes;
}

const enemy_units::EffectClassMap& ForestEffects() {
  static const enemy_units::EffectClassMap effects = {
      {"SeedElder", BuildSeed},           {"TreeBossMagic", BuildTreeBossMagic},
      {"TreeYellowMagic", BuildTreeYellowMagic}, {"FogMagic", BuildFogMagic},
      {"LightFog", BuildLightFog},
  };
  return effects;
}

}  // namespace forest_kinds
