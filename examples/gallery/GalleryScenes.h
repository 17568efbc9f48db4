#pragma once
// Scenes of the gallery, one per facility. Each Register function registers its scene with
// gk::SceneManager under a name starting with "Gallery" and returns that name.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace gk {
class GameObject;
class Transform;
class RectTransform;
class Image;
}  // namespace gk

namespace gallery {

std::string RegisterSpriteScene();  // sprites, sorting, tint, flip, the camera dragged by the finger
std::string RegisterWidgetScene();  // widgets, layout, scroll view, Vietnamese and rich text
std::string RegisterSoundScene();   // music, one-shot effects, several sources (SoundScene.cpp)
std::string RegisterTweenScene();   // tweens and easings (TweenScene.cpp)
std::string RegisterAnimScene();    // animation clips and their events (AnimScene.cpp)
std::string RegisterPhysicsScene(); // physics queries and triggers (PhysicsScene.cpp)
std::string RegisterDragScene();    // drag and drop: touch gestures and the tagged raycast (DragScene.cpp)
std::string RegisterWheelScene();   // the prize wheel's settings turning a wheel (WheelScene.cpp)

// Shared look: a title bar with the scene's name and a hint line, and "<" / ">" buttons that call
// the scene switcher (set by main) with -1 / +1.
void AddTitle(const std::string& title, const std::string& hint);
void SetSceneSwitcher(std::function<void(int step)> switcher);

// Widgets anchored at `anchor` of their parent, at `pos` (pixels from the anchor), of `size`.
gk::RectTransform* Place(gk::GameObject* go, gk::Vector2 anchor, gk::Vector2 pos, gk::Vector2 size);
gk::Image* Panel(gk::Transform* parent, const char* name, gk::Vector2 anchor, gk::Vector2 pos, gk::Vector2 size,
                 gk::Color c);

}  // namespace gallery
