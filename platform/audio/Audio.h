#pragma once
// The sound output. Sources (AudioSource.h) keep their own state; the backend only mirrors it to
// a device. Silent by default: headless runs and tests never touch an audio device. The windowed
// program calls OpenDevice(), which uses SDL2_mixer only when a device really opens.
//
//   Audio::OpenDevice()                    // true: SDL2_mixer; false: stays silent (logged)
//   Audio::UseSilent()                     // back to the silent backend (closes the device)
//   Audio::PlayClipOneShot(clip)           // object "Audio: <clip name>", pitch 1, gone after the clip
//   Audio::Silent()->voices                // tests: what would be heard
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace gk {

class GameObject;
class AudioSource;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts a voice; returns its id (0 when nothing could be started).
  virtual int Start(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void SetVolume(int voice, float volume) = 0;  // 0..1; 0 is silent but keeps playing
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void Stop(int voice) = 0;
};

// Plays nothing and remembers what it would play.
class SilentAudioBackend final : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool paused = false;
  };
  std::map<int, Voice> voices;  // live voices by id
  int started = 0;              // voices started since this backend was made

  const char* name() const override { return "silent"; }
  int Start(const AudioClip& clip, bool loop, float volume) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  void Stop(int voice) override { voices.erase(voice); }
  int Audible() const;          // live voices neither paused nor at volume 0
};

class Audio {
 public:
  static bool OpenDevice();     // SDL audio + SDL2_mixer; false (silent) when no device opens
  static void UseSilent();
  static bool deviceOpen();
  static const char* BackendName();
  static AudioBackend& Backend();
  static SilentAudioBackend* Silent();  // the silent backend in use, else nullptr

  // A temporary player for one clip: a new object "Audio: " + clip name in the active scene with
  // an AudioSource (pitch 1), destroyed after the clip's length in scaled game time. Nullptr for
  // no clip.
  static GameObject* PlayClipOneShot(std::shared_ptr<AudioClip> clip, float volume = 1.0f);

  static void AdvanceAll(float seconds);  // the frame step: every source
};

}  // namespace gk
