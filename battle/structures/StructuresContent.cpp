/*
 * Turns the rows of the structures table into templates. RegisterStructures picks a builder by the
 * row's class and registers it under the row's path; when run, the builder fills an empty root
 * object with sprite, collider and component. Looks and sizes come mostly from the row, so the
 * table has to stay alive as long as the registered functions do.
 */
#include "battle/structures/StructuresContent.h"

#include <memory>

#include "battle/grid/MapTemplates.h"
#include "battle/structures/StormBase.h"
#include "battle/structures/Structures.h"
#include "heroes/units/UnitTable.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "state/ui/UiKit.h"

namespace structures {

namespace {

constexpr float kCanvasScale = 0.01f;  // 100 canvas pixels per world unit, as the battle's world canvas

void Look(gk::GameObject& root, const std::string& sprite, int order) {
  auto* r = root.AddComponent<gk::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = order;
}

// The box is centred sideways and shifted just vertically, by colliderY. It is returned because
// the temple needs to keep hold of its trigger.
gk::BoxCollider2D* Box(gk::GameObject& on, const UnitRow& row, bool trigger) {
  auto* box = on.AddComponent<gk::BoxCollider2D>();
  box->size = {row.Float("colliderW"), row.Float("colliderH")};
  box->offset = {0, row.Float("colliderY")};
  box->isTrigger = trigger;
  return box;
}

// Returns the concrete type so that the Heater's builder can still set effAttack on it. Radius and
// damage stay 0 here; BaseGun::SetData supplies them.
template <class Gun>
Gun* BuildGun(gk::GameObject& root, const UnitRow& row) {
  Look(root, row.Text("sprite"), 15);
  Box(root, row, false);
  auto* gun = root.AddComponent<Gun>();
  gun->timeAtk = row.Float("timeAtk");
  return gun;
}

// Enemies on path 1 walk into the trigger; the jewel shines while a hero is lent.
void BuildTemple(gk::GameObject& root, const UnitRow& row) {
  Look(root, row.Text("sprite"), 8);
  gk::GameObject* zone = gk::GameObject::Create("Trigger", &root.transform());
  // The tag goes on the child that carries the trigger, not on the temple's root.
  zone->tag = row.Text("tag");
  gk::BoxCollider2D* box = Box(*zone, row, true);
  gk::GameObject* jewel = gk::GameObject::Create("LightJewel", &root.transform());
  jewel->transform().localPosition = {0, 0.6f, 0};
  Look(*jewel, row.Text("child"), 9);
  jewel->SetActive(false);
  auto* temple = root.AddComponent<RecoverTemple>();
  // The trigger sits on a child object, so the component is given it directly; RecoverTemple
  // switches this box off and on around each loan.
  temple->box = box;
  temple->LightJewel = jewel;
}

// The button on the map, and above it its panel: the storm's icon (the buy button), its price and
// the selected mark of the first tap. The button is what lifts the fog, so it shows and takes its
// tap above the fog tiles of a fogged square.
void BuildStorm(gk::GameObject& root, const UnitRow& row) {
  Look(root, row.Text("sprite"), MapTemplates::kFogOrder + 1);
  root.tag = row.Text("tag");
  Box(root, row, false);
  gk::GameObject* canvasGo = gk::GameObject::Create("Canvas", &root.transform());
  auto* canvas = canvasGo->AddComponent<gk::Canvas>();
  canvas->renderMode = gk::RenderMode::WorldSpace;
  canvas->sortingOrder = 46;
  gk::EnsureRect(canvasGo)->SetSizeDelta({220, 220});
  // Scaled down, the 220-unit canvas is 2.2 world units high. Centred 1.3 above the root, it
  // reaches from 0.2 to 2.4 above it.
  canvasGo->transform().localScale = {kCanvasScale, kCanvasScale, 1};
  canvasGo->transform().localPosition = {0, 1.3f, 0};
  gk::GameObject* panel = UiKit::Board(canvasGo, "UIStorm", {0, 0}, {200, 200});
  UiKit::TermLabel(panel, "Title", "UIText/UI_Storm", {0, 76}, {180, 36}, 26);
  // Added before the buy button, whose callback captures this pointer. The button is a descendant
  // of the same root.
  auto* storm = root.AddComponent<StormBase>();
  // At 110 units against the icon's 96, the mark shows a rim of 7 on each side.
  gk::GameObject* mark = UiKit::Picture(panel, "Selected", "UIGamePlay/storm_selected", {0, 4}, {110, 110})->gameObject();
  mark->SetActive(false);
  gk::Button* buy = UiKit::ImageButton(panel, "Icon", "UIGamePlay/icon_storm", {0, 4}, {96, 96}, [storm] { storm->OnclickSkill(); });
  // The "0" stands until StormBase::Start writes the real price.
  storm->textCost = UiKit::Label(panel, "Cost", "0", {0, -72}, {180, 36}, 26, gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  panel->SetActive(false);
  storm->type = row.Int("type");
  storm->costBuild = row.Int("costBuild");
  storm->icon = buy->gameObject()->GetComponent<gk::Image>();
  storm->selected = mark;
  storm->canvas = canvas;
  storm->uiStorm = panel;
}

void BuildFlash(gk::GameObject& root, const UnitRow& row) {
  // Keeps what follows the last slash: "EffectGamePlay/Effect_Heater" gives "Effect_Heater".
  // Without a slash rfind returns npos, npos + 1 wraps to 0, and the whole path is the name.
  root.name = row.path.substr(row.path.rfind('/') + 1);
  Look(root, row.Text("sprite"), 40);
  // The effect removes itself after its lifetime, so whoever creates it, such as Heater::Attack,
  // need not keep track of it.
  gk::Destroy(&root, row.Float("lifetime"));
}

using Builder = void (*)(gk::GameObject&, const UnitRow&);

// The lambdas capture nothing, which is what lets them convert to the plain function pointer. A
// class name must match exactly; for others the result is null and the caller has to check it.
Builder BuilderOf(const std::string& cls) {
  if (cls == "Anvil") return [](gk::GameObject& root, const UnitRow& row) {
      Look(root, row.Text("sprite"), 15);
      Box(root, row, false);
      root.tag = row.Text("tag");
      root.AddComponent<Anvil>();
    };
  if (cls == "BaseGun") return [](gk::GameObject& root, const UnitRow& row) { BuildGun<BaseGun>(root, row); };
  if (cls == "Heater")
    return [](gk::GameObject& root, const UnitRow& row) { BuildGun<Heater>(root, row)->effAttack = row.Text("effAttack"); };
  if (cls == "Flash") return BuildFlash;
  if (cls == "RecoverTemple") return BuildTemple;
  if (cls == "StormBase") return BuildStorm;
  return nullptr;
}

}  // namespace

void RegisterStructures() {
  auto table = std::make_shared<UnitTable>(UnitTable::Load("units/structures"));
  for (const UnitRow& row : table->rows) {
    Builder build = BuilderOf(row.Text("class"));
    // A bad row costs just its own template; the loop goes on with the rest.
    if (build == nullptr) {
      gk::LogError(row.source + ": unknown structure class \"" + row.Text("class") + "\"; template left out");
      continue;
    }
    // Points into table->rows. The captured shared pointer keeps the table alive after this
    // function returns, and the rows must not be added to or reordered once registered, or the
    // pointers would go stale.
    const UnitRow* r = &row;
    gk::Templates::Register(row.path, [table, r, build](gk::GameObject& root) { build(root, *r); });
  }
}

}  // namespace structures
