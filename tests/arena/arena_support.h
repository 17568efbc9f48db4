/*
 * Builds the server replies and the surroundings the arena tests share. The reply builders fill
 * the game's own record types and serialise them with ArenaRecords::Write, so a test writes no
 * JSON by hand. A test scripts its replies on `fake`, opens the lobby through the hub and steps
 * frames to let requests and replies move. Snapshot copies DataController's lists and Me reads
 * GameManager's identity at the moment of the call, so both must be filled beforehand.
 */
#pragma once
// Shared by the arena tests: the hub test bed with the arena templates, the shipped tables, a
// scripted HTTP transport standing in for the arena service, the advertisement gateway, a signed-in
// player at stage 30 with three complete teams, the "MissionArena" events heard on the bus and the
// scenes asked for.
#include <filesystem>
#include <string>
#include <vector>

#include "arena/ArenaTemplates.h"
#include "arena/lobby/ArenaPaths.h"
#include "arena/lobby/SystemArena.h"
#include "arena/service/ArenaRecords.h"
#include "arena/service/ArenaService.h"
#include "economy/ads/AdsVideoController.h"
#include "platform/core/Paths.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/Settings.h"
#include "state/DataController.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/tables/CSVReader.h"
#include "tests/menu/hub_support.h"

namespace arenatest {

using Reply = gk::FakeHttpTransport::Reply;
using gk::FakeHttpTransport;

// Ends in a slash because an endpoint's file name follows it directly in the request address.
inline constexpr const char* kBase = "http://arena.test/Vantorel/";

// A snapshot with one hero a team (ids 0, 25 and 12) and the default records.
inline UserArenaData Snapshot(const std::string& nickName = "Lan", int avatar = 3) {
  UserArenaData d;
  d.avatar = avatar;
  d.idDragonBattle = 1;
  d.nickName = nickName;
  // A team is nine slots: the index is the place, the value a hero id, and -1 an empty slot.
  d.idHeroesBattleArena1 = {0, -1, -1, -1, -1, -1, -1, -1, -1};
  d.idHeroesBattleArena2 = {-1, 25, -1, -1, -1, -1, -1, -1, -1};
  d.idHeroesBattleArena3 = {-1, -1, 12, -1, -1, -1, -1, -1, -1};
  // Copies each record into a new object; sharing the pointers would let a change to the snapshot
  // alter the player's own heroes.
  for (const auto& h : DataController::ListHeroInfo) d.ListHeroInfo.push_back(std::make_shared<HeroInfo>(*h));
  for (const auto& g : DataController::ListDragonInfo) d.ListDragonInfo.push_back(std::make_shared<DragonInfo>(*g));
  return d;
}

inline std::string Me(int energy, int points, int rank, int isBlock = 0) {
  GetDataArenaServer r;
  r.userID = GameManager::userId;
  r.userName = GameManager::userName;
  r.energy = energy;
  r.points = points;
  r.currentRank = rank;
  r.isBlock = isBlock;
  return ArenaRecords::Write(r);
}

inline std::string Season(const std::string& now, const std::string& end, int oldRank = -1) {
  return ArenaRecords::Write(GetRewardAndTimeArena{.currentRank = 4, .oldRank = oldRank, .currentTime = now, .endTime = end});
}

inline std::string Competitor(const UserArenaData& d, int points = 1234) {
  // The account name stays "Rival" whatever nickname `d` carries, so a test can tell which of the
  // two a screen shows.
  GetDataEnemiesArenaServer r;
  r.userID = "rival";
  r.userName = "Rival";
  r.userData = d;
  r.points = points;
  return ArenaRecords::Write(r);
}

class ArenaTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    LoadShippedTables();
    ArenaTemplates::Register();
    fake = FakeHttpTransport::Install();
    gk::Settings::Override(ArenaService::kSetting, kBase);
    gk::GameObject::Create("AdsVideoController")->AddComponent<AdsVideoController>();
    GameManager::key_stage = 30;
    GameManager::isLogin = 3;
    // The space and the ampersand need escaping in a query or a form-encoded body, where a bare &
    // would start another field.
    GameManager::userId = "u 42&x";
    GameManager::userName = "Mai Lan";
    GameManager::avatar = 2;
    // No hero id stands in two teams: 3 and 7, then 24, then 25.
    GameManager::idHeroesBattleArena1 = {-1, -1, 3, -1, -1, -1, -1, 7, -1};
    GameManager::idHeroesBattleArena2 = {24, -1, -1, -1, -1, -1, -1, -1, -1};
    GameManager::idHeroesBattleArena3 = {-1, -1, -1, -1, 25, -1, -1, -1, -1};
    // Joins both payloads with a space: values that print as 3 and 1 are recorded as "3 1".
    EventManager::RegisterListener(EventKeys::kMissionArena, this, "record", [this](const EventParam& p) {
      missions.push_back(p.data.ToString() + " " + p.data2.ToString());
    });
    loadListener = gk::SceneManager::AddLoadRequestedListener([this](const std::string& n) { loads.push_back(n); });
  }
  // The load listener captures the fixture, so it must go before the fixture does. The overrides
  // and the transport are global and would otherwise reach the next test.
  void TearDown() override {
    gk::SceneManager::RemoveListener(loadListener);
    gk::Settings::ClearOverrides();
    gk::Http::SetTransport(nullptr);
    HubTest::TearDown();
  }

  // The hub, its arena button, and the lobby's first frames (its upload goes out).
  SystemArena* Open() {
    // Reuses a hub the test has already built, so calling this again presses the button on the
    // same one.
    MainController* hub = hub_.Get() != nullptr ? hub_.Get() : Hub();
    if (hub == nullptr) return nullptr;
    hub->OnclickArena();
    gk::Engine::StepFrames(1);
    return Lobby();
  }
  // Looks the screen up afresh on each call, and gives nullptr when the hub or the lobby is not
  // there.
  SystemArena* Lobby() const {
    MainController* hub = hub_.Get();
    gk::GameObject* go = hub != nullptr ? hub->OpenScreenAt(ArenaPaths::kSystemArena) : nullptr;
    return go != nullptr ? go->GetComponent<SystemArena>() : nullptr;
  }
  // A lobby whose upload was answered with `energy` and whose season request waits.
  SystemArena* Ready(int energy = 3) {
    // Scripted before Open, since the upload already goes out in the lobby's first frame.
    fake->Script(ArenaService::kUpload, FakeHttpTransport::Text(Me(energy, 1050, 17)));
    SystemArena* lobby = Open();
    Frames(2);
    return lobby;
  }
  static void Frames(int n = 2) { gk::Engine::StepFrames(n); }
  // The marker keeps a missing widget apart from one whose text is empty.
  static std::string Text(const gk::Ref<gk::Text>& t) { return t.Get() != nullptr ? t->text : "<none>"; }
  static bool Active(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeInHierarchy(); }
  int Sent(const std::string& fragment) const {
    int n = 0;
    // Matches part of the address, so an endpoint's name is enough, but a name contained in
    // another endpoint's counts both.
    for (const auto& r : fake->requests()) n += r.url.find(fragment) != std::string::npos ? 1 : 0;
    return n;
  }
  int Overlays() const {
    MainController* hub = hub_.Get();
    return hub != nullptr ? ChildrenNamed(hub->PointHigh(), "Loading") : 0;
  }

  FakeHttpTransport* fake = nullptr;
  std::vector<std::string> missions;
  std::vector<std::string> loads;
  int loadListener = 0;
};

}  // namespace arenatest
