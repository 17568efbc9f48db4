/*
 * Plays one round of a match and decides what follows it. Awake resets the shared battle state,
 * Start spawns both teams while the intro runs, and StartGame later releases the fight and the
 * clock. Deaths arrive as events, and together with the clock, the empty-side test and a retreat
 * they all end in DecideRound, which accepts only the first result. CheckWinLoseBattle then loads
 * the scene again or opens the result pop-up. The living fighters are listed in GameManager, and
 * so are the round number and results, which must outlast each load.
 */
#include "arena/scene/UIArena.h"
#include "state/events/EventKeys.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "arena/lobby/ArenaPaths.h"
#include "arena/scene/ClearArena.h"
#include "arena/service/ArenaSnapshot.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/arena/DragonArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/dragon/DragonPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/scenes/StateScenes.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataDragon.h"
#include "state/stats/SetDataHeroes.h"
#include "state/ui/UiKit.h"

namespace {

// Offset from the pike hero's position to the point where its dragon appears; see InstanceDragon.
constexpr float kDragonOffsetX = 0.45f;
constexpr float kDragonOffsetY = 0.4f;

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// Rounds count from 0, and anything but 0 and 1 gives the third team. Callers pass the clamped
// value from Round().
const std::vector<int>& PlayerTeam(int round) {
  switch (round) {
    case 0: return GameManager::idHeroesBattleArena1;
    case 1: return GameManager::idHeroesBattleArena2;
    default: return GameManager::idHeroesBattleArena3;
  }
}

const std::vector<int>& CompetitorTeam(const UserArenaData& d, int round) {
  switch (round) {
    case 0: return d.idHeroesBattleArena1;
    case 1: return d.idHeroesBattleArena2;
    default: return d.idHeroesBattleArena3;
  }
}

// The round number as an index of loseWinArena (three entries, whatever the state held).
int Round() {
  // Missing entries become -1, which counts as neither a win (0) nor a loss (1); entries already
  // there keep their value.
  GameManager::loseWinArena.resize(3, -1);
  return std::clamp(GameManager::roundArena, 0, 2);
}

}  // namespace

// 90 gives 1 minute and 30 seconds, "01:30". Minutes wrap at the hour, so 3600 would show "00:00".
std::string UIArena::Clock(int seconds) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return buf;
}

std::string UIArena::DragonTemplate(int kind, int star) { return dragon_paths::ArenaTemplate(kind, star); }

// [SECTION] Creation and start

void UIArena::Awake() {
  // These values are static and survive a scene load. The round before left speed at 0, so without
  // this reset the new fighters would start with it. The lists must be empty before Start, because
  // spawning adds to them and the round's end is judged by them.
  gk::Time::timeScale = 1;
  GameManager::isStop = false;
  GameManager::isStartGame = false;
  GameManager::ArenaHeroes.clear();
  GameManager::ArenaEnemies.clear();
  GameManager::speed = kWalkSpeed;
  startTime_ = gk::Time::time;
}

void UIArena::OnEnable() {
  // The flag keeps one registration per enabled period, so a death is not handled twice, and
  // OnDisable removes only what was added.
  if (listening_) return;
  EventManager::RegisterListener(EventKeys::kHeroDeath, this, &UIArena::OnHeroDeath);
  listening_ = true;
}

void UIArena::OnDisable() {
  if (!listening_) return;
  EventManager::RemoveListener(EventKeys::kHeroDeath, this, &UIArena::OnHeroDeath);
  listening_ = false;
}

void UIArena::OnDestroy() {
  // The fighters go with the scene, so the shared lists must not keep them.
  GameManager::isStartGame = false;
  GameManager::ArenaHeroes.clear();
  GameManager::ArenaEnemies.clear();
}

void UIArena::Start() {
  const int round = Round();
  if (gk::Text* t = textRound.Get()) t->text = std::to_string(round + 1);
  Intro();

  if (gk::Image* img = imgAvarTeam0.Get()) img->SetSprite(ArenaSnapshot::AvatarPicture(GameManager::avatar));
  UiKit::PlayerName(textNickNameTeam0.Get(), GameManager::nickName);
  SpawnTeam(0, PlayerTeam(round));

  // With no competitor ArenaEnemies stays empty, so the test after the intro gives the player the
  // round, provided the player has a fighter.
  if (const auto& c = DataController::DataCompetitor) {
    if (gk::Image* img = imgAvarTeam1.Get()) img->SetSprite(ArenaSnapshot::AvatarPicture(c->userData.avatar));
    UiKit::PlayerName(textNickNameTeam1.Get(), c->userData.nickName);
    SpawnTeam(1, CompetitorTeam(c->userData, round));
  } else {
    // Only the lobby opens the scene, with a competitor; without one the side stands empty.
    gk::LogWarning("Arena: the round started without a competitor; its side stands empty");
  }

  // The intro takes 1.5 + 0.5 = 2 seconds, so at 3 seconds the empty-side test has normally been
  // made, and StartGame does nothing if it decided the round.
  Invoke("StartGame", kFightDelay, [this] { StartGame(); });
  if (gk::Text* t = textTime.Get()) t->text = Clock(timeBattle);
}

void UIArena::Intro() {
  // Second half of the intro, run when the fade ends, or at once if there is no panel to fade. It
  // removes the panel and moves both sides to their places.
  auto slide = [this] {
    if (gk::GameObject* side = bgTeam1.Get()) gk::DOLocalMoveX(side->transform(), kSideX, kSlideSeconds).SetEase(gk::Ease::Linear).SetLink(this);
    if (gk::Image* panel = blackPanel.Get()) gk::Destroy(panel->gameObject());
    gk::GameObject* side = bgTeam0.Get();
    // The empty-side test hangs on the end of this side's slide. Without the side there is no
    // slide, so the test is made directly.
    if (side == nullptr) {
      CheckEmptySide();
      return;
    }
    gk::DOLocalMoveX(side->transform(), -kSideX, kSlideSeconds)
        .SetEase(gk::Ease::Linear)
        .SetLink(this)
        .OnComplete([this] { CheckEmptySide(); });
  };
  gk::Image* panel = blackPanel.Get();
  if (panel == nullptr) {
    slide();
    return;
  }
  gk::DOColor(panel, gk::Color(0, 0, 0, 0.5f), kFadeSeconds).SetEase(gk::Ease::Linear).SetLink(this).OnComplete(slide);
}

// A side with no fighters never reports a death, so OnHeroDeath could not end such a round. The
// player's side is tested first: if both are empty, the round is lost.
void UIArena::CheckEmptySide() {
  if (GameManager::ArenaHeroes.empty()) {
    LoseRoundArena();
  } else if (GameManager::ArenaEnemies.empty()) {
    WinRoundArena();
  }
}

// [SECTION] Spawning

void UIArena::SpawnTeam(int team, const std::vector<int>& slots) {
  // The list index is also the slot number, so an empty entry leaves a gap in the formation
  // instead of moving later heroes up. Entries beyond the nine slots are ignored.
  for (size_t s = 0; s < slots.size() && s < static_cast<size_t>(kSlots); ++s) {
    int typeClass = 0, typeInClass = 0;
    if (!ArenaSnapshot::FamilyKind(slots[s], &typeClass, &typeInClass)) continue;  // -1: an empty slot
    if (team == 0) {
      SpawnHeroTeam0(typeClass, typeInClass, static_cast<int>(s));
    } else {
      SpawnHeroTeam1(typeClass, typeInClass, static_cast<int>(s));
    }
  }
}

HeroesArena* UIArena::SpawnHeroTeam0(int typeClass, int typeInClass, int idPos) { return Spawn(0, typeClass, typeInClass, idPos); }
HeroesArena* UIArena::SpawnHeroTeam1(int typeClass, int typeInClass, int idPos) { return Spawn(1, typeClass, typeInClass, idPos); }

// Builds a fighter in two stages: the sheet works out the stats first, and only a hero with health
// gets an object. Returns null, after logging, when the slot, sheet, record or template is
// missing; the round goes on without that hero.
HeroesArena* UIArena::Spawn(int team, int typeClass, int typeInClass, int idPos) {
  const auto& slots = team == 0 ? posTeam0 : posTeam1;
  gk::GameObject* slot = idPos >= 0 && idPos < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(idPos)].Get() : nullptr;
  SetDataHeroes* sheet = setData.Get();
  if (slot == nullptr || sheet == nullptr) {
    gk::LogError("Arena: no slot " + std::to_string(idPos) + " on side " + std::to_string(team));
    return nullptr;
  }
  bool ok = false;
  if (team == 0) {
    ok = sheet->SetDataInfo(typeClass, typeInClass, 2);
  } else if (const auto& c = DataController::DataCompetitor) {
    // The sheet needs the competitor's own items and heroes before it can compute this side's
    // stats. Without a competitor ok stays false and nothing is spawned.
    sheet->SetAllListBot(c->userData.ItemBags, c->userData.ListHeroInfo);
    ok = sheet->SetDataInfoBot(typeClass, typeInClass, 2);
  }
  const std::string path = arena_units::FighterTemplate(typeClass, typeInClass);
  if (!ok || sheet->sumHp <= 0) {
    // A hero without its record cannot be given its stats; the side fights without it.
    gk::LogWarning("Arena: " + path + " of side " + std::to_string(team) + " has no hero record; not spawned");
    return nullptr;
  }
  gk::GameObject* go = gk::Instantiate(path, slot->transform().position());
  auto* f = go != nullptr ? go->GetComponent<HeroesArena>() : nullptr;
  if (f == nullptr) {
    gk::LogError("Arena: fighter \"" + path + "\" is missing");
    // An object without the fighter component would stand in the scene on no team's list, so it is
    // removed.
    if (go != nullptr) gk::Destroy(go);
    return nullptr;
  }
  go->transform().localScale = {kFighterScale, kFighterScale, 1};
  arena_teams::Add(f, team);
  // The fighter becomes a child of its side and so slides in with it during the intro.
  SetParentTeam(go, team);
  f->_UIArena = this;
  // One sheet serves every fighter of both sides and is refilled by the next call, so its figures
  // must be taken over now.
  arena_teams::SetUpFromSheet(*f, *sheet, team);
  return f;
}

void UIArena::SetPosTeam(int team, gk::GameObject* hero) {
  const auto& slots = team == 0 ? posTeam0 : posTeam1;
  // The list must reach past kWrapSlot before it is indexed; with a shorter list the hero stays
  // where it is.
  if (hero == nullptr || slots.size() <= static_cast<size_t>(arena_teams::kWrapSlot)) return;
  if (gk::GameObject* slot = slots[arena_teams::kWrapSlot].Get()) hero->transform().SetPosition(slot->transform().position());
}

void UIArena::SetParentTeam(gk::GameObject* hero, int teamID) {
  gk::GameObject* side = (teamID != 0 ? bgTeam1 : bgTeam0).Get();
  // Any teamID other than 0 means the competitor's side. The true flag keeps the hero's world
  // position while its parent changes.
  if (hero != nullptr && side != nullptr) hero->transform().SetParent(&side->transform(), true);
}

// An unknown kind flies as the white dragon of its record's star, a star without a template as the
// highest template below it (both logged).
gk::GameObject* UIArena::InstanceDragon(HeroesArena* heroPike, int teamID) {
  if (heroPike == nullptr || setDataDragon.Get() == nullptr) return nullptr;
  int kind = 0;
  std::shared_ptr<DragonInfo> record;
  if (teamID == 0) {
    kind = GameManager::idDragonBattle;
    record = DataController::GetInfoDragonByType(kind);
  } else if (const auto& c = DataController::DataCompetitor) {
    kind = c->userData.idDragonBattle;
    // The first record of the chosen kind wins; null entries are skipped.
    for (const auto& d : c->userData.ListDragonInfo)
      if (d != nullptr && d->type == kind) {
        record = d;
        break;
      }
  }
  // An unknown kind takes the white dragon's stats for its record's star.
  const bool known = !DragonTemplate(kind, 0).empty();
  // The null test comes first, so SetDataInfo is called only with a record. It also fills the
  // star, health, attack and radius read below.
  if (record == nullptr || !setDataDragon->SetDataInfo(known ? kind : 0, record)) {
    gk::LogInfo("Arena: side " + std::to_string(teamID) + " has no dragon of kind " + std::to_string(kind) +
                "; its pike hero fights alone");
    return nullptr;
  }
  // The star comes from the sheet, so this must follow SetDataInfo.
  const std::string path = dragon_paths::ExistingArenaTemplate(kind, setDataDragon->star);
  if (path.empty()) return nullptr;  // logged: the pike hero fights alone
  const gk::Vector3 at = heroPike->transform().position() + gk::Vector3{kDragonOffsetX, kDragonOffsetY, 0};
  gk::GameObject* go = gk::Instantiate(path, at);
  auto* dragon = go != nullptr ? go->GetComponent<DragonArena>() : nullptr;
  if (dragon == nullptr) {
    gk::LogError("Arena: template \"" + path + "\" has no DragonArena; the pike hero fights alone");
    if (go != nullptr) gk::Destroy(go);
    return nullptr;
  }
  dragon->SetData(setDataDragon->sumHp, setDataDragon->sumAtk, setDataDragon->radius, setDataDragon->star, teamID, this, heroPike);
  // As a child of the pike hero the dragon moves along with it, keeping the offset it was created
  // with.
  go->transform().SetParent(&heroPike->transform(), true);
  return go;
}

// [SECTION] The fight

void UIArena::StartGame() {
  // The round may already be over, through an empty side or a retreat during the intro.
  if (isWinLose) return;
  GameManager::isStartGame = true;
  // Cancelling first keeps a repeated call from running two clocks. The first tick is immediate,
  // so the display goes from 01:30 to 01:29 as the fight opens.
  CancelInvoke("Tick");
  Tick();
  // The first tick can itself end the round if only one second was left, and then no repeat may be
  // started.
  if (!isWinLose) InvokeRepeating("Tick", 1, 1, [this] { Tick(); });
}

// Starting from 90, the ninetieth tick reaches 0, which is 89 seconds after the first at normal
// speed. Running out of time counts as a loss, whatever fighters are left.
void UIArena::Tick() {
  --timeBattle;
  if (timeBattle <= 0) {
    timeBattle = 0;
    LoseRoundArena();
  }
  if (gk::Text* t = textTime.Get()) t->text = Clock(timeBattle);
}

void UIArena::OnHeroDeath(const EventParam& e) {
  // The dead fighter must leave its list before the lists are tested, or the last death would not
  // end the round. data2 names its side: 0 for the player, anything else for the competitor.
  arena_teams::Remove(e.data.As<HeroesArena>());
  if (e.data2.ToInt() != 0) {
    if (GameManager::ArenaEnemies.empty()) WinRoundArena();
  } else if (GameManager::ArenaHeroes.empty()) {
    LoseRoundArena();
  }
}

void UIArena::WinRoundArena() { DecideRound(true); }
void UIArena::LoseRoundArena() { DecideRound(false); }

void UIArena::DecideRound(bool won) {
  // A decided round stays decided: a later death, time-out or retreat is not a second result.
  if (isWinLose) return;
  // Set before the callback and the scene change below, so a result reported from inside them is
  // ignored.
  isWinLose = true;
  GameManager::speed = 0;
  const int round = Round();
  // The stored value is 0 for a win and 1 for a loss, the reverse of ClearArena's victory.
  GameManager::loseWinArena[static_cast<size_t>(round)] = won ? 0 : 1;
  CancelInvoke("Tick");
  // The report goes out before CheckWinLoseBattle, which may request the next scene, so the
  // survivors are counted as the round ended.
  if (onRoundDecided)
    onRoundDecided({round, won, static_cast<float>(gk::Time::time - startTime_), static_cast<int>(GameManager::ArenaHeroes.size()),
                    static_cast<int>(GameManager::ArenaEnemies.size())});
  CheckWinLoseBattle();
}

void UIArena::CheckWinLoseBattle() {
  const int round = Round();
  int wins = 0, losses = 0;
  // Only rounds up to the current one count, so leftover later entries have no effect. After {0,
  // 1, -1} in round 1 the score is one each and round 2 is loaded; a third result of 0 then makes
  // two wins and victory 1.
  for (int r = 0; r <= round; ++r) {
    const int v = GameManager::loseWinArena[static_cast<size_t>(r)];
    wins += v == 0 ? 1 : 0;
    losses += v == 1 ? 1 : 0;
  }
  if (losses >= 2 || wins >= 2) {
    gk::Time::timeScale = 1;
    // The match is over: the fighters behind the pop-up stop.
    GameManager::isStartGame = false;
    const int victory = losses >= 2 ? 0 : 1;
    gk::GameObject* mid = pointMid.Get();
    gk::GameObject* popup = UiKit::Overlay(victory == 1 ? ArenaPaths::kSystemWinArena : ArenaPaths::kSystemLoseArena,
                                           mid != nullptr ? &mid->transform() : nullptr, true);
    ClearArena* clear = popup != nullptr ? popup->GetComponent<ClearArena>() : nullptr;
    if (clear != nullptr) {
      // The pop-up learns the outcome only here; until then its victory is 0.
      clear->SetParent(mid != nullptr ? &mid->transform() : nullptr, victory);
    } else {
      gk::LogError("Arena: the result pop-up is missing");
    }
    return;
  }
  // Raised before the load, because the new scene's Start picks its teams by this number.
  GameManager::roundArena = round + 1;
  gk::SceneManager::LoadScene(ArenaPaths::kArenaScene);
}

// [SECTION] Pause and retreat

void UIArena::OnclickPause() {
  Click();
  if (gk::GameObject* p = systemPause.Get()) p->SetActive(true);
  // Stopping time also holds the clock and the tweens that run on scaled time; the walking speed
  // is set to 0 separately and has to be restored by OnclickContinue.
  gk::Time::timeScale = 0;
  GameManager::speed = 0;
}

void UIArena::OnclickContinue() {
  Click();
  if (gk::GameObject* p = systemPause.Get()) p->SetActive(false);
  if (gk::GameObject* s = UISurrender.Get()) s->SetActive(false);
  gk::Time::timeScale = 1;
  // A decided round keeps its fighters standing.
  GameManager::speed = isWinLose ? 0 : kWalkSpeed;
}

void UIArena::OnclickRetreat() {
  Click();
  // Only the question opens: time stays as it was, and cancelling it returns to the pause window.
  if (gk::GameObject* s = UISurrender.Get()) s->SetActive(true);
}

void UIArena::OnclickCancelRetreat() {
  Click();
  if (gk::GameObject* s = UISurrender.Get()) s->SetActive(false);
}

void UIArena::OnclickOKRetreat() {
  Click();
  if (gk::GameObject* p = systemPause.Get()) p->SetActive(false);
  if (gk::GameObject* s = UISurrender.Get()) s->SetActive(false);
  // The pause had stopped time; the next round (or the result) runs at normal speed.
  gk::Time::timeScale = 1;
  // Goes through DecideRound like any other loss, so it changes nothing if the round already has a
  // result.
  LoseRoundArena();
}
