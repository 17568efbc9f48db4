#pragma once
// One row of the dragon stat table (assets/csv/DataDragons.csv): a dragon type at one star count.

class StatDragons {
 public:
  int id = 0;
  int type = 0;
  int star = 0;
  int attack = 0;
  int hp = 0;
  int attackspeed = 0;
  int range = 0;    // hundredths of a world unit
  int iattack = 0;  // per dragon level
  int ihp = 0;      // per dragon level

  StatDragons() = default;
  StatDragons(int id, int type, int star, int attack, int hp, int attackspeed, int range, int iattack, int ihp)
      : id(id), type(type), star(star), attack(attack), hp(hp), attackspeed(attackspeed), range(range),
        iattack(iattack), ihp(ihp) {}
};
