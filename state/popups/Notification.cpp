/*
 * Runs the toast from entry to removal as a chain in which each step starts the next. Start picks
 * the motion by typeBoard: a slide leads through CompleteMoveX to the wait in AfterMoveX and the
 * slide out, while a rise ends directly in DestroyObject.
 */
#include "state/popups/Notification.h"

#include "platform/core/Log.h"
#include "platform/tween/UiTweens.h"

void Notification::Start() {
  gk::RectTransform* board = Board.Get();
  if (board == nullptr) {
    gk::LogError("Notification: the toast has no Board; removed");
    DestroyObject();
    return;
  }
  if (typeBoard == 0) {
    // The slide enters from 80 left of the resting place at 0 and later leaves to 80 on the right.
    board->SetAnchoredPosition({-80, 0});
    move_ = gk::DOAnchorPosX(board, 0, kSlideSeconds).SetEase(gk::Ease::OutBack).SetLink(this).OnComplete([this] {
      CompleteMoveX();
    });
  } else {
    move_ = gk::DOAnchorPosY(board, 200, kRiseSeconds).SetEase(gk::Ease::OutSine).SetLink(this).OnComplete([this] {
      DestroyObject();
    });
  }
}

void Notification::OnDisable() {
  KillMotions();
  StopAllCoroutines();
}

void Notification::KillMotions() {
  move_.Kill();
  fade_.Kill();
}

void Notification::SettextNoti(const std::string& noti) {
  if (gk::Text* t = textNotifice.Get()) t->text = noti;
}

void Notification::CompleteMoveX() { StartCoroutine(AfterMoveX()); }

gk::Routine Notification::AfterMoveX() {
  // The wait begins after the slide in, so the toast lasts about 0.15 + 1.5 + 0.15 = 1.8 s.
  co_await gk::WaitForSeconds{kWaitSeconds};
  gk::RectTransform* board = Board.Get();
  if (board == nullptr) {
    DestroyObject();
    co_return;
  }
  move_ = gk::DOAnchorPosX(board, 80, kSlideSeconds).SetEase(gk::Ease::OutBack).SetLink(this).OnComplete([this] {
    DestroyObject();
  });
  // The fade shares the slide's duration, and the slide's completion removes the toast.
  if (auto* image = board->GetComponent<gk::Image>())
    fade_ = gk::DOFade(image, 0.6f, kSlideSeconds).SetEase(gk::Ease::Linear).SetLink(this);
}

void Notification::DestroyObject() { gk::Destroy(gameObject()); }
