#pragma once
// Shared by the quest board, newbie and tavern tests: the hub test bed with the shipped tables, the
// real economy templates, the mission hub counting, and helpers to open a panel from the hub.
#include <filesystem>
#include <string>

#include "economy/AllMissionManager.h"
#include "economy/EconomyTemplates.h"
#include "economy/ads/AdsVideoController.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "state/tables/CSVReader.h"
#include "tests/menu/hub_support.h"

namespace questtest {

class QuestTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    LoadShippedTables();
    TitleStartup::AppendSystemMissions();
    EconomyTemplates::Register();
    gk::GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();
    gk::GameObject::Create("AdsVideoController")->AddComponent<AdsVideoController>();
    gk::Random::InitState(11);
    GameManager::key_stage = 30;
    gk::Engine::StepFrames(1);
  }
  void TearDown() override {
    AdsVideoController::ResetRequests();
    HubTest::TearDown();
  }

  // The hub, then `open` on it, then the slide-in; the panel's component or nullptr.
  template <class Panel>
  Panel* Open(void (MainController::*open)(), const char* path) {
    MainController* hub = hub_.Get() != nullptr ? hub_.Get() : Hub();
    if (hub == nullptr) return nullptr;
    (hub->*open)();
    gk::Engine::StepSeconds(0.6f);
    gk::GameObject* go = hub->OpenScreenAt(path);
    return go != nullptr ? go->GetComponent<Panel>() : nullptr;
  }
  static bool Active(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeInHierarchy(); }
  static std::string TextOf(const gk::Ref<gk::Text>& t) { return t.Get() != nullptr ? t->text : "<none>"; }
  static bool TextShown(const gk::Ref<gk::Text>& t) { return t.Get() != nullptr && t->gameObject()->activeSelf(); }
};

}  // namespace questtest
