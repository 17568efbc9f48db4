// The first run's three pointed summons and the pointed back button, with a stand-in pointer that
// runs the tutorial controller's summon rows.
#include <gtest/gtest.h>

#include "tests/economy/summon/summon_support.h"

using namespace gk;
using summontest::SummonTest;

namespace {

// The pointer template "Tutorial" as the tutorial controller will build it, reduced to its summon
// rows: (1, 1), (2, 1), (3, 1) and (4, 10).
class PointerDouble : public Component, public SummonTutorialPointer {
 public:
  SummonTutorial* screen = nullptr;
  std::string direction;
  int idText = -1;
  void SummonTut(SummonTutorial* s) override { screen = s; }
  void SettextMain(const std::string& d, int id) override {
    direction = d;
    idText = id;
  }
  void OnclickTutorial() {
    if (screen == nullptr) return;
    const int t = GameManager::tutorial, step = GameManager::tutorialNoSave;
    if (t == 1 && step == 1) {
      GameManager::tutorial = 2;
      screen->OnclickSummonHeroTut();
    } else if (t == 2 && step == 1) {
      GameManager::tutorial = 3;
      screen->OnclickSummonEquipmentTut();
    } else if (t == 3 && step == 1) {
      GameManager::tutorial = 4;
      GameManager::tutorialNoSave = 10;
      screen->OnclickSummonMaterialTut();
    } else if (t == 4 && step == 10) {
      GameManager::tutorialNoSave = 0;
      screen->OnclickBackTut();
    } else {
      return;
    }
    Destroy(gameObject());
  }
};

class SummonTutorialRun : public SummonTest {
 protected:
  void SetUp() override {
    SummonTest::SetUp();
    Templates::Register(SummonTutorialPointer::kTemplate, [](GameObject& root) {
      root.layer = 5;
      EnsureRect(&root)->sizeDelta = {200, 200};
      UiKit::Panel(&root, "Dark", {0, 0}, {4000, 4000}, Color(0, 0, 0, 0.5f));
      UiKit::Node(&root, "Hand", {24, -30}, {60, 60});
      root.AddComponent<PointerDouble>();
    });
  }
  static PointerDouble* Pointer() {
    auto all = FindObjectsOfType<PointerDouble>();
    std::erase_if(all, [](PointerDouble* p) { return p->gameObject()->IsDestroying(); });
    return all.size() == 1 ? all[0] : nullptr;
  }
  // The pointed button sits in the pointer at index 1 and takes no tap of its own.
  static void ExpectPointedAt(PointerDouble* p, GameObject* button, const char* direction, int idText) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(button->transform().parent(), &p->transform());
    EXPECT_EQ(button->transform().GetSiblingIndex(), 1);
    EXPECT_FALSE(button->GetComponent<Button>()->interactable);
    EXPECT_EQ(p->direction, direction);
    EXPECT_EQ(p->idText, idText);
  }
  void Summon(PointerDouble* p) {
    p->OnclickTutorial();
    Engine::StepFrames(1);
  }
};

TEST_F(SummonTutorialRun, AFirstRunSummonsOneOfEachKindFreeThenLeavesByThePointedBack) {
  GameManager::tutorial = 1;
  GameManager::totalKeySummon = 0;
  GameManager::totalCoin = 0;
  MainController* hub = Hub();
  ASSERT_NE(hub, nullptr);
  GameManager::tutorialNoSave = 1;  // the hub's row (1, 0) set it and opened the screen
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  Ref<GameObject> heroButton = s->btnSummonHeroOne;
  // Its place in the template, before the pointer took it.
  GameObject* home = s->board->transform().Find("ColumnHero")->gameObject();
  const int index = 2;
  const Vector2 at{0, -80};
  ExpectPointedAt(Pointer(), heroButton.Get(), "left", 5);
  s->ProgressTutorial();
  EXPECT_NE(Pointer(), nullptr) << "still exactly one pointer";

  // (1, 1): a hero card for nothing; the button goes back where it was.
  const std::vector<int> classBefore = GameManager::materialClass;
  Summon(Pointer());
  EXPECT_EQ(GameManager::tutorial, 2);
  InfoSummon* p = Panel(s);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isTutorial);
  EXPECT_EQ(p->numberSummon, 1);
  EXPECT_EQ(heroButton->transform().parent()->gameObject(), home);
  EXPECT_EQ(heroButton->transform().GetSiblingIndex(), index);
  EXPECT_EQ(heroButton->GetComponent<RectTransform>()->anchoredPosition, at);
  ASSERT_TRUE(RunReveal(p));
  EXPECT_FALSE(Shown(p->continueSummon)) << "during the tutorial the panel only closes";
  EXPECT_EQ(Pointer(), nullptr);
  p->OnclickCancel();
  Engine::StepFrames(1);

  // (2, 1): the equipment card of the tutorial.
  ExpectPointedAt(Pointer(), s->btnSummonEquipmentOne.Get(), "right", 6);
  Summon(Pointer());
  p = Panel(s);
  ASSERT_NE(p, nullptr);
  if (p->arrType[0] != 3) {
    ASSERT_EQ(DataController::ItemBags.size(), 1u);
    const auto& item = *DataController::ItemBags[0];
    EXPECT_EQ(item.type, 0);
    EXPECT_EQ(item.classInType, 0);
    EXPECT_EQ(item.colour, 1);
  }
  ASSERT_TRUE(RunReveal(p));
  p->OnclickCancel();
  Engine::StepFrames(1);

  // (3, 1): a class material 0, and the step that leads to the back button.
  ExpectPointedAt(Pointer(), s->btnSummonMaterialOne.Get(), "right", 7);
  Summon(Pointer());
  EXPECT_EQ(GameManager::tutorial, 4);
  EXPECT_EQ(GameManager::tutorialNoSave, 10);
  EXPECT_EQ(GameManager::materialClass[0], classBefore[0] + 1);
  p = Panel(s);
  ASSERT_TRUE(RunReveal(p));
  p->OnclickCancel();
  Engine::StepFrames(1);

  // (4, 10): back at once, without the slide; the hub takes the tutorial on.
  PointerDouble* back = Pointer();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(s->btnBack->transform().parent(), &back->transform());
  EXPECT_EQ(back->idText, -1) << "no hint on the back button";
  Ref<GameObject> screen(s->gameObject());
  Summon(back);
  EXPECT_FALSE(screen);
  EXPECT_EQ(hub->OpenScreenAt(HubPaths::kSummon), nullptr);
  EXPECT_EQ(GameManager::tutorialNoSave, 0);
  EXPECT_EQ(GameManager::totalKeySummon, 0);
  EXPECT_EQ(GameManager::totalCoin, 0);
  EXPECT_TRUE(missions.empty()) << "tutorial summons raise no mission key";
}

TEST_F(SummonTutorialRun, WithoutThePointerTemplateTheScreenWorksAsUsual) {
  Templates::Clear();
  StateTemplates::Register();
  SummonTemplates::Register();
  HeroTemplates::Register();
  LogCapture log;
  GameManager::tutorial = 1;
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not part of this build yet"));
  EXPECT_TRUE(s->btnSummonHeroOne->GetComponent<Button>()->interactable);
  EXPECT_TRUE(s->btnSummonHeroOne->GetComponent<Button>()->Click());
  EXPECT_NE(Panel(s), nullptr);
}

}  // namespace
