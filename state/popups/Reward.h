#pragma once
// One reward as the pop-ups show it, in the codes the game stores and sends: `type` (0 coin, 1 gem,
// ... 17 energy, 20 hero souls, 100 hero; 1000 and above an item), `id` (the kind within the type: a
// material, a tool, a hero's class), `idInType` (a hero's place in its class), `tier` and `count`.
// An item names its picture in `image`.
//
//   GameManager::ShowNotificationBonusGeneralList({{1, 0, 0, 0, 300}, {0, 0, 0, 0, 5000}}, point);
#include <string>
#include <vector>

struct Reward {
  int type = 0;
  int id = 0;
  int idInType = 0;
  int tier = 0;
  int count = 0;
  std::string image;  // items: the picture's name ("itemPic1006")

  bool IsItem() const { return type >= 1000; }
};

// Rewards from parallel lists of the same codes (the form older callers hold). A list shorter than
// `type` stops the result at the shortest, and says so in the log; `image` may be empty.
std::vector<Reward> ZipRewards(const std::vector<int>& type, const std::vector<int>& id,
                               const std::vector<int>& idInType, const std::vector<int>& tier,
                               const std::vector<int>& count, const std::vector<std::string>* image = nullptr);
