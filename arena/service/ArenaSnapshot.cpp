/*
 * Writes the player's own arena snapshot from the global state and makes a competitor's snapshot
 * fit for the arena. Sanitize works in two passes: it first drops or repairs hero records, items,
 * dragons and the avatar, then checks the three teams against the hero records that remain. The id
 * helpers translate an arena hero id into its family and kind through the GameManager tables, and
 * both the team check and the pictures build on that translation. Sanitize changes the snapshot it
 * is given, even when it ends up refusing it.
 */
#include "arena/service/ArenaSnapshot.h"

#include <algorithm>

#include "arena/service/ArenaRecords.h"
#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/StateTemplates.h"

namespace {

constexpr int kFamilies = 6;
constexpr int kNamedFamily = 5;
constexpr int kKindsPerFamily = 5;
// Five families of five kinds plus seven named kinds make 32, the same count as kHeroIds.
constexpr int kNamedKinds = 7;
// Serves both as the highest tier a hero record may have and as the one tier a team hero must
// have.
constexpr int kArenaTier = 2;

bool ValidFamilyKind(int family, int kind) {
  if (family < 0 || family >= kFamilies) return false;
  // The number of kinds depends on the family: kind 6 is valid in family 5 but not in family 4.
  return kind >= 0 && kind < (family == kNamedFamily ? kNamedKinds : kKindsPerFamily);
}

void Warn(const std::string& who, const std::string& what) {
  gk::LogWarning("Arena: competitor " + who + ": " + what + "; skipped");
}

}  // namespace

std::string ArenaSnapshot::CreateUserInfo() {
  UserArenaData d;
  d.avatar = GameManager::avatar;
  d.idDragonBattle = GameManager::idDragonBattle;
  d.nickName = GameManager::nickName;
  d.idHeroesBattleArena1 = GameManager::idHeroesBattleArena1;
  d.idHeroesBattleArena2 = GameManager::idHeroesBattleArena2;
  d.idHeroesBattleArena3 = GameManager::idHeroesBattleArena3;
  d.ListHeroInfo = DataController::ListHeroInfo;
  d.ItemBags = DataController::ItemBags;
  d.ListDragonInfo = DataController::ListDragonInfo;
  return ArenaRecords::Write(d);
}

bool ArenaSnapshot::HasHero(const std::vector<int>& team) {
  // A team of nothing but -1 and an empty vector both give false.
  return std::ranges::any_of(team, [](int id) { return id != -1; });
}

bool ArenaSnapshot::FamilyKind(int id, int* family, int* kind) {
  // This check keeps the two table reads below in range. On false the outputs are left untouched,
  // so callers must test the result first.
  if (id < 0 || id >= kHeroIds) return false;
  *family = GameManager::typeArenaFollowId[static_cast<size_t>(id)];
  *kind = GameManager::typeInClassArenaFollowId[static_cast<size_t>(id)];
  return true;
}

std::string ArenaSnapshot::HeroIcon(int id) {
  int family = 0, kind = 0;
  if (!FamilyKind(id, &family, &kind)) return {};
  // A named hero's picture is chosen by kind alone, without family or tier.
  if (id >= kFirstNamedId) return "IconSoldier/ImageHero" + std::to_string(kind);
  return "IconSoldier/Image" + std::to_string(family) + "_" + std::to_string(kind) + "_2";
}

bool ArenaSnapshot::ValidAvatar(int avatar) { return avatar >= 0 && avatar < StateTemplates::kAvatarCount; }

std::string ArenaSnapshot::AvatarPicture(int avatar) {
  return "ImageAvatar/head_icon" + std::to_string(ValidAvatar(avatar) ? avatar : 0);
}

// The order of the passes matters: checking a team before the hero records are filtered could keep
// a hero whose record is then removed.
bool ArenaSnapshot::Sanitize(UserArenaData& d, const std::string& who) {
  // [SECTION] Records first: the teams are checked against the records that stay.
  std::erase_if(d.ListHeroInfo, [&](const std::shared_ptr<HeroInfo>& h) {
    // Null entries go without a warning. Removing them here is what lets the later loops and
    // hasRecord dereference each hero unchecked.
    if (h == nullptr) return true;
    if (!ValidFamilyKind(h->typeClass, h->typeInClass) || h->tier < 0 || h->tier > kArenaTier) {
      Warn(who, "hero record " + std::to_string(h->typeClass) + "_" + std::to_string(h->typeInClass) + " tier " +
                    std::to_string(h->tier) + " is outside the hero tables");
      return true;
    }
    return false;
  });
  for (auto& h : d.ListHeroInfo) {
    if (h->levelSkill.size() != 3) {
      Warn(who, "hero " + std::to_string(h->typeClass) + "_" + std::to_string(h->typeInClass) + " has " +
                    std::to_string(h->levelSkill.size()) + " skill levels instead of 3");
      // Missing levels become 0 and extra ones are cut: {4} becomes {4, 0, 0}.
      h->levelSkill.resize(3, 0);
    }
    for (int& level : h->levelSkill) {
      if (level >= 0 && level <= kMaxSkillLevel) continue;
      Warn(who, "skill level " + std::to_string(level) + " is outside 0.." + std::to_string(kMaxSkillLevel));
      // An out-of-range level is pulled to the nearest bound and the hero stays: 14 becomes 10, -3
      // becomes 0.
      level = std::clamp(level, 0, kMaxSkillLevel);
    }
  }
  std::erase_if(d.ItemBags, [&](const std::shared_ptr<ItemController>& it) {
    if (it == nullptr) return true;
    if (it->colour >= 0 && it->colour < kColours) return false;
    Warn(who, "item " + std::to_string(it->id) + " has colour " + std::to_string(it->colour));
    return true;
  });
  std::erase_if(d.ListDragonInfo, [&](const std::shared_ptr<DragonInfo>& g) {
    if (g == nullptr) return true;
    // The kind is checked before the lookup, so GetStatDragonByType is only asked about kinds
    // 0..4. A valid kind still goes when its star has no stat row.
    if (g->type >= 0 && g->type < kDragonKinds && DataController::GetStatDragonByType(g->type, g->star) != nullptr)
      return false;
    Warn(who, "dragon kind " + std::to_string(g->type) + " star " + std::to_string(g->star) +
                  " is outside the dragon table");
    return true;
  });
  if (d.idDragonBattle < 0 || d.idDragonBattle >= kDragonKinds) {
    Warn(who, "battle dragon " + std::to_string(d.idDragonBattle) + " is not a dragon kind; the first kind fights");
    d.idDragonBattle = 0;
  }
  if (!ValidAvatar(d.avatar)) {
    Warn(who, "avatar " + std::to_string(d.avatar) + " has no picture; the first one shows");
    d.avatar = 0;
  }

  // [SECTION] Teams
  auto hasRecord = [&](int family, int kind) {
    return std::ranges::any_of(d.ListHeroInfo, [&](const std::shared_ptr<HeroInfo>& h) {
      // Lower tiers pass the record filter but do not count here; a hero present only at tier 0 or
      // 1 cannot be in a team.
      return h->typeClass == family && h->typeInClass == kind && h->tier == kArenaTier;
    });
  };
  bool usable = true;
  std::vector<int>* teams[] = {&d.idHeroesBattleArena1, &d.idHeroesBattleArena2, &d.idHeroesBattleArena3};
  for (size_t t = 0; t < 3; ++t) {
    std::vector<int>& team = *teams[t];
    const std::string name = "team " + std::to_string(t + 1);
    if (team.size() != kSlots) {
      Warn(who, name + " has " + std::to_string(team.size()) + " slots instead of " + std::to_string(kSlots));
      // Surplus slots are cut from the end and missing ones are added empty.
      team.resize(kSlots, -1);
    }
    // Counts only the heroes that pass the tests, so a rejected id does not use up one of the five
    // places. With seven good heroes the first five in slot order stay and the last two slots are
    // emptied.
    int heroes = 0;
    for (int& id : team) {
      if (id == -1) continue;
      int family = 0, kind = 0;
      if (!FamilyKind(id, &family, &kind)) {
        Warn(who, name + ": hero id " + std::to_string(id) + " is outside 0.." + std::to_string(kHeroIds - 1));
        id = -1;
      } else if (!hasRecord(family, kind)) {
        Warn(who, name + ": hero id " + std::to_string(id) + " has no hero record");
        id = -1;
      } else if (heroes == kMaxHeroes) {
        Warn(who, name + ": hero id " + std::to_string(id) + " is past the " + std::to_string(kMaxHeroes) + " a team may hold");
        id = -1;
      } else {
        ++heroes;
      }
    }
    if (heroes == 0) {
      gk::LogWarning("Arena: competitor " + who + ": " + name + " holds no hero that can fight");
      // One empty team is enough to refuse the snapshot, but the loop goes on so that the
      // remaining teams are still repaired and logged.
      usable = false;
    }
  }
  return usable;
}
