/*
 * Runs the VIP screen on one shared record, which supplies the level, the points and the taken
 * flags and is written back to when a reward is collected. Start fetches the record, opens the
 * page of the current level and fills the header; paging then changes levelVIPFake and redraws
 * through SetPage, which ends in SetCollect. The two collect handlers check the record, set the
 * flag, pay, show a notification and call SetCollect again, so the buttons follow the flags.
 * Tables are indexed by page, and page p belongs to level p + 1.
 */
#include "economy/vip/SystemVip.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/Reward.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/VipInfo.h"
#include "state/sound/AudioController.h"
#include "state/stats/SetDataItems.h"

namespace {

// An empty or destroyed reference is skipped, so a layout lacking one of the controls still works.
void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void SetText(const gk::Ref<gk::Text>& t, const std::string& s) {
  if (gk::Text* text = t.Get()) text->text = s;
}

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

// The picture of each page's fourth instant reward, its frame and whether it is a hero's souls.
struct Fourth {
  const char* picture;
  // Index into spriteFrame, so it must stay within 0..2. For equipment it follows the colour:
  // colour 4 uses entry 1 (frameItem4) and colour 5 uses entry 2 (frameItem5).
  int frame;
  bool souls;
};
// Position in the table is the page number. It has to agree with the branches of
// OnclickCollectInstantVIP: pages 2 and 6 give souls, pages 3, 4, 5 and 7 give equipment, and
// pages 0 and 1 give a currency.
constexpr Fourth kFourth[SystemVip::kPages] = {
    {"IconMaterial/new_res_icon7", 0, false}, {"IconMaterial/materialUpgradeSkill", 0, false},
    {"IconSoldier/ImageHero5", 0, true},      {"IconItem/itemPic1006", 1, false},
    {"IconItem/itemPic4507", 1, false},       {"IconItem/itemPic6004", 1, false},
    {"IconSoldier/ImageHero6", 0, true},      {"IconItem/itemPic19006", 2, false},
};

// The equipment of pages 3, 4, 5 and 7: (type, classInType, colour, picture).
struct Equipment {
  int page, type, classInType, colour;
  const char* picture;
};
// The pictures are the ones in kFourth without the folder, so a changed item has to be edited in
// both tables.
constexpr Equipment kEquipment[] = {
    {3, 0, 14, 4, "itemPic1006"}, {4, 1, 4, 4, "itemPic4507"}, {5, 2, 11, 4, "itemPic6004"}, {7, 2, 22, 5, "itemPic19006"}};

// Returns null for pages 0, 1, 2 and 6, whose fourth reward is not equipment.
const Equipment* EquipmentOf(int page) {
  for (const auto& e : kEquipment)
    if (e.page == page) return &e;
  return nullptr;
}

}  // namespace

// Without a record the level is 0, which leaves no page collectable. The result is safe to use as
// a count of reached pages: a stored 11 gives 8, a stored -2 gives 0.
int SystemVip::Level() {
  if (vipInfo_ == nullptr) return 0;
  const int level = vipInfo_->levelVIP;
  if (level >= 0 && level <= kPages) return level;
  if (!warned_) {
    warned_ = true;
    gk::LogError("SystemVip: VIP level " + std::to_string(level) + " is outside 0-8; taken within it");
  }
  return std::clamp(level, 0, kPages);
}

void SystemVip::Start() {
  vipInfo_ = DataController::GetInfoVip();
  // Level 3 opens page 2, the page of VIP 3. Level 0 has no page of its own and opens page 0.
  levelVIPFake = std::max(Level() - 1, 0);
  SetHeader();
  SetPage();
}

void SystemVip::SetHeader() {
  const int level = Level();
  const int points = vipInfo_ != nullptr ? vipInfo_->pointVIP : 0;
  SetText(textLevelVIP, std::to_string(level));
  gk::Image* fill = clipProgresVip.Get();
  // The top level has no next threshold, so this branch returns before maxPointVIP would be read
  // at index 8.
  if (level >= kPages) {
    Show(collectPointObject, false);
    if (fill != nullptr) fill->fillAmount = 1.0f;
    SetText(textPointVIP, std::to_string(points));
    SetText(textPointPassVIP, "");
    return;
  }
  // Entry n holds the points needed to go from level n to n + 1: at level 2, entry 2 is read and
  // the text names VIP 3.
  const int next = GameManager::maxPointVIP[static_cast<size_t>(level)];
  SetText(textPointPassVIP, gk::Localization::Format("VIP/VIP_PassVIP", {std::to_string(next), std::to_string(level + 1)}));
  SetText(textPointVIP, std::to_string(points) + "/" + std::to_string(next));
  // The casts keep the division from truncating to 0; 150 points of 200 fill 0.75 of the bar.
  // Points beyond the threshold are held at a full bar.
  if (fill != nullptr) fill->fillAmount = std::clamp(static_cast<float>(points) / static_cast<float>(next), 0.0f, 1.0f);
}

// Redraws everything that depends on the page, so a handler has only to change levelVIPFake and
// call this.
void SystemVip::SetPage() {
  const int p = std::clamp(levelVIPFake, 0, kPages - 1);
  const auto page = static_cast<size_t>(p);
  SetText(textPrivileges, "VIP " + std::to_string(p + 1) + " " + gk::Localization::Get("VIP/VIP_Privileges"));
  const auto& row = GameManager::dataPrivilegesVIP[page];
  int shown = 0;  // the rows shown close up
  for (int a = 0; a < kPrivileges; ++a) {
    const int v = row[static_cast<size_t>(a)];
    Show(allPrivilegesVIP[static_cast<size_t>(a)], v > 0);
    if (v <= 0) continue;
    // Position follows the number of rows shown so far, not the privilege's index, so hidden rows
    // leave no gap. If only privileges 0 and 3 are above zero, they stand at y = 170 and 114.
    if (gk::GameObject* go = allPrivilegesVIP[static_cast<size_t>(a)].Get())
      if (auto* rt = go->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, RowY(shown)});
    ++shown;
    std::string text = gk::Localization::Get("VIP/VIP_Privileges_" + std::to_string(a));
    // Privilege 2 is a percentage, and privilege 7 shows its text without a number; the others get
    // a plain "+value".
    if (a == 2) text += " <color=green>+" + std::to_string(v) + "%</color>";
    else if (a != 7) text += " <color=green>+" + std::to_string(v) + "</color>";
    SetText(textAllPrivilegesVIP[static_cast<size_t>(a)], text);
  }
  for (size_t i = 0; i < 4; ++i) {
    SetText(textInstantRewardVIP[i], std::to_string(GameManager::dataInstantRewardVIP[page][i]));
    SetText(textDailyRewardVIP[i], std::to_string(GameManager::dataDailyRewardVIP[page][i]));
  }
  const Fourth& f = kFourth[page];
  if (gk::Image* img = imgBonusLast.Get()) img->SetSprite(f.picture);
  if (gk::Image* frame = imgFrameItemLast.Get()) frame->SetSprite(spriteFrame[static_cast<size_t>(f.frame)]);
  Show(soulStone, f.souls);
  SetCollect();
  Show(btnNextVIP, p < kPages - 1);
  Show(btnBackVIP, p > 0);
}

// The instant reward can be collected on each reached page, the daily one on the current level's
// page alone. At level 3, pages 0 to 2 offer instant rewards and page 2 also offers the daily one.
void SystemVip::SetCollect() {
  const int p = levelVIPFake;
  const int level = Level();
  // At level 0 even page 0 is above the limit of -1, so the four controls are hidden.
  if (p > level - 1 || vipInfo_ == nullptr) {
    for (auto* go : {&btnCollectInstantReward, &collectedInstantReward, &btnCollectDailyReward, &collectedDailyReward})
      Show(*go, false);
    return;
  }
  const bool instantTaken = vipInfo_->rewardInstantVIP[static_cast<size_t>(p)] == 1;
  Show(btnCollectInstantReward, !instantTaken);
  Show(collectedInstantReward, instantTaken);
  const bool current = p == level - 1;
  const bool dailyTaken = vipInfo_->rewardDailyVIP == 1;
  Show(btnCollectDailyReward, current && !dailyTaken);
  Show(collectedDailyReward, current && dailyTaken);
}

// The click sounds even at the last page, where the press changes nothing.
void SystemVip::OnclickNextVIP() {
  Click();
  if (levelVIPFake >= kPages - 1) return;
  ++levelVIPFake;
  SetPage();
}

void SystemVip::OnclickBackVIP() {
  Click();
  if (levelVIPFake <= 0) return;
  --levelVIPFake;
  SetPage();
}

void SystemVip::OnclickCollectInstantVIP() {
  Click();
  const int p = levelVIPFake;
  if (vipInfo_ == nullptr || p < 0 || p > Level() - 1) {
    gk::LogWarning("SystemVip: instant reward of page " + std::to_string(p) + " asked below its level; nothing paid");
    return;
  }
  auto& taken = vipInfo_->rewardInstantVIP;
  // A list shorter than the page count is extended with zeros, meaning not taken; the flags
  // already stored keep their values.
  if (taken.size() < kPages) taken.resize(kPages, 0);
  if (taken[static_cast<size_t>(p)] != 0) {
    gk::LogInfo("SystemVip: instant reward of VIP " + std::to_string(p + 1) + " was taken already; nothing paid");
    return;
  }
  // Marked before the first payment, so a call arriving while the reward is being paid already
  // finds it taken.
  taken[static_cast<size_t>(p)] = 1;
  const auto& r = GameManager::dataInstantRewardVIP[static_cast<size_t>(p)];
  CurrencyManager::Add(GameManager::totalKeySummon, r[0]);
  CurrencyManager::Add(GameManager::totalTicketLuckyWheel, r[1]);
  CurrencyManager::Add(GameManager::totalStoneCraft, r[2]);
  // The first three rewards are the same kinds on each page. The list repeats the amounts just
  // added so that the notification matches the payment.
  std::vector<Reward> list{{4, 0, 0, 0, r[0], {}}, {5, 0, 0, 0, r[1], {}}, {13, 0, 0, 0, r[2], {}}};
  if (p == 0) {
    CurrencyManager::Add(GameManager::totalPointTalent, r[3]);
    list.push_back({7, 0, 0, 0, r[3], {}});
  } else if (p == 1) {
    CurrencyManager::Add(GameManager::totalBookSkills, r[3]);
    list.push_back({12, 0, 0, 0, r[3], {}});
  } else if (p == 2 || p == 6) {
    // Page 2 pays souls of hero kind 5 and page 6 of kind 6, the same heroes as pictured in
    // kFourth.
    const int kind = p == 2 ? 5 : 6;
    if (auto hero = DataController::GetInfoHeroByType(5, kind, 2)) CurrencyManager::Add(hero->soul, r[3]);
    else gk::LogError("SystemVip: no hero record 5_" + std::to_string(kind) + "_2; its souls are not paid");
    list.push_back({20, 5, kind, 2, r[3], {}});
  } else if (const Equipment* e = EquipmentOf(p)) {
    NewEquipment(e->type, e->classInType, e->colour);
    list.push_back({1000, e->colour, 0, 0, r[3], e->picture});
  }
  GameManager::ShowNotificationBonusGeneralListString(list, PointParent());
  SetCollect();
}

// The bag takes VIP equipment past its size: the bag lists everything it holds.
void SystemVip::NewEquipment(int type, int classInType, int colour) {
  auto info = DataController::GetInfoItemByType(type, classInType, 0);
  if (info == nullptr) {
    gk::LogError("SystemVip: no item definition " + std::to_string(type) + "/" + std::to_string(classInType) +
                 "/0; the item is not made");
    return;
  }
  SetDataItems* roller = setDataItems.Get();
  // The roller is made on first need and kept in setDataItems, so later items reuse it.
  if (roller == nullptr) roller = setDataItems = gameObject()->AddComponent<SetDataItems>();
  // Must run before the item is created, since Create below reads the three sub-stats this roll
  // leaves on the roller.
  roller->RandomStatItem(info, colour);
  // Taken before the push, so it is the index the new item will have: with 12 items in the bag it
  // is 12.
  const int posList = static_cast<int>(DataController::ItemBags.size());
  DataController::ItemBags.push_back(ItemController::Create(GameManager::countListItem, info->type, info->classInType, 0,
                                                            colour, -1, -1, posList, info->nameImage, roller->idSubStat,
                                                            roller->idSubStat2, roller->idSubStat3, 0));
  // The item above was given the counter's old value as its first argument; raising it afterwards
  // gives the next item a different number.
  CurrencyManager::Add(GameManager::countListItem, 1);
}

void SystemVip::OnclickCollectDailyVIP() {
  Click();
  const int level = Level();
  // The level test also keeps level - 1 from becoming a negative table index.
  if (vipInfo_ == nullptr || level < 1 || levelVIPFake != level - 1) {
    gk::LogWarning("SystemVip: daily reward asked off the current level's page; nothing paid");
    return;
  }
  if (vipInfo_->rewardDailyVIP != 0) {
    gk::LogInfo("SystemVip: today's VIP reward was taken already; nothing paid");
    return;
  }
  // One flag serves all levels, so moving up a level after collecting does not open a second daily
  // reward by itself. Nothing in this class clears it.
  vipInfo_->rewardDailyVIP = 1;
  const auto& r = GameManager::dataDailyRewardVIP[static_cast<size_t>(level - 1)];
  CurrencyManager::Add(GameManager::totalEnergy, r[0]);
  CurrencyManager::AddGem(r[1]);
  CurrencyManager::Add(GameManager::totalKeySummon, r[2]);
  CurrencyManager::Add(GameManager::totalTicketRaid, r[3]);
  GameManager::ShowNotificationBonusGeneralList(
      {{17, 0, 0, 0, r[0], {}}, {1, 0, 0, 0, r[1], {}}, {4, 0, 0, 0, r[2], {}}, {6, 0, 0, 0, r[3], {}}}, PointParent());
  SetCollect();
}

void SystemVip::OnclickBack() {
  Click();
  gk::Destroy(gameObject());
}
