#pragma once
// Stand-in until the summoned allies land: the free fighter's strike as its summoners set it. The
// allies' own version of this file replaces it whole.
#include "platform/core/Component.h"

class SupportHunter3 : public gk::Component {
 public:
  float damage = 0;
  void SetData(float _damage) { damage = _damage; }
};
