/*
 * Builds the requests of the cloud save and sorts their replies into kinds; it sends nothing and
 * changes no game state itself. A caller passes the base address to FetchRequest or StoreRequest,
 * sends the result, waits for it, and gives the finished request to ReadFetchReply or
 * ReadStoreReply, whose enum value it branches on. Both builders end in AddIdentity, so the token
 * is the one current when the request is built.
 */
#include "state/cloud/CloudSave.h"

#include "platform/clock/DateTime.h"
#include "platform/clock/TrustedClock.h"
#include "platform/services/Settings.h"
#include "state/cloud/IdentityToken.h"

namespace {
// The account's proof, on every request that reads or writes its record.
void AddIdentity(gk::HttpRequestParams& params) {
  const std::string authorization = IdentityToken::AuthorizationHeader();
  // With no token the header is left out rather than sent empty, and the request is still built.
  if (!authorization.empty()) params.headers.push_back({"Authorization", authorization});
}
}  // namespace

std::string CloudSave::BaseUrl() {
  std::string url = gk::Settings::Get("tavrikUrl");
  // An empty setting stays empty: back() must not be called on it, and no lone '/' is returned.
  if (!url.empty() && url.back() != '/') url += '/';
  return url;
}

gk::HttpRequestParams CloudSave::FetchRequest(const std::string& baseUrl, const std::string& userID) {
  gk::HttpRequestParams params;
  params.method = gk::HttpMethod::Get;
  params.url = baseUrl + "UserData.php?userID=" + gk::Http::EscapeURL(userID);
  // This assignment replaces the whole header list, so it has to come before AddIdentity, or the
  // Authorization line would be lost.
  params.headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
  AddIdentity(params);
  return params;
}

gk::HttpRequestParams CloudSave::StoreRequest(const std::string& baseUrl, const std::string& userID,
                                            const std::string& userName, const std::string& version,
                                            const std::string& userData) {
  gk::HttpRequestParams params;
  params.method = gk::HttpMethod::Post;
  params.url = baseUrl + "UserData.php?SaveUserData";
  params.form = {{"UserData", ""}, {"userID", userID}, {"userName", userName}, {"userData", userData}, {"version", version}};
  AddIdentity(params);
  return params;
}

CloudSave::FetchReply CloudSave::ReadFetchReply(const gk::HttpRequest& request, const std::string& askedUserID,
                                                bool forDownload) {
  FetchReply out;
  if (!request.ok()) {
    out.kind = Fetch::TransportError;
    out.detail = request.error().empty() ? "the request did not finish" : request.error();
    return out;
  }
  const std::string& text = request.text();
  // The match is exact: "false" followed by a line break goes on to the parser, is no JSON object,
  // and ends as Unreadable.
  if (text == "false") {
    out.kind = Fetch::NoRecord;
    return out;
  }
  // The record first: a nickname such as "Terror attack" must not read as the service's error.
  std::string why;
  bool refused = false;
  if (auto record = GetDataServer::Parse(text, forDownload, &why, &refused)) {
    // Fetch copies the record's userID and name into GameManager, so a record of another account
    // must stop here.
    if (record->userID != askedUserID) {
      out.kind = Fetch::WrongAccount;
      out.detail = "the record is filed under another account id";
      return out;
    }
    out.kind = Fetch::Record;
    out.record = std::move(record);
    return out;
  }
  // Parse raises this flag only for a download, so a fetch for display never yields
  // SnapshotRefused.
  if (refused) {
    out.kind = Fetch::SnapshotRefused;
    out.detail = why;
  } else if (text.find("error at") != std::string::npos) {
    out.kind = Fetch::ServiceError;
    out.detail = text.substr(0, 200);
  } else {
    out.kind = Fetch::Unreadable;
    out.detail = text.empty() ? "an empty reply" : why;
  }
  return out;
}

CloudSave::Store CloudSave::ReadStoreReply(const gk::HttpRequest& request) {
  if (!request.ok()) return Store::TransportError;
  const std::string& text = request.text();
  if (text == "1") return Store::Again;
  if (text.empty() || text.size() > kMaxStoreReplyBytes || text.find("error at") != std::string::npos)
    return Store::Failed;
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] == '<') return Store::Failed;
  const size_t last = text.find_last_not_of(" \t\r\n");
  // Compares the text without its outer blanks: for " null\n", first is 1 and last is 4, so the
  // four characters "null" are compared.
  if (text.compare(first, last + 1 - first, "null") == 0) return Store::Failed;
  return Store::Stored;
}

std::string CloudSave::ReplyExcerpt(const std::string& text) { return text.substr(0, 80); }

std::optional<long long> CloudSave::SecondsSince(const std::string& stamp) {
  auto then = gk::DateTime::FromBinaryText(stamp);
  if (!then) return std::nullopt;
  gk::TimeSpan d = gk::TrustedClock::Now() - *then;
  // A stamp 1 day, 1 hour, 1 minute and 5 seconds old gives 86400 + 3600 + 60 + 5 = 90065.
  return static_cast<long long>(d.Days()) * 86400 + d.Hours() * 3600LL + d.Minutes() * 60LL + d.Seconds();
}

const char* CloudSave::Name(Fetch kind) {
  switch (kind) {
    case Fetch::TransportError: return "transport error";
    case Fetch::NoRecord: return "no record";
    case Fetch::Record: return "record";
    case Fetch::WrongAccount: return "record of another account";
    case Fetch::SnapshotRefused: return "refused snapshot";
    case Fetch::ServiceError: return "service error";
    case Fetch::Unreadable: return "unreadable reply";
  }
  return "?";
}
