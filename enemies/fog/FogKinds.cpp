/*
 * Drives the enemies that react to fog or lay it, with skill timers that count frame time. The fog
 * demons' Update refreshes isFog with a short downward ray, and their walk and idle clips follow
 * that flag. Cells laid by the shadow demons go into listFog, which DestroyCells later empties so
 * that the held heroes are let go. The green demon keeps no list of its missiles; it marks the
 * target grid cell instead.
 */
#include "enemies/fog/FogKinds.h"

#include <cmath>

#include "battle/grid/GridCell.h"
#include "enemies/fog/FogMagic.h"
#include "enemies/forest/ForestSupport.h"
#include "enemies/land/LandSupport.h"
#include "enemies/movement/MovementEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

using forest_kinds::CreateAt;
using forest_kinds::ShowSkill;
using land_kinds::ScanHeroes;

namespace {

constexpr float kFogRay = 0.2f;
constexpr float kHealFactor = 2;

// Null covers both a template that could not be made and one without a FogMagic, so callers need a
// single check.
FogMagic* LayCell(EnemiesController& e, gk::Vector3 at) {
  gk::GameObject* go = CreateAt(e.effAttack, at, e);
  return go != nullptr ? go->GetComponent<FogMagic>() : nullptr;
}

}  // namespace

// [SECTION] Shared

namespace fog_kinds {

bool InFog(gk::Vector3 at, bool lightOnly) {
  for (const gk::RaycastHit2D& h :
       gk::Physics2D::RaycastAll({at.x, at.y}, {0, -1}, kFogRay, gk::LayerMask::GetMask("Fog"))) {
    // Fog that is already being destroyed no longer counts, even if the ray still meets it.
    gk::GameObject* go = h.gameObject();
    if (go == nullptr || go->IsDestroying()) continue;
    if (!lightOnly || go->CompareTag("LightFog")) return true;
  }
  return false;
}

void DestroyCells(std::vector<gk::Ref<FogMagic>>& cells) {
  // References to cells that are already gone resolve to null and are skipped; clearing the list
  // makes a second call do nothing.
  for (auto& r : cells)
    if (FogMagic* cell = r.Get()) cell->DestroyFogShake();
  cells.clear();
}

bool FogSkillDue(EnemiesController& e, bool& isFog, float& crrTimeSkill, float every) {
  // The qualified call runs the base update directly; a virtual one would come back here through
  // the demon's own Update. The test after it keeps a removed enemy from counting time or casting.
  e.EnemiesController::Update();
  if (e.isRemoved) return false;
  crrTimeSkill += gk::Time::deltaTime;
  isFog = InFog(e.transform().position(), false);
  // The count runs on outside fog. With `every` at 1.5 and 20 s spent outside, the skill is due in
  // the first frame in fog, and the surplus is dropped rather than carried over.
  if (!isFog || crrTimeSkill < every) return false;
  crrTimeSkill = 0;
  return true;
}

void Walk(EnemiesController& e, bool inFog) {
  if (!e.isComatose) e.SetAnim(inFog ? "infog_walk" : "walk", true);
}

void Stand(EnemiesController& e, bool inFog) { e.SetAnim(inFog ? "infog_idle" : "idle", true); }

void Completed(EnemiesController& e, gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  if (n != "infog_walk" && n != "infog_idle") e.EnemiesController::AnimationComplete(entry);
}

}  // namespace fog_kinds

// [SECTION] The fog creator

void FogCreater::Update() {
  EnemiesController::Update();
  if (isRemoved) return;
  isFog = fog_kinds::InFog(transform().position(), true);
  // Light fog pauses the count without resetting it: 6 s outside, 5 s inside and 4 s outside again
  // reach the 10.
  if (!isFog) crrTimeSkill += gk::Time::deltaTime;
  if (crrTimeSkill >= kFogAt && !isCreateFog) {
    Skill();
    crrTimeSkill = 0;
    isCreateFog = true;
  }
}

void FogCreater::Skill() { CreateAt(effAttack, transform().position(), *this); }

// [SECTION] The fog demons

void FogDemonGreen::Update() {
  if (fog_kinds::FogSkillDue(*this, isFog, crrTimeSkill, kEvery)) Skill();
}

void FogDemonGreen::Skill() {
  gk::Vector3 at = transform().position();
  // Free grid cells in reach come first, then the free cells of heroes in reach. A cell found both
  // ways is listed twice, so with ten free cells, one of them under a hero, that one is picked 2
  // times in 11.
  std::vector<GridCell*> cells;
  for (const gk::RaycastHit2D& h :
       gk::Physics2D::CircleCastAll({at.x, at.y}, kReach, {0, 0}, 0, gk::LayerMask::GetMask("Grid")))
    if (auto* cell = h.gameObject() != nullptr ? h.gameObject()->GetComponent<GridCell>() : nullptr; cell && !cell->isFog)
      cells.push_back(cell);
  for (gk::GameObject* go : ScanHeroes(at, kReach))
    if (auto* hero = go->GetComponent<HeroesController>())
      if (GridCell* cell = hero->gridCell.Get(); cell != nullptr && !cell->isFog) cells.push_back(cell);
  if (cells.empty()) return;
  GridCell* cell = gk::Random::Pick(cells);
  cell->isFog = true;  // no green demon aims at it again
  // The missile starts at the demon and carries 1.5 times its attack, so 20 becomes 30.
  if (FogMagic* missile = LayCell(*this, at)) missile->MoveToTarget(cell->transform().position(), cell, kMissileFactor * damage);
}

void FogDemonPurple::Update() {
  EnemiesController::Update();
  if (isRemoved) return;
  isFog = fog_kinds::InFog(transform().position(), false);
  if (movementEnemies == nullptr) return;
  // Swing is called in every frame in fog and EndSwing in every frame out of it, so both have to
  // bear being repeated.
  if (isFog) {
    movementEnemies->Swing();
  } else {
    movementEnemies->EndSwing();
  }
}

void FogDemonRed::Update() {
  if (fog_kinds::FogSkillDue(*this, isFog, crrTimeSkill, kEvery)) Skill();
}

void FogDemonRed::Skill() {
  // The fraction is cut toward zero: a product of 15.2 is passed on as 15.
  Buff(static_cast<int>(std::trunc(kHealFactor * damage)));
  ShowSkill(*this);
}

// [SECTION] The shadow demon

ShadowDemon::ShadowDemon()
    : posEff1{gk::Vector3{0, 0, 0}, gk::Vector3{1, 0, 0}, gk::Vector3{1, -1, 0}, gk::Vector3{0, -1, 0}},
      posEff2{gk::Vector3{0, 0, 0}, gk::Vector3{-1, 0, 0}, gk::Vector3{-1, -1, 0}, gk::Vector3{0, -1, 0}} {}

void ShadowDemon::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void ShadowDemon::DontHaveTargetTaunt() {
  // isCast stays set after the cast, so the demon casts once. Until a hero is found the timer
  // stays ripe and later calls search again.
  if (isRemoved || crrTimeSkill < kCastAt || isTaunt || isCast) return;
  hit = ScanHeroes(transform().position(), kReach);
  if (hit.empty()) return;
  // Heroes already shaking are left out. If nobody remains, nothing has been committed yet and a
  // later call can try again.
  listHero.clear();
  for (gk::GameObject* go : hit)
    if (auto* hero = go->GetComponent<HeroesController>(); hero != nullptr && !hero->isShake) listHero.push_back(go);
  if (listHero.empty()) return;
  ShowSkill(*this);
  // Comes after the last early return, so a fruitless search does not pin the demon.
  forest_kinds::StandForGood(*this);
  isCast = true;
  SetAnim("cast", true);
  gk::GameObject* chosen = gk::Random::Pick(listHero);
  targetShake = chosen;
  gk::Vector3 t = chosen->transform().position();
  // The demon stands on the side of the field's middle, its cells cover the hero and the cells
  // beside and below it on that side.
  const bool right = t.x > 0;
  // A hero at (2, 1) puts the demon at (1.5, 1), with cells at (2, 1), (1, 1), (1, 0) and (2, 0).
  // A hero at x = 0 takes the other case: the demon goes to 0.5 and the cells reach toward
  // positive x.
  transform().SetPosition({right ? t.x - kBeside : t.x + kBeside, t.y, 0});
  for (const gk::Vector3& o : right ? posEff2 : posEff1)
    if (FogMagic* cell = LayCell(*this, t + o)) listFog.emplace_back(cell);
}

void ShadowDemon::AnimationComplete(gk::TrackEntry& entry) {
  // The looping cast completes once per loop; the base handling is kept away from it so that it
  // cannot replace the pose.
  if (entry.animationName() != "cast") EnemiesController::AnimationComplete(entry);
}

void ShadowDemon::DestroyFog() { fog_kinds::DestroyCells(listFog); }

// [SECTION] The red shadow demon

ShadowDemonRed::ShadowDemonRed()
    : posEff1{gk::Vector3{0, 0, 0},  gk::Vector3{1, 0, 0},  gk::Vector3{-1, 0, 0},
              gk::Vector3{1, 1, 0},  gk::Vector3{-1, 1, 0}, gk::Vector3{0, 1, 0},
              gk::Vector3{0, -1, 0}, gk::Vector3{-1, -1, 0}, gk::Vector3{1, -1, 0}} {}

void ShadowDemonRed::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void ShadowDemonRed::DontHaveTargetTaunt() {
  // Unlike ShadowDemon, this one is not held back by isTaunt, looks for no hero and is not pinned
  // to the spot.
  if (isRemoved || crrTimeSkill < kCastAt || isCast) return;
  ShowSkill(*this);
  isCast = true;
  SetAnim("cast", false);
  gk::Vector3 at = transform().position();
  // The nine offsets form a 3 by 3 block around the demon: from (4, 2) the cells are centred at x
  // 3 to 5 and y 1 to 3. A cell that cannot be made is left out of the list.
  for (const gk::Vector3& o : posEff1)
    if (FogMagic* cell = LayCell(*this, at + o)) listFog.emplace_back(cell);
}
