// The opening story's timeline and skip, and the points table against the real stage maps.
#include <algorithm>
#include <map>
#include <set>

#include "battle/tutorial/TipStory.h"
#include "battle/tutorial/TutorialPoints.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "stage_tables/DataGamePlay.h"
#include "tests/battle/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;
namespace tp = tutorial_points;

// Tests two parts of the battle tutorial: the story that opens it, and the table that places
// tutorial points on stage grids. The story tests open a real battle, step game time and read
// caption alpha, text and the logged step ids, so each check depends on the time stepped before
// it. The points tests need no battle: they compare the loaded table with the stage maps and the
// list of uses, and feed the parser broken rows.
class StoryTest : public TutorialTest {
 protected:
  // Opens stage 5 in phase 20, then asks the tutorial for the story directly. Returns null when no
  // object was made, so callers assert before using it.
  TipStory* OpenStory() {
    EXPECT_NE(OpenPhase(5, 20), nullptr);
    gk::GameObject* go = tut->TutorialTipStory(tutorial_paths::kTipStoryStartGame);
    return go != nullptr ? go->GetComponent<TipStory>() : nullptr;
  }
  static float Alpha(const gk::Ref<gk::Text>& t) { return t->color.a; }
  static float Alpha(const gk::Ref<gk::Image>& i) { return i->color.a; }
};

TEST_F(StoryTest, ThreeCaptionsFadeInAndOutOnTheirTimeline) {
  TipStory* story = OpenStory();
  ASSERT_NE(story, nullptr);
  // The story destroys itself, so its end is checked through this reference; the raw pointer must
  // not be used once the reference is empty.
  gk::Ref<TipStory> ref(story);
  gk::Engine::StepFrames(1);  // started: analytics 1
  EXPECT_EQ(StepIds(), (std::vector<int>{1}));
  EXPECT_EQ(Alpha(story->textTip), 0.0f);
  EXPECT_EQ(Alpha(story->imgStory), 1.0f);

  // (time from the start, caption shown, its alpha, the background's alpha)
  struct Mark {
    float at;
    int count;
    float text;
  };
  const Mark marks[] = {
      {0.45f, 0, 0.0f},  // before the first caption
      {0.75f, 0, 0.5f},  // half faded in
      {1.1f, 0, 1.0f},   // shown
      {3.4f, 0, 1.0f},   // still shown
      {3.75f, 1, 0.5f},  // the first fades out; the count has moved on
      {4.05f, 1, 0.1f},  // the second begins to show
      {4.6f, 1, 1.0f},
      {7.75f, 2, 0.5f},
      {8.1f, 2, 1.0f},
      {10.4f, 2, 1.0f},
      {10.75f, 2, 0.5f},  // all fade out together
  };
  // One frame has already run, so the first step is 0.45 - 1/60, about 0.433 seconds.
  float now = 1.0f / 60.0f;
  for (const Mark& m : marks) {
    SCOPED_TRACE("t = " + std::to_string(m.at));
    // Steps only the gap since the previous mark, 0.3 seconds from 0.45 to 0.75, so the marks must
    // stay in ascending order.
    gk::Engine::StepSeconds(m.at - now);
    now = m.at;
    ASSERT_TRUE(ref);
    EXPECT_EQ(story->count, m.count);
    // The tolerance absorbs frame rounding in mid-fade: an expected 0.5 accepts 0.38 to 0.62.
    EXPECT_NEAR(Alpha(story->textTip), m.text, 0.12f);
    EXPECT_NEAR(Alpha(story->bgTextTip), m.text, 0.12f);
  }
  EXPECT_NEAR(Alpha(story->imgStory), 0.5f, 0.12f);
  EXPECT_EQ(story->textTip->text, gk::Localization::Get("Tutorial/Tutorial_StoryGame_2"));
  gk::Engine::StepSeconds(0.4f);
  EXPECT_FALSE(ref) << "the story goes when the last fade ends";
  // Playing to the end logs no further step; id 2 belongs to the skip.
  EXPECT_EQ(StepIds(), (std::vector<int>{1}));
}

TEST_F(StoryTest, EachCaptionReadsItsTerm) {
  TipStory* story = OpenStory();
  ASSERT_NE(story, nullptr);
  for (int i = 0; i < TipStory::kCaptions; ++i) {
    std::string term = "Tutorial/Tutorial_StoryGame_" + std::to_string(i);
    // Fails if the lookup hands back the key itself instead of a text.
    EXPECT_NE(gk::Localization::Get(term), term) << "a text for " << term;
  }
  gk::Engine::StepSeconds(1.2f);
  EXPECT_EQ(story->textTip->text, gk::Localization::Get("Tutorial/Tutorial_StoryGame_0"));
  // Now 4.7 seconds in, when the second caption is fully shown.
  gk::Engine::StepSeconds(3.5f);
  EXPECT_EQ(story->textTip->text, gk::Localization::Get("Tutorial/Tutorial_StoryGame_1"));
}

TEST_F(StoryTest, SkipEndsTheStoryAtOnceWithAnalyticsTwo) {
  // The three moments fall before the first caption, during it and during the last one.
  for (float after : {0.2f, 2.0f, 9.0f}) {
    SCOPED_TRACE("skip after " + std::to_string(after));
    // The passes share one event list; without clearing it, the second would read 1, 2, 1, 2.
    services.analytics->events.clear();
    TipStory* story = OpenStory();
    ASSERT_NE(story, nullptr);
    gk::Ref<TipStory> ref(story);
    gk::Engine::StepSeconds(after);
    gk::GameObject* skip = story->transform().Find("BtnSkip")->gameObject();
    ASSERT_NE(skip, nullptr);
    story->OnclickSkip();
    story->OnclickSkip();  // a second tap in the same frame counts once
    // Destruction completes with the frame, so the reference is tested only after one has run.
    gk::Engine::StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(StepIds(), (std::vector<int>{1, 2}));
    // Longer than the whole story, so any leftover timer would have fired by now.
    gk::Engine::StepSeconds(12);
    EXPECT_EQ(StepIds(), (std::vector<int>{1, 2})) << "nothing more after a skip";
  }
}

// ---- the points table ----

class PointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    tp::ResetPoints();
  }
  // Stderr logging is a global switch, so it must be turned back on for later tests.
  void TearDown() override {
    tp::ResetPoints();
    gk::SetLogToStderr(true);
  }
};

TEST_F(PointsTest, EveryPointLiesOnACellOfTheKindItsUseNeeds) {
  std::map<int, std::set<std::pair<int, int>>> taken;
  for (const tp::PointUse& use : tp::Uses()) {
    SCOPED_TRACE("stage " + std::to_string(use.stage) + " " + use.point);
    std::optional<GridPoint> square = tp::Find(use.stage, use.point);
    ASSERT_TRUE(square.has_value()) << "no row";
    const IntTable2& grid = DataGamePlay::DataGridMap[static_cast<size_t>(use.stage)];
    // The bounds are asserted before indexing, and the column against its own row's length.
    ASSERT_GE(square->row, 0);
    ASSERT_LT(square->row, static_cast<int>(grid.size()));
    ASSERT_GE(square->col, 0);
    ASSERT_LT(square->col, static_cast<int>(grid[static_cast<size_t>(square->row)].size()));
    // Grids are indexed row first, while the table and the set below hold column first.
    int kind = grid[static_cast<size_t>(square->row)][static_cast<size_t>(square->col)];
    EXPECT_EQ(kind, use.use == tp::Use::DefenceAct ? 4 : 1);
    const IntTable2& fog = DataGamePlay::DataFogMap[static_cast<size_t>(use.stage)];
    // The fog map may be smaller than the grid; a cell outside it is not checked for fog.
    if (static_cast<size_t>(square->row) < fog.size() && static_cast<size_t>(square->col) < fog[static_cast<size_t>(square->row)].size())
      EXPECT_EQ(fog[static_cast<size_t>(square->row)][static_cast<size_t>(square->col)], 0) << "under fog";
    // A stage and point listed twice among the uses would also fail here, as the second insert
    // finds the cell taken.
    EXPECT_TRUE(taken[use.stage].insert({square->col, square->row}).second) << "shares its cell with another point";
  }
}

TEST_F(PointsTest, EveryShippedRowServesAUse) {
  std::set<std::pair<int, std::string>> used;
  for (const tp::PointUse& use : tp::Uses()) used.insert({use.stage, use.point});
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(tp::Points().empty());
  for (const tp::PointRow& row : tp::Points())
    EXPECT_TRUE(used.count({row.stage, row.point})) << "stage " << row.stage << " " << row.point << " is never read";
}

TEST_F(PointsTest, BrokenRowsAreSkippedWithTheirLine) {
  struct Case {
    const char* row;
    const char* why;
  };
  // Stage 84 is the first past the last valid one, 83. The duplicate row names another square, so
  // finding 2,2 afterwards proves that the first row wins.
  const Case cases[] = {
      {"3,posTutSword,x,2", "expected stage, point, col, row"},
      {"3,posTutSword,2", "expected stage, point, col, row"},
      {"84,posTutSword,2,2", "no stage 84"},
      {"-1,posTutSword,2,2", "no stage -1"},
      {"3,posNowhere,2,2", "no point named"},
      {"3,posTutSword,4,4", "a second row for posTutSword on stage 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    gk::LogCapture log;
    std::string text = std::string("stage,point,col,row\n# note\n3,posTutSword,2,2\n") + c.row + "\n3,posWitch,5,1\n";
    std::vector<tp::PointRow> rows = tp::ParsePoints(text, "points.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].point, "posTutSword");
    EXPECT_EQ(rows[0].square, (GridPoint{2, 2}));
    EXPECT_EQ(rows[1].point, "posWitch");
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "points.csv line 4 skipped"));
    EXPECT_TRUE(log.Contains(c.why));
  }
}

TEST_F(PointsTest, GiftAndTipTables) {
  // Every gift names a point the tutorial has.
  for (int stage = 0; stage < 84; ++stage)
    for (const tp::Gift& g : tp::GiftsOf(stage)) {
      const auto& names = tp::PointNames();
      EXPECT_NE(std::find(names.begin(), names.end(), g.point), names.end()) << g.point;
    }
  EXPECT_TRUE(tp::GiftsOf(0).empty());
  EXPECT_TRUE(tp::GiftsOf(7).empty());
  EXPECT_TRUE(tp::GiftsOf(20).empty());
  EXPECT_EQ(tp::GiftsOf(4).size(), 4u);
  // Here -1 means that the stage has no tip.
  for (int stage : {0, 6, 7, 8, 9, 11, 12, 19, 27}) EXPECT_EQ(tp::StageTip(stage), -1) << stage;
  for (int stage : {0, 11, 27}) EXPECT_EQ(tp::TipButtonTip(stage), -1) << stage;
  EXPECT_STREQ(tp::TipName(8), "TipTutorialClown");
  EXPECT_EQ(tp::TipName(9), nullptr);
}

}  // namespace
