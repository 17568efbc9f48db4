// The enemy roster by enemy id 0..96: name (template "Enemies/Monster_" + name, icon "IconEnemies/" + name,
// library picture "IconEnemiesLibrary/" + name), base stats and the campaign progress from which the
// monster library shows the kind. Health is at wave level 1; iHpEnemies is added per wave level above 1.
// Attack and health are scaled by the difficulty in SetDataEnemies; armour only feeds its curArmor.
#include "state/GameManager.h"

// clang-format off
const std::vector<std::string> GameManager::nameMonster{
    "SkeletonSword", "SkeletonArcher", "SkeletonRogue", "SkeletonPrisoner", "SkeletonPriest",  // 0..4
    "SkeletonKnight", "SkeletonSwordA", "SkeletonSwordS", "SkeletonKing", "Dog",  // 5..9
    "TreasureGlobin", "Joker", "Psyker", "Worm", "Operator",  // 10..14
    "Repairer", "CutPurse", "Exploder", "ExploderA", "Apprentice",  // 15..19
    "Cateran", "CateranA", "BarrowBomb", "BlinkMage", "Gang",  // 20..24
    "GangA", "WoodMachine", "ShakeMachine", "FireMachine", "IceMachine",  // 25..29
    "MachineBoss", "TreeGreen", "TreeRed", "TreeBlue", "TreeBoss",  // 30..34
    "TreeYellow", "TreeElder", "FishManYellow", "TreePurple", "Mushroom",  // 35..39
    "Puck", "WaterDragon", "TreeFinalBoss", "TreeVines", "BlueMage",  // 40..44
    "FogDemonPurple", "FogDemonRed", "FogDemonGreenBoss", "FogDemonGreen", "FogCreater",  // 45..49
    "ShadowDemonRed", "ShadowDemon", "GangBoss", "SlimeKing", "ArcDemon",  // 50..54
    "Slime", "BlackSailor", "BlueSailor", "RedSailor", "BossSailor",  // 55..59
    "Barman", "BarmanRed", "Captain", "Ocopus", "RepairSailor",  // 60..64
    "Bucket", "BossSailorBig", "FishManBlue", "Sepia", "CrabRed",  // 65..69
    "CrabBlue", "CrabGreen", "CrabYellow", "Medusa", "Naga",  // 70..74
    "Turtle", "FishManBig", "NagaPrince", "NagaKing", "Shell",  // 75..79
    "GuardMan", "Centurion", "GuardFete", "Officer", "GuardManArmor",  // 80..84
    "CenturionArmor", "GuardFeteArmor", "OfficerArmor", "SlimeY", "SlimeKingY",  // 85..89
    "Wolf", "SlashWolf", "WizardWolf", "ShadowWolf", "BloodWolf",  // 90..94
    "WolfMarquis", "Marquis",  // 95..96
};

// The position in the list is the enemy id, and the same id indexes the names, the other stat
// tables and stageUnlock. A new kind therefore needs an entry at the same place in all six. The
// vectors take whatever length they are given, so a forgotten value still compiles and shifts
// every later id onto its neighbour's stats; the range notes at the row ends help to check this.
// Rows hold ten ids here but five in nameMonster.
const std::vector<float> GameManager::HpEnemies{
    80.0f, 80.0f, 65.0f, 250.0f, 100.0f, 220.0f, 120.0f, 150.0f, 2000.0f, 100.0f,  // 0..9
    250.0f, 1000.0f, 3500.0f, 4000.0f, 100.0f, 100.0f, 150.0f, 100.0f, 100.0f, 120.0f,  // 10..19
    180.0f, 180.0f, 80.0f, 2000.0f, 250.0f, 250.0f, 550.0f, 650.0f, 650.0f, 650.0f,  // 20..29
    6000.0f, 120.0f, 120.0f, 250.0f, 6000.0f, 300.0f, 250.0f, 120.0f, 250.0f, 80.0f,  // 30..39
    80.0f, 15000.0f, 28000.0f, 500.0f, 150.0f, 150.0f, 180.0f, 8000.0f, 250.0f, 120.0f,  // 40..49
    10000.0f, 200.0f, 350.0f, 15000.0f, 40000.0f, 120.0f, 150.0f, 160.0f, 150.0f, 300.0f,  // 50..59
    200.0f, 250.0f, 20000.0f, 120000.0f, 150.0f, 80.0f, 10000.0f, 350.0f, 300.0f, 250.0f,  // 60..69
    250.0f, 250.0f, 250.0f, 420.0f, 380.0f, 400.0f, 500.0f, 50000.0f, 180000.0f, 1000.0f,  // 70..79
    350.0f, 450.0f, 300.0f, 400.0f, 15.0f, 20.0f, 10.0f, 26.0f, 250.0f, 50000.0f,  // 80..89
    300.0f, 450.0f, 400.0f, 150.0f, 220.0f, 70000.0f, 70000.0f,  // 90..96
};

// Growth starts at the second wave level, so the factor is the level minus one. SkeletonKing, id
// 8, has 2000 at level 1 and 2000 + 2 * 160 = 2320 at level 3, before the difficulty is applied.
// Ids 84..87 pair a small base with a small step: id 84 reaches 15 + 10 * 2.1 = 36 at level 11.
// Change a base and its step together, or the balance between early and late waves moves.
const std::vector<float> GameManager::iHpEnemies{
    65.0f, 65.0f, 65.0f, 85.0f, 65.0f, 75.0f, 70.0f, 75.0f, 160.0f, 70.0f,  // 0..9
    95.0f, 1000.0f, 190.0f, 280.0f, 70.0f, 70.0f, 70.0f, 70.0f, 70.0f, 75.0f,  // 10..19
    80.0f, 85.0f, 65.0f, 220.0f, 95.0f, 105.0f, 120.0f, 140.0f, 120.0f, 120.0f,  // 20..29
    380.0f, 70.0f, 70.0f, 80.0f, 250.0f, 85.0f, 85.0f, 70.0f, 90.0f, 65.0f,  // 30..39
    65.0f, 1000.0f, 800.0f, 70.0f, 70.0f, 85.0f, 85.0f, 300.0f, 95.0f, 70.0f,  // 40..49
    300.0f, 100.0f, 110.0f, 700.0f, 1200.0f, 65.0f, 75.0f, 90.0f, 90.0f, 130.0f,  // 50..59
    105.0f, 105.0f, 500.0f, 1600.0f, 50.0f, 50.0f, 350.0f, 110.0f, 100.0f, 85.0f,  // 60..69
    85.0f, 85.0f, 85.0f, 180.0f, 140.0f, 150.0f, 250.0f, 1050.0f, 2500.0f, 200.0f,  // 70..79
    85.0f, 95.0f, 70.0f, 80.0f, 2.1f, 2.4f, 1.8f, 3.6f, 50.0f, 1200.0f,  // 80..89
    60.0f, 160.0f, 130.0f, 135.0f, 145.0f, 1500.0f, 1500.0f,  // 90..96
};

// Ids 10, 11, 64 and 65 have zero attack, which stays zero under any difficulty factor. Ids 77,
// 79, 95 and 96 hold 100000, far above the next highest value, 1500 for id 78, so an average or
// maximum over this table says little about ordinary enemies. Attack has no table of growth per
// wave level beside it, as health has.
const std::vector<float> GameManager::AttackEnemies{
    55.0f, 55.0f, 55.0f, 70.0f, 55.0f, 75.0f, 55.0f, 70.0f, 110.0f, 70.0f,  // 0..9
    0.0f, 0.0f, 110.0f, 380.0f, 65.0f, 65.0f, 65.0f, 110.0f, 110.0f, 70.0f,  // 10..19
    70.0f, 70.0f, 220.0f, 220.0f, 85.0f, 95.0f, 120.0f, 150.0f, 140.0f, 140.0f,  // 20..29
    380.0f, 70.0f, 70.0f, 70.0f, 200.0f, 90.0f, 100.0f, 100.0f, 80.0f, 60.0f,  // 30..39
    60.0f, 350.0f, 450.0f, 150.0f, 85.0f, 95.0f, 95.0f, 145.0f, 110.0f, 95.0f,  // 40..49
    180.0f, 100.0f, 140.0f, 240.0f, 450.0f, 10.0f, 110.0f, 125.0f, 190.0f, 180.0f,  // 50..59
    130.0f, 130.0f, 220.0f, 600.0f, 0.0f, 0.0f, 220.0f, 160.0f, 155.0f, 130.0f,  // 60..69
    130.0f, 130.0f, 130.0f, 300.0f, 250.0f, 230.0f, 380.0f, 100000.0f, 1500.0f, 100000.0f,  // 70..79
    170.0f, 180.0f, 180.0f, 200.0f, 210.0f, 240.0f, 220.0f, 220.0f, 190.0f, 500.0f,  // 80..89
    280.0f, 280.0f, 280.0f, 280.0f, 900.0f, 100000.0f, 100000.0f,  // 90..96
};

// Values run from 2 for ids 90..94 to 50 for id 78. As the difficulty does not scale them, an edit
// here has the same effect on curArmor at each difficulty.
const std::vector<float> GameManager::ArmorEnemies{
    4.0f, 4.0f, 4.0f, 9.0f, 4.0f, 6.0f, 6.0f, 8.0f, 10.0f, 4.0f,  // 0..9
    4.0f, 4.0f, 7.0f, 15.0f, 5.0f, 5.0f, 7.0f, 6.0f, 7.0f, 7.0f,  // 10..19
    7.0f, 9.0f, 6.0f, 6.0f, 7.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f,  // 20..29
    16.0f, 6.0f, 6.0f, 6.0f, 10.0f, 5.0f, 9.0f, 5.0f, 7.0f, 5.0f,  // 30..39
    5.0f, 9.0f, 14.0f, 5.0f, 7.0f, 7.0f, 7.0f, 10.0f, 7.0f, 5.0f,  // 40..49
    12.0f, 6.0f, 8.0f, 12.0f, 16.0f, 5.0f, 9.0f, 9.0f, 8.0f, 10.0f,  // 50..59
    10.0f, 10.0f, 18.0f, 40.0f, 6.0f, 6.0f, 15.0f, 12.0f, 10.0f, 10.0f,  // 60..69
    10.0f, 10.0f, 10.0f, 16.0f, 14.0f, 25.0f, 22.0f, 40.0f, 50.0f, 10.0f,  // 70..79
    9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 9.0f, 10.0f, 8.0f, 20.0f,  // 80..89
    2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 20.0f, 40.0f,  // 90..96
};

// The values do not rise with the id: id 25 waits for stage 36, while id 26 appears from 13. Code
// walking the roster must therefore test each entry and not stop at the first locked one. Only id
// 0 has the value 0, so it alone is open at the default key_stage of 0. The highest value, 83,
// lies within the limit of 84 for key_stage, so each kind can be reached.
const std::vector<int> GameManager::stageUnlock{
    0, 2, 1, 2, 3, 6, 4, 4, 5, 5,  // 0..9
    5, 7, 8, 11, 12, 12, 12, 13, 13, 15,  // 10..19
    13, 18, 13, 14, 14, 36, 13, 18, 17, 20,  // 20..29
    23, 24, 24, 25, 26, 27, 28, 30, 30, 31,  // 30..39
    33, 32, 35, 35, 14, 37, 38, 38, 39, 39,  // 40..49
    41, 42, 43, 44, 47, 44, 48, 49, 50, 50,  // 50..59
    52, 54, 56, 59, 59, 49, 50, 60, 61, 62,  // 60..69
    62, 62, 62, 62, 63, 64, 66, 68, 71, 63,  // 70..79
    72, 72, 72, 73, 74, 75, 75, 75, 75, 75,  // 80..89
    75, 76, 77, 78, 78, 83, 83,  // 90..96
};
// clang-format on

std::string GameManager::EnemyTemplatePath(int id) {
  // Both ends are checked because indexing the vector does no check of its own: -1 and 97 give an
  // empty path, which callers must be ready for, while 96 is the last valid id. The size is cast
  // to int to keep the comparison signed.
  if (id < 0 || id >= static_cast<int>(nameMonster.size())) return {};
  // The id is known to be non-negative here, so the cast cannot wrap. Id 9 gives
  // "Enemies/Monster_Dog".
  return kEnemyTemplatePrefix + nameMonster[static_cast<size_t>(id)];
}
