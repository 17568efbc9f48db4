/*
 * Hands each message first to all live captures, then to standard error if level and switch allow.
 * Captures form a linked chain from the innermost, g_capture, outwards through outer_;
 * construction pushes onto it and destruction unlinks. This state is global and unlocked, so
 * logging and capturing expect one thread.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace gk {
namespace {
LogLevel g_min_level = LogLevel::Info;
bool g_to_stderr = true;
LogCapture* g_capture = nullptr;
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

void LogMessage(LogLevel level, std::string_view message) {
  // Captures see every line, whatever the minimum level, so tests can assert on debug output.
  for (LogCapture* c = g_capture; c != nullptr; c = c->outer_) c->lines_.push_back({level, std::string(message)});
  if (level < g_min_level || !g_to_stderr) return;
  // The explicit length is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

void LogDebug(std::string_view m) { LogMessage(LogLevel::Debug, m); }
void LogInfo(std::string_view m) { LogMessage(LogLevel::Info, m); }
void LogWarning(std::string_view m) { LogMessage(LogLevel::Warning, m); }
void LogError(std::string_view m) { LogMessage(LogLevel::Error, m); }

void SetLogMinimumLevel(LogLevel level) { g_min_level = level; }
void SetLogToStderr(bool on) { g_to_stderr = on; }

LogCapture::LogCapture() : outer_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() {
  // Captures are scoped; unlink this one wherever it sits in the chain.
  for (LogCapture** p = &g_capture; *p != nullptr; p = &(*p)->outer_) {
    // Since p addresses the link itself, head and inner captures are removed alike. If A was
    // opened before B and dies first, B's outer_ becomes A's outer_ and B stays the head.
    if (*p == this) {
      *p = outer_;
      break;
    }
  }
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}
// The level must match exactly; an Error line does not satisfy a search for Warning.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}
int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == level ? 1 : 0;
  return n;
}

}  // namespace gk
