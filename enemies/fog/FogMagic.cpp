/*
 * Runs one fog cell: a box query in each active frame finds a hero, and the cell's kind decides
 * between repeated poison and one lasting shake. isStart gates all of it, set in Start for shaking
 * cells and at the end of the flight for thrown ones. A shaken hero is remembered in heroCon until
 * ReleaseHero lets it go.
 */
#include "enemies/fog/FogMagic.h"

#include "battle/grid/GridCell.h"
#include "heroes/base/HeroesController.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr float kCellAlpha = 0.5f;

}  // namespace

void FogMagic::Start() {
  if (skeleton == nullptr) skeleton = GetComponent<gk::SkeletonAnimation>();
  if (skeleton != nullptr) skeleton->skeleton().a = kCellAlpha;
  if (typeFog == 2) isStart = true;
  if (typeFog == 0) GK_INVOKE(DestroySelf, kShortLife);
}

void FogMagic::DestroySelf() { gk::Destroy(gameObject()); }

void FogMagic::Update() {
  if (!isStart) return;
  gk::Vector3 at = transform().position();
  // Cleared first, so a hero who has stepped out is not hit again from the last frame's result.
  hit.Reset();
  for (const gk::RaycastHit2D& h :
       gk::Physics2D::BoxCastAll({at.x, at.y}, {kBox, kBox}, 0, {0, 1}, 0, gk::LayerMask::GetMask("Heroes"))) {
    gk::GameObject* go = h.gameObject();
    if (go != nullptr && !go->IsDestroying() && go->GetComponent<HeroesController>() != nullptr) {
      hit = go;
      break;
    }
  }
  curTime += gk::Time::deltaTime;
  if (!hit) return;
  switch (typeFog) {
    case 0:
    case 3:
      if (curTime >= timeAttack) {
        Poison();
        curTime = 0;
      }
      break;
    case 2: Shake(); break;
    default: break;
  }
}

void FogMagic::Poison() {
  gk::GameObject* go = hit.Get();
  if (auto* hero = go != nullptr ? go->GetComponent<HeroesController>() : nullptr) hero->get_hitEnemy(damage, true, true);
}

void FogMagic::Shake() {
  // held_ is not cleared on release, so the cell cannot pass to a second hero.
  if (held_) return;
  gk::GameObject* go = hit.Get();
  auto* hero = go != nullptr ? go->GetComponent<HeroesController>() : nullptr;
  if (hero == nullptr) return;
  held_ = true;
  heroCon = hero;
  hero->Shake();
}

void FogMagic::MoveToTarget(gk::Vector3 pos, GridCell* _gridCell, float _damage) {
  damage = _damage;
  gridCell = _gridCell;
  // At 4 units per second a target 2 units away takes 0.5 s. The link ends the flight with the
  // object, so the callback does not run on a destroyed cell.
  gk::DOMove(transform(), pos, kMissileSpeed)
      .SetSpeedBased()
      .SetEase(gk::Ease::Linear)
      .SetLink(gameObject())
      .OnComplete([this] { EndMove(); });
}

void FogMagic::ReleaseHero() {
  if (HeroesController* hero = heroCon.Get()) hero->EndShake();
  // Forgetting the hero keeps EndShake from running twice, since OnDestroy follows
  // DestroyFogShake.
  heroCon.Reset();
}

void FogMagic::DestroyFogShake() {
  ReleaseHero();
  gk::Destroy(gameObject());
}

void FogMagic::OnDestroy() { ReleaseHero(); }
