// Record types: factories, construction defaults and the JSON form (members in declaration order).
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

#include "state/records/JsonHelper.h"
#include "tests/state/state_test_support.h"

namespace {

using Json = nlohmann::ordered_json;

// Goes through the nlohmann conversion of the record. The ordered variant keeps members in the
// order they were added, where the plain json type would sort them by name and hide a wrong
// declaration order.
template <class T>
std::string Compact(const T& record) {
  Json j = record;
  return j.dump();
}

// Reads one record's text (through the list reader: there is one reader) into a fresh record.
template <class T>
std::optional<T> Read(const std::string& text, std::vector<std::string>* notes = nullptr) {
  // Notes are collected in a local list and then assigned, so a caller may pass the same vector to
  // several reads and finds only the last read's notes in it.
  std::vector<std::string> taken;
  auto list = JsonHelper::TryFromJson<T>("{\"Items\":[" + text + "]}", nullptr, &taken);
  if (notes != nullptr) *notes = taken;
  // Anything but exactly one record counts as a failure, including a text that would close the
  // record and start another.
  if (!list || list->size() != 1) return std::nullopt;
  return *list->front();
}

// Reads `text` into a fresh record and writes it back; "unreadable" when a default was taken.
template <class T>
std::string ReadBack(const std::string& text) {
  std::vector<std::string> notes;
  auto r = Read<T>(text, &notes);
  // A single note is enough to reject the result, so a round trip cannot pass by quietly replacing
  // a member with its default.
  return r && notes.empty() ? Compact(*r) : "unreadable";
}

// The streaming writer the save uses.
template <class T>
std::string Streamed(const T& record, int indent) {
  // The writer appends to this string by reference, so the string is declared first and outlives
  // it. An indent of -1 gives the compact form.
  std::string out;
  recjson::Writer w(out, indent);
  WriteJson(w, record);
  return out;
}

// Hides the record's type behind functions, so records of different types can sit in one array and
// go through the same checks.
struct FormCase {
  const char* type;
  std::function<std::string()> write;
  std::function<std::string(const std::string&)> readBack;
  std::string expected;
  // Takes the indent and uses the streaming writer; its result is compared with that of the next
  // member, which uses the serialiser with the same indent.
  std::function<std::string(int)> streamed;
  std::function<std::string(int)> dumped;
};

// The lambdas capture the shared pointer by value, so the record lives as long as the case does.
// Reading back needs only the type, so a plain function pointer is enough there.
template <class T>
FormCase Case(const char* type, std::shared_ptr<T> record, std::string expected) {
  return {type,
          [record] { return Compact(*record); },
          &ReadBack<T>,
          std::move(expected),
          [record](int indent) { return Streamed(*record, indent); },
          [record](int indent) { return Json(*record).dump(indent); }};
}

TEST(RecordJson, EachTypeHasItsExactForm) {
  // The expected texts fix names, order and number format. A whole float keeps its fraction, so 4
  // is written as 4.0, and 0.1f must appear as 0.1, not as the widened double 0.10000000149011612.
  // Nested records are written in full inside their parent, and empty lists as [].
  const FormCase cases[] = {
      Case("HeroInfo", HeroInfo::Create(0, 0, 0, 0, 0, 1, 0, 1, {1, 0, 0}),
           R"({"id":0,"typeClass":0,"typeInClass":0,"tier":0,"star":0,"level":1,"soul":0,"isUnlock":1,"levelSkill":[1,0,0]})"),
      Case("DragonInfo", DragonInfo::Create(3, 3, 2, 5, 7, 120, 1),
           R"({"id":3,"type":3,"star":2,"soul":5,"level":7,"exp":120,"isUnlock":1})"),
      Case("ItemController", ItemController::Create(41, 2, 17, 3, 5, -1, -1, 12, "itemPic19001", 6, 0, 4, 1),
           R"({"id":41,"type":2,"classInType":17,"levelID":3,"colour":5,"typeClassHero":-1,"typeInClassHero":-1,)"
           R"("posList":12,"nameImage":"itemPic19001","idSubStat":6,"idSubStat2":0,"idSubStat3":4,"levelAwake":1})"),
      Case("ItemsRefresh", ItemsRefresh::Create(2, 101, 1, 4, 0, 3, 925),
           R"({"id":2,"typeShop":101,"type":1,"typeInClass":4,"soldOut":0,"idPrice":3,"valuePrice":925})"),
      Case("MissionMain", MissionMain::Create(9, 2, 4500, 0),
           R"({"idMission":9,"starMission":2,"progress":4500,"receive":0})"),
      Case("TalentInfo", TalentInfo::Create(22, 2, 0, 1), R"({"id":22,"typeTalent":2,"idTalent":0,"isUnlock":1})"),
      Case("RewardInfo", RewardInfo::Create(24, 1, 0), R"({"id":24,"collectNormal":1,"collectPremium":0})"),
      Case("RewardStar", RewardStar::Create(10, {1, 1, 0}, {0, 0, 1}, {0, 0, 0}),
           R"({"id":10,"bonusEasy":[1,1,0],"bonusHard":[0,0,1],"bonusHell":[0,0,0]})"),
      Case("BattlePassInfo", BattlePassInfo::Create(2, 24, 15000),
           R"({"unlockPremium":2,"levelBattle":24,"expBattlePass":15000})"),
      Case("VipInfo", VipInfo::Create(8, 20000, 1, {1, 1, 1, 1, 1, 1, 1, 0}),
           R"({"levelVIP":8,"pointVIP":20000,"rewardDailyVIP":1,"rewardInstantVIP":[1,1,1,1,1,1,1,0]})"),
      Case("FestivalInfo", FestivalInfo::Create(1, 0, 1, 0),
           R"({"isUnlock":1,"collectPub":0,"collectSummon":1,"collectShop":0})"),
      Case("StageInfo", StageInfo::Create(27, 3, 20, 650, 4), R"({"id":27,"way":3,"wave":20,"gold":650,"extension":4})"),
      Case("HeroStat", HeroStat::Create(7, 1, 2, 1, 3, 120, 800, 5, 90, 350, 10, 150, 0, 12, 40, 1),
           R"({"id":7,"typeclass":1,"typeinclass":2,"tier":1,"star":3,"attack":120,"hp":800,"armor":5,)"
           R"("attackspeed":90,"range":350,"crit":10,"critdamage":150,"reducedamage":0,"iattack":12,"ihp":40,)"
           R"("classmaterial":1})"),
      Case("HeroSkill", HeroSkill::Create(3, 5, 6, 2, 0, 0.1f, 0.25f, 1.5f, 2, 3, 4, 5, 6, 7, 100.75f),
           R"({"id":3,"typeclass":5,"typeinclass":6,"idskill":2,"statlevel0":0.0,"statlevel1":0.1,)"
           R"("statlevel2":0.25,"statlevel3":1.5,"statlevel4":2.0,"statlevel5":3.0,"statlevel6":4.0,)"
           R"("statlevel7":5.0,"statlevel8":6.0,"statlevel9":7.0,"statlevel10":100.75})"),
      Case("DragonStat", DragonStat::Create(0, 4, 3, 300, 2500, 80, 400, 15, 120),
           R"({"id":0,"type":4,"star":3,"attack":300,"hp":2500,"attackspeed":80,"range":400,"iattack":15,"ihp":120})"),
      Case("ItemInfo",
           ItemInfo::Create(5, 0, 9, 2, 10, "itemPic6", 1, 2, 3, 4.5f, 5, 6, 7, 8, 9, 10, 11, 0.5f, 1, 2, 3, 4, 5, 6),
           R"({"id":5,"type":0,"classInType":9,"levelID":2,"required":10,"nameImage":"itemPic6","strength":1.0,)"
           R"("agile":2.0,"intelligent":3.0,"hp":4.5,"attack":5.0,"armor":6.0,"range":7.0,"dodge":8.0,"crit":9.0,)"
           R"("critdamage":10.0,"attackspeed":11.0,"strengthSub":0.5,"agileSub":1.0,"intelligentSub":2.0,)"
           R"("hpSub":3.0,"attackSub":4.0,"armorSub":5.0,"critSub":6.0})"),
      Case("UserArenaData",
           UserArenaData::Create(4, 2, "Mai", {25, -1, 0, -1, -1, -1, -1, -1, 3}, std::vector<int>(9, -1),
                                 std::vector<int>(9, -1), {HeroInfo::Create(55, 5, 0, 2, 1, 3, 0, 1, {2, 1, 0})},
                                 {}, {DragonInfo::Create(2, 2, 0, 0, 0, 0, 1)}),
           R"({"avatar":4,"idDragonBattle":2,"nickName":"Mai","idHeroesBattleArena1":[25,-1,0,-1,-1,-1,-1,-1,3],)"
           R"("idHeroesBattleArena2":[-1,-1,-1,-1,-1,-1,-1,-1,-1],"idHeroesBattleArena3":[-1,-1,-1,-1,-1,-1,-1,-1,-1],)"
           R"("ListHeroInfo":[{"id":55,"typeClass":5,"typeInClass":0,"tier":2,"star":1,"level":3,"soul":0,"isUnlock":1,)"
           R"("levelSkill":[2,1,0]}],"ItemBags":[],"ListDragonInfo":[{"id":2,"type":2,"star":0,"soul":0,"level":0,)"
           R"("exp":0,"isUnlock":1}]})"),
      Case("GetDataEnemiesArenaServer",
           GetDataEnemiesArenaServer::Create("u7", "Lan", *UserArenaData::Create(1, 0, "L", {}, {}, {}, {}, {}, {}), 1380),
           R"({"userID":"u7","userName":"Lan","userData":{"avatar":1,"idDragonBattle":0,"nickName":"L",)"
           R"("idHeroesBattleArena1":[],"idHeroesBattleArena2":[],"idHeroesBattleArena3":[],"ListHeroInfo":[],)"
           R"("ItemBags":[],"ListDragonInfo":[]},"points":1380})"),
  };
  // The expected text is the anchor: the serialiser and the compact streaming writer are each
  // compared with it, and reading either layout must lead back to it. A change to a record's
  // members therefore has to be made in the serialiser, the streaming writer, the reader and this
  // table together.
  for (const auto& c : cases) {
    EXPECT_EQ(c.write(), c.expected) << c.type;
    EXPECT_EQ(c.readBack(c.expected), c.expected) << c.type << " read back";
    // The streaming forms are the serialiser's, compact and indented, and read back the same.
    EXPECT_EQ(c.streamed(-1), c.expected) << c.type << " streamed";
    // The indented form has no literal text of its own here; it is held to the serialiser's
    // output, which makes every space and line break count.
    EXPECT_EQ(c.streamed(4), c.dumped(4)) << c.type << " streamed, indented";
    EXPECT_EQ(c.readBack(c.dumped(4)), c.expected) << c.type << " read back, indented";
  }
}

TEST(RecordJson, StreamedTextsEscapeAsTheSerialiserDoes) {
  // The first seven texts are valid UTF-8. The NUL text is built with an explicit length of 5,
  // since a plain literal would end at the NUL. The last five are invalid in different ways: a
  // stray byte, an overlong form, an encoded surrogate, a sequence cut short, and a code point
  // above U+10FFFF.
  const std::string texts[] = {
      "", "plain", "quote\" back\\slash /", "\b\f\n\r\t", std::string("nul\0x", 5), "\x01\x1f\x7f",
      "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t \xF0\x9F\x90\x89", "bad\xFF", "\xC0\x80 overlong", "\xED\xA0\x80 surrogate",
      "cut \xE1\xBA", "\xF4\x90\x80\x80 too high",
  };
  for (const auto& t : texts) {
    std::string out;
    recjson::WriteString(out, t);
    EXPECT_EQ(out, Json(t).dump(-1, ' ', false, Json::error_handler_t::replace)) << out;
    // What was written reads back (valid texts unchanged).
    auto item = ItemController::Create(0, 0, 0, 0, 0, -1, -1, 0, t, 0, 0, 0, 0);
    auto back = JsonHelper::FromJson<ItemController>(JsonHelper::ToJson(RecordList<ItemController>{item}));
    ASSERT_EQ(back.size(), 1u);
    // The comparison is with the parsed output and not with the source text, because an invalid
    // text comes back with replacement characters in it.
    EXPECT_EQ(back[0]->nameImage, Json::parse(out).get<std::string>());
  }
}

// Builds the same nested document twice, once through the streaming writer and once as a json
// value. The 300-letter names and the 60 levels, which put the innermost member behind 244 spaces
// at indent 4, would expose a limit on name length or indentation.
TEST(RecordJson, StreamedDeepAndLongMembersMatchTheSerialiser) {
  const std::string longName(300, 'k');
  for (int indent : {-1, 4}) {
    std::string out;
    recjson::Writer w(out, indent);
    Json doc = Json::object();
    Json* at = &doc;
    w.BeginObject();
    for (int depth = 0; depth < 60; ++depth) {
      w.Key(depth % 2 ? "a" : longName.c_str());
      w.BeginObject();
      // Steps down into the object just added. The pointer stays good because each object on the
      // way gets one member and is not added to again; another insertion into a parent could move
      // its children in memory.
      at = &((*at)[depth % 2 ? "a" : longName] = Json::object());
    }
    w.Field("v", 1);
    (*at)["v"] = 1;
    // Closes the 60 nested objects; the outermost one, opened before the loop, is closed by the
    // separate call that follows.
    for (int depth = 0; depth < 60; ++depth) w.EndObject();
    w.EndObject();
    EXPECT_EQ(out, doc.dump(indent)) << indent;
  }
}

TEST(RecordJson, ReaderDecodesEscapes) {
  auto item = ReadBack<ItemController>(R"({"nameImage":"a\"\\\/\b\f\n\r\t\u00e9\u1EBF\ud83d\udc09"})");
  // ReadBack returns JSON text in which the characters are escaped again, so it is parsed once
  // more to compare the decoded string.
  EXPECT_EQ(Json::parse(item)["nameImage"].get<std::string>(),
            "a\"\\/\b\f\n\r\t\xC3\xA9\xE1\xBA\xBF\xF0\x9F\x90\x89");
}

// These defaults matter beyond construction: the reader leaves them in place for members that a
// text omits or gets wrong, so changing one changes how incomplete texts load. They also differ
// from the usual factory arguments, for example level 0 here against 1 for the new heroes built in
// these tests.
TEST(RecordJson, NoArgumentConstructionDefaults) {
  EXPECT_EQ(HeroInfo{}.levelSkill, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(HeroInfo{}.level, 0);
  EXPECT_EQ(VipInfo{}.rewardInstantVIP, std::vector<int>(8, 0));
  const RewardStar star;
  EXPECT_EQ(star.bonusEasy, std::vector<int>(3, 0));
  EXPECT_EQ(star.bonusHard, std::vector<int>(3, 0));
  EXPECT_EQ(star.bonusHell, std::vector<int>(3, 0));
  EXPECT_EQ(ItemController{}.typeClassHero, 0);
  EXPECT_EQ(ItemController{}.nameImage, "");
}

// Both heroes are built from one vector. Writing to the first hero's array must reach neither the
// second hero nor the source, so the factory has to copy the values.
TEST(RecordJson, FactoriesGiveEachRecordItsOwnArrays) {
  std::vector<int> skills{1, 0, 0};
  auto a = HeroInfo::Create(0, 0, 0, 0, 0, 1, 0, 1, skills);
  auto b = HeroInfo::Create(1, 0, 0, 1, 0, 1, 0, 1, skills);
  a->levelSkill[1] = 5;
  EXPECT_EQ(b->levelSkill, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(skills, (std::vector<int>{1, 0, 0}));
}

TEST(RecordJson, ReadingMatchesByNameIgnoresUnknownAndKeepsAbsent) {
  std::vector<std::string> notes;
  // One text covers several rules: level comes before id, bogus holds a whole object that has to
  // be skipped, and soul is null, which counts as absent and causes no note.
  auto h = Read<HeroInfo>(R"({"level":7,"bogus":{"x":1},"id":3,"levelSkill":[4,5,6,7],"soul":null})", &notes);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->id, 3);
  EXPECT_EQ(h->level, 7);
  EXPECT_EQ(h->tier, 0);
  // The array's length comes from the text: four values replace the three default ones, without
  // being cut or padded.
  EXPECT_EQ(h->levelSkill, (std::vector<int>{4, 5, 6, 7}));
  EXPECT_TRUE(notes.empty());
  auto v = Read<VipInfo>(R"({"levelVIP":2})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->rewardInstantVIP, std::vector<int>(8, 0));  // absent: construction default kept
}

// A member of the wrong kind or out of range takes its default; the others load; the note names
// the record and the member.
TEST(RecordJson, WrongMembersTakeTheirDefaults) {
  // Each case spoils a single thing, so exactly one note is expected and the other members must
  // still show the values given.
  struct Case {
    std::string text;
    std::string expected;  // the record read, written back
    std::string note;      // the one note
  };
  // The five members that stay correct in the cases about a wrong member, so that a reader which
  // gave up at the first error would lose them visibly.
  const std::string good = R"("typeClass":1,"typeInClass":2,"tier":1,"star":3,"level":9)";
  // The same five members as they are written back, followed by the defaults of soul and isUnlock.
  // The trailing comma lets each case append its levelSkill.
  const std::string rest = R"("typeClass":1,"typeInClass":2,"tier":1,"star":3,"level":9,"soul":0,"isUnlock":0,)";
  // The range cases sit just outside 32 bits: 4294967296 is 2^32, which would become 0 if it were
  // truncated, and -2147483649 is one below the minimum. An array with one bad element is dropped
  // whole, so [1,"x"] gives [1,0,0] and not [1]. A record that is not an object still takes its
  // place in the list, with every member at its default.
  const Case cases[] = {
      {R"({"id":"3",)" + good + "}", R"({"id":0,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'id': not an integer"},
      {R"({"id":4,)" + good + R"(,"soul":1.5})", R"({"id":4,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'soul': not an integer"},
      {R"({"id":4,)" + good + R"(,"soul":4294967296})", R"({"id":4,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'soul': out of range of a 32-bit integer"},
      {R"({"id":4,)" + good + R"(,"soul":-2147483649})", R"({"id":4,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'soul': out of range of a 32-bit integer"},
      {R"({"id":4,)" + good + R"(,"soul":true})", R"({"id":4,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'soul': not an integer"},
      {R"({"id":4,)" + good + R"(,"levelSkill":[1,"x"]})", R"({"id":4,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'levelSkill': not an array of 32-bit integers"},
      {R"({"id":4,)" + good + R"(,"levelSkill":7})", R"({"id":4,)" + rest + R"("levelSkill":[1,0,0]})",
       "record 0, member 'levelSkill': not an array of integers"},
      {"[1,2]", R"({"id":0,"typeClass":0,"typeInClass":0,"tier":0,"star":0,"level":0,"soul":0,"isUnlock":0,)"
                R"("levelSkill":[1,0,0]})",
       "record 0: not an object"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> notes;
    auto h = Read<HeroInfo>(c.text, &notes);
    ASSERT_TRUE(h) << c.text;
    EXPECT_EQ(Compact(*h), c.expected) << c.text;
    // Comparing the whole list also fails on extra notes, not just on a missing one.
    EXPECT_EQ(notes, std::vector<std::string>{c.note}) << c.text;
  }
  std::vector<std::string> notes;
  // The wrong member stands between two good ones, and levelAwake after it must still be read.
  auto item = Read<ItemController>(R"({"id":2,"nameImage":3,"levelAwake":1})", &notes);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->id, 2);
  EXPECT_EQ(item->nameImage, "");
  EXPECT_EQ(item->levelAwake, 1);
  EXPECT_EQ(notes, std::vector<std::string>{"record 0, member 'nameImage': not a string"});
  // Floats: any number in range; a member too large for a float keeps its default.
  auto skill = Read<HeroSkill>(R"({"statlevel0":3,"statlevel1":1e39,"statlevel2":"x","statlevel3":-2.5})", &notes);
  ASSERT_TRUE(skill);
  // An integer is accepted for a float member and is not noted.
  EXPECT_EQ(skill->statlevel0, 3.0f);
  // 1e39 is above the largest float, about 3.4e38, but fits a double, so only this member falls
  // back. A number beyond the doubles, such as 1e400, makes the whole text fail instead.
  EXPECT_EQ(skill->statlevel1, 0.0f);
  EXPECT_EQ(skill->statlevel3, -2.5f);
  EXPECT_EQ(notes, (std::vector<std::string>{"record 0, member 'statlevel1': out of range of a float",
                                             "record 0, member 'statlevel2': not a number"}));
  // Nested lists name the path down to the member.
  auto arena = Read<UserArenaData>(R"({"avatar":1,"ListHeroInfo":[{"id":0},{"id":1,"soul":"x"}],"ItemBags":5})",
                                   &notes);
  ASSERT_TRUE(arena);
  // The hero with the bad soul stays in the list; only that member falls back to its default.
  // Dropping the hero would shift the places of those after it.
  EXPECT_EQ(arena->ListHeroInfo.size(), 2u);
  EXPECT_EQ(notes, (std::vector<std::string>{"record 0, member 'ListHeroInfo', record 1, member 'soul': not an integer",
                                             "record 0, member 'ItemBags': not an array"}));
}

// [SECTION] JsonHelper

TEST(JsonHelperForm, WrapsListsInItems) {
  // Two records are used so that the comma between them is part of the checked form.
  RecordList<MissionMain> list{MissionMain::Create(0, 0, 0, 0), MissionMain::Create(1, 1, 30, 0)};
  EXPECT_EQ(JsonHelper::ToJson(list),
            R"({"Items":[{"idMission":0,"starMission":0,"progress":0,"receive":0},)"
            R"({"idMission":1,"starMission":1,"progress":30,"receive":0}]})");
  EXPECT_EQ(JsonHelper::ToJson(RecordList<MissionMain>{}), R"({"Items":[]})");
  // The indented form uses four spaces per level, but an empty list stays on one line as [].
  EXPECT_EQ(JsonHelper::ToJson(RecordList<MissionMain>{}, true), "{\n    \"Items\": []\n}");
  EXPECT_EQ(JsonHelper::ToJson(RecordList<RewardInfo>{RewardInfo::Create(0, 1, 0)}, true),
            "{\n"
            "    \"Items\": [\n"
            "        {\n"
            "            \"id\": 0,\n"
            "            \"collectNormal\": 1,\n"
            "            \"collectPremium\": 0\n"
            "        }\n"
            "    ]\n"
            "}");
}

TEST(JsonHelperForm, ReadsAnyLayoutAndOrder) {
  // The text has extra spaces, members out of order, an empty record and an unknown member beside
  // the list. The empty record must still count as a record, at its defaults.
  auto list = JsonHelper::FromJson<RewardInfo>(
      "{ \"Items\" : [ {\"collectPremium\":1, \"id\": 4}, {} ], \"extra\": true }");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->id, 4);
  EXPECT_EQ(list[0]->collectPremium, 1);
  EXPECT_EQ(list[1]->id, 0);
}

TEST(JsonHelperForm, TextsThatAreNotTheWrapperFail) {
  // These range from no JSON at all to valid JSON of the wrong shape, and end with a wrapper that
  // lacks its closing brace. A null list is refused too, although null for a record's member is
  // taken as absent.
  const char* bad[] = {"", "not json", "[]", "{}", R"({"Items":{}})", R"({"Items":null})", R"({"Items":[{"id":1}])"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(JsonHelper::TryFromJson<RewardInfo>(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // The call below logs an error on purpose, so standard error is silenced to keep the test output
  // readable.
  gk::SetLogToStderr(false);
  gk::LogCapture log;
  // FromJson has no way to report failure to its caller: it logs the error and returns an empty
  // list. A caller that must tell a bad text from an empty list needs TryFromJson.
  EXPECT_TRUE(JsonHelper::FromJson<RewardInfo>("oops").empty());
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "not valid JSON"));
  // The setting is global, so it has to be restored for later tests. The checks in between are
  // EXPECT and not ASSERT, so a failing one cannot return early and skip this line.
  gk::SetLogToStderr(true);
}

TEST(JsonHelperForm, EveryTruncationOfAGoodTextFails) {
  // The record mixes an escaped quote, empty and filled number arrays and nested record lists, so
  // the cuts fall inside many kinds of token.
  RecordList<UserArenaData> list{UserArenaData::Create(
      1, 2, "N\"ick", {1, -1}, {}, {3}, {HeroInfo::Create(0, 0, 0, 0, 0, 1, 0, 1, {1, 0, 0})},
      {ItemController::Create(4, 1, 2, 0, 5, -1, -1, 0, "itemPic6", 1, 2, 3, 0)}, {})};
  for (bool pretty : {false, true}) {
    const std::string text = JsonHelper::ToJson(list, pretty);
    // Without this check the loop would prove nothing: if the full text were refused, every prefix
    // would be refused as well.
    ASSERT_TRUE(JsonHelper::TryFromJson<UserArenaData>(text).has_value());
    // The bound leaves out the full length. The text ends with the wrapper's closing brace, so
    // even the longest prefix is incomplete.
    for (size_t n = 0; n < text.size(); ++n)
      EXPECT_FALSE(JsonHelper::TryFromJson<UserArenaData>(text.substr(0, n)).has_value()) << n;
  }
}

TEST(JsonHelperForm, MalformedTextsFailWithoutCrashing) {
  // A syntax error anywhere refuses the whole text, even inside an unknown member such as x. So do
  // invalid UTF-8, unpaired surrogates, a 30-digit integer and 1e400. This differs from a
  // well-formed value of the wrong kind, which costs only its own member.
  const std::string bad[] = {
      R"({"Items":[{"id":01}]})", R"({"Items":[{"id":-}]})", R"({"Items":[{"id":1.}]})", R"({"Items":[{"id":1e}]})",
      R"({"Items":[{"id":1,}]})", R"({"Items":[{,"id":1}]})", R"({"Items":[{"id" 1}]})", R"({"Items":[{"id":1}],})",
      R"({"Items":[{"id":tru}]})", R"({"Items":[{"x":"\q"}]})", R"({"Items":[{"x":"\ud800"}]})",
      R"({"Items":[{"x":"\udc00"}]})", R"({"Items":[{"x":"\u12"}]})", "{\"Items\":[{\"x\":\"a\nb\"}]}",
      R"({"Items":[]} x)", R"({"Items":[]}})", R"({"Items":[1 2]})", std::string(2000, '[') + std::string(2000, ']'),
      "{\"Items\":[{\"nameImage\":\"\xFF\"}]}", R"({"Items":[{"id":123456789012345678901234567890}]})",
      R"({"Items":[{"x":1e400}]})",
  };
  for (const auto& text : bad) {
    std::string error;
    EXPECT_FALSE(JsonHelper::TryFromJson<ItemController>(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty());
  }
  // Deep nesting inside an unknown member is skipped up to a limit, then refused.
  for (size_t depth : {size_t{3}, recjson::kMaxDepth - 3, recjson::kMaxDepth - 2, size_t{600}, size_t{200000}}) {
    // The record's own wrapping adds three levels around the brackets: the outer object, the Items
    // array and the record.
    const std::string text =
        R"({"Items":[{"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}]}";
    // With those three levels, kMaxDepth - 3 brackets reach the limit exactly and load, while
    // kMaxDepth - 2 are one too many. The depth of 200000 checks that the refusal comes without
    // exhausting the stack.
    EXPECT_EQ(JsonHelper::TryFromJson<ItemController>(text).has_value(), depth + 3 <= recjson::kMaxDepth) << depth;
  }
  // The smallest 32-bit integer has no positive counterpart, so a reader that built the positive
  // value first and then negated it would overflow in 32 bits.
  EXPECT_EQ(JsonHelper::TryFromJson<ItemController>(R"({"Items":[{"id":-2147483648,"x":[1,{"a":null}]}]})")
                ->at(0)->id,
            INT32_MIN);
}

TEST(JsonHelperForm, InvalidUtf8IsReplacedNotThrown) {
  RecordList<ItemController> bag{ItemController::Create(0, 0, 0, 0, 0, -1, -1, 0, "bad\xFFname", 0, 0, 0, 0)};
  std::string text;
  // Writing must replace the bad byte itself, because the reader refuses a text that holds invalid
  // UTF-8, and one bad name would then cost the whole list.
  ASSERT_NO_THROW(text = JsonHelper::ToJson(bag, true));
  auto back = JsonHelper::FromJson<ItemController>(text);
  ASSERT_EQ(back.size(), 1u);
  // The byte FF comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD; the
  // letters around it are kept.
  EXPECT_EQ(back[0]->nameImage, "bad\xEF\xBF\xBDname");
}

// [SECTION] On-Demand reading

// What a text reads as: the records written back compactly (or "none: " and the error), and the notes.
struct ReadOutcome {
  // One string carries either result, so two reads can be compared without first asking whether
  // both succeeded.
  std::string records;
  std::vector<std::string> notes;
  // Compares the records and the notes, in order, so a differing note fails even when the records
  // agree.
  bool operator==(const ReadOutcome&) const = default;
};

template <class T>
ReadOutcome Outcome(const std::optional<RecordList<T>>& list, const std::string& error,
                    const std::vector<std::string>& notes) {
  // The prefix cannot be confused with a success, because a written list starts with a brace. The
  // table test relies on this to tell whether a list came out.
  return {list ? JsonHelper::ToJson(*list) : "none: " + error, notes};
}

// A text read through the list reader (On-Demand first) and through the document alone, and
// whether the On-Demand reader read it by itself.
struct BothWays {
  // Through the public list reader, which may use either way of reading.
  ReadOutcome read;
  ReadOutcome document;
  bool onDemand;
};

// Reads the text three times, each time into fresh variables, so that no error, note or record
// from one way can leak into another.
template <class T>
BothWays ReadBothWays(const std::string& text) {
  BothWays out;
  std::string error, documentError;
  std::vector<std::string> notes, documentNotes;
  auto list = JsonHelper::TryFromJson<T>(text, &error, &notes);
  auto document = JsonHelper::TryFromJsonDocument<T>(text, &documentError, &documentNotes);
  out.read = Outcome(list, error, notes);
  out.document = Outcome(document, documentError, documentNotes);
  RecordList<T> plain;
  // The return value says whether this reader managed the text without help. It takes no error or
  // notes, as it gives way whenever there would be something to report.
  out.onDemand = recjson::OnDemandReader().Items(text, plain);
  if (out.onDemand) out.document.records = JsonHelper::ToJson(plain);  // what On-Demand read alone
  return out;
}

// The On-Demand reader reads the writer's own form and gives way on everything else; either way a
// text gives exactly the records, error and notes the document reader gives it.
TEST(JsonHelperForm, OnDemandReadsGiveTheDocumentReadersRecords) {
  // The second hero holds the default levelSkill while the first does not, and both are written in
  // each layout to serve as the writer's own form.
  RecordList<HeroInfo> heroes{HeroInfo::Create(0, 1, 2, 1, 3, 9, 45, 1, {3, 2, 1}),
                              HeroInfo::Create(1, 0, 0, 0, 0, 1, 0, 0, {1, 0, 0})};
  const std::string pretty = JsonHelper::ToJson(heroes, true);
  const std::string compact = JsonHelper::ToJson(heroes);
  // Leaves out soul, isUnlock and levelSkill, so a case can append one member without repeating
  // it.
  const std::string hero = R"("id":4,"typeClass":1,"typeInClass":2,"tier":1,"star":3,"level":9)";
  auto list = [](const std::string& records) { return "{\"Items\":[" + records + "]}"; };
  RecordList<UserArenaData> arena{UserArenaData::Create(
      1, 2, "N\"ick", {1, -1}, {}, {3}, {HeroInfo::Create(0, 0, 0, 0, 0, 1, 0, 1, {1, 0, 0})},
      {ItemController::Create(4, 1, 2, 0, 5, -1, -1, 0, "itemPic6", 1, 2, 3, 0)}, {})};
  // The floats include a fraction, a negative, a small value and whole numbers, so the writer's
  // different number forms are all read back.
  RecordList<HeroSkill> skills{HeroSkill::Create(1, 2, 3, 4, 0.1f, 2.5f, -3.25f, 1e-3f, 7.0f, 0, 0, 0, 0, 0, 0)};
  // The two flags give three kinds of case: read On-Demand alone; given up by it but loaded by the
  // document reader; and refused by both. On-Demand success always goes with a list that loads.
  struct Case {
    const char* name;
    // A plain function pointer to ReadBothWays for the record type, which lets texts for different
    // types share one table.
    BothWays (*read)(const std::string&);
    std::string text;
    bool onDemand;  // read On-Demand alone
    bool loads;     // a list comes out (else the text is refused)
  };
  const Case cases[] = {
      {"the writer's indented form", &ReadBothWays<HeroInfo>, pretty, true, true},
      {"the writer's compact form", &ReadBothWays<HeroInfo>, compact, true, true},
      {"an empty list", &ReadBothWays<HeroInfo>, R"({"Items":[]})", true, true},
      {"members in another order", &ReadBothWays<HeroInfo>, list(R"({"level":7,"id":3,"levelSkill":[4,5]})"), true,
       true},
      {"a missing member", &ReadBothWays<HeroInfo>, list("{" + hero + "}"), true, true},
      {"a repeated member (the last counts)", &ReadBothWays<HeroInfo>, list(R"({"soul":1,"soul":2})"), true, true},
      {"minus zero", &ReadBothWays<HeroInfo>, list(R"({"soul":-0})"), true, true},
      {"the smallest integer", &ReadBothWays<HeroInfo>, list(R"({"soul":-2147483648})"), true, true},
      {"an unknown member", &ReadBothWays<HeroInfo>, list("{" + hero + R"(,"wings":[1,{"x":null}]})"), false, true},
      {"a null member", &ReadBothWays<HeroInfo>, list("{" + hero + R"(,"soul":null})"), false, true},
      {"a string for an integer", &ReadBothWays<HeroInfo>, list(R"({"id":"3"})"), false, true},
      {"a fraction for an integer", &ReadBothWays<HeroInfo>, list(R"({"soul":1.5})"), false, true},
      {"an exponent for an integer", &ReadBothWays<HeroInfo>, list(R"({"soul":1e2})"), false, true},
      {"a leading zero", &ReadBothWays<HeroInfo>, list(R"({"soul":01})"), false, false},
      {"tabs and line ends between tokens", &ReadBothWays<HeroInfo>, "\t{\r\n\"Items\" :\t[ {\"id\" : 1 } ]\r\n}\n",
       true, true},
      {"a byte-order mark", &ReadBothWays<HeroInfo>, "\xEF\xBB\xBF" + compact, false, false},
      {"an integer past 32 bits", &ReadBothWays<HeroInfo>, list(R"({"soul":4294967296})"), false, true},
      {"an integer past 64 bits", &ReadBothWays<HeroInfo>, list(R"({"soul":18446744073709551616})"), false, false},
      {"a boolean for an integer", &ReadBothWays<HeroInfo>, list(R"({"soul":true})"), false, true},
      {"a misspelt atom", &ReadBothWays<HeroInfo>, list(R"({"soul":tru})"), false, false},
      {"an array holding a string", &ReadBothWays<HeroInfo>, list(R"({"levelSkill":[1,"x"]})"), false, true},
      {"an integer for an array", &ReadBothWays<HeroInfo>, list(R"({"levelSkill":7})"), false, true},
      {"a record that is not an object", &ReadBothWays<HeroInfo>, list(R"({"id":1},7,{"id":2})"), false, true},
      {"a member name with an escape", &ReadBothWays<HeroInfo>, list(R"({"so\u0075l":5})"), false, true},
      {"a member name that only starts like a field", &ReadBothWays<HeroInfo>, list(R"({"idx":5,"i":6})"), false,
       true},
      {"a second list member", &ReadBothWays<HeroInfo>, R"({"Items":[{"id":1}],"Items":[{"id":2}]})", false, true},
      {"another member beside the list", &ReadBothWays<HeroInfo>, R"({"Items":[],"extra":true})", false, true},
      {"a member before the list", &ReadBothWays<HeroInfo>, R"({"extra":{"a":[1]},"Items":[{"id":3}]})", false,
       true},
      {"deep nesting in an unknown member", &ReadBothWays<HeroInfo>,
       list(R"({"x":)" + std::string(200, '[') + std::string(200, ']') + "}"), false, false},
      {"a truncated text", &ReadBothWays<HeroInfo>, pretty.substr(0, pretty.size() / 2), false, false},
      {"the last bracket missing", &ReadBothWays<HeroInfo>, compact.substr(0, compact.size() - 1), false, false},
      {"a bracket too many", &ReadBothWays<HeroInfo>, compact + "}", false, false},
      {"a second text after the first", &ReadBothWays<HeroInfo>, compact + compact, false, false},
      {"a word after the text", &ReadBothWays<HeroInfo>, compact + " x", false, false},
      {"a missing comma", &ReadBothWays<HeroInfo>, list(R"({"id":1 "soul":2})"), false, false},
      {"a comma too many", &ReadBothWays<HeroInfo>, list(R"({"id":1,})"), false, false},
      {"a list that is not an array", &ReadBothWays<HeroInfo>, R"({"Items":{"id":1}})", false, false},
      {"a null list", &ReadBothWays<HeroInfo>, R"({"Items":null})", false, false},
      {"no list", &ReadBothWays<HeroInfo>, "{}", false, false},
      {"a bare array", &ReadBothWays<HeroInfo>, "[]", false, false},
      {"not JSON", &ReadBothWays<HeroInfo>, "ListHeroInfo=62 heroes", false, false},
      {"an empty text", &ReadBothWays<HeroInfo>, "", false, false},
      {"texts with escapes", &ReadBothWays<ItemController>,
       list(R"({"id":1,"nameImage":"a\"b\\c\n\u00e9\ud83d\udc09"})"), true, true},
      {"a bad escape", &ReadBothWays<ItemController>, list(R"({"nameImage":"\q"})"), false, false},
      {"a line break inside a text", &ReadBothWays<ItemController>, list("{\"nameImage\":\"a\nb\"}"), false, false},
      {"a lone surrogate", &ReadBothWays<ItemController>, list(R"({"nameImage":"\ud800"})"), false, false},
      {"invalid UTF-8", &ReadBothWays<ItemController>, list("{\"nameImage\":\"\xFF\"}"), false, false},
      {"a number for a string", &ReadBothWays<ItemController>, list(R"({"id":2,"nameImage":3})"), false, true},
      {"nested lists in the writer's form", &ReadBothWays<UserArenaData>, JsonHelper::ToJson(arena, true), true, true},
      {"a wrong member in a nested list", &ReadBothWays<UserArenaData>,
       list(R"({"avatar":1,"ListHeroInfo":[{"id":0},{"id":1,"soul":"x"}],"ItemBags":5})"), false, true},
      {"floats in the writer's form", &ReadBothWays<HeroSkill>, JsonHelper::ToJson(skills, true), true, true},
      {"an integer for a float", &ReadBothWays<HeroSkill>, list(R"({"statlevel0":3})"), false, true},
      {"a float too large", &ReadBothWays<HeroSkill>, list(R"({"statlevel1":1e39})"), false, true},
      {"a float past the doubles", &ReadBothWays<HeroSkill>, list(R"({"statlevel1":1e400})"), false, false},
  };
  for (const auto& c : cases) {
    // Puts the case's name into every failure below, since the texts alone are hard to tell apart.
    SCOPED_TRACE(c.name);
    const BothWays got = c.read(c.text);
    // Compares records, error text and notes in one step, whichever way the text was read.
    EXPECT_EQ(got.read, got.document);
    EXPECT_EQ(got.onDemand, c.onDemand);
    // Looks for the prefix at position 0 only, so this is a starts-with test; a result other than
    // 0 means that a list came out.
    EXPECT_EQ(got.read.records.rfind("none: ", 0) != 0, c.loads) << got.read.records;
  }
}

// A text cut anywhere is refused On-Demand, also right after a longer text was read (its parser
// and buffer are reused), and the list reader then refuses it as the document reader does.
TEST(JsonHelperForm, EveryTruncationIsRefusedOnDemand) {
  // One record is enough: its text already has numbers, an array and every closing bracket, and
  // the number of reads grows with the text's length.
  RecordList<HeroInfo> heroes{HeroInfo::Create(0, 1, 2, 1, 3, 9, 45, 1, {3, 2, 1})};
  for (bool pretty : {false, true}) {
    const std::string text = JsonHelper::ToJson(heroes, pretty);
    for (size_t n = 0; n < text.size(); ++n) {
      // Both lists are new for each cut, so records from an earlier read cannot affect a later
      // one.
      RecordList<HeroInfo> full, cut;
      // The full text is read again before every cut. The reused buffer then still holds the
      // missing end, and a reader that looked past the cut's length would find it there and
      // wrongly succeed.
      ASSERT_TRUE(recjson::OnDemandReader().Items(text, full));
      EXPECT_FALSE(recjson::OnDemandReader().Items(text.substr(0, n), cut)) << n;
      // After On-Demand gives way, the list reader falls back to the document reader, so this
      // checks that the fallback does not accept the cut text either.
      EXPECT_FALSE(JsonHelper::TryFromJson<HeroInfo>(text.substr(0, n)).has_value()) << n;
    }
  }
}

}  // namespace
