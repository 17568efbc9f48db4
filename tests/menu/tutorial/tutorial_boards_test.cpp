// The tutorial's text boxes over the whole first run, as a player taps it: after every command of
// the run each shown box lies whole on the screen and apart from what its pointer points at.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "menu/tutorial/TutorialController.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "state/GameManager.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

DateTime Day1() { return DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local); }

bool Apart(Rect a, Rect b) {
  return a.x >= b.x + b.width - 0.5f || b.x >= a.x + a.width - 0.5f || a.y >= b.y + b.height - 0.5f ||
         b.y >= a.y + a.height - 0.5f;
}
bool OnScreen(Rect r) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= Screen::width + 0.5f && r.y + r.height <= Screen::height + 0.5f;
}
std::string Show(Rect r) {
  std::ostringstream o;
  o << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
  return o.str();
}

class TutorialBoards : public MenuRunTest {
 protected:
  TutorialBoards() : MenuRunTest(Day1()) {}
};

TEST_F(TutorialBoards, EveryShownTextBoxIsWholeOnScreenAndBesideItsTarget) {
  const std::string script = FirstRunScript();
  SessionOptions o = Options();
  o.seed = 2;  // as the first-run road plays it
  GameSession s(o);
  s.StepFrames(2);
  std::set<std::string> seen;
  std::istringstream lines(script);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream one(line);
    ScriptResult r = RunScript(s, one);
    ASSERT_TRUE(r.ok) << "line " << number << " (" << line << "): " << r.message;
    for (TutorialController* con : FindObjectsOfType<TutorialController>()) {
      RectTransform* box = con->uiTextTut.Get();
      Text* text = con->textTutorial.Get();
      if (con->gameObject()->IsDestroying() || box == nullptr || !box->gameObject()->activeInHierarchy()) continue;
      const std::string shown = text != nullptr ? text->text : "";
      seen.insert(shown);
      const Rect board = UI::ScreenRect(*box);
      // The pointed button (the second child, above the dark background); the battle's pointer
      // holds none and points at what the battle names (a button of its panels, or a grid cell).
      GameObject* second = con->transform().childCount() > 1 ? con->transform().GetChild(1)->gameObject() : nullptr;
      const bool button = second != nullptr && second->name != "Hand" && second->GetComponent<RectTransform>() != nullptr;
      const Rect target = button ? UI::ScreenRect(*second->GetComponent<RectTransform>()) : con->TargetScreenRect();
      EXPECT_GT(target.width, 10) << "after line " << number << ": no target";
      EXPECT_TRUE(OnScreen(board)) << "after line " << number << " \"" << shown << "\": " << Show(board);
      EXPECT_TRUE(Apart(board, target)) << "after line " << number << " \"" << shown << "\": " << Show(board)
                                        << " covers " << Show(target);
    }
  }
  EXPECT_EQ(GameManager::tutorial, 20) << "the run went to its end";
  EXPECT_GE(seen.size(), 15u) << "the run showed the tutorial's texts";
}

}  // namespace
