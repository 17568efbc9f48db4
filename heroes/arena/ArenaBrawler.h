#pragma once
// What an arena owner hands the brawler it brings along (the shadow witch's warrior, the hunter's
// bear): the damage of its blows and its side. The brawler is no fighter: it cannot be hurt and
// stands in no team list.
class ArenaBrawler {
 public:
  virtual ~ArenaBrawler() = default;
  virtual void SetData(float _damage, int _teamID) = 0;
};
