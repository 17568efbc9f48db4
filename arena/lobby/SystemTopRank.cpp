/*
 * Copies the service's list into the fixed rows of the board in the order it arrives, without
 * sorting it.
 */
#include "arena/lobby/SystemTopRank.h"

#include "arena/service/ArenaSnapshot.h"
#include "state/ui/UiKit.h"

void BoardRanking::SetBoardArena(const GetDataArenaServer& dataArena) {
  UiKit::PlayerName(textName.Get(), dataArena.userData.nickName);
  if (gk::Text* t = textPoints.Get()) t->text = std::to_string(dataArena.points);
  if (gk::Image* img = avatar.Get()) img->SetSprite(ArenaSnapshot::AvatarPicture(dataArena.userData.avatar));
}

void SystemTopRank::SetBoardRanking(const TopRanking& listTopRanking) {
  const auto& list = listTopRanking.topRanking;
  for (size_t i = 0; i < boardRanking.size(); ++i) {
    BoardRanking* row = boardRanking[i].Get();
    if (row == nullptr) continue;
    // The length is checked before the entry is touched; a null entry hides its row and leaves a
    // gap, and later players keep their places.
    const bool shown = i < list.size() && list[i] != nullptr;
    row->gameObject()->SetActive(shown);
    if (shown) row->SetBoardArena(*list[i]);
  }
}

void SystemTopRank::OnclickClose() { gk::Destroy(gameObject()); }
