#pragma once
// The battle tutorial under test: a stand-in for the menu's overlay that makes, per tap, the calls
// the first-run tutorial makes in the three tutorial battles, and a battle scene opened in a chosen
// tutorial phase.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/tutorial/TutorialGamePlay.h"
#include "battle/tutorial/TutorialOverlay.h"
#include "battle/tutorial/TutorialPaths.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/TestServices.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle/battle_support.h"

namespace tutorialtest {

// The overlay's face as the first-run tutorial implements it, reduced to the battle rows: each
// armed tap advances the step, makes the row's calls on the bound battle tutorial, logs the row's
// analytics id and, on the rows that end an act, destroys the overlay.
class StandInOverlay : public gk::Component, public TutorialOverlay {
 public:
  gk::Ref<TutorialGamePlay> tutorial;
  bool isStart = false;
  bool backgroundClear = false;
  std::vector<std::pair<std::string, int>> texts;  // every Settext, in order
  int taps = 0;                                    // armed taps that ran a row

  void TutorialGamePlayTut(TutorialGamePlay* t) override {
    tutorial = t;
    isStart = true;
    backgroundClear = true;
  }
  void Settext(const std::string& direction, int idText) override { texts.emplace_back(direction, idText); }

  void OnclickTutorial() override {
    TutorialGamePlay* t = tutorial.Get();
    if (!isStart || t == nullptr) return;
    UIGamePlayController* ui = t->UIGamePlay.Get();
    int& phase = GameManager::tutorial;
    int& step = GameManager::tutorialNoSave;
    int analytics = -1;
    bool destroyed = false;
    auto next = [&](int n) { step = n; };
    if (phase == 0) {
      switch (step) {
        case 4: next(5); ui->ShowGrid(); analytics = 3; break;
        case 5: next(6); t->ShowTutSpawnSword(); break;
        case 6: next(7); t->ConfirmSpawnSoldier(0); break;
        case 7: next(8); t->SpawnSword(); analytics = 4; break;
        case 8: next(9); ui->ShowGrid(); break;
        case 9: next(10); t->ShowTutSpawnArcher(); break;
        case 10: next(11); t->ConfirmSpawnSoldier(1); break;
        case 11: next(12); t->SpawnArcher(); analytics = 5; break;
        case 12: next(13); ui->ShowGrid(); break;
        case 13: next(14); t->ShowTutSpawnWitch(); break;
        case 14: next(15); t->ConfirmSpawnSoldier(2); break;
        case 15: next(16); t->SpawnWitch(); analytics = 6; break;
        case 16: next(17); ui->OnclickStartWave(); analytics = 7; destroyed = true; break;
        case 17: next(18); t->ShowTutUpgradeArcher(); break;
        case 18: next(19); t->ConfirmUpgradeSoldier(); break;
        case 19: next(20); t->SpawnArcherUpgrade(); analytics = 8; destroyed = true; break;
        case 20: next(21); t->RunNextWave(); analytics = 10; destroyed = true; break;
        case 21: next(22); t->RunNextWave(); t->ReadyForTutHero(); analytics = 11; destroyed = true; break;
        case 22: next(23); ui->ShowGrid(); break;
        case 23: next(24); t->ShowTutSpawnHero(); break;
        case 24: next(25); t->SwapHero(); break;
        case 25: next(26); t->ConfirmSpawnHero(); break;
        case 26:
          next(0);
          phase = 1;
          GameManager::isStop = false;
          t->SpawnHero();
          analytics = 12;
          destroyed = true;
          break;
        default: return;
      }
    } else if (phase == 11) {
      switch (step) {
        case 1: next(2); t->ShowTutUpgradeSeen(); break;
        case 2: next(3); t->ConfirmUpgradeSoldier(); break;
        case 3: phase = 12; GameManager::isStop = false; next(0); ui->UpgradeSeen(); destroyed = true; break;
        default: return;
      }
    } else if (phase == 12) {
      switch (step) {
        case 0: next(1); ui->ShowGrid(); break;
        case 1: next(2); t->ShowTutSpawnDefense(); break;
        case 2: next(3); t->ConfirmSpawnDefense(2); break;
        case 3: next(4); t->SpawnDefense(); analytics = 4; break;
        case 4: next(5); ui->ShowGrid(); break;
        case 5: next(6); t->ShowTutSpawnBuffHp(); break;
        case 6: next(7); t->ConfirmSpawnSoldier(3); break;
        case 7: next(8); t->SpawnBuff(); break;
        case 8: next(9); t->ShowTutUpgradePriest(); break;
        case 9: phase = 20; next(0); GameManager::isStop = false; t->SpawnBuffHpUpgrade(); destroyed = true; break;
        default: return;
      }
    } else {
      return;
    }
    ++taps;
    if (analytics >= 0) GameManager::LogTutorialComplete(analytics);
    if (destroyed) gk::Destroy(gameObject());
  }
};

inline void RegisterStandInOverlay() {
  gk::Templates::Replace(TutorialOverlay::kTemplate, [](gk::GameObject& root) {
    gk::EnsureRect(&root)->SetSizeDelta({200, 200});
    root.AddComponent<StandInOverlay>();
  });
}

class TutorialTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    RegisterStandInOverlay();
    GameManager::isAvailableAnalytics = true;
    GameManager::tipGame.assign(GameManager::tipGame.size(), 0);  // a first run: no tip seen yet
  }

  // Opens a stage's battle in a tutorial phase and runs its first frames.
  TutorialGamePlay* OpenPhase(int stage, int phase, int step = 0) {
    GameManager::tutorial = phase;
    GameManager::tutorialNoSave = step;
    ui = Open(stage);
    tut = gk::FindObjectOfType<TutorialGamePlay>();
    return tut;
  }

  StandInOverlay* Overlay() const {
    gk::GameObject* go = tut != nullptr ? tut->tu.Get() : nullptr;
    return go != nullptr && !go->IsDestroying() ? go->GetComponent<StandInOverlay>() : nullptr;
  }

  // One tap on the live overlay, then a frame (so a destroyed overlay is gone).
  void Tap() {
    StandInOverlay* o = Overlay();
    ASSERT_NE(o, nullptr) << "no live overlay at step " << GameManager::tutorialNoSave;
    o->OnclickTutorial();
    gk::Engine::StepFrames(1);
  }

  // The step ids of the "tutorial_complete" events sent so far.
  std::vector<int> StepIds() const {
    std::vector<int> ids;
    for (const auto& e : services.analytics->events)
      if (e.name == "tutorial_complete")
        for (const auto& p : e.parameters)
          if (p.name == "step_id") ids.push_back(static_cast<int>(p.intValue()));
    return ids;
  }

  // Steps fixed frames until `done` holds or `seconds` of game time pass; true when it held.
  template <class F>
  bool StepUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) gk::Engine::StepFrames(1);
    return done();
  }

  // The tips and story created under the tutorial's anchor, by template name.
  gk::GameObject* Tip(const std::string& name) const {
    gk::GameObject* high = tut != nullptr ? tut->pointHigh.Get() : nullptr;
    if (high == nullptr) return nullptr;
    for (int i = 0; i < high->transform().childCount(); ++i) {
      gk::GameObject* child = high->transform().GetChild(i)->gameObject();
      if (child->name == tutorial_paths::TipPath(name) || child->name == name) return child->IsDestroying() ? nullptr : child;
    }
    return nullptr;
  }

  // Where the overlay shows a world point: its screen position, the overlay living on a screen canvas.
  static gk::Vector3 OnScreen(gk::Vector3 world) {
    gk::Vector3 s = gk::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y, 0};
  }

  // Heroes join the layer "Heroes" a moment after they are placed; the queries find them then.
  static void Settle() { gk::Engine::StepSeconds(0.3f); }

  HeroesController* HeroOn(const gk::Ref<gk::GameObject>& point) const { return tut->HeroAt(point); }

  UIGamePlayController* ui = nullptr;
  TutorialGamePlay* tut = nullptr;
};

}  // namespace tutorialtest
