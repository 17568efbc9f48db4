#pragma once
// The arena dragon: the dragon of a side whose line-up holds the pike hero, a child of that hero
// (it moves and dies with it). It is no fighter: in neither list, no HP bar, no damage taken, no
// walking, and its template carries neither fighter tag nor fighter layer, so no shot, area hit or
// cast of the fighters finds it. It keeps the first fighter its cast finds on the other side's layer
// until that fighter's object is destroyed, wherever it goes; shoots it on its attack clip's
// "attack" event; its kind (heroes/rules/DragonKinds.h, the stage dragons' own) adds the timed
// skills its stars unlock.
//
// Set-up, right after the scene creates it: SetData (then the kind's AfterSetData). Its list skills
// walk a snapshot of the other side's list (team 0 hits ArenaEnemies, team 1 ArenaHeroes); its
// field skills (shadow blast, black hole) reach every fighter collider on the other side's layer,
// listed or not (the ninja's shadows).
#include "heroes/rules/DragonBody.h"
#include "heroes/rules/DragonKinds.h"

class ArenaField;
class BulletHeroesArena;
class HeroesArena;

class DragonArena : public DragonBody {
 public:
  using Shot = BulletHeroesArena;
  static constexpr const char* kShotName = "BulletHeroesArena";
  static constexpr float kHomeDelay = 5;  // the breath's home, taken once the sides have slid in

  int teamID = 0;  // 0 the player's side, 1 the competitor's
  gk::Ref<ArenaField> _UIArenaCon;
  gk::Ref<HeroesArena> heroPike;

  void SetData(float _healthMax, float _damage, float _radius, int _stars, int _teamID, ArenaField* _UIArena,
               HeroesArena* _heroPike);
  void FlipHeroes() { FaceTarget(); }

  // [SECTION] What the kinds ask of the arena's side (heroes/rules/DragonKinds.h)
  int Side() const { return teamID; }  // its shots and effects hit the other team
  // f(fighter) for every live fighter of the other side's list, over a copy taken now.
  template <class F>
  void ForEachOpponent(F&& f) const {
    for (const auto& ref : OpponentsListed())
      if (HeroesArena* fighter = ref.Get()) f(fighter);
  }
  // f(fighter) for every fighter collider on the other side's layer within `reach` of `center`,
  // each once, over a snapshot (what a hit ends before its turn is skipped).
  template <class F>
  void ForEachOpponentWithin(gk::Vector2 center, float reach, F&& f) const {
    for (const auto& ref : OpponentsOnLayer(center, reach))
      if (HeroesArena* fighter = ref.Get()) f(fighter);
  }
  void SetUpClone(DragonArena& clone, float share) const;

 protected:
  const char* TargetLayer() const override;

 private:
  std::vector<gk::Ref<HeroesArena>> OpponentsListed() const;
  std::vector<gk::Ref<HeroesArena>> OpponentsOnLayer(gk::Vector2 center, float reach) const;
};
