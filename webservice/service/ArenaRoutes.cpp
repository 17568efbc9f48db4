#include "webservice/service/ArenaRoutes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

#include "webservice/service/ArenaSnapshotCheck.h"
#include "webservice/service/CloudSaveRoutes.h"
#include "webservice/service/CloudStore.h"

namespace gkservice {

using Json = nlohmann::ordered_json;

int ArenaEloChange(int own, int other, bool won) {
  const double expected = 1.0 / (1.0 + std::pow(10.0, (other - own) / 400.0));
  const long change = std::lround(kArenaEloK * ((won ? 1.0 : 0.0) - expected));
  return static_cast<int>(won ? std::max(1L, change) : std::min(0L, change));
}

namespace {

constexpr int kMaxPoints = 1'000'000'000;
constexpr const char* kJson = "application/json; charset=utf-8";

// [SECTION] Small pieces

std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

void AnswerText(ServiceResponse& res, std::string text) {
  res.status = 200;
  res.body = std::move(text);
}
void AnswerJson(ServiceResponse& res, const Json& j) {
  res.status = 200;
  res.body = Dump(j);
  res.contentType = kJson;
}

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

int ClampPoints(long long points) { return static_cast<int>(std::clamp<long long>(points, 0, kMaxPoints)); }

// The avatar and nickname of a stored snapshot (checked when it was stored).
ArenaSnapshotFacts Face(const ArenaPlayer& p) {
  std::string why;
  return CheckArenaSnapshot(p.userData, &why).value_or(ArenaSnapshotFacts{});
}

Json SnapshotJson(const ArenaPlayer& p) {
  auto j = Json::parse(p.userData, nullptr, false);
  return j.is_object() ? j : Json::object();
}

bool SameSecret(const std::string& a, const std::string& b) {
  // Time independent of where they differ.
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
  return diff == 0;
}

// [SECTION] The rules

class Arena {
 public:
  Arena(ServiceContext& context, ArenaStore& store, std::mt19937& random)
      : context_(context), store_(store), random_(random) {}

  std::int64_t Now() const {
    const auto& o = context_.options;
    return (o.clock ? o.clock() : static_cast<std::int64_t>(std::time(nullptr))) + o.clockOffsetSeconds;
  }
  std::int64_t Today() const { return Now() / 86400; }
  std::int64_t SeasonLength() const { return std::max(1, context_.options.seasonSeconds); }

  // The store transaction of one request; a store failure is answered as an error.
  bool Run(ServiceResponse& res, const char* where, const std::function<bool(ArenaTransaction&)>& work) {
    std::string why;
    if (store_.Transact(work, &why)) return true;
    context_.Log(std::string("arena: ") + where + " failed in the store: " + why);
    AnswerError(res, where, "database: " + why, 500);
    return false;
  }

  // A number below n; instances' transactions run at once, so the generator is taken in turn.
  size_t Draw(size_t n) const {
    std::lock_guard lock(randomMutex_);
    return std::uniform_int_distribution<size_t>(0, n - 1)(random_);
  }

  // Energy comes back to the daily figure at the first request of each UTC day.
  void RefreshEnergy(ArenaPlayer& p) const {
    if (p.energyDay == Today()) return;
    p.energyDay = Today();
    p.energy = kArenaDailyEnergy;
  }

  // Ends every season that is over: each player's final rank becomes its oldRank (claimable once,
  // replacing an unclaimed older one) and its points move halfway back to the start figure.
  void RollSeason(ArenaTransaction& tx) const {
    const std::int64_t now = Now();
    const auto end = tx.SeasonEnd();
    if (!end) return tx.StartSeason(now + SeasonLength());
    if (now < *end) return;
    // Seasons missed while nobody asked: after a few halvings the points stand at the start figure
    // and the ranks no longer change, so at most a few are played out.
    const std::int64_t missed = (now - *end) / SeasonLength() + 1;
    // The season closes once: an instance that finds it closed by another leaves the points alone.
    if (!tx.AdvanceSeason(*end, *end + missed * SeasonLength())) return;
    for (std::int64_t s = 0; s < std::min<std::int64_t>(missed, 12); ++s) {
      const auto players = tx.AllByRank();
      int rank = 0;
      for (size_t i = 0; i < players.size(); ++i) {
        if (i == 0 || players[i].points != players[i - 1].points) rank = static_cast<int>(i) + 1;
        ArenaPlayer p = players[i];
        p.oldRank = rank;
        p.points = kArenaStartPoints + (p.points - kArenaStartPoints) / 2;
        tx.PutPlayer(p);
      }
    }
  }

  // Before a match of `id` is settled: its player and its opponent locked together, in the store's
  // order (a result and the opponent's competitor request take the same two rows).
  static void LockMatchPlayers(ArenaTransaction& tx, const std::string& id) {
    if (const auto open = tx.OpenMatch(id)) tx.LockPlayers({id, open->opponent});
    else tx.LockPlayers({id});
  }

  // The match's points for both sides and a history entry each; the player's change.
  int Settle(ArenaTransaction& tx, const ArenaMatch& match, bool won, bool reported) const {
    auto player = tx.Player(match.player);
    auto opponent = tx.Player(match.opponent);
    if (!player) throw ArenaStoreError("the match's player is gone");
    if (!opponent) {  // never deleted; kept sound all the same
      tx.CloseMatch(match.id, 0, reported);
      return 0;
    }
    int change = ArenaEloChange(player->points, opponent->points, won);
    // Never below 0: a loss takes at most what the loser has.
    if (change < 0) change = -std::min(-change, player->points);
    const int opponentChange = won ? -std::min(change, opponent->points) : -change;
    player->points = ClampPoints(static_cast<long long>(player->points) + change);
    opponent->points = ClampPoints(static_cast<long long>(opponent->points) + opponentChange);
    tx.PutPlayer(*player);
    tx.PutPlayer(*opponent);
    const auto playerFace = Face(*player);
    const auto opponentFace = Face(*opponent);
    const std::int64_t now = Now();
    tx.AddHistory(player->userID, {opponentFace.avatar, opponentFace.nickName, change, won ? 1 : 0}, now);
    tx.AddHistory(opponent->userID, {playerFace.avatar, playerFace.nickName, opponentChange, won ? 0 : 1}, now);
    tx.CloseMatch(match.id, change, reported);
    return change;
  }

  Json PlayerRecord(ArenaTransaction& tx, const ArenaPlayer& p, bool wholeSnapshot) const {
    Json data = SnapshotJson(p);
    if (!wholeSnapshot) {
      // Ranking rows show a name and a picture: the rest of every player's team stays at home.
      Json face = Json::object();
      for (const char* key : {"avatar", "nickName"})
        if (data.contains(key)) face[key] = data[key];
      data = std::move(face);
    }
    return Json{{"userID", p.userID},
                {"userName", p.userName},
                {"userData", std::move(data)},
                {"energy", p.energy},
                {"points", p.points},
                {"currentRank", p.barred ? 0 : tx.RankOf(p.points)},
                {"oldRank", p.oldRank},
                {"competitor", ""},
                {"pvpHistory", ""},
                {"isBlock", p.barred ? 1 : 0}};
  }

  // [SECTION] Endpoints

  void Upload(const ServiceRequest& req, ServiceResponse& res, bool asBot) {
    const char* where = asBot ? "InitPvPBot.php" : "InitPvPData.php";
    if (asBot && !SameSecret(std::string(req.Header("Authorization")), "Bearer " + context_.options.adminKey)) {
      context_.Log(std::string("refusing ") + where + " from " + req.remoteAddress + ": not the administrator key");
      return AnswerError(res, where, "the administrator key is required", 401);
    }
    const auto form = FormOf(req);
    if (!form) return AnswerError(res, where, "the body must be a URL-encoded form", 400);
    const auto id = OneField(*form, "userID");
    const auto name = OneField(*form, "userName");
    const auto data = OneField(*form, "userData");
    const auto block = OneField(*form, "isBlock");
    const auto pointsText = OneField(*form, "points");
    if (!id || !name || !data || !block || (asBot && !pointsText))
      return AnswerError(res, where, "the form needs one each of its fields", 400);
    if (id->empty() || id->size() > kMaxUserIdBytes) return AnswerError(res, where, "bad userID", 400);
    if (name->size() > kMaxUserNameBytes) return AnswerError(res, where, "userName too long", 400);
    const auto isBlock = WholeNumber(*block);
    if (!isBlock || (*isBlock != 0 && *isBlock != 1)) return AnswerError(res, where, "isBlock is 0 or 1", 400);
    std::optional<int> botPoints;
    if (asBot) {
      botPoints = WholeNumber(*pointsText);
      if (!botPoints || *botPoints < 0 || *botPoints > kMaxPoints) return AnswerError(res, where, "bad points", 400);
    }
    if (!asBot && !context_.Authorize(req, *id, res, where)) return;
    std::string why;
    const auto facts = CheckArenaSnapshot(*data, &why);
    if (!facts) {
      context_.Log(std::string("refusing ") + where + ": userData is not an arena snapshot: " + why);
      return AnswerError(res, where, "userData is not an arena snapshot: " + why, 400);
    }
    Run(res, where, [&](ArenaTransaction& tx) {
      RollSeason(tx);
      auto existing = tx.Player(*id);
      if (existing && existing->bot != asBot) {
        AnswerError(res, where, asBot ? "the id is a player's" : "the id is a bot's", 409);
        return false;
      }
      ArenaPlayer p = existing.value_or(ArenaPlayer{});
      if (!existing) {
        p.userID = *id;
        p.points = kArenaStartPoints;
        p.bot = asBot;
      }
      RefreshEnergy(p);
      if (asBot) p.points = *botPoints;
      // A bar, once reported, stays until the service lifts it; a barred player's team is not
      // stored any more.
      p.barred = p.barred || *isBlock == 1;
      if (!p.barred || !existing) {
        p.userName = *name;
        p.userData = *data;
        p.teamsReady = facts->teamsReady;
      }
      tx.PutPlayer(p);
      if (asBot) AnswerText(res, "1");
      else AnswerJson(res, PlayerRecord(tx, p, true));
      return true;
    });
  }

  // GET requests naming the account in userID: its id once it is proven, else none (answered).
  std::optional<std::string> Account(const ServiceRequest& req, ServiceResponse& res, const char* where) const {
    const auto id = req.Param("userID");
    if (!id || id->empty() || id->size() > kMaxUserIdBytes) {
      AnswerError(res, where, "one userID is required", 400);
      return std::nullopt;
    }
    if (!context_.Authorize(req, *id, res, where)) return std::nullopt;
    return id;
  }

  // A GET for the proven account in userID, run as one store transaction.
  void ForAccount(const ServiceRequest& req, ServiceResponse& res, const char* where,
                  const std::function<bool(ArenaTransaction&, const std::string&)>& work) {
    const auto id = Account(req, res, where);
    if (id) Run(res, where, [&](ArenaTransaction& tx) { return work(tx, *id); });
  }

  void Season(const ServiceRequest& req, ServiceResponse& res) {
    ForAccount(req, res, "PvPRewardInfo.php", [&](ArenaTransaction& tx, const std::string& id) {
      RollSeason(tx);
      const auto p = tx.Player(id);
      if (!p) {
        AnswerText(res, "null");
      } else {
        AnswerJson(res, Json{{"currentRank", p->barred ? 0 : tx.RankOf(p->points)},
                             {"oldRank", p->oldRank},
                             {"currentTime", UtcText(static_cast<std::time_t>(Now()))},
                             {"endTime", UtcText(static_cast<std::time_t>(tx.SeasonEnd().value_or(Now())))}});
      }
      return true;
    });
  }

  void Competitor(const ServiceRequest& req, ServiceResponse& res) {
    ForAccount(req, res, "PVPCompetitor.php", [&](ArenaTransaction& tx, const std::string& id) {
      RollSeason(tx);
      AnswerText(res, "null");
      LockMatchPlayers(tx, id);
      auto p = tx.Player(id);
      if (!p || p->barred) return true;
      // A match issued and never reported is lost once the next competitor comes; if none comes,
      // everything here rolls back and the match still waits for its result.
      if (const auto open = tx.OpenMatch(id)) {
        Settle(tx, *open, false, false);
        p = tx.Player(id);
      }
      auto near = tx.Nearest(p->points, p->userID, kArenaNearest);
      if (near.size() > 1)
        std::erase_if(near, [&](const ArenaPlayer& c) { return c.userID == p->lastOpponent; });
      if (near.empty()) return false;
      const ArenaPlayer& rival = near[Draw(near.size())];
      RefreshEnergy(*p);
      p->energy = std::max(p->energy - 1, std::numeric_limits<int>::min() / 2);
      p->lastOpponent = rival.userID;
      tx.PutPlayer(*p);
      tx.AddMatch(p->userID, rival.userID, Now());
      AnswerJson(res, Json{{"userID", rival.userID},
                           {"userName", rival.userName},
                           {"userData", SnapshotJson(rival)},
                           {"points", rival.points}});
      return true;
    });
  }

  void Result(const ServiceRequest& req, ServiceResponse& res) {
    const char* where = "PVPResult.php";
    const auto id = Account(req, res, where);
    if (!id) return;
    const auto form = FormOf(req);
    const auto victoryText = form ? OneField(*form, "victory") : std::nullopt;
    const auto victory = victoryText ? WholeNumber(*victoryText) : std::nullopt;
    if (!victory || (*victory != 0 && *victory != 1)) return AnswerError(res, where, "victory is 1 or 0", 400);
    Run(res, where, [&](ArenaTransaction& tx) {
      LockMatchPlayers(tx, *id);
      const auto p = tx.Player(*id);
      const auto match = p && !p->barred ? tx.OpenMatch(*id) : std::nullopt;
      if (!match) {
        context_.Log("refusing PVPResult.php from " + req.remoteAddress + ": no match waits for a result");
        AnswerError(res, where, "no match waits for a result", 409);
        return false;
      }
      AnswerText(res, std::to_string(Settle(tx, *match, *victory == 1, true)));
      return true;
    });
  }

  void Ranking(const ServiceRequest& req, ServiceResponse& res) {
    const char* where = "PVPRanking.php";
    if (!req.HasParam("getTopRank")) return AnswerError(res, where, "unknown request", 400);
    Run(res, where, [&](ArenaTransaction& tx) {
      RollSeason(tx);
      Json rows = Json::array();
      for (const auto& p : tx.Top(kArenaTopLength)) rows.push_back(PlayerRecord(tx, p, false));
      AnswerJson(res, Json{{"topRanking", std::move(rows)}});
      return true;
    });
  }

  void History(const ServiceRequest& req, ServiceResponse& res) {
    ForAccount(req, res, "PVPHistory.php", [&](ArenaTransaction& tx, const std::string& id) {
      if (!tx.Player(id)) {
        AnswerText(res, "null");
        return true;
      }
      Json rows = Json::array();
      for (const auto& h : tx.History(id, kArenaHistoryLength))
        rows.push_back(Json{{"avatar", h.avatar}, {"name", h.name}, {"pointChange", h.pointChange}, {"victory", h.victory}});
      AnswerJson(res, Json{{"topHistoryArena", std::move(rows)}});
      return true;
    });
  }

  void Claim(const ServiceRequest& req, ServiceResponse& res) {
    ForAccount(req, res, "PVPClaimReward.php", [&](ArenaTransaction& tx, const std::string& id) {
      RollSeason(tx);
      auto p = tx.Player(id);
      if (!p || p->oldRank < 1) {
        AnswerText(res, "-1");
        return true;
      }
      const int rank = p->oldRank;
      p->oldRank = -1;
      tx.PutPlayer(*p);
      AnswerText(res, std::to_string(rank));
      return true;
    });
  }

 private:
  ServiceContext& context_;
  ArenaStore& store_;
  std::mt19937& random_;
  mutable std::mutex randomMutex_;
};

}  // namespace

bool ArenaRoutes::Mount(Routes& routes, ServiceContext& context, std::string* error) {
  (void)error;
  auto arena = std::make_shared<Arena>(context, context.arena, random_);
  using Endpoint = void (Arena::*)(const ServiceRequest&, ServiceResponse&);
  auto bind = [arena](Endpoint endpoint) {
    return [arena, endpoint](const ServiceRequest& req, ServiceResponse& res) { ((*arena).*endpoint)(req, res); };
  };
  routes.Post("InitPvPData.php", [arena](const ServiceRequest& req, ServiceResponse& res) { arena->Upload(req, res, false); });
  routes.Get("PvPRewardInfo.php", bind(&Arena::Season));
  routes.Get("PVPCompetitor.php", bind(&Arena::Competitor));
  routes.Get("PVPRanking.php", bind(&Arena::Ranking));
  routes.Get("PVPHistory.php", bind(&Arena::History));
  routes.Get("PVPClaimReward.php", bind(&Arena::Claim));
  routes.Post("PVPResult.php", bind(&Arena::Result));
  // Without an administrator key the bot registration does not exist.
  if (!context.options.adminKey.empty())
    routes.Post("InitPvPBot.php", [arena](const ServiceRequest& req, ServiceResponse& res) { arena->Upload(req, res, true); });
  return true;
}

}  // namespace gkservice
