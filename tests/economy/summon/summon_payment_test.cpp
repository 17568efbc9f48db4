// The summon screen's payments: bag check, prices, free summons, toasts and mission keys, and the
// one-panel-at-a-time rule.
#include <gtest/gtest.h>

#include "tests/economy/summon/summon_support.h"

using namespace gk;
using summontest::SummonTest;

namespace {

// Presses the summon screen's buttons through their handlers and checks what was paid, granted,
// shown and reported. A table covers single presses, each on a new screen with its own balances;
// the other tests follow longer sequences through panel, reveal and end row. Kind is 0 for
// material, 1 for equipment and 2 for hero, and it also indexes the free counts and the button
// arrays. Balances live in GameManager, so tests set them after opening the screen, whose hub
// computes free counts at start-up.
enum class Tap { Free, One, Ten };

// A refused press must leave all three balances as they were, so its after values repeat the
// starting ones.
struct PayCase {
  const char* name;
  int kind;
  Tap tap;
  int bagUsed, keys, coins, freeLeft;
  bool opens;
  const char* toast;  // "" none
  int keysAfter, coinsAfter, freeAfter;
  std::vector<std::string> missions;
};

class SummonPayment : public SummonTest {
 protected:
  void Press(SummonHero* s, int kind, Tap tap) {
    if (tap == Tap::Free) {
      if (kind == 2) s->OnclickSummonHeroFree();
      else if (kind == 1) s->OnclickSummonEquipmentFree();
      else s->OnclickSummonMaterialFree();
      return;
    }
    // The paid handlers take 0 for one card and 1 for ten; the free ones take no size.
    const int id = tap == Tap::One ? 0 : 1;
    if (kind == 2) s->OnclickSummonHero(id);
    else if (kind == 1) s->OnclickSummonEquipment(id);
    else s->OnclickSummonMaterial(id);
  }
};

TEST_F(SummonPayment, EachSummonPaysChecksTheBagFirstAndRaisesItsMissionKeys) {
  // Prices follow from the rows: one card costs 1500 coins or 1 key, ten cost 13800 coins or 9
  // keys. The bag must have room for the whole draw, so 40 + 10 = 50 passes while 49 + 10 is
  // refused despite 20000 coins. A refused free summon keeps its count. Free summons raise no
  // mission keys, and a free press with none left neither pays nor shows a toast.
  const PayCase cases[] = {
      {"equipment free, 49 of 50", 1, Tap::Free, 49, 0, 0, 1, true, "", 0, 0, 0, {}},
      {"equipment one, 49 of 50", 1, Tap::One, 49, 0, 1500, 0, true, "", 0, 0, 0,
       {"MissionSystem 10 1", "MissionPub 8 1"}},
      {"equipment ten, 49 of 50", 1, Tap::Ten, 49, 0, 20000, 0, false, "Notification/Notifice_BagFull", 0, 20000, 0, {}},
      {"equipment free, 50 of 50", 1, Tap::Free, 50, 0, 0, 1, false, "Notification/Notifice_BagFull", 0, 0, 1, {}},
      {"equipment one, 50 of 50", 1, Tap::One, 50, 0, 9000, 0, false, "Notification/Notifice_BagFull", 0, 9000, 0, {}},
      {"equipment ten, 40 of 50", 1, Tap::Ten, 40, 0, 13800, 0, true, "", 0, 0, 0,
       {"MissionSystem 10 10", "MissionPub 8 10"}},
      {"hero ten for nine keys", 2, Tap::Ten, 0, 9, 0, 0, true, "", 0, 0, 0,
       {"MissionSystem 12 10", "MissionDaily 0 1", "MissionBattlePass 0 10", "MissionBattlePass 7 10",
        "MissionBattlePass 11 10"}},
      {"hero one", 2, Tap::One, 0, 3, 0, 0, true, "", 2, 0, 0,
       {"MissionSystem 12 1", "MissionDaily 0 1", "MissionBattlePass 0 1", "MissionBattlePass 7 1",
        "MissionBattlePass 11 1"}},
      {"hero ten, eight keys", 2, Tap::Ten, 0, 8, 5000, 0, false, "Notification/Notifice_DontHaveKey", 8, 5000, 0, {}},
      {"hero free", 2, Tap::Free, 0, 0, 0, 2, true, "", 0, 0, 1, {}},
      {"hero free, none left", 2, Tap::Free, 0, 4, 0, 0, false, "", 4, 0, 0, {}},
      {"material ten", 0, Tap::Ten, 0, 0, 14000, 0, true, "", 0, 200, 0, {"MissionSystem 11 10", "MissionPub 9 10"}},
      {"material one, too few coins", 0, Tap::One, 0, 0, 1499, 0, false, "Notification/Notifice_DontHaveCoin", 0, 1499, 0, {}},
      {"equipment ten, too few coins", 1, Tap::Ten, 0, 0, 13799, 0, false, "Notification/Notifice_DontHaveCoin", 0, 13799, 0, {}},
  };
  for (const PayCase& c : cases) {
    SCOPED_TRACE(c.name);
    SummonHero* s = OpenScreen();
    ASSERT_NE(s, nullptr);
    SetBagUsed(c.bagUsed);
    GameManager::totalKeySummon = c.keys;
    GameManager::totalCoin = c.coins;
    GameManager::key_freeSummon = {0, 0, 0};
    GameManager::key_freeSummon[static_cast<size_t>(c.kind)] = c.freeLeft;
    // Drops the previous case's toast, which could otherwise be read as this one's.
    GameManager::Noti.Reset();
    missions.clear();
    const size_t bagBefore = DataController::ItemBags.size();

    Press(s, c.kind, c.tap);
    EXPECT_EQ(Panel(s) != nullptr, c.opens);
    // An empty toast means none is expected, so it is not looked up as a term.
    EXPECT_EQ(ToastText(), std::string(c.toast).empty() ? std::string() : Term(c.toast));
    EXPECT_EQ(GameManager::totalKeySummon, c.keysAfter);
    EXPECT_EQ(GameManager::totalCoin, c.coinsAfter);
    EXPECT_EQ(GameManager::key_freeSummon[static_cast<size_t>(c.kind)], c.freeAfter);
    EXPECT_EQ(missions, c.missions);
    if (!c.opens) EXPECT_EQ(DataController::ItemBags.size(), bagBefore) << "nothing granted";

    if (InfoSummon* p = Panel(s)) Destroy(p->gameObject());
    Destroy(s->gameObject());
    // The frame lets panel and screen go before the next case opens its own.
    Engine::StepFrames(1);
  }
}

TEST_F(SummonPayment, UnderAnOpenPanelTheButtonsDoNothingSoDoubleTapsPayOnce) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  GameManager::totalKeySummon = 20;
  GameManager::key_freeSummon = {1, 1, 1};
  s->OnclickSummonHero(1);
  // After the first payment 11 keys remain, enough for another ten, so it is the open panel that
  // blocks this press and not the balance.
  s->OnclickSummonHero(1);
  s->OnclickSummonHeroFree();
  s->OnclickSummonMaterial(0);
  EXPECT_EQ(GameManager::totalKeySummon, 11);
  EXPECT_EQ(GameManager::key_freeSummon, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Panels(), 1);

  // The panel's continue hands the screen back first: the next summon happens and pays once.
  InfoSummon* p = Panel(s);
  ASSERT_TRUE(RunReveal(p));
  // With no free summons left, CheckButton sets the end row up again for a paid continue.
  GameManager::key_freeSummon = {0, 0, 0};
  p->CheckButton();
  p->OnclickContinue();
  p->OnclickContinue();
  // The continue costs 9 more, 11 - 9 = 2, and the second press takes nothing.
  EXPECT_EQ(GameManager::totalKeySummon, 2);
  // The old panel is gone after this frame, so the one counted is the new one.
  Engine::StepFrames(1);
  EXPECT_EQ(Panels(), 1);
  EXPECT_NE(Panel(s), nullptr);
}

TEST_F(SummonPayment, FreeButtonsShowTheCountAndGiveWayToThePaidButtonAtZero) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  // What the hub's start-up computes from talents and VIP; set after it ran.
  GameManager::key_freeSummon = {0, 2, 1};
  GameManager::maxFreeSummon = {1, 2, 1};
  // Called by hand because the counts were changed behind the screen's back.
  s->SetBtnSummonFree();
  EXPECT_FALSE(Shown(s->btnSummonFree[0]));
  EXPECT_TRUE(Shown(s->btnSummonOneTime[0]));
  EXPECT_TRUE(Shown(s->btnSummonFree[1]));
  EXPECT_FALSE(Shown(s->btnSummonOneTime[1]));
  // The label reads left over maximum: a free equipment summon later turns 2/2 into 1/2.
  EXPECT_EQ(s->textFreeSummon[1]->text, "Free 2/2");
  EXPECT_EQ(s->textFreeSummon[2]->text, "Free 1/1");

  s->OnclickSummonHeroFree();
  EXPECT_EQ(GameManager::key_freeSummon[2], 0);
  EXPECT_FALSE(Shown(s->btnSummonFree[2]));
  EXPECT_TRUE(Shown(s->btnSummonOneTime[2]));
  InfoSummon* p = Panel(s);
  ASSERT_TRUE(RunReveal(p));
  // No free summon of the kind left: the paid button of the end row, as the tutorial is over.
  EXPECT_FALSE(Shown(p->freeSummon));
  EXPECT_TRUE(Shown(p->continueSummon));
  // The panel has to close first, since an open one blocks the screen's buttons.
  p->OnclickCancel();
  Engine::StepFrames(1);

  s->OnclickSummonEquipmentFree();
  EXPECT_EQ(s->textFreeSummon[1]->text, "Free 1/2");
  p = Panel(s);
  ASSERT_TRUE(RunReveal(p));
  EXPECT_TRUE(Shown(p->freeSummon));
  EXPECT_FALSE(Shown(p->continueSummon));
  // Continuing for free uses up the last equipment summon, 1 to 0, and the screen behind swaps
  // back to its paid button.
  p->OnclickContinueFree();
  EXPECT_EQ(GameManager::key_freeSummon[1], 0);
  EXPECT_TRUE(Shown(s->btnSummonOneTime[1]));
}

TEST_F(SummonPayment, BackSlidesOutRefreshesTheHubDotsAndTheCountersFollowTheState) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->board->anchoredPosition.x, 0);
  EXPECT_TRUE(Shown(s->btnAddKey));
  GameManager::totalKeySummon = 42;
  // The counter is refreshed by the frame step, with no call to the screen.
  Engine::StepFrames(1);
  EXPECT_EQ(s->textKey->text, "42");
  // A free summon appeared while the screen was open (talent 0, 2 unlocked): the dot lights on back.
  auto talent = DataController::GetInfoTalentByType(0, 2);
  ASSERT_NE(talent, nullptr);
  talent->isUnlock = 1;
  GameManager::key_freeSummon = {0, 0, 1};
  // The reference turns false once the object is destroyed, so it can be tested after the raw
  // pointer is no longer valid.
  Ref<GameObject> go(s->gameObject());
  s->OnclickBack();
  // Partway through the slide the screen still exists and has moved over 100 units left; by 0.6
  // seconds in total it must be gone.
  Engine::StepSeconds(0.25f);
  EXPECT_TRUE(go);
  EXPECT_LT(s->board->anchoredPosition.x, -100);
  Engine::StepSeconds(0.35f);
  EXPECT_FALSE(go);
  EXPECT_TRUE(Shown(hub_->pointRedSummon));
}

TEST_F(SummonPayment, WithoutAHubThePlusButtonsHideAndToastsGoUnderTheScreensParent) {
  // Created directly and not through OpenScreen, so that no hub is there to supply shops or a
  // place for toasts.
  GameObject* go = Instantiate(SummonPaths::kSummonHero, Point());
  auto* s = go->GetComponent<SummonHero>();
  Engine::StepSeconds(0.6f);
  EXPECT_FALSE(Shown(s->btnAddKey));
  EXPECT_FALSE(Shown(s->btnAddCoin));
  GameManager::totalCoin = 10;
  // Ten coins fall short of the 1500 for one card, which forces a toast.
  s->OnclickSummonMaterial(0);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveCoin"));
  EXPECT_EQ(GameManager::Noti->transform().parent(), Point());
}

}  // namespace
