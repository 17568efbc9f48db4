/*
 * Fills the stage panel from the save data in GameManager and runs its buttons. SetInfoStage has
 * to come first: it copies the chosen stage into crrStage, and the setters it calls derive the
 * title, energy cost, stars, rewards and enemies from that copy and the current mode. A battle or
 * a raid then checks its conditions, pays through Spend and writes crrStage back to
 * GameManager::stage before handing over to the next scene or the result screen. The ticket
 * purchase keeps its own count and price, apart from the stage.
 */
#include "menu/stagepanel/InfoStageController.h"

#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialSteps.h"
#include "menu/worldmap/EnergyRules.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMapPaths.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/scenes/StateScenes.h"

namespace {
// Bounds-checked read for the saved lists and stage tables, which may be shorter than the stage
// count. A negative or too large index gives the fallback, so a stage without an entry reads as 0
// unless the caller asks for another value.
int At(const std::vector<int>& v, int i, int fallback = 0) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : fallback;
}
void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

bool InfoStageController::ValidStage(int stage) { return stage >= 0 && stage < WorldMapPaths::kStages; }

// modeName is the tail of a localization key, not display text: "Hard" looks up
// UIText/SelectMap_Hard. An entry of textMode therefore has to match an existing term.
std::string InfoStageController::StageTitle(int stage, const std::string& modeName) {
  return gk::Localization::Get("UIText/SelectMap_Stage") + " " + StageMaps::Label(stage) + " (" + gk::Localization::Get("UIText/SelectMap_" + modeName) + ")";
}

// Folds every value except 1 into 0, so the result can index energyCondition and textMode without
// a range check.
int InfoStageController::Mode() const { return GameManager::key_modeStage == 1 ? 1 : 0; }

// Easy and hard keep separate star lists. A stage with three stars in one mode can still have none
// in the other, which changes both the raid button and the rewards shown.
int InfoStageController::StarsHere() const {
  return At(Mode() == 1 ? GameManager::key_starHard : GameManager::key_star, crrStage);
}

// Asks the stage window first and falls back to the player's rule, so the panel also works without
// a window.
int InfoStageController::MaxEnergy() const {
  const WindowStage* w = windowStage.Get();
  return w != nullptr ? w->GetMaxEnergy() : EnergyRules::MaxEnergyOfPlayer();
}

gk::Transform* InfoStageController::PointParent() const {
  gk::GameObject* go = pointParent.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

void InfoStageController::Toast(const char* term) { GameManager::ShowNotification(gk::Localization::Get(term), PointParent()); }
void InfoStageController::NotificationEnergy() { Toast("Notification/Notifice_DontHaveEnergy"); }
void InfoStageController::NotificationTurn() { Toast("Notification/Notifice_DontHaveTurn"); }
void InfoStageController::NotificationTicket() { Toast("Notification/Notifice_DontHaveTicket"); }

// The anchor becomes the parent of toasts, the tutorial pointer and the raid result. A stage out
// of range is logged but the setters still run: the title goes empty, and the raid button and the
// enemy slots are hidden instead of keeping the previous stage's content.
void InfoStageController::SetInfoStage(gk::Transform* anchor) {
  pointParent = anchor != nullptr ? anchor->gameObject() : nullptr;
  crrStage = GameManager::stage;
  if (!ValidStage(crrStage)) gk::LogError("Stage panel: stage " + std::to_string(crrStage) + " is outside 0..83");
  SetButtonRaid();
  SetTextStage();
  SetStar();
  SetBonus();
  SetEnemiesStage();
  ProgressTutorial();
}

void InfoStageController::ProgressTutorial() {
  if (TutorialSteps::ReadStage() == 10) TutorialBattle();
}

// ShowTutorial comes first because it stores the controller that the text is then set on.
void InfoStageController::TutorialBattle() {
  ShowTutorial(btnBattle.Get());
  if (TutorialController* con = tutorialCon.Get()) con->SettextMain("up", 3);
}

void InfoStageController::ShowTutorial(gk::GameObject* target) {
  // tutorialCon is replaced only when PointOnce returns a controller; on null the earlier
  // reference stays.
  if (TutorialController* con = TutorialController::PointOnce(tu, PointParent(), target, TutorialController::Form::Listener, 3,
                                                              [this](TutorialController& c) { c.InfoStageTut(this); }))
    tutorialCon = con;
}

void InfoStageController::SetButtonRaid() { Show(btnRaid, ValidStage(crrStage) && StarsHere() == 3); }

void InfoStageController::SetTextStage() {
  const int mode = Mode();
  // Battle and raid both compare against and pay this stored cost, so it has to be set before
  // either button is used. With the default table, mode 0 costs 3 and mode 1 costs 5.
  numberEnergyCondition = energyCondition[static_cast<size_t>(mode)];
  if (gk::Text* t = textStage.Get()) t->text = ValidStage(crrStage) ? StageTitle(crrStage, textMode[static_cast<size_t>(mode)]) : "";
  if (gk::Text* t = textEnergyCondition.Get()) t->text = std::to_string(numberEnergyCondition);
}

void InfoStageController::SetStar() {
  const int stars = StarsHere();
  // Star i is lit when i is below the count: with 2 stars, images 0 and 1 are on and image 2 is
  // off.
  for (size_t i = 0; i < starStages.size(); ++i)
    if (gk::Image* s = starStages[i].Get())
      s->SetSprite(static_cast<int>(i) < stars ? WorldMapPaths::kStarOn : WorldMapPaths::kStarOff);
}

void InfoStageController::SetBonus() {
  const bool valid = ValidStage(crrStage);
  // Zero stars in the current mode counts as not cleared yet, and the first-clear rewards are
  // shown only then.
  const bool firstClear = StarsHere() == 0;
  if (Mode() == 1) {
    if (gk::Text* t = textNumberOpen.Get())
      t->text = gk::Localization::Get("UIText/Button_Turn") + ": " + std::to_string(At(GameManager::key_OpenHard, crrStage)) + " / 2";
    Show(bonusGem, firstClear);
    Show(bonusTalent, firstClear);
    Show(bonusBookSkill, firstClear);
    // Hard mode picks the material by blocks of twelve stages: stages 0 to 11 use picture 0, and
    // stage 25 uses 25 / 12 = 2.
    if (gk::Image* img = imgMaterial.Get())
      img->SetSprite(WorldMapPaths::kMaterialLevelUpPrefix + std::to_string(crrStage / 12));
  } else {
    if (gk::Text* t = textNumberOpen.Get()) t->text.clear();
    Show(bonusGem, firstClear);
    Show(bonusTalent, false);
    Show(bonusBookSkill, firstClear);
    // The fallback is -1 because 0 is a real material id; a stage without an entry hides the icon
    // instead of showing material 0.
    const int material = At(GameManager::idBonusMaterial, crrStage, -1);
    if (gk::Image* img = imgMaterial.Get()) {
      img->gameObject()->SetActive(material >= 0);
      if (material >= 0) img->SetSprite(WorldMapPaths::kMaterialClassPrefix + std::to_string(material));
    }
  }
  const int kind = valid ? At(GameManager::idBonusPieceEquipment, crrStage, -1) : -1;
  // The kind indexes the name table, so both ends are checked before the sprite path is built. A
  // kind without a name hides the icon.
  const bool named = kind >= 0 && kind < static_cast<int>(GameManager::NameGodItemFollowId.size());
  if (gk::Image* img = imgPieceEquipment.Get()) {
    img->gameObject()->SetActive(named);
    if (named) img->SetSprite(WorldMapPaths::kItemIconPrefix + GameManager::NameGodItemFollowId[static_cast<size_t>(kind)]);
  }
}

// Fills the slots from the left. Slots advance only on a usable id, so a bad one leaves no gap:
// ids 4, -1, 7 put enemy 4 in slot 0 and enemy 7 in slot 1. Ids beyond the last slot are dropped.
void InfoStageController::SetEnemiesStage() {
  std::vector<int> ids;
  if (ValidStage(crrStage)) {
    const auto& table = DataGamePlay::DataMonsterStage;
    if (crrStage < static_cast<int>(table.size())) ids = table[static_cast<size_t>(crrStage)];
    else gk::LogError("Stage panel: no enemy row for stage " + std::to_string(crrStage));
  }
  size_t slot = 0;
  for (int id : ids) {
    if (id < 0 || id >= static_cast<int>(GameManager::nameMonster.size())) {
      gk::LogError("Stage panel: enemy id " + std::to_string(id) + " of stage " + std::to_string(crrStage) + " has no name");
      continue;
    }
    if (slot >= allEnemies.size()) break;
    Show(allEnemies[slot], true);
    if (slot < imgEnemies.size())
      if (gk::Image* img = imgEnemies[slot].Get())
        img->SetSprite(WorldMapPaths::kEnemyIconPrefix + GameManager::nameMonster[static_cast<size_t>(id)]);
    ++slot;
  }
  // Hides the slots this stage does not fill, which may still show enemies of the stage opened
  // before.
  for (; slot < allEnemies.size(); ++slot) Show(allEnemies[slot], false);
}

// The restamp has to come before the deduction, because it judges the spend from the total as it
// was beforehand. When it says so, the energy cooldown restarts from the current trusted time.
void InfoStageController::Spend() {
  if (EnergyRules::RestampOnSpend(GameManager::totalEnergy, numberEnergyCondition, MaxEnergy()))
    GameManager::saveTimeCooldownEnergy = gk::TrustedClock::Now().ToBinaryText();
  CurrencyManager::Spend(GameManager::totalEnergy, numberEnergyCondition);  // the callers checked it
}

void InfoStageController::OnclickBattle() {
  if (battleStarted_) return;  // the scene is already on its way out
  WorldMapClick();
  if (!ValidStage(crrStage)) {
    gk::LogError("Stage panel: no battle for stage " + std::to_string(crrStage));
    return;
  }
  if (GameManager::totalEnergy < numberEnergyCondition) {
    NotificationEnergy();
    return;
  }
  // Only hard mode is limited by turns. The count is checked here but not lowered, unlike in
  // OnclickRaid, which takes one itself.
  if (Mode() == 1 && At(GameManager::key_OpenHard, crrStage) <= 0) {
    NotificationTurn();
    return;
  }
  OpenGamePlay();
}

void InfoStageController::OpenGamePlay() {
  // Set before paying, so a second tap queued while the scene loads returns at the top of
  // OnclickBattle and costs no energy. Nothing in this class clears it again.
  battleStarted_ = true;
  Spend();
  GameManager::stage = crrStage;
  GameManager::indexLoading = 2;
  gk::SceneManager::LoadScene(StateScenes::kLoading);
}

void InfoStageController::OnclickRaid() {
  // A result that is already being destroyed may still resolve, so it is excluded; otherwise it
  // would block the next raid.
  if (raidResult_.Get() != nullptr && !raidResult_->IsDestroying()) return;  // the result is still open
  if (!ValidStage(crrStage) || StarsHere() != 3) return;
  if (GameManager::totalTicketRaid <= 0) {
    NotificationTicket();
    return;
  }
  if (GameManager::totalEnergy < numberEnergyCondition) {
    NotificationEnergy();
    return;
  }
  if (Mode() == 1) {
    if (At(GameManager::key_OpenHard, crrStage) <= 0) {
      NotificationTurn();
      return;
    }
    // The turn is taken after the ticket, energy and turn checks have passed, so a refused raid
    // costs nothing.
    CurrencyManager::AddAt(GameManager::key_OpenHard, crrStage, -1);
  }
  WinRaid();
}

// Expects the checks of OnclickRaid to have passed; it pays one ticket and the stage's energy
// without testing them again.
void InfoStageController::WinRaid() {
  CurrencyManager::Spend(GameManager::totalTicketRaid, 1);
  Spend();
  // The result screen lives with the battle, which this folder does not see: it computes and pays
  // the raid of GameManager::stage, set to this stage before it is built.
  GameManager::stage = crrStage;
  gk::GameObject* go = gk::Instantiate(WorldMapPaths::kWinRaid, PointParent());
  if (go == nullptr) return;  // logged by Instantiate
  // This reference is what makes OnclickRaid ignore further taps while the result is open.
  raidResult_ = go;
  go->transform().localScale = {1, 1, 1};
  if (auto* rt = go->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void InfoStageController::OnclickClose() {
  WorldMapClick();
  gameObject()->SetActive(false);
}

void InfoStageController::OnclickAdd() {
  WorldMapClick();
  Show(InfoBuyRaidTicket, true);
  SetInfoBuyRaidTicket();
}

void InfoStageController::SetInfoBuyRaidTicket() {
  numberRaidTicket = 1;
  SetPriceRaidTicket();
}

// Every change of the count has to end here, since the purchase uses the stored priceGem and not
// the count. Three tickets give 3 * 30 = 90, and the cap of 9999 gives 299970, well within an int.
void InfoStageController::SetPriceRaidTicket() {
  priceGem = numberRaidTicket * kTicketPrice;
  if (gk::Text* t = textNumberRaidTicket.Get()) t->text = std::to_string(numberRaidTicket);
  if (gk::Text* t = textPriceRaidTicket.Get()) t->text = std::to_string(priceGem);
}

void InfoStageController::OnclickAddNumberRaidTicket() {
  WorldMapClick();
  if (numberRaidTicket < kMaxTickets) numberRaidTicket += 1;
  SetPriceRaidTicket();
}

void InfoStageController::OnclickMinusNumberRaidTicket() {
  WorldMapClick();
  // The count stops at 1, so the price cannot fall to zero.
  if (numberRaidTicket > 1) numberRaidTicket -= 1;
  SetPriceRaidTicket();
}

void InfoStageController::OnclickBuyRaidTicket() {
  WorldMapClick();
  if (!CurrencyManager::checkGem(priceGem)) {
    Toast("Notification/Notifice_DontHaveGem");
    return;
  }
  // The count is added before it is reset to 1; the other order would always grant a single
  // ticket.
  CurrencyManager::Add(GameManager::totalTicketRaid, numberRaidTicket);
  numberRaidTicket = 1;
  SetPriceRaidTicket();
  Show(InfoBuyRaidTicket, false);
}

void InfoStageController::OnclickCloseBuyRaidTicket() {
  WorldMapClick();
  Show(InfoBuyRaidTicket, false);
}
