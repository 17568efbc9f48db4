#pragma once
// Shared by the whole-game tests that fight a stage: touches on world points and soldiers built on
// the first free build cells, as a player taps them.
#include <string>
#include <vector>

#include "battle/grid/GridCell.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/UIGamePlayController.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/testing/GameSession.h"

namespace e2ebattle {

inline bool TouchWorld(gk::GameSession& s, gk::Vector3 world) {
  gk::Camera* cam = gk::Camera::main();
  if (cam == nullptr) return false;
  gk::Vector3 p = cam->WorldToScreenPoint(world);
  return s.Touch(p.x, static_cast<float>(gk::Screen::height) - p.y);
}

// Builds heroes of the build row's family `family` (0 the soldier, 1 the archer, ...) by touches on
// the first free build cells while the coins last.
inline int BuildSoldiers(gk::GameSession& s, UIGamePlayController* ui, int most, int family = 0) {
  const std::string soldier = "CanvasWorld/DialogBuild/TypeBuild0/UISoldier/Row/Build" + std::to_string(family) + "/Icon";
  int built = 0;
  for (auto& ref : std::vector<gk::Ref<GridCell>>(ui->listGridCell)) {
    GridCell* cell = ref.Get();
    if (built >= most || cell == nullptr || cell->idCell != 1 || !cell->gameObject()->activeSelf() || cell->heroCon) continue;
    if (!ui->isActiveGrid) {
      s.Touch(640, 400);
      s.StepFrames(1);
    }
    if (!TouchWorld(s, cell->transform().position())) continue;
    s.StepFrames(1);
    if (ui->gridCellOld.Get() != cell) continue;
    s.Tap(soldier);
    s.Tap(soldier);
    s.StepFrames(1);
    if (cell->heroCon) ++built;
    s.StepSeconds(0.3f);
  }
  return built;
}

// Starts the waves at 2.5x and calls each next wave as its icon shows, until the win dialog, a
// defeat or `maxSeconds` of game time; true when the battle ended.
inline bool FightToTheEnd(gk::GameSession& s, UIGamePlayController* ui, float maxSeconds) {
  if (!s.Tap("CanvasWorld/StartWave") || !s.Tap("Canvas/BtnSpeed")) return false;
  return s.StepUntil([&] {
    for (const char* clip : {"CanvasWorld/ClipNextWave", "CanvasWorld/ClipNextWave2", "CanvasWorld/ClipNextWave3"})
      if (s.Find(clip) != nullptr) s.Tap(clip);
    return gk::FindObjectOfType<SystemWin>() != nullptr || ui->isLose || ui->countLose > 0;
  }, maxSeconds);
}

}  // namespace e2ebattle
