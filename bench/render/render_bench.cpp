// Frame times of the drawing paths in one run: SDL's software renderer off-screen (as headless runs
// draw), the window's own renderer (accelerated where the machine has one) and the window through
// SDL's software renderer (the fallback); vsync off. The window cases are skipped with a notice
// when no display can be opened.
//   BM_Frame      500 sprites and 200 widgets
//   BM_Battle     a battle: 12 x 20 cells with fog, 60 heroes, 300 enemies, 200 projectiles,
//                 360 HP bars, a HUD of 40 widgets and 20 text lines; its second argument 1 draws
//                 the cells, units and shots with the art package's pictures (skipped with a
//                 notice when the package is not installed)
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/PackageArt.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace {

// kWindowSoftware: the window through SDL's software renderer, the fallback when no accelerated one starts.
enum Target { kSoftware = 0, kWindow = 1, kWindowSoftware = 2 };

struct Rng {
  unsigned seed = 12345;
  float operator()() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  }
};

// Opens the display the case draws through; false (the case skipped) when a window cannot open.
bool Open(benchmark::State& state) {
  gk::SetLogToStderr(false);
  gk::BackendOptions options;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, state.range(0) == kWindowSoftware ? "software" : "");
  if (state.range(0) != kSoftware) {
    options.headless = false;
    options.vsync = false;  // measure the drawing, not the display's refresh
    options.title = "Gridkeep render bench";
  }
  if (gk::OpenDisplay(options)) return true;
  std::fprintf(stderr, "bench_render: no display could be opened; the window case is skipped\n");
  state.SkipWithError("no display: window case skipped");
  return false;
}

void Close() {
  gk::Engine::Reset();
  gk::CloseDisplay();
}

// One frame as the game loop draws it: the window's frame is shown too (that is when an
// accelerated renderer finishes its work).
void Frame() {
  gk::Renderer::DrawFrame();
  gk::PresentFrame();
}

void Label(benchmark::State& state, const std::string& scene) {
  gk::RenderStats s = gk::Renderer::stats();
  std::string target = state.range(0) == kSoftware  ? "software, off-screen"
                       : gk::Renderer::accelerated() ? "window, accelerated"
                                                     : "window, software";
  state.SetLabel(target + ": " + scene);
  state.counters["draws"] = static_cast<double>(s.quads);
  state.counters["batches"] = static_cast<double>(s.geometryCalls);
  state.counters["textures"] = static_cast<double>(s.textures);
}

gk::Camera* MakeCamera() {
  auto* cam = gk::GameObject::Create("Main Camera")->AddComponent<gk::Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->orthographicSize = 3.6f;  // 100 px per world unit
  return cam;
}

const char* const kPaths[] = {"IconSoldier/Soldier1", "Enemies/Monster_Slime", "Enemies/Monster_Wolf", "BonusShow/BonusGem",
                              "Heroes/Knight", "EffectGamePlay/Spark", "Dragons/Fire", "IconItem/Item_3"};

void BuildMixed(int sprites, int widgets) {
  gk::Engine::Reset();
  MakeCamera()->orthographicSize = 5;
  Rng next;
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
}

// The battle's art at the sizes a battle draws it (generated, so the bench needs no image files).
const char* const kBattleCatalogue =
    "prefix,shape,color,width,height,label\n"
    "BCell/,rect,#3B6E3B,64,64,nolabel\n"
    "BCellPath/,rect,#8A6E45,64,64,nolabel\n"
    "BFog/,rect,#101820,64,64,nolabel\n"
    "BHero/,rounded,#2874A6,56,70\n"
    "BEnemy/,circle,#A93226,48,48\n"
    "BShot/,diamond,#F39C12,18,18,nolabel\n"
    "BHp/,rect,#2ECC71,40,6,nolabel\n"
    "BHud/,rounded,#5D6D7E,72,72\n"
    "BHudBar/,rect,#1B2631,1280,64,nolabel\n";

gk::Image* HudImage(gk::Transform* parent, gk::Vector2 pos, gk::Vector2 size, const char* sprite) {
  auto* go = gk::GameObject::Create("HudImage", parent);
  auto* img = go->AddComponent<gk::Image>();
  if (sprite != nullptr) img->SetSprite(sprite);
  img->rectTransform()->SetAnchoredPosition(pos);
  img->rectTransform()->SetSizeDelta(size);
  return img;
}

// The same battle in the art package's pictures: team-coloured units, cut grass, road and fog.
const char* const kBattlePictures =
    "prefix,picture,side,fit,scale\n"
    "BCell/,terrain/grass/green.png,none,cut,100\n"
    "BCellPath/,terrain/flat/road.png,none,cut,100\n"
    "BFog/,terrain/fog/fog-all.png,none,cut,100\n"
    "BHero/h1,units/human-loyalists/bowman.png,hero,unit,100\n"
    "BHero/h2,units/human-magi/red-mage+female.png,hero,unit,100\n"
    "BHero/,units/human-loyalists/swordsman.png,hero,unit,100\n"
    "BEnemy/e1,units/monsters/wolf.png,enemy,unit,100\n"
    "BEnemy/,units/undead-skeletal/skeleton/skeleton.png,enemy,unit,100\n"
    "BShot/,projectiles/missile-n.png,none,east,100\n";

void BuildBattle(bool art) {
  gk::Engine::Reset();
  gk::SpriteCatalogue::LoadFromText(kBattleCatalogue);
  gk::PackageArt::LoadFromText(art ? kBattlePictures : "", "");
  gk::Resources::ClearCache();
  gk::Renderer::ClearCaches();
  MakeCamera();
  Rng next;
  auto sprite = [](const std::string& path, gk::Vector3 at, int order) {
    auto* go = gk::GameObject::Create("S");
    go->transform().localPosition = at;
    auto* sr = go->AddComponent<gk::SpriteRenderer>();
    sr->SetSprite(path);
    sr->sortingOrder = order;
    return sr;
  };
  // 12 rows x 20 columns of 64-px cells; fog over the far third.
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 20; ++col) {
      gk::Vector3 at{-6.08f + col * 0.64f, -3.52f + row * 0.64f, 0};
      sprite(row == 5 || row == 6 ? "BCellPath/p" : "BCell/c" + std::to_string((row + col) % 4), at, 0);
      if (col >= 14) sprite("BFog/f", at, 40)->color = {1, 1, 1, col >= 17 ? 0.9f : 0.55f};
    }
  // Units, each with an HP bar (background and fill) over it.
  auto* bars = gk::GameObject::Create("HpBars")->AddComponent<gk::Canvas>();
  bars->sortingOrder = 0;
  auto unit = [&](const std::string& path, bool flip, gk::Color tint) {
    float x = next() * 12.4f - 6.2f, y = next() * 6.6f - 3.3f;
    auto* sr = sprite(path, {x, y, 0}, 10 + static_cast<int>(next() * 5));
    sr->flipX = flip;
    sr->color = tint;
    gk::Vector2 over{x * 100, y * 100 + 40};
    HudImage(&bars->transform(), over, {42, 7}, nullptr)->color = {0, 0, 0, 0.6f};
    auto* fill = HudImage(&bars->transform(), over, {40, 5}, "BHp/bar");
    fill->type = gk::ImageType::Filled;
    fill->fillMethod = gk::FillMethod::Horizontal;
    fill->fillAmount = 0.2f + next() * 0.8f;
  };
  for (int i = 0; i < 60; ++i) unit("BHero/h" + std::to_string(i % 12), i % 3 == 0, {1, 1, 1, 1});
  for (int i = 0; i < 300; ++i)
    unit("BEnemy/e" + std::to_string(i % 16), i % 2 == 0, i % 9 == 0 ? gk::Color{1, 0.6f, 0.6f, 1} : gk::Color{1, 1, 1, 1});
  for (int i = 0; i < 200; ++i) {
    auto* sr = sprite("BShot/s" + std::to_string(i % 4), {next() * 12.4f - 6.2f, next() * 6.6f - 3.3f, 0}, 30);
    sr->transform().SetRotationZ(next() * 360);
  }
  // The HUD: a bar, 40 widgets (skill buttons with radial cooldowns, greyed ones, icons) and 20 lines.
  auto* hud = gk::GameObject::Create("Hud")->AddComponent<gk::Canvas>();
  hud->sortingOrder = 10;
  HudImage(&hud->transform(), {0, -328}, {1280, 64}, "BHudBar/b");
  for (int i = 0; i < 39; ++i) {
    gk::Vector2 at{-600.0f + (i % 20) * 62.0f, i < 20 ? -328.0f : 320.0f};
    auto* img = HudImage(&hud->transform(), at, {56, 56}, ("BHud/i" + std::to_string(i % 10)).c_str());
    if (i % 4 == 1) {
      img->type = gk::ImageType::Filled;
      img->fillMethod = gk::FillMethod::Radial360;
      img->fillAmount = 0.3f + 0.02f * i;
    }
    if (i % 7 == 3) img->color = {0.5f, 0.5f, 0.5f, 1};
  }
  for (int i = 0; i < 20; ++i) {
    auto* go = gk::GameObject::Create("Line", &hud->transform());
    auto* t = go->AddComponent<gk::Text>();
    t->text = i % 2 == 0 ? "Vàng: " + std::to_string(1000 + i * 37) : "Đợt <color=#FFD700>" + std::to_string(i) + "</color>/20";
    t->fontSize = 18;
    t->rectTransform()->SetAnchoredPosition({-520.0f + (i % 4) * 300, 260.0f - (i / 4) * 26.0f});
    t->rectTransform()->SetSizeDelta({280, 24});
  }
}

void BM_Frame(benchmark::State& state) {
  if (!Open(state)) return;
  BuildMixed(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  Frame();  // fill the caches
  for (auto _ : state) Frame();
  Label(state, std::to_string(state.range(1)) + " sprites, " + std::to_string(state.range(2)) + " widgets");
  Close();
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{kSoftware, kWindow}, {500}, {200}})
    ->Args({kSoftware, 500, 0})
    ->Args({kSoftware, 0, 200})
    ->Args({kWindow, 0, 0})
    ->Unit(benchmark::kMillisecond);

void BM_Battle(benchmark::State& state) {
  if (!Open(state)) return;
  const bool art = state.range(1) == 1;
  BuildBattle(art);
  if (art && !gk::PackageArt::Available()) {
    Close();
    state.SkipWithError("the art package is not installed: the pictures case is skipped");
    return;
  }
  Frame();
  for (auto _ : state) Frame();
  Label(state, art ? "battle, package pictures" : "battle");
  Close();
}
BENCHMARK(BM_Battle)->ArgsProduct({{kSoftware, kWindow, kWindowSoftware}, {0, 1}})->Unit(benchmark::kMillisecond);

// The layout pass and one raycast, as every touch pays them.
void BM_RaycastWidgets(benchmark::State& state) {
  gk::SetLogToStderr(false);
  gk::OpenDisplay(gk::BackendOptions{});
  BuildMixed(0, 200);
  for (auto _ : state) benchmark::DoNotOptimize(gk::UI::RaycastAll({640, 360}));
  Close();
}
BENCHMARK(BM_RaycastWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
