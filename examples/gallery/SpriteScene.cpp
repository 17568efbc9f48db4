// Sprites and the camera: generated art from the catalogue, sorting layers and orders, tint and
// alpha, flips, and a camera the finger drags.
#include <cmath>
#include <cstdio>

#include "examples/gallery/GalleryScenes.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gallery {

namespace {

class Spin : public gk::Component {
 public:
  float degreesPerSecond = 45;
  void Update() override {
    auto& e = transform().localEulerAngles;
    e.z = std::fmod(e.z + degreesPerSecond * gk::Time::deltaTime, 360.0f);
  }
};

class Bob : public gk::Component {
 public:
  float amplitude = 0.3f;
  float phase = 0;
  void Update() override {
    transform().localPosition.y = base_ + amplitude * std::sin(static_cast<float>(gk::Time::time) * 2 + phase);
  }
  void Start() override { base_ = transform().localPosition.y; }

 private:
  float base_ = 0;
};

// Drags the camera with the finger (touches that start over a widget do not) and shows where the
// finger points in the world.
class CameraDrag : public gk::Component {
 public:
  gk::Text* readout = nullptr;
  void LateUpdate() override {
    auto* cam = GetComponent<gk::Camera>();
    if (cam == nullptr) return;
    transform().Translate(-gk::Vector3(gk::Input::DragDeltaWorld(cam)));
    if (readout != nullptr) {
      gk::Vector3 w = cam->ScreenToWorldPoint(gk::Input::mousePosition);
      char buf[96];
      std::snprintf(buf, sizeof buf, "finger (%.0f, %.0f) px  ->  world (%.2f, %.2f)%s", gk::Input::mousePosition.x,
                    gk::Input::mousePosition.y, w.x, w.y, gk::Input::IsPointerOverUI() ? "  over UI" : "");
      readout->text = buf;
    }
  }
};

gk::SpriteRenderer* Put(const char* name, const char* path, gk::Vector3 pos, int order = 0) {
  auto* go = gk::GameObject::Create(name);
  go->transform().localPosition = pos;
  auto* sr = go->AddComponent<gk::SpriteRenderer>();
  sr->SetSprite(path);
  sr->sortingOrder = order;
  return sr;
}

void Build(gk::Scene&) {
  auto* camGo = gk::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().localPosition = {0, 0, -10};
  auto* cam = camGo->AddComponent<gk::Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = {0.12f, 0.14f, 0.18f, 1};
  auto* drag = camGo->AddComponent<CameraDrag>();

  auto* bg = Put("Background", "BGGamePlay/Map", {0, 0, 5});
  bg->sortingLayerName = "Background";
  bg->transform().localScale = {1.1f, 1.1f, 1};

  // A row of the catalogue's families.
  const char* icons[] = {"IconSoldier/Soldier1", "ImageAvatar/Avatar2", "BonusShow/BonusGem", "IconItem/Item_7",
                         "IconMaterial/Ore", "Enemies/Monster_Slime", "Dragons/Fire", "Nowhere/Unknown"};
  for (int i = 0; i < 8; ++i) Put(icons[i], icons[i], {-6.3f + i * 1.8f, 2.6f, 0});

  // Sorting: three overlapping cards, the middle one with the highest order.
  Put("CardLow", "Heroes/Knight", {-5.5f, -1, 0}, 1);
  Put("CardTop", "Heroes/Archer", {-4.7f, -1.3f, 0}, 3);
  Put("CardMid", "Heroes/Mage", {-3.9f, -1.6f, 0}, 2);

  // Tint and alpha.
  const gk::Color tints[] = {{1, 1, 1, 1}, {1, 0.3f, 0.3f, 1}, {0.3f, 1, 0.3f, 1}, {1, 1, 1, 0.4f}};
  for (int i = 0; i < 4; ++i) Put("Tint", "Enemies/Monster_Wolf", {-1.5f + i * 1.3f, -1, 0})->color = tints[i];

  // Flips: the same sprite as is, mirrored by flipX and by a negative scale.
  Put("Flip", "Heroes/Rogue", {4.2f, -1, 0});
  Put("FlipX", "Heroes/Rogue", {5.6f, -1, 0})->flipX = true;

  // Moving things: a spinning diamond and bobbing enemies sorted by depth.
  Put("Spinner", "BonusShow/BonusCoin", {0, -3.2f, 0})->gameObject()->AddComponent<Spin>();
  for (int i = 0; i < 3; ++i) {
    auto* e = Put("Bobber", "EffectGamePlay/Spark", {2.5f + i * 0.5f, -3.2f, static_cast<float>(i)});
    e->gameObject()->AddComponent<Bob>()->phase = static_cast<float>(i);
  }

  AddTitle("Sprites and camera", "drag to move the camera");
  auto* canvas = gk::GameObject::Create("HudCanvas")->AddComponent<gk::Canvas>();
  auto* readout = gk::GameObject::Create("Readout", &canvas->transform())->AddComponent<gk::Text>();
  readout->fontSize = 18;
  readout->raycastTarget = false;
  auto* rt = readout->rectTransform();
  rt->SetAnchors({0, 0}, {0.4f, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({16, 16});
  rt->SetSizeDelta({0, 30});
  drag->readout = readout;
}

}  // namespace

std::string RegisterSpriteScene() {
  gk::SceneManager::RegisterScene("GallerySprites", Build);
  return "GallerySprites";
}

}  // namespace gallery
