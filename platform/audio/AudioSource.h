#pragma once
// A sound source component. Several may sit on one object; each plays one clip (looping or not)
// plus any number of overlapping one-shots.
//
//   auto* music = go->AddComponent<AudioSource>();
//   music->clip = AudioClip::PlaceholderMusic("BGMenu");  music->loop = true;  music->Play();
//   music->SetMute(true);     // silent but still running: time() goes on, nothing restarts
//   music->isPlaying()        // true while playing (muted or not), false when stopped or paused
//   Audio::PlayClipOneShot(clip)   // temporary object "Audio: <clip>" destroyed after the clip's length
//
// Playback positions advance at the end of every frame by that frame's real (unscaled) time,
// starting with the frame after Play(), as a device plays on while the game's time is held.
// A non-looping clip stops by itself at its end. Disabling the source or its object stops it.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace gk {

class AudioSource : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;  // a source is registered by its constructor
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;         // read by Play()
  bool playOnAwake = false;  // plays `clip` each time the source is enabled
  float pitch = 1.0f;        // playback rate of the position; the device plays at 1

  void Play();               // from the start (restarts when playing)
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);  // overlaps

  bool isPlaying() const;    // the clip or a one-shot is playing (muted counts as playing)
  bool isPaused() const { return paused_; }
  float time() const { return position_; }  // seconds into the clip
  bool mute() const { return mute_; }
  void SetMute(bool value);
  float volume() const { return volume_; }
  void SetVolume(float value);  // 0..1

  void OnEnable() override;
  void OnDisable() override;

  // The frame system's step (see above); tests may call it to advance by a chosen time.
  void Advance(float seconds);
  // After a change of backend: loops restart from the top, one-shots are let go.
  void RestartVoices();

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    int voice = 0;            // backend id, 0 = none
    float position = 0;
    float volumeScale = 1;
    int64_t startFrame = 0;
  };
  float EffectiveVolume(float scale = 1.0f) const;
  void StopVoice(int& voice);

  bool playing_ = false;
  bool paused_ = false;
  bool mute_ = false;
  float volume_ = 1.0f;
  float position_ = 0;
  int voice_ = 0;
  int64_t startFrame_ = 0;
  std::vector<Voice> oneShots_;
};

}  // namespace gk
