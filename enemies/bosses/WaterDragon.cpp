/*
 * Timers carry the dragon round a loop: RandomPos places it, AfterReady picks and starts a strike,
 * AfterAttack starts the dive, and RandomPos comes again. The damage is separate from these
 * timers: an event in the strike animation calls Strike. Once the dragon is removed, the next
 * timed step returns without booking another, which ends the loop.
 */
#include "enemies/bosses/WaterDragon.h"

#include "heroes/base/HeroesController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

void WaterDragon::Start() {
  EnemiesController::Start();
  RandomPos();
}

void WaterDragon::RandomPos() {
  if (isRemoved) return;
  // The upper bound is exclusive, so the draw is 0 or 1.
  randomPos = gk::Random::Range(0, 2);
  float x = kLeftX;
  if (randomPos == 1) {
    FlipEnemiesForcus(false);
    x = kRightX;
  } else {
    FlipEnemiesForcus(true);
  }
  transform().SetPosition({x, gk::Random::Range(kMinY, kMaxY), 0});
  RunReady();
}

void WaterDragon::RunReady() {
  SetAnim("ready", false);
  GK_INVOKE(AfterReady, kPhase);
}

void WaterDragon::AfterReady() {
  if (isRemoved) return;
  randomAttack = gk::Random::Range(0, 2);
  SetAnim(randomAttack == 1 ? "skill" : "attack", false);
  GK_INVOKE(AfterAttack, kPhase);
}

void WaterDragon::AfterAttack() {
  if (isRemoved) return;
  SetAnim("die", false);
  GK_INVOKE(RandomPos, kPhase);
}

void WaterDragon::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  // "idle" must not lead to Idle again, or it would restart whenever it completes.
  if (n == "idle") return;
  if (n == "die") {
    gk::Vector3 p = transform().position();
    // Moved only once "die" has ended, so the dive plays where the dragon stood. It stays up there
    // until RandomPos sets a new place.
    transform().SetPosition({p.x, kDiveY, 0});
  }
  Idle();
}

void WaterDragon::FlipEnemiesForcus(bool _isRight) {
  isR = _isRight;
  if (skeleton != nullptr) skeleton->skeleton().scaleX = _isRight ? 1.0f : -1.0f;
}

void WaterDragon::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent&) {
  if (isRemoved) return;
  const std::string& n = entry.animationName();
  if (n == "attack") {
    Strike(false);
  } else if (n == "skill") {
    Strike(true);
  }
}

void WaterDragon::Strike(bool breath) {
  gk::Vector3 at = transform().position();
  const std::string& path = breath ? effSkill : effAttack;
  if (!path.empty()) {
    // Facing left at (6, 1), the effect appears at (5.15, 1.2).
    gk::Vector3 mouth{at.x + (isR ? kMouthX : -kMouthX), at.y + kLaneRise, at.z};
    if (gk::GameObject* eff = gk::Instantiate(path, mouth)) {
      // The jet is drawn facing right, the breath facing left.
      gk::Vector3 s = eff->transform().localScale;
      const bool mirror = breath ? isR : !isR;
      s.x = mirror ? -1.0f : 1.0f;
      eff->transform().localScale = s;
    }
  }
  hit.clear();
  const gk::Vector2 dir = isR ? gk::Vector2{1, 0} : gk::Vector2{-1, 0};
  // The sweep starts at the dragon's own x, not at the mouth offset: from x = -3.5 it runs right
  // to about 1, from x = 6 left to about 1.5.
  for (const gk::RaycastHit2D& h : gk::Physics2D::BoxCastAll({at.x, at.y + kLaneRise}, {kLaneWidth, kLaneHeight}, 0, dir,
                                                              kLaneLength, gk::LayerMask::GetMask("Heroes")))
    if (h.gameObject() != nullptr) hit.push_back(h.gameObject());
  // Heroes are struck only after the query has been read to its end, so their reactions cannot
  // disturb it.
  for (gk::GameObject* go : hit) {
    auto* hero = go->GetComponent<HeroesController>();
    if (hero == nullptr) continue;
    if (breath) {
      hero->FrezzeCanBreak();
    } else {
      hero->get_hitEnemy(damage, false, false);
    }
  }
}
