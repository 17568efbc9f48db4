// The nickname rules and the dialog.
#include "tests/state/popup_support.h"
#include "state/settings/EnterYourName.h"
#include "state/settings/HubView.h"

using namespace gk;

namespace {

using V = EnterYourName::Verdict;

// A name is 3 to 16 UTF-16 units long, counted before the delimiters are looked at, so "a." is too
// short while "ab." is special. Control characters, invisible characters and broken UTF-8 get the
// WrongLength verdict too, even when the count itself is in range.
TEST(NicknameRules, LengthCharactersAndHiddenCharacters) {
  struct Case {
    // A std::string and not a char pointer, because one case holds a zero byte inside its five
    // bytes and a pointer would end at "ab".
    std::string name;
    V verdict;
  };
  const Case cases[] = {
      {"abc", V::Accepted},
      {"abcdefghijklmnop", V::Accepted},   // 16
      {"a.", V::WrongLength},               // the length is checked first
      {"abcdefghijklmnopq", V::WrongLength},  // 17
      {"", V::WrongLength},
      {"two words", V::Accepted},
      {"   ", V::Accepted},                 // spaces count and are kept
      {"Player 007", V::Accepted},
      {"Nguyễn Văn An", V::Accepted},       // letters of any script
      {"Алексей", V::Accepted},
      {"ナルト", V::Accepted},
      {"ab\xF0\x9F\x98\x80", V::Accepted},  // an emoji is two UTF-16 units: 4 in all
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
       "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
       V::WrongLength},                     // nine emoji: 18 units
      {"a.bc", V::Special},
      {"a-bc", V::Special},
      {"a_bc", V::Special},
      {"abc.", V::Special},
      {"ab.", V::Special},
      {"a.", V::WrongLength},               // the length is checked first
      {"ab\tcd", V::WrongLength},           // control characters
      {"ab\ncd", V::WrongLength},
      {std::string("ab\0cd", 5), V::WrongLength},
      {"ab\xC2\x85" "cd", V::WrongLength},   // C1 control
      {"ab\xE2\x80\xAE" "cd", V::WrongLength},  // right-to-left override
      {"ab\xE2\x81\xA6" "cd", V::WrongLength},  // left-to-right isolate
      {"ab\xE2\x80\x8B" "cd", V::WrongLength},  // zero-width space
      {"ab\xE2\x80\x8D" "cd", V::WrongLength},  // zero-width joiner
      {"\xEF\xBB\xBF" "abc", V::WrongLength},   // byte-order mark
      {"\xE3\x85\xA4\xE3\x85\xA4\xE3\x85\xA4", V::WrongLength},  // blank Hangul fillers
      {"ab\xC2\xAD" "cd", V::WrongLength},   // soft hyphen
      {"\xFF\xFE" "abc", V::WrongLength},    // not UTF-8
      {"ab\xC0\xAF" "cd", V::WrongLength},   // overlong '/'
      {"ab\xED\xA0\x80" "cd", V::WrongLength},  // a lone surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(EnterYourName::Check(c.name), c.verdict) << c.name;
}

TEST(NicknameRules, EveryDelimiterIsRefusedAndNothingElseOfPrintableAscii) {
  // Printable ASCII from 0x20 to 0x7E has 95 characters; 52 letters, 10 digits and the space leave
  // 32, the size expected here.
  EXPECT_EQ(EnterYourName::delimiters.size(), 32u);
  for (int c = 0x20; c < 0x7F; ++c) {
    // Five characters keep the length valid, so the verdict depends on c alone.
    std::string name = std::string("ab") + static_cast<char>(c) + "cd";
    bool letterDigitSpace = c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    EXPECT_EQ(EnterYourName::Check(name), letterDigitSpace ? V::Accepted : V::Special) << name;
  }
}

class HubDouble : public Component, public HubView {
 public:
  int nickCalls = 0;
  void SetAvatar() override {}
  void SetTextNickName() override { ++nickCalls; }
};

class NicknameDialogTest : public popuptest::PopupTest {
 protected:
  EnterYourName* Open(HubView* hub) {
    GameObject* go = Instantiate("Main/enterYourName", Point());
    auto* d = go->GetComponent<EnterYourName>();
    d->SetParam(Point(), hub);
    Engine::StepFrames(1);
    return d;
  }
  // Returns void because ASSERT_TRUE leaves the function that holds it; a failed press ends this
  // helper but not the calling test.
  void Accept(EnterYourName* d, const std::string& name) {
    d->textName->SetText(name);
    ASSERT_TRUE(UI::Press(d->gameObject()->transform().Path() + "/Frame/Board/BtnAccept"));
  }
};

TEST_F(NicknameDialogTest, ARefusedNameShowsItsToastClearsTheFieldAndKeepsTheDialog) {
  auto* hub = GameObject::Create("Hub")->AddComponent<HubDouble>();
  EnterYourName* d = Open(hub);
  Ref<GameObject> go = d->gameObject();
  // The third name is five units long but has a hidden character, so it brings the same toast as
  // the short one.
  const std::pair<const char*, const char*> refused[] = {
      {"ab", "Notification/Notifice_LongNicknames"},
      {"a.bc", "Notification/Notifice_NicknamesSpecial"},
      {"ab\xE2\x80\xAE" "cd", "Notification/Notifice_LongNicknames"},
  };
  for (auto [name, term] : refused) {
    Accept(d, name);
    EXPECT_EQ(ToastText(), Term(term)) << name;
    EXPECT_EQ(d->textName->text, "");
    // A dialog about to close could still exist right after the press; the frame gives a pending
    // removal time to happen before go is checked.
    Engine::StepFrames(1);
    EXPECT_TRUE(go);
  }
  // Neither the name nor the hub may have been touched after three refusals.
  EXPECT_EQ(GameManager::nickName, "");
  EXPECT_EQ(hub->nickCalls, 0);
  // Ten characters with leading, double and trailing spaces: none are trimmed or merged.
  Accept(d, " Mai  Anh ");
  EXPECT_EQ(GameManager::nickName, " Mai  Anh ");  // exactly as typed
  EXPECT_EQ(hub->nickCalls, 1);
  Engine::StepFrames(1);
  EXPECT_FALSE(go);
}

// A null hub has to be skipped, not called. The four letters of the name take five bytes, and it
// is stored unchanged.
TEST_F(NicknameDialogTest, WithoutAHubTheNameIsStillTaken) {
  EnterYourName* d = Open(nullptr);
  Accept(d, "Hùng");
  EXPECT_EQ(GameManager::nickName, "Hùng");
}

}  // namespace
