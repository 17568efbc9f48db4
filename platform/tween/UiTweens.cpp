/*
 * Turns properties of widgets and sprites into tweens. Apart from the jump, each shortcut rejects
 * a null component, then hands Bind a getter, which runs when the tween starts, and a setter,
 * which runs on every write. Bind makes the component the target and links the tween to its game
 * object. The jump follows a curved path, so it builds a custom tween and does that tagging
 * itself.
 */
#include "platform/tween/UiTweens.h"

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gk {

namespace {
// True means the caller must return an empty handle, on which chained settings do nothing.
template <class C>
bool Missing(const C* c, const char* what) {
  if (c != nullptr) return false;
  LogError(std::string(what) + ": no component to tween");
  return true;
}

// V selects the Tweens::To overload; the std::function types are spelled out because bare lambdas
// would not settle the choice. The closures hold c as a raw pointer, and the link ends the tween
// before they run again once the game object is destroyed.
template <class C, class V, class Get, class Set>
Tween Bind(C* c, V end, float duration, Get get, Set set) {
  Tween t = Tweens::To(std::function<V()>([c, get] { return get(c); }), std::function<void(V)>([c, set](V v) { set(c, v); }),
                       end, duration);
  t.SetTarget(c).SetLink(c->gameObject());
  return t;
}
}  // namespace

Tween DOAnchorPos(RectTransform* r, Vector2 end, float d) {
  if (Missing(r, "DOAnchorPos")) return {};
  return Bind(r, end, d, [](RectTransform* x) { return x->anchoredPosition; },
              [](RectTransform* x, Vector2 v) { x->SetAnchoredPosition(v); });
}

// The setter reads the current y at every write, so this can run alongside DOAnchorPosY on the
// same rect.
Tween DOAnchorPosX(RectTransform* r, float xEnd, float d) {
  if (Missing(r, "DOAnchorPosX")) return {};
  return Bind(r, xEnd, d, [](RectTransform* x) { return x->anchoredPosition.x; },
              [](RectTransform* x, float v) { x->SetAnchoredPosition({v, x->anchoredPosition.y}); });
}

Tween DOAnchorPosY(RectTransform* r, float yEnd, float d) {
  if (Missing(r, "DOAnchorPosY")) return {};
  return Bind(r, yEnd, d, [](RectTransform* x) { return x->anchoredPosition.y; },
              [](RectTransform* x, float v) { x->SetAnchoredPosition({x->anchoredPosition.x, v}); });
}

Tween DOJumpAnchorPos(RectTransform* r, Vector2 end, float power, int numJumps, float d) {
  if (Missing(r, "DOJumpAnchorPos")) return {};
  if (numJumps < 1) numJumps = 1;
  struct State {
    Vector2 start, end;
  };
  auto st = std::make_shared<State>();
  // The apply closure ignores the loop number, so Incremental repeats the same arc. For
  // speed-based use the length is the straight distance from start to end, whatever the power.
  Tween t = Tweens::Custom(
      d,
      [st, r, end](bool relative) {
        // Read at the start of the tween, so a rect moved during the delay jumps from its new
        // place.
        st->start = r->anchoredPosition;
        st->end = relative ? st->start + end : end;
      },
      [st, r, power, numJumps](float e, int) { r->SetAnchoredPosition(JumpAt(st->start, st->end, power, numJumps, e).xy()); },
      [st] { return (st->end - st->start).magnitude(); });
  t.SetTarget(r).SetLink(r->gameObject());
  return t;
}

Tween DOSizeDelta(RectTransform* r, Vector2 end, float d) {
  if (Missing(r, "DOSizeDelta")) return {};
  return Bind(r, end, d, [](RectTransform* x) { return x->sizeDelta; }, [](RectTransform* x, Vector2 v) { x->SetSizeDelta(v); });
}

// Writes alpha alone and leaves the other channels to whoever sets them.
Tween DOFade(Graphic* g, float alpha, float d) {
  if (Missing(g, "DOFade")) return {};
  return Bind(g, alpha, d, [](Graphic* x) { return x->color.a; }, [](Graphic* x, float v) { x->color.a = v; });
}

// Writes all four channels. Run together with DOFade on the same graphic, the tween created later
// steps later and decides the alpha.
Tween DOColor(Graphic* g, Color end, float d) {
  if (Missing(g, "DOColor")) return {};
  return Bind(g, end, d, [](Graphic* x) { return x->color; }, [](Graphic* x, Color v) { x->color = v; });
}

Tween DOFillAmount(Image* img, float fill, float d) {
  if (Missing(img, "DOFillAmount")) return {};
  return Bind(img, fill, d, [](Image* x) { return x->fillAmount; }, [](Image* x, float v) { x->fillAmount = v; });
}

// Changes the factor that Graphic::EffectiveAlpha multiplies in, so the colours of the widgets
// below stay as they are.
Tween DOFade(CanvasGroup* g, float alpha, float d) {
  if (Missing(g, "DOFade")) return {};
  return Bind(g, alpha, d, [](CanvasGroup* x) { return x->alpha; }, [](CanvasGroup* x, float v) { x->alpha = v; });
}

Tween DOFade(SpriteRenderer* s, float alpha, float d) {
  if (Missing(s, "DOFade")) return {};
  return Bind(s, alpha, d, [](SpriteRenderer* x) { return x->color.a; }, [](SpriteRenderer* x, float v) { x->color.a = v; });
}

// Alpha is part of the end colour here too, so an end with alpha 0 also fades the sprite out.
Tween DOColor(SpriteRenderer* s, Color end, float d) {
  if (Missing(s, "DOColor")) return {};
  return Bind(s, end, d, [](SpriteRenderer* x) { return x->color; }, [](SpriteRenderer* x, Color v) { x->color = v; });
}

}  // namespace gk
