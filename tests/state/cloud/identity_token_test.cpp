// The signed-in account's identity token, as the cloud requests carry it.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "platform/identity/IdentityJwt.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"
#include "state/cloud/CloudSave.h"
#include "state/cloud/IdentityToken.h"
#include "tests/state/state_test_support.h"
#include "tests/support/TempDir.h"

namespace {

// Gives the game a key file of its own and checks the resulting tokens with the same key, so
// signing and verifying are tested together.
class IdentityTokenTest : public statetest::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The file ends in a line break but Subject verifies without one, so the reader has to drop
    // it. The unnamed stream closes at the end of this statement, before anything reads the file.
    std::ofstream(dir / "identity.key") << "shared-key\n";
    gk::Settings::Override("identityKeyFile", (dir / "identity.key").string());
  }
  void TearDown() override {
    // Overrides are shared by the whole process, and a later test would otherwise still point at
    // this directory.
    gk::Settings::ClearOverrides();
    StateTest::TearDown();
  }
  // Returns the account the token was issued for, or the fault's name in angle brackets, so a
  // failed comparison says why the token was refused.
  static std::string Subject(const std::string& authorization) {
    std::string subject;
    const auto fault = gk::identity::Verify(gk::identity::BearerToken(authorization), "shared-key",
                                            std::time(nullptr), &subject);
    return fault == gk::identity::TokenFault::None ? subject : "<" + std::string(gk::identity::FaultName(fault)) + ">";
  }
  // Gives an empty text when the request has no such header.
  static std::string AuthorizationOf(const gk::HttpRequestParams& params) {
    for (const auto& h : params.headers)
      if (h.name == "Authorization") return h.value;
    return {};
  }
  gk::testing::TempDir dir{"gk-identity-token"};
};

TEST_F(IdentityTokenTest, TheSignedInAccountsTokenRidesOnBothCloudRequests) {
  GameManager::isLogin = 3;
  GameManager::userId = "gs-7";
  EXPECT_EQ(Subject(IdentityToken::AuthorizationHeader()), "gs-7");
  const auto fetch = CloudSave::FetchRequest("http://h/Vantorel/", "gs-7");
  const auto store = CloudSave::StoreRequest("http://h/Vantorel/", "gs-7", "Name", "0.1.0", "{}");
  EXPECT_EQ(Subject(AuthorizationOf(fetch)), "gs-7");
  EXPECT_EQ(Subject(AuthorizationOf(store)), "gs-7");
  EXPECT_EQ(fetch.headers.size(), 3u);  // after Cache-Control and Pragma
  // Another account signs in: its own token, not the kept one.
  GameManager::userId = "pa-9";
  EXPECT_EQ(Subject(IdentityToken::AuthorizationHeader()), "pa-9");
}

TEST_F(IdentityTokenTest, NoTokenWithoutAnAccountOrAKey) {
  GameManager::isLogin = 0;
  GameManager::userId = "gs-7";
  EXPECT_EQ(IdentityToken::Current(), "");
  // The request is still made, just without the Authorization header.
  EXPECT_EQ(CloudSave::FetchRequest("http://h/Vantorel/", "gs-7").headers.size(), 2u);
  // Signed in from here on, so the key alone is what is lacking.
  GameManager::isLogin = 3;
  gk::Settings::Override("identityKeyFile", (dir / "missing.key").string());
  EXPECT_EQ(IdentityToken::AuthorizationHeader(), "");
  gk::Settings::Override("identityKeyFile", "");
  EXPECT_EQ(IdentityToken::Current(), "");
}

}  // namespace
