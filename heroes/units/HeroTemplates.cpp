/*
 * RegisterAll walks the hero tables, then the projectile and effect tables, and registers under
 * each accepted path a callback that assembles an object from its row. A hero table row's class
 * column chooses between an ally component builder and BuildHero, which adds the body, then the
 * hero component, then fills in the columns. Class lookups go through collections filled on first
 * use and only read afterwards. BuildPrice works apart from the templates, on its own loaded copy
 * of the hero tables.
 */
#include "heroes/units/HeroTemplates.h"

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
#include "heroes/allies/Allies.h"
#include "heroes/allies/AlliesContent.h"
#include "heroes/archer/ArcherClasses.h"
#include "heroes/archer/ArcherShot.h"
#include "heroes/assassin/AssassinClasses.h"
#include "heroes/base/HeroesController.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/named/NamedClasses.h"
#include "heroes/priest/Priest.h"
#include "heroes/priest/PriestClasses.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/soldier/SoldierClasses.h"
#include "heroes/witch/Witch.h"
#include "heroes/witch/WitchClasses.h"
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
  // ApplyUnitRow covers the fields both unit forms share. BuildHero later reads isHaveArrow to
  // decide on the arrow child, so this function must run before that check.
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

// One name serves as both sprite and skeleton data. The returned pointer is the component just
// added to root, which callers wire into fields such as skeletonHero or skeletonEffect.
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
  // "Heroes/Heroes0_4_1" becomes "Heroes0_4_1". A path without a slash comes back whole, and one
  // that ends in a slash gives an empty name.
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

gk::SkeletonAnimation* AddUnitBody(gk::GameObject& root, const UnitRow& row, int tier) {
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  box->size = {row.Float("colliderW"), row.Float("colliderH")};
  box->offset = {0, row.Float("colliderY")};
  std::string skeleton = row.Text("skeleton");
  // The fallback name is worked out from the class, the place in the class and the tier, so a row
  // needs the column only when its look differs from its family's.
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
  // A row that has no mass gets 1; a stated 0 is used as it is.
  body->mass = row.Has("mass") ? row.Float("mass") : 1.0f;
}

const std::vector<std::string>& HeroTables() {
  // Order matters to BuildPrice, which takes the first positive price it meets in this sequence.
  static const std::vector<std::string> tables = {"units/heroes_soldiers", "units/heroes_archers", "units/heroes_witches",
                                                  "units/heroes_priests", "units/heroes_assassins", "units/heroes_named", "units/allies"};
  return tables;
}

namespace {

// The classes of the family folders that list their own.
const std::vector<HeroClass>& FamilyClasses() {
  // Filled once and never changed afterwards, which lets RowReaderOf hand out pointers into it
  // that stay valid.
  static const std::vector<HeroClass> classes = [] {
    std::vector<HeroClass> out;
    for (auto* family : {&witch_family::Classes, &priest_family::Classes})
      for (HeroClass& c : family()) out.push_back(std::move(c));
    return out;
  }();
  return classes;
}

// A class listed without a reader gives nullptr just as an unlisted one does, so the caller must
// test the result before calling through it.
const HeroRowReader* RowReaderOf(std::string_view cls) {
  for (const HeroClass& c : FamilyClasses())
    if (c.name == cls && c.readRow) return &c.readRow;
  return nullptr;
}

}  // namespace

const std::map<std::string, HeroFactory, std::less<>>& HeroClasses() {
  static const std::map<std::string, HeroFactory, std::less<>> classes = [] {
    std::map<std::string, HeroFactory, std::less<>> all = {
        {"Witch", MakeHero<Witch>()},
        {"Priest", MakeHero<Priest>()},
        {"SupportHunter1", MakeHero<SupportHunter1>()},
        {"SupportHunter2", MakeHero<SupportHunter2>()},
        {"HeroesBlackSailor", MakeHero<HeroesBlackSailor>()},
        {"HeroesRepairSailor", MakeHero<HeroesRepairSailor>()},
    };
    // emplace leaves an existing key alone: a name in the list above wins over a family's entry,
    // and an earlier family wins over a later one, without any message.
    for (const auto* family : {&soldier_classes::All(), &archer_classes::All(), &assassin_classes::All(),
                               &named_classes::All()})
      for (const auto& [name, make] : *family) all.emplace(name, make);
    for (const HeroClass& c : FamilyClasses()) all.emplace(c.name, c.make);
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
  auto it = HeroClasses().find(cls);
  // An unknown class leaves root with its name, tag and layer but no body or component.
  // RegisterAll keeps such rows from being registered, so this covers direct calls.
  if (it == HeroClasses().end()) {
    gk::LogError(row.source + ": unknown hero class \"" + cls + "\"");
    return;
  }
  gk::SkeletonAnimation* sk = AddUnitBody(root, row, row.Int("level"));
  HeroesController* hero = it->second(root);
  // The shared columns go first so that the class-specific steps below can replace a value set
  // here. Those steps take any hero, so they run whatever the class is; the fireArrow one acts
  // only on an ArcherShot.
  ApplyHeroRow(*hero, row);
  hero->skeletonHero = sk;
  assassin_classes::ApplyRow(*hero, row);
  named_classes::ApplyRow(*hero, row);
  if (auto* shooter = dynamic_cast<ArcherShot*>(hero)) shooter->fireArrow = row.Text("fireArrow");
  allies::ApplyAllyRow(*hero, row);
  if (const HeroRowReader* read = RowReaderOf(cls)) (*read)(*hero, row);
  // Tested after the row steps, when isHaveArrow has its final value. The arrow hangs 0.25 above
  // the HP bar, so a barY of 1.0 puts it at 1.25, and it starts hidden.
  if (hero->isHaveArrow) {
    gk::GameObject* arrow = gk::GameObject::Create("Arrow", &root.transform());
    arrow->transform().localPosition = {0, row.Float("barY") + 0.25f, 0};
    arrow->AddComponent<gk::SpriteRenderer>()->SetSprite(heroes_paths::kArrowUp);
    arrow->SetActive(false);
    hero->arrow = arrow;
  }
}

// AddShotBody supplies the sprite, trigger and physics body; the columns read here are those that
// ApplyShotFlags does not cover.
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

// Name and layer are set before the class is examined, so a branch can replace the layer, as
// FrezzeHeroes does. The lifetime step at the end is common to the known classes.
bool BuildEffect(gk::GameObject& root, const UnitRow& row) {
  root.name = TemplateName(row.path);
  root.layer = 19;  // "Effect"
  std::string cls = row.Text("class");
  std::string skeleton = row.Has("skeleton") ? row.Text("skeleton") : row.path;
  bool looping = row.Flag("loop");
  // Captures the locals by reference, so it is usable only within this call. Skeleton name and
  // looping are fixed for the row; a branch chooses just the starting clip.
  auto addSkeleton = [&](const char* start) { return AddSkeleton(root, skeleton, start, looping); };
  if (cls == "Plain") {
    // The c_str pointer may come from a temporary string, which lives until the end of the full
    // expression. addSkeleton copies the text before then; keeping the pointer in a variable first
    // could leave it dangling.
    addSkeleton(row.Has("startAnim") ? row.Text("startAnim").c_str() : "idle");
  } else if (cls == "EffectHitTargetController") {
    addSkeleton("idle");
    root.AddComponent<EffectHitTargetController>()->isFire = row.Flag("isFire");
  } else if (cls == "EffectHitTargetHaveEvent") {
    auto* e = root.AddComponent<EffectHitTargetHaveEvent>();
    e->skeletonEffect = addSkeleton("idle");
    e->isAdsorb = row.Flag("isAdsorb");
  } else if (cls == "ChildFirstTrigger") {
    // The right side of an assignment is evaluated first since C++17, so the skeleton is already
    // on root when ChildFirstTrigger is added. The StormPriestForest, FirePillar and
    // HeroPikeShadow branches work the same way, while EffectHitTargetHaveEvent adds its component
    // before the skeleton.
    root.AddComponent<ChildFirstTrigger>()->skeletonChild = addSkeleton("attack");
  } else if (cls == "StormPriestForest") {
    root.AddComponent<StormPriestForest>()->skeletonEffect = addSkeleton("idle");
  } else if (cls == "FirePillar") {
    root.AddComponent<FirePillar>()->skeletonEffect = addSkeleton("born");
  } else if (cls == "BulletRotate") {
    addSkeleton("idle");
    auto* r = root.AddComponent<BulletRotate>();
    r->type = row.Int("type");
    r->eff = row.Text("eff");
  } else if (cls == "BulletCrabColor") {
    addSkeleton("idle");
    root.tag = "Untagged";
    auto* col = root.AddComponent<gk::CircleCollider2D>();
    // The radius is fixed here, unlike that of a shot from AddShotBody, which comes from the
    // colliderRadius column.
    col->radius = 0.3f;
    col->isTrigger = true;
    root.AddComponent<BulletCrabColor>()->type = row.Int("type");
  } else if (cls == "BulletPriestHitspread") {
    // No skeleton component is added for this class: the name picked for the skeleton is shown as
    // a plain sprite instead.
    auto* sr = root.AddComponent<gk::SpriteRenderer>();
    sr->SetSprite(skeleton);
    root.AddComponent<BulletPriestHitspread>()->graphic = sr;
  } else if (cls == "HeroPikeShadow") {
    root.AddComponent<HeroPikeShadow>()->skeleton = addSkeleton(row.Has("startAnim") ? row.Text("startAnim").c_str() : "idle");
  } else if (cls == "FreezeCanBreak") {
    addSkeleton("idle");
    root.AddComponent<FreezeCanBreak>();
  } else if (cls == "FrezzeHeroes") {
    // The hit-ice is an enemy-side target the other heroes find on "Enemy".
    root.tag = "Enemy";
    // Overrides the effect layer set at the top.
    root.layer = 8;
    addSkeleton("idle");
    auto* box = root.AddComponent<gk::BoxCollider2D>();
    box->size = {0.5f, 0.6f};
    box->offset = {0, 0.3f};
    // The box is 0.6 high and centred at 0.3, so it reaches from 0 to 0.6, and the bar sits 0.2
    // above its top.
    BarHpController::AddTo(root, {0, 0.8f, 0}, 0.5f);
    root.AddComponent<FrezzeHeroes>();
  } else {
    gk::LogError(row.source + ": unknown effect class \"" + cls + "\"");
    return false;
  }
  float lifetime = row.Float("lifetime");
  bool endOnClip = row.Flag("endOnClip");
  // Either condition alone is enough. With no positive lifetime and no endOnClip the effect gets
  // no EffectLifetime, and nothing here sets an end for it.
  if (lifetime > 0 || endOnClip) {
    auto* life = root.AddComponent<EffectLifetime>();
    life->lifetime = lifetime;
    life->endOnClipEnd = endOnClip;
  }
  return true;
}

int BuildPrice(const std::string& templatePath) {
  // Loaded on the first price request and kept, separately from the tables RegisterAll holds, so a
  // table file changed later does not alter the prices.
  static const std::vector<UnitTable> tables = [] {
    std::vector<UnitTable> out;
    for (const std::string& name : HeroTables()) out.push_back(UnitTable::Load(name));
    return out;
  }();
  // A row priced 0 or less does not end the search; a later table with the same path can still
  // supply the price.
  for (const UnitTable& t : tables)
    if (const UnitRow* row = t.Find(templatePath); row != nullptr && row->Int("priceBuild") > 0) return row->Int("priceBuild");
  gk::LogError("No build price for \"" + templatePath + "\"");
  // Callers must test for -1 before using the result as a cost.
  return -1;
}

std::vector<std::string> RegisterAll() {
  std::vector<std::string> paths;
  for (const std::string& name : HeroTables()) {
    // The callbacks below share ownership of the table. That keeps the row pointer r valid after
    // this function returns, as long as nobody adds or removes rows.
    auto table = std::make_shared<UnitTable>(UnitTable::Load(name));
    for (const UnitRow& row : table->rows) {
      std::string cls = row.Text("class");
      const UnitRow* r = &row;
      // Ally builders are tried first, so a class name found in both places is built by the ally
      // builder and never reaches BuildHero.
      if (auto own = allies::ComponentClasses().find(cls); own != allies::ComponentClasses().end()) {
        allies::RowBuilder build = own->second;
        gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
        paths.push_back(row.path);
        continue;
      }
      // Checking now reports a bad class once at registration, and keeps its path out of the
      // returned list.
      if (HeroClasses().find(cls) == HeroClasses().end()) {
        gk::LogError(row.source + ": class \"" + cls + "\" is not built; template left out");
        continue;
      }
      gk::Templates::Register(row.path, [table, r](gk::GameObject& root) { BuildHero(root, *r); });
      paths.push_back(row.path);
    }
  }
  // Takes a plain function pointer, so the builder can be copied into each callback without owning
  // anything.
  auto add = [&paths](const std::shared_ptr<UnitTable>& table, void (*build)(gk::GameObject&, const UnitRow&)) {
    for (const UnitRow& row : table->rows) {
      const UnitRow* r = &row;
      gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
      paths.push_back(row.path);
    }
  };
  // The loaded table is moved into shared ownership before its rows are visited, so the row
  // pointers refer to its final place. The effect lambda drops BuildEffect's bool to fit the void
  // signature; an effect's class is looked up only when the template is built.
  for (auto& t : UnitTable::LoadAll("units", kProjectileStem)) add(std::make_shared<UnitTable>(std::move(t)), BuildProjectile);
  for (auto& t : UnitTable::LoadAll("units", kEffectStem))
    add(std::make_shared<UnitTable>(std::move(t)), [](gk::GameObject& root, const UnitRow& row) { BuildEffect(root, row); });
  return paths;
}

}  // namespace hero_units
