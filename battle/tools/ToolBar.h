#pragma once
// The tool bar's widgets on the battle's canvas, wired to the controller object's tools, and the
// pause board's sound and music switches.
namespace gk {
class GameObject;
}
class ToolGameController;

namespace ToolBar {
// The closed bar (one button) and the opened bar (six tools with their "x" labels and a close).
void Build(gk::GameObject* canvas, ToolGameController* tools);
// The two switches on the pause board's face; the SystemPause goes on `board`.
void BuildPauseSwitches(gk::GameObject* board, gk::GameObject* face);
}  // namespace ToolBar
