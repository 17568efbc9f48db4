#pragma once
// Whole-game runs drawn in a real window (needs a display; scripts/test starts a virtual one): the
// fixture opens the window and skips when none can open, writes pictures where an environment
// variable says (else into the test's data folder), and checks that every text a panel shows fits
// its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"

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

  // The title's start-up done, then `language` chosen for a player past the tutorial at stage 30,
  // named; false when the start-up did not finish.
  static bool AtTitle(gk::GameSession& s, const char* language) {
    if (!s.StepUntil([] { return MenuController::startupDone; }, 5)) return false;
    gk::Localization::SetCurrentLanguage(language);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    return true;
  }

  // One step of a walk through panels: a press, a wait, and when named a check of the panel's texts
  // and its picture `<tag><name>.png` in `dir`.
  struct ShotStep {
    const char* name;   // nullptr: only the press
    std::string tap;    // pressed before the picture
    std::string panel;  // the panel whose texts are checked
    float wait;         // seconds after the press
    int least;          // texts the panel shows at least
  };
  static void Walk(gk::GameSession& s, const std::vector<ShotStep>& steps, const std::filesystem::path& dir,
                   const std::string& tag) {
    for (const ShotStep& step : steps) {
      SCOPED_TRACE(step.tap);
      ASSERT_TRUE(s.Tap(step.tap));
      s.StepSeconds(step.wait);
      if (step.name == nullptr) continue;
      gk::GameObject* panel = s.Find(step.panel);
      ASSERT_NE(panel, nullptr);
      ExpectTextsFit(panel, tag + step.name, step.least);
      const std::filesystem::path shot = dir / (tag + step.name + ".png");
      ASSERT_TRUE(s.Screenshot(shot));
      EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    }
  }
};
