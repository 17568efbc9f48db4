#pragma once
// A fixture running the real web service on an ephemeral loopback port with a private database,
// an identity key of its own and a log kept for the test, and an HTTP client speaking to it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/identity/IdentityJwt.h"
#include "webservice/service/WebService.h"

namespace servicetest {

inline constexpr const char* kIdentityKey = "service-test-identity-key";

// "Bearer <token>" for `accountId`, signed with `key`, ending `life` seconds from now.
inline std::string Bearer(const std::string& accountId, long life = 600, const std::string& key = kIdentityKey) {
  const std::int64_t now = std::time(nullptr);
  return "Bearer " + gk::identity::Sign(key, accountId, now + life, now);
}
inline httplib::Headers Auth(const std::string& accountId) { return {{"Authorization", Bearer(accountId)}}; }

// A key file holding the fixture's key as its first line, for the game's setting identityKeyFile;
// one per test process, in the temporary folder.
inline std::string IdentityKeyFile() {
  const auto path = std::filesystem::temp_directory_path() / ("gk-identity-" + std::to_string(::getpid()) + ".key");
  std::ofstream(path) << kIdentityKey << "\n";
  return path.string();
}

class ServiceTest : public ::testing::Test {
 protected:
  // The options a test starts from: a private database and the fixture's identity key.
  static gkservice::ServiceOptions Options() {
    gkservice::ServiceOptions o;
    o.dbPath = ":memory:";
    o.identityKey = kIdentityKey;
    return o;
  }
  void Start(gkservice::ServiceOptions o = Options()) {
    o.port = 0;
    o.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    };
    service = std::make_unique<gkservice::WebService>(o);
    if (beforeStart) beforeStart(*service);
    std::string error;
    ASSERT_TRUE(service->Start(&error)) << error;
    client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
    client->set_read_timeout(5, 0);
  }
  void SetUp() override { Start(); }
  // The service again, on a fresh private database, with options of the test's own.
  void Restart(const std::function<void(gkservice::ServiceOptions&)>& adjust) {
    service.reset();
    gkservice::ServiceOptions o = Options();
    adjust(o);
    Start(o);
  }

  // The log lines holding `fragment`.
  long LogLines(const std::string& fragment) {
    std::lock_guard lock(logMutex);
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }
  // True when some log line holds `fragment`.
  bool Logged(const std::string& fragment) { return LogLines(fragment) > 0; }

  std::function<void(gkservice::WebService&)> beforeStart;  // route groups to add, for instance
  std::mutex logMutex;  // before the service: its logger writes here until it stops
  std::vector<std::string> log;
  std::unique_ptr<gkservice::WebService> service;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace servicetest
