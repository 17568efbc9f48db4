// The hero list: its cards, tabs and red points, the stars on every hero view, and its slide out
// with the hub's hero dot.
#include <gtest/gtest.h>

#include "tests/menu/heroes/hero_support.h"

using namespace herotest;

namespace {

// Compares what the hero list, its cards, the detail and the hub show for the same hero data. Two
// counting helpers turn differently built star rows into one yellow and blue pair, so each view
// can be held to the same expected numbers. The red point test sets up one hero's state before the
// list opens, then reads the list, the card, the hub and the detail in turn. The last test changes
// data while the list is open, to show that the hub catches up only when the list has gone.
std::string SpriteOf(const gk::Image* img) { return img != nullptr && img->sprite != nullptr ? img->sprite->path : std::string(); }

struct StarRow {
  int yellow, blue;
};

// A card has one child per star, so children are counted whether or not they are active. Whatever
// is not the blue sprite counts as yellow, including a child without a sprite.
StarRow CardStars(ButtonHeroController* card) {
  StarRow r{0, 0};
  gk::Transform& t = card->contentStar->transform();
  for (int i = 0; i < t.childCount(); ++i) {
    auto* img = t.GetChild(i)->gameObject()->GetComponent<gk::Image>();
    const std::string path = SpriteOf(img);
    (path == "UI/starBlue" ? r.blue : r.yellow) += 1;
  }
  return r;
}

// For views with a fixed set of places. The detail is counted by sprite alone, while the panel
// also needs onlyShown, because there a hidden place must not count whatever sprite it holds.
// Unlike on the card, a sprite that is neither yellow nor blue adds to neither count.
template <size_t N>
StarRow Places(const std::array<gk::Ref<gk::Image>, N>& places, bool onlyShown) {
  StarRow r{0, 0};
  for (const auto& p : places) {
    if (p.Get() == nullptr || (onlyShown && !p->gameObject()->activeSelf())) continue;
    const std::string path = SpriteOf(p.Get());
    if (path == "UI/starYellow") ++r.yellow;
    if (path == "UI/starBlue") ++r.blue;
  }
  return r;
}

class HeroList : public HeroScreenTest {};

TEST_F(HeroList, SixTabsHoldOneCardPerHeroFormInListOrder) {
  SystemHeroController* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->board->anchoredPosition.x, 0);
  EXPECT_EQ(list->tabShown(), 0);
  int cards = 0;
  for (int t = 0; t < SystemHeroController::kTabs; ++t) {
    // The flag asks for inactive cards too: five of the six tabs are hidden at this point, yet
    // their cards must be found.
    std::vector<ButtonHeroController*> inTab = list->systemAll[t]->GetComponentsInChildren<ButtonHeroController>(true);
    std::vector<std::shared_ptr<HeroInfo>> expected;
    for (const auto& h : DataController::ListHeroInfo)
      if (h->typeClass == t) expected.push_back(h);
    // Stops here on a size mismatch, because the next loop indexes expected by the tab's own card
    // count.
    ASSERT_EQ(inTab.size(), expected.size()) << "tab " << t;
    for (size_t i = 0; i < inTab.size(); ++i) EXPECT_EQ(inTab[i]->infoHero, expected[i]) << "tab " << t << " card " << i;
    cards += static_cast<int>(inTab.size());
    EXPECT_EQ(On(list->systemAll[t]), t == 0);
  }
  EXPECT_EQ(cards, 62);

  list->OnclickBtnAll(3);
  for (int t = 0; t < SystemHeroController::kTabs; ++t) {
    EXPECT_EQ(On(list->systemAll[t]), t == 3);
    EXPECT_EQ(On(list->btnOn[t]), t == 3);
    EXPECT_EQ(On(list->btnOFF[t]), t != 3);
  }
}

TEST_F(HeroList, ACardShowsNameAndLockStateAndItsTapOpensTheDetail) {
  // Locked before the list opens, so the card is built from the locked state.
  Hero(1, 2, 2)->isUnlock = 0;
  SystemHeroController* list = OpenList();
  ButtonHeroController* owned = Card(list, 0, 0, 2);
  ButtonHeroController* locked = Card(list, 1, 2, 2);
  EXPECT_EQ(Text(owned->textName), Term("Heroes/Name_Hero0_0_2"));
  EXPECT_FALSE(owned->iconSoldier->IsGrey());
  EXPECT_TRUE(On(owned->connect));
  EXPECT_TRUE(locked->iconSoldier->IsGrey());
  EXPECT_FALSE(On(locked->connect));

  InfoHero* info = OpenDetail(list, 1, 2, 2);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->infoHero, Hero(1, 2, 2));
  // The tapped card is remembered even though its hero is locked, and the selection mark becomes
  // that card's child.
  EXPECT_EQ(list->buttonHero.Get(), locked);
  EXPECT_TRUE(list->selected->activeSelf());
  EXPECT_EQ(list->selected->transform().parent(), &locked->transform());
  // A second tap, on this or another card, while the detail is open opens nothing more.
  owned->OnclickMySeft();
  // Gives a wrongly opened second detail a frame to appear before the count is taken.
  gk::Engine::StepFrames(1);
  EXPECT_EQ(gk::FindObjectsOfType<InfoHero>().size(), 1u);
}

// The same star count on the card, the detail, the overlay and the before/after panel.
TEST_F(HeroList, EveryViewShowsStarsAsYellowUpToFiveThenBlue) {
  struct Case {
    int star, yellow, blue;
  };
  // The cases sit on the edges of the rule: 5 is the last yellow row, 6 starts again with 1 blue,
  // and 10 fills the row with 5 blue.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {5, 5, 0}, {6, 0, 1}, {10, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star));
    auto hero = Hero(0, 0, 2);
    hero->star = c.star;
    SystemHeroController* list = OpenList();
    ButtonHeroController* card = Card(list, 0, 0, 2);
    StarRow onCard = CardStars(card);
    EXPECT_EQ(onCard.yellow, c.yellow);
    EXPECT_EQ(onCard.blue, c.blue);

    InfoHero* info = OpenDetail(list, 0, 0, 2);
    StarRow onDetail = Places(info->stars, false);
    EXPECT_EQ(onDetail.yellow, c.yellow);
    EXPECT_EQ(onDetail.blue, c.blue);

    gk::GameObject* go = gk::Instantiate(HeroPaths::kSystemAwakeHero, info->PointParent());
    auto* overlay = go->GetComponent<SystemAwakeHero>();
    overlay->SetAnimationAwake(hero, nullptr, 0);
    gk::Engine::StepSeconds(4.0f);  // past the flash, before the end
    StarRow onOverlay{0, 0};
    // The overlay tells colour by the star's animation id, where 1 is blue, so it is counted here
    // rather than by sprite.
    for (const auto& place : overlay->_allStarEffect)
      if (place->gameObject()->activeSelf()) (place->idAnim == 1 ? onOverlay.blue : onOverlay.yellow) += 1;
    EXPECT_EQ(onOverlay.yellow, c.yellow);
    EXPECT_EQ(onOverlay.blue, c.blue);

    gk::GameObject* panelGo = gk::Instantiate(HeroPaths::kInfoAwakeHero, info->PointParent());
    auto* panel = panelGo->GetComponent<InfoAwakeHero>();
    panel->SetParam({1, 2, 3}, {4, 5, 6}, *hero);
    StarRow after = Places(panel->starAfter, true);
    EXPECT_EQ(after.yellow, c.yellow);
    EXPECT_EQ(after.blue, c.blue);

    gk::Destroy(list->gameObject());
    gk::Destroy(info->gameObject());
    gk::Destroy(panelGo);
    // The overlay is not destroyed by hand: 4.0 + 1.5 = 5.5 s is past its own end at 4.8 s, so
    // none is left for the next case.
    gk::Engine::StepSeconds(1.5f);
    Leave();
  }
}

// The class point (level to 11, stars to 9), the card point (level to 9, stars to 4), the detail's
// two points (level to 13, stars to 9) and the hub dot, for one hero ready in
// one way only. Souls count, soul stones never do; tier 1 never counts.
TEST_F(HeroList, RedPointsFollowTheirOwnLimits) {
  // The expected points come last, one per view. levelPrice says whether the hero is given the
  // cost of its next level, so each row can make level or stars the single reason for a point.
  struct Case {
    const char* what;
    int c, k, t, level, star, souls, unlocked;
    bool levelPrice;
    bool classPoint, cardPoint, detailLevel, detailAwake;
  };
  // Soul needs are tested on both sides: 50 souls at star 4 light the points and 49 do not.
  // Unlocking takes 5 for the soldier and 8 for the named hero, so 4 and 7 stay dark. At star 10
  // even 500 souls light nothing.
  const Case cases[] = {
      {"level 9 affordable", 0, 1, 2, 9, 0, 0, 1, true, true, true, true, false},
      {"level 10 affordable", 0, 1, 2, 10, 0, 0, 1, true, true, false, true, false},
      {"level 11 affordable", 0, 1, 2, 11, 0, 0, 1, true, true, false, true, false},
      {"level 12 affordable", 0, 1, 2, 12, 0, 0, 1, true, false, false, true, false},
      {"level 13 affordable", 0, 1, 2, 13, 0, 0, 1, true, false, false, true, false},
      {"level 14", 0, 1, 2, 14, 0, 0, 1, true, false, false, false, false},
      {"star 4 with souls", 0, 1, 2, 1, 4, 50, 1, false, true, true, false, true},
      {"star 5 with souls", 0, 1, 2, 1, 5, 60, 1, false, true, false, false, true},
      {"star 9 with souls", 0, 1, 2, 1, 9, 100, 1, false, true, false, false, true},
      {"star 10", 0, 1, 2, 1, 10, 500, 1, false, false, false, false, false},
      {"star 4 one soul short", 0, 1, 2, 1, 4, 49, 1, false, false, false, false, false},
      {"locked soldier 5 souls", 0, 1, 2, 1, 0, 5, 0, false, true, true, false, true},
      {"locked soldier 4 souls", 0, 1, 2, 1, 0, 4, 0, false, false, false, false, false},
      {"locked named 8 souls", 5, 3, 2, 1, 0, 8, 0, false, true, true, false, true},
      {"locked named 7 souls", 5, 3, 2, 1, 0, 7, 0, false, false, false, false, false},
      {"tier 0 level affordable", 0, 0, 0, 1, 0, 0, 1, true, false, false, false, false},
      {"tier 0 with souls", 0, 0, 0, 1, 0, 8, 1, false, true, true, false, true},
      {"tier 1 with souls", 0, 1, 1, 1, 0, 8, 1, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Zero();
    GameManager::totalSoulStone = 1000;  // never counted by a point
    auto hero = Hero(c.c, c.k, c.t);
    ASSERT_NE(hero, nullptr);
    hero->level = c.level;
    hero->star = c.star;
    hero->soul = c.souls;
    hero->isUnlock = c.unlocked;
    // Level 14 is the top, so there is no next price to give and the hero stays as it is.
    if (c.levelPrice && c.level < 14) GiveLevelUpPrice(*hero);
    // No other hero of this class may light the class point.
    for (auto& h : DataController::ListHeroInfo)
      if (h != hero) h->soul = h->isUnlock = 0;

    // Opened after the data is complete, so the points are worked out from this case's state.
    SystemHeroController* list = OpenList();
    ButtonHeroController* card = Card(list, c.c, c.k, c.t);
    EXPECT_EQ(On(list->pointRed[c.c]), c.classPoint);
    // A tier 1 card's own point is not checked; for that tier only the class, hub and detail
    // points are.
    if (c.t != 1) EXPECT_EQ(On(card->pointRed), c.cardPoint);
    // The hub's own rule counts a tier-0 hero's level-up too; otherwise it agrees with the class point.
    EXPECT_EQ(Shown(hub_->pointRedHero), c.classPoint || (c.t == 0 && c.levelPrice));
    InfoHero* info = OpenDetail(list, c.c, c.k, c.t);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(On(info->pointRedLevelUp), c.detailLevel);
    EXPECT_EQ(On(info->pointRedAwake), c.detailAwake);
    gk::Destroy(list->gameObject());
    gk::Destroy(info->gameObject());
    gk::Engine::StepFrames(1);
    Leave();
  }
}

TEST_F(HeroList, BackSlidesOutThenTheHubRefreshesItsHeroDot) {
  SystemHeroController* list = OpenList();
  // The list destroys itself after sliding out, so its end is watched through a handle and not
  // through the raw pointer.
  gk::Ref<gk::GameObject> go(list->gameObject());
  EXPECT_TRUE(Shown(hub_->bgSoulStone));
  auto hero = Hero(0, 1, 2);
  hero->soul = 8;  // enough for its first star while the list is open
  // Changing the souls alone does not light the dot, because the hub does not watch hero data
  // while the list is open.
  EXPECT_FALSE(Shown(hub_->pointRedHero));
  list->OnclickBack();
  list->OnclickBack();  // a queued tap closes once
  // Still sliding at 0.2 s: the list exists and the dot is dark. At 0.3 s the list is gone, the
  // dot is lit and the soul stone bar is hidden again.
  gk::Engine::StepSeconds(0.2f);
  EXPECT_NE(go.Get(), nullptr);
  EXPECT_FALSE(Shown(hub_->pointRedHero));
  gk::Engine::StepSeconds(0.1f);
  EXPECT_EQ(go.Get(), nullptr);
  EXPECT_TRUE(Shown(hub_->pointRedHero));
  EXPECT_FALSE(Shown(hub_->bgSoulStone));
}

}  // namespace
