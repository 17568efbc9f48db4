// The worm boss from its shipped template at 1/60 s: the ten new parts 0.4 apart, a hit per entry
// of a hero into its head, the head mirrored heading right, and the body gone with it.
#include "boss_support.h"
#include "enemies/bosses/Worm.h"
#include "enemies/movement/MovePart.h"
#include "enemies/movement/MovementSnake.h"

using namespace bosstest;

TEST_F(BossTest, WormLaysTenPartsHitsOncePerEntryFacesItsWayAndTakesItsBody) {
  EventLog events;
  auto* worm = dynamic_cast<Worm*>(Kind("Worm", 3000, 60, {10, 0, 0}));
  ASSERT_NE(worm, nullptr);
  auto* snake = dynamic_cast<MovementSnake*>(worm->movementEnemies);
  ASSERT_NE(snake, nullptr) << "the worm wanders on the worm mover";
  ASSERT_EQ(snake->listPart.size(), 1u) << "the template gives the head's own part";
  EXPECT_EQ(worm->rankInEnemies, 1);
  EXPECT_TRUE(worm->isBoss);
  Frame();
  ASSERT_EQ(snake->listPart.size(), 11u);
  for (size_t k = 1; k < snake->listPart.size(); ++k) {
    gk::Vector3 a = snake->listPart[k - 1]->transform().position(), b = snake->listPart[k]->transform().position();
    EXPECT_NEAR(b.y, a.y, 1e-4f) << k;
    EXPECT_NEAR(b.x - a.x, 0.4f, 0.05f) << k << " (the head set off in the same frame)";
  }

  // Headings and the picture.
  struct Heading {
    int id;
    const char* clip;
    float scaleX;
  };
  for (const Heading h : {Heading{1, "idle_1", 1}, Heading{2, "idle_3", 1}, Heading{3, "idle_2", 1}, Heading{0, "idle_1", -1}}) {
    worm->ChangeAnim(h.id);
    Frame();
    EXPECT_EQ(worm->skeleton->AnimationName(), h.clip) << h.id;
    if (h.id <= 1) EXPECT_FLOAT_EQ(worm->skeleton->skeleton().scaleX, h.scaleX) << h.id;
  }

  // A hero inside the head is hit once; again only after leaving and coming back.
  snake->SetEnabled(false);  // hold the head still for the contacts
  worm->transform().SetPosition({0, 0, 0});
  HeroesController* hero = Hero({5, 0, 0});
  Frame();
  const float hp = hero->currentHealth;
  hero->transform().SetPosition({0, 0.3f, 0});
  Seconds(1);
  EXPECT_FLOAT_EQ(hero->currentHealth, hp - 60) << "one hit while it stays";
  hero->transform().SetPosition({5, 0, 0});
  Seconds(0.2f);
  hero->transform().SetPosition({0, 0.3f, 0});
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(hero->currentHealth, hp - 120) << "a new entry, a new hit";

  std::vector<gk::Ref<gk::GameObject>> body;
  for (auto& p : snake->listPart) body.emplace_back(p->gameObject());
  Kill(worm);
  Kill(worm);
  Frame();
  for (auto& b : body) EXPECT_FALSE(b);
  EXPECT_EQ(events.bossKills, 1) << "its own boss event, once";
  EXPECT_EQ(events.killGold, std::vector<bool>{true});
}
