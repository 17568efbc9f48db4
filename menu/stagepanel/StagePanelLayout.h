#pragma once
// The stage panel's layout inside the stage window:
//   InfoStage/{Title, TextTurn, Stars/Star0..2, Cost, Rewards/{Gem, Talent, BookSkill, Material,
//   PieceEquipment}, Enemies/Enemy0..4, BtnBattle, BtnRaid, BtnAddTicket, BtnClose,
//   InfoBuyRaidTicket/{Number, Price, BtnAdd, BtnMinus, BtnBuy, BtnClose}}
namespace gk {
class GameObject;
}
class InfoStageController;
class WindowStage;

class StagePanelLayout {
 public:
  static constexpr int kEnemySlots = 5;  // the longest enemy row of a stage
  // Builds the panel (inactive) under `board` for `window`.
  static InfoStageController* Build(gk::GameObject* board, WindowStage* window);
};
