// Text: rich-text spans, Vietnamese through the font, and the fallback without a font.
#include <cstdlib>

#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

// The expected colour leaves out alpha, because Hex writes three channels. Alpha has its own check
// after the table.
struct RichCase {
  const char* input;
  std::vector<std::pair<std::string, std::string>> runs;  // text, #RRGGBB
};

// Expects channels in 0..1. Rounding before the conversion to int keeps a value such as 128 / 255
// from dropping to 127, and the buffer holds exactly the hash, six digits and the terminator.
std::string Hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                int(std::lround(c.b * 255)));
  return buf;
}

// The rows fix the parser's recovery rules. A closing tag returns to the enclosing colour, a stray
// one vanishes, and an unclosed colour lasts to the end. Bold and italic tags are dropped and the
// text around them merges into one run. A malformed colour tag or a lone < stays as literal text.
TEST(RichText, ParsesColourSpansTable) {
  const RichCase cases[] = {
      {"plain", {{"plain", "#FFFFFF"}}},
      {"v1.2 <color=#FF0000>new</color>!", {{"v1.2 ", "#FFFFFF"}, {"new", "#FF0000"}, {"!", "#FFFFFF"}}},
      {"<color=#00FF00>a<color=#0000FF>b</color>c</color>", {{"a", "#00FF00"}, {"b", "#0000FF"}, {"c", "#00FF00"}}},
      {"<color=#FFFF0080>half</color>", {{"half", "#FFFF00"}}},
      {"<color=red>r</color>", {{"r", "#FF0000"}}},
      {"<b>bold</b> <i>it</i>", {{"bold it", "#FFFFFF"}}},
      {"5 < 6 and <color=#GG0000>x</color>", {{"5 < 6 and <color=#GG0000>x", "#FFFFFF"}}},
      {"</color>stray", {{"stray", "#FFFFFF"}}},
      {"<color=#FF0000>unclosed", {{"unclosed", "#FF0000"}}},
      {"tail <", {{"tail <", "#FFFFFF"}}},
      {"Vàng: <color=#FFD700>1.000</color>", {{"Vàng: ", "#FFFFFF"}, {"1.000", "#FFD700"}}},
  };
  for (const RichCase& c : cases) {
    auto runs = ParseRichText(c.input, Color::white());
    // Must stop the test on a mismatch, because the loop below indexes the expected runs by the
    // parsed count.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.input;
      EXPECT_EQ(Hex(runs[i].color), c.runs[i].second) << c.input;
    }
  }
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_NEAR(ParseRichText("<color=#FFFF0080>h</color>", Color::white())[0].color.a, 128 / 255.0f, 1e-4);
  EXPECT_EQ(StripRichText("a<color=#123456>b</color>c"), "abc");
}

// Counts pixels that differ at all from bg, so blended glyph edges count too. The ranges exclude
// x1 and y1, and y runs from the top of the frame, opposite to the world rectangles.
int CountLit(int x0, int y0, int x1, int y1, Color32 bg) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Renderer::Pixel(x, y) == bg ? 0 : 1;
  return n;
}

TEST_F(RenderTest, VietnameseTextDrawsWithTheFont) {
  ASSERT_TRUE(Renderer::textAvailable()) << "DejaVu Sans is needed: " << Renderer::fontPath();
  LogCapture log;
  Canvas* c = MakeCanvas("Canvas");
  auto* t = GameObject::Create("Line", &c->transform())->AddComponent<Text>();
  t->rectTransform()->SetSizeDelta({600, 100});
  t->text = "Tiếng Việt: Người chơi đã mở khóa Vòng quay may mắn";
  t->fontSize = 24;
  t->alignment = TextAnchor::MiddleCenter;
  Renderer::DrawFrame();
  // This is the label's own 600 x 100 rectangle. Being centred in the frame, it has the same y
  // range counted from the top or from the bottom.
  int lit = CountLit(340, 310, 940, 410, Rgb(0, 0, 0));
  EXPECT_GT(lit, 500);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // The rich-text colour reaches the pixels.
  t->text = "<color=#FF0000>ĐỎ ĐỎ ĐỎ</color>";
  t->fontSize = 40;
  Renderer::DrawFrame();
  int red = 0;
  for (int y = 310; y < 410; ++y)
    for (int x = 340; x < 940; ++x) {
      Color32 p = Renderer::Pixel(x, y);
      // Strong red with almost no green or blue. Darker blended edge pixels are left out, so the
      // count reflects solid glyph strokes.
      red += p.r > 200 && p.g < 40 && p.b < 40 ? 1 : 0;
    }
  EXPECT_GT(red, 100);
}

TEST_F(RenderTest, TextAlignsAndWrapsInItsRect) {
  Canvas* c = MakeCanvas("Canvas");
  auto* t = GameObject::Create("Line", &c->transform())->AddComponent<Text>();
  t->rectTransform()->SetSizeDelta({400, 200});  // x 440..840, y (from top) 260..460
  t->text = "Left";
  t->alignment = TextAnchor::UpperLeft;
  Renderer::DrawFrame();
  EXPECT_GT(CountLit(440, 260, 540, 300, Rgb(0, 0, 0)), 20);
  // The text must be near its corner and also absent from the opposite side. Without the zero
  // counts, text spread over the whole rectangle would pass.
  EXPECT_EQ(CountLit(740, 260, 840, 460, Rgb(0, 0, 0)), 0);
  t->alignment = TextAnchor::LowerRight;
  Renderer::DrawFrame();
  EXPECT_EQ(CountLit(440, 260, 540, 300, Rgb(0, 0, 0)), 0);
  EXPECT_GT(CountLit(740, 420, 840, 460, Rgb(0, 0, 0)), 20);
  // Long text wraps onto several lines instead of running out of the rect.
  t->alignment = TextAnchor::UpperLeft;
  t->text = "one two three four five six seven eight nine ten eleven twelve";
  Renderer::DrawFrame();
  // Starts just past the right edge at 840, in the rows of the first line, where unwrapped text
  // would run on.
  EXPECT_EQ(CountLit(841, 260, 1280, 300, Rgb(0, 0, 0)), 0);
  EXPECT_GT(CountLit(440, 300, 840, 360, Rgb(0, 0, 0)), 20);  // a second line
}

// A fixed-pitch face: every code point is 0.6 px wide per px of size, a line 1.2 px per px.
TextMetrics FixedPitch() {
  return {[](int px, const std::string& s) {
            float n = 0;
            // Skips UTF-8 continuation bytes, whose top two bits are 10, so a letter stored in two
            // or three bytes counts once.
            for (unsigned char ch : s) n += (ch & 0xC0) != 0x80 ? 1.0f : 0.0f;
            return n * 0.6f * static_cast<float>(px);
          },
          [](int px) { return 1.2f * static_cast<float>(px); }};
}

// Each expected size fits while the next one up does not. At 29 px the text of 7 code points needs
// 121.8 of 120; at 34 px two lines need 81.6 of 80; at 23 px the unwrapped line needs 400.2 of
// 390. The accented row has 31 code points: 390.6 wide at 21 px and 409.2 at 22.
TEST(TextFit, BestFitPicksTheLargestSizeThatFitsTheRect) {
  struct Case {
    const char* text;
    bool wrap;
    float width, height;
    int expected;
  };
  const Case cases[] = {
      {"OK", true, 400, 100, 40},             // short: the largest size
      {"Sign in", true, 120, 60, 28},         // 7 code points x 0.6 x 28 = 117.6 <= 120
      {"Sign in with the game service", true, 400, 80, 33},   // two lines of 33 px (79.2 px high)
      {"Sign in with the game service", false, 390, 80, 22},  // one line: 29 x 0.6 x 22 = 382.8
      {"Đăng nhập bằng dịch vụ trò chơi", false, 400, 80, 21},  // counted in code points, not bytes
      {"An unbreakable-word-that-is-far-too-long", true, 100, 40, 10},  // nothing fits: the smallest
  };
  for (const Case& c : cases) {
    // The label has no game object or canvas. Its fields, the given rectangle and the metrics are
    // enough for the fit, which keeps the results independent of the installed font.
    Text t;
    t.text = c.text;
    t.wrap = c.wrap;
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 10;
    t.resizeTextMaxSize = 40;
    EXPECT_EQ(FitFontSize(t, c.width, c.height, FixedPitch()), c.expected) << c.text << (c.wrap ? " wrapped" : "");
  }
  Text plain;
  plain.text = "Sign in with the game service";
  plain.fontSize = 33;
  EXPECT_EQ(FitFontSize(plain, 10, 10, FixedPitch()), 33);  // without best fit the size is fontSize
}

TEST_F(RenderTest, ABestFitLabelStaysInsideItsRect) {
  Canvas* c = MakeCanvas("Canvas");
  auto* t = GameObject::Create("Label", &c->transform())->AddComponent<Text>();
  t->rectTransform()->SetSizeDelta({300, 80});  // x 490..790, y (from top) 320..400
  t->alignment = TextAnchor::MiddleCenter;
  // A \x escape swallows every hex digit after it, so a following letter that is also a hex digit
  // has to be written as an escape itself.
  t->text = "\xC4\x90\xC4\x83ng nh\xE1\xBA\xADp b\xE1\xBA\xB1ng d\xE1\xBB\x8B\x63h v\xE1\xBB\xA5 tr\xC3\xB2 ch\xC6\xA1i";
  t->fontSize = 40;
  Renderer::DrawFrame();
  // Four strips surround the label's rectangle, with a margin of one or two pixels for edge
  // blending. Their corners overlap and are counted twice, which is harmless as only zero or
  // non-zero matters.
  const int overflowAt40 = CountLit(0, 0, 489, 720, Rgb(0, 0, 0)) + CountLit(791, 0, 1280, 720, Rgb(0, 0, 0)) +
                           CountLit(0, 0, 1280, 318, Rgb(0, 0, 0)) + CountLit(0, 402, 1280, 720, Rgb(0, 0, 0));
  EXPECT_GT(overflowAt40, 0);  // the case being mended: the label runs out of its button
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = 40;
  Renderer::DrawFrame();
  EXPECT_EQ(CountLit(0, 0, 489, 720, Rgb(0, 0, 0)) + CountLit(791, 0, 1280, 720, Rgb(0, 0, 0)), 0);
  EXPECT_EQ(CountLit(0, 0, 1280, 318, Rgb(0, 0, 0)) + CountLit(0, 402, 1280, 720, Rgb(0, 0, 0)), 0);
  // Guards against passing with an empty label, which would also leave the strips dark.
  EXPECT_GT(CountLit(490, 320, 790, 400, Rgb(0, 0, 0)), 20);
}

TEST_F(RenderTest, WithoutTheFontTextIsDrawnAsBoxesAndLogged) {
  CloseDisplay();
  // Set while the display is closed, so that reopening it picks up the missing path.
  setenv("GK_FONT", "/nonexistent/font.ttf", 1);
  ASSERT_TRUE(OpenDisplay(BackendOptions{}));
  SpriteCatalogue::LoadFromText("TRed/,rect,#FF0000,100,100\n");  // opening reloads the shipped one
  Resources::ClearCache();
  // Capture starts after the display is open, so the expected error has to be logged from here on,
  // during set-up or drawing of the text.
  LogCapture log;
  Canvas* c = MakeCanvas("Canvas");
  auto* t = GameObject::Create("Line", &c->transform())->AddComponent<Text>();
  t->rectTransform()->SetSizeDelta({600, 100});
  t->text = "Xin chào";
  Renderer::DrawFrame();
  EXPECT_FALSE(Renderer::textAvailable());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Font missing"));
  EXPECT_GT(CountLit(340, 310, 940, 410, Rgb(0, 0, 0)), 50);
  // Generated art still draws, only without its label.
  MakeCamera();
  MakeSprite("S", "TRed/s", {0, 0, 0});
  EXPECT_EQ(At(640, 395), Rgb(255, 0, 0));
  // The environment outlives the test. The variable is removed before the display is reopened, so
  // later tests get the usual font back.
  unsetenv("GK_FONT");
  CloseDisplay();
  ASSERT_TRUE(OpenDisplay(BackendOptions{}));
}

}  // namespace
