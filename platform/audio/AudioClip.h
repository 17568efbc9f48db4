#pragma once
// Sound clips: 16-bit PCM in memory. A clip is assets/<path>.wav, else the art package's recording
// that assets/audio/package*.csv names for its path (WAV or Ogg Vorbis under the setting
// "soundFolder"; the music tables only with "packageMusic" on), else a placeholder: a short tone
// generated from the clip's name (effects), or a looping tune (music), so every sound is audible
// and has a fixed length.
//
//   auto c = AudioClip::Load("Sounds/btnAll");   // assets/Sounds/btnAll.wav, else a placeholder tone
//   c->name == "btnAll"; c->length()              // seconds
//   AudioClip::Placeholder("hit")                 // tone, 0.15..0.45 s depending on the name
//   AudioClip::PlaceholderMusic("BGMenu", 8.0f)   // a tune of that length that loops seamlessly
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

struct AudioClip {
  std::string name;                // the file name without folder and extension
  int frequency = 22050;           // samples per second
  int channels = 1;
  std::vector<int16_t> samples;    // interleaved
  bool placeholder = false;        // generated, no file
  uint64_t serial = 0;             // unique per clip; what backends cache by

  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  float length() const { return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0.0f; }
  int16_t Peak() const;                 // largest absolute sample
  std::vector<uint8_t> EncodeWav() const;  // a RIFF/WAVE file of the clip

  static std::shared_ptr<AudioClip> Load(std::string_view path);  // cached by path
  static std::shared_ptr<AudioClip> Placeholder(std::string name, float seconds = 0.0f);
  static std::shared_ptr<AudioClip> PlaceholderMusic(std::string name, float seconds = 8.0f);
  // Reads 8- or 16-bit PCM WAV data; nullptr after a logged error for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes);
  static void ClearCache();
};

// The length a placeholder effect of this name gets: 0.15 to 0.45 s in steps of 0.05 s.
float PlaceholderLength(std::string_view name);

}  // namespace gk
