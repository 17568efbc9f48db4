/*
 * Loads the enemy unit tables and holds them against what they name: templates, skeletons, clips,
 * effects and shots. The tests that walk the rows share one path: EnemyRows gathers them, the loop
 * looks up what each row names, and the failure text points back to the bad row or asset. Other
 * tests build enemies and step frames, or feed in a small table with broken cells and read the
 * log.
 */
#include <set>

#include "enemies/BulletEnemies.h"
#include "enemies/bosses/Worm.h"
#include "enemy_test_support.h"
#include "heroes/units/UnitTable.h"
#include "platform/anim/AnimationLibrary.h"

using namespace enemytest;

namespace {

class EnemyTemplatesTest : public EnemyTest {
 protected:
  // Copies the rows of every enemy table into one list, table after table. The loaded tables go
  // into `keep`, owned by the caller, so they live on after the return for as long as the rows are
  // in use.
  static std::vector<UnitRow> EnemyRows(std::vector<std::shared_ptr<UnitTable>>& keep) {
    std::vector<UnitRow> rows;
    for (const std::string& t : enemy_units::EnemyTables()) {
      keep.push_back(std::make_shared<UnitTable>(UnitTable::Load(t)));
      for (const UnitRow& r : keep.back()->rows) rows.push_back(r);
    }
    return rows;
  }
};

bool HasEvent(const gk::ClipInfo& clip, const char* name) {
  for (const auto& e : clip.events)
    if (e.name == name) return true;
  return false;
}

TEST_F(EnemyTemplatesTest, EveryRegisteredTemplateBuildsHeadlessWithoutAnError) {
  // Opened before registration, so errors logged while the tables are read are counted too.
  gk::LogCapture capture;
  auto reg = enemy_units::RegisterAll();
  EXPECT_EQ(capture.Count(gk::LogLevel::Error), 0) << "the tables read cleanly";
  for (const std::string& path : reg.paths) {
    gk::GameObject* go = gk::Instantiate(path, gk::Vector3{0, 0, 0});
    ASSERT_NE(go, nullptr) << path;
    // rfind with position 0 matches only at the start, so this is a prefix test. Paths that fail
    // it, or that carry no controller, need only instantiate.
    if (path.rfind(EnemyPaths::kMonsterPrefix, 0) == 0 && go->GetComponent<EnemiesController>() != nullptr) {
      auto* e = go->GetComponent<EnemiesController>();
      EXPECT_NE(e->box, nullptr) << path;
      EXPECT_NE(e->movementEnemies, nullptr) << path;
      EXPECT_NE(e->barHp, nullptr) << path;
      EXPECT_NE(e->skeleton, nullptr) << path;
      EXPECT_EQ(go->tag, "Enemy") << path;
      e->SetData(500, 40, 1, nullptr, 100);
    }
  }
  Seconds(0.5f);
  EXPECT_EQ(capture.Count(gk::LogLevel::Error), 0);
  for (const auto& line : capture.Lines())
    if (line.level == gk::LogLevel::Error) ADD_FAILURE() << line.text;
}

TEST_F(EnemyTemplatesTest, TheRosterRowsCarryTheirIndexAndTheIssuesRules) {
  std::vector<std::shared_ptr<UnitTable>> keep;
  std::vector<UnitRow> rows = EnemyRows(keep);
  const auto& names = GameManager::nameMonster;
  ASSERT_EQ(names.size(), 97u);
  const std::set<int> bosses = {30, 41, 42, 53, 54, 62, 63, 66, 77, 78, 89, 95, 96};
  std::set<std::string> seen;
  for (const UnitRow& r : rows) {
    EXPECT_TRUE(seen.insert(r.path).second) << r.path << " twice";
    int id = r.Int("id");
    // Fatal checks, because the id indexes `names` below; an id outside 0 to 96 would read past
    // its end.
    ASSERT_GE(id, 0) << r.path;
    ASSERT_LT(id, 97) << r.path;
    EXPECT_GT(r.Float("timeAtk"), 0) << r.path;
    EXPECT_GT(r.Float("distance"), 0) << r.path;
    EXPECT_TRUE(r.Int("rank") == 1 || r.Int("rank") == 2) << r.path;
    EXPECT_GE(r.Int("hearts"), 1) << r.path;
    // A row is held to the roster rules when its path is the name stored at its own id; an extra
    // row that borrows an id stops at the `continue`.
    bool roster = names[static_cast<size_t>(id)] == r.path;
    std::string flags = r.Text("flags");
    bool moverStatic = flags.find("moverStatic") != std::string::npos;
    if (r.Text("class") != "CaptainStory") EXPECT_TRUE(moverStatic || r.Float("speed") > 0) << r.path << " must walk";
    if (!roster) continue;
    bool boss = bosses.count(id) > 0;
    EXPECT_EQ(r.Int("rank"), boss ? 2 : 1) << r.path;
    // Id 13 is the odd one: rank 1 like a common enemy, yet flagged isBoss and given 10 hearts
    // like a boss.
    EXPECT_EQ(flags.find("isBoss") != std::string::npos, boss || id == 13) << r.path;
    EXPECT_EQ(flags.find("isHardArmor") != std::string::npos, id >= 84 && id <= 87) << r.path;
    EXPECT_EQ(flags.find("isHaveArmor") != std::string::npos, id == 75 || (id >= 84 && id <= 87)) << r.path;
    EXPECT_EQ(flags.find("isReturnDmg") != std::string::npos, id == 75) << r.path;
    EXPECT_EQ(flags.find("isInvi") != std::string::npos, id == 93) << r.path;
    int hearts = r.Int("hearts");
    EXPECT_TRUE(boss || id == 13 ? hearts == 10 : (hearts == 1 || hearts == 2)) << r.path;
  }
  // The other direction: the loop above starts from the rows, so a name without any row would pass
  // it unseen.
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_TRUE(seen.count(names[i])) << names[i] << " has no row";
    EXPECT_TRUE(gk::Templates::Exists(EnemyPaths::Monster(names[i]))) << names[i];
  }
  for (const char* extra : {EnemyPaths::kTreeGreenNoGold, EnemyPaths::kBlackSailorNoGold, EnemyPaths::kBossSailorBox,
                            EnemyPaths::kCaptainStory})
    EXPECT_TRUE(gk::Templates::Exists(extra)) << extra;
}

TEST_F(EnemyTemplatesTest, EveryPathTheCodeAndTheTablesNameResolves) {
  for (const char* p : {EnemyPaths::kEffectTaunt, EnemyPaths::kEffectFreeze, EnemyPaths::kEffectSlowIce,
                        EnemyPaths::kEffectSlowIceObsess, EnemyPaths::kEffectExplodeIceObsess, EnemyPaths::kEffectPoison,
                        EnemyPaths::kEffectFireBurn, EnemyPaths::kEffectStunning, EnemyPaths::kEffectBlackHoleMagic,
                        EnemyPaths::kEffectComatose, EnemyPaths::kEffectSeen, EnemyPaths::kEffectArmorTree,
                        EnemyPaths::kEffectSpeedGem, EnemyPaths::kEffectArmorGem, EnemyPaths::kEffectShieldGem,
                        EnemyPaths::kEffectHealEnemies, EnemyPaths::kEffectDeathDrop,
                        EnemyPaths::kEffectExplodeBombRedSailor, EnemyPaths::kEffectExplodeBarman,
                        EnemyPaths::kEffectExplodeInk})
    EXPECT_TRUE(gk::Templates::Exists(p)) << p;
  std::vector<std::shared_ptr<UnitTable>> keep;
  for (const UnitRow& r : EnemyRows(keep))
    for (const char* col : {"effAttack", "EffHit", "EffDeath"})
      if (r.Has(col)) EXPECT_TRUE(gk::Templates::Exists(r.Text(col))) << r.path << " " << col << " " << r.Text(col);
}

TEST_F(EnemyTemplatesTest, EveryClipTheBasePlaysExistsWithItsEvent) {
  std::vector<std::shared_ptr<UnitTable>> keep;
  for (const UnitRow& r : EnemyRows(keep)) {
    std::string sk = r.Text("skeleton");
    for (const char* clip : {"idle", "walk", "attack"}) EXPECT_TRUE(gk::AnimationLibrary::Has(sk, clip)) << sk << " " << clip;
    // A clip that exists is not enough: the attack clip must also carry an event named attack.
    EXPECT_TRUE(HasEvent(gk::AnimationLibrary::Resolve(sk, "attack"), "attack")) << sk;
    if (r.Text("class") == "Worm")
      for (const char* clip : {"idle_1", "idle_2", "idle_3"}) EXPECT_TRUE(gk::AnimationLibrary::Has(sk, clip)) << clip;
  }
}

TEST_F(EnemyTemplatesTest, StraightShotsReachTheirAimWithinTheirLife) {
  UnitTable shots = UnitTable::Load(enemy_units::kProjectileTable);
  std::vector<std::shared_ptr<UnitTable>> keep;
  for (const UnitRow& r : EnemyRows(keep)) {
    const UnitRow* shot = shots.Find(r.Text("effAttack"));
    if (shot == nullptr || shot->Text("motion") != "straight") continue;
    float reach = r.Float("distance");
    // The hero stands at the row's full attack distance and at the shot's own height, the farthest
    // case the shot must cover.
    HeroesController* hero = Hero({reach, 0.3f, 0});
    BulletEnemies::Shoot(shot->path, {0, 0.3f, 0}, {reach, 0.3f, 0}, 25);
    Seconds(shot->Flag("isOneHit") ? 3.5f : 0.8f);
    // 1000 - 25 = 975 means one hit landed; a miss leaves 1000 and a second hit would leave 950.
    EXPECT_FLOAT_EQ(hero->currentHealth, 975) << r.path << " shooting " << shot->path << " at " << reach;
    // Clears the hero and the shot before the next row, so `hero` must not be used past this
    // point.
    gk::Engine::Reset();
  }
}

TEST_F(EnemyTemplatesTest, ABadCellIsLoggedAndTakesTheFamilyDefault) {
  // The * row holds the defaults; the Odd row breaks timeAtk (fast), colliderW (wide), one flag
  // (wings) and the class, and keeps the rest sound.
  const char* csv =
      "name,class,id,rank,hearts,timeAtk,distance,speed,typeMove,flags,colliderW,colliderH,barX,barY,skeleton,effAttack,"
      "EffHit,EffDeath\n"
      "*,PlainMelee,0,1,1,1.2,0.55,0.6,0,,0.5,0.6,0,0.7,SkeletonEnemies/Default,,,\n"
      "Odd,NotBuiltYet,3,1,1,fast,0.55,0.6,0,isBoss;wings,wide,0.8,0,0.7,SkeletonEnemies/Odd,,,\n";
  UnitTable t = UnitTable::Parse(csv, "units/test");
  gk::LogCapture capture;
  gk::GameObject* root = gk::GameObject::Create("Odd");
  // rows[0] is Odd: the * row is kept apart as the default and does not count as a unit.
  enemy_units::BuildEnemy(*root, t.rows[0]);
  auto* e = root->GetComponent<EnemiesController>();
  ASSERT_NE(e, nullptr) << "a class not built yet plays as plain melee";
  EXPECT_FLOAT_EQ(e->timeAtk, 1.2f);
  EXPECT_TRUE(e->isBoss);
  EXPECT_EQ(root->GetComponent<gk::BoxCollider2D>()->size.x, 0.5f);  // the broken width: the default's
  EXPECT_EQ(root->GetComponent<gk::BoxCollider2D>()->size.y, 0.8f);  // the sound height: its own
  EXPECT_TRUE(capture.Contains(gk::LogLevel::Error, "timeAtk"));
  EXPECT_TRUE(capture.Contains(gk::LogLevel::Error, "wings"));
  EXPECT_TRUE(capture.Contains(gk::LogLevel::Error, "column colliderW \"wide\" is no number"));
}

TEST_F(EnemyTemplatesTest, TheWormFacesTheWayItsMoverSetsOff) {
  auto* worm = dynamic_cast<Worm*>(Enemy("Worm"));
  ASSERT_NE(worm, nullptr);
  // Indexed by the code passed to ChangeAnim: the clip, then the horizontal scale. Codes 0 and 1
  // share idle_1 and differ only in the sign, a mirror image.
  const std::vector<std::pair<const char*, float>> expected = {{"idle_1", -1}, {"idle_1", 1}, {"idle_3", 1}, {"idle_2", 1}};
  for (int code = 0; code < 4; ++code) {
    worm->ChangeAnim(code);
    EXPECT_EQ(worm->skeleton->AnimationName(), expected[static_cast<size_t>(code)].first) << code;
    EXPECT_EQ(worm->skeleton->skeleton().scaleX, expected[static_cast<size_t>(code)].second) << code;
  }
  // A code outside 0 to 3 falls back to the clip of code 3.
  worm->ChangeAnim(7);
  EXPECT_EQ(worm->skeleton->AnimationName(), "idle_2");
}

}  // namespace
