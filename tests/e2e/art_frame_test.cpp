// The first battle drawn with the art package's pictures: the frame is no longer made of the
// generated placeholders' flat colours, and with the package switched off it falls back to them; a
// shot in flight is drawn with its picture where it flies.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <unistd.h>

#include "battle/scene/UIGamePlayController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Backend.h"
#include "platform/render/PackageArt.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/services/Settings.h"
#include "platform/testing/GameSession.h"
#include "state/GameManager.h"
#include "battle_support.h"
#include "e2e_support.h"

using namespace gk;

namespace {

class ArtFrame : public GameRunTest {
 protected:
  // Boots into the first battle past the tutorial; *ui stays nullptr when it fails or the package
  // is not installed (the test is skipped).
  static void FirstBattle(GameSession& s, UIGamePlayController** ui) {
    ASSERT_TRUE(s.booted());
    if (!PackageArt::Available())
      GTEST_SKIP() << "The art package is not installed (" << PackageArt::Folder() << "): install wesnoth-1.16-data";
    s.StepFrames(2);
    GameManager::tutorial = 20;  // past the tutorial
    ASSERT_TRUE(EnterStage(s, 0, 0));
    *ui = FindObjectOfType<UIGamePlayController>();
    ASSERT_NE(*ui, nullptr);
  }
  void Measure();
};

// The share of the frame's pixels that are a generated placeholder's fill, border or grid colour.
double PlaceholderShare() {
  std::set<uint32_t> flat;
  auto pack = [](Color c, float shade) {
    auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return u8(c.r * shade) << 16 | u8(c.g * shade) << 8 | u8(c.b * shade);
  };
  // Every opaque colour of the shipped catalogue rows (prefix,shape,#RRGGBB,...).
  for (const TextAsset& t : Resources::LoadTextsWithStem("sprites", "catalogue")) {
    std::istringstream in(t.text);
    std::string line;
    while (std::getline(in, line)) {
      size_t a = line.find(",#");
      if (line.empty() || line[0] == '#' || a == std::string::npos) continue;
      std::string hex = line.substr(a + 2, line.find(',', a + 2) - a - 2);
      if (hex.size() != 6) continue;  // with an alpha: blended, never flat
      const uint32_t rgb = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
      Color c{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
      for (float shade : {1.0f, 0.55f, 1.15f}) flat.insert(pack(c, shade));
    }
  }
  Renderer::DrawFrame();
  SDL_Surface* f = Renderer::frame();
  if (f == nullptr) return 1.0;
  size_t hits = 0;
  for (int y = 0; y < f->h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(f->pixels) + static_cast<ptrdiff_t>(y) * f->pitch);
    for (int x = 0; x < f->w; ++x) hits += flat.count(row[x] & 0xFFFFFF);
  }
  return static_cast<double>(hits) / (static_cast<double>(f->w) * f->h);
}

TEST_F(ArtFrame, TheFirstBattleIsDrawnWithThePackagesPicturesNotPlaceholders) {
  Measure();
  // The frames drawn opened the fonts: the display closes with them.
  CloseDisplay();
}

void ArtFrame::Measure() {
  GameSession s(Options());
  UIGamePlayController* ui = nullptr;
  FirstBattle(s, &ui);
  if (ui == nullptr) return;  // skipped or failed
  EXPECT_GE(e2ebattle::BuildSoldiers(s, ui, 2), 1);
  ASSERT_TRUE(s.Tap("CanvasWorld/StartWave"));
  s.StepSeconds(6);
  const double art = PlaceholderShare();
  // The same frame with the package's folder gone: every picture falls back to its generated art.
  const auto empty = std::filesystem::temp_directory_path() / ("gk-art-none-" + std::to_string(::getpid()));
  Settings::Override("artFolder", empty.string());
  PackageArt::Load();
  const double generated = PlaceholderShare();
  Settings::ClearOverrides();
  PackageArt::Load();
  EXPECT_GT(generated, 0.5) << "the fallback draws the generated art";
  EXPECT_LT(art, 0.15) << "the battle is still mostly placeholder colours (fallback: " << generated << ")";
}

// The frame's pixels in a screen rect (origin top left), row by row.
std::vector<uint32_t> PixelsIn(const SDL_Rect& r) {
  std::vector<uint32_t> out;
  SDL_Surface* f = Renderer::frame();
  if (f == nullptr) return out;
  for (int y = std::max(0, r.y); y < std::min(f->h, r.y + r.h); ++y)
    for (int x = std::max(0, r.x); x < std::min(f->w, r.x + r.w); ++x)
      out.push_back(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(f->pixels) + static_cast<ptrdiff_t>(y) * f->pitch)[x] &
                    0xFFFFFF);
  return out;
}

TEST_F(ArtFrame, AShotInFlightIsDrawnWithItsPictureAtItsPlace) {
  GameSession s(Options());
  UIGamePlayController* ui = nullptr;
  FirstBattle(s, &ui);
  if (ui == nullptr) return;  // skipped or failed
  // Archers and witches: arrows and fire bolts.
  EXPECT_GE(e2ebattle::BuildSoldiers(s, ui, 2, 1) + e2ebattle::BuildSoldiers(s, ui, 2, 3), 1);
  ASSERT_TRUE(s.Tap("CanvasWorld/StartWave"));
  int checked = 0;
  for (int frame = 0; frame < 60 * 40 && checked < 6; ++frame) {
    s.StepFrames(1);
    for (BulletHeroes* b : FindObjectsOfType<BulletHeroes>()) {
      auto* sr = b->GetComponent<SpriteRenderer>();
      if (sr == nullptr || !sr->isActiveAndEnabled() || sr->sprite == nullptr) continue;
      SCOPED_TRACE(sr->sprite->path);
      // A picture of the package, not the generated diamond.
      EXPECT_FALSE(PackageArt::FileOf(*sr->sprite).empty());
      Camera* cam = Camera::main();
      ASSERT_NE(cam, nullptr);
      const Vector3 p = cam->WorldToScreenPoint(b->transform().position());
      const Vector2 size = sr->worldSize() * cam->PixelsPerUnit();
      ASSERT_GE(std::min(size.x, size.y), 8.0f) << "a shot a player can see";
      const float cx = p.x, cy = static_cast<float>(Screen::height) - p.y;
      if (cx < 0 || cy < 0 || cx >= Screen::width || cy >= Screen::height) continue;
      const SDL_Rect box{static_cast<int>(cx - size.x / 2), static_cast<int>(cy - size.y / 2), static_cast<int>(size.x),
                         static_cast<int>(size.y)};
      // The same frame without the shot: the shot's box changes where its picture is drawn, over
      // the ground and the units (a shot drawn behind the ground would change nothing).
      Renderer::DrawFrame();
      const std::vector<uint32_t> with = PixelsIn(box);
      const Color tint = sr->color;
      sr->color.a = 0;  // not drawn
      Renderer::DrawFrame();
      const std::vector<uint32_t> without = PixelsIn(box);
      sr->color = tint;
      ASSERT_EQ(with.size(), without.size());
      size_t differ = 0;
      for (size_t i = 0; i < with.size(); ++i) differ += with[i] != without[i] ? 1 : 0;
      EXPECT_GT(differ, with.size() / 20) << "the shot's picture is not drawn at its place";
      ++checked;
      break;
    }
  }
  EXPECT_GE(checked, 1) << "no shot flew in the first battle";
  CloseDisplay();
}

}  // namespace
