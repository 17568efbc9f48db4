#pragma once
// The battle pass's season state and its rules, apart from the panel that draws them: experience to
// level, buying a level, the two passes, the two reward tracks, the fifteen pass missions and the
// three dots. The panel (SystemBattlePass) and the store grant (OfferGrants) both go through here.
//
//   BattlePassRules::AddExp(60);                       // true when the level rose
//   BattlePassRules::CollectFree(19, pointParent);     // 1 summon key, its pop-up; false when not open
//   BattlePassRules::GrantPass(BattlePassRules::kJunior);
//
// Every collect checks its own state first, so a double or queued tap pays once. Every currency
// change goes through CurrencyManager.
#include <array>
#include <memory>

#include "state/records/BattlePassInfo.h"
#include "state/records/MissionMain.h"

namespace gk {
class Transform;
}

class BattlePassRules {
 public:
  static constexpr int kLevels = 25, kTopLevel = 24, kMissions = 15, kDailyMissions = 8;
  static constexpr int kLevelPrice = 500;   // gems for one level
  static constexpr int kTopLevelText = 5000;  // the top level's experience text reads ".../5000"
  static constexpr int kSeasonSeconds = 604800;
  static constexpr int kNone = 0, kJunior = 1, kSenior = 2;
  static constexpr int kJuniorExp = 1000, kSeniorExp = 3000;
  static constexpr float kMedalPopupDelay = 0.5f;
  static constexpr int kMedalCode = 3, kMedals = 50;

  // Pass experience of each mission.
  static constexpr std::array<int, kMissions> kMissionExp = {60, 60, 60, 60, 60, 144, 144, 144,
                                                             175, 175, 175, 175, 434, 434, 434};

  // A reward: the pop-up code and sub-kind (family or kind for materials) and the amount; `medals`
  // adds 50 medals with a second pop-up. Code -1: no reward.
  struct Reward {
    int code = -1, sub = 0, amount = 0;
    bool medals = false;
  };
  static const std::array<Reward, kLevels>& FreeTrack();
  static const std::array<Reward, kLevels>& PremiumTrack();

  static std::shared_ptr<BattlePassInfo> Info();  // never null: a missing record is made (logged)
  static bool IsSpecial(int mission) { return (mission >= 5 && mission <= 7) || mission >= 12; }

  // The first level from `from` up to the top whose threshold is above `exp` (the top when none).
  static int LevelFor(int exp, int from = 0);
  static int Threshold(int level);
  // Adds experience and raises the level (never lowers it); true when it rose.
  static bool AddExp(int point);

  enum class BuyLevel { kBought, kTopLevel, kNoGems };
  static BuyLevel CanBuyLevel();  // kTopLevel above index 23, else kBought
  static BuyLevel BuyOneLevel();  // takes 500 gems (counted by the spend-gem event) and raises one level

  // The junior or senior pass: false (logged, nothing changes) while one is held this season.
  static bool GrantPass(int kind);

  enum class Cell { kNone, kLocked, kNotReached, kOpen, kTaken };
  static Cell FreeCell(int level);
  static Cell PremiumCell(int level);
  static bool CollectFree(int level, gk::Transform* pointParent);
  static bool CollectPremium(int level, gk::Transform* pointParent);
  // Pays a reward and shows its pop-ups under pointParent (none when null).
  static void Pay(const Reward& reward, gk::Transform* pointParent);

  static bool MissionReady(int id);  // reached, not taken, and allowed by the pass held
  static bool CollectMission(int id);

  static bool DotLevels();
  static bool DotDaily();
  static bool DotWeekly();
};
