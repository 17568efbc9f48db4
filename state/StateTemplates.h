#pragma once
// The templates of game state's overlays: the toast, the floating reward, the reward lists and
// their "BonusShow/..." entries, the feature pop-up, the settings board and the nickname dialog.
// Register() also reads the gift-code setting, so a broken file is reported at start-up.
class StateTemplates {
 public:
  static void Register();
  static constexpr int kAvatarCount = 8;  // avatar ids 0..7 on the settings board
};
