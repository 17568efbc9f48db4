#pragma once
// Where the shipped data lives. The assets folder is found, in order: SetAssetsDir(), the
// GK_ASSETS_DIR environment variable, "assets" beside the executable's folder's parent, then the
// source tree the program was built from.
#include <filesystem>

namespace gk {

std::filesystem::path AssetsDir();
void SetAssetsDir(const std::filesystem::path& dir);

}  // namespace gk
