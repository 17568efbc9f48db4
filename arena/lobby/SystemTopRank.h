#pragma once
// The ranking pop-up ("Main/systemTopRank"): one row per player of the service's ranking, best
// first, in as many rows as the board has; the row's place is the rank. Rows past the ranking's
// length are hidden. Names show as plain text.
#include <vector>

#include "arena/service/ArenaRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class BoardRanking : public gk::Component {
 public:
  gk::Ref<gk::Image> avatar;
  gk::Ref<gk::Text> textName, textPoints;
  void SetBoardArena(const GetDataArenaServer& dataArena);
};

class SystemTopRank : public gk::Component {
 public:
  std::vector<gk::Ref<BoardRanking>> boardRanking;  // top row first
  void SetBoardRanking(const TopRanking& listTopRanking);
  void OnclickClose();
};
