#include "platform/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"

namespace gk {

namespace {

struct Tex {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  SDL_Surface* pixels = nullptr;  // the source, kept for scaled copies (sprites only)
};

struct RenderState {
  SDL_Surface* frame = nullptr;
  SDL_Renderer* sw = nullptr;
  std::map<std::string, Tex> sprites;            // by path (+ "#grey", flips)
  std::unordered_map<std::string, Tex> scaled;   // sprites pre-scaled to the size they are drawn at
  std::unordered_map<std::string, Tex> runs;     // text pieces by size and text
  std::map<int, TTF_Font*> fonts;                // by pixel size
  bool ttfTried = false, ttfOk = false;
  int64_t frames = 0;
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

SDL_Surface* SpriteSurface(const Sprite& sprite) {
  if (!sprite.placeholder) {
    std::filesystem::path file = AssetsDir() / "sprites" / (sprite.path + ".png");
    if (SDL_Surface* img = IMG_Load(file.string().c_str())) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(img);
      if (argb != nullptr) return argb;
    }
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

// Textures per sprite, grey variant and flip: the software renderer copies an unrotated, unflipped
// texture several times faster than it draws a flipped one, so flips are baked in.
std::string SpriteKey(const Sprite& sprite, bool grey, bool flipX, bool flipY) {
  return sprite.path + (sprite.placeholder ? "#gen" : "") + (grey ? "#grey" : "") + (flipX ? "#fx" : "") +
         (flipY ? "#fy" : "") + "#" + std::to_string(sprite.width) + "x" + std::to_string(sprite.height);
}

const Tex* SpriteTexture(const Sprite& sprite, bool grey, bool flipX = false, bool flipY = false) {
  auto& r = R();
  std::string key = SpriteKey(sprite, grey, flipX, flipY);
  if (auto it = r.sprites.find(key); it != r.sprites.end()) return it->second.tex ? &it->second : nullptr;
  Tex t;
  if (SDL_Surface* s = SpriteSurface(sprite)) {
    if (grey) MakeGrey(s);
    if (flipX || flipY) Mirror(s, flipX, flipY);
    t.tex = SDL_CreateTextureFromSurface(r.sw, s);
    t.w = s->w;
    t.h = s->h;
    t.pixels = s;
    if (t.tex != nullptr) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
  }
  if (t.tex == nullptr) LogError("Sprite could not be drawn: " + sprite.path);
  auto& slot = r.sprites[key];
  slot = t;
  return slot.tex ? &slot : nullptr;
}

void Tint(SDL_Texture* t, Color c, float alpha) {
  SDL_SetTextureColorMod(t, U8(c.r), U8(c.g), U8(c.b));
  SDL_SetTextureAlphaMod(t, U8(c.a * alpha));
}

float SurfaceY(float screenY) { return static_cast<float>(Screen::height) - screenY; }

const Tex* Scaled(const Tex& base, const std::string& key, int w, int h) {
  auto& r = R();
  std::string k = key + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = r.scaled.find(k); it != r.scaled.end()) return it->second.tex ? &it->second : nullptr;
  if (r.scaled.size() >= 1024) {
    // Sizes that keep changing (a scale tween) would fill memory: start over.
    for (auto& [name, t] : r.scaled) SDL_DestroyTexture(t.tex);
    r.scaled.clear();
  }
  Tex t;
  if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (SDL_SoftStretchLinear(base.pixels, nullptr, s, nullptr) == 0) {
      t.tex = SDL_CreateTextureFromSurface(r.sw, s);
      t.w = w;
      t.h = h;
      if (t.tex != nullptr) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(s);
  }
  auto& slot = r.scaled[k];
  slot = t;
  return slot.tex ? &slot : nullptr;
}

// Draws a sprite into dst (surface pixels), rotated by angle (SDL degrees, clockwise).
void Blit(const Sprite& sprite, bool grey, bool flipX, bool flipY, const SDL_FRect& dst, float angle, Color tint, float alpha) {
  float turn = std::fmod(angle, 360.0f);
  if (std::fabs(turn) < 0.01f || std::fabs(std::fabs(turn) - 360.0f) < 0.01f) {
    const Tex* t = SpriteTexture(sprite, grey, flipX, flipY);
    if (t == nullptr) return;
    // A 1:1 copy takes the blitter's fast path; a scaled one goes pixel by pixel through the
    // generic one. Sprites mostly keep their drawn size, so keep a copy at that size.
    SDL_Rect at{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
    if ((at.w != t->w || at.h != t->h) && t->pixels != nullptr && at.w > 0 && at.h > 0 && at.w <= 4096 && at.h <= 4096)
      if (const Tex* s = Scaled(*t, SpriteKey(sprite, grey, flipX, flipY), at.w, at.h)) t = s;
    Tint(t->tex, tint, alpha);
    if (t->w == at.w && t->h == at.h)
      SDL_RenderCopy(R().sw, t->tex, nullptr, &at);
    else
      SDL_RenderCopyF(R().sw, t->tex, nullptr, &dst);
    return;
  }
  const Tex* t = SpriteTexture(sprite, grey);
  if (t == nullptr) return;
  Tint(t->tex, tint, alpha);
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(R().sw, t->tex, nullptr, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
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
    // A skeleton on the object poses its sprite; the Transform is left alone.
    if (auto* sk = sr->GetComponent<SkeletonAnimation>(); sk != nullptr && sk->isActiveAndEnabled()) {
      PoseMotion m = anim::MotionOf(sk->Pose());
      ApplyMotion(dst, angle, m, fx);
      tint.a *= m.alpha;
      if (dst.w < 0.5f || dst.h < 0.5f || tint.a <= 0) continue;
    }
    float reach = std::max(size.x, size.y);  // rotation may swing a corner out
    if (dst.x > W + reach || dst.y > H + reach || dst.x + dst.w < -reach || dst.y + dst.h < -reach) continue;
    Blit(*sr->sprite, sr->material != nullptr && sr->material->grayscale, fx, fy, dst, angle, tint, 1.0f);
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
  if (t != nullptr) {
    SDL_SetTextureColorMod(t->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(t->tex, 255);
  } else {
    SDL_SetRenderDrawBlendMode(R().sw, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(R().sw, t != nullptr ? t->tex : nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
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
    if (t == nullptr) {
      SDL_SetRenderDrawBlendMode(R().sw, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(R().sw, U8(c.r), U8(c.g), U8(c.b), U8(c.a * alpha));
      SDL_RenderFillRectF(R().sw, &d);
      return;
    }
    Tint(t->tex, c, alpha);
    SDL_RenderCopyF(R().sw, t->tex, &src, &d);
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
    SDL_SetRenderDrawBlendMode(R().sw, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(R().sw, U8(c.r), U8(c.g), U8(c.b), U8(c.a * alpha));
    SDL_RenderFillRectF(R().sw, &b.dst);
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
  bool fx = pose.flipX != b.flipX, fy = (g.skeleton().scaleY < 0) != b.flipY;
  PoseMotion m = anim::MotionOf(pose);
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

float Measure(TTF_Font* f, int px, const std::string& s) {
  if (f == nullptr) return static_cast<float>(CodePointCount(s)) * px * 0.6f;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return static_cast<float>(w);
}

const Tex* RunTexture(TTF_Font* f, int px, const std::string& s) {
  auto& r = R();
  if (r.runs.size() > 2000) {
    for (auto& [k, t] : r.runs) SDL_DestroyTexture(t.tex);
    r.runs.clear();
  }
  std::string key = std::to_string(px) + '\x1f' + s;
  if (auto it = r.runs.find(key); it != r.runs.end()) return it->second.tex ? &it->second : nullptr;
  Tex t;
  if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
    t.tex = SDL_CreateTextureFromSurface(r.sw, surf);
    t.w = surf->w;
    t.h = surf->h;
    SDL_FreeSurface(surf);
    if (t.tex != nullptr) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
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
        SDL_SetRenderDrawBlendMode(R().sw, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(R().sw, U8(c.r), U8(c.g), U8(c.b), U8(c.a * groupAlpha));
        float cx = x;
        for (unsigned char ch : p->text) {
          if ((ch & 0xC0) == 0x80) continue;
          if (ch != ' ') {
            SDL_FRect box{cx + px * 0.05f, y + px * 0.25f, px * 0.5f, px * 0.7f};
            SDL_RenderDrawRectF(R().sw, &box);
          }
          cx += px * 0.6f;
        }
      } else if (const Tex* t = RunTexture(f, px, p->text)) {
        Tint(t->tex, c, groupAlpha);
        SDL_FRect d{std::round(x), std::round(y), static_cast<float>(t->w), static_cast<float>(t->h)};
        SDL_RenderCopyF(R().sw, t->tex, nullptr, &d);
      }
      x += p->width;
    }
    y += lineH;
  }
}

void DrawCanvases() {
  for (auto& batch : UI::CollectCanvases()) {
    const Canvas* canvas = batch.canvas;
    float k = 1.0f;
    if (canvas->renderMode == RenderMode::WorldSpace) {
      const Camera* cam = canvas->worldCamera ? canvas->worldCamera.Get() : Camera::main();
      if (cam == nullptr) continue;
      k = cam->PixelsPerUnit();
    }
    for (Graphic* g : batch.graphics) {
      float a = g->EffectiveAlpha();
      if (a <= 0) continue;
      Rect clip;
      bool clipped = UI::ClipRect(g, clip);
      if (clipped) {
        if (clip.width <= 0 || clip.height <= 0) continue;
        SDL_Rect cr{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(SurfaceY(clip.y + clip.height))),
                    static_cast<int>(std::ceil(clip.width)), static_cast<int>(std::ceil(clip.height))};
        SDL_RenderSetClipRect(R().sw, &cr);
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
      if (clipped) SDL_RenderSetClipRect(R().sw, nullptr);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Renderer
// ---------------------------------------------------------------------------------------------

std::string Renderer::fontPath() {
  if (const char* env = std::getenv("GK_FONT"); env != nullptr && *env != '\0') return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool Renderer::Init(int width, int height) {
  auto& r = R();
  if (r.frame != nullptr) return true;
  Screen::width = width;
  Screen::height = height;
  r.frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (r.frame == nullptr) {
    LogError(std::string("Frame surface could not be made: ") + SDL_GetError());
    return false;
  }
  r.sw = SDL_CreateSoftwareRenderer(r.frame);
  if (r.sw == nullptr) {
    LogError(std::string("Software renderer could not start: ") + SDL_GetError());
    SDL_FreeSurface(r.frame);
    r.frame = nullptr;
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  return true;
}

void Renderer::ClearCaches() {
  auto& r = R();
  for (auto& [k, t] : r.sprites) {
    SDL_DestroyTexture(t.tex);
    SDL_FreeSurface(t.pixels);
  }
  for (auto& [k, t] : r.scaled) SDL_DestroyTexture(t.tex);
  for (auto& [k, t] : r.runs) SDL_DestroyTexture(t.tex);
  r.sprites.clear();
  r.scaled.clear();
  r.runs.clear();
}

void Renderer::Shutdown() {
  auto& r = R();
  ClearCaches();
  for (auto& [px, f] : r.fonts) TTF_CloseFont(f);
  r.fonts.clear();
  if (r.ttfOk) TTF_Quit();
  r.ttfTried = r.ttfOk = false;
  if (r.sw != nullptr) SDL_DestroyRenderer(r.sw);
  if (r.frame != nullptr) SDL_FreeSurface(r.frame);
  r.sw = nullptr;
  r.frame = nullptr;
}

bool Renderer::ready() { return R().sw != nullptr; }
int64_t Renderer::framesDrawn() { return R().frames; }
SDL_Surface* Renderer::frame() { return R().frame; }

bool Renderer::textAvailable() { return Font(16) != nullptr; }

void Renderer::DrawFrame() {
  auto& r = R();
  if (r.sw == nullptr) return;
  UI::UpdateLayout();
  Camera* cam = Camera::main();
  Color bg = cam != nullptr ? cam->backgroundColor : Color::black();
  SDL_SetRenderDrawBlendMode(r.sw, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r.sw, U8(bg.r), U8(bg.g), U8(bg.b), 255);
  SDL_RenderClear(r.sw);
  DrawWorld(cam);
  DrawCanvases();
  SDL_RenderFlush(r.sw);
  ++r.frames;
}

Color32 Renderer::Pixel(int x, int y) {
  SDL_Surface* s = R().frame;
  if (s == nullptr || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
  Color32 c;
  SDL_GetRGBA(row[x], s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace gk
