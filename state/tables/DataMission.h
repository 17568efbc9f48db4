#pragma once
// One row of the mission table or of the daily-quest table (assets/csv/DataMission.csv,
// assets/csv/DataMissionDaily.csv).

class DataMission {
 public:
  int id = 0;    // achievement number; not read in the daily table
  int star = 0;  // grade this row describes, from 0; not read in the daily table
  int idbonus = 0;
  int bonus = 0;
  int maxprogress = 0;

  DataMission() = default;
  DataMission(int id, int star, int idbonus, int bonus, int maxprogress)
      : id(id), star(star), idbonus(idbonus), bonus(bonus), maxprogress(maxprogress) {}
};
