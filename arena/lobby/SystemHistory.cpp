/*
 * Writes the service's list into the fixed rows of the board from the bottom of the list up, each
 * row drawing its own entry.
 */
#include "arena/lobby/SystemHistory.h"

#include "arena/service/ArenaSnapshot.h"
#include "state/ui/UiKit.h"

void BoardHistory::SetBoardHistory(const HistoryArena& history) {
  UiKit::PlayerName(textName.Get(), history.name);
  const bool won = history.victory != 0;
  if (gk::GameObject* go = win.Get()) go->SetActive(won);
  if (gk::GameObject* go = lose.Get()) go->SetActive(!won);
  if (gk::Text* t = textPoints.Get()) {
    t->color = won ? kWinColor : kLoseColor;
    // A loss gets no added sign, as to_string writes the minus itself: a won 12 reads "+12", a
    // lost -8 reads "-8".
    t->text = won ? "+" + std::to_string(history.pointChange) : std::to_string(history.pointChange);
  }
  if (gk::Image* img = avatar.Get()) img->SetSprite(ArenaSnapshot::AvatarPicture(history.avatar));
}

void SystemHistory::SetBoardHistory(const TopHistoryArena& topHistory) {
  const auto& list = topHistory.topHistoryArena;
  const size_t rows = boardHistory.size();
  const size_t n = list.size();
  // The newest entries fill the board when the list is longer than it: entry n-1 on top.
  for (size_t j = 0; j < rows; ++j) {
    BoardHistory* row = boardHistory[j].Get();
    if (row == nullptr) continue;
    // With 3 rows and 5 entries the rows take entries 4, 3 and 2. j < n must be tested first,
    // because the unsigned n - 1 - j would wrap around for a short list.
    const bool shown = j < n && list[n - 1 - j] != nullptr;
    row->gameObject()->SetActive(shown);
    if (shown) row->SetBoardHistory(*list[n - 1 - j]);
  }
}

void SystemHistory::OnclickClose() { gk::Destroy(gameObject()); }
