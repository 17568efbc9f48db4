#pragma once
// The look of the arena battle scene (UIArena::Build) and of its result pop-ups.
namespace gk {
class GameObject;
}

struct ArenaLayout {
  static constexpr const char* kGround = "BGArena/ground";
  // "UIGamePlay/systemWinArena" (victory 1) or "UIGamePlay/systemLoseArena" (0).
  static void BuildResult(gk::GameObject& root, int victory);
};
