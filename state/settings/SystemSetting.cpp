#include "state/settings/SystemSetting.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/tween/UiTweens.h"
#include "state/sound/AudioController.h"
#include "state/GameManager.h"
#include "state/settings/HubView.h"
#include "state/cloud/LoginController.h"

// [SECTION] Gift codes

namespace {
struct GiftCodeState {
  bool loaded = false;
  std::vector<std::string> codes;
};
GiftCodeState& Gift() {
  static GiftCodeState s;
  return s;
}
}  // namespace

std::string GiftCodes::UpperInvariant(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool GiftCodes::LoadFromText(std::string_view text, std::string_view origin) {
  GiftCodeState& g = Gift();
  g.loaded = true;
  g.codes.clear();
  const std::string where(origin);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
  if (j.is_discarded() || !j.is_object() || !j.contains("codeGame") || !j["codeGame"].is_array()) {
    gk::LogError(where + ": expected {\"codeGame\": [\"CODE\", ...]}; no gift code is accepted");
    return false;
  }
  const auto& list = j["codeGame"];
  if (list.size() > kMaxCodes)
    gk::LogWarning(where + ": only the first " + std::to_string(kMaxCodes) + " gift codes have a reward; the rest are ignored");
  bool any = false;
  for (size_t i = 0; i < list.size() && i < kMaxCodes; ++i) {
    // The index is the reward, so a bad entry keeps its place as a code that never matches.
    std::string code;
    if (!list[i].is_string()) {
      gk::LogError(where + ": gift code " + std::to_string(i) + " is not a text; it is disabled");
    } else {
      code = list[i].get<std::string>();
      if (code.empty()) gk::LogError(where + ": gift code " + std::to_string(i) + " is empty; it is disabled");
      std::string upper = UpperInvariant(code);
      if (upper != code) {
        gk::LogWarning(where + ": gift code " + std::to_string(i) + " has lower-case letters; typed codes are upper-cased, so it is upper-cased too");
        code = upper;
      }
    }
    any = any || !code.empty();
    g.codes.push_back(std::move(code));
  }
  return any;
}

bool GiftCodes::Load() {
  auto text = gk::Resources::LoadText(kResource);
  if (!text) {
    Gift().loaded = true;
    Gift().codes.clear();
    gk::LogError(std::string("Gift codes: ") + kResource + " is missing; no gift code is accepted");
    return false;
  }
  return LoadFromText(text->text, kResource);
}

const std::vector<std::string>& GiftCodes::Codes() {
  if (!Gift().loaded) Load();
  return Gift().codes;
}

void GiftCodes::Unload() {
  Gift().loaded = false;
  Gift().codes.clear();
}

// [SECTION] Opening and closing

void SystemSetting::SetParam(gk::Transform* point, HubView* hub) {
  pointParent = point != nullptr ? point->gameObject() : nullptr;
  hub_ = hub;
  main_ = dynamic_cast<gk::Component*>(hub);
  if (hub != nullptr && main_.Get() == nullptr) {
    gk::LogWarning("SystemSetting: the hub is not a scene component; it will not be refreshed");
    hub_ = nullptr;
  }
  if (auto* login = boardLogin.Get() != nullptr ? boardLogin->GetComponent<LoginController>() : nullptr)
    login->pointParent = pointParent;
}

HubView* SystemSetting::main() const { return main_.Get() != nullptr ? hub_ : nullptr; }

gk::Transform* SystemSetting::PointParent() {
  if (gk::GameObject* p = pointParent.Get()) return &p->transform();
  // Opened without SetParam: the board's own parent is the opener's point.
  gk::Transform* parent = transform().parent();
  return parent != nullptr ? parent : &transform();
}

void SystemSetting::Start() {
  if (pointParent.Get() == nullptr) {
    pointParent = PointParent()->gameObject();
    if (auto* login = boardLogin.Get() != nullptr ? boardLogin->GetComponent<LoginController>() : nullptr)
      login->pointParent = pointParent;
  }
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
  if (closing_) return;
  closing_ = true;
  gk::RectTransform* b = board.Get();
  if (b == nullptr) {
    gk::Destroy(gameObject());
    return;
  }
  slide_.Kill();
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
  if (idLanguage < 0 || idLanguage >= static_cast<int>(btnLanguage.size())) return;
  gk::RectTransform* button = btnLanguage[static_cast<size_t>(idLanguage)].Get();
  if (button == nullptr) return;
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
  img->SetNativeSize();
}

void SystemSetting::OnclickAvatar() { Show(boardAvatar, true); }

void SystemSetting::OnclickPickAvatar(int id) {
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
  gk::GameObject* community = gk::Instantiate("Main/systemCommunity", PointParent());
  if (community == nullptr) return;  // logged by Instantiate
  community->transform().SetAsLastSibling();
  community->transform().localScale = {GameManager::aspectRatio, 1, 1};
  community->transform().localPosition = gk::Vector3::zero();
  if (auto* rt = community->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void SystemSetting::OnclickExitGame() { gk::Services::App().Quit(); }

// [SECTION] Gift codes

void SystemSetting::OnclickGiftcode() { Show(boardGiftcode, true); }

void SystemSetting::OnclickCloseGiftcode() { Show(boardGiftcode, false); }

void SystemSetting::OnclickAccept() {
  idBonus = 0;
  gk::InputField* field = texhGiftcode.Get();
  const std::string typed = field != nullptr ? field->text : std::string();
  if (!typed.empty()) {
    const std::string upper = GiftCodes::UpperInvariant(typed);
    const auto& codes = GiftCodes::Codes();
    for (size_t i = 0; i < codes.size(); ++i) {
      if (codes[i].empty() || upper != codes[i]) continue;
      idBonus = static_cast<int>(i);
      auto& flags = GameManager::bonusGiftcode;
      if (flags.size() <= i) flags.resize(i + 1, 0);
      if (flags[i] != 0) {
        GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_ReceivedGiftcode"), PointParent());
      } else {
        flags[i] = 1;
        GrantGiftcode(idBonus);
      }
      if (field != nullptr) field->SetText("");
      return;
    }
  }
  GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_ErrorGiftcode"), PointParent());
  if (field != nullptr) field->SetText("");
}

void SystemSetting::GrantGiftcode(int index) {
  if (index == 0) {
    GameManager::totalGem += 300;
    GameManager::totalCoin += 5000;
    GameManager::totalBookSkills += 3;
    GameManager::ShowNotificationBonusGeneralList({1, 0, 12}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {300, 5000, 3},
                                                  PointParent());
  } else if (index == 1) {
    GameManager::totalGem += 300;
    GameManager::ShowNotificationBonus(1, 0, 0, 300, PointParent());
  }
}
