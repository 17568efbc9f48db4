// Every scene and template the game registers builds headless and lives a frame without a logged
// error. The lists come from the registry, so content a folder registers is checked here as soon as
// it exists.
#include <string>
#include <typeinfo>
#include <vector>

#include "e2e_support.h"
#include "enemies/EnemyUnits.h"
#include "heroes/units/HeroUnits.h"
#include "heroes/units/UnitTable.h"
#include "platform/anim/Skeleton.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/e2e/window_support.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/i18n/Localization.h"
#include "state/GameManager.h"
#include "state/ui/UiKit.h"

namespace {

std::string Errors(const gk::LogCapture& log) {
  std::string out;
  for (const auto& line : log.Lines())
    if (line.level == gk::LogLevel::Error) out += "\n  " + line.text;
  return out;
}

class ContentTest : public GameRunTest {};

TEST_F(ContentTest, EveryRegisteredTemplateBuildsAndLivesAFrame) {
  gk::LogCapture boot;  // a registration refused (a name taken twice) is an error too
  gk::GameSession session(Options());
  session.StepFrames(2);
  EXPECT_EQ(boot.Count(gk::LogLevel::Error), 0) << Errors(boot);
  const std::vector<std::string> paths = gk::Templates::Paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    gk::LogCapture log;
    gk::GameObject* canvas = UiKit::Canvas("ContentCheck", 50);
    gk::GameObject* built = gk::Instantiate(path, &canvas->transform());
    EXPECT_NE(built, nullptr) << path;
    session.StepFrames(1);
    gk::Destroy(canvas);
    session.StepFrames(1);
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0) << path << Errors(log);
  }
}

// What the engine shows of a tree: each object's values, and its components' kinds, flags and the
// values of the engine's own kinds.
std::string Describe(gk::GameObject* go, const std::string& indent = "") {
  const gk::Transform& t = go->transform();
  auto v = [](gk::Vector3 p) { return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z); };
  std::string s = indent + go->name + " tag=" + go->tag + " layer=" + std::to_string(go->layer) +
                  " active=" + std::to_string(go->activeSelf()) + " local=" + v(t.localPosition) + " euler=" +
                  v(t.localEulerAngles) + " scale=" + v(t.localScale) + "\n";
  for (const auto& owned : go->components()) {
    const gk::Component* c = owned.get();
    s += indent + "  " + typeid(*c).name() + " enabled=" + std::to_string(c->enabled());
    if (auto* sr = dynamic_cast<const gk::SpriteRenderer*>(c))
      s += " sprite=" + (sr->sprite ? sr->sprite->path : std::string("-")) + " order=" + std::to_string(sr->sortingOrder) +
           " layer=" + sr->sortingLayerName + " alpha=" + std::to_string(sr->color.a) + " flip=" + std::to_string(sr->flipX);
    if (auto* col = dynamic_cast<const gk::Collider2D*>(c)) {
      s += " trigger=" + std::to_string(col->isTrigger) + " offset=" + std::to_string(col->offset.x) + "," + std::to_string(col->offset.y);
      if (auto* circle = dynamic_cast<const gk::CircleCollider2D*>(c)) s += " radius=" + std::to_string(circle->radius);
      if (auto* box = dynamic_cast<const gk::BoxCollider2D*>(c)) s += " size=" + std::to_string(box->size.x) + "," + std::to_string(box->size.y);
    }
    if (auto* body = dynamic_cast<const gk::Rigidbody2D*>(c))
      s += " mass=" + std::to_string(body->mass) + " velocity=" + std::to_string(body->velocity.x) + "," + std::to_string(body->velocity.y);
    if (auto* sk = dynamic_cast<const gk::SkeletonAnimation*>(c))
      s += " skeleton=" + sk->skeletonDataName + " clip=" + sk->AnimationName() + " speed=" + std::to_string(sk->timeScale);
    s += "\n";
  }
  for (int i = 0; i < t.childCount(); ++i) s += Describe(t.GetChild(i)->gameObject(), indent + "  ");
  return s;
}

// The battle's shots and effects that can be pooled, pooled here whether the tables pool them or
// not: each, put away by its destruction after a frame of life, comes back from the pool as its
// builder makes it, with nothing to warn about.
TEST_F(ContentTest, EveryPoolableShotAndEffectComesBackFromItsPoolAsItsBuilderMakesIt) {
  gk::GameSession session(Options());
  session.StepFrames(2);
  std::vector<std::string> poolable;
  auto take = [&](const UnitTable& table) {
    for (const UnitRow& row : table.rows)
      if (hero_units::Poolable(row)) poolable.push_back(row.path);
  };
  for (const UnitTable& t : UnitTable::LoadAll("units", hero_units::kProjectileStem)) take(t);
  for (const UnitTable& t : UnitTable::LoadAll("units", hero_units::kEffectStem)) take(t);
  take(UnitTable::Load(enemy_units::kProjectileTable));
  for (const UnitTable& t : UnitTable::LoadAll("units", enemy_units::kEffectStem)) take(t);
  EXPECT_GT(poolable.size(), 100u);
  for (const std::string& path : poolable) {
    ASSERT_TRUE(gk::Templates::SetPooled(path)) << path;
    gk::LogCapture log;
    gk::GameObject* first = gk::Instantiate(path, gk::Vector3{1, 1, 0});
    ASSERT_NE(first, nullptr) << path;
    const std::string built = Describe(first);
    const gk::Ref<gk::GameObject> held = first;
    session.StepFrames(1);
    if (held) gk::Destroy(held.Get());
    session.StepFrames(1);
    gk::GameObject* again = gk::Instantiate(path, gk::Vector3{1, 1, 0});
    ASSERT_NE(again, nullptr) << path;
    EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(first)) << path << ": not taken from the pool";
    EXPECT_EQ(Describe(again), built) << path;
    EXPECT_TRUE(gk::Templates::IsPooled(path)) << path;
    EXPECT_EQ(log.Count(gk::LogLevel::Warning) + log.Count(gk::LogLevel::Error), 0) << path << Errors(log);
    gk::Destroy(again);
    session.StepFrames(1);
  }
}

// The boards (a face over a shade, as UiKit draws them) among the active objects under `root`.
void Boards(gk::GameObject* root, std::vector<gk::GameObject*>& out) {
  if (!root->activeSelf()) return;
  gk::Transform& t = root->transform();
  gk::Transform* face = t.Find("Face");
  if (face != nullptr && t.Find("Shade") != nullptr && face->gameObject()->activeSelf()) out.push_back(root);
  for (int i = 0; i < t.childCount(); ++i) Boards(t.GetChild(i)->gameObject(), out);
}

// Every template, in each shipped language, as it opens: each text it shows fits its box at a
// readable size (a best fit may shrink it, to 12 px at least), and no two boards side by side under
// one parent overlap (a dialog over a board is shown later, on its own).
TEST_F(ContentTest, EveryTemplateInEachLanguageFitsItsTextsAndKeepsItsBoardsApart) {
  constexpr int kReadable = 12;
  gk::GameSession session(Options());
  session.StepFrames(2);
  const std::vector<std::string> paths = gk::Templates::Paths();
  ASSERT_FALSE(paths.empty());
  int boardsSeen = 0;
  for (const char* language : {"English", "Vietnamese"}) {
    ASSERT_TRUE(gk::Localization::SetCurrentLanguage(language)) << language;
    for (const std::string& path : paths) {
      gk::LogCapture log;
      gk::GameObject* canvas = UiKit::Canvas("ContentCheck", 50);
      gk::GameObject* built = gk::Instantiate(path, &canvas->transform());
      if (built == nullptr) {
        gk::Destroy(canvas);
        continue;  // refused and logged: the test above reports it
      }
      const gk::Ref<gk::GameObject> kept = built;
      session.StepFrames(1);
      built = kept.Get();
      if (built == nullptr || built->IsDestroying()) {  // an effect or toast that ends by itself
        gk::Destroy(canvas);
        session.StepFrames(1);
        continue;
      }
      for (const std::string& fault : TextsNotFitting(built, kReadable))
        ADD_FAILURE() << language << " " << path << ": " << fault;
      std::vector<gk::GameObject*> boards;
      Boards(built, boards);
      boardsSeen += static_cast<int>(boards.size());
      for (size_t i = 0; i < boards.size(); ++i)
        for (size_t j = i + 1; j < boards.size(); ++j) {
          if (boards[i]->transform().parent() != boards[j]->transform().parent()) continue;
          const auto a = boards[i]->transform().Find("Face")->gameObject()->GetComponent<gk::RectTransform>()->GetWorldCorners();
          const auto b = boards[j]->transform().Find("Face")->gameObject()->GetComponent<gk::RectTransform>()->GetWorldCorners();
          const float w = std::min(a[2].x, b[2].x) - std::max(a[0].x, b[0].x);
          const float h = std::min(a[2].y, b[2].y) - std::max(a[0].y, b[0].y);
          EXPECT_FALSE(w > 0.5f && h > 0.5f) << path << ": boards " << boards[i]->transform().Path() << " and "
                                             << boards[j]->transform().Path() << " overlap";
        }
      gk::Destroy(canvas);
      session.StepFrames(1);
    }
  }
  EXPECT_GT(boardsSeen, 0) << "the board check found no board to look at";
  gk::Localization::SetCurrentLanguage("English");
}

TEST_F(ContentTest, EveryRegisteredSceneLoadsAndLivesAFrame) {
  gk::GameSession session(Options());
  session.StepFrames(2);
  const std::vector<std::string> scenes = gk::SceneManager::RegisteredScenes();
  ASSERT_FALSE(scenes.empty());
  for (const std::string& name : scenes) {
    gk::LogCapture log;
    GameManager::indexLoading = 4;  // "Loading" goes on to a scene of this build
    ASSERT_TRUE(gk::SceneManager::LoadScene(name)) << name;
    session.StepFrames(2);  // the switch at the end of the first frame, then the scene's first frame
    EXPECT_EQ(gk::SceneManager::GetActiveScene().name(), name);
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0) << name << Errors(log);
  }
}

// Enemy templates come with the enemies: once any is registered, every roster id has its own.
TEST_F(ContentTest, EveryRosterIdHasItsEnemyTemplateOnceEnemiesExist) {
  gk::GameSession session(Options());
  std::vector<std::string> missing;
  int present = 0;
  for (int id = 0; id < static_cast<int>(GameManager::nameMonster.size()); ++id) {
    const std::string path = GameManager::EnemyTemplatePath(id);
    if (gk::Templates::Exists(path)) ++present;
    else missing.push_back(path);
  }
  if (present > 0) EXPECT_TRUE(missing.empty()) << missing.size() << " enemy templates missing, first " << missing[0];
}

}  // namespace

// Each part of the game ships its own term file; a term two files define would silently show one
// of them, so every term is defined once across the shipped tables.
TEST(ShippedTerms, EveryTermIsDefinedInOneFileOnly) {
  gk::Localization::Clear();
  gk::LogCapture log;
  ASSERT_TRUE(gk::Localization::LoadTables(gk::AssetsDir() / "i18n"));
  std::string twice;
  for (const auto& line : log.Lines())
    if (line.text.find("defined again") != std::string::npos) twice += "\n  " + line.text;
  EXPECT_TRUE(twice.empty()) << twice;
  gk::Localization::Clear();
}
