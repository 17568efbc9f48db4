/*
 * Checks the lookup that turns a skeleton path and a clip name into a length, a loop flag and
 * timed events. Entries go in through table text or single calls, and a lookup tries the full
 * path, then its parent, then the "*" row, and last a plain one-second clip without events. The
 * library is static state shared by the tests, so the fixture empties it before each one and puts
 * the shipped table back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"

using namespace gk;

namespace {

class AnimLibrary : public ::testing::Test {
 protected:
  // Bad rows and unknown clips are logged on purpose here, so stderr is silenced. Clearing leaves
  // only the entries a test adds itself.
  void SetUp() override {
    SetLogToStderr(false);
    AnimationLibrary::Clear();
  }
  void TearDown() override {
    AnimationLibrary::Reset();
    SetLogToStderr(true);
  }
};

TEST_F(AnimLibrary, RowsParseAndBadRowsAreLoggedAndSkipped) {
  LogCapture log;
  int added = AnimationLibrary::LoadTable(
      "skeleton,clip,length,loop,events\n"
      "# a comment\n"
      "*,attack,0.6,0,attack@0.4\n"
      "Dragon,skill,1.4,0, skill@0.9 ; attack@0.3 \r\n"
      "Dragon,idle,2,1,\n"
      "Dragon,broken,abc,0,\n"
      "Dragon,negative,-1,0,\n"
      "Dragon,badevent,1,0,attack0.4\n"
      "Dragon,late,1,0,attack@3\n"
      "onlyone\n",
      "test.csv");
  // The rows kept are attack, skill, idle and late. Five rows warn: broken, negative, badevent,
  // late and onlyone; late is both kept and warned about, because its event is only moved.
  EXPECT_EQ(added, 4);
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains("test.csv:6"));
  // This row has spaces around its events, a carriage return at its end and its events out of
  // order; none of that may show in the result.
  ClipInfo skill = AnimationLibrary::Resolve("Dragon", "skill");
  EXPECT_FLOAT_EQ(skill.length, 1.4f);
  ASSERT_EQ(skill.events.size(), 2u);
  EXPECT_EQ(skill.events[0].name, "attack");  // sorted by time
  EXPECT_FLOAT_EQ(skill.events[0].time, 0.3f);
  EXPECT_EQ(skill.events[1].name, "skill");
  EXPECT_TRUE(AnimationLibrary::Resolve("Dragon", "idle").loop);
  // An event past the clip's end is moved onto it.
  EXPECT_FLOAT_EQ(AnimationLibrary::Resolve("Dragon", "late").events.at(0).time, 1.0f);
}

TEST_F(AnimLibrary, LookupGoesFromTheDataPathUpToTheDefaults) {
  AnimationLibrary::SetClip("*", "attack", 0.6f, {{"attack", 0.4f}});
  AnimationLibrary::SetClip("SkeletonSoldier", "attack", 0.8f, {{"attack", 0.5f}});
  AnimationLibrary::SetClip("SkeletonSoldier/Soldier1_2_3", "attack", 1.0f);
  struct Row {
    const char* skeleton;
    float length;
  };
  // In turn: an exact match, a fall back to the parent path, and two falls to "*", the last for an
  // empty path.
  for (Row r : {Row{"SkeletonSoldier/Soldier1_2_3", 1.0f}, Row{"SkeletonSoldier/Soldier2_0_1", 0.8f}, Row{"SkeletonDragon/Dragon3", 0.6f},
                Row{"", 0.6f}})
    EXPECT_FLOAT_EQ(AnimationLibrary::Resolve(r.skeleton, "attack").length, r.length) << r.skeleton;
  EXPECT_TRUE(AnimationLibrary::Has("SkeletonDragon/Dragon3", "attack"));
  EXPECT_FALSE(AnimationLibrary::Has("SkeletonDragon/Dragon3", "fly"));
  LogCapture log;
  ClipInfo missing = AnimationLibrary::Resolve("SkeletonDragon/Dragon3", "fly");
  // Asked a second time only to show that the warning is not repeated.
  AnimationLibrary::Resolve("SkeletonDragon/Dragon3", "fly");
  EXPECT_FLOAT_EQ(missing.length, 1.0f);
  EXPECT_TRUE(missing.events.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // once per name
}

// An answer already given must not stick once a closer entry arrives. The same lookup goes from
// 0.6 ("*") to 0.8 (parent) to 1.2 (exact path), then to the fallback 1.0 after clearing.
TEST_F(AnimLibrary, AClipAddedLaterIsFoundBeforeTheOneFoundEarlierHigherUp) {
  AnimationLibrary::SetClip("*", "attack", 0.6f);
  EXPECT_FLOAT_EQ(AnimationLibrary::Resolve("SkeletonSoldier/Soldier1", "attack").length, 0.6f);
  AnimationLibrary::SetClip("SkeletonSoldier", "attack", 0.8f);
  EXPECT_FLOAT_EQ(AnimationLibrary::Resolve("SkeletonSoldier/Soldier1", "attack").length, 0.8f);
  // The loop and events columns may be left out of a table.
  AnimationLibrary::LoadTable("skeleton,clip,length\nSkeletonSoldier/Soldier1,attack,1.2\n", "later.csv");
  EXPECT_FLOAT_EQ(AnimationLibrary::Resolve("SkeletonSoldier/Soldier1", "attack").length, 1.2f);
  AnimationLibrary::Clear();
  EXPECT_FLOAT_EQ(AnimationLibrary::Resolve("SkeletonSoldier/Soldier1", "attack").length, 1.0f);  // none left
}

TEST_F(AnimLibrary, TheShippedTableGivesEverySkeletonTheDefaultSet) {
  // SetUp emptied the library, so the shipped table has to be loaded again first.
  AnimationLibrary::Reset();
  ClipInfo attack = AnimationLibrary::Resolve("SkeletonSoldier/Soldier0_0_0", "attack");
  EXPECT_FLOAT_EQ(attack.length, 0.6f);
  ASSERT_EQ(attack.events.size(), 1u);
  EXPECT_EQ(attack.events[0].name, "attack");
  EXPECT_FLOAT_EQ(attack.events[0].time, 0.4f);
  // The arena's event name comes in "attack", "attack1" and "skill".
  for (const char* clip : {"attack", "attack1", "skill"}) {
    // Other events may sit beside it; one named "attack" is enough.
    bool hasAttack = false;
    for (auto& e : AnimationLibrary::Resolve("SkeletonDragon/Dragon1", clip).events) hasAttack = hasAttack || e.name == "attack";
    EXPECT_TRUE(hasAttack) << clip;
  }
  EXPECT_TRUE(AnimationLibrary::Resolve("Anything", "idle").loop);
}

}  // namespace
