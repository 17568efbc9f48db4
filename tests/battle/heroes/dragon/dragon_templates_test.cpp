// The validator of the dragon templates: one "Dragons/<Kind><stars>" for every row of the dragon
// stat table, each instantiating with its kind, size and interval, the clips of its size (a missing
// one fails: without its "attack" event the dragon never shoots) and every template it creates.
#include <sstream>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "heroes/dragon/DragonTemplates.h"
#include "heroes/dragon/FireDragon.h"
#include "heroes/dragon/FrostDragon.h"
#include "heroes/dragon/MagicDragon.h"
#include "heroes/dragon/ShadowDragon.h"
#include "heroes/dragon/WhiteDragon.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/core/Resources.h"
#include "platform/i18n/CsvText.h"
#include "platform/physics/LayerMask.h"
#include "tests/battle/heroes/dragon/DragonTestSupport.h"

namespace {

using DragonTemplates = DragonTest;

bool HasEvent(const std::string& skeleton, const std::string& clip, const char* event) {
  if (!gk::AnimationLibrary::Has(skeleton, clip)) return false;
  for (const auto& e : gk::AnimationLibrary::Resolve(skeleton, clip).events)
    if (e.name == event) return true;
  return false;
}

// The faults of one dragon template, empty when it is sound.
std::vector<std::string> Faults(const std::string& path, int kind, int stars) {
  std::vector<std::string> out;
  auto fault = [&](const std::string& f) { out.push_back(path + ": " + f); };
  gk::GameObject* go = gk::Instantiate(path, {0, 0, 0});
  auto* d = go != nullptr ? go->GetComponent<DragonController>() : nullptr;
  if (d == nullptr) {
    fault("no dragon");
    return out;
  }
  if (std::string(typeid(*d).name()).find(dragon_paths::KindName(kind)) == std::string::npos) fault("wrong kind");
  if (d->level != stars) fault("level is not the stars");
  if (d->timeAtk != 1.5f) fault("interval is not 1.5 s");
  if (go->layer != gk::LayerMask::NameToLayer("Dragon")) fault("not on the Dragon layer");
  if (d->skeletonDragon == nullptr) {
    fault("no skeleton");
    return out;
  }
  const std::string sk = d->skeletonDragon->skeletonDataName;
  const std::string prefix = dragon_paths::SizePrefix(d->level) != nullptr ? dragon_paths::SizePrefix(d->level) : "?";
  for (const char* clip : {"idle", "breath"})
    if (!gk::AnimationLibrary::Has(sk, prefix + clip)) fault("no clip " + prefix + clip);
  if (!HasEvent(sk, prefix + "attack", "attack")) fault("no clip " + prefix + "attack with its attack event");
  auto projectile = [&](const std::string& p) -> const BulletHeroes* {
    gk::GameObject* shot = p.empty() ? nullptr : gk::Instantiate(p, {40, 40, 0});
    const BulletHeroes* b = shot != nullptr ? shot->GetComponent<BulletHeroes>() : nullptr;
    if (b == nullptr) fault("no projectile \"" + p + "\"");
    return b;
  };
  if (const BulletHeroes* bolt = projectile(d->effAttack)) {
    if (!bolt->isDestroy || bolt->isExplode || bolt->isHorse) fault("the bolt is no contact shot");
    if (bolt->isSlowIce != (kind == 1)) fault("only the frost bolt slows");
  }
  auto effect = [&](const std::string& p) {
    gk::GameObject* e = p.empty() ? nullptr : gk::Instantiate(p, {40, 40, 0});
    if (e == nullptr) fault("no effect \"" + p + "\"");
    return e;
  };
  if (auto* w = dynamic_cast<WhiteDragon*>(d)) {
    if (gk::GameObject* b = effect(w->bomb); b != nullptr && b->GetComponent<EffectHitTargetHaveEvent>() == nullptr)
      fault("the bomb does not burst");
    if (gk::GameObject* t = effect(w->tornado); t != nullptr && t->GetComponent<StormPriestForest>() == nullptr)
      fault("the tornado does not hit");
  }
  if (auto* b = dynamic_cast<BreathDragon*>(d)) {
    if (b->pointBlow == nullptr || b->pointBlow->parent() != &go->transform()) fault("no mouth");
    if (const BulletHeroes* breath = projectile(b->effectBlow); breath != nullptr && (!breath->isHorse || breath->isDestroy))
      fault("the breath does not pass through");
  }
  if (auto* f = dynamic_cast<FireDragon*>(d)) effect(f->effectBlowLast);
  if (auto* s = dynamic_cast<ShadowDragon*>(d)) {
    gk::GameObject* c = effect(s->clone);
    auto* cd = c != nullptr ? c->GetComponent<ShadowDragon>() : nullptr;
    if (cd == nullptr || !cd->isClone) fault("the clone is no marked shadow dragon");
    if (gk::GameObject* p = effect(s->cloneHeroPike); p != nullptr && p->GetComponent<HeroPikeShadow>() == nullptr)
      fault("the shadow pike is not shaded");
  }
  if (auto* m = dynamic_cast<MagicDragon*>(d)) effect(m->blackHole);
  return out;
}

// The (type, star) pairs of the shipped dragon stat table.
std::vector<std::pair<int, int>> StatRows() {
  std::vector<std::pair<int, int>> rows;
  auto text = gk::Resources::LoadText("csv/DataDragons");
  EXPECT_TRUE(text.has_value());
  if (!text) return rows;
  bool header = true;
  for (const auto& r : gk::ParseCsvRecords(text->text, "DataDragons")) {
    if (header || r.cells.size() < 3) {
      header = false;
      continue;
    }
    rows.emplace_back(std::stoi(r.cells[1]), std::stoi(r.cells[2]));
  }
  return rows;
}

TEST_F(DragonTemplates, EveryStatRowHasASoundTemplate) {
  gk::LogCapture log;
  auto rows = StatRows();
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
