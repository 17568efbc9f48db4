/*
 * Two timers run from Start: one keeps making slimes, the other alternates between a call and
 * plain life. Skill gathers the slimes in reach, the end of "change" taunts them toward the king,
 * and EndSkill releases them and books the next Skill. An arriving slime calls BuffPercentHp.
 * Death and DeathDestroy both clear the brood before the base class removes the king.
 */
#include "enemies/bosses/SlimeKing.h"

#include <algorithm>
#include <cmath>

#include "battle/waves/SpawnEnemies.h"
#include "enemies/bosses/BossPaths.h"
#include "enemies/bosses/Slime.h"
#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "state/GameManager.h"

void SlimeKing::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kSkillEvery);
  GK_INVOKE(CalculaterHP, kFirstHeal);
  SpawnSlime();
}

// With healthMax 5000 an arrival heals 200; BuffPercentHp drops any fraction.
void SlimeKing::CalculaterHP() { hpPercent = healthMax / 25; }

void SlimeKing::SpawnSlime() {
  if (isRemoved) return;
  // Pruning on each spawn keeps the list from growing with every slime ever made.
  std::erase_if(brood, [](const gk::Ref<Slime>& r) { return !r; });
  gk::Vector3 at{gk::Random::Range(kSpawnMinX, kSpawnMaxX), gk::Random::Range(-kSpawnY, kSpawnY), 0};
  gk::GameObject* go = gk::Instantiate(BossPaths::kSlime, at);
  auto* slime = go != nullptr ? go->GetComponent<Slime>() : nullptr;
  if (slime == nullptr) {
    gk::LogError("Slime king: template " + std::string(BossPaths::kSlime) + " gives no slime; none made");
    if (go != nullptr) gk::Destroy(go);
  } else {
    slime->_slimeKing = this;
    brood.emplace_back(slime);
    SummonSlime(slime);
  }
  // Reached after a failed template too, so one failure does not end the spawning.
  GK_INVOKE(SpawnSlime, kSpawnEvery);
}

void SlimeKing::SummonSlime(EnemiesController* eneChild) {
  if (eneChild == nullptr) return;
  SpawnEnemies* spawner = spawnEnemies.Get();
  if (spawner == nullptr) {
    gk::LogWarning("Slime king outside a battle (no spawner): its slime has no stats and is removed");
    eneChild->DeathDestroy(false);
    return;
  }
  spawner->SetDataEnemiesFollowId(eneChild->id, eneChild, 100);
}

void SlimeKing::Skill() {
  if (isRemoved) return;
  listSlime.clear();
  isSkill = true;
  stopMove = true;
  gk::Vector3 at = transform().position();
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(at.xy(), kCallRadius, gk::LayerMask::GetMask("Enemy"))) {
    auto* slime = c->gameObject()->GetComponent<Slime>();
    if (slime == nullptr || slime->isRemoved) continue;
    // A slime with several colliders can come back more than once from the query, but is listed
    // once.
    if (std::ranges::none_of(listSlime, [slime](const gk::Ref<Slime>& r) { return r.Get() == slime; }))
      listSlime.emplace_back(slime);
  }
  SetAnim("change", false);
}

void SlimeKing::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "change") {
    // Raised here and not in Skill, so the flag is still down while "change" plays.
    isInvincible = true;
    for (auto& r : listSlime)
      if (Slime* s = r.Get()) s->targetTaunt = gameObject();
    SetAnim("invincible", true);
    GK_INVOKE(EndSkill, kSkillLength);
    return;
  }
  if (!isSkill) EnemiesController::AnimationComplete(entry);
}

void SlimeKing::EndSkill() {
  isSkill = false;
  isInvincible = false;
  stopMove = false;
  // A slime that something else has taunted since the call keeps its new target.
  for (auto& r : listSlime)
    if (Slime* s = r.Get(); s != nullptr && s->targetTaunt.Get() == gameObject()) s->targetTaunt.Reset();
  Idle();
  GK_INVOKE(Skill, kSkillEvery);
}

void SlimeKing::Attack() { AttackTargetTaunt(); }

void SlimeKing::BuffPercentHp() { Buff(static_cast<int>(std::trunc(hpPercent))); }

void SlimeKing::Death(bool isAddGold) {
  if (isRemoved) return;
  ClearBrood();
  EnemiesController::Death(isAddGold);
}

void SlimeKing::DeathDestroy(bool isAddGold) {
  if (isRemoved) return;
  ClearBrood();
  EnemiesController::DeathDestroy(isAddGold);
}

void SlimeKing::ClearBrood() {
  CancelInvoke("SpawnSlime");
  listSlime.clear();
  // Taken first: each removal below runs the battle's removal events.
  std::vector<gk::Ref<Slime>> all = std::move(brood);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  brood.clear();
  for (auto& r : all)
    if (Slime* s = r.Get(); s != nullptr && !s->isRemoved) s->DeathDestroy(false);
}
