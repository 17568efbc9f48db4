#pragma once
// The display server's client libraries and the OpenGL driver keep allocations for the life of the
// process, some in libraries unloaded before exit where no suppression can name them. In a build
// with the leak checker, what is allocated on this thread while one of these lives is not counted
// as leaked. Only calls into a window and its renderer are wrapped: headless runs draw through the
// same code with every allocation checked.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define GK_LEAK_CHECKED 1
#endif
#endif

namespace gk {

struct SystemAllocations {
#ifdef GK_LEAK_CHECKED
  explicit SystemAllocations(bool on = true) : on_(on) {
    if (on_) __lsan_disable();
  }
  ~SystemAllocations() {
    if (on_) __lsan_enable();
  }
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;

 private:
  bool on_;
#else
  explicit SystemAllocations(bool = true) {}
#endif
};

}  // namespace gk
