#pragma once
// The game's sound service: the background music outside the play scenes and every short effect.
// One instance, created with the title scene and kept across scenes; callers use Instance.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class AudioController : public gk::Component {
 public:
  static gk::Ref<AudioController> Instance;

  gk::AudioSource* BGmusic = nullptr;  // set by the scene: clip, loop and volume

  // One clip per effect, set by the scene.
  std::shared_ptr<gk::AudioClip> btnAll, win, lose, build, upgrade, hit, gold, moveCard, openChest, awakeHero, sword,
      swordSkill, horse, axe, hammer, bow, bowAttack, bowMachine, gun, iceBall, fireBall, lightingYellow, arcane, heal,
      holyAttack, lightingWolf, starFall, prick, fireBlade, assassin, dart, wheel;

  void Awake() override;
  void Update() override;  // the music rule

  void RunClip(const std::shared_ptr<gk::AudioClip>& clip);  // once, when key_sound is 1
  void PlaySound(const std::shared_ptr<gk::AudioClip>& clip);

  void SoundButtonAll() { RunClip(btnAll); }
  void SoundWin() { RunClip(win); }
  void SoundLose() { RunClip(lose); }
  void SoundBuildSuccess() { RunClip(build); }
  void SoundUpgradeSuccess() { RunClip(upgrade); }
  void SoundHit() { RunClip(hit); }
  void SoundGold() { RunClip(gold); }
  void SoundMoveCard() { RunClip(moveCard); }
  void SoundOpenChest() { RunClip(openChest); }
  void SoundAwakeHero() { RunClip(awakeHero); }
  void SoundSword() { RunClip(sword); }
  void SoundSwordSkill() { RunClip(swordSkill); }
  void SoundHorse() { RunClip(horse); }
  void SoundAxe() { RunClip(axe); }
  void SoundHammer() { RunClip(hammer); }
  void SoundBow() { RunClip(bow); }
  void SoundBowAttack() { RunClip(bowAttack); }
  void SoundBowMachine() { RunClip(bowMachine); }
  void SoundGun() { RunClip(gun); }
  void SoundIceBall() { RunClip(iceBall); }
  void SoundFireBall() { RunClip(fireBall); }
  void SoundlightingYellow() { RunClip(lightingYellow); }
  void SoundArcane() { RunClip(arcane); }
  void SoundHeal() { RunClip(heal); }
  void SoundHolyAttack() { RunClip(holyAttack); }
  void SoundLightingWolf() { RunClip(lightingWolf); }
  void SoundStarFall() { RunClip(starFall); }
  void SoundPrick() { RunClip(prick); }
  void SoundAssassin() { RunClip(assassin); }
  void SoundDart() { RunClip(dart); }
  void SoundWheel() { RunClip(wheel); }

  // Fills every clip field from "Sounds/<field name>" and the music from "Sounds/BGMusic" (the title
  // scene's values).
  void LoadShippedClips();

 private:
  bool duplicate_ = false;
};
