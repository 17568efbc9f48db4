// The hero screens' assets: every template builds and draws from known sprites, and every term the
// screens name exists in English and Vietnamese.
#include <gtest/gtest.h>

#include "tests/menu/heroes/hero_support.h"

using namespace herotest;

namespace {

// Two independent sweeps over what the hero screens are made of. The first builds each listed
// template under the scene's point, runs one frame and looks at the log and at the sprites of the
// result. The second gathers terms from fixed names, the hero table and the main stat ids, then
// looks each one up in both languages. The language is global state, so the second sweep sets it
// back to English before it ends.
class HeroAssets : public HeroScreenTest {};

TEST_F(HeroAssets, EveryHeroTemplateBuildsAndLivesAFrameWithKnownSprites) {
  const char* paths[] = {HeroPaths::kSystemHero,      HeroPaths::kInfoHero,       HeroPaths::kSystemAwakeHero,
                         HeroPaths::kInfoAwakeHero,   HeroPaths::kEffUpgradeSkill, HeroPaths::kItemEquipHero,
                         HeroPaths::kItemEquippedHero, UpgradeSuccess::kLabel,     UpgradeSuccess::kEffect,
                         SystemHeroController::kStar, SystemHeroController::kStarBlue};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    // The capture starts before the template is built, so errors from building count as well as
    // those from the first frame. A new one for each path keeps one template's errors out of the
    // next one's count.
    gk::LogCapture log;
    gk::GameObject* go = gk::Instantiate(path, Point());
    ASSERT_NE(go, nullptr);
    gk::Engine::StepFrames(1);
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
    EXPECT_FALSE(log.Contains("no catalogue entry"));
    // Passing true takes in images on inactive children, so panels that start hidden are checked
    // too.
    for (auto* img : go->GetComponentsInChildren<gk::Image>(true))
      if (img->sprite != nullptr) EXPECT_NE(gk::SpriteCatalogue::Match(img->sprite->path), nullptr) << img->sprite->path;
  }
}

TEST_F(HeroAssets, EveryTermTheHeroScreensNameExistsInBothLanguages) {
  std::vector<std::string> terms = {"Heroes/Note_Tier1", "UIText/Attribute_Level", "UIText/Main_Button_Awake",
                                    "UIText/Main_Button_Unlock", "UIText/txt_Required",
                                    "Notification/Notifice_DontHaveHeroes", "Notification/Notifice_MaxLevelHeroes",
                                    "Notification/Notifice_DontHaveMaterial", "Notification/Notifice_DontHaveSoul",
                                    "Notification/Notifice_DontHaveGem", "Notification/Notifice_ReachedLevel",
                                    "Notification/Notifice_NotEnoughLevel"};
  for (int c = 0; c < 6; ++c) terms.push_back("Heroes/Class_" + std::to_string(c));
  for (const auto& h : DataController::ListHeroInfo) {
    terms.push_back("Heroes/Name_Hero" + HeroRules::Identity(*h));
    terms.push_back("Heroes/Des_Hero" + HeroRules::Identity(*h));
    for (int k = 0; k < 3; ++k) {
      // The third number is a fixed 2, not read from the row: class 0, kind 1, skill 2 gives
      // "0_1_2_2".
      const std::string skill = std::to_string(h->typeClass) + "_" + std::to_string(h->typeInClass) + "_2_" + std::to_string(k);
      terms.push_back("Skill/Name_Skill" + skill);
      terms.push_back("Skill/Des_Skill" + skill);
      EXPECT_NE(DataController::GetSkillHeroByType(h->typeClass, h->typeInClass, k), nullptr) << skill;
    }
  }
  for (int id = 0; id < ItemStatLines::kMainStatCount; ++id) terms.push_back(ItemStatLines::MainTerm(id));
  for (const std::string& lang : {"English", "Vietnamese"}) {
    gk::Localization::SetCurrentLanguage(lang);
    for (const std::string& t : terms) {
      EXPECT_TRUE(gk::Localization::HasTerm(t)) << t;
      // A term that exists with an empty text passes the check above and fails here.
      EXPECT_FALSE(gk::Localization::Get(t).empty()) << lang << " " << t;
    }
  }
  gk::Localization::SetCurrentLanguage("English");
  EXPECT_EQ(gk::Localization::Format("Notification/Notifice_ReachedLevel", {"5"}), "The hero must reach level 5 first.");
}

}  // namespace
