/*
 * Runs the talent screen: node pictures, tabs, the info board and the purchase of one talent. A
 * node tap hands its ids, prerequisites and shared record to ShowInfoTalent, which stores them as
 * the current selection; the board and the upgrade button then work from that selection alone.
 * OnclickUpgrade checks it again, pays from GameManager::totalPointTalent, sets the record's flag
 * and asks the node to repaint. A node has to be tapped before an upgrade can go through, because
 * the selection starts out empty.
 */
#include "menu/talents/SystemTalent.h"

#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"
#include "state/currency/CurrencyManager.h"

namespace {
// Guards the table lookups below. The tree is tested before kTreeSizes is indexed with it, so a
// negative or too large tree stops there: (2, 5) exists, (2, 6) and (5, 0) do not.
bool Exists(int tree, int number) {
  return tree >= 0 && tree < SystemTalent::kTrees && number >= 0 && number < SystemTalent::kTreeSizes[static_cast<size_t>(tree)];
}
bool Unlocked(const std::shared_ptr<TalentInfo>& r) { return r != nullptr && r->isUnlock > 0; }
}  // namespace

int SystemTalent::Cost(int tree, int number) {
  // The cost table is a member of each screen object, so this static function keeps one
  // default-built instance just to read the default costs. Cost(0, 2) gives 20.
  static const SystemTalent costs;
  if (!Exists(tree, number)) return -1;
  return costs.pointRequired[static_cast<size_t>(tree)][static_cast<size_t>(number)];
}

int SystemTalent::Prerequisite(int tree, int number) {
  // In a chain each talent needs the one before it: (1, 5) gives 4, while (1, 0) and (2, 5) give
  // -1.
  if (!Exists(tree, number)) return -1;
  const bool chain = tree == 0 || tree == 1 || tree == 3;
  return chain && number > 0 ? number - 1 : -1;
}

// [SECTION] Node

void TalentController::SetSprite() {
  talentInfo = DataController::GetInfoTalentByType(typetalent, idtalent);
  if (talentInfo == nullptr) gk::LogWarning("Talent: no record for (" + SystemTalent::Suffix(typetalent, idtalent) + ")");
  // A missing record counts as locked, so its node is shown gray as well.
  if (Unlocked(talentInfo))
    SetImageNull();
  else
    SetImageGray();
}

void TalentController::SetImageGray() {
  if (gk::Image* img = imgTalent.Get()) {
    SystemTalent* s = systemTalent.Get();
    img->material = s != nullptr ? s->materialGray : gk::Material::Grey();
  }
}

void TalentController::SetImageNull() {
  if (gk::Image* img = imgTalent.Get()) img->material = nullptr;
}

void TalentController::OnclickMySefl() {
  if (SystemTalent* s = systemTalent.Get()) s->ShowInfoTalent(idtalent, typetalent, condition1, condition2, talentInfo, this);
}

// [SECTION] Screen

void SystemTalent::Start() {
  slide_.In(board.Get(), this);
  // Nodes of the hidden pages would otherwise start only when their tab is first shown.
  for (TalentController* node : gameObject()->GetComponentsInChildren<TalentController>(true)) node->SetSprite();
  OnclickBtnAll(0);
}

void SystemTalent::Update() {
  if (gk::Text* t = textPointTalent.Get()) t->text = std::to_string(GameManager::totalPointTalent);
}

void SystemTalent::OnclickBtnAll(int tree) {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  for (int i = 0; i < kTrees; ++i) {
    const bool on = i == tree;
    const auto k = static_cast<size_t>(i);
    if (gk::GameObject* g = btnOn[k].Get()) g->SetActive(on);
    if (gk::GameObject* g = systemAll[k].Get()) g->SetActive(on);
    if (gk::GameObject* g = btnOFF[k].Get()) g->SetActive(!on);
  }
}

void SystemTalent::ShowInfoTalent(int number, int tree, int condition1, int condition2, std::shared_ptr<TalentInfo> record,
                                  TalentController* node) {
  idTalent = number;
  typeTalent = tree;
  idCondition1 = condition1;
  idCondition2 = condition2;
  talentInfo = std::move(record);
  talentCon = node;
  ShowBtnUpgrade();
  ShowInfo();
}

bool SystemTalent::CanBuy() const {
  // A null record ends here, which is why OnclickUpgrade can write to talentInfo once this check
  // has passed.
  if (talentInfo == nullptr || Unlocked(talentInfo)) return false;
  // Both conditions are numbers within the selected talent's own tree. The player's points are not
  // looked at here, so the button also shows for a talent they cannot afford yet.
  for (int c : {idCondition1, idCondition2})
    if (c != -1 && DataController::CheckUnlockTalentInfo(typeTalent, c) <= 0) return false;
  return true;
}

void SystemTalent::ShowBtnUpgrade() { SetBtnUpgrade(CanBuy() ? 0 : 1); }

void SystemTalent::SetBtnUpgrade(int hide) {
  const bool shown = hide != 1;
  if (gk::GameObject* g = btnUpgrade.Get()) g->SetActive(shown);
  if (gk::GameObject* g = requiredUpgrade.Get()) g->SetActive(shown);
}

void SystemTalent::ShowInfo() {
  if (gk::GameObject* g = info.Get()) g->SetActive(true);
  SetBoardInfo();
}

int SystemTalent::CostShown() const {
  if (!Exists(typeTalent, idTalent)) return -1;
  return pointRequired[static_cast<size_t>(typeTalent)][static_cast<size_t>(idTalent)];
}

void SystemTalent::SetBoardInfo() {
  const std::string suffix = Suffix(typeTalent, idTalent);
  if (gk::Image* img = imgTalent.Get()) img->SetSprite("IconTalent/IconTalent" + suffix);
  if (gk::Text* t = textPointRequired.Get()) t->text = std::to_string(CostShown());
  if (gk::Text* t = textNameTalent.Get()) t->text = gk::Localization::Get("Talent/Name_Talent" + suffix);
  if (gk::Text* t = textDesTalent.Get()) t->text = gk::Localization::Get("Talent/Des_Talent" + suffix);
}

void SystemTalent::OnclickUpgrade() {
  // The button's visibility is not enough: a queued tap after a purchase must not pay again.
  if (!CanBuy() || info.Get() == nullptr || !info->activeSelf()) return;
  // CostShown gives -1 for a pair outside the table, and the next check keeps that negative price
  // away from Spend.
  const int cost = CostShown();
  if (cost < 0) return;
  // Payment comes before the flag changes, so a refused payment leaves the talent locked and the
  // board open behind the notification.
  if (!CurrencyManager::Spend(GameManager::totalPointTalent, cost)) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveMaterial"), PointParent());
    return;
  }
  talentInfo->isUnlock = 1;
  // Added once per talent, at the purchase itself: CanBuy refuses a record whose flag is already
  // set.
  if (typeTalent == 3 && (idTalent == 0 || idTalent == 3 || idTalent == 6)) CurrencyManager::Add(GameManager::limitBuyEnergy, 1);
  // The node fetches its record again and picks its look from the flag, so this has to follow the
  // line that sets isUnlock.
  if (TalentController* node = talentCon.Get()) node->SetSprite();
  OnclickCloseInfo();
}

void SystemTalent::OnclickCloseInfo() {
  if (gk::GameObject* g = info.Get()) g->SetActive(false);
}

void SystemTalent::OnclickClose() {
  // Talent (0, 2) lights the summon dot: the hub refreshes its dots as the screen leaves.
  slide_.Out(board.Get(), this, main_handle());
}
