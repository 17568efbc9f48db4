// The shipped definition tables (assets/csv) hold every row the game looks up, with sound values.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "state/tables/CSVReader.h"

namespace {

// Reads the shipped tables once, through the component as the title scene does.
class ShippedTables : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The parsed rows are static members of CSVReader and the counts
  // are static members of the fixture, so the tests can read both after the component's scene has
  // been reset.
  static void SetUpTestSuite() {
    gk::SetLogToStderr(false);
    gk::SetAssetsDir(std::filesystem::path(GK_SOURCE_DIR) / "assets");
    gk::Engine::Reset();
    // The capture has to exist before the object is activated, because activation is what reads
    // the tables and logs their errors.
    gk::LogCapture log;
    gk::GameObject* go = gk::GameObject::Create("CSVReader");
    go->SetActive(false);
    auto* reader = go->AddComponent<CSVReader>();
    reader->SetShippedAssets();
    go->SetActive(true);
    errors_ = log.Count(gk::LogLevel::Error) + log.Count(gk::LogLevel::Warning);
    // Kept as text so that a failing test can print what was logged, long after the capture itself
    // has ended.
    for (const gk::LogLine& l : log.Lines()) firstLines_ += l.text + "\n";
    // Every line after the header is a row: none may be dropped or skipped.
    const CsvGrid* grids[] = {&reader->gridDataStage,   &reader->gridDataHeroes,       &reader->gridDataDragons,
                              &reader->gridDataMission, &reader->gridDataMissionDaily, &reader->gridDataItems,
                              &reader->gridDataSkills};
    // The order of this list fixes the meaning of the indexes in dataLines_: 0 is the stages, 1
    // the heroes, and so on to 6 for the skills.
    for (const CsvGrid* g : grids) {
      int lines = 0;
      // Row 0 is the header and the last grid row is a spare one, so both are left out. For a file
      // with a header, one data line and a final line break, Rows() is 4: y runs over 1 and 2, row
      // 1 counts, and row 2 is the empty text after the break.
      for (int y = 1; y < g->Rows() - 1; ++y) {
        if (g->Has(0, y)) ++lines;
      }
      dataLines_.push_back(lines);
    }
    // The grids belong to the component, so their lines are counted before this reset; reader is
    // not used afterwards.
    gk::Engine::Reset();
    gk::SetLogToStderr(true);
  }

  // Inline static members are defined inside the class and need no separate definition.
  static inline int errors_ = 0;
  static inline std::string firstLines_;
  static inline std::vector<int> dataLines_;
};

TEST_F(ShippedTables, EveryLineIsARowAndNothingIsLogged) {
  EXPECT_EQ(errors_, 0) << firstLines_;
  // An assertion rather than an expectation, because the lines below index all seven entries.
  ASSERT_EQ(dataLines_.size(), 7u);
  EXPECT_EQ(static_cast<int>(CSVReader::dataStage.size()), dataLines_[0]);
  EXPECT_EQ(static_cast<int>(CSVReader::dataHeroes.size()), dataLines_[1]);
  EXPECT_EQ(static_cast<int>(CSVReader::dataDragons.size()), dataLines_[2]);
  EXPECT_EQ(static_cast<int>(CSVReader::dataMission.size()), dataLines_[3]);
  EXPECT_EQ(static_cast<int>(CSVReader::dataMissionDaily.size()), dataLines_[4]);
  EXPECT_EQ(static_cast<int>(CSVReader::dataItems.size()), dataLines_[5]);
  EXPECT_EQ(static_cast<int>(CSVReader::dataSkills.size()), dataLines_[6]);
}

// The hero forms: kind 0 at tiers 0, 1, 2 and kinds 1 to 4 at tiers 1, 2 in families 0 to 4; the
// named heroes (family 5) kinds 0 to 6 at tier 2.
std::vector<std::tuple<int, int, int>> HeroForms() {
  // The count is 5 families times 3 + 4 * 2 = 11 forms, which is 55, plus the 7 named heroes: 62.
  std::vector<std::tuple<int, int, int>> forms;
  for (int f = 0; f < 5; ++f) {
    for (int k = 0; k < 5; ++k) {
      // Kind 0 starts at tier 0 and the other kinds at tier 1, so they give three and two forms.
      for (int t = k == 0 ? 0 : 1; t <= 2; ++t) forms.emplace_back(f, k, t);
    }
  }
  for (int k = 0; k < 7; ++k) forms.emplace_back(5, k, 2);
  return forms;
}

TEST_F(ShippedTables, HeroStatsCoverEveryFormAndStarAndGrow) {
  // The map holds pointers into the static row vector; they stay valid because no test here
  // changes that vector.
  std::map<std::tuple<int, int, int, int>, const StatHeroes*> byKey;
  for (const StatHeroes& r : CSVReader::dataHeroes) {
    // emplace reports false when the key is already present, which is how two rows for the same
    // form and star are caught. The first row stays in the map.
    EXPECT_TRUE(byKey.emplace(std::make_tuple(r.typeclass, r.typeinclass, r.tier, r.star), &r).second)
        << "duplicate hero row " << r.id;
  }
  const auto forms = HeroForms();
  ASSERT_EQ(forms.size(), 62u);
  for (auto [f, k, t] : forms) {
    const StatHeroes* prev = nullptr;
    // Eleven stars for each of the 62 forms, so 682 rows are looked up.
    for (int star = 0; star <= 10; ++star) {
      auto it = byKey.find({f, k, t, star});
      // Stops the test at the first missing row, since the iterator is dereferenced on the next
      // line.
      ASSERT_NE(it, byKey.end()) << "no row for hero " << f << "/" << k << "/" << t << " star " << star;
      const StatHeroes& r = *it->second;
      EXPECT_GT(r.attack, 0);
      EXPECT_GT(r.hp, 0);
      EXPECT_GE(r.armor, 0);
      EXPECT_GT(r.attackspeed, 0);
      EXPECT_GE(r.range, 100);  // radius of at least one world unit
      EXPECT_GT(r.iattack, 0);
      EXPECT_GT(r.ihp, 0);
      EXPECT_GE(r.classmaterial, 0);
      EXPECT_LE(r.classmaterial, 4);
      // Star 0 has no predecessor. From star 1 on, attack and hit points must rise strictly, while
      // the material class belongs to the form and stays the same.
      if (prev != nullptr) {
        EXPECT_GT(r.attack, prev->attack) << f << "/" << k << "/" << t << " star " << star;
        EXPECT_GT(r.hp, prev->hp) << f << "/" << k << "/" << t << " star " << star;
        EXPECT_EQ(r.classmaterial, prev->classmaterial);
      }
      prev = &r;
    }
  }
  // Higher tiers of a kind are stronger at every star.
  for (int f = 0; f < 5; ++f) {
    for (int k = 0; k < 5; ++k) {
      for (int star = 0; star <= 10; ++star) {
        // t is the higher tier of the pair, so it starts one above the lowest tier of the kind.
        // Kind 0 compares 0 with 1 and 1 with 2; the other kinds compare only 1 with 2. The named
        // heroes have a single tier and are not part of this loop.
        for (int t = k == 0 ? 1 : 2; t <= 2; ++t) {
          // at() finds its row here because the loop above has already asserted that all these
          // keys exist.
          const StatHeroes& lo = *byKey.at({f, k, t - 1, star});
          const StatHeroes& hi = *byKey.at({f, k, t, star});
          EXPECT_GT(hi.attack, lo.attack) << f << "/" << k << " tier " << t;
          EXPECT_GT(hi.hp, lo.hp) << f << "/" << k << " tier " << t;
        }
      }
    }
  }
}

TEST_F(ShippedTables, SkillsCoverEveryKind) {
  std::map<std::tuple<int, int, int>, const InfoSkillHero*> byKey;
  for (const InfoSkillHero& s : CSVReader::dataSkills) {
    // Kind and slot together identify a skill, so a second row with the same three values fails.
    EXPECT_TRUE(byKey.emplace(std::make_tuple(s.typeclass, s.typeinclass, s.idskill), &s).second);
  }
  for (int f = 0; f <= 5; ++f) {
    // Family 5 has seven kinds and the others five, which makes 32 kinds with three skills each.
    for (int k = 0; k < (f == 5 ? 7 : 5); ++k) {
      for (int slot = 0; slot < 3; ++slot) {
        auto it = byKey.find({f, k, slot});
        ASSERT_NE(it, byKey.end()) << "no skill " << slot << " for hero kind " << f << "/" << k;
        const InfoSkillHero& s = *it->second;
        // Collects the level columns in an array so that the index is the skill level.
        const float v[] = {s.statlevel0, s.statlevel1, s.statlevel2, s.statlevel3, s.statlevel4, s.statlevel5,
                           s.statlevel6, s.statlevel7, s.statlevel8, s.statlevel9, s.statlevel10};
        EXPECT_EQ(v[0], 0.0f) << "level 0 is not learned";
        // Levels 1 to 10 are positive and move one way: values rise, intervals shorten.
        const bool rising = v[10] >= v[1];
        // The direction is taken from the two ends, then each neighbouring pair has to agree with
        // it. Values such as 5, 4, 4, 3 count as falling: equal neighbours are allowed, a step
        // back up is not.
        for (int l = 1; l <= 10; ++l) {
          EXPECT_GT(v[l], 0.0f) << f << "/" << k << " skill " << slot << " level " << l;
          if (l > 1) EXPECT_TRUE(rising ? v[l] >= v[l - 1] : v[l] <= v[l - 1]) << f << "/" << k << "/" << slot;
        }
      }
    }
  }
}

TEST_F(ShippedTables, DragonsCoverEveryTypeAndStarAndGrow) {
  std::map<std::pair<int, int>, const StatDragons*> byKey;
  for (const StatDragons& d : CSVReader::dataDragons) {
    // As with the heroes, a failed emplace means that two rows share a type and star.
    EXPECT_TRUE(byKey.emplace(std::make_pair(d.type, d.star), &d).second);
  }
  for (int type = 0; type < 5; ++type) {
    for (int star = 0; star <= 4; ++star) {  // the white dragon stops at 2, the others at 4
      auto it = byKey.find({type, star});
      ASSERT_NE(it, byKey.end()) << "no row for dragon " << type << " star " << star;
      EXPECT_GT(it->second->range, 0);
      EXPECT_GT(it->second->iattack, 0);
      // The row one star lower was asserted on the previous pass of this loop, so at() cannot
      // miss.
      if (star > 0) {
        EXPECT_GT(it->second->attack, byKey.at({type, star - 1})->attack);
        EXPECT_GT(it->second->hp, byKey.at({type, star - 1})->hp);
      }
    }
  }
}

// Names an item by the three columns that make its key in the table, with the picture it must show
// if the caller relies on a particular one.
struct ItemKey {
  int type, model, level;
  const char* image;  // nullptr: any image
};

TEST_F(ShippedTables, ItemsCoverEveryItemTheGameMakes) {
  std::map<std::tuple<int, int, int>, const Items*> byKey;
  for (const Items& it : CSVReader::dataItems) {
    // The key must be unique; with two rows for one key, which of them a lookup returns would
    // depend on their order.
    EXPECT_TRUE(byKey.emplace(std::make_tuple(it.type, it.classInType, it.levelID), &it).second);
    EXPECT_FALSE(it.nameImage.empty()) << "item " << it.id;
    EXPECT_GE(it.required, 1);
  }
  std::vector<ItemKey> wanted;
  // Summons: type 0 models 0-8, type 1 models 0-2, type 2 models 0-10, grades 0 to 5.
  for (int level = 0; level <= 5; ++level) {
    // With the next two loops this asks for 9 + 3 + 11 = 23 models at each of six grades, so 138
    // rows. No picture is demanded for them.
    for (int m = 0; m <= 8; ++m) wanted.push_back({0, m, level, nullptr});
    for (int m = 0; m <= 2; ++m) wanted.push_back({1, m, level, nullptr});
    for (int m = 0; m <= 10; ++m) wanted.push_back({2, m, level, nullptr});
  }
  // Pieces (the piece screen, the arena shop, combining) at grade 0, with their fixed pictures.
  const ItemKey pieces[] = {
      {0, 9, 0, "itemPic6"},     {0, 10, 0, "itemPic7"},    {0, 12, 0, "itemPic508"},   {0, 14, 0, "itemPic1006"},
      {0, 15, 0, "itemPic1007"}, {0, 16, 0, "itemPic2006"}, {0, 18, 0, "itemPic2506"},  {0, 19, 0, "itemPic2507"},
      {0, 22, 0, "itemPic3506"}, {1, 3, 0, "itemPic4506"},  {1, 4, 0, "itemPic4507"},   {1, 6, 0, "itemPic5006"},
      {1, 7, 0, "itemPic5007"},  {1, 8, 0, "itemPic5506"},  {1, 9, 0, "itemPic5507"},   {2, 11, 0, "itemPic6004"},
      {2, 12, 0, "itemPic7507"}, {2, 13, 0, "itemPic7508"}, {2, 15, 0, "itemPic8004"},  {2, 17, 0, "itemPic19001"},
      {2, 18, 0, "itemPic19002"}, {2, 19, 0, "itemPic19003"}, {2, 20, 0, "itemPic19004"}, {2, 21, 0, "itemPic19005"},
  };
  // The lists are joined so that one loop can check presence and picture for all of them. A key
  // that occurs twice, such as type 0 model 9 at grade 0, is simply looked up again.
  wanted.insert(wanted.end(), std::begin(pieces), std::end(pieces));
  // God items (crafting, VIP 8), the weapon offer, the VIP equipment rewards.
  const ItemKey others[] = {
      {0, 11, 0, nullptr}, {0, 13, 0, nullptr}, {0, 20, 0, nullptr}, {0, 17, 0, nullptr}, {0, 21, 0, nullptr},
      {1, 5, 0, nullptr},  {1, 10, 0, nullptr}, {2, 16, 0, nullptr}, {2, 22, 0, "itemPic19006"},
      {2, 14, 0, nullptr}, {0, 9, 0, "itemPic6"},
  };
  wanted.insert(wanted.end(), std::begin(others), std::end(others));
  for (const ItemKey& k : wanted) {
    auto it = byKey.find({k.type, k.model, k.level});
    ASSERT_NE(it, byKey.end()) << "no item " << k.type << "/" << k.model << "/" << k.level;
    // The picture is compared by its text, and only for entries that name one.
    if (k.image != nullptr) EXPECT_EQ(it->second->nameImage, k.image) << k.type << "/" << k.model;
  }
  // Every model the item stat rules know (0-22, 0-10, 0-22) exists at every grade, grows with the grade
  // and keeps one picture.
  const int models[] = {23, 11, 23};
  for (int type = 0; type < 3; ++type) {
    for (int m = 0; m < models[type]; ++m) {
      for (int level = 0; level <= 5; ++level) {
        auto it = byKey.find({type, m, level});
        ASSERT_NE(it, byKey.end()) << "no item " << type << "/" << m << "/" << level;
        const Items& cur = *it->second;
        // An item may carry any mix of main stats, so only their sum is tested: it is above zero
        // as soon as one stat is positive and none is negative.
        const float total = cur.strength + cur.agile + cur.intelligent + cur.hp + cur.attack + cur.armor +
                            cur.range + cur.crit + cur.critdamage + cur.attackspeed;
        EXPECT_GT(total, 0.0f) << "item " << type << "/" << m << " has no main stat";
        // Grade 0 has nothing to compare with. Attack, hit points and the requirement may stay
        // level between grades, because an item need not carry the first two, but hpSub has to
        // rise at each step.
        if (level > 0) {
          const Items& prev = *byKey.at({type, m, level - 1});
          EXPECT_EQ(cur.nameImage, prev.nameImage);
          EXPECT_GE(cur.attack, prev.attack);
          EXPECT_GE(cur.hp, prev.hp);
          EXPECT_GT(cur.hpSub, prev.hpSub);
          EXPECT_GE(cur.required, prev.required);
        }
      }
    }
  }
}

TEST_F(ShippedTables, StagesCoverTheCampaign) {
  const std::vector<DataStage>& rows = CSVReader::dataStage;
  // 84 stages are seven maps of twelve. The assertion also protects the fixed row numbers used
  // further down.
  ASSERT_EQ(rows.size(), 84u);
  for (int s = 0; s < 84; ++s) {
    const DataStage& r = rows[s];
    // The id equals the position in the table, so the checks below may use a stage number as a row
    // index.
    EXPECT_EQ(r.id, s);
    // The accepted path layouts are 0, 1, 3 and 4; a 2 would fail.
    EXPECT_TRUE(r.way == 0 || r.way == 1 || r.way == 3 || r.way == 4) << "stage " << s;
    EXPECT_GE(r.wave, 3);
    EXPECT_LE(r.wave, 20);
    EXPECT_GT(r.gold, 0);
    EXPECT_GE(r.extension, 0);
    EXPECT_LE(r.extension, 6);
    // Compares the first stage of a map with the first stage of the map before it: 12 with 0, 24
    // with 12, up to 72 with 60. Stage 0 has no earlier map.
    if (s % 12 == 0 && s > 0) EXPECT_GT(r.gold, rows[s - 12].gold) << "later maps start richer";
  }
  // Waves a stage can play: the smaller of its wave rows and wave levels.
  EXPECT_EQ(rows[0].wave, 3);
  EXPECT_EQ(rows[1].wave, 5);
  EXPECT_EQ(rows[6].wave, 8);
  EXPECT_EQ(rows[71].wave, 20);
  EXPECT_EQ(rows[23].wave, 18);
  // Path layouts: two entries, three entries; the boss cues and stage 71's entrances need one path.
  for (int s : {1, 22, 40, 81, 82}) EXPECT_EQ(rows[s].way, 1) << "stage " << s;
  EXPECT_EQ(rows[46].way, 3);
  for (int s : {11, 23, 32, 35, 56, 59, 68, 71}) {
    // Together with the check in the loop over all stages, which allows only 0, 1, 3 and 4, these
    // three lines leave 0 as the one accepted value.
    EXPECT_NE(rows[s].way, 1) << "stage " << s;
    EXPECT_NE(rows[s].way, 3) << "stage " << s;
    EXPECT_NE(rows[s].way, 4) << "stage " << s;
  }
  // Camera limits that reach the boss views: machine boss y 2.5, captain x 1.6, octopus (0.64, 0.3).
  EXPECT_EQ(rows[23].extension, 3);
  // Either of two settings is accepted for this stage, while its neighbours in this group have one
  // fixed value.
  EXPECT_TRUE(rows[56].extension == 1 || rows[56].extension == 6);
  EXPECT_EQ(rows[59].extension, 4);
  // The 6 x 11 maps fit the view; the larger ones scroll.
  for (int s : {10, 11, 19, 23, 32, 35, 56, 59, 65, 71, 83}) EXPECT_NE(rows[s].extension, 0) << "stage " << s;
}

TEST_F(ShippedTables, MissionGroupsRunInOrder) {
  const std::vector<DataMission>& rows = CSVReader::dataMission;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().id, 0);
  // The rows are read as consecutive groups: the same id continues a group with the next star and
  // a larger goal, and a new id must be larger and start at star 0. The pairs (0,0), (0,1), (1,0)
  // pass; (0,0), (0,2) fails, as does a return to an earlier id.
  for (size_t i = 0; i < rows.size(); ++i) {
    const DataMission& r = rows[i];
    EXPECT_TRUE(r.idbonus == 0 || r.idbonus == 1) << "achievements pay coins or gems";
    EXPECT_GT(r.bonus, 0);
    EXPECT_GT(r.maxprogress, 0);
    // The first row has no predecessor; its id was checked before the loop.
    if (i == 0) continue;
    const DataMission& p = rows[i - 1];
    if (r.id == p.id) {
      EXPECT_EQ(r.star, p.star + 1) << "grades of achievement " << r.id;
      EXPECT_GT(r.maxprogress, p.maxprogress) << "goals of achievement " << r.id;
    } else {
      EXPECT_GT(r.id, p.id) << "achievement ids rise (7 is not one: nothing counts it)";
      // Only group starts after the first row reach this line.
      EXPECT_EQ(r.star, 0);
    }
  }
  EXPECT_GE(rows.back().id, 14) << "the game advances achievements 0 to 14";
  EXPECT_EQ(std::ranges::count_if(rows, [](const DataMission& r) { return r.id == 7; }), 0) << "nothing advances 7";

  const std::vector<DataMission>& daily = CSVReader::dataMissionDaily;
  // At least ten rows are asserted because daily[9] is read after the loop.
  ASSERT_GE(daily.size(), 10u);
  for (const DataMission& d : daily) {
    EXPECT_GE(d.idbonus, 0);
    EXPECT_LE(d.idbonus, 7);
    EXPECT_GT(d.bonus, 0);
    EXPECT_GT(d.maxprogress, 0);
  }
  EXPECT_LE(daily[9].maxprogress, 9) << "quest 9 counts the other nine quests collected";
}

TEST_F(ShippedTables, GeneratorReproducesTheCommittedTables) {
  const std::string script = std::string(GK_SOURCE_DIR) + "/tools/tablegen/tablegen.py";
  // A non-zero status means that python3 could not be run, so the test is skipped instead of
  // failing on a machine without it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
  // The script reports its result through the exit status, and 0 stands for tables that match the
  // balance document.
  EXPECT_EQ(std::system(("python3 " + script + " --check").c_str()), 0)
      << "assets/csv differs from tools/tablegen/balance.json: run " << script;
}

// The mission tables hold exactly the ids the game advances: a row nothing raises, or a raised id
// without a row, stops the generator with its reason; a row whose raiser is still to come waits
// when it is marked pending.
TEST_F(ShippedTables, GeneratorRefusesMissionRowsTheGameDoesNotAdvance) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 not available";
  // The process id in the name keeps test processes that run at the same time from writing to each
  // other's files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gk-tablegen-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string tool = std::string(GK_SOURCE_DIR) + "/tools/tablegen/";
  struct Case {
    const char* name;
    const char* edit;  // Python over the balance document b
    // The text the generator must print when it refuses; an empty text means that it has to
    // succeed.
    const char* reason;
  };
  const Case cases[] = {
      {"a row nothing advances", "b['missions']['system'].insert(7, {'id': 7, 'goals': [1]})", "nothing advances ids [7]"},
      {"an advanced id without a row", "b['missions']['system'] = [e for e in b['missions']['system'] if e['id'] != 13]",
       "advances ids [13], which have no row"},
      {"a row nothing advances yet, marked pending", "b['missions']['system'].insert(7, {'id': 7, 'goals': [1], 'pending': 'to come'})",
       ""},
      {"the shipped balance", "pass", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string balance = (dir / "balance.json").string(), err = (dir / "err.txt").string();
    // The program is passed to the shell inside double quotes, so the edits and this frame use
    // only single quotes. The edit runs between loading the shipped balance and writing the
    // changed copy.
    const std::string edit = "import json; b = json.load(open('" + tool + "balance.json')); " + c.edit +
                             "; json.dump(b, open('" + balance + "', 'w'))";
    // If this step failed and the test went on, the generator would read the balance file left by
    // the previous case.
    ASSERT_EQ(std::system(("python3 -c \"" + edit + "\"").c_str()), 0);
    // Input and output both point into the temporary directory, so the shipped balance and tables
    // stay as they are. The error stream goes to a file, because system returns only a status.
    const int rc = std::system(("python3 " + tool + "tablegen.py --balance " + balance + " --out " + (dir / "out").string() +
                                " 2> " + err).c_str());
    std::ifstream in(err);
    // The stream iterators copy the whole file with its white space; the empty braces stand for
    // the end iterator.
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // Compares two truth values: success is expected exactly when the case has no reason text. A
    // failing case then has to show its own reason, so a refusal on other grounds does not pass.
    EXPECT_EQ(rc == 0, std::string(c.reason).empty()) << text;
    if (*c.reason != '\0') EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
