#include "battle/tutorial/TutorialContent.h"

#include <string>

#include "battle/tutorial/TipStory.h"
#include "battle/tutorial/TipTutorial.h"
#include "battle/tutorial/TutorialGamePlay.h"
#include "battle/tutorial/TutorialPaths.h"
#include "platform/core/Component.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/ui/UiKit.h"

namespace {

using gk::Color;
using gk::GameObject;

// A tip: a shade that takes every press under it, a board with its picture, title and text, and
// the close button.
void BuildTip(GameObject& root, const std::string& name, int type) {
  gk::EnsureRect(&root)->Stretch();
  root.layer = 5;
  GameObject* shade = UiKit::Stretch(&root, "Shade");
  shade->AddComponent<gk::Image>()->color = Color(0, 0, 0, 0.55f);
  GameObject* board = UiKit::Panel(&root, "Board", {0, 0}, {720, 440}, UiKit::kPanelColor)->gameObject();
  UiKit::Picture(board, "Picture", tutorial_paths::TipPicture(name), {-200, 20}, {260, 240})->raycastTarget = false;
  UiKit::TermLabel(board, "Title", tutorial_paths::TipTitleTerm(name), {0, 180}, {660, 56}, 34,
                   gk::TextAnchor::MiddleCenter, UiKit::kGoldColor);
  UiKit::TermLabel(board, "Text", tutorial_paths::TipTextTerm(name), {130, 20}, {380, 250}, 24,
                   gk::TextAnchor::MiddleLeft);
  auto* tip = root.AddComponent<TipTutorial>();
  tip->type = type;
  gk::Ref<TipTutorial> ref(tip);
  UiKit::TextButton(board, "BtnClose", tutorial_paths::kTermClose, {0, -170}, {220, 70}, [ref] {
    if (TipTutorial* t = ref.Get()) t->OnclickClose();
  });
}

// The opening story: the picture over the whole screen, the caption on a band below, the skip
// button in the corner. Caption and band start transparent; the story fades them in.
void BuildStory(GameObject& root) {
  gk::EnsureRect(&root)->Stretch();
  root.layer = 5;
  GameObject* picture = UiKit::Stretch(&root, "ImgStory");
  auto* image = picture->AddComponent<gk::Image>();
  image->sprite = gk::Resources::LoadSprite(tutorial_paths::kStoryPicture);
  image->color = Color(1, 1, 1, 1);
  // The band's picture carries its own dark colour: the story fades its tint between clear and white.
  gk::Image* band = UiKit::Picture(&root, "BgTextTip", tutorial_paths::kStoryBandPicture, {0, -250}, {1100, 120});
  band->color = Color(1, 1, 1, 0);
  band->raycastTarget = false;
  gk::Text* caption = UiKit::Label(band->gameObject(), "TextTip", "", {0, 0}, {1060, 110}, 30,
                                   gk::TextAnchor::MiddleCenter, Color(1, 1, 1, 0));
  caption->raycastTarget = false;
  auto* story = root.AddComponent<TipStory>();
  story->imgStory = image;
  story->bgTextTip = band;
  story->textTip = caption;
  story->typeStory = 0;
  gk::Ref<TipStory> ref(story);
  gk::Button* skip = UiKit::TextButton(&root, "BtnSkip", tutorial_paths::kTermSkip, {0, 0}, {160, 60}, [ref] {
    if (TipStory* s = ref.Get()) s->OnclickSkip();
  });
  gk::RectTransform* rect = gk::EnsureRect(skip->gameObject());
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetAnchoredPosition({-110, -60});
}

}  // namespace

void RegisterTutorial() {
  // Its start finds the cells the controller's start lays.
  gk::ExecutionOrder::Set<TutorialGamePlay>(TutorialGamePlay::kExecutionOrder);
  for (const tutorial_paths::TipTemplate& tip : tutorial_paths::TipTemplates()) {
    std::string name = tip.name;
    int type = tip.type;
    gk::Templates::Register(tutorial_paths::TipPath(name), [name, type](GameObject& root) { BuildTip(root, name, type); });
  }
  gk::Templates::Register(tutorial_paths::TipPath(tutorial_paths::kTipStoryStartGame), BuildStory);
}
