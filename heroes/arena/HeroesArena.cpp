// The fighter base: creation, start-up, the per-frame step, targeting, walking, the attack timer,
// clip dispatch and set-up. Damage intake and statuses are in HeroesArenaStatus.cpp.
#include "heroes/arena/HeroesArena.h"

#include <cmath>

#include "battle/widgets/BarHpController.h"
#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/FighterRules.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "state/GameManager.h"

HeroesArena::HeroesArena() = default;
HeroesArena::~HeroesArena() = default;

// [SECTION] Creation and start-up

void HeroesArena::SetAwake() {
  trans = &transform();
  barHp = gameObject()->GetComponentInChildren<BarHpController>(true);
}

void HeroesArena::Start() {
  hero_rules::ListenToClips(*this);
  GK_INVOKE(SetLayer, kLayerDelay);
  Init();
}

void HeroesArena::SetLayer() {
  const char* own = arena_teams::OwnLayer(teamID);
  gameObject()->layer = gk::LayerMask::NameToLayer(own);
  gameObject()->tag = own;
}

// [SECTION] Per-frame step

void HeroesArena::Update() {
  if (GameManager::isStop || !GameManager::isStartGame) return;
  if (isDeath || isComatose || isStun || isFreeze) return;
  crrTime += gk::Time::deltaTime;
  const char* layer = isBuff ? arena_teams::OwnLayer(teamID) : arena_teams::OpposingLayer(teamID);
  hero_rules::CircleHitsInto(trans->position().xy(), radius - kQueryShrink, masks.Of(layer), hit);
  if (!isBuff) {
    FindTarget();
    return;
  }
  if (!target) {
    // The last hurt fighter in query order wins (the healer itself counts); it heals next frame.
    for (HeroesArena* f : FightersInReach())
      if (f->checkPercentHp() < 1) target = f;
    return;
  }
  AttackTarget();
  if (isHealing && (!target || target->checkPercentHp() >= 1)) target.Reset();
}

std::vector<HeroesArena*> HeroesArena::FightersInReach() const {
  std::vector<HeroesArena*> out;
  for (const auto& ref : hit) {
    gk::Collider2D* c = ref.Get();
    // Scenery, brawlers and dragons carry no fighter: they are never targets.
    HeroesArena* f = c != nullptr ? c->gameObject()->GetComponent<HeroesArena>() : nullptr;
    if (f == nullptr) continue;
    bool seen = false;
    for (HeroesArena* o : out) seen = seen || o == f;
    if (!seen) out.push_back(f);
  }
  return out;
}

void HeroesArena::FindTarget() {
  if (target) {
    AttackTarget();
    checkTarget();
    return;
  }
  std::vector<HeroesArena*> inReach = FightersInReach();
  if (inReach.empty()) {
    NoTarget();
    WalkThrow();
    return;
  }
  // The first attack on a new target comes in a later frame.
  target = inReach[static_cast<size_t>(gk::Random::Range(0, static_cast<int>(inReach.size())))];
}

void HeroesArena::checkTarget() {
  HeroesArena* t = target.Get();
  if (t == nullptr) return;
  for (const auto& ref : hit)
    if (ref.Get() != nullptr && ref->gameObject() == t->gameObject()) return;
  target.Reset();
}

void HeroesArena::AttackTarget() { hero_rules::AttackWhenDue(*this); }

void HeroesArena::FlipHeroes() { hero_rules::FaceTarget(*this); }

void HeroesArena::WalkThrow() {
  const float step = GameManager::speed * dSpeed * gk::Time::deltaTime;
  gk::Vector3 p = trans->position();
  p.x += teamID == 0 ? step : -step;
  trans->SetPosition(p);
  const bool gone = teamID == 0 ? p.x > arena_teams::kWrapX : p.x < -arena_teams::kWrapX;
  if (gone) {
    if (ArenaField* field = _UIArena.Get()) field->SetPosTeam(teamID, gameObject());
  }
  if (!isNotHaveWalk) SetAnim("walk", true);
}

// [SECTION] Clips

void HeroesArena::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) { hero_rules::DispatchAttackEvent(*this, entry, e); }

void HeroesArena::AnimationComplete(gk::TrackEntry& entry) { hero_rules::OnClipComplete(*this, entry); }

void HeroesArena::Idle() { SetAnim("idle", true); }

void HeroesArena::SetAnim(const std::string& nameAnim, bool loop) { hero_rules::PlayUnlessCurrent(skeletonHero, nameAnim, loop); }

gk::GameObject* HeroesArena::SetChild(const std::string& path) { return hero_rules::AttachChild(*trans, path); }

// [SECTION] Set-up

void HeroesArena::SetLevelSkill(const std::vector<int>& _levelSkill, const std::vector<float>& _statSkill, float _str,
                                float _agi, float _intell) {
  hero_rules::CopySkills(*this, _levelSkill, _statSkill, _str, _agi, _intell);
}

void HeroesArena::SetData(float _healthMax, float _damage, float _armor, float _radius, int _teamID, float _crit,
                          float _critDamage) {
  healthMax = _healthMax;
  teamID = _teamID;
  arena_teams::DrawAsSide(*gameObject(), teamID);
  armor = _armor;
  radius = _radius;
  damage = std::trunc(_damage);
  CheckStat();
  crit = _crit;
  critDamage = _critDamage;
  crrArmor = _armor;  // the argument: a change CheckStat made to armor is not measured against
  crrRadius = radius;
  crrTimeAtk = timeAtk;
  crrDamage = damage;
  currentHealth = healthMax;
  // The competitor's side faces left; isRight stays true until it first turns to a target.
  if (teamID == 1 && skeletonHero != nullptr) skeletonHero->skeleton().scaleX = -1;
  if (BarHpController* bar = barHp.Get()) {
    bar->SetHpMax(healthMax);
    bar->SetClipHp(currentHealth);
    bar->SetImageClip(teamID);
  }
}

void HeroesArena::SetDamageSpecial(float _dmgSpecial) { damageSpecial = std::trunc(_dmgSpecial); }

float HeroesArena::checkPercentHp() const { return healthMax > 0 ? currentHealth / healthMax : 0.0f; }
