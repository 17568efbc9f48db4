#pragma once
// Shared by the hub tests: the pop-up test bed (state templates, English terms, test services, the
// sound), a trusted clock standing still at a fixed local time in a zone without offset, the default
// player records, and stand-ins for the screens the hub opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "menu/MenuScenes.h"
#include "menu/hub/HubScreen.h"
#include "menu/hub/MainController.h"
#include "menu/hub/MainScene.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Paths.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/scenes/MenuController.h"
#include "state/scenes/TitleStartup.h"
#include "state/tables/CSVReader.h"
#include "tests/state/popup_support.h"

namespace hubtest {

// 2026-03-14 09:00:00 local (day of year 73).
inline gk::DateTime Noon() { return gk::DateTime::FromParts(2026, 3, 14, 9, 0, 0, gk::DateTimeKind::Local); }

// A screen of a later folder: records what the hub handed it, slides like a real one.
class ScreenDouble : public gk::Component, public HubScreen {
 public:
  gk::Ref<gk::RectTransform> board;
  ScreenSlide slide;
  int setParams = 0;
  gk::Transform* givenPoint = nullptr;
  MainController* givenMain = nullptr;
  void SetParam(gk::Transform* pointParent, MainController* main) override {
    HubScreen::SetParam(pointParent, main);
    ++setParams;
    givenPoint = pointParent;
    givenMain = main;
  }
  void Start() override { slide.In(board.Get(), this); }
  void Close() {
    slide.Out(board.Get(), this, main_handle(), [](MainController& m) { m.SetPointRedPub(); });
  }
};

class HubTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    gk::SetLocalUtcOffsetForTests(gk::TimeSpan{});
    gk::TrustedClock::SetNowForTests(Noon());
    TitleStartup::CreateDefaultRecords();
    // A player who already had today's reset and opened every period today, so that a test changes
    // only what it means to.
    GameManager::saveDay = Noon().DayOfYear();
    HubCalendar::SetSaveYear(Noon().Year());
    const std::string stamp = Noon().ToBinaryText();
    GameManager::saveTimeBattlePass = GameManager::saveTimeEndless = GameManager::saveTimeEventMonthly = stamp;
    GameManager::tutorial = 20;
    GameManager::nickName = "Mai";
  }
  void TearDown() override {
    gk::TrustedClock::ResetForTests();
    gk::SetLocalUtcOffsetForTests(std::nullopt);
    PopupTest::TearDown();
  }

  // The shipped CSV tables, read as the title reads them, and their rows copied into the lists.
  static void LoadShippedTables() {
    gk::SetAssetsDir(std::filesystem::path(GK_SOURCE_DIR) / "assets");
    gk::GameObject* go = gk::GameObject::Create("CSVReader");
    go->SetActive(false);
    go->AddComponent<CSVReader>()->SetShippedAssets();
    go->SetActive(true);
    TitleStartup::CopyCsvRows();
  }

  // Registers a stand-in screen at each path (the settings board and nickname dialog are real).
  static void RegisterScreens(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
      gk::Templates::Register(path, [path](gk::GameObject& root) {
        root.name = path.substr(path.find('/') + 1);
        auto* rect = gk::EnsureRect(&root);
        rect->Stretch();
        gk::Image* board = UiKit::Panel(&root, "Board", {-1500, 0}, {600, 400}, gk::Color::white());
        root.AddComponent<ScreenDouble>()->board = board->rectTransform();
      });
    }
  }
  static std::vector<std::string> AllScreens() {
    return {HubPaths::kSummon,      HubPaths::kHero,         HubPaths::kBag,           HubPaths::kPiece,
            HubPaths::kQuest,       HubPaths::kNewbieQuest,  HubPaths::kFirstPurchase, HubPaths::kStarterPack,
            HubPaths::kWeaponPack,  HubPaths::kBeginnerPack, HubPaths::kGemPackage,    HubPaths::kPack,
            HubPaths::kDailyReward, HubPaths::kDailyRewardLoop, HubPaths::kPub,        HubPaths::kShop,
            HubPaths::kEndless,     HubPaths::kCraft,        HubPaths::kTalent,        HubPaths::kArena,
            HubPaths::kBattlePass,  HubPaths::kValueGift,    HubPaths::kLuckyWheel,    HubPaths::kEvent,
            HubPaths::kGift,        HubPaths::kVip,          HubPaths::kLibrary,       HubPaths::kDragonCave,
            HubPaths::kBuyGem,      HubPaths::kBuyCoin,      HubPaths::kBuyKey};
  }

  // Builds the scene "Main" into the running scene and lets it start.
  MainController* Hub() {
    {
      gk::BuildScope scope;
      MainScene::Build(gk::SceneManager::GetActiveScene());
    }
    gk::Engine::StepFrames(1);
    for (gk::GameObject* root : gk::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* m = root->GetComponent<MainController>(); m != nullptr && !root->IsDestroying()) hub_ = m;
    return hub_.Get();
  }
  // Leaves the hub as a scene change would, so that the next Hub() is a new visit.
  void Leave() {
    if (MainController* m = hub_.Get()) gk::Destroy(m->gameObject());
    gk::Engine::StepFrames(1);
  }
  ScreenDouble* Screen(const std::string& path) const {
    MainController* m = hub_.Get();
    gk::GameObject* go = m != nullptr ? m->OpenScreenAt(path) : nullptr;
    return go != nullptr ? go->GetComponent<ScreenDouble>() : nullptr;
  }
  static int Clicks() { return RootsNamed("Audio: btnAll"); }
  // The object at `path` below a panel, and a press of its button.
  static gk::GameObject* Child(gk::Component* panel, const std::string& path) {
    gk::Transform* t = panel->transform().Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  static void Press(gk::Component* panel, const std::string& path) {
    gk::GameObject* go = Child(panel, path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->GetComponent<gk::Button>()->Click()) << path;
  }
  // The title screen shown, its start-up done.
  MenuController* Title() {
    GameManager::key_language = 0;  // no first-run language choice
    gk::GameObject* go = gk::GameObject::Create("MenuController");
    auto* title = go->AddComponent<MenuController>();
    title->pointParent = Point();
    MenuController::startupDone = true;
    return title;
  }
  // The panel `opener` opens at `path`, a frame later.
  template <class Panel>
  Panel* Open(const std::string& path, void (MainController::*opener)()) {
    (hub_.Get()->*opener)();
    gk::Engine::StepFrames(1);
    gk::GameObject* go = hub_->OpenScreenAt(path);
    return go != nullptr ? go->GetComponent<Panel>() : nullptr;
  }
  static bool Shown(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }
  static std::string Locked(const std::string& label) {
    return gk::Localization::Format("Notification/Notifice_UnlockFeature", {label});
  }

  gk::Ref<MainController> hub_;
};

}  // namespace hubtest
