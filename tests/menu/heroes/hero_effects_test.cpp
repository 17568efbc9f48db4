// The development feedback at a fixed frame time: the awakening overlay's steps, its star places,
// the dragon variant, and the level-up labels.
#include <gtest/gtest.h>

#include "menu/heroes/CheckNewHero.h"
#include <set>
#include "platform/anim/AnimationLibrary.h"
#include "tests/menu/heroes/hero_support.h"

using namespace herotest;

namespace {

// Plays each piece of timed feedback on a stepped engine clock and samples it just before and just
// after the moments when something should change. A test creates the effect, starts it with one
// call, then advances time in small steps, so each wait adds to the earlier ones. Objects that
// remove themselves are watched through gk::Ref handles, which read null once the object is gone.
// The last test uses no clock: it fires stage events one after another and compares the owned
// heroes with a growing expected set.
class HeroEffects : public HeroScreenTest {
 protected:
  SystemAwakeHero* Overlay() {
    gk::GameObject* go = gk::Instantiate(HeroPaths::kSystemAwakeHero, Point());
    return go != nullptr ? go->GetComponent<SystemAwakeHero>() : nullptr;
  }
  // The null test comes first because a handle to a destroyed object reads null. activeSelf looks
  // at the object's own switch, so a hidden parent does not count here.
  static bool Shown(const gk::Ref<gk::GameObject>& go) { return go.Get() != nullptr && go->activeSelf(); }
};

TEST_F(HeroEffects, TheOverlayDarkensFlashesShowsTheNewStarAndEndsAtFourPointEight) {
  auto hero = Hero(0, 0, 2);
  hero->star = 5;  // raised from 4
  SystemAwakeHero* o = Overlay();
  // Taken before time moves: the overlay destroys itself at the end, and from then on o must not
  // be dereferenced while this handle can still be asked.
  gk::Ref<gk::GameObject> go(o->gameObject());
  o->SetAnimationAwake(hero, nullptr, 1);
  EXPECT_EQ(o->skeleton->skeletonDataName, "SkeletonSoldier/Soldier0_0_2");
  EXPECT_TRUE(o->skeleton->IsGrey());
  // Star 5 is the new one, so places 0 to 3 show the old four stars and place 4 stays hidden until
  // the flash.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o->_allStarEffect[i]->gameObject()->activeSelf(), i < 4) << i;
  struct Step {
    float at;
    bool down, up, shadow, black, alive;
  };
  // Samples sit 0.05 s either side of each change: light down and black at 1.0, flash at 3.5,
  // shadow at 3.8, end at 4.8. The black tint lasts from 1.0 to 3.5.
  const Step steps[] = {{0.95f, false, false, false, false, true}, {1.05f, true, false, false, true, true},
                        {3.45f, true, false, false, true, true},   {3.55f, true, true, false, false, true},
                        {3.85f, true, true, true, false, true},    {4.75f, true, true, true, false, true},
                        {4.85f, true, true, true, false, false}};
  float t = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("at " + std::to_string(s.at));
    // The table holds absolute times, so only the difference is stepped: from 0.95 to 1.05 the
    // clock moves 0.1 s.
    gk::Engine::StepSeconds(s.at - t);
    t = s.at;
    if (!s.alive) {
      // The extra frame lets a destroy requested during the last step finish before the handle is
      // read.
      gk::Engine::StepFrames(1);
      EXPECT_EQ(go.Get(), nullptr);
      continue;
    }
    ASSERT_NE(go.Get(), nullptr);
    EXPECT_EQ(Shown(o->EffectLightDown), s.down);
    EXPECT_EQ(Shown(o->EffectLightUp), s.up);
    EXPECT_EQ(Shown(o->EffectShadowUp), s.shadow);
    // Black is judged by the red channel of the skeleton's tint alone.
    EXPECT_EQ(o->skeleton->skeleton().r == 0, s.black);
    if (s.up) {
      EXPECT_FALSE(o->skeleton->IsGrey());
      EXPECT_TRUE(o->_allStarEffect[4]->gameObject()->activeSelf());
    }
    // The clip name is checked only at the sample right after the flash. The exact float
    // comparison holds because both sides come from the same literal.
    if (s.at == 3.55f) EXPECT_EQ(o->_allStarEffect[4]->skeletonAnim->AnimationName(), "attack");
  }
}

TEST_F(HeroEffects, TheSixthStarIsOneBlueStarAndItIdlesBlueAfterItsGrowClip) {
  auto hero = Hero(0, 0, 2);
  hero->star = 6;
  SystemAwakeHero* o = Overlay();
  o->SetAnimationAwake(hero, nullptr, 0);
  // Six stars are drawn as one blue star, which is itself the new one. No old star remains to show
  // before the flash, not even the five yellow ones.
  for (const auto& p : o->_allStarEffect) EXPECT_FALSE(p->gameObject()->activeSelf());
  gk::Engine::StepSeconds(3.6f);
  EffectStarAwakeHero* star = o->_allStarEffect[0].Get();
  EXPECT_TRUE(star->gameObject()->activeSelf());
  EXPECT_EQ(star->skeletonAnim->AnimationName(), "attack_Blue");
  EXPECT_EQ(star->idAnim, 1);
  // Now 3.8 s in, 0.3 s after the flash: growth must have ended at exactly full size. The next
  // step reaches 4.4 s, by when the idle clip has taken over.
  gk::Engine::StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(star->transform().localScale.x, 1.0f);
  gk::Engine::StepSeconds(0.6f);
  EXPECT_EQ(star->skeletonAnim->AnimationName(), "idle_Blue");
}

TEST_F(HeroEffects, TheDragonOverlaySwitchesItsIdleByStarsAtTheFlash) {
  struct Case {
    int star;
    const char* before;
    const char* after;
  };
  // The star is the count after awakening, so each clip before the flash belongs to one star
  // fewer: star 5 starts on XXL_idle, which is what star 4 ends on. At five stars the dragon
  // returns to plain idle.
  const Case cases[] = {{2, "M_idle", "L_idle"}, {4, "XL_idle", "XXL_idle"}, {5, "XXL_idle", "idle"}, {1, "idle", "M_idle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star));
    auto dragon = DragonInfo::Create(0, 3, c.star, 0, 1, 0, 1);
    SystemAwakeHero* o = Overlay();
    gk::Ref<gk::GameObject> go(o->gameObject());
    o->SetAnimationAwakeDragon(dragon, nullptr, 0);
    EXPECT_EQ(o->skeleton->skeletonDataName, "SkeletonDragon/Dragon3");
    EXPECT_EQ(o->skeleton->AnimationName(), c.before);
    gk::Engine::StepSeconds(3.55f);
    EXPECT_EQ(o->skeleton->AnimationName(), c.after);
    for (const auto& p : o->_allStarEffect) EXPECT_FALSE(p->gameObject()->activeSelf());
    // Brings the clock to 4.95 s, past the overlay's end at 4.8 s.
    gk::Engine::StepSeconds(1.4f);
    EXPECT_EQ(go.Get(), nullptr);
  }
  // The name checks above compare strings; looking the clips up in the library also proves that
  // the skeletons really have them.
  for (const char* clip : {"M_idle", "L_idle", "XL_idle", "XXL_idle"})
    EXPECT_TRUE(gk::AnimationLibrary::Has("SkeletonDragon/Dragon3", clip)) << clip;
  for (const char* clip : {"attack", "attack_Blue", "idle", "idle_Blue"})
    EXPECT_TRUE(gk::AnimationLibrary::Has("SkeletonStar/StarAwake", clip)) << clip;
}

TEST_F(HeroEffects, ThePanelTruncatesItsStatsAndShowsStarsBeforeAndAfter) {
  auto hero = Hero(5, 2, 2);
  hero->star = 6;
  gk::GameObject* go = gk::Instantiate(HeroPaths::kInfoAwakeHero, Point());
  auto* panel = go->GetComponent<InfoAwakeHero>();
  // The fractions are chosen to tell truncation from rounding: 1234.9 must read 1234, not 1235,
  // and 11.9 must read 11, not 12.
  panel->SetParam({1234.9f, 10.5f, 3}, {1300.2f, 11.9f, 4}, *hero);
  EXPECT_EQ(Text(panel->textBefore[0]), "1234");
  EXPECT_EQ(Text(panel->textAfter[0]), "1300");
  EXPECT_EQ(Text(panel->textAfter[1]), "11");
  EXPECT_EQ(panel->ImageIcon[0]->sprite->path, "IconSoldier/ImageHero2");
  // Counts visible places whatever their colour. Going from five stars to six therefore drops the
  // count from 5 to 1.
  int before = 0, after = 0;
  for (int i = 0; i < 5; ++i) {
    before += panel->starBefore[i]->gameObject()->activeSelf() ? 1 : 0;
    after += panel->starAfter[i]->gameObject()->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(before, 5);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(panel->starAfter[0]->sprite->path, "UI/starBlue");
  EXPECT_EQ(HeroRules::IconPath(4, 2, 2), "IconSoldier/Image4_2_1");
  EXPECT_EQ(HeroRules::IconPath(1, 3, 1), "IconSoldier/Image1_3_1");
}

TEST_F(HeroEffects, LevelUpLabelsComeAtAQuarterAndAHalfAndRiseEightyInThreeQuarters) {
  gk::GameObject* host = UiKit::Node(point, "Host", {0, 0}, {200, 200});
  auto* fx = host->AddComponent<UpgradeSuccess>();
  fx->InstanceEffSuccess(12, 85);
  // Queries the host afresh on each call, because labels appear and destroy themselves between the
  // checks.
  auto labels = [&] { return host->GetComponentsInChildren<ItemSuccess>(); };
  EXPECT_EQ(host->transform().childCount(), 1);  // the effect
  gk::Engine::StepSeconds(0.2f);
  EXPECT_TRUE(labels().empty());
  gk::Engine::StepSeconds(0.1f);
  ASSERT_EQ(labels().size(), 1u);
  EXPECT_EQ(Text(labels()[0]->textIncrease), "12");
  EXPECT_EQ(labels()[0]->IconType->sprite->path, "UI/iconAttack");
  gk::Ref<ItemSuccess> attack(labels()[0]);
  // Clock at 0.55 s: the second label came at 0.5 s, while the first has been rising for 0.3 of
  // its 0.75 s and must be partway to 80.
  gk::Engine::StepSeconds(0.25f);
  ASSERT_EQ(labels().size(), 2u);
  EXPECT_EQ(Text(labels()[1]->textIncrease), "85");
  const float y = attack->GetComponent<gk::RectTransform>()->anchoredPosition.y;
  EXPECT_GT(y, 0);
  EXPECT_LT(y, 80);
  gk::Engine::StepSeconds(0.3f);  // 0.6 s after the attack label came: still rising
  EXPECT_NE(attack.Get(), nullptr);
  gk::Engine::StepSeconds(0.2f);  // 0.8 s
  EXPECT_EQ(attack.Get(), nullptr);
  // Clock at 1.35 s: the second label's life ran from 0.5 to 1.25 s, so both are gone.
  gk::Engine::StepSeconds(0.3f);
  EXPECT_TRUE(labels().empty());
  gk::Engine::StepSeconds(1.0f);
  EXPECT_EQ(host->transform().childCount(), 0);  // the effect removed itself
}

// [SECTION] Campaign unlocks

TEST_F(HeroEffects, StageBattlesUnlockTheirTableRowsOnceAndOtherStagesNothing) {
  // Starting with every hero locked means that whatever is owned later came from a stage event.
  for (auto& h : DataController::ListHeroInfo) h->isUnlock = 0;
  CheckNewHero::Listen();
  gk::Engine::StepFrames(1);
  // Grows across the stages and is never cleared. Comparing whole sets after each stage catches a
  // missing unlock, an early one, and one at a stage with no row.
  std::set<std::string> expected;
  for (int stage = 0; stage < 84; ++stage) {
    EventManager::TriggerEvent(CheckNewHero::kEventKey, stage);
    for (const auto& row : CheckNewHero::Table())
      if (row.stage == stage)
        for (const auto& f : row.forms) expected.insert(std::to_string(f.typeClass) + "_" + std::to_string(f.typeInClass) + "_" + std::to_string(f.tier));
    std::set<std::string> owned;
    for (const auto& h : DataController::ListHeroInfo)
      if (h->isUnlock == 1) owned.insert(HeroRules::Identity(*h));
    EXPECT_EQ(owned, expected) << "after stage " << stage;
  }
  EXPECT_EQ(expected.size(), 19u);
  // A repeat changes nothing; an owned hero stays owned.
  EventManager::TriggerEvent(CheckNewHero::kEventKey, 1);
  EXPECT_EQ(Hero(3, 0, 0)->isUnlock, 1);
  Hero(1, 1, 1)->isUnlock = 1;
  CheckNewHero check;
  check.CheckUnlockHero(7);
  check.CheckUnlockHero(12);
  EXPECT_EQ(Hero(1, 1, 1)->isUnlock, 1);
  EXPECT_EQ(CheckNewHero::Table().size(), 16u);
}

}  // namespace
