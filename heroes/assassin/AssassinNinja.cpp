/*
 * Throws darts and keeps a ninja's clones on the grid, and for the skilled tier calls up a timed
 * shadow copy of a hero in reach. Both tiers make clones through MakeClones, which writes each
 * clone into its cell and into allChilden; the steps that tire, wake or remove the clones then
 * walk that list. A fighter with isClone set runs the same class but is only tinted at Init and
 * strikes without an owner.
 */
#include "battle/grid/GridCell.h"
#include "battle/scene/UIGamePlayController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/assassin/Assassin.h"
#include "heroes/assassin/AssassinRules.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"

namespace {

constexpr float kCloneShare1 = 3;  // tenths of the ninja's attack a tier-1 clone strikes with

void TintClone(HeroesController& h) {
  if (h.skeletonHero != nullptr) h.skeletonHero->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
}

}  // namespace

void AssassinNinja1::Init() {
  if (isClone) TintClone(*this);
}

// A clone's dart has no owner, so enemies that return damage return none to it.
void AssassinNinja1::DealDamage() { assassin_rules::Dart(*this, isClone ? nullptr : this); }

// The share is in tenths of the attack: 200 at share 3 gives a clone 200 * 3 / 10 = 60. With
// replace an occupied cell is cleared first; without it the cell is skipped.
void AssassinNinja1::MakeClones(const std::vector<gk::Ref<GridCell>>& listGrid, float share, bool replace,
                                bool recordCells) {
  if (clone.empty()) return;
  for (const auto& ref : listGrid) {
    GridCell* cell = ref.Get();
    if (cell == nullptr) continue;
    if (cell->childen) {
      if (!replace) continue;
      gk::Destroy(cell->childen.Get());
      cell->childen.Reset();
    }
    gk::GameObject* go = gk::Instantiate(clone, cell->transform().position(), 0.0f);
    if (go == nullptr) return;
    auto* c = go->GetComponent<HeroesController>();
    if (c == nullptr) {
      gk::Destroy(go);
      return;
    }
    c->SetData(healthMax, AttackValue() * share / 10, armor, radius);
    c->UIGamePlay = UIGamePlay;
    c->gridCell = cell;
    // A clone made while the ninja itself is down starts tired like the rest.
    if (replace && isDeath) c->Tired();
    cell->childen = go;
    if (recordCells) allGrid.emplace_back(cell);
    allChilden.emplace_back(go);
  }
}

void AssassinNinja1::CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) {
  MakeClones(listGrid, kCloneShare1, false, true);
}

void AssassinNinja1::RemoveClone() {
  // A clone destroyed elsewhere, as by a replacement, leaves an empty ref in the list, hence the
  // test.
  for (auto& c : allChilden)
    if (c) gk::Destroy(c.Get());
  allChilden.clear();
}

void AssassinNinja1::DeathChild() {
  for (auto& c : allChilden)
    if (c)
      if (auto* h = c->GetComponent<HeroesController>()) h->Tired();
}

void AssassinNinja1::LiveChild() {
  for (auto& c : allChilden)
    if (c)
      if (auto* h = c->GetComponent<HeroesController>()) h->EndTired();
}

void AssassinNinja2::Init() {
  // A clone returns before the timer is queued, so clones never call up shadow copies themselves.
  if (isClone) {
    AssassinNinja1::Init();
    return;
  }
  if (levelSkill[1] > 0) GK_INVOKE(CreatShadowTeammate, kShadowSeconds);
}

void AssassinNinja2::CreateClone(const std::vector<gk::Ref<GridCell>>& listGrid) {
  MakeClones(listGrid, statSkill[0], true, false);
}

void AssassinNinja2::CreatShadowTeammate() {
  // Queued before the early returns, so a round with nothing to copy does not end the cycle.
  GK_INVOKE(CreatShadowTeammate, kShadowSeconds);
  UIGamePlayController* ui = UIGamePlay.Get();
  if (ui == nullptr) return;
  auto heroes = hero_rules::QueryComponents<HeroesController>(trans->position().xy(), radius,
                                                              gk::LayerMask::GetMask("Heroes"));
  // Only heroes whose form has a template can be copied.
  std::vector<HeroesController*> copyable;
  // Levels above 2 are tested against the level 2 template: level 3 looks up min(3, 2) = 2.
  for (HeroesController* h : heroes)
    if (gk::Templates::Exists(heroes_paths::HeroTemplate(h->typeClass, h->typeInClass, std::min(h->level, 2))))
      copyable.push_back(h);
  if (copyable.empty()) return;
  HeroesController* pick = gk::Random::Pick(copyable);
  ui->CreateShadow(statSkill[1], pick->radius, pick->trans->position(), pick->typeClass, pick->typeInClass, pick->level);
}
