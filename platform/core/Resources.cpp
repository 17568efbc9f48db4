/*
 * Loads text and sprite assets by path. Text is read from disk on every call, after SafeRelative
 * has checked the path or folder, while sprites are cached and shared between callers. The
 * provider, the sprite cache and the catalogue sit in one static state, so SetSpriteProvider and
 * ClearCache change what later LoadSprite calls do.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gk {

namespace {
struct ResourceState {
  Resources::SpriteProvider provider;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  std::map<std::string, std::pair<int, int>, std::less<>> catalogue;
};
ResourceState& State() {
  static ResourceState s;
  return s;
}

// Compares whole parts between slashes, so "a/../b" is refused while "a..b/c" passes.
bool SafeRelative(std::string_view path) {
  // Resource paths come from game data; keep them inside the assets folder.
  if (path.empty() || path.front() == '/') return false;
  size_t start = 0;
  // After a trailing slash start equals the size; the last part is then empty and the loop ends at
  // the break.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}
}  // namespace

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
  if (!SafeRelative(path)) {
    LogError("Text asset path refused: " + std::string(path));
    return std::nullopt;
  }
  for (const char* ext : {"", ".csv", ".txt", ".json"}) {
    std::filesystem::path file = AssetsDir() / (std::string(path) + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // A file that exists but cannot be opened ends the search; the remaining extensions are not
    // tried.
    if (!in.good() && !in.eof()) break;
    return TextAsset{std::string(path), ss.str()};
  }
  LogError("Text asset not found: " + std::string(path));
  return std::nullopt;
}

std::vector<TextAsset> Resources::LoadTextsWithStem(std::string_view folder, std::string_view stem) {
  std::vector<TextAsset> out;
  if (!SafeRelative(folder)) {
    LogError("Text asset folder refused: " + std::string(folder));
    return out;
  }
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(AssetsDir() / std::string(folder), ec)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && entry.path().extension() == ".csv" && name.rfind(stem, 0) == 0)
      names.push_back(name);
  }
  std::string main = std::string(stem) + ".csv";
  std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
    // Plain name order would put "items-a.csv" before "items.csv", since '-' sorts below '.'.
    if ((a == main) != (b == main)) return a == main;
    return a < b;
  });
  for (const auto& name : names) {
    std::string rel = std::string(folder) + "/" + name;
    std::ifstream in(AssetsDir() / rel, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!in.good() && !in.eof()) {
      LogError("Text asset unreadable: " + rel);
      continue;
    }
    out.push_back(TextAsset{rel, ss.str()});
  }
  return out;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  auto& s = State();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  std::shared_ptr<Sprite> sprite;
  // The catalogue is asked when no provider is set, not when a provider returns null. A miss is
  // not cached, so the next call for the path asks again.
  if (s.provider) {
    sprite = s.provider(path);
  } else if (auto it = s.catalogue.find(path); it != s.catalogue.end()) {
    sprite = std::make_shared<Sprite>(Sprite{std::string(path), it->second.first, it->second.second, 100.0f, true});
  }
  if (!sprite) {
    LogError("Sprite not found: " + std::string(path));
    return nullptr;
  }
  s.sprites.emplace(std::string(path), sprite);
  return sprite;
}

void Resources::SetSpriteProvider(SpriteProvider provider) {
  State().provider = std::move(provider);
  // Otherwise LoadSprite would go on returning the old provider's sprites.
  State().sprites.clear();
}

void Resources::ClearCache() { State().sprites.clear(); }

}  // namespace gk
