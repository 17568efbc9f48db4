#pragma once
// The templates of the equipment bag, the piece bag and the monster library, with their cells,
// registered by path from one table.
class BagTemplates {
 public:
  static void Register();
};
