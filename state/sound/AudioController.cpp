/*
 * Mutes or unmutes one music source to follow the GameManager switches and plays short effects on
 * request. Awake claims the shared Instance and starts the track, then Update re-applies the mute
 * rule every frame, so other code only has to change the switches. Effects go through RunClip,
 * which checks the sound switch and hands the clip to the shared instance.
 */
#include "state/sound/AudioController.h"

#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/core/SingleInstance.h"
#include "state/GameManager.h"

gk::Ref<AudioController> AudioController::Instance;

void AudioController::Awake() {
  // A copy that is refused here stays marked as a duplicate, which keeps its Update from touching
  // the music.
  duplicate_ = !gk::KeepSingleInstance(this, Instance);
  if (duplicate_) return;
  if (BGmusic != nullptr) {
    // The mute is set before Play, so a player with music off hears no burst at the start.
    BGmusic->SetMute(GameManager::key_music == 0);
    BGmusic->Play();
  }
}

void AudioController::Update() {
  if (duplicate_ || BGmusic == nullptr) return;
  // Muting never stops the track: it runs on silently and is heard again from where it stands.
  if (GameManager::key_music == 0 || GameManager::isMSGamePlay) {
    BGmusic->SetMute(true);
  } else if (GameManager::key_music == 1) {
    // Outside a play scene, a key_music other than 0 or 1 reaches neither branch and the mute
    // stays as it was.
    BGmusic->SetMute(false);
  }
}

void AudioController::RunClip(const std::shared_ptr<gk::AudioClip>& clip) {
  // This is the only check of the switch; calling PlaySound directly plays the clip even with
  // sound off.
  if (GameManager::key_sound != 1) return;
  // With no live instance the called object plays the clip itself, which works because PlaySound
  // uses no member state.
  AudioController* service = Instance.Get();
  (service != nullptr ? service : this)->PlaySound(clip);
}

void AudioController::PlaySound(const std::shared_ptr<gk::AudioClip>& clip) {
  // Each effect gets its own temporary player in the active scene, destroyed after the clip's
  // length in game time.
  gk::Audio::PlayClipOneShot(clip);
}

void AudioController::LoadShippedClips() {
  struct Field {
    std::shared_ptr<gk::AudioClip> AudioController::*clip;
    const char* name;
  };
  static const Field kFields[] = {
      {&AudioController::btnAll, "btnAll"},         {&AudioController::win, "win"},
      {&AudioController::lose, "lose"},             {&AudioController::build, "build"},
      {&AudioController::upgrade, "upgrade"},       {&AudioController::hit, "hit"},
      {&AudioController::gold, "gold"},             {&AudioController::moveCard, "moveCard"},
      {&AudioController::openChest, "openChest"},   {&AudioController::awakeHero, "awakeHero"},
      {&AudioController::sword, "sword"},           {&AudioController::swordSkill, "swordSkill"},
      {&AudioController::horse, "horse"},           {&AudioController::axe, "axe"},
      {&AudioController::hammer, "hammer"},         {&AudioController::bow, "bow"},
      {&AudioController::bowAttack, "bowAttack"},   {&AudioController::bowMachine, "bowMachine"},
      {&AudioController::gun, "gun"},               {&AudioController::iceBall, "iceBall"},
      {&AudioController::fireBall, "fireBall"},     {&AudioController::lightingYellow, "lightingYellow"},
      {&AudioController::arcane, "arcane"},         {&AudioController::heal, "heal"},
      {&AudioController::holyAttack, "holyAttack"}, {&AudioController::lightingWolf, "lightingWolf"},
      {&AudioController::starFall, "starFall"},     {&AudioController::prick, "prick"},
      {&AudioController::fireBlade, "fireBlade"},   {&AudioController::assassin, "assassin"},
      {&AudioController::dart, "dart"},             {&AudioController::wheel, "wheel"},
  };
  // The name doubles as the resource name, so btnAll loads "Sounds/btnAll"; a new clip field needs
  // its own row in the table.
  for (const auto& f : kFields) this->*f.clip = gk::AudioClip::Load(std::string("Sounds/") + f.name);
}
