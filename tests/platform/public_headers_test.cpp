// The engine's public headers name none of the libraries beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(PublicHeaders, NameNoUnderlyingLibrary) {
  // Headers under platform/ are the engine's public face; the libraries beneath it stay in its .cpp
  // files. The drawn frame is the one exception: tests read its pixels.
  const std::vector<std::string> exceptions = {"platform/render/Renderer.h"};
  static const std::regex kLibraryType(R"(\b(SDL_\w+|Mix_\w+|TTF_\w+|sqlite3\w*|CURL\w*|curl_\w+|b2[A-Z]\w*)\b)");
  const fs::path root(GK_SOURCE_DIR);
  for (const auto& entry : fs::recursive_directory_iterator(root / "platform")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    if (std::find(exceptions.begin(), exceptions.end(), file) != exceptions.end()) continue;
    std::ifstream in(entry.path());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
      ++n;
      const size_t comment = text.find("//");
      const std::string code = comment == std::string::npos ? text : text.substr(0, comment);
      std::smatch m;
      EXPECT_FALSE(std::regex_search(code, m, kLibraryType)) << file << ":" << n << " names " << m[0];
      for (const char* lib : {"<SDL", "<sqlite3", "<curl/", "<box2d/"})
        EXPECT_EQ(code.find(lib), std::string::npos) << file << ":" << n << " includes " << lib;
    }
  }
}

}  // namespace
