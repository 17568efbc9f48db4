#pragma once
// Fixtures of the dragon tests: the real dragon and pike templates on an empty field, fixed frames
// of 1/60 s, the shipped clips (whose "attack" events fire the shots) and scripted rolls.
#include <memory>
#include <string>

#include "battle/results/ResultsContent.h"
#include "enemies/EnemyTemplates.h"
#include "heroes/HeroesContent.h"
#include "heroes/HeroesPaths.h"
#include "heroes/dragon/DragonController.h"
#include "heroes/dragon/DragonPaths.h"
#include "heroes/named/HeroNamed.h"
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
