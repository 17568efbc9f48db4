/*
 * Turns the running game state into a cloud snapshot, reads one back from JSON, and puts it into
 * the running state once it has passed the checks. The way in has three stages: FromJson overlays
 * the received members on a copy of the held state, CheckAndPad refuses wrong shapes and lengthens
 * short arrays, and ParseUserData writes the result to the GameManager and DataController statics.
 * FromDownload joins the first two, and its result is what ParseUserData should be given. Nothing
 * before ParseUserData assigns those statics, so a refused snapshot leaves them pointing at the
 * same values and lists.
 */
#include "state/cloud/UserData.h"

#include <functional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/RecordJson.h"
#include "state/save/StoredRanges.h"

// [SECTION] Snapshot and JSON form

UserData UserData::CreateUserInfo() {
  UserData d;
#define GK_TAKE_GM(type, name) d.name = GameManager::name;
#define GK_TAKE_DC(type, name) d.name = DataController::name;
  // GK_USERDATA_FIELDS drives this copy, the JSON writer and the JSON reader, so a field added
  // there joins all three. CheckAndPad and ParseUserData name their fields by hand: a new field is
  // neither checked nor applied until it gets a line in them as well.
  GK_USERDATA_FIELDS(GK_TAKE_GM, GK_TAKE_DC)
#undef GK_TAKE_GM
#undef GK_TAKE_DC
  return d;
}

// The key of each member is the field's own name, turned into text by the macro. Renaming a field
// therefore changes the stored form: a snapshot written under the old name would count as lacking
// the member, and FromJson would keep the held value. The ordered object keeps the members in the
// order of the field list.
void to_json(nlohmann::ordered_json& j, const UserData& r) {
  j = nlohmann::ordered_json::object();
#define GK_WRITE(type, name) recjson::Write(j, #name, r.name);
  GK_USERDATA_FIELDS(GK_WRITE, GK_WRITE)
#undef GK_WRITE
}

std::string UserData::ToJson() const {
  nlohmann::ordered_json j;
  to_json(j, *this);
  // An indent of -1 gives one line without spacing. The replace handler matters for free text such
  // as nickName: bytes that are not valid UTF-8 become the replacement character, where the
  // default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// A list of the snapshot: not an array refuses the snapshot; inside it the records are read as the
// save reads them, each default taken logged.
template <class T>
void ReadSnapshotList(recjson::Element v, const char* key, RecordList<T>& out, std::string& error) {
  // A null list leaves `out` as the held list. Once one member has failed, the later ones are
  // skipped, so the reported reason is the first in field order.
  if (v.is_null() || !error.empty()) return;
  recjson::Array a;
  if (v.get_array().get(a) != simdjson::SUCCESS) {
    error = std::string("member '") + key + "' is not an array";
    return;
  }
  recjson::Reader rd;
  // The list is replaced whole, not merged with the held one. An empty array thus gives an empty
  // list, unlike a missing or null member, and it is left to Keyed to decide whether empty is
  // acceptable.
  out = rd.List<T>(a);
  for (const auto& note : rd.notes())
    gk::LogWarning(std::string("Cloud snapshot: ") + key + " " + note + "; it takes its default");
}

// A member of the snapshot's own: the wrong kind refuses the snapshot.
template <class T>
void ReadSnapshotMember(recjson::Element v, const char* key, T& out, std::string& error) {
  if (!error.empty()) return;
  recjson::Reader rd;
  rd.Read(v, key, out);
  // A single value has no neighbours worth saving, so the first note the reader makes becomes the
  // reason for refusal, where ReadSnapshotList only logs its notes.
  if (!rd.notes().empty()) error = rd.notes().front();
}

}  // namespace

std::optional<UserData> UserData::FromJson(const simdjson::dom::element& j, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<UserData> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  recjson::Object o;
  if (j.get_object().get(o) != simdjson::SUCCESS) return fail("UserData is not a JSON object");
  // Start from the running state, so a member the snapshot lacks keeps the held value.
  UserData d = CreateUserInfo();
  // Filled by the first member that fails; it stays empty when all members were read, which is the
  // test for success below.
  std::string why;
  recjson::Element v;
// An absent key makes at_key report an error, so the member is passed over and keeps the value
// CreateUserInfo gave it.
#define GK_READ_GM(type, name) \
  if (o.at_key(#name).get(v) == simdjson::SUCCESS) ReadSnapshotMember(v, #name, d.name, why);
#define GK_READ_DC(type, name) \
  if (o.at_key(#name).get(v) == simdjson::SUCCESS) ReadSnapshotList(v, #name, d.name, why);
  GK_USERDATA_FIELDS(GK_READ_GM, GK_READ_DC)
#undef GK_READ_GM
#undef GK_READ_DC
  if (!why.empty()) return fail(why);
  return d;
}

namespace {

// `read` applied to the parsed text; none when the text is not JSON.
template <class F>
std::optional<UserData> ParseThen(std::string_view text, std::string* error, F read) {
  // The document lives only as long as this call, so `read` has to build a result that owns its
  // values and must not hand back elements of the document.
  recjson::Document doc;
  std::string why;
  if (!doc.Parse(text, &why)) {
    if (error != nullptr) *error = "not valid JSON (" + why + ")";
    return std::nullopt;
  }
  return read(doc.root());
}

}  // namespace

std::optional<UserData> UserData::FromJson(std::string_view text, std::string* error) {
  // Passing an element picks the other overload, so text and parsed input follow the same reading
  // path. `error` is written either by the parse step or by that overload.
  return ParseThen(text, error, [&](const recjson::Element& j) { return FromJson(j, error); });
}

// [SECTION] Checks before a download is applied

namespace {

// Collects the outcome of many checks. Fail keeps only the first reason, so CheckAndPad can run
// its checks one after another, ignore each returned bool and look at `error` once at the end.
struct Check {
  std::string error;
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  // Both ends are allowed. With key_stage and the limits 0 and 84, the value 84 passes and 85
  // gives "key_stage is 85, outside 0..84".
  bool Range(const char* what, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return true;
    return Fail(std::string(what) + " is " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." +
                std::to_string(hi));
  }
  // A list whose record i carries id i, with at least `least` records; `guarded` lists may also be
  // empty (the held list then stays).
  // `id` empty: the records carry no id to check.
  template <class T>
  bool Keyed(const char* what, const RecordList<T>& list, size_t least, bool guarded,
             const std::type_identity_t<std::function<int(const T&)>>& id) {
    if (list.empty() && guarded) return true;
    // `least` is a lower bound only: a longer list is accepted as long as its extra records also
    // carry their own positions as ids.
    if (list.size() < least)
      return Fail(std::string(what) + " holds " + std::to_string(list.size()) + " records, fewer than " +
                  std::to_string(least));
    for (size_t i = 0; i < list.size(); ++i) {
      // The empty-record test has to come before the id test, which dereferences the record.
      if (!list[i]) return Fail(std::string(what) + " has an empty record");
      // Comparing with the position catches gaps, duplicates and reordering at once: ids 0, 1, 3
      // fail at record 2, which carries id 3, and ids 0, 1, 1 fail there too.
      if (id && id(*list[i]) != static_cast<int>(i))
        return Fail(std::string(what) + " record " + std::to_string(i) + " carries id " +
                    std::to_string(id(*list[i])));
    }
    return true;
  }
  // Empty text counts as a stamp that was never set and passes; anything else must parse as a
  // binary date text.
  bool Stamp(const char* what, const std::string& text) {
    if (text.empty() || gk::DateTime::FromBinaryText(text)) return true;
    return Fail(std::string(what) + " is not a time stamp");
  }
};

// Fills the missing end from the held array: with 5, 6, 7, 8 held and 1, 2 received, the result is
// 1, 2, 7, 8. An array that is already as long or longer is left alone.
void Pad(std::vector<int>& array, const std::vector<int>& held) {
  if (array.size() < held.size()) array = UserData::FixIntArrayAfterUpdate(held, array);
}

// Unlike Pad, fills with one fixed value. It never shortens, so `length` is a minimum.
void PadWith(std::vector<int>& array, size_t length, int value) {
  if (array.size() < length) array.resize(length, value);
}

int MissionId(const MissionMain& m) { return m.idMission; }

// Works in place on `d`, and the first paddings happen before the verdict is known. On false the
// snapshot may be partly padded and has to be dropped, as FromDownload does.
bool CheckAndPad(UserData& d, std::string& error) {
  Check c;
  // GameManager arrays come up to the length the running state has (never less than the default).
#define GK_PAD(name) Pad(d.name, GameManager::name);
  GK_PAD(newFeature) GK_PAD(giftCollect) GK_PAD(key_firstPurchaseGem) GK_PAD(toolGame) GK_PAD(tipGame)
  GK_PAD(materialItemUpgrade) GK_PAD(materialClass) GK_PAD(materialLevelUp) GK_PAD(bonusDailyMission)
  GK_PAD(bonusDailyRewards) GK_PAD(bonusValueGift) GK_PAD(key_packageHeroes) GK_PAD(key_freeSummon)
  GK_PAD(pieceEquipment) GK_PAD(promotionFeature) GK_PAD(bonusGiftcode) GK_PAD(key_star) GK_PAD(key_starHard)
  GK_PAD(key_OpenHard)
#undef GK_PAD
  // A team slot the snapshot lacks is empty, never a copy of a held hero.
  for (auto* team : {&d.idHeroesBattleArena1, &d.idHeroesBattleArena2, &d.idHeroesBattleArena3}) {
    // A team of three ids comes up to nine slots with six times -1. The range check below lets -1
    // through as the empty slot and also covers slots beyond the ninth.
    PadWith(*team, 9, -1);
    for (int id : *team) c.Range("an arena team slot", id, -1, 31);
  }

  c.Range("key_stage", d.key_stage, 0, 84);
  c.Range("key_language", d.key_language, -1, 1);
  c.Range("idMissionDaily", d.idMissionDaily, 0, 9);
  c.Range("idDragonBattle", d.idDragonBattle, 0, 4);
  c.Range("idSessionEndless", d.idSessionEndless, 0, 2);
  c.Range("dayCollectDailyReward", d.dayCollectDailyReward, -1, 19);
  c.Range("isLogin", d.isLogin, 0, 4);
  c.Range("avatar", d.avatar, 0, 1 << 20);
  for (const auto* s : {&d.saveTimeRefresh, &d.saveTimeCooldownEnergy, &d.saveTimeBattlePass, &d.saveTimeEndless,
                        &d.saveTimeStarterPack, &d.saveTimeWeaponPack, &d.saveTimeSaveLoad, &d.saveTimeEventMonthly})
    c.Stamp("a time stamp", *s);

  // Not guarded, because ParseUserData assigns this list whatever its length: an empty or short
  // one must be refused here, or it would replace the held heroes.
  c.Keyed("ListHeroInfo", d.ListHeroInfo, 62, false, [](const HeroInfo& h) { return h.id; });
  for (const auto& h : d.ListHeroInfo) {
    // A failed check does not end the function, so an empty record that Keyed has already reported
    // can still turn up here and must be skipped.
    if (!h) continue;
    c.Range("a hero's typeClass", h->typeClass, 0, 5);
    c.Range("a hero's typeInClass", h->typeInClass, 0, 6);
    c.Range("a hero's tier", h->tier, 0, 2);
  }
  // The lists passed as guarded here are ones that ParseUserData leaves untouched when the
  // snapshot's list is empty. The two places must agree: a list guarded only here could be emptied
  // by a download.
  c.Keyed("ListDragonInfo", d.ListDragonInfo, 5, true, [](const DragonInfo& r) { return r.id; });
  for (const auto& r : d.ListDragonInfo)
    if (r) c.Range("a dragon's type", r->type, 0, 4);
  // The bag has no Keyed call, so its length and item order are free and an empty bag is valid;
  // only empty records and the kinds of each item are checked.
  for (const auto& r : d.ItemBags) {
    if (!r) {
      c.Fail("ItemBags has an empty record");
      continue;
    }
    c.Range("an item's colour", r->colour, 0, 5);
    c.Range("an item's typeClassHero", r->typeClassHero, -1, 5);
    c.Range("an item's typeInClassHero", r->typeInClassHero, -1, 6);
  }
  // With a minimum of 0 an empty list passes, but records that are present must still sit at their
  // ids.
  c.Keyed("ListMissionSystem", d.ListMissionSystem, 0, false, MissionId);
  c.Keyed("ListNewbieMission", d.ListNewbieMission, 6, false, MissionId);
  c.Keyed("ListDailyMission", d.ListDailyMission, 10, false, MissionId);
  // The empty braces give Keyed an empty function, so only the length and the presence of each
  // record are checked. This compiles because the record type is deduced from the list argument
  // alone.
  c.Keyed("ListMissionDaily", d.ListMissionDaily, 1, false, {});
  c.Keyed("ListPubMissionFestival", d.ListPubMissionFestival, 7, false, MissionId);
  c.Keyed("ListSummonMissionFestival", d.ListSummonMissionFestival, 7, false, MissionId);
  c.Keyed("ListShopMissionFestival", d.ListShopMissionFestival, 7, false, MissionId);
  c.Keyed("ListDailyBattle", d.ListDailyBattle, 15, false, MissionId);
  c.Keyed("ListPubMissionEvent", d.ListPubMissionEvent, 4, true, MissionId);
  c.Keyed("ListSpendGemMissionEvent", d.ListSpendGemMissionEvent, 4, true, MissionId);
  c.Keyed("ListCollectMaterialMissionEvent", d.ListCollectMaterialMissionEvent, 4, true, MissionId);
  c.Keyed("ListArenaMissionEvent", d.ListArenaMissionEvent, 4, true, MissionId);
  c.Keyed("ListTalentInfo", d.ListTalentInfo, 47, false, [](const TalentInfo& t) { return t.id; });
  for (const auto& t : d.ListTalentInfo)
    if (t) c.Range("a talent's typeTalent", t->typeTalent, 0, 4);
  c.Keyed("ListRewardInfo", d.ListRewardInfo, 25, false, [](const RewardInfo& r) { return r.id; });
  c.Keyed("ListRewardStar", d.ListRewardStar, 11, false, [](const RewardStar& r) { return r.id; });
  c.Keyed("ListBattlePassInfo", d.ListBattlePassInfo, 1, false, {});
  c.Keyed("ListFestivalInfo", d.ListFestivalInfo, 1, false, {});
  c.Keyed("ListVipInfo", d.ListVipInfo, 1, true, {});
  for (const auto& v : d.ListVipInfo)
    if (v) c.Range("levelVIP", v->levelVIP, 0, 8);

  // This exit must stay above the padding loops. They dereference records without a test, relying
  // on Keyed having refused an empty record in the hero, star and VIP lists.
  if (!c.error.empty()) {
    error = c.error;
    return false;
  }
  // Arrays inside records come up to the lengths the screens index. The lists were read fresh from
  // the reply, except those the snapshot lacked, which are the held lists and already long enough.
  for (auto& h : d.ListHeroInfo) PadWith(h->levelSkill, 3, 0);
  // Missing entries become 0, so a bonusEasy holding only 4 becomes 4, 0, 0.
  for (auto& r : d.ListRewardStar) {
    PadWith(r->bonusEasy, 3, 0);
    PadWith(r->bonusHard, 3, 0);
    PadWith(r->bonusHell, 3, 0);
  }
  for (auto& v : d.ListVipInfo) PadWith(v->rewardInstantVIP, 8, 0);
  return true;
}

}  // namespace

std::optional<UserData> UserData::FromDownload(const simdjson::dom::element& j, std::string* error,
                                              bool* checksFailed) {
  std::string why;
  auto d = FromJson(j, &why);
  // Cleared before the checks, so a caller can tell the outcomes apart: no result with false means
  // the snapshot did not read, no result with true means it read but was refused by CheckAndPad.
  if (checksFailed != nullptr) *checksFailed = false;
  if (d && !CheckAndPad(*d, why)) {
    d.reset();
    if (checksFailed != nullptr) *checksFailed = true;
  }
  if (!d && error != nullptr) *error = why;
  return d;
}

std::optional<UserData> UserData::FromDownload(std::string_view text, std::string* error) {
  // This form cannot pass on which stage failed; a caller that needs checksFailed has to parse the
  // text and use the element overload.
  return ParseThen(text, error, [&](const recjson::Element& j) { return FromDownload(j, error); });
}

// [SECTION] Apply

std::vector<int> UserData::FixIntArrayAfterUpdate(const std::vector<int>& arrayTrust, const std::vector<int>& array) {
  if (array.size() >= arrayTrust.size()) return array;
  std::vector<int> out = array;
  // The early return above guarantees that `array` is the shorter one, so the start position lies
  // inside arrayTrust.
  out.insert(out.end(), arrayTrust.begin() + static_cast<std::ptrdiff_t>(array.size()), arrayTrust.end());
  return out;
}

// Applies without checking list lengths or ids, so it relies on FromDownload having done so. The
// steps differ in what a short or empty value does: some keep held data, others overwrite it.
// Moving a field from one step to another changes that behaviour.
void UserData::ParseUserData(const UserData& d) {
  // 1. Numbers, stamps and the nickname.
#define GK_ASSIGN(type, name) GameManager::name = d.name;
  // isLogin is among these values although userId and userName are not, so this step takes the
  // sign-in kind from the snapshot and leaves the account identity as it was.
  GK_ASSIGN(int, key_sound) GK_ASSIGN(int, key_music) GK_ASSIGN(int, key_rate) GK_ASSIGN(int, key_stage)
  GK_ASSIGN(int, key_language) GK_ASSIGN(int, key_endless) GK_ASSIGN(int, key_fixError)
  GK_ASSIGN(int, totalKeySummon) GK_ASSIGN(int, totalCoin) GK_ASSIGN(int, totalGem) GK_ASSIGN(int, totalMedal)
  GK_ASSIGN(int, totalBookSkills) GK_ASSIGN(int, totalSoulStone) GK_ASSIGN(int, totalTicketLuckyWheel)
  GK_ASSIGN(int, totalPointTalent) GK_ASSIGN(int, totalTicketRaid) GK_ASSIGN(int, totalEnergy)
  GK_ASSIGN(int, totalStoneCraft) GK_ASSIGN(int, totalCoinPVP) GK_ASSIGN(int, tutorial)
  GK_ASSIGN(int, countListItem) GK_ASSIGN(int, turnEndless) GK_ASSIGN(int, idMissionDaily)
  GK_ASSIGN(int, checkItemRefresh) GK_ASSIGN(int, saveDay) GK_ASSIGN(int, saveDayFestival)
  GK_ASSIGN(int, collectFanpage) GK_ASSIGN(int, collectGroup) GK_ASSIGN(int, countDailyReward)
  GK_ASSIGN(int, dayCollectDailyReward) GK_ASSIGN(int, isFirstPurchase) GK_ASSIGN(int, saveTimeMonthlyPackage)
  GK_ASSIGN(int, starterPack) GK_ASSIGN(int, beginnerPack) GK_ASSIGN(int, weaponPack)
  GK_ASSIGN(int, limitBuyEnergy) GK_ASSIGN(int, idSessionEndless) GK_ASSIGN(int, isLogin)
  GK_ASSIGN(int, idDragonBattle) GK_ASSIGN(int, avatar) GK_ASSIGN(int, turnWatchLuckyWheel)
  GK_ASSIGN(float, saveDayMonthlyPackage) GK_ASSIGN(float, saveDayValueGift) GK_ASSIGN(float, saveCashSpend)
  GK_ASSIGN(std::string, saveTimeRefresh) GK_ASSIGN(std::string, saveTimeCooldownEnergy)
  GK_ASSIGN(std::string, saveTimeBattlePass) GK_ASSIGN(std::string, saveTimeEndless)
  GK_ASSIGN(std::string, saveTimeStarterPack) GK_ASSIGN(std::string, saveTimeWeaponPack)
  GK_ASSIGN(std::string, saveTimeSaveLoad) GK_ASSIGN(std::string, nickName)
  GK_ASSIGN(std::string, saveTimeEventMonthly)

  // 2. The six arrays that keep the held tail.
#define GK_LENGTHEN(name) GameManager::name = FixIntArrayAfterUpdate(GameManager::name, d.name);
  GK_LENGTHEN(key_star) GK_LENGTHEN(key_starHard) GK_LENGTHEN(key_OpenHard) GK_LENGTHEN(materialLevelUp)
  GK_LENGTHEN(key_packageHeroes) GK_LENGTHEN(giftCollect)
#undef GK_LENGTHEN

  // 3. Arena teams: a snapshot without them kept the held ones (FromJson starts from the held state).
  GameManager::idHeroesBattleArena1 = d.idHeroesBattleArena1;
  GameManager::idHeroesBattleArena2 = d.idHeroesBattleArena2;
  GameManager::idHeroesBattleArena3 = d.idHeroesBattleArena3;

  // 4. The other thirteen arrays.
  GK_ASSIGN(std::vector<int>, newFeature) GK_ASSIGN(std::vector<int>, key_firstPurchaseGem)
  GK_ASSIGN(std::vector<int>, toolGame) GK_ASSIGN(std::vector<int>, tipGame)
  GK_ASSIGN(std::vector<int>, materialItemUpgrade) GK_ASSIGN(std::vector<int>, materialClass)
  GK_ASSIGN(std::vector<int>, bonusDailyMission) GK_ASSIGN(std::vector<int>, bonusDailyRewards)
  GK_ASSIGN(std::vector<int>, bonusValueGift) GK_ASSIGN(std::vector<int>, key_freeSummon)
  GK_ASSIGN(std::vector<int>, pieceEquipment) GK_ASSIGN(std::vector<int>, promotionFeature)
  GK_ASSIGN(std::vector<int>, bonusGiftcode)
#undef GK_ASSIGN

  // 5. Lists that keep the held records when the snapshot's list is empty.
#define GK_GUARDED(name) \
  if (!d.name.empty()) DataController::name = d.name;
  GK_GUARDED(ListItemRefreshPVP) GK_GUARDED(ListPubMissionEvent) GK_GUARDED(ListSpendGemMissionEvent)
  GK_GUARDED(ListCollectMaterialMissionEvent) GK_GUARDED(ListArenaMissionEvent) GK_GUARDED(ListDragonInfo)
  GK_GUARDED(ListVipInfo)
#undef GK_GUARDED

  // 6. The other seventeen lists, whatever their length.
#define GK_LIST(name) DataController::name = d.name;
  GK_LIST(ListHeroInfo) GK_LIST(ItemBags) GK_LIST(ListItemRefresh) GK_LIST(ListItemRefreshMedal)
  GK_LIST(ListMissionSystem) GK_LIST(ListNewbieMission) GK_LIST(ListDailyMission) GK_LIST(ListMissionDaily)
  GK_LIST(ListPubMissionFestival) GK_LIST(ListSummonMissionFestival) GK_LIST(ListShopMissionFestival)
  GK_LIST(ListDailyBattle) GK_LIST(ListTalentInfo) GK_LIST(ListRewardInfo) GK_LIST(ListRewardStar)
  GK_LIST(ListBattlePassInfo) GK_LIST(ListFestivalInfo)
#undef GK_LIST

  // 7. What the checks let through is still a peer's word: every value into the game's ranges.
  StoredRanges::Apply("Cloud snapshot");
}
