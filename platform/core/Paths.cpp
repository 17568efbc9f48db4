/*
 * Finds the assets folder on first use and remembers it in g_assets, which SetAssetsDir can
 * replace later.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <system_error>

#ifndef GK_DEFAULT_ASSETS_DIR
#define GK_DEFAULT_ASSETS_DIR ""
#endif

namespace gk {
namespace {
std::filesystem::path g_assets;

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A failed read gives an empty path, which ends the climb in AssetsDir before it starts.
  return ec ? std::filesystem::path() : exe.parent_path();
}
}  // namespace

std::filesystem::path AssetsDir() {
  if (!g_assets.empty()) return g_assets;
  if (const char* env = std::getenv("GK_ASSETS_DIR"); env != nullptr && *env != '\0') return g_assets = env;
  std::error_code ec;
  // For /opt/app/bin/game this tries /opt/app/bin, /opt/app and /opt, but not the root.
  for (auto dir = ExecutableDir(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "assets" / "i18n", ec)) return g_assets = dir / "assets";
  }
  return g_assets = std::filesystem::path(GK_DEFAULT_ASSETS_DIR);
}

void SetAssetsDir(const std::filesystem::path& dir) { g_assets = dir; }

}  // namespace gk
