#pragma once
// Creates a template and hands back the component its creator sets up.
//
//   if (auto* p = hero_rules::SpawnWith<FirePillar>(firePillar, at, "FirePillar")) p->SetAttributeExplode(...);
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace hero_rules {

// `path` created at `at` (no rotation, under `parent` when given); its component T, or nullptr:
// a missing template is logged by the engine, a template without T here (the object stays).
template <class T>
T* SpawnWith(const std::string& path, gk::Vector3 at, const char* what, gk::Transform* parent = nullptr) {
  gk::GameObject* go = gk::Instantiate(path, at, 0.0f, parent);
  if (go == nullptr) return nullptr;
  T* t = go->GetComponent<T>();
  if (t == nullptr) gk::LogError("Template \"" + path + "\" has no " + what);
  return t;
}

}  // namespace hero_rules
