// Sound sources, one-shot players and placeholder clips, on the silent backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

using namespace gk;

namespace {

// Every frame count below converts through this step: 30 frames are 0.5 s, 60 frames are 1 s.
constexpr float kDt = 1.0f / 60.0f;

// Gives each test a freshly reset engine and the silent backend. The reset comes before UseSilent
// because a switch of backend hands playing sources on, as the mixer test further down relies on;
// in the other order a source left over from an earlier test could reach the new backend.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SceneManager::ClearRegistrations();
    SetLogToStderr(false);
    Audio::UseSilent();
    // A fatal failure here keeps the test body from running, so the bodies can use Out() without
    // checking for null.
    ASSERT_NE(Audio::Silent(), nullptr);
  }
  void TearDown() override {
    Engine::Reset();
    Audio::UseSilent();
    SetLogToStderr(true);
  }
  // Looks the backend up on each call instead of keeping a reference, since OpenDevice and
  // UseSilent switch backends in the middle of some tests.
  static SilentAudioBackend& Out() { return *Audio::Silent(); }
};

// The 0.5 s clip is exactly 30 frames long, so the test looks once at frame 29 and once at frame
// 30.
TEST_F(AudioTest, OneShotPlaysOnANamedTemporaryObjectGoneAfterTheClipLength) {
  auto clip = AudioClip::Placeholder("btnAll", 0.5f);
  GameObject* go = Audio::PlayClipOneShot(clip);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name, "Audio: btnAll");
  EXPECT_EQ(GameObject::Find("Audio: btnAll"), go);
  auto* source = go->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->pitch, 1.0f);
  EXPECT_FALSE(source->loop);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Out().Audible(), 1);

  // The handle turns false when the object is destroyed. After the last step go and source dangle,
  // so from there on only the handle, the name lookup and the backend are asked.
  Ref<GameObject> handle(go);
  Engine::StepFrames(29, kDt);  // 0.483 s
  EXPECT_TRUE(handle);
  EXPECT_TRUE(source->isPlaying());
  Engine::StepFrames(1, kDt);   // 0.5 s: the clip ends and its player goes in the same frame
  EXPECT_FALSE(handle);
  EXPECT_EQ(GameObject::Find("Audio: btnAll"), nullptr);
  EXPECT_TRUE(Out().voices.empty());
}

// Playing the same clip twice must not cut off or reuse the first player; three calls give three
// objects and three voices.
TEST_F(AudioTest, EffectsOverlapEachOnItsOwnPlayer) {
  auto a = AudioClip::Placeholder("hit", 0.2f);
  auto b = AudioClip::Placeholder("gold", 0.4f);
  Ref<GameObject> first(Audio::PlayClipOneShot(a));
  Ref<GameObject> second(Audio::PlayClipOneShot(a));
  Ref<GameObject> third(Audio::PlayClipOneShot(b));
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(Out().Audible(), 3);
  // 0.25 s is past both 0.2 s players but short of the 0.4 s one. The next 0.2 s brings the total
  // to 0.45 s and ends that one too.
  Engine::StepSeconds(0.25f, kDt);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->GetComponent<AudioSource>()->isPlaying());
  Engine::StepSeconds(0.2f, kDt);
  EXPECT_FALSE(third);
}

TEST_F(AudioTest, APausedGameKeepsAFinishedPlayerUntilGameTimeRuns) {
  Ref<GameObject> go(Audio::PlayClipOneShot(AudioClip::Placeholder("win", 0.3f)));
  // Stops game time only. The backend still advances by the stepped second, so the 0.3 s sound
  // ends while the removal of its object, which counts game time, stands still.
  Time::timeScale = 0;
  Engine::StepSeconds(1.0f, kDt);
  ASSERT_TRUE(go);
  EXPECT_FALSE(go->GetComponent<AudioSource>()->isPlaying());  // the device played it out
  Time::timeScale = 1;
  // None of the object's 0.3 s ran down during the pause, so it needs that whole span again from
  // here; 0.31 s is just past it.
  Engine::StepSeconds(0.31f, kDt);
  EXPECT_FALSE(go);
}

TEST_F(AudioTest, MutedMusicKeepsRunningAndIsHeardAgainFromWhereItStands) {
  auto* go = GameObject::Create("AudioController");
  auto* music = go->AddComponent<AudioSource>();
  music->clip = AudioClip::PlaceholderMusic("BGMusic", 2.0f);
  music->loop = true;
  // The counter covers every start on this backend, so the test compares against the value before
  // Play instead of against zero.
  const int startedBefore = Out().started;
  music->Play();
  ASSERT_EQ(Out().voices.size(), 1u);
  // Remembers which voice the music got. Later at() calls throw if muting or unmuting had swapped
  // it for another one.
  int voice = Out().voices.begin()->first;

  Engine::StepFrames(31, kDt);  // 30 frames of play after the starting frame
  EXPECT_NEAR(music->time(), 0.5f, 1e-3);
  music->SetMute(true);
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(music->isPlaying());
  // A mute is volume 0 on a voice that stays alive: it is still in the list and its position still
  // moves, but Audible() no longer counts it.
  EXPECT_EQ(Out().voices.at(voice).volume, 0.0f);
  EXPECT_EQ(Out().Audible(), 0);

  Engine::StepFrames(60, kDt);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 1.5f, 1e-3);  // ran on while muted
  music->SetMute(false);
  EXPECT_EQ(Out().voices.at(voice).volume, 1.0f);
  EXPECT_EQ(Out().started, startedBefore + 1);  // never restarted

  // 1.5 s plus 1 s is 2.5 s, which wraps at the 2 s length to 0.5 s. The start count stays the
  // same because looping continues the one voice.
  Engine::StepFrames(60, kDt);  // past the end of the 2 s clip: it loops
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.5f, 1e-3);
  EXPECT_EQ(Out().started, startedBefore + 1);
}

TEST_F(AudioTest, SeveralSourcesOnOneObjectReportTheirOwnState) {
  auto* go = GameObject::Create("Wheel");
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 5; ++i) {
    auto* s = go->AddComponent<AudioSource>();
    // The five clips last 0.1, 0.2, 0.3, 0.4 and 0.5 s, so one moment in time can catch them in
    // different states.
    s->clip = AudioClip::Placeholder("tick" + std::to_string(i), 0.1f * static_cast<float>(i + 1));
    sources.push_back(s);
  }
  EXPECT_EQ(go->GetComponents<AudioSource>().size(), 5u);
  // Adding a source and giving it a clip starts nothing here; each one waits for Play.
  for (auto* s : sources) EXPECT_FALSE(s->isPlaying());
  for (auto* s : sources) s->Play();
  // Stops the longest clip. At 0.25 s it would still be running, so its false in the list below
  // can only come from Stop.
  sources[4]->Stop();
  Engine::StepFrames(1 + 15, kDt);  // 0.25 s of play
  std::vector<bool> playing;
  for (auto* s : sources) playing.push_back(s->isPlaying());
  // At 0.25 s the 0.1 and 0.2 s clips are over, the 0.3 and 0.4 s ones still run, and the last was
  // stopped.
  EXPECT_EQ(playing, (std::vector<bool>{false, false, true, true, false}));
  sources[3]->Pause();
  // A paused source counts as not playing; isPaused is what tells it from a finished or stopped
  // one.
  EXPECT_FALSE(sources[3]->isPlaying());
  EXPECT_TRUE(sources[3]->isPaused());
  // Long enough to finish the 0.3 s clip, and the paused 0.4 s clip as well if its position moved
  // while paused.
  Engine::StepSeconds(1.0f, kDt);
  EXPECT_FALSE(sources[2]->isPlaying());
  sources[3]->UnPause();
  EXPECT_TRUE(sources[3]->isPlaying());  // paused time did not count
  EXPECT_NEAR(sources[3]->time(), 0.25f, 1e-3);
}

// The source has no clip of its own, so isPlaying here answers for its one-shots alone and stays
// true until the last of them ends.
TEST_F(AudioTest, OneShotsOnASourceOverlapItsClip) {
  auto* s = GameObject::Create("Player")->AddComponent<AudioSource>();
  s->PlayOneShot(AudioClip::Placeholder("a", 0.2f));
  s->PlayOneShot(AudioClip::Placeholder("b", 0.4f), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Out().voices.size(), 2u);
  // At 0.3 s the 0.2 s sound is over and its voice has been dropped; the 0.4 s one remains.
  Engine::StepFrames(1 + 18, kDt);  // 0.3 s
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Out().voices.size(), 1u);
  // Makes 25 frames of play, about 0.417 s, just past the longer sound.
  Engine::StepFrames(7, kDt);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Out().voices.empty());
}

TEST_F(AudioTest, DisablingOrDestroyingStopsAndInactiveSourcesRefuseToPlay) {
  auto* go = GameObject::Create("P");
  auto* s = go->AddComponent<AudioSource>();
  s->clip = AudioClip::Placeholder("loop", 1.0f);
  // A looping clip never ends by itself, so any silence below comes from deactivating or
  // destroying the object.
  s->loop = true;
  s->Play();
  // The voice must be gone when the call returns; no frame is stepped before the checks.
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(Out().voices.empty());
  LogCapture log;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
  go->SetActive(true);
  s->Play();
  EXPECT_EQ(Out().voices.size(), 1u);
  Destroy(go);
  // The voice is looked for after one frame has run, by which time the destroyed object must have
  // released it.
  Engine::Tick(kDt);
  EXPECT_TRUE(Out().voices.empty());
  // A null clip is refused with a warning and a null result, so callers have to check the returned
  // object.
  EXPECT_EQ(Audio::PlayClipOneShot(nullptr), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a clip"));
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
  auto* go = GameObject::Create("P");
  // Deactivated before the source is added, so the clip and the playOnAwake flag are both in place
  // by the time the source is enabled.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = AudioClip::Placeholder("x", 1.0f);
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying());
  // Activation itself starts the sound; no frame has to run first.
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
}

// ---------------------------------------------------------------------------------------------
// Clips
// ---------------------------------------------------------------------------------------------

TEST(AudioClipTest, PlaceholderTonesHaveTheAskedLengthAndAreAudible) {
  for (float seconds : {0.05f, 0.25f, 0.5f, 1.0f, 3.0f}) {
    auto c = AudioClip::Placeholder("clip", seconds);
    // A clip holds a whole number of samples, so its length may miss the requested one by up to
    // one sample's duration.
    EXPECT_NEAR(c->length(), seconds, 1.0f / c->frequency) << seconds;
    EXPECT_TRUE(c->placeholder);
    EXPECT_GT(c->Peak(), 8000) << seconds;
  }
  auto music = AudioClip::PlaceholderMusic("BGMusic", 4.0f);
  EXPECT_NEAR(music->length(), 4.0f, 1.0f / music->frequency);
  EXPECT_GT(music->Peak(), 5000);
  // Silent ends, so a loop has no click.
  EXPECT_LT(std::abs(music->samples.front()), 200);
  EXPECT_LT(std::abs(music->samples.back()), 200);
}

TEST(AudioClipTest, ATuneDependsOnItsNameAndALongerOneStartsAsTheShorter) {
  // At a quarter second a note, 1.1 s is four whole notes and a last one of 0.1 s, while the 1.0 s
  // tune below is four whole notes.
  auto first = AudioClip::PlaceholderMusic("Tune", 1.1f);  // ends on a short note
  auto other = AudioClip::PlaceholderMusic("OtherTune", 1.1f);
  auto again = AudioClip::PlaceholderMusic("Tune", 1.1f);
  auto shorter = AudioClip::PlaceholderMusic("Tune", 1.0f);
  EXPECT_EQ(first->samples, again->samples);
  EXPECT_NE(first->samples, other->samples);
  // The whole quarter-second notes the shorter tune holds are the longer one's first notes.
  const auto whole = static_cast<std::ptrdiff_t>(4 * (shorter->frequency / 4));
  // Keeps the comparison below inside the shorter tune. The integer division rounds each note down
  // to whole samples, so four notes can never exceed one second of samples.
  ASSERT_LE(whole, static_cast<std::ptrdiff_t>(shorter->samples.size()));
  EXPECT_TRUE(std::equal(shorter->samples.begin(), shorter->samples.begin() + whole, first->samples.begin()));
  // The short last note fades to silence like the others.
  EXPECT_LT(std::abs(first->samples.back()), 200);
  // The last 1000 samples must still contain sound. Otherwise the quiet final sample would also
  // pass for a tune that had simply stopped early.
  EXPECT_GT(*std::max_element(first->samples.end() - 1000, first->samples.end()), 1000);
}

TEST(AudioClipTest, DefaultLengthsDependOnTheNameOnly) {
  for (const char* name : {"btnAll", "win", "lose", "build", "upgrade", "hit", "gold", "wheel"}) {
    auto a = AudioClip::Placeholder(name);
    auto b = AudioClip::Placeholder(name);
    EXPECT_EQ(a->samples, b->samples) << name;
    // Equal sound does not mean the same clip: every clip created gets a serial of its own.
    EXPECT_NE(a->serial, b->serial);
    float len = PlaceholderLength(name);
    // The tiny margin on both bounds absorbs float rounding at exactly 0.15 and 0.45.
    EXPECT_GE(len, 0.15f - 1e-6f);
    EXPECT_LE(len, 0.45f + 1e-6f);
    EXPECT_NEAR(a->length(), len, 1.0f / a->frequency) << name;
  }
}

TEST(AudioClipTest, WavRoundTripAndBrokenFiles) {
  auto c = AudioClip::Placeholder("tone", 0.1f);
  auto back = AudioClip::FromWav("tone", c->EncodeWav());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->samples, c->samples);
  EXPECT_EQ(back->frequency, c->frequency);
  EXPECT_EQ(back->channels, 1);

  SetLogToStderr(false);
  LogCapture log;
  std::vector<uint8_t> wav = c->EncodeWav();
  std::vector<uint8_t> notPcm = wav;
  // The format tag follows the 12-byte RIFF header and the 8-byte header of the fmt chunk, hence
  // offset 20. PCM is tag 1.
  notPcm[20] = 3;  // float format
  // Ends inside the fmt chunk, which fills bytes 20 to 35, so no data chunk is ever reached.
  std::vector<uint8_t> cut(wav.begin(), wav.begin() + 30);
  for (auto* bytes : {&notPcm, &cut}) EXPECT_EQ(AudioClip::FromWav("bad", *bytes), nullptr);
  EXPECT_EQ(AudioClip::FromWav("bad", {}), nullptr);
  // One error for each refused input: the wrong format, the cut header and the empty buffer.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  // A truncated data chunk keeps the whole frames that are there.
  std::vector<uint8_t> shortData(wav.begin(), wav.begin() + 44 + 101);
  auto partial = AudioClip::FromWav("partial", shortData);
  ASSERT_NE(partial, nullptr);
  // The 101 data bytes after the 44-byte header make 50 two-byte mono samples; the odd byte left
  // over is dropped.
  EXPECT_EQ(partial->samples.size(), 50u);
  SetLogToStderr(true);
}

TEST(AudioClipTest, LoadReadsWavFilesAndFallsBackToPlaceholders) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("gk_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Sounds");
  std::filesystem::create_directories(dir / "Music");
  auto real = AudioClip::Placeholder("real", 0.2f);
  auto bytes = real->EncodeWav();
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before anything loads it.
  std::ofstream(dir / "Sounds" / "real.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::ofstream(dir / "Sounds" / "broken.wav", std::ios::binary) << "not a wav";
  auto previous = AssetsDir();
  SetAssetsDir(dir);
  // Clips are cached by path, so entries loaded under the previous assets directory have to go
  // before the same paths are read from this one.
  AudioClip::ClearCache();
  SetLogToStderr(false);
  LogCapture log;

  auto loaded = AudioClip::Load("Sounds/real");
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(loaded->placeholder);
  EXPECT_EQ(loaded->name, "real");
  EXPECT_EQ(loaded->samples, real->samples);
  // Compares pointers: the second load returns the very same clip, not an equal copy.
  EXPECT_EQ(AudioClip::Load("Sounds/real"), loaded);  // cached

  auto broken = AudioClip::Load("Sounds/broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->placeholder);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "falls back to a placeholder"));

  // A file that does not exist still gives a clip, named after the last part of the path and as
  // long as a placeholder of that name.
  auto missing = AudioClip::Load("Sounds/swordSkill");
  EXPECT_EQ(missing->name, "swordSkill");
  EXPECT_NEAR(missing->length(), PlaceholderLength("swordSkill"), 1e-3);
  // A missing file under Music becomes a tune of 8 s, not a short effect.
  auto tune = AudioClip::Load("Music/BGMenu");
  EXPECT_NEAR(tune->length(), 8.0f, 1e-3);

  SetLogToStderr(true);
  SetAssetsDir(previous);
  AudioClip::ClearCache();
  std::filesystem::remove_all(dir);
}

// The mixer path, through SDL's dummy driver: opens, plays, mutes and closes without a crash.
TEST_F(AudioTest, MixerBackendOnTheDummyDriver) {
  // SDL picks its driver when audio is opened, so the variable is set only around OpenDevice and
  // does not leak into other tests.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  bool opened = Audio::OpenDevice();
  unsetenv("SDL_AUDIODRIVER");
  if (!opened) GTEST_SKIP() << "SDL audio did not open with the dummy driver";
  EXPECT_TRUE(Audio::deviceOpen());
  EXPECT_STREQ(Audio::BackendName(), "SDL_mixer");
  auto* music = GameObject::Create("M")->AddComponent<AudioSource>();
  music->clip = AudioClip::PlaceholderMusic("BG", 1.0f);
  music->loop = true;
  music->Play();
  // Starts forty players in one frame over three clip names, to put many overlapping effects on
  // the mixer next to the music.
  for (int i = 0; i < 40; ++i) Audio::PlayClipOneShot(AudioClip::Placeholder("fx" + std::to_string(i % 3), 0.1f));
  music->SetMute(true);
  // Twice the length of the effects, so they are over and the single voice found after the switch
  // is the music's.
  Engine::StepSeconds(0.2f, kDt);
  EXPECT_TRUE(music->isPlaying());
  Audio::UseSilent();  // the music carries on in the silent backend
  EXPECT_FALSE(Audio::deviceOpen());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(Audio::Silent()->voices.size(), 1u);
}

// Without a device a missing clip is silence of the placeholder's length, no tone computed; a
// device opened later gives the same clip its tone.
TEST_F(AudioTest, PlaceholdersLoadedWithoutADeviceAreSilentUntilOneOpens) {
  ASSERT_FALSE(Audio::deviceOpen());
  // Drops clips that other tests may have left in the cache, so both loads below really happen
  // without a device.
  AudioClip::ClearCache();
  auto effect = AudioClip::Load("Sounds/noSuchSoundAnywhere");
  auto tune = AudioClip::Load("Music/NoSuchTune");
  EXPECT_TRUE(effect->placeholder);
  EXPECT_EQ(effect->Peak(), 0);
  EXPECT_NEAR(effect->length(), PlaceholderLength("noSuchSoundAnywhere"), 1e-3);
  EXPECT_EQ(tune->Peak(), 0);
  EXPECT_NEAR(tune->length(), 8.0f, 1e-3);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  bool opened = Audio::OpenDevice();
  unsetenv("SDL_AUDIODRIVER");
  if (!opened) {
    // The skip returns from the test, so the cleanup at the end has to be done here as well.
    AudioClip::ClearCache();
    GTEST_SKIP() << "SDL audio did not open with the dummy driver";
  }
  // The clip is the object loaded before the device opened. Its samples were filled in place, so
  // code already holding it gets the tone without loading again.
  EXPECT_EQ(effect->samples, AudioClip::Placeholder("noSuchSoundAnywhere")->samples);
  EXPECT_EQ(tune->samples, AudioClip::PlaceholderMusic("NoSuchTune")->samples);
  EXPECT_GT(effect->Peak(), 8000);
  // Loaded with the device open: the tone at once.
  EXPECT_GT(AudioClip::Load("Sounds/anotherMissingSound")->Peak(), 8000);
  Audio::UseSilent();
  // The cached clips now hold tones; without this a later load without a device would find them
  // instead of silence.
  AudioClip::ClearCache();
}

}  // namespace
