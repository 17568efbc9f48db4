// A save written by the build before the GameManager field list (every saved field away from its
// default) loads into this build and saves again byte for byte, under the same keys in the same
// order, with the year of the daily reset (which it did not carry yet) after the other integers.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/state/state_test_support.h"

namespace {

using statetest::StateTest;

nlohmann::ordered_json Fixture() {
  std::ifstream in(std::string(GK_SOURCE_DIR) + "/tests/state/save/fixtures/save-written-before-the-field-list.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::ordered_json::parse(text.str());
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST_F(StateTest, ASaveOfTheEarlierBuildLoadsAndSavesAgainByteForByte) {
  const nlohmann::ordered_json saved = Fixture();
  ASSERT_EQ(saved.size(), 101u);
  std::vector<std::string> keys;
  auto old = std::make_unique<gk::MemoryPrefsStore>();
  for (const auto& [key, entry] : saved.items()) {
    keys.push_back(key);
    const std::string kind = entry[0];
    if (kind == "int") old->SetInt(key, entry[1].get<int>());
    else if (kind == "float") old->SetFloat(key, std::bit_cast<float>(static_cast<uint32_t>(std::stoul(entry[1].get<std::string>(), nullptr, 16))));
    else old->SetString(key, entry[1].get<std::string>());
  }
  std::vector<std::string> expected = keys;
  expected.insert(std::find(expected.begin(), expected.end(), "turnWatchLuckyWheel") + 1, "saveYear");
  EXPECT_EQ(SaveGameController::SaveKeys(), expected);

  gk::SetPrefs(std::move(old));
  gk::LogCapture log;
  SaveGameController::LoadGame();
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  SaveGameController::SaveGame();

  const gk::PrefsStore& now = gk::Prefs();
  EXPECT_EQ(now.Keys().size(), keys.size() + 1);
  EXPECT_EQ(now.GetInt("saveYear", -1), 0);
  for (const auto& [key, entry] : saved.items()) {
    const std::string kind = entry[0];
    const auto stored = now.KindOf(key);
    ASSERT_TRUE(stored) << key;
    if (kind == "int") {
      EXPECT_EQ(*stored, gk::PrefKind::Int) << key;
      EXPECT_EQ(now.GetInt(key, 0), entry[1].get<int>()) << key;
    } else if (kind == "float") {
      EXPECT_EQ(*stored, gk::PrefKind::Float) << key;
      EXPECT_EQ(Bits(now.GetFloat(key, 0)), std::stoul(entry[1].get<std::string>(), nullptr, 16)) << key;
    } else {
      EXPECT_EQ(*stored, gk::PrefKind::Text) << key;
      EXPECT_EQ(now.GetString(key), entry[1].get<std::string>()) << key;
    }
  }
}

}  // namespace
