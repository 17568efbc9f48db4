#include "state/cloud/CloudTemplates.h"

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

namespace {

// Covers the screen and takes every press while the service is asked.
void BuildLoadingOverlay(gk::GameObject& root) {
  root.layer = 5;
  gk::EnsureRect(&root)->SetSizeDelta({4000, 4000});
  root.AddComponent<gk::Image>()->color = UiKit::kShadeColor;
  UiKit::TermLabel(&root, "Text", "UIText/UI_Loading", {0, 0}, {600, 80}, 36);
}

}  // namespace

void CloudTemplates::Register() {
  gk::Templates::RegisterAll({
      {kLoadingOverlay, BuildLoadingOverlay},
  });
}
