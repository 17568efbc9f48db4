#pragma once
// The battle history pop-up ("Main/systemHistory"): the service's list from its last entry to its
// first, the last in the top row; rows past the list are hidden, and entries past the board's rows
// are not shown (the oldest ones). A won battle shows the win mark and "+<change>" in dark green, a
// lost one the lose mark and the change with its sign in dark red. Names show as plain text.
#include <vector>

#include "arena/service/ArenaRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class BoardHistory : public gk::Component {
 public:
  static inline const gk::Color kWinColor{0.15f, 0.30f, 0.0f, 1.0f};
  static inline const gk::Color kLoseColor{0.39f, 0.10f, 0.0f, 1.0f};

  gk::Ref<gk::Image> avatar;
  gk::Ref<gk::Text> textName, textPoints;
  gk::Ref<gk::GameObject> win, lose;
  void SetBoardHistory(const HistoryArena& history);
};

class SystemHistory : public gk::Component {
 public:
  std::vector<gk::Ref<BoardHistory>> boardHistory;  // top row first
  void SetBoardHistory(const TopHistoryArena& topHistory);
  void OnclickClose();
};
