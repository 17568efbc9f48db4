/*
 * Defines the static data of GameManager: changeable fields, and constant rule tables that are
 * read by index. The fields are expanded from one macro list, used once to define them and once to
 * reset them, so start-up and reset cannot drift apart. Many tables are parallel: the same index
 * in each describes one thing, so entries must be added, removed or moved in all of them together.
 * Two small helpers build the tables that merely repeat a pattern.
 */
#include "state/GameManager.h"

// [SECTION] Fields, at their defaults from the start

#define GK_GAMEMANAGER_DEFINE(type, name, init, saveRow) type GameManager::name = init;
// Each entry of the list becomes one definition with its initial value; the saveRow argument is
// not used here.
GK_GAMEMANAGER_FIELDS(GK_GAMEMANAGER_DEFINE)
#undef GK_GAMEMANAGER_DEFINE

void GameManager::ResetToDefaults() {
#define GK_GAMEMANAGER_RESET(type, name, init, saveRow) name = init;
  // Expands the same list into plain assignments, so a field added to it is reset without any
  // change here. The constant tables below are not touched.
  GK_GAMEMANAGER_FIELDS(GK_GAMEMANAGER_RESET)
#undef GK_GAMEMANAGER_RESET
}

// [SECTION] Constant rule tables

namespace {

// Appends the whole pattern `times` times; 0 gives an empty list. The length of 12 is only
// expected by the name, not checked.
std::vector<int> Repeat12(const std::vector<int>& twelve, int times) {
  std::vector<int> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), twelve.begin(), twelve.end());
  return out;
}

// Counts 0 to m - 1 over and over. m must not be 0, and count must not be negative because it
// sizes the vector.
std::vector<int> Modulo(int count, int m) {
  std::vector<int> out(count);
  for (int i = 0; i < count; ++i) out[i] = i % m;
  return out;
}

}  // namespace

// Read together with the next table: index 27 gives type 5 here and typeInClass 2 there. Types 0
// to 4 have five entries each and type 5 has seven, 32 in all. Like the other tables, it is filled
// during static initialization, so static initializers in other source files cannot rely on it
// being ready.
const std::vector<int> GameManager::typeArenaFollowId = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3,
                                                          3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5};
const std::vector<int> GameManager::typeInClassArenaFollowId = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0,
                                                                 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 5, 6};
// Pairs with the next table over ten entries: index 5 is type 1, classInType 5.
const std::vector<int> GameManager::typeGodItem = {0, 0, 0, 0, 0, 1, 1, 2, 2, 2};
const std::vector<int> GameManager::classInTypeGodItem = {11, 13, 20, 17, 21, 5, 10, 16, 22, 14};
// First of four parallel tables of 24 entries. Index 9 reads 20 pieces, a price of 500, type 1 and
// classInType 3.
const std::vector<int> GameManager::maxPieceEquipment = {35, 35, 30, 35, 30, 32, 36, 30, 35, 20, 30, 35,
                                                          32, 45, 40, 30, 25, 25, 36, 30, 25, 30, 35, 32};
const std::vector<int> GameManager::pricePVPEquipment = {900, 900, 750, 925, 750, 800, 925, 750, 900, 500, 750, 900,
                                                          800, 1125, 1024, 750, 625, 625, 925, 750, 625, 750, 900, 800};
const std::vector<int> GameManager::typePieceEquipment = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1,
                                                           1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const std::vector<int> GameManager::classInTypePieceEquipment = {9, 10, 12, 14, 15, 16, 18, 19, 22, 3, 4, 6,
                                                                  7, 8, 9, 11, 12, 13, 15, 17, 18, 19, 20, 21};

// This table and the three after it have eight entries each, one per VIP step. Index 2 pairs 1000
// points with the privileges starting 15, 20, 40, the instant reward {5, 8, 3, 30} and the daily
// reward {20, 75, 1, 4}.
const std::vector<int> GameManager::maxPointVIP = {100, 500, 1000, 2000, 4000, 7000, 12000, 20000};
const std::vector<std::vector<int>> GameManager::dataPrivilegesVIP = {
    {5, 5, 10, 0, 0, 0, 0, 0},     {10, 10, 20, 0, 1, 0, 0, 0},   {15, 20, 40, 0, 1, 1, 0, 0},
    {25, 30, 60, 1, 1, 1, 1, 0},   {35, 50, 90, 1, 1, 1, 1, 1},   {50, 70, 120, 1, 2, 1, 1, 1},
    {65, 100, 160, 1, 2, 2, 1, 1}, {80, 130, 200, 2, 2, 2, 2, 1}};
// The first three columns rise from row to row, but the fourth does not, so its numbers cannot be
// compared between rows.
const std::vector<std::vector<int>> GameManager::dataInstantRewardVIP = {
    {2, 4, 1, 20}, {3, 6, 2, 12}, {5, 8, 3, 30},   {8, 10, 4, 1},
    {10, 12, 5, 1}, {12, 15, 6, 1}, {15, 18, 8, 50}, {20, 20, 10, 1}};
const std::vector<std::vector<int>> GameManager::dataDailyRewardVIP = {
    {10, 25, 1, 2},  {15, 50, 1, 3},  {20, 75, 1, 4},  {25, 100, 1, 6},
    {30, 125, 2, 8}, {35, 150, 2, 10}, {40, 175, 2, 12}, {50, 200, 3, 15}};

// The fourteen values add up to 148.3, so they cannot be read as shares of a single whole.
const std::vector<float> GameManager::percentRandomPiece = {4.0f,  4.6f,  5.2f,  6.0f, 6.8f,  7.6f,  8.6f,
                                                             9.0f,  10.5f, 12.0f, 14.5f, 17.0f, 20.0f, 22.5f};

// The upgrade costs come from the price table the hero forms' prices are worked out from.
#include "state/generated/UpgradeCosts.inc"
// The rows differ in length, with 11, 7 and 6 costs, so a loop or index must use the size of its
// own row.
const std::vector<std::vector<int>> GameManager::DataCostUpgradeSkill = {
    {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6000},
    {1000, 2000, 3000, 4000, 5000, 6000, 7000},
    {2000, 4500, 7000, 9500, 12000, 12000}};
const std::vector<std::vector<int>> GameManager::DataCostUpgradeHero = {{350, 400}, {350, 350}, {350, 350}, {350, 350},
                                                                         {350, 350}, {350, 350}, {350, 350}};

// The position is the key: index 0 is itemPic6 and index 24 is itemPic20000. A name inserted in
// the middle would shift every later index.
const std::vector<std::string> GameManager::NameGodItemFollowId = {
    "itemPic6",     "itemPic7",     "itemPic508",   "itemPic1006",  "itemPic1007",  "itemPic2006",  "itemPic2506",
    "itemPic2507",  "itemPic3506",  "itemPic4506",  "itemPic4507",  "itemPic5006",  "itemPic5007",  "itemPic5506",
    "itemPic5507",  "itemPic6004",  "itemPic7507",  "itemPic7508",  "itemPic8004",  "itemPic19001", "itemPic19002",
    "itemPic19003", "itemPic19004", "itemPic19005", "itemPic20000"};
// Ten rows of four numbers, all between 0 and 24, which is also the index range of the 25 names
// above.
const std::vector<std::vector<int>> GameManager::DataCraftGodItem = {
    {0, 3, 1, 24},   {2, 4, 1, 24},   {6, 7, 21, 24},   {5, 23, 17, 24},  {15, 8, 11, 24},
    {9, 10, 14, 24}, {13, 14, 12, 24}, {18, 17, 16, 24}, {19, 20, 18, 24}, {22, 16, 17, 24}};
const std::vector<std::vector<int>> GameManager::DataPriceAwakeEgg = {
    {2, 3, 5, 8000}, {3, 5, 8, 15000}, {4, 8, 10, 25000}, {5, 10, 15, 50000}};

// Seven rounds of twelve make 84 entries, and index i reads pattern place i % 12: index 40 is
// place 4, which holds 1.
const std::vector<int> GameManager::idBonusMaterial = Repeat12({0, 0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4}, 7);
// Four runs of 0 to 23, which fit as indices into the 24-entry piece tables above.
const std::vector<int> GameManager::idBonusPieceEquipment = Modulo(96, 24);

const std::vector<std::string> GameManager::nameLanguage = {"English", "Ti\u1EBFng Vi\u1EC7t"};

// Six targets, as many as ListNewbieMission has records. The festival tables have seven and the
// daily battle table fifteen, again like their lists, so a changed mission count must be changed
// here too.
const std::vector<int> GameManager::maxProgressNewbieQuest = {1000, 40, 600, 50, 10, 5};
const std::vector<int> GameManager::maxProgressPubFestivalQuest = {5, 10, 15, 20, 25, 30, 35};
const std::vector<int> GameManager::maxProgressSummonFestivalQuest = {5, 7, 10, 12, 15, 18, 20};
const std::vector<int> GameManager::maxProgressShopFestivalQuest = {4, 8, 12, 16, 20, 24, 28};
const std::vector<int> GameManager::maxProgressDailyBattle = {1, 10, 3, 500, 3, 1000, 5, 3, 100, 5000, 30, 50, 5, 10, 15};
const std::vector<int> GameManager::maxprogressPub = {30, 30, 30, 30, 30, 1, 100, 3, 1, 1};
// The four event tables hold four rising targets each, matching the four records of each event
// list.
const std::vector<int> GameManager::maxProgressPubEvent = {40, 80, 120, 200};
const std::vector<int> GameManager::maxProgressCollectMaterial = {50, 100, 150, 200};
const std::vector<int> GameManager::maxProgressSpendingGems = {3000, 8000, 17000, 30000};
const std::vector<int> GameManager::maxProgressArenaEvent = {25, 50, 75, 125};
// Parallel to expLevelBattlePass, with 25 entries each: index 3 has 0 here and 400 experience
// there.
const std::vector<int> GameManager::normalRewardBattlePass = {1, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1,
                                                               0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1};
const std::vector<int> GameManager::expLevelBattlePass = {100,  200,  300,  400,  500,  600,  700,  800,  900,
                                                           1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600,
                                                           2800, 3000, 3500, 4100, 4800, 5600, 15000};
// Ten entries, like maxSoulHero; at index 3 a soldier has 35 and a hero 45.
const std::vector<float> GameManager::maxSoulSoldier = {8, 15, 25, 35, 50, 60, 70, 80, 90, 100};
const std::vector<float> GameManager::maxSoulHero = {10, 20, 30, 45, 60, 75, 90, 105, 120, 135};
// Has 15 entries, as does priceCoinUpgrade at the end: index 6 gives material 2 and a price of
// 7500, and index 0 costs nothing.
const std::vector<int> GameManager::idMaterialFollowLevel = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5};
const std::vector<int> GameManager::numberMaterialClass = {0, 1, 3, 7, 12, 17, 22, 28, 35, 44, 54, 62, 70, 78, 86, 92, 98};
const std::vector<int> GameManager::numberMaterialLevelUp = {1, 3, 5, 5, 5, 7, 10};
const std::vector<int> GameManager::priceCoinUpgrade = {0,     500,   1000,  1500,  2000,  5000,  7500, 10000,
                                                         15000, 20000, 25000, 30000, 35000, 40000, 45000};
