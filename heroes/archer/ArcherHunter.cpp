/*
 * Ties companion archers to the stage hunters. SetAwake creates them, Init gives them the hunter's
 * stats and UI, and DeathChild and LiveChild pass the hunter's fall and waking on. The tier-1
 * hunter holds one companion, the tier-2 hunter a list and an optional bear. A companion can
 * vanish before its hunter, so its reference is checked before use.
 */
#include "heroes/archer/ArcherHunter.h"

#include "heroes/allies/Allies.h"
#include "heroes/archer/ArcherPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

namespace {

// Damage is a separate argument because a companion may hit with a skill stat instead of the
// hunter's own damage.
void Join(HeroesController& hunter, HeroesController& c, float damage) {
  c.SetData(hunter.healthMax, damage, hunter.armor, hunter.radius);
  c.UIGamePlay = hunter.UIGamePlay;
}

// Takes the step as a member pointer so that falling and waking share one loop; empty references
// are skipped.
void ForEach(std::vector<gk::Ref<HeroesController>>& all, void (HeroesController::*step)()) {
  for (auto& r : all)
    if (HeroesController* c = r.Get()) (c->*step)();
}

}  // namespace

void ArcherHunter1::SetAwake() {
  HeroesController::SetAwake();
  // A companion already held is kept, so a second SetAwake does not create another.
  if (!allChild)
    allChild = archer_rules::MakeCompanion<HeroesController>(*trans, archer_paths::kHunterCompanion, archer_rules::CompanionSpot(0));
}

void ArcherHunter1::Init() {
  if (HeroesController* c = allChild.Get()) Join(*this, *c, damage);
}

void ArcherHunter1::CheckStat() {
  // A hunter that is already dead when its stats are checked takes its companion down too.
  if (isDeath) DeathChild();
}


void ArcherHunter1::DeathChild() {
  if (HeroesController* c = allChild.Get()) c->Tired();
}

void ArcherHunter1::LiveChild() {
  if (HeroesController* c = allChild.Get()) c->EndTired();
}

void ArcherHunter1::Fake() {
  if (HeroesController* c = allChild.Get()) gk::Destroy(c->gameObject());
  // With the reference cleared, a later Init, DeathChild or LiveChild finds no companion and does
  // nothing.
  allChild.Reset();
}

void ArcherHunter2::SetAwake() {
  HeroesController::SetAwake();
  archer_rules::BringCompanions(*this, archer_paths::kHunterBear,
                                {archer_paths::kHunterStrongCompanion, archer_paths::kHunterCompanion});
}

void ArcherHunter2::Init() {
  // Companions already removed (a shadow copy's) are skipped.
  archer_rules::ForEachCompanion(allChild, [this](HeroesController& c, size_t i) { Join(*this, c, i == 0 ? damage : statSkill[0]); });
  // The first companion's strong arrows carry skill 1's bonus; a companion 0 of another class
  // (a stand-in template) shoots plain arrows.
  if (!allChild.empty() && allChild[0]) {
    if (auto* strong = dynamic_cast<SupportHunter1*>(allChild[0].Get()))
      strong->SetChance(statSkill[1]);
    else
      gk::LogWarning("Hunter companion 0 is no strong-arrow companion; it takes no bonus");
  }
  // isOnlyBear is shared by all hunters: when two have the third skill, the first to reach Init
  // sets the flag and the second skips its bear.
  if (levelSkill[2] > 0 && !GameManager::isOnlyBear) {
    InstanceBear();
    GameManager::isOnlyBear = true;
  }
}

void ArcherHunter2::InstanceBear() {
  gk::GameObject* go = gk::Templates::Exists(bear) ? gk::Instantiate(bear, trans->position(), 0, &transform()) : nullptr;
  if (go == nullptr) gk::LogWarning("Hunter bear \"" + bear + "\" is missing; no bear this battle");
}

void ArcherHunter2::CheckStat() {
  if (isDeath) DeathChild();
}

void ArcherHunter2::DeathChild() { ForEach(allChild, &HeroesController::Tired); }
void ArcherHunter2::LiveChild() { ForEach(allChild, &HeroesController::EndTired); }
void ArcherHunter2::Fake() { archer_rules::RemoveCompanions(allChild); }
