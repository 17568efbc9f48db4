#pragma once
// Physics layers: 32 numbered layers with names, and bit masks of them for queries.
//
//   LayerMask::NameToLayer("Heroes")           9 (-1 when no layer has that name)
//   LayerMask::LayerToName(8)                  "Enemy" ("" when unnamed)
//   LayerMask::GetMask("Enemy", "EnemyStatic")  bits of the named layers (unknown names are logged, add 0)
//   go->layer = LayerMask::NameToLayer("Heroes");   counts for queries and triggers from the next sync
//
// The project's table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI",
// 8 "Enemy", 9 "Heroes", 10 "EnemyStatic", 11 "Grid", 12 "Fog", 13 "Tree", 14 "Chan", 15 "Sea",
// 16 "TrapOcopus", 17 "LightFog", 18 "Dragon", 19 "Effect", 20 "Temple".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace gk {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;                 // every layer
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

  static int NameToLayer(std::string_view name);         // -1 when unknown
  static std::string LayerToName(int layer);             // "" when unnamed or out of range
  template <class... Names>
  static int GetMask(Names... names) { return GetMaskOf({std::string_view(names)...}); }
  static int GetMaskOf(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name); // project set-up and tests
  static void ResetLayerNames();                         // back to the project's table
  // Moves on with every change of the names: a mask resolved from a name and kept stays good
  // while this reads the same.
  static uint64_t TableVersion();

  int value = 0;
  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}  // NOLINT: masks pass as plain ints too
  constexpr operator int() const { return value; }  // NOLINT
};

}  // namespace gk
