/*
 * Runs the lobby from the first upload to the loading of the battle scene. Start either uploads at
 * once or waits for Confirm in the team view; an accepted upload fills the texts, slides the board
 * in and starts the season request, whose oldRank later feeds the bonus pop-up and the claim. The
 * requests share one pattern: Begin takes the slot, the routine waits, End frees it, and the
 * outcome of the reply picks between a toast, closing and going on. A fetched competitor is stored
 * in shared state before the scene changes.
 */
#include "arena/lobby/SystemArena.h"

#include "arena/lobby/ArenaPaths.h"
#include "arena/lobby/BonusArena.h"
#include "arena/lobby/PlainName.h"
#include "arena/lobby/SystemHistory.h"
#include "arena/lobby/SystemTopRank.h"
#include "arena/service/ArenaService.h"
#include "arena/service/ArenaSnapshot.h"
#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/UiTweens.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/Reward.h"
#include "state/sound/AudioController.h"
#include "state/ui/UiKit.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void SetText(const gk::Ref<gk::Text>& text, const std::string& value) {
  if (gk::Text* t = text.Get()) t->text = value;
}

// Gives the live list, not a copy, so edits made in the team editor are seen at the next call. Any
// t other than 0 or 1 means the third team.
const std::vector<int>& Team(int t) {
  return t == 0 ? GameManager::idHeroesBattleArena1 : t == 1 ? GameManager::idHeroesBattleArena2
                                                             : GameManager::idHeroesBattleArena3;
}

}  // namespace

// [SECTION] Opening and closing

void SystemArena::Awake() { tavrikUrl = ArenaService::BaseUrl(); }

// Shows what is known locally, then picks the path. With three usable teams the board stays where
// it is until the upload is answered, because CreateUserDataArena does the sliding.
void SystemArena::Start() {
  GameManager::nextArena = 0;
  for (size_t i = 0; i < textTeam.size(); ++i)
    SetText(textTeam[i], gk::Localization::Get(ArenaTerms::kTeam) + " " + std::to_string(i + 1));
  SetImageTeam();
  if (gk::Image* img = imgAvatar.Get()) img->SetSprite(ArenaSnapshot::AvatarPicture(GameManager::avatar));
  ShowPlainName(textName, GameManager::nickName);
  Show(btnWatchBattle, false);
  if (CheckEnougnHeroInTeam()) {
    ShowTeamView(false);
    SendmyRank();
    return;
  }
  // No upload runs on this path, so the board has to slide in here, and the cleared flag makes
  // Confirm send the upload later.
  isHaveTeam = false;
  SlideIn();
  ShowTeamView(true);
}

void SystemArena::OnDestroy() {
  // The overlays sit under pointParent, outside the lobby: they go with it.
  for (size_t k = 0; k < loading_.size(); ++k) End(static_cast<Request>(k));
}

void SystemArena::Close() {
  // Several replies and the close button can all end up here; only the first call destroys the
  // lobby.
  if (closed_) return;
  closed_ = true;
  gk::Destroy(gameObject());
}

void SystemArena::SlideIn() {
  gk::RectTransform* b = board.Get();
  if (b == nullptr) return gk::LogError("SystemArena: no board to slide in");
  // The board moves from wherever it stands to x 0. The link ties the tween to the lobby, so it
  // does not go on moving a board that is gone.
  slide_ = gk::DOAnchorPosX(b, 0, kSlideSeconds).SetEase(gk::Ease::OutSine).SetLink(this);
}

void SystemArena::ShowTeamView(bool team) {
  Show(systemMyTeam, team);
  Show(systemBattle, !team);
}

gk::Transform* SystemArena::Point() {
  // Falls back from the given parent to the lobby's own parent and then to the lobby itself, so
  // callers get a usable transform without checking for null.
  if (gk::Transform* p = PointParent()) return p;
  gk::Transform* parent = transform().parent();
  return parent != nullptr ? parent : &transform();
}

void SystemArena::Toast(const std::string& term) { GameManager::ShowNotification(gk::Localization::Get(term), Point()); }

// [SECTION] Teams

bool SystemArena::CheckEnougnHeroInTeam() const {
  // One team without a hero is enough to fail; a team need not be full to pass.
  for (int t = 0; t < 3; ++t)
    if (!ArenaSnapshot::HasHero(Team(t))) return false;
  return true;
}

// Packs each team's heroes to the front of its icons, skipping gaps. Ids {-1, 7, -1, 9}, if both
// heroes have pictures, fill places 0 and 1 and leave the count at 2.
void SystemArena::SetImageTeam() {
  std::vector<gk::Ref<gk::Image>>* places[] = {&imgHeroesTeam1, &imgHeroesTeam2, &imgHeroesTeam3};
  int* counters[] = {&countHrTeam1, &countHrTeam2, &countHrTeam3};
  for (int t = 0; t < 3; ++t) {
    std::vector<gk::Ref<gk::Image>>& icons = *places[t];
    int& count = *counters[t];
    count = 0;
    for (int id : Team(t)) {
      if (id == -1) continue;
      const std::string picture = ArenaSnapshot::HeroIcon(id);
      if (picture.empty()) {
        gk::LogWarning("SystemArena: team " + std::to_string(t + 1) + " holds hero id " + std::to_string(id) +
                       ", which is no arena hero; not shown");
        continue;
      }
      // Keeps count within the icon list, as it is the index used just below.
      if (count >= static_cast<int>(icons.size())) break;  // more heroes than a team may hold
      if (gk::Image* img = icons[static_cast<size_t>(count)].Get()) {
        img->SetSprite(picture);
        img->gameObject()->SetActive(true);
      }
      ++count;
    }
    // Hides the places left over, so icons from an earlier, larger team do not stay on screen.
    for (size_t i = static_cast<size_t>(count); i < icons.size(); ++i)
      if (gk::Image* img = icons[i].Get()) img->gameObject()->SetActive(false);
  }
}

void SystemArena::OnclickMyTeam() {
  Click();
  ShowTeamView(true);
}

void SystemArena::OnclickConfirmMyTeam() {
  if (!CheckEnougnHeroInTeam()) return Toast(ArenaTerms::kEachTeamJoinBattle);
  // The flag is not set back, so a lobby that opened without complete teams uploads at each
  // Confirm, while one that opened with them does not upload again from here.
  if (!isHaveTeam) SendmyRank();
  ShowTeamView(false);
  SetImageTeam();
}

// [SECTION] Overlays: one per kind of request

gk::GameObject* SystemArena::Loading(Request kind) const {
  // An overlay already marked for destruction counts as gone, even while its reference still
  // resolves.
  gk::GameObject* go = loading_[kind].Get();
  return go != nullptr && !go->IsDestroying() ? go : nullptr;
}

// Each routine must call this before it sends and give up on false, since the pending flag is what
// stops a second request of the same kind. The season sets the flag too, though it has no overlay.
bool SystemArena::Begin(Request kind) {
  if (pending_[kind]) return false;
  pending_[kind] = true;
  // The season is asked behind the lobby, without a cover.
  if (kind != kSeason) loading_[kind] = UiKit::Overlay(ArenaPaths::kLoading, Point(), false);
  return true;
}

void SystemArena::End(Request kind) {
  // OnDestroy calls this for kinds that never began as well; their empty slot is simply passed
  // over.
  pending_[kind] = false;
  if (gk::GameObject* go = loading_[kind].Get()) gk::Destroy(go);
  loading_[kind].Reset();
}

// [SECTION] Upload and season

void SystemArena::SendmyRank() {
  // Begin would refuse the duplicate too, but checking here avoids building a whole snapshot for
  // nothing.
  if (Pending(kUpload)) return;
  StartCoroutine(CreateUserDataArena(GameManager::userId, GameManager::userName, ArenaSnapshot::CreateUserInfo(),
                                     GameManager::isBlock));
}

// The strings are taken by value because the routine outlives the call that starts it; references
// to the caller's temporaries would dangle after the first wait.
gk::Routine SystemArena::CreateUserDataArena(std::string userId, std::string userName, std::string userData,
                                             int isBlock) {
  if (!Begin(kUpload)) co_return;
  auto request = gk::Http::Send(ArenaService::Upload(tavrikUrl, userId, userName, userData, isBlock));
  co_await request->Wait();
  // Comes before the reply is judged, so no exit below can leave the overlay up or the kind marked
  // as pending.
  End(kUpload);
  const auto reply = ArenaService::ReadUpload(*request);
  switch (reply.outcome) {
    case ArenaService::Outcome::Failed:
    case ArenaService::Outcome::Unreadable:
      Toast(ArenaTerms::kHaveError);
      Close();
      co_return;
    case ArenaService::Outcome::Nothing:
      Close();
      co_return;
    case ArenaService::Outcome::Record:
      break;
  }
  const GetDataArenaServer& me = *reply.record;
  GameManager::isBlock = me.isBlock;
  if (me.isBlock == 1) {
    Toast(ArenaTerms::kBannerPVP);
    Close();
    co_return;
  }
  // Asked only once the upload has been accepted and the player is known not to be barred.
  StartCoroutine(GetReward());
  numberEnergy = me.energy;
  // A negative energy is shown as "0 / 5", and the video button appears because OnclickBattle
  // refuses at zero.
  if (numberEnergy <= 0) {
    numberEnergy = 0;
    Show(btnWatchBattle, true);
  }
  numberPoints = me.points;
  numberRank = me.currentRank;
  SetTexts();
  SlideIn();
  GameManager::pointTeam0 = numberPoints;
}

void SystemArena::SetTexts() {
  SetText(textEnergy, std::to_string(numberEnergy) + " / " + std::to_string(kMaxEnergy));
  SetText(textPoints, std::to_string(numberPoints));
  SetText(textRank, std::to_string(numberRank));
}

gk::Routine SystemArena::GetReward() {
  if (!Begin(kSeason)) co_return;
  auto request = gk::Http::Send(ArenaService::Season(tavrikUrl, GameManager::userId));
  co_await request->Wait();
  End(kSeason);
  const auto reply = ArenaService::ReadSeason(*request);
  if (reply.outcome != ArenaService::Outcome::Record) {
    Toast(ArenaTerms::kHaveError);
    co_return;
  }
  oldRank = reply.record->oldRank;
  // A record without a usable season length counts as 0 seconds.
  timeSession = static_cast<float>(ArenaService::SeasonSeconds(*reply.record).value_or(0));
  // A repeated upload brings the code here again; without the cancel two timers would run and take
  // two seconds off per second.
  CancelInvoke(kCountDown);
  CountDown();
  InvokeRepeating(kCountDown, 1.0f, 1.0f, [this] { CountDown(); });
}

void SystemArena::CountDown() {
  // Stops at zero: 1 becomes 0, and the ticks after that leave it at 0.
  timeSession = std::max(timeSession - 1.0f, 0.0f);
  SetText(textTimeSession, gk::Localization::Get(ArenaTerms::kCurrentSession) + " <color=#30E000>" +
                               ArenaService::SeasonClock(timeSession) + "</color>");
}

// [SECTION] Battle

void SystemArena::OnclickBattle() {
  // Pending covers the wait for the reply and leaving_ the time from the reply to the scene
  // change, so no tap in between can fetch another competitor.
  if (leaving_ || Pending(kCompetitor)) return;  // one competitor at a time
  if (numberEnergy <= 0) return Toast(ArenaTerms::kDontHaveTurn);
  StartBattle();
}

void SystemArena::OnclickWatchAds() {
  Click();
  AdsVideoController::ShowAdsTurnArena(Point(), this);
}

void SystemArena::WatchVideoSuccess() {
  // Skips the energy check, which the video stands in for, but keeps the guard against a second
  // fetch.
  if (leaving_ || Pending(kCompetitor)) {
    gk::LogWarning("SystemArena: a video battle while a competitor is being fetched; the fetch under way stands");
    return;
  }
  StartBattle();
}

void SystemArena::StartBattle() { StartCoroutine(GetCompetitorOnSever()); }

gk::Routine SystemArena::GetCompetitorOnSever() {
  if (!Begin(kCompetitor)) co_return;
  auto request = gk::Http::Send(ArenaService::Competitor(tavrikUrl, GameManager::userId));
  co_await request->Wait();
  End(kCompetitor);
  // Not const, unlike the other replies, because the record is moved out below.
  auto reply = ArenaService::ReadCompetitor(*request);
  switch (reply.outcome) {
    case ArenaService::Outcome::Failed:
      Toast(ArenaTerms::kHaveError);
      Close();
      co_return;
    case ArenaService::Outcome::Nothing:
    case ArenaService::Outcome::Unreadable:  // a snapshot that cannot be fought: as if there were none
      Toast(ArenaTerms::kHaveError);
      co_return;
    case ArenaService::Outcome::Record:
      break;
  }
  // Set only when a competitor is in hand; after a failure that keeps the lobby open, Battle can
  // be tapped again.
  leaving_ = true;
  // Shared state keeps the competitor alive once the lobby is gone. This and the assignments below
  // have to be done before LoadScene, so that they are in place for the scene.
  DataController::DataCompetitor = std::make_shared<GetDataEnemiesArenaServer>(std::move(*reply.record));
  for (int id = 0; id < 4; ++id) EventManager::TriggerEvent(EventKeys::kMissionArena, id, 1);
  GameManager::loseWinArena = std::vector<int>(3, -1);
  // Read from the stored copy, since the reply's record has been moved from. It pairs with
  // pointTeam0, set when the upload was answered.
  GameManager::pointTeam1 = DataController::DataCompetitor->points;
  GameManager::roundArena = 0;
  gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
}

// [SECTION] Ranking, history and the season reward

void SystemArena::OnclickTopRank() { StartCoroutine(GetRanking()); }
void SystemArena::OnclickHistory() { StartCoroutine(GetHistory()); }

gk::Routine SystemArena::GetRanking() {
  if (!Begin(kRanking)) co_return;
  auto request = gk::Http::Send(ArenaService::Ranking(tavrikUrl));
  co_await request->Wait();
  End(kRanking);
  const auto reply = ArenaService::ReadRanking(*request);
  if (reply.outcome != ArenaService::Outcome::Record) {
    Toast(ArenaTerms::kHaveError);
    co_return;
  }
  gk::GameObject* go = UiKit::Overlay(ArenaPaths::kSystemTopRank, Point());
  // If the overlay or its component is not there, the list is dropped quietly; the request itself
  // has already ended.
  if (auto* top = go != nullptr ? go->GetComponent<SystemTopRank>() : nullptr) top->SetBoardRanking(*reply.record);
}

gk::Routine SystemArena::GetHistory() {
  if (!Begin(kHistory)) co_return;
  auto request = gk::Http::Send(ArenaService::History(tavrikUrl, GameManager::userId));
  co_await request->Wait();
  End(kHistory);
  const auto reply = ArenaService::ReadHistory(*request);
  if (reply.outcome != ArenaService::Outcome::Record) {
    Toast(ArenaTerms::kHaveError);
    co_return;
  }
  gk::GameObject* go = UiKit::Overlay(ArenaPaths::kSystemHistory, Point());
  if (auto* history = go != nullptr ? go->GetComponent<SystemHistory>() : nullptr) history->SetBoardHistory(*reply.record);
}

void SystemArena::OnclickBonus() {
  gk::GameObject* go = UiKit::Overlay(ArenaPaths::kBonusArena, Point());
  if (auto* bonus = go != nullptr ? go->GetComponent<BonusArena>() : nullptr) bonus->SetParam(this);
}

void SystemArena::PostClaimReward() {
  if (oldRank == -1) return;  // nothing to claim
  StartCoroutine(PostReward());
}

gk::Routine SystemArena::PostReward() {
  if (!Begin(kClaim)) co_return;
  auto request = gk::Http::Send(ArenaService::Claim(tavrikUrl, GameManager::userId));
  co_await request->Wait();
  End(kClaim);
  bool failed = false;
  // There are three results: granted pays out, failed shows the toast, and a claim that is neither
  // changes nothing and says nothing.
  if (ArenaService::ReadClaim(*request, &failed)) {
    CollectReward();
  } else if (failed) {
    Toast(ArenaTerms::kHaveError);
  }
}

void SystemArena::CollectReward() {
  if (oldRank == -1) return;  // granted already
  const BonusArena::SeasonReward r = BonusArena::RewardFor(oldRank);
  // Cleared only after the reward is worked out: RewardFor(-1) would fall through to 100 gems and
  // 10 coins. Rank 7 pays 300 and 30 here, and a second call stops at the check above.
  oldRank = -1;
  Reward(r.gems, r.coins);
}

void SystemArena::Reward(int numberGem, int numberPVPCoin) {
  CurrencyManager::AddGem(numberGem);
  CurrencyManager::Add(GameManager::totalCoinPVP, numberPVPCoin);
  GameManager::ShowNotificationBonusGeneralList({1, 15}, {0, 0}, {0, 0}, {0, 0}, {numberGem, numberPVPCoin}, Point());
}

void SystemArena::OnclickClose() { Close(); }
