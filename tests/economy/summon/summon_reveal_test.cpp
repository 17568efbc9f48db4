// The card reveal at a fixed frame time: the chest's event, the cards 0.2 s apart from 0.25 s on,
// the end buttons, the unlock overlay, the landing places and the card faces.
#include <gtest/gtest.h>

#include "economy/summon/CardSummon.h"
#include "menu/heroes/HeroEffects.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "tests/economy/summon/summon_support.h"

using namespace gk;
using summontest::SummonTest;

namespace {

// Opens a summon panel, moves the engine on in fixed steps and compares what is on screen with the
// time passed since the opening. Open sets the card count, opens the panel for a kind and zeroes
// the time; StepTo then advances the engine and that time together. Expected moments are built
// from the chest clip's event time plus the panel's opening delay. Tests that care only for the
// final state use RunReveal instead, which does not advance the counted time, so StepTo after it
// would aim at the wrong moment.
constexpr float kFrame = 1.0f / 100.0f;

class SummonReveal : public SummonTest {
 protected:
  void SetUp() override {
    SummonTest::SetUp();
    // A clip replaced by one test must not stay for the next, because EventAt reads its time from
    // this table.
    AnimationLibrary::Reset();
  }
  // The chest's event time of the shipped table.
  static float EventAt() { return AnimationLibrary::Resolve(SummonPaths::kChest[2], "attack").events.at(0).time; }
  // Steps at kFrame until the time since the panel opened reaches t.
  void StepTo(float t) {
    // Half a frame of tolerance absorbs float rounding, so a target of 0.45 ends after 45 steps
    // and not 46. Time only moves forward: a target already passed steps nothing.
    while (elapsed_ + kFrame / 2 < t) {
      Engine::StepFrames(1, kFrame);
      elapsed_ += kFrame;
    }
  }
  InfoSummon* Open(SummonHero* s, int kind, int n) {
    s->numberSummon = n;
    s->OpenSummon(kind);
    elapsed_ = 0;
    return Panel(s);
  }
  float elapsed_ = 0;
};

TEST_F(SummonReveal, TheChestOpensOnItsEventAndTenCardsFollowAtTheirTimes) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  // EventAt takes the first event with at(0), which throws on an empty list, so the count is
  // asserted first.
  ASSERT_EQ(AnimationLibrary::Resolve(SummonPaths::kChest[2], "attack").events.size(), 1u);
  InfoSummon* p = Open(s, 2, 10);
  ASSERT_NE(p, nullptr);
  const float open = EventAt() + InfoSummon::kOpenDelay;
  // At this moment the event has fired but the opening delay is still running, so the sequence
  // counts as started with no card dealt.
  StepTo(open - 0.02f);
  EXPECT_TRUE(p->sequenceStarted());
  EXPECT_EQ(Cards(p), 0);
  for (int i = 0; i < 10; ++i) {
    // Card i is due at open + 0.2 * i and is checked three frames later: card 3 is due at 0.6 s
    // and counted at 0.63 s, well before card 4 at 0.8 s.
    StepTo(open + 0.2f * static_cast<float>(i) + 0.03f);
    EXPECT_EQ(Cards(p), i + 1) << "card " << i;
    EXPECT_FALSE(Shown(p->buttonAll));
  }
  // The last card comes at open + 1.8 s and the buttons one card interval later, so the two checks
  // bracket open + 2.0 s by three frames on each side.
  StepTo(open + 2.0f - 0.03f);
  EXPECT_FALSE(Shown(p->buttonAll));
  StepTo(open + 2.0f + 0.03f);
  EXPECT_TRUE(Shown(p->buttonAll));
  EXPECT_EQ(p->skeleton->AnimationName(), "idle");
}

TEST_F(SummonReveal, TheUnlockOverlayFollowsTheGuaranteedCardAtOnce) {
  // With each tier 2 hero locked, the guaranteed card has to unlock one, which is what brings the
  // overlay.
  for (auto& h : DataController::ListHeroInfo)
    if (h->tier == 2) h->isUnlock = 0;
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  InfoSummon* p = Open(s, 2, 10);
  ASSERT_TRUE(p->isUnlockHero);
  const int at = p->posIsHero;
  const float open = EventAt() + InfoSummon::kOpenDelay;
  StepTo(open + 0.2f * static_cast<float>(at) - 0.03f);
  EXPECT_EQ(FindObjectsOfType<SystemAwakeHero>().size(), 0u);
  StepTo(open + 0.2f * static_cast<float>(at) + 0.03f);
  auto overlays = FindObjectsOfType<SystemAwakeHero>();
  ASSERT_EQ(overlays.size(), 1u);
  EXPECT_EQ(overlays[0]->infoHero, p->_infoHero);
  // The overlay hangs beside the panel under the screen's own parent point, not inside the panel.
  EXPECT_EQ(overlays[0]->transform().parent(), s->PointParent());
  EXPECT_EQ(Cards(p), at + 1);
  StepTo(open + 0.2f * static_cast<float>(at + 1) + 0.03f);
  // With the guaranteed card at index 4, six cards are out by now; at index 9 no further card
  // exists, hence the cap of ten.
  EXPECT_EQ(Cards(p), std::min(at + 2, 10)) << "the cards keep coming under the overlay";
}

TEST_F(SummonReveal, CardsLandInTwoRowsOfFiveOrAtTheCentre) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  InfoSummon* p = Open(s, 0, 10);
  ASSERT_TRUE(RunReveal(p));
  // The buttons can show while the last card is still moving, so the landing places are read only
  // after this wait.
  Engine::StepSeconds(0.6f);
  const float xs[] = {-320, -160, 0, 160, 320};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    GameObject* card = p->cardAnimSmall[static_cast<size_t>(i)].Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->transform().parent(), &p->posHaveSummon->transform());
    auto* rt = card->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.x, xs[i % 5], 0.5f);
    // Indices 0 to 4 fill the upper row and 5 to 9 the lower: card 7 lands at x 0, y -80.
    EXPECT_NEAR(rt->anchoredPosition.y, i < 5 ? 80 : -80, 0.5f);
    EXPECT_NEAR(card->transform().localScale.x, 1, 1e-4f);
    EXPECT_NEAR(card->transform().localEulerAngles.z, -359, 0.5f);
  }
  p->OnclickCancel();
  // The closed panel is gone only after a frame, and Open must find the new one.
  Engine::StepFrames(1);
  InfoSummon* one = Open(s, 0, 1);
  ASSERT_TRUE(RunReveal(one));
  Engine::StepSeconds(0.6f);
  auto* rt = one->cardAnimSmall[0]->GetComponent<RectTransform>();
  EXPECT_NEAR(rt->anchoredPosition.x, 0, 0.5f);
  EXPECT_NEAR(rt->anchoredPosition.y, 0, 0.5f);
}

TEST_F(SummonReveal, EndButtonsFollowTheFreeCountAndTheTutorial) {
  struct Case {
    int freeLeft, tutorial;
    bool free, paid;
  };
  // Free summons left show the free button even at tutorial 2. Without them the paid button needs
  // tutorial 5 or more, so 4 leaves neither.
  const Case cases[] = {{1, 20, true, false}, {0, 20, false, true}, {0, 5, false, true}, {0, 4, false, false}, {2, 2, true, false}};
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tutorial);
    // The middle entry belongs to kind 1, the kind opened below.
    GameManager::key_freeSummon = {0, c.freeLeft, 0};
    GameManager::tutorial = c.tutorial;
    InfoSummon* p = Open(s, 1, 1);
    ASSERT_TRUE(RunReveal(p));
    EXPECT_EQ(Shown(p->freeSummon), c.free);
    EXPECT_EQ(Shown(p->continueSummon), c.paid);
    // The reference turns false once the object is destroyed, where a plain pointer would dangle.
    // The second cancel checks that a double tap does no harm.
    Ref<GameObject> go(p->gameObject());
    p->OnclickCancel();
    p->OnclickCancel();
    Engine::StepFrames(1);
    EXPECT_FALSE(go);
  }
}

TEST_F(SummonReveal, AChestWithoutItsEventStillDealsTheCards) {
  // The replacement clip lasts 0.5 s and has no event. The sequence must then start at the clip's
  // end, between the checks at 0.45 s and 0.55 s.
  AnimationLibrary::SetClip("SkeletonSummon", "attack", 0.5f);
  LogCapture log;
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  InfoSummon* p = Open(s, 2, 1);
  StepTo(0.45f);
  EXPECT_FALSE(p->sequenceStarted());
  StepTo(0.55f);
  EXPECT_TRUE(p->sequenceStarted());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "without its event"));
  ASSERT_TRUE(RunReveal(p));
  EXPECT_EQ(Cards(p), 1);
}

TEST_F(SummonReveal, CardFacesShowWhatEachCardGave) {
  GameObject* go = Instantiate(SummonPaths::kCardSummonHero, Point());
  auto* face = go->GetComponent<CardSummon>();
  struct HeroFace {
    bool isHero, unlocked;
    int type, kind, tier;
    const char* picture;
    bool glow, soul, count;
  };
  const HeroFace heroes[] = {
      {true, true, 0, 1, 2, "IconSoldier/Image0_1_2", true, false, false},
      {true, false, 4, 2, 2, "IconSoldier/Image4_2_1", true, true, true},
      {false, false, 5, 3, 2, "IconSoldier/ImageHero3", false, true, false},
      {false, false, 3, 0, 0, "IconSoldier/Image3_0_0", false, true, false},
  };
  // One face is reused for the four rows, so each call must also switch off marks left by the row
  // before, as the count shown by the second row and hidden by the third.
  for (const HeroFace& h : heroes) {
    SCOPED_TRACE(h.picture);
    face->SetCardSummon(h.isHero, h.type, h.kind, h.tier, h.unlocked);
    EXPECT_EQ(face->image->sprite->path, h.picture);
    EXPECT_EQ(Shown(face->lightHero), h.glow);
    EXPECT_EQ(Shown(face->iconType), h.soul);
    EXPECT_EQ(Shown(face->textNumber), h.count);
  }
  auto* dragon = Instantiate(SummonPaths::kCardSummonDragon, Point())->GetComponent<CardSummon>();
  dragon->SetCardSummonDragon(3);
  EXPECT_EQ(dragon->image->sprite->path, "IconMaterial/dragonIconEgg3");
  EXPECT_TRUE(Shown(dragon->lightHero));
  auto* gear = Instantiate(SummonPaths::kCardSummonEquipment, Point())->GetComponent<CardSummon>();
  // Tool pictures are numbered from one, so index 4 gives tool5, while the dragon and material
  // numbers are used unchanged.
  gear->SetCardSummonTool(4);
  EXPECT_EQ(gear->image->sprite->path, "ToolGame/tool5");
  auto info = DataController::GetInfoItemByType(2, 3, 1);
  ASSERT_NE(info, nullptr);
  gear->SetCardEquipment(2, 3, 1, 4);
  EXPECT_EQ(gear->image->sprite->path, "IconItem/" + info->nameImage);
  EXPECT_EQ(gear->frame->sprite->path, "UI/frameItem4");
  auto* material = Instantiate(SummonPaths::kCardSummonMaterial, Point())->GetComponent<CardSummon>();
  material->SetCardMaterial(1, 3);
  EXPECT_EQ(material->image->sprite->path, "IconMaterial/materialLevelUp3");
  material->SetCardMaterial(0, 2);
  EXPECT_EQ(material->image->sprite->path, "IconMaterial/materialClass2");
  LogCapture log;
  // An index without a picture logs an error and keeps the former sprite.
  material->SetCardMaterial(0, 9);
  EXPECT_EQ(material->image->sprite->path, "IconMaterial/materialClass2");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no picture"));
}

TEST_F(SummonReveal, AMaterialSummonShowsSoldierSoulsWithHeroArt) {
  SummonHero* s = OpenScreen();
  ASSERT_NE(s, nullptr);
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // The cards are drawn when the panel opens, so the seed has to be set before that. Thirty
    // seeds give both kinds of card a chance to appear.
    Random::InitState(seed);
    InfoSummon* p = Open(s, 0, 10);
    ASSERT_TRUE(RunReveal(p));
    for (size_t i = 0; i < 10; ++i) {
      auto* face = p->cardAnimSmall[i]->GetComponent<CardSummon>();
      const std::string pic = face->image->sprite->path;
      // Type 2 is a soldier's soul: class 3 shows Image3_0_0, the same art as that soldier's own
      // card.
      if (p->arrType[i] == 2) EXPECT_EQ(pic, "IconSoldier/Image" + std::to_string(p->arrTypeInClass[i]) + "_0_0");
      else EXPECT_EQ(pic.rfind("IconMaterial/material", 0), 0u) << pic;
    }
    p->OnclickCancel();
    Engine::StepFrames(1);
  }
}

}  // namespace
