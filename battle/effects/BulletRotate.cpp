/*
 * Starts the tweens that `type` selects, while DoToPath can send the object along a path with a
 * callback at its end. Awake caches `trans`, which Start and DoToPath both use, so it must run
 * before them. There are two ways to end: DestroyObject leaves `eff` behind, CompletePath leaves
 * nothing. Both set ended_, and DestroyObject checks it, so a motion that finishes after the path
 * has ended creates no effect.
 */
#include "battle/effects/BulletRotate.h"

#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

void BulletRotate::Awake() { trans = &transform(); }

void BulletRotate::Start() {
  using gk::Ease;
  auto spin = [this](float seconds) {
    // FastBeyond360 keeps the whole 359 degree sweep; a shortest-way rotation would turn only 1
    // degree.
    gk::DORotate(*trans, {0, 0, -359}, seconds, gk::RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
  };
  auto anchorY = [this](float y, float seconds) {
    // Without a RectTransform there is no anchor to move, and types 7 and 13 stay still.
    if (auto* rect = GetComponent<gk::RectTransform>())
      gk::DOAnchorPosY(rect, y, seconds).SetEase(Ease::Linear).SetLoops(-1, gk::LoopType::Yoyo);
  };
  auto turnForever = [this] {
    // Incremental loops go on from the angle already reached. One turn takes 0.5 s, as long as the
    // jump of type 10 and the shrinking of type 11.
    gk::DORotate(*trans, {0, 0, 360}, 0.5f, gk::RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, gk::LoopType::Incremental);
  };
  gk::Vector3 p = trans->position();
  switch (type) {
    case 0: spin(1); break;
    case 5: spin(5); break;
    case 6: gk::DOScale(*trans, 0.8f, 1).SetEase(Ease::Linear).SetLoops(-1, gk::LoopType::Yoyo); break;
    case 7: anchorY(60, 0.5f); break;
    case 10:
      turnForever();
      gk::DOJump(*trans, {p.x, p.y + 0.08f, p.z}, 1, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        DestroyObject();
      });
      break;
    case 11:
      turnForever();
      gk::DOScale(*trans, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([this] { DestroyObject(); });
      break;
    // Listed so that it does not fall into the default growth: type 12 gets no motion here.
    case 12: break;
    case 13: anchorY(0, 0.3f); break;
    case 14:
      gk::DOMoveY(*trans, p.y + 1.2f, 0.5f).SetEase(Ease::Linear).OnComplete([this] { DestroyObject(); });
      break;
    // Grows for 0.5 s, then waits another 0.5 s, so it goes about 1 s after starting.
    case 15:
      gk::DOScale(*trans, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { GK_INVOKE(DestroyObject, 0.5f); });
      break;
    default: gk::DOScale(*trans, 1.0f, 0.75f).SetEase(Ease::Linear); break;
  }
}

void BulletRotate::DoToPath(const std::vector<gk::Vector3>& pointPath, gk::Component* _heroSoulMage,
                            std::function<void()> completePath) {
  heroSoulMage = _heroSoulMage;
  completePath_ = std::move(completePath);
  gk::DOPath(*trans, pointPath, 0.5f, gk::PathType::CatmullRom, gk::PathMode::TopDown2D, 10)
      .SetEase(gk::Ease::Linear)
      .OnComplete([this] { CompletePath(); });
}

void BulletRotate::CompletePath() {
  // The reference tests false once the soul mage is destroyed, which keeps the callback from
  // running for a mage that is gone.
  if (heroSoulMage && completePath_) completePath_();
  ended_ = true;
  gk::Destroy(gameObject());
}

void BulletRotate::DestroyObject() {
  if (ended_) return;
  ended_ = true;
  if (!eff.empty()) gk::Instantiate(eff, trans->position(), 0.0f);
  gk::Destroy(gameObject());
}
