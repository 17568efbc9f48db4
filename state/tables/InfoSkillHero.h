#pragma once
// One row of the hero skill table (assets/csv/DataSkills.csv): one skill of one hero kind.

class InfoSkillHero {
 public:
  int id = 0;
  int typeclass = 0;
  int typeinclass = 0;
  int idskill = 0;  // slot 0 to 2
  // The skill's value at skill levels 0 to 10; level 0 is "not learned".
  float statlevel0 = 0, statlevel1 = 0, statlevel2 = 0, statlevel3 = 0, statlevel4 = 0, statlevel5 = 0,
        statlevel6 = 0, statlevel7 = 0, statlevel8 = 0, statlevel9 = 0, statlevel10 = 0;

  InfoSkillHero() = default;
  InfoSkillHero(int id, int typeclass, int typeinclass, int idskill, float statlevel0, float statlevel1,
                float statlevel2, float statlevel3, float statlevel4, float statlevel5, float statlevel6,
                float statlevel7, float statlevel8, float statlevel9, float statlevel10)
      : id(id), typeclass(typeclass), typeinclass(typeinclass), idskill(idskill), statlevel0(statlevel0),
        statlevel1(statlevel1), statlevel2(statlevel2), statlevel3(statlevel3), statlevel4(statlevel4),
        statlevel5(statlevel5), statlevel6(statlevel6), statlevel7(statlevel7), statlevel8(statlevel8),
        statlevel9(statlevel9), statlevel10(statlevel10) {}
};
