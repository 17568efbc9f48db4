/*
 * Turns a resource path into a clip of 16-bit PCM samples, and makes up a tone where no recording
 * can be used. Load tries the cache, a WAV under the assets folder, the optional sound package and
 * last a placeholder, then caches the result. With no device open the placeholder is plain zeros,
 * noted in a list; VoiceSilentPlaceholders later puts the tone into the same clip objects. The
 * cache, the package table and that list are function-local statics shared by the functions here.
 * EncodeWav gives the mixer backend its WAV bytes, and FromWav reads such bytes back.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

#include <vorbis/vorbisfile.h>

#include "platform/audio/Audio.h"
#include "platform/core/Csv.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/services/Settings.h"

namespace gk {

namespace {
constexpr int kPlaceholderRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// A pentatonic scale over two octaves: any two placeholder tones sound well together.
constexpr double kNotes[] = {440.00, 493.88, 554.37, 659.25, 739.99, 880.00, 987.77, 1108.73, 1318.51, 1479.98};

uint64_t Hash(std::string_view s) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a
  for (char c : s) {
    // The cast keeps a char above 127 from being sign-extended, which would flip the upper bits of
    // the hash and make the tones depend on whether char is signed.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// The mixer backend keys its chunks by this serial, so two clips with the same name stay apart.
// Counting starts at 1.
uint64_t NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

std::shared_ptr<AudioClip> NewClip(std::string name, int rate, int channels) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->frequency = rate;
  c->channels = channels;
  c->serial = NextSerial();
  return c;
}

// One note into `out` from frame `start`: a sine with a touch of its octave, a 5 ms attack, an
// exponential decay and a 10 ms fade to zero at the end (no clicks, seamless loops).
void Note(std::vector<int16_t>& out, size_t start, size_t count, double freq, double amplitude, double decay) {
  const double rate = kPlaceholderRate;
  // At 22050 Hz the attack is 110 frames and the fade below is 220.
  const size_t attack = static_cast<size_t>(0.005 * rate);
  const size_t fade = static_cast<size_t>(0.010 * rate);
  for (size_t i = 0; i < count && start + i < out.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    double env = std::exp(-decay * t);
    if (i < attack) env *= static_cast<double>(i) / static_cast<double>(attack);
    // Written as a sum because count - fade would wrap round for a note shorter than the fade. The
    // last frame, i = count - 1, is scaled by 1/220.
    if (i + fade > count) env *= static_cast<double>(count - i) / static_cast<double>(fade);
    double v = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t);
    // The two sines add up to at most 1.3, so dividing by that keeps the peak within the
    // amplitude: 0.5 gives at most about 16383.
    double s = amplitude * env * v / 1.3 * 32767.0;
    out[start + i] = static_cast<int16_t>(std::clamp(s, -32767.0, 32767.0));
  }
}

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xff));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}
// Get32 and Get16 check no bounds: the caller makes sure that four or two bytes are there. Bytes
// are put together one by one, so the result is the same on any host byte order.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Get16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
  return cache;
}
// The art package's sounds: resource path -> file under the "soundFolder" setting, read once.
struct PackageSounds {
  bool loaded = false;
  bool available = false;
  std::filesystem::path folder;
  std::map<std::string, std::string, std::less<>> files;
};
PackageSounds& Sounds() {
  static PackageSounds s;
  return s;
}

void LoadPackageSounds() {
  auto& s = Sounds();
  if (s.loaded) return;
  // Set before the folder is looked for, so a missing package is reported once and not again for
  // each clip, until ClearCache resets the table.
  s.loaded = true;
  s.folder = Settings::Get("soundFolder", "/usr/share/games/wesnoth/1.16");
  std::error_code ec;
  s.available = std::filesystem::is_directory(s.folder, ec);
  if (!s.available) {
    // An optional package: one information line.
    LogInfo("Sound package missing: " + s.folder.string() +
               " is not there (install wesnoth-1.16-data, or set soundFolder); placeholder tones are played");
    return;
  }
  // The music tables are long recordings, decoded whole: only a player's run asks for them.
  const bool music = Settings::GetBool("packageMusic", false);
  for (const auto& text : Resources::LoadTextsWithStem("audio", "package")) {
    if (!music && text.path.find("music") != std::string::npos) continue;
    for (CsvCursor in(text.text, text.path, {.comments = true, .trim = true}); in.Next();) {
      const auto& cells = in.Cells();
      if (cells[0] == "path") continue;  // the header
      // A row with any other number of cells than two gets an empty file name and is skipped
      // below.
      const std::string path(cells[0]), file(cells.size() == 2 ? cells[1] : std::string_view());
      // Joining an absolute file name would replace the folder, and ".." could climb out of it.
      // The test looks for the two dots anywhere, so a name such as "a..b.ogg" is skipped too.
      if (path.empty() || file.empty() || file.front() == '/' || file.find("..") != std::string::npos) {
        LogError(text.path + " line " + std::to_string(in.Line()) + " skipped: " + std::string(in.Raw()));
        continue;
      }
      // When a path is listed twice, the row read last wins.
      s.files[path] = file;
    }
  }
}

// 16-bit PCM of an Ogg Vorbis file; nullptr (logged) when it cannot be read.
std::shared_ptr<AudioClip> DecodeOgg(std::string name, const std::string& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) {
    LogError("Audio: '" + file + "' is no readable Ogg Vorbis file");
    return nullptr;
  }
  vorbis_info* info = ov_info(&vf, -1);
  auto clip = NewClip(std::move(name), info != nullptr ? static_cast<int>(info->rate) : 44100, info != nullptr ? info->channels : 1);
  std::vector<char> buf(1 << 15);
  int section = 0;
  bool bad = clip->channels < 1 || clip->channels > 2;
  while (!bad) {
    // Asks for signed 16-bit little-endian samples. The result is a byte count, 0 at the end of
    // the stream and negative on an error; a gap in the data counts as an error here and gives up
    // the whole clip.
    long got = ov_read(&vf, buf.data(), static_cast<int>(buf.size()), 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      bad = true;
      break;
    }
    const size_t at = clip->samples.size();
    clip->samples.resize(at + static_cast<size_t>(got) / 2);
    std::memcpy(clip->samples.data() + at, buf.data(), static_cast<size_t>(got) / 2 * 2);
  }
  // Also closes the file, so it comes before the checks that may return early.
  ov_clear(&vf);
  if (bad || clip->samples.empty()) {
    LogError("Audio: '" + file + "' could not be decoded");
    return nullptr;
  }
  clip->samples.resize(static_cast<size_t>(clip->frames()) * static_cast<size_t>(clip->channels));
  return clip;
}

// The package's recording for a resource path, or nullptr (a missing file logged once, here).
std::shared_ptr<AudioClip> FromPackage(std::string_view path, const std::string& name) {
  LoadPackageSounds();
  auto& s = Sounds();
  if (!s.available) return nullptr;
  auto it = s.files.find(path);
  if (it == s.files.end()) return nullptr;
  const std::filesystem::path file = s.folder / it->second;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    LogWarning("Audio: the package's '" + file.string() + "' is missing; '" + std::string(path) + "' plays a placeholder");
    return nullptr;
  }
  // The extension is compared exactly; anything but ".ogg" is read as a WAV.
  if (file.extension() == ".ogg") return DecodeOgg(name, file.string());
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return AudioClip::FromWav(name, bytes);
}

// Placeholders made while no device plays: the same length, silence, no tone computed (a
// headless run only ever advances them). A device opened later voices them in place.
struct SilentPlaceholder {
  // Weak, so that the list does not keep a clip alive; one that is gone by the time a device opens
  // is passed over.
  std::weak_ptr<AudioClip> clip;
  bool music;
  float seconds;
};
std::vector<SilentPlaceholder>& SilentPlaceholders() {
  static std::vector<SilentPlaceholder> list;
  return list;
}

std::shared_ptr<AudioClip> Silent(std::string name, float seconds, bool music) {
  auto c = NewClip(std::move(name), kPlaceholderRate, 1);
  c->placeholder = true;
  // Rounded just as Placeholder and PlaceholderMusic do, so swapping in the tone later leaves the
  // length unchanged: 8 seconds are 176400 samples both ways.
  c->samples.assign(static_cast<size_t>(std::llround(static_cast<double>(seconds) * kPlaceholderRate)), 0);
  SilentPlaceholders().push_back({c, music, seconds});
  return c;
}
}  // namespace

namespace detail {
void VoiceSilentPlaceholders() {
  // The two makers called here do not add to the list, so it can be walked while they run.
  for (const SilentPlaceholder& s : SilentPlaceholders())
    if (std::shared_ptr<AudioClip> c = s.clip.lock()) {
      auto voiced = s.music ? AudioClip::PlaceholderMusic(c->name, s.seconds) : AudioClip::Placeholder(c->name, s.seconds);
      // Takes over just the samples: the clip keeps its address, name and serial, and the
      // temporary one is dropped.
      c->samples = std::move(voiced->samples);
    }
  SilentPlaceholders().clear();
}
}  // namespace detail

// The remainder runs from 0 to 6, so lengths go from 0.15 to 0.45 seconds in steps of 0.05, and a
// name gets the same length in each run. A remainder of 4 gives 0.35.
float PlaceholderLength(std::string_view name) {
  return 0.15f + 0.05f * static_cast<float>(Hash(name) % 7);
}

int16_t AudioClip::Peak() const {
  // Kept as int because the magnitude of -32768 does not fit in 16 bits; the result is capped at
  // 32767. A clip without samples gives 0.
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return static_cast<int16_t>(std::min(peak, 32767));
}

std::shared_ptr<AudioClip> AudioClip::Placeholder(std::string name, float seconds) {
  // Written with a negation so that NaN takes the default as well as zero and negative lengths.
  if (!(seconds > 0)) seconds = PlaceholderLength(name);
  uint64_t h = Hash(name);
  auto c = NewClip(name, kPlaceholderRate, 1);
  c->placeholder = true;
  size_t frames = static_cast<size_t>(std::llround(static_cast<double>(seconds) * kPlaceholderRate));
  c->samples.assign(frames, 0);
  double freq = kNotes[h % std::size(kNotes)];
  // The decay is set by the length, so a tone has faded to about exp(-3), or 5 percent, at its
  // end: 0.3 seconds gives a decay of 10. The floor of 0.05 seconds limits the decay to 60.
  Note(c->samples, 0, frames, freq, 0.5, 3.0 / std::max(0.05, static_cast<double>(seconds)));
  return c;
}

std::shared_ptr<AudioClip> AudioClip::PlaceholderMusic(std::string name, float seconds) {
  if (!(seconds > 0)) seconds = 8.0f;
  uint64_t h = Hash(name);
  auto c = NewClip(name, kPlaceholderRate, 1);
  c->placeholder = true;
  size_t frames = static_cast<size_t>(std::llround(static_cast<double>(seconds) * kPlaceholderRate));
  c->samples.assign(frames, 0);
  // Quarter-second notes walking the scale in a pattern drawn from the name.
  const size_t step = kPlaceholderRate / 4;
  size_t note = h % 5;
  // A note's samples depend only on its pitch and length: the tune's repeats (and other tunes'
  // notes) are copied, not computed again.
  thread_local std::map<std::pair<size_t, size_t>, std::vector<int16_t>> tones;
  for (size_t at = 0, i = 0; at < frames; at += step, ++i) {
    // Takes two bits from one of the hash's sixteen hex digits, so the pattern of jumps repeats
    // after 16 notes.
    size_t jump = (h >> ((i % 16) * 4)) & 3;
    // Moves on by 1 to 4 places among the first eight notes, so the same note does not come twice
    // running: from 6 with a jump of 2 it goes to (6 + 2 + 1) % 8 = 1.
    note = (note + jump + 1) % 8;
    // The last note is cut to what is left. Eight seconds hold 32 steps of 5512 frames and then
    // one of 16.
    const size_t count = std::min(step, frames - at);
    std::vector<int16_t>& tone = tones[{note, count}];
    // A new map entry is empty while count is at least 1, so this is true the first time a pitch
    // and length are needed.
    if (tone.size() != count) {
      tone.assign(count, 0);
      Note(tone, 0, count, kNotes[note] / 2, 0.3, 6.0);
    }
    std::copy(tone.begin(), tone.end(), c->samples.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return c;
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
  std::vector<uint8_t> b;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes, 36 are counted.
  Put32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, static_cast<uint16_t>(channels));
  Put32(b, static_cast<uint32_t>(frequency));
  Put32(b, static_cast<uint32_t>(frequency * channels * 2));
  Put16(b, static_cast<uint16_t>(channels * 2));
  Put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, dataBytes);
  for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
  return b;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes) {
  // Holds the name by reference, so it must not be called after the name is moved into the clip
  // further down.
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    LogError("Audio: clip '" + name + "' is not a usable WAV file: " + why);
    return nullptr;
  };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("no RIFF/WAVE header");
  int channels = 0, rate = 0, bits = 0, format = 0;
  size_t dataAt = 0, dataSize = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = Get32(bytes, at + 4);
    size_t body = at + 8;
    // Besides saving a cut file, this keeps the reads below inside the buffer, since they rely on
    // size.
    if (size > bytes.size() - body) size = static_cast<uint32_t>(bytes.size() - body);  // a cut file: take what is there
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
      format = Get16(bytes, body);
      channels = Get16(bytes, body + 2);
      rate = static_cast<int>(Get32(bytes, body + 4));
      bits = Get16(bytes, body + 14);
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      dataAt = body;
      dataSize = size;
    }
    // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14. Running past
    // the end just stops the loop.
    at = body + size + (size & 1);
  }
  // A file without a usable "fmt " chunk ends here as well, with format still 0.
  if (format != 1) return fail("not PCM (format " + std::to_string(format) + ")");
  if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return fail("bad channel count or rate");
  if (bits != 8 && bits != 16) return fail(std::to_string(bits) + "-bit samples");
  // A data chunk's body lies past the 12-byte header, so 0 can stand for "not found". An empty
  // data chunk is accepted and gives a clip without samples.
  if (dataAt == 0) return fail("no data chunk");
  auto c = NewClip(std::move(name), rate, channels);
  if (bits == 16) {
    c->samples.resize(dataSize / 2);
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = static_cast<int16_t>(Get16(bytes, dataAt + 2 * i));
  } else {
    c->samples.resize(dataSize);
    // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    for (size_t i = 0; i < dataSize; ++i) c->samples[i] = static_cast<int16_t>((static_cast<int>(bytes[dataAt + i]) - 128) << 8);
  }
  c->samples.resize(static_cast<size_t>(c->frames()) * static_cast<size_t>(channels));  // whole frames only
  return c;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  if (auto it = Cache().find(path); it != Cache().end()) return it->second;
  std::filesystem::path rel(path);
  std::string name = rel.stem().string();
  if (name.empty()) name = "clip";
  std::filesystem::path file = AssetsDir() / rel;
  if (!rel.has_extension()) file += ".wav";
  std::shared_ptr<AudioClip> clip;
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    clip = FromWav(name, bytes);
    if (!clip) LogWarning("Audio: '" + std::string(path) + "' falls back to a placeholder tone");
  }
  if (!clip) clip = FromPackage(path, name);
  if (!clip) {
    std::string first = rel.begin() != rel.end() ? rel.begin()->string() : "";
    std::transform(first.begin(), first.end(), first.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    // "Music/Battle" counts as music, whatever its case; a bare "music" has no folder part and
    // gets a short effect tone.
    const bool music = first == "music" && rel.has_parent_path();
    if (!Audio::deviceOpen()) clip = Silent(name, music ? 8.0f : PlaceholderLength(name), music);
    else clip = music ? PlaceholderMusic(name) : Placeholder(name);
    LogDebug("Audio: placeholder clip for '" + std::string(path) + "'");
  }
  // The clip is not null by now. Placeholders are cached too, so a missing file is searched for
  // and logged once, and one added later goes unnoticed until ClearCache.
  Cache().emplace(std::string(path), clip);
  return clip;
}

// Clips still held elsewhere live on, but loading their path again makes a new clip with a new
// serial. The list of silent placeholders is left alone, so clips still in use can be voiced
// later.
void AudioClip::ClearCache() {
  Cache().clear();
  Sounds() = PackageSounds{};  // the table and folder are read again (a changed setting counts)
}

}  // namespace gk
