// The storm: it walks its first path at the template's speed, held by the battle halt, is gone at
// the path's end, and opens the fog it crosses without touching anything else.
#include "battle/grid/Fog.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/WavesContent.h"
#include "enemies/movement/MovementStorm.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteCatalogue.h"
#include "tests/battle/waves/waves_support.h"

using namespace wavestest;

namespace {

class StormTest : public WavesTest {
 protected:
  void SetUp() override {
    WavesTest::SetUp();
    // Storm() instantiates a registered template by its path, so the waves have to be registered
    // before any test body runs.
    RegisterWaves();
  }
  static gk::GameObject* Tile(gk::Vector2 at, const char* tag, const char* layer) {
    gk::GameObject* go = gk::GameObject::Create(tag);
    go->tag = tag;
    go->layer = gk::LayerMask::NameToLayer(layer);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<gk::BoxCollider2D>()->size = {0.9f, 0.9f};
    return go;
  }
  static MovementStorm* Storm(const WaypointList& path) {
    // The storm is created on the path's first point, so the path must not be empty. The list is
    // assigned before any frame runs, and the storm has it from its first step.
    gk::GameObject* go = gk::Instantiate(MovementStorm::kTemplatePath, path.front()->transform().position());
    auto* storm = go->GetComponent<MovementStorm>();
    storm->listPointMove = path;
    return storm;
  }
};

}  // namespace

TEST_F(StormTest, WalksFivePointsOpeningTheFogAndIsGoneAtTheEnd) {
  const WaypointList path = MakePath({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 0}});
  // Each tile lies on a different part of the route: this one halfway up the second leg, the light
  // fog halfway along the third, and the last tile far away from all of them.
  gk::Ref<gk::GameObject> fogOnPath = Tile({2, 1}, "Fog", "Fog");
  gk::GameObject* cell = gk::GameObject::Create("Cell");
  cell->SetActive(false);
  fogOnPath->AddComponent<Fog>()->SetGridCell(cell);
  gk::Ref<gk::GameObject> light = Tile({3, 2}, "LightFog", "LightFog");
  gk::Ref<gk::GameObject> fogAway = Tile({-3, -3}, "Fog", "Fog");
  // A still enemy on the last leg, with a collider of its own so that the storm really passes over
  // something it could touch.
  Walker enemy = MakeWalker({4, 1}, 0);
  enemy.go->AddComponent<gk::BoxCollider2D>()->size = {0.5f, 0.5f};

  MovementStorm* storm = Storm(path);
  EXPECT_FLOAT_EQ(storm->speed, 2.0f);
  gk::Ref<gk::GameObject> ref(storm->gameObject());
  // 8 units at 2 u/s: alive through the fourth point, gone at the fifth.
  Frames(234);
  EXPECT_TRUE(ref);
  Frames(15);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(fogOnPath) << "the fog it crossed is cleared";
  EXPECT_TRUE(cell->activeSelf()) << "and the cell under it shown";
  EXPECT_FALSE(light);
  EXPECT_TRUE(fogAway);
  ASSERT_TRUE(enemy.ref) << "enemies are not touched";
  EXPECT_FLOAT_EQ(enemy.go->transform().position().x, 4);
}

TEST_F(StormTest, HaltHoldsTheStorm) {
  const WaypointList path = MakePath({{0, 0}, {5, 0}});
  MovementStorm* storm = Storm(path);
  GameManager::isStop = true;
  Frames(60);
  EXPECT_FLOAT_EQ(storm->transform().position().x, 0);
  GameManager::isStop = false;
  Frames(30);
  EXPECT_NEAR(storm->transform().position().x, 1.0f, 1e-3f);
}

TEST_F(StormTest, TheWavesArtHasItsOwnCatalogueEntries) {
  ASSERT_TRUE(gk::SpriteCatalogue::Load());
  std::vector<std::string> paths = {MovementStorm::kSpritePath};
  for (int kind = 0; kind < ClipNextWave::kIconKinds; ++kind) paths.push_back(ClipNextWave::IconSpritePath(kind));
  for (const std::string& path : paths) {
    const gk::CatalogueEntry* entry = gk::SpriteCatalogue::Match(path);
    ASSERT_NE(entry, nullptr) << path;
    // A match alone proves little, since a shorter prefix shared by several sprites would match as
    // well. Only an entry whose prefix is the whole path belongs to this sprite.
    EXPECT_EQ(entry->prefix, path) << "its own entry, not a family's";
  }
}
