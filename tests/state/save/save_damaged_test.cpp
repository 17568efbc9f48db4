// Damaged record lists in the store: what loads, what is logged, what is kept aside, and that the
// next save and load keep every good record.
#include <functional>
#include <string>
#include <vector>

#include "state/records/JsonHelper.h"
#include "tests/state/state_test_support.h"

namespace {

using DC = DataController;
using statetest::StateTest;

// A player far into the game: all 62 heroes at level 9 and star 3, as the save writes them.
std::string SixtyTwoHeroes() {
  RecordList<HeroInfo> heroes;
  for (int id = 0; id < 62; ++id)
    heroes.push_back(HeroInfo::Create(id, id / 11, id % 7, id % 3, 3, 9, 40 + id, 1, {3, 2, 1}));
  return JsonHelper::ToJson(heroes, true);
}

// The stored text with the first `from` replaced by `to` (the member of hero 5, whose soul is 45).
std::string Spoiled(const std::string& text, const std::string& from, const std::string& to) {
  std::string out = text;
  const size_t at = out.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) out.replace(at, from.size(), to);
  return out;
}

const std::string kHero5 = "\"id\": 5,";
const std::string kSoul5 = "\"soul\": 45,";

void ExpectGoodHero(const HeroInfo& h, int id) {
  EXPECT_EQ(h.id, id);
  EXPECT_EQ(h.level, 9) << id;
  EXPECT_EQ(h.star, 3) << id;
  EXPECT_EQ(h.soul, 40 + id) << id;
  EXPECT_EQ(h.levelSkill, (std::vector<int>{3, 2, 1})) << id;
}

TEST_F(StateTest, DamagedHeroListsLoadWhatCanBeReadAndKeepTheRestAside) {
  const std::string good = SixtyTwoHeroes();
  struct Case {
    const char* name;
    std::string text;
    size_t loaded;            // heroes in the list after the load (0: the list in memory stayed)
    std::string warning;      // the one line naming list, record and member; empty: none
    bool backedUp;            // the text was kept under gk.damaged.ListHeroInfo
    std::function<void()> check;  // what hero 5 holds
  };
  const Case cases[] = {
      {"a fraction for an integer", Spoiled(good, kSoul5, "\"soul\": 1.5,"), 62,
       "LoadGame: ListHeroInfo record 5, member 'soul': not an integer; it takes its default", false,
       [] {
         EXPECT_EQ(DC::ListHeroInfo[5]->soul, 0);
         EXPECT_EQ(DC::ListHeroInfo[5]->level, 9);
       }},
      {"a string id", Spoiled(good, kHero5, "\"id\": \"one\","), 62,
       "LoadGame: ListHeroInfo record 5, member 'id': not an integer; it takes its default", false,
       [] {
         EXPECT_EQ(DC::ListHeroInfo[5]->id, 0);
         EXPECT_EQ(DC::ListHeroInfo[5]->star, 3);
       }},
      {"a missing member", Spoiled(good, kSoul5, ""), 62, "", false,
       [] { EXPECT_EQ(DC::ListHeroInfo[5]->soul, 0); }},
      {"an extra member", Spoiled(good, kSoul5, kSoul5 + " \"wings\": [1, {\"x\": null}],"), 62, "", false,
       [] { ExpectGoodHero(*DC::ListHeroInfo[5], 5); }},
      {"a record that is not an object", Spoiled(good, "{\n            " + kHero5, "7, {\n            " + kHero5), 63,
       "LoadGame: ListHeroInfo record 5: not an object; it takes its default", false,
       [] {
         EXPECT_EQ(DC::ListHeroInfo[5]->level, 0);
         ExpectGoodHero(*DC::ListHeroInfo[6], 5);
       }},
      {"a truncated text", good.substr(0, good.size() / 2), 0, "", true, [] {}},
      {"not JSON", "ListHeroInfo=62 heroes", 0, "", true, [] {}},
      {"no list", "{\"Items\": {\"id\": 0}}", 0, "", true, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
    auto& store = gk::Prefs();
    store.SetString(SaveGameController::DamagedKey("ListHeroInfo"), "an older damaged text");
    store.SetString("ListHeroInfo", c.text);
    gk::LogCapture log;
    SaveGameController::LoadGame();
    if (c.loaded == 0) {
      EXPECT_TRUE(DC::ListHeroInfo.empty());  // the start-up's value, filled with the defaults later
    } else {
      ASSERT_EQ(DC::ListHeroInfo.size(), c.loaded);
      ExpectGoodHero(*DC::ListHeroInfo[0], 0);
      ExpectGoodHero(*DC::ListHeroInfo.back(), 61);
      c.check();
    }
    EXPECT_EQ(log.Count(gk::LogLevel::Warning), c.warning.empty() ? 0 : 1);
    if (!c.warning.empty()) EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, c.warning));
    EXPECT_EQ(log.Count(gk::LogLevel::Error), c.backedUp ? 1 : 0);
    const std::string backup = store.GetString(SaveGameController::DamagedKey("ListHeroInfo"));
    if (c.backedUp) {
      EXPECT_EQ(backup, c.text);  // the newest damaged text replaces the older copy
      EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "its text is kept under gk.damaged.ListHeroInfo"));
    } else {
      EXPECT_EQ(backup, "an older damaged text");
    }
  }
}

// The damaged member costs that member only: a save and a load after it keep the 61 good heroes
// (and hero 5's other members), and the text is clean again.
TEST_F(StateTest, ASaveAfterADamagedMemberKeepsEveryGoodHero) {
  auto& store = gk::Prefs();
  store.SetString("ListHeroInfo", Spoiled(SixtyTwoHeroes(), kSoul5, "\"soul\": 1.5,"));
  SaveGameController::LoadGame();
  SaveGameController::SaveGame();
  ResetGameState();
  gk::LogCapture log;
  SaveGameController::LoadGame();
  ASSERT_EQ(DC::ListHeroInfo.size(), 62u);
  for (int id = 0; id < 62; ++id) {
    if (id == 5) continue;
    ExpectGoodHero(*DC::ListHeroInfo[id], id);
  }
  EXPECT_EQ(DC::ListHeroInfo[5]->soul, 0);
  EXPECT_EQ(DC::ListHeroInfo[5]->level, 9);
  EXPECT_EQ(log.Count(gk::LogLevel::Warning), 0);
  EXPECT_FALSE(store.HasKey(SaveGameController::DamagedKey("ListHeroInfo")));
}

// A text that is not a list survives the next save under its backup key, and every list kind
// takes the same rules.
TEST_F(StateTest, ADamagedTextOutlivesTheNextSave) {
  auto& store = gk::Prefs();
  for (const std::string& key : SaveGameController::SaveKeys()) {
    if (key.rfind("List", 0) != 0 && key != "ItemBags") continue;
    store.SetString(key, "{\"Items\": [");
  }
  SaveGameController::LoadGame();
  SaveGameController::SaveGame();
  int lists = 0;
  for (const std::string& key : SaveGameController::SaveKeys()) {
    if (key.rfind("List", 0) != 0 && key != "ItemBags") continue;
    ++lists;
    EXPECT_EQ(store.GetString(SaveGameController::DamagedKey(key)), "{\"Items\": [") << key;
    EXPECT_TRUE(JsonHelper::TryFromJson<MissionMain>(store.GetString(key)).has_value()) << key;
  }
  EXPECT_EQ(lists, 24);
}

}  // namespace
