/*
 * Drives both the shadow dragon and its clone, told apart by isClone. The original starts rapid
 * attacks, makes a clone from 1 star and, from 3 stars, loops between LastSkill, which places a
 * shade of the pike, and Exlode, which blows it up. heroP holds the shade between the two steps.
 */
#include "heroes/dragon/ShadowDragon.h"

#include "battle/results/ResultPaths.h"
#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "heroes/named/HeroNamed.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

void ShadowDragon::InitStart() {
  if (isClone) {
    // A clone is a grey shade of its maker, with no skills of its own.
    if (skeletonDragon != nullptr) skeletonDragon->skeleton().SetColor({0.5f, 0.5f, 0.5f, 0.7f});
    return;
  }
  Invoke("AttackFast", kRapidFrom, [this] { AttackFast(kRapid); });
  if (stars > 2) GK_INVOKE(LastSkill, kShadowPikeAt);
  if (stars > 0) SpawnShadow();
}

void ShadowDragon::OnDestroy() {
  // A shade may still be waiting for its blast when the dragon goes.
  if (gk::GameObject* go = heroP.Get()) gk::Destroy(go);
}

void ShadowDragon::AfterSetData() {
  // SpawnShadow hands the clone the same stars and pike, so without the isClone test it would pass
  // the element on as well.
  if (stars > 1 && !isClone)
    if (HeroPike* pike = heroPike.Get()) pike->AttackShadow();
}

void ShadowDragon::SpawnShadow() {
  gk::Vector3 at = trans->position();
  gk::GameObject* go = gk::Instantiate(clone, {at.x + kCloneOffset, at.y, at.z}, 0.0f);
  if (go == nullptr) return;
  auto* c = go->GetComponent<DragonController>();
  if (c == nullptr) {
    gk::LogError("Template \"" + clone + "\" has no DragonController: no clone");
    gk::Destroy(go);
    return;
  }
  // Marked whatever its template says, so that a clone never makes clones of its own.
  c->isClone = true;
  // Health and damage are scaled by kCloneShare, while radius and stars pass unchanged.
  c->SetData(healthMax * kCloneShare, damage * kCloneShare, radius, stars, UIGamePlay.Get(), heroPike.Get());
  HeroPike* pike = heroPike.Get();
  go->transform().SetParent(pike != nullptr ? &pike->transform() : trans->parent(), true);
}

void ShadowDragon::LastSkill() {
  HeroPike* pike = heroPike.Get();
  gk::Vector3 at = pike != nullptr ? pike->transform().position() : trans->position();
  heroP = gk::Instantiate(cloneHeroPike, {at.x + kShadowPikeOffset, at.y, at.z}, 0.0f,
                          pike != nullptr ? &pike->transform() : nullptr);
  GK_INVOKE(Exlode, kBlastAfter);
}

void ShadowDragon::Exlode() {
  gk::GameObject* shade = heroP.Get();
  // If the shade is already gone the explosion shows at the dragon, and the damage below is dealt
  // all the same.
  gk::Instantiate(ResultPaths::kEffectExplodeBombDrop, shade != nullptr ? shade->transform().position() : trans->position(), 0.0f);
  // The blast is centred on the field, wherever the pike stands.
  ForEachEnemyCollider({0, 0}, kBlastReach,
                       [this](EnemiesController* enemy) { enemy->get_hit(damage * kBlastFactor, false, nullptr); });
  if (shade != nullptr) gk::Destroy(shade);
  heroP.Reset();
  // The next shade is queued only after the blast, so heroP never has to hold two.
  GK_INVOKE(LastSkill, kShadowPikeEvery);
}

void ShadowDragon::DealDamage() {
  if (gk::GameObject* go = target.Get()) ShootBolt(go->transform().position(), kPush);
}
