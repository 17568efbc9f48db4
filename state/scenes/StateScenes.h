#pragma once
// The scenes of game state: the title ("Menu", the first scene), "Loading" and "MenuLogin".
#include <functional>
#include <vector>

namespace gk {
class GameObject;
}

class StateScenes {
 public:
  static constexpr const char* kTitle = "Menu";
  static constexpr const char* kLoading = "Loading";
  static constexpr const char* kMenuLogin = "MenuLogin";
  static void Register();  // the folder's one registration
  // Services of later folders that live on the title scene (the mission hub): each hook builds its
  // object in the title scene.
  static std::vector<std::function<void()>>& TitleServiceHooks();
};
