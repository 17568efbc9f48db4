/*
 * Builds the tool bar and the pause switches and wires their taps. Build hands the count labels,
 * the bar and the open button to the ToolGameController, which later fills, moves and toggles
 * them. The callbacks hold a Ref and not a raw pointer, so a tap after the receiver is gone does
 * nothing.
 */
#include "battle/tools/ToolBar.h"

#include <string>

#include "battle/results/ResultPaths.h"
#include "battle/results/SystemPause.h"
#include "battle/tools/ToolGameController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

namespace {

// With both anchors in the lower left corner, the position counts from there.
// ToolGameController::OnclickOpenTool relies on this when it places the bar in screen pixels.
gk::RectTransform* Corner(gk::GameObject* go, gk::Vector2 pos) {
  gk::RectTransform* rect = gk::EnsureRect(go);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(pos);
  return rect;
}

// A switch: the button and its two looks, [0] on and [1] off.
std::vector<gk::Ref<gk::GameObject>> Switch(gk::GameObject* face, const std::string& name, const std::string& term,
                                            gk::Vector2 pos, std::function<void()> onClick) {
  gk::Button* b = UiKit::TextButton(face, name, term, pos, {200, 56}, std::move(onClick));
  gk::Image* on = UiKit::Panel(b->gameObject(), "On", {80, 0}, {26, 26}, gk::Color(0.3f, 0.85f, 0.4f, 1));
  gk::Image* off = UiKit::Panel(b->gameObject(), "Off", {80, 0}, {26, 26}, gk::Color(0.5f, 0.5f, 0.5f, 1));
  // The marks lie on the button and must let taps through to it.
  on->raycastTarget = false;
  off->raycastTarget = false;
  // The order is the contract: callers read index 0 as on and 1 as off.
  return {on->gameObject(), off->gameObject()};
}

}  // namespace

void ToolBar::Build(gk::GameObject* canvas, gk::GameObject* world, ToolGameController* tools) {
  if (canvas == nullptr || world == nullptr || tools == nullptr) return;
  gk::Ref<ToolGameController> ref(tools);
  // Smaller than a square of the map (100 canvas units), so that it covers no neighbour.
  gk::Button* openButton = UiKit::TextButton(world, "ToolClose", "UIText/UI_Tools", {0, 0}, {90, 56}, [ref] {
    if (ToolGameController* t = ref.Get()) t->OnclickOpenTool();
  });
  gk::GameObject* bar = UiKit::Panel(canvas, "ToolOpen", {0, 0}, {ToolGameController::kBarWidth, 110},
                                     gk::Color(0.08f, 0.1f, 0.14f, 0.9f))->gameObject();
  // A starting place: the 620 by 110 bar then stands 20 from the left edge and 10 from the bottom.
  // Opening it sets a new position.
  Corner(bar, {330, 65});
  for (int i = 0; i < ToolGameController::kToolCount; ++i) {
    // OnclickOpenTool finds these buttons by the names "Tool0" to "Tool5", and the close by
    // "BtnClose"; a changed name would leave that button out of the new layout.
    gk::Button* b = UiKit::ImageButton(bar, "Tool" + std::to_string(i), ResultPaths::kToolPrefix + std::to_string(i),
                                       {ToolGameController::ToolX(i, true), 8}, {80, 80}, [ref, i] {
                                         if (ToolGameController* t = ref.Get()) t->OnclickUseTool(i);
                                       });
    gk::Text* count = UiKit::Label(b->gameObject(), "Text", "x0", {0, -40}, {80, 30}, 24, gk::TextAnchor::MiddleCenter,
                                   UiKit::kGoldColor);
    count->raycastTarget = false;
    // Appended in order of tool id, because SetTextToolGame pairs labels and counts by index.
    tools->textToolGame.emplace_back(count);
  }
  UiKit::TextButton(bar, "BtnClose", "UIText/UI_Close", {ToolGameController::kCloseX, 0}, {80, 80}, [ref] {
    if (ToolGameController* t = ref.Get()) t->OnclickCloseTool();
  });
  bar->SetActive(false);
  tools->toolOpen = bar;
  tools->toolClose = openButton->gameObject();
}

void ToolBar::BuildPauseSwitches(gk::GameObject* board, gk::GameObject* face) {
  if (board == nullptr || face == nullptr) return;
  // The component goes on the board while its buttons hang on the face, which may be another
  // object.
  auto* pause = board->AddComponent<SystemPause>();
  gk::Ref<SystemPause> ref(pause);
  pause->imageBtnSound = Switch(face, "BtnSound", "UIText/UI_Sound", {-110, -180}, [ref] {
    if (SystemPause* p = ref.Get()) p->OnclickBtnSound();
  });
  pause->imageBtnMusic = Switch(face, "BtnMusic", "UIText/UI_Music", {110, -180}, [ref] {
    if (SystemPause* p = ref.Get()) p->OnclickBtnMusic();
  });
}
