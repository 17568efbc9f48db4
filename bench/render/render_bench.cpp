// The software renderer's frame time in the headless backend: 500 sprites and 200 widgets.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace {

const char* const kPaths[] = {"IconSoldier/Soldier1", "Enemies/Monster_Slime", "Enemies/Monster_Wolf", "BonusShow/BonusGem",
                              "Heroes/Knight", "EffectGamePlay/Spark", "Dragons/Fire", "IconItem/Item_3"};

void BuildScene(int sprites, int widgets) {
  gk::SetLogToStderr(false);
  gk::Engine::Reset();
  auto* cam = gk::GameObject::Create("Main Camera")->AddComponent<gk::Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->orthographicSize = 5;
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  };
  for (int i = 0; i < sprites; ++i) {
    auto* go = gk::GameObject::Create("Sprite");
    go->transform().localPosition = {next() * 17 - 8.5f, next() * 9 - 4.5f, next()};
    auto* sr = go->AddComponent<gk::SpriteRenderer>();
    sr->SetSprite(kPaths[i % 8]);
    sr->sortingOrder = i % 5;
    sr->flipX = i % 2 == 0;
    if (i % 7 == 0) sr->color = {1, 0.5f, 0.5f, 0.7f};
  }
  auto* canvas = gk::GameObject::Create("Canvas")->AddComponent<gk::Canvas>();
  for (int i = 0; i < widgets; ++i) {
    auto* go = gk::GameObject::Create("Widget", &canvas->transform());
    auto* rt = gk::EnsureRect(go);
    rt->SetAnchoredPosition({next() * 1200 - 600, next() * 640 - 320});
    rt->SetSizeDelta({60 + next() * 100, 30 + next() * 40});
    if (i % 4 == 3) {
      auto* t = go->AddComponent<gk::Text>();
      t->text = i % 8 == 3 ? "Vàng <color=#FFD700>" + std::to_string(i) + "</color>" : "Cấp " + std::to_string(i);
      t->fontSize = 20;
    } else {
      auto* img = go->AddComponent<gk::Image>();
      img->SetSprite(kPaths[(i + 3) % 8]);
      if (i % 5 == 0) {
        img->type = gk::ImageType::Filled;
        img->fillMethod = gk::FillMethod::Horizontal;
        img->fillAmount = 0.6f;
      }
    }
  }
  gk::Renderer::DrawFrame();  // fill the caches
}

void BM_Frame(benchmark::State& state) {
  gk::OpenDisplay(gk::BackendOptions{});
  BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) gk::Renderer::DrawFrame();
  state.SetLabel(std::to_string(state.range(0)) + " sprites, " + std::to_string(state.range(1)) + " widgets");
  gk::Engine::Reset();
  gk::CloseDisplay();
}
BENCHMARK(BM_Frame)->Args({500, 200})->Args({500, 0})->Args({0, 200})->Unit(benchmark::kMillisecond);

// The layout pass and one raycast, as every touch pays them.
void BM_RaycastWidgets(benchmark::State& state) {
  gk::OpenDisplay(gk::BackendOptions{});
  BuildScene(0, 200);
  for (auto _ : state) benchmark::DoNotOptimize(gk::UI::RaycastAll({640, 360}));
  gk::Engine::Reset();
  gk::CloseDisplay();
}
BENCHMARK(BM_RaycastWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
