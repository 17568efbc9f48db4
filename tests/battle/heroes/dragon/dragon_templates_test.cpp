// The validator of the dragon templates: one "Dragons/<Kind><stars>" for every row of the dragon
// stat table, each instantiating with its kind, size and interval, the clips of its size (a missing
// one fails: without its "attack" event the dragon never shoots) and every template it creates.
#include <sstream>

#include "heroes/dragon/DragonUnits.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/core/Resources.h"
#include "tests/battle/heroes/dragon/DragonTestSupport.h"

namespace {

using DragonTemplates = DragonTest;

// The faults of one battle dragon template, empty when it is sound.
std::vector<std::string> Faults(const std::string& path, int kind, int stars) {
  return DragonFaults<DragonController, BulletHeroes>(path, kind, stars, dragon_paths::KindName(kind));
}

TEST_F(DragonTemplates, EveryStatRowHasASoundTemplate) {
  gk::LogCapture log;
  auto rows = DragonStatRows();
  ASSERT_EQ(rows.size(), 25u);
  for (auto [kind, stars] : rows)
    for (const std::string& f : Faults(dragon_paths::Template(kind, stars), kind, stars)) ADD_FAILURE() << f;
  Seconds(2);  // every effect starts, the short ones end
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

TEST_F(DragonTemplates, AMissingClipFailsTheValidator) {
  // The shipped clips less the sized attack of three stars.
  gk::AnimationLibrary::Clear();
  auto text = gk::Resources::LoadText("anim/dragons");
  ASSERT_TRUE(text.has_value());
  std::istringstream in(text->text);
  std::string line, kept;
  while (std::getline(in, line))
    if (line.find(",XL_attack,") == std::string::npos) kept += line + "\n";
  gk::AnimationLibrary::LoadTable(kept, "test");
  auto faults = Faults("Dragons/FireDragon3", 3, 3);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("XL_attack"), std::string::npos) << faults[0];
  EXPECT_TRUE(Faults("Dragons/FireDragon2", 3, 2).empty());
  gk::AnimationLibrary::Reset();
}

TEST_F(DragonTemplates, AStarCountWithoutATemplateTakesTheHighestBelow) {
  struct Case {
    int kind, stars;
    const char* removed;
    const char* expected;
    int warnings;
  };
  const Case cases[] = {
      {3, 3, nullptr, "Dragons/FireDragon3", 0},
      {3, 4, "Dragons/FireDragon4", "Dragons/FireDragon3", 1},
      {1, 7, nullptr, "Dragons/FrostDragon4", 1},
      {9, 2, nullptr, "Dragons/WhiteDragon0", 0},  // the battle warns of an unknown kind itself
      {2, 0, "Dragons/ShadowDragon0", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.stars);
    Restart();
    if (c.removed != nullptr) gk::Templates::Remove(c.removed);
    gk::LogCapture log;
    EXPECT_EQ(dragon_paths::ExistingTemplate(c.kind, c.stars), c.expected);
    EXPECT_EQ(log.Count(gk::LogLevel::Warning), c.warnings);
  }
}

TEST_F(DragonTemplates, APlayedSizeOutsideTheTableNeverShoots) {
  DragonController* d = Dragon(0, 0, Pike());
  d->level = 5;
  ProbeEnemy* e = Enemy({1, 0});
  Seconds(4);
  EXPECT_TRUE(d->target);
  EXPECT_TRUE(e->hits.empty());
}

}  // namespace
