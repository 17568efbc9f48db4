#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace gk {

// ---------------------------------------------------------------------------------------------
// [SECTION] Silent backend
// ---------------------------------------------------------------------------------------------

int SilentAudioBackend::Start(const AudioClip& clip, bool loop, float volume) {
  int id = ++started;
  voices[id] = Voice{clip.name, loop, volume, false};
  return id;
}

void SilentAudioBackend::SetVolume(int voice, float volume) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.volume = volume;
}

void SilentAudioBackend::SetPaused(int voice, bool paused) {
  if (auto it = voices.find(voice); it != voices.end()) it->second.paused = paused;
}

int SilentAudioBackend::Audible() const {
  int n = 0;
  for (auto& [id, v] : voices) n += !v.paused && v.volume > 0 ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] SDL2_mixer backend
// ---------------------------------------------------------------------------------------------

namespace {
// ALSA reports a missing card on stderr by itself, several lines of it, before SDL's open fails;
// the failure is logged once below instead. Looked up at run time: builds without ALSA have none.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (alsa == nullptr) alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

// Every voice is a chunk on a mixer channel, music included, so any number of looping sources
// can play at once. A channel that finished by itself may be reused for another voice: each
// call checks that the channel still belongs to the voice it was given for.
class MixerBackend final : public AudioBackend {
 public:
  static std::unique_ptr<MixerBackend> Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is silent");
      return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      LogWarning(std::string("Audio: the mixer did not open (") + Mix_GetError() + "); sound is silent");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
  }
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [serial, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "SDL_mixer"; }

  int Start(const AudioClip& clip, bool loop, float volume) override {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      // Every channel is busy: there is no limit on overlapping effects, so add channels.
      int n = Mix_AllocateChannels(-1);
      Mix_AllocateChannels(std::min(n * 2, 1024));
      channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (channel < 0) {
        LogWarning(std::string("Audio: cannot play '") + clip.name + "': " + Mix_GetError());
        return 0;
      }
    }
    int voice = next_++;
    owner_[channel] = voice;
    channelOf_[voice] = channel;
    Mix_Volume(channel, ToMixer(volume));
    return voice;
  }

  void SetVolume(int voice, float volume) override {
    if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, ToMixer(volume));
  }
  void SetPaused(int voice, bool paused) override {
    if (int ch = Channel(voice); ch >= 0) paused ? Mix_Pause(ch) : Mix_Resume(ch);
  }
  void Stop(int voice) override {
    if (int ch = Channel(voice); ch >= 0) {
      Mix_HaltChannel(ch);
      owner_.erase(ch);
    }
    channelOf_.erase(voice);
  }

 private:
  MixerBackend() = default;
  static int ToMixer(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
  int Channel(int voice) const {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end()) return -1;
    auto own = owner_.find(it->second);
    return own != owner_.end() && own->second == voice ? it->second : -1;
  }
  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.serial); it != chunks_.end()) return it->second;
    std::vector<uint8_t> wav = clip.EncodeWav();
    // The mixer converts into its own buffer; the WAV bytes can go afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) {
      LogWarning("Audio: the mixer refused clip '" + clip.name + "': " + Mix_GetError());
      return nullptr;
    }
    chunks_[clip.serial] = chunk;
    return chunk;
  }

  int next_ = 1;
  std::map<int, int> owner_;      // channel -> voice
  std::map<int, int> channelOf_;  // voice -> channel
  std::map<uint64_t, Mix_Chunk*> chunks_;
};

// ---------------------------------------------------------------------------------------------
// [SECTION] Sources and the frame step
// ---------------------------------------------------------------------------------------------

struct AudioState {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  // In creation order; a destroyed source leaves its place empty (found through `place`), and
  // the list is closed up once it is half gaps, so a destruction moves nothing.
  std::vector<AudioSource*> sources;
  std::unordered_map<const AudioSource*, size_t> place;
  size_t gaps = 0;
  bool systemAdded = false;
  bool device = false;
};
// Never destroyed: sources still alive while statics are torn down at exit must find it.
AudioState& A() {
  static AudioState* s = new AudioState;
  return *s;
}

void SwitchBackend(std::unique_ptr<AudioBackend> next, bool device) {
  // Voices of the old backend die with it; the sources restart theirs on the new one.
  A().backend = std::move(next);
  A().device = device;
  for (AudioSource* s : A().sources)
    if (s != nullptr) s->RestartVoices();
}
}  // namespace

namespace detail {
void VoiceSilentPlaceholders();  // AudioClip.cpp

void RegisterAudioSource(AudioSource* s) {
  if (!A().systemAdded) {
    // After the end-of-frame destruction, so the sources of destroyed objects are gone already.
    Engine::AddSystem(SystemPhase::EndOfFrame, [] { Audio::AdvanceAll(Time::unscaledDeltaTime); });
    A().systemAdded = true;
  }
  A().place[s] = A().sources.size();
  A().sources.push_back(s);
}
void UnregisterAudioSource(AudioSource* s) {
  AudioState& a = A();
  auto it = a.place.find(s);
  if (it == a.place.end()) return;
  a.sources[it->second] = nullptr;
  a.place.erase(it);
  if (++a.gaps * 2 < a.sources.size()) return;
  a.sources.erase(std::remove(a.sources.begin(), a.sources.end(), nullptr), a.sources.end());
  a.gaps = 0;
  for (size_t i = 0; i < a.sources.size(); ++i) a.place[a.sources[i]] = i;
}
}  // namespace detail

bool Audio::OpenDevice() {
  if (A().device) return true;
  auto mixer = MixerBackend::Open();
  if (!mixer) return false;
  LogInfo("Audio: playing through SDL_mixer");
  SwitchBackend(std::move(mixer), true);
  detail::VoiceSilentPlaceholders();
  return true;
}

void Audio::UseSilent() {
  if (!A().device && Silent() != nullptr) return;
  SwitchBackend(std::make_unique<SilentAudioBackend>(), false);
}

bool Audio::deviceOpen() { return A().device; }
const char* Audio::BackendName() { return A().backend->name(); }
AudioBackend& Audio::Backend() { return *A().backend; }
SilentAudioBackend* Audio::Silent() { return dynamic_cast<SilentAudioBackend*>(A().backend.get()); }

void Audio::AdvanceAll(float seconds) {
  // Advancing never runs game code, so the list cannot change underneath.
  for (AudioSource* s : A().sources)
    if (s != nullptr) s->Advance(seconds);
}

GameObject* Audio::PlayClipOneShot(std::shared_ptr<AudioClip> clip, float volume) {
  if (!clip) {
    LogWarning("Audio: a one-shot without a clip");
    return nullptr;
  }
  GameObject* go = GameObject::Create("Audio: " + clip->name);
  auto* source = go->AddComponent<AudioSource>();
  source->pitch = 1.0f;
  source->SetVolume(volume);
  source->clip = clip;
  source->Play();
  Destroy(go, clip->length());
  return go;
}

}  // namespace gk
