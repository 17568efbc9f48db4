#pragma once
// The arena lobby ("Main/systemArena"), opened by the hub: the player's three teams, nickname and
// avatar, energy, points, rank and the season countdown. It uploads the player's snapshot when it
// opens with three complete teams (else it opens the team view first), then asks for the season;
// Battle spends an energy (or a watched "arena_turn" video) on a competitor and loads the scene
// "Arena"; Ranking, History and the season reward open their pop-ups (SystemTopRank, SystemHistory,
// BonusArena).
//
// Every exchange with the service (ArenaService) runs as a routine of the lobby and dies with it;
// its reply is then dropped. Each kind of request has its own waiting overlay under pointParent and
// runs at most once at a time: a second tap while one is pending does nothing, so a double tap on
// Battle loads one competitor and counts one battle.
//
// Failures: a failed upload closes the lobby with the error toast, an upload answered "null" or
// empty closes it silently, a barred player's upload closes it with the bar toast (the hub then
// refuses the arena until the game restarts); a failed competitor request closes it with the error
// toast; every other failure shows the error toast and leaves the lobby as it was.
#include <array>
#include <string>
#include <vector>

#include "arena/service/ArenaRecords.h"
#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class SystemArena : public VideoRequester, public HubScreen {
 public:
  // The kinds of request, each with its own overlay slot.
  enum Request { kUpload = 0, kSeason, kCompetitor, kRanking, kHistory, kClaim, kRequestKinds };
  static constexpr int kMaxEnergy = 5;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kOutX = -1500.0f;
  static constexpr const char* kCountDown = "CountDown";

  // [SECTION] State
  std::string tavrikUrl;  // the service's base address, from the setting arenaUrl
  int numberEnergy = 0;
  int numberPoints = 0;
  int numberRank = 0;
  int oldRank = -1;        // last season's rank to claim; -1 none (or not known yet)
  float timeSession = 0;   // seconds left in the season
  bool isHaveTeam = true;  // false once the lobby opened with a team without heroes
  int countHrTeam1 = 0, countHrTeam2 = 0, countHrTeam3 = 0;

  // [SECTION] References (set by the template)
  std::array<gk::Ref<gk::Text>, 3> textTeam;
  gk::Ref<gk::Text> textEnergy, textRank, textPoints, textName, textTimeSession;
  gk::Ref<gk::GameObject> systemBattle;  // icons, energy and the battle buttons
  gk::Ref<gk::GameObject> systemMyTeam;  // the team view
  gk::Ref<gk::GameObject> btnWatchBattle;
  std::vector<gk::Ref<gk::Image>> imgHeroesTeam1, imgHeroesTeam2, imgHeroesTeam3;
  gk::Ref<gk::Image> imgAvatar;
  gk::Ref<gk::RectTransform> board;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // [SECTION] Called from outside
  void WatchVideoSuccess() override;  // the "arena_turn" video was watched: a battle without energy
  bool CheckEnougnHeroInTeam() const;
  void SetImageTeam();
  void PostClaimReward();             // the season reward pop-up's Collect
  void CollectReward();               // the grant of a granted claim
  void Reward(int numberGem, int numberPVPCoin);

  // [SECTION] Buttons
  void OnclickMyTeam();
  void OnclickConfirmMyTeam();
  void OnclickBattle();
  void OnclickWatchAds();
  void OnclickBonus();
  void OnclickTopRank();
  void OnclickHistory();
  void OnclickClose();

  // [SECTION] Requests
  void SendmyRank();
  gk::Routine CreateUserDataArena(std::string userId, std::string userName, std::string userData, int isBlock);
  gk::Routine GetReward();
  gk::Routine GetCompetitorOnSever();
  gk::Routine GetRanking();
  gk::Routine GetHistory();
  gk::Routine PostReward();

  bool Pending(Request kind) const { return pending_[kind]; }
  gk::GameObject* Loading(Request kind) const;  // the overlay of that kind, or nullptr

 private:
  bool Begin(Request kind);  // false when that kind is pending already; else shows its overlay
  void End(Request kind);    // removes that kind's overlay
  void Close();
  void Toast(const std::string& term);
  gk::Transform* Point();
  void ShowTeamView(bool team);
  void SlideIn();
  void CountDown();
  void StartBattle();
  void SetTexts();

  std::array<gk::Ref<gk::GameObject>, kRequestKinds> loading_;
  std::array<bool, kRequestKinds> pending_{};
  bool leaving_ = false;  // the arena scene is loading
  bool closed_ = false;
  gk::Tween slide_;
};
