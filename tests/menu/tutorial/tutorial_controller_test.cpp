// The tutorial pointer on its own: every row of the step machine replayed against recording
// stand-ins of the screens, the text box directions, the hand's loop, the forms of pointer and what
// a tap does when the pointer cannot act.
#include <gtest/gtest.h>

#include "menu/tutorial/TutorialSteps.h"
#include "platform/core/Engine.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UI.h"
#include "tests/menu/tutorial/tutorial_support.h"

using namespace gk;
using namespace tutorialtest;

namespace {

// What one tap on each pair does: the pair after, the calls in order, the step id sent (-1 none),
// whether the pointer is gone after it and whether the battle is unfrozen.
struct RowCase {
  // The pair before the tap: stage is written to GameManager::tutorial and step to
  // GameManager::tutorialNoSave, and the two together select the row.
  int stage, step;
  int stageAfter, stepAfter;
  std::vector<std::string> calls;
  // Compared with the whole list of ids sent, so -1 demands that nothing was sent at all.
  int stepId;
  // Judged right after the tap, before another frame runs.
  bool gone;
  bool unstop;
};

// The expected step machine, written out by hand so that a change in TutorialSteps::Table() shows
// up as a difference. Most taps raise the step within a stage, while some move the stage on: (0,
// 26) leads to (1, 0), and (3, 1) to (4, 10), whose row then leads to (4, 0). The pairs do not
// form one unbroken chain: no row leads to (0, 4), (2, 0) or (11, 1), so something other than a
// tap has to set those. Only (0, 26), (11, 3) and (12, 9) unfreeze the battle.
const std::vector<RowCase>& Rows() {
  static const std::vector<RowCase> rows{
      {0, 0, 0, 1, {"Hub.OnclickFight"}, -1, false, false},
      {0, 4, 0, 5, {"Battle.ShowGrid"}, 3, false, false},
      {0, 5, 0, 6, {"Battle.ShowTutSpawnSword"}, -1, false, false},
      {0, 6, 0, 7, {"Battle.ConfirmSpawnSoldier(0)"}, -1, false, false},
      {0, 7, 0, 8, {"Battle.SpawnSword"}, 4, false, false},
      {0, 8, 0, 9, {"Battle.ShowGrid"}, -1, false, false},
      {0, 9, 0, 10, {"Battle.ShowTutSpawnArcher"}, -1, false, false},
      {0, 10, 0, 11, {"Battle.ConfirmSpawnSoldier(1)"}, -1, false, false},
      {0, 11, 0, 12, {"Battle.SpawnArcher"}, 5, false, false},
      {0, 12, 0, 13, {"Battle.ShowGrid"}, -1, false, false},
      {0, 13, 0, 14, {"Battle.ShowTutSpawnWitch"}, -1, false, false},
      {0, 14, 0, 15, {"Battle.ConfirmSpawnSoldier(2)"}, -1, false, false},
      {0, 15, 0, 16, {"Battle.SpawnWitch"}, 6, false, false},
      {0, 16, 0, 17, {"Battle.OnclickStartWave"}, 7, true, false},
      {0, 17, 0, 18, {"Battle.ShowTutUpgradeArcher"}, -1, false, false},
      {0, 18, 0, 19, {"Battle.ConfirmUpgradeSoldier"}, -1, false, false},
      {0, 19, 0, 20, {"Battle.SpawnArcherUpgrade"}, 8, true, false},
      {0, 20, 0, 21, {"Battle.RunNextWave"}, 10, true, false},
      {0, 21, 0, 22, {"Battle.RunNextWave", "Battle.ReadyForTutHero"}, 11, true, false},
      {0, 22, 0, 23, {"Battle.ShowGrid"}, -1, false, false},
      {0, 23, 0, 24, {"Battle.ShowTutSpawnHero"}, -1, false, false},
      {0, 24, 0, 25, {"Battle.SwapHero"}, -1, false, false},
      {0, 25, 0, 26, {"Battle.ConfirmSpawnHero"}, -1, false, false},
      {0, 26, 1, 0, {"Battle.SpawnHero"}, 12, true, true},
      {1, 0, 1, 1, {"Hub.BtnSummonComeBack", "Hub.OnclickSummon"}, -1, true, false},
      {2, 0, 2, 1, {"Hub.BtnSummonComeBack", "Hub.OnclickSummon"}, -1, true, false},
      {3, 0, 3, 1, {"Hub.BtnSummonComeBack", "Hub.OnclickSummon"}, -1, true, false},
      {1, 1, 2, 1, {"Summon.OnclickSummonHeroTut"}, 13, true, false},
      {2, 1, 3, 1, {"Summon.OnclickSummonEquipmentTut"}, 14, true, false},
      {3, 1, 4, 10, {"Summon.OnclickSummonMaterialTut"}, 15, true, false},
      {4, 10, 4, 0, {"Summon.OnclickBackTut"}, -1, true, false},
      {4, 0, 4, 1, {"Hub.BtnHeroComeBack", "Hub.OnclickHero"}, -1, true, false},
      {5, 0, 5, 1, {"Hub.BtnHeroComeBack", "Hub.OnclickHero"}, -1, true, false},
      {6, 0, 6, 1, {"Hub.BtnHeroComeBack", "Hub.OnclickHero"}, -1, true, false},
      {4, 1, 4, 2, {"List.OnclickWarrior", "List.BtnWarriorComeBack"}, -1, true, false},
      {5, 1, 5, 2, {"List.OnclickWarrior", "List.BtnWarriorComeBack"}, -1, true, false},
      {6, 1, 6, 2, {"List.OnclickWarrior", "List.BtnWarriorComeBack"}, -1, true, false},
      {4, 2, 4, 3, {"Detail.OnclickShowLevelUp", "Detail.BtnComeBack(0)"}, -1, true, false},
      {4, 3, 5, 2, {"Detail.OnclickLevelUp", "Detail.BtnComeBack(1)"}, 16, true, false},
      {5, 2, 5, 3, {"Detail.OnclickItems(0)", "Detail.BtnComeBack(2)"}, -1, true, false},
      {5, 3, 6, 2, {"Detail.OnclickEquipItemTutorial", "Detail.BtnComeBack(3)"}, 17, true, false},
      {6, 2, 6, 3, {"Detail.OnclickSkillHero", "Detail.BtnComeBack(4)"}, -1, true, false},
      {6, 3, 10, 10, {"Detail.OnclickUpgradeSkill(0)", "Detail.BtnComeBack(5)"}, 18, true, false},
      {10, 10, 10, 11, {"Detail.BtnComeBack(6)", "Detail.OnClickClose"}, -1, true, false},
      {10, 11, 10, 0, {"List.OnclickBackTutorial"}, -1, true, false},
      {10, 0, 10, 1, {"Hub.OnclickFight"}, 19, false, false},
      {10, 1, 10, 2, {"Map.OnclickMap(0)"}, 20, true, false},
      {10, 2, 10, 3, {"Stage.OnclickMySelf", "Stage.BtnComeBack"}, -1, true, false},
      {10, 3, 11, 0, {"Panel.OnclickBattle"}, 21, false, false},
      {11, 1, 11, 2, {"Battle.ShowTutUpgradeSeen"}, -1, false, false},
      {11, 2, 11, 3, {"Battle.ConfirmUpgradeSoldier"}, -1, false, false},
      {11, 3, 12, 0, {"Battle.UpgradeSeen"}, -1, true, true},
      {12, 0, 12, 1, {"Battle.ShowGrid"}, -1, false, false},
      {12, 1, 12, 2, {"Battle.ShowTutSpawnDefense"}, -1, false, false},
      {12, 2, 12, 3, {"Battle.ConfirmSpawnDefense"}, -1, false, false},
      {12, 3, 12, 4, {"Battle.SpawnDefense"}, 4, false, false},
      {12, 4, 12, 5, {"Battle.ShowGrid"}, -1, false, false},
      {12, 5, 12, 6, {"Battle.ShowTutSpawnBuffHp"}, -1, false, false},
      {12, 6, 12, 7, {"Battle.ConfirmSpawnSoldier(3)"}, -1, false, false},
      {12, 7, 12, 8, {"Battle.SpawnBuff"}, -1, false, false},
      {12, 8, 12, 9, {"Battle.ShowTutUpgradePriest"}, -1, false, false},
      {12, 9, 20, 0, {"Battle.SpawnBuffHpUpgrade"}, -1, true, true},
  };
  return rows;
}

// Adds a fully bound pointer to the tutorial fixture. The tests set the stage and step, tap
// through OnclickTutorial and then compare the recorded calls, the new pair and the ids sent.
class TutorialRows : public TutorialTest {
 protected:
  // A pointer bound to a stand-in of every screen.
  TutorialController* BoundPointer() {
    TutorialController* p = NewPointer();
    p->MainControllerTut(Screen<FakeHub>("Hub"));
    p->SummonTut(Screen<FakeSummon>("Summon"));
    p->HeroTut(Screen<FakeList>("List"));
    p->InfoHeroTut(Screen<FakeDetail>("Detail"));
    p->SelectMapTut(Screen<FakeMap>("Map"));
    p->StageTut(Screen<FakeStage>("Stage"));
    p->InfoStageTut(Screen<FakePanel>("Panel"));
    p->BattleTut(Screen<FakeBattle>("Battle"));
    return p;
  }
};

TEST_F(TutorialRows, EveryPairPerformsItsRowOnTheBoundScreens) {
  for (const RowCase& c : Rows()) {
    SCOPED_TRACE("pair (" + std::to_string(c.stage) + ", " + std::to_string(c.step) + ")");
    // All rows share one test body, so the recorded calls and the analytics events are emptied
    // each round; otherwise a row would be compared with what the rows before it left.
    calls.clear();
    services.analytics->events.clear();
    GameManager::tutorial = c.stage;
    GameManager::tutorialNoSave = c.step;
    // Frozen before each tap, so that the rows which must leave the battle frozen are checked as
    // well as the three that release it.
    GameManager::isStop = true;
    TutorialController* p = BoundPointer();
    // Taken before the tap, since the row may remove the object and the check afterwards still has
    // to ask about it.
    Ref<GameObject> pointer(p->gameObject());
    Engine::StepFrames(1);
    p->OnclickTutorial();
    EXPECT_EQ(GameManager::tutorial, c.stageAfter);
    EXPECT_EQ(GameManager::tutorialNoSave, c.stepAfter);
    EXPECT_EQ(calls, c.calls);
    // Turns the single expected id into a list, empty for -1, so an extra or repeated id fails as
    // well as a missing one.
    EXPECT_EQ(StepIds(), c.stepId < 0 ? std::vector<int>{} : std::vector<int>{c.stepId});
    EXPECT_EQ(Gone(pointer), c.gone);
    EXPECT_EQ(GameManager::isStop, !c.unstop);
    Engine::StepFrames(1);
    // Clears the scene between rows. The canvas and its point are then built again, for the next
    // round's objects to hang from.
    Engine::Reset();
    canvas = UiKit::Canvas("Canvas");
    point = UiKit::Stretch(canvas, "PointParent");
  }
}

TEST_F(TutorialRows, TheTableHoldsExactlyThePairsOfThePlayAndAPairWithoutARowDoesNothing) {
  // Equal sizes, together with every expected pair being found below, leave no room for a row that
  // the expected list does not name.
  ASSERT_EQ(TutorialSteps::Table().size(), Rows().size());
  for (const RowCase& c : Rows()) EXPECT_NE(TutorialSteps::Find(c.stage, c.step), nullptr) << c.stage << "," << c.step;
  // Pairs in the gaps and just past the ends of the rows: (0, 1) is where the tap on (0, 0) leads,
  // (0, 27) lies beyond the last row of stage 0, (11, 0) is where (10, 3) leads, and (20, 0) is
  // where the run ends.
  const std::pair<int, int> without[] = {{0, 1}, {0, 2}, {0, 3}, {0, 27}, {1, 2}, {4, 4}, {10, 4}, {11, 0}, {12, 10}, {20, 0}};
  for (auto [stage, step] : without) {
    SCOPED_TRACE(std::to_string(stage) + "," + std::to_string(step));
    calls.clear();
    GameManager::tutorial = stage;
    GameManager::tutorialNoSave = step;
    // Every screen is bound, so the tap does nothing because the row is absent and not because a
    // screen is.
    TutorialController* p = BoundPointer();
    Ref<GameObject> pointer(p->gameObject());
    p->OnclickTutorial();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GameManager::tutorial, stage);
    EXPECT_EQ(GameManager::tutorialNoSave, step);
    EXPECT_FALSE(Gone(pointer));
  }
  // Asked once after the loop: the events are not cleared between pairs, so this covers all of
  // them.
  EXPECT_TRUE(StepIds().empty());
}

// After a restart a row can meet a screen that did not bind this pointer: what came before has
// happened, nothing after, the pointer stays.
TEST_F(TutorialRows, ARowStopsAtTheFirstScreenNotBound) {
  // The screen bound in each case is never the one the row calls first, so the expected calls stay
  // empty while the stage and step still move on.
  struct Case {
    int stage, step;
    const char* bind;  // the one screen bound
    std::vector<std::string> calls;
    int stageAfter, stepAfter;
  };
  // Take (10, 3): its tap sets the pair to (11, 0) and sends id 21, then stops because the panel
  // is not bound. In (10, 0) the hub's call comes before id 19 is sent, so there the id is held
  // back too.
  const Case cases[] = {
      {10, 0, "map", {}, 10, 1},                        // the world map's pointer after a restart
      {1, 0, "summon", {}, 1, 1},                       // the hub is not bound: step set, nothing else
      {10, 3, "stage", {}, 11, 0},                      // the id goes before the panel's call
      {4, 2, "list", {}, 4, 3},
      {10, 10, "list", {}, 10, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + "," + std::to_string(c.step));
    calls.clear();
    GameManager::tutorial = c.stage;
    GameManager::tutorialNoSave = c.step;
    TutorialController* p = NewPointer();
    // Held as a std::string so that the comparisons below compare text and not the addresses of
    // two literals.
    const std::string bind = c.bind;
    if (bind == "map") p->SelectMapTut(Screen<FakeMap>("Map"));
    if (bind == "summon") p->SummonTut(Screen<FakeSummon>("Summon"));
    if (bind == "stage") p->StageTut(Screen<FakeStage>("Stage"));
    if (bind == "list") p->HeroTut(Screen<FakeList>("List"));
    Ref<GameObject> pointer(p->gameObject());
    p->OnclickTutorial();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(GameManager::tutorial, c.stageAfter);
    EXPECT_EQ(GameManager::tutorialNoSave, c.stepAfter);
    EXPECT_FALSE(Gone(pointer));
  }
  // Collected over all the cases. Id 19 of (10, 0) would appear here if a row went on past its
  // unbound screen.
  EXPECT_EQ(StepIds(), std::vector<int>{21}) << "only (10, 3) sends its id before its call";
}

TEST_F(TutorialRows, AScreenThatIsGoneCountsAsUnbound) {
  GameManager::tutorial = 1;
  GameManager::tutorialNoSave = 1;
  TutorialController* p = NewPointer();
  FakeSummon* s = Screen<FakeSummon>("Summon");
  p->SummonTut(s);
  // Destroyed after binding and tapped before a frame passes, so the pointer still holds a
  // reference to a screen that is on its way out. The row must treat that screen like one that was
  // never bound.
  Destroy(s->gameObject());
  p->OnclickTutorial();
  EXPECT_TRUE(calls.empty());
  // The row for (1, 1) leads to (2, 1), so the stage has already moved when the summon call is
  // skipped.
  EXPECT_EQ(GameManager::tutorial, 2) << "the stage is set before the call that stops";
  Ref<GameObject> pointer(p->gameObject());
  // A removal asked for by the tap would be carried out by the end of this frame, so the pointer
  // still being there afterwards shows that none was asked for.
  Engine::StepFrames(1);
  EXPECT_FALSE(Gone(pointer));
}

TEST_F(TutorialRows, BeforeAnyBindingATapDoesNothing) {
  GameManager::tutorial = 0;
  // (0, 4) has a row, so the step would become 5 if the tap were let through. Before any binding
  // the tap is refused before the step is set, whereas a bound pointer that lacks only the needed
  // screen does move the step.
  GameManager::tutorialNoSave = 4;
  TutorialController* p = NewPointer();
  EXPECT_FALSE(p->isStart);
  p->OnclickTutorial();
  EXPECT_EQ(GameManager::tutorialNoSave, 4);
  EXPECT_TRUE(StepIds().empty());
}

TEST_F(TutorialRows, OneRowPerFrameAndNoneOnAPointerOnItsWayOut) {
  GameManager::tutorial = 0;
  GameManager::tutorialNoSave = 4;
  TutorialController* p = BoundPointer();
  p->OnclickTutorial();
  p->OnclickTutorial();  // the same frame: a second finger, or a queued tap
  // Had the second tap run, it would have found (0, 5) and added Battle.ShowTutSpawnSword in the
  // same frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"Battle.ShowGrid"}));
  EXPECT_EQ(GameManager::tutorialNoSave, 5);
  // A new frame lets the same pointer take its next row.
  Engine::StepFrames(1);
  p->OnclickTutorial();
  EXPECT_EQ(calls.back(), "Battle.ShowTutSpawnSword");

  // (0, 16) removes the pointer; a tap queued behind it finds it going.
  GameManager::tutorialNoSave = 16;
  // Starts a new frame so that the tap on (0, 16) is not swallowed as the second one of the frame
  // before.
  Engine::StepFrames(1);
  p->OnclickTutorial();
  EXPECT_TRUE(p->gameObject()->IsDestroying());
  GameManager::tutorialNoSave = 17;  // a row that would run, were the pointer still there
  calls.clear();
  p->OnclickTutorial();
  EXPECT_TRUE(calls.empty());
}

TEST_F(TutorialRows, ADamagedStageIsReadAsFinished) {
  // Values from the gaps between the known stages, 7 to 9 and 13 to 19, and from outside the range
  // on both sides.
  for (int saved : {7, 8, 9, 13, 19, -1, 21, 25}) {
    SCOPED_TRACE(saved);
    // A new capture for each value, so each one has to log its own error and cannot pass on an
    // earlier line.
    LogCapture log;
    GameManager::tutorial = saved;
    GameManager::tutorialNoSave = 0;
    EXPECT_EQ(TutorialSteps::ReadStage(), TutorialSteps::kFinished);
    // The repair is written back as well as returned, so later readers of the saved stage also see
    // a finished tutorial.
    EXPECT_EQ(GameManager::tutorial, TutorialSteps::kFinished);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names no step"));
  }
  // The stages that have rows, plus 20 for the end. These must come back unchanged.
  for (int kept : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 20}) {
    GameManager::tutorial = kept;
    EXPECT_EQ(TutorialSteps::ReadStage(), kept);
  }
}

// [SECTION] The text box and the hand

TEST_F(TutorialTest, TheTextBoxGoesWhereItsDirectionSaysAndAnUnknownOneLeavesIt) {
  // The tables have to be loaded before any Get, since the expected strings are looked up and not
  // written out here.
  ASSERT_TRUE(Localization::LoadTablesOnce());
  const std::string summon = Localization::Get("Tutorial/Tutorial_Main_4");
  const std::string build = Localization::Get("Tutorial/Tutorial_7");
  struct Case {
    const char* direction;
    Vector2 at;
  };
  // At the screen's centre the fixed places stand, except the left one: it would lie over the
  // very point the hand shows, so the box stands left of it.
  const Case cases[] = {{"up", {0, 140}}, {"down", {0, -115}}, {"right", {190, 0}}, {"left", {-168, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    TutorialController* p = NewPointer();
    EXPECT_FALSE(p->uiTextTut->gameObject()->activeSelf()) << "off until a text is set";
    // The two setters draw on different sets of terms: SettextMain(…, 4) shows Tutorial_Main_4,
    // while Settext(…, 7) shows Tutorial_7.
    p->SettextMain(c.direction, 4);
    EXPECT_TRUE(p->uiTextTut->gameObject()->activeSelf());
    EXPECT_EQ(p->uiTextTut->anchoredPosition, c.at);
    EXPECT_EQ(p->textTutorial->text, summon);
    // An unknown direction sets the text and leaves the box where it was.
    p->Settext("sideways", 7);
    EXPECT_EQ(p->uiTextTut->anchoredPosition, c.at);
    EXPECT_EQ(p->textTutorial->text, build);
  }
  // The same rule on a pointer whose box has not been placed yet: the text box is switched on but
  // stays where the template put it.
  TutorialController* fresh = NewPointer();
  const Vector2 before = fresh->uiTextTut->anchoredPosition;
  fresh->SettextMain("", 4);
  EXPECT_TRUE(fresh->uiTextTut->gameObject()->activeSelf());
  EXPECT_EQ(fresh->uiTextTut->anchoredPosition, before);
}

// Where the fixed place would cover the pointed button or leave the screen, the box stands beside
// the button, whole on the screen: the asked side, else the opposite one, slid along it.
TEST_F(TutorialTest, TheTextBoxKeepsClearOfItsButtonAndInsideTheScreen) {
  ASSERT_TRUE(Localization::LoadTablesOnce());
  // The pointer stands on its button, so the expected place is measured from the button while the
  // button's own place is measured from the screen's centre.
  struct Case {
    const char* name;
    Vector2 at, size;       // the pointed button, from the screen centre
    const char* direction;
    Vector2 expected;       // the box's anchored position from the button
  };
  // The sums are half the button, a gap of 8, and half the box, which is 320 x 110. The tall
  // button gives 120 + 8 + 55 = 183 instead of the fixed 140, at which the box's lower edge would
  // lie at 85, below the button's top at 120. In the left corner the box is moved 128 to the
  // right, which puts its left edge at -600 + 128 - 160 = -632, still inside the screen.
  const Case cases[] = {
      // A tall button: "up" at 140 would cover its top; the box sits just above it.
      {"tall", {0, -100}, {220, 240}, "up", {0, 120 + 8 + 55}},
      // At the top edge "up" leaves the screen: the box goes below.
      {"top edge", {0, 320}, {120, 60}, "up", {0, -(30 + 8 + 55)}},
      // At the right edge "right" leaves the screen: the box goes left of the button.
      {"right edge", {560, 0}, {120, 60}, "right", {-(60 + 8 + 160), 0}},
      // Near the left edge "up" slides right to stay whole, at its height.
      {"left corner", {-600, 0}, {60, 60}, "up", {8 + 160 - 40, 140}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button* b = UiKit::TextButton(canvas, c.name, "", c.at, c.size, {});
    // Binds no screen, since only the placing of the box is examined and nothing is tapped.
    TutorialController* p = TutorialController::Point(Point(), b->gameObject(), TutorialController::Form::Overlay, -1, {});
    ASSERT_NE(p, nullptr);
    p->SettextMain(c.direction, 4);
    EXPECT_NEAR(p->uiTextTut->anchoredPosition.x, c.expected.x, 0.5f);
    EXPECT_NEAR(p->uiTextTut->anchoredPosition.y, c.expected.y, 0.5f);
    // Checks the same result in screen space, independently of the expected offsets: the box must
    // be whole on the screen and clear of the button's real rectangle.
    const Rect box = UI::ScreenRect(*p->uiTextTut.Get()), target = UI::ScreenRect(*b->GetComponent<RectTransform>());
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + box.width, Screen::width);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.height, Screen::height);
    // Being clear along one axis is enough, and rectangles that only touch count as apart.
    const bool apart = box.x >= target.x + target.width || target.x >= box.x + box.width ||
                       box.y >= target.y + target.height || target.y >= box.y + box.height;
    EXPECT_TRUE(apart);
    // Removed, with a frame to carry it out, so that the next case starts without this pointer on
    // the screen.
    Destroy(p->gameObject());
    Engine::StepFrames(1);
  }
}

// Every text a pointer can show, in both languages.
TEST_F(TutorialTest, EveryTutorialTextHasItsTermsInEnglishAndVietnamese) {
  ASSERT_TRUE(Localization::LoadTablesOnce());
  std::vector<std::string> terms;
  // Menu texts 0 to 15 and battle texts 0 to 10, which makes 27 terms for each language.
  for (int i = 0; i <= 15; ++i) terms.push_back(std::string(TutorialController::kTextPrefixMenu) + std::to_string(i));
  for (int i = 0; i <= 10; ++i) terms.push_back(std::string(TutorialController::kTextPrefixBattle) + std::to_string(i));
  for (const char* language : {"English", "Vietnamese"}) {
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    for (const std::string& term : terms) {
      EXPECT_TRUE(Localization::HasTerm(term)) << term;
      const std::string text = Localization::Get(term);
      EXPECT_FALSE(text.empty()) << language << " " << term;
      // A text equal to its own key would put the raw key in front of the player.
      EXPECT_NE(text, term) << language << " " << term;
    }
  }
  // Read while Vietnamese, the last language of the loop, is still set. The comparison after
  // switching shows that the two languages really hold different texts, and the switch also leaves
  // English in place for later tests.
  const std::string vietnamese = Localization::Get("Tutorial/Tutorial_Main_0");
  Localization::SetCurrentLanguage("English");
  EXPECT_NE(Localization::Get("Tutorial/Tutorial_Main_0"), vietnamese);
}

TEST_F(TutorialTest, TheHandLoopsToItsPointAndBackHalfASecondEachWay) {
  TutorialController* p = NewPointer();
  RectTransform* hand = p->hand.Get();
  ASSERT_NE(hand, nullptr);
  const Vector2 placed = hand->anchoredPosition;
  // If the hand started on its target, the loop would be no movement at all and the marks below
  // would prove nothing.
  ASSERT_NE(placed, TutorialController::kHandTo);
  Time::timeScale = 0;  // a paused battle: the hint still moves
  auto near = [](Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
  const Vector2 mid{(placed.x + TutorialController::kHandTo.x) / 2, (placed.y + TutorialController::kHandTo.y) / 2};
  struct Mark {
    // Counted from the start and not from the mark before.
    int frames;  // 50 ms frames from the pointer's first (its loop moves from that frame on)
    Vector2 at;
  };
  // At 0.05 s a frame, 10 frames are the half second to kHandTo and 20 bring the hand back to
  // where it was placed. Frames 5 and 15 catch it halfway in each direction, and 30 and 40 show
  // that the loop repeats.
  const Mark marks[] = {{5, mid}, {10, TutorialController::kHandTo}, {15, mid}, {20, placed}, {30, TutorialController::kHandTo},
                        {40, placed}};
  int done = 0;
  for (const Mark& m : marks) {
    // Steps only the difference to the last mark, as the frame counts are totals: 5, 5, 5, 5, 10,
    // 10.
    Engine::StepFrames(m.frames - done, 0.05f);
    done = m.frames;
    EXPECT_TRUE(near(hand->anchoredPosition, m.at))
        << "after " << m.frames << " frames: " << hand->anchoredPosition.x << "," << hand->anchoredPosition.y;
  }
  // The time scale is global, so it is set back for the tests that follow.
  Time::timeScale = 1;
}

TEST_F(TutorialTest, TheBattleBindingsClearTheBackgroundAndTakeATapAnywhere) {
  TutorialController* menu = NewPointer();
  menu->MainControllerTut(Screen<FakeHub>("Hub"));
  // A menu binding keeps the dark background and the ordinary tap size, which gives the battle
  // binding below something to differ from.
  EXPECT_GT(menu->bgChe->color.a, 0.3f);
  EXPECT_EQ(menu->tapTarget->sizeDelta, TutorialController::kTapSize);
  TutorialController* battle = NewPointer();
  battle->BattleTut(Screen<FakeBattle>("Battle"));
  EXPECT_EQ(battle->bgChe->color.a, 0);
  EXPECT_EQ(battle->tapTarget->sizeDelta, TutorialController::kBattleTapSize) << "a tap anywhere in battle";
  // The third binding clears the background like the battle's, and it too marks the pointer as
  // started, without which taps would be ignored.
  TutorialController* screen = NewPointer();
  screen->UIGamePlayTut(Screen<FakeHub>("UIGamePlay"));
  EXPECT_EQ(screen->bgChe->color.a, 0);
  EXPECT_TRUE(screen->isStart);
}

// [SECTION] The two forms of pointer

class TutorialForms : public TutorialTest {
 protected:
  // The button's own action counts into the caller's int through a raw pointer, so that variable
  // has to outlive the button.
  Button* NewButton(const char* name, int* own) {
    Button* b = UiKit::TextButton(canvas, name, "", {300, -200}, {180, 70}, [own] { ++*own; });
    return b;
  }
};

TEST_F(TutorialForms, TheListenerFormHoldsTheButtonsOwnActionBackAndGivesItBackAfterwards) {
  int own = 0;
  Button* button = NewButton("BtnSummon", &own);
  // The parent, the place among its siblings and the world position are noted first, because this
  // form moves the button under the pointer and has to restore all three.
  GameObject* home = canvas;
  const int index = button->transform().GetSiblingIndex();
  const Vector3 world = button->transform().position();
  GameManager::tutorial = 1;
  GameManager::tutorialNoSave = 7;  // whatever it was: the pointer stands on its own row
  FakeHub* hub = Screen<FakeHub>("Hub");
  TutorialController* p = TutorialController::Point(Point(), button->gameObject(), TutorialController::Form::Listener, 0,
                                                    [hub](TutorialController& c) { c.MainControllerTut(hub); });
  ASSERT_NE(p, nullptr);
  // Point sets the step to the number it was given, replacing the 7 from above, so the tap meets
  // the row for (1, 0).
  EXPECT_EQ(GameManager::tutorialNoSave, 0);
  EXPECT_EQ(button->transform().parent(), &p->transform());
  EXPECT_EQ(button->transform().GetSiblingIndex(), 1) << "above the dark background";
  EXPECT_EQ(p->bgChe->transform().GetSiblingIndex(), 0);
  // The real button takes the tap in this form, so it must stay interactable; the overlay form
  // switches it off instead.
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(p->transform().position(), world);

  // A double tap: the row once, the button's own action not at all.
  EXPECT_TRUE(button->Click());
  // Comes in the same frame, before the button's own action has been given back, so it may run
  // neither the row again nor that action.
  button->Click();
  EXPECT_EQ(own, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"Hub.BtnSummonComeBack", "Hub.OnclickSummon"}));
  EXPECT_EQ(GameManager::tutorialNoSave, 1);
  // The hub stand-in did not take its button back: the pointer puts it home before it goes.
  EXPECT_EQ(button->transform().parent(), &home->transform());
  EXPECT_EQ(button->transform().GetSiblingIndex(), index);
  EXPECT_EQ(button->transform().position(), world);
  // The removal takes effect with this frame, and only then does a click reach the button's own
  // action again.
  Engine::StepFrames(1);
  button->Click();
  EXPECT_EQ(own, 1) << "once the pointer is gone the button is the button again";
  // Still the two calls from the first tap: the later click no longer reaches the tutorial.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TutorialForms, TheOverlayFormTakesTheTapOnItsOwnTargetOnce) {
  int own = 0;
  Button* button = NewButton("Card", &own);
  GameManager::tutorial = 4;
  FakeList* list = Screen<FakeList>("List");
  TutorialController* p = TutorialController::Point(Point(), button->gameObject(), TutorialController::Form::Overlay, 1,
                                                    [list](TutorialController& c) { c.HeroTut(list); });
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GameManager::tutorialNoSave, 1);
  // The button stays where it is and is switched off, so a click on it is refused while the
  // pointer's own target lies over it.
  EXPECT_FALSE(button->interactable);
  EXPECT_FALSE(button->Click());
  RectTransform* tap = p->tapTarget.Get();
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->sizeDelta, button->GetComponent<RectTransform>()->sizeDelta) << "the tap target covers the button";
  // The last sibling is drawn on top and gets the tap before anything else in the pointer.
  EXPECT_EQ(tap->transform().GetSiblingIndex(), p->transform().childCount() - 1);
  Button* target = tap->GetComponent<Button>();
  EXPECT_TRUE(target->Click());
  target->Click();  // queued
  EXPECT_EQ(calls, (std::vector<std::string>{"List.OnclickWarrior", "List.BtnWarriorComeBack"}));
  // The row for (4, 1) ran once; a second run from the queued click would have gone on to (4, 2).
  EXPECT_EQ(GameManager::tutorialNoSave, 2);
  EXPECT_EQ(own, 0);
  Engine::StepFrames(1);
  // Once the pointer has gone, the button is switched on again and its own action works as before.
  EXPECT_TRUE(button->interactable);
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(own, 1);
}

TEST_F(TutorialForms, WithoutItsTemplateOrItsButtonThereIsNoPointerAndALogLine) {
  LogCapture log;
  // Without a button Point gives nullptr and logs an error, so callers have to expect a null
  // result.
  EXPECT_EQ(TutorialController::Point(Point(), nullptr, TutorialController::Form::Overlay, 1, {}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing"));
  int own = 0;
  Button* button = NewButton("Btn", &own);
  Templates::Remove(TutorialController::kTemplate);
  GameManager::tutorialNoSave = 6;
  EXPECT_EQ(TutorialController::Point(Point(), button->gameObject(), TutorialController::Form::Listener, 0, {}), nullptr);
  // The failure comes before the button is moved or its action held back, so the screen stays
  // usable without the pointer.
  EXPECT_EQ(button->transform().parent(), &canvas->transform());
  EXPECT_EQ(GameManager::tutorialNoSave, 6) << "no pointer, no step of its own";
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(own, 1);
}

}  // namespace
