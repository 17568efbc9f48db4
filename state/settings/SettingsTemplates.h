#pragma once
// The settings folder's templates and their paths: the settings board (with its language, avatar,
// gift-code and account sub-boards) and the nickname dialog. Register() is the folder's one
// registration; it also reads the gift-code setting, so a broken file is reported at start-up.
class SettingsTemplates {
 public:
  static constexpr const char* kSystemSetting = "Main/systemSetting";
  static constexpr const char* kEnterYourName = "Main/enterYourName";
  // Opened from the settings board, built by the economy screens.
  static constexpr const char* kSystemCommunity = "Main/systemCommunity";

  static constexpr int kAvatarCount = 8;  // avatar ids 0..7 on the board's avatar picker

  static void Register();
};
