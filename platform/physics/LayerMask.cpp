#include "platform/physics/LayerMask.h"

#include <array>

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

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = DefaultNames();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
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
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = DefaultNames(); }

}  // namespace gk
