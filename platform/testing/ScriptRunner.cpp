#include "platform/testing/ScriptRunner.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"

namespace gk {

namespace {
bool ParseFloat(const std::string& s, float& out) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> out;
  return !in.fail() && in.eof();
}
}  // namespace

ScriptResult RunScript(GameSession& session, std::istream& script, const std::function<bool()>& stop) {
  auto stopping = [&] { return stop && stop(); };
  // Every line the run writes, whatever its level, for expect-log.
  LogCapture log;
  // Steps frame by frame so that a stop request is seen within one frame.
  auto step = [&](long frames) {
    for (long i = 0; i < frames; ++i) {
      if (stopping()) return false;
      session.StepFrames(1);
    }
    return !stopping();
  };
  std::string raw;
  int number = 0;
  while (std::getline(script, raw)) {
    ++number;
    if (stopping()) break;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::string cmd;
    words >> cmd;
    if (cmd.empty() || cmd[0] == '#') continue;
    std::string rest;
    std::getline(words >> std::ws, rest);
    auto fail = [&](const std::string& why) {
      LogError("script line " + std::to_string(number) + ": " + why);
      return ScriptResult{false, number, why};
    };
    if (cmd == "wait" || cmd == "frames") {
      float v = 0;
      if (!ParseFloat(rest, v) || v < 0) return fail("expected a number after " + cmd);
      if (!step(cmd == "wait" ? session.FramesIn(v) : static_cast<long>(v))) break;
    } else if (cmd == "wait-for") {
      // The limit is the last word: object names may hold spaces.
      size_t cut = rest.find_last_of(' ');
      std::string path = cut == std::string::npos ? "" : rest.substr(0, cut);
      float v = 0;
      if (path.empty() || !ParseFloat(rest.substr(cut + 1), v) || v < 0) return fail("expected: wait-for PATH SECONDS");
      // "A|B": whichever comes first, for a road whose end may be either of two dialogs.
      std::vector<std::string> paths;
      for (size_t from = 0;;) {
        const size_t bar = path.find('|', from);
        paths.push_back(path.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
      }
      if (std::ranges::any_of(paths, [](const std::string& p) { return p.empty(); }))
        return fail("expected: wait-for PATH[|PATH...] SECONDS");
      auto anyThere = [&] {
        return std::ranges::any_of(paths, [&](const std::string& p) { return session.Find(p) != nullptr; });
      };
      const long frames = session.FramesIn(v);
      bool found = anyThere();
      for (long i = 0; i < frames && !found && !stopping(); ++i) {
        session.StepFrames(1);
        found = anyThere();
      }
      if (stopping()) break;
      if (!found) return fail("no active object at " + path + " within " + rest.substr(cut + 1) + " s");
    } else if (cmd == "tap") {
      if (!session.Tap(rest)) return fail("cannot tap " + rest);
      if (!step(1)) break;
    } else if (cmd == "try-tap") {
      // A press the player makes only when the button is there and can be pressed (a build icon
      // greyed out while the coins fall short); otherwise the line does nothing.
      if (session.Find(rest) != nullptr) session.Tap(rest);
      if (!step(1)) break;
    } else if (cmd == "touch") {
      std::istringstream xy(rest);
      std::string xs, ys;
      xy >> xs >> ys;
      float x = 0, y = 0;
      if (!ParseFloat(xs, x) || !ParseFloat(ys, y)) return fail("expected: touch X Y");
      if (!session.Touch(x, y)) return fail("touch at " + rest + " failed");
      if (!step(1)) break;
    } else if (cmd == "drag") {
      std::istringstream paths(rest);
      std::string from, to, extra;
      paths >> from >> to >> extra;
      if (from.empty() || to.empty() || !extra.empty()) return fail("expected: drag FROM_PATH TO_PATH");
      if (!session.Drag(from, to)) return fail("cannot drag " + from + " to " + to);
      if (!step(1)) break;
    } else if (cmd == "key") {
      if (rest.empty() || !session.Key(rest)) return fail("cannot press key " + rest);
      if (!step(1)) break;
    } else if (cmd == "expect-scene") {
      if (session.SceneName() != rest) return fail("expected scene " + rest + ", found " + session.SceneName());
    } else if (cmd == "expect-object") {
      if (session.Find(rest) == nullptr) return fail("no active object at " + rest);
    } else if (cmd == "expect-log") {
      if (rest.empty()) return fail("expected: expect-log TEXT");
      if (!log.Contains(rest)) return fail("no log line so far contains '" + rest + "'");
    } else if (cmd == "clock") {
      // Moves the trusted clock forward, so that day, season and period roads run as scripts.
      float v = 0;
      if (rest.size() < 2 || rest[0] != '+' || !ParseFloat(rest.substr(1), v) || v < 0)
        return fail("expected: clock +SECONDS");
      TrustedClock::AdvanceForTests(TimeSpan::FromSeconds(v));
      if (!step(1)) break;
    } else if (cmd == "screenshot") {
      if (rest.empty() || !session.Screenshot(rest)) return fail("cannot write screenshot " + rest);
    } else {
      return fail("unknown command '" + cmd + "'");
    }
  }
  if (stopping()) {
    LogInfo("script stopped at line " + std::to_string(number) + " by a stop request");
    return ScriptResult{true, number, "stopped", true};
  }
  return {};
}

}  // namespace gk
