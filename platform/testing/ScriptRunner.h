#pragma once
// Runs a play script against a session, one command per line:
//   wait 1.5              step 1.5 game seconds
//   frames 10             step 10 frames
//   wait-for PATH 30      step until an active object is at PATH; fail if none comes within
//                         30 game seconds (at time scale 1, as wait counts them)
//   wait-for A|B 30       the same for whichever of several paths comes first
//   tap Canvas/BtnStart   press the button at that object path
//   try-tap PATH          press it if it is there and pressable; else nothing (never fails)
//   touch 640 360         tap a screen point (pixels)
//   drag FROM TO          press the middle of widget FROM, move over frames, release on TO's middle
//   key SPACE             press a key for one frame
//   expect-scene Main     fail unless that scene is active
//   expect-object PATH    fail unless an active object is at PATH
//   expect-log TEXT       fail unless a line written since the script began (any level,
//                         debug included) contains TEXT
//   screenshot FILE       write a PNG of the current frame
//   # ...                 comment; blank lines are ignored
// The first failing line stops the script; its number and reason are reported. When `stop` is
// given and turns true (a signal arrived), the script ends there, between two frames, as a
// successful run: the caller closes the session, which delivers the quit notification.
#include <functional>
#include <istream>
#include <string>

#include "platform/testing/GameSession.h"

namespace gk {

struct ScriptResult {
  bool ok = true;
  int line = 0;         // 1-based line of the failure
  std::string message;  // what failed
  bool stopped = false;  // ended early by `stop`
};

ScriptResult RunScript(GameSession& session, std::istream& script, const std::function<bool()>& stop = {});

}  // namespace gk
