#include "state/save/SaveGameController.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SingleInstance.h"
#include "platform/store/PrefsStore.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/JsonHelper.h"
#include "state/save/StoredRanges.h"

static_assert(std::is_same_v<int, int32_t>, "the integer-array form stores 32-bit ints");

namespace {

// [SECTION] The keys, in save order

template <class T>
struct FieldKey {
  std::string key;  // built once: the store's calls take std::string
  T* field;
};
using IntKey = FieldKey<int>;
using FloatKey = FieldKey<float>;
using TextKey = FieldKey<std::string>;
using ArrayKey = FieldKey<std::vector<int>>;
struct ListKey {
  std::string key;
  void (*save)(recjson::TextBuffer& out);  // appends the list's text
  bool (*load)(const std::string& key, const std::string& text, std::string& error);
};

// The saved GameManager fields of type T, in save order: from the one field list.
template <class T>
std::vector<FieldKey<T>> SavedFields() {
  std::vector<std::pair<int, FieldKey<T>>> rows;
#define GK_SAVED_FIELD(type, name, init, saveRow)                                              \
  if constexpr (std::is_same_v<type, T>) {                                                     \
    if (saveRow > 0) rows.push_back({saveRow, FieldKey<T>{#name, &GameManager::name}});        \
  }
  GK_GAMEMANAGER_FIELDS(GK_SAVED_FIELD)
#undef GK_SAVED_FIELD
  std::ranges::sort(rows, {}, &std::pair<int, FieldKey<T>>::first);
  std::vector<FieldKey<T>> out;
  for (auto& [row, key] : rows) out.push_back(std::move(key));
  return out;
}

template <class T, RecordList<T>* List>
void SaveList(recjson::TextBuffer& out) {
  JsonHelper::AppendJson(out, *List, true);
}

// A record or member that cannot be read takes its default, with a log line; false (the reason
// in `error`) when the text is not a record list at all.
template <class T, RecordList<T>* List>
bool LoadList(const std::string& key, const std::string& text, std::string& error) {
  std::vector<std::string> notes;
  auto records = JsonHelper::TryFromJson<T>(text, &error, &notes);
  for (const auto& note : notes) gk::LogWarning("LoadGame: " + key + " " + note + "; it takes its default");
  if (!records) return false;
  *List = std::move(*records);  // a new list replaces the old one
  return true;
}

#define GK_LIST(T, name) \
  ListKey { #name, &SaveList<T, &DataController::name>, &LoadList<T, &DataController::name> }

const std::vector<IntKey> kInts = SavedFields<int>();
const std::vector<FloatKey> kFloats = SavedFields<float>();
const std::vector<TextKey> kTexts = SavedFields<std::string>();
const std::vector<ArrayKey> kArrays = SavedFields<std::vector<int>>();

const std::vector<ListKey> kLists = {
    GK_LIST(HeroInfo, ListHeroInfo),
    GK_LIST(MissionMain, ListNewbieMission),
    GK_LIST(MissionMain, ListDailyMission),
    GK_LIST(MissionMain, ListMissionSystem),
    GK_LIST(MissionMain, ListMissionDaily),
    GK_LIST(MissionMain, ListPubMissionFestival),
    GK_LIST(MissionMain, ListSummonMissionFestival),
    GK_LIST(MissionMain, ListShopMissionFestival),
    GK_LIST(MissionMain, ListDailyBattle),
    GK_LIST(MissionMain, ListPubMissionEvent),
    GK_LIST(MissionMain, ListSpendGemMissionEvent),
    GK_LIST(MissionMain, ListCollectMaterialMissionEvent),
    GK_LIST(MissionMain, ListArenaMissionEvent),
    GK_LIST(ItemsRefresh, ListItemRefresh),
    GK_LIST(ItemsRefresh, ListItemRefreshMedal),
    GK_LIST(ItemsRefresh, ListItemRefreshPVP),
    GK_LIST(TalentInfo, ListTalentInfo),
    GK_LIST(RewardInfo, ListRewardInfo),
    GK_LIST(RewardStar, ListRewardStar),
    GK_LIST(BattlePassInfo, ListBattlePassInfo),
    GK_LIST(ItemController, ItemBags),
    GK_LIST(FestivalInfo, ListFestivalInfo),
    GK_LIST(DragonInfo, ListDragonInfo),
    GK_LIST(VipInfo, ListVipInfo),
};

// The load reads in save order except for a few keys that come earlier.
template <class K>
std::vector<K> MovedBefore(std::vector<K> keys, std::string_view moved, std::string_view before) {
  auto from = std::find_if(keys.begin(), keys.end(), [&](const K& k) { return k.key == moved; });
  const K entry = *from;
  keys.erase(from);
  auto to = std::find_if(keys.begin(), keys.end(), [&](const K& k) { return k.key == before; });
  keys.insert(to, entry);
  return keys;
}

const std::vector<IntKey> kIntsLoadOrder =
    MovedBefore(MovedBefore(MovedBefore(kInts, "key_music", "key_sound"), "totalTicketLuckyWheel", "totalSoulStone"),
                "turnEndless", "idMissionDaily");
const std::vector<ArrayKey> kArraysLoadOrder = MovedBefore(kArrays, "tipGame", "bonusValueGift");

// The seven stamps the repair fills, in its order (saveTimeSaveLoad is not one of them).
std::string* const kRepairedStamps[] = {
    &GameManager::saveTimeRefresh,     &GameManager::saveTimeCooldownEnergy, &GameManager::saveTimeBattlePass,
    &GameManager::saveTimeEndless,     &GameManager::saveTimeStarterPack,    &GameManager::saveTimeWeaponPack,
    &GameManager::saveTimeEventMonthly,
};

// [SECTION] Load helpers

// `stored`, lengthened to the length of `array` with array's elements from index stored.size() on.
std::vector<int> PadWithTail(std::vector<int> stored, const std::vector<int>& array) {
  if (stored.size() >= array.size()) return stored;
  stored.insert(stored.end(), array.begin() + static_cast<std::ptrdiff_t>(stored.size()), array.end());
  return stored;
}

const char* KindName(gk::PrefKind kind) {
  switch (kind) {
    case gk::PrefKind::Int: return "an integer";
    case gk::PrefKind::Float: return "a float";
    case gk::PrefKind::Text: return "a text";
  }
  return "unknown";
}

// True when the key is stored and of the expected kind; a key of another kind is logged and skipped.
bool Stored(const gk::PrefsStore& store, const std::string& key, gk::PrefKind expected) {
  const auto kind = store.KindOf(key);
  if (!kind) return false;
  if (*kind != expected) {
    gk::LogError("LoadGame: " + key + " is stored as " + KindName(*kind) + ", not " +
                 KindName(expected) + "; keeping its value");
    return false;
  }
  return true;
}

}  // namespace

// [SECTION] Component steps

void SaveGameController::Awake() {
  // A later copy destroys its own object but, as every copy does, repairs and loads.
  gk::KeepSingleInstance(this, instance_);
  FixTime();
  LoadGame();
  // The load keeps what the store holds; the game then takes it only within its ranges.
  StoredRanges::Apply("LoadGame");
}

void SaveGameController::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void SaveGameController::OnApplicationPause(bool paused) { SaveGame(); }

void SaveGameController::OnApplicationQuit() { SaveGame(); }

// [SECTION] Save and load

const std::vector<std::string>& SaveGameController::SaveKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const auto& k : kInts) out.emplace_back(k.key);
    for (const auto& k : kFloats) out.emplace_back(k.key);
    for (const auto& k : kTexts) out.emplace_back(k.key);
    for (const auto& k : kArrays) out.emplace_back(k.key);
    for (const auto& k : kLists) out.emplace_back(k.key);
    return out;
  }();
  return keys;
}

void SaveGameController::SaveGame() {
  gk::PrefsStore& store = gk::Prefs();
  for (const auto& k : kInts) store.SetInt(k.key, *k.field);
  for (const auto& k : kFloats) store.SetFloat(k.key, *k.field);
  for (const auto& k : kTexts) store.SetString(k.key, *k.field);
  for (const auto& k : kArrays) store.SetIntArray(k.key, *k.field);
  // One buffer for every list, kept from save to save: once it has grown, writing a list allocates
  // nothing and the store copies the text straight from it.
  static recjson::TextBuffer text;
  for (const auto& k : kLists) {
    text.clear();
    k.save(text);
    store.SetString(k.key, text.view());
  }
}

std::string SaveGameController::DamagedKey(const std::string& key) { return "gk.damaged." + key; }

void SaveGameController::LoadGame() {
  gk::PrefsStore& store = gk::Prefs();
  for (const auto& k : kIntsLoadOrder)
    if (Stored(store, k.key, gk::PrefKind::Int)) *k.field = store.GetInt(k.key, *k.field);
  for (const auto& k : kFloats)
    if (Stored(store, k.key, gk::PrefKind::Float)) *k.field = store.GetFloat(k.key, *k.field);
  for (const auto& k : kTexts)
    if (Stored(store, k.key, gk::PrefKind::Text)) *k.field = store.GetString(k.key, *k.field);
  for (const auto& k : kArraysLoadOrder) {
    if (!Stored(store, k.key, gk::PrefKind::Text)) continue;
    const std::string text = store.GetString(k.key);
    // Text that is not Base64 at all is not an array of any length: keep what is in memory.
    const auto bytes = gk::Base64Decode(text);
    if (!bytes) {
      gk::LogError("LoadGame: " + k.key + " is not valid Base64; keeping its value");
      continue;
    }
    *k.field = PadWithTail(gk::DecodeIntArrayBytes(*bytes, k.key), *k.field);
  }
  for (const auto& k : kLists) {
    if (!Stored(store, k.key, gk::PrefKind::Text)) continue;
    const std::string text = store.GetString(k.key);
    std::string error;
    if (k.load(k.key, text, error)) continue;
    // The next save writes the list held in memory over this text: keep a copy for whoever can
    // mend it (one per key, the newest).
    const std::string backup = DamagedKey(k.key);
    store.SetString(backup, text);
    gk::LogError("LoadGame: " + k.key + " is not a record list (" + error + "); its text is kept under " + backup +
                 " and the list keeps its value");
  }
  RepairArenaTeams();
  // A stamp stored as the empty text would reach its readers unparsable: give it the current time.
  FillEmptyStamps();
}

void SaveGameController::RepairArenaTeams() {
  constexpr int kSlots = 9, kHeroIds = 32, kMaxHeroes = 5;
  std::vector<int>* teams[] = {&GameManager::idHeroesBattleArena1, &GameManager::idHeroesBattleArena2,
                               &GameManager::idHeroesBattleArena3};
  std::vector<bool> placed(kHeroIds, false);
  for (int t = 0; t < 3; ++t) {
    std::vector<int>& team = *teams[t];
    const std::string name = "idHeroesBattleArena" + std::to_string(t + 1);
    if (team.size() != kSlots) {
      gk::LogWarning("LoadGame: " + name + " has " + std::to_string(team.size()) + " slots; made 9");
      team.resize(kSlots, -1);
    }
    int heroes = 0;
    for (int s = 0; s < kSlots; ++s) {
      int& id = team[static_cast<size_t>(s)];
      if (id == -1) continue;
      const char* why = nullptr;
      if (id < 0 || id >= kHeroIds)
        why = "is no arena hero";
      else if (placed[static_cast<size_t>(id)])
        why = "stands in an earlier slot already";
      else if (heroes >= kMaxHeroes)
        why = "is past the fifth hero of its team";
      if (why != nullptr) {
        gk::LogWarning("LoadGame: " + name + " slot " + std::to_string(s) + " held hero " + std::to_string(id) + ", which " +
                       why + "; emptied");
        id = -1;
        continue;
      }
      placed[static_cast<size_t>(id)] = true;
      ++heroes;
    }
  }
}

std::vector<int> SaveGameController::FixIntArrayAfterUpdate(const std::vector<int>& array,
                                                            const std::string& keyStore) {
  return PadWithTail(gk::Prefs().GetIntArray(keyStore), array);
}

void SaveGameController::FixTime() {
  if (GameManager::saveDay == 0) GameManager::saveDayFestival = 0;
  FillEmptyStamps();
}

void SaveGameController::FillEmptyStamps() {
  for (std::string* stamp : kRepairedStamps)
    if (stamp->empty()) *stamp = gk::TrustedClock::Now().ToBinaryText();
}
