#pragma once
// The templates of the quest board and the newbie quests, with their rows; the folder's one
// registration. The rows are named after their mission ("Mission3", "Daily9", "Newbie0"), so a
// play script reaches a row's collect button by path.
// The paths are the ones the hub opens (HubPaths); a test holds them equal.

struct QuestTemplates {
  static constexpr const char* kSystemQuest = "Main/systemQuest";
  static constexpr const char* kSystemNewbieQuest = "Main/systemNewbieQuest";
  static constexpr const char* kQuestMission = "Main/QuestMission";    // a system mission row
  static constexpr const char* kQuestDaily = "Main/QuestDailyMission";  // a daily mission row
  static void Register();
};
