#pragma once
// Seams between the core and the facilities layered on it. The drawing, input and widget layers
// install these; the test harness and the script runner call them.
#include <filesystem>
#include <functional>
#include <string>

namespace gk {

// A component that can be pressed by path in tests and scripts (buttons, toggles, ...).
class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual bool Click() = 0;  // false when it refused (not interactable, inactive)
};

struct PlatformHooks {
  // A tap at a screen point (pixels, origin top-left): start and release of one finger.
  static inline std::function<bool(float x, float y)> touch;
  // A key press for one frame, by name ("SPACE", "ESCAPE", "A").
  static inline std::function<bool(const std::string& key)> key;
  // Writes a PNG of the current frame.
  static inline std::function<bool(const std::filesystem::path& file)> screenshot;
};

}  // namespace gk
