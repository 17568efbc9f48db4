// The skeletal-animation stand-in: units cycling through their clips, flashing on "attack"
// events, one petrified, one mirrored, one in the canvas, each with its current pose written
// beside it.
#include <cstdio>
#include <string>
#include <vector>

#include "examples/gallery/GalleryScenes.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gallery {

std::string RegisterAnimScene();

namespace {

// Plays its clips in turn, moving on at each completion, and flashes red at each "attack" event.
class ClipCycler : public gk::Component {
 public:
  // Must not be empty, because Next() takes the index modulo its size.
  std::vector<std::string> clips{"idle", "attack", "walk", "skill"};
  // A pointer to the common base, so the same component drives both the world units and the canvas
  // portrait. Left null, the component does nothing.
  gk::SkeletonCore* skeleton = nullptr;
  gk::Text* readout = nullptr;
  // Seconds of red left. It goes on falling below zero, and only a positive value counts.
  float flash = 0;

  void Start() override {
    if (skeleton == nullptr) return;
    skeleton->state().AddCompleteListener([this](gk::TrackEntry&) { Next(); }, this);
    skeleton->state().AddEventListener([this](gk::TrackEntry&, const gk::AnimEvent& e) {
      if (e.name == "attack") flash = 0.15f;
    }, this);
    // Starts the chain after both listeners are in place, so the first clip's events and
    // completion are heard too.
    Next();
  }
  void Update() override {
    if (skeleton == nullptr) return;
    flash -= gk::Time::deltaTime;
    gk::Color c = skeleton->skeleton().GetColor();
    // Only red, green and blue are driven here. The current alpha is read and written back, so a
    // fade applied elsewhere survives the flash.
    skeleton->skeleton().SetColor(flash > 0 ? gk::Color{1, 0.3f, 0.3f, c.a} : gk::Color{base.r, base.g, base.b, c.a});
    if (readout != nullptr) {
      gk::AnimPose p = skeleton->Pose();
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s %.2f%s", p.animation.c_str(), p.normalizedTime, p.flipX ? " (mirrored)" : "");
      readout->text = buf;
    }
  }
  gk::Color base = gk::Color::white();

 private:
  void Next() {
    // The clip does not loop; its completion calls Next() again. With four clips, index 5 gives 5
    // % 4 = 1, which is "attack".
    skeleton->state().SetAnimation(0, clips[index_ % clips.size()], false);
    ++index_;
  }
  size_t index_ = 0;
};

// Both anchors sit at the parent's lower left corner, so `pos` counts pixels from there and the
// size delta is the label's real size.
gk::Text* Label(gk::Transform* parent, gk::Vector2 pos) {
  auto* t = gk::GameObject::Create("Pose", parent)->AddComponent<gk::Text>();
  t->fontSize = 18;
  t->raycastTarget = false;
  auto* rt = t->rectTransform();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta({220, 26});
  t->alignment = gk::TextAnchor::MiddleCenter;
  return t;
}

void Unit(gk::Transform* canvas, const char* name, const char* sprite, const char* data, float x, float timeScale, bool mirror,
          gk::Color tint) {
  auto* go = gk::GameObject::Create(name);
  go->transform().localPosition = {x, 0.5f, 0};
  go->AddComponent<gk::SpriteRenderer>()->SetSprite(sprite);
  auto* sk = go->AddComponent<gk::SkeletonAnimation>();
  sk->SetSkeletonData(data);
  sk->timeScale = timeScale;
  sk->skeleton().scaleX = mirror ? -1.0f : 1.0f;
  sk->skeleton().SetColor(tint);
  // The fields are filled in after the component is added, which relies on Start() running later;
  // were it to run inside AddComponent, it would find no skeleton and return.
  auto* cyc = go->AddComponent<ClipCycler>();
  cyc->skeleton = sk;
  // Without this, the first Update() would repaint a tinted unit in the default white.
  cyc->base = tint;
  // Turns the unit's world x into a canvas x so that the label stands in its column: -5 gives 280
  // and 5 gives 1000. The factors assume the camera stays at x 0.
  cyc->readout = Label(canvas, {640 + 72 * x, 230});
}

// The canvas is made before the units because each unit puts its label on it.
void Build(gk::Scene&) {
  auto* camGo = gk::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().localPosition = {0, 0, -10};
  camGo->AddComponent<gk::Camera>()->backgroundColor = {0.14f, 0.12f, 0.16f, 1};
  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();

  Unit(&canvas->transform(), "Soldier", "Heroes/Knight", "SkeletonSoldier/Soldier1_0_1", -5, 1, false, gk::Color::white());
  Unit(&canvas->transform(), "Fast", "Heroes/Archer", "SkeletonSoldier/Soldier2_1_1", -1.7f, 2, false, gk::Color::white());
  Unit(&canvas->transform(), "Mirrored", "Heroes/Rogue", "SkeletonSoldier/Soldier3_0_2", 1.7f, 1, true, gk::Color::white());
  // Petrified: time scale 0 holds the clip and fires nothing.
  Unit(&canvas->transform(), "Petrified", "Enemies/Monster_Wolf", "Enemies/Wolf", 5, 0, false, {0.55f, 0.55f, 0.55f, 1});

  // The canvas variant: a portrait whose widget colour fades the skeleton.
  auto* portrait = gk::GameObject::Create("Portrait", &canvas->transform());
  auto* g = portrait->AddComponent<gk::SkeletonGraphic>();
  // This loop is only the opening state; the cycler's Start() replaces it with the first clip of
  // its own list.
  g->startingAnimation = "idle";
  g->startingLoop = true;
  g->SetSkeletonData("SkeletonDragon/Dragon1");
  g->color.a = 0.6f;
  auto* rt = g->rectTransform();
  rt->SetAnchors({0.5f, 0}, {0.5f, 0});
  rt->SetAnchoredPosition({0, 90});
  rt->SetSizeDelta({120, 120});
  auto* cyc = portrait->AddComponent<ClipCycler>();
  cyc->skeleton = g;
  // Replaces the default list before Start() reads it, leaving out "walk" for the portrait.
  cyc->clips = {"idle", "attack", "skill"};
  cyc->readout = Label(&canvas->transform(), {640, 170});

  AddTitle("Skeletal animation", "clips from assets/anim/clips.csv; red flash = \"attack\" event");
}

}  // namespace

std::string RegisterAnimScene() {
  gk::SceneManager::RegisterScene("GalleryAnim", Build);
  return "GalleryAnim";
}

}  // namespace gallery
