// The battle structures in one timeline each: fixed frames of scaled time.
#include <gtest/gtest.h>

#include "battle/panels/PanelKit.h"
#include "state/events/EventKeys.h"
#include "battle/structures/StormBase.h"
#include "battle/structures/Structures.h"
#include "battle/structures/StructuresContent.h"
#include "../heroes/HeroTestSupport.h"
#include "platform/ui/Graphic.h"
#include "state/events/EventManager.h"

namespace {

class StructuresTest : public HeroTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, then the templates are registered, because Place builds objects
    // from their template paths.
    HeroTest::SetUp();
    structures::RegisterStructures();
  }
  // Gives null when the path builds nothing or the object lacks a T, so callers check the result
  // before using it.
  template <class T>
  static T* Place(const char* path, gk::Vector3 at = {}) {
    gk::GameObject* go = gk::Instantiate(path, at);
    EXPECT_NE(go, nullptr) << path;
    return go != nullptr ? go->GetComponent<T>() : nullptr;
  }
  static bool Shown(const char* name) { return gk::GameObject::Find(name) != nullptr; }
};

// Counts the raises of one bus key while it lives.
struct Heard {
  // The body reads key and not k, which has been moved from. The object's own address and the id
  // "heard" identify the listener.
  explicit Heard(std::string k) : key(std::move(k)) {
    EventManager::RegisterListener(key, this, "heard", [this](const EventParam&) { ++count; });
  }
  // Removal repeats the same key, owner and id. The callback holds this, so it must not stay on
  // the bus after the object is gone.
  ~Heard() { EventManager::RemoveListener(key, this, "heard"); }
  std::string key;
  int count = 0;
};

// Waiting before the first wave earns no early shot: six idle seconds are followed by a full
// five-second interval once isStartGame is set.
TEST_F(StructuresTest, TheBaseGunShootsAfterTheFirstWaveEveryFiveSecondsAndKeepsItsTarget) {
  auto* gun = Place<BaseGun>("Heroes/BaseGun");
  ASSERT_NE(gun, nullptr);
  gun->SetData(100.7f, 2, nullptr);
  // The fraction of the damage is dropped: 100.7 becomes 100.
  EXPECT_FLOAT_EQ(gun->damage, 100);
  // The hidden enemy stands closer to the gun than the visible one, so a choice by distance alone
  // would pick it.
  ProbeEnemy* hidden = Enemy({0.5f, 0});
  hidden->isHide = true;
  ProbeEnemy* enemy = Enemy({1.5f, 0}, 100000);
  GameManager::isStartGame = false;
  Seconds(6);
  EXPECT_TRUE(enemy->hits.empty()) << "nothing before the first wave";
  GameManager::isStartGame = true;
  Seconds(4.9f);
  EXPECT_TRUE(enemy->hits.empty());
  Seconds(0.2f);
  ASSERT_EQ(enemy->hits.size(), 1u);
  EXPECT_FLOAT_EQ(enemy->hits[0].damage, 100);
  EXPECT_EQ(enemy->hits[0].hero, nullptr);
  // The range given above is 2, so at 9 the enemy is far outside, yet the next shot still hits it.
  enemy->transform().localPosition = {9, 0, 0};  // out of range: still its target
  Seconds(5);
  EXPECT_EQ(enemy->hits.size(), 2u);
  GameManager::isStop = true;
  // Ten seconds would cover two more shots if the pause did not hold the timer.
  Seconds(10);
  EXPECT_EQ(enemy->hits.size(), 2u) << "paused";
  EXPECT_TRUE(hidden->hits.empty()) << "a hidden enemy is never its target";
}

// Unlike the base gun, the heater does not hit a target that has left its range. Shots fall at
// about 5 and 10 s: the first finds nobody, the second finds the hidden enemy.
TEST_F(StructuresTest, TheHeaterFiresEveryFiveSecondsWithNobodyInRangeAndHitsHiddenEnemies) {
  auto* heater = Place<Heater>("Heroes/Heater");
  ASSERT_NE(heater, nullptr);
  heater->SetData(40, 1.5f, nullptr);
  ProbeEnemy* target = Enemy({1, 0}, 100000);
  // This frame lets the heater take its target while the enemy is still within 1.5 units.
  Frame();
  ASSERT_EQ(heater->target.Get(), target->gameObject());
  target->transform().localPosition = {8, 0, 0};
  Seconds(5.1f);
  EXPECT_TRUE(Shown("Effect_Heater")) << "the flash shows with nobody in range";
  EXPECT_TRUE(target->hits.empty());
  // The clock stands at 5.7 s, past the end of a half-second flash begun at 5.
  Seconds(0.6f);
  EXPECT_FALSE(Shown("Effect_Heater")) << "a half-second flash";
  ProbeEnemy* hidden = Enemy({0.5f, 0.5f});
  hidden->isHide = true;
  // This brings the clock to 10.1 s, just after the second shot. The hidden enemy is about 0.71
  // units away, inside the range.
  Seconds(4.4f);
  ASSERT_EQ(hidden->hits.size(), 1u);
  EXPECT_FLOAT_EQ(hidden->hits[0].damage, 40);
}

// The first call at 0 s lends a hero at 15: none at 14.9, one at 15.1. The call at 5 s neither
// restarts that wait nor adds another.
TEST_F(StructuresTest, TwoEnemiesWithinFifteenSecondsLendOneHero) {
  auto* temple = Place<RecoverTemple>(structures::kRecoverTemple);
  ASSERT_NE(temple, nullptr);
  Heard lent("SpawnHeroTemple");
  temple->StartSpawnSoldier();
  EXPECT_TRUE(temple->LightJewel->activeSelf());
  // The trigger box is off during the wait. The second call below goes straight to the method, so
  // the method itself has to ignore it.
  EXPECT_FALSE(temple->box->enabled());
  Seconds(5);
  temple->StartSpawnSoldier();
  Seconds(9.9f);
  EXPECT_EQ(lent.count, 0);
  Seconds(0.2f);
  EXPECT_EQ(lent.count, 1);
  EXPECT_FALSE(temple->LightJewel->activeSelf());
  EXPECT_TRUE(temple->box->enabled());
  // At 30.1 s a hero lent for the second call, due at 20, would long have been counted.
  Seconds(15);
  EXPECT_EQ(lent.count, 1) << "the second enemy started nothing";
  EXPECT_TRUE(temple->box->gameObject()->CompareTag("Temple"));
}

TEST_F(StructuresTest, StormPricesAreZeroThenAThousandAndTheSecondTapBuys) {
  Heard storms("ShowStorm");
  // Both listeners must exist before the storm is placed and the frame runs, or its announcement
  // would be missed.
  Heard announced("StormBase");
  auto* storm = Place<StormBase>(structures::kStormBase);
  ASSERT_NE(storm, nullptr);
  EXPECT_TRUE(storm->gameObject()->CompareTag("Storm"));
  Frame();
  EXPECT_EQ(announced.count, 1);
  GameManager::totalCoinStage = 2500;
  // The coins go 2500, 2500, 1500, 500 over the three purchases. Each one takes a tap to open the
  // panel, one to select and one to buy.
  int expected[] = {0, 1000, 1000};
  int coins = 2500;
  for (int price : expected) {
    EXPECT_EQ(storm->costBuild, price);
    EXPECT_EQ(storm->textCost->text, std::to_string(price));
    storm->ClickStormBase();
    EXPECT_TRUE(storm->uiStorm->activeSelf());
    storm->OnclickSkill();
    EXPECT_TRUE(storm->selected->activeSelf()) << "the first tap selects";
    EXPECT_EQ(GameManager::totalCoinStage, coins);
    storm->OnclickSkill();
    coins -= price;
    EXPECT_EQ(GameManager::totalCoinStage, coins);
    EXPECT_FALSE(storm->uiStorm->activeSelf());
    // The selection is cleared with the purchase, so the next round needs its two taps again.
    EXPECT_FALSE(storm->selected->activeSelf());
  }
  EXPECT_EQ(storms.count, 3);
}

TEST_F(StructuresTest, BuyingTheStormWithTooFewCoinsClosesThePanelAndRaisesNothing) {
  Heard storms("ShowStorm");
  auto* storm = Place<StormBase>(structures::kStormBase);
  Frame();
  // The first storm costs nothing, so a price is set by hand; 999 coins are then one short of it.
  storm->costBuild = 1000;
  GameManager::totalCoinStage = 999;
  storm->ClickStormBase();
  EXPECT_FALSE(panels::IsTappable(storm->icon.Get())) << "grey while unaffordable";
  storm->OnclickSkill();
  storm->OnclickSkill();
  EXPECT_EQ(storms.count, 0);
  EXPECT_EQ(GameManager::totalCoinStage, 999);
  EXPECT_FALSE(storm->uiStorm->activeSelf());
  GameManager::totalCoinStage = 1000;
  // Writing totalCoinStage directly raises no event, so the test raises the coin change itself to
  // make the icon refresh. Having exactly the price is enough.
  EventManager::TriggerEvent(EventKeys::kChangeCoin);
  EXPECT_TRUE(panels::IsTappable(storm->icon.Get())) << "a coin change makes it tappable";
}

// Below three the label leaves its text alone, so the old "chain" stays.
TEST_F(StructuresTest, TheChainLabelReadsTheCountFromThree) {
  gk::GameObject* go = gk::GameObject::Create("Label");
  auto* text = go->AddComponent<gk::Text>();
  text->text = "chain";
  auto* label = go->AddComponent<ConnectMelee>();
  label->textNumber = text;
  label->SetText(2);
  EXPECT_EQ(text->text, "chain");
  label->SetText(3);
  EXPECT_EQ(text->text, "x3");
}

}  // namespace
