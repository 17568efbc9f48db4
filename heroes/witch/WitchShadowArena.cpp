/*
 * Runs the witch as a one-time summoner and then as a bomb thrower. ReadRow supplies the template
 * names that Init needs to bring the warrior and call Attack once for each summon; after that
 * Update only counts towards the next bomb. Attack, KillList and checkPosChild share listChild and
 * listPosChild through the rules in witch_rules.
 */
#include "heroes/witch/WitchShadowArena.h"

#include "heroes/arena/ArenaBrawler.h"
#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Circle.h"
#include "heroes/units/UnitTable.h"
#include "heroes/witch/WitchRules.h"

void WitchShadowArena::ReadRow(const UnitRow& row) {
  child = row.Text("child");
  childPriest = row.Text("childPriest");
  childWarrior = row.Text("childWarrior");
  bombSkeleton = row.Text("bombSkeleton");
}

void WitchShadowArena::Init() {
  listPosChild.assign(posChild.begin(), posChild.end());
  if (levelSkill[1] > 0) InstanceWarrior();
  // The offsets must be filled before this loop, since Attack returns at once when listPosChild is
  // empty.
  for (int i = 0; i < kSummons; ++i) Attack();
}

void WitchShadowArena::Update() {
  if (GameManager::isStop || isDeath || levelSkill[2] <= 0) return;
  witch_rules::CountToBomb(*this, [this] {
    // The circle query refreshes hit with the opposing team's layer before FightersInReach is
    // asked; if nobody is found, target stays as it was.
    hero_rules::CircleHitsInto(trans->position().xy(), radius, masks.Of(arena_teams::OpposingLayer(teamID)), hit);
    std::vector<HeroesArena*> found = FightersInReach();
    if (!found.empty()) target = found.front();
  });
}

void WitchShadowArena::Attack() {
  if (listChild.size() >= static_cast<size_t>(kSummons) || listPosChild.empty()) return;
  const int idPos = gk::Random::Range(0, static_cast<int>(listPosChild.size()));
  float share = 0;
  // PickSummon settles template and share together, so the stats below match the summon: at a
  // share of 1/3, 300 health gives 100.
  const std::string& path = witch_rules::PickSummon(*this, share);
  witch_rules::Raise<HeroesArena>(*this, path, idPos, [&](HeroesArena& summon) {
    if (ArenaField* field = _UIArena.Get()) field->SetParentTeam(summon.gameObject(), teamID);
    summon.SetData(healthMax * share, damage * share, armor * share, radius, teamID, 0, 0);
    summon._UIArena = _UIArena;
  });
}

void WitchShadowArena::RemoveClone() { witch_rules::RemoveSummons(*this); }

void WitchShadowArena::InstanceWarrior() {
  if (childWarrior.empty()) return;  // a template without a warrior
  gk::GameObject* warrior = gk::Instantiate(childWarrior, trans->position(), 0.0f, trans);
  if (warrior == nullptr) return;
  if (auto* brawler = warrior->GetComponent<ArenaBrawler>()) {
    brawler->SetData(statSkill[1], teamID);
  } else {
    gk::LogError("Template \"" + childWarrior + "\" has no brawler");
  }
}

void WitchShadowArena::AttackBomb() { witch_rules::ThrowBomb(*this); }

void WitchShadowArena::KillList(HeroesArena* _child, int idPos) { witch_rules::KillList(*this, _child, idPos); }

int WitchShadowArena::checkPosChild(int idPos) const { return witch_rules::CheckPosChild(*this, idPos); }
