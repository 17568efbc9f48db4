/*
 * Turns an item definition's stats into display lines by means of fixed tables. MainStats picks
 * the stat ids an item shows from its type and class in type, and an id is then the row of kMain
 * that names the field, the suffix and the text key. MainLine and SubLine check the id, read the
 * field and join the parts through one shared formatter.
 */
#include "menu/items/ItemStatLines.h"

#include "menu/heroes/HeroRules.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"

namespace {

// The pointer to member lets a table row name the float to read, so one expression serves all the
// stats.
struct Stat {
  float ItemInfo::*field;
  const char* suffix;
  const char* term;
};

// A row's position is its stat id, which kTable and kAttackSpeed rely on: id 4 is attack and id 10
// attack speed. Reordering rows would change what the items show.
const Stat kMain[ItemStatLines::kMainStatCount] = {
    {&ItemInfo::strength, " ", "Items/Stat_Strength"},     {&ItemInfo::agile, " ", "Items/Stat_Agile"},
    {&ItemInfo::intelligent, " ", "Items/Stat_Intelligent"}, {&ItemInfo::hp, " ", "Items/Stat_Hp"},
    {&ItemInfo::attack, " ", "Items/Stat_Attack"},         {&ItemInfo::armor, " ", "Items/Stat_Armor"},
    {&ItemInfo::crit, "% ", "Items/Stat_Crit"},            {&ItemInfo::critdamage, "% ", "Items/Stat_CritDamage"},
    {&ItemInfo::dodge, "% ", "Items/Stat_Dodge"},          {&ItemInfo::range, " ", "Items/Stat_Range"},
    {&ItemInfo::attackspeed, "% ", "Items/Stat_AttackSpeed"},
};

// Indexed by the sub-stat kind an item stores. The order matches the first seven main stats, but
// the values come from the separate Sub fields.
const Stat kSub[ItemStatLines::kSubStatCount] = {
    {&ItemInfo::strengthSub, " ", "Items/Stat_Strength"},     {&ItemInfo::agileSub, " ", "Items/Stat_Agile"},
    {&ItemInfo::intelligentSub, " ", "Items/Stat_Intelligent"}, {&ItemInfo::hpSub, " ", "Items/Stat_Hp"},
    {&ItemInfo::attackSub, " ", "Items/Stat_Attack"},         {&ItemInfo::armorSub, " ", "Items/Stat_Armor"},
    {&ItemInfo::critSub, "% ", "Items/Stat_Crit"},
};

// Rows: class in type 0..22; columns: type 0, 1, 2.
const std::vector<int> kTable[23][3] = {
    {{4, 5}, {5, 0}, {0, 7}},       {{4, 9}, {5, 1}, {3, 9}},     {{4}, {3, 2}, {0, 8}},
    {{4}, {0, 5}, {4, 1}},          {{4, 9}, {0, 5}, {1, 7}},     {{2}, {0, 3, 5}, {1}},
    {{4, 6}, {1, 5}, {2, 8}},       {{4}, {1, 10}, {3}},          {{1, 2}, {2, 3}, {0}},
    {{4, 7}, {2, 3}, {1}},          {{3, 5}, {2, 5, 6}, {2}},     {{3, 4, 7}, {}, {1, 4, 10}},
    {{4, 9}, {}, {1, 10}},          {{4, 5, 9}, {}, {1, 4}},      {{4, 8}, {}, {1, 7}},
    {{4, 8}, {}, {1, 7}},           {{1, 4}, {}, {2, 7}},         {{1, 4, 10}, {}, {4}},
    {{2}, {}, {4, 5}},              {{2, 10}, {}, {3}},           {{2, 3, 10}, {}, {4, 8}},
    {{1, 4, 7}, {}, {4, 10}},       {{4, 7}, {}, {1, 4, 5}},
};

// The suffix brings its own trailing space, so the term follows it directly.
std::string Line(float value, const char* suffix, const char* term) {
  return "+ " + HeroRules::Number(value) + suffix + gk::Localization::Get(term);
}

}  // namespace

std::vector<int> ItemStatLines::MainStats(int type, int classInType) {
  if (classInType < 0 || classInType >= static_cast<int>(std::size(kTable))) return {};
  // Type 0 with class 6 gives {4, 6}, attack and crit; type 5 with class 6 reads the last column
  // and gives {2, 8}, intelligent and dodge. Type 1 has empty entries from class 11 on.
  const int column = type == 0 || type == 1 ? type : 2;
  return kTable[classInType][column];
}

float ItemStatLines::MainValue(const ItemInfo& info, int statId) {
  return statId >= 0 && statId < kMainStatCount ? info.*(kMain[statId].field) : 0.0f;
}

std::string ItemStatLines::MainTerm(int statId) {
  return statId >= 0 && statId < kMainStatCount ? kMain[statId].term : "";
}

std::string ItemStatLines::MainLine(const ItemInfo& info, int statId, bool percentSpeed) {
  if (statId < 0 || statId >= kMainStatCount) {
    gk::LogError("Item stats: main stat " + std::to_string(statId) + " does not exist");
    return {};
  }
  const Stat& s = kMain[statId];
  // Only the sign changes for attack speed, not the number; crit, crit damage and dodge keep "% "
  // whatever percentSpeed says.
  const char* suffix = statId == kAttackSpeed && !percentSpeed ? " " : s.suffix;
  return Line(info.*(s.field), suffix, s.term);
}

std::string ItemStatLines::SubLine(const ItemInfo& info, int kind) {
  if (kind < 0 || kind >= kSubStatCount) {
    gk::LogError("Item stats: sub-stat kind " + std::to_string(kind) + " does not exist");
    return {};
  }
  const Stat& s = kSub[kind];
  return Line(info.*(s.field), s.suffix, s.term);
}
