// HP bars and the small battle widgets.
#include <gtest/gtest.h>

#include "battle/widgets/BarHpController.h"
#include "battle/widgets/FinishAnim.h"
#include "battle/widgets/FlameAngry.h"
#include "battle/widgets/TotemAnim.h"
#include "enemies/EnemyUnits.h"
#include "heroes/arena/ArenaUnits.h"
#include "heroes/units/HeroUnits.h"
#include "platform/core/Scene.h"
#include "platform/render/PackageArt.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/anim/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "tests/battle/battle_support.h"

using battletest::BattleTest;

namespace {

// Time moves here only when a test steps the engine, so the seconds in these tests are sums of
// StepSeconds calls.
class WidgetTest : public BattleTest {
 protected:
  // The unit is a bare object with no health of its own, so a test feeds the bar its values by
  // hand and nothing else changes them.
  BarHpController* Bar() {
    gk::GameObject* unit = gk::GameObject::Create("Unit");
    return BarHpController::AddTo(*unit, {0, 0.6f, 0});
  }
  static float Fill(BarHpController* bar) { return bar->clipHP->fillAmount; }
};

// Builds one instance of each registered hero, enemy and arena unit and compares its bar's height
// with half the height of its picture. Units without a sprite, a bar or a package picture are
// passed over.
TEST_F(WidgetTest, EveryUnitsBarLiesAboveTheTopOfThePackagePictureItIsDrawnWith) {
  gk::SpriteCatalogue::Install();
  if (!gk::PackageArt::Available())
    GTEST_SKIP() << "The art package is not installed (" << gk::PackageArt::Folder() << "): install wesnoth-1.16-data";
  std::vector<std::string> paths = hero_units::RegisterAll();
  for (const std::string& p : enemy_units::RegisterAll().paths) paths.push_back(p);
  for (const std::string& p : arena_units::RegisterAll()) paths.push_back(p);
  int pictured = 0;
  for (const std::string& path : paths) {
    gk::GameObject* go = gk::Instantiate(path, gk::Vector3{0, 0, 0});
    if (go == nullptr) continue;
    auto* sr = go->GetComponent<gk::SpriteRenderer>();
    auto* bar = go->GetComponentInChildren<BarHpController>(true);
    if (sr != nullptr && sr->sprite != nullptr && bar != nullptr) {
      // A height of zero or less means the sprite has no package picture to measure, so the unit
      // is left out of the count.
      const int drawn = gk::PackageArt::DrawnHeight(*sr->sprite);
      if (drawn > 0) {
        ++pictured;
        // Both in the unit's own space: the picture is centred on the unit, the bar a child of it.
        const float top = static_cast<float>(drawn) / 2.0f / sr->sprite->pixelsPerUnit;
        // Half the pixel height over pixelsPerUnit gives the top in units: 72 pixels at 100 a unit
        // reach 0.36. The small tolerance absorbs float rounding, so a bar lying exactly on the
        // limit passes.
        EXPECT_GE(bar->transform().localPosition.y, top + BarHpController::kGapAbovePicture - 1e-4f)
            << path << ": bar at " << bar->transform().localPosition.y << ", picture top at " << top;
      }
    }
    gk::Destroy(go);
  }
  // The loop skips units quietly, so without this count it could pass having compared nothing.
  EXPECT_GT(pictured, 0) << "no unit is drawn with a package picture";
  gk::Engine::StepFrames(1);  // the units go
}

// The changes fall at 0.4, 0.5 and 0.6 s. At 0.8 s, 0.2 after the last, the fill is still on its
// way; at 0.95 s it has arrived at 40 of 100.
TEST_F(WidgetTest, TheFillReachesTheLatestValueThreeTenthsAfterTheLastChange) {
  BarHpController* bar = Bar();
  bar->SetHpMax(100);
  gk::Engine::StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(Fill(bar), 1.0f);
  bar->SetClipHp(80);
  gk::Engine::StepSeconds(0.1f);
  bar->SetClipHp(60);  // the first fill jumps to 80 first
  // Health reads 80 although 60 was just set: a new change first completes the one before it, then
  // starts its own fill from there.
  EXPECT_FLOAT_EQ(bar->Health(), 80);
  gk::Engine::StepSeconds(0.1f);
  bar->SetClipHp(40);
  EXPECT_FLOAT_EQ(bar->Health(), 60);
  gk::Engine::StepSeconds(0.2f);
  EXPECT_GT(Fill(bar), 0.4f);
  gk::Engine::StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(Fill(bar), 0.4f);
  EXPECT_FLOAT_EQ(bar->hpOld, 40);
}

// Shows come at 0, 2, 4 and 6 s. The check at 8 s is more than five seconds after the first show,
// so it holds only if each show restarts the timer. The 3.1 s that follow end 5.1 s after the last
// show.
TEST_F(WidgetTest, TheBarShowsForFiveSecondsAfterTheLastShow) {
  BarHpController* bar = Bar();
  EXPECT_FALSE(bar->barHP->activeSelf()) << "hidden when created";
  for (int i = 0; i < 4; ++i) {
    bar->ShowBar();
    gk::Engine::StepSeconds(2);
    EXPECT_TRUE(bar->barHP->activeSelf()) << i;
  }
  gk::Engine::StepSeconds(3.1f);
  EXPECT_FALSE(bar->barHP->activeSelf());
  bar->ShowBar();
  // No time is stepped between the show and the hide, so the bar must go at once and not wait for
  // its timer.
  bar->HideBarHP();
  EXPECT_FALSE(bar->barHP->activeSelf());
}

// The sapling's bar appears without a ShowBar call, starts empty, and is still there after ten
// seconds, twice the usual showing time.
TEST_F(WidgetTest, SaplingBarAndTeamFill) {
  BarHpController* bar = Bar();
  bar->SetHpTreeBaby(4);
  EXPECT_TRUE(bar->barHP->activeSelf());
  gk::Engine::StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(Fill(bar), 0);
  gk::Engine::StepSeconds(10);
  EXPECT_TRUE(bar->barHP->activeSelf()) << "no hiding timer";
  auto original = bar->clipHP->sprite;
  // Zero keeps the sprite the bar was built with, while 1 swaps in clipRed.
  bar->SetImageClip(0);
  EXPECT_EQ(bar->clipHP->sprite, original);
  bar->SetImageClip(1);
  EXPECT_EQ(bar->clipHP->sprite, bar->clipRed);
}

// The object goes at completion number maxAnim + 1. With 0 it is alive at 0.3 s and gone by 0.7,
// around the first loop's end at 0.5; with 2 it is alive at 1.3 s and gone by 1.7, around the
// third at 1.5.
TEST_F(WidgetTest, FinishAnimGoesAtTheCompletionAfterItsMaximum) {
  for (int maxAnim : {0, 2}) {
    gk::GameObject* go = gk::GameObject::Create("Effect");
    auto* skeleton = go->AddComponent<gk::SkeletonAnimation>();
    skeleton->skeletonDataName = "EffectGamePlay/Test";
    auto* finish = go->AddComponent<FinishAnim>();
    finish->maxAnim = maxAnim;
    // The reference turns false once the object is destroyed, where the raw pointer would dangle.
    gk::Ref<gk::GameObject> ref(go);
    gk::Engine::StepFrames(1);
    skeleton->state().SetAnimation(0, "appear", true);  // 0.5 s a loop
    gk::Engine::StepSeconds(0.5f * static_cast<float>(maxAnim) + 0.3f);
    EXPECT_TRUE(ref) << maxAnim;
    gk::Engine::StepSeconds(0.4f);
    EXPECT_FALSE(ref) << maxAnim;
  }
}

TEST_F(WidgetTest, FlameAndTotemReturnToIdle) {
  gk::GameObject* go = gk::GameObject::Create("Flame");
  auto* skeleton = go->AddComponent<gk::SkeletonAnimation>();
  skeleton->skeletonDataName = "Heroes/Flame";
  auto* flame = go->AddComponent<FlameAngry>();
  gk::Engine::StepFrames(1);
  flame->SetAnim("attack", false);
  EXPECT_EQ(skeleton->AnimationName(), "attack");
  // The attack is not looped, so 0.8 s is enough for it to end and for idle to take over without
  // another call.
  gk::Engine::StepSeconds(0.8f);
  EXPECT_EQ(skeleton->AnimationName(), "idle");
  flame->FlipEnemies(false);
  EXPECT_FLOAT_EQ(skeleton->skeleton().scaleX, -1);
  flame->FlipEnemies(true);
  EXPECT_FLOAT_EQ(skeleton->skeleton().scaleX, 1);
}

}  // namespace
