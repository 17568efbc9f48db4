/*
 * Creates a folder under the system's temporary directory on construction and deletes the whole
 * tree on destruction. The accessors only hand out paths: operator/ joins a name and creates
 * nothing.
 */
#pragma once
// A unique temporary folder for a test, removed with everything in it when the object goes.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace gk::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "gk-test") {
    // The process id separates test programs running side by side, the counter separates objects
    // within one.
    static std::atomic<int> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(now));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace gk::testing
