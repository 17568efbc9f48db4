#pragma once
// Small device facilities: external links, the clipboard, the application's version and quit.
#include <string>

namespace gk {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;  // http(s) only; anything else is refused and logged
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

class AppLifecycle {
 public:
  virtual ~AppLifecycle() = default;
  virtual std::string Version() const = 0;  // the build's version text
  virtual void Quit() = 0;                  // the loop ends after this frame
};

}  // namespace gk
