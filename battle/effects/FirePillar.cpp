#include "battle/effects/FirePillar.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/AreaHit.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

void FirePillar::SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon) {
  heroCon = _heroCon;
  radius = _radius;
  damage = std::trunc(_damage);
}

void FirePillar::SetAttributeExplodeArena(float _damage, float _radius, int _teamID) {
  isArena = true;
  teamID = _teamID;
  radius = _radius;
  damage = std::trunc(_damage);
}

void FirePillar::Start() {
  if (skeletonEffect == nullptr) skeletonEffect = GetComponent<gk::SkeletonAnimation>();
  if (skeletonEffect == nullptr) return;
  skeletonEffect->state().AddCompleteListener([this](gk::TrackEntry& t) { AnimationComplete(t); }, this);
  skeletonEffect->state().AddEventListener([this](gk::TrackEntry& t, const gk::AnimEvent& e) { ActiveSkill(t, e); }, this);
  SetAnim("born", false);
}

void FirePillar::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  if (name == "born") {
    SetAnim("idle", true);
  } else if (name == "idle" && count >= kMinHits) {
    SetAnim("end", false);
  } else if (name == "end") {
    gk::Destroy(gameObject());
  }
}

void FirePillar::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  if (e.name != "attack") return;
  ++count;
  if (isArena) {
    ExplodeArena();
  } else {
    Explode();
  }
}

void FirePillar::Explode() { hero_rules::HitEnemiesWithin(transform().position().xy(), radius, damage, heroCon.Get()); }

void FirePillar::ExplodeArena() { hero_rules::HitArenaOpponentsWithin(teamID, transform().position().xy(), radius, damage); }

void FirePillar::SetAnim(const std::string& nameAnim, bool loop) { hero_rules::PlayUnlessCurrent(skeletonEffect, nameAnim, loop); }
