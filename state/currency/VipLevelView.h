#pragma once
// What the VIP points need of the level-up pop-up ("Main/reachVIP"), which lives with the VIP screens.
class VipLevelView {
 public:
  static constexpr const char* kReachVipPath = "Main/reachVIP";  // built by the VIP screens
  virtual ~VipLevelView() = default;
  virtual void SetVIP(int level) = 0;
};
