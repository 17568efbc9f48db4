// The gridkeep-service program as scripts/play starts it: its options, keys and clean stop.
#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/clock/DateTime.h"
#include "tests/support/TempDir.h"
#include "tests/webservice/service_support.h"
#include "webservice/service/Routes.h"

namespace {

// Starts the real service binary as a child process and checks from outside what its options do
// and how it ends. Run forks the child, Port polls for the port it was given, Wait collects its
// exit status, and Stderr reads the log it left. The database, port file, keys and log share one
// temporary folder per test. A test must let Wait finish before it calls Run again, because Run
// overwrites pid and the older child would be lost to TearDown.
class ServiceProgram : public ::testing::Test {
 protected:
  // Starts the program with `args` after the standard ones; its standard error goes to a file.
  void Run(std::vector<std::string> args) {
    std::vector<std::string> all = {GK_BINARY_DIR "/webservice/service/gridkeep-service", "--port", "0", "--db",
                                    (dir / "service.sqlite3").string(), "--port-file", (dir / "port").string()};
    all.insert(all.end(), args.begin(), args.end());
    pid = ::fork();
    if (pid == 0) {
      // Mode "w" empties the file, so after a second Run in one test Stderr shows only the newer
      // child's messages.
      std::FILE* err = std::freopen((dir / "stderr").c_str(), "w", stderr);
      (void)err;
      // execv wants mutable pointers ended by a null. They point into the child's own copy of
      // `all`, which lives until the new program replaces it; if that fails, status 127 reaches
      // Wait.
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  int Port() {
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(dir / "port");
      int port = 0;
      // A file that is missing or still empty fails this read and counts as not ready yet.
      if (in >> port && port > 0) return port;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return -1;
  }
  // Waits for the program to end (at most 10 s); its exit status, or -1.
  int Wait() {
    for (int i = 0; i < 400; ++i) {
      int status = 0;
      // WNOHANG returns at once while the child still runs. Clearing pid after the child is reaped
      // keeps TearDown from signalling a number the system may have given to another process.
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return -1;
  }
  std::string Stderr() {
    std::ifstream in(dir / "stderr");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string KeyFile(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the program starts.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  void TearDown() override {
    // A failed ASSERT leaves the test with the child still running; SIGKILL cannot be caught, so
    // the blocking wait ends.
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  gk::testing::TempDir dir{"gk-service-program"};
  pid_t pid = -1;
};

TEST_F(ServiceProgram, ServesWithItsKeysAndStopsOnTerm) {
  // The key files end in a line break that the signing key lacks, so the accepted upload shows
  // that it is stripped.
  Run({"--identity-key", KeyFile("identity.key", std::string(servicetest::kIdentityKey) + "\n"), "--admin-key",
       KeyFile("admin.key", "the-admin-key\n"), "--season-seconds", "60", "--clock-offset", "86400"});
  const int port = Port();
  ASSERT_GT(port, 0) << Stderr();
  httplib::Client client("127.0.0.1", port);
  auto upload = client.Post("/Vantorel/UserData.php?SaveUserData", servicetest::Auth("gs-1"),
                            httplib::Params{{"UserData", ""}, {"userID", "gs-1"}, {"userName", "n"}, {"userData", "{}"},
                                            {"version", "1"}});
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->body, "1");
  EXPECT_EQ(client.Get("/Vantorel/UserData.php?userID=gs-1")->status, 401);  // no token
  const std::string team = R"({"idHeroesBattleArena1":[0,-1,-1,-1,-1,-1,-1,-1,-1],)"
                           R"("idHeroesBattleArena2":[1,-1,-1,-1,-1,-1,-1,-1,-1],)"
                           R"("idHeroesBattleArena3":[2,-1,-1,-1,-1,-1,-1,-1,-1],)"
                           R"("ListHeroInfo":[],"ItemBags":[],"ListDragonInfo":[]})";
  auto bot = client.Post("/Vantorel/InitPvPBot.php", {{"Authorization", "Bearer the-admin-key"}},
                         httplib::Params{{"userID", "Boss_0"}, {"userName", "Boss_0"}, {"userData", team},
                                         {"isBlock", "0"}, {"points", "1000"}});
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->body, "1");
  auto joined = client.Post("/Vantorel/InitPvPData.php", servicetest::Auth("gs-1"),
                            httplib::Params{{"userID", "gs-1"}, {"userName", "n"}, {"userData", team}, {"isBlock", "0"}});
  ASSERT_TRUE(joined);
  EXPECT_EQ(nlohmann::json::parse(joined->body)["points"], 1000);
  // The moved clock and the season's length show in the season's times.
  auto times = nlohmann::json::parse(client.Get("/Vantorel/PvPRewardInfo.php?userID=gs-1", servicetest::Auth("gs-1"))->body);
  const auto current = gk::DateTime::Parse(times["currentTime"].get<std::string>());
  const auto end = gk::DateTime::Parse(times["endTime"].get<std::string>());
  ASSERT_TRUE(current && end);
  const auto span = *end - *current;
  EXPECT_LE(span.TotalSeconds(), 60);
  EXPECT_GT(span.TotalSeconds(), 0);
  const auto dayAhead = gk::DateTime::Parse(gkservice::UtcText(std::time(nullptr) + 86400));
  ASSERT_TRUE(dayAhead);
  // 86400 s is one day; the 30 s of slack cover the time between the reply and this check.
  EXPECT_LT(std::abs((*current - *dayAhead).TotalSeconds()), 30);
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(), 0);
  const std::string err = Stderr();
  EXPECT_NE(err.find("stopping (signal 15)"), std::string::npos) << err;
  EXPECT_EQ(err.find(servicetest::kIdentityKey), std::string::npos);  // keys never in the log
  EXPECT_EQ(err.find("the-admin-key"), std::string::npos);
}

TEST_F(ServiceProgram, RefusesToStartWithAnUnreadableKey) {
  for (const char* option : {"--identity-key", "--admin-key"}) {
    Run({option, (dir / "missing.key").string()});
    EXPECT_EQ(Wait(), 1) << option;
    EXPECT_NE(Stderr().find("cannot read the key file"), std::string::npos) << Stderr();
    // A lone line end can be read but leaves an empty key, so the refusal differs from the missing
    // file's.
    Run({option, KeyFile("empty.key", "\n")});
    EXPECT_EQ(Wait(), 1) << option;
    EXPECT_NE(Stderr().find("holds no key"), std::string::npos) << Stderr();
  }
}

}  // namespace
