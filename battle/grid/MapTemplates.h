#pragma once
// The 84 map templates "BGGamePlay/Map<n>" (background, paths, ship) and the grid and map-object
// templates the battle controller creates.
class MapTemplates {
 public:
  static void Register();
};
