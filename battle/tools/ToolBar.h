#pragma once
// The tool bar's widgets on the battle's canvas, wired to the controller object's tools, and the
// pause board's sound and music switches.
namespace gk {
class GameObject;
}
class ToolGameController;

namespace ToolBar {
// The closed bar (one button, on the world-space canvas `world`: it stands on a square of the map,
// see ToolSpot.h) and the opened bar on the screen canvas (six tools with their "x" labels and a
// close, which opens over the closed button).
void Build(gk::GameObject* canvas, gk::GameObject* world, ToolGameController* tools);
// The two switches on the pause board's face; the SystemPause goes on `board`.
void BuildPauseSwitches(gk::GameObject* board, gk::GameObject* face);
}  // namespace ToolBar
