#pragma once
// Whole-game runs drawn in a real window (needs a display; scripts/test starts a virtual one): the
// fixture opens the window and skips when none can open, writes pictures where an environment
// variable says (else into the test's data folder), and checks that every text a panel shows fits
// its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e_support.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class WindowRunTest : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display for a window";
    gk::CloseDisplay();
    gk::BackendOptions o;
    o.headless = false;
    o.vsync = false;
    if (!gk::OpenDisplay(o)) GTEST_SKIP() << "no window could open";
  }
  void TearDown() override {
    gk::CloseDisplay();  // the next test opens the off-screen frame again
    GameRunTest::TearDown();
  }
  // The folder named by the environment variable `keep`, else the test's data folder.
  std::filesystem::path ShotDir(const char* keep) const {
    const char* dir = std::getenv(keep);
    return dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : dir_;
  }

  // Every text shown on the panel fits its box at the size it is drawn (a face of 0.6 em a letter,
  // as wide as the bundled face's widest letters); at least `least` texts are shown.
  static void ExpectTextsFit(gk::GameObject* panel, const std::string& where, int least) {
    const gk::TextMetrics pitch{[](int px, const std::string& s) {
                                  float n = 0;
                                  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80 ? 1.0f : 0.0f;
                                  return n * 0.6f * static_cast<float>(px);
                                },
                                [](int px) { return 1.2f * static_cast<float>(px); }};
    int texts = 0;
    for (gk::Text* t : panel->GetComponentsInChildren<gk::Text>(false)) {
      if (t->text.empty() || !t->gameObject()->activeInHierarchy()) continue;
      ++texts;
      const gk::Vector2 box = t->rectTransform()->sizeDelta;
      const int px = gk::FitFontSize(*t, box.x, box.y, pitch);
      const auto lines = gk::LayoutTextLines(*t, px, box.x, pitch);
      EXPECT_LE(pitch.lineHeight(px) * static_cast<float>(lines.size()), box.y + 0.5f) << where << ": " << t->text;
      for (const std::string& line : lines) EXPECT_LE(pitch.width(px, line), box.x + 0.5f) << where << ": " << line;
    }
    EXPECT_GE(texts, least) << where;
  }
};
