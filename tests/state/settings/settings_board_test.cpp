// The settings board: opening and closing, the switches, language, avatar, gift codes and the
// buttons that reach the platform services.
#include "platform/ui/RectTransform.h"
#include "tests/state/popup_support.h"
#include "state/settings/HubView.h"
#include "state/cloud/LoginController.h"
#include "state/popups/NotificationBonus.h"
#include "state/popups/NotificationList.h"

using namespace gk;

namespace {

// As a component on a GameObject this hub can be destroyed during a test, which shows how the
// board copes with a hub that is gone.
class HubDouble : public Component, public HubView {
 public:
  int avatarCalls = 0, nickCalls = 0;
  void SetAvatar() override { ++avatarCalls; }
  void SetTextNickName() override { ++nickCalls; }
};

class SettingsTest : public popuptest::PopupTest {
 protected:
  // Builds the board under Point(), sets its scale and parameters, then runs one frame, so the
  // returned board has started and its slide is still under way. With setParam false it gets
  // neither a point nor a hub.
  SystemSetting* Open(HubView* hub = nullptr, bool setParam = true) {
    GameObject* go = Instantiate("Main/systemSetting", Point());
    EXPECT_NE(go, nullptr);
    go->transform().localScale = {GameManager::aspectRatio, 1, 1};
    auto* s = go->GetComponent<SystemSetting>();
    if (setParam) s->SetParam(Point(), hub);
    Engine::StepFrames(1);
    return s;
  }
  static bool Shown(const Ref<GameObject>& g) { return g.Get() != nullptr && g->activeSelf(); }
  // A played click leaves a root object of this name, so counting roots counts the clicks heard.
  int Clicks() { return RootsNamed("Audio: btnAll"); }
  void Type(SystemSetting* s, const std::string& text) { s->texhGiftcode->SetText(text); }
  std::string BoardPath(SystemSetting* s) { return s->gameObject()->transform().Path() + "/Frame/Board/"; }
};

TEST_F(SettingsTest, OpeningSlidesInAndShowsTheCurrentSettings) {
  GameManager::key_sound = 0;
  GameManager::key_music = 1;
  GameManager::key_language = 1;
  GameManager::avatar = 3;
  GameManager::nickName = "Mai Anh";
  SystemSetting* s = Open();
  EXPECT_EQ(s->idLanguage, 1);
  // Picture 0 means on and picture 1 off: sound is 0, so [1] shows; music is 1, so [0] shows.
  EXPECT_FALSE(Shown(s->imageBtnSound[0]));
  EXPECT_TRUE(Shown(s->imageBtnSound[1]));
  EXPECT_TRUE(Shown(s->imageBtnMusic[0]));
  EXPECT_FALSE(Shown(s->imageBtnMusic[1]));
  EXPECT_EQ(s->selectLanguage->transform().parent(), &s->btnLanguage[1]->transform());
  EXPECT_EQ(s->selectLanguage->anchoredPosition, Vector2(0, 3));
  EXPECT_EQ(s->textNickName->text, "Mai Anh");
  EXPECT_EQ(SpritePath(s->imgAvatar.Get()), "ImageAvatar/head_icon3");
  EXPECT_EQ(s->imgAvatar->rectTransform()->sizeDelta.x, static_cast<float>(s->imgAvatar->sprite->width));
  // After the single frame in Open the board is still far left of its resting x of 0; half a
  // second covers the rest of the slide.
  EXPECT_LT(s->board->anchoredPosition.x, -200);
  Engine::StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s->board->anchoredPosition.x, 0);
  for (auto* sub : {&s->boardLanguage, &s->boardAvatar, &s->boardLogin, &s->boardGiftcode}) EXPECT_FALSE(Shown(*sub));
}

TEST_F(SettingsTest, ClosingSlidesOutAndRemovesTheBoardOnce) {
  SystemSetting* s = Open();
  Engine::StepSeconds(0.6f);
  // The Ref turns empty when the board is destroyed, so it can still be asked then, when s may no
  // longer be used.
  Ref<GameObject> go = s->gameObject();
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnClose"));
  s->OnclickClose();  // a second press while it slides changes nothing
  // The board goes between 0.2 and 0.3 seconds after the press: at 0.2 it is past -1000 but still
  // exists, and the next 0.1 removes it.
  Engine::StepSeconds(0.2f);
  ASSERT_TRUE(go);
  EXPECT_LT(s->board->anchoredPosition.x, -1000);
  Engine::StepSeconds(0.1f);
  EXPECT_FALSE(go);
}

TEST_F(SettingsTest, TheSoundClickIsHeardWhenSwitchingOffAndNotWhenSwitchingOn) {
  GameManager::key_sound = 1;
  SystemSetting* s = Open();
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnSound"));
  EXPECT_EQ(GameManager::key_sound, 0);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(Shown(s->imageBtnSound[1]));
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnSound"));
  EXPECT_EQ(GameManager::key_sound, 1);
  // The count stays at 1 because the sound was still off when this press asked for its click; the
  // first press asked while it was on.
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(Shown(s->imageBtnSound[0]));
}

TEST_F(SettingsTest, TheMusicSwitchMutesTheRunningMusicOnTheNextFrame) {
  auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
  music->clip = AudioClip::PlaceholderMusic("BGMenu", 4.0f);
  music->loop = true;
  audio->BGmusic = music;
  music->Play();
  GameManager::key_music = 1;
  SystemSetting* s = Open();
  EXPECT_FALSE(music->mute());
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnMusic"));
  EXPECT_EQ(GameManager::key_music, 0);
  EXPECT_TRUE(Shown(s->imageBtnMusic[1]));
  // Muting follows the key during a frame, so the press alone is not enough to see it. The source
  // keeps running while muted, which is why isPlaying() stays true.
  Engine::StepFrames(1);
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(music->isPlaying());
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnMusic"));
  Engine::StepFrames(1);
  EXPECT_FALSE(music->mute());
}

TEST_F(SettingsTest, ALanguagePickedAndClosedIsAppliedLaterAndEveryTermTextFollows) {
  GameManager::key_language = 0;
  SystemSetting* s = Open();
  Engine::StepSeconds(0.6f);
  // These pointers are taken once, while the board is English, and read again after each change,
  // so they show that the existing texts are rewritten without reopening the board.
  Text* title = s->board->transform().Find("Title")->gameObject()->GetComponent<Text>();
  Text* sound = s->board->transform().Find("LabelSound")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(title->text, "Settings");
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnLanguage"));
  EXPECT_TRUE(Shown(s->boardLanguage));
  ASSERT_TRUE(UI::Press(BoardPath(s) + "boardLanguage/BtnVietnamese"));
  EXPECT_EQ(s->selectLanguage->transform().parent(), &s->btnLanguage[1]->transform());
  ASSERT_TRUE(UI::Press(BoardPath(s) + "boardLanguage/BtnCloseLanguage"));
  // A pick lives in idLanguage alone until BtnApply is pressed: here idLanguage is 1 while
  // key_language is still 0 and the current language is English.
  EXPECT_EQ(GameManager::key_language, 0);
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnLanguage"));
  EXPECT_EQ(s->idLanguage, 1);  // still picked
  ASSERT_TRUE(UI::Press(BoardPath(s) + "boardLanguage/BtnApply"));
  EXPECT_FALSE(Shown(s->boardLanguage));
  EXPECT_EQ(GameManager::key_language, 1);
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(title->text, "Cài đặt");
  EXPECT_EQ(sound->text, "Âm thanh");
  s->OnclickPickLanguage(0);
  s->OnclickApplyLanguage();
  EXPECT_EQ(title->text, "Settings");
  // A hidden sub-board catches up when it is shown.
  Text* giftTitle = s->boardGiftcode->transform().Find("Title")->gameObject()->GetComponent<Text>();
  // The gift board is hidden while Vietnamese is applied, so its title is read after
  // OnclickGiftcode() has shown it.
  s->OnclickPickLanguage(1);
  s->OnclickApplyLanguage();
  s->OnclickGiftcode();
  EXPECT_EQ(giftTitle->text, "Mã quà tặng");
}

TEST_F(SettingsTest, APickedAvatarChangesTheBoardAndTheHubOnlyWhenThereIsOne) {
  SystemSetting* s = Open();
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnAvatar"));
  EXPECT_TRUE(Shown(s->boardAvatar));
  ASSERT_TRUE(UI::Press(BoardPath(s) + "boardAvatar/BtnAvatar5"));
  EXPECT_EQ(GameManager::avatar, 5);
  EXPECT_EQ(SpritePath(s->imgAvatar.Get()), "ImageAvatar/head_icon5");
  EXPECT_FALSE(Shown(s->boardAvatar));

  auto* hub = GameObject::Create("Hub")->AddComponent<HubDouble>();
  SystemSetting* withHub = Open(hub);
  withHub->OnclickPickAvatar(2);
  EXPECT_EQ(hub->avatarCalls, 1);
  Destroy(hub->gameObject());
  // Destroy takes effect as frames run, so the step is needed before the board can meet a hub that
  // is gone.
  Engine::StepFrames(1);
  withHub->OnclickPickAvatar(1);  // the hub is gone: nothing to refresh, nothing breaks
  EXPECT_EQ(GameManager::avatar, 1);
}

// [SECTION] Gift codes

struct GiftCase {
  // Also the suffix of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<std::string> typed;  // in order
  std::string lastToastTerm;       // "" no toast after the last code
  int gems, coins, books;          // added in all
  std::vector<int> flags;          // bonusGiftcode[0..1] afterwards
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GiftCase; failures then print the case name and not raw bytes.
void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }

class GiftcodeTest : public SettingsTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(GiftcodeTest, RedeemsEachCodeOnce) {
  const GiftCase& c = GetParam();
  SystemSetting* s = Open();
  // Rewards are measured against these starting amounts, so the cases hold differences and don't
  // depend on what the player begins with.
  int gems = GameManager::totalGem, coins = GameManager::totalCoin, books = GameManager::totalBookSkills;
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnGiftcode"));
  for (const std::string& code : c.typed) {
    Type(s, code);
    ASSERT_TRUE(UI::Press(BoardPath(s) + "boardGiftcode/BtnAccept"));
    EXPECT_EQ(s->texhGiftcode->text, "");
  }
  // Read once after the last code, so toasts in between are not checked. In FirstTwice the first
  // use is silent and the second brings the already-received toast.
  EXPECT_EQ(ToastText(), c.lastToastTerm.empty() ? "" : Term(c.lastToastTerm));
  EXPECT_EQ(GameManager::totalGem - gems, c.gems);
  EXPECT_EQ(GameManager::totalCoin - coins, c.coins);
  EXPECT_EQ(GameManager::totalBookSkills - books, c.books);
  EXPECT_EQ(GameManager::bonusGiftcode[0], c.flags[0]);
  EXPECT_EQ(GameManager::bonusGiftcode[1], c.flags[1]);
}

// Letter case is ignored, but spaces are not trimmed. The first code pays 300 gems, 5000 coins and
// 3 books, the second 300 gems, so both give 600, 5000 and 3, and a repeat adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Codes, GiftcodeTest,
    ::testing::Values(
        GiftCase{"First", {"KZBR5TWE"}, "", 300, 5000, 3, {1, 0}},
        GiftCase{"FirstLowerCase", {"kzbr5twe"}, "", 300, 5000, 3, {1, 0}},
        GiftCase{"MixedCase", {"KzBr5tWe"}, "", 300, 5000, 3, {1, 0}},
        GiftCase{"LeadingSpace", {" KZBR5TWE"}, "Notification/Notifice_ErrorGiftcode", 0, 0, 0, {0, 0}},
        GiftCase{"TrailingSpace", {"KZBR5TWE "}, "Notification/Notifice_ErrorGiftcode", 0, 0, 0, {0, 0}},
        GiftCase{"Empty", {""}, "Notification/Notifice_ErrorGiftcode", 0, 0, 0, {0, 0}},
        GiftCase{"Unknown", {"NOTACODE"}, "Notification/Notifice_ErrorGiftcode", 0, 0, 0, {0, 0}},
        GiftCase{"FirstTwice", {"KZBR5TWE", "KZBR5TWE"}, "Notification/Notifice_ReceivedGiftcode", 300, 5000, 3, {1, 0}},
        GiftCase{"Second", {"QWMRZTPL"}, "", 300, 0, 0, {0, 1}},
        GiftCase{"Both", {"KZBR5TWE", "qwmrztpl"}, "", 600, 5000, 3, {1, 1}},
        GiftCase{"BothThenAgain", {"KZBR5TWE", "QWMRZTPL", "QWMRZTPL"}, "Notification/Notifice_ReceivedGiftcode", 600,
                 5000, 3, {1, 1}}),
    [](const ::testing::TestParamInfo<GiftCase>& i) { return std::string(i.param.name); });

TEST_F(SettingsTest, TheGiftRewardsShowTheirPopUps) {
  SystemSetting* s = Open();
  Type(s, "KZBR5TWE");
  s->OnclickAccept();
  EXPECT_EQ(s->idBonus, 0);
  NotificationList* list = nullptr;
  for (int i = 0; i < Point()->childCount(); ++i)
    if (auto* l = Point()->GetChild(i)->gameObject()->GetComponent<NotificationList>()) list = l;
  ASSERT_NE(list, nullptr);
  Transform& content = list->content->transform();
  // The first code has three rewards and shows them in a list, in the order gems, coins, books.
  // The second has one reward and uses a single floating pop-up instead.
  ASSERT_EQ(content.childCount(), 3);
  EXPECT_EQ(content.GetChild(0)->gameObject()->name, "BonusGem");
  EXPECT_EQ(content.GetChild(1)->gameObject()->name, "BonusCoin");
  EXPECT_EQ(content.GetChild(2)->gameObject()->name, "BonusBookSkill");
  Type(s, "QWMRZTPL");
  s->OnclickAccept();
  EXPECT_EQ(s->idBonus, 1);
  NotificationBonus* floating = nullptr;
  for (int i = 0; i < Point()->childCount(); ++i)
    if (auto* b = Point()->GetChild(i)->gameObject()->GetComponent<NotificationBonus>()) floating = b;
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(floating->textNotifice->text, "x300");
  EXPECT_EQ(SpritePath(floating->imgBonus.Get()), "IconMaterial/new_res_icon1");
}

TEST_F(SettingsTest, GiftCodesComeFromTheSettingNotFromTheCode) {
  // Loaded codes replace the earlier set, are stored in upper case, and stop after two: the third
  // entry is dropped.
  ASSERT_TRUE(GiftCodes::LoadFromText(R"({"codeGame": ["SPRING26", "summer26", "EXTRA"]})", "test"));
  EXPECT_EQ(GiftCodes::Codes(), (std::vector<std::string>{"SPRING26", "SUMMER26"}));
  SystemSetting* s = Open();
  Type(s, "KZBR5TWE");
  s->OnclickAccept();
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_ErrorGiftcode"));
  Type(s, "summer26");
  s->OnclickAccept();
  EXPECT_EQ(GameManager::bonusGiftcode[1], 1);

  // The shipped file holds the two codes of the game; an engine reset (a new start of the process)
  // forgets the codes read, so the next use reads the file again.
  Engine::Reset();
  EXPECT_EQ(GiftCodes::Codes(), (std::vector<std::string>{"KZBR5TWE", "QWMRZTPL"}));
}

TEST_F(SettingsTest, ABrokenGiftCodeSettingAcceptsNoCodeAndSaysSo) {
  // Cut-off JSON, a list at the top, a text where the list belongs, and a missing key: each has to
  // return false, leave no codes and name codeGame in the log.
  const char* broken[] = {"{", "[]", R"({"codeGame": "KZBR5TWE"})", R"({"other": []})"};
  for (const char* text : broken) {
    LogCapture log;
    EXPECT_FALSE(GiftCodes::LoadFromText(text, "test"));
    EXPECT_TRUE(GiftCodes::Codes().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "codeGame")) << text;
  }
  LogCapture log;
  // The number holds slot 0 without becoming a code, so typing 7 redeems nothing. Were it dropped,
  // the good code would move to slot 0 and pay the first code's rewards.
  GiftCodes::LoadFromText(R"({"codeGame": [7, "QWMRZTPL"]})", "test");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a text"));
  SystemSetting* s = Open();
  Type(s, "7");
  s->OnclickAccept();
  EXPECT_EQ(GameManager::bonusGiftcode[0], 0);
  Type(s, "QWMRZTPL");
  s->OnclickAccept();
  EXPECT_EQ(GameManager::bonusGiftcode[1], 1);  // the good code keeps its own index
}

// [SECTION] Account, rating, community, quit

TEST_F(SettingsTest, TheAccountButtonShowsTheAccountBoardWithTheBoardsPoint) {
  SystemSetting* s = Open();
  ASSERT_NE(s->boardLogin.Get(), nullptr);
  auto* login = s->boardLogin->GetComponent<LoginController>();
  ASSERT_NE(login, nullptr);
  // The point is passed on when the settings board opens, not when the account board is first
  // shown.
  EXPECT_EQ(login->pointParent.Get(), point);
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnLogin"));
  EXPECT_TRUE(Shown(s->boardLogin));
  s->OnclickCloseLogin();
  EXPECT_FALSE(Shown(s->boardLogin));
}

TEST_F(SettingsTest, RateAsksTheStoreOnlyWithANetworkAndQuitEndsTheApplication) {
  SystemSetting* s = Open();
  services.rating->networkReachable = false;
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnRate"));
  // Without a network the store isn't even asked, hence showCalls; shown counts the request that
  // went through.
  EXPECT_EQ(services.rating->showCalls, 0);
  services.rating->networkReachable = true;
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnRate"));
  EXPECT_EQ(services.rating->shown, 1);
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnExit"));
  EXPECT_EQ(services.app->quitCalls, 1);
}

TEST_F(SettingsTest, ACommunityBoardThatIsNotBuiltIsLoggedAndNothingElseHappens) {
  SystemSetting* s = Open();
  LogCapture log;
  ASSERT_TRUE(UI::Press(BoardPath(s) + "BtnCommunity"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Main/systemCommunity"));
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(SettingsTest, ABoardOpenedWithoutItsPointUsesItsParentForToasts) {
  SystemSetting* s = Open(nullptr, /*setParam=*/false);
  // With nothing typed this is refused, which raises a toast. Having been given no point, the
  // board must fall back to its own parent, the Point() it was created under.
  s->OnclickAccept();
  ASSERT_TRUE(GameManager::Noti);
  EXPECT_EQ(GameManager::Noti->transform().parent(), Point());
}

}  // namespace

namespace {

// The labels of every button on the board and its sub-boards (the account board too) fit their
// buttons in both languages: best fit shrinks them, and a fixed-pitch face of 0.6 em per letter (as
// wide as the bundled face's widest letters) fits at the chosen size.
TEST_F(SettingsTest, EveryButtonLabelFitsItsButtonInBothLanguages) {
  const TextMetrics pitch{[](int px, const std::string& s) {
                            float n = 0;
                            // Counts letters, not bytes: UTF-8 continuation bytes have the form
                            // 10xxxxxx and add 0. "Mã" is three bytes but two letters, so at 20 px
                            // it is 2 * 0.6 * 20 = 24 wide.
                            for (unsigned char ch : s) n += (ch & 0xC0) != 0x80 ? 1.0f : 0.0f;
                            return n * 0.6f * static_cast<float>(px);
                          },
                          [](int px) { return 1.2f * static_cast<float>(px); }};
  SystemSetting* s = Open();
  for (const char* language : {"English", "Vietnamese"}) {
    Localization::SetCurrentLanguage(language);
    Engine::StepFrames(1);
    int labels = 0;
    // The argument true takes in inactive objects, so the labels of the hidden sub-boards are
    // measured too.
    for (Button* b : s->gameObject()->GetComponentsInChildren<Button>(true)) {
      for (Text* t : b->gameObject()->GetComponentsInChildren<Text>(true)) {
        if (t->text.empty() || !t->resizeTextForBestFit) continue;
        ++labels;
        const Vector2 box = t->rectTransform()->sizeDelta;
        const int px = FitFontSize(*t, box.x, box.y, pitch);
        // Has to be above the minimum: a result equal to it could be the lower limit of the search
        // and not a size that fits.
        EXPECT_GT(px, t->resizeTextMinSize) << language << ": " << t->text;
        const auto lines = LayoutTextLines(*t, px, box.x, pitch);
        // Two lines at 20 px need 2 * 24 = 48, so a box 47.5 high still passes; the half unit
        // absorbs rounding.
        EXPECT_LE(pitch.lineHeight(px) * static_cast<float>(lines.size()), box.y + 0.5f) << language << ": " << t->text;
      }
    }
    // Guards against a loop that skips everything and so passes without checking a label.
    EXPECT_GT(labels, 20) << language;
  }
}

}  // namespace
