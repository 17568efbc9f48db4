#pragma once
// The tavern's template; the folder's one registration.
// The paths are the ones the hub opens (HubPaths); a test holds them equal.

struct PubTemplates {
  static constexpr const char* kSystemPub = "Main/systemPub";
  static void Register();
};
