#pragma once
// One row of the hero stat table (assets/csv/DataHeroes.csv): a hero form at one star count.

class StatHeroes {
 public:
  int id = 0;
  int typeclass = 0;
  int typeinclass = 0;
  int tier = 0;
  int star = 0;
  int attack = 0;
  int hp = 0;
  int armor = 0;
  int attackspeed = 0;
  int range = 0;  // hundredths of a world unit
  int crit = 0;
  int critdamage = 0;
  int reducedamage = 0;
  int iattack = 0;  // per level above 1
  int ihp = 0;      // per level above 1
  int classmaterial = 0;

  StatHeroes() = default;
  StatHeroes(int id, int typeclass, int typeinclass, int tier, int star, int attack, int hp, int armor,
             int attackspeed, int range, int crit, int critdamage, int reducedamage, int iattack, int ihp,
             int classmaterial)
      : id(id), typeclass(typeclass), typeinclass(typeinclass), tier(tier), star(star), attack(attack), hp(hp),
        armor(armor), attackspeed(attackspeed), range(range), crit(crit), critdamage(critdamage),
        reducedamage(reducedamage), iattack(iattack), ihp(ihp), classmaterial(classmaterial) {}
};
