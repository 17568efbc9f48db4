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
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/state/state_test_support.h"
#include "webservice/service/CloudSaveRoutes.h"
#include "webservice/service/CloudStore.h"
#include "webservice/service/WebService.h"

namespace {

using Json = nlohmann::ordered_json;

class Service : public ::testing::Test {
 protected:
  void Start(gkservice::ServiceOptions o = {}) {
    o.port = 0;
    if (o.dbPath == gkservice::ServiceOptions{}.dbPath) o.dbPath = ":memory:";
    o.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    };
    service = std::make_unique<gkservice::WebService>(o);
    std::string error;
    ASSERT_TRUE(service->Start(&error)) << error;
    client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
    client->set_read_timeout(5, 0);
  }
  void SetUp() override { Start(); }

  std::string Fetch(const std::string& query) {
    auto res = client->Get(("/Vantorel/UserData.php?" + query).c_str());
    return res ? res->body : "<no reply>";
  }
  httplib::Result Store(const httplib::Params& form) {
    return client->Post("/Vantorel/UserData.php?SaveUserData", form);
  }
  static httplib::Params Form(const std::string& id, const std::string& data, const std::string& name = "Name") {
    return {{"UserData", ""}, {"userID", id}, {"userName", name}, {"userData", data}, {"version", "0.1.0"}};
  }

  // The log lines holding `fragment`.
  long LogLines(const std::string& fragment) {
    std::lock_guard lock(logMutex);
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }

  std::mutex logMutex;  // before the service: its logger writes here until it stops
  std::vector<std::string> log;
  std::unique_ptr<gkservice::WebService> service;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(Service, StoresAndReturnsTheRecordOfAnId) {
  EXPECT_EQ(Fetch("userID=gs-1"), "false");
  auto first = Store(Form("gs-1", R"({"totalGem":5,"ListHeroInfo":[]})", "Ng\u01B0\u1EDDi"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->body, "1");  // created
  Json record = Json::parse(Fetch("userID=gs-1"));
  EXPECT_EQ(record.dump(),
            Json({{"userID", "gs-1"}, {"userName", "Ng\u01B0\u1EDDi"}, {"userData", {{"totalGem", 5}, {"ListHeroInfo", Json::array()}}},
                  {"version", "0.1.0"}})
                .dump());
  auto second = Store(Form("gs-1", R"({"totalGem":6})"));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->body, "updated");
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalGem"], 6);
  EXPECT_EQ(Fetch("userID=gs-2"), "false");
  EXPECT_EQ(service->store().Count(), 1);
}

TEST_F(Service, RequestsItCannotServeAnswerInTheErrorForm) {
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
  service.reset();
  gkservice::ServiceOptions o;
  o.maxBodyBytes = 2048;
  Start(o);
  auto res = Store(Form("a", "{\"nickName\":\"" + std::string(4096, 'x') + "\"}"));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
  EXPECT_EQ(service->store().Count(), 0);
  auto small = Store(Form("a", "{}"));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->body, "1");
}

// Ids and names are data: nothing in them reaches the SQL text.
TEST_F(Service, QuotesInIdsAreStoredLiterally) {
  const std::string id = "x'); DROP TABLE cloud_save; --";
  ASSERT_EQ(Store(Form(id, "{}", "Robert'); --"))->body, "1");
  ASSERT_EQ(Store(Form("plain", "{}"))->body, "1");
  Json record = Json::parse(Fetch("userID=" + httplib::detail::encode_query_param(id)));
  EXPECT_EQ(record["userID"], id);
  EXPECT_EQ(record["userName"], "Robert'); --");
  EXPECT_EQ(service->store().Count(), 2);
}

TEST_F(Service, RecordsOutliveARestartOnTheSameFile) {
  statetest::TempDir dir;
  service.reset();
  gkservice::ServiceOptions o;
  o.dbPath = (dir.path() / "cloud.sqlite3").string();
  Start(o);
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "1");
  service.reset();
  Start(o);
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalCoin"], 9);
}

TEST_F(Service, LogsEachRequestWithoutItsQuery) {
  Fetch("userID=secret-id");
  Store(Form("secret-id", "{}"));
  service->Stop();
  std::lock_guard lock(logMutex);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("GET /Vantorel/UserData.php -> 200"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("POST /Vantorel/UserData.php -> 200"), std::string::npos) << log[1];
  for (const auto& line : log) EXPECT_EQ(line.find("secret-id"), std::string::npos) << line;
}

// [SECTION] Hostile clients

// A snapshot nested this deep is under the body limit, but no reply could carry it.
std::string DeepSnapshot(size_t depth) {
  return R"({"totalGem":1,"ListHeroInfo":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST_F(Service, StoresOnlyTheSnapshotsShape) {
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
  EXPECT_EQ(LogLines("refusing a store: userData is not a snapshot: nested deeper than 64"), 1);
  const std::string accepted[] = {
      R"({})",
      R"({"saveCashSpend":null,"saveDayValueGift":2,"toolGame":[],"ListHeroInfo":[{"id":1,"soul":"x","y":[[{}]]}]})",
      // records may hold anything within the depth limit
      R"({"ListHeroInfo":[{"a":)" + std::string(50, '[') + std::string(50, ']') + "}]}",
  };
  for (const auto& data : accepted) {
    auto res = Store(Form("gs-2", data));
    ASSERT_TRUE(res);
    EXPECT_NE(res->body.rfind("error at", 0), 0u) << data.substr(0, 80) << ": " << res->body;
  }
}

// A record stored before the shape was checked is answered as an error, before and after a
// restart, and a good store replaces it.
TEST_F(Service, APoisonedStoredRecordIsAnErrorNotACrash) {
  statetest::TempDir dir;
  service.reset();
  gkservice::ServiceOptions o;
  o.dbPath = (dir.path() / "cloud.sqlite3").string();
  {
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
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "updated");
  EXPECT_EQ(Json::parse(Fetch("userID=gs-1"))["userData"]["totalCoin"], 9);
}

// A socket connected to the service from a loopback address of its own (a client of its own).
int ConnectFrom(const char* from, int port) {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, from, &local.sin_addr);
  if (::bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
    ::close(sock);
    return -1;
  }
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (::connect(sock, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    ::close(sock);
    return -1;
  }
  return sock;
}

// True once the service has closed the socket (within `seconds`).
bool ClosedByPeer(int sock, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    pollfd p{sock, POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) {
      char c;
      const ssize_t n = ::recv(sock, &c, 1, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return true;
    }
  }
  return false;
}

TEST_F(Service, TricklingClientsCannotStallIt) {
  service.reset();
  gkservice::ServiceOptions o;
  o.requestDeadlineSeconds = 2;
  Start(o);
  ASSERT_EQ(Store(Form("gs-1", R"({"totalCoin":9})"))->body, "1");
  std::vector<int> socks;
  for (int i = 0; i < 40; ++i) {
    const int s = ConnectFrom("127.0.0.2", service->port());
    ASSERT_GE(s, 0) << i;
    socks.push_back(s);
  }
  // Each connection sends its request line a byte at a time, a byte a second.
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    const std::string line = "GET /Vantorel/UserData.php?userID=gs-1 HTTP/1.1\r\n";
    for (size_t i = 0; i < line.size() && !stop; ++i) {
      for (int s : socks) ::send(s, line.data() + i, 1, MSG_NOSIGNAL);
      for (int t = 0; t < 10 && !stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  httplib::Client ordinary("127.0.0.1", service->port());
  ordinary.set_connection_timeout(1, 0);
  ordinary.set_read_timeout(1, 0);
  auto res = ordinary.Get("/Vantorel/UserData.php?userID=gs-1");
  ASSERT_TRUE(res);  // answered within the second
  EXPECT_EQ(Json::parse(res->body)["userData"]["totalCoin"], 9);
  // The service closes every trickling connection: those past the address's cap at once, the
  // others at the deadline.
  for (int s : socks) EXPECT_TRUE(ClosedByPeer(s, 10));
  stop = true;
  trickle.join();
  for (int s : socks) ::close(s);
  service->Stop();
  EXPECT_EQ(LogLines("refusing a connection from 127.0.0.2"),
            40 - gkservice::ServiceOptions{}.maxConnectionsPerAddress);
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
  EXPECT_EQ(s.BaseUrl(), "http://127.0.0.1:" + std::to_string(s.port()) + "/Vantorel/");
}

}  // namespace
