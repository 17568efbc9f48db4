#pragma once
// The cloud folder's templates: the waiting overlay that covers the screen while the web service
// is asked (its object is named "Loading"). The account board itself is built with the settings
// board (BuildLoginBoard). Register() is the folder's one registration.
class CloudTemplates {
 public:
  // Not "Loading": that is the scene's name, and a scene and a template never share one.
  static constexpr const char* kLoadingOverlay = "UILogin/Loading";

  static void Register();
};
