#pragma once
// The element a pike hero takes from its side's dragon when the dragon is set up; both pike forms
// carry it (the arena pike keeps it unused).
struct PikeElement {
  int isEffect = -1;  // -1 none, 0 ice, 1 fire, 2 shadow, 3 magic

  void AttackSlowIce() { isEffect = 0; }
  void AttackFire() { isEffect = 1; }
  void AttackShadow() { isEffect = 2; }
  void AttackMagic() { isEffect = 3; }
};
