#pragma once
// The arena endpoints, relative to the base path (replies are JSON records unless told):
//   POST InitPvPData.php              form userID, userName, userData (snapshot), isBlock: stores the
//                                     snapshot, answers the player's record (GetDataArenaServer)
//   GET  PvPRewardInfo.php?userID=    the season: currentRank, oldRank, currentTime, endTime; "null"
//                                     for an unknown player
//   GET  PVPCompetitor.php?userID=    issues a competitor (one energy): userID, userName, userData,
//                                     points; "null" when there is none
//   GET  PVPRanking.php?getTopRank    the top 50: {"topRanking":[...]} (no account needed)
//   GET  PVPHistory.php?userID=       the last 20 battles, oldest first: {"topHistoryArena":[...]}
//   GET  PVPClaimReward.php?userID=   last season's rank once (an integer, 1 or more), else "-1"
//   POST PVPResult.php?userID=        form victory (1 or 0): the player's point change, as text
//   POST InitPvPBot.php               form userID, userName, userData, isBlock, points, with
//                                     "Authorization: Bearer <admin key>": registers a bot; only
//                                     served when the service has an admin key
// Every request naming an account needs that account's identity token. The rules are in README.md
// ("The arena service").
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>

#include "webservice/service/ArenaStore.h"
#include "webservice/service/WebService.h"

namespace gkservice {

constexpr int kArenaStartPoints = 1000;
constexpr int kArenaDailyEnergy = 5;
constexpr int kArenaEloK = 32;
constexpr int kArenaNearest = 10;
constexpr int kArenaHistoryLength = 20;
constexpr int kArenaTopLength = 50;

// The point change of a player with `own` points after a match against `other`: K times the score
// less the expected score, rounded; a win gives at least +1, a loss at most 0.
int ArenaEloChange(int own, int other, bool won);

class ArenaRoutes final : public RouteGroup {
 public:
  bool Mount(Routes& routes, ServiceContext& context, std::string* error) override;

 private:
  std::unique_ptr<ArenaStore> store_;
  std::mt19937 random_{std::random_device{}()};  // drawn from only inside a store transaction
};

}  // namespace gkservice
