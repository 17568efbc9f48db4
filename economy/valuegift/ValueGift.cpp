/*
 * Grants the daily gifts, the festival rows and the pass rewards, and draws their state from the
 * saved lists and records in GameManager and DataController. The three kinds of claim follow one
 * path: check the saved state, mark the item as taken, pay through CurrencyManager, show pop-ups,
 * then redraw and recount the red dots. Start slides the board in, opens a page and binds the rows
 * to their records before the first count of the dots. Rows and pass reach the panel through their
 * valueGift pointer; without it they still pay, but show no pop-up and update no dots.
 */
#include "economy/valuegift/ValueGift.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/Reward.h"
#include "state/records/FestivalInfo.h"
#include "state/records/HeroInfo.h"
#include "state/sound/AudioController.h"

namespace {

using CM = CurrencyManager;

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// An unset reference is skipped, so a template may leave out a control without its callers having
// to check.
void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// Returns the saved list itself, so writes through it change the saved state. A list of the wrong
// length is first brought to seven entries: missing days are added as 0 (not open yet), extra ones
// are cut.
std::vector<int>& Gifts() {
  auto& gifts = GameManager::bonusValueGift;
  if (gifts.size() != ValueGift::kGifts) gifts.resize(ValueGift::kGifts, 0);
  return gifts;
}

// Pays gift `id` by its pop-ups and returns them (gift 1 may turn into souls).
std::array<ValueGift::Popup, 2> PayGift(int id) {
  // A copy of the table's entry, because gift 1 may rewrite its first pop-up below.
  auto popups = ValueGift::kGiftPopups[static_cast<size_t>(id)];
  for (ValueGift::Popup& p : popups) {
    const int n = p[3];
    switch (p[0]) {
      case 0: CM::AddCoin(n); break;
      case 1: CM::AddGem(n); break;
      case 4: CM::Add(GameManager::totalKeySummon, n); break;
      case 7: CM::Add(GameManager::totalPointTalent, n); break;
      // Here the second number picks the tool and the fourth is the amount: {11, 1, 0, 2} adds two
      // of tool 1.
      case 11: CM::Add(GameManager::toolGame, p[1], n, "tool"); break;
      case 21: {
        auto hero = DataController::GetInfoHeroByType(p[1], p[2], 2);
        if (hero == nullptr) {
          gk::LogError("ValueGift: no soldier record (0, 1, 2); the gift pays the rest only");
        } else if (hero->isUnlock == 1) {
          // The soldier is owned already, so its souls grow by 5 instead. As p refers into the
          // local copy, the returned pop-up changes from {21, 0, 1, 0} to {20, 0, 1, 5} and shows
          // what was really given.
          CM::Add(hero->soul, ValueGift::kGiftSouls);
          p = {20, p[1], p[2], ValueGift::kGiftSouls};
        } else {
          hero->isUnlock = 1;
        }
        break;
      }
      default: break;
    }
  }
  return popups;
}

// Page here means 0 tavern, 1 heroes, 2 shop, one less than the tab number used by OnclickBtnAll.
// Targets below must keep the same order, since a record's idMission indexes the target list of
// its own page.
const RecordList<MissionMain>& List(int page) {
  if (page == 0) return DataController::ListPubMissionFestival;
  if (page == 1) return DataController::ListSummonMissionFestival;
  return DataController::ListShopMissionFestival;
}

const std::vector<int>& Targets(int page) {
  if (page == 0) return GameManager::maxProgressPubFestivalQuest;
  if (page == 1) return GameManager::maxProgressSummonFestivalQuest;
  return GameManager::maxProgressShopFestivalQuest;
}

// One test for both the receive tap and the red dots, so they agree on what can be taken. For
// example, idMission 2 needs festival day 3 or later, progress of at least targets[2] and
// starMission still 0. An id outside the target list is refused.
bool RowCollectable(const MissionMain& m, const std::vector<int>& targets) {
  if (m.idMission < 0 || m.idMission >= static_cast<int>(targets.size())) return false;
  return m.starMission < 1 && m.progress >= targets[static_cast<size_t>(m.idMission)] &&
         GameManager::saveDayFestival >= m.idMission + 1;
}

}  // namespace

// [SECTION] Festival rows

const std::vector<int>& PubQuestFestival::Targets() const { return GameManager::maxProgressPubFestivalQuest; }
const std::vector<int>& SummonQuestFestival::Targets() const { return GameManager::maxProgressSummonFestivalQuest; }
const std::vector<int>& ShopQuestFestival::Targets() const { return GameManager::maxProgressShopFestivalQuest; }
// The amounts in these three methods must match the Popup() values in ValueGift.h, because the
// pop-up is not derived from what was paid.
void PubQuestFestival::Pay() { CM::AddGem(200); }
void SummonQuestFestival::Pay() { CM::Add(GameManager::totalKeySummon, 2); }
void ShopQuestFestival::Pay() { CM::AddCoin(5000); }

// Returns 0 when there is no record or its id has no target; the progress bar in SetMission tests
// for that before dividing.
int QuestFestivalRow::Target() const {
  const auto& t = Targets();
  if (_Mission == nullptr || _Mission->idMission < 0 || _Mission->idMission >= static_cast<int>(t.size())) return 0;
  return t[static_cast<size_t>(_Mission->idMission)];
}

bool QuestFestivalRow::Collectable() const { return _Mission != nullptr && RowCollectable(*_Mission, Targets()); }

void QuestFestivalRow::SetMission(std::shared_ptr<MissionMain> mis) {
  _Mission = std::move(mis);
  if (_Mission == nullptr) {
    gk::LogError("ValueGift: a festival row has no record; it stays empty");
    Show(btnReceive, false);
    return;
  }
  const int t = Target();
  const int id = _Mission->idMission;
  const bool dayOpen = GameManager::saveDayFestival >= id + 1;
  if (gk::Text* d = textDay.Get()) d->text = gk::Localization::Get("UIText/Main_UI_Day2") + " " + std::to_string(id + 1);
  if (gk::Text* d = textDesMission.Get()) d->text = gk::Localization::Format(DescriptionTerm(), {std::to_string(t)});
  const bool taken = _Mission->starMission > 0;
  const bool reached = _Mission->progress >= t;
  // A row whose target is reached early keeps its button hidden until its day opens.
  Show(btnReceive, !taken && reached && dayOpen);
  Show(Received, taken);
  if (gk::Image* clip = clipProgress.Get())
    clip->fillAmount = taken || reached || t <= 0 ? 1.0f : static_cast<float>(_Mission->progress) / static_cast<float>(t);
  // Progress past the target is shown as the target: 12 of 10 reads "10/10", while 3 of 10 reads
  // "3/10".
  if (gk::Text* p = textProgress.Get())
    p->text = (taken || reached ? std::to_string(t) : std::to_string(_Mission->progress)) + "/" + std::to_string(t);
  Show(frameDay, dayOpen);
}

void QuestFestivalRow::OnclickReceive() {
  Click();
  if (!Collectable()) {
    gk::LogInfo("ValueGift: festival row " + std::to_string(_Mission ? _Mission->idMission + 1 : 0) +
                " cannot be taken now; nothing paid");
    return;
  }
  _Mission->starMission += 1;  // first, so nothing can pay it twice
  // Redraws from the updated record, which swaps the receive button for the taken mark. The
  // argument is a copy of the pointer, so moving it into _Mission keeps the same record.
  SetMission(_Mission);
  Pay();
  const auto popup = Popup();
  if (valueGift != nullptr) {
    valueGift->ShowReward(popup[0], 0, 0, popup[1]);
    valueGift->SetPointRed();
  }
}

// [SECTION] Festival pass

int FestivalNewbie::TakenRows(int page) {
  const auto& list = List(page);
  return static_cast<int>(std::ranges::count_if(list, [](const auto& m) { return m != nullptr && m->starMission == 1; }));
}

// Returns a pointer into the record, so one lookup serves both reading and setting the flag. It is
// null for ids other than 0 to 2, and the callers here dereference it without a test, so they must
// keep the id in range first.
int* FestivalNewbie::Flag(FestivalInfo& info, int id) {
  if (id == 0) return &info.collectPub;
  if (id == 1) return &info.collectSummon;
  if (id == 2) return &info.collectShop;
  return nullptr;
}

void FestivalNewbie::Start() {
  if (const StoreProduct* p = StoreProducts::Find(StoreOffer::kFestivalPass))
    if (gk::Text* t = textPrice.Get()) t->text = p->price;
  Draw();
}

void FestivalNewbie::Draw() {
  festivalInfo = DataController::GetInfoFestival();
  for (int k = 0; k < 3; ++k) {
    progress[static_cast<size_t>(k)] = TakenRows(k);
    const int n = progress[static_cast<size_t>(k)];
    if (gk::Text* t = textProgress[static_cast<size_t>(k)].Get()) t->text = std::to_string(n) + " / " + std::to_string(kRowsNeeded);
    // Three taken rows fill 3 / 5 = 0.6 of the bar; the cap holds it at full when six or seven are
    // taken.
    if (gk::Image* c = clipProgress[static_cast<size_t>(k)].Get()) c->fillAmount = std::min(1.0f, static_cast<float>(n) / kRowsNeeded);
  }
  const bool unlocked = festivalInfo != nullptr && festivalInfo->isUnlock == 1;
  Show(btnBuy, !unlocked);
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<size_t>(k);
    Show(locked[i], !unlocked);
    // The test of unlocked must come first: it is false when there is no festival record, which
    // keeps the null pointer from being dereferenced.
    const bool taken = unlocked && *Flag(*festivalInfo, k) == 1;
    Show(btnCollect[i], unlocked && !taken && progress[i] >= kRowsNeeded);
    Show(collected[i], taken);
  }
}

void FestivalNewbie::OnclickBuy() {
  Click();
  if (festivalInfo != nullptr && festivalInfo->isUnlock == 1) return;  // taken already: a queued tap
  const StoreProduct* p = StoreProducts::Find(StoreOffer::kFestivalPass);
  if (p == nullptr) return;
  // Passing this as the requester is what brings the result back: PurchaseGranted calls
  // BuySuccessFestivalPack, and nothing is unlocked before that.
  StoreController::Buy(*p, this, valueGift != nullptr ? valueGift->PointParent() : nullptr);
}

void FestivalNewbie::BuySuccessFestivalPack() {
  if (auto info = DataController::GetInfoFestival()) info->isUnlock = 1;
  if (valueGift != nullptr) valueGift->SetPointRed();
  Draw();
}

void FestivalNewbie::OnclickCollectReward(int id) {
  Click();
  auto info = DataController::GetInfoFestival();
  if (info == nullptr || id < 0 || id > 2) return;
  int* flag = Flag(*info, id);
  // Counts the taken rows again rather than using progress, which is only as fresh as the last
  // Draw.
  if (info->isUnlock != 1 || *flag == 1 || TakenRows(id) < kRowsNeeded) {
    gk::LogInfo("ValueGift: pass reward " + std::to_string(id + 1) + " cannot be taken now; nothing paid");
    return;
  }
  *flag = 1;  // first, so nothing can pay it twice
  const PassReward& r = kRewards[static_cast<size_t>(id)];
  CM::AddGem(r.gems);
  // The second reward is chosen by its code, and a code without a line here pays nothing. A new
  // code in kRewards therefore needs its own line. Reward 0 is {800, 12, 10, 3}: 800 gems, 10 to
  // totalBookSkills and 3 to totalStoneCraft.
  if (r.secondCode == 12) CM::Add(GameManager::totalBookSkills, r.second);
  if (r.secondCode == 2) CM::Add(GameManager::totalSoulStone, r.second);
  if (r.secondCode == 7) CM::Add(GameManager::totalPointTalent, r.second);
  CM::Add(GameManager::totalStoneCraft, r.stones);
  if (valueGift != nullptr && valueGift->PointParent() != nullptr)
    GameManager::ShowNotificationBonusGeneralList(
        {Reward{1, 0, 0, 0, r.gems, {}}, Reward{r.secondCode, 0, 0, 0, r.second, {}}, Reward{13, 0, 0, 0, r.stones, {}}},
        valueGift->PointParent());
  Draw();
  if (valueGift != nullptr) valueGift->SetPointRed();
}

// [SECTION] Panel

void ValueGift::Start() {
  slide_.In(board.Get(), this);
  // Opens the festival pass page first. As it goes through the tap handler, it also plays the
  // button sound.
  OnclickBtnAll(4);
  SetGifts();
  BindRows();
  SetPointRed();
}

void ValueGift::BindRows() {
  for (int page = 0; page < 3; ++page)
    for (int i = 0; i < 7; ++i)
      if (QuestFestivalRow* row = rows[static_cast<size_t>(page)][static_cast<size_t>(i)].Get()) {
        // The row needs this pointer for its pop-up and for refreshing the red dots after a claim.
        row->valueGift = this;
        // Stays null when no record has this row's id, and SetMission then logs it and hides the
        // button. If several records share an id, the last one wins.
        std::shared_ptr<MissionMain> mis;
        for (const auto& m : List(page))
          if (m != nullptr && m->idMission == i) mis = m;
        row->SetMission(mis);
      }
}

void ValueGift::OnclickBtnAll(int id) {
  Click();
  if (id < 0 || id >= kPages) return;
  page_ = id;
  for (int k = 0; k < kPages; ++k) {
    const auto i = static_cast<size_t>(k);
    Show(systemAll[i], k == id);
    Show(btnOn[i], k == id);
    Show(btnOff[i], k != id);
  }
}

void ValueGift::SetGifts() {
  const auto& gifts = Gifts();
  for (size_t i = 0; i < kGifts; ++i) {
    // 0 is not open yet, 1 open, 2 taken, and other values a missed day. Only 1 makes the box
    // clickable.
    const int state = gifts[i];
    Show(collected[i], state == 2);
    if (gk::Image* img = boxBonus[i].Get()) {
      if (state == 0) img->color = gk::Color(0.8f, 0.8f, 0.8f, 1);
      else if (state == 1) img->color = gk::Color::white();
      else if (state == 2) img->color = gk::Color(0.5f, 0.5f, 0.5f, 1);
      else img->color = gk::Color(0.3f, 0.3f, 0.3f, 1);  // missed: the grey look
    }
    if (gk::Button* b = boxButton[i].Get()) b->interactable = state == 1;
    if (gk::Text* t = textDay[i].Get()) t->text = gk::Localization::Get("UIText/Main_UI_Day2") + " " + std::to_string(i + 1);
  }
}

void ValueGift::OnclickCollect(int id) {
  Click();
  auto& gifts = Gifts();
  if (id < 0 || id >= kGifts || gifts[static_cast<size_t>(id)] != 1) {
    gk::LogInfo("ValueGift: gift " + std::to_string(id + 1) + " is not open; nothing paid");
    return;
  }
  gifts[static_cast<size_t>(id)] = 2;  // first, so nothing can pay it twice
  const auto popups = PayGift(id);
  ShowReward(popups[0][0], popups[0][1], popups[0][2], popups[0][3]);
  // Both parts of the gift are already paid by PayGift; the wait only keeps the second pop-up from
  // appearing together with the first.
  StartCoroutine(SecondPopup(popups[1]));
  SetPointRed();
  SetGifts();
}

// The pop-up is taken by value because the coroutine resumes 0.75 s later, when the caller's local
// array is gone.
gk::Routine ValueGift::SecondPopup(Popup popup) {
  co_await gk::WaitForSeconds{kSecondPopupSeconds};
  ShowReward(popup[0], popup[1], popup[2], popup[3]);
}

void ValueGift::ShowReward(int type, int typeBonus, int typeInBonus, int numberBonus) {
  if (gk::Transform* at = PointParent()) GameManager::ShowNotificationBonus(type, typeBonus, typeInBonus, numberBonus, at);
}

void ValueGift::SetPointRed() {
  // Recounted from zero each time, so a dot goes out once its last open item is taken. Slot 0 is
  // the gifts and slots 1 to 3 the festival pages, each just 0 or 1; slot 4 counts the pass
  // rewards that are ready.
  numberPointRed.fill(0);
  if (std::ranges::find(Gifts(), 1) != Gifts().end()) numberPointRed[0] = 1;
  for (int page = 0; page < 3; ++page)
    for (const auto& m : List(page))
      if (m != nullptr && RowCollectable(*m, Targets(page))) numberPointRed[static_cast<size_t>(page) + 1] = 1;
  auto info = DataController::GetInfoFestival();
  if (info != nullptr && info->isUnlock == 1)
    for (int k = 0; k < 3; ++k)
      if (*FestivalNewbie::Flag(*info, k) != 1 && FestivalNewbie::TakenRows(k) > 4) numberPointRed[4] += 1;
  for (size_t k = 0; k < kPages; ++k) Show(pointRed[k], numberPointRed[k] > 0);
}

void ValueGift::OnclickClose() {
  Click();
  slide_.Out(board.Get(), this, main_handle());
}
