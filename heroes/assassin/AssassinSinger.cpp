/*
 * Puts the targeted enemy in a coma instead of hurting it, and for the second tier renews an aura
 * on allies in reach by a timer that queues itself again.
 */
#include "enemies/EnemiesController.h"
#include "heroes/assassin/Assassin.h"
#include "heroes/assassin/AssassinRules.h"
#include "heroes/rules/AreaHit.h"
#include "platform/physics/LayerMask.h"

namespace {

void Sleep(HeroesController& h) {
  if (EnemiesController* e = h.TargetEnemy()) {
    e->Comatose();
    h.NoteAct(HeroesController::Act::Sleep);
  }
}

}  // namespace

void AssassinSinger1::DealDamage() { Sleep(*this); }

void AssassinSinger2::DealDamage() { Sleep(*this); }

void AssassinSinger2::Init() {
  // A shadow copy gives no aura.
  if (!isShadowCreate) GK_INVOKE(AddPower, assassin_rules::kAuraSeconds);
}

// SetClone calls this before it sets isShadowCreate: a timer already queued is cancelled here, one
// not yet queued is held back by the test in Init.
void AssassinSinger2::Fake() { CancelInvoke("AddPower"); }

// Reaches only heroes inside the radius at this moment.
void AssassinSinger2::CheckDestroy() { MinusAddPower(1); }

void AssassinSinger2::AddPower() {
  MinusAddPower(0);
  GK_INVOKE(AddPower, assassin_rules::kAuraSeconds);
}

void AssassinSinger2::MinusAddPower(int type) {
  assassin_rules::SingerAura(*this, hero_rules::QueryComponents<HeroesController>(trans->position().xy(), radius,
                                                                                  gk::LayerMask::GetMask("Heroes")),
                             type);
}
