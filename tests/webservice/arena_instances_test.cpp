// Two service instances over one PostgreSQL database, as behind a load balancer: a result sent to
// both at once is applied once, and two players fighting each other through different instances at
// once end with points and histories that agree.
#include <gtest/gtest.h>
#include <httplib.h>

#include <array>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/webservice/service_support.h"
#include "webservice/service/ArenaRoutes.h"

namespace {

using Json = nlohmann::json;
using servicetest::Auth;

using servicetest::Snapshot;

// Runs two in-process services on one shared schema and drives them over loopback HTTP, from the
// test thread and from pairs of threads. Each round asks for a competitor before it posts a
// result, because the result request names just the reporting player and the outcome. After the
// last round the ranking, read through instance 1, is compared with the histories, read through
// instance 0, so both instances have to see the same stored state.
class ArenaInstances : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp with schema_ and services_ still null; TearDown still works
    // then, since reset on a null pointer does nothing.
    if (servicetest::PostgresAddress().empty()) GTEST_SKIP() << servicetest::kNoPostgres;
    schema_ = std::make_unique<servicetest::PostgresSchema>();
    for (auto& s : services_) {
      gkservice::ServiceOptions o;
      // Port 0 lets the system pick a free port, so the two instances cannot collide; Client reads
      // the chosen one from port().
      o.port = 0;
      o.dbPath = schema_->address();
      o.identityKey = servicetest::kIdentityKey;
      o.log = [](const std::string&) {};
      s = std::make_unique<gkservice::WebService>(o);
      std::string error;
      ASSERT_TRUE(s->Start(&error)) << error;
    }
  }
  void TearDown() override {
    // Both services stop before the schema they work on is released.
    for (auto& s : services_) s.reset();
    schema_.reset();
  }
  // A new client for each call, so threads running at the same time share no connection.
  httplib::Client Client(int instance) {
    httplib::Client c("127.0.0.1", services_[instance]->port());
    c.set_read_timeout(10, 0);
    return c;
  }
  int Upload(int instance, const std::string& id) {
    auto r = Client(instance).Post("/Vantorel/InitPvPData.php", Auth(id),
                                   httplib::Params{{"userID", id}, {"userName", id}, {"userData", Snapshot(id)},
                                                   {"isBlock", "0"}});
    // -1 stands for no HTTP reply at all, which no expected status equals.
    return r ? r->status : -1;
  }
  std::string Competitor(int instance, const std::string& id) {
    auto r = Client(instance).Get(("/Vantorel/PVPCompetitor.php?userID=" + id).c_str(), Auth(id));
    if (!r || r->status != 200) return "<failed>";
    const auto j = Json::parse(r->body, nullptr, false);
    // A body that is not a JSON object is returned as text, so the failed comparison prints what
    // the service said.
    return j.is_object() ? j["userID"].get<std::string>() : r->body;
  }
  // The status and body of a result.
  std::pair<int, std::string> Result(int instance, const std::string& id, int victory) {
    auto r = Client(instance).Post(("/Vantorel/PVPResult.php?userID=" + id).c_str(), Auth(id),
                                   httplib::Params{{"victory", std::to_string(victory)}});
    return r ? std::pair{r->status, r->body} : std::pair{-1, std::string()};
  }
  int Points(const std::string& id) {
    auto r = Client(1).Get("/Vantorel/PVPRanking.php?getTopRank");
    const Json ranking = Json::parse(r->body);
    for (const auto& row : ranking["topRanking"])
      if (row["userID"] == id) return row["points"];
    return -1;
  }
  Json History(const std::string& id) {
    auto r = Client(0).Get(("/Vantorel/PVPHistory.php?userID=" + id).c_str(), Auth(id));
    return Json::parse(r->body)["topHistoryArena"];
  }
  static int Sum(const Json& history) {
    int sum = 0;
    for (const auto& h : history) sum += h["pointChange"].get<int>();
    return sum;
  }

  std::unique_ptr<servicetest::PostgresSchema> schema_;
  std::array<std::unique_ptr<gkservice::WebService>, 2> services_;
};

TEST_F(ArenaInstances, OneResultSentToBothInstancesAtOnceIsAppliedOnce) {
  ASSERT_EQ(Upload(0, "ana"), 200);
  ASSERT_EQ(Upload(1, "ben"), 200);
  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    // The instance that issues the competitor alternates, so an issue made by one has to be known
    // to the other.
    ASSERT_EQ(Competitor(round % 2, "ana"), "ben");
    std::pair<int, std::string> replies[2];
    // Both threads report the same outcome: a loss in rounds 0, 3, 6 and 9, a win in the other
    // eight. Each writes its own element of replies, read only after the joins, so no lock is
    // needed.
    std::thread a([&] { replies[0] = Result(0, "ana", round % 3 == 0 ? 0 : 1); });
    std::thread b([&] { replies[1] = Result(1, "ana", round % 3 == 0 ? 0 : 1); });
    a.join();
    b.join();
    const int applied = (replies[0].first == 200) + (replies[1].first == 200);
    ASSERT_EQ(applied, 1) << replies[0].first << " " << replies[1].first;
    // With one reply known to be 200, a sum of 609 means the other is 409.
    EXPECT_EQ(replies[0].first + replies[1].first, 200 + 409) << replies[0].second << replies[1].second;
  }
  const Json ana = History("ana");
  const Json ben = History("ben");
  ASSERT_EQ(ana.size(), static_cast<size_t>(kRounds));
  ASSERT_EQ(ben.size(), static_cast<size_t>(kRounds));
  EXPECT_EQ(Points("ana"), 1000 + Sum(ana));
  EXPECT_EQ(Points("ben"), 1000 + Sum(ben));
  EXPECT_EQ(Sum(ana), -Sum(ben));
}

TEST_F(ArenaInstances, TwoPlayersFightingEachOtherThroughTwoInstancesEndConsistent) {
  ASSERT_EQ(Upload(0, "ana"), 200);
  ASSERT_EQ(Upload(1, "ben"), 200);
  constexpr int kRounds = 10;  // 20 entries each: the whole history
  for (int round = 0; round < kRounds; ++round) {
    // Each issues the other as competitor and reports a win, through different instances, at once.
    std::pair<int, std::string> replies[2];
    // Replies are kept and checked after the joins, because an ASSERT inside a thread would leave
    // only its lambda.
    std::string rivals[2];
    // Each thread asks before it reports, but nothing orders the two threads, so one player's
    // result may land between the other's two requests.
    std::thread a([&] {
      rivals[0] = Competitor(0, "ana");
      replies[0] = Result(0, "ana", 1);
    });
    std::thread b([&] {
      rivals[1] = Competitor(1, "ben");
      replies[1] = Result(1, "ben", 1);
    });
    a.join();
    b.join();
    ASSERT_EQ(rivals[0], "ben");
    ASSERT_EQ(rivals[1], "ana");
    ASSERT_EQ(replies[0].first, 200) << replies[0].second;
    ASSERT_EQ(replies[1].first, 200) << replies[1].second;
  }
  const Json ana = History("ana");
  const Json ben = History("ben");
  // Every match gives each side one entry: its own and the one it defended.
  ASSERT_EQ(ana.size(), static_cast<size_t>(2 * kRounds));
  ASSERT_EQ(ben.size(), static_cast<size_t>(2 * kRounds));
  // What one side gains the other loses, so the two starting scores of 1000 still add up to 2000.
  EXPECT_EQ(Points("ana") + Points("ben"), 2000);
  EXPECT_EQ(Points("ana"), 1000 + Sum(ana));
  EXPECT_EQ(Points("ben"), 1000 + Sum(ben));
}

}  // namespace
