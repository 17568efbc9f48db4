#pragma once
// Resource paths, scene and terms of the arena lobby and its pop-ups.
#include "menu/hub/HubPaths.h"
#include "state/cloud/CloudTemplates.h"

struct ArenaPaths {
  static constexpr const char* kSystemArena = HubPaths::kArena;  // "Main/systemArena", opened by the hub
  static constexpr const char* kSystemTopRank = "Main/systemTopRank";
  static constexpr const char* kSystemHistory = "Main/systemHistory";
  static constexpr const char* kBonusArena = "Main/bonusArena";
  static constexpr const char* kLoading = CloudTemplates::kLoadingOverlay;  // the waiting overlay
  static constexpr const char* kArenaScene = "Arena";                      // the battle, loaded directly
  static constexpr const char* kSystemWinArena = "UIGamePlay/systemWinArena";    // the match results
  static constexpr const char* kSystemLoseArena = "UIGamePlay/systemLoseArena";
};

struct ArenaTerms {
  static constexpr const char* kHaveError = "Notification/Notifice_HaveError";
  static constexpr const char* kBannerPVP = "Notification/Notifice_BannerPVP";
  static constexpr const char* kDontHaveTurn = "Notification/Notifice_DontHaveTurn";
  static constexpr const char* kEachTeamJoinBattle = "Notification/Notifice_EachTeamJoinBattle";
  static constexpr const char* kFullTeam = "Notification/Notifice_FullTeam";  // the team editor's
  static constexpr const char* kTeam = "UIText/AUI_Team";
  static constexpr const char* kCurrentSession = "UIText/AUI_CurrentSession";
};
