/*
 * Runs the pop-ups that close an arena match. The full pop-up is given its outcome through
 * SetParent, and its Start then fills in both sides, begins the banner and glow, and launches a
 * coroutine that posts the result and waits for the point change. Only a usable reply reaches
 * ShowPoints and the advertisement step. The two plain banners share the jingle and the animation
 * helpers but send nothing.
 */
#include "arena/scene/ClearArena.h"

#include <cstdlib>
#include <string>

#include "arena/lobby/ArenaPaths.h"
#include "arena/service/ArenaService.h"
#include "arena/service/ArenaSnapshot.h"
#include "battle/results/StageRewardDialog.h"
#include "economy/ads/ShowAdsController.h"
#include "platform/core/Scene.h"
#include "platform/net/Http.h"
#include "platform/ui/Graphic.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/scenes/StateScenes.h"
#include "state/sound/AudioController.h"
#include "state/ui/UiKit.h"

namespace {

void Jingle(bool won) {
  AudioController* audio = AudioController::Instance.Get();
  if (audio == nullptr) return;
  if (won) {
    audio->SoundWin();
  } else {
    audio->SoundLose();
  }
}

// Opening tags only: ShowPoints adds the bracket and the closing tag after them.
const char* const kGreen = "<color=#5BFF00>";
const char* const kRed = "<color=#FF5245>";

}  // namespace

void ClearArena::Awake() { tavrikUrl = ArenaService::BaseUrl(); }

// Must run before Start, which picks the jingle by victory and posts it. The parent is kept twice:
// the raw pointer for use, and a reference to its object that tells whether the pointer may still
// be used.
void ClearArena::SetParent(gk::Transform* pointParent, int _victory) {
  pointParent_ = pointParent;
  pointParentObject_ = pointParent != nullptr ? gk::Ref<gk::GameObject>(pointParent->gameObject()) : gk::Ref<gk::GameObject>();
  victory = _victory;
}

void ClearArena::Start() {
  // The request runs beside the rest of Start, so names, pictures and banner do not wait for the
  // service.
  StartCoroutine(PostResultArena());
  if (gk::Image* i = imgAvarTeam0.Get()) i->SetSprite(ArenaSnapshot::AvatarPicture(GameManager::avatar));
  UiKit::PlayerName(textNickNameTeam0.Get(), GameManager::nickName);
  if (const auto& c = DataController::DataCompetitor) {
    if (gk::Image* i = imgAvarTeam1.Get()) i->SetSprite(ArenaSnapshot::AvatarPicture(c->userData.avatar));
    UiKit::PlayerName(textNickNameTeam1.Get(), c->userData.nickName);
  }
  Jingle(victory == 1);
  SlideBanner(img.Get(), kBannerY, this, nullptr);
  TurnLight(light.Get(), this);
}

gk::Routine ClearArena::PostResultArena() {
  // If the parent's object is gone, the overlay opens without a parent and the stale pointer is
  // never used.
  gk::Transform* point = pointParentObject_.Get() != nullptr ? pointParent_ : nullptr;
  Loading = UiKit::Overlay(ArenaPaths::kLoading, point, false);
  auto request = gk::Http::Send(ArenaService::Result(tavrikUrl, GameManager::userId, victory));
  co_await request->Wait();
  // The waiting overlay goes before the reply is examined, so it disappears on failure as well as
  // on success.
  if (gk::GameObject* overlay = Loading.Get()) gk::Destroy(overlay);
  Loading.Reset();
  if (!request->ok()) {
    ArenaService::ReadResult(*request);  // logs the failure; nothing else changes
    co_return;
  }
  const std::optional<int> change = ArenaService::ReadResult(*request);
  if (!change) co_return;  // empty or not a number: no point change shown
  pointChange = *change;
  ShowPoints(pointChange);
  // The flag is true after a loss.
  if (ShowAdsController* ads = showAdsCon.Get()) ads->ShowAds(victory == 0);
}

// The competitor's total moves by the opposite amount. With 1200 against 1150, a win and a change
// of 15 give 1215 (+15) and 1135 (-15); a loss and -12 give 1188 (-12) and 1162 (+12). Only the
// texts change, not the stored totals. The sums use long long so that adding two ints cannot
// overflow.
void ClearArena::ShowPoints(int change) {
  const long long own = static_cast<long long>(GameManager::pointTeam0) + change;
  const long long theirs = static_cast<long long>(GameManager::pointTeam1) - change;
  std::string mine, other;
  if (victory == 1) {
    mine = std::to_string(own) + kGreen + "(+" + std::to_string(change) + ")</color>";
    other = std::to_string(theirs) + kRed + "(-" + std::to_string(change) + ")</color>";
  } else {
    // A negative change brings its own minus sign from to_string, so none is added here.
    mine = std::to_string(own) + kRed + "(" + std::to_string(change) + ")</color>";
    other = std::to_string(theirs) + kGreen + "(+" + std::to_string(std::llabs(change)) + ")</color>";
  }
  if (gk::Text* t = textPointsTeam0.Get()) t->text = mine;
  if (gk::Text* t = textPointsTeam1.Get()) t->text = other;
}

void ClearArena::OnclickContinue() {
  if (leaving_) return;
  leaving_ = true;
  GameManager::nextArena = 1;
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}

// [SECTION] The plain banners

void SystemWinArena::Start() {
  Jingle(true);
  SlideBanner(imgWin.Get(), ClearArena::kBannerY, this, nullptr);
  TurnLight(light.Get(), this);
}

void SystemWinArena::OnclickContinue() {
  // nextArena is left alone here, unlike in ClearArena::OnclickContinue, which sets it to 1.
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}

void SystemLoseArena::Start() {
  Jingle(false);
  // This is the class's own kBannerY, 165, not the 145 the winning banner borrows from ClearArena.
  SlideBanner(imgLose.Get(), kBannerY, this, nullptr);
  TurnLight(light.Get(), this);
}

void SystemLoseArena::OnclickContinue() {
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}
