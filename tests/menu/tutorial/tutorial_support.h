/*
 * Replaces the screens that a tutorial pointer drives with components that only write down which
 * method was called. The fixture registers the pointer template, builds pointers from it and puts
 * the fakes on fresh game objects, handing each one the address of the same log. Because they
 * share it, a test can check the order of calls across screens as well as within one. Step events
 * take a separate path: they are read back from the analytics test service, not from the log.
 */
#pragma once
// Shared by the tutorial controller's tests: the pointer template, and recording stand-ins for
// every screen a pointer binds, each writing "Screen.Call" (with its argument) into one log.
#include <string>
#include <vector>

#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialTemplates.h"
#include "platform/core/Scene.h"
#include "tests/state/popup_support.h"

namespace tutorialtest {

using Log = std::vector<std::string>;

class Recorder : public gk::Component {
 public:
  Log* log = nullptr;
  void Note(const std::string& call) const {
    // A fake that was not made through TutorialTest::Screen has no log, and its calls are dropped.
    if (log != nullptr) log->push_back(call);
  }
};

// Screen is only a label for the log text, not a type: GK_REC(Hub, OnclickFight) logs
// "Hub.OnclickFight". The override turns a changed interface signature into a compile error here.
#define GK_REC(Screen, Name) \
  void Name() override { Note(#Screen "." #Name); }
// The argument becomes part of the entry, so OnclickMap(3) on FakeMap logs "Map.OnclickMap(3)".
#define GK_REC1(Screen, Name) \
  void Name(int v) override { Note(#Screen "." #Name "(" + std::to_string(v) + ")"); }

class FakeHub : public Recorder, public TutorialHub {
 public:
  GK_REC(Hub, OnclickFight) GK_REC(Hub, OnclickSummon) GK_REC(Hub, OnclickHero) GK_REC(Hub, BtnSummonComeBack)
  GK_REC(Hub, BtnHeroComeBack)
};
class FakeSummon : public Recorder, public SummonTutorial {
 public:
  GK_REC(Summon, OnclickSummonHeroTut) GK_REC(Summon, OnclickSummonEquipmentTut)
  GK_REC(Summon, OnclickSummonMaterialTut) GK_REC(Summon, OnclickBackTut)
};
class FakeList : public Recorder, public TutorialHeroList {
 public:
  GK_REC(List, OnclickWarrior) GK_REC(List, BtnWarriorComeBack) GK_REC(List, OnclickBackTutorial)
};
class FakeDetail : public Recorder, public TutorialHeroDetail {
 public:
  GK_REC(Detail, OnclickShowLevelUp) GK_REC(Detail, OnclickLevelUp) GK_REC1(Detail, OnclickItems)
  GK_REC(Detail, OnclickEquipItemTutorial) GK_REC(Detail, OnclickSkillHero) GK_REC1(Detail, OnclickUpgradeSkill)
  GK_REC(Detail, OnClickClose) GK_REC1(Detail, BtnComeBack)
};
class FakeMap : public Recorder, public TutorialWorldMap {
 public:
  GK_REC1(Map, OnclickMap)
};
class FakeStage : public Recorder, public TutorialStageButton {
 public:
  GK_REC(Stage, OnclickMySelf) GK_REC(Stage, BtnComeBack)
};
class FakePanel : public Recorder, public TutorialStagePanel {
 public:
  GK_REC(Panel, OnclickBattle)
};
class FakeBattle : public Recorder, public TutorialBattleSteps {
 public:
  GK_REC(Battle, ShowGrid) GK_REC(Battle, OnclickStartWave) GK_REC(Battle, UpgradeSeen)
  GK_REC(Battle, ShowTutSpawnSword) GK_REC1(Battle, ConfirmSpawnSoldier) GK_REC(Battle, SpawnSword)
  GK_REC(Battle, ShowTutSpawnArcher) GK_REC(Battle, SpawnArcher) GK_REC(Battle, ShowTutSpawnWitch)
  GK_REC(Battle, SpawnWitch) GK_REC(Battle, ShowTutUpgradeArcher) GK_REC(Battle, ConfirmUpgradeSoldier)
  GK_REC(Battle, SpawnArcherUpgrade) GK_REC(Battle, RunNextWave) GK_REC(Battle, ReadyForTutHero)
  GK_REC(Battle, ShowTutSpawnHero) GK_REC(Battle, SwapHero) GK_REC(Battle, ConfirmSpawnHero) GK_REC(Battle, SpawnHero)
  GK_REC(Battle, ShowTutUpgradeSeen) GK_REC(Battle, ShowTutSpawnDefense) GK_REC(Battle, ConfirmSpawnDefense)
  GK_REC(Battle, SpawnDefense) GK_REC(Battle, ShowTutSpawnBuffHp) GK_REC(Battle, SpawnBuff)
  GK_REC(Battle, ShowTutUpgradePriest) GK_REC(Battle, SpawnBuffHpUpgrade)
};

#undef GK_REC
#undef GK_REC1

class TutorialTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    TutorialTemplates::Register();
    GameManager::isAvailableAnalytics = true;
  }
  // A pointer under the test canvas, not bound to anything yet.
  TutorialController* NewPointer() {
    gk::GameObject* go = gk::Instantiate(TutorialController::kTemplate, Point());
    // Null when the template could not be instantiated or carries no controller, so tests should
    // check the result.
    return go != nullptr ? go->GetComponent<TutorialController>() : nullptr;
  }
  template <class Fake>
  Fake* Screen(const char* name) {
    auto* f = gk::GameObject::Create(name)->AddComponent<Fake>();
    // A raw pointer into the fixture: a fake must not be called once the test object is gone.
    f->log = &calls;
    return f;
  }
  // The step ids sent so far, in order.
  std::vector<int> StepIds() const {
    std::vector<int> ids;
    for (const auto& e : services.analytics->events)
      if (e.name == TutorialController::kEvent && !e.parameters.empty() && e.parameters[0].name == "step_id")
        ids.push_back(static_cast<int>(e.parameters[0].intValue()));
    return ids;
  }
  // Counts an object as gone as soon as its destruction is pending, so a test need not step a
  // frame first.
  static bool Gone(const gk::Ref<gk::GameObject>& go) { return go.Get() == nullptr || go->IsDestroying(); }
  Log calls;
};

}  // namespace tutorialtest
