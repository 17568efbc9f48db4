#include "enemies/land/LandKinds.h"

#include <set>

#include "enemies/land/Fighters.h"
#include "enemies/land/LandPaths.h"
#include "enemies/land/TimedSkills.h"

namespace land_kinds {

namespace {

template <class T>
enemy_units::EnemyFactory Make() {
  return [](gk::GameObject& go, const UnitRow&) -> EnemiesController* { return go.AddComponent<T>(); };
}

// The kinds whose template gives them a type (and a dropped piece).
template <class T>
enemy_units::EnemyFactory MakeTyped() {
  return [](gk::GameObject& go, const UnitRow& row) -> EnemiesController* {
    T* e = go.AddComponent<T>();
    e->type = row.Int("type");
    if constexpr (requires { e->itemDrop; }) e->itemDrop = row.Text("itemDrop");
    return e;
  };
}

}  // namespace

const enemy_units::EnemyClassMap& LandClasses() {
  static const enemy_units::EnemyClassMap classes = {
      {"SkeletonSword", MakeTyped<SkeletonSword>()},
      {"SkeletonArcher", Make<SkeletonArcher>()},
      {"SkeletonRogue", Make<SkeletonRogue>()},
      {"SkeletonPrisoner", Make<SkeletonPrisoner>()},
      {"SkeletonPriest", Make<SkeletonPriest>()},
      {"Dog", Make<Dog>()},
      {"TreasureGlobin", Make<TreasureGlobin>()},
      {"Joker", Make<Joker>()},
      {"Operator", Make<Operator>()},
      {"Repairer", Make<Repairer>()},
      {"CutPurse", Make<CutPurse>()},
      {"Exploder", MakeTyped<Exploder>()},
      {"Apprentice", Make<Apprentice>()},
      {"Cateran", MakeTyped<Cateran>()},
      {"BarrowBomb", Make<BarrowBomb>()},
      {"BlinkMage", Make<BlinkMage>()},
      {"Gang", MakeTyped<Gang>()},
      {"WoodMachine", Make<WoodMachine>()},
      {"ShakeMachine", Make<ShakeMachine>()},
      {"GuardMan", Make<GuardMan>()},
      {"Centurion", Make<Centurion>()},
      {"GuardFete", Make<GuardFete>()},
      {"Officer", MakeTyped<Officer>()},
      {"Wolf", Make<Wolf>()},
      {"ShadowWolf", Make<ShadowWolf>()},
      {"BloodWolf", Make<BloodWolf>()},
      {"TrapSkeletonKing", Make<TrapSkeletonKing>()},
      {"FireMachine", Make<FireMachine>()},
      {"IceMachine", Make<IceMachine>()},
      {"WizardWolf", Make<WizardWolf>()},
      {"SkeletonKnight", Make<SkeletonKnight>()},
      {"Psyker", Make<Psyker>()},
      {"SkeletonKing", Make<SkeletonKing>()},
      {"Marquis", Make<Marquis>()},
      {"WolfMarquis", Make<WolfMarquis>()},
      {"GangBoss", MakeTyped<GangBoss>()},
      {"SlashWolf", Make<SlashWolf>()},
      {"SlimeKingYellow", Make<SlimeKingYellow>()},
      {"SlimeYellow", Make<SlimeYellow>()},
  };
  return classes;
}

std::string ShedChild(std::string_view cls, int type) {
  if (cls == "SkeletonSword") return type == 1 ? LandPaths::kSkeletonSword : type == 2 ? LandPaths::kSkeletonSwordA : "";
  if (cls == "Exploder") return type == 1 ? LandPaths::kExploder : "";
  if (cls == "Cateran") return type == 1 ? LandPaths::kCateran : "";
  if (cls == "Gang") return type == 1 ? LandPaths::kGang : "";
  if (cls == "WoodMachine" || cls == "ShakeMachine" || cls == "FireMachine" || cls == "IceMachine")
    return LandPaths::kOperator;
  if (cls == "GuardMan" || cls == "Centurion" || cls == "GuardFete") return LandPaths::kWolf;
  if (cls == "Officer") return type == 1 ? LandPaths::kOfficer : LandPaths::kWolf;
  if (cls == "Marquis") return LandPaths::kWolfMarquis;
  if (cls == "GangBoss") return type == 0 ? LandPaths::kGangDark : "";
  return "";
}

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
