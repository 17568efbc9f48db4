/*
 * Runs two timed breaths beside the burning bolts: BlowEffect on the short timer and a firestorm
 * on the long one. The storm flies to kLeftX, then BlowLoop passes itself on as the end of each
 * flight, with countFire choosing the sweep. After the last sweep CompleteFireLastSkill burns the
 * enemies and flies the dragon back to pos.
 */
#include "heroes/dragon/FireDragon.h"

#include "enemies/EnemiesController.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

void FireDragon::AfterSetData() {
  if (stars > 1)
    if (HeroPike* pike = heroPike.Get()) pike->AttackFire();
}

void FireDragon::RunUpdate() {
  crrTimeBlow += gk::Time::deltaTime;
  // Zeroed only in BlowLoop's closing step, so the wait for the next storm counts from the end of
  // the last one.
  crrTimeBlowLast += gk::Time::deltaTime;
  if (crrTimeBlow >= kBlowEvery) BlowEffect();
  // A breath begun this frame goes first; the storm, still due, waits for the next running frame.
  if (stars >= 3 && crrTimeBlowLast >= kStormEvery && !isBlow) BlowEffectLastSkill();
}

void FireDragon::DealDamage() {
  if (BulletHeroes* b = BoltWithBurst()) b->SetFireDragon();
}

void FireDragon::BlowEffectLastSkill() {
  isBlow = true;
  countFire = 0;
  ForceFlip(false);
  FlyAtSpeed({kLeftX, -1, 0}, [this] { BlowLoop(); });
}

void FireDragon::StormBreath(gk::Vector3 at, bool mirrored) {
  gk::GameObject* go = gk::Instantiate(effectBlowLast, at, 0.0f);
  if (go == nullptr) return;
  effBlowLast = go;
  if (mirrored) go->transform().localScale = {-1, 1, 1};
  go->transform().SetParent(trans, true);
}

void FireDragon::BlowLoop() {
  Breath();
  switch (countFire) {
    case 0:
      StormBreath(MouthPosition(), false);
      ForceFlip(true);
      FlyFor({kRightX, -1, 0}, kSweepSeconds, [this] { BlowLoop(); });
      break;
    case 1: {
      // The old flame is a child of the dragon and would be carried along, so it goes before the
      // next is made.
      DeleteEff();
      // The mouth mirrored: the dragon now faces left.
      gk::Vector3 mouth = pointBlow != nullptr ? pointBlow->localPosition : gk::Vector3{};
      gk::Vector3 at = trans->position();
      StormBreath({at.x - mouth.x, at.y + mouth.y, 0}, true);
      ForceFlip(false);
      FlyFor({kLeftX, 0, 0}, kSweepSeconds, [this] { BlowLoop(); });
      break;
    }
    case 2:
      DeleteEff();
      StormBreath(MouthPosition(), false);
      ForceFlip(true);
      FlyFor({kRightX, 1, 0}, kSweepSeconds, [this] { BlowLoop(); });
      break;
    // The fourth call, with countFire at 3, follows the third sweep and starts no flight, which
    // ends the chain.
    default:
      crrTimeBlowLast = 0;
      CompleteFireLastSkill();
      break;
  }
  countFire += 1;
}

void FireDragon::DeleteEff() {
  if (gk::GameObject* go = effBlowLast.Get()) gk::Destroy(go);
  effBlowLast.Reset();
}

void FireDragon::CompleteFireLastSkill() {
  ForceFlip(false);
  DeleteEff();
  // With damage 100 each enemy gets BurnFire(80).
  ForEachEnemy([this](EnemiesController* enemy) { enemy->BurnFire(damage * 4 / 5); });

  FlyAtSpeed(pos, [this] { ContinueAttack(); });
}
