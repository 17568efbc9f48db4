// The stage panel: title and cost, rewards and enemies shown, the battle and raid checks in their
// order with what each spends, the energy stamp, and the raid-ticket dialog.
#include <gtest/gtest.h>

#include "stage_tables/DataGamePlay.h"
#include "tests/menu/worldmap/worldmap_support.h"

using maptest::WorldMapTest;

namespace {

using gk::TimeSpan;

class StagePanelTest : public WorldMapTest {
 protected:
  void SetUp() override {
    WorldMapTest::SetUp();
    // One past the last stage index, 83, so progress locks no stage and each test decides the rest
    // through stars and turns.
    GameManager::key_stage = 84;
  }
  static std::string Stamp() { return GameManager::saveTimeCooldownEnergy; }
  static std::string Now() { return gk::TrustedClock::Now().ToBinaryText(); }
};

// Titles count map and stage from one, with twelve stages to a map: index 13 is 13 / 12 = 1 and 13
// % 12 = 1, shown as 2-2. Easy costs 3 energy and Hard 5.
TEST_F(StagePanelTest, TitleAndCostByStageAndDifficulty) {
  // Hard opens only on three Easy stars, which the last case needs.
  Stars(83, 3);
  struct Case {
    int stage, mode;
    const char* title;
    int cost;
  };
  for (Case c : {Case{0, 0, "Stage 1-1 (Easy)", 3}, Case{13, 0, "Stage 2-2 (Easy)", 3}, Case{83, 1, "Stage 7-12 (Hard)", 5}}) {
    SCOPED_TRACE(c.title);
    InfoStageController* p = Panel(c.stage, c.mode);
    ASSERT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->crrStage, c.stage);
    EXPECT_EQ(p->textStage->text, c.title);
    EXPECT_EQ(p->numberEnergyCondition, c.cost);
    EXPECT_EQ(p->textEnergyCondition->text, std::to_string(c.cost));
    map_->OpenWindow()->OnclickClose();
    // Lets the closed window go before the next case opens its own.
    gk::Engine::StepFrames(1);
  }
}

TEST_F(StagePanelTest, StarsRaidButtonRewardsAndTurnsFollowTheDifficulty) {
  // Three Easy stars and no Hard ones: raiding is offered in Easy and withheld in Hard for the
  // same stage.
  Stars(5, 3, 0);
  InfoStageController* p = Panel(5);
  EXPECT_TRUE(p->btnRaid->activeSelf());
  EXPECT_EQ(Sprite(p->starStages[2]), WorldMapPaths::kStarOn);
  EXPECT_EQ(p->textNumberOpen->text, "");
  EXPECT_FALSE(p->bonusGem->activeSelf());  // Easy already cleared
  EXPECT_FALSE(p->bonusTalent->activeSelf());
  EXPECT_EQ(Sprite(p->imgMaterial), WorldMapPaths::kMaterialClassPrefix + std::to_string(GameManager::idBonusMaterial[5]));
  EXPECT_EQ(Sprite(p->imgPieceEquipment),
            WorldMapPaths::kItemIconPrefix + GameManager::NameGodItemFollowId[static_cast<size_t>(GameManager::idBonusPieceEquipment[5])]);

  map_->OpenWindow()->OnclickMode(1);
  // The same panel object is filled again for Hard, so p stays valid and must show nothing left
  // over from Easy.
  StageButton(map_->OpenWindow(), 5)->OnclickMySelf();
  EXPECT_FALSE(p->btnRaid->activeSelf());
  EXPECT_EQ(Sprite(p->starStages[0]), WorldMapPaths::kStarOff);
  EXPECT_EQ(p->textNumberOpen->text, "Turns: 2 / 2");
  EXPECT_TRUE(p->bonusGem->activeSelf());
  EXPECT_TRUE(p->bonusTalent->activeSelf());
  EXPECT_TRUE(p->bonusBookSkill->activeSelf());
  EXPECT_EQ(Sprite(p->imgMaterial), std::string(WorldMapPaths::kMaterialLevelUpPrefix) + "0");
}

TEST_F(StagePanelTest, EnemySlotsFollowTheStageRow) {
  for (int stage : {0, 23, 59, 83}) {
    SCOPED_TRACE(stage);
    InfoStageController* p = Panel(stage);
    // Each row lists the monster ids of one stage and may be shorter than the five slots. Slots
    // past its end must be hidden, which matters because the panel can be refilled with a shorter
    // row.
    const auto& row = DataGamePlay::DataMonsterStage[static_cast<size_t>(stage)];
    ASSERT_EQ(p->allEnemies.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(p->allEnemies[i]->activeSelf(), i < row.size()) << i;
      if (i < row.size())
        EXPECT_EQ(Sprite(p->imgEnemies[i]), "IconEnemies/" + GameManager::nameMonster[static_cast<size_t>(row[i])]);
    }
    map_->OpenWindow()->OnclickClose();
    gk::Engine::StepFrames(1);
  }
}

// One point short of the cost of 3 is refused with nothing spent, and exactly 3 is enough. A
// refusal must leave the panel usable, since the same one then starts the battle.
TEST_F(StagePanelTest, BattleChecksEnergyThenTurnsAndSpendsOnceOnTheWayToLoading) {
  InfoStageController* p = Panel(7);
  GameManager::totalEnergy = 2;
  p->OnclickBattle();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveEnergy"));
  EXPECT_EQ(GameManager::totalEnergy, 2);
  EXPECT_FALSE(p->battleStarted());

  GameManager::totalEnergy = 3;  // exactly the cost
  p->OnclickBattle();
  p->OnclickBattle();  // queued tap
  EXPECT_TRUE(p->battleStarted());
  EXPECT_EQ(GameManager::totalEnergy, 0);
  EXPECT_EQ(GameManager::indexLoading, 2);
  EXPECT_EQ(GameManager::stage, 7);
  EXPECT_EQ(GameManager::key_modeStage, 0);
}

// Energy is ample at 30, so only the missing turn can cause the refusal. With one turn the battle
// costs 5 energy, but the turn itself is not taken at the start.
TEST_F(StagePanelTest, HardBattleWithoutTurnsIsRefusedAndSpendsNothing) {
  Stars(9, 3);
  GameManager::key_OpenHard[9] = 0;
  InfoStageController* p = Panel(9, 1);
  GameManager::totalEnergy = 30;
  p->OnclickBattle();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveTurn"));
  EXPECT_EQ(GameManager::totalEnergy, 30);
  EXPECT_FALSE(p->battleStarted());
  GameManager::key_OpenHard[9] = 1;
  p->OnclickBattle();
  EXPECT_EQ(GameManager::totalEnergy, 25);
  EXPECT_EQ(GameManager::key_OpenHard[9], 1);  // the win screen takes the turn
  EXPECT_EQ(GameManager::key_modeStage, 1);
}

// Stage 0 costs 3 against a maximum of 60. Starting at 60, 61 or 62 ends below the maximum, so
// regeneration begins at that moment. 63 ends exactly at 60, and 40 was already regenerating, so a
// restart there would throw away the seconds counted so far.
TEST_F(StagePanelTest, StampRestartsOnlyWhenASpendLeavesTheMaximum) {
  struct Case {
    int energy;
    bool restamped;
  };
  for (Case c : {Case{60, true}, Case{61, true}, Case{62, true}, Case{63, false}, Case{40, false}}) {
    SCOPED_TRACE(c.energy);
    GameManager::totalEnergy = c.energy;
    InfoStageController* p = Panel(0);
    // Read after the panel is open, because opening the window runs the catch-up and may itself
    // write the stamp.
    const std::string before = Stamp();
    // Moves the clock so that a restarted stamp differs from the old one; 50 s is too short to
    // earn a point.
    gk::TrustedClock::AdvanceForTests(TimeSpan::FromSeconds(50));
    p->OnclickBattle();
    EXPECT_EQ(Stamp() == Now(), c.restamped);
    if (!c.restamped) EXPECT_EQ(Stamp(), before);
    map_->OpenWindow()->OnclickClose();
    gk::Engine::StepFrames(1);
  }
}

// Starts with tickets, energy and turns all missing and supplies them one by one, so each message
// shows which check comes first. Nothing is spent until all three pass; then a Hard raid takes one
// ticket, five energy and one turn together.
TEST_F(StagePanelTest, RaidChecksTicketsEnergyTurnsInThatOrder) {
  Stars(4, 3, 3);
  InfoStageController* p = Panel(4, 1);
  ASSERT_TRUE(p->btnRaid->activeSelf());
  GameManager::totalTicketRaid = 0;
  GameManager::totalEnergy = 0;
  GameManager::key_OpenHard[4] = 0;
  p->OnclickRaid();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveTicket"));
  GameManager::totalTicketRaid = 1;
  p->OnclickRaid();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveEnergy"));
  GameManager::totalEnergy = 20;
  p->OnclickRaid();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveTurn"));
  EXPECT_EQ(GameManager::totalTicketRaid, 1);
  EXPECT_EQ(GameManager::totalEnergy, 20);
  EXPECT_EQ(p->RaidResult(), nullptr);

  GameManager::key_OpenHard[4] = 2;
  GameManager::totalTicketRaid = 3;
  p->OnclickRaid();
  p->OnclickRaid();  // ignored while the result is open
  EXPECT_EQ(GameManager::totalTicketRaid, 2);
  EXPECT_EQ(GameManager::totalEnergy, 15);
  EXPECT_EQ(GameManager::key_OpenHard[4], 1);
  ASSERT_NE(p->RaidResult(), nullptr);
  // The result hangs under the map's middle point rather than under the panel.
  EXPECT_EQ(p->RaidResult()->transform().parent(), map_->PointMid());
  EXPECT_EQ(GameManager::stage, 4);
  EXPECT_TRUE(p->gameObject()->activeSelf());  // the panel stays under the result

  // An open result blocks further raids, so it has to be gone before the next one can count.
  gk::Destroy(p->RaidResult());  // its continue button
  gk::Engine::StepFrames(1);
  p->OnclickRaid();
  EXPECT_EQ(GameManager::totalTicketRaid, 1);
  EXPECT_EQ(GameManager::key_OpenHard[4], 0);
}

TEST_F(StagePanelTest, EasyRaidSpendsATicketAndThreeEnergyAndNoTurn) {
  Stars(2, 3);
  InfoStageController* p = Panel(2);
  GameManager::totalTicketRaid = 1;
  GameManager::totalEnergy = 10;
  p->OnclickRaid();
  EXPECT_EQ(GameManager::totalTicketRaid, 0);
  EXPECT_EQ(GameManager::totalEnergy, 7);
  // Turns belong to Hard: the two of this stage are untouched by an Easy raid.
  EXPECT_EQ(GameManager::key_OpenHard[2], 2);
  EXPECT_NE(p->RaidResult(), nullptr);
}

// A ticket costs 30 gems and the count cannot go below one. Three presses of plus make four
// tickets for 120 gems, so 119 is refused with the dialog left open, and 125 buys them and leaves
// 5.
TEST_F(StagePanelTest, TicketDialogCountsFromOneAndBuysWithGems) {
  InfoStageController* p = Panel(0);
  p->OnclickAdd();
  EXPECT_TRUE(p->InfoBuyRaidTicket->activeSelf());
  p->OnclickMinusNumberRaidTicket();
  EXPECT_EQ(p->numberRaidTicket, 1);
  EXPECT_EQ(p->textPriceRaidTicket->text, "30");
  for (int i = 0; i < 3; ++i) p->OnclickAddNumberRaidTicket();
  EXPECT_EQ(p->textNumberRaidTicket->text, "4");
  EXPECT_EQ(p->priceGem, 120);

  GameManager::totalGem = 119;
  GameManager::totalTicketRaid = 0;
  p->OnclickBuyRaidTicket();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
  EXPECT_TRUE(p->InfoBuyRaidTicket->activeSelf());
  EXPECT_EQ(GameManager::totalTicketRaid, 0);

  GameManager::totalGem = 125;
  p->OnclickBuyRaidTicket();
  // The purchase puts the count back to one, so a late tap is priced as a new purchase instead of
  // repeating the old one.
  p->OnclickBuyRaidTicket();  // a queued tap: one more ticket chosen, 30 gems, only 5 left
  EXPECT_EQ(GameManager::totalTicketRaid, 4);
  EXPECT_EQ(GameManager::totalGem, 5);
  EXPECT_EQ(p->numberRaidTicket, 1);
  EXPECT_FALSE(p->InfoBuyRaidTicket->activeSelf());

  // The count stops at the limit however often plus is pressed, and the price follows the limited
  // count, not the number of presses.
  for (int i = 0; i < 10010; ++i) p->OnclickAddNumberRaidTicket();
  EXPECT_EQ(p->numberRaidTicket, InfoStageController::kMaxTickets);
  EXPECT_EQ(p->priceGem, InfoStageController::kMaxTickets * 30);
}

TEST_F(StagePanelTest, InvalidStageShowsNothingAndRefusesTheBattle) {
  InfoStageController* p = Panel(0);
  // Past the last stage, 83. The stage is set directly and the open panel refilled, as no stage
  // button leads there.
  GameManager::stage = 90;
  p->SetInfoStage(map_->PointMid());
  EXPECT_EQ(p->textStage->text, "");
  for (auto& slot : p->allEnemies) EXPECT_FALSE(slot->activeSelf());
  EXPECT_FALSE(p->btnRaid->activeSelf());
  // Enough for any cost, so the refusal comes from the invalid stage and not from the energy
  // check.
  GameManager::totalEnergy = 30;
  p->OnclickBattle();
  EXPECT_FALSE(p->battleStarted());
  EXPECT_EQ(GameManager::totalEnergy, 30);
}

}  // namespace
