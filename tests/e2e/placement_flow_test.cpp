// Stage 0 played headless with screen touches and button presses, as a player builds, upgrades
// and sells: the coins follow the hero tables at every step.
#include <gtest/gtest.h>

#include "battle/BattlePaths.h"
#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/testing/GameSession.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"
#include "e2e_support.h"

using namespace gk;

namespace {

using PlacementFlow = GameRunTest;

// Touches the screen where `world` is seen.
bool TouchWorld(GameSession& s, Vector3 world) {
  Camera* cam = Camera::main();
  if (cam == nullptr) return false;
  Vector3 p = cam->WorldToScreenPoint(world);  // origin bottom-left; touches count from the top
  return s.Touch(p.x, static_cast<float>(Screen::height) - p.y);
}

TEST_F(PlacementFlow, StageZeroBuildUpgradeAndSellByTouches) {
  GameSession s(Options([] {
    gridkeep::RegisterGame();
    // A plain hero of the axeman's identity, for a run where that form has no template (a shipped
    // one is kept: Register does not replace it).
    Templates::Register("Heroes/Heroes0_2_1", [](GameObject& root) {
      root.tag = "Heroes";
      root.layer = LayerMask::NameToLayer("Heroes");
      auto* box = root.AddComponent<BoxCollider2D>();
      box->size = {0.5f, 0.7f};
      box->offset = {0, 0.35f};
      auto* h = root.AddComponent<HeroesController>();
      h->typeClass = 0;
      h->typeInClass = 2;
      h->level = 1;
      h->priceSell = 132;
      h->priceSellStart = 220;
    });
  }));
  ASSERT_TRUE(s.booted());
  s.StepFrames(2);
  GameManager::tutorial = 20;  // past the tutorial
  if (auto r = DataController::GetInfoHeroByType(0, 2, 1)) r->isUnlock = 1;
  ASSERT_TRUE(EnterStage(s, 0, 0));
  auto* ui = FindObjectOfType<UIGamePlayController>();
  ASSERT_NE(ui, nullptr);
  GameManager::totalCoinStage = 1000;

  GridCell* cell = nullptr;
  for (auto& c : ui->listGridCell)
    if (c && c->idCell == 1 && c->gameObject()->activeSelf()) {
      cell = c.Get();
      break;
    }
  ASSERT_NE(cell, nullptr);
  const std::string soldier = "CanvasWorld/DialogBuild/TypeBuild0/UISoldier/Row/Build0/Icon";

  ASSERT_TRUE(s.Touch(640, 400));  // the battlefield, away from every widget: the grid shows
  s.StepFrames(1);
  ASSERT_TRUE(ui->isActiveGrid);
  ASSERT_TRUE(TouchWorld(s, cell->transform().position()));
  s.StepFrames(1);
  ASSERT_EQ(ui->gridCellOld.Get(), cell);
  ASSERT_TRUE(s.Tap(soldier));
  ASSERT_TRUE(s.Tap(soldier));
  s.StepFrames(1);
  EXPECT_EQ(GameManager::totalCoinStage, 930);
  HeroesController* hero = cell->heroCon.Get();
  ASSERT_NE(hero, nullptr);
  s.StepSeconds(0.5f);  // it lands and joins the heroes

  ASSERT_TRUE(TouchWorld(s, {hero->transform().position().x, hero->transform().position().y + 0.35f, 0}));
  s.StepFrames(1);
  ASSERT_EQ(ui->heroOld.Get(), hero);
  const std::string axe = "CanvasWorld/CircleUpgrade/Options/Upgrade2/Icon";
  ASSERT_TRUE(s.Tap(axe));
  ASSERT_TRUE(s.Tap(axe));
  s.StepFrames(2);
  EXPECT_EQ(GameManager::totalCoinStage, 930 - 150);
  HeroesController* upgraded = cell->heroCon.Get();
  ASSERT_NE(upgraded, nullptr);
  EXPECT_NE(upgraded, hero);
  EXPECT_EQ(upgraded->typeInClass, 2);
  s.StepSeconds(0.5f);

  ASSERT_TRUE(TouchWorld(s, {upgraded->transform().position().x, upgraded->transform().position().y + 0.35f, 0}));
  s.StepFrames(1);
  ASSERT_EQ(ui->heroOld.Get(), upgraded);
  int refund = upgraded->priceSellStart;
  EXPECT_EQ(refund, 220);
  ASSERT_TRUE(s.Tap("CanvasWorld/CircleUpgrade/SellHero"));
  s.StepFrames(2);
  EXPECT_EQ(GameManager::totalCoinStage, 780 + refund);
  EXPECT_EQ(cell->heroCon.Get(), nullptr);
  EXPECT_TRUE(cell->gameObject()->activeSelf());
}

}  // namespace
