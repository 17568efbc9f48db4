/*
 * Removes a summoned archer after a delay: each DeathAfterTime stores the summoning shadow and a
 * stand index, then schedules the matching Die, which hands both back through KillList.
 */
#include "heroes/allies/SupportHunter1.h"

#include "heroes/witch/WitchShadow.h"
#include "platform/core/Scene.h"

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
  // If the shadow is gone by then, the report is skipped and the archer is still destroyed.
  if (WitchShadow1* w = witchShadow1.Get()) w->KillList(this, idPosStand);
  gk::Destroy(gameObject());
}

void SupportHunter1::Die2() {
  if (WitchShadow2* w = witchShadow2.Get()) w->KillList(this, idPosStand);
  gk::Destroy(gameObject());
}
