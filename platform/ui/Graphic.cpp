/*
 * Supplies what widgets share for drawing: common materials, the alpha left after enclosing
 * groups, and text handling. ParseRichText splits markup into coloured runs, and StripRichText
 * joins them into plain text. LayoutTextLines breaks that plain text into lines using widths from
 * the caller's TextMetrics, and FitFontSize repeats the layout at falling sizes until the box
 * holds it.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gk {

// Every call returns the same instance, so a change made through one pointer shows for all
// holders.
std::shared_ptr<Material> Material::Grey() {
  static auto m = std::make_shared<Material>(Material{"UI/Grey", true});
  return m;
}

std::shared_ptr<Material> Material::Default() {
  static auto m = std::make_shared<Material>(Material{"UI/Default", false});
  return m;
}

RectTransform* Graphic::rectTransform() { return EnsureRect(gameObject()); }

void Graphic::Awake() { EnsureRect(gameObject()); }

// Walks from the widget's own object to the root, multiplying in each enabled group: colour alpha
// 0.8 under two groups of 0.5 gives 0.2.
float Graphic::EffectiveAlpha() const {
  float a = color.a;
  for (const Transform* t = &transform(); t != nullptr; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) a *= g->alpha;
  return a;
}

void Image::SetSprite(std::string_view path) { sprite = Resources::LoadSprite(path); }

void Image::SetNativeSize() {
  // Without a sprite the current size is kept.
  if (sprite == nullptr) return;
  RectTransform* rt = rectTransform();
  rt->SetSizeDelta({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Rich text
// ---------------------------------------------------------------------------------------------

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a name, or # with 6 or 8 hex digits, optionally quoted. On failure `out` is left
// untouched.
bool ParseColor(std::string_view v, Color& out) {
  // The quotes must match, and the length test stops a lone quote from serving as both ends.
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    // Alpha starts opaque for the 6-digit form. "#FF8000" becomes 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size() / 2; ++i) {
      int hi = Hex(v[2 * i]), lo = Hex(v[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      bytes[i] = hi * 16 + lo;
    }
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    return true;
  }
  struct Named {
    const char* name;
    Color c;
  };
  static const Named names[] = {{"red", {1, 0, 0, 1}},      {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
                                {"white", {1, 1, 1, 1}},    {"black", {0, 0, 0, 1}},    {"yellow", {1, 1, 0, 1}},
                                {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}}};
  for (auto& n : names)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

// Only s is lowered, so `name` must be given in lower case.
bool StartsWithTag(std::string_view s, std::string_view name) {
  if (s.size() < name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != name[i]) return false;
  return true;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  // The base colour stays at the bottom and is not popped, so stack.back() is valid throughout.
  std::vector<Color> stack{base};
  auto put = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Neighbouring pieces of equal colour merge, so a skipped style tag does not split a run.
    if (!runs.empty() && runs.back().color == stack.back())
      runs.back().text.append(piece);
    else
      runs.push_back({std::string(piece), stack.back()});
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      put(text.substr(i));
      break;
    }
    put(text.substr(i, lt - i));
    size_t gt = text.find('>', lt);
    if (gt == std::string_view::npos) {
      put(text.substr(lt));
      break;
    }
    std::string_view tag = text.substr(lt + 1, gt - lt - 1);
    bool known = true;
    if (StartsWithTag(tag, "color=")) {
      Color c;
      if (ParseColor(tag.substr(6), c)) {
        // Keeps tagged text fading with the rest: tag alpha 0.5 on base alpha 0.5 gives 0.25.
        c.a *= base.a;
        stack.push_back(c);
      } else {
        known = false;
      }
    } else if (StartsWithTag(tag, "/color") && tag.size() == 6) {
      // A closing tag with nothing open is swallowed without effect.
      if (stack.size() > 1) stack.pop_back();
    } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
               (StartsWithTag(tag, "size=") && tag.size() > 5)) {
      // Styles other than colour are drawn plainly.
    } else {
      known = false;
    }
    if (!known) {
      // Only the '<' is taken as text and scanning resumes right after it, so a real tag further
      // on is still found: in "a < b <i>c</i>" the first '<' is printed and both i tags are still
      // recognised.
      put(text.substr(lt, 1));
      i = lt + 1;
      continue;
    }
    i = gt + 1;
  }
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (auto& r : ParseRichText(text, Color::white())) out += r.text;
  return out;
}


// Greedy wrapping. The result has at least one line, even for empty text, and a trailing newline
// adds an empty one.
std::vector<std::string> LayoutTextLines(const Text& t, int px, float boxWidth, const TextMetrics& m) {
  const std::string plain = t.supportRichText ? StripRichText(t.text) : t.text;
  std::vector<std::string> lines(1);
  float used = 0;
  size_t i = 0;
  while (i < plain.size()) {
    if (plain[i] == '\n') {
      lines.emplace_back();
      used = 0;
      ++i;
      continue;
    }
    size_t j = i;
    while (j < plain.size() && plain[j] != ' ' && plain[j] != '\n') ++j;
    while (j < plain.size() && plain[j] == ' ') ++j;
    // A word carries the spaces that follow it, so they count in its width and no character is
    // lost between lines.
    std::string word = plain.substr(i, j - i);
    float w = m.width(px, word);
    // A word too wide for the box stays whole on a line of its own, since an empty line is not
    // wrapped. The half unit absorbs rounding: used 60 plus 40.4 still fits a width of 100.
    if (t.wrap && !lines.back().empty() && used + w > boxWidth + 0.5f) {
      lines.emplace_back();
      used = 0;
    }
    lines.back() += word;
    used += w;
    i = j;
  }
  return lines;
}

// Tries sizes from the largest down and lays the text out afresh for each, as the line breaks
// change with the size.
int FitFontSize(const Text& t, float boxWidth, float boxHeight, const TextMetrics& m) {
  if (!t.resizeTextForBestFit) return t.fontSize;
  // Copes with swapped limits: min 40 and max 20 give lo = hi = 20. Sizes below 1 are raised to 1.
  const int lo = std::max(1, std::min(t.resizeTextMinSize, t.resizeTextMaxSize));
  const int hi = std::max(lo, t.resizeTextMaxSize);
  for (int px = hi; px > lo; --px) {
    std::vector<std::string> lines = LayoutTextLines(t, px, boxWidth, m);
    bool fits = m.lineHeight(px) * t.lineSpacing * static_cast<float>(lines.size()) <= boxHeight + 0.5f;
    for (const std::string& line : lines) {
      // Trailing spaces hang past the edge as they do when drawn.
      std::string_view visible(line);
      while (!visible.empty() && visible.back() == ' ') visible.remove_suffix(1);
      // Wrapping alone does not ensure the width, because long words and unwrapped text can still
      // run over.
      fits = fits && m.width(px, std::string(visible)) <= boxWidth + 0.5f;
    }
    if (fits) return px;
  }
  // The smallest size is returned unmeasured, so text may still overflow at it.
  return lo;
}

}  // namespace gk
