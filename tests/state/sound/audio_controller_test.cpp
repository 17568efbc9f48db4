/*
 * Drives the audio service through a silent engine, stepping time by hand to check its effects,
 * its music muting and its single-instance rule. The fixture builds one object with a looping
 * music source and the service wired to it; each test then changes the GameManager flags or adds a
 * service, and looks at the scene roots, the music source or the Instance. Engine and flags are
 * process-wide, so both are reset before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "state/sound/AudioController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"

using namespace gk;

namespace {

class AudioControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    ResetGameState();
    Audio::UseSilent();
    GameObject* go = GameObject::Create("AudioController");
    {
      BuildScope scope;  // fields are set before the component wakes, as a scene does
      music = go->AddComponent<AudioSource>();
      music->clip = AudioClip::PlaceholderMusic("BGMenu", 4.0f);
      music->loop = true;
      audio = go->AddComponent<AudioController>();
      audio->BGmusic = music;
      audio->LoadShippedClips();
    }
  }
  void TearDown() override {
    Engine::Reset();
    ResetGameState();
  }
  // Looks at root objects only, so a player parented under another object would not be counted.
  static int PlayersNamed(const std::string& name) {
    int n = 0;
    for (GameObject* r : SceneManager::GetActiveScene().GetRootGameObjects()) n += r->name == name ? 1 : 0;
    return n;
  }
  AudioSource* music = nullptr;
  AudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, EffectsPlayOnTemporaryPlayersOnlyWhenSoundIsOn) {
  GameManager::key_sound = 0;
  AudioController::Instance->SoundButtonAll();
  EXPECT_EQ(PlayersNamed("Audio: btnAll"), 0);
  GameManager::key_sound = 1;
  AudioController::Instance->SoundButtonAll();
  AudioController::Instance->SoundButtonAll();  // two in one frame: each its own player
  EXPECT_EQ(PlayersNamed("Audio: btnAll"), 2);
  float length = audio->btnAll->length();
  Time::timeScale = 0;  // a paused game keeps the finished players until game time runs
  // The step outlasts the clip, so players that survive it show that their removal waits for
  // scaled time.
  Engine::StepSeconds(length + 0.5f);
  EXPECT_EQ(PlayersNamed("Audio: btnAll"), 2);
  Time::timeScale = 1;
  Engine::StepSeconds(length + 0.1f);
  EXPECT_EQ(PlayersNamed("Audio: btnAll"), 0);
}

TEST_F(AudioControllerTest, MusicIsMutedInPlayScenesAndNeverRestarts) {
  GameManager::key_music = 1;
  Engine::StepSeconds(0.5f);
  EXPECT_FALSE(music->mute());
  // The whole test steps about 1.5 seconds of a 4 second loop, so the position cannot wrap and a
  // later reading must be larger.
  float before = music->time();
  GameManager::isMSGamePlay = true;
  Engine::StepSeconds(0.5f);
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(music->isPlaying());
  GameManager::isMSGamePlay = false;
  Engine::StepSeconds(0.5f);
  EXPECT_FALSE(music->mute());
  EXPECT_GT(music->time(), before);  // it went on from where it stood
  GameManager::key_music = 0;
  Engine::StepFrames(1);
  EXPECT_TRUE(music->mute());
}

TEST_F(AudioControllerTest, ASecondServiceDestroysItself) {
  GameObject* second = GameObject::Create("AudioController2");
  second->AddComponent<AudioController>();
  Engine::StepFrames(1);
  EXPECT_EQ(GameObject::Find("AudioController2"), nullptr);
  EXPECT_EQ(AudioController::Instance.Get(), audio);
}

}  // namespace
