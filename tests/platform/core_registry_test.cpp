// The registry of scenes and templates: a name comes from one place, and scenes and templates never
// share one.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "core_test_support.h"

namespace {

using namespace gk;

class RegistryTest : public CoreTest {};

void Named(GameObject& root, const char* name) { GameObject::Create(name, &root.transform()); }

// Registers "Board" from one line, so two calls of it are the same place.
bool RegisterBoardHere(const char* child) {
  return Templates::Register("UI/Board", [child](GameObject& root) { Named(root, child); });
}

TEST_F(RegistryTest, TheSamePlaceRegisteringAgainReplacesItsOwnEntry) {
  LogCapture log;
  EXPECT_TRUE(RegisterBoardHere("First"));
  EXPECT_TRUE(RegisterBoardHere("Second"));  // as at every boot of the game
  GameObject* board = Instantiate("UI/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_NE(GameObject::Find("Board/Second"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RegistryTest, ANameTakenByAnotherPlaceIsRefusedAndBothPlacesAreLogged) {
  LogCapture log;
  ASSERT_TRUE(RegisterBoardHere("First"));
  EXPECT_FALSE(Templates::Register("UI/Board", [](GameObject& root) { Named(root, "Other"); }));
  ASSERT_NE(Instantiate("UI/Board"), nullptr);
  EXPECT_NE(GameObject::Find("Board/First"), nullptr);  // the first registration is kept
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& line = log.Lines().back().text;
  EXPECT_NE(line.find("UI/Board"), std::string::npos) << line;
  EXPECT_EQ(line.find("/work"), std::string::npos) << line;  // places from the source root
  // Both places, by file and line: the helper above and this test.
  EXPECT_NE(line.find("tests/platform/core_registry_test.cpp:"), line.rfind("tests/platform/core_registry_test.cpp:"))
      << line;

  SceneManager::RegisterScene("Title", [](Scene&) {});
  EXPECT_FALSE(SceneManager::RegisterScene("Title", [](Scene&) {}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Title' is registered twice"));
}

TEST_F(RegistryTest, ASceneAndATemplateNeverShareAName) {
  struct Case {
    const char* what;
    bool sceneFirst;
  };
  for (const Case c : {Case{"scene first", true}, Case{"template first", false}}) {
    SceneManager::ClearRegistrations();
    Templates::Clear();
    LogCapture log;
    bool second;
    if (c.sceneFirst) {
      ASSERT_TRUE(SceneManager::RegisterScene("Loading", [](Scene&) {}));
      second = Templates::Register("Loading", [](GameObject&) {});
    } else {
      ASSERT_TRUE(Templates::Register("Loading", [](GameObject&) {}));
      second = SceneManager::RegisterScene("Loading", [](Scene&) {});
    }
    EXPECT_FALSE(second) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "never share a name")) << c.what;
    EXPECT_NE(SceneManager::IsRegistered("Loading"), Templates::Exists("Loading")) << c.what;
  }
}

TEST_F(RegistryTest, ATableRegistersEveryRowInOrder) {
  Templates::RegisterAll({{"A/One", [](GameObject&) {}}, {"A/Two", [](GameObject&) {}}});
  SceneManager::RegisterScenes({{"First", [](Scene&) {}}, {"Second", [](Scene&) {}}});
  EXPECT_TRUE(Templates::Exists("A/One"));
  EXPECT_TRUE(Templates::Exists("A/Two"));
  EXPECT_EQ(SceneManager::RegisteredScenes(), (std::vector<std::string>{"First", "Second"}));
}

}  // namespace
