/*
 * Runs the breath attack as a chain of tween callbacks: BlowEffect flies to kLeftX at the target's
 * height, BlowTrust turns and sweeps to kRightX with the effect, Comeback flies to the stored home
 * position and ContinueAttack ends it. isBlow stays set from the first step to the last, so each
 * leg has to complete for the flag to clear.
 */
#include "heroes/dragon/BreathDragon.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"

void BreathDragon::InitStart() { GK_INVOKE(SetPos, kHomeDelay); }

void BreathDragon::SetPos() { pos = trans->position(); }

void BreathDragon::FlyAtSpeed(gk::Vector3 at, std::function<void()> done) {
  gk::DOMove(*trans, at, blowSpeed_).SetSpeedBased().SetEase(gk::Ease::Linear).OnComplete(std::move(done));
}

void BreathDragon::FlyFor(gk::Vector3 at, float seconds, std::function<void()> done) {
  gk::DOMove(*trans, at, seconds).SetEase(gk::Ease::Linear).OnComplete(std::move(done));
}

gk::Vector3 BreathDragon::MouthPosition() const { return pointBlow != nullptr ? pointBlow->position() : trans->position(); }

void BreathDragon::BlowEffect() {
  // Without a target the timer stays due: the breath starts on the first running frame with one.
  gk::GameObject* go = target.Get();
  if (go == nullptr) return;
  isBlow = true;
  ForceFlip(false);
  FlyAtSpeed({kLeftX, go->transform().position().y, 0}, [this] { BlowTrust(); });
  crrTimeBlow = 0;
}

void BreathDragon::BlowTrust() {
  ForceFlip(true);
  Breath();
  // The sweep starts before the effect is created, so a missing template still leads to Comeback
  // and isBlow is cleared.
  gk::DOMoveX(*trans, kRightX, kSweepSeconds).SetEase(gk::Ease::Linear).OnComplete([this] { Comeback(); });
  gk::GameObject* go = gk::Instantiate(effectBlow, MouthPosition(), 0.0f);
  if (go == nullptr) return;
  effBlow = go;
  if (auto* b = go->GetComponent<BulletHeroes>()) b->SetDamage(damage, nullptr);
  // It sweeps the field with the dragon.
  go->transform().SetParent(trans, true);
}

void BreathDragon::Comeback() {
  ForceFlip(false);
  if (gk::GameObject* go = effBlow.Get()) gk::Destroy(go);
  effBlow.Reset();
  FlyAtSpeed(pos, [this] { ContinueAttack(); });
}

void BreathDragon::ContinueAttack() { isBlow = false; }

BulletHeroes* BreathDragon::BoltWithBurst() {
  float r = hero_rules::Roll();
  gk::GameObject* go = target.Get();
  if (go == nullptr) return nullptr;
  BulletHeroes* b = ShootBolt(go->transform().position());
  // ShootBolt has run either way; a roll below kBurstFrom just keeps the bolt from the caller, who
  // gets nullptr as if there were no target.
  return r >= kBurstFrom ? b : nullptr;
}
