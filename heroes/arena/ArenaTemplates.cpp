#include "heroes/arena/ArenaTemplates.h"

#include <memory>

#include "battle/widgets/BarHpController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/arena/PlainArena.h"
#include "heroes/units/HeroTemplates.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

namespace arena_units {

namespace {

template <class T>
FighterFactory Make() {
  return [](gk::GameObject& go) -> HeroesArena* { return go.AddComponent<T>(); };
}

std::string LastSegment(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ApplyFighterRow(HeroesArena& f, const UnitRow& row) {
  f.typeBuild = row.Int("typeBuild");
  f.typeClass = row.Int("typeClass");
  f.typeInClass = row.Int("typeInClass");
  f.level = row.Int("level");
  f.typeWeapon = row.Int("typeWeapon");
  f.timeAtk = row.Float("timeAtk");
  f.isBuff = row.Flag("isBuff");
  f.isHealing = row.Flag("isHealing");
  f.isNotHaveWalk = row.Flag("isNotHaveWalk");
  f.reduceDmg = row.Float("reduceDmg");
  f.effAttack = row.Text("effAttack");
  f.EffHit = row.Text("EffHit");
  f.EffHp = row.Text("EffHp");
}

}  // namespace

std::string FighterTemplate(int typeClass, int typeInClass) {
  return "HeroesArena/HeroesArena" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) + "_2";
}

std::string FighterTemplate(int arenaHeroId) {
  const auto& families = GameManager::typeArenaFollowId;
  const auto& kinds = GameManager::typeInClassArenaFollowId;
  if (arenaHeroId < 0 || static_cast<size_t>(arenaHeroId) >= families.size() || static_cast<size_t>(arenaHeroId) >= kinds.size())
    return {};
  return FighterTemplate(families[static_cast<size_t>(arenaHeroId)], kinds[static_cast<size_t>(arenaHeroId)]);
}

const std::map<std::string, FighterFactory, std::less<>>& FighterClasses() {
  static const std::map<std::string, FighterFactory, std::less<>> classes = {
      {"PlainArena", Make<PlainArena>()},
  };
  return classes;
}

void BuildFighter(gk::GameObject& root, const UnitRow& row) {
  root.name = LastSegment(row.path);
  // On "Default" until SetLayer puts it on its side's layer 0.25 s after start-up.
  root.tag = "Untagged";
  root.layer = 0;
  auto it = FighterClasses().find(row.Text("class"));
  if (it == FighterClasses().end()) {
    gk::LogError(row.source + ": unknown arena fighter class \"" + row.Text("class") + "\"");
    return;
  }
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  box->size = {row.Float("colliderW"), row.Float("colliderH")};
  box->offset = {0, row.Float("colliderY")};
  std::string skeleton = row.Text("skeleton");
  if (skeleton.empty()) skeleton = heroes_paths::HeroSkeleton(row.Int("typeClass"), row.Int("typeInClass"), 2);
  gk::SkeletonAnimation* sk = hero_units::AddSkeleton(root, skeleton, "idle", true);
  BarHpController::AddTo(root, {0, row.Float("barY"), 0});
  HeroesArena* fighter = it->second(root);
  ApplyFighterRow(*fighter, row);
  fighter->skeletonHero = sk;
}

void BuildShot(gk::GameObject& root, const UnitRow& row) {
  root.name = LastSegment(row.path);
  root.layer = 19;  // "Effect"
  auto* sprite = root.AddComponent<gk::SpriteRenderer>();
  sprite->SetSprite(row.Has("sprite") ? row.Text("sprite") : row.path);
  auto* col = root.AddComponent<gk::CircleCollider2D>();
  col->radius = row.Float("colliderRadius");
  col->isTrigger = true;
  root.AddComponent<gk::Rigidbody2D>()->mass = row.Has("mass") ? row.Float("mass") : 1.0f;
  auto* b = root.AddComponent<BulletHeroesArena>();
  b->isExplode = row.Flag("isExplode");
  b->isSlowIce = row.Flag("isSlowIce");
  b->isPoison = row.Flag("isPoison");
  b->isIgnoreArmor = row.Flag("isIgnoreArmor");
  b->isSpawnChildFirstTrigger = row.Flag("isSpawnChildFirstTrigger");
  b->isHorse = row.Flag("isHorse");
  b->isDestroy = row.Flag("isDestroy");
  b->child = row.Text("child");
}

std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  auto add = [&paths](UnitTable loaded, std::function<void(gk::GameObject&, const UnitRow&)> build) {
    auto table = std::make_shared<UnitTable>(std::move(loaded));
    for (const UnitRow& row : table->rows) {
      const UnitRow* r = &row;
      gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
      paths.push_back(row.path);
    }
  };
  add(UnitTable::Load(kFighterTable), BuildFighter);
  for (auto& t : UnitTable::LoadAll("units", kShotStem)) add(std::move(t), BuildShot);
  for (auto& t : UnitTable::LoadAll("units", kEffectStem))
    add(std::move(t), [](gk::GameObject& root, const UnitRow& row) { hero_units::BuildEffect(root, row); });
  return paths;
}

}  // namespace arena_units
