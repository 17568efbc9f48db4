/*
 * Gives hub screens their link to the hub and the slide that opens and closes their board. The
 * links are handles, so a hub or parent that has been destroyed reads as null. Closing runs once:
 * the board slides out, the optional call reaches the hub, and then the screen is destroyed.
 */
#include "menu/hub/HubScreen.h"

#include "menu/hub/MainController.h"
#include "platform/core/Log.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

void HubScreen::SetParam(gk::Transform* pointParent, MainController* main) {
  pointParent_ = pointParent != nullptr ? pointParent->gameObject() : nullptr;
  main_ = main;
}

gk::Transform* HubScreen::PointParent() const {
  gk::GameObject* go = pointParent_.Get();
  return go != nullptr ? &go->transform() : nullptr;
}

MainController* HubScreen::main() const { return main_.Get(); }

void ScreenSlide::In(gk::RectTransform* board, gk::Component* owner, std::function<void()> done) {
  if (board == nullptr) {
    gk::LogError("Screen slide: no board to slide in");
    if (done) done();
    return;
  }
  // Stops any slide still running, so two tweens never pull the same x.
  tween_.Kill();
  tween_ = gk::DOAnchorPosX(board, 0, kInSeconds).SetEase(gk::Ease::OutSine).SetLink(owner);
  if (done) tween_.OnComplete(std::move(done));
}

bool ScreenSlide::Out(gk::RectTransform* board, gk::Component* owner, gk::Ref<MainController> hub,
                      std::function<void(MainController&)> after) {
  if (closing_ || owner == nullptr) return false;
  closing_ = true;
  // Held as handles, because the hub or the screen may be gone by the time the slide ends.
  gk::Ref<gk::GameObject> self(owner->gameObject());
  auto finish = [self, hub, after = std::move(after)] {
    if (MainController* m = hub.Get(); m != nullptr && after) after(*m);
    // Last, so that the call-back still runs while the screen exists.
    if (gk::GameObject* go = self.Get()) gk::Destroy(go);
  };
  tween_.Kill();
  if (board == nullptr) {
    finish();
    return true;
  }
  // Linked to the screen: when a scene load removes it first, nothing more runs.
  tween_ = gk::DOAnchorPosX(board, kOutX, kOutSeconds).SetEase(gk::Ease::OutSine).SetLink(owner).OnComplete(finish);
  return true;
}
