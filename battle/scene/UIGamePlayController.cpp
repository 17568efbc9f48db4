/*
 * Runs one battle from stage setup to its result. Awake chooses the stage and passes its route and
 * waves to the spawner, Start lays the grid and resets the shared counters in GameManager, and
 * after that touches and event bus messages drive everything. Lost hearts arrive as bus events and
 * lead to the revive offer, a defeat or the endless result, with isLose and isWin keeping a battle
 * from ending twice that way. Pause, speed and the dialogs all write the global time scale, while
 * the member timeScale remembers the speed the player chose.
 */
#include "battle/scene/UIGamePlayController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattlePaths.h"
#include "battle/grid/GridCell.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/ReviveOffer.h"
#include "battle/structures/StormBase.h"
#include "battle/tools/ToolGameController.h"
#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
#include "battle/panels/CircleUpgrade.h"
#include "battle/panels/DialogBuild.h"
#include "battle/panels/DialogInfo.h"
#include "battle/panels/DialogUpgradePower.h"
#include "battle/widgets/CoinDrop.h"
#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"
#include "state/events/EventKeys.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

namespace {

constexpr int kEndlessStages[3] = {27, 42, 54};  // by GameManager::idSessionEndless

// The click sound is optional: without an audio controller the button still works in silence.
void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void SetShown(const gk::Ref<gk::GameObject>& go, bool shown) {
  if (gk::GameObject* g = go.Get()) g->SetActive(shown);
}

// An empty handle gives null, and SetParent with null leaves the object at the root of the scene.
gk::Transform* TransformOf(const gk::Ref<gk::GameObject>& go) { return go ? &go->transform() : nullptr; }

}  // namespace

// The order is the index used by GameManager::key_modeStage, and the words are also endings of
// localization keys, so they are not display text.
UIGamePlayController::UIGamePlayController() : textMode{"Easy", "Hard", "Hell"} {}

// Packs stage and difficulty into one number for the level logs: stage 12 in mode 2 gives 2012.
// The two stay separable while stage numbers are below 1000.
int64_t UIGamePlayController::LevelNumber() const {
  return static_cast<int64_t>(crrStage) + 1000 * static_cast<int64_t>(GameManager::key_modeStage);
}

// [SECTION] Life cycle

void UIGamePlayController::Awake() {
  // A controller outside a battle scene (a unit test's hub for heroes and enemies) has no spawner
  // to set a stage up with: it stays a plain hub and leaves the battle's globals alone.
  stageSetUp_ = spawnEnemies.Get() != nullptr;
  // Start checks the same flag, but OnEnable and Update do not, so a plain hub still hears touches
  // and bus events.
  if (!stageSetUp_) {
    gk::LogInfo("Battle: controller without a spawner; no stage is set up");
    return;
  }
  if (isEndless) {
    int session = GameManager::idSessionEndless;
    // Session 0 plays stage 27, session 1 stage 42, and any other value stage 54, so the index
    // cannot leave the array.
    crrStage = kEndlessStages[session == 0 ? 0 : (session == 1 ? 1 : 2)];
    // With a single heart, the first one lost ends an endless run unless hearts were added before.
    heart = 1;
    // Stage rules read crrStage; the difficulty of an endless run is always the plain one.
    GameManager::key_modeStage = 0;
  } else {
    EventManager::TriggerEvent(EventKeys::kCheckNewHero, GameManager::stage);
    crrStage = GameManager::stage;
    if (!StageMaps::IsCampaignStage(crrStage)) {
      gk::LogError("Battle: stage " + std::to_string(crrStage) + " is not a campaign stage; playing stage 0");
      crrStage = 0;
    }
  }
  stageInfo = DataController::GetInfoStageByID(crrStage);
  // The lines below read stageInfo without checking it, so a missing record is replaced by a built
  // one whose route comes from StagePaths.
  if (!stageInfo) {
    gk::LogError("Battle: no stage record for stage " + std::to_string(crrStage) + "; using defaults");
    stageInfo = StageInfo::Create(crrStage, StagePaths::WayOfStage(crrStage), 15, 500, 0);
  }
  if (SpawnEnemies* spawner = spawnEnemies.Get()) spawner->SetInfoStage(stageInfo->way, stageInfo->wave, crrStage);
  // Level logging belongs to the campaign: the start is logged here and the end in Win or Lose,
  // while ClearEndless logs nothing.
  if (isEndless) {
    GameManager::indexStage = -1;
  } else {
    GameManager::LogLevelStart(LevelNumber());
  }
  toolGame = GetComponent<ToolGameController>();
  CheckSmoothCamera();
  if (gk::AudioSource* music = AudioGamePlay.Get()) {
    // With three tracks, stage 7 plays track 1 (7 % 3). The check for an empty list also prevents
    // a modulo by zero.
    if (!audioClip.empty()) music->clip = audioClip[static_cast<size_t>(crrStage) % audioClip.size()];
    music->loop = true;
    // The mute setting is applied before Play, so a player who turned music off does not hear its
    // first moment.
    CheckSound();
    music->Play();
  }
}

// ResetStatic comes after the grid and the tools, so its values win over anything those steps
// wrote to the same GameManager fields. SetImageScale is needed because OnclickMap and
// OnclickReplay leave the pause without restoring the time scale from 0.
void UIGamePlayController::Start() {
  if (!stageSetUp_) return;
  SpawnGrid();
  if (ToolGameController* tools = toolGame.Get()) tools->PlaceButton(crrStage);
  SetImageScale(1, 0);
  ResetStatic();
  SetTextStage();
}

// The counters are polled each frame, so code that changes coins, treasure or hearts does not have
// to notify the display. Polling the sound as well lets a changed music setting take effect at
// once.
void UIGamePlayController::Update() {
  if (gk::Text* t = textCoinStage.Get()) t->text = std::to_string(GameManager::totalCoinStage);
  if (gk::Text* t = textTreasure.Get()) t->text = std::to_string(GameManager::treasure);
  if (gk::Text* t = textHeart.Get()) t->text = std::to_string(heart);
  CheckSound();
}

// These values are static and survive a scene change, so a new battle would otherwise begin with
// the enemies, flags and coins of the last one.
void UIGamePlayController::ResetStatic() {
  GameManager::AllEnemies.clear();
  GameManager::totalCoinStage = stageInfo ? stageInfo->gold : 0;
  GameManager::isStop = false;
  GameManager::treasure = 0;
  GameManager::openRadius = 1;
  GameManager::isFreeUpgrade = false;
  GameManager::isSpawnTree = false;
  GameManager::isStartGame = false;
  GameManager::isOnlyBear = false;
  GameManager::isOnlyWarrior = false;
  GameManager::isLendGold = false;
  GameManager::isSpawnGold = false;
  GameManager::levelUpgradeAnvil.assign(4, 1);
}

void UIGamePlayController::SetTextStage() {
  if (isEndless) return;
  // A mode outside the list is pulled to its nearest end: with three names, 5 becomes 2 and reads
  // "Hell".
  int mode = std::clamp(GameManager::key_modeStage, 0, static_cast<int>(textMode.size()) - 1);
  std::string title = gk::Localization::Get("UIText/SelectMap_Stage") + " " + StageMaps::Label(crrStage) + " (" +
                      gk::Localization::Get("UIText/SelectMap_" + textMode[static_cast<size_t>(mode)]) + ")";
  if (gk::Text* t = textStage.Get()) t->text = title;
}

// The time scale is set even when id fits neither list; label and picture are each checked on
// their own. The member timeScale is not touched, so callers that change the chosen speed must set
// it too.
void UIGamePlayController::SetImageScale(float scale, int id) {
  gk::Time::timeScale = scale;
  if (gk::Text* label = textScale.Get(); label != nullptr && id >= 0 && id < static_cast<int>(labelScale.size()))
    label->text = labelScale[static_cast<size_t>(id)];
  gk::Image* img = imgScale.Get();
  if (img == nullptr || id < 0 || id >= static_cast<int>(spriteScale.size())) return;
  img->sprite = spriteScale[static_cast<size_t>(id)];
  img->SetNativeSize();
}

void UIGamePlayController::CheckSound() {
  if (gk::AudioSource* music = AudioGamePlay.Get()) {
    bool mute = GameManager::key_music == 0;
    // This runs every frame, so SetMute is called just when the state really differs.
    if (music->mute() != mute) music->SetMute(mute);
  }
}

// Destroying all three buttons keeps the waves from being started a second time. isStartGame then
// lets On_TouchStart mark enemies as the focus target.
void UIGamePlayController::OnclickStartWave() {
  for (auto* button : {&startWave, &startWave2, &startWave3})
    if (gk::GameObject* g = button->Get()) gk::Destroy(g);
  if (SpawnEnemies* spawner = spawnEnemies.Get()) spawner->StartSpawn();
  GameManager::isStartGame = true;
}

// [SECTION] Coins and hearts

void UIGamePlayController::PayGold(int pay) { goldPay = pay; }

void UIGamePlayController::CheckGold(int numberCoin) {
  // An open lend debt takes what it is still owed; only the rest of the income reaches the coins.
  if (goldPay >= 1 && numberCoin > 0) {
    // Taking the smaller amount keeps the debt from going below zero. With 30 owed and 50 earned,
    // 30 is repaid and 20 reaches the coins; with 100 owed and 50 earned, the debt falls to 50 and
    // no coins are added.
    int paid = std::min(numberCoin, goldPay);
    goldPay -= paid;
    GameManager::totalCoinStage += numberCoin - paid;
    return;
  }
  // Reached without a debt, and also for zero or negative amounts, which change the coins directly
  // and leave the debt as it is.
  GameManager::totalCoinStage += numberCoin;
}

// There is no upper limit, and checkStar reads the same counter, so a heart gained can raise the
// star result.
void UIGamePlayController::AddHeart() { heart += 1; }

// The heart is taken through the bus rather than directly, so MinusHeart and any other listener of
// that event react alike. The claw effect appears at a random whole-number position around the
// origin.
void UIGamePlayController::SlashHeard() {
  EventManager::TriggerEvent(EventKeys::kMinusHeart, 1);
  gk::Vector3 at{static_cast<float>(gk::Random::Range(-3, 3)), static_cast<float>(gk::Random::Range(-2, 2)), 0};
  gk::Instantiate(BattlePaths::kEffectClaw, at);
}

void UIGamePlayController::MinusHeart(const EventParam& param) {
  heart -= param.data.ToInt();
  // Once the battle is lost, further hits stop here and cannot open a second result.
  if (heart > 0 || isLose) return;
  // Set before any dialog opens, so that hits arriving meanwhile return above and Win refuses to
  // run.
  isLose = true;
  heart = 0;
  GameManager::isStop = true;
  if (isEndless) {
    ClearEndless();
    return;
  }
  int countWave = spawnEnemies ? spawnEnemies->countWave : 0;
  int waves = stageInfo ? stageInfo->wave : 0;
  // The offer comes at most once per battle and not near its end: with 15 waves it needs countWave
  // below 13. Otherwise the loss is final.
  if (countLose != 0 || countWave >= waves - 2) {
    Lose();
    return;
  }
  countLose += 1;
  ShowUIGiftLose();
}

// [SECTION] Results and the revive offer

int UIGamePlayController::checkStar() const {
  // Ten hearts or more give three stars, 4 to 9 give two, fewer give one. A win therefore never
  // yields zero stars.
  if (heart >= 10) return 3;
  if (heart < 4) return 1;
  return 2;
}

// Accepts null, so callers can pass on the result of Instantiate unchecked. The width is
// multiplied by GameManager::aspectRatio while the height stays, and the position is reset after
// parenting so that the dialog is centred on pointMid.
void UIGamePlayController::Setchild(gk::GameObject* child) {
  if (child == nullptr) return;
  child->transform().SetParent(TransformOf(pointMid), false);
  child->transform().localScale = {GameManager::aspectRatio, 1, 1};
  child->transform().localPosition = {0, 0, 0};
  if (auto* rect = child->GetComponent<gk::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

// Refused once the last heart is gone, and ignored when repeated. The time scale returns to 1 so
// that the dialog does not run at the fast speed.
void UIGamePlayController::Win() {
  if (isLose || isWin) return;
  isWin = true;
  gk::Time::timeScale = 1;
  gk::GameObject* dialog = gk::Instantiate(BattlePaths::kSystemWin);
  Setchild(dialog);
  if (SystemWin* win = dialog != nullptr ? dialog->GetComponent<SystemWin>() : nullptr)
    win->SetStar(checkStar(), crrStage, TransformOf(pointMid));
  GameManager::LogLevelEnd(LevelNumber(), "Win");
  GameManager::LogScoreStage(crrStage);
}

// Does not check isLose, because callers arrive with it already set: MinusHeart and
// LoseImmediately set it, and a refused revive offer follows from MinusHeart. The clock has to be
// restarted here, since the offer stops it.
void UIGamePlayController::Lose() {
  gk::Time::timeScale = 1;
  gk::GameObject* dialog = gk::Instantiate(BattlePaths::kSystemLose);
  if (SystemLose* lose = dialog != nullptr ? dialog->GetComponent<SystemLose>() : nullptr) lose->pointParent = pointMid;
  Setchild(dialog);
  GameManager::LogLevelEnd(LevelNumber(), "Lose");
}

// For a loss that does not come from hearts, such as a retreat: it sets the same two flags as
// MinusHeart before showing the defeat.
void UIGamePlayController::LoseImmediately() {
  isLose = true;
  GameManager::isStop = true;
  Lose();
}

void UIGamePlayController::ShowUIGiftLose() {
  DestroyAllEnemies();
  gk::GameObject* dialog = gk::Instantiate(BattlePaths::kSystemGiftLose);
  // ReviveOfferDialog is a bare interface and not a component type, so the dialog's components are
  // tried one by one with dynamic_cast and the first match is used.
  ReviveOfferDialog* offer = nullptr;
  if (dialog != nullptr)
    for (auto& c : dialog->components())
      if ((offer = dynamic_cast<ReviveOfferDialog*>(c.get())) != nullptr) break;
  if (offer == nullptr) {
    // Without an offer dialog the battle cannot be continued: it is lost as if refused.
    gk::LogError("Battle: the revive offer has no dialog; the battle is lost");
    // The unusable dialog is removed first, so it does not stay behind the defeat dialog.
    if (dialog != nullptr) gk::Destroy(dialog);
    Lose();
    return;
  }
  offer->SetParamGamePlay(TransformOf(pointMid), this);
  Setchild(dialog);
  // Time stops last, once the offer is known to work. Both answers start it again, ContinueGame
  // through SetImageScale and Lose directly.
  gk::Time::timeScale = 0;
}

void UIGamePlayController::DestroyAllEnemies() {
  // A snapshot: each removal takes its enemy off the live list while we walk.
  std::vector<gk::Ref<gk::GameObject>> snapshot = GameManager::AllEnemies;
  // The snapshot holds handles, so an enemy that disappears during the walk resolves to null and
  // is skipped. Bosses are spared and remain on the field if the battle continues.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    gk::GameObject* go = it->Get();
    EnemiesController* enemy = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (enemy != nullptr && !enemy->isBoss && !enemy->isRemoved) enemy->DeathDestroy(false);
  }
}

// The battle resumes at normal speed even if the player had chosen fast; member and global scale
// are set together so that button and clock agree. isLose stays true for another 1.2 seconds, so
// hits in that time cannot end the battle.
void UIGamePlayController::ContinueGame() {
  timeScale = 1;
  SetImageScale(1, 0);
  if (ToolGameController* tools = toolGame.Get()) tools->UseBombKill();
  GK_INVOKE(AfterContinueGame, 1.2f);
}

// Hearts are set to exactly 1, which discards anything lost during the delay. countLose is kept,
// so the next time hearts run out the battle is lost without an offer.
void UIGamePlayController::AfterContinueGame() {
  isLose = false;
  heart = 1;
  GameManager::isStop = false;
}

// Callers set isLose and isStop first. The result is the wave reached, or 0 without a spawner.
void UIGamePlayController::ClearEndless() {
  gk::Time::timeScale = 1;
  gk::GameObject* dialog = gk::Instantiate(BattlePaths::kSystemClearEndless);
  if (SystemClearEndless* clear = dialog != nullptr ? dialog->GetComponent<SystemClearEndless>() : nullptr)
    clear->SetWave(spawnEnemies ? spawnEnemies->countWave : 0);
  Setchild(dialog);
}

// [SECTION] Speed, pause and leaving

void UIGamePlayController::OnclickTimeScale() {
  Click();
  // The member is assigned exactly 1 or 2.5, so comparing floats directly is reliable here.
  if (timeScale != 1.0f) {
    timeScale = 1;
    SetImageScale(1, 0);
  } else {
    timeScale = 2.5f;
    SetImageScale(2.5f, 1);
  }
}

// Only the global scale is zeroed. The member keeps the chosen speed, so OnclickContinue can bring
// back 2.5 instead of falling to 1.
void UIGamePlayController::OnclickPause() {
  Click();
  SetShown(systemPause, true);
  gk::Time::timeScale = 0;
}

void UIGamePlayController::OnclickContinue() {
  Click();
  SetShown(systemPause, false);
  gk::Time::timeScale = timeScale;
}

void UIGamePlayController::OnclickMap() {
  // Map and replay load the same scene and differ just in indexLoading, so it is set before the
  // load: 1 here, 2 for a replay.
  GameManager::indexLoading = 1;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void UIGamePlayController::OnclickReplay() {
  GameManager::indexLoading = 2;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void UIGamePlayController::OnclickRetreat() {
  Click();
  SetShown(UISurrender, true);
}

void UIGamePlayController::OnclickCancelRetreat() {
  Click();
  SetShown(UISurrender, false);
}

// Both endings set the time scale back to 1, which also ends the pause this was confirmed from. An
// endless run shows its wave result instead of a defeat.
void UIGamePlayController::OnclickOKRetreat() {
  Click();
  SetShown(systemPause, false);
  if (isEndless) {
    if (isLose) return;  // the result is already showing
    isLose = true;
    GameManager::isStop = true;
    ClearEndless();
    return;
  }
  LoseImmediately();
}

// [SECTION] Focus target

void UIGamePlayController::SetParentTargetGeneral() {
  gk::GameObject* marker = targetChoose.Get();
  gk::GameObject* target = generalTarget.Get();
  if (marker == nullptr || target == nullptr) return;
  // As a child of the target the marker follows it without any work per frame; the local position
  // is zeroed to centre it there.
  marker->transform().SetParent(&target->transform(), false);
  marker->transform().localPosition = {0, 0, 0};
}

// A null target clears the field but does not move the marker; UnTargetGeneral is the method that
// takes the marker away.
void UIGamePlayController::SetTargetGeneral(gk::GameObject* target) {
  generalTarget = target;
  SetParentTargetGeneral();
}

void UIGamePlayController::UnTargetGeneral() {
  gk::GameObject* marker = targetChoose.Get();
  if (marker == nullptr) return;
  // Detaching frees the marker from the target's lifetime, since a child is destroyed along with
  // its parent. It is parked at x = 10, beyond the map canvas, whose right edge is at 6.4.
  marker->transform().SetParent(nullptr, true);
  marker->transform().SetPosition({10, 0, 0});
}

void UIGamePlayController::SetHpShipToCanvas(gk::Transform* hpShip) {
  if (hpShip == nullptr) return;
  hpShip->gameObject()->SetActive(true);
  // Parented without keeping its world pose, so scale and position are then set for the new
  // parent: full size, 80 pixels below the anchor.
  hpShip->SetParent(TransformOf(upperCenter), false);
  hpShip->localScale = {1, 1, 1};
  if (auto* rect = hpShip->gameObject()->GetComponent<gk::RectTransform>()) rect->SetAnchoredPosition({0, -80});
}

// [SECTION] Heads-up display

void UIGamePlayController::ShowIconNextWave(int type) {
  // All three buttons get the icon, including those that stay hidden, so their pictures cannot
  // disagree.
  for (auto* clip : {&clipNextWave, &clipNextWave2, &clipNextWave3})
    if (ClipNextWave* c = clip->Get()) c->SetImageIcon(type);
  auto start = [](const gk::Ref<ClipNextWave>& clip) {
    if (ClipNextWave* c = clip.Get()) {
      c->gameObject()->SetActive(true);
      c->StartCountNextWave();
    }
  };
  start(clipNextWave);
  int way = stageInfo ? stageInfo->way : 0;
  int countWave = spawnEnemies ? spawnEnemies->countWave : 0;
  // A button stands only where the grid placed an entry: a way that forks from one entry (or a
  // stage without a second entry) shows the first alone.
  size_t entries = StageMaps::Entries(crrStage).size();
  // Stages 52 and 55 keep one button, and stage 1 does so until its first wave has been counted:
  // with countWave 0 it shows one, from 1 on it shows two if the stage has two entries.
  if (way == 1) {
    bool second = crrStage != 52 && crrStage != 55 && !(crrStage == 1 && countWave < 1);
    if (second && entries >= 2) start(clipNextWave2);
  } else if (way == 3) {
    if (entries >= 2) start(clipNextWave2);
    if (entries >= 3) start(clipNextWave3);
  }
}

void UIGamePlayController::HideIconNextWave() {
  for (auto* clip : {&clipNextWave, &clipNextWave2, &clipNextWave3})
    if (ClipNextWave* c = clip->Get()) c->gameObject()->SetActive(false);
}

// The storm base is known once its bus event has reached GanStormBase; before that, showing and
// hiding do nothing.
void UIGamePlayController::ShowStorm() {
  if (StormBase* storm = stormBase.Get()) storm->ClickStormBase();
}

void UIGamePlayController::HideStorm() {
  if (StormBase* storm = stormBase.Get()) storm->ClickStormBaseOut();
}

void UIGamePlayController::HideInformation() {
  if (DialogInfo* info = dialogInfo.Get()) info->HideUIInformation();
}

void UIGamePlayController::HidePowerUpgrade() {
  if (DialogUpgradePower* power = dialogUpgradePower.Get()) power->HideUITypeUpgrade();
}

// Clearing isActiveGrid makes the next tap on the field open the grid again instead of acting on a
// cell. The old cell is deactivated before its handle is dropped, as afterwards it could not be
// reached.
void UIGamePlayController::DisableUI() {
  SetShown(heroesPrepare, false);
  isActiveGrid = false;
  if (DialogBuild* build = dialogBuild.Get()) build->HideUITypeBuild();
  if (GridCell* cell = gridCellOld.Get()) cell->DeactiveGridCell();
  gridCellOld.Reset();
  for (auto& cell : listGridCell)
    if (GridCell* c = cell.Get()) c->HideSprite();
}

// The storm base is not included, so a caller that wants it closed as well must call HideStorm.
void UIGamePlayController::HideAll() {
  DisableUI();
  HideUpgrade();
  HideInformation();
  HidePowerUpgrade();
}

// [SECTION] Touch routing

namespace {

// The world rect of a cell, from its box at the cell's scale (the cell may be hidden meanwhile).
bool CellRect(const GridCell& cell, gk::Rect& out) {
  const gk::BoxCollider2D* box = cell.boxCollider.Get();
  if (box == nullptr) return false;
  const gk::Vector3 scale = cell.transform().lossyScale();
  const gk::Vector3 at = cell.transform().position();
  // The absolute value keeps width and height positive for a mirrored cell. A 1 by 1 box without
  // offset at scale 2 and position (3, 1) gives a rect from (2, 0) to (4, 2).
  const float w = std::fabs(box->size.x * scale.x), h = std::fabs(box->size.y * scale.y);
  out = {at.x + box->offset.x * scale.x - w / 2, at.y + box->offset.y * scale.y - h / 2, w, h};
  return true;
}

bool InPicture(const HeroesController& hero, gk::Vector2 p) {
  const auto* picture = hero.GetComponent<gk::SpriteRenderer>();
  return picture != nullptr && picture->isActiveAndEnabled() && picture->sprite != nullptr && picture->bounds().Contains(p);
}

}  // namespace

// Tries three things in order: the cell under the finger, the collider that was hit, then the
// drawn pictures. Null means the touch is not for a hero.
HeroesController* UIGamePlayController::HeroAtTouch(gk::Vector2 p, gk::GameObject* picked) const {
  // The cell a hero stands on is the hero's, whatever else reaches into it.
  std::vector<HeroesController*> standing;
  for (const auto& ref : listGridCell) {
    GridCell* cell = ref.Get();
    HeroesController* hero = cell != nullptr ? cell->heroCon.Get() : nullptr;
    if (hero == nullptr || !hero->gameObject()->activeInHierarchy()) continue;
    gk::Rect rect;
    if (CellRect(*cell, rect) && rect.Contains(p)) return hero;
    // A hero whose cell was missed, or has no box, stays a candidate for the picture test below.
    standing.push_back(hero);
  }
  if (picked != nullptr) {
    // A hero that stands on no cell is not chosen through its collider.
    if (auto* hero = picked->GetComponent<HeroesController>(); hero != nullptr && hero->gridCell) return hero;
    // Something drawn over the hero's picture that answers a touch of its own keeps it.
    if (picked->CompareTag("Enemy") || picked->CompareTag("Anvil") || picked->CompareTag("Storm")) return nullptr;
  }
  // Then the picture the hero draws; where two overlap, the one whose feet are nearer.
  HeroesController* best = nullptr;
  float bestDistance = 0;
  for (HeroesController* hero : standing) {
    if (!InPicture(*hero, p)) continue;
    const gk::Vector3 at = hero->transform().position();
    // Squared distances are enough to compare. On a tie the hero found first in listGridCell
    // stays.
    const float d = (at.x - p.x) * (at.x - p.x) + (at.y - p.y) * (at.y - p.y);
    if (best == nullptr || d < bestDistance) {
      best = hero;
      bestDistance = d;
    }
  }
  return best;
}

// Decides by priority: hero, anvil, storm base, then the field. The first three return early, so
// the grid logic below sees just the touches they left.
void UIGamePlayController::On_TouchStart(const gk::TouchStart& gesture) {
  // Widgets take their own touches; the battlefield only hears the rest.
  if (gesture.overUI) return;
  gk::GameObject* picked = gesture.collider;
  HeroesController* hero = HeroAtTouch(gesture.worldPosition.xy(), picked);
  if (hero != nullptr) {
    Click();
    hero->CheckSkill();
    CheckUpgradeHero(hero);
    HideStorm();
    HideInformation();
    return;
  }
  if (picked != nullptr && picked->CompareTag("Anvil")) {
    Click();
    CheckUpgradePower(picked->transform().position());
    HideStorm();
    HideInformation();
    HideUpgrade();
    return;
  }
  if (picked != nullptr && picked->CompareTag("Storm")) {
    Click();
    ShowStorm();
    HideInformation();
    return;
  }
  Click();
  HideUpgrade();
  HideStorm();
  HideInformation();
  // With the grid closed, a tap only opens it, even when it hits a cell or an enemy; acting on
  // either takes another tap.
  if (!isActiveGrid) {
    ShowGrid();
    HidePowerUpgrade();
    return;
  }
  SetShown(heroesPrepare, false);
  if (picked == nullptr) {
    DisableUI();
    HidePowerUpgrade();
    return;
  }
  if (GridCell* cell = picked->GetComponent<GridCell>()) {
    // In hammer mode the cell receives the chosen object instead of the normal cell check. An
    // unknown skill id uses up the tap without effect.
    if (isHammer) {
      switch (idSkillHammer) {
        case 0: SpawnAnvil(cell); break;
        case 1: SpawnBaseGun(cell); break;
        case 2: SpawnHeater(cell); break;
        default: break;
      }
      return;
    }
    CheckGridCell(cell);
    HidePowerUpgrade();
    return;
  }
  if (picked->CompareTag("Enemy")) {
    // Before the waves start an enemy cannot be marked, so the tap closes the build interface as a
    // tap beside the grid would.
    if (GameManager::isStartGame) {
      Click();
      generalTarget = picked;
      SetParentTargetGeneral();
      HidePowerUpgrade();
      HideStorm();
      HideInformation();
    } else {
      DisableUI();
      HidePowerUpgrade();
    }
  }
}

// [SECTION] Listeners

namespace {

using BusHandler = void (UIGamePlayController::*)(const EventParam&);
// The battle's bus listeners, registered in this order while the controller is enabled.
const std::pair<const char*, BusHandler> kBusListeners[] = {
    {"SpawnWaterPirate", &UIGamePlayController::SpawnWaterPirate},
    {"MinusHeart", &UIGamePlayController::MinusHeart},
    {"SpawnHeroTemple", &UIGamePlayController::SpawnHeroTemple},
    {"CoinFly", &UIGamePlayController::OnCoinFly},
    {"StormBase", &UIGamePlayController::GanStormBase},
    {"InfuseGodWater", &UIGamePlayController::InfuseGodWater},
    {"SpawnTreeBaby", &UIGamePlayController::SpawnTreeBaby},
};

}  // namespace

// The listener holds a handle instead of this, and also checks that the controller is enabled, so
// a late call cannot reach a dead or disabled one.
void UIGamePlayController::OnEnable() {
  gk::Ref<UIGamePlayController> self(this);
  touchListener_ = gk::Input::AddTouchStartListener([self](const gk::TouchStart& g) {
    if (UIGamePlayController* c = self.Get(); c != nullptr && c->isActiveAndEnabled()) c->On_TouchStart(g);
  });
  for (const auto& [key, handler] : kBusListeners) EventManager::RegisterListener(key, this, handler);
}

// Walks the same table as OnEnable, so a listener added there is removed here without further
// edits. Zeroing the id drops the handle that was just given back.
void UIGamePlayController::OnDisable() {
  gk::Input::RemoveTouchStartListener(touchListener_);
  touchListener_ = 0;
  for (const auto& [key, handler] : kBusListeners) EventManager::RemoveListener(key, this, handler);
}

void UIGamePlayController::OnCoinFly(const EventParam& param) {
  int coins = param.data2.ToInt();
  // Coins are credited before the place is looked at, so income is not lost when the event names
  // none. The label shows the full amount even if part of it went to a debt.
  CheckGold(coins);
  gk::Transform* from = param.data.transform();
  if (from == nullptr) {
    gk::LogWarning("Battle: \"CoinFly\" without the place where the coins appear");
  } else if (!coinFly.empty()) {
    if (gk::GameObject* label = gk::Instantiate(coinFly, from->position())) {
      if (CoinDrop* drop = label->GetComponent<CoinDrop>()) drop->SetCoinAndFly(coins);
      // The world position is kept so that the label stays where the coins appeared. Keeping the
      // world pose under a canvas scaled to 0.01 would leave a local scale of 100, hence the reset
      // to 1 afterwards.
      label->transform().SetParent(TransformOf(pointCanvasDialog), true);
      label->transform().localScale = {1, 1, 1};
    }
  }
  EventManager::TriggerEvent(EventKeys::kChangeCoin);
}

// Remembers the sender for ShowStorm and HideStorm; a later event replaces it.
void UIGamePlayController::GanStormBase(const EventParam& param) { stormBase = param.data.As<StormBase>(); }
