/*
 * Cycles the demon between walking and stone through timers and a finished clip. Start schedules
 * Skill, Skill plays "change", and the end of that clip starts the stone, the fog and the calls;
 * EndSkill undoes this and schedules Skill again. isSkill is true from Skill to EndSkill and keeps
 * the base class's Run and clip handling out.
 */
#include "enemies/bosses/ArcDemon.h"

#include "battle/waves/SpawnEnemies.h"
#include "enemies/fog/FogKinds.h"
#include "enemies/fog/FogMagic.h"
#include "enemies/forest/ForestSupport.h"
#include "platform/core/Scene.h"

ArcDemon::ArcDemon()
    : idMonster{44, 45, 46, 49, 49, 52, 52, 45, 46, 51, 48, 44},
      posEff1{gk::Vector3{1, 0, 0}, gk::Vector3{2, 0, 0}, gk::Vector3{3, 0, 0}, gk::Vector3{4, 0, 0},
              gk::Vector3{5, 0, 0}, gk::Vector3{6, 0, 0}, gk::Vector3{7, 0, 0}, gk::Vector3{8, 0, 0}},
      posEff2{gk::Vector3{0, 1, 0}, gk::Vector3{0, 2, 0}, gk::Vector3{0, 3, 0}} {}

void ArcDemon::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kWalk);
}

void ArcDemon::Skill() {
  // Returning here also ends the cycle, since no further Skill is scheduled.
  if (isRemoved) return;
  isSkill = true;
  stopMove = true;
  SetAnim("change", false);
}

void ArcDemon::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "change") {
    if (isRemoved) return;
    isInvincible = true;
    SetAnim("stone", true);
    SpawnFogRed();
    Spawn();
    GK_INVOKE(EndSkill, kStone);
  } else if (!isSkill) {
    EnemiesController::AnimationComplete(entry);
  }
}

void ArcDemon::Run() {
  if (!isSkill) EnemiesController::Run();
}

void ArcDemon::Attack() { AttackTargetTaunt(); }

void ArcDemon::SpawnFogRed() {
  listFog.clear();
  gk::Vector3 at = transform().position();
  auto lay = [this](gk::Vector3 p) {
    gk::GameObject* go = forest_kinds::CreateAt(effAttack, p, *this);
    auto* cell = go != nullptr ? go->GetComponent<FogMagic>() : nullptr;
    // Only cells that were really created enter listFog, the list DestroyCells is given.
    if (cell == nullptr) return;
    cell->SetDamage(damage);
    listFog.emplace_back(cell);
  };
  for (const gk::Vector3& o : posEff1) {
    // Each offset is laid on both sides, so 8 and 3 offsets give 16 + 6 = 22 cells and none on the
    // centre.
    lay(at + o);
    lay(at - o);
  }
  for (const gk::Vector3& o : posEff2) {
    lay(at + o);
    lay(at - o);
  }
}

void ArcDemon::Spawn() { StartCoroutine(SpawnChild()); }

gk::Routine ArcDemon::SpawnChild() {
  // Twelve waits of 2 s take 24 s. The next Skill comes 15 + 10 = 25 s after the stone began, so
  // one run of calls is over before the next starts.
  for (int id : idMonster) {
    co_await gk::WaitForSeconds{kCallEvery};
    if (isRemoved) co_return;
    if (SpawnEnemies* spawner = spawnEnemies.Get()) spawner->SpawnEnemiesFollowId(id);
  }
}

void ArcDemon::EndSkill() {
  fog_kinds::DestroyCells(listFog);
  isSkill = false;
  isInvincible = false;
  stopMove = false;
  GK_INVOKE(Skill, kWalk);
}

void ArcDemon::ReleaseHeld() { fog_kinds::DestroyCells(listFog); }
