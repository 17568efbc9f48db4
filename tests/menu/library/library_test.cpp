// The monster library: the book order by page, the reveal by key_stage, paging and the panel.
#include <gtest/gtest.h>

#include "tests/menu/bag/bag_support.h"

namespace bagtest {
namespace {

// Reads the ids from the icons themselves, in slot order, so a page is checked by what it shows;
// an empty slot reads -1.
std::vector<int> PageIds(SystemLbr* lbr) {
  std::vector<int> ids;
  for (auto& icon : lbr->iconEnemies) ids.push_back(icon->idEnemies);
  return ids;
}

TEST_F(BagTest, EachPageShowsItsNineEntriesOfTheBookOrder) {
  const auto& book = SystemLbr::kBookOrder;
  EXPECT_EQ(std::count(book.begin(), book.end(), -1), 10);
  // These eight ids have no place in the book, so code must not assume that each enemy id can be
  // found there.
  for (int missing : {18, 43, 44, 47, 55, 65, 66, 83}) EXPECT_EQ(std::count(book.begin(), book.end(), missing), 0) << missing;
  SystemLbr* lbr = OpenLibrary();
  ASSERT_NE(lbr, nullptr);
  EXPECT_EQ(lbr->textPage->text, "1 / 10");
  EXPECT_EQ(PageIds(lbr), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // Nine taps lead from page 1 to page 10, whose last slot is empty.
  for (int p = 1; p < 10; ++p) lbr->OnclickNextPage();
  EXPECT_EQ(lbr->textPage->text, "10 / 10");
  EXPECT_EQ(PageIds(lbr), (std::vector<int>{91, 88, 93, 89, 92, 94, 96, 95, -1}));
  // Paging stops at the end instead of wrapping. countPage counts from 0, so 9 belongs to the
  // label 10 / 10.
  lbr->OnclickNextPage();
  EXPECT_EQ(lbr->countPage, 9);
  lbr->OnclickBackPage();
  EXPECT_EQ(lbr->textPage->text, "9 / 10");
  EXPECT_EQ(PageIds(lbr), (std::vector<int>{78, 80, 81, 90, 82, 87, 84, 85, 86}));
  // Twelve taps are more than the eight that page 9 needs to reach the first, so the surplus must
  // leave countPage at 0.
  for (int p = 0; p < 12; ++p) lbr->OnclickBackPage();
  EXPECT_EQ(lbr->countPage, 0);
  EXPECT_EQ(lbr->textPage->text, "1 / 10");
}

TEST_F(BagTest, ANewPlayerSeesOnlyTheFirstEnemyAndEachThresholdRevealsItsEnemy) {
  GameManager::key_stage = 0;
  SystemLbr* lbr = OpenLibrary();
  ASSERT_NE(lbr, nullptr);
  for (int i = 0; i < SystemLbr::kSlots; ++i) {
    IconEnemiesLbr* icon = lbr->iconEnemies[i].Get();
    const bool first = i == 0;
    // A hidden entry ignores taps and shows the question mark; at stage 0 that is each slot but
    // the first.
    EXPECT_EQ(icon->imgIconEnmies->raycastTarget, first) << i;
    EXPECT_EQ(icon->imgIconEnmies->sprite->path, first ? "IconEnemiesLibrary/" + GameManager::nameMonster[0] : BagPaths::kQuestion) << i;
  }
  lbr->iconEnemies[1]->OnclickMySeft();  // hidden: no panel
  EXPECT_FALSE(lbr->Info->activeSelf());
  // Every enemy of the book shows from its threshold on, and not one stage before.
  for (int id : SystemLbr::kBookOrder) {
    if (id < 0) continue;
    // The threshold itself counts as reached. The first enemy is already visible at stage 0, so
    // its check one stage earlier uses a negative stage.
    const int at = GameManager::stageUnlock[id];
    GameManager::key_stage = at;
    EXPECT_TRUE(SystemLbr::Revealed(id)) << id;
    GameManager::key_stage = at - 1;
    EXPECT_FALSE(SystemLbr::Revealed(id)) << id;
  }
  EXPECT_FALSE(SystemLbr::Revealed(-1));
  // Revealed on the next showing of its page.
  GameManager::key_stage = GameManager::stageUnlock[5];
  // A change of stage does not redraw an open page by itself. Slot 5 of the first page holds enemy
  // 5, whose threshold has just been reached.
  lbr->ShowPage();
  EXPECT_TRUE(lbr->iconEnemies[5]->imgIconEnmies->raycastTarget);
}

TEST_F(BagTest, APortraitOpensThePanelAndATapOnThePanelClosesIt) {
  GameManager::key_stage = 84;
  SystemLbr* lbr = OpenLibrary();
  ASSERT_NE(lbr, nullptr);
  EXPECT_FLOAT_EQ(lbr->board->anchoredPosition.x, 0.0f);
  // Back on the first page changes nothing, so slot 3 still holds enemy 3 for the tap below.
  lbr->OnclickBackPage();
  lbr->iconEnemies[3]->OnclickMySeft();
  EXPECT_TRUE(lbr->Info->activeSelf());
  EXPECT_EQ(lbr->textNameEnemies->text, Term("Enemies/Name_Enemies_3"));
  EXPECT_EQ(lbr->textDesEnemies->text, Term("Enemies/Des_Enemies_3"));
  EXPECT_EQ(lbr->imgIconEnmies->sprite->path, "IconEnemiesLibrary/" + GameManager::nameMonster[3]);
  // Closes the panel but not the library; OnclickBack then slides the whole screen out, which 0.3
  // seconds outlast.
  lbr->OnclickCloseInfo();
  EXPECT_FALSE(lbr->Info->activeSelf());
  lbr->OnclickBack();
  gk::Engine::StepSeconds(0.3f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kLibrary), nullptr);
}

}  // namespace
}  // namespace bagtest
