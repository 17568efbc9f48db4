// The prize wheel's settings: eight segments turning the configured full turns along the easing
// curve, a tick as each segment passes the pointer, then a short rest before the next spin.
#include <cmath>
#include <string>

#include "examples/gallery/GalleryScenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpinWheel.h"

namespace gallery {

// Spins a wheel again and again, each time to a randomly chosen segment. Build puts the SpinWheel
// settings, the segment pictures and a WheelDriver on or under one disc object, and both the
// drawing and the driver take the segment count from those settings. The driver's Start calls Next
// to choose a target, Update turns the disc towards it and rests, then calls Next again.
std::string RegisterWheelScene();

namespace {

// Turns its wheel once per cycle to a random segment, ticking at each segment border.
class WheelDriver : public gk::Component {
 public:
  // The settings and the wheel are required before Start; status and tick may stay null, and are
  // checked before use.
  gk::SpinWheel* cfg = nullptr;
  gk::Transform* wheel = nullptr;
  gk::Text* status = nullptr;
  gk::AudioSource* tick = nullptr;

  void Start() override { Next(); }
  void Update() override {
    timer_ += gk::Time::deltaTime;
    const float span = static_cast<float>(cfg->durationSeconds);
    const float step = 360.0f / static_cast<float>(cfg->segments);
    if (timer_ <= span) {
      // Evaluate gets the progress from 0 to 1, and its result blends the start angle into the
      // target. A zero duration passes 1 and so avoids dividing by zero.
      const float a = start_ + (target_ - start_) * cfg->Evaluate(span > 0 ? timer_ / span : 1.0f);
      wheel->localEulerAngles = {0, 0, a};
      // The half step puts the borders midway between segment centres. With 45 degree segments, 22
      // gives index 0 and 23 gives 1. The test runs once a frame, so several borders crossed in
      // one frame make one tick.
      const int border = static_cast<int>(std::floor((a + step * 0.5f) / step));
      if (border != lastBorder_ && tick != nullptr) tick->Play();
      lastBorder_ = border;
    } else if (timer_ > span + 1.5f) {
      Next();
    }
  }

 private:
  void Next() {
    const float step = 360.0f / static_cast<float>(cfg->segments);
    const int prize = gk::Random::Range(0, cfg->segments);
    // Drops the whole turns already made, so that the next spin has its turns ahead of it: 1170
    // becomes 90.
    start_ = std::fmod(wheel->localEulerAngles.z, 360.0f);
    // Segments are laid out at minus step times their index, so turning by plus that amount brings
    // the chosen one to the top. For index 2 of eight, 90 cancels -90.
    target_ = 360.0f * static_cast<float>(cfg->fullTurns) + step * static_cast<float>(prize);
    timer_ = 0;
    if (status != nullptr) status->text = "segment " + std::to_string(prize) + " of " + std::to_string(cfg->segments);
  }
  float timer_ = 0, start_ = 0, target_ = 0;
  int lastBorder_ = 0;
};

void Build(gk::Scene&) {
  auto* cam = gk::GameObject::Create("Main Camera")->AddComponent<gk::Camera>();
  cam->backgroundColor = {0.16f, 0.2f, 0.26f, 1};
  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  gk::Transform* root = &canvas->transform();
  // Fully transparent: it serves as the parent that turns all segments together.
  gk::Image* disc = Panel(root, "Wheel", {0.5f, 0.5f}, {0, -20}, {20, 20}, {0, 0, 0, 0});
  auto* cfg = disc->gameObject()->AddComponent<gk::SpinWheel>();
  cfg->durationSeconds = 3;
  cfg->fullTurns = 3;
  const gk::Color colours[2] = {{0.8f, 0.25f, 0.2f, 1}, {0.95f, 0.8f, 0.3f, 1}};
  const float step = 360.0f / static_cast<float>(cfg->segments);
  for (int i = 0; i < cfg->segments; ++i) {
    auto* seg = gk::GameObject::Create("Segment" + std::to_string(i), &disc->transform());
    Place(seg, {0.5f, 0.5f}, {0, 0}, {10, 10});
    seg->transform().localEulerAngles = {0, 0, -step * static_cast<float>(i)};
    for (int s = 0; s < 5; ++s) {
      auto* arm = gk::GameObject::Create("Slice", &seg->transform());
      Place(arm, {0.5f, 0.5f}, {0, 0}, {10, 10});
      // Five arms fan out across the segment; for a 45 degree one they stand at -18, -9, 0, 9 and
      // 18 degrees, so that overlapping rectangles approximate a wedge.
      arm->transform().localEulerAngles = {0, 0, -step * 0.4f + step * 0.2f * static_cast<float>(s)};
      // The offset is half the height, which with a centred pivot puts the inner end on the hub.
      Panel(&arm->transform(), "Face", {0.5f, 0.5f}, {0, 110}, {36, 220}, colours[i % 2]);
    }
  }
  // A child of the canvas and not of the disc, so it stays still while the wheel turns.
  Panel(root, "Pointer", {0.5f, 0.5f}, {0, 220}, {24, 50}, {0.95f, 0.95f, 0.95f, 1});
  auto* driver = disc->gameObject()->AddComponent<WheelDriver>();
  driver->cfg = cfg;
  driver->wheel = &disc->transform();
  driver->tick = disc->gameObject()->AddComponent<gk::AudioSource>();
  driver->tick->clip = cfg->TickClip();
  auto* statusGo = gk::GameObject::Create("Status", root);
  driver->status = statusGo->AddComponent<gk::Text>();
  driver->status->fontSize = 22;
  Place(statusGo, {0.5f, 0}, {0, 60}, {400, 40});
  AddTitle("Prize wheel", "segments, full turns, whole-second spin, easing curve, tick per segment");
}

}  // namespace

std::string RegisterWheelScene() {
  gk::SceneManager::RegisterScene("GalleryWheel", Build);
  return "GalleryWheel";
}

}  // namespace gallery
