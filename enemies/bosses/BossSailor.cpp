/*
 * Keeps calling sailors down on ropes while the boss walks. Skill re-arms its own timer and plays
 * the attack clip, and the strike, DealDamage, drops the ropes through CallBlackSailor. A rope
 * carries copies of the boss's route values, so it needs nothing from the boss afterwards: it
 * lowers, spawns one sailor, rises and destroys itself. SetParam has to reach a new rope before
 * its Start, which asks the spawner for the stage.
 */
#include "enemies/bosses/BossSailor.h"

#include "battle/waves/SpawnEnemies.h"
#include "enemies/movement/MovementEnemies.h"
#include "enemies/sea/Sailors.h"
#include "enemies/sea/SeaPaths.h"
#include "enemies/sea/SeaSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr float kDropSpreadX = 0.4f;
constexpr float kDropMinY = -2.8f;
constexpr float kDropMaxY = 0.9f;

}  // namespace

// [SECTION] The boss

void BossSailor::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kFirstCall);
}

void BossSailor::Skill() {
  // Returning before the timer is re-armed ends the chain for a removed boss.
  if (isRemoved) return;
  stopMove = true;
  SetAnim("attack", false);
  GK_INVOKE(Skill, kCallEvery);
  sea_kinds::ShowSkill(*this);
}

void BossSailor::CallBlackSailor() {
  if (isRemoved) return;
  const float x = transform().position().x;
  const int way = movementEnemies != nullptr ? movementEnemies->wayMove : 0;
  const int count = movementEnemies != nullptr ? movementEnemies->countMove : 0;
  for (int i = 0; i < maxSailor; ++i) {
    // Only x follows the boss; y is drawn from a fixed band of the map. A boss at x 3 drops ropes
    // between 2.6 and 3.4, whatever its own height.
    gk::Vector3 at{x + gk::Random::Range(-kDropSpreadX, kDropSpreadX), gk::Random::Range(kDropMinY, kDropMaxY), 0};
    gk::GameObject* go = effAttack.empty() ? nullptr : gk::Instantiate(effAttack, at);
    auto* magic = go != nullptr ? go->GetComponent<BossSailorMagic>() : nullptr;
    if (magic == nullptr) {
      gk::LogError(gameObject()->name + " could not drop its rope \"" + effAttack + "\"");
      if (go != nullptr) gk::Destroy(go);
      // The other ropes of this call use the same template, so one failure gives up the rest.
      return;
    }
    magic->SetParam(way, count, spawnEnemies.Get(), at);
  }
}

void BossSailor::AnimationComplete(gk::TrackEntry& entry) {
  // Undoes the stop made in Skill; without it the boss would stand still after its first call.
  if (entry.animationName() == "attack") stopMove = false;
  EnemiesController::AnimationComplete(entry);
}

void BossSailor::TriggerBucket() { sea_kinds::BoxSailor(*this, SeaPaths::kBossSailorBox); }

void BossSailor::Death(bool isAddGold) { sea_kinds::SailorDeath(*this, isAddGold); }

void BossSailor::BreakBucket() { sea_kinds::FreeSailor(*this, SeaPaths::kBossSailor); }

// [SECTION] The rope

void BossSailorMagic::SetParam(int _wayMove, int _countMove, SpawnEnemies* _spawnEnemies, gk::Vector3 _pos) {
  wayMove = _wayMove;
  countMove = _countMove;
  spawnEnemies = _spawnEnemies;
  pos = _pos;
}

void BossSailorMagic::Start() {
  SpawnEnemies* spawner = spawnEnemies.Get();
  const int stage = spawner != nullptr ? spawner->GetStage() : 0;
  // The double modulo keeps the index within 0 to 11 even for a negative stage: stage 14 gives
  // index 2 and walks right, stage 23 gives 11 and walks left.
  isRight = allDirection[static_cast<size_t>(((stage % 12) + 12) % 12)];
  // Spawn returns early when there is no rope to raise, so the object has to be destroyed here.
  if (rope == nullptr) {
    Spawn();
    DestroyObject();
    return;
  }
  gk::DOLocalMoveY(*rope, kLowerY, kMoveTime).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] { Spawn(); });
}

void BossSailorMagic::Spawn() {
  SpawnEnemies* spawner = spawnEnemies.Get();
  if (spawner == nullptr) {
    gk::LogWarning("BossSailorMagic: no spawner; the rope lowers nobody");
  } else if (gk::GameObject* go = gk::Instantiate(SeaPaths::kBlackSailorNoGold, transform().position())) {
    if (auto* sailor = go->GetComponent<EnemiesController>()) {
      spawner->SetDataEnemiesFollowId(sailor->id, sailor, 100);
      if (MovementEnemies* mover = sailor->movementEnemies) {
        mover->wayMove = wayMove;
        mover->countMove = countMove;
        mover->SetTypeMove(isRight == 1 ? MovementEnemies::kMoveRunRightGate : MovementEnemies::kMoveRunLeft, 1);
      }
    } else {
      gk::LogError("BossSailorMagic: " + std::string(SeaPaths::kBlackSailorNoGold) + " holds no enemy");
      gk::Destroy(go);
    }
  }
  // The picture hanging on the rope is hidden as the real sailor takes its place, and also when
  // none could be spawned.
  if (gk::GameObject* s = soldier.Get()) s->SetActive(false);
  if (rope == nullptr) return;
  gk::DOLocalMoveY(*rope, kRaiseY, kMoveTime).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] { DestroyObject(); });
}

void BossSailorMagic::DestroyObject() { gk::Destroy(gameObject()); }
