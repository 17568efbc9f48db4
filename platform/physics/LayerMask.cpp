#include "platform/physics/LayerMask.h"

#include <array>
#include <functional>
#include <unordered_map>

#include "platform/core/Log.h"

namespace gk {

namespace {
std::array<std::string, LayerMask::kLayerCount> DefaultNames() {
  std::array<std::string, LayerMask::kLayerCount> n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  n[8] = "Enemy";
  n[9] = "Heroes";
  n[10] = "EnemyStatic";
  n[11] = "Grid";
  n[12] = "Fog";
  n[13] = "Tree";
  n[14] = "Chan";
  n[15] = "Sea";
  n[16] = "TrapOcopus";
  n[17] = "LightFog";
  n[18] = "Dragon";
  n[19] = "Effect";
  n[20] = "Temple";
  // A trigger that hears enemies where the battle lets no two "Enemy" colliders meet.
  n[21] = "EnemySensor";
  return n;
}

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The names, and each name resolved to its layer once: queries ask by name on every call, so the
// lookup is one hash, not a compare with every layer's name. A name that two layers carry
// resolves to the lower layer.
struct Table {
  std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> layerOf;
  uint64_t version = 1;

  Table() { Resolve(); }
  void Resolve() {
    ++version;
    layerOf.clear();
    for (int i = 0; i < LayerMask::kLayerCount; ++i)
      if (!names[static_cast<size_t>(i)].empty()) layerOf.emplace(names[static_cast<size_t>(i)], i);
  }
};

Table& Layers() {
  static Table table;
  return table;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const Table& t = Layers();
  auto it = t.layerOf.find(name);
  return it == t.layerOf.end() ? -1 : it->second;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Layers().names[static_cast<size_t>(layer)];
}

int LayerMask::GetMaskOf(std::initializer_list<std::string_view> names) {
  unsigned bits = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      LogWarning("LayerMask: no layer is named '" + std::string(n) + "'");
      continue;
    }
    bits |= 1u << layer;
  }
  return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    LogError("LayerMask: layer " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  Table& t = Layers();
  t.names[static_cast<size_t>(layer)] = std::move(name);
  t.Resolve();
}

uint64_t LayerMask::TableVersion() { return Layers().version; }

void LayerMask::ResetLayerNames() {
  Table& t = Layers();
  t.names = DefaultNames();
  t.Resolve();
}

}  // namespace gk
