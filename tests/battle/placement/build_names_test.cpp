// The battle's build buttons name their forms as the hero list does, in both languages, and the
// first battle's tips name the buttons they ask for.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/i18n/Localization.h"
#include "platform/render/SpriteCatalogue.h"
#include "state/ui/Names.h"
#include "state/ui/UiKit.h"
#include "tests/battle/placement/placement_support.h"

using namespace gk;
using namespace placementtest;

namespace {

// A raw form id as a label would show it ("0_0_0", "2_1_2").
bool LooksLikeAnId(const std::string& s) { return std::regex_search(s, std::regex(R"(\d_\d)")); }

TEST_F(PlacementTest, EveryBuildButtonShowsItsFormsNameAndNoIdInBothLanguages) {
  for (int c = 0; c < 5; ++c) Unlock(c, 0, 0);
  for (int k = 0; k < 7; ++k) Unlock(5, k, 2);
  Unlock(0, 4, 1);
  Unlock(4, 4, 1);
  OpenStage(0);
  SelectCell(Cells()[0]);
  DialogBuild* dialog = ui->dialogBuild.Get();
  ASSERT_NE(dialog, nullptr);
  struct Row {
    int typeBuild;
    std::vector<Ref<BuildItem>>* items;
  };
  const Row rows[] = {{0, &dialog->buildItemSoldier}, {1, &dialog->buildItemHero}, {2, &dialog->buildItemDefense}};
  for (const char* language : {"English", "Vietnamese"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    Engine::StepFrames(1);
    int buttons = 0;
    for (const Row& row : rows)
      for (auto& ref : *row.items) {
        BuildItem* item = ref.Get();
        ASSERT_NE(item, nullptr);
        const auto [c, k, t] = BuildItem::Form(row.typeBuild, item->typeItem);
        const std::string term = Names::HeroTerm(c, k, t);
        ASSERT_TRUE(Localization::HasTerm(term)) << term;
        Text* name = nullptr;
        for (Text* text : item->gameObject()->GetComponentsInChildren<Text>(true)) {
          EXPECT_FALSE(LooksLikeAnId(text->text)) << text->text;
          if (text->gameObject()->name == "TextName") name = text;
        }
        ASSERT_NE(name, nullptr) << term;
        // A page not shown reads its terms when it opens.
        ASSERT_NE(name->GetComponent<TermText>(), nullptr);
        EXPECT_EQ(name->GetComponent<TermText>()->term, term);
        if (name->gameObject()->activeInHierarchy()) EXPECT_EQ(name->text, Localization::Get(term)) << term;
        // The picture carries no id of its own either.
        ASSERT_NE(item->iconBuild.Get(), nullptr);
        ASSERT_NE(item->iconBuild->sprite, nullptr);
        EXPECT_EQ(SpriteCatalogue::Label(item->iconBuild->sprite->path), "") << item->iconBuild->sprite->path;
        ++buttons;
      }
    EXPECT_EQ(buttons, 14);
  }
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  Engine::StepFrames(1);
  // The same name as the hero list's card of that form.
  std::string first;
  for (Text* text : Soldier(0)->gameObject()->GetComponentsInChildren<Text>(true))
    if (text->gameObject()->name == "TextName") first = text->text;
  EXPECT_EQ(first, "Recruit Warrior");
}

// The upgrade ring names each form it offers: a soldier's next kinds, then an awakened named hero.
TEST_F(PlacementTest, EveryUpgradeOptionShowsTheNameOfTheFormItGives) {
  for (int k = 0; k < 5; ++k) Unlock(1, k, 1);
  OpenStage(0);
  HeroesController* archer = Place(Cells()[0], 1, 0, 0);
  ASSERT_NE(archer, nullptr);
  ui->circleUpgrade->ShowUITypeUpgrade(archer, {100, -1, 0});
  int shown = 0;
  for (auto& ref : ui->circleUpgrade->upgradeItemAll) {
    UpgradeItem* item = ref.Get();
    if (item == nullptr || !item->gameObject()->activeInHierarchy()) continue;
    std::string name;
    for (Text* t : item->gameObject()->GetComponentsInChildren<Text>(true)) {
      EXPECT_FALSE(LooksLikeAnId(t->text)) << t->text;
      if (t->gameObject()->name == "TextName") name = t->text;
    }
    EXPECT_EQ(name, Names::Hero(1, item->typeItem, 1)) << item->typeItem;
    EXPECT_EQ(SpriteCatalogue::Label(item->iconPath), "") << item->iconPath;
    ++shown;
  }
  EXPECT_GE(shown, 2);
}

// "Pick the ..." tips name the button the hand points at, in both languages.
TEST_F(PlacementTest, TheFirstBattlesPickTipsNameTheButtonTheyPointAt) {
  struct Case {
    int tip;
    int family;
  };
  const Case cases[] = {{1, 0}, {3, 1}, {5, 2}};
  for (const char* language : {"English", "Vietnamese"}) {
    ASSERT_TRUE(Localization::SetCurrentLanguage(language));
    for (const Case& c : cases) {
      const std::string tip = Localization::Get("Tutorial/Tutorial_" + std::to_string(c.tip));
      EXPECT_NE(tip.find(Names::Hero(c.family, 0, 0)), std::string::npos) << language << ": " << tip;
    }
  }
  Localization::SetCurrentLanguage("English");
}

}  // namespace
