/*
 * Gives the result dialog tests a common starting point and a few helpers. SetUp builds on the
 * battle fixture, boots an empty scene, then puts the tutorial, mode, VIP level and both talent
 * trees at neutral values, so a reward changes only through what a test unlocks afterwards. Tests
 * build a dialog from its template with Make and read its widgets through Shown and Text, which
 * accept empty references. SetUp may be called again inside a test to begin a new case.
 */
#pragma once
// The result dialogs over an empty scene: the real templates, scripted rolls, talents and VIP.
#include <string>
#include <vector>

#include "battle/BattlePaths.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/records/TalentInfo.h"
#include "state/records/VipInfo.h"
#include "platform/services/TestServices.h"
#include "tests/battle/battle_support.h"

namespace resultstest {

class ResultsTest : public battletest::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    gk::Engine::Boot("Start");
    gk::Engine::StepFrames(1);
    GameManager::tutorial = 20;
    GameManager::key_modeStage = 0;
    if (auto vip = DataController::GetInfoVip()) vip->levelVIP = 0;
    for (int tree = 0; tree < 2; ++tree)
      for (int id = 0; id <= 10; ++id)
        if (auto t = DataController::GetInfoTalentByType(tree, id)) t->isUnlock = 0;
  }
  static void Unlock(int tree, int id) {
    // The unlock lasts until the next SetUp, which locks ids 0 to 10 of trees 0 and 1 again, so a
    // test that repeats SetUp must unlock after it.
    auto t = DataController::GetInfoTalentByType(tree, id);
    ASSERT_NE(t, nullptr);
    t->isUnlock = 1;
  }
  template <class T>
  static T* Make(const char* path) {
    gk::GameObject* go = gk::Instantiate(path);
    // A missing template fails the test here, but a template without a T only yields null, so
    // callers check the result themselves.
    EXPECT_NE(go, nullptr);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
  }
  static bool Shown(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }
  static std::string Text(const gk::Ref<gk::Text>& t) { return t.Get() != nullptr ? t->text : "<none>"; }
};

}  // namespace resultstest
