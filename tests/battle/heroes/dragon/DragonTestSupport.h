#pragma once
// Fixtures of the dragon tests: the real dragon and pike templates on an empty field, fixed frames
// of 1/60 s, the shipped clips (whose "attack" events fire the shots) and scripted rolls.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "battle/results/ResultsContent.h"
#include "enemies/EnemyUnits.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/rules/DragonKinds.h"
#include "platform/core/Resources.h"
#include "platform/core/Csv.h"
#include "platform/physics/LayerMask.h"
#include "tests/battle/heroes/HeroTestSupport.h"

class DragonTest : public HeroTest {
 protected:
  static constexpr float kDamage = 37.9f;  // a dragon's damage is kept whole: 37

  void SetUp() override {
    HeroTest::SetUp();
    log_ = std::make_unique<gk::LogCapture>();
    GameManager::tutorial = 20;
    Register();
  }
  void TearDown() override {
    // Whatever the dragons did, nothing they name is missing and nothing failed.
    for (const auto& line : log_->Lines())
      if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
    log_.reset();
    gk::Random::ScriptForTest({});
    HeroTest::TearDown();
  }
  static void Register() {
    RegisterHeroes();
    RegisterEnemies();  // the statuses the dragons cause attach the enemy table's effects
    RegisterResults();  // the shadow blast's explosion
  }
  void Restart() {
    gk::Engine::Reset();
    GameManager::AllEnemies.clear();
    GameManager::isStartGame = true;
    GameManager::isStop = false;
    gk::Random::ScriptForTest({});
    Register();
  }
  // The built pike hero, far from the action unless placed.
  static HeroPike* Pike(gk::Vector2 at = {-8, 8}) {
    gk::GameObject* go = gk::Instantiate(heroes_paths::HeroTemplate(5, 5, 0), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr);
    if (go == nullptr) return nullptr;
    auto* pike = go->GetComponent<HeroPike>();
    pike->SetData(500, 40, 0, 0.5f);
    return pike;
  }
  // The template of (kind, stars) at `at`, set up as the battle does, a child of `pike` when given.
  static DragonController* Dragon(int kind, int stars, HeroPike* pike, gk::Vector2 at = {0, 0}, float radius = 2,
                                  float damage = kDamage) {
    gk::GameObject* go = gk::Instantiate(dragon_paths::Template(kind, stars), {at.x, at.y, 0});
    EXPECT_NE(go, nullptr) << kind << " " << stars;
    if (go == nullptr) return nullptr;
    auto* d = go->GetComponent<DragonController>();
    d->SetData(900, damage, radius, stars, nullptr, pike);
    if (pike != nullptr) go->transform().SetParent(&pike->transform(), true);
    return d;
  }
  static std::string Current(DragonController* d) {
    auto e = d->skeletonDragon->state().GetCurrent(0);
    return e != nullptr ? e->animationName() : "";
  }
  // Steps until `t` seconds have passed since the last Restart (frames of kDt).
  void Until(float t) {
    while (elapsed_ + kDt * 0.5f < t) {
      Frame();
      elapsed_ += kDt;
    }
  }
  void ResetClock() { elapsed_ = 0; }
  float elapsed_ = 0;
  std::unique_ptr<gk::LogCapture> log_;
};

// [SECTION] The validator of the dragon templates, for either form (DragonController with its
// BulletHeroes, DragonArena with its BulletHeroesArena): the class of its kind, the size and the
// interval, its own layer and no tag, the clips of its size (without its "attack" event a dragon
// never shoots) and every template it creates.

inline bool HasClipEvent(const std::string& skeleton, const std::string& clip, const char* event) {
  if (!gk::AnimationLibrary::Has(skeleton, clip)) return false;
  for (const auto& e : gk::AnimationLibrary::Resolve(skeleton, clip).events)
    if (e.name == event) return true;
  return false;
}

// The faults of one template, empty when it is sound; `className` is the class its kind must be.
template <class Form, class Shot>
std::vector<std::string> DragonFaults(const std::string& path, int kind, int stars, const std::string& className) {
  using namespace dragon_rules;
  std::vector<std::string> out;
  auto fault = [&](const std::string& f) { out.push_back(path + ": " + f); };
  gk::GameObject* go = gk::Instantiate(path, {0, 0, 0});
  auto* d = go != nullptr ? go->GetComponent<Form>() : nullptr;
  if (d == nullptr) {
    fault("no dragon");
    return out;
  }
  if (std::string(typeid(*d).name()).find(std::to_string(className.size()) + className) == std::string::npos) fault("wrong kind");
  if (d->level != stars) fault("level is not the stars");
  if (d->timeAtk != 1.5f || d->crrTimeAtk != 1.5f) fault("interval is not 1.5 s");
  if (go->layer != gk::LayerMask::NameToLayer("Dragon") || go->tag != "Untagged") fault("not on its own layer, untagged");
  if (d->skeletonDragon == nullptr) {
    fault("no skeleton");
    return out;
  }
  const std::string sk = d->skeletonDragon->skeletonDataName;
  const std::string prefix = dragon_paths::SizePrefix(d->level) != nullptr ? dragon_paths::SizePrefix(d->level) : "?";
  for (const char* clip : {"idle", "breath"})
    if (!gk::AnimationLibrary::Has(sk, prefix + clip)) fault("no clip " + prefix + clip);
  if (!HasClipEvent(sk, prefix + "attack", "attack")) fault("no clip " + prefix + "attack with its attack event");
  auto shot = [&](const std::string& p) -> const Shot* {
    gk::GameObject* s = p.empty() ? nullptr : gk::Instantiate(p, {40, 40, 0});
    const Shot* b = s != nullptr ? s->GetComponent<Shot>() : nullptr;
    if (b == nullptr) fault("no projectile \"" + p + "\"");
    return b;
  };
  if (const Shot* bolt = shot(d->effAttack)) {
    if (!bolt->isDestroy || bolt->isExplode || bolt->isHorse) fault("the bolt is no contact shot");
    if (bolt->isSlowIce != (kind == 1)) fault("only the frost bolt slows");
  }
  auto effect = [&](const std::string& p) {
    gk::GameObject* e = p.empty() ? nullptr : gk::Instantiate(p, {40, 40, 0});
    if (e == nullptr) fault("no effect \"" + p + "\"");
    return e;
  };
  if (auto* w = dynamic_cast<WhiteKind<Form>*>(d)) {
    if (gk::GameObject* b = effect(w->bomb); b != nullptr && b->GetComponent<EffectHitTargetHaveEvent>() == nullptr)
      fault("the bomb does not burst");
    if (gk::GameObject* t = effect(w->tornado); t != nullptr && t->GetComponent<StormPriestForest>() == nullptr)
      fault("the tornado does not hit");
  }
  if (auto* b = dynamic_cast<BreathKind<Form>*>(d)) {
    if (b->pointBlow == nullptr || b->pointBlow->parent() != &go->transform()) fault("no mouth");
    if (const Shot* breath = shot(b->effectBlow); breath != nullptr && (!breath->isHorse || breath->isDestroy))
      fault("the breath does not pass through");
  }
  if (auto* f = dynamic_cast<FireKind<Form>*>(d)) effect(f->effectBlowLast);
  if (auto* s = dynamic_cast<ShadowKind<Form>*>(d)) {
    gk::GameObject* c = effect(s->clone);
    auto* cd = c != nullptr ? dynamic_cast<ShadowKind<Form>*>(c->GetComponent<Form>()) : nullptr;
    if (cd == nullptr || !cd->isClone) fault("the clone is no marked shadow dragon");
    if (gk::GameObject* p = effect(s->cloneHeroPike); p != nullptr && p->GetComponent<HeroPikeShadow>() == nullptr)
      fault("the shadow pike is not shaded");
  }
  if (auto* m = dynamic_cast<MagicKind<Form>*>(d)) effect(m->blackHole);
  return out;
}

// The (type, star) pairs of the shipped dragon stat table.
inline std::vector<std::pair<int, int>> DragonStatRows() {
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

// [SECTION] One rule of both forms of the fire dragon (with its target in reach and its home taken):
// when the breath and the firestorm fall due in one frame the breath goes first, the storm stays
// due and, with no step of its own while the breath runs, begins on the first running frame after.
template <class FireForm>
void ExpectOneFlightAtATime(FireForm& d, const std::function<void()>& frame) {
  d.crrTimeBlow = 19.999f;
  d.crrTimeBlowLast = 49.999f;
  frame();
  ASSERT_TRUE(d.isBlow);
  EXPECT_FLOAT_EQ(d.crrTimeBlow, 0) << "the breath went first";
  EXPECT_GE(d.crrTimeBlowLast, 50) << "the storm is still due";
  int frames = 0;
  while (d.isBlow && frames++ < 900) {
    EXPECT_EQ(d.countFire, 0);
    EXPECT_FALSE(d.effBlowLast) << "no storm breath";
    frame();
  }
  ASSERT_FALSE(d.isBlow) << "the breath run ends";
  EXPECT_FALSE(d.effBlow) << "its shot gone";
  frame();
  EXPECT_TRUE(d.isBlow) << "the storm";
  EXPECT_LT(d.crrTimeBlow, 0.05f) << "no breath meanwhile";
  EXPECT_LT(d.crrTimeBlowLast, 50.05f);
  bool swept = false;
  for (int f = 0; f < 4 * 60 && !swept; ++f) {
    frame();
    swept = static_cast<bool>(d.effBlowLast);
  }
  EXPECT_TRUE(swept) << "sweeping with the storm's breath";
}
