#pragma once
// The arena team editor, a panel inside the lobby's team view. Three team tabs choose the team
// edited; class tabs show one panel of hero buttons each; the nine cards show the edited team by grid
// slot. Dragging a hero button onto a cell places that hero, dragging a card onto another cell moves
// or swaps it, dragging a card off the grid takes its hero out. A team holds at most five heroes and a
// hero stands in one slot of the three teams at most: a hero in any team has no button shown.
//
// Every change is written at once into GameManager::idHeroesBattleArena1..3 (the save stores them,
// the lobby uploads them); the panel keeps only the tab being edited. Its opening (the first time it
// is shown) selects team 1, writes the tab captions and hides the button of every hero in a team.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

class SystemArena;
class ButtonHeroesArena;
class CardHeroesBattle;

class SelectMyTeam : public gk::Component {
 public:
  static constexpr int kTeams = 3;
  static constexpr int kSlots = 9;
  static constexpr int kMaxHeroes = 5;
  static constexpr int kHeroIds = 32;
  static constexpr int kClasses = 6;
  static constexpr float kTabOnWidth = 136;
  static constexpr float kTabOffWidth = 107;

  // [SECTION] State and references (set by the template)
  int teamBattleID = 0;  // the team edited: 0, 1 or 2
  std::array<gk::Ref<gk::Text>, kTeams> textTeamOn, textTeamOFF;
  std::array<gk::Ref<gk::GameObject>, kTeams> btnOnTeam, btnOFFTeam;
  std::array<gk::Ref<gk::GameObject>, kClasses> systemAllClass;
  std::array<gk::Ref<ButtonHeroesArena>, kHeroIds> buttonHeroArena;  // by arena hero id
  std::array<gk::Ref<CardHeroesBattle>, kSlots> cardHeroesBattle;    // by slot
  std::array<gk::Ref<gk::Image>, kClasses> imgButtonClass;
  std::array<std::string, 2> star{"UI/starYellow", "UI/starBlue"};   // the normal and the high star
  gk::Ref<gk::Image> imgIcon;  // the floating drag icon
  gk::Ref<SystemArena> systemArena;
  std::array<gk::Ref<gk::RectTransform>, kTeams> sizeRectTeam;
  gk::Ref<gk::HorizontalLayoutGroup> horizontalLayoutGroup;

  void Start() override;  // the opening

  // [SECTION] Tabs
  void OnclickBtnAllTeam(int id);
  void OnclickBtnAllClass(int id);
  void SetTextTeam();

  // [SECTION] Editing the team teamBattleID
  void SetInfoBattle(int idPos, int index);                 // a hero button dropped on slot idPos
  void SetInfoChange(int idPos, int idPosChange, int index);  // the card of idPos dropped on idPosChange
  void RemoveBattle(int idPos);                             // the card of idPos dropped off the grid
  static bool CheckEnougnTeam(const std::vector<int>& array);  // 5 heroes or more
  void NotificationFullHeroes();

  // [SECTION] Showing the teams
  void SetInfoTeamBattleArena();
  void SetInfoAllTeamBattle();
  void SetPosBattleArena(int idPos, int index, int type);  // type 1: card and button; 0: button only
  void ShowIcon(int idSol);
  void HideIcon();
  void MoveIcon(gk::Vector2 screen);

  static std::vector<int>& Team(int t);  // GameManager::idHeroesBattleArena1..3
  std::vector<int>& EditedTeam() { return Team(teamBattleID); }

 private:
  void OfferHero(int id);      // shows its button again (unless its hero is locked)
  void WithdrawHero(int id);   // hides its button
  static bool ValidSlot(int slot) { return slot >= 0 && slot < kSlots; }
};
