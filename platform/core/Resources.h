#pragma once
// Assets by resource path (relative to the assets folder, without extension). A miss is a logged
// error and an empty result, never a crash.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

struct Sprite {
  std::string path;
  int width = 0;    // pixels
  int height = 0;
  float pixelsPerUnit = 100.0f;
  bool placeholder = false;  // generated art, no image file
};

struct TextAsset {
  std::string path;
  std::string text;
};

class Resources {
 public:
  // Text assets: assets/<path>, trying the extensions "", ".csv", ".txt", ".json".
  static std::optional<TextAsset> LoadText(std::string_view path);
  // Every assets/<folder>/<stem>*.csv: the file named <stem>.csv first, then the others by name, so
  // each part of the game can ship its own rows of a shared table.
  static std::vector<TextAsset> LoadTextsWithStem(std::string_view folder, std::string_view stem);
  // Sprites through the provider the drawing layer installs; a small catalogue otherwise.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  using SpriteProvider = std::function<std::shared_ptr<Sprite>(std::string_view path)>;
  static void SetSpriteProvider(SpriteProvider provider);
  static void ClearCache();
};

}  // namespace gk
