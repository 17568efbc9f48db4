/*
 * Keeps the three arena teams editable through tabs, cards and hero buttons. Team() returns the
 * stored list itself, so an edit needs no separate save step here. An edit changes slots of that
 * list and then redraws with SetInfoTeamBattleArena(), whose slot pass also hides the button of
 * each hero it shows. Where a hero leaves the team, its button is offered before the redraw.
 * teamBattleID decides which list the edits and the redraw work on, so it has to be set before
 * either runs.
 */
#include "arena/team/SelectMyTeam.h"

#include "arena/lobby/ArenaPaths.h"
#include "arena/lobby/SystemArena.h"
#include "arena/service/ArenaSnapshot.h"
#include "arena/team/ButtonHeroesArena.h"
#include "arena/team/CardHeroesBattle.h"
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UI.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// The result is a reference into the game state: writing to it changes the team at once. Every
// number other than 0 and 1 gives the third team.
std::vector<int>& SelectMyTeam::Team(int t) {
  return t == 0 ? GameManager::idHeroesBattleArena1 : t == 1 ? GameManager::idHeroesBattleArena2
                                                             : GameManager::idHeroesBattleArena3;
}

void SelectMyTeam::Start() {
  // Comes first because it sets teamBattleID, which SetInfoAllTeamBattle() compares against. It
  // draws team 1 only, so the last call is still needed to hide the buttons of heroes in teams 2
  // and 3.
  OnclickBtnAllTeam(0);
  SetTextTeam();
  SetInfoAllTeamBattle();
}

// [SECTION] Tabs

void SelectMyTeam::OnclickBtnAllTeam(int id) {
  if (id < 0 || id >= kTeams) return;
  Click();
  teamBattleID = id;
  SetInfoTeamBattleArena();
  for (int i = 0; i < kTeams; ++i) {
    const bool on = i == id;
    if (gk::RectTransform* rt = sizeRectTeam[i].Get()) rt->SetSizeWithCurrentAnchors(true, on ? kTabOnWidth : kTabOffWidth);
    Show(btnOnTeam[i], on);
    Show(btnOFFTeam[i], !on);
  }
  // The widths have just changed, so the tabs must be placed again. Their sum stays 136 + 107 +
  // 107 = 350 whichever tab is on.
  if (gk::HorizontalLayoutGroup* row = horizontalLayoutGroup.Get()) row->Layout();
}

void SelectMyTeam::OnclickBtnAllClass(int id) {
  if (id < 0 || id >= kClasses) return;
  Click();
  for (int i = 0; i < kClasses; ++i) {
    const bool on = i == id;
    if (gk::Image* img = imgButtonClass[i].Get()) {
      img->color = on ? gk::Color(1, 1, 1, 1) : gk::Color(0.7f, 0.7f, 0.7f, 1);
      // The selected tab stops taking touches, so tapping it again neither clicks nor rebuilds
      // anything.
      img->raycastTarget = !on;
    }
    Show(systemAllClass[i], on);
  }
  if (gk::HorizontalLayoutGroup* row = horizontalLayoutGroup.Get()) row->Layout();
}

void SelectMyTeam::SetTextTeam() {
  for (int i = 0; i < kTeams; ++i) {
    const std::string caption = gk::Localization::Get(ArenaTerms::kTeam) + " " + std::to_string(i + 1);
    if (gk::Text* t = textTeamOn[i].Get()) t->text = caption;
    if (gk::Text* t = textTeamOFF[i].Get()) t->text = caption;
  }
}

// [SECTION] Editing

bool SelectMyTeam::CheckEnougnTeam(const std::vector<int>& array) {
  // An empty slot holds -1, so the length of the list says nothing about how many heroes it has:
  // nine slots with four ids give n = 4 and leave room for one more.
  int n = 0;
  for (int id : array)
    if (id != -1) ++n;
  return n >= kMaxHeroes;
}

void SelectMyTeam::NotificationFullHeroes() {
  gk::Transform* point = nullptr;
  if (SystemArena* lobby = systemArena.Get()) point = lobby->PointParent();
  // Without a lobby, or without a point from it, the notice goes under the panel's own parent.
  if (point == nullptr) point = transform().parent();
  GameManager::ShowNotification(gk::Localization::Get(ArenaTerms::kFullTeam), point);
}

void SelectMyTeam::SetInfoBattle(int idPos, int index) {
  std::vector<int>& team = EditedTeam();
  // The list may be shorter than nine slots, so its size is checked as well as the slot number. A
  // drop that fails here changes nothing and shows no notice.
  if (!ValidSlot(idPos) || idPos >= static_cast<int>(team.size()) || index < 0 || index >= kHeroIds) return;
  // Counted before the slot is looked at: a full team refuses even a drop that would replace.
  if (CheckEnougnTeam(team)) return NotificationFullHeroes();
  if (team[idPos] != -1) OfferHero(team[idPos]);
  team[idPos] = index;
  SetInfoTeamBattleArena();
}

void SelectMyTeam::SetInfoChange(int idPos, int idPosChange, int index) {
  std::vector<int>& team = EditedTeam();
  if (!ValidSlot(idPos) || !ValidSlot(idPosChange) || std::max(idPos, idPosChange) >= static_cast<int>(team.size())) return;
  // A swap that also serves as a move. With hero 7 in slot 2 and slot 5 empty, the call (2, 5, 7)
  // puts 7 in slot 5 and -1 in slot 2. The caller must pass the hero of idPos as index. The heroes
  // stay the same, so no button is offered and the limit of five is not checked; dropping a card
  // on its own slot leaves the team as it was.
  const int h = team[idPosChange];
  team[idPosChange] = index;
  team[idPos] = h;
  SetInfoTeamBattleArena();
}

void SelectMyTeam::RemoveBattle(int idPos) {
  std::vector<int>& team = EditedTeam();
  if (!ValidSlot(idPos) || idPos >= static_cast<int>(team.size())) return;
  // Has to precede the next assignment, which erases the id.
  if (team[idPos] != -1) OfferHero(team[idPos]);
  team[idPos] = -1;
  SetInfoTeamBattleArena();
}

// [SECTION] Showing the teams

void SelectMyTeam::SetInfoTeamBattleArena() {
  const std::vector<int>& team = EditedTeam();
  for (int s = 0; s < kSlots; ++s) {
    // Slots beyond the end of a short list count as empty, so their cards are hidden too.
    const int id = s < static_cast<int>(team.size()) ? team[s] : -1;
    if (id == -1) {
      if (CardHeroesBattle* card = cardHeroesBattle[s].Get()) card->gameObject()->SetActive(false);
      continue;
    }
    SetPosBattleArena(s, id, 1);
  }
}

void SelectMyTeam::SetInfoAllTeamBattle() {
  for (int t = 0; t < kTeams; ++t) {
    const std::vector<int>& team = Team(t);
    // Empty slots are skipped, not cleared: this pass relies on the edited team's cards having
    // been drawn already. The other teams pass type 0, which leaves the nine cards alone.
    for (int s = 0; s < kSlots && s < static_cast<int>(team.size()); ++s)
      if (team[s] != -1) SetPosBattleArena(s, team[s], t == teamBattleID ? 1 : 0);
  }
}

void SelectMyTeam::SetPosBattleArena(int idPos, int index, int type) {
  if (!ValidSlot(idPos)) return;
  if (index < 0 || index >= kHeroIds) {
    gk::LogWarning("SelectMyTeam: slot " + std::to_string(idPos) + " holds hero id " + std::to_string(index) +
                   ", which is no arena hero; not shown");
    return;
  }
  if (type == 1) {
    if (CardHeroesBattle* card = cardHeroesBattle[idPos].Get()) {
      card->gameObject()->SetActive(true);
      card->SetInfoFollowId(index);
    }
  }
  // Runs for both types, so a hero placed in another team cannot be picked again for this one.
  WithdrawHero(index);
}

void SelectMyTeam::OfferHero(int id) {
  if (id < 0 || id >= kHeroIds) return;
  if (ButtonHeroesArena* b = buttonHeroArena[id].Get(); b != nullptr && b->Offered()) b->gameObject()->SetActive(true);
}

void SelectMyTeam::WithdrawHero(int id) {
  if (id < 0 || id >= kHeroIds) return;
  if (ButtonHeroesArena* b = buttonHeroArena[id].Get()) b->gameObject()->SetActive(false);
}

// [SECTION] The floating icon

void SelectMyTeam::ShowIcon(int idSol) {
  gk::Image* icon = imgIcon.Get();
  if (icon == nullptr) return;
  icon->SetSprite(ArenaSnapshot::HeroIcon(idSol));
  icon->gameObject()->SetActive(true);
  // The last sibling is drawn on top, which keeps the icon above the cards and buttons it is
  // dragged across.
  icon->transform().SetAsLastSibling();
}

void SelectMyTeam::HideIcon() {
  if (gk::Image* icon = imgIcon.Get()) icon->gameObject()->SetActive(false);
}

void SelectMyTeam::MoveIcon(gk::Vector2 screen) {
  gk::Image* icon = imgIcon.Get();
  if (icon == nullptr) return;
  // The icon's canvas decides what the finger's point is: pixels on an overlay, the camera's world
  // point on a world-space canvas.
  const gk::Vector2 p = gk::UI::ScreenToCanvas(icon->gameObject()->GetComponentInParent<gk::Canvas>(), screen);
  icon->transform().SetPosition({p.x, p.y, 0});
}
