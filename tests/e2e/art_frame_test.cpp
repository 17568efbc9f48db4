// The first battle drawn with the art package's pictures: the frame is no longer made of the
// generated placeholders' flat colours, and with the package switched off it falls back to them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <unistd.h>

#include "battle/scene/UIGamePlayController.h"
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
  ASSERT_TRUE(s.booted());
  if (!PackageArt::Available())
    GTEST_SKIP() << "The art package is not installed (" << PackageArt::Folder() << "): install wesnoth-1.16-data";
  s.StepFrames(2);
  GameManager::tutorial = 20;  // past the tutorial
  ASSERT_TRUE(EnterStage(s, 0, 0));
  auto* ui = FindObjectOfType<UIGamePlayController>();
  ASSERT_NE(ui, nullptr);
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

}  // namespace
