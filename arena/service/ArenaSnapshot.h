#pragma once
// Arena snapshots: the player's own, as uploaded, and a competitor's, checked before the arena uses
// it. A competitor's snapshot is remote input: every number that later indexes a table or names a
// picture is brought into range here, and an entry that cannot be brought into range is dropped
// with a warning naming it.
//
//   teams        exactly 9 slots; an id outside 0..31 (other than -1) empties its slot; at most 5
//                heroes (later ones dropped); a hero whose tier-2 record is missing is dropped
//   hero records family 0..5 with its kinds, tier 0..2, else dropped; skill levels 3, each 0..10
//   items        colour 0..5, else dropped
//   dragons      kind 0..4 with a stat row for its star, else dropped; the battle dragon 0..4
//   avatar       a picture that exists, else 0
// A snapshot left with a team without heroes cannot be fought against: Sanitize says false.
#include <string>

#include "state/records/UserArenaData.h"

class ArenaSnapshot {
 public:
  ArenaSnapshot() = delete;

  static constexpr int kSlots = 9;
  static constexpr int kMaxHeroes = 5;
  static constexpr int kHeroIds = 32;
  static constexpr int kFirstNamedId = 25;  // ids 25..31 are the named heroes
  static constexpr int kMaxSkillLevel = 10;
  static constexpr int kDragonKinds = 5;
  static constexpr int kColours = 6;

  // The JSON text of the player's snapshot from the global state (the live teams and lists).
  static std::string CreateUserInfo();

  // Brings a competitor's snapshot into range (see above); `who` names it in the log lines.
  static bool Sanitize(UserArenaData& data, const std::string& who);

  static bool HasHero(const std::vector<int>& team);  // an element other than -1
  // Family and kind of an arena hero id, or false when the id is outside 0..31.
  static bool FamilyKind(int id, int* family, int* kind);

  // The picture of arena hero id 0..31 (always tier 2): "IconSoldier/ImageHero<kind>" for the named
  // heroes, else "IconSoldier/Image<family>_<kind>_2"; empty for any other id.
  static std::string HeroIcon(int id);
  // "ImageAvatar/head_icon<n>", the first avatar's for a number without a picture.
  static std::string AvatarPicture(int avatar);
  static bool ValidAvatar(int avatar);
};
