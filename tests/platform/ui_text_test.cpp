// Text: rich-text spans, Vietnamese through the font, and the fallback without a font.
#include <cstdlib>

#include "tests/platform/render_test_support.h"

using namespace gk;

namespace {

struct RichCase {
  const char* input;
  std::vector<std::pair<std::string, std::string>> runs;  // text, #RRGGBB
};

std::string Hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                int(std::lround(c.b * 255)));
  return buf;
}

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
    ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.input;
      EXPECT_EQ(Hex(runs[i].color), c.runs[i].second) << c.input;
    }
  }
  EXPECT_NEAR(ParseRichText("<color=#FFFF0080>h</color>", Color::white())[0].color.a, 128 / 255.0f, 1e-4);
  EXPECT_EQ(StripRichText("a<color=#123456>b</color>c"), "abc");
}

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
  EXPECT_EQ(CountLit(740, 260, 840, 460, Rgb(0, 0, 0)), 0);
  t->alignment = TextAnchor::LowerRight;
  Renderer::DrawFrame();
  EXPECT_EQ(CountLit(440, 260, 540, 300, Rgb(0, 0, 0)), 0);
  EXPECT_GT(CountLit(740, 420, 840, 460, Rgb(0, 0, 0)), 20);
  // Long text wraps onto several lines instead of running out of the rect.
  t->alignment = TextAnchor::UpperLeft;
  t->text = "one two three four five six seven eight nine ten eleven twelve";
  Renderer::DrawFrame();
  EXPECT_EQ(CountLit(841, 260, 1280, 300, Rgb(0, 0, 0)), 0);
  EXPECT_GT(CountLit(440, 300, 840, 360, Rgb(0, 0, 0)), 20);  // a second line
}

TEST_F(RenderTest, WithoutTheFontTextIsDrawnAsBoxesAndLogged) {
  CloseDisplay();
  setenv("GK_FONT", "/nonexistent/font.ttf", 1);
  ASSERT_TRUE(OpenDisplay(BackendOptions{}));
  SpriteCatalogue::LoadFromText("TRed/,rect,#FF0000,100,100\n");  // opening reloads the shipped one
  Resources::ClearCache();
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
  unsetenv("GK_FONT");
  CloseDisplay();
  ASSERT_TRUE(OpenDisplay(BackendOptions{}));
}

}  // namespace
