/*
 * Class tables from the family folders are merged into name-keyed maps on first use, and
 * RegisterAll matches each hero table row against them: a builder row makes its own template, a
 * hero row goes to BuildHero. Projectile and effect rows follow, with effects dispatched through a
 * map from class name to a small builder function. What gets registered is a callback that keeps
 * its table alive and reads its row when the object is built. BuildPrice stands apart and searches
 * its own copy of the hero tables.
 */
#include "heroes/units/HeroUnits.h"

#include "battle/effects/BulletCrabColor.h"
#include "battle/effects/BulletPriestHitspread.h"
#include "battle/effects/BulletRotate.h"
#include "battle/effects/ChildFirstTrigger.h"
#include "battle/effects/EffectHitTargetController.h"
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/EffectLifetime.h"
#include "battle/effects/FirePillar.h"
#include "battle/effects/FreezeCanBreak.h"
#include "battle/effects/FrezzeHeroes.h"
#include "battle/effects/StormPriestForest.h"
#include "battle/widgets/BarHpController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/allies/AlliesKinds.h"
#include "heroes/archer/ArcherKinds.h"
#include "heroes/assassin/AssassinKinds.h"
#include "heroes/base/HeroesController.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/named/NamedKinds.h"
#include "heroes/priest/PriestKinds.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/soldier/SoldierKinds.h"
#include "heroes/witch/WitchKinds.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace hero_units {

namespace {

// The hero fields every row carries.
void ApplyHeroRow(HeroesController& h, const UnitRow& row) {
  // Goes first as the shared part. Nothing here depends on the hero's class; columns of one class
  // are left to its readRow, which BuildHero calls afterwards.
  ApplyUnitRow(h, row);
  h.priceSell = row.Int("priceSell");
  h.priceSellStart = row.Int("priceSellStart");
  h.isTaunt = row.Flag("isTaunt");
  h.isHaveArrow = row.Flag("isHaveArrow");
  h.isHaveAnimTired = row.Flag("isHaveAnimTired");
  h.critChance = row.Float("critChance");
  h.critDamage = row.Float("critDamage");
}

}  // namespace

// Both components take their look from the same name, so a skeleton needs a sprite known under
// that name too. Root owns the result; the caller only borrows the pointer.
gk::SkeletonAnimation* AddSkeleton(gk::GameObject& root, const std::string& data, const std::string& start, bool loop) {
  auto* sprite = root.AddComponent<gk::SpriteRenderer>();
  sprite->SetSprite(data);
  auto* sk = root.AddComponent<gk::SkeletonAnimation>();
  sk->skeletonDataName = data;
  sk->startingAnimation = start;
  sk->startingLoop = loop;
  return sk;
}

std::string TemplateName(const std::string& path) {
  auto slash = path.rfind('/');
  // Adding 1 skips the slash itself: in "a/b/c" the last slash is at 3, so the name starts at 4
  // and is "c". The npos test keeps a path without a slash whole.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

gk::SkeletonAnimation* AddUnitBody(gk::GameObject& root, const UnitRow& row, int tier) {
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  box->size = {row.Float("colliderW"), row.Float("colliderH")};
  box->offset = {0, row.Float("colliderY")};
  std::string skeleton = row.Text("skeleton");
  // The tier matters only in this fallback; with a skeleton named in the row it has no effect.
  // BuildHero passes the row's level as the tier.
  if (skeleton.empty()) skeleton = heroes_paths::HeroSkeleton(row.Int("typeClass"), row.Int("typeInClass"), tier);
  gk::SkeletonAnimation* sk = AddSkeleton(root, skeleton, "idle", true);
  BarHpController::AddTo(root, {0, row.Float("barY"), 0});
  return sk;
}

void AddShotBody(gk::GameObject& root, const UnitRow& row) {
  root.name = TemplateName(row.path);
  root.layer = 19;  // "Effect"
  auto* sprite = root.AddComponent<gk::SpriteRenderer>();
  sprite->SetSprite(row.Has("sprite") ? row.Text("sprite") : row.path);
  sprite->sortingLayerName = "Default";
  auto* col = root.AddComponent<gk::CircleCollider2D>();
  col->radius = row.Float("colliderRadius");
  col->isTrigger = true;
  auto* body = root.AddComponent<gk::Rigidbody2D>();
  // The default stands in only for a row without a mass, so a mass of 0 in the table reaches the
  // body unchanged.
  body->mass = row.Has("mass") ? row.Float("mass") : 1.0f;
}

const std::vector<std::string>& HeroTables() {
  // RegisterAll and BuildPrice both walk this list, so a table added here is registered and priced
  // alike. Its order decides which price wins when a path appears in two tables.
  static const std::vector<std::string> tables = {"units/heroes_soldiers", "units/heroes_archers", "units/heroes_witches",
                                                  "units/heroes_priests", "units/heroes_assassins", "units/heroes_named", "units/allies"};
  return tables;
}

// Holds addresses, not copies, so each family function must return a reference to a table that
// lasts as long as the program. A new family folder takes effect here once its table is added to
// the list.
const std::vector<const KindTable*>& KindTables() {
  static const std::vector<const KindTable*> tables = {&soldier_kinds::SoldierClasses(), &archer_kinds::ArcherClasses(),
                                                       &witch_kinds::WitchClasses(), &priest_kinds::PriestClasses(),
                                                       &allies_kinds::AlliesClasses(), &named_kinds::NamedClasses(),
                                                       &assassin_kinds::AssassinClasses()};
  return tables;
}

namespace {

// Every stage hero class by name.
const std::map<std::string, HeroClass, std::less<>>& ClassRows() {
  // Copies whole HeroClass entries, row reader included. When two families use one name, the one
  // earlier in KindTables stays and the later is dropped silently by emplace.
  static const std::map<std::string, HeroClass, std::less<>> classes = [] {
    std::map<std::string, HeroClass, std::less<>> all;
    for (const KindTable* table : KindTables())
      for (const HeroClass& c : table->heroes) all.emplace(c.name, c);
    return all;
  }();
  return classes;
}

// The rows that are no hero and build their own template.
const std::map<std::string, RowBuilder, std::less<>>& BuiltRows() {
  // Kept apart from ClassRows because these builders return no HeroesController to fill in; they
  // receive the bare root and the row.
  static const std::map<std::string, RowBuilder, std::less<>> builders = [] {
    std::map<std::string, RowBuilder, std::less<>> all;
    for (const KindTable* table : KindTables())
      for (const BuiltClass& c : table->builders) all.emplace(c.name, c.build);
    return all;
  }();
  return builders;
}

}  // namespace

// A narrower view of ClassRows with the factories alone. Code that also needs a class's row
// reader, as BuildHero does, must look in ClassRows instead.
const std::map<std::string, HeroFactory, std::less<>>& HeroClasses() {
  static const std::map<std::string, HeroFactory, std::less<>> classes = [] {
    std::map<std::string, HeroFactory, std::less<>> all;
    for (const auto& [name, c] : ClassRows()) all.emplace(name, c.make);
    return all;
  }();
  return classes;
}

void BuildHero(gk::GameObject& root, const UnitRow& row) {
  root.name = TemplateName(row.path);
  root.tag = "Heroes";
  // Templates start on "Default": the unit joins "Heroes" 0.25 s after it starts, so an aura cast
  // at start does not find its caster.
  root.layer = 0;
  std::string cls = row.Text("class");
  auto it = ClassRows().find(cls);
  // Reached before any component is added, so root then carries only its name, tag and layer. Rows
  // coming through RegisterAll have already passed the same lookup.
  if (it == ClassRows().end()) {
    gk::LogError(row.source + ": unknown hero class \"" + cls + "\"");
    return;
  }
  gk::SkeletonAnimation* sk = AddUnitBody(root, row, row.Int("level"));
  HeroesController* hero = it->second.make(root);
  ApplyHeroRow(*hero, row);
  hero->skeletonHero = sk;
  // Runs after the shared columns and skeletonHero are set, so a reader can use or replace them.
  // The test is needed because calling an empty std::function throws.
  if (it->second.readRow) it->second.readRow(*hero, row);
  // Comes last so that a reader's change to isHaveArrow still counts. With a barY of 0.9 the arrow
  // sits at 1.15, and it stays inactive until something turns it on.
  if (hero->isHaveArrow) {
    gk::GameObject* arrow = gk::GameObject::Create("Arrow", &root.transform());
    arrow->transform().localPosition = {0, row.Float("barY") + 0.25f, 0};
    arrow->AddComponent<gk::SpriteRenderer>()->SetSprite(heroes_paths::kArrowUp);
    arrow->SetActive(false);
    hero->arrow = arrow;
  }
}

// Shares its body and common flags with the other shot form through AddShotBody and
// ApplyShotFlags, so a column added to either affects both forms.
void BuildProjectile(gk::GameObject& root, const UnitRow& row) {
  AddShotBody(root, row);
  auto* b = root.AddComponent<BulletHeroes>();
  b->maxTarget = row.Int("maxTarget");
  b->isSomeTarget = row.Flag("isSomeTarget");
  b->isHammer = row.Flag("isHammer");
  b->isFire = row.Flag("isFire");
  b->isObsess = row.Flag("isObsess");
  ApplyShotFlags(*b, row);
}

namespace {

// What an effect row's class adds: `skeleton` (the skeleton column, else the path) and `loop`
// are the row's look.
struct EffectLook {
  // The two references make this a view for the length of one build call; a builder must not store
  // it. The skeleton name is a copy, since it may come from a temporary.
  gk::GameObject& root;
  const UnitRow& row;
  std::string skeleton;
  bool loop;
  gk::SkeletonAnimation* Add(const std::string& start) const { return AddSkeleton(root, skeleton, start, loop); }
  // Used by the Plain and HeroPikeShadow builders; the others name their clip outright and ignore
  // the startAnim column.
  std::string StartAnim() const { return row.Has("startAnim") ? row.Text("startAnim") : "idle"; }
};
using EffectBuilder = void (*)(const EffectLook&);

// The lambdas capture nothing, which is what lets them convert to plain function pointers. A new
// effect class needs one entry here, and BuildEffect does the naming, layer and lifetime for it.
const std::map<std::string, EffectBuilder, std::less<>>& EffectClasses() {
  static const std::map<std::string, EffectBuilder, std::less<>> classes = {
      {"Plain", [](const EffectLook& e) { e.Add(e.StartAnim()); }},
      {"EffectHitTargetController",
       [](const EffectLook& e) {
         e.Add("idle");
         e.root.AddComponent<EffectHitTargetController>()->isFire = e.row.Flag("isFire");
       }},
      {"EffectHitTargetHaveEvent",
       [](const EffectLook& e) {
         // Here the component is added before the skeleton. In the one-line entries below the
         // order is reversed, because C++17 evaluates the right side of an assignment first.
         auto* c = e.root.AddComponent<EffectHitTargetHaveEvent>();
         c->skeletonEffect = e.Add("idle");
         c->isAdsorb = e.row.Flag("isAdsorb");
       }},
      {"ChildFirstTrigger", [](const EffectLook& e) { e.root.AddComponent<ChildFirstTrigger>()->skeletonChild = e.Add("attack"); }},
      {"StormPriestForest", [](const EffectLook& e) { e.root.AddComponent<StormPriestForest>()->skeletonEffect = e.Add("idle"); }},
      {"FirePillar", [](const EffectLook& e) { e.root.AddComponent<FirePillar>()->skeletonEffect = e.Add("born"); }},
      {"BulletRotate",
       [](const EffectLook& e) {
         e.Add("idle");
         auto* r = e.root.AddComponent<BulletRotate>();
         r->type = e.row.Int("type");
         r->eff = e.row.Text("eff");
       }},
      {"BulletCrabColor",
       [](const EffectLook& e) {
         e.Add("idle");
         e.root.tag = "Untagged";
         // This collider is the builder's own work: BuildEffect adds none, so an effect without
         // such a step has no collider from here.
         auto* col = e.root.AddComponent<gk::CircleCollider2D>();
         col->radius = 0.3f;
         col->isTrigger = true;
         e.root.AddComponent<BulletCrabColor>()->type = e.row.Int("type");
       }},
      {"BulletPriestHitspread",
       [](const EffectLook& e) {
         // Draws e.skeleton as a still sprite and gives the component that renderer, so the clip
         // and loop settings play no part.
         auto* sr = e.root.AddComponent<gk::SpriteRenderer>();
         sr->SetSprite(e.skeleton);
         e.root.AddComponent<BulletPriestHitspread>()->graphic = sr;
       }},
      {"HeroPikeShadow", [](const EffectLook& e) { e.root.AddComponent<HeroPikeShadow>()->skeleton = e.Add(e.StartAnim()); }},
      {"FreezeCanBreak",
       [](const EffectLook& e) {
         e.Add("idle");
         e.root.AddComponent<FreezeCanBreak>();
       }},
      // The hit-ice is an enemy-side target the other heroes find on "Enemy".
      {"FrezzeHeroes",
       [](const EffectLook& e) {
         e.root.tag = "Enemy";
         // Replaces the effect layer that BuildEffect sets before calling the builder; set the
         // other way round, the ice would end up on layer 19.
         e.root.layer = 8;
         e.Add("idle");
         auto* box = e.root.AddComponent<gk::BoxCollider2D>();
         box->size = {0.5f, 0.6f};
         box->offset = {0, 0.3f};
         // The box spans heights 0 to 0.6 (centre 0.3, half height 0.3), which leaves the bar 0.2
         // clear of it.
         BarHpController::AddTo(e.root, {0, 0.8f, 0}, 0.5f);
         e.root.AddComponent<FrezzeHeroes>();
       }},
  };
  return classes;
}

}  // namespace

bool BuildEffect(gk::GameObject& root, const UnitRow& row) {
  root.name = TemplateName(row.path);
  root.layer = 19;  // "Effect"
  std::string cls = row.Text("class");
  auto it = EffectClasses().find(cls);
  // Returns before the lifetime step, leaving root with just a name and a layer.
  if (it == EffectClasses().end()) {
    gk::LogError(row.source + ": unknown effect class \"" + cls + "\"");
    return false;
  }
  // The look is a temporary that lasts until the builder returns. Its values follow the member
  // order of EffectLook, so reordering those members means reordering these too.
  it->second(EffectLook{root, row, row.Has("skeleton") ? row.Text("skeleton") : row.path, row.Flag("loop")});
  float lifetime = row.Float("lifetime");
  bool endOnClip = row.Flag("endOnClip");
  // A lifetime of 0 with endOnClip set still adds the component; only when neither asks for an end
  // is it left off.
  if (lifetime > 0 || endOnClip) {
    auto* life = root.AddComponent<EffectLifetime>();
    life->lifetime = lifetime;
    life->endOnClipEnd = endOnClip;
  }
  return true;
}

// Judges by the class name alone, so a projectile row passes as well, and so does an effect row of
// unknown class.
bool Poolable(const UnitRow& row) { return row.Text("class") != "FrezzeHeroes"; }

int BuildPrice(const std::string& templatePath) {
  // A second load, independent of RegisterAll, so prices can be asked for before anything is
  // registered. It happens once, on the first call.
  static const std::vector<UnitTable> tables = [] {
    std::vector<UnitTable> out;
    for (const std::string& name : HeroTables()) out.push_back(UnitTable::Load(name));
    return out;
  }();
  // Find may give null, hence the test ahead of the price. A match without a positive price is
  // passed over and the remaining tables are still searched.
  for (const UnitTable& t : tables)
    if (const UnitRow* row = t.Find(templatePath); row != nullptr && row->Int("priceBuild") > 0) return row->Int("priceBuild");
  gk::LogError("No build price for \"" + templatePath + "\"");
  // A negative result means no price was found, so it must not be charged as an amount.
  return -1;
}

std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  for (const std::string& name : HeroTables()) {
    // Each callback holds a share of this table, and r points into its rows. The rows must
    // therefore stay unchanged after registration, or the pointers would dangle.
    auto table = std::make_shared<UnitTable>(UnitTable::Load(name));
    for (const UnitRow& row : table->rows) {
      std::string cls = row.Text("class");
      const UnitRow* r = &row;
      // Builders take precedence: a name present in both maps is never treated as a hero.
      if (auto own = BuiltRows().find(cls); own != BuiltRows().end()) {
        RowBuilder build = own->second;
        gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
        paths.push_back(row.path);
        continue;
      }
      // Uses the same map as BuildHero, so a class accepted here is sure to be found when the
      // template is built.
      if (ClassRows().find(cls) == ClassRows().end()) {
        gk::LogError(row.source + ": class \"" + cls + "\" is not built; template left out");
        continue;
      }
      gk::Templates::Register(row.path, [table, r](gk::GameObject& root) { BuildHero(root, *r); });
      paths.push_back(row.path);
    }
  }
  // The callback copies table, row pointer and builder, so it does not depend on this lambda or on
  // the loop variables once registered.
  auto add = [&paths](const std::shared_ptr<UnitTable>& table, void (*build)(gk::GameObject&, const UnitRow&)) {
    for (const UnitRow& row : table->rows) {
      const UnitRow* r = &row;
      // Register stands first in the chain and so runs even while pooling is switched off. Only a
      // row it accepts can be marked as pooled, but the path is listed whatever it returns.
      if (gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); }) &&
          kPoolShotsAndEffects && Poolable(row))
        gk::Templates::SetPooled(row.path);
      paths.push_back(row.path);
    }
  };
  // Moving the table into the shared pointer comes before add takes row addresses, so they stay
  // good. BuildEffect returns bool, hence the wrapping lambda; an unknown effect class shows up
  // when its template is built, not during registration.
  for (auto& t : UnitTable::LoadAll("units", kProjectileStem)) add(std::make_shared<UnitTable>(std::move(t)), BuildProjectile);
  for (auto& t : UnitTable::LoadAll("units", kEffectStem))
    add(std::make_shared<UnitTable>(std::move(t)), [](gk::GameObject& root, const UnitRow& row) { BuildEffect(root, row); });
  return paths;
}

}  // namespace hero_units
