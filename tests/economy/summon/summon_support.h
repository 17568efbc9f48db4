#pragma once
// Shared by the summon tests: the hub test bed with the summon and hero templates, a seeded random
// source, the mission keys heard on the bus, and helpers to open the screen and run a reveal.
#include <filesystem>
#include <string>
#include <vector>

#include "economy/summon/InfoSummon.h"
#include "economy/summon/SummonHero.h"
#include "economy/summon/SummonPaths.h"
#include "economy/summon/SummonTemplates.h"
#include "menu/heroes/HeroTemplates.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/tables/CSVReader.h"
#include "tests/menu/hub_support.h"

namespace summontest {

class SummonTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    LoadShippedTables();
    SummonTemplates::Register();
    HeroTemplates::Register();
    gk::Random::InitState(7);
    for (const char* key : {EventKeys::kMissionSystem, EventKeys::kMissionDaily, EventKeys::kMissionBattlePass,
                            EventKeys::kMissionPub}) {
      const std::string k = key;
      EventManager::RegisterListener(k, this, "record", [this, k](const EventParam& p) {
        missions.push_back(k + " " + p.data.ToString() + " " + p.data2.ToString());
      });
    }
  }

  // The hub, then its summon button, then the slide-in.
  SummonHero* OpenScreen() {
    MainController* hub = hub_.Get() != nullptr ? hub_.Get() : Hub();
    if (hub == nullptr) return nullptr;
    hub->OnclickSummon();
    gk::Engine::StepSeconds(0.6f);
    gk::GameObject* go = hub->OpenScreenAt(HubPaths::kSummon);
    return go != nullptr ? go->GetComponent<SummonHero>() : nullptr;
  }
  static InfoSummon* Panel(SummonHero* s) { return s != nullptr ? s->OpenPanel() : nullptr; }
  // Steps until the panel's end buttons show; false when they never do within 5 s.
  static bool RunReveal(InfoSummon* p) {
    gk::Ref<InfoSummon> ref(p);
    for (int i = 0; i < 600; ++i) {
      if (ref.Get() == nullptr) return false;
      if (gk::GameObject* b = ref->buttonAll.Get(); b != nullptr && b->activeSelf()) return true;
      gk::Engine::StepFrames(1);
    }
    return false;
  }
  static int Cards(const InfoSummon* p) {
    int n = 0;
    for (const auto& c : p->cardAnimSmall) n += c.Get() != nullptr ? 1 : 0;
    return n;
  }
  // A new player on the same definitions: defaults of every field and the default records.
  static void FreshPlayer() {
    ResetGameState();
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();
    GameManager::tutorial = 20;
  }
  static int Panels() { return static_cast<int>(gk::FindObjectsOfType<InfoSummon>().size()); }
  static void SetBagUsed(int items) {
    DataController::ItemBags.clear();
    for (int i = 0; i < items; ++i)
      DataController::ItemBags.push_back(ItemController::Create(i, 0, 0, 0, 0, -1, -1, i, "itemPic10000", 0, 0, 0, 0));
    GameManager::countListItem = items;
  }
  void TearDown() override {
    for (const char* key : {EventKeys::kMissionSystem, EventKeys::kMissionDaily, EventKeys::kMissionBattlePass,
                            EventKeys::kMissionPub})
      EventManager::RemoveListener(key, this, "record");
    HubTest::TearDown();
  }

  std::vector<std::string> missions;
};

}  // namespace summontest
