#pragma once
// The settings board ("Main/systemSetting"): sound and music switches, language, avatar, the
// nickname shown, the account sub-board, gift codes, rating, the community board and quitting.
// Everything it changes goes straight into the GameManager statics and is saved with the next save.
//
// The opener instantiates the board under its topmost canvas point and calls SetParam; a board that
// was given no point uses its own parent for toasts and pop-ups.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/settings/GiftCodes.h"
#include "state/settings/SettingsTemplates.h"

class HubView;

class SystemSetting : public gk::Component {
 public:
  // [SECTION] Fields (set by the template)
  gk::Ref<gk::RectTransform> board;                  // the panel that slides
  std::array<gk::Ref<gk::GameObject>, 2> imageBtnSound;  // [0] shown while on, [1] while off
  std::array<gk::Ref<gk::GameObject>, 2> imageBtnMusic;
  gk::Ref<gk::GameObject> boardLanguage, boardAvatar, boardLogin, boardGiftcode;
  std::vector<gk::Ref<gk::RectTransform>> btnLanguage;  // by language id: 0 English, 1 Vietnamese
  gk::Ref<gk::RectTransform> selectLanguage;         // marks the picked language
  int idLanguage = 0;
  gk::Ref<gk::Image> imgAvatar;
  gk::Ref<gk::Text> textNickName;
  gk::Ref<gk::InputField> texhGiftcode;              // what the player typed
  int idBonus = 0;
  gk::Ref<gk::GameObject> pointParent;               // toasts, reward pop-ups, the community board

  static constexpr float kSlideInSeconds = 0.5f;
  static constexpr float kSlideOutSeconds = 0.25f;
  static constexpr float kSlideOutX = -1500.0f;
  static constexpr int kAvatarCount = SettingsTemplates::kAvatarCount;

  void SetParam(gk::Transform* pointParent, HubView* main);
  HubView* main() const;  // the hub, or nullptr (opened from the title, or the hub is gone)

  void Start() override;

  // [SECTION] Buttons
  void OnclickBtnSound();
  void OnclickBtnMusic();
  void OnclickLanguage();
  void OnclickPickLanguage(int id);
  void OnclickApplyLanguage();
  void OnclickCloseLanguage();
  void OnclickAvatar();
  void OnclickPickAvatar(int id);
  void OnclickCloseAvatar();
  void OnclickLogin();
  void OnclickCloseLogin();
  void OnclickGiftcode();
  void OnclickAccept();
  void OnclickCloseGiftcode();
  void OnclickRate();
  void OnclickCommunity();
  void OnclickExitGame();
  void OnclickClose();

  void SetMusicSound();
  bool closing() const { return closing_; }

 private:
  gk::Transform* PointParent();
  void SetAvatarImage();
  void PlaceLanguageMarker();
  void GrantGiftcode(int index);
  static void Click();
  static void Show(const gk::Ref<gk::GameObject>& go, bool on);

  gk::Ref<gk::Component> main_;  // the hub as a component, so a destroyed hub reads as none
  HubView* hub_ = nullptr;
  gk::Tween slide_;
  bool closing_ = false;
};
