#pragma once
// Drawable widgets: Image and Text (both Graphic: colour, raycast target, material).
//
//   img->sprite = Resources::LoadSprite("IconSoldier/Soldier1"); img->SetNativeSize();
//   img->type = ImageType::Filled; img->fillMethod = FillMethod::Horizontal; img->fillAmount = 0.4f;
//   img->material = Material::Grey();       draws the sprite in grey (nullptr: normal)
//   txt->text = "<color=#FF0000>5</color>/10"; txt->fontSize = 32; txt->alignment = TextAnchor::MiddleCenter;
// The drawing layer draws Image and Text, and the UI skeleton (SkeletonGraphic, anim/Skeleton.h)
// like an Image of its skeleton's sprite.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

namespace gk {

class RectTransform;

struct Material {
  std::string name;
  bool grayscale = false;
  static std::shared_ptr<Material> Grey();     // the shared grey material
  static std::shared_ptr<Material> Default();  // the shared normal material
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;  // nullptr = default
  RectTransform* rectTransform();      // added when missing
  void Awake() override;
  float EffectiveAlpha() const;        // colour alpha times the canvas groups above
  bool IsGrey() const { return material != nullptr && material->grayscale; }
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin per method:
//   Horizontal: Left 0, Right 1.  Vertical: Bottom 0, Top 1.
//   Radial90 (pivot at a corner): BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3.
//   Radial180 (pivot at an edge's middle): Bottom 0, Left 1, Top 2, Right 3.
//   Radial360 (pivot at the centre, starting towards the side named): Bottom 0, Right 1, Top 2, Left 3.
// Radial90/180 sweep from one edge at the pivot to the other: clockwise from the edge that turns
// clockwise into the rect (BottomLeft: from straight up towards the right), else the other way.
// Angles are taken in the rect's unit square, so a Radial90 at 0.5 cuts along the diagonal.
// Sliced and Tiled draw as Simple: sprites have no borders to slice or tile by.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;  // nullptr: a plain rectangle of the colour (Filled: its filled part)
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;         // 0..1, clamped when drawn
  bool preserveAspect = false;

  void SetSprite(std::string_view path);  // through Resources::LoadSprite
  void SetNativeSize();                   // size = the sprite's pixel size
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };

struct TextRun {
  std::string text;  // UTF-8
  Color color;
};
// Splits <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> spans (nestable) into runs; other tags
// (<b>, <i>, <size=..>) are dropped; a broken tag is kept as plain text.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
std::string StripRichText(std::string_view text);  // the text without any tags

class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 28;  // pixels
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  bool wrap = true;   // wrap at the rect width; false overflows
  float lineSpacing = 1.0f;
  // Best fit: drawn at the largest size in [resizeTextMinSize, resizeTextMaxSize] at which every
  // line fits the rect (fontSize is then unused); at the smallest size when nothing fits.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  void SetText(std::string s) { text = std::move(s); }
};

// Text layout, shared by the drawing layer and the tests: `width(px, s)` is the drawn width of s at
// px pixels, `lineHeight(px)` the height of one line (before lineSpacing).
struct TextMetrics {
  std::function<float(int px, const std::string& s)> width;
  std::function<float(int px)> lineHeight;
};
// Lines of the text's plain form at `px` in a rect `boxWidth` wide (wrapped at spaces when `wrap`).
std::vector<std::string> LayoutTextLines(const Text& t, int px, float boxWidth, const TextMetrics& m);
// The size a Text is drawn at in a box of boxWidth x boxHeight (in the same units as px): fontSize,
// or the best fit when asked for.
int FitFontSize(const Text& t, float boxWidth, float boxHeight, const TextMetrics& m);

}  // namespace gk
