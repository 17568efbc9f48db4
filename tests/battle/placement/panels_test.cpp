// The build and upgrade panels: two-tap purchases, grey buttons, the free upgrade, the options a
// hero's ring offers, the awakening and the anvil.
#include "platform/i18n/Localization.h"
#include "state/events/EventKeys.h"
#include "platform/ui/RectTransform.h"
#include "state/records/TalentInfo.h"
#include "tests/battle/placement/placement_support.h"

namespace placementtest {
namespace {

// Starting with no coins means a purchase can only succeed if the grant has set the price to 0.
// Each of the two purchases has to clear isFreeUpgrade and raise ResetCooldown once, so the
// counter reads 1 after the build and 2 after the upgrade.
TEST_F(PlacementTest, FreeUpgradeShowsZeroEverywhereAndOnePurchaseUsesItUp) {
  // The second half upgrades the built soldier into this form, and the last check reads its level
  // 1.
  RegisterHero(heroes_paths::HeroTemplate(0, 0, 1), {0, 0, 0, 1, 0, 60, 100});
  OpenStage(0);
  GameManager::totalCoinStage = 0;
  GameManager::isFreeUpgrade = true;
  battletest::EventCounter resets("ResetCooldown");
  GridCell* cell = Cells()[0];
  SelectCell(cell);
  for (auto& item : ui->dialogBuild->buildItemSoldier)
    if (Shown(item.Get())) {
      EXPECT_EQ(item->costBuild, 0);
      EXPECT_TRUE(placementtest::ButtonOf(item->iconBuild.Get())->interactable);
    }
  // The first tap only arms the button and the second one buys, so the result of the second is the
  // one asserted.
  Tap(Soldier(0)->iconBuild.Get());
  ASSERT_TRUE(Tap(Soldier(0)->iconBuild.Get()));
  ASSERT_NE(cell->heroCon.Get(), nullptr);
  EXPECT_EQ(GameManager::totalCoinStage, 0);
  EXPECT_FALSE(GameManager::isFreeUpgrade);
  EXPECT_EQ(resets.count, 1);
  EXPECT_EQ(Soldier(0)->costBuild, 70);  // the next build pays again

  // An upgrade offered while it is granted is free too, and uses it up.
  gk::Engine::StepFrames(1);
  // The build used up the first grant, so it is given again. This has to happen before the touch
  // opens the ring, because the option is expected to carry the price 0 as soon as it is shown.
  GameManager::isFreeUpgrade = true;
  TouchOn(cell->heroCon->gameObject());
  EXPECT_EQ(Option(0)->costUpgrade, 0);
  Tap(Option(0)->iconBuild.Get());
  ASSERT_TRUE(Tap(Option(0)->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 0);
  EXPECT_FALSE(GameManager::isFreeUpgrade);
  EXPECT_EQ(resets.count, 2);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(cell->heroCon->level, 1);
}

// The price of 70 is covered at the first tap (100) but not at the second (10), so the purchase
// must compare coins and price again when it is confirmed. A check made only at the first tap
// would build on credit.
TEST_F(PlacementTest, TooFewCoinsAtTheSecondTapClosesThePanelsAndBuildsNothing) {
  OpenStage(0);
  GameManager::totalCoinStage = 100;
  GridCell* cell = Cells()[0];
  SelectCell(cell);
  BuildItem* soldier = Soldier(0);
  ASSERT_TRUE(Tap(soldier->iconBuild.Get()));
  GameManager::totalCoinStage = 10;  // spent elsewhere meanwhile
  // The tap itself still goes through, because no kChangeCoin event has told the button to recheck
  // its price. The refusal therefore has to come from the purchase, not from a grey button.
  ASSERT_TRUE(Tap(soldier->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 10);
  EXPECT_EQ(cell->heroCon.Get(), nullptr);
  EXPECT_FALSE(Shown(ui->dialogBuild.Get()));
  EXPECT_EQ(ui->gridCellOld.Get(), nullptr);
  // The armed state has to go with the panel. If it stayed set, the next opening could buy on a
  // single tap.
  EXPECT_FALSE(soldier->isComfirm);
}

// 75 coins lie between the first two soldier prices, so one button must be live and the other grey
// in the same dialog. A tap on the grey one has to report that nothing was pressed.
TEST_F(PlacementTest, ButtonsTurnGreyBelowTheirPriceAndRecheckOnChangeCoin) {
  OpenStage(0);
  GameManager::totalCoinStage = 75;
  SelectCell(Cells()[0]);
  EXPECT_TRUE(IsTappable(Soldier(0)->iconBuild.Get()));   // 70
  EXPECT_FALSE(IsTappable(Soldier(1)->iconBuild.Get()));  // 80
  EXPECT_FALSE(Tap(Soldier(1)->iconBuild.Get()));
  GameManager::totalCoinStage = 80;
  // The new total of exactly 80 equals the price, which is enough. The button is refreshed by this
  // event, so code that changes the coins while a panel is open has to raise it.
  EventManager::TriggerEvent(EventKeys::kChangeCoin);
  EXPECT_TRUE(IsTappable(Soldier(1)->iconBuild.Get()));
}

// The cell is free when the dialog opens and taken when the purchase is confirmed. Occupancy must
// therefore be checked at the second tap, before the coins are taken.
TEST_F(PlacementTest, ARefusedCellChargesNothing) {
  OpenStage(0);
  GameManager::totalCoinStage = 500;
  GridCell* cell = Cells()[0];
  SelectCell(cell);
  Tap(Soldier(0)->iconBuild.Get());
  HeroesController* there = Place(cell, 0, 0, 0);  // a hero arrives before the second tap
  ASSERT_NE(there, nullptr);
  // The selection is set by hand so that the second tap surely aims at the occupied cell, whatever
  // placing the hero did to it.
  ui->gridCellOld = cell;
  Tap(Soldier(0)->iconBuild.Get());
  EXPECT_EQ(GameManager::totalCoinStage, 500);
  EXPECT_EQ(cell->heroCon.Get(), there);
}

// The option is offered because its form is unlocked; the missing template only shows when the
// upgrade is carried out. The new form must be found before coins are taken or the old hero is
// removed, or the player would lose both.
TEST_F(PlacementTest, AnUpgradeToAFormWithoutTemplateChargesNothing) {
  // A tier-1 form whose template is missing (a broken install).
  const int family = 0, kind = 1;
  // Asserting the removal proves the template was there before, so the refusal below really comes
  // from its absence.
  ASSERT_TRUE(gk::Templates::Remove(heroes_paths::HeroTemplate(family, kind, 1)));
  Unlock(family, kind, 1);
  OpenStage(0);
  GameManager::totalCoinStage = 500;
  GridCell* cell = Cells()[0];
  HeroesController* hero = Place(cell, family, 0, 0);
  ASSERT_NE(hero, nullptr);
  ui->CheckUpgradeHero(hero);
  ASSERT_TRUE(Shown(Option(kind)));
  Tap(Option(kind)->iconBuild.Get());
  Tap(Option(kind)->iconBuild.Get());
  EXPECT_EQ(GameManager::totalCoinStage, 500);
  EXPECT_EQ(cell->heroCon.Get(), hero);
  // Besides still being linked to its cell, the old hero must not be marked for destruction, or it
  // would vanish on a later frame.
  EXPECT_FALSE(hero->gameObject()->IsDestroying());
  EXPECT_FALSE(Shown(ui->circleUpgrade.Get()));
}

// Kinds 0, 2 and 3 are open and kind 1 is locked, which gives countShow 3. The options keep their
// own index: the gap at 1 stays hidden and the later ones do not move down to fill it.
TEST_F(PlacementTest, ALockedKindLeavesThreeOptionsAndTheRingClampsToFourColumns) {
  Unlock(0, 1, 1, false);
  for (int k : {0, 2, 3}) Unlock(0, k, 1);
  OpenStage(0);
  GameManager::totalCoinStage = 1000;
  HeroesController* hero = Place(Cells()[0], 0, 0, 0);
  ASSERT_NE(hero, nullptr);
  CircleUpgrade* ring = ui->circleUpgrade.Get();
  // The far x of 100 is held at 4 times aspectRatio. The ring also sits 1.1 towards the middle
  // from the point it is given: -1 + 1.1 = 0.1 here, and 2 - 1.1 = 0.9 in the second call.
  ring->ShowUITypeUpgrade(hero, {100, -1, 0});
  EXPECT_EQ(ring->countShow, 3);
  EXPECT_TRUE(Shown(Option(0)));
  EXPECT_FALSE(Shown(Option(1)));
  EXPECT_TRUE(Shown(Option(2)));
  EXPECT_TRUE(Shown(Option(3)));
  EXPECT_FALSE(Shown(Option(4)));
  gk::Vector3 at = ring->transform().position();
  EXPECT_NEAR(at.x, 4 * GameManager::aspectRatio, 1e-4);
  EXPECT_NEAR(at.y, 0.1f, 1e-4);
  ring->ShowUITypeUpgrade(hero, {-100, 2, 0});
  EXPECT_NEAR(ring->transform().position().x, -4 * GameManager::aspectRatio, 1e-4);
  EXPECT_NEAR(ring->transform().position().y, 0.9f, 1e-4);
}

// For kind 2 of this family the option takes both price and picture from tier 2 (200 and
// Image4_2_2), while its neighbours use tier 1, as kind 1 does with Image4_1_1.
TEST_F(PlacementTest, AnAssassinsThirdKindCostsItsSecondUpgradeAndShowsItsTopForm) {
  for (int k = 0; k < 4; ++k) Unlock(4, k, 1);
  // Kind 2 stands for two tiers at once, so its second tier is unlocked as well as the first.
  Unlock(4, 2, 2);
  OpenStage(0);
  GameManager::totalCoinStage = 1000;
  HeroesController* hero = Place(Cells()[0], 4, 0, 0);
  ASSERT_NE(hero, nullptr);
  ui->CheckUpgradeHero(hero);
  const int prices[4] = {80, 130, 200, 120};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Shown(Option(i))) << i;
    EXPECT_EQ(Option(i)->costUpgrade, prices[i]) << i;
  }
  EXPECT_EQ(Option(2)->iconPath, "IconSoldier/Image4_2_2");
  EXPECT_EQ(Option(1)->iconPath, "IconSoldier/Image4_1_1");
  EXPECT_FALSE(Shown(Option(4)));
}

// Follows one named hero through its whole life: built from the second page, awakened with a
// stone, sold, and free to be built again. Hero 5 then covers the case with a single awakened
// form.
TEST_F(PlacementTest, ANamedHeroAwakensWithAStoneAndTheTalentGatesItsSecondForm) {
  // The built form is registered at level 2 and its first awakened form at level 3, so the level
  // read after the awakening tells which template was used.
  for (int k : {0, 5}) {
    Unlock(5, k, 2);
    RegisterHero(heroes_paths::HeroTemplate(5, k, 0), {1, 5, k, 2, 0, 180, 300});
    RegisterHero(heroes_paths::HeroTemplate(5, k, 1), {1, 5, k, 3, 0, 200, 350});
  }
  // Hero 5 is placed from this third template at the end. It is registered at level 2, the level
  // from which the ring offers an awakening.
  RegisterHero(heroes_paths::HeroTemplate(5, 5, 2), {1, 5, 5, 2, 0, 180, 300});
  OpenStage(0);
  GameManager::totalCoinStage = 2000;
  GameManager::treasure = 0;
  GridCell* cell = Cells()[0];
  SelectCell(cell);
  // The named heroes are on the dialog's second page, so their buttons only count as shown once
  // that page is open.
  ui->dialogBuild->OnclickOpenHero();
  BuildItem* named = ui->dialogBuild->buildItemHero[0].Get();
  ASSERT_TRUE(Shown(named));
  EXPECT_EQ(named->costBuild, 300);
  Tap(named->iconBuild.Get());
  ASSERT_TRUE(Tap(named->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 1700);
  HeroesController* hero = cell->heroCon.Get();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(named->isHeroBuilding);
  EXPECT_FALSE(IsTappable(named->iconBuild.Get()));
  // A named hero on the grid cannot be built a second time.
  EXPECT_FALSE(placement::CanBuild(*ui, 0, 1));

  gk::Engine::StepFrames(1);
  TouchOn(hero->gameObject());
  CircleUpgrade* ring = ui->circleUpgrade.Get();
  // A named hero's ring opens with no options at all, only the awakening button. The options
  // replace that button once it is pressed with a stone in hand.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown(Option(i))) << i;
  EXPECT_TRUE(ring->uiAwakeHero->activeSelf());
  ring->OnclickAwake();  // no stone: nothing
  EXPECT_TRUE(ring->uiAwakeHero->activeSelf());
  EXPECT_FALSE(Shown(Option(0)));

  // Pressing the awakening button only needs the stone and does not spend it. The count is set to
  // 1 once, yet the button works a second time further down, and the stone is gone only after the
  // purchase.
  GameManager::treasure = 1;
  ring->OnclickAwake();
  EXPECT_FALSE(ring->uiAwakeHero->activeSelf());
  ASSERT_TRUE(Shown(Option(0)));
  EXPECT_EQ(Option(0)->costUpgrade, 350);
  EXPECT_EQ(Option(0)->iconPath, "IconSoldier/ImageHero0_1");
  EXPECT_FALSE(Shown(Option(1)));  // the talent of its second form is not learned
  ASSERT_NE(Option(0)->heroInfo, nullptr);
  EXPECT_EQ(Option(0)->heroInfo->typeClass, 5);

  // A missing talent record is passed over here, but then the assertion on Option(1) fails, so it
  // does not go unnoticed. The ring is opened again afterwards so that its options are worked out
  // with the talent learned.
  if (auto node = DataController::GetInfoTalentByType(2, UpgradeItem::idSkinHero[0])) node->isUnlock = 1;
  TouchOn(hero->gameObject());
  ring->OnclickAwake();
  ASSERT_TRUE(Shown(Option(1)));
  EXPECT_EQ(Option(1)->costUpgrade, 400);

  Tap(Option(0)->iconBuild.Get());
  ASSERT_TRUE(Tap(Option(0)->iconBuild.Get()));
  // One purchase takes both currencies: the stone (1 to 0) and the coins (1700 - 350 = 1350).
  EXPECT_EQ(GameManager::treasure, 0);
  EXPECT_EQ(GameManager::totalCoinStage, 1350);
  gk::Engine::StepFrames(1);
  HeroesController* awakened = cell->heroCon.Get();
  ASSERT_NE(awakened, nullptr);
  EXPECT_NE(awakened, hero);
  EXPECT_EQ(awakened->level, 3);
  // Form 1 is set up at tier 1 and still gets the named hero's skills.
  EXPECT_EQ(awakened->levelSkill[0], DataController::GetInfoHeroByType(5, 0, 2)->levelSkill[0]);
  // Equal skill levels would also match if both were zero, so this makes the comparison above mean
  // something.
  EXPECT_GT(awakened->levelSkill[0], 0);

  // Selling it frees its build button.
  TouchOn(awakened->gameObject());
  ui->OnclickSell();
  EXPECT_FALSE(named->isHeroBuilding);
  gk::Engine::StepFrames(1);
  // The sale may leave no cell selected, and then CanBuild has no target to judge. An empty
  // selection is therefore accepted too; the released button is checked directly above.
  EXPECT_TRUE(placement::CanBuild(*ui, 0, 1) || ui->gridCellOld.Get() == nullptr);

  // Named hero 5 has one awakened form.
  GameManager::treasure = 1;
  HeroesController* five = Place(Cells()[0], 5, 5, 2);
  ASSERT_NE(five, nullptr);
  TouchOn(five->gameObject());
  ring->OnclickAwake();
  EXPECT_TRUE(Shown(Option(0)));
  EXPECT_FALSE(Shown(Option(1)));
}

// The price doubles with each level: 300, 600, 1200, then 2400 is shown but cannot be bought.
// Levels start at 1, so three purchases lead to level 4, the cap.
TEST_F(PlacementTest, AnvilPricesRiseWithTheLevelAndStopAtFour) {
  OpenStage(0);
  GameManager::totalCoinStage = 10000;
  DialogUpgradePower* power = ui->dialogUpgradePower.Get();
  ui->CheckUpgradePower({0, 0, 0});
  ASSERT_TRUE(Shown(power));
  UpgradePowerItem* sword = power->upgradeItemAll[0].Get();
  int spent = 0;
  for (int price : {300, 600, 1200}) {
    // Each purchase closes the panel, so it is opened again for the next one, which also brings
    // the new price onto the button.
    ui->CheckUpgradePower({0, 0, 0});
    EXPECT_EQ(sword->costUpgrade, price);
    Tap(sword->iconBuild.Get());
    // The first tap must leave the panel open, or there would be no button left to confirm on.
    EXPECT_TRUE(Shown(power));
    ASSERT_TRUE(Tap(sword->iconBuild.Get()));
    spent += price;
    EXPECT_EQ(GameManager::totalCoinStage, 10000 - spent);
    EXPECT_FALSE(Shown(power));
  }
  EXPECT_EQ(GameManager::levelUpgradeAnvil[0], 4);
  ui->CheckUpgradePower({0, 0, 0});
  EXPECT_EQ(sword->costUpgrade, 2400);
  // After spending 2100 there are 7900 coins left, far more than 2400, so the button is grey
  // because of the level cap and not for want of coins.
  EXPECT_FALSE(IsTappable(sword->iconBuild.Get()));
  EXPECT_FALSE(Tap(sword->iconBuild.Get()));
  EXPECT_EQ(GameManager::levelUpgradeAnvil[1], 1);  // the other weapon types are untouched
  EXPECT_EQ(power->upgradeItemAll[1]->costUpgrade, 300);
}

}  // namespace
}  // namespace placementtest

namespace placementtest {
namespace {

TEST_F(PlacementTest, EveryFormHasItsDescriptionInBothLanguagesAndTheInfoPanelShowsIt) {
  OpenStage(0);
  for (const auto& hero : DataController::ListHeroInfo) {
    std::string term = "Heroes/Des_Hero" + std::to_string(hero->typeClass) + "_" + std::to_string(hero->typeInClass) +
                       "_" + std::to_string(hero->tier);
    // An expectation and not an assertion, so a single run lists every hero record whose
    // description is missing.
    EXPECT_TRUE(gk::Localization::HasTerm(term)) << term;
  }
  for (const char* term : {"Placement/UI_OpenHero", "Placement/UI_OpenSoldier", "Placement/UI_Awake", "Placement/UI_Sell",
                           "Placement/UI_Hammer0", "Placement/UI_Hammer1", "Placement/UI_Hammer2"})
    EXPECT_TRUE(gk::Localization::HasTerm(term)) << term;

  DialogInfo* info = ui->dialogInfo.Get();
  info->ShowInformation(DataController::GetInfoHeroByType(0, 0, 0), {2, 0, 0});
  ASSERT_TRUE(Shown(info));
  EXPECT_EQ(info->textInfo->text, gk::Localization::Get("Heroes/Des_Hero0_0_0"));
  EXPECT_FALSE(info->textStat[0]->text.empty());
  // Away from the hero and whole on screen, on the design screen and on wider ones.
  const gk::Rect screen = info->transform().parent()->gameObject()->GetComponent<gk::RectTransform>()->worldRect();
  // aspectRatio is static and the loop overwrites it, so the old value is kept here and put back
  // at the end for whatever runs next.
  const float keep = GameManager::aspectRatio;
  for (float fit : {1.0f, 1.3f, 0.77f}) {
    GameManager::aspectRatio = fit;
    for (float heroX : {2.0f, -2.0f}) {
      SCOPED_TRACE(testing::Message() << "fit " << fit << ", hero at x " << heroX);
      info->ShowInformation(DataController::GetInfoHeroByType(0, 0, 0), {heroX, 0, 0});
      gk::RectTransform* rect = info->gameObject()->GetComponent<gk::RectTransform>();
      // The product is negative only when panel and hero are on opposite sides of the middle. A
      // panel at exactly 0 gives 0 and fails as well.
      EXPECT_LT(rect->anchoredPosition.x * heroX, 0) << "on the side away from the hero";
      const gk::Rect panel = rect->worldRect();
      EXPECT_GE(panel.x, screen.x);
      EXPECT_LE(panel.x + panel.width, screen.x + screen.width);
      EXPECT_GE(panel.y, screen.y);
      EXPECT_LE(panel.y + panel.height, screen.y + screen.height);
    }
  }
  GameManager::aspectRatio = keep;
}

}  // namespace
}  // namespace placementtest

namespace placementtest {
namespace {

// Prices are read from crrCostBuild right after the dialog opens. The array index is the family,
// so a changed button order fails here just as a changed price does.
TEST_F(PlacementTest, BuildPricesFollowTheHeroTables) {
  OpenStage(0);
  SelectCell(Cells()[0]);
  const int families[5] = {70, 80, 100, 90, 90};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(Soldier(c)->crrCostBuild, families[c]) << c;
  for (auto& named : ui->dialogBuild->buildItemHero) EXPECT_EQ(named->crrCostBuild, 300);
  // The special builds: the shield soldier and the singer.
  ASSERT_EQ(ui->dialogBuild->buildItemDefense.size(), 2u);
  EXPECT_EQ(ui->dialogBuild->buildItemDefense[0]->crrCostBuild, 200);
  EXPECT_EQ(ui->dialogBuild->buildItemDefense[1]->crrCostBuild, 180);
}

// The dialog's x limit depends on how many buttons the open page shows. With three soldiers it
// stops at 4 times aspectRatio; with one hero it may go out to 5 times.
TEST_F(PlacementTest, TheBuildDialogClampsByTheShownCountAndSwitchesPages) {
  // The last argument decides between open and locked: families 0 to 2 are open, 3 and 4 locked,
  // and of the named heroes only the first is open. That gives the counts 3 and 1 below.
  for (int c = 0; c < 5; ++c) Unlock(c, 0, 0, c < 3);
  for (int k = 0; k < 7; ++k) Unlock(5, k, 2, k == 0);
  OpenStage(0);
  DialogBuild* dialog = ui->dialogBuild.Get();
  dialog->ShowUITypeBuild(0, {100, -2, 0});
  EXPECT_EQ(dialog->countShow, 3);
  EXPECT_EQ(dialog->countShowHero, 1);
  EXPECT_FALSE(Shown(Soldier(3)));  // locked families do not appear
  EXPECT_NEAR(dialog->transform().position().x, 4 * GameManager::aspectRatio, 1e-4);
  EXPECT_NEAR(dialog->transform().position().y, -0.9f, 1e-4);
  // The page button changes sides with the dialog's shift. A dialog moved up from -2 to -0.9 has
  // it at 120, and one moved down from 3 to 1.9 has it at -120.
  EXPECT_NEAR(dialog->OpenSolandHero[0]->anchoredPosition.y, 120, 1e-4);
  EXPECT_TRUE(dialog->OpenSolandHero[0]->gameObject()->activeSelf());  // tutorials over
  // Switching pages has to clamp the dialog again, because the limit follows the count of the page
  // now open.
  dialog->OnclickOpenHero();
  EXPECT_EQ(dialog->isHeroAndSoldier, 1);
  EXPECT_TRUE(dialog->UIHeroes->activeSelf());
  EXPECT_FALSE(dialog->UISoldier->activeSelf());
  EXPECT_NEAR(dialog->transform().position().x, 5 * GameManager::aspectRatio, 1e-4);
  // This 1 is an index into allTypeBuild, the page with the special builds. It is not the build
  // type 1 that BuildTemplate uses for named heroes.
  dialog->ShowUITypeBuild(1, {-100, 3, 0});
  EXPECT_TRUE(dialog->allTypeBuild[1]->activeSelf());
  EXPECT_FALSE(dialog->allTypeBuild[0]->activeSelf());
  EXPECT_NEAR(dialog->transform().position().y, 1.9f, 1e-4);
  EXPECT_NEAR(dialog->OpenSolandHero[1]->anchoredPosition.y, -120, 1e-4);
  // In the first tutorial the named heroes' page stays closed.
  GameManager::tutorial = 0;
  GameManager::tutorialNoSave = 5;
  dialog->ShowUITypeBuild(0, {0, 0, 0});
  EXPECT_FALSE(dialog->OpenSolandHero[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace placementtest
