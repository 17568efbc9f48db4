/*
 * Plays a component's main clip and its overlapping one-shots by starting voices on the audio
 * backend, while keeping its own clock for them. Advance moves the positions and ends finished
 * sounds, so isPlaying and time answer from the state held here and not from the backend. A voice
 * id of 0 means there is no voice, yet such a sound is still timed to its end.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gk {

namespace detail {
void RegisterAudioSource(AudioSource* s);
void UnregisterAudioSource(AudioSource* s);
}  // namespace detail

AudioSource::AudioSource() { detail::RegisterAudioSource(this); }

AudioSource::~AudioSource() {
  StopVoice(voice_);
  for (auto& v : oneShots_) StopVoice(v.voice);
  detail::UnregisterAudioSource(this);
}

float AudioSource::EffectiveVolume(float scale) const { return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f); }

// Clears the caller's id along with the voice, so a second call on the same one does nothing.
void AudioSource::StopVoice(int& voice) {
  if (voice != 0) Audio::Backend().Stop(voice);
  voice = 0;
}

void AudioSource::Play() {
  // Old playback is cleared before the checks, so a Play that is refused leaves the main clip
  // stopped; one-shots go on.
  StopVoice(voice_);
  playing_ = false;
  paused_ = false;
  position_ = 0;
  if (!clip) {
    LogWarning("Audio: Play() on '" + name() + "' without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    LogWarning("Audio: Play() on the inactive source '" + name() + "' is ignored");
    return;
  }
  playing_ = true;
  startFrame_ = Time::frameCount;
  voice_ = Audio::Backend().Start(*clip, loop, EffectiveVolume());
}

void AudioSource::Stop() {
  StopVoice(voice_);
  for (auto& v : oneShots_) StopVoice(v.voice);
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (voice_ != 0) Audio::Backend().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (voice_ != 0) Audio::Backend().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    LogWarning("Audio: PlayOneShot on '" + name() + "' without a clip");
    return;
  }
  if (!isActiveAndEnabled()) return;
  Voice v;
  v.clip = std::move(oneShot);
  v.volumeScale = volumeScale;
  v.startFrame = Time::frameCount;
  v.voice = Audio::Backend().Start(*v.clip, false, EffectiveVolume(volumeScale));
  oneShots_.push_back(std::move(v));
}

// Pause holds just the main clip, so a paused source still counts as playing while a one-shot is
// left.
bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::SetMute(bool value) {
  mute_ = value;
  if (voice_ != 0) Audio::Backend().SetVolume(voice_, EffectiveVolume());
  for (auto& v : oneShots_)
    if (v.voice != 0) Audio::Backend().SetVolume(v.voice, EffectiveVolume(v.volumeScale));
}

void AudioSource::SetVolume(float value) {
  volume_ = std::clamp(std::isfinite(value) ? value : 1.0f, 0.0f, 1.0f);
  // Sends the new volume to the running voices through SetMute, with the mute state unchanged.
  SetMute(mute_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float seconds) {
  if (!(seconds > 0)) return;
  float rate = std::max(0.0f, pitch);
  if (playing_ && !paused_ && clip && startFrame_ != Time::frameCount) {
    float len = clip->length();
    position_ += seconds * rate;
    // Tested before the loop case because fmod by a zero length gives NaN.
    if (len <= 0) {
      Stop();
    } else if (loop) {
      // Keeps the overshoot: at 1.9 s of a 2 s clip, a 0.3 s step lands on 0.2 s.
      position_ = std::fmod(position_, len);
    } else if (position_ >= len) {
      StopVoice(voice_);
      playing_ = false;
      position_ = 0;
    }
  }
  for (auto& v : oneShots_) {
    if (v.startFrame == Time::frameCount) continue;
    v.position += seconds * rate;
    if (v.position >= v.clip->length()) StopVoice(v.voice);
  }
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.voice == 0 && v.position >= v.clip->length(); }),
                  oneShots_.end());
}

void AudioSource::RestartVoices() {
  // The ids belong to the former backend, so they are dropped without a Stop.
  voice_ = 0;
  oneShots_.clear();
  if (playing_ && clip) {
    voice_ = Audio::Backend().Start(*clip, loop, EffectiveVolume());
    if (paused_ && voice_ != 0) Audio::Backend().SetPaused(voice_, true);
  }
}

}  // namespace gk
