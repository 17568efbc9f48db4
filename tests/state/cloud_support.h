#pragma once
// Shared by the cloud-save tests (state and web service): a played, valid progress and a way to
// compare whole progresses.
#include <string>

#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/TitleStartup.h"
#include "state/cloud/UserData.h"
#include "state/records/ItemController.h"

namespace cloudtest {

// The default records of a first start, then progress that generation g makes its own.
inline void SetPlayedProgress(int g) {
  ResetGameState();
  TitleStartup::CreateDefaultRecords();
  for (int id = 0; id < 3; ++id) DataController::ListMissionSystem.push_back(MissionMain::Create(id, g, 10 * g, 0));
  GameManager::totalGem = 1000 + g;
  GameManager::totalCoin = 50000 + g;
  GameManager::totalSoulStone = 70 + g;
  GameManager::totalKeySummon = 3 + g;
  GameManager::key_stage = 10 + g;
  GameManager::tutorial = 20;
  GameManager::nickName = "Nick " + std::to_string(g);
  GameManager::key_star[0] = 3;
  GameManager::key_star[5 + g] = 2;
  GameManager::toolGame[2] = 7 + g;
  GameManager::idHeroesBattleArena1[4] = g;
  GameManager::saveCashSpend = 4.99f * static_cast<float>(g);
  DataController::ListHeroInfo[g]->level = 5 + g;
  DataController::ListHeroInfo[g]->levelSkill = {3, 2, 1};
  DataController::ListDragonInfo[1]->isUnlock = 1;
  DataController::ListVipInfo[0]->pointVIP = 250 * g;
  DataController::ItemBags.push_back(ItemController::Create(g, 1, 2, 3, 4, -1, -1, 0, "Sword" + std::to_string(g), 1, 2, 3, 0));
  SaveGameController::FixTime();  // the stamps a launch gives
}

// The whole saved progress but the account identity, as text.
inline std::string Progress() { return UserData::CreateUserInfo().ToJson(); }

}  // namespace cloudtest
