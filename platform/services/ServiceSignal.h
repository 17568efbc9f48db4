#pragma once
// Event lists of the services and the queue through which desktop services answer.
//
//   int id = ads.onRewarded.Add([](const std::string& placement) { ... });
//   ads.onRewarded.Remove(id);
//   detail::PostServiceCallback([] { ... });   // runs on the main thread in the next frame
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gk {

// Listeners added or removed while the signal is being raised take effect from the next raise;
// a listener removed during a raise is not called afterwards.
template <class... Args>
class ServiceSignal {
 public:
  int Add(std::function<void(Args...)> listener) {
    auto e = std::make_shared<Entry>(Entry{next_++, std::move(listener), true});
    entries_.push_back(e);
    return e->id;
  }
  void Remove(int id) {
    for (auto& e : entries_)
      if (e->id == id) e->live = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](auto& e) { return e->id == id; }),
                   entries_.end());
  }
  void Clear() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  size_t size() const { return entries_.size(); }
  void Raise(Args... args) const {
    auto copy = entries_;
    for (auto& e : copy)
      if (e->live && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int next_ = 1;
};

namespace detail {
// Queues a callback for the AfterUpdate phase of the next frame (services answer asynchronously,
// as the phone's services do). Dropped by DropServiceCallbacks().
void PostServiceCallback(std::function<void()> callback);
void RunServiceCallbacks();   // what the frame system calls; tests may call it directly
void DropServiceCallbacks();
}  // namespace detail

}  // namespace gk
