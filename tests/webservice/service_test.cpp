// The stand-in web service on an ephemeral loopback port, spoken to over plain HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/state/state_test_support.h"
#include "tests/webservice/service_support.h"
#include "webservice/service/CloudSaveRoutes.h"
#include "webservice/service/CloudStore.h"
#include "webservice/service/WebService.h"

namespace {

using Json = nlohmann::ordered_json;

using servicetest::Auth;
using servicetest::Bearer;

// Drives a running service over HTTP, and over raw sockets where a request must be broken, slow or
// unfinished, to check storage, identity, limits and shutdown. The base fixture starts a service
// on an in-memory database before each test; Fetch and Store then add a token for the id they
// name, so the tests of refused tokens build their own headers. A test that needs other options
// calls Restart, or destroys the service and calls Start with its own. The record count and the
// collected log show effects that a reply alone would not.
class Service : public servicetest::ServiceTest {
 protected:
  // A fetch carrying the token of the id asked for.
  std::string Fetch(const std::string& query) {
    // Taking the id from the query keeps token and request in step, also for an id sent
    // percent-encoded. A query without one is signed for the empty id.
    const auto id = gkservice::OneField(gkservice::ParseForm(query), "userID");
    auto res = client->Get(("/Vantorel/UserData.php?" + query).c_str(), Auth(id.value_or("")));
    // A failed transfer becomes a text of its own, so a comparison fails with a readable message
    // instead of reading an empty result.
    return res ? res->body : "<no reply>";
  }
  // A store carrying the token of the form's first userID.
  httplib::Result Store(const httplib::Params& form) {
    // The form is a multimap, so a doubled userID gives a token for one of its values while both
    // fields are still sent.
    const auto id = form.find("userID");
    return client->Post("/Vantorel/UserData.php?SaveUserData", Auth(id == form.end() ? "" : id->second), form);
  }
  static httplib::Params Form(const std::string& id, const std::string& data, const std::string& name = "Name") {
    return {{"UserData", ""}, {"userID", id}, {"userName", name}, {"userData", data}, {"version", "0.1.0"}};
  }
};

TEST_F(Service, StoresAndReturnsTheRecordOfAnId) {
  EXPECT_EQ(Fetch("userID=gs-1"), "false");
  auto first = Store(Form("gs-1", R"({"totalGem":5,"ListHeroInfo":[]})", "Ng\u01B0\u1EDDi"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->body, "1");  // created
  Json record = Json::parse(Fetch("userID=gs-1"));
  // ordered_json keeps members in order, so comparing the dumps checks their order as well as
  // their values. userData was sent as text but must come back as a nested object.
  EXPECT_EQ(record.dump(),
            Json({{"userID", "gs-1"}, {"userName", "Ng\u01B0\u1EDDi"}, {"userData", {{"totalGem", 5}, {"ListHeroInfo", Json::array()}}},
                  {"version", "0.1.0"}})
                .dump());
  auto second = Store(Form("gs-1", R"({"totalGem":6})"));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->body, "updated");
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalGem"], 6);
  EXPECT_EQ(Fetch("userID=gs-2"), "false");
  // Two stores of gs-1 make one record, and asking for gs-2 creates none.
  EXPECT_EQ(service->store().Count(), 1);
}

TEST_F(Service, RequestsItCannotServeAnswerInTheErrorForm) {
  // The two length cases are one byte past their limits, the shortest texts that must be refused.
  const std::pair<const char*, httplib::Params> stores[] = {
      {"no userID", {{"userName", "n"}, {"userData", "{}"}, {"version", "1"}}},
      {"empty userID", Form("", "{}")},
      {"userData not JSON", Form("a", "{oops")},
      {"userData an array", Form("a", "[1,2]")},
      {"userID too long", Form(std::string(gkservice::kMaxUserIdBytes + 1, 'x'), "{}")},
      {"userName too long", Form("a", "{}", std::string(gkservice::kMaxUserNameBytes + 1, 'n'))},
      {"userID twice", {{"userID", "a"}, {"userID", "b"}, {"userName", "n"}, {"userData", "{}"}, {"version", "1"}}},
  };
  for (const auto& [name, form] : stores) {
    auto res = Store(form);
    ASSERT_TRUE(res) << name;
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(res->body.rfind("error at ", 0), 0u) << name << ": " << res->body;
  }
  EXPECT_EQ(Fetch("").rfind("error at ", 0), 0u);
  EXPECT_EQ(Fetch("userID=").rfind("error at ", 0), 0u);
  auto other = client->Post("/Vantorel/UserData.php?Something", Form("a", "{}"));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->body.rfind("error at ", 0), 0u);
  EXPECT_EQ(service->store().Count(), 0);
  auto missing = client->Get("/Vantorel/Nothing.php");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

TEST_F(Service, RefusesBodiesPastTheLimit) {
  Restart([](gkservice::ServiceOptions& o) { o.maxBodyBytes = 2048; });
  auto res = Store(Form("a", "{\"nickName\":\"" + std::string(4096, 'x') + "\"}"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
  EXPECT_EQ(service->store().Count(), 0);
  // This goes through the same client, so it also shows that a refused body does not spoil the
  // requests after it.
  auto small = Store(Form("a", "{}"));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->body, "1");
}

// Ids and names are data: nothing in them reaches the SQL text.
TEST_F(Service, QuotesInIdsAreStoredLiterally) {
  // Pasted into a statement, the quote would end the literal and the rest would drop the table.
  // The second store and the count of 2 show that the table is still there.
  const std::string id = "x'); DROP TABLE cloud_save; --";
  ASSERT_EQ(Store(Form(id, "{}", "Robert'); --"))->body, "1");
  ASSERT_EQ(Store(Form("plain", "{}"))->body, "1");
  // The id holds spaces, quotes and a semicolon, so it must be percent-encoded to arrive as one
  // query value.
  Json record = Json::parse(Fetch("userID=" + httplib::detail::encode_query_param(id)));
  EXPECT_EQ(record["userID"], id);
  EXPECT_EQ(record["userName"], "Robert'); --");
  EXPECT_EQ(service->store().Count(), 2);
}

TEST_F(Service, RecordsOutliveARestartOnTheSameFile) {
  statetest::TempDir dir;
  service.reset();
  gkservice::ServiceOptions o = Options();
  o.dbPath = (dir.path() / "cloud.sqlite3").string();
  Start(o);
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "1");
  // The first service is gone before the second opens the file, so the coins can only come from
  // disk. Start takes its options by value, which leaves `o` and its path usable again.
  service.reset();
  Start(o);
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalCoin"], 9);
}

TEST_F(Service, LogsEachRequestWithoutItsQuery) {
  Fetch("userID=secret-id");
  Store(Form("secret-id", "{}"));
  // Stopping first ends the logging, so the count of 2 is final. Starting and stopping must
  // therefore add no lines of their own here.
  service->Stop();
  std::lock_guard lock(logMutex);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("GET /Vantorel/UserData.php -> 200"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("POST /Vantorel/UserData.php -> 200"), std::string::npos) << log[1];
  for (const auto& line : log) EXPECT_EQ(line.find("secret-id"), std::string::npos) << line;
}

// [SECTION] Identity

// A request for an account is served only with a good token naming that account; every other is
// refused with nothing read or changed, and no token reaches the log.
TEST_F(Service, RequestsForAnAccountNeedItsIdentityToken) {
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "1");
  const std::string good = Bearer("gs-1");
  const std::string other = Bearer("gs-2");
  // The token is three parts joined by dots, and the claims lie between the first and the last
  // dot. For "Bearer h.c.s" the dots are at 8 and 10, so one character is taken from 9: "c".
  const std::string claims = good.substr(good.find('.') + 1, good.rfind('.') - good.find('.') - 1);
  // substr(7) drops "Bearer ", and a life of -1 ends the token a second before it was signed. The
  // spliced case puts gs-1's claims between the head and signature of gs-2's token: each part is
  // well formed, so only checking the signature against the claims can refuse it.
  const std::pair<const char*, std::string> refused[] = {
      {"missing", ""},
      {"empty", "Bearer "},
      {"another scheme", "Basic " + good.substr(7)},
      {"expired", Bearer("gs-1", -1)},
      {"badly signed", Bearer("gs-1", 600, "another key")},
      {"another account's", other},
      {"another account's signature on these claims",
       other.substr(0, other.find('.') + 1) + claims + other.substr(other.rfind('.'))},
      // {"alg":"none","typ":"JWT"}
      {"no algorithm", "Bearer eyJhbGciOiJub25lIiwidHlwIjoiSldUIn0." + claims + "."},
      {"not a token", "Bearer abc.def"},
  };
  const std::string path = "/Vantorel/UserData.php?userID=gs-1";
  for (const auto& [name, authorization] : refused) {
    httplib::Headers headers;
    // An empty text means that no header is sent at all, unlike "Bearer ", which sends one without
    // a token.
    if (!authorization.empty()) headers.emplace("Authorization", authorization);
    auto fetch = client->Get(path.c_str(), headers);
    ASSERT_TRUE(fetch) << name;
    EXPECT_EQ(fetch->status, 401) << name;
    EXPECT_EQ(fetch->body.rfind("error at UserData.php: the identity token is", 0), 0u) << name << ": " << fetch->body;
    // Each refused store tries to write 1 coin, so finding 9 after the loop shows that none got
    // through.
    auto store = client->Post("/Vantorel/UserData.php?SaveUserData", headers, Form("gs-1", R"({"totalCoin":1})"));
    ASSERT_TRUE(store) << name;
    EXPECT_EQ(store->status, 401) << name;
    EXPECT_EQ(store->body.rfind("error at SaveUserData: the identity token is", 0), 0u) << name << ": " << store->body;
  }
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalCoin"], 9);  // unchanged
  EXPECT_EQ(service->store().Count(), 1);
  EXPECT_EQ(LogLines("refusing SaveUserData from 127.0.0.1: the identity token is"), std::size(refused));
  // LogLines takes this same mutex, which is not recursive, so it has to be called before the lock
  // is held here.
  std::lock_guard lock(logMutex);
  for (const auto& line : log) {
    EXPECT_EQ(line.find(good.substr(7)), std::string::npos) << line;
    // The claims are searched for on their own, since a line with only part of the token would
    // pass the check above.
    EXPECT_EQ(line.find(claims), std::string::npos) << line;
  }
}

TEST_F(Service, WithoutAnIdentityKeyEveryAccountIsRefused) {
  // Auth still signs with the fixture's key, so the tokens are well formed and the refusals come
  // from the service having no key.
  Restart([](gkservice::ServiceOptions& o) { o.identityKey.clear(); });
  EXPECT_EQ(Store(Form("gs-1", "{}"))->status, 401);
  EXPECT_EQ(Fetch("userID=gs-1").rfind("error at UserData.php: the identity token is", 0), 0u);
  EXPECT_EQ(service->store().Count(), 0);
  EXPECT_TRUE(Logged("warning: no identity key"));
}

// [SECTION] Hostile clients

// A snapshot nested this deep is under the body limit, but no reply could carry it.
std::string DeepSnapshot(size_t depth) {
  // The brackets are the value of ListHeroInfo: depth 2 gives {"totalGem":1,"ListHeroInfo":[[]]}.
  return R"({"totalGem":1,"ListHeroInfo":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(Service, StoresOnlyTheSnapshotsShape) {
  // Each form is complete and signed for its id, so only userData can cause the refusal.
  // 4294967296 is 2^32, one more than even an unsigned 32-bit integer holds.
  const std::pair<const char*, std::string> refused[] = {
      {"nested 200000 deep", DeepSnapshot(200000)},
      {"nested past the limit in a record", R"({"ListHeroInfo":[{"x":)" + std::string(70, '[') +
                                                  std::string(70, ']') + "}]}"},
      {"unknown member", R"({"totalGem":1,"bonus":2})"},
      {"an integer that is a text", R"({"totalGem":"many"})"},
      {"an integer past 32 bits", R"({"totalGem":4294967296})"},
      {"a fraction for an integer", R"({"totalGem":1.5})"},
      {"a text that is a number", R"({"nickName":5})"},
      {"an array of texts", R"({"toolGame":[1,"x"]})"},
      {"a list of numbers", R"({"ListHeroInfo":[1,2]})"},
      {"a list that is an object", R"({"ItemBags":{}})"},
      {"not an object", "[1]"},
      {"not JSON", "{\"totalGem\":"},
  };
  for (const auto& [name, data] : refused) {
    auto res = Store(Form("gs-1", data));
    ASSERT_TRUE(res) << name;
    EXPECT_EQ(res->status, 400) << name;
    EXPECT_EQ(res->body.rfind("error at SaveUserData: userData is not a snapshot", 0), 0u) << name << ": " << res->body;
  }
  EXPECT_EQ(service->store().Count(), 0);
  // Two of the cases nest too deep, yet this exact text is expected once, so a change in the
  // wording of either message can show up here.
  EXPECT_EQ(LogLines("refusing a store: userData is not a snapshot: nested deeper than 64"), 1);
  // The last case nests 53 levels, the outer object, the list, the record and 50 arrays, which is
  // under the limit of 64.
  const std::string accepted[] = {
      R"({})",
      R"({"saveCashSpend":null,"saveDayValueGift":2,"toolGame":[],"ListHeroInfo":[{"id":1,"soul":"x","y":[[{}]]}]})",
      // records may hold anything within the depth limit
      R"({"ListHeroInfo":[{"a":)" + std::string(50, '[') + std::string(50, ']') + "}]}",
  };
  for (const auto& data : accepted) {
    auto res = Store(Form("gs-2", data));
    ASSERT_TRUE(res);
    // The first store creates gs-2 and the later ones update it, so the replies differ and only
    // the absence of an error is checked.
    EXPECT_NE(res->body.rfind("error at", 0), 0u) << data.substr(0, 80) << ": " << res->body;
  }
}

// A record stored before the shape was checked is answered as an error, before and after a
// restart, and a good store replaces it.
TEST_F(Service, APoisonedStoredRecordIsAnErrorNotACrash) {
  statetest::TempDir dir;
  service.reset();
  gkservice::ServiceOptions o = Options();
  o.dbPath = (dir.path() / "cloud.sqlite3").string();
  {
    // Writing through the store directly bypasses the shape check that a request would meet. The
    // inner scope destroys this store before a service opens the same file.
    gkservice::CloudStore store;
    ASSERT_TRUE(store.Open(o.dbPath));
    ASSERT_EQ(store.Put({"gs-1", "Name", DeepSnapshot(200000), "0.1.0"}), gkservice::CloudStore::PutResult::Inserted);
  }
  for (int run = 0; run < 2; ++run) {
    Start(o);
    EXPECT_EQ(Fetch("userID=gs-1"), "error at UserData.php: the stored record is unreadable") << run;
    EXPECT_EQ(Fetch("userID=gs-2"), "false");  // still serving
    service.reset();
  }
  Start(o);
  // "updated" rather than "1" shows that the unreadable row was still there and has been replaced.
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "updated");
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalCoin"], 9);
}

// A socket connected to the service on 127.0.0.1, or -1.
int Connect(int port) {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  // The caller owns the returned socket and must close it; after a failure it is closed here, so
  // -1 leaves nothing to release.
  if (::connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    ::close(sock);
    return -1;
  }
  return sock;
}

// True once the service has closed the socket (within `seconds`).
bool ClosedByPeer(int sock, int seconds) {
  // Each round waits up to 50 ms, which makes 20 rounds a second.
  for (int i = 0; i < seconds * 20; ++i) {
    pollfd p{sock, POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) {
      char c;
      // One byte is taken per round, so a reply waiting ahead of the close uses up rounds; 6
      // seconds give 120 of them. Zero is an orderly close, an error such as a reset also counts
      // as closed, and EAGAIN only means that nothing has arrived yet.
      const ssize_t n = ::recv(sock, &c, 1, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
  }
  return false;
}

// The steady clock is not moved by changes to the system time, so the limits checked with it stay
// meaningful.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Forty connections from the game's own address trickle their requests a byte a second; an ordinary
// fetch from the same address is answered at once, and each trickler is closed at its deadline.
TEST_F(Service, TricklingClientsCannotStallIt) {
  Restart([](gkservice::ServiceOptions& o) { o.headDeadlineSeconds = o.bodyDeadlineSeconds = 2; });
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "1");
  struct Case {
    const char* name;
    std::string sent;     // at once
    std::string trickled;  // then a byte a second
  };
  const std::string body = "UserData=&userID=gs-1&userName=n&userData=%7B%7D&version=1";
  // The head case never sends the blank line that ends a head. The body case sends a complete head
  // at once and then trickles its 58 bytes, which would take about 58 s, so each case runs into a
  // different one of the two deadlines.
  const Case cases[] = {
      {"head", "", "GET /Vantorel/UserData.php?userID=gs-1 HTTP/1.1\r\nHost: x\r\n"},
      {"body", "POST /Vantorel/UserData.php?SaveUserData HTTP/1.1\r\nHost: x\r\n"
               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n", body},
  };
  for (const auto& c : cases) {
    std::vector<int> socks;
    for (int i = 0; i < 40; ++i) {
      const int s = Connect(service->port());
      ASSERT_GE(s, 0) << c.name << " " << i;
      ::send(s, c.sent.data(), c.sent.size(), MSG_NOSIGNAL);
      socks.push_back(s);
    }
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
      for (size_t i = 0; i < c.trickled.size() && !stop; ++i) {
        // Once the service has closed a socket, writing to it would raise SIGPIPE and end the test
        // process; MSG_NOSIGNAL turns that into an error, which is ignored.
        for (int s : socks) ::send(s, c.trickled.data() + i, 1, MSG_NOSIGNAL);
        // The pause of a second is cut into ten so that `stop` is noticed within about 0.1 s.
        for (int t = 0; t < 10 && !stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    // Gives the forty connections time to reach the service with their first byte before the
    // ordinary client asks.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    httplib::Client ordinary("127.0.0.1", service->port());
    // These limits are shorter than the 2 s deadline, so the fetch cannot pass merely by waiting
    // until the tricklers are closed.
    ordinary.set_connection_timeout(1, 0);
    ordinary.set_read_timeout(1, 0);
    const auto asked = std::chrono::steady_clock::now();
    auto res = ordinary.Get("/Vantorel/UserData.php?userID=gs-1", Auth("gs-1"));
    ASSERT_TRUE(res) << c.name;  // answered within the second
    EXPECT_LT(SecondsSince(asked), 1.0) << c.name;
    EXPECT_EQ(Json::parse(res->body)["userData"]["totalCoin"], 9) << c.name;
    for (int s : socks) EXPECT_TRUE(ClosedByPeer(s, 6)) << c.name;
    // The clock started after the sockets were opened, so a 2 s deadline can measure a little
    // less; 1.5 s leaves room for that.
    EXPECT_GE(SecondsSince(start), 1.5) << c.name << ": closed before the deadline";
    stop = true;
    // The thread must end before the sockets are closed, or it could write to descriptor numbers
    // already reused for something else.
    trickle.join();
    for (int s : socks) ::close(s);
    // The case's name is also the word in the log message, and each of the 40 tricklers must leave
    // one line.
    EXPECT_EQ(LogLines(std::string("its request's ") + c.name + " did not arrive within 2 s"), 40) << c.name;
  }
  EXPECT_EQ(service->store().Count(), 1);  // no trickled store landed
}

// Many clients at once, past the bound on open connections: the ones over it wait, none is dropped.
TEST_F(Service, ParallelClientsAreAllAnswered) {
  // With 64 clients, 512 leaves room for them all at once, while 8 makes them queue.
  for (const int bound : {512, 8}) {
    Restart([bound](gkservice::ServiceOptions& o) { o.maxConnections = bound; });
    ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "1");
    constexpr int kClients = 64;
    constexpr int kRequests = 12;
    std::atomic<int> answered{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", service->port());
        client.set_connection_timeout(10, 0);
        client.set_read_timeout(10, 0);
        // Half keep their connection between requests, half open one per request.
        client.set_keep_alive(c % 2 == 0);
        for (int r = 0; r < kRequests; ++r) {
          const std::string id = "p-" + std::to_string(c);
          // Rounds 2, 5, 8 and 11 store and the other eight fetch. Each client stores under its
          // own id, so its four stores leave one record.
          auto res = (r % 3 == 2) ? client.Post("/Vantorel/UserData.php?SaveUserData", Auth(id),
                                                Form(id, R"({"totalCoin":1})"))
                                  : client.Get("/Vantorel/UserData.php?userID=gs-1", Auth("gs-1"));
          if (res && res->status == 200 && res->body.rfind("error at", 0) != 0) ++answered;
        }
      });
    }
    for (auto& t : clients) t.join();
    EXPECT_EQ(answered.load(), kClients * kRequests) << "bound " << bound;
    // One record for each of the 64 clients and gs-1 itself make 65.
    EXPECT_EQ(service->store().Count(), 1 + kClients) << "bound " << bound;
  }
}

// Sends `request` on a fresh connection and reads until the service closes it (or 5 s pass).
std::string RawExchange(int port, const std::string& request) {
  const int s = Connect(port);
  if (s < 0) return "<no connection>";
  ::send(s, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char buf[4096];
  // 100 rounds of up to 50 ms give the 5 s; a poll that times out just uses up its round.
  for (int i = 0; i < 100; ++i) {
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::recv(s, buf, sizeof buf, 0);
    // A reset ends the loop like an orderly close, and whatever was read before it is still
    // returned.
    if (n <= 0) break;
    reply.append(buf, static_cast<size_t>(n));
  }
  ::close(s);
  return reply;
}

// Requests the server cannot take get a status line of their own and a closed connection.
TEST_F(Service, MalformedRequestsAreAnsweredAndClosed) {
  Restart([](gkservice::ServiceOptions& o) { o.maxBodyBytes = 1024; });
  // The chunk size 800 is hexadecimal for 2048, past the limit of 1024; a chunked body declares no
  // total length, so its size shows only as it arrives. The 405 and 404 requests are well formed
  // and ask for "Connection: close", since a connection kept open would hold RawExchange for its
  // full 5 s.
  const std::pair<const char*, std::string> cases[] = {
      {"HTTP/1.1 400", "NOT A REQUEST\r\n\r\n"},
      {"HTTP/1.1 431", "GET /Vantorel/UserData.php HTTP/1.1\r\nX-Big: " + std::string(20000, 'x') + "\r\n\r\n"},
      {"HTTP/1.1 413", "POST /Vantorel/UserData.php?SaveUserData HTTP/1.1\r\nHost: x\r\n"
                       "Transfer-Encoding: chunked\r\n\r\n800\r\n" + std::string(2048, 'a') + "\r\n0\r\n\r\n"},
      {"HTTP/1.1 405", "PUT /Vantorel/UserData.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"},
      {"HTTP/1.1 404", "GET /elsewhere HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"},
  };
  for (const auto& [status, request] : cases) {
    const std::string reply = RawExchange(service->port(), request);
    EXPECT_EQ(reply.rfind(status, 0), 0u) << status << ": " << reply.substr(0, 80);
  }
  EXPECT_EQ(service->store().Count(), 0);
}

// A client that sends "Expect: 100-continue" is told to go on before it sends its body.
TEST_F(Service, AClientThatAsksFirstIsToldToGoOn) {
  const std::string body = "UserData=&userID=gs-1&userName=n&userData=%7B%7D&version=1";
  const int s = Connect(service->port());
  const std::string head = "POST /Vantorel/UserData.php?SaveUserData HTTP/1.1\r\nHost: x\r\nAuthorization: " +
                           Bearer("gs-1") + "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                           "Expect: 100-continue\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  ::send(s, head.data(), head.size(), MSG_NOSIGNAL);
  // The buffer starts zeroed and recv may fill all but its last byte, so the text is always
  // terminated.
  char buf[256] = {};
  pollfd p{s, POLLIN, 0};
  // The body has not been sent yet, so what arrives here has to be the go-ahead and not the final
  // answer.
  ASSERT_GT(::poll(&p, 1, 2000), 0);
  ASSERT_GT(::recv(s, buf, sizeof buf - 1, 0), 0);
  EXPECT_EQ(std::string(buf).rfind("HTTP/1.1 100 Continue\r\n", 0), 0u) << buf;
  ::send(s, body.data(), body.size(), MSG_NOSIGNAL);
  ::close(s);
  // The client closed without reading the final reply, so the record count is polled for up to 2 s
  // to learn that the store went through.
  for (int i = 0; i < 40 && service->store().Count() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(service->store().Count(), 1);
}

// Stopping does not wait for clients that never finish their requests.
TEST_F(Service, StopsPromptlyWithConnectionsHalfSent) {
  std::vector<int> socks;
  for (int i = 0; i < 8; ++i) {
    socks.push_back(Connect(service->port()));
    ::send(socks.back(), "GET /Vantorel/Us", 16, MSG_NOSIGNAL);
  }
  // Gives the service time to accept the connections and read the 16 bytes, which break off inside
  // the path.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto start = std::chrono::steady_clock::now();
  service->Stop();
  EXPECT_LT(SecondsSince(start), 1.0);
  for (int s : socks) {
    // The test's ends are still open, so the close seen here comes from the service.
    EXPECT_TRUE(ClosedByPeer(s, 2));
    ::close(s);
  }
}

// At the bound a new client waits for a connection to close, then is served.
TEST_F(Service, ClientsPastTheBoundQueue) {
  // The fixture's own client has sent nothing since the restart and so holds no connection, which
  // leaves the single place to `idle`.
  Restart([](gkservice::ServiceOptions& o) {
    o.maxConnections = 1;
    o.headDeadlineSeconds = 1;
  });
  const int idle = Connect(service->port());
  ASSERT_GE(idle, 0);
  // The idle connection must be accepted first, or the waiting client could take the only place
  // and be served at once.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  httplib::Client waiting("127.0.0.1", service->port());
  waiting.set_read_timeout(5, 0);
  const auto asked = std::chrono::steady_clock::now();
  auto res = waiting.Get("/Vantorel/UserData.php?userID=gs-1", Auth("gs-1"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "false");
  // The idle connection's 1 s deadline began about 0.1 s before `asked`, so roughly 0.9 s of
  // waiting is expected and 0.5 s leaves slack.
  EXPECT_GE(SecondsSince(asked), 0.5);  // it waited for the idle connection's deadline
  EXPECT_TRUE(ClosedByPeer(idle, 1));
  ::close(idle);
}

TEST(ServiceOptions, ListensOnLoopbackByDefault) {
  gkservice::ServiceOptions o;
  EXPECT_EQ(o.host, "127.0.0.1");
  EXPECT_TRUE(gkservice::IsLoopbackHost(o.host));
  EXPECT_FALSE(gkservice::IsLoopbackHost("0.0.0.0"));
  o.port = 0;
  o.dbPath = ":memory:";
  o.log = [](const std::string&) {};
  gkservice::WebService s(o);
  ASSERT_TRUE(s.Start());
  // Port 0 was only a request for a free port; the base address must carry the number actually
  // bound by Start.
  EXPECT_EQ(s.BaseUrl(), "http://127.0.0.1:" + std::to_string(s.port()) + "/Vantorel/");
}

}  // namespace
