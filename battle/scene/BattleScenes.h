#pragma once
// The scenes "GamePlay" and "Endless": one builder; they differ by the controller's isEndless.
class BattleScenes {
 public:
  static void Register();
};
