// The assets of the bag screens: every template builds and draws from known sprites, every icon the
// cells name resolves, and every term they name exists in English and Vietnamese.
#include <gtest/gtest.h>

#include "tests/menu/bag/bag_support.h"

namespace bagtest {
namespace {

TEST_F(BagTest, EveryBagTemplateBuildsAndLivesAFrameWithKnownSprites) {
  const char* paths[] = {BagPaths::kSystemBag,   BagPaths::kItemNotEquip, BagPaths::kMaterialBag, BagPaths::kSystemPiece,
                         BagPaths::kPieceHero,   BagPaths::kPieceItems,   BagPaths::kSystemLbr};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    // A new capture for each template, so an error is charged to the path named in the trace.
    gk::LogCapture log;
    gk::GameObject* go = gk::Instantiate(path, Point());
    ASSERT_NE(go, nullptr);
    // Building alone does not run the components' updates; one frame does, and its errors are
    // captured too.
    gk::Engine::StepFrames(1);
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
    EXPECT_FALSE(log.Contains("no catalogue entry"));
    // The true takes in inactive children, so pictures that start hidden are checked as well.
    for (auto* img : go->GetComponentsInChildren<gk::Image>(true))
      if (img->sprite != nullptr) EXPECT_NE(gk::SpriteCatalogue::Match(img->sprite->path), nullptr) << img->sprite->path;
  }
  std::vector<std::string> icons{BagPaths::kQuestion};
  for (int type = 0; type < MaterialKinds::kKinds; ++type)
    for (int i = 0; i < MaterialKinds::Count(type); ++i) icons.push_back(MaterialKinds::Icon(type, i));
  // Negative entries in the book order stand for no monster and have no portrait to look up.
  for (int id : SystemLbr::kBookOrder)
    if (id >= 0) icons.push_back(SystemLbr::Portrait(id));
  for (const auto& name : GameManager::NameGodItemFollowId) icons.push_back("IconItem/" + name);
  for (const std::string& icon : icons) EXPECT_NE(gk::SpriteCatalogue::Match(icon), nullptr) << icon;
}

TEST_F(BagTest, EveryTermTheBagScreensNameExistsInBothLanguages) {
  std::vector<std::string> terms = {"Notification/Notifice_NoPickItems", "Notification/Notifice_BagFull",
                                    "Notification/Notifice_DontHaveMaterial"};
  // Built only to read its table of term names, with no game object behind it.
  const DetailMaterialController panel;
  // The names are put together as the detail panel does it: type 4, index 0 gives Items/Name_Res_0
  // and Items/Des_Res_0.
  for (int type = 0; type < MaterialKinds::kKinds; ++type)
    for (int i = 0; i < MaterialKinds::Count(type); ++i)
      for (const char* part : {"Items/Name_", "Items/Des_"})
        terms.push_back(part + panel.nameTermForType[static_cast<size_t>(type)] + "_" + std::to_string(i));
  for (const auto& info : DataController::ListItemInfo) terms.push_back("Items/Name_" + info->nameImage);
  for (size_t id = 0; id < GameManager::nameMonster.size(); ++id) {
    terms.push_back("Enemies/Name_Enemies_" + std::to_string(id));
    terms.push_back("Enemies/Des_Enemies_" + std::to_string(id));
  }
  for (const std::string& lang : {"English", "Vietnamese"}) {
    gk::Localization::SetCurrentLanguage(lang);
    for (const std::string& t : terms) {
      EXPECT_TRUE(gk::Localization::HasTerm(t)) << t;
      // A term can exist and still lack a text in one language, so the text is read in each
      // language too.
      EXPECT_FALSE(gk::Localization::Get(t).empty()) << lang << " " << t;
    }
  }
  // The language is global and would otherwise stay Vietnamese for the tests that follow.
  gk::Localization::SetCurrentLanguage("English");
}

}  // namespace
}  // namespace bagtest
