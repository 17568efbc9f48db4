#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/PackageArt.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SystemAllocations.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"

namespace gk {

namespace {

struct Tex {
  SDL_Texture* tex = nullptr;
  SDL_Rect src{};                 // the picture's pixels within tex
  int w = 0, h = 0;               // the picture's size
  int texW = 0, texH = 0;         // tex's size (texture coordinates run over it)
  SDL_Surface* pixels = nullptr;  // the source, kept for scaled copies (sprites, software target only)
  bool shared = false;            // tex is an atlas page, not this entry's own
  bool opaque = false;            // every pixel fully opaque: drawn untinted, it needs no blending
};

// Sprites share a few large textures: shelves of pictures, each with a one-pixel border copied
// from its edge so that filtering at the edge never reaches a neighbour.
struct AtlasPage {
  SDL_Texture* tex = nullptr;
  int x = 0, y = 0, shelf = 0;  // where the next picture goes; the height of the current shelf
};
// Every page starts with a white block: plain fills sample its centre, so they join the batch of
// the sprites around them.
constexpr int kWhite = 4;

// Same-texture draws gathered for one geometry call (accelerated target only).
struct Batch {
  bool open = false;
  SDL_Texture* tex = nullptr;  // nullptr: plain colour
  bool smooth = false;         // filtered: drawn scaled or turned (pictures at their own size are copied)
  bool blend = true;           // false: opaque pictures, written without reading what lies below
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
};

// Pages for sprites, and pages for text runs (started over when full: texts come and go).
struct Atlas {
  std::vector<AtlasPage> pages;
  int limit = 8;      // pages; past this, new pictures get their own texture
  int largest = 512;  // bigger pictures get their own texture
};

struct RenderState {
  SDL_Surface* frame = nullptr;    // headless: drawn into; windowed: the canvas read back
  SDL_Renderer* target = nullptr;  // what draws: our software renderer, or the window's
  bool windowed = false;           // target belongs to the window
  bool software = true;            // target is a software renderer: calls go straight through
  SDL_Texture* canvas = nullptr;   // windowed: where a frame to read back is drawn
  bool frameStale = false;         // windowed: frame is older than the last frame drawn
  void (*glFlush)() = nullptr;     // an OpenGL window renderer's: starts the GPU on what it was given
  int pageSize = 2048;
  Atlas sheets{{}, 8, 512};
  Atlas text{{}, 2, 1024};
  std::unordered_map<std::string, Tex> sprites;  // by path (+ "#grey", flips, size)
  std::unordered_map<std::string, Tex> scaled;   // sprites pre-scaled to the size they are drawn at
  std::unordered_map<std::string, Tex> runs;     // text pieces by style, size and text
  std::unordered_map<std::string, float> widths; // their measured widths
  std::map<int, TTF_Font*> fonts;                // by pixel size
  bool ttfTried = false, ttfOk = false;
  Batch batch;
  bool clipped = false;  // the clip rect the target has
  SDL_Rect clip{};
  RenderStats stats;
};
RenderState& R() {
  static RenderState s;
  return s;
}

uint8_t U8(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// ---------------------------------------------------------------------------------------------
// [SECTION] Fonts
// ---------------------------------------------------------------------------------------------

TTF_Font* Font(int px) {
  auto& r = R();
  px = std::clamp(px, 4, 256);
  if (!r.ttfTried) {
    r.ttfTried = true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(Renderer::fontPath(), ec)) {
      LogError("Font missing: " + Renderer::fontPath() + " (text is drawn as boxes; install fonts-dejavu-core)");
    } else if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());
    } else {
      r.ttfOk = true;
    }
  }
  if (!r.ttfOk) return nullptr;
  if (auto it = r.fonts.find(px); it != r.fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(Renderer::fontPath().c_str(), px);
  if (f == nullptr) {
    LogError(std::string("Font could not be opened: ") + TTF_GetError());
    r.ttfOk = false;
    return nullptr;
  }
  r.fonts[px] = f;
  return f;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Sprite surfaces: image files and generated art
// ---------------------------------------------------------------------------------------------

void BlitLabel(SDL_Surface* dst, const std::string& label) {
  if (label.empty()) return;
  int px = std::clamp(std::min(dst->w, dst->h) / 4, 10, 28);
  TTF_Font* f = Font(px);
  if (f == nullptr) return;
  int tw = 0, th = 0;
  TTF_SizeUTF8(f, label.c_str(), &tw, &th);
  if (tw > dst->w * 9 / 10 && tw > 0) {
    px = std::max(8, px * dst->w * 9 / 10 / tw);
    f = Font(px);
    if (f == nullptr) return;
  }
  SDL_Surface* shadow = TTF_RenderUTF8_Blended(f, label.c_str(), SDL_Color{0, 0, 0, 200});
  SDL_Surface* text = TTF_RenderUTF8_Blended(f, label.c_str(), SDL_Color{255, 255, 255, 255});
  if (text != nullptr && shadow != nullptr) {
    SDL_Rect at{(dst->w - text->w) / 2 + 1, (dst->h - text->h) / 2 + 1, text->w, text->h};
    SDL_BlitSurface(shadow, nullptr, dst, &at);
    at.x -= 1;
    at.y -= 1;
    SDL_BlitSurface(text, nullptr, dst, &at);
  }
  SDL_FreeSurface(shadow);
  SDL_FreeSurface(text);
}

SDL_Surface* Generate(const CatalogueEntry& e, const std::string& label, int w, int h) {
  w = std::clamp(w, 1, 2048);
  h = std::clamp(h, 1, 2048);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return nullptr;
  auto pack = [&](Color c, float shade) {
    return SDL_MapRGBA(s->format, U8(c.r * shade), U8(c.g * shade), U8(c.b * shade), U8(c.a));
  };
  const Uint32 fill = pack(e.color, 1.0f), border = pack(e.color, 0.55f), light = pack(e.color, 1.15f);
  const float half = std::min(w, h) / 2.0f;
  const float radius = std::min(w, h) * 0.18f;
  const float edge = std::max(2.0f, std::min(w, h) / 32.0f);
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < w; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      float d;  // distance inside the shape's edge, pixels (negative outside)
      float nx = (fx - w / 2.0f) / (w / 2.0f), ny = (fy - h / 2.0f) / (h / 2.0f);
      switch (e.shape) {
        case PlaceholderShape::Circle: d = (1.0f - std::sqrt(nx * nx + ny * ny)) * half; break;
        case PlaceholderShape::Diamond: d = (1.0f - (std::fabs(nx) + std::fabs(ny))) * half * 0.7f; break;
        case PlaceholderShape::Rounded: {
          float cx = std::clamp(fx, radius, w - radius), cy = std::clamp(fy, radius, h - radius);
          float dc = std::sqrt((fx - cx) * (fx - cx) + (fy - cy) * (fy - cy));
          d = dc > 0 ? radius - dc : std::min({fx, fy, w - fx, h - fy});
          break;
        }
        default: d = std::min({fx, fy, w - fx, h - fy}); break;
      }
      Uint32 c = 0;
      if (d >= 0) c = d < edge ? border : fill;
      // Backgrounds get a faint grid so that scrolling and camera moves show.
      if (e.shape == PlaceholderShape::Frame && d >= edge && (x % 80 == 0 || y % 80 == 0)) c = light;
      row[x] = c;
    }
  }
  SDL_UnlockSurface(s);
  BlitLabel(s, label);
  return s;
}

// ---- pictures of the art package ----

SDL_Surface* LoadArgb(const std::string& file) {
  SDL_Surface* img = IMG_Load(file.c_str());
  if (img == nullptr) {
    LogError("Art picture unreadable, drawn as a placeholder: " + file + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(img);
  return argb;
}

// The square inside a hex picture: its full height spans the middle, its slanted sides leave
// two thirds of the width.
SDL_Rect HexCentre(const SDL_Surface* s) {
  int side = std::min(s->w, s->h) * 2 / 3;
  return {(s->w - side) / 2, (s->h - side) / 2, side, side};
}

void Stretch(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, const SDL_Rect& to) {
  SDL_Rect clipped = to;
  if (clipped.w <= 0 || clipped.h <= 0) return;
  SDL_Rect whole{0, 0, dst->w, dst->h};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&clipped, &whole, &inside)) return;
  if (inside.w != clipped.w || inside.h != clipped.h) {
    // The picture reaches past the box: stretched in full, then the part inside copied.
    SDL_Surface* tmp = SDL_CreateRGBSurfaceWithFormat(0, clipped.w, clipped.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (tmp == nullptr) return;
    SDL_SoftStretchLinear(src, from, tmp, nullptr);
    SDL_Rect part{inside.x - clipped.x, inside.y - clipped.y, inside.w, inside.h};
    SDL_SetSurfaceBlendMode(tmp, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(tmp, &part, dst, &inside);
    SDL_FreeSurface(tmp);
    return;
  }
  SDL_SoftStretchLinear(src, from, dst, &clipped);
}

// The smallest rect holding every pixel of the picture that is not fully clear (the whole picture
// when none is).
SDL_Rect DrawnPart(SDL_Surface* s) {
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  SDL_UnlockSurface(s);
  return x1 < 0 ? SDL_Rect{0, 0, s->w, s->h} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A sprite with a package file (PackageArt::FileOf) as its row says: recoloured to its side (`team`
// where it is not None) and fitted into the sprite's box. An ARGB surface the caller frees, or
// nullptr (logged).
SDL_Surface* ComposeArt(const Sprite& sprite, TeamSide team) {
  const std::string file = PackageArt::FileOf(sprite);
  if (file.empty()) return nullptr;
  SDL_Surface* pic = LoadArgb(file);
  if (pic == nullptr) return nullptr;
  const PictureRow* row = PackageArt::Match(sprite.path);
  const PictureRow plain;
  if (row == nullptr) row = &plain;
  SDL_LockSurface(pic);
  for (int y = 0; y < pic->h; ++y)
    PackageArt::Recolour(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pic->pixels) + static_cast<ptrdiff_t>(y) * pic->pitch),
             static_cast<size_t>(pic->w), team != TeamSide::None ? team : row->side);
  SDL_UnlockSurface(pic);
  const int w = std::clamp(sprite.width > 0 ? sprite.width : pic->w, 1, 4096);
  const int h = std::clamp(sprite.height > 0 ? sprite.height : pic->h, 1, 4096);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) {
    SDL_FreeSurface(pic);
    return nullptr;
  }
  SDL_FillRect(out, nullptr, 0);
  const float k = static_cast<float>(row->scale) / 100.0f;
  if (row->fit == PictureFit::East) {
    // A quarter turn clockwise: what pointed up points along +x, the way shots are turned.
    if (SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, pic->h, pic->w, 32, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_LockSurface(pic);
      SDL_LockSurface(turned);
      for (int y = 0; y < turned->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(turned->pixels) + static_cast<ptrdiff_t>(y) * turned->pitch);
        for (int x = 0; x < turned->w; ++x)
          row[x] = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pic->pixels) +
                                                     static_cast<ptrdiff_t>(pic->h - 1 - x) * pic->pitch)[y];
      }
      SDL_UnlockSurface(turned);
      SDL_UnlockSurface(pic);
      SDL_FreeSurface(pic);
      pic = turned;
    }
  }
  switch (row->fit) {
    case PictureFit::East:  // turned above, then kept in shape like a unit
    case PictureFit::Unit: {
      // Kept in shape and centred on the unit's object, which stands on its cell's centre: a unit
      // stays within its cell, with its bar above it. A shot's picture is a thin stroke in the
      // middle of a hex-sized sheet: only its drawn part is fitted, or an arrow shrinks to a speck.
      const SDL_Rect from = row->fit == PictureFit::East ? DrawnPart(pic) : SDL_Rect{0, 0, pic->w, pic->h};
      const auto [pw, ph] = PackageArt::FittedSize(*row, from.w, from.h, w, h);
      Stretch(pic, &from, out, {(w - pw) / 2, (h - ph) / 2, pw, ph});
      break;
    }
    case PictureFit::Fill: {
      const auto [pw, ph] = PackageArt::FittedSize(*row, pic->w, pic->h, w, h);
      Stretch(pic, nullptr, out, {(w - pw) / 2, (h - ph) / 2, pw, ph});
      break;
    }
    case PictureFit::Cut: {
      SDL_Rect from = HexCentre(pic);
      Stretch(pic, &from, out, {0, 0, w, h});
      break;
    }
    case PictureFit::Tile: {
      SDL_Rect from = HexCentre(pic);
      const int side = std::max(8, static_cast<int>(std::lround(from.w * 2 * k)));
      SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
      if (tile != nullptr) {
        SDL_SoftStretchLinear(pic, &from, tile, nullptr);
        SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_NONE);
        for (int y = 0; y < h; y += side)
          for (int x = 0; x < w; x += side) {
            SDL_Rect at{x, y, side, side};
            SDL_BlitSurface(tile, nullptr, out, &at);
          }
        SDL_FreeSurface(tile);
      }
      break;
    }
  }
  SDL_FreeSurface(pic);
  return out;
}


SDL_Surface* SpriteSurface(const Sprite& sprite, TeamSide team) {
  if (!sprite.placeholder) {
    std::filesystem::path file = AssetsDir() / "sprites" / (sprite.path + ".png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
      if (SDL_Surface* img = IMG_Load(file.string().c_str())) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(img);
        if (argb != nullptr) return argb;
      }
    if (SDL_Surface* art = ComposeArt(sprite, team)) return art;
  }
  return Generate(SpriteCatalogue::Resolve(sprite.path), SpriteCatalogue::Label(sprite.path), sprite.width, sprite.height);
}

void MakeGrey(SDL_Surface* s) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      auto l = static_cast<Uint8>(std::lround(0.299f * r + 0.587f * g + 0.114f * b));
      row[x] = SDL_MapRGBA(s->format, l, l, l, a);
    }
  }
  SDL_UnlockSurface(s);
}

void Mirror(SDL_Surface* s, bool x, bool y) {
  SDL_LockSurface(s);
  for (int row = 0; row < (y ? s->h / 2 : s->h); ++row) {
    auto* a = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(row) * s->pitch);
    auto* b = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y ? s->h - 1 - row : row) * s->pitch);
    if (y) std::swap_ranges(a, a + s->w, b);
  }
  if (x)
    for (int row = 0; row < s->h; ++row) {
      auto* a = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(row) * s->pitch);
      std::reverse(a, a + s->w);
    }
  SDL_UnlockSurface(s);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Textures: atlas pages, own textures
// ---------------------------------------------------------------------------------------------

void Prepare(SDL_Texture* t) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

bool NewPage(Atlas& atlas) {
  auto& r = R();
  SDL_Texture* t = SDL_CreateTexture(r.target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r.pageSize, r.pageSize);
  if (t == nullptr) return false;
  // A new texture's pixels are undefined: start fully transparent.
  std::vector<Uint32> clear(static_cast<size_t>(r.pageSize) * 64, 0);
  for (int y = 0; y < r.pageSize; y += 64) {
    SDL_Rect band{0, y, r.pageSize, std::min(64, r.pageSize - y)};
    SDL_UpdateTexture(t, &band, clear.data(), r.pageSize * 4);
  }
  std::vector<Uint32> white(kWhite * kWhite, 0xFFFFFFFFu);
  SDL_Rect block{0, 0, kWhite, kWhite};
  SDL_UpdateTexture(t, &block, white.data(), kWhite * 4);
  Prepare(t);
  atlas.pages.push_back({t, kWhite, 0, kWhite});
  return true;
}

// Finds room for w x h pixels (border included) on a page; false when every page is full.
bool AtlasRoom(Atlas& atlas, int w, int h, AtlasPage*& page, SDL_Rect& at) {
  auto& r = R();
  if (w > r.pageSize || h > r.pageSize) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (auto& p : atlas.pages) {
      int x = p.x, y = p.y, shelf = p.shelf;
      if (x + w > r.pageSize) {
        y += shelf;
        x = 0;
        shelf = 0;
      }
      if (y + h > r.pageSize) continue;
      at = {x, y, w, h};
      p.x = x + w;
      p.y = y;
      p.shelf = std::max(shelf, h);
      page = &p;
      return true;
    }
    if (attempt == 0 && (static_cast<int>(atlas.pages.size()) >= atlas.limit || !NewPage(atlas))) return false;
  }
  return false;
}

// Puts the picture on an atlas page with its edge repeated one pixel outwards.
bool AtlasInsert(Atlas& atlas, SDL_Surface* s, Tex& t) {
  if (s->w > atlas.largest || s->h > atlas.largest) return false;
  AtlasPage* page = nullptr;
  SDL_Rect at;
  if (!AtlasRoom(atlas, s->w + 2, s->h + 2, page, at)) return false;
  SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (padded == nullptr) return false;
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  const int w = s->w, h = s->h;
  // Source rect -> destination rect pairs: the picture, its four edges, its four corners.
  const SDL_Rect parts[][2] = {
      {{0, 0, w, h}, {1, 1, w, h}},         {{0, 0, w, 1}, {1, 0, w, 1}},         {{0, h - 1, w, 1}, {1, h + 1, w, 1}},
      {{0, 0, 1, h}, {0, 1, 1, h}},         {{w - 1, 0, 1, h}, {w + 1, 1, 1, h}}, {{0, 0, 1, 1}, {0, 0, 1, 1}},
      {{w - 1, 0, 1, 1}, {w + 1, 0, 1, 1}}, {{0, h - 1, 1, 1}, {0, h + 1, 1, 1}}, {{w - 1, h - 1, 1, 1}, {w + 1, h + 1, 1, 1}}};
  for (const auto& part : parts) {
    SDL_Rect src = part[0], dst = part[1];
    SDL_BlitSurface(s, &src, padded, &dst);
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  bool ok = SDL_UpdateTexture(page->tex, &at, padded->pixels, padded->pitch) == 0;
  SDL_FreeSurface(padded);
  if (!ok) return false;
  t.tex = page->tex;
  t.shared = true;
  t.src = {at.x + 1, at.y + 1, w, h};
  t.texW = t.texH = R().pageSize;
  return true;
}

// A texture for the picture: on an atlas page when it fits, else its own.
bool Opaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return true;
  SDL_LockSurface(s);
  bool all = true;
  for (int y = 0; y < s->h && all; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w && all; ++x) all = (row[x] & s->format->Amask) == s->format->Amask;
  }
  SDL_UnlockSurface(s);
  return all;
}

void DropPages(Atlas& atlas) {
  for (auto& p : atlas.pages) SDL_DestroyTexture(p.tex);
  atlas.pages.clear();
}

Tex MakeTexture(SDL_Surface* s, Atlas* atlas) {
  Tex t;
  t.w = s->w;
  t.h = s->h;
  t.opaque = s->format->BytesPerPixel == 4 && Opaque(s);
  if (atlas != nullptr && AtlasInsert(*atlas, s, t)) return t;
  t.tex = SDL_CreateTextureFromSurface(R().target, s);
  if (t.tex != nullptr) Prepare(t.tex);
  t.src = {0, 0, s->w, s->h};
  t.texW = s->w;
  t.texH = s->h;
  return t;
}

void Release(Tex& t) {
  if (!t.shared && t.tex != nullptr) SDL_DestroyTexture(t.tex);
  SDL_FreeSurface(t.pixels);
  t = Tex{};
}

template <class Map>
void ReleaseAll(Map& m) {
  for (auto& [k, t] : m) Release(t);
  m.clear();
}

// Textures per sprite, grey variant and flip. The software renderer copies an unrotated, unflipped
// texture several times faster than it draws a flipped one, so there flips are baked in; an
// accelerated renderer flips for free.
// Built into one reused buffer: every draw looks its texture up.
const std::string& SpriteKey(const Sprite& sprite, bool grey, bool flipX, bool flipY, TeamSide team) {
  static std::string key;
  key.assign(sprite.path);
  if (sprite.placeholder) key += "#gen";
  if (team != TeamSide::None) key.append("#side").push_back(static_cast<char>('0' + static_cast<int>(team)));
  if (grey) key += "#grey";
  if (flipX) key += "#fx";
  if (flipY) key += "#fy";
  char size[32] = {'#'};
  char* end = std::to_chars(size + 1, size + 15, sprite.width).ptr;
  *end++ = 'x';
  end = std::to_chars(end, size + 31, sprite.height).ptr;
  return key.append(size, end);
}

const Tex* SpriteTexture(const Sprite& sprite, bool grey, bool flipX = false, bool flipY = false,
                         TeamSide team = TeamSide::None) {
  auto& r = R();
  const std::string& key = SpriteKey(sprite, grey, flipX, flipY, team);
  if (auto it = r.sprites.find(key); it != r.sprites.end()) return it->second.tex ? &it->second : nullptr;
  const std::string owned = key;
  Tex t;
  if (SDL_Surface* s = SpriteSurface(sprite, team)) {
    if (grey) MakeGrey(s);
    if (flipX || flipY) Mirror(s, flipX, flipY);
    t = MakeTexture(s, &r.sheets);
    if (r.software)
      t.pixels = s;
    else
      SDL_FreeSurface(s);
  }
  if (t.tex == nullptr) LogError("Sprite could not be drawn: " + sprite.path);
  auto& slot = r.sprites[owned];
  slot = t;
  return slot.tex ? &slot : nullptr;
}

float SurfaceY(float screenY) { return static_cast<float>(Screen::height) - screenY; }

// Software target: a copy at the size drawn, so that the blitter's 1:1 fast path applies.
const Tex* Scaled(const Tex& base, const std::string& key, int w, int h) {
  auto& r = R();
  std::string k = key + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = r.scaled.find(k); it != r.scaled.end()) return it->second.tex ? &it->second : nullptr;
  if (r.scaled.size() >= 1024) ReleaseAll(r.scaled);  // sizes that keep changing (a scale tween) would fill memory
  Tex t;
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (SDL_SoftStretchLinear(base.pixels, nullptr, s, nullptr) == 0) t = MakeTexture(s, nullptr);
    SDL_FreeSurface(s);
  }
  auto& slot = r.scaled[k];
  slot = t;
  return slot.tex ? &slot : nullptr;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Draw calls: straight to a software target, batched for an accelerated one
// ---------------------------------------------------------------------------------------------

SDL_Color Rgba(Color c, float alpha) { return {U8(c.r), U8(c.g), U8(c.b), U8(c.a * alpha)}; }

void Flush() {
  auto& r = R();
  auto& b = r.batch;
  if (!b.open) return;
  if (!b.idx.empty()) {
    // The blend mode is taken with each draw; the scale mode is the texture's own, so the draws
    // queued before a change are handed over first. Nearest sampling copies 1:1 pictures exactly
    // and costs a rasteriser far less than filtering.
    if (b.tex != nullptr) SDL_SetTextureBlendMode(b.tex, b.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_ScaleMode want = b.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest, now = want;
    if (b.tex != nullptr && SDL_GetTextureScaleMode(b.tex, &now) == 0 && now != want) {
      SDL_RenderFlush(r.target);
      SDL_SetTextureScaleMode(b.tex, want);
    }
    SDL_RenderGeometry(r.target, b.tex, b.v.data(), static_cast<int>(b.v.size()), b.idx.data(), static_cast<int>(b.idx.size()));
    ++r.stats.geometryCalls;
  }
  b.v.clear();
  b.idx.clear();
  b.open = false;
}

// Starts or continues the batch for tex.
Batch& Use(SDL_Texture* tex, bool smooth = false, bool blend = true) {
  auto& b = R().batch;
  if (b.open && (b.tex != tex || b.smooth != smooth || b.blend != blend)) Flush();
  b.open = true;
  b.tex = tex;
  b.smooth = smooth;
  b.blend = blend;
  return b;
}

// Neighbours under one mask share its clip: only a change ends the batch.
void SetClip(const SDL_Rect* clip) {
  auto& r = R();
  if (clip == nullptr ? !r.clipped : (r.clipped && SDL_RectEquals(clip, &r.clip))) return;
  Flush();
  SDL_RenderSetClipRect(r.target, clip);
  r.clipped = clip != nullptr;
  if (clip != nullptr) r.clip = *clip;
}

// src: pixels of the picture; dst: frame pixels; angle: degrees clockwise about dst's centre.
void Quad(const Tex& t, SDL_Rect src, SDL_FRect dst, float angle, bool flipX, bool flipY, SDL_Color c) {
  auto& r = R();
  ++r.stats.quads;
  const bool turned = angle != 0;
  // Pictures at their own size land on whole pixels, unfiltered, on either target.
  const bool own = !turned && std::lround(dst.w) == src.w && std::lround(dst.h) == src.h;
  if (own) {
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    dst.w = static_cast<float>(src.w);
    dst.h = static_cast<float>(src.h);
  }
  SDL_Rect at{t.src.x + src.x, t.src.y + src.y, src.w, src.h};
  if (r.software) {
    SDL_SetTextureColorMod(t.tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.tex, c.a);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (!turned && flip == 0)
      SDL_RenderCopyF(r.target, t.tex, &at, &dst);
    else
      SDL_RenderCopyExF(r.target, t.tex, &at, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  float u0 = static_cast<float>(at.x) / t.texW, u1 = static_cast<float>(at.x + at.w) / t.texW;
  float v0 = static_cast<float>(at.y) / t.texH, v1 = static_cast<float>(at.y + at.h) / t.texH;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2, hw = dst.w / 2, hh = dst.h / 2;
  const float rad = angle * Mathf::Deg2Rad, cs = turned ? std::cos(rad) : 1.0f, sn = turned ? std::sin(rad) : 0.0f;
  auto corner = [&](float dx, float dy, float u, float v) {
    return SDL_Vertex{{cx + dx * cs - dy * sn, cy + dx * sn + dy * cs}, c, {u, v}};
  };
  // Opaque pictures drawn whole and untinted at their own size or scaled cover what lies below.
  Batch& b = Use(t.tex, !own, !(t.opaque && c.a == 255 && !turned && src.w == t.w && src.h == t.h));
  int base = static_cast<int>(b.v.size());
  b.v.push_back(corner(-hw, -hh, u0, v0));
  b.v.push_back(corner(hw, -hh, u1, v0));
  b.v.push_back(corner(hw, hh, u1, v1));
  b.v.push_back(corner(-hw, hh, u0, v1));
  for (int i : {0, 1, 2, 0, 2, 3}) b.idx.push_back(base + i);
}

SDL_Rect Whole(const Tex& t) { return {0, 0, t.w, t.h}; }

// The texture plain fills draw with: the open batch's page, else the first page (made on demand).
SDL_Texture* WhitePage(SDL_FPoint& uv) {
  auto& r = R();
  SDL_Texture* page = nullptr;
  for (const Atlas* atlas : {&r.sheets, &r.text})
    for (auto& p : atlas->pages)
      if (r.batch.open && p.tex == r.batch.tex) page = p.tex;
  if (page == nullptr && (!r.sheets.pages.empty() || NewPage(r.sheets))) page = r.sheets.pages.front().tex;
  uv = {kWhite * 0.5f / r.pageSize, kWhite * 0.5f / r.pageSize};
  return page;
}

// Plain colour joins the open batch whichever way it samples: the white block is white either way.
Batch& UseWhite(SDL_FPoint& uv, bool blend) {
  SDL_Texture* page = WhitePage(uv);
  auto& b = R().batch;
  return Use(page, b.open && b.tex == page && b.smooth, blend);
}

void Fill(const SDL_FRect& d, SDL_Color c) {
  auto& r = R();
  ++r.stats.quads;
  if (r.software) {
    SDL_SetRenderDrawColor(r.target, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r.target, &d);
    return;
  }
  SDL_FPoint uv{0, 0};
  Batch& b = UseWhite(uv, c.a != 255);
  int base = static_cast<int>(b.v.size());
  b.v.push_back({{d.x, d.y}, c, uv});
  b.v.push_back({{d.x + d.w, d.y}, c, uv});
  b.v.push_back({{d.x + d.w, d.y + d.h}, c, uv});
  b.v.push_back({{d.x, d.y + d.h}, c, uv});
  for (int i : {0, 1, 2, 0, 2, 3}) b.idx.push_back(base + i);
}

// Triangles whose texture coordinates run over the picture's unit square; t == nullptr: colour only.
void Triangles(const Tex* t, std::vector<SDL_Vertex>& v) {
  auto& r = R();
  if (t != nullptr)
    for (auto& p : v) {
      p.tex_coord.x = (t->src.x + p.tex_coord.x * t->w) / t->texW;
      p.tex_coord.y = (t->src.y + p.tex_coord.y * t->h) / t->texH;
    }
  if (r.software) {
    if (t != nullptr) {
      SDL_SetTextureColorMod(t->tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(t->tex, 255);
    }
    SDL_RenderGeometry(r.target, t != nullptr ? t->tex : nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    return;
  }
  SDL_FPoint white{0, 0};
  Batch& b = t != nullptr ? Use(t->tex, true) : UseWhite(white, true);
  for (auto& p : v) {
    if (t == nullptr) p.tex_coord = white;
    b.idx.push_back(static_cast<int>(b.v.size()));
    b.v.push_back(p);
  }
}

// Draws a sprite into dst (frame pixels), rotated by angle (SDL degrees, clockwise).
void Blit(const Sprite& sprite, bool grey, bool flipX, bool flipY, const SDL_FRect& dst, float angle, Color tint, float alpha,
          TeamSide team = TeamSide::None) {
  // Generated art is symmetric and carries a label: a unit facing left mirrors its picture, never
  // its text.
  if (sprite.placeholder) flipX = flipY = false;
  float turn = std::fmod(angle, 360.0f);
  bool upright = std::fabs(turn) < 0.01f || std::fabs(std::fabs(turn) - 360.0f) < 0.01f;
  SDL_Color c = Rgba(tint, alpha);
  if (!R().software) {
    if (const Tex* t = SpriteTexture(sprite, grey, false, false, team)) Quad(*t, Whole(*t), dst, upright ? 0 : angle, flipX, flipY, c);
    return;
  }
  if (!upright) {
    if (const Tex* t = SpriteTexture(sprite, grey, false, false, team)) Quad(*t, Whole(*t), dst, angle, flipX, flipY, c);
    return;
  }
  const Tex* t = SpriteTexture(sprite, grey, flipX, flipY, team);
  if (t == nullptr) return;
  // A 1:1 copy takes the blitter's fast path; a scaled one goes pixel by pixel through the
  // generic one. Sprites mostly keep their drawn size, so keep a copy at that size.
  int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  if ((w != t->w || h != t->h) && t->pixels != nullptr && w > 0 && h > 0 && w <= 4096 && h <= 4096)
    if (const Tex* s = Scaled(*t, SpriteKey(sprite, grey, flipX, flipY, team), w, h)) t = s;
  Quad(*t, Whole(*t), dst, 0, false, false, c);
}

// A clip drawn with the art package's frames moves by them: of its motion only the fade stays.
PoseMotion PosedMotion(const AnimPose& pose, bool framed) {
  PoseMotion m = anim::MotionOf(pose);
  if (!framed) return m;
  PoseMotion still;
  still.alpha = m.alpha;
  return still;
}

// Moves a skeleton's drawn rect by its pose: scaled about the bottom centre, offset along the way
// it faces, leaning back. faceLeft: the sprite is drawn mirrored.
void ApplyMotion(SDL_FRect& d, float& angle, const PoseMotion& m, bool faceLeft) {
  if (m.still()) return;
  const float w = d.w, h = d.h, face = faceLeft ? -1.0f : 1.0f;
  float nw = w * std::max(0.0f, m.scale.x), nh = h * std::max(0.0f, m.scale.y);
  d.x += (w - nw) / 2 + face * m.offset.x * w;
  d.y += (h - nh) - m.offset.y * h;
  d.w = nw;
  d.h = nh;
  angle -= face * m.tilt;  // SDL turns clockwise: leaning back from a right-facing sprite is anticlockwise
}

// ---------------------------------------------------------------------------------------------
// [SECTION] World
// ---------------------------------------------------------------------------------------------

void DrawWorld(const Camera* cam) {
  if (cam == nullptr) return;
  struct Item {
    SpriteRenderer* sr;
    int layer;
    float z;
    size_t seq;
  };
  std::vector<Item> items;
  detail::VisitComponents(false, [&](Component* c) {
    auto* sr = dynamic_cast<SpriteRenderer*>(c);
    if (sr != nullptr && sr->isActiveAndEnabled() && sr->sprite != nullptr && sr->color.a > 0)
      items.push_back({sr, SortingLayers::IndexOf(sr->sortingLayerName), sr->transform().position().z, items.size()});
    return true;
  });
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.sr->sortingOrder != b.sr->sortingOrder) return a.sr->sortingOrder < b.sr->sortingOrder;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.seq < b.seq;
  });
  const float ppu = cam->PixelsPerUnit();
  const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
  for (auto& it : items) {
    SpriteRenderer* sr = it.sr;
    Vector2 size = sr->worldSize() * ppu;
    if (size.x < 0.5f || size.y < 0.5f) continue;
    Vector3 p = cam->WorldToScreenPoint(sr->transform().position());
    SDL_FRect dst{p.x - size.x / 2, SurfaceY(p.y) - size.y / 2, size.x, size.y};
    Vector3 scale = sr->transform().lossyScale();
    bool fx = sr->flipX != (scale.x < 0), fy = sr->flipY != (scale.y < 0);
    float angle = -sr->transform().rotationZ();
    Color tint = sr->color;
    const Sprite* drawn = sr->sprite.get();
    std::shared_ptr<Sprite> frame;
    // A skeleton on the object poses its sprite; the Transform is left alone.
    if (auto* sk = sr->GetComponent<SkeletonAnimation>(); sk != nullptr && sk->isActiveAndEnabled()) {
      AnimPose pose = sk->Pose();
      frame = PackageArt::FrameSprite(*drawn, pose);
      if (frame != nullptr) drawn = frame.get();
      PoseMotion m = PosedMotion(pose, frame != nullptr);
      ApplyMotion(dst, angle, m, fx);
      tint.a *= m.alpha;
      if (dst.w < 0.5f || dst.h < 0.5f || tint.a <= 0) continue;
    }
    float reach = std::max(size.x, size.y);  // rotation may swing a corner out
    if (dst.x > W + reach || dst.y > H + reach || dst.x + dst.w < -reach || dst.y + dst.h < -reach) continue;
    Blit(*drawn, sr->material != nullptr && sr->material->grayscale, fx, fy, dst, angle, tint, 1.0f, sr->team);
  }
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Widgets
// ---------------------------------------------------------------------------------------------

struct Box {
  SDL_FRect dst;   // surface pixels
  float angle = 0;  // SDL degrees (clockwise)
  bool flipX = false, flipY = false;
  float scale = 1;  // canvas unit -> pixels (with the object's scale)
};

bool WidgetBox(const Graphic* g, const Canvas* canvas, float k, Box& out) {
  auto* rt = g->gameObject()->GetComponent<RectTransform>();
  if (rt == nullptr) return false;
  Rect r = rt->rect();
  const Transform& t = g->transform();
  Vector3 sc = t.lossyScale();
  Vector3 c = t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
  Vector2 s = UI::CanvasToScreen(canvas, c.xy());
  float w = std::fabs(r.width * sc.x) * k, h = std::fabs(r.height * sc.y) * k;
  if (w < 0.25f || h < 0.25f) return false;
  out.dst = {s.x - w / 2, SurfaceY(s.y) - h / 2, w, h};
  out.angle = -t.rotationZ();
  out.flipX = sc.x < 0;
  out.flipY = sc.y < 0;
  out.scale = std::fabs(sc.y) * k;
  return true;
}

// A radial fill in the rect's unit square (y up): the pivot, and the angle the sector starts from
// when it runs anticlockwise; sweeps of 90 and 180 degrees turn the other way from the far edge.
struct RadialFrame {
  float px, py;    // pivot
  float base;      // degrees
  float span;      // 90, 180 or 360
};

RadialFrame RadialOf(const Image& img) {
  int o = std::clamp(img.fillOrigin, 0, 3);
  if (img.fillMethod == FillMethod::Radial360) {
    static const float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    return {0.5f, 0.5f, kStart[o], 360.0f};
  }
  // Both list their origins anticlockwise from the lower left; the sector lies inside the rect
  // between base and base + span, seen from the pivot.
  static const float kBase[] = {0.0f, -90.0f, 180.0f, 90.0f};
  if (img.fillMethod == FillMethod::Radial90) {
    static const float kPivot[][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};  // corners: lower left, upper left, upper right, lower right
    return {kPivot[o][0], kPivot[o][1], kBase[o], 90.0f};
  }
  static const float kPivot[][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // edges: bottom, left, top, right
  return {kPivot[o][0], kPivot[o][1], kBase[o], 180.0f};
}

// Draws the filled sector of a radial fill; t == nullptr fills with the tint alone.
void DrawRadial(const Tex* t, const SDL_FRect& d, const Image& img, Color tint) {
  float f = Mathf::Clamp01(img.fillAmount);
  if (f <= 0) return;
  RadialFrame rf = RadialOf(img);
  float dir = img.fillClockwise ? -1.0f : 1.0f;
  // The whole circle starts where its origin says; a part sector clockwise starts at its far edge.
  float start = rf.span < 360.0f && img.fillClockwise ? rf.base + rf.span : rf.base;
  float sweep = rf.span * f;
  auto rel = [&](float a) {
    float r = std::fmod((a - start) * dir, 360.0f);
    return r < 0 ? r + 360.0f : r;
  };
  // Between the sector's edges and the rect's corners the outline is straight.
  std::vector<float> angles{start};
  static const float kCorner[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& c : kCorner) {
    float dx = c[0] - rf.px, dy = c[1] - rf.py;
    if (std::fabs(dx) < 1e-4f && std::fabs(dy) < 1e-4f) continue;  // the pivot itself
    float a = std::atan2(dy, dx) * Mathf::Rad2Deg;
    float r = rel(a);
    if (r > 1e-3f && r < sweep - 1e-3f) angles.push_back(a);
  }
  std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return rel(a) < rel(b); });
  angles.push_back(start + dir * sweep);
  SDL_Color col{U8(tint.r), U8(tint.g), U8(tint.b), U8(tint.a)};
  auto vertAt = [&](float u, float v) {
    return SDL_Vertex{{d.x + u * d.w, d.y + (1 - v) * d.h}, col, {u, 1 - v}};
  };
  // Where a ray from the pivot leaves the unit square.
  auto edge = [&](float a) {
    float dx = std::cos(a * Mathf::Deg2Rad), dy = std::sin(a * Mathf::Deg2Rad);
    float k = INFINITY;
    if (dx > 1e-6f) k = std::min(k, (1 - rf.px) / dx);
    if (dx < -1e-6f) k = std::min(k, -rf.px / dx);
    if (dy > 1e-6f) k = std::min(k, (1 - rf.py) / dy);
    if (dy < -1e-6f) k = std::min(k, -rf.py / dy);
    if (!std::isfinite(k)) k = 0;
    return vertAt(Mathf::Clamp01(rf.px + dx * k), Mathf::Clamp01(rf.py + dy * k));
  };
  std::vector<SDL_Vertex> v;
  SDL_Vertex pivot = vertAt(rf.px, rf.py);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    v.push_back(pivot);
    v.push_back(edge(angles[i]));
    v.push_back(edge(angles[i + 1]));
  }
  R().stats.quads += static_cast<int64_t>(v.size() / 3);
  Triangles(t, v);
}

// A filled image: the part fillAmount shows. t == nullptr (no sprite) fills with the colour.
void DrawFilled(const Tex* t, SDL_FRect d, const Image& img, Color c, float alpha) {
  float f = Mathf::Clamp01(img.fillAmount);
  if (f <= 0) return;
  if (img.fillMethod == FillMethod::Horizontal || img.fillMethod == FillMethod::Vertical) {
    SDL_Rect src{0, 0, t != nullptr ? t->w : 1, t != nullptr ? t->h : 1};
    if (img.fillMethod == FillMethod::Horizontal) {
      src.w = std::max(1, static_cast<int>(std::lround(src.w * f)));
      if (img.fillOrigin == 1) {
        src.x = (t != nullptr ? t->w : 1) - src.w;
        d.x += d.w * (1 - f);
      }
      d.w *= f;
    } else {
      src.h = std::max(1, static_cast<int>(std::lround(src.h * f)));
      if (img.fillOrigin == 0) {  // from the bottom
        src.y = (t != nullptr ? t->h : 1) - src.h;
        d.y += d.h * (1 - f);
      }
      d.h *= f;
    }
    if (t == nullptr)
      Fill(d, Rgba(c, alpha));
    else
      Quad(*t, src, d, 0, false, false, Rgba(c, alpha));
    return;
  }
  Color tint = c;
  tint.a *= alpha;
  DrawRadial(t, d, img, tint);
}

void DrawImage(const Image& img, const Canvas* canvas, float k, float alpha) {
  Box b;
  if (!WidgetBox(&img, canvas, k, b)) return;
  Color c = img.color;
  if (img.sprite == nullptr) {
    if (img.type == ImageType::Filled) {
      DrawFilled(nullptr, b.dst, img, c, alpha);
      return;
    }
    Fill(b.dst, Rgba(c, alpha));
    return;
  }
  const Tex* t = SpriteTexture(*img.sprite, img.IsGrey());
  if (t == nullptr) return;
  SDL_FRect d = b.dst;
  if (img.preserveAspect && t->w > 0 && t->h > 0) {
    float s = std::min(d.w / t->w, d.h / t->h);
    float w = t->w * s, h = t->h * s;
    d = {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
  }
  if (img.type == ImageType::Filled) {
    DrawFilled(t, d, img, c, alpha);
    return;
  }
  // Sliced and Tiled draw as Simple: sprites carry no borders to slice by.
  Blit(*img.sprite, img.IsGrey(), b.flipX, b.flipY, d, b.angle, c, alpha);
}

// A skeleton in a canvas: its data's sprite in the widget's rect, posed, tinted and mirrored as
// the skeleton says.
void DrawSkeletonGraphic(const SkeletonGraphic& g, const Canvas* canvas, float k, float alpha) {
  Box b;
  if (!WidgetBox(&g, canvas, k, b)) return;
  AnimPose pose = g.Pose();
  if (pose.skeleton.empty()) return;  // no data yet: nothing to show
  std::shared_ptr<Sprite> sprite = Resources::LoadSprite(pose.skeleton);
  if (sprite == nullptr) return;
  if (auto frame = PackageArt::FrameSprite(*sprite, pose)) sprite = frame;
  bool fx = pose.flipX != b.flipX, fy = (g.skeleton().scaleY < 0) != b.flipY;
  PoseMotion m = PosedMotion(pose, sprite->path != pose.skeleton);
  SDL_FRect d = b.dst;
  float angle = b.angle;
  ApplyMotion(d, angle, m, fx);
  if (d.w < 0.25f || d.h < 0.25f) return;
  Blit(*sprite, g.IsGrey(), fx, fy, d, angle, pose.tint, alpha * m.alpha);
}

// One piece of a line: a word with its trailing spaces, in one colour.
struct Piece {
  std::string text;
  Color color;
  float width = 0;
  bool newline = false;
};

size_t CodePointCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Text pieces by font style, size and text: shaping them is dear, and the same pieces come back
// every frame.
std::string RunKey(TTF_Font* f, int px, const std::string& s) {
  std::string key = std::to_string(px) + (TTF_GetFontStyle(f) == TTF_STYLE_BOLD ? "b" : "") + '\x1f';
  return key += s;
}

float Measure(TTF_Font* f, int px, const std::string& s) {
  if (f == nullptr) return static_cast<float>(CodePointCount(s)) * px * 0.6f;
  auto& widths = R().widths;
  std::string key = RunKey(f, px, s);
  if (auto it = widths.find(key); it != widths.end()) return it->second;
  if (widths.size() > 4000) widths.clear();
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return widths[key] = static_cast<float>(w);
}

const Tex* RunTexture(TTF_Font* f, int px, const std::string& s) {
  auto& r = R();
  auto startOver = [&r] {
    Flush();  // the batch may hold one of them
    ReleaseAll(r.runs);
    DropPages(r.text);
  };
  if (r.runs.size() > 2000) startOver();
  std::string key = RunKey(f, px, s);
  if (auto it = r.runs.find(key); it != r.runs.end()) return it->second.tex ? &it->second : nullptr;
  Tex t;
  if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
    t = MakeTexture(surf, &r.text);
    if (!t.shared && surf->w <= r.text.largest && surf->h <= r.text.largest) {
      // The text pages are full: start them over.
      Release(t);
      startOver();
      t = MakeTexture(surf, &r.text);
    }
    SDL_FreeSurface(surf);
  }
  auto& slot = r.runs[key];
  slot = t;
  return slot.tex ? &slot : nullptr;
}

void DrawText(const Text& txt, const Canvas* canvas, float k, float groupAlpha) {
  if (txt.text.empty()) return;
  Box b;
  if (!WidgetBox(&txt, canvas, k, b)) return;
  // Best fit is chosen at the canvas size and then scaled, so a label fits at every window size; the
  // choice is kept per text and box, since measuring every size each frame is slow.
  int size = txt.fontSize;
  if (txt.resizeTextForBestFit) {
    const float w = b.dst.w / std::max(b.scale, 1e-3f), h = b.dst.h / std::max(b.scale, 1e-3f);
    static std::unordered_map<std::string, int> fitted;
    if (fitted.size() > 4000) fitted.clear();
    std::string key = std::to_string(std::lround(w)) + 'x' + std::to_string(std::lround(h)) + ':' +
                      std::to_string(txt.resizeTextMinSize) + '-' + std::to_string(txt.resizeTextMaxSize) +
                      (txt.wrap ? 'w' : 'n') + std::to_string(static_cast<int>(txt.fontStyle)) + Renderer::fontPath() + '\x1f' + txt.text;
    auto it = fitted.find(key);
    if (it == fitted.end()) {
      const TextMetrics metrics{[](int s, const std::string& t) { return Measure(Font(s), s, t); },
                                [](int s) {
                                  TTF_Font* font = Font(s);
                                  return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : s * 1.2f;
                                }};
      it = fitted.emplace(std::move(key), FitFontSize(txt, w, h, metrics)).first;
    }
    size = it->second;
  }
  int px = std::clamp(static_cast<int>(std::lround(size * b.scale)), 4, 256);
  TTF_Font* f = Font(px);
  if (f != nullptr) TTF_SetFontStyle(f, txt.fontStyle == FontStyle::Bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  std::vector<TextRun> runs = txt.supportRichText ? ParseRichText(txt.text, txt.color) : std::vector<TextRun>{{txt.text, txt.color}};
  std::vector<Piece> pieces;
  for (auto& run : runs) {
    size_t i = 0;
    while (i < run.text.size()) {
      if (run.text[i] == '\n') {
        pieces.push_back({"", run.color, 0, true});
        ++i;
        continue;
      }
      size_t j = i;
      while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
      while (j < run.text.size() && run.text[j] == ' ') ++j;
      pieces.push_back({run.text.substr(i, j - i), run.color});
      i = j;
    }
  }
  for (auto& p : pieces)
    if (!p.newline) p.width = Measure(f, px, p.text);
  struct Line {
    std::vector<const Piece*> pieces;
    float width = 0;
  };
  std::vector<Line> lines(1);
  for (auto& p : pieces) {
    if (p.newline) {
      lines.emplace_back();
      continue;
    }
    if (txt.wrap && !lines.back().pieces.empty() && lines.back().width + p.width > b.dst.w + 0.5f) lines.emplace_back();
    lines.back().pieces.push_back(&p);
    lines.back().width += p.width;
  }
  float lineH = (f != nullptr ? static_cast<float>(TTF_FontLineSkip(f)) : px * 1.2f) * txt.lineSpacing;
  float total = lineH * static_cast<float>(lines.size());
  int col = static_cast<int>(txt.alignment) % 3, row = static_cast<int>(txt.alignment) / 3;
  float y = row == 0 ? b.dst.y : (row == 1 ? b.dst.y + (b.dst.h - total) / 2 : b.dst.y + b.dst.h - total);
  for (auto& line : lines) {
    float x = col == 0 ? b.dst.x : (col == 1 ? b.dst.x + (b.dst.w - line.width) / 2 : b.dst.x + b.dst.w - line.width);
    for (const Piece* p : line.pieces) {
      Color c = p->color;
      if (f == nullptr) {
        // No font: one outlined box per character keeps the layout readable.
        Flush();
        SDL_SetRenderDrawColor(R().target, U8(c.r), U8(c.g), U8(c.b), U8(c.a * groupAlpha));
        float cx = x;
        for (unsigned char ch : p->text) {
          if ((ch & 0xC0) == 0x80) continue;
          if (ch != ' ') {
            SDL_FRect box{cx + px * 0.05f, y + px * 0.25f, px * 0.5f, px * 0.7f};
            SDL_RenderDrawRectF(R().target, &box);
          }
          cx += px * 0.6f;
        }
      } else if (const Tex* t = RunTexture(f, px, p->text)) {
        SDL_FRect d{std::round(x), std::round(y), static_cast<float>(t->w), static_cast<float>(t->h)};
        Quad(*t, Whole(*t), d, 0, false, false, Rgba(c, groupAlpha));
      }
      x += p->width;
    }
    y += lineH;
  }
}

void DrawCanvases() {
  for (auto& batch : UI::CollectCanvases()) {
    const Canvas* canvas = batch.canvas;
    // Siblings share their parents' masks: one look per parent and canvas.
    std::unordered_map<const Transform*, std::pair<bool, Rect>> clips;
    float k = 1.0f;
    if (canvas->renderMode == RenderMode::WorldSpace) {
      const Camera* cam = canvas->worldCamera ? canvas->worldCamera.Get() : Camera::main();
      if (cam == nullptr) continue;
      k = cam->PixelsPerUnit();
    }
    for (Graphic* g : batch.graphics) {
      float a = g->EffectiveAlpha();
      if (a <= 0) continue;
      auto [slot, fresh] = clips.try_emplace(g->transform().parent());
      if (fresh) slot->second.first = UI::ClipRect(g, slot->second.second);
      const auto& [clipped, clip] = slot->second;
      if (clipped) {
        if (clip.width <= 0 || clip.height <= 0) continue;
        SDL_Rect cr{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(SurfaceY(clip.y + clip.height))),
                    static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
        SetClip(&cr);
      } else {
        SetClip(nullptr);
      }
      float groupAlpha = g->color.a > 0 ? a / g->color.a : 0.0f;
      Color saved = g->color;
      // A selectable that refuses presses shows it on its target graphic.
      if (auto* sel = g->gameObject()->GetComponent<Selectable>();
          sel != nullptr && (!sel->targetGraphic || sel->targetGraphic.Get() == g) && !sel->IsInteractable()) {
        g->color = {saved.r * sel->disabledTint.r, saved.g * sel->disabledTint.g, saved.b * sel->disabledTint.b,
                    saved.a * sel->disabledTint.a};
      }
      if (auto* img = dynamic_cast<Image*>(g))
        DrawImage(*img, canvas, k, groupAlpha);
      else if (auto* sk = dynamic_cast<SkeletonGraphic*>(g))
        DrawSkeletonGraphic(*sk, canvas, k, groupAlpha);
      else if (auto* txt = dynamic_cast<Text*>(g))
        DrawText(*txt, canvas, k, groupAlpha);
      g->color = saved;
    }
  }
  SetClip(nullptr);
}

// The world, then the canvases, over the camera's background. bars: the target is a window whose
// shape may differ from the frame's; what lies outside the frame is black.
void DrawScene(bool bars) {
  auto& r = R();
  Camera* cam = Camera::main();
  Color bg = cam != nullptr ? cam->backgroundColor : Color::black();
  SDL_RenderSetClipRect(r.target, nullptr);
  r.clipped = false;
  SDL_SetRenderDrawBlendMode(r.target, SDL_BLENDMODE_NONE);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r.target, &w, &h);
  if (bars && (w != r.frame->w || h != r.frame->h)) {
    SDL_SetRenderDrawColor(r.target, 0, 0, 0, 255);
    SDL_RenderClear(r.target);
    SDL_SetRenderDrawColor(r.target, U8(bg.r), U8(bg.g), U8(bg.b), 255);
    SDL_RenderFillRect(r.target, nullptr);
  } else {
    SDL_SetRenderDrawColor(r.target, U8(bg.r), U8(bg.g), U8(bg.b), 255);
    SDL_RenderClear(r.target);
  }
  SDL_SetRenderDrawBlendMode(r.target, SDL_BLENDMODE_BLEND);
  DrawWorld(cam);
  if (r.glFlush != nullptr) {
    // The world's draws go to the GPU now, so that it works on them while the canvases are built
    // (a CPU rasteriser otherwise waits for the whole frame).
    Flush();
    SDL_RenderFlush(r.target);
    r.glFlush();
  }
  DrawCanvases();
  Flush();
  SDL_RenderFlush(r.target);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Renderer
// ---------------------------------------------------------------------------------------------

std::string Renderer::fontPath() {
  if (const char* env = std::getenv("GK_FONT"); env != nullptr && *env != '\0') return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool Renderer::Init(int width, int height, SDL_Renderer* window) {
  auto& r = R();
  if (r.target != nullptr) return true;
  Screen::width = width;
  Screen::height = height;
  r.frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (r.frame == nullptr) {
    LogError(std::string("Frame surface could not be made: ") + SDL_GetError());
    return false;
  }
  r.pageSize = 2048;
  if (window != nullptr) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window, &info);
    r.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0;
    if (info.max_texture_width > 0) r.pageSize = std::min(r.pageSize, info.max_texture_width);
    if (info.max_texture_height > 0) r.pageSize = std::min(r.pageSize, info.max_texture_height);
    r.canvas = SDL_CreateTexture(window, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (r.canvas == nullptr) {
      LogError(std::string("The window's renderer cannot draw into a texture: ") + SDL_GetError());
      SDL_FreeSurface(r.frame);
      r.frame = nullptr;
      return false;
    }
    // The window shows the frame letter-boxed: SDL scales and centres every draw call.
    SDL_RenderSetLogicalSize(window, width, height);
    r.target = window;
    r.windowed = true;
    if (!r.software && info.name != nullptr && std::string_view(info.name).rfind("opengl", 0) == 0)
      r.glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  } else {
    r.target = SDL_CreateSoftwareRenderer(r.frame);
    if (r.target == nullptr) {
      LogError(std::string("Software renderer could not start: ") + SDL_GetError());
      SDL_FreeSurface(r.frame);
      r.frame = nullptr;
      return false;
    }
    r.software = true;
    r.windowed = false;
  }
  r.frameStale = false;
  IMG_Init(IMG_INIT_PNG);
  return true;
}

void Renderer::ClearCaches() {
  auto& r = R();
  SystemAllocations system(r.windowed);
  r.batch = Batch{};  // its textures go now
  ReleaseAll(r.sprites);
  ReleaseAll(r.scaled);
  ReleaseAll(r.runs);
  r.widths.clear();
  DropPages(r.sheets);
  DropPages(r.text);
}

void Renderer::Shutdown() {
  auto& r = R();
  ClearCaches();
  for (auto& [px, f] : r.fonts) TTF_CloseFont(f);
  r.fonts.clear();
  if (r.ttfOk) TTF_Quit();
  r.ttfTried = r.ttfOk = false;
  if (r.canvas != nullptr) SDL_DestroyTexture(r.canvas);
  if (r.target != nullptr && !r.windowed) SDL_DestroyRenderer(r.target);
  if (r.frame != nullptr) SDL_FreeSurface(r.frame);
  r.canvas = nullptr;
  r.target = nullptr;
  r.frame = nullptr;
  r.windowed = false;
  r.software = true;
  r.glFlush = nullptr;
}

bool Renderer::ready() { return R().target != nullptr; }
bool Renderer::accelerated() { return R().target != nullptr && !R().software; }

SDL_Surface* Renderer::frame() {
  auto& r = R();
  if (r.windowed && r.frameStale && r.frame != nullptr) {
    SystemAllocations system;
    // The window's picture is gone once shown and may be scaled: the window's renderer draws the
    // scene again into a frame-sized texture, and that is read back.
    SDL_SetRenderTarget(r.target, r.canvas);
    DrawScene(false);
    if (SDL_RenderReadPixels(r.target, nullptr, SDL_PIXELFORMAT_ARGB8888, r.frame->pixels, r.frame->pitch) != 0)
      LogError(std::string("The frame could not be read back from the window: ") + SDL_GetError());
    SDL_SetRenderTarget(r.target, nullptr);
    r.frameStale = false;
  }
  return r.frame;
}

bool Renderer::textAvailable() { return Font(16) != nullptr; }

RenderStats Renderer::stats() {
  auto& r = R();
  RenderStats s = r.stats;
  s.atlasPages = static_cast<int>(r.sheets.pages.size() + r.text.pages.size());
  s.textures = s.atlasPages;
  auto own = [&s](const auto& cache) {
    for (auto& [k, t] : cache) s.textures += t.tex != nullptr && !t.shared ? 1 : 0;
  };
  own(r.sprites);
  own(r.scaled);
  own(r.runs);
  return s;
}

void Renderer::DrawFrame() {
  auto& r = R();
  if (r.target == nullptr) return;
  r.stats = RenderStats{};
  UI::UpdateLayout();
  SystemAllocations system(r.windowed);
  // A window draws straight into its own picture, letter-boxed at the window's size.
  DrawScene(r.windowed);
  r.frameStale = r.windowed;
}

void Renderer::Present() {
  auto& r = R();
  if (!r.windowed || r.target == nullptr) return;
  SystemAllocations system;
  Flush();
  SDL_RenderPresent(r.target);
}

Color32 Renderer::Pixel(int x, int y) {
  SDL_Surface* s = frame();
  if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
  Color32 c;
  SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace gk
