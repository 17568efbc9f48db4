// The templates placement creates: the short effects of a build, an upgrade and an anvil power
// upgrade, the melee chain label, the tree cover, and plain forms of the hammer hero's three
// structures for a run that registers placement without the structure table (the table's
// templates are registered first and win).
#include <string>

#include "battle/placement/Placement.h"
#include "battle/structures/Structures.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

namespace {

constexpr float kEffectLife = 0.6f;
constexpr float kLabelLife = 1.2f;
constexpr float kLabelScale = 0.01f;  // 100 canvas pixels per world unit, as the battle's world canvas

void Effect(gk::GameObject& root, const std::string& sprite, float life) {
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = 40;
  gk::Destroy(&root, life);
}

void ChainLabel(gk::GameObject& root) {
  auto* canvas = root.AddComponent<gk::Canvas>();
  canvas->renderMode = gk::RenderMode::WorldSpace;
  canvas->sortingOrder = 45;
  gk::EnsureRect(&root)->SetSizeDelta({80, 40});
  root.transform().localScale = {kLabelScale, kLabelScale, 1};
  gk::Text* text = UiKit::Label(&root, "Text", "", {0, 0}, {80, 40}, 28, gk::TextAnchor::MiddleCenter,
                                gk::Color(1, 0.85f, 0.35f));
  text->raycastTarget = false;
  gk::Destroy(&root, kLabelLife);
}

void TreeCoverLook(gk::GameObject& root) {
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite("EffectGamePlay/TreeCover");
  r->sortingOrder = 12;
}

template <class T>
void Structure(gk::GameObject& root, const std::string& sprite, const char* tag) {
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = 15;
  auto* box = root.AddComponent<gk::BoxCollider2D>();
  box->size = {0.7f, 0.7f};
  box->offset = {0, 0.3f};
  if (tag != nullptr) root.tag = tag;
  root.AddComponent<T>();
}

void RegisterOnce(const char* path, gk::TemplateBuilder builder) {
  if (!gk::Templates::Exists(path)) gk::Templates::Register(path, std::move(builder));
}

}  // namespace

namespace placement {

void RegisterPlacement() {
  for (const char* path : {kEffectBuildSmoke, kEffectUpgradeSoldier, kEffectIncreaseDamage})
    RegisterOnce(path, [path](gk::GameObject& root) { Effect(root, path, kEffectLife); });
  RegisterOnce(kEffectConnectMelee, ChainLabel);
  RegisterOnce(kTreeCover, TreeCoverLook);
  RegisterOnce(kAnvil, [](gk::GameObject& root) { Structure<Anvil>(root, kAnvil, "Anvil"); });
  RegisterOnce(kBaseGun, [](gk::GameObject& root) { Structure<BaseGun>(root, kBaseGun, nullptr); });
  RegisterOnce(kHeater, [](gk::GameObject& root) { Structure<Heater>(root, kHeater, nullptr); });
}

}  // namespace placement
