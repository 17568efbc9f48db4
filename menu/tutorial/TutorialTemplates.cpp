#include "menu/tutorial/TutorialTemplates.h"

#include "menu/tutorial/TutorialController.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

void TutorialTemplates::BuildPointer(gk::GameObject& root) {
  root.name = "Tutorial";
  root.layer = 5;
  gk::EnsureRect(&root)->SetSizeDelta({0, 0});
  auto* con = root.AddComponent<TutorialController>();

  // Child 0: the dark background over the whole screen; it also takes every press that misses the
  // pointed button, so only the step can be tapped. Child 1 is where the pointed button goes.
  con->bgChe = UiKit::Panel(&root, "BgChe", {0, 0}, {4000, 4000}, gk::Color(0, 0, 0, 0.6f));

  gk::Image* hand = UiKit::Picture(&root, "Hand", "Tutorial/hand", {60, -75}, {64, 64});
  hand->raycastTarget = false;
  con->hand = hand->rectTransform();

  gk::Image* box = UiKit::Picture(&root, "UiTextTut", "Tutorial/textBox", {0, 140}, {320, 110});
  box->raycastTarget = false;
  con->uiTextTut = box->rectTransform();
  gk::Text* text = UiKit::Label(box->gameObject(), "TextTutorial", "", {0, 0}, {300, 100}, 22,
                                gk::TextAnchor::MiddleCenter, gk::Color(0.1f, 0.1f, 0.12f, 1));
  text->raycastTarget = false;
  con->textTutorial = text;
  box->gameObject()->SetActive(false);

  // The pointer's own tap target, over the pointed button (overlay form and the battle).
  gk::Image* tap = UiKit::Panel(&root, "Tap", {0, 0}, TutorialController::kTapSize, gk::Color(0, 0, 0, 0));
  auto* button = tap->gameObject()->AddComponent<gk::Button>();
  button->onClick.AddListener(gk::Bind(con, &TutorialController::OnclickTutorial));
  con->tapTarget = tap->rectTransform();
}

void TutorialTemplates::Register() { gk::Templates::Register(TutorialController::kTemplate, BuildPointer); }
