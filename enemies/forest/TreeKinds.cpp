/*
 * Gives the forest enemies their skills, which run in two ways. Some schedule themselves with
 * GK_INVOKE from Start and do nothing once isRemoved is set; TreeBlue and TreeYellow count time in
 * Update and act from DontHaveTargetTaunt. TreeBoss and TreeVines split a skill in two: the timer
 * starts the "attack" clip and DealDamage does the work, while Run leaves the playing clip alone.
 * New trees come through Shed, which TreeBoss and TreeYellow reach through Spawn with a given
 * position.
 */
#include "enemies/forest/TreeKinds.h"

#include <cmath>

#include "battle/grid/TreeController.h"
#include "enemies/forest/ForestPaths.h"
#include "enemies/forest/ForestSupport.h"
#include "enemies/forest/TreeMagic.h"
#include "enemies/land/LandSupport.h"
#include "enemies/movement/MovementEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/TransformTweens.h"

using forest_kinds::CreateAt;
using forest_kinds::ShowSkill;
using land_kinds::ScanHeroes;
using land_kinds::Shed;

namespace {

constexpr float kRedEvery = 10;
constexpr float kHealFactor = 2;
constexpr float kPurpleMin = 12, kPurpleMax = 18;
constexpr int kTreeArmor = 20;
constexpr float kElderMin = 12, kElderMax = 18;
constexpr int kSeeds = 4;
constexpr float kSeedDrop = 0.25f;
constexpr float kSeedJumpHeight = 2, kSeedJumpTime = 0.5f, kSeedSpreadY = 0.3f;
constexpr float kMushroomMin = 8, kMushroomMax = 12, kMushroomEvery = 10, kMushroomReach = 1;
constexpr int kMushroomPoison = 15;
constexpr float kBossFirst = 5, kBossEvery = 25;
constexpr float kCircleLeft = -2, kCircleStep = 0.5f, kCircleDrop = -0.35f;
constexpr float kTreeRise = 0.35f;
constexpr float kVineFirst = 5, kVineEvery = 20;
constexpr gk::Vector3 kVineTreeAt{-0.2f, 0, 0};
constexpr float kBlueAt = 10, kBlueReach = 1.1f;
constexpr float kYellowMin = 12, kYellowMax = 20, kYellowReach = 10, kYellowTouch = 0.25f;
constexpr float kYellowCircleDrop = 0.235f;

// Its "attack" is playing: a walk that replaced it would lose the clip's event and its end.
bool Lashing(const EnemiesController& e) { return e.skeleton != nullptr && e.skeleton->AnimationName() == "attack"; }

}  // namespace

// [SECTION] Fighters

void TreeGreen::Death(bool isAddGold) { EnemiesController::Death(isAddGold && !isDropGold); }

// [SECTION] Timed skills

void TreeRed::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kRedEvery);
}

void TreeRed::Skill() {
  // Returning before the next GK_INVOKE ends the chain once the tree is removed.
  if (isRemoved) return;
  Buff(static_cast<int>(std::trunc(kHealFactor * damage)));
  GK_INVOKE(Skill, kRedEvery);
  ShowSkill(*this);
}

void TreePurple::Start() {
  EnemiesController::Start();
  // Scheduled once, 12 to 18 s after the start; Skill does not schedule itself again.
  GK_INVOKE(Skill, gk::Random::Range(kPurpleMin, kPurpleMax));
}

void TreePurple::Skill() {
  if (isRemoved) return;
  std::vector<EnemiesController*> all = forest_kinds::LiveEnemies();
  // The pick can fall on this tree itself if it is listed. With an empty list nobody gets armour,
  // but the skill event is still raised.
  if (!all.empty()) gk::Random::Pick(all)->BuffArmorTree(kTreeArmor);
  ShowSkill(*this);
}

void TreeElder::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, gk::Random::Range(kElderMin, kElderMax));
}

void TreeElder::Skill() {
  if (isRemoved) return;
  gk::Vector3 at = transform().position();
  // Four seeds start 0.25 below the elder and land at x offsets of -1, -0.5, 0 and 0.5, each up to
  // 0.3 higher or lower. They share one template, so the first failure ends the loop.
  for (int i = 0; i < kSeeds; ++i) {
    gk::GameObject* go = CreateAt(effAttack, {at.x, at.y - kSeedDrop, at.z}, *this);
    if (go == nullptr) break;
    gk::Vector3 p = go->transform().position();
    gk::Vector3 land{p.x - 1 + kCircleStep * static_cast<float>(i), p.y + gk::Random::Range(-kSeedSpreadY, kSeedSpreadY), p.z};
    // The link ties the jump to the seed, so a seed destroyed in the air leaves no tween behind.
    gk::DOJump(go->transform(), land, kSeedJumpHeight, 1, kSeedJumpTime).SetEase(gk::Ease::Linear).SetLink(go);
    if (auto* seed = go->GetComponent<SeedElder>()) {
      // The seed takes over the elder's path and its progress along it; without a mover there is
      // none to hand on.
      seed->treeElder = this;
      if (movementEnemies != nullptr)
        seed->SetParamSeed(movementEnemies->listPointMove, movementEnemies->listPointMove2, movementEnemies->listPointMove3,
                           movementEnemies->wayMove, movementEnemies->countMove, spawnEnemies.Get());
    }
  }
  ShowSkill(*this);
}

void Mushroom::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, gk::Random::Range(kMushroomMin, kMushroomMax));
}

void Mushroom::Skill() {
  if (isRemoved) return;
  gk::Vector3 at = transform().position();
  // Heroes within 1 are poisoned below even if this effect cannot be made.
  CreateAt(effAttack, at, *this);
  hit = ScanHeroes(at, kMushroomReach);
  for (gk::GameObject* go : hit)
    if (auto* hero = go->GetComponent<HeroesController>()) hero->ShowEffectPoison(kMushroomPoison);
  // Only the first wait is random, 8 to 12 s; later ones are a fixed 10 s.
  GK_INVOKE(Skill, kMushroomEvery);
  ShowSkill(*this);
}

// [SECTION] Trees that create trees

void TreeBoss::Start() {
  EnemiesController::Start();
  GK_INVOKE(Skill, kBossFirst);
}

void TreeBoss::Skill() {
  if (isRemoved) return;
  // Held until AnimationComplete sees the end of "attack". If a walk replaced that clip, the boss
  // would stay stopped, which is why Run checks Lashing.
  stopMove = true;
  SetAnim("attack", false);
  GK_INVOKE(Skill, kBossEvery);
  ShowSkill(*this);
}

void TreeBoss::DealDamage() {
  if (isRemoved) return;
  gk::Vector3 at = transform().position();
  for (int i = 0; i < kCircles; ++i) {
    // With the boss at x = 3, circle 0 lies at 1 and circle 1 at 1.5, all of them 0.35 below it.
    gk::Vector3 p{at.x + kCircleLeft + kCircleStep * static_cast<float>(i), at.y + kCircleDrop, at.z};
    gk::GameObject* go = CreateAt(effAttack, p, *this);
    if (go == nullptr) break;
    if (auto* circle = go->GetComponent<TreeBossMagic>()) circle->SetTreeBoss(this);
  }
}

void TreeBoss::Run() {
  if (!Lashing(*this)) EnemiesController::Run();
}

void TreeBoss::AnimationComplete(gk::TrackEntry& entry) {
  // Cleared before the base handling, which then already sees the boss free to move.
  if (entry.animationName() == "attack") stopMove = false;
  EnemiesController::AnimationComplete(entry);
}

void TreeBoss::Spawn(gk::Vector3 pos) {
  // The rise of 0.35 undoes the circles' drop, so a tree created from a circle's position stands
  // at the height the boss had when it laid the circle.
  if (!isRemoved) Shed(*this, ForestPaths::kTreeGreenNoGold, 100, {pos.x, pos.y + kTreeRise, pos.z});
}

void TreeVines::Start() {
  EnemiesController::Start();
  GK_INVOKE(AttackVine, kVineFirst);
}

void TreeVines::Run() {
  // Walking on must not cut its lash short before the tree comes out.
  if (!Lashing(*this)) EnemiesController::Run();
}

void TreeVines::AttackVine() {
  if (isRemoved) return;
  // Unlike TreeBoss, stopMove is left alone, so the lash itself does not halt the enemy.
  SetAnim("attack", false);
  GK_INVOKE(AttackVine, kVineEvery);
}

void TreeVines::DealDamage() {
  if (isRemoved) return;
  gk::Vector3 at = transform().position();
  // The new tree appears 0.2 to the left, whichever way the enemy faces.
  Shed(*this, ForestPaths::kTreeGreenNoGold, 100, at + kVineTreeAt);
}

// [SECTION] The binding tree

void TreeBlue::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void TreeBlue::DontHaveTargetTaunt() {
  // StandForGood sets isTaunt, so this test fails from then on and the binding happens once.
  if (isRemoved || crrTimeSkill < kBlueAt || isTaunt) return;
  hit = ScanHeroes(transform().position(), kBlueReach);
  if (hit.empty()) return;
  ShowSkill(*this);
  forest_kinds::StandForGood(*this);
  for (gk::GameObject* go : hit) {
    auto* hero = go->GetComponent<HeroesController>();
    // Heroes already roped are skipped, so listRope holds only those this tree bound and
    // FreeHeroes cannot release another's. Binding stops at kMaxRope.
    if (hero == nullptr || countRope >= kMaxRope || hero->isRope || hero->CheckOnTree()) continue;
    countRope += 1;
    hero->Rope();
    listRope.emplace_back(hero);
    SetAnim("idle", true);
    // The hero is already bound and listed, so a missing effect does not change its release.
    if (gk::GameObject* eff = CreateAt(effAttack, go->transform().position(), *this))
      eff->transform().SetParent(&transform(), true);
  }
}

void TreeBlue::FreeHeroes() {
  // Heroes that are gone resolve to null and are skipped; clearing the list makes a repeated call
  // do nothing.
  for (auto& r : listRope)
    if (HeroesController* hero = r.Get()) hero->EndRope();
  listRope.clear();
}

// [SECTION] The tree breaker

void TreeYellow::Start() {
  skillTime = gk::Random::Range(kYellowMin, kYellowMax);
  EnemiesController::Start();
}

void TreeYellow::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void TreeYellow::DontHaveTargetTaunt() {
  if (isRemoved || crrTimeSkill < skillTime || isBreakTree) return;
  // The skill spreads over several calls: choose a tree, walk to it, break it once it is nearer
  // than 0.25. targetOther keeps the choice between calls, so the enemy does not waver between
  // trees; if that tree goes first, the search starts anew.
  gk::GameObject* tree = targetOther.Get();
  if (tree != nullptr && !tree->IsDestroying() && tree->GetComponent<TreeController>() != nullptr) {
    FlipEnemies(tree);
    gk::Vector3 a = transform().position(), b = tree->transform().position();
    if (gk::Vector2::Distance({a.x, a.y}, {b.x, b.y}) < kYellowTouch) {
      BreakTree();
    } else {
      Run();
      if (movementEnemies != nullptr) movementEnemies->MoveToTargetOther();
    }
    return;
  }
  targetOther.Reset();
  hit.clear();
  gk::Vector3 at = transform().position();
  for (const gk::RaycastHit2D& h :
       gk::Physics2D::CircleCastAll({at.x, at.y}, kYellowReach, {0, 0}, 0, gk::LayerMask::GetMask("Tree")))
    if (gk::GameObject* go = h.gameObject(); go != nullptr && !go->IsDestroying() && go->GetComponent<TreeController>())
      hit.push_back(go);
  // An empty search leaves no target and the next call looks again. After a pick, walking starts
  // with the following call.
  if (!hit.empty()) targetOther = gk::Random::Pick(hit);
}

void TreeYellow::BreakTree() {
  gk::GameObject* tree = targetOther.Get();
  if (tree == nullptr) return;
  crrTimeSkill = 0;
  gk::Vector3 p = tree->transform().position();
  // The circle lies 0.235 below the tree. The tree is broken even when the circle cannot be made.
  if (gk::GameObject* go = CreateAt(effAttack, {p.x, p.y - kYellowCircleDrop, p.z}, *this))
    if (auto* circle = go->GetComponent<TreeYellowMagic>()) circle->SetTreeYellow(this);
  if (auto* map = tree->GetComponent<TreeController>()) map->BreakTree();
  // Ends the skill for good, as DontHaveTargetTaunt returns at once while this is set.
  isBreakTree = true;
  targetOther.Reset();  // the tree goes at the end of the frame; the path resumes now
}

void TreeYellow::Spawn(gk::Vector3 pos) {
  // From the circle's own position the new tree stands 0.115 above the broken one: 0.235 down,
  // then 0.35 up.
  if (!isRemoved) Shed(*this, ForestPaths::kTreeGreenNoGold, 100, {pos.x, pos.y + kTreeRise, pos.z});
}
