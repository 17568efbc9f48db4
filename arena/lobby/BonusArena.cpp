/*
 * Fills the pop-up from the lobby's oldRank and hands Collect back to that lobby, which sends the
 * claim and pays out what RewardFor lists.
 */
#include "arena/lobby/BonusArena.h"

#include "arena/lobby/SystemArena.h"
#include "state/sound/AudioController.h"

BonusArena::SeasonReward BonusArena::RewardFor(int oldRank) {
  if (oldRank == 1) return {750, 75};
  if (oldRank == 2) return {500, 50};
  if (oldRank == 3) return {400, 40};
  if (oldRank >= 4 && oldRank <= 10) return {300, 30};
  if (oldRank >= 11 && oldRank <= 50) return {200, 20};
  // Ranks from 51 up land here, but so do 0 and negatives, so a caller has to rule out -1 first.
  return {100, 10};
}

namespace {

void Nothing(BonusArena& b) {
  if (gk::GameObject* button = b.buttonCollect.Get()) button->SetActive(false);
  if (gk::Text* t = b.textRankReward.Get()) t->text = "--";
}

}  // namespace

void BonusArena::SetParam(SystemArena* lobby) {
  systemArena = lobby;
  if (lobby == nullptr || lobby->oldRank == -1) return Nothing(*this);
  if (gk::GameObject* button = buttonCollect.Get()) button->SetActive(true);
  if (gk::Text* t = textRankReward.Get()) t->text = std::to_string(lobby->oldRank);
}

void BonusArena::OnclickCollect() {
  // The button goes before the claim is sent, so the same showing cannot send a second one.
  Nothing(*this);
  if (SystemArena* lobby = systemArena.Get()) lobby->PostClaimReward();
}

void BonusArena::OnclickClose() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  gk::Destroy(gameObject());
}
