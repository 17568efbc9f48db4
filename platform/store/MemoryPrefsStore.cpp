/*
 * Keeps preferences in memory, in a sequence sorted by key that is searched by bisection. Reads go
 * through Find and give the fallback for a missing key or a value of another kind. Writes go
 * through Slot, which inserts a missing key at its sorted position, and they replace kind and
 * value together.
 */
#include <algorithm>

#include "platform/store/PrefsStore.h"

namespace gk {

struct MemoryPrefsStore::Value {
  // Tells which one of the three fields below holds the value; the setters reset the other two.
  PrefKind kind = PrefKind::Int;
  int i = 0;
  float f = 0.0f;
  std::string s;
};

namespace {
template <typename Vec>
auto LowerBound(Vec& values, const std::string& key) {
  return std::lower_bound(values.begin(), values.end(), key,
                          [](const auto& entry, const std::string& k) { return entry.first < k; });
}
}  // namespace

const MemoryPrefsStore::Value* MemoryPrefsStore::Find(const std::string& key) const {
  auto it = LowerBound(values_, key);
  return it != values_.end() && it->first == key ? it->second.get() : nullptr;
}

MemoryPrefsStore::Value& MemoryPrefsStore::Slot(const std::string& key) {
  auto it = LowerBound(values_, key);
  // With keys a and c, Slot("b") finds c, sees a different key and inserts before it, which keeps
  // the order the search depends on. The new Value is Int 0 until the caller fills it.
  if (it == values_.end() || it->first != key) it = values_.emplace(it, key, std::make_shared<Value>());
  return *it->second;
}

bool MemoryPrefsStore::HasKey(const std::string& key) const { return Find(key) != nullptr; }

int MemoryPrefsStore::GetInt(const std::string& key, int fallback) const {
  const Value* v = Find(key);
  // Kinds are not converted: a stored float 2.0 read as an int gives the fallback.
  return v != nullptr && v->kind == PrefKind::Int ? v->i : fallback;
}

float MemoryPrefsStore::GetFloat(const std::string& key, float fallback) const {
  const Value* v = Find(key);
  return v != nullptr && v->kind == PrefKind::Float ? v->f : fallback;
}

std::string MemoryPrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  const Value* v = Find(key);
  return v != nullptr && v->kind == PrefKind::Text ? v->s : fallback;
}

void MemoryPrefsStore::SetInt(const std::string& key, int value) {
  Value& v = Slot(key);
  v = Value{PrefKind::Int, value, 0.0f, {}};
}

void MemoryPrefsStore::SetFloat(const std::string& key, float value) {
  Value& v = Slot(key);
  v = Value{PrefKind::Float, 0, value, {}};
}

void MemoryPrefsStore::SetString(const std::string& key, std::string_view value) {
  Value& v = Slot(key);
  v.kind = PrefKind::Text;
  v.i = 0;
  v.f = 0.0f;
  v.s.assign(value);  // reuses the old buffer where it is big enough
}

void MemoryPrefsStore::DeleteKey(const std::string& key) {
  auto it = LowerBound(values_, key);
  // For a missing key the search lands on the next greater one, so without the comparison another
  // entry would be erased.
  if (it != values_.end() && it->first == key) values_.erase(it);
}

void MemoryPrefsStore::DeleteAll() { values_.clear(); }

std::optional<PrefKind> MemoryPrefsStore::KindOf(const std::string& key) const {
  const Value* v = Find(key);
  if (v == nullptr) return std::nullopt;
  return v->kind;
}

std::vector<std::string> MemoryPrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

}  // namespace gk
