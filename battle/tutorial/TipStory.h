#pragma once
// The opening story of the first battle ("UIGamePlay/TipStoryStartGame"): three captions over the
// story picture. 0.5 s after it starts the first caption fades in (0.5 s) and stays 3 s; each of
// the first two then fades out (0.5 s) and the next fades in; after the third, the caption, its
// background and the picture fade out together and the story goes. Skip ends it at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class Image;
class Text;
}  // namespace gk

class TipStory : public gk::Component {
 public:
  static constexpr int kCaptions = 3;
  static constexpr float kStartDelay = 0.5f, kFade = 0.5f, kHold = 3.0f;
  static constexpr const char* kCaptionPrefix = "Tutorial/Tutorial_StoryGame_";  // + count

  int count = 0;                  // caption shown, 0..2
  gk::Ref<gk::Text> textTip;      // the caption
  gk::Ref<gk::Image> bgTextTip;   // behind the caption
  gk::Ref<gk::Image> imgStory;    // the story picture
  int typeStory = 0;              // 0: the opening story of the first battle

  void Start() override;
  void ShowStoryStartGame();
  void HideText();
  void EndTutStory();
  void DestroyObject();
  void OnclickSkip();

 private:
  void FadeBackgroundOutThen(void (TipStory::*next)());  // the caption's band fades out, then `next`
};
