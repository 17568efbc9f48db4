#pragma once
// Stand-in until the summoned allies land: the members the shadow witches call on the undead they
// raise. The allies' own version of this file replaces it whole.
#include "heroes/base/HeroesController.h"

class WitchShadow1;
class WitchShadow2;

class SupportHunter1 : public HeroesController {
 public:
  gk::Ref<WitchShadow1> witchShadow1;
  gk::Ref<WitchShadow2> witchShadow2;
  int idPosStand = 0;

  void DeathAfterTime1(float _time, WitchShadow1* _witchShadow1, int _idPosStand);
  void DeathAfterTime2(float _time, WitchShadow2* _witchShadow2, int _idPosStand);
  void Die1();
  void Die2();
};
