#pragma once
// The debug log. Every diagnostic of the game and the engine goes through here; tests capture it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

enum class LogLevel { Debug, Info, Warning, Error };

void LogMessage(LogLevel level, std::string_view message);  // Write one line at a level
void LogDebug(std::string_view message);                    // Debug-level line
void LogInfo(std::string_view message);                     // Info-level line
void LogWarning(std::string_view message);                  // Warning-level line
void LogError(std::string_view message);                    // Error-level line

void SetLogMinimumLevel(LogLevel level);  // Lines below this level are dropped (default Info)
void SetLogToStderr(bool on);             // Mirror lines to standard error (default on)

struct LogLine {
  LogLevel level;
  std::string text;
};

// Collects every line written while it lives (scoped, nestable); for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;                   // Any line containing fragment
  bool Contains(LogLevel level, std::string_view fragment) const;  // ... at that level
  int Count(LogLevel level) const;                                  // Lines written at that level
  void Clear() { lines_.clear(); }

 private:
  friend void LogMessage(LogLevel, std::string_view);
  std::vector<LogLine> lines_;
  LogCapture* outer_;
};

const char* LogLevelName(LogLevel level);

}  // namespace gk
