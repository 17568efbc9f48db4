/*
 * Fills the quest board from the mission tables and records, and handles collecting. Start picks
 * the first tab, builds the system and daily rows, slides the board in and sets the tab dots. A
 * press on a row checks that its tier is reached, pays through QuestRow::Pay, raises starMission
 * in the record, redraws the row and has the board recompute the dots. The static rules on
 * SystemQuest judge records against table rows without needing widgets, so they also work while no
 * board is open.
 */
#include "economy/quests/SystemQuest.h"

#include <algorithm>

#include "menu/items/BagCells.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/sound/AudioController.h"
#include "state/scenes/TitleStartup.h"
#include "state/tables/CSVReader.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// A missing widget is skipped, as in Show, which lets rows built without reward widgets use the
// same drawing methods.
void SetText(const gk::Ref<gk::Text>& t, const std::string& s) {
  if (gk::Text* text = t.Get()) text->text = s;
}

std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }

// The scroll content sizes itself to its rows; the first row shows at the top.
void Relayout(const gk::Ref<gk::GameObject>& content) {
  if (gk::GameObject* c = content.Get()) gk::LayoutRebuilder::ForceRebuildLayoutImmediate(gk::EnsureRect(c));
}

}  // namespace

// [SECTION] What the rows share

std::string QuestRow::RewardIcon(int kind) {
  switch (kind) {
    case 0: return kCoinIcon;
    case 1: return kGemIcon;
    // Tools sit two places after their slot: kind 4 is tool 2, the same shift Pay uses. The two
    // switches must stay in step, or a row shows one reward and pays another.
    case 2: case 3: case 4: case 5: return MaterialKinds::Icon(3, kind - 2);
    case 6: return MaterialKinds::Icon(4, 3);
    case 7: return MaterialKinds::Icon(4, 7);
    default: return {};
  }
}

bool QuestRow::Pay(int kind, int amount) {
  // Checked before the switch, so a negative amount cannot take currency away. Zero passes and
  // counts as paid.
  if (amount < 0) {
    gk::LogError("Quest: a reward of " + std::to_string(amount) + " pays nothing");
    return false;
  }
  switch (kind) {
    case 0: CurrencyManager::AddCoin(amount); return true;
    case 1: CurrencyManager::AddGem(amount); return true;
    case 2: case 3: case 4: case 5:
      // AddAt reports whether the slot exists in the saved tools; kind 5, for example, needs slot
      // 3.
      if (CurrencyManager::AddAt(GameManager::toolGame, kind - 2, amount)) return true;
      gk::LogError("Quest: the saved tools have no tool " + std::to_string(kind - 2) + "; nothing paid");
      return false;
    case 6: CurrencyManager::Add(GameManager::totalMedal, amount); return true;
    case 7: CurrencyManager::Add(GameManager::totalPointTalent, amount); return true;
    default:
      gk::LogError("Quest: reward kind " + std::to_string(kind) + " pays nothing");
      return false;
  }
}

void QuestRow::DrawOpen(int progress, int target, int rewardKind, int reward) {
  // At progress 3 of 5 the bar is 0.6 full and the text reads 3/5; at 7 of 5 the bar is full, the
  // text stops at 5/5 and the button appears.
  const bool reached = progress >= target;
  Show(btnReceive, reached);
  Show(Received, false);
  // The target <= 0 test gives a full bar and keeps the division away from zero.
  if (gk::Image* bar = clipProgress.Get())
    bar->fillAmount = reached || target <= 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(target);
  if (gk::Text* t = textProgress.Get()) {
    t->gameObject()->SetActive(true);
    t->text = Fraction(reached ? target : std::max(progress, 0), target);
  }
  DrawReward(rewardKind, reward);
}

void QuestRow::DrawReward(int rewardKind, int reward) {
  SetText(textBonus, std::to_string(reward));
  if (gk::Image* icon = ImageBonus.Get()) {
    const size_t k = static_cast<size_t>(rewardKind);
    // The sign is tested first because -1 cast to size_t becomes a huge index. A kind outside the
    // list leaves the current icon in place.
    if (rewardKind >= 0 && k < SpriteBonus.size()) icon->SetSprite(SpriteBonus[k]);
  }
}

// Leaves the reward widgets alone; the board's rows call DrawReward afterwards to show what was
// paid.
void QuestRow::DrawTaken() {
  Show(btnReceive, false);
  Show(Received, true);
  if (gk::Image* bar = clipProgress.Get()) bar->fillAmount = 1.0f;
  if (gk::Text* t = textProgress.Get()) t->gameObject()->SetActive(false);
}

// Needed besides Collectable: with tiers at 10 and 50 and progress 60, collecting the first tier
// makes the second collectable at once, and a repeated press in that frame would take both. The
// frame is used up even if the press then turns out to collect nothing.
bool QuestRow::FirstPressThisFrame() {
  if (pressedFrame_ == gk::Time::frameCount) return false;
  pressedFrame_ = gk::Time::frameCount;
  return true;
}

// [SECTION] System mission row

bool QuestController::Collectable() const {
  // starMission is the index of the open tier. With targets 10, 50 and 100 and star 1, progress 60
  // reaches 50 and can be collected; star 3 is past the last tier and cannot.
  if (_Mission == nullptr) return false;
  const int star = _Mission->starMission;
  return star >= 0 && star < Tiers() && _Mission->progress >= _ListDataMission[static_cast<size_t>(star)].maxprogress;
}

// The first draw of a system row happens here, because SetMissionSystem fills its fields and tiers
// without drawing.
void QuestController::Start() { SetTextAndState(); }

void QuestController::SetTextAndState() {
  if (_Mission == nullptr || _ListDataMission.empty()) return;
  // Drawing treats a negative star as the first tier, though Collectable refuses it. Once
  // finished, the last tier is shown: with three tiers and star 3, index 2.
  const int star = std::max(_Mission->starMission, 0);
  const bool done = star >= Tiers();
  const DataMission& tier = _ListDataMission[static_cast<size_t>(done ? Tiers() - 1 : star)];
  SetText(textDesMission, gk::Localization::Format("Mission/Des_MainMission_" + std::to_string(_Mission->idMission),
                                                   {std::to_string(tier.maxprogress)}));
  if (!done) return DrawOpen(_Mission->progress, tier.maxprogress, tier.idbonus, tier.bonus);
  DrawTaken();
  DrawReward(tier.idbonus, tier.bonus);
}

void QuestController::OnclickReceive() {
  if (!FirstPressThisFrame() || !Collectable()) return;
  Click();
  // Taken before starMission goes up, otherwise the reward would come from the following tier.
  const DataMission& tier = _ListDataMission[static_cast<size_t>(_Mission->starMission)];
  // The system table pays coins or gems only; another kind is a broken row, paid as nothing.
  if (tier.idbonus == 0 || tier.idbonus == 1) Pay(tier.idbonus, tier.bonus);
  else gk::LogError("Quest: system mission " + std::to_string(tier.id) + " has reward kind " + std::to_string(tier.idbonus));
  // Goes up even when the kind paid nothing, so the next tier opens. If progress already reaches
  // that one, the redraw keeps the button for another press.
  _Mission->starMission += 1;
  SetTextAndState();
  // Comes last because the dots are computed from the stars in the records.
  if (SystemQuest* q = systemQuest.Get()) q->SetPointRed();
}

// [SECTION] Daily mission row

bool QuestDailyController::Collectable() const {
  return _Mission != nullptr && SystemQuest::DailyReady(*_Mission, _DataMission);
}

// Draws at once, unlike a system row, because a daily mission has a single table row and is
// complete with this call. The table row is copied; the record stays shared.
void QuestDailyController::SetMission(std::shared_ptr<MissionMain> mis, const DataMission& dataMission, SystemQuest* quest) {
  _Mission = std::move(mis);
  _DataMission = dataMission;
  systemQuest = quest;
  SetTextAndState();
}

void QuestDailyController::SetTextAndState() {
  if (_Mission == nullptr) return;
  SetText(textDesMission, gk::Localization::Format("Mission/Des_DailyMission_" + std::to_string(_Mission->idMission),
                                                   {std::to_string(_DataMission.maxprogress)}));
  if (_Mission->starMission < 1) return DrawOpen(_Mission->progress, _DataMission.maxprogress, _DataMission.idbonus, _DataMission.bonus);
  DrawTaken();
  DrawReward(_DataMission.idbonus, _DataMission.bonus);
}

void QuestDailyController::OnclickReceive() {
  if (!FirstPressThisFrame() || !Collectable()) return;
  Click();
  Pay(_DataMission.idbonus, _DataMission.bonus);
  // Mission 9 (kFinishMission) counts this collection; the hub adds it before the raise returns.
  EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kDailyCollected, 1);
  // Closes the mission for the day's count; from here on DailyReady is false for this record, and
  // the redraw shows it taken.
  _Mission->starMission += 1;
  SetTextAndState();
  if (SystemQuest* q = systemQuest.Get()) {
    // The event above may have moved mission 9's progress, and its row does not redraw by itself.
    // The dots follow, since that mission may now be ready.
    q->SetQuestFinish();
    q->SetPointRed();
  }
}

// [SECTION] The board

int SystemQuest::Tiers(int id) {
  return static_cast<int>(std::ranges::count_if(CSVReader::dataMission, [id](const DataMission& r) { return r.id == id; }));
}

// The result points into CSVReader::dataMission, so it must not be kept across a change of that
// table. Null means the id has no row with that star.
const DataMission* SystemQuest::Tier(int id, int star) {
  auto it = std::ranges::find_if(CSVReader::dataMission, [&](const DataMission& r) { return r.id == id && r.star == star; });
  return it != CSVReader::dataMission.end() ? &*it : nullptr;
}

bool SystemQuest::SystemReady(const MissionMain& m) {
  // Finds the tier by its star column, whereas QuestController::Collectable goes by position in
  // the row's list. The two agree as long as the rows of an id stand in star order from 0.
  if (m.starMission < 0 || m.starMission >= Tiers(m.idMission)) return false;
  const DataMission* row = Tier(m.idMission, m.starMission);
  return row != nullptr && m.progress >= row->maxprogress;
}

bool SystemQuest::DailyReady(const MissionMain& m, const DataMission& row) {
  return m.starMission < 1 && m.progress >= row.maxprogress;
}

// The dots come after the rows because SetMissionSystem may append records that the dots have to
// count. Selecting the tab through its click handler also plays the click sound on opening.
void SystemQuest::Start() {
  OnclickBtnAll(0);
  SetMissionSystem();
  SetMissionDaily();
  slide_.In(board.Get(), this);
  SetPointRed();
}

void SystemQuest::OnclickBtnAll(int id) {
  Click();
  CellKit::Tabs(systemAll, imgBtnAll, id);
}

void SystemQuest::SetMissionSystem() {
  // The title appends a record for every table id; a list that lacks one (a save from before the id
  // existed, a start that skipped the title) gets it here rather than a missing row.
  TitleStartup::AppendSystemMissions();
  _ListData = CSVReader::dataMission;
  for (const DataMission& r : _ListData) {
    // listIdMissison and listMission run in parallel: the position of an id in one is the position
    // of its row in the other. For an id with three table rows, the first creates the row and the
    // next two append their tiers to it.
    auto known = std::ranges::find(listIdMissison, r.id);
    if (known != listIdMissison.end()) {
      if (QuestController* row = listMission[static_cast<size_t>(known - listIdMissison.begin())].Get())
        row->_ListDataMission.push_back(r);
      continue;
    }
    auto mission = DataController::GetMissionSystemByID(r.id);
    // The id is not remembered in this case, so a later tier of the same mission ends up here
    // again and logs once more.
    if (mission == nullptr) {
      gk::LogError("Quest: system mission " + std::to_string(r.id) + " has no record; no row");
      continue;
    }
    gk::GameObject* content_ = content.Get();
    gk::GameObject* go = content_ != nullptr ? gk::Instantiate(bgMission, &content_->transform()) : nullptr;
    auto* row = go != nullptr ? go->GetComponent<QuestController>() : nullptr;
    if (row == nullptr) continue;
    go->name = "Mission" + std::to_string(r.id);
    go->transform().localScale = {1, 1, 1};
    // Asks the table, as the new row's own tier list is still empty. Null means no tier matches
    // the star, for instance when the mission is finished, and such a row keeps its place.
    const DataMission* open = Tier(r.id, mission->starMission);
    if (open != nullptr) _MissionCheck = *open;
    if (mission->starMission < Tiers(r.id) && open != nullptr && mission->progress >= open->maxprogress)
      go->transform().SetAsFirstSibling();
    row->_Mission = mission;
    row->_ListDataMission.push_back(r);
    row->systemQuest = this;
    // Both lists grow together, after the checks that can skip a row; pushing to just one would
    // break the lookup above.
    listMission.emplace_back(row);
    listIdMissison.push_back(r.id);
  }
  Relayout(content);
}

void SystemQuest::SetMissionDaily() {
  const auto& rows = CSVReader::dataMissionDaily;
  const auto& list = DataController::ListDailyMission;
  gk::GameObject* content_ = contentDaily.Get();
  if (content_ == nullptr) return;
  for (size_t i = 0; i < list.size(); ++i) {
    // Records and table rows are paired by position, not by id, so both lists have to keep the
    // same order. A record beyond the table's end gets no row.
    if (i >= rows.size()) {
      gk::LogError("Quest: daily mission " + std::to_string(i) + " has no table row; no row");
      continue;
    }
    gk::GameObject* go = gk::Instantiate(bgMissionDaily, &content_->transform());
    auto* row = go != nullptr ? go->GetComponent<QuestDailyController>() : nullptr;
    if (row == nullptr) continue;
    go->name = "Daily" + std::to_string(list[i]->idMission);
    go->transform().localScale = {1, 1, 1};
    if (DailyReady(*list[i], rows[i])) go->transform().SetAsFirstSibling();
    row->SetMission(list[i], rows[i], this);
    // Kept so that a collection in another row can redraw this one through SetQuestFinish.
    if (list[i]->idMission == kFinishMission) questFinish = row;
  }
  Relayout(contentDaily);
}

void SystemQuest::SetQuestFinish() {
  if (QuestDailyController* row = questFinish.Get()) row->SetTextAndState();
}

void SystemQuest::SetPointRed() {
  // Goes through the records rather than the rows on screen, so a mission whose row could not be
  // built still lights the dot.
  const bool system = std::ranges::any_of(DataController::ListMissionSystem, [](const auto& m) { return SystemReady(*m); });
  bool daily = false;
  const auto& rows = CSVReader::dataMissionDaily;
  const auto& list = DataController::ListDailyMission;
  // Uses the same pairing by position as SetMissionDaily, ends at the shorter list and stops at
  // the first ready mission.
  for (size_t i = 0; i < list.size() && i < rows.size() && !daily; ++i) daily = DailyReady(*list[i], rows[i]);
  Show(pointRedSystem, system);
  Show(pointRedDaily, daily);
}

void SystemQuest::OnclickClose() {
  // Leaves a closing board alone, so repeated taps give one sound and one slide.
  if (slide_.closing()) return;
  Click();
  slide_.Out(board.Get(), this, main_handle());
}
