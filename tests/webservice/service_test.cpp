// The stand-in web service on an ephemeral loopback port, spoken to over plain HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>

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
