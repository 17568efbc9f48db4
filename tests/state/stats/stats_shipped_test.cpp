// The calculators over the shipped tables and the default player records: every key they look up
// is there, and the first hero and dragon come out as their rows say.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "state/tables/CSVReader.h"
#include "state/DataController.h"
#include "state/GameStateReset.h"
#include "state/stats/SetDataDragon.h"
#include "state/stats/SetDataHeroes.h"
#include "state/scenes/TitleStartup.h"

namespace {

using DC = DataController;

// Gives each test freshly read tables and default records. Both live in global state, so the state
// is reset before and after a test, and changes a test makes to a hero record do not reach the
// next one.
class ShippedStats : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::SetAssetsDir(std::filesystem::path(GK_SOURCE_DIR) / "assets");
    gk::Engine::Reset();
    ResetGameState();
    gk::GameObject* go = gk::GameObject::Create("CSVReader");
    // The component reads its tables on activation, so the object stays inactive until the assets
    // are assigned.
    go->SetActive(false);
    go->AddComponent<CSVReader>()->SetShippedAssets();
    go->SetActive(true);
    // The copy needs the rows the reader has just parsed, so it follows the activation; the
    // default records are made last.
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();
  }
  void TearDown() override {
    gk::Engine::Reset();
    ResetGameState();
    gk::SetLogToStderr(true);
  }
};

TEST_F(ShippedStats, EveryDefaultHeroAtEveryStarHasAFullSheet) {
  ASSERT_EQ(DC::ListHeroInfo.size(), 62u);
  SetDataHeroes sheet;
  gk::LogCapture log;
  for (const auto& hero : DC::ListHeroInfo) {
    // Level 10 is the last level column of the skill table, so the lookup is tried at its upper
    // end.
    hero->levelSkill = {10, 10, 10};
    for (int star = 0; star <= 5; ++star) {
      hero->star = star;
      // The sheet is asked by key only, so the star and skill levels written above have to reach
      // it through the shared hero record.
      ASSERT_TRUE(sheet.SetDataInfo(hero->typeClass, hero->typeInClass, hero->tier))
          << hero->typeClass << "/" << hero->typeInClass << "/" << hero->tier << " star " << star;
      EXPECT_GT(sheet.sumAtk, 0);
      EXPECT_GT(sheet.sumHp, 0);
      EXPECT_GT(sheet.radius, 0);
      EXPECT_GE(sheet.classMaterial, 0);
      EXPECT_LE(sheet.classMaterial, 4);
    }
  }
  // Warnings count as failures too, and the first captured line becomes the failure message.
  EXPECT_EQ(log.Count(gk::LogLevel::Error) + log.Count(gk::LogLevel::Warning), 0)
      << (log.Lines().empty() ? "" : log.Lines().front().text);
}

TEST_F(ShippedStats, EveryItemDefinitionCanBeWorn) {
  SetDataHeroes sheet;
  gk::LogCapture log;
  for (const auto& def : DC::ListItemInfo) {
    // The bag is replaced on each pass and holds a single item, so the sheet is calculated with
    // just the definition under test.
    DC::ItemBags = {ItemController::Create(0, def->type, def->classInType, def->levelID, 5, 1, 0, 0, def->nameImage, 0,
                                           3, 6, 1)};
    ASSERT_TRUE(sheet.SetDataInfo(1, 0, 2));
  }
  EXPECT_EQ(log.Count(gk::LogLevel::Error) + log.Count(gk::LogLevel::Warning), 0)
      << (log.Lines().empty() ? "" : log.Lines().front().text);
}

TEST_F(ShippedStats, FirstSoldierAndWhiteDragonAsTheirRowsSay) {
  const auto row = DC::GetStatHeroByType(0, 0, 0, 0);
  ASSERT_NE(row, nullptr);
  auto hero = DC::GetInfoHeroByType(0, 0, 0);
  ASSERT_NE(hero, nullptr);
  // Growth counts from level 1, so level 3 adds two increments: the expected attack is attack + 2
  // * iattack, and the hit points follow the same rule.
  hero->level = 3;
  SetDataHeroes sheet;
  ASSERT_TRUE(sheet.SetDataInfo(0, 0, 0));
  EXPECT_EQ(sheet.atkSpecial, static_cast<float>(row->attack + 2 * row->iattack));
  EXPECT_EQ(sheet.sumHp, static_cast<float>(row->hp + 2 * row->ihp));
  EXPECT_EQ(sheet.range, static_cast<float>(row->range));

  SetDataDragon dragon;
  for (int type = 0; type < 5; ++type) {
    ASSERT_TRUE(dragon.SetDataInfoUI(type)) << type;
    const auto drow = DC::GetStatDragonByType(type, 0);
    ASSERT_NE(drow, nullptr);
    EXPECT_EQ(dragon.sumAtk, static_cast<float>(drow->attack)) << "a new dragon is at level 0";
    // At level 0 no increment is added, so the sums equal the plain row values.
    EXPECT_EQ(dragon.sumHp, static_cast<float>(drow->hp));
    for (int star = 0; star <= 4; ++star) {
      // The record is passed in directly here, so stars can be tried that the stored dragons do
      // not have. Only the success of the lookup is checked.
      EXPECT_TRUE(dragon.SetDataInfo(type, *DragonInfo::Create(type, type, star, 0, 20, 0, 1))) << type << "/" << star;
    }
  }
}

}  // namespace
