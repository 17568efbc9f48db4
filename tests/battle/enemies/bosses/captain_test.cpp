// The captain on his stage's map, frame by frame at 1/60 s: asleep and untouchable, the trio on
// its three routes with one true shadow, the true one's tell, every way a shadow leaves counting
// for its trio, and his leaving after three true kills.
#include "boss_support.h"
#include "state/events/EventKeys.h"
#include "battle/BattlePaths.h"
#include "enemies/bosses/BossKinds.h"
#include "enemies/bosses/CaptainSailor.h"
#include "enemies/bosses/CaptainSailorShadow.h"
#include "heroes/rules/AreaHit.h"

using namespace bosstest;

namespace {

class CaptainTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    map = gk::Instantiate(BattlePaths::MapPath(56));
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < map->transform().childCount(); ++i)
      if (auto* c = map->transform().GetChild(i)->gameObject()->GetComponent<CaptainSailor>()) captain = c;
    ASSERT_NE(captain, nullptr);
    Frame();
  }

  void Wake() {
    t0 = gk::Time::time;
    EventManager::TriggerEvent(EventKeys::kShowBossCaptain, static_cast<gk::Component*>(spawner));
  }
  float Since() const { return static_cast<float>(gk::Time::time - t0); }

  std::vector<CaptainSailorShadow*> Shadows() {
    std::vector<CaptainSailorShadow*> out;
    for (auto& r : GameManager::AllEnemies)
      if (gk::GameObject* go = r.Get(); go != nullptr && !go->IsDestroying())
        if (auto* s = go->GetComponent<CaptainSailorShadow>(); s != nullptr && !s->isRemoved) out.push_back(s);
    return out;
  }
  // Steps until a trio is out; its time since waking, or -1 within `limit` seconds.
  float AwaitTrio(float limit = 10) {
    const double until = gk::Time::time + limit;
    while (gk::Time::time < until) {
      Frame();
      if (Shadows().size() == 3) return Since();
    }
    return -1;
  }
  CaptainSailorShadow* TrueOne() {
    for (CaptainSailorShadow* s : Shadows())
      if (s->isTruth) return s;
    return nullptr;
  }

  gk::GameObject* map = nullptr;
  CaptainSailor* captain = nullptr;
  double t0 = 0;
};

}  // namespace

TEST_F(CaptainTest, AsleepUntilCalledThenATrioOnThreeRoutesWithOneTrueShadow) {
  EXPECT_FALSE(Listed(captain->gameObject()));
  EXPECT_FALSE(captain->box->enabled());
  Wake();
  EXPECT_TRUE(Listed(captain->gameObject()));
  const float at = AwaitTrio();
  // 2 s, then the laugh and the attack's event.
  EXPECT_GT(at, 2.0f);
  EXPECT_LT(at, 2.0f + 1.2f + 0.8f + 0.05f);
  std::vector<CaptainSailorShadow*> trio = Shadows();
  ASSERT_EQ(trio.size(), 3u);
  EXPECT_EQ(std::ranges::count_if(trio, [](auto* s) { return s->isTruth; }), 1);
  const StatSet want = Stats(62, *WaveLookups::SceneBossLevel(62));
  const WaypointList* routes[3] = {&captain->listPath1, &captain->listPath2, &captain->listPath3};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(trio[i]->healthMax, want.sumHp);
    EXPECT_EQ(trio[i]->rankInEnemies, 1);
    EXPECT_FALSE(trio[i]->isBoss);
    EXPECT_EQ(trio[i]->numberHeart, 2);
    ASSERT_FALSE(routes[i]->empty());
    EXPECT_EQ(trio[i]->movementEnemies->listPointMove.back().Get(), routes[i]->back().Get()) << "route " << i + 1;
  }
}

TEST_F(CaptainTest, TheTrueShadowTiresOnceBelowHalfAndAFalseOneNever) {
  Wake();
  ASSERT_GT(AwaitTrio(), 0);
  CaptainSailorShadow* truth = TrueOne();
  ASSERT_NE(truth, nullptr);
  CaptainSailorShadow* other = nullptr;
  for (CaptainSailorShadow* s : Shadows())
    if (!s->isTruth) other = s;
  const float hp = truth->healthMax;
  truth->get_hit(hp * 0.4f, true, nullptr);  // to 60 %
  EXPECT_FALSE(truth->stopMove);
  truth->get_hit(hp * 0.15f, true, nullptr);  // found at 60 %: to 45 %, no tell yet
  EXPECT_FALSE(truth->stopMove);
  truth->get_hit(1, true, nullptr);  // found at 45 %
  EXPECT_TRUE(truth->stopMove);
  EXPECT_EQ(truth->skeleton->AnimationName(), "tired");
  gk::Vector3 held = truth->transform().position();
  Seconds(1.9f);
  EXPECT_TRUE(truth->stopMove);
  EXPECT_EQ(truth->transform().position().x, held.x);
  Seconds(0.2f);
  EXPECT_FALSE(truth->stopMove) << "2 s of rest";
  truth->get_hit(1, true, nullptr);
  EXPECT_FALSE(truth->stopMove) << "once";
  other->get_hit(other->healthMax * 0.8f, true, nullptr);
  other->get_hit(1, true, nullptr);
  EXPECT_FALSE(other->stopMove);
}

TEST_F(CaptainTest, EveryLeavingCountsForTheTrioOnlyTrueKillsEndTheFightAndNobodyPays) {
  EventLog events;
  Wake();
  ASSERT_GT(AwaitTrio(), 0);
  // Trio 1: one leaks, one goes at the revive's clearing, one is killed (the true one).
  std::vector<CaptainSailorShadow*> trio = Shadows();
  CaptainSailorShadow* truth = TrueOne();
  std::vector<CaptainSailorShadow*> others;
  for (CaptainSailorShadow* s : trio)
    if (s != truth) others.push_back(s);
  others[0]->DeathDestroy(false);  // the end of its route
  ui->DestroyAllEnemies();         // the revive offer clears the field, bosses excepted
  EXPECT_TRUE(Listed(captain->gameObject())) << "the clearing leaves the captain";
  EXPECT_EQ(captain->countBossDie, 3) << "the whole trio left";
  EXPECT_EQ(captain->countBossTruthDie, 0) << "the true one was cleared, not killed";
  double gone = gk::Time::time;
  const float next = AwaitTrio();
  ASSERT_GT(next, 0);
  EXPECT_GT(gk::Time::time - gone, 2.0);
  EXPECT_LT(gk::Time::time - gone, 2.0 + 1.2 + 0.8 + 0.05);

  for (int trioNo = 0; trioNo < 3; ++trioNo) {
    SCOPED_TRACE(trioNo);
    if (trioNo > 0) ASSERT_GT(AwaitTrio(), 0);
    // An area blast on every live enemy leaves the captain standing.
    hero_rules::HitEnemiesWithin(captain->transform().position().xy(), 100, 1e3f, nullptr);
    EXPECT_TRUE(Listed(captain->gameObject()));
    EXPECT_FALSE(ui->isWin);
    for (CaptainSailorShadow* s : Shadows()) Kill(s);
    if (trioNo < 2) EXPECT_TRUE(Listed(captain->gameObject()));
  }
  EXPECT_EQ(captain->countBossTruthDie, 3);
  EXPECT_FALSE(Listed(captain->gameObject())) << "he leaves after the third true kill";
  for (bool gold : events.killGold) EXPECT_FALSE(gold);
  EXPECT_EQ(events.bossKills, 1);
  ASSERT_FALSE(events.killGold.empty());
  Seconds(6);
  EXPECT_TRUE(Shadows().empty()) << "no further trio";
}

TEST_F(CaptainTest, AShadowKeepsOnWithoutItsCaptain) {
  Wake();
  ASSERT_GT(AwaitTrio(), 0);
  std::vector<CaptainSailorShadow*> trio = Shadows();
  gk::Destroy(captain->gameObject());
  Frame();
  for (CaptainSailorShadow* s : trio) Kill(s);
  Frame();
  EXPECT_TRUE(Shadows().empty());
}
