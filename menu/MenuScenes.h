#pragma once
// The scenes of the main menu, registered by name from one table.
class MenuScenes {
 public:
  static constexpr const char* kMain = "Main";            // the hub between battles
  static constexpr const char* kSelectMap = "SelectMap";  // the world map, opened by the hub's fight button
  static void Register();
};
