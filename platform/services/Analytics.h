/*
 * Defines an event parameter that holds either a number or a text, and the interfaces an analytics
 * and an attribution service implement. The short LogEvent forms and the level and score helpers
 * build a parameter list and pass it to the one virtual LogEvent, so an implementation has a
 * single place to record events.
 */
#pragma once
// Analytics (named events with 64-bit integer or text parameters) and attribution.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gk {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, std::string> value;
  AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
  // A literal 0 converts equally well to int64_t and to const char*; this exact match keeps such a
  // call from being ambiguous.
  AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
  AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  // Copies the text into a std::string, so v must not be null.
  AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  bool isInt() const { return value.index() == 0; }
  // A text gives 0, so ask isInt() first where a real zero matters.
  int64_t intValue() const { return isInt() ? std::get<0>(value) : 0; }
  const std::string& textValue() const;  // empty for an integer
  // The held type counts too: the integer 1 and the text "1" are not equal.
  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class Analytics {
 public:
  // The service's own standard events and parameters.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventPostScore = "post_score";
  static constexpr const char* kParameterLevelName = "level_name";
  static constexpr const char* kParameterSuccess = "success";
  static constexpr const char* kParameterScore = "score";

  virtual ~Analytics() = default;
  // Asynchronous dependency check: done(true) when the service can work.
  virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
  virtual bool IsAvailable() const = 0;  // the last check's answer (false before one answered)
  // An override in a derived class hides the short forms below for calls made through that class,
  // unless it adds a using-declaration; calls through Analytics see them all.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;

  void LogEvent(std::string_view name) { LogEvent(name, {}); }
  void LogEvent(std::string_view name, std::string parameter, int64_t value) { LogEvent(name, {{std::move(parameter), value}}); }
  void LogEvent(std::string_view name, std::string parameter, std::string value) { LogEvent(name, {{std::move(parameter), std::move(value)}}); }
  void LogLevelStart(int64_t levelName) { LogEvent(kEventLevelStart, {{kParameterLevelName, levelName}}); }
  void LogLevelEnd(int64_t levelName, std::string success) {
    LogEvent(kEventLevelEnd, {{kParameterLevelName, levelName}, {kParameterSuccess, std::move(success)}});
  }
  void LogScore(int64_t score) { LogEvent(kEventPostScore, {{kParameterScore, score}}); }
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void Init(std::string devKey, std::string appId = {}) = 0;
  virtual void Start() = 0;
};

}  // namespace gk
