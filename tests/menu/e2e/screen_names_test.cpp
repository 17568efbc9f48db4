// What a player reads on the hub and its screens, in the real game (frames drawn where it matters):
// nicknames drawn as typed and kept inside their box, locked features by name with a lock, one way
// of writing a stage, names (never ids) on what a player picks, and the hero's stats by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "economy/summon/CardSummon.h"
#include "economy/summon/SummonPaths.h"
#include "menu/heroes/InfoHero.h"
#include "menu/heroes/SystemHeroController.h"
#include "menu/hub/MainController.h"
#include "menu/talents/SystemTalent.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/render/Backend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/Screen.h"
#include "platform/testing/GameSession.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "stage_tables/StageMaps.h"
#include "state/GameManager.h"
#include "state/settings/SystemSetting.h"
#include "state/ui/Names.h"
#include "state/ui/UiKit.h"
#include "tests/menu/menu_run_support.h"

using namespace gk;

namespace {

DateTime Day1() { return DateTime::FromParts(2026, 5, 2, 18, 30, 0, DateTimeKind::Local); }

// Pixels of the last drawn frame in a screen rect (origin bottom left) that satisfy `is`.
template <class Pred>
int CountPixels(Rect r, Pred is) {
  int n = 0;
  const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(Screen::width, static_cast<int>(r.x + r.width));
  const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(Screen::height, static_cast<int>(r.y + r.height));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += is(Renderer::Pixel(x, Screen::height - 1 - y)) ? 1 : 0;
  return n;
}
bool Red(Color32 c) { return c.r > 180 && c.g < 90 && c.b < 90; }
bool White(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ScreenNames : public MenuRunTest {
 protected:
  ScreenNames() : MenuRunTest(Day1()) {}
  void TearDown() override {
    CloseDisplay();  // the drawn frames' resources go with the display, not at exit
    MenuRunTest::TearDown();
  }
  // Through the title into the hub of a player who has cleared `stage` stages.
  MainController* ToHub(GameSession& s, int stage) {
    s.StepFrames(2);
    GameManager::key_stage = stage;
    GameManager::tutorial = 20;
    if (GameManager::nickName.empty()) GameManager::nickName = "Mai";  // no nickname prompt over the hub
    if (!s.Tap("Canvas/BtnStart") || !s.StepUntil([&] { return s.SceneName() == "Main"; }, 5)) return nullptr;
    s.StepFrames(2);
    GameObject* canvas = s.Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<MainController>() : nullptr;
  }
  // The newest live object of a kind (a screen just opened), or nullptr.
  template <class T>
  static T* Newest() {
    T* found = nullptr;
    for (T* c : FindObjectsOfType<T>())
      if (!c->gameObject()->IsDestroying()) found = c;
    return found;
  }
  static Rect On(GameObject* go) { return UI::ScreenRect(*go->GetComponent<RectTransform>()); }
  // The text of the child "TextName" under `go` ("" when none).
  static std::string NameUnder(GameObject* go) {
    for (Text* t : go->GetComponentsInChildren<Text>(true))
      if (t->gameObject()->name == "TextName") return t->text;
    return "";
  }
  static bool LooksLikeAnId(const std::string& s) { return std::regex_search(s, std::regex(R"(\d_\d|head_icon|IconTalent)")); }
  // No text under `go` and no generated art on its pictures reads as an id.
  static void ExpectNoId(GameObject* go) {
    for (Text* t : go->GetComponentsInChildren<Text>(true)) EXPECT_FALSE(LooksLikeAnId(t->text)) << t->text;
    for (Image* i : go->GetComponentsInChildren<Image>(true))
      if (i->sprite != nullptr) EXPECT_FALSE(LooksLikeAnId(SpriteCatalogue::Label(i->sprite->path))) << i->sprite->path;
  }
  static Rect On(Component* c) { return On(c->gameObject()); }
};

// A name from the store or a cloud record carrying markup shows the markup as letters, in the hub
// and on the settings board; a legal name of sixteen wide letters stays inside its box, clear of
// the counters beside it.
TEST_F(ScreenNames, NicknamesAreDrawnAsTypedAndStayInsideTheirBox) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  const std::string marked = "<color=#ff0000><b>Mai</b></color>";
  GameManager::nickName = marked;
  MainController* hub = ToHub(s, 30);
  ASSERT_NE(hub, nullptr);
  Text* name = hub->textNickName.Get();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text, marked);
  EXPECT_FALSE(name->supportRichText);
  Renderer::DrawFrame();
  EXPECT_EQ(CountPixels(On(name), Red), 0) << "the markup coloured the name";
  EXPECT_GT(CountPixels(On(name), White), 20) << "the name is drawn";

  // The settings board shows the same name the same way.
  hub->OnclickSetting(0);
  s.StepSeconds(1);
  SystemSetting* board = Newest<SystemSetting>();
  ASSERT_NE(board, nullptr);
  Text* boardName = board->textNickName.Get();
  ASSERT_NE(boardName, nullptr);
  EXPECT_EQ(boardName->text, marked);
  Renderer::DrawFrame();
  EXPECT_EQ(CountPixels(On(boardName), Red), 0);
  Destroy(board->gameObject());
  s.StepFrames(2);

  GameManager::nickName = std::string(16, 'W');
  hub->SetTextNickName();
  s.StepFrames(1);
  Renderer::DrawFrame();
  const Rect box = On(name);
  GameObject* next = s.Find("Canvas/TopBar/BgSoulStone");
  if (next == nullptr) next = s.Find("Canvas/TopBar/BgCoin");
  ASSERT_NE(next, nullptr);
  const Rect counter = On(next);
  EXPECT_FALSE(Overlap(box, counter));
  EXPECT_GT(CountPixels(box, White), 40);
  // Nothing of the name between its box and the counter.
  const Rect gap{box.x + box.width + 1, box.y, counter.x - (box.x + box.width) - 2, box.height};
  ASSERT_GT(gap.width, 0);
  EXPECT_EQ(CountPixels(gap, White), 0) << "the name runs out of its box";
}

// Before its stage a hub feature is a face with its name and a lock (not a blank box); its tap
// names the stage as the world map labels it.
TEST_F(ScreenNames, LockedFeaturesShowTheirNameAndALockAndTheirStageAsTheMapWritesIt) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  MainController* hub = ToHub(s, 3);
  ASSERT_NE(hub, nullptr);
  struct Case {
    const char* path;
    const char* term;
  };
  const Case cases[] = {{"Canvas/Buttons/BtnPub", "UIText/UI_Pub"},
                        {"Canvas/Buttons/BtnShop", "UIText/UI_Shop"},
                        {"Canvas/Buttons/BtnEndless", "UIText/UI_Endless"},
                        {"Canvas/Buttons/BtnArena", "UIText/UI_Arena"},
                        {"Canvas/PointBtnLowerLeft/BtnBlackSmith", "UIText/UI_BlackSmith"}};
  auto shownName = [](GameObject* button) {
    std::string shown;
    for (Text* t : button->GetComponentsInChildren<Text>())
      if (t->gameObject()->activeInHierarchy() && !t->text.empty()) shown = t->text;
    return shown;
  };
  auto lockShown = [](GameObject* button) {
    for (Image* i : button->GetComponentsInChildren<Image>())
      if (i->gameObject()->activeInHierarchy() && i->sprite != nullptr && i->sprite->path == "UIGamePlay/locked") return true;
    return false;
  };
  // Each feature shows its name, and its lock while `locked`.
  auto expectFeatures = [&](bool locked) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path);
      GameObject* button = s.Find(c.path);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(shownName(button), Localization::Get(c.term));
      EXPECT_EQ(lockShown(button), locked);
    }
  };
  expectFeatures(true);
  Renderer::DrawFrame();
  EXPECT_GT(CountPixels(On(s.Find("Canvas/Buttons/BtnShop")), White), 40) << "the locked shop's name is drawn";

  hub->OnclickShop();
  s.StepFrames(1);
  ASSERT_TRUE(GameManager::Noti);
  bool named = false;
  for (Text* t : GameManager::Noti->GetComponentsInChildren<Text>(true))
    named = named || t->text == Localization::Format("Notification/Notifice_UnlockFeature", {"1-10"});
  EXPECT_TRUE(named) << "the shop opens after stage 1-10";
  EXPECT_EQ(StageMaps::Label(9), "1-10");
  EXPECT_EQ(StageMaps::Label(23), "2-12");
  EXPECT_EQ(StageMaps::Label(83), "7-12");
  EXPECT_EQ(Localization::Get("Notification/Notifice_UnlockEndless").find('_'), std::string::npos);

  // Open, each shows its name plate and no lock.
  Destroy(hub->gameObject());
  SceneManager::LoadScene("Main");
  GameManager::key_stage = 30;
  ASSERT_TRUE(s.StepUntil([&] { return s.Find("Canvas/Buttons/BtnShop") != nullptr; }, 5));
  s.StepFrames(2);
  expectFeatures(false);
}

// Summon cards, talents and avatars are picked or read by name, in both languages; their pictures
// carry no ids.
TEST_F(ScreenNames, SummonCardsTalentsAndAvatarsShowNamesNotIds) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  MainController* hub = ToHub(s, 30);
  ASSERT_NE(hub, nullptr);
  for (const char* language : {"English", "Vietnamese"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    s.StepFrames(1);

    GameObject* card = Instantiate(SummonPaths::kCardSummonHero, hub->PointHigh());
    ASSERT_NE(card, nullptr);
    card->GetComponent<CardSummon>()->SetCardSummon(true, 2, 1, 2, true);
    EXPECT_EQ(NameUnder(card), Names::Hero(2, 1, 2));
    ExpectNoId(card);
    GameObject* dragon = Instantiate(SummonPaths::kCardSummonDragon, hub->PointHigh());
    ASSERT_NE(dragon, nullptr);
    dragon->GetComponent<CardSummon>()->SetCardSummonDragon(3);
    EXPECT_EQ(NameUnder(dragon), Localization::Get(Names::DragonTerm(3)));
    ExpectNoId(dragon);
    Destroy(card);
    Destroy(dragon);

    hub->OnclickTalent();
    s.StepSeconds(1);
    SystemTalent* talents = Newest<SystemTalent>();
    ASSERT_NE(talents, nullptr);
    int nodes = 0;
    for (TalentController* node : talents->gameObject()->GetComponentsInChildren<TalentController>(true)) {
      const std::string term = Names::TalentTerm(node->typetalent, node->idtalent);
      ASSERT_TRUE(Localization::HasTerm(term)) << term;
      EXPECT_EQ(NameUnder(node->gameObject()), Localization::Get(term));
      ExpectNoId(node->gameObject());
      ++nodes;
    }
    EXPECT_GT(nodes, 20);
    Destroy(talents->gameObject());

    hub->OnclickSetting(0);
    s.StepSeconds(1);
    SystemSetting* board = Newest<SystemSetting>();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->boardAvatar.Get(), nullptr);
    for (int id = 0; id < SystemSetting::kAvatarCount; ++id) {
      GameObject* pick = nullptr;
      for (Button* b : board->boardAvatar->GetComponentsInChildren<Button>(true))
        if (b->gameObject()->name == "BtnAvatar" + std::to_string(id)) pick = b->gameObject();
      ASSERT_NE(pick, nullptr) << id;
      ASSERT_TRUE(Localization::HasTerm(Names::AvatarTerm(id)));
      EXPECT_EQ(NameUnder(pick), Localization::Get(Names::AvatarTerm(id)));
      ExpectNoId(pick);
    }
    Destroy(board->gameObject());
    s.StepFrames(2);
  }
  Localization::SetCurrentLanguage("English");
}

// The hero detail names each of its five stat values, on its line, left of the value, as the
// dragon cave does, in both languages; the detail board does the same. Its skills show names.
TEST_F(ScreenNames, TheHeroDetailNamesEachStatBesideItsValue) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  MainController* hub = ToHub(s, 30);
  ASSERT_NE(hub, nullptr);
  hub->OnclickHero();
  s.StepSeconds(1);
  ButtonHeroController* warrior = nullptr;
  for (ButtonHeroController* b : FindObjectsOfType<ButtonHeroController>())
    if (b->typeClass == 0 && b->typeInClass == 0 && b->tier == 2) warrior = b;
  ASSERT_NE(warrior, nullptr);
  warrior->OnclickMySeft();
  s.StepSeconds(1);
  InfoHero* detail = Newest<InfoHero>();
  ASSERT_NE(detail, nullptr);
  // Its skills by name; their pictures carry no ids.
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_NE(detail->textNameSkill[k].Get(), nullptr);
    EXPECT_NE(detail->textNameSkill[k]->text.find(Localization::Get("Skill/Name_Skill0_0_2_" + std::to_string(k))),
              std::string::npos);
    for (Image* icon : {detail->imgSkill[k].Get(), detail->imgSkillBig[k].Get()}) {
      ASSERT_NE(icon, nullptr);
      ASSERT_NE(icon->sprite, nullptr);
      EXPECT_EQ(SpriteCatalogue::Label(icon->sprite->path), "") << icon->sprite->path;
    }
  }
  const char* terms[5] = {"Items/Stat_Attack", "Items/Stat_Hp", "Items/Stat_Armor", "Items/Stat_Range",
                          "Items/Stat_AttackSpeed"};
  for (const char* language : {"English", "Vietnamese"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    s.StepFrames(1);
    for (int board = 0; board < 2; ++board) {
      for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto n = static_cast<size_t>(i);
        Text* value = board == 0 ? detail->textStat[n].Get() : detail->textStatDetail[n].Get();
        ASSERT_NE(value, nullptr);
        EXPECT_FALSE(value->text.empty());
        Text* label = nullptr;
        for (Text* t : value->transform().parent()->gameObject()->GetComponentsInChildren<Text>(true))
          if (t->gameObject()->name == "LabelStat" + std::to_string(i)) label = t;
        ASSERT_NE(label, nullptr);
        // A board not shown reads its term when it opens.
        ASSERT_NE(label->GetComponent<TermText>(), nullptr);
        EXPECT_EQ(label->GetComponent<TermText>()->term, terms[i]);
        if (label->gameObject()->activeInHierarchy()) EXPECT_EQ(label->text, Localization::Get(terms[i]));
        const Rect l = On(label), v = On(value);
        EXPECT_LE(l.x + l.width, v.x + 0.5f) << "the name stands left of its value";
        EXPECT_NEAR(l.y + l.height / 2, v.y + v.height / 2, 1.0f) << "on the value's line";
      }
    }
  }
  Localization::SetCurrentLanguage("English");
}

}  // namespace
