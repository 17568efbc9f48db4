#pragma once
// Resource paths of the battle tutorial: its tips and its story under "UIGamePlay/", their terms
// and pictures. Every folder names them through these constants.
#include <string>
#include <vector>

namespace tutorial_paths {

inline constexpr const char* kTipPrefix = "UIGamePlay/";  // + tip or story name
inline std::string TipPath(const std::string& name) { return kTipPrefix + name; }

inline constexpr const char* kTipTutorialStart = "TipTutorialStart";      // type 0
inline constexpr const char* kTipTutorialUpgrade = "TipTutorialUpgrade";  // type 1
inline constexpr const char* kTipStoryStartGame = "TipStoryStartGame";

// Every tip template with its close type (-1: closes without an action).
struct TipTemplate {
  const char* name;
  int type;
};
inline const std::vector<TipTemplate>& TipTemplates() {
  static const std::vector<TipTemplate> tips = {
      {kTipTutorialStart, 0},        {kTipTutorialUpgrade, 1},       {"TipTutorialAwake", 3},
      {"TipTutorialClown", 3},       {"TipTutorialSeen", -1},        {"TipTutorialHeal", -1},
      {"TipTutorialBlink", -1},      {"TipTutorialHammer", -1},      {"TipTutorialStealGold", -1},
      {"TipTutorialBreakTower", -1}, {"TipTutorialWitchDoctor", -1},
  };
  return tips;
}

// Terms of a tip: "Tutorial/" + name + "_Title" / "_Text".
inline std::string TipTitleTerm(const std::string& name) { return "Tutorial/" + name + "_Title"; }
inline std::string TipTextTerm(const std::string& name) { return "Tutorial/" + name + "_Text"; }
inline constexpr const char* kTermClose = "Tutorial/Tip_Close";
inline constexpr const char* kTermSkip = "Tutorial/Story_Skip";

// Pictures (placeholder art from the sprite catalogue).
inline std::string TipPicture(const std::string& name) { return "TutorialGamePlay/tip_" + name; }
inline constexpr const char* kStoryPicture = "TutorialGamePlay/story_start";
inline constexpr const char* kStoryBandPicture = "TutorialGamePlay/story_band";  // behind the captions
inline constexpr const char* kTipButtonPicture = "TutorialGamePlay/btn_tip";

}  // namespace tutorial_paths
