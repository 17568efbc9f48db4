/*
 * Maps the class names of enemy rows to functions that put the matching component on a game
 * object, and holds the table of which child a class and type leaves behind. The shedders' makers
 * copy the child's name from ShedChild at creation, so a dying shedder needs no lookup.
 * ValidateShedChains walks the same table over the rows, so a new shedding class needs an entry in
 * both LandClasses and ShedChild.
 */
#include "enemies/land/LandKinds.h"

#include <set>

#include "enemies/PlainMelee.h"
#include "enemies/land/Fighters.h"
#include "enemies/land/LandPaths.h"
#include "enemies/land/TimedSkills.h"

namespace land_kinds {

using enemy_units::Make;

namespace {

// The shedders' child follows from their row's class and type, the table the validator reads.
void SetShedding(Shedder& e, const UnitRow& row) {
  // The child depends on the row's class name, not on the C++ type, since many names share
  // Shedder: with type 0 a "Gang" gets no child, a "GuardMan" gets the wolf.
  e.type = row.Int("type");
  e.itemDrop = row.Text("itemDrop");
  e.child = ShedChild(row.Text("class"), e.type);
}

// T must be Shedder or derive from it, because SetShedding fills Shedder's fields.
template <class T>
EnemiesController* MakeShedder(gk::GameObject& go, const UnitRow& row) {
  T* e = go.AddComponent<T>();
  SetShedding(*e, row);
  return e;
}

template <bool kFreezes>
EnemiesController* MakeMachine(gk::GameObject& go, const UnitRow& row) {
  auto* e = go.AddComponent<SkillMachine>();
  SetShedding(*e, row);
  e->freezes = kFreezes;
  return e;
}

// Dasher keeps the address of its rule, so kRule must point at an object that lives as long as the
// program, as the inline constexpr rules do.
template <const DashRule* kRule>
EnemiesController* MakeDasher(gk::GameObject& go, const UnitRow&) {
  auto* e = go.AddComponent<Dasher>();
  e->SetRule(*kRule);
  return e;
}

}  // namespace

const enemy_units::EnemyClassMap& LandClasses() {
  // Built on the first call and shared afterwards, so it does not depend on the order in which
  // other files' statics are set up.
  static const enemy_units::EnemyClassMap classes = {
      {"SkeletonRogue", Make<PlainMelee>()},
      {"SkeletonPrisoner", Make<PlainMelee>()},
      {"Dog", Make<PlainMelee>()},
      {"Operator", Make<PlainMelee>()},
      {"CutPurse", Make<PlainMelee>()},
      {"Wolf", Make<PlainMelee>()},
      {"BloodWolf", Make<PlainMelee>()},
      {"SkeletonSword", MakeShedder<Shedder>},
      {"Cateran", MakeShedder<Shedder>},
      {"Gang", MakeShedder<Shedder>},
      {"WoodMachine", MakeShedder<Shedder>},
      {"ShakeMachine", MakeShedder<Shedder>},
      {"GuardMan", MakeShedder<Shedder>},
      {"Centurion", MakeShedder<Shedder>},
      {"GuardFete", MakeShedder<Shedder>},
      {"Officer", MakeShedder<Shedder>},
      {"Exploder", MakeShedder<Exploder>},
      {"FireMachine", MakeMachine<false>},
      {"IceMachine", MakeMachine<true>},
      {"SkeletonArcher", Make<SkeletonArcher>()},
      {"SkeletonPriest", MakeDasher<&kPriestDash>},
      {"TreasureGlobin", Make<TreasureGlobin>()},
      {"Joker", Make<Joker>()},
      {"Repairer", Make<Repairer>()},
      {"Apprentice", MakeDasher<&kApprenticeDash>},
      {"BarrowBomb", Make<BarrowBomb>()},
      {"BlinkMage", MakeDasher<&kBlinkMageDash>},
      {"ShadowWolf", Make<ShadowWolf>()},
      {"TrapSkeletonKing", Make<TrapSkeletonKing>()},
      {"WizardWolf", Make<WizardWolf>()},
      {"SkeletonKnight", Make<SkeletonKnight>()},
      {"Psyker", Make<Psyker>()},
      {"SkeletonKing", Make<SkeletonKing>()},
      {"Marquis", Make<Marquis>()},
      {"WolfMarquis", Make<RandomStriker>()},
      {"GangBoss", enemy_units::MakeTyped<GangBoss>()},
      {"SlashWolf", Make<SlashWolf>()},
      {"SlimeKingYellow", Make<SlimeKingYellow>()},
      {"SlimeYellow", Make<SlimeYellow>()},
  };
  return classes;
}

// Class names and roster names are separate even where the text is equal: ("Cateran", 1) gives the
// roster name "Cateran", and that chain ends only if the row of that name has another type. A
// class not listed gives an empty string, which readers take as no child.
std::string ShedChild(std::string_view cls, int type) {
  if (cls == "SkeletonSword") return type == 1 ? LandPaths::kSkeletonSword : type == 2 ? LandPaths::kSkeletonSwordA : "";
  if (cls == "Exploder") return type == 1 ? LandPaths::kExploder : "";
  if (cls == "Cateran") return type == 1 ? LandPaths::kCateran : "";
  if (cls == "Gang") return type == 1 ? LandPaths::kGang : "";
  if (cls == "WoodMachine" || cls == "ShakeMachine" || cls == "FireMachine" || cls == "IceMachine")
    return LandPaths::kOperator;
  if (cls == "GuardMan" || cls == "Centurion" || cls == "GuardFete") return LandPaths::kWolf;
  if (cls == "Officer") return type == 1 ? LandPaths::kOfficer : LandPaths::kWolf;
  // Marquis and GangBoss name their child in their own code, so this line and the next must be
  // kept in step with it by hand.
  if (cls == "Marquis") return LandPaths::kWolfMarquis;
  if (cls == "GangBoss") return type == 0 ? LandPaths::kGangDark : "";
  return "";
}

// Every row is taken as a start, so one fault can give several messages: if A sheds B and B sheds
// A, the result holds "A -> B -> A" and "B -> A -> B".
std::vector<std::string> ValidateShedChains(const std::vector<const UnitRow*>& rows) {
  std::vector<std::string> errors;
  auto find = [&rows](const std::string& name) -> const UnitRow* {
    for (const UnitRow* r : rows)
      if (r->path == name) return r;
    return nullptr;
  };
  for (const UnitRow* start : rows) {
    std::vector<std::string> chain = {start->path};
    std::set<std::string> seen = {start->path};
    const UnitRow* at = start;
    while (true) {
      std::string child = ShedChild(at->Text("class"), at->Int("type"));
      if (child.empty()) break;
      chain.push_back(child);
      std::string text;
      for (const std::string& c : chain) text += (text.empty() ? "" : " -> ") + c;
      // The child joins the chain before this test, so the message ends with the repeated name.
      // Each round either adds a new name or leaves the loop, so a cycle cannot run forever.
      if (!seen.insert(child).second) {
        errors.push_back("shed chain comes back: " + text);
        break;
      }
      at = find(child);
      if (at == nullptr) {
        errors.push_back("shed chain reaches a template without a row: " + text);
        break;
      }
    }
  }
  return errors;
}

}  // namespace land_kinds
