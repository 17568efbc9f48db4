#include "state/StateTemplates.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "state/popups/BonusShow.h"
#include "state/settings/EnterYourName.h"
#include "state/cloud/LoginController.h"
#include "state/popups/NewFeature.h"
#include "state/popups/Notification.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/NotificationFrame.h"
#include "state/popups/NotificationList.h"
#include "state/settings/SystemSetting.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;
using gk::Vector2;

const Color kPanel{0.09f, 0.11f, 0.18f, 1.0f};
const Color kInner{0.16f, 0.19f, 0.28f, 1.0f};
const Color kShade{0, 0, 0, 0.55f};
const Color kGold{1.0f, 0.86f, 0.35f, 1.0f};

// [SECTION] Shared pieces

// The root of a pop-up: a screen-sized rect; `shade` dims and blocks the screen behind it.
GameObject* PopupRoot(GameObject& root, bool shade) {
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  rt->sizeDelta = {1280, 720};
  rt->Apply();
  if (shade) {
    auto* img = UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>();
    img->color = kShade;
  }
  GameObject* frame = UiKit::Stretch(&root, "Frame");
  frame->AddComponent<NotificationFrame>();
  return frame;
}

template <class T, class... A>
std::function<void()> Call(T* c, void (T::*m)(A...), A... args) {
  gk::Ref<T> self(c);
  return [self, m, args...] {
    if (T* t = self.Get()) (t->*m)(args...);
  };
}

gk::InputField* Field(GameObject* parent, const std::string& name, const std::string& placeholderTerm, Vector2 pos,
                      Vector2 size) {
  gk::Image* bg = UiKit::Panel(parent, name, pos, size, {0.95f, 0.95f, 0.97f, 1});
  GameObject* go = bg->gameObject();
  auto* field = go->AddComponent<gk::InputField>();
  field->targetGraphic = bg;
  field->characterLimit = 64;
  field->textComponent = UiKit::Label(go, "Text", "", {0, 0}, {size.x - 24, size.y}, 32, gk::TextAnchor::MiddleLeft,
                                      {0.1f, 0.1f, 0.12f, 1});
  field->placeholder = UiKit::TermLabel(go, "Placeholder", placeholderTerm, {0, 0}, {size.x - 24, size.y}, 28,
                                        gk::TextAnchor::MiddleLeft, {0.45f, 0.45f, 0.5f, 1})
                           ->gameObject();
  return field;
}

// [SECTION] Toast and floating reward

void BuildToast(GameObject& root) {
  GameObject* frame = PopupRoot(root, false);
  gk::EnsureRect(&root)->sizeDelta = {760, 90};
  auto* toast = root.AddComponent<Notification>();
  toast->typeBoard = 0;
  gk::Image* board = UiKit::Panel(frame, "Board", {-80, 0}, {720, 76}, {0.06f, 0.07f, 0.1f, 0.92f});
  board->raycastTarget = false;  // a toast never takes a press meant for the screen below
  toast->Board = board->rectTransform();
  toast->textNotifice = UiKit::Label(board->gameObject(), "TextNotifice", "", {0, 0}, {690, 70}, 30);
}

void BuildFloatingReward(GameObject& root) {
  GameObject* frame = PopupRoot(root, false);
  gk::EnsureRect(&root)->sizeDelta = {320, 140};
  auto* bonus = root.AddComponent<NotificationBonus>();
  GameObject* board = UiKit::Node(frame, "Board", {0, 0}, {320, 140});
  bonus->Board = gk::EnsureRect(board);
  gk::Image* icon = UiKit::Panel(board, "imgBonus", {-70, 0}, {100, 100}, Color::white());
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  bonus->imgBonus = icon;
  gk::Image* mark = UiKit::Panel(icon->gameObject(), "iconType", {30, -30}, {44, 44}, Color::white());
  mark->raycastTarget = false;
  mark->gameObject()->SetActive(false);
  bonus->iconType = mark;
  bonus->spriteType = {gk::Resources::LoadSprite("UI/mark_heroSoul"), gk::Resources::LoadSprite("UI/mark_material")};
  bonus->textNotifice = UiKit::Label(board, "textNotifice", "", {70, 0}, {170, 70}, 44, gk::TextAnchor::MiddleLeft, kGold);
}

// [SECTION] Reward lists and their entries

void BuildRewardList(GameObject& root, const std::string& titleTerm) {
  GameObject* frame = PopupRoot(root, true);
  auto* list = root.AddComponent<NotificationList>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {940, 440}, kPanel)->gameObject();
  UiKit::TermLabel(board, "Title", titleTerm, {0, 175}, {800, 64}, 44, gk::TextAnchor::MiddleCenter, kGold);
  GameObject* view = UiKit::Node(board, "Viewport", {0, 10}, {880, 200});
  view->AddComponent<gk::RectMask2D>();
  GameObject* content = UiKit::Node(view, "Content", {0, 0}, {880, 190});
  auto* row = content->AddComponent<gk::HorizontalLayoutGroup>();
  row->spacing = 18;
  row->childAlignment = gk::TextAnchor::MiddleCenter;
  auto* fit = content->AddComponent<gk::ContentSizeFitter>();
  fit->horizontalFit = gk::FitMode::PreferredSize;
  auto* scroll = view->AddComponent<gk::ScrollRect>();
  scroll->content = gk::EnsureRect(content);
  scroll->vertical = false;
  list->content = content;
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -165}, {260, 76}, Call(list, &NotificationList::OnclickClose));
}

// One entry: a tile with the icon (or portrait), the item frame and the amount.
BonusShow* BuildEntry(GameObject& root, const std::string& icon) {
  root.layer = 5;
  auto* rt = gk::EnsureRect(&root);
  rt->sizeDelta = {130, 170};
  rt->Apply();
  auto* tile = root.AddComponent<gk::Image>();
  tile->color = kInner;
  tile->raycastTarget = false;
  auto* show = root.AddComponent<BonusShow>();
  gk::Image* frame = UiKit::Panel(&root, "frameItem", {0, 18}, {118, 118}, Color::white());
  frame->raycastTarget = false;
  frame->gameObject()->SetActive(false);  // shown for equipment only
  show->frameItem = frame;
  gk::Image* img = UiKit::Panel(&root, "imgIcon", {0, 18}, {100, 100}, Color::white());
  img->raycastTarget = false;
  img->preserveAspect = true;
  if (!icon.empty()) img->SetSprite(icon);
  show->imgIcon = img;
  show->textNumber = UiKit::Label(&root, "textNumber", "", {0, -62}, {126, 40}, 30, gk::TextAnchor::MiddleCenter, kGold);
  for (int c = 0; c < BonusShow::kItemColours; ++c)
    show->spriteFrameItem.push_back(gk::Resources::LoadSprite("UI/frame_item" + std::to_string(c)));
  return show;
}

void RegisterEntry(const std::string& path, std::string icon, std::string mark = {}) {
  gk::Templates::Register(path, [icon, mark](GameObject& root) {
    BonusShow* show = BuildEntry(root, icon);
    if (!mark.empty()) {
      gk::Image* m = UiKit::Panel(show->imgIcon->gameObject(), "iconType", {34, -34}, {40, 40}, Color::white());
      m->raycastTarget = false;
      m->SetSprite(mark);
    }
  });
}

void RegisterEntries() {
  const char* plain[][2] = {
      {"BonusShow/BonusCoin", "IconMaterial/new_res_icon0"},
      {"BonusShow/BonusGem", "IconMaterial/new_res_icon1"},
      {"BonusShow/BonusSoulStone", "IconMaterial/new_res_icon2"},
      {"BonusShow/BonusMedal", "IconMaterial/new_res_icon3"},
      {"BonusShow/BonusKeySummon", "IconMaterial/new_res_icon4"},
      {"BonusShow/BonusTicketLuckyWheel", "IconMaterial/new_res_icon5"},
      {"BonusShow/BonusTicketRaid", "IconMaterial/new_res_icon6"},
      {"BonusShow/BonusTalentPoint", "IconMaterial/new_res_icon7"},
      {"BonusShow/BonusBookSkill", "IconMaterial/materialUpgradeSkill"},
      {"BonusShow/BonusStoneCraft", "IconItem/itemPic20000"},
      {"BonusShow/BonusCoinPVP", "IconMaterial/coinPVP"},
      {"BonusShow/BonusVIP", "IconMaterial/pointVIP"},
      {"BonusShow/BonusEnergy", "IconMaterial/energy"},
  };
  for (auto& e : plain) RegisterEntry(e[0], e[1]);
  struct Kinds {
    const char* path;
    const char* icon;
    int count;
    int iconOffset;
    const char* mark;
  };
  const Kinds kinds[] = {
      {"BonusShow/BonusMaterialClass", "IconMaterial/materialClass", 5, 0, "UI/mark_material"},
      {"BonusShow/BonusMaterialLevelUp", "IconMaterial/materialLevelUp", 7, 0, "UI/mark_material"},
      {"BonusShow/BonusMaterialUpgradeItem", "IconMaterial/materialUpgradeItem", 3, 0, ""},
      {"BonusShow/BonusToolGame", "ToolGame/tool", 6, 1, ""},
      {"BonusShow/BonusDragon", "IconDragon/dragonSoul", 5, 0, ""},
  };
  for (const Kinds& k : kinds)
    for (int i = 0; i < k.count; ++i)
      RegisterEntry(k.path + std::to_string(i), k.icon + std::to_string(i + k.iconOffset), k.mark);
  RegisterEntry("BonusShow/BonusHeroSoul", "", "UI/mark_heroSoul");  // portrait set by SetImage
  RegisterEntry("BonusShow/BonusHero", "");
  RegisterEntry("BonusShow/BonusItem", "");
}

// [SECTION] Feature pop-up

void BuildNewFeature(GameObject& root) {
  GameObject* frame = PopupRoot(root, true);
  auto* feature = root.AddComponent<NewFeature>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {760, 460}, kPanel)->gameObject();
  feature->board = board;
  UiKit::TermLabel(board, "Title", "UIText/UI_NewFeature", {0, 185}, {700, 64}, 44, gk::TextAnchor::MiddleCenter, kGold);
  gk::Image* pic = UiKit::Panel(board, "imgNewFeature", {0, 45}, {220, 200}, Color::white());
  pic->preserveAspect = true;
  pic->raycastTarget = false;
  feature->imgNewFeature = pic;
  const char* pictures[] = {"LuckyWheel", "Pub", "Shop", "EndlessMode", "Technology", "BlackSmith"};
  for (const char* p : pictures) feature->spriteFeature.push_back(gk::Resources::LoadSprite(std::string("UIGamePlay/NewFeature_") + p));
  feature->textNotifice = UiKit::Label(board, "textNotifice", "", {0, -100}, {700, 80}, 32);
  gk::Button* close = UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {0, -185}, {260, 76},
                                        Call(feature, &NewFeature::OnclickClose));
  close->interactable = false;
  feature->buttonClose = close;
}

// [SECTION] Settings board

// A switch: one button with an "on" face [0] and an "off" face [1].
gk::Button* Switch(GameObject* board, const std::string& name, const std::string& labelTerm, float y,
                   std::array<gk::Ref<GameObject>, 2>& faces, std::function<void()> onClick) {
  UiKit::TermLabel(board, std::string("Label") + name, labelTerm, {-10, y}, {240, 64}, 32, gk::TextAnchor::MiddleLeft);
  gk::Button* b = UiKit::ImageButton(board, std::string("Btn") + name, "", {250, y}, {200, 64}, std::move(onClick));
  b->GetComponent<gk::Image>()->color = Color::clear();
  gk::Image* on = UiKit::Panel(b->gameObject(), "On", {0, 0}, {200, 64}, {0.15f, 0.62f, 0.3f, 1});
  UiKit::TermLabel(on->gameObject(), "Text", "UIText/UI_On", {0, 0}, {200, 64}, 30);
  gk::Image* off = UiKit::Panel(b->gameObject(), "Off", {0, 0}, {200, 64}, {0.4f, 0.4f, 0.44f, 1});
  UiKit::TermLabel(off->gameObject(), "Text", "UIText/UI_Off", {0, 0}, {200, 64}, 30);
  on->raycastTarget = off->raycastTarget = false;
  faces[0] = on->gameObject();
  faces[1] = off->gameObject();
  return b;
}

GameObject* SubBoard(GameObject* board, const std::string& name, const std::string& titleTerm, Vector2 size) {
  GameObject* sub = UiKit::Panel(board, name, {0, 0}, size, {0.05f, 0.06f, 0.1f, 1.0f})->gameObject();
  UiKit::TermLabel(sub, "Title", titleTerm, {0, size.y / 2 - 45}, {size.x - 40, 60}, 40, gk::TextAnchor::MiddleCenter, kGold);
  return sub;
}

void BuildSystemSetting(GameObject& root) {
  GameObject* frame = PopupRoot(root, true);
  auto* s = root.AddComponent<SystemSetting>();
  gk::Image* boardImage = UiKit::Panel(frame, "Board", {SystemSetting::kSlideOutX, 0}, {1000, 620}, kPanel);
  GameObject* board = boardImage->gameObject();
  s->board = boardImage->rectTransform();
  UiKit::TermLabel(board, "Title", "UIText/UI_Setting", {0, 260}, {600, 70}, 48, gk::TextAnchor::MiddleCenter, kGold);
  UiKit::TextButton(board, "BtnClose", "UIText/UI_Close", {405, 260}, {150, 64}, Call(s, &SystemSetting::OnclickClose));

  // Left: the avatar and the nickname.
  gk::Button* avatar = UiKit::ImageButton(board, "BtnAvatar", "", {-330, 120}, {170, 170}, Call(s, &SystemSetting::OnclickAvatar));
  avatar->GetComponent<gk::Image>()->color = kInner;
  gk::Image* avatarImage = UiKit::Panel(avatar->gameObject(), "imgAvatar", {0, 0}, {128, 128}, Color::white());
  avatarImage->raycastTarget = false;
  s->imgAvatar = avatarImage;
  UiKit::TermLabel(board, "LabelAvatar", "UIText/UI_ChangeAvatar", {-330, 15}, {380, 40}, 22, gk::TextAnchor::MiddleCenter,
                   {0.75f, 0.78f, 0.85f, 1});
  UiKit::TermLabel(board, "LabelNickName", "UIText/UI_NickName", {-330, -50}, {300, 40}, 26, gk::TextAnchor::MiddleCenter,
                   {0.75f, 0.78f, 0.85f, 1});
  s->textNickName = UiKit::Label(board, "textNickName", "", {-330, -95}, {320, 50}, 34);

  // Right: the switches and the buttons.
  Switch(board, "Sound", "UIText/UI_Sound", 165, s->imageBtnSound, Call(s, &SystemSetting::OnclickBtnSound));
  Switch(board, "Music", "UIText/UI_Music", 85, s->imageBtnMusic, Call(s, &SystemSetting::OnclickBtnMusic));
  struct Btn {
    const char* name;
    const char* term;
    void (SystemSetting::*handler)();
    Vector2 pos;
  };
  const Btn buttons[] = {
      {"BtnLanguage", "UIText/UI_Language", &SystemSetting::OnclickLanguage, {0, -5}},
      {"BtnLogin", "UIText/UI_Account", &SystemSetting::OnclickLogin, {290, -5}},
      {"BtnGiftcode", "UIText/UI_Giftcode", &SystemSetting::OnclickGiftcode, {0, -95}},
      {"BtnRate", "UIText/UI_Rate", &SystemSetting::OnclickRate, {290, -95}},
      {"BtnCommunity", "UIText/UI_Community", &SystemSetting::OnclickCommunity, {0, -185}},
      {"BtnExit", "UIText/UI_ExitGame", &SystemSetting::OnclickExitGame, {290, -185}},
  };
  for (const Btn& b : buttons) UiKit::TextButton(board, b.name, b.term, b.pos, {270, 72}, Call(s, b.handler));

  // Language board.
  GameObject* language = SubBoard(board, "boardLanguage", "UIText/UI_Language", {620, 430});
  const char* languages[] = {"UIText/UI_LanguageEnglish", "UIText/UI_LanguageVietnamese"};
  for (int id = 0; id < 2; ++id) {
    gk::Button* b = UiKit::TextButton(language, id == 0 ? "BtnEnglish" : "BtnVietnamese", languages[id],
                                      {0, 85.0f - 95.0f * static_cast<float>(id)}, {380, 76},
                                      Call(s, &SystemSetting::OnclickPickLanguage, id));
    s->btnLanguage.push_back(gk::EnsureRect(b->gameObject()));
  }
  gk::Image* marker = UiKit::Panel(language, "selectLanguage", {0, 3}, {392, 88}, {1.0f, 0.85f, 0.2f, 0.35f});
  marker->raycastTarget = false;
  s->selectLanguage = marker->rectTransform();
  UiKit::TextButton(language, "BtnApply", "UIText/UI_Apply", {-130, -150}, {230, 72}, Call(s, &SystemSetting::OnclickApplyLanguage));
  UiKit::TextButton(language, "BtnCloseLanguage", "UIText/UI_Close", {130, -150}, {230, 72},
                    Call(s, &SystemSetting::OnclickCloseLanguage));
  language->SetActive(false);
  s->boardLanguage = language;

  // Avatar board: two rows of four.
  GameObject* avatars = SubBoard(board, "boardAvatar", "UIText/UI_ChooseAvatar", {760, 480});
  for (int id = 0; id < StateTemplates::kAvatarCount; ++id) {
    Vector2 pos{-255.0f + 170.0f * static_cast<float>(id % 4), 85.0f - 150.0f * static_cast<float>(id / 4)};
    gk::Button* b = UiKit::ImageButton(avatars, "BtnAvatar" + std::to_string(id), "ImageAvatar/head_icon" + std::to_string(id),
                                       pos, {128, 128}, Call(s, &SystemSetting::OnclickPickAvatar, id));
    (void)b;
  }
  UiKit::TextButton(avatars, "BtnCloseAvatar", "UIText/UI_Close", {0, -185}, {230, 72}, Call(s, &SystemSetting::OnclickCloseAvatar));
  avatars->SetActive(false);
  s->boardAvatar = avatars;

  // Gift-code board.
  GameObject* gift = SubBoard(board, "boardGiftcode", "UIText/UI_Giftcode", {660, 360});
  s->texhGiftcode = Field(gift, "InputGiftcode", "UIText/UI_EnterGiftcode", {0, 20}, {520, 76});
  UiKit::TextButton(gift, "BtnAccept", "UIText/UI_Accept", {-130, -110}, {230, 72}, Call(s, &SystemSetting::OnclickAccept));
  UiKit::TextButton(gift, "BtnCloseGiftcode", "UIText/UI_Close", {130, -110}, {230, 72},
                    Call(s, &SystemSetting::OnclickCloseGiftcode));
  gift->SetActive(false);
  s->boardGiftcode = gift;

  // Account sub-board: built hidden by the sign-in code.
  if (LoginController* login = BuildLoginBoard(board)) s->boardLogin = login->gameObject();
}

// [SECTION] Nickname dialog

void BuildEnterYourName(GameObject& root) {
  GameObject* frame = PopupRoot(root, true);
  auto* dialog = root.AddComponent<EnterYourName>();
  GameObject* board = UiKit::Panel(frame, "Board", {0, 0}, {720, 380}, kPanel)->gameObject();
  UiKit::TermLabel(board, "Title", "UIText/UI_EnterYourName", {0, 135}, {660, 64}, 42, gk::TextAnchor::MiddleCenter, kGold);
  UiKit::TermLabel(board, "Hint", "UIText/UI_NicknameRule", {0, 80}, {660, 40}, 24, gk::TextAnchor::MiddleCenter,
                   {0.75f, 0.78f, 0.85f, 1});
  dialog->textName = Field(board, "InputName", "UIText/UI_NicknamePlaceholder", {0, 5}, {540, 76});
  UiKit::TextButton(board, "BtnAccept", "UIText/UI_Accept", {0, -120}, {260, 76}, Call(dialog, &EnterYourName::OnclickAccept));
}

}  // namespace

void StateTemplates::Register() {
  gk::Templates::Register("NotificeToast", BuildToast);
  gk::Templates::Register("NotificeBonusGeneral", BuildFloatingReward);
  gk::Templates::Register("NotificeBonusList", [](GameObject& root) { BuildRewardList(root, "UIText/UI_Rewards"); });
  gk::Templates::Register("NotificeBonusGemPackage", [](GameObject& root) { BuildRewardList(root, "UIText/UI_MonthlyGems"); });
  RegisterEntries();
  gk::Templates::Register("UIGamePlay/NewFeature", BuildNewFeature);
  gk::Templates::Register("Main/systemSetting", BuildSystemSetting);
  gk::Templates::Register("Main/enterYourName", BuildEnterYourName);
  GiftCodes::Load();
}
