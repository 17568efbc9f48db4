/*
 * Builds the object trees of the settings board and the nickname dialog in code and wires their
 * controls to SystemSetting and EnterYourName. Each builder adds its component to the root first,
 * then creates the controls, binding their clicks to that component and storing in its fields the
 * objects it has to change later. The helpers at the top make the pieces that recur: a text field,
 * a two-face switch and a titled sub-board. Register hands the builders to the template registry
 * under their paths and loads the gift codes.
 */
#include "state/settings/SettingsTemplates.h"

#include <array>
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/cloud/LoginController.h"
#include "state/popups/PopupTemplates.h"
#include "state/settings/EnterYourName.h"
#include "state/settings/GiftCodes.h"
#include "state/settings/SystemSetting.h"
#include "state/ui/Names.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kMuted{0.75f, 0.78f, 0.85f, 1};

gk::InputField* Field(GameObject* parent, const std::string& name, const std::string& placeholderTerm, Vector2 pos,
                      Vector2 size) {
  // The background image carries the input field and is also its target graphic, so one object
  // serves as both frame and control.
  gk::Image* bg = UiKit::Panel(parent, name, pos, size, {0.95f, 0.95f, 0.97f, 1});
  GameObject* go = bg->gameObject();
  auto* field = go->AddComponent<gk::InputField>();
  field->targetGraphic = bg;
  // Well above the 16 units a nickname may have, so refusing a long name is left to
  // EnterYourName::Check, which also tells the player why.
  field->characterLimit = 64;
  // The text and the placeholder share the same box, 24 units narrower than the field, so the
  // typed text starts where the hint did.
  field->textComponent = UiKit::Label(go, "Text", "", {0, 0}, {size.x - 24, size.y}, 32, gk::TextAnchor::MiddleLeft,
                                      {0.1f, 0.1f, 0.12f, 1});
  field->placeholder = UiKit::TermLabel(go, "Placeholder", placeholderTerm, {0, 0}, {size.x - 24, size.y}, 28,
                                        gk::TextAnchor::MiddleLeft, {0.45f, 0.45f, 0.5f, 1})
                           ->gameObject();
  return field;
}

// [SECTION] Settings board

// A switch: one button with an "on" face [0] and an "off" face [1].
gk::Button* Switch(GameObject* board, const std::string& name, const std::string& labelTerm, float y,
                   std::array<gk::Ref<GameObject>, 2>& faces, std::function<void()> onClick) {
  UiKit::TermLabel(board, std::string("Label") + name, labelTerm, {-10, y}, {240, 64}, 32, gk::TextAnchor::MiddleLeft);
  gk::Button* b = UiKit::ImageButton(board, std::string("Btn") + name, "", {250, y}, {200, 64}, std::move(onClick));
  // The button's own image is made transparent because the two faces below do the drawing; it
  // stays in place as the button's clickable area.
  b->GetComponent<gk::Image>()->color = Color::clear();
  gk::Image* on = UiKit::Panel(b->gameObject(), "On", {0, 0}, {200, 64}, {0.15f, 0.62f, 0.3f, 1});
  UiKit::TermLabel(on->gameObject(), "Text", "UIText/UI_On", {0, 0}, {200, 64}, 30);
  gk::Image* off = UiKit::Panel(b->gameObject(), "Off", {0, 0}, {200, 64}, {0.4f, 0.4f, 0.44f, 1});
  UiKit::TermLabel(off->gameObject(), "Text", "UIText/UI_Off", {0, 0}, {200, 64}, 30);
  // The faces lie over the button, so they must not take the clicks meant for it.
  on->raycastTarget = off->raycastTarget = false;
  // The order is fixed: SystemSetting::SetMusicSound shows [0] when the setting is on and [1] when
  // it is off. Both faces are still active here, and that method hides one of them when the board
  // starts.
  faces[0] = on->gameObject();
  faces[1] = off->gameObject();
  return b;
}

// A sub-board over the settings board: opaque, and the settings board dimmed under it.
GameObject* SubBoard(GameObject* board, const std::string& name, const std::string& titleTerm, Vector2 size) {
  // The sub-board is returned active so that the caller can fill it; each caller below hides it
  // when done.
  GameObject* sub = UiKit::Board(board, name, {0, 0}, size, {0.05f, 0.06f, 0.1f, 1.0f});
  // The title sits 45 units below the top edge: for a height of 430 that is 215 - 45 = 170 above
  // the centre.
  UiKit::TermLabel(sub, "Title", titleTerm, {0, size.y / 2 - 45}, {size.x - 40, 60}, 40, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  return sub;
}

void BuildSystemSetting(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  // Sits on the root and not on the board panel, so destroying the component's object on close
  // takes the whole popup with it.
  auto* s = root.AddComponent<SystemSetting>();
  // The panel is created at the off-screen position; SystemSetting::Start slides it to x = 0, and
  // closing returns it to this same kSlideOutX.
  gk::Image* boardImage = UiKit::Panel(frame, "Board", {SystemSetting::kSlideOutX, 0}, {1000, 620}, UiKit::kPanelColor);
  GameObject* board = boardImage->gameObject();
  s->board = boardImage->rectTransform();
  UiKit::TermLabel(board, "Title", "UIText/UI_Setting", {0, 260}, {600, 70}, 48, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {405, 260}, {150, 64}, gk::Bind(s, &SystemSetting::OnclickClose));

  // Left: the avatar and the nickname.
  gk::Button* avatar =
      UiKit::ImageButton(board, "BtnAvatar", "", {-330, 120}, {170, 170}, gk::Bind(s, &SystemSetting::OnclickAvatar));
  avatar->GetComponent<gk::Image>()->color = UiKit::kInnerColor;
  gk::Image* avatarImage = UiKit::Panel(avatar->gameObject(), "imgAvatar", {0, 0}, {128, 128}, Color::white());
  // The picture covers most of the avatar button and has to let clicks through to it.
  avatarImage->raycastTarget = false;
  s->imgAvatar = avatarImage;
  UiKit::TermLabel(board, "LabelAvatar", "UIText/UI_ChangeAvatar", {-330, 15}, {380, 40}, 22, gk::TextAnchor::MiddleCenter,
                   kMuted);
  UiKit::TermLabel(board, "LabelNickName", "UIText/UI_NickName", {-330, -50}, {300, 40}, 26, gk::TextAnchor::MiddleCenter,
                   kMuted);
  // Left empty here; SystemSetting::Start writes the current nickname into it.
  s->textNickName = UiKit::Label(board, "textNickName", "", {-330, -95}, {320, 50}, 34);

  // Right: the switches and the buttons.
  Switch(board, "Sound", "UIText/UI_Sound", 165, s->imageBtnSound, gk::Bind(s, &SystemSetting::OnclickBtnSound));
  Switch(board, "Music", "UIText/UI_Music", 85, s->imageBtnMusic, gk::Bind(s, &SystemSetting::OnclickBtnMusic));
  // Pairs each button's name, term and position with a member function, so one loop can build and
  // bind them all.
  struct Btn {
    const char* name;
    const char* term;
    void (SystemSetting::*handler)();
    Vector2 pos;
  };
  // Two columns, x = 0 and x = 290: with a width of 270 this leaves a gap of 20. The rows are 90
  // apart, which leaves 18 between buttons 72 high.
  const Btn buttons[] = {
      {"BtnLanguage", "UIText/UI_Language", &SystemSetting::OnclickLanguage, {0, -5}},
      {"BtnLogin", "UIText/UI_Account", &SystemSetting::OnclickLogin, {290, -5}},
      {"BtnGiftcode", "UIText/UI_Giftcode", &SystemSetting::OnclickGiftcode, {0, -95}},
      {"BtnRate", "UIText/UI_Rate", &SystemSetting::OnclickRate, {290, -95}},
      {"BtnCommunity", "UIText/UI_Community", &SystemSetting::OnclickCommunity, {0, -185}},
      {"BtnExit", "UIText/UI_ExitGame", &SystemSetting::OnclickExitGame, {290, -185}},
  };
  for (const Btn& b : buttons) UiKit::TextButton(board, b.name, b.term, b.pos, {270, 72}, gk::Bind(s, b.handler));

  // Language board.
  GameObject* language = SubBoard(board, "boardLanguage", "UIText/UI_Language", {620, 430});
  const char* languages[] = {"UIText/UI_LanguageEnglish", "UIText/UI_LanguageVietnamese"};
  // The loop index is the language id written to key_language: 0 is English, 1 is Vietnamese. The
  // buttons land at y = 85 and y = -10.
  for (int id = 0; id < 2; ++id) {
    gk::Button* b = UiKit::TextButton(language, id == 0 ? "BtnEnglish" : "BtnVietnamese", languages[id],
                                      {0, 85.0f - 95.0f * static_cast<float>(id)}, {380, 76},
                                      gk::Bind(s, &SystemSetting::OnclickPickLanguage, id));
    // The push order makes the vector index equal to the language id, which PlaceLanguageMarker
    // and OnclickPickLanguage rely on.
    s->btnLanguage.push_back(gk::EnsureRect(b->gameObject()));
  }
  // The marker is 12 units wider and higher than a language button, so it shows as a rim of 6 on
  // each side. It starts as a child of the sub-board and is moved under the chosen button by
  // PlaceLanguageMarker.
  gk::Image* marker = UiKit::Panel(language, "selectLanguage", {0, 3}, {392, 88}, {1.0f, 0.85f, 0.2f, 0.35f});
  // Without this the marker could take the clicks of the button it highlights.
  marker->raycastTarget = false;
  s->selectLanguage = marker->rectTransform();
  UiKit::TextButton(language, "BtnApply", "UIText/UI_Apply", {-130, -150}, {230, 72},
                    gk::Bind(s, &SystemSetting::OnclickApplyLanguage));
  UiKit::TextButton(language, "BtnCloseLanguage", "UIText/UI_Close", {130, -150}, {230, 72},
                    gk::Bind(s, &SystemSetting::OnclickCloseLanguage));
  language->SetActive(false);
  s->boardLanguage = language;

  // Avatar board: two rows of four.
  GameObject* avatars = SubBoard(board, "boardAvatar", "UIText/UI_ChooseAvatar", {760, 480});
  for (int id = 0; id < SystemSetting::kAvatarCount; ++id) {
    // Column is id % 4 and row is id / 4: id 5 gives column 1, row 1, so x = -255 + 170 = -85 and
    // y = 100 - 150 = -50.
    Vector2 pos{-255.0f + 170.0f * static_cast<float>(id % 4), 100.0f - 150.0f * static_cast<float>(id / 4)};
    // The sprite path follows the same pattern as SystemSetting::SetAvatarImage, so the picture
    // picked here is the one the board then shows.
    gk::Button* pick = UiKit::ImageButton(avatars, "BtnAvatar" + std::to_string(id), "ImageAvatar/head_icon" + std::to_string(id),
                                          pos, {110, 110}, gk::Bind(s, &SystemSetting::OnclickPickAvatar, id));
    // Its name under the picture: a player picks a face by what it is, not by its number.
    gk::Text* name = UiKit::TermLabel(pick->gameObject(), "TextName", Names::AvatarTerm(id), {0, -70}, {160, 28}, 20);
    // Long names shrink from size 20 down to 10 at the least, to stay inside the 160 by 28 box.
    name->resizeTextForBestFit = true;
    name->resizeTextMaxSize = 20;
    name->resizeTextMinSize = 10;
  }
  UiKit::TextButton(avatars, "BtnCloseAvatar", "UIText/UI_Close", {0, -185}, {230, 72},
                    gk::Bind(s, &SystemSetting::OnclickCloseAvatar));
  avatars->SetActive(false);
  s->boardAvatar = avatars;

  // Gift-code board.
  GameObject* gift = SubBoard(board, "boardGiftcode", "UIText/UI_Giftcode", {660, 360});
  // OnclickAccept reads the typed code from this field and clears it after every attempt.
  s->texhGiftcode = Field(gift, "InputGiftcode", "UIText/UI_EnterGiftcode", {0, 20}, {520, 76});
  UiKit::TextButton(gift, "BtnAccept", "UIText/UI_Accept", {-130, -110}, {230, 72}, gk::Bind(s, &SystemSetting::OnclickAccept));
  UiKit::TextButton(gift, "BtnCloseGiftcode", "UIText/UI_Close", {130, -110}, {230, 72},
                    gk::Bind(s, &SystemSetting::OnclickCloseGiftcode));
  gift->SetActive(false);
  s->boardGiftcode = gift;

  // Account sub-board: built hidden by the sign-in code.
  if (LoginController* login = BuildLoginBoard(board)) s->boardLogin = login->gameObject();
}

// [SECTION] Nickname dialog

void BuildEnterYourName(GameObject& root) {
  GameObject* frame = PopupTemplates::Root(root, true);
  // As with the settings board, the component goes on the root, so an accepted name removes the
  // entire dialog.
  auto* dialog = root.AddComponent<EnterYourName>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {720, 380}, UiKit::kPanelColor)->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_EnterYourName", {0, 135}, {660, 64}, 42, gk::TextAnchor::MiddleCenter,
                   UiKit::kGoldColor);
  UiKit::TermLabel(board, "Hint", "UIText/UI_NicknameRule", {0, 80}, {660, 40}, 24, gk::TextAnchor::MiddleCenter, kMuted);
  // The dialog's Check reads this field; notifications go to the point given by SetParam, or to
  // the dialog's parent.
  dialog->textName = Field(board, "InputName", "UIText/UI_NicknamePlaceholder", {0, 5}, {540, 76});
  UiKit::TextButton(board, "BtnAccept", "UIText/UI_Accept", {0, -120}, {260, 76},
                    gk::Bind(dialog, &EnterYourName::OnclickAccept));
}

}  // namespace

void SettingsTemplates::Register() {
  // Only the builder functions are stored under their paths here; neither popup is built by this
  // call itself.
  gk::Templates::RegisterAll({
      {kSystemSetting, BuildSystemSetting},
      {kEnterYourName, BuildEnterYourName},
  });
  // Marks the codes as loaded even on failure, so later Codes() calls reuse this result without
  // reading the file again.
  GiftCodes::Load();
}
