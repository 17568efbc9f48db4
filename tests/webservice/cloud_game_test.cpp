// The whole game, headless, on two data folders and the stand-in service: sign in and upload on
// one device, sign in and restore on another, through the loading scene to the small title.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "state/GameManager.h"
#include "tests/webservice/game_support.h"
#include "webservice/service/CloudStore.h"

namespace {

class CloudGame : public servicetest::GameWithService {
 protected:
  std::string Name() const override { return "gk-cloud-game"; }
};

TEST_F(CloudGame, UploadOnOneDeviceRestoreOnAnother) {
  {
    gk::GameSession s(Options("first"));
    ASSERT_TRUE(s.booted());
    SignIn(s);
    EXPECT_EQ(GameManager::userId, "gs-tester");
    EXPECT_EQ(GameManager::isLogin, 3);
    ASSERT_EQ(service_->store().Count(), 1);  // the account was created from this device's progress
    GameManager::totalGem = 777;
    GameManager::nickName = "Cloud Walker";
    ASSERT_TRUE(s.Tap("BtnSave"));
    ASSERT_TRUE(s.Tap("BtnConfirm"));
    ASSERT_TRUE(Idle(s));
    auto stored = service_->store().Find("gs-tester");
    ASSERT_TRUE(stored);
    EXPECT_EQ(nlohmann::json::parse(stored->userData)["totalGem"], 777);
  }
  {
    gk::GameSession s(Options("second"));
    ASSERT_TRUE(s.booted());
    SignIn(s);
    EXPECT_NE(GameManager::totalGem, 777);
    ASSERT_TRUE(s.Tap("BtnLoad"));
    ASSERT_TRUE(s.Tap("BtnConfirm"));
    ASSERT_TRUE(Pump(s, [&] { return s.SceneName() == "MenuLogin"; }, 20)) << s.SceneName();
    EXPECT_EQ(GameManager::totalGem, 777);
    EXPECT_EQ(GameManager::nickName, "Cloud Walker");
    EXPECT_EQ(GameManager::userId, "gs-tester");
    s.Restart();  // the loading scene saved the restored progress on this device
    EXPECT_EQ(GameManager::totalGem, 777);
  }
}

}  // namespace
