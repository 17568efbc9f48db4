// The battle controller's life cycle: stars, coins with the lend debt, hearts, the revive offer,
// results, speed, pause, retreat and the routing of touches.
#include <gtest/gtest.h>

#include <tuple>


#include "battle/grid/GridCell.h"
#include "state/events/EventKeys.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/ReviveOffer.h"
#include "battle/structures/StormBase.h"
#include "battle/tools/ToolGameController.h"
#include "battle/waves/SpawnEnemies.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/DialogUpgradePower.h"
#include "battle/widgets/CoinDrop.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "heroes/base/HeroesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Graphic.h"
#include "state/records/VipInfo.h"
#include "tests/battle/battle_support.h"

using battletest::BattleTest;
using battletest::EventCounter;

namespace {

class ControllerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    loseCount = StubDialog<SystemLose>(BattlePaths::kSystemLose);
    winCount = StubDialog<SystemWin>(BattlePaths::kSystemWin);
    endlessCount = StubDialog<SystemClearEndless>(BattlePaths::kSystemClearEndless);
  }
  // A stage of `waves` waves whose current wave is `countWave`.
  UIGamePlayController* OpenAt(int waves, int countWave, bool endless = false) {
    // The wave figures are overwritten after the stage has opened and before the waves start, so
    // the offer rule can be tried at any point of a battle without playing up to it.
    UIGamePlayController* ui = Open(20, 0, endless);
    ui->stageInfo->wave = waves;
    ui->spawnEnemies->countWave = countWave;
    ui->OnclickStartWave();
    return ui;
  }
  // An enemy reaches the end of its path with all the hearts left.
  void Leak(UIGamePlayController* ui, EnemiesController* enemy) {
    // The enemy is made to cost all the hearts that are left, so one leak always brings them to
    // exactly 0.
    enemy->numberHeart = ui->heart;
    enemy->MinusHeart();
    enemy->DeathDestroy(false);
  }
  static gk::GameObject* Offer() {
    auto* offer = gk::FindObjectOfType<GiftLoseDouble>();
    // A closed dialog can still be found until the frame ends, so one that is being destroyed
    // counts as gone.
    return offer != nullptr && !offer->gameObject()->IsDestroying() ? offer->gameObject() : nullptr;
  }
  // Shared with the stubs and replaced on every SetUp, so a loop that calls SetUp again starts
  // from zero.
  std::shared_ptr<int> loseCount, winCount, endlessCount;
  int Loses() const { return *loseCount; }
  int Wins() const { return *winCount; }
  int EndlessResults() const { return *endlessCount; }
};

// Both sides of each limit: 10 hearts or more give three stars, 4 to 9 give two, 1 to 3 give one.
TEST_F(ControllerTest, StarsFollowTheHeartsLeft) {
  UIGamePlayController* ui = Open(5);
  const struct {
    int hearts, stars;
  } cases[] = {{11, 3}, {10, 3}, {9, 2}, {4, 2}, {3, 1}, {1, 1}};
  for (auto c : cases) {
    ui->heart = c.hearts;
    EXPECT_EQ(ui->checkStar(), c.stars) << c.hearts;
  }
}

TEST_F(ControllerTest, WinOpensTheVictoryOnceWithTheStars) {
  UIGamePlayController* ui = Open(5);
  ui->heart = 7;
  // Starts at the fast speed to show that a win puts the time back to normal.
  gk::Time::timeScale = 2.5f;
  ui->Win();
  ui->Win();
  EXPECT_EQ(Wins(), 1);
  auto* dialog = gk::FindObjectOfType<SystemWin>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->crrStage, 5);
  // Seven hearts are worth two stars.
  EXPECT_EQ(GameManager::key_star[5], 2);  // the stars it was handed
  EXPECT_EQ(gk::Time::timeScale, 1.0f);
  // The result hangs under the controller's middle point and is scaled by the screen-fit factor.
  EXPECT_EQ(dialog->transform().parent(), &ui->pointMid->transform());
  EXPECT_FLOAT_EQ(dialog->transform().localScale.x, GameManager::aspectRatio);
}

// Income goes to the debt first and only the rest reaches the purse: 30 against a debt of 5 leaves
// 25, 30 against 40 leaves a debt of 10 and no gain. A negative debt is ignored and kept. The
// fourth row also shows that PayGold sets the debt and does not add to it, as 10 were still owed
// from the row before.
TEST_F(ControllerTest, IncomeFirstPaysTheLendDebt) {
  UIGamePlayController* ui = Open(5);
  const struct {
    int debt, income, debtAfter, coinsGained;
  } cases[] = {{5, 30, 0, 25}, {0, 30, 0, 30}, {40, 30, 10, 0}, {30, 30, 0, 0}, {-2, 10, -2, 10}};
  for (auto c : cases) {
    GameManager::totalCoinStage = 100;
    ui->PayGold(c.debt);
    ui->CheckGold(c.income);
    EXPECT_EQ(ui->goldPay, c.debtAfter) << c.debt << " " << c.income;
    EXPECT_EQ(GameManager::totalCoinStage, 100 + c.coinsGained) << c.debt << " " << c.income;
  }
}

TEST_F(ControllerTest, CoinFlyShowsTheWholeAmountEvenWhenTheDebtTakesIt) {
  UIGamePlayController* ui = Open(5);
  EventCounter changed("ChangeCoin");
  GameManager::totalCoinStage = 100;
  ui->PayGold(5);
  gk::GameObject* from = gk::GameObject::Create("Seller");
  from->transform().SetPosition({1, 2, 0});
  // The event carries the seller and the amount. The label shows all 30, while the purse grows by
  // 30 - 5 = 25 and announces a single change.
  EventManager::TriggerEvent(EventKeys::kCoinFly, from, 30);
  EXPECT_EQ(GameManager::totalCoinStage, 125);
  EXPECT_EQ(ui->goldPay, 0);
  EXPECT_EQ(changed.count, 1);
  auto* label = gk::FindObjectOfType<CoinDrop>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textCoin->text, "30");
  EXPECT_EQ(label->transform().parent(), &ui->pointCanvasDialog->transform());
  gk::Engine::StepSeconds(0.6f);
  EXPECT_EQ(gk::FindObjectOfType<CoinDrop>(), nullptr);  // it rose and went
}

// With ten waves, the offer comes at wave indices 0 to 7; at 8 and 9 the defeat dialog opens at
// once. Each round has its own SetUp and TearDown, because a lost battle cannot be used again.
TEST_F(ControllerTest, HeartsOutOpensTheReviveOfferBeforeTheLastTwoWaves) {
  const int waves = 10;
  for (int wave = 0; wave < waves; ++wave) {
    SetUp();
    UIGamePlayController* ui = OpenAt(waves, wave);
    GameManager::totalCoinStage = 300;
    EnemiesController* boss = MakeEnemy(true);
    EnemiesController* leaker = MakeEnemy();
    MakeEnemy();
    MakeEnemy();
    EventCounter killed("EnemyKiller");
    Leak(ui, leaker);
    // The limit for ten waves is 10 - 3 = 7, inclusive.
    bool offer = wave <= waves - 3;
    EXPECT_EQ(Offer() != nullptr, offer) << wave;
    EXPECT_EQ(Loses(), offer ? 0 : 1) << wave;
    EXPECT_TRUE(ui->isLose);
    EXPECT_TRUE(GameManager::isStop);
    EXPECT_EQ(ui->heart, 0);
    if (offer) {
      // Time stands still while the player decides; the direct defeat leaves it at normal speed.
      EXPECT_EQ(gk::Time::timeScale, 0.0f);
      // The leaker and the two bystanders make three. Leak also destroys the leaker itself, so a
      // count of three shows it is not announced twice.
      EXPECT_EQ(killed.count, 3) << "each non-boss enemy goes once, the leaker too";
      // Bosses outlive the clearing, so a revived player still has to face this one.
      ASSERT_EQ(GameManager::AllEnemies.size(), 1u);
      EXPECT_EQ(GameManager::AllEnemies[0].Get(), boss->gameObject());
      EXPECT_EQ(GameManager::totalCoinStage, 300);  // no kill gold
      EXPECT_EQ(ui->countLose, 1);
    } else {
      EXPECT_EQ(gk::Time::timeScale, 1.0f);
    }
    TearDown();
  }
}

TEST_F(ControllerTest, NoOfferOnAStageOfTwoWaves) {
  // With two waves the limit is 2 - 3 = -1, so not even the first wave qualifies.
  UIGamePlayController* ui = OpenAt(2, 0);
  Leak(ui, MakeEnemy());
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(Loses(), 1);
}

// The path of an accepted revive: the tap asks the gateway for a video, the battle stays frozen
// until it pays, then time runs again while the battle itself is held for 1.2 seconds. Only after
// that come the single heart and the cleared flags.
TEST_F(ControllerTest, AcceptedReviveResumesWithOneHeartAfterOnePointTwoSeconds) {
  UIGamePlayController* ui = OpenAt(10, 3);
  ui->OnclickTimeScale();  // fast
  Leak(ui, MakeEnemy());
  ASSERT_NE(Offer(), nullptr);
  auto* offer = Offer()->GetComponent<GiftLoseDouble>();
  ASSERT_NE(offer, nullptr);
  offer->OnclickAccept();
  ASSERT_EQ(battleAds->requests, std::vector<std::string>{"continue"});
  EXPECT_EQ(battleAds->battle.Get(), ui);
  EXPECT_EQ(gk::Time::timeScale, 0.0f);  // still waiting for the video
  battleAds->Pay();
  EXPECT_EQ(gk::Time::timeScale, 1.0f);
  // The controller's own speed is reset along with the engine's. If it stayed at fast, the next
  // tap on the speed button would slow down instead of speeding up.
  EXPECT_EQ(ui->timeScale, 1.0f);
  EXPECT_NE(ui->toolGame->_bomb.Get(), nullptr);  // the revive's show bomb falls
  // Stops just short of 1.2 seconds; the next step goes just past it, to 1.25, so the two together
  // pin the delay.
  gk::Engine::StepSeconds(1.1f);
  EXPECT_TRUE(ui->isLose);
  EXPECT_TRUE(GameManager::isStop);
  gk::Engine::StepSeconds(0.15f);
  EXPECT_FALSE(ui->isLose);
  EXPECT_FALSE(GameManager::isStop);
  EXPECT_EQ(ui->heart, 1);
  EXPECT_EQ(Loses(), 0);
  EXPECT_EQ(Offer(), nullptr);
  ui->OnclickTimeScale();
  EXPECT_EQ(gk::Time::timeScale, 2.5f);  // the next tap makes it fast
  // A second hearts-out is a defeat at once.
  Leak(ui, MakeEnemy());
  // The first offer has been counted for this battle, so the same wave that allowed it now leads
  // straight to the defeat.
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(Loses(), 1);
}

TEST_F(ControllerTest, VipAboveFourRevivesWithoutAVideo) {
  // Five is the lowest level above four. The revive then starts at once, without a request to the
  // gateway.
  DataController::ListVipInfo[0]->levelVIP = 5;
  UIGamePlayController* ui = OpenAt(10, 0);
  Leak(ui, MakeEnemy());
  Offer()->GetComponent<GiftLoseDouble>()->OnclickAccept();
  EXPECT_TRUE(battleAds->requests.empty());
  gk::Engine::StepSeconds(1.3f);
  EXPECT_EQ(ui->heart, 1);
  EXPECT_FALSE(GameManager::isStop);
}

// Three ways to end the offer without a revive: refusing, accepting with no video available, and
// closing the video before its reward. All lead to one defeat at normal speed.
TEST_F(ControllerTest, RefusalOrNoVideoLosesTheBattle) {
  for (int way = 0; way < 3; ++way) {
    SetUp();
    UIGamePlayController* ui = OpenAt(10, 0);
    Leak(ui, MakeEnemy());
    auto* offer = Offer()->GetComponent<GiftLoseDouble>();
    if (way == 0) offer->OnclickRefuse();
    if (way == 1) {
      battleAds->available = false;  // the gateway has no video: it loses the battle
      offer->OnclickAccept();
    }
    if (way == 2) {
      offer->OnclickAccept();
      battleAds->Close();  // closed before the reward
    }
    EXPECT_EQ(Loses(), 1) << way;
    EXPECT_EQ(gk::Time::timeScale, 1.0f);
    // Longer than the 1.2 second revive delay, so a revive still pending after the refusal would
    // show up here.
    gk::Engine::StepSeconds(2);
    EXPECT_TRUE(ui->isLose) << way;
    EXPECT_EQ(Offer(), nullptr);
    TearDown();
  }
}

TEST_F(ControllerTest, HeartLossesAfterADefeatChangeNothing) {
  // Wave 9 of ten gets no offer, so the leak is a final defeat.
  UIGamePlayController* ui = OpenAt(10, 9);
  Leak(ui, MakeEnemy());
  EXPECT_EQ(Loses(), 1);
  EventManager::TriggerEvent(EventKeys::kMinusHeart, 2);
  // Hearts are still subtracted and go below zero, but the result has been given: no second defeat
  // opens and a later win is ignored.
  EXPECT_EQ(ui->heart, -2);
  EXPECT_EQ(Loses(), 1);
  ui->Win();
  EXPECT_EQ(Wins(), 0);
}

TEST_F(ControllerTest, EndlessEndsAtTheFirstLeak) {
  // Endless period 1 plays on stage 42, whatever stage number was passed to Open.
  GameManager::idSessionEndless = 1;
  UIGamePlayController* ui = OpenAt(20, 0, true);
  EXPECT_EQ(ui->crrStage, 42);
  EXPECT_EQ(GameManager::indexStage, -1);
  EXPECT_EQ(ui->heart, 1);
  // The first of twenty waves would bring a revive offer in the campaign; in endless the run ends
  // here with its own result dialog.
  Leak(ui, MakeEnemy());
  EXPECT_EQ(EndlessResults(), 1);
  EXPECT_EQ(Loses(), 0);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_TRUE(GameManager::isStop);
  ui->OnclickOKRetreat();  // the result already shows
  EXPECT_EQ(EndlessResults(), 1);
}

TEST_F(ControllerTest, SpeedPauseAndContinue) {
  UIGamePlayController* ui = Open(4);
  EXPECT_EQ(gk::Time::timeScale, 1.0f);
  // The speed button's look at each speed: its face's colour and its label.
  auto look = [ui] {
    // The face is looked up in the sprite catalogue by its path, so the colour compared is the one
    // really drawn and not just another sprite object.
    const gk::CatalogueEntry face = gk::SpriteCatalogue::Resolve(ui->imgScale->sprite->path);
    const gk::Text* label = ui->imgScale->transform().Find("Icon")->gameObject()->GetComponent<gk::Text>();
    return std::tuple{face.color.r, face.color.g, face.color.b, label->text};
  };
  const auto normal = look();
  ui->OnclickTimeScale();
  EXPECT_EQ(gk::Time::timeScale, 2.5f);
  EXPECT_EQ(ui->imgScale->sprite, ui->spriteScale[1]);
  const auto fast = look();
  EXPECT_NE(std::get<0>(fast) + std::get<1>(fast) + std::get<2>(fast),
            std::get<0>(normal) + std::get<1>(normal) + std::get<2>(normal)) << "a face of its own";
  EXPECT_NE(std::get<3>(fast), std::get<3>(normal));
  // Pausing only stops the time; isStop stays false because the battle is not over.
  ui->OnclickPause();
  EXPECT_TRUE(ui->systemPause->activeSelf());
  EXPECT_EQ(gk::Time::timeScale, 0.0f);
  EXPECT_FALSE(GameManager::isStop);
  ui->OnclickContinue();
  EXPECT_FALSE(ui->systemPause->activeSelf());
  // Continue brings back the speed chosen before the pause, not the normal one.
  EXPECT_EQ(gk::Time::timeScale, 2.5f);
  ui->OnclickTimeScale();
  EXPECT_EQ(gk::Time::timeScale, 1.0f);
  EXPECT_EQ(look(), normal);
}

// Retreat asks first: the surrender panel can be cancelled without any effect on the battle.
// Confirming it closes the pause board too, opens the defeat dialog and lets time run again.
TEST_F(ControllerTest, RetreatLosesACampaignBattle) {
  UIGamePlayController* ui = Open(4);
  ui->OnclickPause();
  ui->OnclickRetreat();
  EXPECT_TRUE(ui->UISurrender->activeSelf());
  ui->OnclickCancelRetreat();
  EXPECT_FALSE(ui->UISurrender->activeSelf());
  ui->OnclickRetreat();
  ui->OnclickOKRetreat();
  EXPECT_FALSE(ui->systemPause->activeSelf());
  EXPECT_TRUE(ui->isLose);
  EXPECT_TRUE(GameManager::isStop);
  EXPECT_EQ(Loses(), 1);
  EXPECT_EQ(gk::Time::timeScale, 1.0f);
}

TEST_F(ControllerTest, MapAndReplayGoThroughLoading) {
  std::vector<std::string> requested;
  // Listens for load requests instead of stepping frames, so the scene stays in place and the same
  // controller can serve both buttons.
  int id = gk::SceneManager::AddLoadRequestedListener([&](const std::string& n) { requested.push_back(n); });
  UIGamePlayController* ui = Open(4);
  ui->OnclickMap();
  EXPECT_EQ(GameManager::indexLoading, 1);
  ui->OnclickReplay();
  EXPECT_EQ(GameManager::indexLoading, 2);
  // The listener refers to a local list, so it must be gone before this test returns.
  gk::SceneManager::RemoveListener(id);
  EXPECT_EQ(std::count(requested.begin(), requested.end(), "Loading"), 2);
}

TEST_F(ControllerTest, SceneStartResetsTheBattleStatics) {
  // These values live in statics that outlast a scene, so they are spoiled on purpose to show that
  // opening a stage restores each one.
  GameManager::isStop = true;
  GameManager::isStartGame = true;
  GameManager::treasure = 4;
  GameManager::openRadius = 3;
  GameManager::isLendGold = true;
  GameManager::levelUpgradeAnvil = {4, 3, 2, 2};
  UIGamePlayController* ui = Open(30);
  EXPECT_EQ(GameManager::totalCoinStage, ui->stageInfo->gold);
  EXPECT_FALSE(GameManager::isStop);
  EXPECT_FALSE(GameManager::isStartGame);
  EXPECT_EQ(GameManager::treasure, 0);
  // The neutral radius is 1, unlike the counters, which go back to 0.
  EXPECT_EQ(GameManager::openRadius, 1);
  EXPECT_FALSE(GameManager::isLendGold);
  EXPECT_EQ(GameManager::levelUpgradeAnvil, (std::vector<int>{1, 1, 1, 1}));
  // The labels are read after a frame, once the controller has written the gold and hearts into
  // them.
  gk::Engine::StepFrames(1);
  EXPECT_EQ(ui->textCoinStage->text, std::to_string(ui->stageInfo->gold));
  EXPECT_EQ(ui->textHeart->text, "10");
}

TEST_F(ControllerTest, FocusMarkerFollowsTheTargetAndParksOffScreen) {
  UIGamePlayController* ui = Open(4);
  EnemiesController* enemy = MakeEnemy(false, {2, 1, 0});
  ui->SetTargetGeneral(enemy->gameObject());
  // As a child at the local origin, the marker moves with the enemy without any code of its own.
  EXPECT_EQ(ui->targetChoose->transform().parent(), &enemy->transform());
  EXPECT_EQ(ui->targetChoose->transform().localPosition, (gk::Vector3{0, 0, 0}));
  ui->UnTargetGeneral();
  EXPECT_EQ(ui->targetChoose->transform().parent(), nullptr);
  // Without a target the marker has no parent and waits out of view at x = 10.
  EXPECT_EQ(ui->targetChoose->transform().position(), (gk::Vector3{10, 0, 0}));
  EXPECT_EQ(ui->generalTarget.Get(), enemy->gameObject());  // the caller clears it
}

// One listener per key while the controller is enabled, none while it is disabled. A second one
// would take hearts twice for each event, and one left behind would keep reacting after the
// controller is switched off.
TEST_F(ControllerTest, ListenersComeAndGoWithTheController) {
  UIGamePlayController* ui = Open(4);
  const char* keys[] = {"SpawnWaterPirate", "MinusHeart", "SpawnHeroTemple", "CoinFly",
                        "StormBase",        "InfuseGodWater", "SpawnTreeBaby"};
  for (const char* key : keys) EXPECT_EQ(EventManager::ListenerCount(key), 1u) << key;
  ui->SetEnabled(false);
  for (const char* key : keys) EXPECT_EQ(EventManager::ListenerCount(key), 0u) << key;
  EventManager::TriggerEvent(EventKeys::kMinusHeart, 10);
  // The event sent while disabled would have cost all ten hearts; after enabling again, 10 - 3 =
  // 7.
  EXPECT_EQ(ui->heart, 10);
  ui->SetEnabled(true);
  EventManager::TriggerEvent(EventKeys::kMinusHeart, 3);
  EXPECT_EQ(ui->heart, 7);
}

TEST_F(ControllerTest, TheStormButtonIsLearntFromItsEvent) {
  UIGamePlayController* ui = Open(4);
  gk::GameObject* go = gk::GameObject::Create("Storm");
  auto* storm = go->AddComponent<StormBase>();
  // A payload without the component must leave the reference empty, and ShowStorm must accept
  // that.
  EventManager::TriggerEvent(EventKeys::kStormBase, gk::GameObject::Create("NotAStorm"));
  EXPECT_EQ(ui->stormBase.Get(), nullptr);
  ui->ShowStorm();  // nothing to open
  EventManager::TriggerEvent(EventKeys::kStormBase, storm);
  EXPECT_EQ(ui->stormBase.Get(), storm);
  ui->ShowStorm();
  EXPECT_TRUE(storm->isOpen);
  ui->HideStorm();
  EXPECT_FALSE(storm->isOpen);
}

TEST_F(ControllerTest, SlashTakesOneHeartThroughTheBusAndClaws) {
  UIGamePlayController* ui = Open(4);
  EventCounter hearts("MinusHeart");
  ui->SlashHeard();
  // The loss travels as an event, so other listeners hear it too, and the controller takes the
  // heart when its own listener is called.
  EXPECT_EQ(hearts.count, 1);
  EXPECT_EQ(ui->heart, 9);
  ui->AddHeart();
  ui->AddHeart();
  // Two hearts on top of 9 give 11, so the starting 10 is not an upper limit.
  EXPECT_EQ(ui->heart, 11);
}

TEST_F(ControllerTest, MusicIsMutedExactlyWhileMusicIsOff) {
  UIGamePlayController* ui = Open(5);
  EXPECT_TRUE(ui->AudioGamePlay->isPlaying());
  // The track is chosen by the stage index modulo 3, so stage 5 plays clip 2.
  EXPECT_EQ(ui->AudioGamePlay->clip, ui->audioClip[5 % 3]);
  GameManager::key_music = 0;
  // The flag is followed from frame to frame; the source is muted and not stopped, so the music
  // goes on from where it is.
  gk::Engine::StepFrames(1);
  EXPECT_TRUE(ui->AudioGamePlay->mute());
  GameManager::key_music = 1;
  gk::Engine::StepFrames(1);
  EXPECT_FALSE(ui->AudioGamePlay->mute());
}

TEST_F(ControllerTest, AShipBarMovesIntoTheUpperCentre) {
  UIGamePlayController* ui = Open(48);
  gk::GameObject* bar = gk::GameObject::Create("HpShip");
  auto* rect = gk::EnsureRect(bar);
  // The bar comes hidden and at the tiny scale of an object in the battle world. Both must be
  // undone on the canvas, or it would stay invisible or a hundred times too small.
  bar->SetActive(false);
  bar->transform().localScale = {0.01f, 0.01f, 1};
  ui->SetHpShipToCanvas(&bar->transform());
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_EQ(bar->transform().parent(), &ui->upperCenter->transform());
  EXPECT_EQ(bar->transform().localScale, (gk::Vector3{1, 1, 1}));
  EXPECT_EQ(rect->anchoredPosition, (gk::Vector2{0, -80}));
}

// ---- touch routing ----

class RoutingTest : public ControllerTest {
 protected:
  // Hands the controller a touch whose target is already decided, so these tests cover the routing
  // and not the picking by physics.
  void Tap(UIGamePlayController* ui, gk::GameObject* picked, bool overUI = false) {
    gk::TouchStart t;
    t.collider = picked;
    t.overUI = overUI;
    ui->On_TouchStart(t);
  }
  // The first cell that is really shown, or null when the stage has none.
  GridCell* FirstCell(UIGamePlayController* ui) {
    for (auto& c : ui->listGridCell)
      if (c && c->gameObject()->activeInHierarchy()) return c.Get();
    return nullptr;
  }
};

TEST_F(RoutingTest, TheFirstTapShowsTheOverlayWhateverItTouches) {
  UIGamePlayController* ui = Open(4);
  GridCell* cell = FirstCell(ui);
  ASSERT_NE(cell, nullptr);
  EnemiesController* enemy = MakeEnemy();
  for (gk::GameObject* picked : {static_cast<gk::GameObject*>(nullptr), cell->gameObject(), enemy->gameObject()}) {
    // Hides the overlay again, so each of the three targets gets a true first tap.
    ui->DisableUI();
    Tap(ui, picked);
    EXPECT_TRUE(ui->isActiveGrid);
    EXPECT_EQ(ui->gridCellOld.Get(), nullptr);
    EXPECT_EQ(ui->generalTarget.Get(), nullptr);
    EXPECT_TRUE(cell->SpriteShown());
  }
}

TEST_F(RoutingTest, WithTheOverlayShownATapActsOnWhatItTouches) {
  UIGamePlayController* ui = Open(4);
  GridCell* cell = FirstCell(ui);
  EnemiesController* enemy = MakeEnemy();
  // A cell: the build dialog for it.
  Tap(ui, nullptr);
  // The tap before this one only brought up the overlay; this one selects the cell.
  Tap(ui, cell->gameObject());
  EXPECT_EQ(ui->gridCellOld.Get(), cell);
  EXPECT_TRUE(ui->dialogBuild->gameObject()->activeSelf());
  // The selected cell stops taking touches until it is deselected, which turns its collider on
  // again.
  EXPECT_FALSE(cell->boxCollider->enabled());
  // Empty ground: closes the overlay and deselects the cell.
  Tap(ui, nullptr);
  EXPECT_FALSE(ui->isActiveGrid);
  EXPECT_EQ(ui->gridCellOld.Get(), nullptr);
  EXPECT_TRUE(cell->boxCollider->enabled());
  EXPECT_FALSE(cell->SpriteShown());
  // An enemy in the building phase closes the overlay; after the first wave it becomes the focus.
  Tap(ui, nullptr);
  Tap(ui, enemy->gameObject());
  EXPECT_FALSE(ui->isActiveGrid);
  EXPECT_EQ(ui->generalTarget.Get(), nullptr);
  // Only from here on does a tap on an enemy make it the target. The same tap during building
  // counted as closing the overlay.
  ui->OnclickStartWave();
  Tap(ui, nullptr);
  Tap(ui, enemy->gameObject());
  EXPECT_EQ(ui->generalTarget.Get(), enemy->gameObject());
  EXPECT_EQ(ui->targetChoose->transform().parent(), &enemy->transform());
  // Choosing a target leaves the overlay open, unlike a tap on empty ground.
  EXPECT_TRUE(ui->isActiveGrid);
}

TEST_F(RoutingTest, PlacedHeroesOpenTheRingOtherUnitsAreGround) {
  UIGamePlayController* ui = Open(4);
  GridCell* cell = FirstCell(ui);
  gk::GameObject* placed = gk::GameObject::Create("Placed");
  auto* hero = placed->AddComponent<HeroesController>();
  // The cell is what makes a hero a placed one. The ally below has none, so a tap on it is handled
  // like a tap on the ground.
  hero->gridCell = cell;
  gk::GameObject* ally = gk::GameObject::Create("Ally");
  ally->AddComponent<HeroesController>();
  Tap(ui, placed);
  EXPECT_EQ(ui->heroOld.Get(), hero);
  EXPECT_TRUE(ui->circleUpgrade->gameObject()->activeSelf());
  EXPECT_FALSE(ui->isActiveGrid);
  Tap(ui, ally);  // rule 4: the ring closes, the overlay shows
  EXPECT_EQ(ui->heroOld.Get(), nullptr);
  EXPECT_FALSE(ui->circleUpgrade->gameObject()->activeSelf());
  EXPECT_TRUE(ui->isActiveGrid);
}

// Tree and cell lie at the same spot. With the overlay shown the cell has to win the pick,
// otherwise the tree would cover it and the cell could not be selected.
TEST_F(RoutingTest, ATreeCellIsPickedOverItsTreeWhileTheOverlayShows) {
  UIGamePlayController* ui = Open(4);
  GridCell* cell = FirstCell(ui);
  cell->idCell = 100;
  ui->InstanceTree(cell);
  gk::Vector3 p = cell->transform().position();
  ui->ShowGrid();
  EXPECT_EQ(gk::Physics2D::PickTopmost({p.x, p.y}), cell->gameObject());
  Tap(ui, cell->gameObject());
  EXPECT_EQ(ui->gridCellOld.Get(), cell);
}

TEST_F(RoutingTest, TouchesOverWidgetsAreNotRouted) {
  UIGamePlayController* ui = Open(4);
  // The same tap without the widget flag would have opened the overlay.
  Tap(ui, nullptr, true);
  EXPECT_FALSE(ui->isActiveGrid);
}

TEST_F(RoutingTest, HammerModePlacesOnTheTappedCellOnly) {
  UIGamePlayController* ui = Open(4);
  GridCell* cell = FirstCell(ui);
  // Placement mode opens the overlay by itself, so the very next tap already falls on a cell.
  ui->ShowUIGridHammer(1);
  EXPECT_TRUE(ui->isActiveGrid);
  Tap(ui, cell->gameObject());
  EXPECT_EQ(ui->gridCellOld.Get(), nullptr);  // no build dialog in placement mode
}

}  // namespace
