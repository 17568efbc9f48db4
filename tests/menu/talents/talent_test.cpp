// The talent screen: costs and prerequisites, the nodes' looks, the board and its upgrade button,
// buying (points, the energy purchase, the queued tap) and the readers that follow a purchase.
#include <gtest/gtest.h>

#include "menu/talents/SystemTalent.h"
#include "menu/talents/TalentTemplates.h"
#include "menu/worldmap/EnergyRules.h"
#include "platform/core/Log.h"
#include "tests/menu/bag/bag_support.h"

namespace talenttest {
namespace {

// Drives the talent screen from the hub over a small seeded profile and checks what a purchase
// changes. A test opens the screen, taps a node, which fills the one shared board, then presses
// the board's upgrade button; that order matters, since the button buys whatever the board last
// showed. Points, the energy purchase count and the unlock flags live in GameManager and
// DataController rather than in the screen, so tests seed them directly and read them back after
// each tap. Cost tables, prerequisites, energy rules, sprites and translated terms are checked
// against the same trees.
class TalentTest : public bagtest::BagTest {
 protected:
  void SetUp() override {
    BagTest::SetUp();
    TalentTemplates::Register();
    GameManager::key_stage = 23;
    // No points to begin with, so a test that buys has to grant its own and the expected remainder
    // can be worked out from that grant alone.
    GameManager::totalPointTalent = 0;
    // Starts at 1, so a count of 2 after a purchase means exactly one was added.
    GameManager::limitBuyEnergy = 1;
  }
  SystemTalent* OpenTalents() { return Open<SystemTalent>(&MainController::OnclickTalent, HubPaths::kTalent, 0.6f); }
  // Searches inactive objects too, because only one tree's tab is active at a time and the nodes
  // of the other trees would not be found otherwise. A pair that no node carries gives nullptr.
  static TalentController* Node(SystemTalent* s, int tree, int number) {
    for (auto* n : s->gameObject()->GetComponentsInChildren<TalentController>(true))
      if (n->typetalent == tree && n->idtalent == number) return n;
    return nullptr;
  }
  using BagTest::Shown;
  // An overload declared here would hide the base fixture's Shown, hence the using line above. An
  // empty reference counts as not shown, and activeSelf looks at the object's own flag, not at its
  // parents.
  static bool Shown(const gk::Ref<gk::GameObject>& g) { return g.Get() != nullptr && g->activeSelf(); }
  // Writes the flag straight into the data: no points are paid, no prerequisite is asked and no
  // open board is told.
  static void Unlock(int tree, int number) { DataController::GetInfoTalentByType(tree, number)->isUnlock = 1; }
};

TEST_F(TalentTest, CostsByTreeAndNumber) {
  const std::vector<std::vector<int>> costs = {{8, 8, 20, 50, 50, 30, 50, 80, 120},
                                               {5, 8, 10, 12, 15, 18, 21, 25, 30, 35, 15, 30, 40},
                                               {35, 35, 35, 35, 35, 35},
                                               {8, 15, 15, 20, 50, 50, 25, 100, 70},
                                               {50, 50, 50, 50, 50, 50, 50, 50, 50, 50}};
  int total = 0;
  for (int t = 0; t < SystemTalent::kTrees; ++t) {
    // Has to stop the test on a mismatch, as the loop below indexes costs[t] up to kTreeSizes[t].
    ASSERT_EQ(static_cast<int>(costs[t].size()), SystemTalent::kTreeSizes[t]);
    for (int n = 0; n < SystemTalent::kTreeSizes[t]; ++n) EXPECT_EQ(SystemTalent::Cost(t, n), costs[t][n]) << t << "," << n;
    // One past the last number, the first index outside the tree, gives -1 rather than a cost.
    EXPECT_EQ(SystemTalent::Cost(t, SystemTalent::kTreeSizes[t]), -1);
    total += SystemTalent::kTreeSizes[t];
  }
  // 9 + 13 + 6 + 9 + 10 talents.
  EXPECT_EQ(total, 47);
  EXPECT_EQ(SystemTalent::Cost(-1, 0), -1);
  EXPECT_EQ(SystemTalent::Cost(5, 0), -1);
}

TEST_F(TalentTest, EveryNodeNamesATalentOfItsTreeAndItsPrerequisitesThere) {
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  for (int t = 0; t < SystemTalent::kTrees; ++t)
    for (int n = 0; n < SystemTalent::kTreeSizes[t]; ++n) {
      TalentController* node = Node(s, t, n);
      ASSERT_NE(node, nullptr) << t << "," << n;
      ASSERT_NE(node->talentInfo, nullptr);
      EXPECT_EQ(node->talentInfo->typeTalent, t);
      EXPECT_EQ(node->talentInfo->idTalent, n);
      // In trees 0, 1 and 3 each talent needs the one numbered just before it, so (1, 4) needs 3
      // and number 0 needs nothing. Trees 2 and 4 have no prerequisites, and -1 stands for none.
      const bool chain = t == 0 || t == 1 || t == 3;
      EXPECT_EQ(node->condition1, chain && n > 0 ? n - 1 : -1) << t << "," << n;
      EXPECT_EQ(node->condition2, -1);
      if (node->condition1 != -1) EXPECT_NE(DataController::GetInfoTalentByType(t, node->condition1), nullptr);
    }
}

TEST_F(TalentTest, AFreshListIsAllGreyAndTabsShowOneTreeAtATime) {
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->board->anchoredPosition.x, 0.0f);
  for (auto* node : s->gameObject()->GetComponentsInChildren<TalentController>(true)) EXPECT_TRUE(node->imgTalent->IsGrey());
  for (int t = 0; t < SystemTalent::kTrees; ++t) {
    EXPECT_EQ(Shown(s->systemAll[t]), t == 0);
    EXPECT_EQ(Shown(s->btnOn[t]), t == 0);
    EXPECT_EQ(Shown(s->btnOFF[t]), t != 0);
  }
  s->OnclickBtnAll(3);
  for (int t = 0; t < SystemTalent::kTrees; ++t) {
    EXPECT_EQ(Shown(s->systemAll[t]), t == 3);
    EXPECT_EQ(Shown(s->btnOFF[t]), t != 3);
  }
  GameManager::totalPointTalent = 42;
  // The points were changed behind the screen's back, so the label is read only after a frame has
  // let the screen catch up.
  gk::Engine::StepFrames(1);
  EXPECT_EQ(s->textPointTalent->text, "42");
}

TEST_F(TalentTest, TheBoardShowsTheTalentAndTheButtonFollowsItsPrerequisites) {
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  // Without prerequisites: the button and the cost line show.
  Node(s, 4, 7)->OnclickMySefl();
  EXPECT_TRUE(Shown(s->info));
  EXPECT_TRUE(Shown(s->btnUpgrade));
  EXPECT_TRUE(Shown(s->requiredUpgrade));
  EXPECT_EQ(s->textPointRequired->text, "50");
  EXPECT_EQ(SpritePath(s->imgTalent.Get()), "IconTalent/IconTalent4_7");
  EXPECT_EQ(s->textNameTalent->text, Term("Talent/Name_Talent4_7"));
  EXPECT_EQ(s->textDesTalent->text, Term("Talent/Des_Talent4_7"));
  // A locked prerequisite: the board without the button and the cost line.
  Node(s, 1, 4)->OnclickMySefl();
  EXPECT_TRUE(Shown(s->info));
  EXPECT_FALSE(Shown(s->btnUpgrade));
  EXPECT_FALSE(Shown(s->requiredUpgrade));
  // The cost is filled in even while its line is hidden: (1, 4) costs 15.
  EXPECT_EQ(s->textPointRequired->text, "15");
  Unlock(1, 3);
  // Tapped again so that the board is filled anew with (1, 3) now unlocked.
  Node(s, 1, 4)->OnclickMySefl();
  EXPECT_TRUE(Shown(s->btnUpgrade));
  // An unlocked talent: no button.
  Node(s, 1, 3)->OnclickMySefl();
  EXPECT_FALSE(Shown(s->btnUpgrade));
  s->OnclickCloseInfo();
  EXPECT_FALSE(Shown(s->info));
}

TEST_F(TalentTest, BuyingWithExactPointsUnlocksAndAddsAnEnergyPurchaseOnce) {
  // (3, 3) needs (3, 2), and the two before it are unlocked to keep the chain whole.
  for (int n : {0, 1, 2}) Unlock(3, n);
  // Exactly the cost of (3, 3), the lowest balance that still buys it.
  GameManager::totalPointTalent = 20;
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  TalentController* node = Node(s, 3, 3);
  ASSERT_TRUE(node->imgTalent->IsGrey());
  node->OnclickMySefl();
  ASSERT_TRUE(Shown(s->btnUpgrade));
  s->OnclickUpgrade();
  s->OnclickUpgrade();  // a queued tap on the closing board
  EXPECT_EQ(GameManager::totalPointTalent, 0);
  EXPECT_EQ(GameManager::limitBuyEnergy, 2);
  EXPECT_EQ(DataController::CheckUnlockTalentInfo(3, 3), 1);
  EXPECT_FALSE(node->imgTalent->IsGrey());
  EXPECT_FALSE(Shown(s->info));
  // With 0 points left, a second tap that got as far as the points check would have raised the
  // toast, so the empty text shows it was stopped earlier.
  EXPECT_EQ(ToastText(), "");
  // A second purchase that is not an energy talent leaves the purchases alone.
  GameManager::totalPointTalent = 100;
  Node(s, 3, 4)->OnclickMySefl();
  s->OnclickUpgrade();
  // (3, 4) costs 50, and its prerequisite (3, 3) was bought just above.
  EXPECT_EQ(GameManager::totalPointTalent, 50);
  EXPECT_EQ(GameManager::limitBuyEnergy, 2);
}

TEST_F(TalentTest, TooFewPointsToastsAndChangesNothing) {
  for (int n : {0, 1, 2}) Unlock(3, n);
  // One point short of the 20 that (3, 3) costs.
  GameManager::totalPointTalent = 19;
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  Node(s, 3, 3)->OnclickMySefl();
  s->OnclickUpgrade();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveMaterial"));
  EXPECT_EQ(GameManager::totalPointTalent, 19);
  EXPECT_EQ(GameManager::limitBuyEnergy, 1);
  EXPECT_EQ(DataController::CheckUnlockTalentInfo(3, 3), 0);
  // A refused purchase leaves the board open, unlike a successful one.
  EXPECT_TRUE(Shown(s->info));
  EXPECT_TRUE(Node(s, 3, 3)->imgTalent->IsGrey());
}

TEST_F(TalentTest, APurchaseIsRefusedWhenItsPreconditionNoLongerHolds) {
  GameManager::totalPointTalent = 500;
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  // The board was shown before the talent was bought elsewhere: no second payment.
  Node(s, 2, 1)->OnclickMySefl();
  Unlock(2, 1);
  s->OnclickUpgrade();
  // Paying again would have left 500 - 35 = 465.
  EXPECT_EQ(GameManager::totalPointTalent, 500);
  // A locked prerequisite, whatever the button shows.
  Node(s, 0, 3)->OnclickMySefl();
  // Sets the button by hand, so the refusal must come from OnclickUpgrade's own check: (0, 3)
  // needs (0, 2), which is locked.
  s->SetBtnUpgrade(0);
  s->OnclickUpgrade();
  EXPECT_EQ(GameManager::totalPointTalent, 500);
  EXPECT_EQ(DataController::CheckUnlockTalentInfo(0, 3), 0);
}

TEST_F(TalentTest, TheReadersFollowThePurchases) {
  GameManager::totalPointTalent = 500;
  for (int& k : GameManager::key_freeSummon) k = 1;
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  // Bought in ascending order, because each one is the prerequisite of the next.
  for (int n : {0, 1, 2}) {
    Node(s, 0, n)->OnclickMySefl();
    s->OnclickUpgrade();
  }
  EXPECT_EQ(DataController::CheckUnlockTalentInfo(0, 2), 1);
  Node(s, 4, 0)->OnclickMySefl();
  s->OnclickUpgrade();
  EXPECT_EQ(DataController::CheckUnlockTalentInfo(4, 0), 1);
  EXPECT_EQ(DataController::CheckUnlockTalentInfo(4, 1), 0);
  EXPECT_EQ(GameManager::totalPointTalent, 500 - 8 - 8 - 20 - 50);
  // Leaving the screen refreshes the hub's dots: the free summon now lights the summon dot.
  s->OnclickClose();
  // Gives the closing screen time to go before the hub is asked for it.
  gk::Engine::StepSeconds(0.3f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kTalent), nullptr);
  EXPECT_TRUE(hub_->pointRedSummon->activeSelf());
}

TEST_F(TalentTest, TheEnergyReadersFollowTheEnergyTalentsBoughtHere) {
  GameManager::totalPointTalent = 1000;
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  // Read before the first purchase, so the gains below do not depend on the seeded player's own
  // maximum.
  const int max = EnergyRules::MaxEnergyOfPlayer();
  EXPECT_EQ(EnergyRules::PeriodOfPlayer(), 360);
  struct Step {
    int number;
    int maxGain, period, purchases;
  };
  // The columns are running totals, not the gain of each step. The maximum grows by 15 at talent
  // 1, 15 at 4 and 30 at 7, making 60; the period drops from 360 to 300 at 2; the purchases go
  // from the seeded 1 to 2, 3 and 4 at talents 0, 3 and 6.
  const Step steps[] = {{0, 0, 360, 2}, {1, 15, 360, 2}, {2, 15, 300, 2}, {3, 15, 300, 3},
                        {4, 30, 300, 3}, {5, 30, 300, 3}, {6, 30, 300, 4}, {7, 60, 300, 4}};
  for (const Step& st : steps) {
    SCOPED_TRACE("talent 3," + std::to_string(st.number));
    Node(s, 3, st.number)->OnclickMySefl();
    s->OnclickUpgrade();
    EXPECT_EQ(EnergyRules::MaxEnergyOfPlayer(), max + st.maxGain);
    EXPECT_EQ(EnergyRules::PeriodOfPlayer(), st.period);
    EXPECT_EQ(GameManager::limitBuyEnergy, st.purchases);
  }
}

TEST_F(TalentTest, TheTemplateBuildsWithKnownSpritesAndEveryTermExistsInBothLanguages) {
  // Must exist before the screen opens, or errors logged while the template is built would be
  // missed.
  gk::LogCapture log;
  SystemTalent* s = OpenTalents();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  for (auto* img : s->gameObject()->GetComponentsInChildren<gk::Image>(true))
    if (img->sprite != nullptr) EXPECT_NE(gk::SpriteCatalogue::Match(img->sprite->path), nullptr) << img->sprite->path;
  std::vector<std::string> terms = {"Talent/UI_Upgrade", "UIText/UI_Talent", "Notification/Notifice_DontHaveMaterial"};
  for (int t = 0; t < SystemTalent::kTrees; ++t) {
    terms.push_back("Talent/Tree_" + std::to_string(t));
    for (int n = 0; n < SystemTalent::kTreeSizes[t]; ++n) {
      terms.push_back("Talent/Name_Talent" + SystemTalent::Suffix(t, n));
      terms.push_back("Talent/Des_Talent" + SystemTalent::Suffix(t, n));
    }
  }
  for (const std::string& lang : {"English", "Vietnamese"}) {
    gk::Localization::SetCurrentLanguage(lang);
    for (const std::string& t : terms) EXPECT_TRUE(gk::Localization::HasTerm(t)) << lang << " " << t;
  }
  // The language is global state, so it is put back for whatever runs next.
  gk::Localization::SetCurrentLanguage("English");
}

}  // namespace
}  // namespace talenttest
