/*
 * Turns a battle request from the command line into a BattleLaunch and then steers a running
 * session into that battle. The two parsers only check the text and fill the struct, giving the
 * reason for a refusal in `error`. The game's globals are written in EnterBattle, after the
 * title's start-up has finished, and the loading scene is requested last, so that the values it
 * depends on are already set.
 */
#include "app/BattleLaunch.h"

#include <charconv>

#include "battle/BattlePaths.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/testing/GameSession.h"
#include "stage_tables/StageMaps.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"

namespace gridkeep {

namespace {

// Parsing stops at the first character that is not part of the number, so ptr is compared with the
// end: "13x" reads 13 but is refused. Leading blanks, a plus sign and values too large for int are
// refused too.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<BattleLaunch> ParseBattleArg(const std::string& text, std::string& error) {
  std::string stagePart = text, modePart;
  // Splits at the first colon: "13:hard" gives "13" and "hard". "13" and "13:" both leave modePart
  // empty, which keeps the default mode 0.
  if (size_t colon = text.find(':'); colon != std::string::npos) {
    stagePart = text.substr(0, colon);
    modePart = text.substr(colon + 1);
  }
  std::optional<int> stage = Number(stagePart);
  if (!stage || !StageMaps::IsCampaignStage(*stage)) {
    error = "--battle needs a stage 0.." + std::to_string(StageMaps::kStageCount - 1) + ", got '" + stagePart + "'";
    return std::nullopt;
  }
  BattleLaunch launch;
  launch.stage = *stage;
  if (!modePart.empty()) {
    if (modePart == "easy" || modePart == "Easy" || modePart == "0") {
      launch.mode = 0;
    } else if (modePart == "hard" || modePart == "Hard" || modePart == "1") {
      launch.mode = 1;
    } else {
      error = "--battle mode is 0 (easy) or 1 (hard), got '" + modePart + "'";
      return std::nullopt;
    }
  }
  return launch;
}

std::optional<BattleLaunch> ParseEndlessArg(const std::string& text, std::string& error) {
  std::optional<int> period = Number(text);
  if (!period || *period < 0 || *period > 2) {
    error = "--endless needs a period 0..2, got '" + text + "'";
    return std::nullopt;
  }
  BattleLaunch launch;
  launch.endless = true;
  launch.period = *period;
  return launch;
}

bool EnterBattle(gk::GameSession& session, const BattleLaunch& launch, float maxSeconds) {
  if (!session.StepUntil([] { return MenuController::startupDone; }, maxSeconds)) {
    gk::LogError("--battle/--endless: the title's start-up did not run; staying on the title");
    return false;
  }
  if (launch.endless) {
    GameManager::idSessionEndless = launch.period;
    GameManager::indexLoading = 3;
  } else {
    GameManager::stage = launch.stage;
    GameManager::key_modeStage = launch.mode;
    GameManager::indexLoading = 2;
  }
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
  return true;
}

}  // namespace gridkeep
