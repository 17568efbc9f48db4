#pragma once
// The fog kinds. Three demons change while they stand in fog (a ray 0.2 down hits the layer
// "Fog"): the purple one swings 2.5 times as fast, the red one heals 2 x attack every 1.5 s, the
// green one sends a fog missile to a free cell within 4 every 15 s. The fog creator leaves one
// light fog after 10 s outside light fog; the shadow demons cover heroes with shaking cells.
//
// Every way out of the battle releases what a demon holds: its cells go and their heroes stop
// shaking.
#include <array>
#include <vector>

#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"

class FogMagic;

namespace fog_kinds {
// The first hit of a ray 0.2 long straight down from `at` on the layer "Fog"; with `lightOnly`
// only a hit tagged "LightFog" counts.
bool InFog(gk::Vector3 at, bool lightOnly);
// Releases every cell still present (its hero stops shaking) and empties the list.
void DestroyCells(std::vector<gk::Ref<FogMagic>>& cells);
// The fog test and timer of the healing and the missile demons: true in the frame the skill is due
// (in fog, `every` seconds counted in or out of fog); the caller runs it and the time starts again.
bool FogSkillDue(EnemiesController& e, bool& isFog, float& crrTimeSkill, float every);
// The demons' walk and idle: "infog_walk" / "infog_idle" in fog, "walk" / "idle" out of it.
void Walk(EnemiesController& e, bool inFog);
void Stand(EnemiesController& e, bool inFog);
// The base completion for every clip but the looping fog walk and idle, whose loops must not
// flip the demon to its idle for a frame.
void Completed(EnemiesController& e, gk::TrackEntry& entry);
}  // namespace fog_kinds

class FogCreater : public MeleeEnemy {
 public:
  static constexpr float kFogAt = 10;
  void Update() override;
  void Skill();

  float crrTimeSkill = 0;
  bool isCreateFog = false;
  bool isFog = false;
};

// The three demons that change in fog: their walk and idle follow the fog they stand in.
class FogDemon : public MeleeEnemy {
 public:
  void Run() override { fog_kinds::Walk(*this, isFog); }
  void Idle() override { fog_kinds::Stand(*this, isFog); }
  void AnimationComplete(gk::TrackEntry& entry) override { fog_kinds::Completed(*this, entry); }

  bool isFog = false;
};

class FogDemonGreen : public FogDemon {
 public:
  static constexpr float kEvery = 15;
  static constexpr float kReach = 4;
  static constexpr float kMissileFactor = 1.5f;
  void Update() override;
  void Skill();

  float crrTimeSkill = 0;
};

class FogDemonPurple : public FogDemon {
 public:
  static constexpr float kSwing = 2.5f;
  void Update() override;
};

class FogDemonRed : public FogDemon {
 public:
  static constexpr float kEvery = 1.5f;
  void Update() override;
  void Skill();

  float crrTimeSkill = 0;
};

class ShadowDemon : public MeleeEnemy {
 public:
  static constexpr float kCastAt = 10;
  static constexpr float kReach = 5;
  static constexpr float kBeside = 0.5f;
  ShadowDemon();
  void Update() override;
  void DontHaveTargetTaunt() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ReleaseHeld() override { DestroyFog(); }
  void DestroyFog();

  float crrTimeSkill = 0;
  bool isCast = false;
  std::vector<gk::GameObject*> hit;
  gk::Ref<gk::GameObject> targetShake;
  std::array<gk::Vector3, 4> posEff1, posEff2;
  std::vector<gk::Ref<FogMagic>> listFog;
  std::vector<gk::GameObject*> listHero;
};

class ShadowDemonRed : public MeleeEnemy {
 public:
  static constexpr float kCastAt = 15.5f;
  ShadowDemonRed();
  void Update() override;
  void DontHaveTargetTaunt() override;
  void ReleaseHeld() override { fog_kinds::DestroyCells(listFog); }

  float crrTimeSkill = 0;
  bool isCast = false;
  std::array<gk::Vector3, 9> posEff1;
  std::vector<gk::Ref<FogMagic>> listFog;
};
