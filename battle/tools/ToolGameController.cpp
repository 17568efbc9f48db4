/*
 * Counts the tools' uses in a battle and carries out their effects. Start takes a limited share of
 * the saved tools; a tap then passes through OnclickUseTool, which charges one use, runs the tool
 * and refreshes the labels. Giant, heal and the bomb's damage work on a circle around the world's
 * origin, freeze on the list of all enemies. Both kinds of bomb share Drop and differ in what
 * happens on landing. PlaceButton and OnclickOpenTool fit the button and the bar to the camera's
 * view.
 */
#include "battle/tools/ToolGameController.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/camera/CameraMove.h"
#include "battle/results/ResultPaths.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/tools/ToolSpot.h"
#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"

namespace {

// A snapshot of the colliders in the circle: whatever goes meanwhile reads empty.
std::vector<gk::Ref<gk::GameObject>> InCircle(const char* layer) {
  std::vector<gk::Ref<gk::GameObject>> out;
  for (gk::Collider2D* c :
       gk::Physics2D::OverlapCircleAll({0, 0}, ToolGameController::kRadius, gk::LayerMask::GetMask(layer)))
    if (c != nullptr) out.emplace_back(c->gameObject());
  return out;
}

// Each reference is looked up just before its turn, so a hero that goes while an earlier one is
// handled is skipped.
template <class F>
void ForHeroes(F&& act) {
  for (auto& ref : InCircle("Heroes"))
    if (gk::GameObject* go = ref.Get())
      if (auto* hero = go->GetComponent<HeroesController>()) act(*hero);
}

}  // namespace

void ToolGameController::Awake() {
  uiGameplay = GetComponent<UIGamePlayController>();
  // A template set beforehand is kept.
  if (bomb.empty()) bomb = ResultPaths::kBombDrop;
}

void ToolGameController::Start() {
  SetUses();
  SetTextToolGame();
}

// The saved counts are only read here. With 5 saved coin tools the battle gets 2 uses if the
// talent is unlocked, otherwise 1; with 1 saved it gets 1 either way. A tool beyond the end of the
// saved list counts as 0.
void ToolGameController::SetUses() {
  const bool twoCoins = DataController::CheckUnlockTalentInfo(1, 10) == 1;
  for (int i = 0; i < kToolCount; ++i) {
    const int s = i < static_cast<int>(GameManager::toolGame.size()) ? GameManager::toolGame[static_cast<size_t>(i)] : 0;
    const int most = i == kCoin && twoCoins ? 2 : 1;
    toolGame[static_cast<size_t>(i)] = s >= most ? most : (s >= 1 ? 1 : 0);
  }
}

void ToolGameController::SetTextToolGame() {
  for (size_t i = 0; i < textToolGame.size() && i < toolGame.size(); ++i)
    if (gk::Text* t = textToolGame[i].Get()) t->text = "x" + std::to_string(toolGame[i]);
}

void ToolGameController::PlaceButton(int stage) {
  gk::GameObject* button = toolClose.Get();
  gk::Camera* cam = gk::Camera::main();
  if (button == nullptr || cam == nullptr) return;
  tool_spot::View view;
  const gk::Vector3 camAt = cam->transform().position();
  // Without a camera mover the range shrinks to one point: the view is taken as standing still.
  view.cameraMin = view.cameraMax = {camAt.x, camAt.y};
  if (UIGamePlayController* ui = uiGameplay.Get()) {
    if (CameraSmoothMove* smooth = ui->SmoothMove.Get()) {
      // The limits hold the camera's local position; its parent, if any, moves them in the world.
      const gk::Vector3 base = camAt - smooth->transform().localPosition;
      // The two limits of an axis may come in either order, hence min and max. With the camera at
      // world x 5 and local x 2 the base is 3, so limits of -1 and 4 become 2 and 7 in the world.
      view.cameraMin = {base.x + std::min(smooth->ClampX.x, smooth->ClampX.y), base.y + std::min(smooth->ClampY.x, smooth->ClampY.y)};
      view.cameraMax = {base.x + std::max(smooth->ClampX.x, smooth->ClampX.y), base.y + std::max(smooth->ClampY.x, smooth->ClampY.y)};
    }
  }
  view.halfHeight = cam->orthographicSize;
  // orthographicSize is half the view's height in world units. At size 5 on a 1920 by 1080 screen
  // the half width is about 8.89, and the 100-pixel top band below comes to about 0.93 units.
  view.halfWidth = cam->orthographicSize * static_cast<float>(gk::Screen::width) / static_cast<float>(gk::Screen::height);
  view.topBand = kTopBandPixels * 2 * cam->orthographicSize / static_cast<float>(gk::Screen::height);
  std::optional<gk::Vector3> at = tool_spot::Find(stage, GameManager::aspectRatio, view);
  if (!at) {
    // Never on a shipped stage (a test walks them all); the lower left of the view then.
    gk::LogWarning("Battle: stage " + std::to_string(stage) + " has no free square for the Tools button");
    at = gk::Vector3{view.cameraMin.x - view.halfWidth + 0.8f, view.cameraMin.y - view.halfHeight + 0.5f, 0};
  }
  // Keeps the button's own depth; just x and y come from the square.
  button->transform().SetPosition({at->x, at->y, button->transform().position().z});
}

// Placing the bar is optional, switching is not: if the camera or a widget is missing, the layout
// is skipped and the bar still opens.
void ToolGameController::OnclickOpenTool() {
  gk::GameObject* bar = toolOpen.Get();
  gk::GameObject* button = toolClose.Get();
  gk::Camera* cam = gk::Camera::main();
  if (bar != nullptr && button != nullptr && cam != nullptr) {
    if (auto* rect = bar->GetComponent<gk::RectTransform>()) {
      // The screen canvas is the frame: its units are the frame's pixels, origin lower left.
      const gk::Vector3 p = cam->WorldToScreenPoint(button->transform().position());
      const float w = static_cast<float>(gk::Screen::width), h = static_cast<float>(gk::Screen::height);
      const bool closeOnRight = p.x > w / 2;  // the tools reach towards the middle
      // With the close on the right the tools stand at -250 to 190 from the centre, otherwise at
      // -190 to 250, which frees the end where the close goes.
      for (int i = 0; i < kToolCount; ++i)
        if (gk::Transform* t = bar->transform().Find("Tool" + std::to_string(i)))
          if (auto* r = t->gameObject()->GetComponent<gk::RectTransform>()) r->SetAnchoredPosition({ToolX(i, closeOnRight), 8});
      if (gk::Transform* t = bar->transform().Find("BtnClose"))
        if (auto* r = t->gameObject()->GetComponent<gk::RectTransform>()) r->SetAnchoredPosition({closeOnRight ? kCloseX : -kCloseX, 0});
      const float half = kBarWidth / 2, halfH = rect->rect().height / 2;
      // Shifts the centre so that the close lands on the button. At width 1920 and p.x 1500 the
      // centre is 1235, and the close at +265 is back at 1500. Near an edge the clamp wins: p.x
      // 1900 gives 1610 and the close ends at 1875. The inner max keeps the upper bound from
      // falling below the lower on a screen narrower than the bar, which std::clamp does not
      // allow.
      const float x = std::clamp(p.x + (closeOnRight ? -kCloseX : kCloseX), half, std::max(half, w - half));
      const float y = std::clamp(p.y, halfH, std::max(halfH, h - halfH));
      rect->SetAnchoredPosition({x, y});
    }
  }
  if (bar != nullptr) bar->SetActive(true);
  if (button != nullptr) button->SetActive(false);
}

void ToolGameController::OnclickCloseTool() {
  if (gk::GameObject* o = toolOpen.Get()) o->SetActive(false);
  if (gk::GameObject* c = toolClose.Get()) c->SetActive(true);
}

void ToolGameController::OnclickUseTool(int idTool) {
  if (idTool < 0 || idTool >= kToolCount) return;
  const size_t i = static_cast<size_t>(idTool);
  if (toolGame[i] <= 0) return;
  // The use is charged before the effect runs, on both the battle's count and the saved one. Of 5
  // saved coin tools, two uses leave 3 for later battles.
  toolGame[i] -= 1;
  // The saved list can be shorter than the set of tools, so its size is checked on its own.
  if (i < GameManager::toolGame.size()) GameManager::toolGame[i] -= 1;
  switch (idTool) {
    case kCoin: UseToolCoin(); break;
    case kFreeze: UseToolFreeze(); break;
    case kGiant: UseToolGiant(); break;
    case kBomb: UseToolBomb(); break;
    case kHeal: UseToolHeal(); break;
    case kHeart: UseToolHeart(); break;
    default: break;
  }
  SetTextToolGame();
}

// Straight into the stage's coins, past any lend debt.
void ToolGameController::UseToolCoin() { GameManager::totalCoinStage += kCoinAmount; }

void ToolGameController::UseToolFreeze() {
  // Walks a copy, so that a change to AllEnemies during the loop cannot upset the iteration.
  std::vector<gk::Ref<gk::GameObject>> snapshot = GameManager::AllEnemies;
  for (auto& ref : snapshot)
    if (gk::GameObject* go = ref.Get())
      if (auto* enemy = go->GetComponent<EnemiesController>(); enemy != nullptr && !enemy->isRemoved)
        enemy->ShowEffectFreeze(kFreezeSeconds);
}

void ToolGameController::UseToolGiant() {
  ForHeroes([](HeroesController& h) { h.BuffGiant(); });
}

void ToolGameController::UseToolHeal() {
  ForHeroes([](HeroesController& h) { h.Buff(kHealAmount); });
}

void ToolGameController::UseToolHeart() {
  if (UIGamePlayController* ui = uiGameplay.Get()) ui->AddHeart();
}

// Shared by the paid bomb and the revive's show; `landed` is the step that tells them apart. The
// old bomb is removed first, which keeps it to one in flight.
gk::GameObject* ToolGameController::Drop(void (ToolGameController::*landed)()) {
  DeleteBomb();
  gk::GameObject* go = gk::Instantiate(bomb, transform().position() + gk::Vector3{0, kDropHeight, 0});
  _bomb = go;
  // The callback runs about a second later, so it holds references that read empty once the
  // controller or this bomb is gone.
  gk::Ref<ToolGameController> self(this);
  gk::Ref<gk::GameObject> mine(go);
  auto land = [self, mine, landed] {
    ToolGameController* t = self.Get();
    // Only the bomb still in flight lands; one replaced by a newer drop just goes.
    if (t != nullptr && mine.Get() != nullptr) (t->*landed)();
  };
  if (go == nullptr) {
    land();
    return nullptr;
  }
  // Falls at an even speed to world height 0, not by a fixed distance. The link ties the tween to
  // the bomb, so removing the bomb ends its fall.
  gk::DOMoveY(go->transform(), 0, kDropSeconds).SetEase(gk::Ease::Linear).SetLink(go).OnComplete(land);
  return go;
}

void ToolGameController::UseToolBomb() { Drop(&ToolGameController::DestroyBomb); }

void ToolGameController::UseBombKill() { Drop(&ToolGameController::DestroyBombKill); }

// Does nothing when no bomb is in flight. The reference is cleared at once, so _bomb no longer
// names an object on its way out.
void ToolGameController::DeleteBomb() {
  if (gk::GameObject* go = _bomb.Get()) gk::Destroy(go);
  _bomb.Reset();
}

// The effect appears at the world's origin, the centre of the damage circle, and not where the
// bomb is.
void ToolGameController::Explode() { gk::Instantiate(ResultPaths::kEffectExplodeBombDrop, gk::Vector3{0, 0, 0}); }

void ToolGameController::DestroyBomb() {
  Explode();
  // Grows with the stage's mode: 6000 at mode 0, 26000 at mode 2.
  const float damage = kBombDamage + kBombDamagePerMode * static_cast<float>(GameManager::key_modeStage);
  // Hits can remove enemies, so the loop runs over a snapshot and checks each entry again before
  // striking.
  for (auto& ref : InCircle("Enemy"))
    if (gk::GameObject* go = ref.Get())
      if (auto* enemy = go->GetComponent<EnemiesController>(); enemy != nullptr && !enemy->isRemoved)
        enemy->get_hit(damage, false, nullptr);
  DeleteBomb();
}

// Lands like the paid bomb but leaves the enemies alone.
void ToolGameController::DestroyBombKill() {
  Explode();
  DeleteBomb();
}
