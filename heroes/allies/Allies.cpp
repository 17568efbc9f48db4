/*
 * Drives the allied units of the battle frame by frame. The fighter and the sailors search a
 * circle around themselves, keep a target and start an attack clip; the damage follows in a
 * separate call, DealDamage or ActiveSkill. Targets, witches and cells are held as gk::Ref and
 * looked up again at use, because they can vanish between the search and the blow. The temple
 * walker fights nobody: it walks to its cell, hands the hero over to the battle and removes
 * itself.
 */
#include "heroes/allies/Allies.h"

#include <cmath>

#include "battle/grid/GridCell.h"
#include "battle/widgets/BarHpController.h"
#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "enemies/bosses/TrapOcopus.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/ArcherRules.h"
#include "heroes/rules/Brawler.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "heroes/witch/WitchShadow.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "state/GameManager.h"

namespace {

// Wraps the raw colliders in Refs, because callers keep the list in a field where an entry can
// outlive its collider.
std::vector<gk::Ref<gk::Collider2D>> Query(gk::Vector2 at, float r, const char* layer) {
  std::vector<gk::Ref<gk::Collider2D>> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(at, r, gk::LayerMask::GetMask(layer))) out.emplace_back(c);
  return out;
}

// Takes the first hit in query order, not the nearest, and skips colliders that are gone; null
// when none is left.
gk::GameObject* FirstLiving(const std::vector<gk::Ref<gk::Collider2D>>& hits) {
  for (const auto& h : hits)
    if (gk::Collider2D* c = h.Get()) return c->gameObject();
  return nullptr;
}

// Sets the sign on the absolute value, so repeated calls don't flip back and the size is kept: a
// scale of 0.8 facing left is -0.8 however often it is set.
void FaceX(gk::Transform& t, bool right) {
  t.localScale.x = right ? std::fabs(t.localScale.x) : -std::fabs(t.localScale.x);
}

// Sailors turn their skeleton only, so that the health bar above them never mirrors.
void FaceSkeleton(HeroesController& h) {
  if (h.skeletonHero != nullptr) h.skeletonHero->skeleton().scaleX = h.isRight ? 1.0f : -1.0f;
}

}  // namespace

// [SECTION] Companion archers

void SupportHunter1::Attack() { SetAnim("attack", false); }

// The null is typed because the arena's companion passes a team number in the same place.
void SupportHunter1::DealDamage() { archer_rules::CompanionArrow(*this, static_cast<HeroesController*>(nullptr)); }

// Witch and place are stored because the delayed call takes no arguments. Die1 and Die2 differ
// only in which witch they report to, so each must be paired with its own setter.
void SupportHunter1::DeathAfterTime1(float _time, WitchShadow1* _witchShadow1, int _idPosStand) {
  witchShadow1 = _witchShadow1;
  idPosStand = _idPosStand;
  GK_INVOKE(Die1, _time);
}

void SupportHunter1::DeathAfterTime2(float _time, WitchShadow2* _witchShadow2, int _idPosStand) {
  witchShadow2 = _witchShadow2;
  idPosStand = _idPosStand;
  GK_INVOKE(Die2, _time);
}

void SupportHunter1::Die1() {
  // The witch is told before the destroy, while the pointer it receives still names a whole
  // object.
  if (WitchShadow1* w = witchShadow1.Get()) w->KillList(this, idPosStand);
  gk::Destroy(gameObject());
}

void SupportHunter1::Die2() {
  if (WitchShadow2* w = witchShadow2.Get()) w->KillList(this, idPosStand);
  gk::Destroy(gameObject());
}

void SupportHunter2::Attack() { SetAnim("attack", false); }

void SupportHunter2::DealDamage() { archer_rules::PlainCompanionArrow(*this, static_cast<HeroesController*>(this)); }

// [SECTION] Free fighter

void SupportHunter3::Awake() { trans = &transform(); }

void SupportHunter3::Start() { brawler_rules::ListenToClips(*this); }

void SupportHunter3::Play(const std::string& name, bool loop) {
  if (skeleton != nullptr) hero_rules::PlayUnlessCurrent(skeleton, name, loop);
}

void SupportHunter3::Run() { Play("walk", true); }

// Sets the clip afresh on each call, unlike Run, which goes through PlayUnlessCurrent and can be
// called each frame.
void SupportHunter3::Idle() {
  if (skeleton != nullptr) skeleton->state().SetAnimation(0, "idle", true);
}

void SupportHunter3::Update() {
  if (GameManager::isStop || !GameManager::isStartGame) return;
  crrTime += gk::Time::deltaTime;
  hit = Query(trans->position().xy(), kSeekRadius, "Enemy");
  // A held target is kept until its object is gone, even if it hides meanwhile; isHide counts only
  // when a new one is chosen below. A target found in this frame is acted on from the next.
  if (gk::GameObject* t = target.Get()) {
    brawler_rules::ChaseOrStrike(*this, *t, kStrikeEvery, [this](bool right) { FaceX(*trans, right); });
    return;
  }
  for (const auto& h : hit) {
    gk::Collider2D* c = h.Get();
    EnemiesController* e = c != nullptr ? c->gameObject()->GetComponent<EnemiesController>() : nullptr;
    if (e != nullptr && !e->isHide) {
      target = c->gameObject();
      break;
    }
  }
}

void SupportHunter3::ShowAttack() {
  if (skeleton == nullptr) return;
  skeleton->state().SetAnimation(0, brawler_rules::BlowClip(randomAttack), false);
}

void SupportHunter3::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) {
  brawler_rules::Blow(*this, entry, e, [this](float d) {
    // The target is looked up again because it may have gone since the clip began. The last
    // argument is null because this fighter is not a HeroesController and can't name itself as the
    // hitter.
    if (gk::GameObject* t = target.Get())
      if (auto* en = t->GetComponent<EnemiesController>()) en->get_hit(d, false, nullptr);
  });
}

void SupportHunter3::AnimationComplete(gk::TrackEntry& entry) { brawler_rules::BlowEnds(*this, entry); }

// [SECTION] Temple walker

void HeroWalkTemple::SetData(GridCell* _gridCell, int _typeClass, int _typeInClass, int _tier,
                             UIGamePlayController* UIGP) {
  gridCell = _gridCell;
  typeClass = _typeClass;
  typeInClass = _typeInClass;
  tier = _tier;
  _UIGamePlay = UIGP;
  if (skeleton != nullptr) {
    skeleton->SetSkeletonData("SkeletonSoldier/Soldier" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) +
                              "_" + std::to_string(tier));
    skeleton->state().SetAnimation(0, "walk", true);
  }
  // Without a cell there is nowhere to go: walking_ stays false, so Update does nothing until the
  // object is gone.
  if (_gridCell == nullptr) {
    gk::Destroy(gameObject());
    return;
  }
  goal_ = _gridCell->transform().position();
  gk::Vector3 at = transform().position();
  // Keeping the walker's own depth means that the final snap to the goal moves it in x and y only.
  goal_.z = at.z;
  FaceX(transform(), at.x < goal_.x);
  walking_ = true;
}

void HeroWalkTemple::Update() {
  if (!walking_) return;
  gk::Vector3 at = transform().position();
  gk::Vector3 delta = goal_ - at;
  float left = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  float step = kSpeed * gk::Time::deltaTime;
  // Also covers a walker that starts on its goal: left is then 0 and the division below is never
  // reached. Otherwise the step is shared out along the direction: with delta (3, 4), left is 5
  // and a step of 0.02 moves it by (0.012, 0.016).
  if (left <= step) {
    transform().SetPosition(goal_);
    // Cleared before the handover, so one arrival spawns one hero even if Update runs again before
    // the object is gone.
    walking_ = false;
    FinishRun();
    return;
  }
  transform().Translate({delta.x / left * step, delta.y / left * step, 0});
}

void HeroWalkTemple::FinishRun() {
  // The battle trace names the lent form (its own first hit follows under that name).
  gk::LogDebug("Battle: a temple walker arrives with Heroes" + std::to_string(typeClass) + "_" + std::to_string(typeInClass) +
               "_" + std::to_string(tier));
  // If the battle controller is already gone, no hero is spawned, but the walker is still removed.
  if (UIGamePlayController* ui = _UIGamePlay.Get()) ui->SpawnHeroTempleFinish(gridCell.Get(), typeClass, typeInClass, tier);
  gk::Destroy(gameObject());
}

// [SECTION] Sailors

void HeroesBlackSailor::SetAwake() {
  trans = &transform();
  barHp = gameObject()->GetComponentInChildren<BarHpController>(true);
}

void HeroesBlackSailor::Update() {
  if (GameManager::isStop || isDeath || isFrezze || isRope || isShake) return;
  crrTime += gk::Time::deltaTime;
  hit = Query(trans->position().xy(), radius, "Enemy");
  // An empty search leaves the old target in place, so the sailor walks on only once that target's
  // object is gone, not when it merely leaves the radius.
  if (gk::GameObject* first = FirstLiving(hit)) target = first;
  if (target) {
    if (crrTime >= timeAtk) {
      SetAnim("attack", false);
      crrTime = 0;
      // Holds back the idle clip, which would otherwise cut off the attack in the next frame;
      // EndAnimation clears it.
      isAttacking = true;
    } else if (!isAttacking) {
      SetAnim("idle", true);
    }
    return;
  }
  SetAnim("walk", true);
  trans->Translate({(isRight ? 1.0f : -1.0f) * kWalkSpeed * gk::Time::deltaTime, 0, 0});
  FaceSkeleton(*this);
}

void HeroesBlackSailor::EndAnimation() { isAttacking = false; }

void HeroesBlackSailor::DealDamage() {
  if (EnemiesController* e = TargetEnemy()) e->get_hit(checkDamage(damage), false, this);
}

// The caller's last flag is ignored and true is passed on in its place.
void HeroesBlackSailor::get_hitEnemy(float _damage, bool isEffect, bool) {
  HeroesController::get_hitEnemy(_damage, isEffect, true);
}

void HeroesRepairSailor::SetAwake() {
  trans = &transform();
  barHp = gameObject()->GetComponentInChildren<BarHpController>(true);
}

void HeroesRepairSailor::Update() {
  if (GameManager::isStop) return;
  float x = trans->position().x;
  // Checked ahead of the frozen and other held states, so a sailor held beyond the band is still
  // removed.
  if (x > kRightEdge || x < kLeftEdge) {
    gk::Destroy(gameObject());
    return;
  }
  if (isDeath || isFrezze || isRope || isShake) return;
  crrTime += gk::Time::deltaTime;
  gk::Vector2 at = trans->position().xy();
  gk::RaycastHit2D ray = gk::Physics2D::Raycast(at, {isRight ? 1.0f : -1.0f, 0}, 1.0f, gk::LayerMask::GetMask("Enemy"));
  if (ray) {
    hit2 = ray.collider;
    // Turns on the first enemy seen within 1 unit ahead and never again; without the flag it would
    // swing around at each further enemy the ray meets.
    if (!isTurn) {
      isTurn = true;
      isRight = !isRight;
    }
  }
  hit = Query(at, radius, "TrapOcopus");
  if (gk::GameObject* first = FirstLiving(hit)) target = first;
  if (!target) {
    SetAnim("walk", true);
    trans->Translate({(isRight ? 1.0f : -1.0f) * kWalkSpeed * gk::Time::deltaTime, 0, 0});
    FaceSkeleton(*this);
  } else if (crrTime >= timeAtk) {
    SetAnim("attack", false);
    crrTime = 0;
  }
}

void HeroesRepairSailor::DealDamage() {
  // A target that is not a trap is dropped.
  gk::GameObject* t = target.Get();
  TrapOcopus* trap = t != nullptr ? t->GetComponent<TrapOcopus>() : nullptr;
  if (trap == nullptr) {
    target = nullptr;
    return;
  }
  // One blow removes the trap, whatever the sailor's damage. Dropping the target afterwards lets
  // the next Update look for another trap or walk on.
  trap->DestroyMySefl();
  target = nullptr;
}

void HeroesRepairSailor::get_hitEnemy(float _damage, bool isEffect, bool) {
  HeroesController::get_hitEnemy(_damage, isEffect, true);
}
