// Tweens: one sprite per ease going back and forth, a light turning past 360 degrees, a jump, a
// Catmull-Rom path, and widgets sliding, fading and filling.
#include <string>

#include "examples/gallery/GalleryScenes.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace gallery {

// Shows tweens running on sprites and on canvas widgets. Build creates every object in its
// starting pose and stores pointers to them in a StartTweens component on the camera object. Its
// Start then launches the tweens, so all those pointers must be set before it runs. Nothing here
// moves objects frame by frame: most tweens loop endlessly, and the jump starts its own successor
// whenever it completes. Starting poses matter, because each tween is given only its end value.
std::string RegisterTweenScene();

namespace {

// The 0.6 scale is a default for the scene's sprites; a caller may overwrite it afterwards, as
// Build does for the light.
gk::SpriteRenderer* Put(const char* name, const char* path, gk::Vector3 pos) {
  auto* go = gk::GameObject::Create(name);
  go->transform().localPosition = pos;
  auto* sr = go->AddComponent<gk::SpriteRenderer>();
  sr->SetSprite(path);
  go->transform().localScale = {0.6f, 0.6f, 1};
  return sr;
}

// Anchored to the canvas's bottom left corner with the pivot at the middle of the left edge, so
// pos gives where the text begins and its vertical centre.
gk::Text* Label(gk::Transform* parent, const std::string& text, gk::Vector2 pos) {
  auto* t = gk::GameObject::Create("Label", parent)->AddComponent<gk::Text>();
  t->text = text;
  t->fontSize = 16;
  t->raycastTarget = false;
  auto* rt = t->rectTransform();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0.5f});
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta({130, 24});
  return t;
}

// The tweens start when the scene starts, so the headless pictures show them under way.
class StartTweens : public gk::Component {
 public:
  gk::RectTransform* panel = nullptr;
  gk::Image* fade = nullptr;
  gk::Image* bar = nullptr;
  // One entry per row, pairing the coin to move with the ease it demonstrates.
  std::vector<std::pair<gk::Transform*, gk::Ease>> easeRows;
  gk::Transform* light = nullptr;
  gk::Transform* jumper = nullptr;
  gk::Transform* pather = nullptr;

  void Start() override {
    // Distance and duration are the same for each row, from x -5.5 to 1.5 in 1.5 s, so the coins
    // differ only by their ease. Yoyo brings them back along the same way.
    for (auto& [t, ease] : easeRows) gk::DOMoveX(*t, 1.5f, 1.5f).SetEase(ease).SetLoops(-1, gk::LoopType::Yoyo);
    // Taken by the shortest way, -359 would be a turn of one degree; FastBeyond360 makes it go the
    // long way round. Linear keeps the speed even from one loop to the next.
    gk::DORotate(*light, {0, 0, -359}, 3, gk::RotateMode::FastBeyond360).SetEase(gk::Ease::Linear).SetLoops(-1);
    JumpAgain();
    // The path begins where the sprite stands, at (3, -1), and runs through the three points; Yoyo
    // then takes it back.
    gk::DOPath(*pather, {{4.5f, 0.5f, 0}, {6, -1, 0}, {7.5f, 0.5f, 0}}, 2, gk::PathType::CatmullRom, gk::PathMode::TopDown2D, 10)
        .SetEase(gk::Ease::InOutSine)
        .SetLoops(-1, gk::LoopType::Yoyo);
    gk::DOAnchorPosX(panel, 520, 1.2f).SetEase(gk::Ease::OutBack).SetLoops(-1, gk::LoopType::Yoyo).SetDelay(0.2f);
    gk::DOFade(fade, 0.1f, 1).SetEase(gk::Ease::InOutQuad).SetLoops(-1, gk::LoopType::Yoyo);
    // Restart makes the bar jump back to empty after each filling instead of draining.
    gk::DOFillAmount(bar, 1, 2).SetEase(gk::Ease::Linear).SetLoops(-1, gk::LoopType::Restart);
  }

 private:
  // A jump that chains itself from its completion callback, as game code does.
  void JumpAgain() {
    // The side is read from the current position, so no flag is needed. From x 3.5 the target is
    // 6.5; on landing, 6.5 is above 5, the midpoint, and the target becomes 3.5 again.
    gk::Vector3 p = jumper->localPosition;
    gk::Vector3 to = p.x > 5 ? gk::Vector3{3.5f, p.y, 0} : gk::Vector3{6.5f, p.y, 0};
    // Two hops in 1.2 s. The callback holds a bare pointer to this component, so SetLink ties the
    // tween to it.
    gk::DOJump(*jumper, to, 1.2f, 2, 1.2f).SetEase(gk::Ease::Linear).SetLink(this).OnComplete([this] { JumpAgain(); });
  }
};

void Build(gk::Scene&) {
  auto* camGo = gk::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform().localPosition = {0, 0, -10};
  camGo->AddComponent<gk::Camera>()->backgroundColor = {0.1f, 0.12f, 0.16f, 1};
  auto* starter = camGo->AddComponent<StartTweens>();

  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  const gk::Ease eases[] = {gk::Ease::Linear, gk::Ease::OutSine, gk::Ease::InOutQuad, gk::Ease::OutCubic,
                            gk::Ease::OutBack, gk::Ease::OutElastic, gk::Ease::OutBounce};
  for (int i = 0; i < 7; ++i) {
    // Rows go down from y 3.0 to -2.4 in steps of 0.9.
    float y = 3.0f - 0.9f * static_cast<float>(i);
    auto* sr = Put(gk::EaseName(eases[i]), "BonusShow/BonusCoin", {-5.5f, y, 0});
    starter->easeRows.emplace_back(&sr->transform(), eases[i]);
    // Converts world height to canvas height, taking world y 0 as 360 and one unit as 72: the
    // first row's 3.0 gives 576. A different camera size or canvas scale would pull labels and
    // coins apart.
    Label(&canvas->transform(), gk::EaseName(eases[i]), {16, 360 + 72 * y});
  }
  starter->light = &Put("Light", "EffectGamePlay/Spark", {4, 2.8f, 0})->transform();
  starter->light->localScale = {1.4f, 1.4f, 1};
  starter->jumper = &Put("Jumper", "Enemies/Monster_Slime", {3.5f, -3, 0})->transform();
  starter->pather = &Put("Path", "Heroes/Archer", {3, -1, 0})->transform();

  auto* panelGo = gk::GameObject::Create("Panel", &canvas->transform());
  auto* panelImg = panelGo->AddComponent<gk::Image>();
  panelImg->color = {0.2f, 0.45f, 0.7f, 0.9f};
  starter->panel = panelImg->rectTransform();
  // With both anchors on the bottom left corner, the x tweened from 320 to 520 is measured from
  // the canvas's left edge.
  starter->panel->SetAnchors({0, 0}, {0, 0});
  starter->panel->SetAnchoredPosition({320, 90});
  starter->panel->SetSizeDelta({160, 60});

  auto* fadeGo = gk::GameObject::Create("Fade", &canvas->transform());
  starter->fade = fadeGo->AddComponent<gk::Image>();
  starter->fade->color = {0.9f, 0.6f, 0.2f, 1};
  auto* frt = starter->fade->rectTransform();
  frt->SetAnchors({1, 0}, {1, 0});
  frt->SetAnchoredPosition({-120, 90});
  frt->SetSizeDelta({80, 80});

  auto* barGo = gk::GameObject::Create("Bar", &canvas->transform());
  starter->bar = barGo->AddComponent<gk::Image>();
  starter->bar->type = gk::ImageType::Filled;
  starter->bar->fillMethod = gk::FillMethod::Horizontal;
  // The fill tween starts from this value, so each loop runs from empty to full.
  starter->bar->fillAmount = 0;
  starter->bar->color = {0.3f, 0.8f, 0.4f, 1};
  auto* brt = starter->bar->rectTransform();
  brt->SetAnchors({1, 0}, {1, 0});
  brt->SetAnchoredPosition({-320, 90});
  brt->SetSizeDelta({240, 24});

  AddTitle("Tweens", "eases, loops, rotation past 360, jump, path, widgets");
}

}  // namespace

std::string RegisterTweenScene() {
  gk::SceneManager::RegisterScene("GalleryTweens", Build);
  return "GalleryTweens";
}

}  // namespace gallery
