// Sound: the looping music muted and unmuted while it runs, one-shot effects on temporary
// "Audio: <clip>" players, and five sources on one object with their is-playing lights.
#include <memory>
#include <string>
#include <vector>

#include "examples/gallery/GalleryScenes.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace gallery {

namespace {

using gk::Color;
using gk::Transform;
using gk::Vector2;

// The effects of the game's sound service, in its order.
const char* const kEffects[] = {"btnAll", "win", "lose", "build", "upgrade", "hit", "gold", "moveCard",
                                "openChest", "awakeHero", "sword", "swordSkill", "horse", "axe", "hammer", "bow",
                                "bowAttack", "bowMachine", "gun", "iceBall", "fireBall", "lightingYellow", "arcane",
                                "heal", "holyAttack", "lightingWolf", "starFall", "prick", "fireBlade", "assassin",
                                "dart", "wheel"};

// Stretches the text over its whole parent, which suits a button caption. Callers that want a
// strip instead call Place on the label's object afterwards, and that order matters because
// Stretch sets the rectangle too.
gk::Text* Label(Transform* parent, const char* name, const std::string& s, int size) {
  auto* t = gk::GameObject::Create(name, parent)->AddComponent<gk::Text>();
  t->text = s;
  t->fontSize = size;
  t->alignment = gk::TextAnchor::MiddleCenter;
  t->rectTransform()->Stretch();
  return t;
}

// The image from Panel and the Button share one object, and the caption is a stretched child, so
// it follows the button's rectangle.
gk::Button* MakeButton(Transform* parent, const char* name, const std::string& caption, Vector2 pos, Color c) {
  auto* img = Panel(parent, name, {0.5f, 0.5f}, pos, {300, 64}, c);
  auto* b = img->gameObject()->AddComponent<gk::Button>();
  Label(&img->transform(), "Text", caption, 24);
  return b;
}

// Refreshes the read-outs each frame: music position, live players, the five lights.
class SoundBoard : public gk::Component {
 public:
  // Build must set these three pointers before the first Update, which uses them without a null
  // check.
  gk::AudioSource* music = nullptr;
  gk::Text* musicLine = nullptr;
  gk::Text* playersLine = nullptr;
  // Parallel to lights: the source at index i drives the light at index i, so both lists must grow
  // together.
  std::vector<gk::AudioSource*> bank;
  std::vector<gk::Image*> lights;
  void Update() override {
    char buf[96];
    // A source without a clip shows a length of 0. The output is cut to the buffer, whatever the
    // numbers.
    std::snprintf(buf, sizeof buf, "Music %s at %.2f s of %.2f s", music->mute() ? "muted" : "playing",
                  music->time(), music->clip ? music->clip->length() : 0.0f);
    musicLine->text = buf;
    int players = 0;
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test: "Audio: hit" counts, "My Audio: hit" does not. Only root objects are looked at,
    // so a player parented under another object would be missed.
    for (auto* root : gk::SceneManager::GetActiveScene().GetRootGameObjects())
      players += root->name.rfind("Audio: ", 0) == 0 ? 1 : 0;
    playersLine->text = "Players alive: " + std::to_string(players) + "   backend: " + gk::Audio::BackendName();
    // Stops at the shorter list, so a source without a light, or the reverse, is skipped.
    for (size_t i = 0; i < bank.size() && i < lights.size(); ++i)
      lights[i]->color = bank[i]->isPlaying() ? Color{0.3f, 0.9f, 0.4f, 1} : Color{0.25f, 0.25f, 0.25f, 1};
  }
};

// Creates the board before the things it shows, then fills its pointers panel by panel. The
// listeners capture pointers to objects of this scene, so they are valid only as long as those
// objects are.
void Build(gk::Scene&) {
  // A windowed gallery plays through the device; headless runs stay silent.
  if (!gk::Application::isHeadless) gk::Audio::OpenDevice();

  auto* cam = gk::GameObject::Create("Main Camera")->AddComponent<gk::Camera>();
  cam->backgroundColor = {0.12f, 0.16f, 0.2f, 1};
  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  Transform* root = &canvas->transform();
  auto* board = canvas->gameObject()->AddComponent<SoundBoard>();

  // ---- music ----
  auto* musicGo = gk::GameObject::Create("Music");
  board->music = musicGo->AddComponent<gk::AudioSource>();
  board->music->clip = gk::AudioClip::PlaceholderMusic("GalleryTune", 8.0f);
  board->music->loop = true;
  board->music->playOnAwake = true;
  board->music->SetVolume(0.6f);

  auto* left = Panel(root, "MusicPanel", {0, 0.5f}, {230, -20}, {420, 520}, {0.1f, 0.12f, 0.16f, 0.9f});
  board->musicLine = Label(&left->transform(), "MusicLine", "", 22);
  // Replaces the full stretch from Label with a strip at the top of the panel.
  Place(board->musicLine->gameObject(), {0.5f, 1}, {0, -50}, {400, 40});
  auto* mute = MakeButton(&left->transform(), "ButtonMute", "Mute / unmute", {0, 60}, {0.25f, 0.5f, 0.8f, 1});
  // Copied to a local so that the listener holds the source itself and not the board.
  gk::AudioSource* music = board->music;
  // Flips only the mute flag. The source is neither stopped nor restarted, so unmuting does not
  // begin the tune again.
  mute->onClick.AddListener([music] { music->SetMute(!music->mute()); });

  // ---- effects ----
  auto* mid = Panel(root, "EffectPanel", {0.5f, 0.5f}, {0, -20}, {380, 520}, {0.1f, 0.12f, 0.16f, 0.9f});
  auto* effectLine = Label(&mid->transform(), "EffectLine", "Next: btnAll", 22);
  Place(effectLine->gameObject(), {0.5f, 1}, {0, -50}, {360, 40});
  board->playersLine = Label(&mid->transform(), "PlayersLine", "", 18);
  Place(board->playersLine->gameObject(), {0.5f, 0}, {0, 40}, {360, 40});
  // The index must outlive Build, so it is shared and the listener's copy keeps it alive between
  // clicks.
  auto next = std::make_shared<size_t>(0);
  auto* play = MakeButton(&mid->transform(), "ButtonEffect", "Play effect", {0, 60}, {0.2f, 0.7f, 0.35f, 1});
  // Plays the current effect, then advances. The first click plays btnAll, moves the index to 1
  // and announces win; after wheel at index 31, (31 + 1) % 32 goes back to 0.
  play->onClick.AddListener([next, effectLine] {
    auto clip = gk::AudioClip::Load(std::string("Sounds/") + kEffects[*next]);
    gk::Audio::PlayClipOneShot(clip);
    *next = (*next + 1) % std::size(kEffects);
    char buf[96];
    // Runs after the index has moved, so the clip gives the effect just played and the table gives
    // the one to come.
    std::snprintf(buf, sizeof buf, "Played %s (%.2f s); next: %s", clip->name.c_str(), clip->length(), kEffects[*next]);
    effectLine->text = buf;
  });
  auto* burst = MakeButton(&mid->transform(), "ButtonBurst", "Five at once", {0, -30}, {0.7f, 0.5f, 0.2f, 1});
  burst->onClick.AddListener([] {
    // Steps through the table by five: btnAll, hit, sword, bow, fireBall. The last index is 20, so
    // the table needs at least 21 entries.
    for (int i = 0; i < 5; ++i) gk::Audio::PlayClipOneShot(gk::AudioClip::Load(std::string("Sounds/") + kEffects[i * 5]));
  });

  // ---- five sources on one object ----
  auto* right = Panel(root, "BankPanel", {1, 0.5f}, {-230, -20}, {420, 520}, {0.1f, 0.12f, 0.16f, 0.9f});
  auto* bankGo = gk::GameObject::Create("Wheel", &right->transform());
  for (int i = 0; i < 5; ++i) {
    auto* s = bankGo->AddComponent<gk::AudioSource>();
    // The second argument runs 0.3, 0.6, 0.9, 1.2, 1.5, so no two sources get the same value.
    s->clip = gk::AudioClip::Placeholder("bank" + std::to_string(i), 0.3f + 0.3f * static_cast<float>(i));
    // Source and light are added in the same pass, which keeps their indices equal. The lights sit
    // at x -140, -70, 0, 70 and 140, evenly about the panel's middle.
    board->bank.push_back(s);
    board->lights.push_back(Panel(&right->transform(), "Light", {0.5f, 0.5f}, {-140.0f + 70.0f * static_cast<float>(i), 120},
                                  {50, 50}, {0.25f, 0.25f, 0.25f, 1}));
  }
  auto* bankLine = Label(&right->transform(), "BankLine", "5 sources on one object", 22);
  Place(bankLine->gameObject(), {0.5f, 1}, {0, -50}, {400, 40});
  // Taken after the loop so that it holds all five pointers. The listener keeps its own copy of
  // the list, so a source added to the board later would not be played by this button.
  std::vector<gk::AudioSource*> bank = board->bank;
  auto* all = MakeButton(&right->transform(), "ButtonBank", "Play all five", {0, 0}, {0.6f, 0.3f, 0.7f, 1});
  all->onClick.AddListener([bank] {
    for (auto* s : bank) s->Play();
  });

  AddTitle("Sound", "mute the music, play effects, watch the five sources");
}

}  // namespace

// Returns the same name the scene is registered under, so a caller can load it by the result;
// change both literals together.
std::string RegisterSoundScene() {
  gk::SceneManager::RegisterScene("GallerySound", Build);
  return "GallerySound";
}

}  // namespace gallery
