/*
 * Runs the settings board: it slides in and out, and its buttons change GameManager's static
 * settings and then redraw the controls from them. Sound, music and avatar take effect at once,
 * while a language is first only marked and is stored on Apply. Sub-boards are shown and hidden
 * through Show. Gift codes are compared with GiftCodes::Codes(), and the index of the match
 * selects the reward in GrantGiftcode. SetParam may supply a parent point and a hub to refresh,
 * but the board also works without either.
 */
#include "state/settings/SystemSetting.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/tween/UiTweens.h"
#include "state/sound/AudioController.h"
#include "state/GameManager.h"
#include "state/popups/Reward.h"
#include "state/settings/HubView.h"
#include "state/cloud/LoginController.h"
#include "state/settings/SettingsTemplates.h"
#include "state/ui/UiKit.h"
#include "state/currency/CurrencyManager.h"

// [SECTION] Opening and closing

void SystemSetting::SetParam(gk::Transform* point, HubView* hub) {
  pointParent = point != nullptr ? point->gameObject() : nullptr;
  hub_ = hub;
  // HubView is not a component type, so the cast finds the component behind it that main_ can
  // track. A null hub stays null and causes no warning.
  main_ = dynamic_cast<gk::Component*>(hub);
  if (hub != nullptr && main_.Get() == nullptr) {
    gk::LogWarning("SystemSetting: the hub is not a scene component; it will not be refreshed");
    hub_ = nullptr;
  }
  // The account sub-board has its own pointParent, kept equal to this one so that both use the
  // same parent. Start repeats this step when no point was given.
  if (auto* login = boardLogin.Get() != nullptr ? boardLogin->GetComponent<LoginController>() : nullptr)
    login->pointParent = pointParent;
}

HubView* SystemSetting::main() const { return main_.Get() != nullptr ? hub_ : nullptr; }

// Opened without SetParam: the board's own parent is the opener's point.
gk::Transform* SystemSetting::PointParent() { return UiKit::DialogPoint(pointParent, *this); }

void SystemSetting::Start() {
  if (pointParent.Get() == nullptr) {
    pointParent = PointParent()->gameObject();
    if (auto* login = boardLogin.Get() != nullptr ? boardLogin->GetComponent<LoginController>() : nullptr)
      login->pointParent = pointParent;
  }
  // A working copy: picking a language changes idLanguage, and key_language follows only on Apply.
  idLanguage = GameManager::key_language;
  if (gk::RectTransform* b = board.Get())
    slide_ = gk::DOAnchorPosX(b, 0, kSlideInSeconds).SetEase(gk::Ease::OutBack).SetLink(this);
  SetMusicSound();
  PlaceLanguageMarker();
  if (gk::Text* t = textNickName.Get()) t->text = GameManager::nickName;
  SetAvatarImage();
}

void SystemSetting::OnclickClose() {
  Click();
  // A second click during the slide-out still makes its sound but must not start another tween or
  // destroy the object twice.
  if (closing_) return;
  closing_ = true;
  gk::RectTransform* b = board.Get();
  if (b == nullptr) {
    gk::Destroy(gameObject());
    return;
  }
  // The slide-in may still be running; left alive, it would move the same x position against the
  // slide-out.
  slide_.Kill();
  // The board is destroyed only when the tween completes, so the slide-out stays visible to its
  // end.
  slide_ = gk::DOAnchorPosX(b, kSlideOutX, kSlideOutSeconds).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] {
    gk::Destroy(gameObject());
  });
}

// [SECTION] Sound and music

void SystemSetting::Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void SystemSetting::Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void SystemSetting::OnclickBtnSound() {
  Click();  // before the flip: heard when switching off, silent when switching on
  // Any non-zero value counts as on and turns to 0.
  GameManager::key_sound = GameManager::key_sound == 0 ? 1 : 0;
  SetMusicSound();
}

void SystemSetting::OnclickBtnMusic() {
  Click();
  GameManager::key_music = GameManager::key_music == 0 ? 1 : 0;
  SetMusicSound();
}

void SystemSetting::SetMusicSound() {
  bool music = GameManager::key_music != 0;
  Show(imageBtnMusic[0], music);
  Show(imageBtnMusic[1], !music);
  bool sound = GameManager::key_sound != 0;
  Show(imageBtnSound[0], sound);
  Show(imageBtnSound[1], !sound);
}

// [SECTION] Language

void SystemSetting::PlaceLanguageMarker() {
  gk::RectTransform* marker = selectLanguage.Get();
  if (marker == nullptr) return;
  // An id without a button, such as the -1 of an unset language, leaves the marker where it is.
  if (idLanguage < 0 || idLanguage >= static_cast<int>(btnLanguage.size())) return;
  gk::RectTransform* button = btnLanguage[static_cast<size_t>(idLanguage)].Get();
  if (button == nullptr) return;
  // The marker becomes a child of the chosen button, so the scale and offset set next are relative
  // to that button and the same values fit each of them.
  marker->transform().SetParent(&button->transform(), false);
  marker->transform().localScale = {1, 1, 1};
  marker->SetAnchoredPosition({0, 3});
}

void SystemSetting::OnclickLanguage() { Show(boardLanguage, true); }

void SystemSetting::OnclickPickLanguage(int id) {
  if (id < 0 || id >= static_cast<int>(btnLanguage.size())) {
    gk::LogError("SystemSetting: no language button " + std::to_string(id));
    return;
  }
  idLanguage = id;
  PlaceLanguageMarker();
}

void SystemSetting::OnclickApplyLanguage() {
  GameManager::key_language = idLanguage;
  Show(boardLanguage, false);
  // Every term text listens to the service and re-reads itself.
  if (idLanguage == 1) gk::Localization::SetCurrentLanguage("Vietnamese");
  else if (idLanguage == 0) gk::Localization::SetCurrentLanguage("English");
}

void SystemSetting::OnclickCloseLanguage() { Show(boardLanguage, false); }

// [SECTION] Avatar

void SystemSetting::SetAvatarImage() {
  gk::Image* img = imgAvatar.Get();
  if (img == nullptr) return;
  img->SetSprite("ImageAvatar/head_icon" + std::to_string(GameManager::avatar));
  // The size comes from the sprite and replaces the 128 by 128 given when the board was built.
  img->SetNativeSize();
}

void SystemSetting::OnclickAvatar() { Show(boardAvatar, true); }

void SystemSetting::OnclickPickAvatar(int id) {
  // Stored first, because both SetAvatarImage and the hub's SetAvatar read the id from
  // GameManager.
  GameManager::avatar = id;
  SetAvatarImage();
  Show(boardAvatar, false);
  if (HubView* hub = main()) hub->SetAvatar();
}

void SystemSetting::OnclickCloseAvatar() { Show(boardAvatar, false); }

// [SECTION] Account, rating, community, quit

void SystemSetting::OnclickLogin() {
  if (boardLogin.Get() == nullptr) {
    gk::LogWarning("SystemSetting: this board has no account sub-board");
    return;
  }
  Show(boardLogin, true);
}

void SystemSetting::OnclickCloseLogin() { Show(boardLogin, false); }

void SystemSetting::OnclickRate() {
  gk::RatingPrompt& rating = gk::Services::Rating();
  if (rating.IsNetworkReachable()) rating.Show();
}

void SystemSetting::OnclickCommunity() {
  Click();
  UiKit::Overlay(SettingsTemplates::kSystemCommunity, PointParent());  // a miss is logged
}

void SystemSetting::OnclickExitGame() { gk::Services::App().Quit(); }

// [SECTION] Gift codes

void SystemSetting::OnclickGiftcode() { Show(boardGiftcode, true); }

void SystemSetting::OnclickCloseGiftcode() { Show(boardGiftcode, false); }

void SystemSetting::OnclickAccept() {
  // Also stays 0 when no code matches, so idBonus alone does not tell a match on code 0 from a
  // refusal.
  idBonus = 0;
  gk::InputField* field = texhGiftcode.Get();
  const std::string typed = field != nullptr ? field->text : std::string();
  if (!typed.empty()) {
    const std::string upper = GiftCodes::UpperInvariant(typed);
    const auto& codes = GiftCodes::Codes();
    for (size_t i = 0; i < codes.size(); ++i) {
      // Blank entries are disabled codes; they are skipped, not removed, so i remains the reward
      // index. The first match ends the search, so of two equal codes only the first counts.
      if (codes[i].empty() || upper != codes[i]) continue;
      idBonus = static_cast<int>(i);
      auto& flags = GameManager::bonusGiftcode;
      // The flag list can be shorter than the code list: using code 1 with an empty list grows it
      // to {0, 0} before the flag is tested.
      if (flags.size() <= i) flags.resize(i + 1, 0);
      if (flags[i] != 0) {
        GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_ReceivedGiftcode"), PointParent());
      } else {
        // The flag marks the code as used, so entering it again leads to the "received"
        // notification instead of a second grant.
        flags[i] = 1;
        GrantGiftcode(idBonus);
      }
      if (field != nullptr) field->SetText("");
      return;
    }
  }
  // Reached for an empty field as well as for a text that matches no code.
  GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_ErrorGiftcode"), PointParent());
  if (field != nullptr) field->SetText("");
}

// The amounts shown are written separately from the amounts added, so a change to a reward must be
// made in both calls. An index above 1 would pay nothing; kMaxCodes keeps the list at two codes.
void SystemSetting::GrantGiftcode(int index) {
  if (index == 0) {
    CurrencyManager::AddGem(300);
    CurrencyManager::AddCoin(5000);
    CurrencyManager::Add(GameManager::totalBookSkills, 3);
    GameManager::ShowNotificationBonusGeneralList({{1, 0, 0, 0, 300}, {0, 0, 0, 0, 5000}, {12, 0, 0, 0, 3}},
                                                  PointParent());
  } else if (index == 1) {
    CurrencyManager::AddGem(300);
    GameManager::ShowNotificationBonus(1, 0, 0, 300, PointParent());
  }
}
