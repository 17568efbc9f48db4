#pragma once
// Fixture for the drawing, widget and input tests: an empty world, the headless display open, a
// camera that maps one world unit to 100 pixels with its centre at the frame's centre.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    gk::SceneManager::ClearRegistrations();
    gk::Templates::Clear();
    gk::Input::Reset();
    ASSERT_TRUE(gk::OpenDisplay(gk::BackendOptions{}));
    // Flat test colours. Generated art carries a label at its centre: tests sample 30+ px off it.
    gk::SpriteCatalogue::LoadFromText(
        "prefix,shape,color,width,height\n"
        "TRed/,rect,#FF0000,100,100\n"
        "TBlue/,rect,#0000FF,100,100\n"
        "TWhite/,rect,#FFFFFF,100,100\n"
        "TGreen/,rect,#00FF00,100,100\n");
    gk::Resources::ClearCache();
    gk::Renderer::ClearCaches();
  }
  void TearDown() override {
    gk::Engine::Reset();
    gk::Input::Reset();
    gk::CloseDisplay();
    gk::Resources::ClearCache();
    gk::SetLogToStderr(true);
  }

  // A camera at the origin: 100 px per world unit, the world origin at frame pixel (640, 360).
  static gk::Camera* MakeCamera(gk::Color background = gk::Color::black()) {
    auto* cam = gk::GameObject::Create("Main Camera")->AddComponent<gk::Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->orthographicSize = 3.6f;
    cam->backgroundColor = background;
    return cam;
  }
  static gk::SpriteRenderer* MakeSprite(const char* name, const char* path, gk::Vector3 pos) {
    auto* go = gk::GameObject::Create(name);
    go->transform().localPosition = pos;
    auto* sr = go->AddComponent<gk::SpriteRenderer>();
    sr->SetSprite(path);
    return sr;
  }
  static gk::Canvas* MakeCanvas(const char* name, int order = 0) {
    auto* c = gk::GameObject::Create(name)->AddComponent<gk::Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // A widget under parent: centred at (x, y) canvas pixels from the parent's centre.
  static gk::Image* MakeImage(const char* name, gk::Transform* parent, gk::Vector2 pos, gk::Vector2 size,
                              gk::Color color = gk::Color::white()) {
    auto* go = gk::GameObject::Create(name, parent);
    auto* img = go->AddComponent<gk::Image>();
    img->color = color;
    auto* rt = img->rectTransform();
    rt->SetAnchoredPosition(pos);
    rt->SetSizeDelta(size);
    return img;
  }
  // Frame pixel at a screen point (origin bottom left).
  static gk::Color32 At(float x, float y) {
    gk::Renderer::DrawFrame();
    return gk::Renderer::Pixel(static_cast<int>(x), gk::Screen::height - 1 - static_cast<int>(y));
  }
  static gk::Color32 Rgb(int r, int g, int b) {
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
  }
};

namespace gk {
inline std::ostream& operator<<(std::ostream& o, const Color32& c) {
  return o << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace gk

// A scratch assets folder holding "sprites/Test/halves.png", a 100 x 50 image whose left half is red
// and right half blue, installed as the assets folder while it lives.
class HalvesAssets {
 public:
  explicit HalvesAssets(const std::string& tag)
      : old_(gk::AssetsDir()),
        dir_(std::filesystem::temp_directory_path() / ("gk_render_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "sprites" / "Test");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    ok = IMG_SavePNG(s, (dir_ / "sprites" / "Test" / "halves.png").c_str()) == 0;
    SDL_FreeSurface(s);
    gk::SetAssetsDir(dir_);
    gk::Resources::ClearCache();
  }
  ~HalvesAssets() {
    gk::SetAssetsDir(old_);
    std::filesystem::remove_all(dir_);
  }
  HalvesAssets(const HalvesAssets&) = delete;
  HalvesAssets& operator=(const HalvesAssets&) = delete;
  bool ok = false;

 private:
  std::filesystem::path old_, dir_;
};
