#pragma once
// What the service accepts as a cloud-save snapshot: a JSON object whose members are those the game
// writes, each of its kind (integer, number, text, array of integers, array of records), nested at
// most kMaxSnapshotDepth deep. Members may be missing. The check streams the text and stops at the
// first fault, so no text, however deep, can exhaust the stack.
#include <cstddef>
#include <string>
#include <string_view>

namespace gkservice {

constexpr size_t kMaxSnapshotDepth = 64;

// True when `text` has the snapshot's shape; otherwise false with the reason in *why.
bool IsSnapshot(std::string_view text, std::string* why = nullptr);

}  // namespace gkservice
