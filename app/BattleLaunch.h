#pragma once
// Starting a battle from the command line (--battle STAGE[:MODE], --endless PERIOD): once the
// title's start-up has run, the run goes through "Loading" into the battle exactly as the stage
// panel or the endless lobby would send it.
#include <optional>
#include <string>

namespace gk {
class GameSession;
}

namespace gridkeep {

struct BattleLaunch {
  bool endless = false;
  int stage = 0;   // campaign stage index 0..83
  int mode = 0;    // 0 Easy, 1 Hard
  int period = 0;  // endless wave set 0..2
};

// "13", "13:1", "13:hard"; nullopt (and a reason in `error`) for anything else.
std::optional<BattleLaunch> ParseBattleArg(const std::string& text, std::string& error);
// "0".."2".
std::optional<BattleLaunch> ParseEndlessArg(const std::string& text, std::string& error);

// Waits (at most `maxSeconds` of frames) for the title's start-up, then sets the stage (or the
// endless period) and loads "Loading" with the battle's index. False when the start-up never came.
bool EnterBattle(gk::GameSession& session, const BattleLaunch& launch, float maxSeconds = 5.0f);

}  // namespace gridkeep
