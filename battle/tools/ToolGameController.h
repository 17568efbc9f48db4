#pragma once
// The in-battle tool bar, on the battle controller's object: six saved tools (coins, freeze,
// giant, bomb, heal, heart), each usable a few times per battle, in every phase of the battle
// (the pause included). The revive uses its bomb drop as a show, without damage; at most one bomb
// falls at a time.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class Text;
}

class UIGamePlayController;

class ToolGameController : public gk::Component {
 public:
  enum Tool { kCoin = 0, kFreeze = 1, kGiant = 2, kBomb = 3, kHeal = 4, kHeart = 5, kToolCount = 6 };

  static constexpr int kCoinAmount = 500;
  static constexpr float kFreezeSeconds = 5;
  static constexpr float kRadius = 15;       // around the centre of the field
  static constexpr int kHealAmount = 2000;
  static constexpr float kDropHeight = 3;
  static constexpr float kDropSeconds = 1;
  static constexpr float kBombDamage = 6000;       // + kBombDamagePerMode x key_modeStage
  static constexpr float kBombDamagePerMode = 10000;

  // The opened bar: six tools and the close at one end, kCloseX from its centre; the end that
  // opens over the closed button.
  static constexpr float kBarWidth = 620;
  static constexpr float kCloseX = 265;
  static constexpr float kTopBandPixels = 100;  // the heads-up strip across the top of the screen
  // Tools 0 to 5 from left to right, beside the close.
  static float ToolX(int idTool, bool closeOnRight) {
    return (closeOnRight ? -250.0f : -190.0f) + 88.0f * static_cast<float>(idTool);
  }

  gk::Ref<gk::GameObject> toolOpen, toolClose;  // the opened and the closed bar
  std::string bomb;                             // template of the falling bomb
  std::vector<gk::Ref<gk::Text>> textToolGame;  // count labels by tool id
  gk::Ref<UIGamePlayController> uiGameplay;
  std::array<int, kToolCount> toolGame{};       // uses left in this battle
  gk::Ref<gk::GameObject> _bomb;                // the bomb in flight, paid or the revive's: a new drop removes it

  void Awake() override;
  void Start() override;  // the battle's uses

  // The closed button goes to its square of the stage's map (ToolSpot.h), once the grid is laid.
  void PlaceButton(int stage);
  // Opens the bar over the closed button: its close where the button was, so that a second tap
  // there closes it again.
  void OnclickOpenTool();
  void OnclickCloseTool();
  void OnclickUseTool(int idTool);
  void UseToolCoin();
  void UseToolFreeze();
  void UseToolGiant();
  void UseToolBomb();
  void UseToolHeal();
  void UseToolHeart();
  virtual void UseBombKill();  // the drop and its explosion, without damage
  void DeleteBomb();
  void DestroyBomb();
  void DestroyBombKill();
  void SetTextToolGame();
  void SetUses();

 private:
  gk::GameObject* Drop(void (ToolGameController::*landed)());
  static void Explode();
};
