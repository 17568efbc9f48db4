// The validator of the structure templates: every row of the structure table builds its object
// with the component its class names, the tag and collider the battle's touches and triggers need,
// and art that the sprite catalogue resolves.
#include <gtest/gtest.h>

#include "battle/structures/StormBase.h"
#include "battle/structures/Structures.h"
#include "battle/structures/StructuresContent.h"
#include "../heroes/HeroTestSupport.h"
#include "heroes/units/UnitTable.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"

namespace {

class StructureTemplatesTest : public HeroTest {};

template <class T>
bool Has(gk::GameObject& go) {
  return go.GetComponent<T>() != nullptr;
}

TEST_F(StructureTemplatesTest, EveryStructureRowBuildsItsClassTagColliderAndArt) {
  gk::LogCapture log;
  structures::RegisterStructures();
  struct Expect {
    const char* cls;
    bool (*component)(gk::GameObject&);
    bool collider;  // touched (anvil, storm), shot at from (guns) or met (the temple's trigger)
  };
  const Expect expects[] = {
      {"Anvil", &Has<Anvil>, true},           {"BaseGun", &Has<BaseGun>, true},
      {"Heater", &Has<Heater>, true},         {"RecoverTemple", &Has<RecoverTemple>, true},
      {"StormBase", &Has<StormBase>, true},   {"Flash", nullptr, false},
  };
  int rows = 0;
  for (const UnitRow& row : UnitTable::Load("units/structures").rows) {
    ++rows;
    SCOPED_TRACE(row.path);
    const std::string cls = row.Text("class");
    const Expect* e = nullptr;
    for (const Expect& x : expects)
      if (cls == x.cls) e = &x;
    ASSERT_NE(e, nullptr) << "a class the table builder knows: " << cls;
    gk::GameObject* go = gk::Instantiate(row.path, {40, 40, 0});
    ASSERT_NE(go, nullptr);
    if (e->component != nullptr) EXPECT_TRUE(e->component(*go)) << cls;
    auto* sprite = go->GetComponent<gk::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(gk::SpriteCatalogue::Match(row.Text("sprite")), nullptr) << row.Text("sprite");
    if (e->collider) {
      auto* box = go->GetComponentInChildren<gk::BoxCollider2D>(true);
      ASSERT_NE(box, nullptr);
      EXPECT_GT(box->size.x, 0);
      EXPECT_GT(box->size.y, 0);
    }
    if (!row.Text("tag").empty()) {
      // The tag sits where a touch or a trigger meets it: the root, or the temple's trigger zone.
      auto* box = go->GetComponentInChildren<gk::BoxCollider2D>(true);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->gameObject()->tag, row.Text("tag"));
    }
    for (const char* column : {"effAttack", "child"}) {
      const std::string named = row.Text(column);
      if (named.empty()) continue;
      if (std::string(column) == "effAttack") EXPECT_TRUE(gk::Templates::Exists(named)) << named;
      else EXPECT_NE(gk::SpriteCatalogue::Match(named), nullptr) << named;
    }
    if (auto* gun = go->GetComponent<BaseGun>()) EXPECT_FLOAT_EQ(gun->timeAtk, 5) << "both guns fire every 5 s";
    if (auto* heater = go->GetComponent<Heater>()) EXPECT_EQ(heater->effAttack, row.Text("effAttack"));
    if (auto* storm = go->GetComponent<StormBase>()) {
      EXPECT_EQ(storm->type, 1);
      EXPECT_TRUE(storm->icon) << "the buy button";
      EXPECT_TRUE(storm->uiStorm) << "the panel";
    }
  }
  EXPECT_EQ(rows, 6);
  Frame();
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

}  // namespace
