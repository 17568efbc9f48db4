#pragma once
// The arena's exchanges with the game web service: how each request is written and how each reply
// is read. The lobby (arena/lobby) runs them as routines; the result screen uses the same client.
//
//   upload       POST <base>InitPvPData.php                form userID, userName, userData, isBlock
//   season       GET  <base>PvPRewardInfo.php?userID=<id>
//   competitor   GET  <base>PVPCompetitor.php?userID=<id>
//   ranking      GET  <base>PVPRanking.php?getTopRank
//   history      GET  <base>PVPHistory.php?userID=<id>
//   claim        GET  <base>PVPClaimReward.php?userID=<id>
//   result       POST <base>PVPResult.php?userID=<id>      form victory
//
// <id> is URL-encoded. GET requests carry "Cache-Control: max-age=0, no-cache, no-store" and
// "Pragma: no-cache"; POST requests carry only their form, fields in the order above. Every request
// that names the account also carries the sign-in's "Authorization: Bearer <token>" (when there is
// a token); the ranking names nobody and carries none.
#include <optional>
#include <string>

#include "arena/service/ArenaRecords.h"
#include "platform/net/Http.h"
#include "state/records/GetDataEnemiesArenaServer.h"

class ArenaService {
 public:
  ArenaService() = delete;

  static constexpr const char* kSetting = "arenaUrl";
  static constexpr const char* kUpload = "InitPvPData.php";
  static constexpr const char* kSeason = "PvPRewardInfo.php?userID=";
  static constexpr const char* kCompetitor = "PVPCompetitor.php?userID=";
  static constexpr const char* kRanking = "PVPRanking.php?getTopRank";
  static constexpr const char* kHistory = "PVPHistory.php?userID=";
  static constexpr const char* kClaim = "PVPClaimReward.php?userID=";
  static constexpr const char* kResult = "PVPResult.php?userID=";

  // The base address from the setting arenaUrl, with a trailing '/'.
  static std::string BaseUrl();

  // [SECTION] Requests
  static gk::HttpRequestParams Upload(const std::string& base, const std::string& userID, const std::string& userName,
                                      const std::string& userData, int isBlock);
  static gk::HttpRequestParams Season(const std::string& base, const std::string& userID);
  static gk::HttpRequestParams Competitor(const std::string& base, const std::string& userID);
  static gk::HttpRequestParams Ranking(const std::string& base);
  static gk::HttpRequestParams History(const std::string& base, const std::string& userID);
  static gk::HttpRequestParams Claim(const std::string& base, const std::string& userID);
  static gk::HttpRequestParams Result(const std::string& base, const std::string& userID, int victory);

  // [SECTION] Replies
  // Failed: the request could not be completed or the service answered with an error status.
  // Nothing: a special reply ("null", "false" or the empty text, as the request allows).
  // Unreadable: a text that is not the record (logged with its start). Record: read.
  enum class Outcome { Failed, Nothing, Unreadable, Record };
  template <class T>
  struct Reply {
    Outcome outcome = Outcome::Failed;
    std::optional<T> record;
  };
  static Reply<GetDataArenaServer> ReadUpload(const gk::HttpRequest& request);
  static Reply<GetRewardAndTimeArena> ReadSeason(const gk::HttpRequest& request);
  // A competitor record is checked and clamped (ArenaSnapshot::Sanitize); one that cannot be fought
  // against is Unreadable.
  static Reply<GetDataEnemiesArenaServer> ReadCompetitor(const gk::HttpRequest& request);
  static Reply<TopRanking> ReadRanking(const gk::HttpRequest& request);
  static Reply<TopHistoryArena> ReadHistory(const gk::HttpRequest& request);
  // The claim's reply: the integer it grants with (0 or more), or none (empty, negative, not a
  // whole number, or failed: then *failed).
  static std::optional<int> ReadClaim(const gk::HttpRequest& request, bool* failed = nullptr);
  // The result's point change, a decimal number with its fraction cut off toward zero (7.8 -> 7,
  // -7.8 -> -7), or none (failed, empty or not a number).
  static std::optional<int> ReadResult(const gk::HttpRequest& request);

  // [SECTION] The season
  // Whole seconds from currentTime to endTime (days, hours, minutes and seconds of the difference,
  // each truncated; negative when the end has passed); none when either text does not parse.
  static std::optional<long long> SeasonSeconds(const GetRewardAndTimeArena& season);
  // "hhh:mm:ss" of the seconds left, hours at least three digits: 90061 -> "025:01:00".
  static std::string SeasonClock(float timeSession);

  // The first 80 bytes of a reply for a log line, control characters shown as '?'.
  static std::string ReplyExcerpt(const std::string& text);

 private:
  // `nothing`: the special text of the request besides the empty one ("null" or "false").
  template <class T>
  static Reply<T> Read(const gk::HttpRequest& request, const char* nothing, const char* what);
};
