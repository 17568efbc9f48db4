// The two exchanges' requests and how their replies are read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/clock/TrustedClock.h"
#include "state/cloud/CloudSave.h"
#include "tests/state/cloud_support.h"
#include "tests/state/state_test_support.h"

namespace {

using Json = nlohmann::ordered_json;

// Replies are built in memory and handed straight to the CloudSave readers, so these tests need no
// transport and no frames.
class CloudProtocol : public statetest::StateTest {
 protected:
  // Finishes a default request on the spot, so a reader sees a completed exchange. Status 0 with
  // an error text plays the request that got no answer; a status such as 500 with an error plays
  // an HTTP failure.
  static std::shared_ptr<gk::HttpRequest> Reply(long status, std::string text, std::string error = {}) {
    auto r = std::make_shared<gk::HttpRequest>(gk::HttpRequestParams{});
    r->Finish(status, std::move(text), std::move(error));
    return r;
  }
  // The snapshot is nested as a JSON object, not as quoted text, and the ids sit beside it.
  // ReadFetchReply compares this userID with the account asked for.
  static std::string Record(const std::string& id, const std::string& name, const Json& data) {
    Json j = {{"userID", id}, {"userName", name}, {"userData", data}, {"version", "0.1.0"}};
    return j.dump();
  }
};

TEST_F(CloudProtocol, RequestsCarryTheFixedAddressHeadersAndFormOrder) {
  // The id holds a space and an ampersand to show the escaping. Left raw, the & would end userID
  // after "a b" and start a second parameter.
  auto fetch = CloudSave::FetchRequest("http://h/Vantorel/", "a b&c");
  EXPECT_EQ(fetch.method, gk::HttpMethod::Get);
  EXPECT_EQ(fetch.url, "http://h/Vantorel/UserData.php?userID=a%20b%26c");
  EXPECT_EQ(fetch.headers, (std::vector<gk::HttpHeader>{{"Cache-Control", "max-age=0, no-cache, no-store"},
                                                        {"Pragma", "no-cache"}}));
  auto store = CloudSave::StoreRequest("http://h/Vantorel/", "id1", "Name", "0.1.0", "{}");
  EXPECT_EQ(store.method, gk::HttpMethod::Post);
  EXPECT_EQ(store.url, "http://h/Vantorel/UserData.php?SaveUserData");
  // Compared as a whole vector, so a changed order or a missing empty UserData field fails. The
  // account board tests read these fields by position, 1 to 4.
  EXPECT_EQ(store.form, (std::vector<gk::FormField>{
                            {"UserData", ""}, {"userID", "id1"}, {"userName", "Name"}, {"userData", "{}"}, {"version", "0.1.0"}}));
}

TEST_F(CloudProtocol, FetchRepliesAreToldApartInOrder) {
  cloudtest::SetPlayedProgress(1);
  const Json snapshot = Json::parse(UserData::CreateUserInfo().ToJson());
  // A readable record whose snapshot the game cannot run on. It separates the two ways of reading,
  // since it may be shown but not downloaded.
  Json emptyHeroes = snapshot;
  emptyHeroes["ListHeroInfo"] = Json::array();
  using F = CloudSave::Fetch;
  struct Case {
    const char* name;
    std::shared_ptr<gk::HttpRequest> reply;
    F forShow;
    F forDownload;
  };
  // "Terror attack" contains the letters "error at", so a plain search for the service's error
  // phrase would refuse a good record. "false" must match exactly, because on the board that
  // answer leads to creating an account. The last row has both an error status and an error
  // phrase; the failed exchange is judged before the text.
  const Case cases[] = {
      {"record", Reply(200, Record("me", "Me", snapshot)), F::Record, F::Record},
      {"nickname with the error phrase", Reply(200, Record("me", "Terror attack", snapshot)), F::Record, F::Record},
      {"false", Reply(200, "false"), F::NoRecord, F::NoRecord},
      {"false with a newline", Reply(200, "false\n"), F::Unreadable, F::Unreadable},
      {"empty", Reply(200, ""), F::Unreadable, F::Unreadable},
      {"service error", Reply(200, "error at UserData.php: database locked"), F::ServiceError, F::ServiceError},
      {"garbage", Reply(200, "<html>502</html>"), F::Unreadable, F::Unreadable},
      {"other account", Reply(200, Record("someone", "X", snapshot)), F::WrongAccount, F::WrongAccount},
      {"no snapshot", Reply(200, R"({"userID":"me","userName":"Me","version":"1"})"), F::Unreadable, F::Unreadable},
      {"snapshot of wrong types", Reply(200, Record("me", "Me", Json{{"totalGem", "x"}})), F::Unreadable,
       F::Unreadable},
      {"empty hero list", Reply(200, Record("me", "Me", emptyHeroes)), F::Record, F::SnapshotRefused},
      {"transport error", Reply(0, "", "Couldn't connect to server"), F::TransportError, F::TransportError},
      {"error status", Reply(500, "error at x", "HTTP/1.1 500 Internal Server Error"), F::TransportError,
       F::TransportError},
  };
  for (const auto& c : cases) {
    // The last argument says whether the record is wanted for a download. Just the empty hero list
    // gives two different answers.
    EXPECT_EQ(CloudSave::ReadFetchReply(*c.reply, "me", false).kind, c.forShow) << c.name;
    EXPECT_EQ(CloudSave::ReadFetchReply(*c.reply, "me", true).kind, c.forDownload) << c.name;
  }
  auto r = CloudSave::ReadFetchReply(*Reply(200, Record("me", "Terror attack", snapshot)), "me", false);
  ASSERT_TRUE(r.record);
  EXPECT_EQ(r.record->userName, "Terror attack");
  EXPECT_EQ(r.record->userData.totalGem, 1001);
  // The transport's own words are passed on in detail; the board shows such a text as its toast.
  EXPECT_EQ(CloudSave::ReadFetchReply(*Reply(0, "", "Request timed out after 1 s"), "me", false).detail,
            "Request timed out after 1 s");
}

TEST_F(CloudProtocol, StoreRepliesAreToldApart) {
  using S = CloudSave::Store;
  // Starts with a line break and blanks, so looking at the very first character would not find the
  // markup.
  const std::string badGateway =
      "\r\n  <html><head><title>502 Bad Gateway</title></head><body><center><h1>502 Bad Gateway</h1></center>"
      "</body></html>";
  // "1" asks for another fetch, while other short plain texts count as stored. The size rows sit
  // on both sides of the limit: exactly kMaxStoreReplyBytes is accepted, one byte more is refused.
  // Blank text, null, markup and the error phrase fail even with status 200.
  const std::pair<std::shared_ptr<gk::HttpRequest>, S> cases[] = {
      {Reply(200, "1"), S::Again},
      {Reply(200, "updated"), S::Stored},  // the local service's own answers
      {Reply(200, "0"), S::Stored},
      {Reply(200, "ok\n"), S::Stored},
      {Reply(200, std::string(CloudSave::kMaxStoreReplyBytes, 'x')), S::Stored},
      {Reply(200, ""), S::Failed},
      {Reply(200, " \n"), S::Failed},
      {Reply(200, "Fatal error at line 3"), S::Failed},
      {Reply(200, badGateway), S::Failed},
      {Reply(200, "<?xml version=\"1.0\"?><Error><Code>InternalError</Code></Error>"), S::Failed},
      {Reply(200, "null"), S::Failed},
      {Reply(200, " null\n"), S::Failed},
      {Reply(200, std::string(CloudSave::kMaxStoreReplyBytes + 1, 'x')), S::Failed},
      {Reply(200, std::string(1 << 20, 'a')), S::Failed},
      {Reply(0, "", "Couldn't connect to server"), S::TransportError},
      {Reply(413, "", "HTTP/1.1 413 Payload Too Large"), S::TransportError},
  };
  for (const auto& [reply, expected] : cases) EXPECT_EQ(CloudSave::ReadStoreReply(*reply), expected) << reply->text();
}

TEST_F(CloudProtocol, SecondsSinceCountsWholeSeconds) {
  const gk::DateTime now = statetest::FixedNow();
  // The fraction is dropped, not rounded: 1799.9 seconds ago gives 1799, which keeps a limit of
  // 1800 seconds closed until it has fully passed.
  EXPECT_EQ(CloudSave::SecondsSince(now.AddSeconds(-1799.9).ToBinaryText()), 1799);
  EXPECT_EQ(CloudSave::SecondsSince(now.AddDays(-2).AddSeconds(-5).ToBinaryText()), 2 * 86400 + 5);
  // A stamp ahead of the clock gives a negative count, and an unreadable one gives no value, so
  // neither can be mistaken for zero seconds.
  EXPECT_EQ(CloudSave::SecondsSince(now.AddSeconds(30).ToBinaryText()), -30);
  EXPECT_EQ(CloudSave::SecondsSince("not a stamp"), std::nullopt);
}

}  // namespace
