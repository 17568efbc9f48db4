/*
 * Runs the world map from the map buttons down to the chosen stage. A map button creates a
 * WindowStage, whose SpawnMap loads the map and hands the window to its stage buttons; a stage
 * button then stores its id in GameManager::stage and asks that window for the stage panel.
 * Difficulty is shared through GameManager::key_modeStage, so it has to be written before stages,
 * tabs or chests are refreshed. Energy is settled once when the window starts, then advanced by a
 * repeating one-second tick until it is full or the window closes.
 */
#include "menu/worldmap/WorldMap.h"

#include "menu/stagepanel/InfoStageController.h"
#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialSteps.h"
#include "menu/worldmap/EnergyRules.h"
#include "menu/worldmap/WorldMapPaths.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/scenes/StateScenes.h"
#include "state/sound/AudioController.h"

void WorldMapClick() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

namespace {

// A stage outside the list counts as having no stars, so a list shorter than the stage count reads
// as "not cleared" instead of being indexed past its end.
int StarsOf(const std::vector<int>& stars, int stage) {
  return stage >= 0 && stage < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(stage)] : 0;
}

void PlaceUnder(gk::GameObject* go, gk::Transform* parent, gk::Vector3 scale) {
  go->transform().SetParent(parent, false);
  go->transform().localScale = scale;
  go->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = go->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

// [SECTION] The world map

void SelectMapController::Start() {
  gk::Time::timeScale = 1;
  // Progress 25 gives map 2, so buttons 0 to 2 are shown. Progress 84 gives 7: all seven buttons
  // show, and the arrow is hidden because no button has that index.
  idMap = GameManager::key_stage / WorldMapPaths::kStagesPerMap;
  for (size_t i = 0; i < allMap.size(); ++i) Show(allMap[i], static_cast<int>(i) <= idMap);
  if (gk::GameObject* arrow = arrowMap.Get()) {
    const bool onMap = idMap >= 0 && idMap < static_cast<int>(allMap.size()) && allMap[static_cast<size_t>(idMap)].Get() != nullptr;
    arrow->SetActive(onMap);
    if (onMap) arrow->transform().SetPosition(allMap[static_cast<size_t>(idMap)]->transform().position());
  }
  // Back from the hero screens the tutorial points at the first map; once past it the map the win
  // screen asked for reopens.
  const int stage = TutorialSteps::ReadStage();
  if (stage == 10) TutorialMap1();
  if (stage > 10) CheckClickMap();
}

void SelectMapController::TutorialMap1() {
  ShowTutorial(allMap.empty() ? nullptr : allMap[0].Get());
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("right", 1);
}

// When PointOnce returns null, the previous tutorialCon is kept, so TutorialMap1 can still set the
// text on a pointer that already stands.
void SelectMapController::ShowTutorial(gk::GameObject* target) {
  if (TutorialController* con = TutorialController::PointOnce(tu, PointMid(), target, TutorialController::Form::Listener, 1,
                                                              [this](TutorialController& c) { c.SelectMapTut(this); }))
    tutorialCon = con;
}

// indexStage holds a map number here, with -1 for no request. It is cleared before the map opens,
// so the request is used once and a later Start does not open the same map again.
void SelectMapController::CheckClickMap() {
  if (GameManager::indexStage == -1) return;
  const int map = GameManager::indexStage;
  GameManager::indexStage = -1;
  OnclickMap(map);
}

gk::Transform* SelectMapController::PointMid() const {
  gk::GameObject* go = pointMid.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

// Searches the children of pointMid, which is where Setchild puts the window. A window that is
// being destroyed is passed over, so a map can be opened again right after the old window was
// closed.
WindowStage* SelectMapController::OpenWindow() const {
  gk::Transform* point = PointMid();
  if (point == nullptr) return nullptr;
  for (int i = 0; i < point->childCount(); ++i) {
    gk::GameObject* go = point->GetChild(i)->gameObject();
    if (go->IsDestroying()) continue;
    if (auto* w = go->GetComponent<WindowStage>()) return w;
  }
  return nullptr;
}

void SelectMapController::OnclickMap(int map) {
  // Map numbers outside 0 to 6 have no template, so they end in a notice before anything is
  // created.
  if (map < 0 || map >= WorldMapPaths::kMaps) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_NextVersion"), PointMid());
    return;
  }
  if (OpenWindow() != nullptr) return;  // a double or queued tap
  gk::GameObject* go = gk::Instantiate(WorldMapPaths::kWindowStage);
  if (go == nullptr) return;  // logged
  // SpawnMap gets the anchor as an argument because the window is not yet a child of pointMid;
  // Setchild attaches it afterwards.
  if (auto* window = go->GetComponent<WindowStage>()) window->SpawnMap(map, this, PointMid());
  Setchild(go);
}

void SelectMapController::Setchild(gk::GameObject* window) {
  PlaceUnder(window, PointMid(), {GameManager::aspectRatio, 1, 1});
}

void SelectMapController::OnclickBackMap() {
  WorldMapClick();
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}

// [SECTION] Stage buttons

void StageController::Start() {
  // A button set by the builder is kept; otherwise the one on the same object is used. Without
  // one, Locked() reports the stage as locked.
  if (btn.Get() == nullptr) btn = GetComponent<gk::Button>();
  SetStage();
}

void StageController::Lock() {
  Show(Stars, false);
  if (gk::Button* b = btn.Get()) b->interactable = false;
  if (gk::Image* img = ImgStage.Get()) img->material = gk::Material::Grey();
}

bool StageController::Locked() const {
  const gk::Button* b = btn.Get();
  return b == nullptr || !b->interactable;
}

// Easy opens stages up to and including key_stage: progress 5 opens ids 0 to 5. Hard also needs
// three Easy stars on the same stage, so key_star is read here even in Hard mode.
void StageController::SetStage() {
  keyStage = GameManager::key_stage;
  const bool hard = GameManager::key_modeStage == 1;
  const bool open = GameManager::key_stage >= idStage && (!hard || StarsOf(GameManager::key_star, idStage) > 2);
  if (!open) {
    Lock();
  } else {
    if (hard) checkStarsHard();
    else checkStars();
    // The same buttons serve both difficulties, so an open stage must undo what an earlier Lock()
    // did: the disabled button and the grey material.
    if (gk::Button* b = btn.Get()) b->interactable = true;
    if (gk::Image* img = ImgStage.Get()) img->material = nullptr;
  }
  SetSpriteStage();
}

// The picture number is 0 for a plain stage or 2 for a boss, plus 1 once it has stars in the
// current difficulty. Stage id 5 is a boss, since 6 divides by 3, so it shows 2 and later 3. The
// bonus mark appears on Easy stages without stars, locked ones included.
void StageController::SetSpriteStage() {
  const bool boss = IsBoss(idStage);
  int picture;
  if (GameManager::key_modeStage == 1) {
    ShowAndHideBonus(0);
    picture = StarsOf(GameManager::key_starHard, idStage) != 0 ? (boss ? 3 : 1) : (boss ? 2 : 0);
  } else if (StarsOf(GameManager::key_star, idStage) != 0) {
    ShowAndHideBonus(0);
    picture = boss ? 3 : 1;
  } else {
    ShowAndHideBonus(1);
    picture = boss ? 2 : 0;
  }
  if (gk::Image* img = ImgStage.Get()) {
    img->SetSprite(WorldMapPaths::kStagePrefix + std::to_string(picture));
    img->SetNativeSize();
  }
}

void StageController::ShowAndHideBonus(int show) { Show(bonus, show == 1); }

// Lights the first `count` stars and empties the others, so a count of 2 leaves the third empty.
// All three are rewritten because the count can drop when the difficulty changes.
void StageController::ShowStars(int count) {
  Show(Stars, true);
  for (size_t i = 0; i < starStages.size(); ++i)
    if (gk::Image* star = starStages[i].Get())
      star->SetSprite(static_cast<int>(i) < count ? WorldMapPaths::kStarOn : WorldMapPaths::kStarOff);
}

void StageController::checkStars() { ShowStars(StarsOf(GameManager::key_star, idStage)); }
void StageController::checkStarsHard() { ShowStars(StarsOf(GameManager::key_starHard, idStage)); }

void StageController::OnclickMySelf() {
  WorldMapClick();
  // This method can also be reached through the TutorialStageButton interface, past the button's
  // own interactable flag, so the lock is checked here again.
  if (Locked()) return;
  // The panel is not passed a stage, so the choice is stored before the window is asked to show
  // it.
  GameManager::stage = idStage;
  if (WindowStage* w = windowStage.Get()) w->ShowInfoStage();
}

void StageController::BtnComeBack() {
  if (MapController* map = mapCon.Get()) map->BtnComeBack(&transform());
}

// [SECTION] One map's stage buttons

void MapController::Start() {
  if (TutorialSteps::ReadStage() == 10) TutorialStage();
}

void MapController::TutorialStage() {
  // With no progress the pointer goes to the first stage of the map, otherwise to the second.
  const size_t index = GameManager::key_stage != 0 ? 1 : 0;
  ShowTutorial(index < allStage.size() ? allStage[index].Get() : nullptr);
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("right", 2);
}

void MapController::ShowTutorial(StageController* target) {
  gk::GameObject* anchor = pointMid.Get();
  // The pointer is placed under the anchor received in SetWindowStage, or under the map's own
  // parent if there is none. A missing target is passed on as null.
  if (TutorialController* con = TutorialController::PointOnce(
          tu, anchor != nullptr ? &anchor->transform() : transform().parent(), target != nullptr ? target->gameObject() : nullptr,
          TutorialController::Form::Listener, 2, [target](TutorialController& c) { c.StageTut(target); }))
    tutorialCon = con;
}

void MapController::BtnComeBack(gk::Transform* stage) {
  TutorialController::ComeBack(stage != nullptr ? stage->gameObject() : nullptr, gameObject());
}

// Must run before a stage is pressed: without a window, OnclickMySelf would store the stage but
// open no panel.
void MapController::SetWindowStage(WindowStage* window, gk::Transform* anchor) {
  pointMid = anchor != nullptr ? anchor->gameObject() : nullptr;
  for (auto& stage : allStage)
    if (StageController* s = stage.Get()) s->SetParam(window);
}

void MapController::SetAllStage() {
  for (auto& stage : allStage)
    if (StageController* s = stage.Get()) s->SetStage();
}

// [SECTION] The stage window

gk::Transform* WindowStage::PointParent() const {
  gk::GameObject* go = pointParent.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

void WindowStage::Toast(const char* term) const { GameManager::ShowNotification(gk::Localization::Get(term), PointParent()); }

// Prepares the window before it is used. Without a star chest record the map still opens, but
// SetBonus leaves the chests dim and untappable.
void WindowStage::SpawnMap(int map, SelectMapController*, gk::Transform* anchor) {
  idMap = map;
  _rewardStar = DataController::GetRewardStarByID(map);
  if (_rewardStar == nullptr) gk::LogError("World map: map " + std::to_string(map) + " has no star chest record; chests closed");
  // Each opened window begins in Easy. The reset comes before the map is created, so its stage
  // buttons and the first SetBonus read the right difficulty.
  GameManager::key_modeStage = 0;
  pointParent = anchor != nullptr ? anchor->gameObject() : nullptr;
  gk::GameObject* holder = pointMap.Get();
  gk::GameObject* go = gk::Instantiate(WorldMapPaths::MapPath(map), holder != nullptr ? &holder->transform() : nullptr);
  if (go != nullptr) {
    mapCon = go->GetComponent<MapController>();
    if (MapController* m = mapCon.Get()) m->SetWindowStage(this, anchor);
    PlaceUnder(go, holder != nullptr ? &holder->transform() : nullptr, {1, 1, 1});
  }
  SetBonus();
}

void WindowStage::Start() {
  SetBtn();
  // SetDay works out maxEnergy, so it has to come before SetText prints the energy as
  // "current/maximum".
  SetDay();
  SetTextLimitEnergy();
  SetText();
}

void WindowStage::SetText() {
  if (gk::Text* t = textRaidTicket.Get()) t->text = std::to_string(GameManager::totalTicketRaid);
  if (gk::Text* t = textGem.Get()) t->text = std::to_string(GameManager::totalGem);
  if (gk::Text* t = textEnergy.Get()) t->text = std::to_string(GameManager::totalEnergy) + "/" + std::to_string(maxEnergy);
}

void WindowStage::SetBtn() {
  for (size_t i = 0; i < btnOn.size(); ++i) {
    const bool on = static_cast<int>(i) == GameManager::key_modeStage;
    Show(btnOn[i], on);
    Show(btnOFF[i], !on);
  }
}

void WindowStage::HideCountdown() {
  if (gk::Text* t = textCooldownEnergy.Get()) t->gameObject()->SetActive(false);
}

// Settles the time away and decides whether the countdown runs. Maximum and period are read from
// the player's records first, because CatchUp needs both.
void WindowStage::SetDay() {
  maxEnergy = EnergyRules::MaxEnergyOfPlayer();
  maxTimeCD = EnergyRules::PeriodOfPlayer();
  EnergyCatchUp r = EnergyRules::CatchUp(GameManager::totalEnergy, maxEnergy, maxTimeCD,
                                         GameManager::saveTimeCooldownEnergy, gk::TrustedClock::Now());
  // Energy and stamp are written back together. If the old stamp stayed, the next opening would
  // credit the same time a second time.
  CurrencyManager::Set(GameManager::totalEnergy, r.energy);
  GameManager::saveTimeCooldownEnergy = r.stamp;
  timeCD = r.timeCD;
  if (r.runTick) RunTimeInvokeShop();
  else HideCountdown();
}

void WindowStage::SetTextLimitEnergy() {
  if (gk::Text* t = textLimitEnergy.Get()) t->text = "Limit: " + std::to_string(GameManager::limitBuyEnergy);
}

void WindowStage::RunTimeInvokeShop() {
  // Any running repetition is stopped first, since two of them would count down twice as fast. The
  // zero delay then fills the countdown text without a second's wait.
  CancelInvoke(kTick);
  if (gk::Text* t = textCooldownEnergy.Get()) t->gameObject()->SetActive(true);
  InvokeRepeating(kTick, 0, 1, [this] { RunTimeSingle(); });
}

// One second of regeneration. With timeCD at 1 it drops to 0, a point is added and the countdown
// restarts from the full period, which shows as " 6:00" for 360 seconds.
void WindowStage::RunTimeSingle() {
  timeCD -= 1;
  if (timeCD <= 0) {
    // A point lands; the repetition goes on at the same pace while energy is still below the maximum.
    timeCD = static_cast<float>(maxTimeCD);
    CurrencyManager::Add(GameManager::totalEnergy, 1);
    if (GameManager::totalEnergy >= maxEnergy) {
      CurrencyManager::Set(GameManager::totalEnergy, maxEnergy);
      // At the maximum the repetition ends and the countdown disappears; nothing more is added
      // while the energy is full.
      CancelInvoke(kTick);
      HideCountdown();
    }
    // The stamp marks when the point landed. If the window closes partway to the next one, CatchUp
    // counts those seconds from here.
    GameManager::saveTimeCooldownEnergy = gk::TrustedClock::Now().ToBinaryText();
  }
  SetTextTimeItem();
}

void WindowStage::SetTextTimeItem() {
  if (gk::Text* t = textCooldownEnergy.Get()) t->text = EnergyRules::CountdownText(timeCD);
}

void WindowStage::OnclickMode(int mode) {
  WorldMapClick();
  if (mode > 1 || mode < 0) {
    Toast("Notification/Notifice_NextVersion");
    return;
  }
  // The mode is stored first because the three refreshes below all read it from GameManager.
  GameManager::key_modeStage = mode;
  if (MapController* m = mapCon.Get()) m->SetAllStage();
  SetBtn();
  SetBonus();
}

void WindowStage::OnclickAddEnergy() {
  WorldMapClick();
  Show(infoBuyEnergy, true);
}

void WindowStage::OnclickCloseBuyEnergy() {
  WorldMapClick();
  Show(infoBuyEnergy, false);
}

// Turns are checked before gems, so a player without turns left gets that message and checkGem is
// not called.
void WindowStage::OnclickOKBuyEnergy() {
  WorldMapClick();
  if (GameManager::limitBuyEnergy <= 0) {
    Toast("Notification/Notifice_DontHaveTurn");
    return;
  }
  if (!CurrencyManager::checkGem(EnergyRules::kBuyPrice)) {
    Toast("Notification/Notifice_DontHaveGem");
    return;
  }
  CurrencyManager::Add(GameManager::totalEnergy, EnergyRules::kBuyAmount);
  CurrencyManager::Spend(GameManager::limitBuyEnergy, 1);  // checked above
  // A purchase may pass the maximum: 40 of 60 becomes 90 and is not cut back. Regeneration then
  // stops and the stamp restarts. From 5 the result is 55, still below the maximum, so the tick
  // carries on with its current countdown.
  if (GameManager::totalEnergy >= maxEnergy) {
    CancelInvoke(kTick);
    HideCountdown();
    GameManager::saveTimeCooldownEnergy = gk::TrustedClock::Now().ToBinaryText();
  }
  SetTextLimitEnergy();
  Show(infoBuyEnergy, false);
}

// Rebuilds the chest row for the current map and difficulty. Map 1 adds up the stars of stage ids
// 12 to 23, and 36 is the most that twelve stages of three stars can give. Flags missing from a
// short record stay 0, meaning not opened.
void WindowStage::SetBonus() {
  numberStars = 0;
  const bool hard = GameManager::key_modeStage == 1;
  bonusStarsArray = {0, 0, 0};
  if (RewardStar* r = _rewardStar.get()) {
    const std::vector<int>& flags = hard ? r->bonusHard : r->bonusEasy;
    for (size_t i = 0; i < bonusStarsArray.size() && i < flags.size(); ++i) bonusStarsArray[i] = flags[i];
  }
  const std::vector<int>& stars = hard ? GameManager::key_starHard : GameManager::key_star;
  for (int s = idMap * WorldMapPaths::kStagesPerMap; s < (idMap + 1) * WorldMapPaths::kStagesPerMap; ++s)
    numberStars += StarsOf(stars, s);
  for (size_t i = 0; i < bonusStars.size(); ++i) {
    gk::Image* chest = bonusStars[i].Get();
    bool glow = false;
    if (chest != nullptr) {
      // An opened chest is grey and takes no taps. An unopened one is white, glowing and tappable
      // once the stars suffice; until then it is dimmed and ignores taps.
      if (bonusStarsArray[i] != 0) {
        chest->material = gk::Material::Grey();
        chest->raycastTarget = false;
      } else {
        chest->material = nullptr;
        const bool ready = _rewardStar != nullptr && numberStars >= maxBonusStars[i];
        chest->color = ready ? gk::Color(1, 1, 1, 1) : gk::Color(0.75f, 0.75f, 0.75f, 1);
        chest->raycastTarget = ready;
        glow = ready;
      }
    }
    Show(lightBonus[i], glow);
  }
  if (gk::Image* bar = clipBonusStars.Get()) bar->fillAmount = static_cast<float>(numberStars) / 36.0f;
}

void WindowStage::OnclickCollectRewardStar(int chest) {
  if (chest < 0 || chest > 2 || _rewardStar == nullptr) return;
  const int mode = GameManager::key_modeStage;
  if (mode != 0 && mode != 1) return;
  // Stars and flags are recounted here, so the test below uses the difficulty selected now and not
  // the values of an earlier refresh.
  SetBonus();
  // The chest's own guard: opened once, and only with the stars it asks for.
  const size_t c = static_cast<size_t>(chest);
  if (bonusStarsArray[c] != 0 || numberStars < maxBonusStars[c]) return;
  std::vector<int>& flags = mode == 1 ? _rewardStar->bonusHard : _rewardStar->bonusEasy;
  // SetBonus accepts a short list, but writing the flag needs an element for the chest, so the
  // list is extended with unopened entries.
  if (flags.size() < 3) flags.resize(3, 0);
  // Marked as opened before anything is paid, so a repeated call stops at the guard above. Chest 1
  // in Hard then pays 300 gems from kChestReward.
  flags[c] = 1;
  const int amount = kChestReward[c][static_cast<size_t>(mode)];
  if (chest == 0) CurrencyManager::AddCoin(amount);
  else if (chest == 1) CurrencyManager::AddGem(amount);
  else CurrencyManager::Add(GameManager::totalSoulStone, amount);
  ShowReward(chest, 0, 0, amount);
  SetBonus();
}

void WindowStage::ShowReward(int type, int typeBonus, int typeInBonus, int numberBonus) {
  GameManager::ShowNotificationBonus(type, typeBonus, typeInBonus, numberBonus, PointParent());
}

void WindowStage::ShowInfoStage() {
  InfoStageController* info = infoStage.Get();
  if (info == nullptr) return;
  info->gameObject()->SetActive(true);
  info->SetInfoStage(PointParent());
}

void WindowStage::OnclickClose() {
  WorldMapClick();
  // The tick stops with the window. The stamp stays in GameManager, so the next opened window
  // credits the time from there.
  CancelInvoke(kTick);
  gk::Destroy(gameObject());
}
