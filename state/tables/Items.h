/*
 * Plain value type for an item row: integer keys and an image name, then the main values and a
 * smaller group of Sub values.
 */
#pragma once
// One row of the item table (assets/csv/DataItems.csv): an equipment model at one grade.
#include <string>
#include <utility>

class Items {
 public:
  int id = 0;
  int type = 0;
  int classInType = 0;
  int levelID = 0;
  int required = 0;
  std::string nameImage;
  float strength = 0, agile = 0, intelligent = 0, hp = 0, attack = 0, armor = 0, range = 0, dodge = 0, crit = 0,
        critdamage = 0, attackspeed = 0;
  // There is no Sub value for range, dodge, critdamage or attackspeed. The seven fields follow the
  // order of the kinds 0 to 6 that SetDataItems draws.
  float strengthSub = 0, agileSub = 0, intelligentSub = 0, hpSub = 0, attackSub = 0, armorSub = 0, critSub = 0;

  // Gives the zeroed row that CSVReader::ReadDataItems starts from and fills field by field, which
  // avoids passing eighteen floats in the right order.
  Items() = default;
  Items(int id, int type, int classInType, int levelID, int required, std::string nameImage, float strength,
        float agile, float intelligent, float hp, float attack, float armor, float range, float dodge, float crit,
        float critdamage, float attackspeed, float strengthSub, float agileSub, float intelligentSub, float hpSub,
        float attackSub, float armorSub, float critSub)
      : id(id), type(type), classInType(classInType), levelID(levelID), required(required),
        nameImage(std::move(nameImage)), strength(strength), agile(agile), intelligent(intelligent), hp(hp),
        attack(attack), armor(armor), range(range), dodge(dodge), crit(crit), critdamage(critdamage),
        attackspeed(attackspeed), strengthSub(strengthSub), agileSub(agileSub), intelligentSub(intelligentSub),
        hpSub(hpSub), attackSub(attackSub), armorSub(armorSub), critSub(critSub) {}
};
