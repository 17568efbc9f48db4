#pragma once
// The templates of the quest board and the newbie quests, with their rows; the folder's one
// registration. The rows are named after their mission ("Mission3", "Daily9", "Newbie0"), so a
// play script reaches a row's collect button by path.
// The screens' paths are the hub's (HubPaths).
#include "menu/hub/HubPaths.h"

struct QuestTemplates {
  static constexpr const char* kSystemQuest = HubPaths::kQuest;
  static constexpr const char* kSystemNewbieQuest = HubPaths::kNewbieQuest;
  static constexpr const char* kQuestMission = "Main/QuestMission";    // a system mission row
  static constexpr const char* kQuestDaily = "Main/QuestDailyMission";  // a daily mission row
  static void Register();
};
