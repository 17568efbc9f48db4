/*
 * Adds the sea enemies' special skills to the shared enemy base. The timed ones add up
 * crrTimeSkill in Update and start the skill from DontHaveTargetTaunt; those that stand still for
 * it walk on when AnimationComplete sees its animation end. Medusa instead rebuilds her list of
 * seen heroes and compares it with those she already holds, and Naga alternates between a timed
 * wait and a sprint. Shell replaces the base update and waits for a hero to come within reach.
 */
#include "enemies/sea/SeaCreatures.h"

#include <algorithm>

#include "battle/scene/UIGamePlayController.h"
#include "enemies/BulletEnemies.h"
#include "enemies/land/LandSupport.h"
#include "enemies/movement/MovementEnemies.h"
#include "enemies/sea/SeaSupport.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

using land_kinds::HeldHero;
using sea_kinds::ShowSkill;

namespace {

constexpr float kSepiaEvery = 8;
constexpr float kSepiaReach = 10;
constexpr float kFishManBigEvery = 10;
constexpr float kNagaKingEvery = 20;
constexpr float kNagaKingReach = 10;
constexpr int kGemKinds = 4;

// Compares the live pointers, so an entry whose hero is gone matches no living hero.
bool Holds(const std::vector<gk::Ref<HeroesController>>& list, const HeroesController* h) {
  return std::ranges::any_of(list, [h](const gk::Ref<HeroesController>& r) { return r.Get() == h; });
}

}  // namespace

// [SECTION] Yellow fish-man

void FishManYellow::Update() {
  EnemiesController::Update();
  if (isRemoved || movementEnemies == nullptr) return;
  gk::Vector3 at = transform().position();
  // The ray is short: from y 2 it finds sea only down to y 1.8. Its result is applied on every
  // frame, not only when the ground changes.
  gk::RaycastHit2D below = gk::Physics2D::Raycast({at.x, at.y}, {0, -1}, kSeaRay, gk::LayerMask::GetMask("Sea"));
  isSwing = static_cast<bool>(below);
  if (isSwing) {
    movementEnemies->Swing();
  } else {
    movementEnemies->EndSwing();
  }
}

// Uses the answer of the last ray. A Run made during the base update, which comes before the ray,
// still sees the previous frame's ground.
void FishManYellow::Run() {
  if (isComatose) return;
  SetAnim(isSwing ? "w_walk" : "walk", true);
}

// [SECTION] Cuttlefish

void Sepia::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

void Sepia::DontHaveTargetTaunt() {
  if (!sea_kinds::ThrowDue(*this, crrTimeSkill, kSepiaEvery, kSepiaReach)) return;
  ShowSkill(*this);
  // Must come before the reset below, because the shot needs the hero still held. The ink leaves
  // at once, without waiting for an animation event.
  ShowBullet();
  targetOther.Reset();
  crrTimeSkill = 0;
}

void Sepia::ShowBullet() {
  HeroesController* hero = HeldHero(*this);
  if (hero == nullptr) return;
  if (BulletEnemies* ink = sea_kinds::MakeBullet(effAttack, transform().position(), gameObject()->name))
    ink->DoMoveInkSepiaTo(hero->transform().position(), hero);
}

// [SECTION] Big fish-man

void FishManBig::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

// The timer alone decides; no hero has to be near. It restarts as the roar begins, so the 10 s
// include the roar itself.
void FishManBig::DontHaveTargetTaunt() {
  if (isRemoved || crrTimeSkill < kFishManBigEvery) return;
  stopMove = true;
  ShowSkill(*this);
  CastAngry();
  SetAnim("angry", false);
  crrTimeSkill = 0;
}

// Without a battle UI no focus is set, but the roar still plays.
void FishManBig::CastAngry() {
  if (UIGamePlayController* ui = UIGamePlay.Get()) ui->SetTargetGeneral(gameObject());
}

void FishManBig::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "angry") stopMove = false;
  EnemiesController::AnimationComplete(entry);
}

// [SECTION] Naga king

void NagaKing::Update() {
  crrTimeSkill += gk::Time::deltaTime;
  EnemiesController::Update();
}

// Only starts the blow. The buff is given later by ActiveSkill, so a king removed before that
// event gives none.
void NagaKing::DontHaveTargetTaunt() {
  if (isRemoved || crrTimeSkill < kNagaKingEvery) return;
  stopMove = true;
  ShowSkill(*this);
  SetAnim("blow", false);
  crrTimeSkill = 0;
}

void NagaKing::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent&) {
  // The name test keeps events of its other animations from handing out buffs.
  if (isRemoved || entry.animationName() != "blow") return;
  // Drawn before the loop; inside it, each enemy would get a kind of its own.
  const int kind = gk::Random::Range(0, kGemKinds);
  for (EnemiesController* e : sea_kinds::EnemiesAround(transform().position(), kNagaKingReach, this))
    e->IncreaseGemSpecial(kind);
}

void NagaKing::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "blow") stopMove = false;
  EnemiesController::AnimationComplete(entry);
}

// [SECTION] Medusa

void Medusa::Update() {
  if (!isRemoved) RaycastSight();
  EnemiesController::Update();
}

// The current list is rebuilt from empty, while the old list carries the petrified heroes from
// frame to frame. If A is held and the lines now cross only B, B is stoned and added, then
// checkTargetInSight frees A and drops it.
void Medusa::RaycastSight() {
  listHeroesCurrent.clear();
  gk::GameObject* from = sight.Get();
  if (from != nullptr) {
    gk::Vector2 start = from->transform().position().xy();
    const int mask = gk::LayerMask::GetMask("Heroes");
    for (const auto& end : pointEnd) {
      gk::GameObject* to = end.Get();
      if (to == nullptr) continue;
      for (const gk::RaycastHit2D& hit : gk::Physics2D::LinecastAll(start, to->transform().position().xy(), mask)) {
        gk::GameObject* go = hit.gameObject();
        auto* hero = go != nullptr && !go->IsDestroying() ? go->GetComponent<HeroesController>() : nullptr;
        if (hero == nullptr) continue;
        if (!Holds(listHeroesCurrent, hero)) listHeroesCurrent.emplace_back(hero);
        if (!Holds(listHeroesOld, hero)) {
          listHeroesOld.emplace_back(hero);
          hero->Stone();  // once, however many lines cross it
        }
      }
    }
  }
  // Runs even when the sight object is gone: the current list is then empty, so every held hero is
  // let go.
  checkTargetInSight();
}

void Medusa::checkTargetInSight() {
  std::erase_if(listHeroesOld, [this](const gk::Ref<HeroesController>& r) {
    HeroesController* h = r.Get();
    // A hero that is gone or going is dropped from the list without an EndStone call.
    if (h == nullptr || h->gameObject()->IsDestroying()) return true;
    if (Holds(listHeroesCurrent, h)) return false;
    h->EndStone();
    return true;
  });
}

// Both lists end empty, so calling it again frees nobody a second time.
void Medusa::ReleaseAll() {
  for (auto& r : listHeroesOld)
    if (HeroesController* h = r.Get(); h != nullptr && !h->gameObject()->IsDestroying()) h->EndStone();
  listHeroesOld.clear();
  listHeroesCurrent.clear();
}

// [SECTION] Naga

void Naga::Update() {
  timeSpeed += gk::Time::deltaTime;
  // The timer keeps growing during the sprint, so this call repeats each frame; the isSpeed test
  // in RunFast lets only the first one through.
  if (timeSpeed >= kSprintAfter) RunFast();
  EnemiesController::Update();
}

void Naga::RunFast() {
  if (isSpeed || isRemoved) return;
  isSpeed = true;
  if (gk::GameObject* line = speedLine.Get()) line->SetActive(true);
  ShowSkill(*this);
  if (movementEnemies != nullptr) movementEnemies->SpeedFast(kSprintFactor);
}

// Undoes everything RunFast switched on and restarts the 2 s wait. A change to one of the two must
// be matched in the other.
void Naga::EndRunSpeed() {
  timeSpeed = 0;
  isSpeed = false;
  if (gk::GameObject* line = speedLine.Get()) line->SetActive(false);
  if (movementEnemies != nullptr) movementEnemies->EndSpeedFast();
}

// [SECTION] Naga prince

void NagaPrince::OnTriggerEnter2D(gk::Collider2D* other) {
  gk::GameObject* go = other != nullptr ? other->gameObject() : nullptr;
  // Everything but an axe point, a null collider included, is left to the base.
  if (go == nullptr || !go->CompareTag("PointAxe")) {
    EnemiesController::OnTriggerEnter2D(other);
    return;
  }
  if (isRemoved) return;
  std::vector<gk::GameObject*> heroes = land_kinds::ScanHeroes(transform().position(), kReach);
  if (!heroes.empty()) targetOther = gk::Random::Pick(heroes);
  // Runs even if the scan found nobody; with no hero held, DealDamage then fires nothing.
  Attack();
}

void NagaPrince::DealDamage() {
  HeroesController* hero = HeldHero(*this);
  if (hero == nullptr || isRemoved) return;
  gk::Vector3 at = transform().position();
  BulletEnemies* shot = sea_kinds::MakeBullet(effAttack, at, gameObject()->name);
  if (shot == nullptr) return;
  shot->SetDamage(damage);
  gk::Vector2 dir = hero->transform().position().xy() - at.xy();
  // Only the direction counts, not the distance: an offset of (3, 4) becomes (0.6, 0.8) and a
  // force of (48, 64). With no offset there is no direction, and the shot gets no push.
  if (dir.magnitude() > 0)
    if (auto* body = shot->GetComponent<gk::Rigidbody2D>()) body->AddForce(dir.normalized() * kShotForce);
}

void NagaPrince::AnimationComplete(gk::TrackEntry& entry) {
  // The end of an attack is handled here alone and does not reach the base.
  if (entry.animationName() == "attack") {
    targetOther.Reset();  // the walk resumes with the movement
    return;
  }
  EnemiesController::AnimationComplete(entry);
}

// [SECTION] Shell

void Shell::Awake() { SetParam(); }  // laid by the battle; not a live enemy

// Hiding comes after the base start so that its alpha is the last one set.
void Shell::Start() {
  EnemiesController::Start();
  Hide();
}

void Shell::Hide() {
  isHide = true;
  SetAlpha(0);
}

void Shell::SetAlpha(float a) {
  if (skeleton != nullptr) skeleton->skeleton().a = a;
  // Unseen, it must not take the player's touch on its cell: the cell under it is built on.
  if (auto* drawn = GetComponent<gk::SpriteRenderer>()) drawn->SetEnabled(a > 0);
}

// Works over two frames: a scan stores the prey, and the next update shows the shell and attacks.
// If the prey is destroyed before the bite, scanning resumes. The base update is never called from
// here.
void Shell::Update() {
  if (GameManager::isStop || isDeath || isRemoved || isFreeze || isComatose) return;
  if (gk::GameObject* prey = targetOther.Get(); prey != nullptr && !prey->IsDestroying()) {
    SetAlpha(1);
    Attack();
    return;
  }
  std::vector<gk::GameObject*> heroes = land_kinds::ScanHeroes(transform().position(), kBiteReach);
  if (!heroes.empty()) targetOther = heroes.front();
}

void Shell::ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent&) {
  if (entry.animationName() != "attack") return;
  // The hero is looked up again at the bite, as it may have gone since the attack began.
  if (HeroesController* hero = HeldHero(*this)) hero->get_hitEnemy(damage, false, true);
}

// The shell is spent when the animation ends, even if the bite found no hero.
void Shell::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() == "attack") Death(false);
}

void Shell::ShowGhost() {
  isHide = false;
  isShow = true;
  SetAlpha(0.5f);
}

void Shell::OutSeen() {
  isHide = true;
  isShow = false;
}

void Shell::Death(bool) {
  // No effect, no gold, no event: it was never a live enemy.
  if (isRemoved) return;
  // Set before the steps below, so a further call to Death or DeathDestroy returns at once.
  isRemoved = true;
  isDeath = true;
  // The heroes' focus is released only if it is on this shell; a mark on another target stays.
  if (UIGamePlayController* ui = UIGamePlay.Get(); ui != nullptr && ui->generalTarget.Get() == gameObject())
    ui->UnTargetGeneral();
  gk::Destroy(gameObject());
}
