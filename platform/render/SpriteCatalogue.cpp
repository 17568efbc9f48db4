/*
 * Turns a sprite path into a Sprite with a size, using a table of path prefixes that give shape,
 * colour and box. Install loads the table and the art package, then registers Provide as the
 * source of sprites. Provide tries a PNG first, then the package's picture, then a placeholder
 * sized by Resolve. LoadFromText keeps the entries sorted by prefix length, and Match, on which
 * Resolve, Label and Provide rely, needs that order. The table and the set of paths already warned
 * about are shared by the whole process and have no lock.
 */
#include "platform/render/SpriteCatalogue.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "platform/core/Csv.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/PackageArt.h"
#include "platform/render/Renderer.h"

namespace gk {

namespace {

// A path in warned has had its warning, so repeated requests for it don't fill the log; a new load
// empties the set.
struct CatalogueState {
  std::vector<CatalogueEntry> entries;
  std::set<std::string, std::less<>> warned;
};
CatalogueState& C() {
  static CatalogueState s;
  return s;
}

// Takes #RRGGBB or #RRGGBBAA and writes out only when the whole text is good. "#FF800040" gives
// the bytes 255, 128, 0, 64 and so 1, 0.502, 0, 0.251; with six digits the fourth byte stays 255,
// which is opaque.
bool ParseHexColor(std::string_view v, Color& out) {
  if (v.empty() || v.front() != '#' || (v.size() != 7 && v.size() != 9)) return false;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (v.size() - 1) / 2; ++i) {
    unsigned value = 0;
    for (char c : v.substr(1 + 2 * i, 2)) {
      value <<= 4;
      if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    bytes[i] = static_cast<int>(value);
  }
  out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  return true;
}

// Names match exactly, capitals included, and out keeps its value when none does.
bool ParseShape(std::string_view v, PlaceholderShape& out) {
  static const std::pair<const char*, PlaceholderShape> shapes[] = {
      {"rect", PlaceholderShape::Rect},       {"rounded", PlaceholderShape::Rounded}, {"circle", PlaceholderShape::Circle},
      {"diamond", PlaceholderShape::Diamond}, {"frame", PlaceholderShape::Frame}};
  for (auto& [n, s] : shapes)
    if (v == n) {
      out = s;
      return true;
    }
  return false;
}

// A placeholder's side in pixels.
bool ParseSize(std::string_view v, int& out) { return ParseCsvInt(v, out) && out > 0 && out <= 4096; }

// Provide builds a file name from the path, so it must stay relative: joining an absolute path
// would replace the assets directory. Only a whole ".." segment is refused, so "a..b/c" passes.
bool SafePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::string p(path);
  std::stringstream ss(p);
  std::string part;
  while (std::getline(ss, part, '/'))
    if (part == "..") return false;
  return true;
}

}  // namespace

// A bad row is logged and skipped by itself, so one typing error does not cost the rest of the
// table.
void SpriteCatalogue::LoadFromText(std::string_view csv) {
  auto& s = C();
  Renderer::ClearCaches();  // generated art drawn from the old entries is stale
  s.entries.clear();
  s.warned.clear();
  for (CsvCursor in(csv, "Sprite catalogue", {.comments = true, .trim = true}); in.Next();) {
    std::vector<std::string_view> cells = in.Cells();
    if (cells.size() > 1 && cells.back().empty()) cells.pop_back();  // a final comma adds no cell here
    if (!cells.empty() && cells[0] == "prefix") continue;            // a header, of any of the files
    CatalogueEntry e;
    bool labelOk = cells.size() == 5 || (cells.size() == 6 && (cells[5] == "label" || cells[5] == "nolabel"));
    // The count test has to come first: the tests after it read cells 0 to 4, which a short row
    // does not have.
    if (!labelOk || cells[0].empty() || !ParseShape(cells[1], e.shape) || !ParseHexColor(cells[2], e.color) ||
        !ParseSize(cells[3], e.width) || !ParseSize(cells[4], e.height)) {
      LogError("Sprite catalogue line " + std::to_string(in.Line()) + " skipped: " + std::string(TrimCsvCell(in.Raw())));
      continue;
    }
    e.prefix = std::string(cells[0]);
    e.labelled = cells.size() < 6 || cells[5] == "label";
    s.entries.push_back(std::move(e));
  }
  // Longest prefix first, so Match takes the first hit.
  std::stable_sort(s.entries.begin(), s.entries.end(),
                   [](const CatalogueEntry& a, const CatalogueEntry& b) { return a.prefix.size() > b.prefix.size(); });
}

bool SpriteCatalogue::Load() {
  auto texts = Resources::LoadTextsWithStem("sprites", "catalogue");
  if (texts.empty()) {
    LogError("Sprite catalogue missing: every sprite without an image is drawn as a grey placeholder");
    // Loading an empty text still clears the old entries, the warnings and the cached art.
    LoadFromText("");
    return false;
  }
  std::string all;
  // The added newline keeps the last row of one text from running into the first row of the next.
  for (const auto& t : texts) all += t.text + "\n";
  LoadFromText(all);
  return true;
}

// With "Icon" and "IconSoldier/" both in the table, "IconSoldier/a" meets the longer one first.
// The pointer leads into the entry list, so it must not be kept across a load.
const CatalogueEntry* SpriteCatalogue::Match(std::string_view path) {
  for (auto& e : C().entries)
    if (path.substr(0, e.prefix.size()) == e.prefix) return &e;
  return nullptr;
}

// Returns a copy, which stays good after a reload. An unmatched path gets the defaults of
// CatalogueEntry.
CatalogueEntry SpriteCatalogue::Resolve(std::string_view path) {
  if (const CatalogueEntry* e = Match(path)) return *e;
  if (C().warned.insert(std::string(path)).second)
    LogWarning("Sprite \"" + std::string(path) + "\" has no image and no catalogue entry: drawn as a grey placeholder");
  return CatalogueEntry{};
}

// "Enemies/Monster_Slime" becomes "Slime". A leading word goes only when at least two bytes
// remain, so "Icon7" stays whole while "IconAB" becomes "AB".
std::string SpriteCatalogue::Label(std::string_view path) {
  // Widget chrome and backgrounds carry text of their own; their art says nothing.
  if (const CatalogueEntry* e = Match(path); e != nullptr && !e->labelled) return {};
  size_t slash = path.find_last_of('/');
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A path that ends in a slash has an empty last segment, so the whole path serves as the label.
  if (last.empty()) last = path;
  // Drop common leading words so the label says what differs.
  for (std::string_view lead : {"Monster_", "Icon", "Image", "Bonus"})
    if (last.size() > lead.size() + 1 && last.substr(0, lead.size()) == lead) {
      last.remove_prefix(lead.size());
      break;
    }
  // At most 14 characters, cut between UTF-8 sequences.
  size_t end = 0, chars = 0;
  while (end < last.size() && chars < 14) {
    ++end;
    while (end < last.size() && (static_cast<unsigned char>(last[end]) & 0xC0) == 0x80) ++end;
    ++chars;
  }
  return std::string(last.substr(0, end));
}

// The result is not null: whatever fails on the way ends in a placeholder. Images are opened here
// just to read their size and are freed at once.
std::shared_ptr<Sprite> SpriteCatalogue::Provide(std::string_view path) {
  auto sprite = std::make_shared<Sprite>();
  sprite->path = std::string(path);
  if (SafePath(path)) {
    std::filesystem::path file = AssetsDir() / "sprites" / (std::string(path) + ".png");
    // With an error code the file test reports a failure as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      if (SDL_Surface* img = IMG_Load(file.string().c_str())) {
        sprite->width = img->w;
        sprite->height = img->h;
        SDL_FreeSurface(img);
        return sprite;
      }
      LogError("Sprite image unreadable, drawn as a placeholder: " + file.string() + " (" + IMG_GetError() + ")");
    }
    // The art package's picture, drawn in the catalogue's box so that every size the game reads
    // stays the same with or without the package.
    if (std::string art = PackageArt::FileFor(path); !art.empty()) {
      if (const CatalogueEntry* e = Match(path)) {
        sprite->width = e->width;
        sprite->height = e->height;
      } else if (SDL_Surface* img = IMG_Load(art.c_str())) {
        sprite->width = img->w;
        sprite->height = img->h;
        SDL_FreeSurface(img);
      }
      // A picture that gave no usable size falls through to the placeholder below.
      if (sprite->width > 0 && sprite->height > 0) return sprite;
    }
  } else {
    LogError("Sprite path refused, drawn as a placeholder: " + std::string(path));
  }
  CatalogueEntry e = Resolve(path);
  sprite->width = e.width;
  sprite->height = e.height;
  sprite->placeholder = true;
  return sprite;
}

// Both tables are loaded before the provider is registered, so the first sprite asked for already
// finds them. A missing catalogue does not stop the registration.
void SpriteCatalogue::Install() {
  Load();
  PackageArt::Load();
  Resources::SetSpriteProvider(&SpriteCatalogue::Provide);
}

}  // namespace gk
