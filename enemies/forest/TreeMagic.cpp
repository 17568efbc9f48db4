/*
 * Turns seeds and spawn circles into green trees through delayed steps. A seed waits on a timer,
 * puts a circle on its own spot and hands itself to it; when the circle's animation completes, the
 * circle calls back into its maker. A TreeBossMagic asks its TreeBoss first and its SeedElder
 * otherwise, a TreeYellowMagic asks its TreeYellow. Makers are held by gk::Ref and looked up again
 * at each step, since they can go while a step is pending. The seed carries the route for the new
 * tree, so it has to outlast its circle's animation.
 */
#include "enemies/forest/TreeMagic.h"

#include "battle/waves/SpawnEnemies.h"
#include "enemies/EnemyPaths.h"
#include "enemies/forest/TreeKinds.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

// The null test must stay first, because callers pass the result of Ref::Get() unchecked.
bool OwnerInBattle(const EnemiesController* owner) {
  return owner != nullptr && !owner->isRemoved && !owner->gameObject()->IsDestroying();
}

// [SECTION] The elder's seed

void SeedElder::Start() { GK_INVOKE(SpawnEffectEnemies, kSproutTime); }

// Call this once per seed: the route points are appended, so a second call would add its points
// behind the first ones, while the spawner and the two numbers would just be replaced.
void SeedElder::SetParamSeed(const WaypointList& _listPointMove, const WaypointList& _listPointMove2,
                             const WaypointList& _listPointMove3, int _wayMove, int _countMove,
                             SpawnEnemies* _spawnEnemies) {
  spawnEnemies = _spawnEnemies;
  wayMove = _wayMove;
  countMove = _countMove;
  listPointMove.insert(listPointMove.end(), _listPointMove.begin(), _listPointMove.end());
  listPointMove2.insert(listPointMove2.end(), _listPointMove2.begin(), _listPointMove2.end());
  listPointMove3.insert(listPointMove3.end(), _listPointMove3.begin(), _listPointMove3.end());
}

void SeedElder::SpawnEffectEnemies() {
  gk::GameObject* circle = OwnerInBattle(treeElder.Get()) && !effAttack.empty()
                               ? gk::Instantiate(effAttack, transform().position())
                               : nullptr;
  if (circle == nullptr) {  // its elder has gone: the seed withers
    gk::Destroy(gameObject());
    return;
  }
  // The seed is kept alive here; the circle calls Spawn on it later, and Spawn destroys it.
  if (auto* magic = circle->GetComponent<TreeBossMagic>()) magic->SetSeedElder(this);
}

void SeedElder::Spawn() {
  SpawnEnemies* spawner = spawnEnemies.Get();
  if (OwnerInBattle(treeElder.Get()) && spawner == nullptr)
    gk::LogWarning("A seed without a spawner sprouts nothing");
  // The elder is tested a second time because it can die while the circle's animation plays.
  if (OwnerInBattle(treeElder.Get()) && spawner != nullptr) {
    gk::GameObject* go = gk::Instantiate(EnemyPaths::kTreeGreenNoGold, transform().position());
    auto* tree = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (tree == nullptr) {
      gk::LogError(std::string("A seed could not sprout ") + EnemyPaths::kTreeGreenNoGold);
      if (go != nullptr) gk::Destroy(go);
    } else {
      spawner->SetDataEnemiesFollowId(tree->id, tree, 100);
      if (MovementEnemies* mover = tree->movementEnemies) {
        mover->wayMove = wayMove;
        mover->countMove = countMove;
        // The points are copied into the tree's mover, so destroying the seed below takes nothing
        // from the tree.
        mover->listPointMove.insert(mover->listPointMove.end(), listPointMove.begin(), listPointMove.end());
        mover->listPointMove2.insert(mover->listPointMove2.end(), listPointMove2.begin(), listPointMove2.end());
        mover->listPointMove3.insert(mover->listPointMove3.end(), listPointMove3.begin(), listPointMove3.end());
      }
    }
  }
  gk::Destroy(gameObject());
}

// [SECTION] Spawn circles

namespace {

// Without an animation no completion could arrive and the circle would stay on the field, so it is
// destroyed and null returned.
gk::SkeletonAnimation* Listen(gk::Component& circle, gk::SkeletonAnimation* sk, std::function<void(gk::TrackEntry&)> f) {
  if (sk == nullptr) sk = circle.GetComponent<gk::SkeletonAnimation>();
  if (sk == nullptr) {
    gk::LogError(circle.gameObject()->name + " has no animation to end on; removed");
    gk::Destroy(circle.gameObject());
    return nullptr;
  }
  sk->state().AddCompleteListener(std::move(f), &circle);
  return sk;
}

}  // namespace

void TreeBossMagic::Start() {
  skeletonAnim = Listen(*this, skeletonAnim, [this](gk::TrackEntry& e) { AnimationComplete(e); });
}

void TreeBossMagic::AnimationComplete(gk::TrackEntry&) {
  // An animation can complete more than once. The flag is set before the spawn, so one circle
  // gives at most one tree.
  if (done_) return;
  done_ = true;
  if (TreeBoss* boss = treeBoss.Get(); OwnerInBattle(boss)) {
    boss->Spawn(transform().position());
  } else if (SeedElder* seed = seedElder.Get(); seed != nullptr && !seed->gameObject()->IsDestroying()) {
    seed->Spawn();
  }
  gk::Destroy(gameObject());
}

void TreeYellowMagic::Start() {
  skeletonAnim = Listen(*this, skeletonAnim, [this](gk::TrackEntry& e) { AnimationComplete(e); });
}

void TreeYellowMagic::AnimationComplete(gk::TrackEntry&) {
  if (done_) return;
  done_ = true;
  if (TreeYellow* tree = treeYellow.Get(); OwnerInBattle(tree)) tree->Spawn(transform().position());
  gk::Destroy(gameObject());
}
