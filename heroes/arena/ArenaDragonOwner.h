#pragma once
// The fighter that owns an arena dragon (the pike hero) takes the element of a dragon of two stars
// or more; it stores it, and no arena attack of its reads it.
class ArenaDragonOwner {
 public:
  virtual ~ArenaDragonOwner() = default;
  virtual void AttackSlowIce() = 0;
  virtual void AttackFire() = 0;
  virtual void AttackShadow() = 0;
  virtual void AttackMagic() = 0;
};
