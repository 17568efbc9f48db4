/*
 * Builds the arena's HTTP requests and turns finished ones into typed replies; sending them is
 * left to the caller. The request functions join the base address to a fixed path, escape a user
 * id that goes into the query, and hand over to Get or Post, which set the headers. Replies that
 * carry a record go through the Read template, which sorts them into the four outcomes; the season
 * and competitor readers then apply a check of their own that can still turn a parsed record into
 * Unreadable. The claim and result replies are bare numbers and bypass that template. No state is
 * kept between calls.
 */
#include "arena/service/ArenaService.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "arena/service/ArenaSnapshot.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"
#include "state/cloud/IdentityToken.h"

namespace {

void Authorize(gk::HttpRequestParams& p) {
  // The token is a secret: it goes into the header and nowhere else (no log line names it).
  const std::string auth = IdentityToken::AuthorizationHeader();
  // Without a sign-in the header is left out altogether, not sent empty, and the request still
  // goes out.
  if (!auth.empty()) p.headers.push_back({"Authorization", auth});
}

// forAccount must be true whenever the URL names a user; only the ranking passes false.
gk::HttpRequestParams Get(std::string url, bool forAccount) {
  gk::HttpRequestParams p;
  p.method = gk::HttpMethod::Get;
  p.url = std::move(url);
  p.headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
  if (forAccount) Authorize(p);
  return p;
}

// Both POST requests name an account, so authorization is not optional here as it is in Get.
gk::HttpRequestParams Post(std::string url, std::vector<gk::FormField> form) {
  gk::HttpRequestParams p;
  p.method = gk::HttpMethod::Post;
  p.url = std::move(url);
  p.form = std::move(form);
  Authorize(p);
  return p;
}

// Escaping keeps an id that holds '&', '=' or '#' from ending the userID parameter early or adding
// another one.
std::string Id(const std::string& userID) { return gk::Http::EscapeURL(userID); }

// A whole number written as decimal text, the whole text.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the test of ptr is what rejects
  // "12abc". A leading space or '+' and a value beyond int are refused through ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A decimal number with an optional fraction, the fraction cut off toward zero: "7.8" -> 7,
// "-7.8" -> -7. Nothing else (no spaces, no exponent) and nothing beyond the int range.
std::optional<int> TruncatedNumber(const std::string& text) {
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return WholeNumber(text);
  const std::string whole = text.substr(0, dot), fraction = text.substr(dot + 1);
  // The fraction is cut off but must still be digits: "7." and "1.2.3" give none.
  if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // The whole part has no digits here, which WholeNumber would refuse, although the value
  // truncates to 0.
  if (whole.empty() || whole == "-") return 0;  // ".5", "-.5"
  return WholeNumber(whole);
}

}  // namespace

std::string ArenaService::BaseUrl() {
  std::string url = gk::Settings::Get(kSetting);
  // An empty setting stays empty instead of becoming "/", so a missing address can still be told
  // from a real one. The paths carry no leading slash and rely on this one.
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

// [SECTION] Requests

gk::HttpRequestParams ArenaService::Upload(const std::string& base, const std::string& userID,
                                           const std::string& userName, const std::string& userData, int isBlock) {
  return Post(base + kUpload,
              {{"userID", userID}, {"userName", userName}, {"userData", userData}, {"isBlock", std::to_string(isBlock)}});
}

gk::HttpRequestParams ArenaService::Season(const std::string& base, const std::string& userID) {
  return Get(base + kSeason + Id(userID), true);
}

gk::HttpRequestParams ArenaService::Competitor(const std::string& base, const std::string& userID) {
  return Get(base + kCompetitor + Id(userID), true);
}

gk::HttpRequestParams ArenaService::Ranking(const std::string& base) { return Get(base + kRanking, false); }

gk::HttpRequestParams ArenaService::History(const std::string& base, const std::string& userID) {
  return Get(base + kHistory + Id(userID), true);
}

gk::HttpRequestParams ArenaService::Claim(const std::string& base, const std::string& userID) {
  return Get(base + kClaim + Id(userID), true);
}

gk::HttpRequestParams ArenaService::Result(const std::string& base, const std::string& userID, int victory) {
  // The id travels in the query and only victory in the form, unlike Upload, which puts the id in
  // the form.
  return Post(base + kResult + Id(userID), {{"victory", std::to_string(victory)}});
}

// [SECTION] Replies

std::string ArenaService::ReplyExcerpt(const std::string& text) {
  // Remote text: a line break in it must not start a log line of its own.
  std::string out = text.substr(0, 80);
  // The cast matters where char is signed: bytes of 0x80 and above would be negative there, count
  // as below 0x20 and turn every non-ASCII letter into '?'.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

// The order of the tests decides the outcome: transport failure first, then the special text, then
// parsing. A record is present exactly when the outcome is Record, and a caller that drops one
// must change the other too. `what` only names the request in log lines.
template <class T>
ArenaService::Reply<T> ArenaService::Read(const gk::HttpRequest& request, const char* nothing, const char* what) {
  Reply<T> out;
  if (!request.ok()) {
    gk::LogWarning(std::string("Arena: the ") + what + " request failed: " +
                   (request.error().empty() ? std::string("it did not finish") : request.error()));
    return out;
  }
  const std::string& text = request.text();
  // The special text is compared whole and before parsing, so an expected "null" or "false" is not
  // logged as unreadable.
  if (text.empty() || text == nothing) {
    out.outcome = Outcome::Nothing;
    return out;
  }
  std::string why;
  std::vector<std::string> notes;
  out.record = ArenaRecords::Read<T>(text, &why, &notes);
  if (!out.record) {
    gk::LogWarning(std::string("Arena: the ") + what + " reply is unreadable (" + why + "): " + ReplyExcerpt(text));
    out.outcome = Outcome::Unreadable;
    return out;
  }
  // A member of the wrong kind does not spoil the record; it is logged and the rest is used.
  for (const std::string& note : notes)
    gk::LogWarning(std::string("Arena: the ") + what + " reply: " + note + "; it takes its default");
  out.outcome = Outcome::Record;
  return out;
}

ArenaService::Reply<GetDataArenaServer> ArenaService::ReadUpload(const gk::HttpRequest& request) {
  return Read<GetDataArenaServer>(request, "null", "upload");
}

ArenaService::Reply<GetRewardAndTimeArena> ArenaService::ReadSeason(const gk::HttpRequest& request) {
  auto reply = Read<GetRewardAndTimeArena>(request, "null", "season");
  // The record may parse while its times do not. Checking here means that a season returned as
  // Record gives a value when SeasonSeconds is called on it.
  if (reply.record && !SeasonSeconds(*reply.record)) {
    gk::LogWarning("Arena: the season reply's times do not read as dates: '" + ReplyExcerpt(reply.record->currentTime) +
                   "', '" + ReplyExcerpt(reply.record->endTime) + "'");
    reply.record.reset();
    reply.outcome = Outcome::Unreadable;
  }
  return reply;
}

ArenaService::Reply<GetDataEnemiesArenaServer> ArenaService::ReadCompetitor(const gk::HttpRequest& request) {
  auto reply = Read<GetDataEnemiesArenaServer>(request, "null", "competitor");
  // Sanitize repairs the record in place, so the caller receives the corrected snapshot. The user
  // id is remote text as well and is excerpted before it reaches the log.
  if (reply.record && !ArenaSnapshot::Sanitize(reply.record->userData, "'" + ReplyExcerpt(reply.record->userID) + "'")) {
    reply.record.reset();
    reply.outcome = Outcome::Unreadable;
  }
  return reply;
}

ArenaService::Reply<TopRanking> ArenaService::ReadRanking(const gk::HttpRequest& request) {
  return Read<TopRanking>(request, "false", "ranking");
}

ArenaService::Reply<TopHistoryArena> ArenaService::ReadHistory(const gk::HttpRequest& request) {
  return Read<TopHistoryArena>(request, "null", "history");
}

std::optional<int> ArenaService::ReadClaim(const gk::HttpRequest& request, bool* failed) {
  // Tells a request that failed from an answer that grants nothing; both return none, but only the
  // first sets *failed to true.
  if (failed != nullptr) *failed = !request.ok();
  if (!request.ok()) {
    gk::LogWarning("Arena: the season claim failed: " + request.error());
    return std::nullopt;
  }
  std::optional<int> n = WholeNumber(request.text());
  // Zero counts as a grant; only negative numbers and other text are refused. An empty reply is
  // refused without a log line.
  if (!n || *n < 0) {
    if (!request.text().empty())
      gk::LogInfo("Arena: the season claim was not granted: '" + ReplyExcerpt(request.text()) + "'");
    return std::nullopt;
  }
  return n;
}

std::optional<int> ArenaService::ReadResult(const gk::HttpRequest& request) {
  if (!request.ok()) {
    gk::LogWarning("Arena: the result request failed: " + request.error());
    return std::nullopt;
  }
  // Unlike the claim, this number may be negative or carry a fraction.
  std::optional<int> n = TruncatedNumber(request.text());
  if (!n && !request.text().empty()) gk::LogWarning("Arena: the result reply is not a number: " + ReplyExcerpt(request.text()));
  return n;
}

// [SECTION] The season

std::optional<long long> ArenaService::SeasonSeconds(const GetRewardAndTimeArena& season) {
  auto now = gk::DateTime::Parse(season.currentTime);
  auto end = gk::DateTime::Parse(season.endTime);
  if (!now || !end) return std::nullopt;
  const gk::TimeSpan d = *end - *now;
  // The span is put together from its parts, so a fraction of a second is dropped. One day, two
  // hours and five seconds give 86400 + 7200 + 5 = 93605. The long long factors keep the sums out
  // of int.
  return static_cast<long long>(d.Days()) * 86400 + d.Hours() * 3600LL + d.Minutes() * 60LL + d.Seconds();
}

std::string ArenaService::SeasonClock(float timeSession) {
  const long long whole = static_cast<long long>(timeSession);
  // Hours are not wrapped into days, hence the three digits. For 3725.9: whole is 3725, hours 1,
  // minutes 62 % 60 = 2, seconds 5.9 cut to 5, giving "001:02:05".
  const long long hours = whole / 3600;
  const long long minutes = (whole / 60) % 60;
  const long long seconds = static_cast<long long>(std::fmod(timeSession, 60.0f));
  char buf[48];
  std::snprintf(buf, sizeof buf, "%03lld:%02lld:%02lld", hours, minutes, seconds);
  return buf;
}
