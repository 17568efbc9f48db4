/*
 * Maps sprite paths to picture files of an optional art folder, chooses animation frames and
 * recolours team pixels. LoadFromText parses both tables, sorts the rows by prefix length and
 * empties every cache, so it has to run before lookups find anything. A lookup then goes from path
 * to row to file, and an empty string or null pointer means that the caller keeps what it would
 * draw otherwise. All lookups share one static state whose caches fill on demand and hold until
 * the next load.
 */
#include "platform/render/PackageArt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Csv.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/services/Settings.h"

namespace gk {

namespace {

struct ArtState {
  std::vector<PictureRow> pictures;  // longest prefix first
  std::vector<FrameRow> frames;      // longest prefix first
  bool available = false;
  bool toldMissing = false;  // the missing folder was logged (once, when a picture was first wanted)
  std::filesystem::path folder;
  std::map<std::string, bool, std::less<>> exists;  // file -> there (asked once)
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> frameSprites;
  // The pointers lead into `frames`, so that vector must not be changed or sorted while this map
  // has entries. LoadFromText clears both together.
  std::map<std::string, const FrameRow*, std::less<>> framesOf;  // "<path>#<clip>" -> its row (nullptr: none)
  std::map<std::string, std::pair<int, int>, std::less<>> sizes;  // file -> its PNG's size ({0, 0}: unreadable)
};
ArtState& A() {
  static ArtState s;
  return s;
}

// The package's key range, from darkest to lightest around its reference colour F49AC1.
constexpr uint32_t kMagenta[] = {0xF49AC1, 0x3F0016, 0x55002A, 0x690039, 0x7B0045, 0x8C0051, 0x9E005D,
                                 0xB10069, 0xC30074, 0xD6007F, 0xEC008C, 0xEE3D96, 0xEF5BA1, 0xF172AC,
                                 0xF287B6, 0xF6ADCD, 0xF8C1D9, 0xFAD5E5, 0xFDE9F1};

// Colours are 0xRRGGBB. RangeOf fills them by position, so the order mid, max, min matters.
struct Range {
  uint32_t mid, max, min;
};
Range RangeOf(TeamSide side) {
  switch (side) {
    case TeamSide::Hero: return {0x2E419B, 0xFFFFFF, 0x0F0F0F};   // blue
    case TeamSide::Enemy: return {0xFF0000, 0xFFFFFF, 0x000000};  // red
    case TeamSide::Team1: return {0x00A4FF, 0xFFFFFF, 0x000A21};  // light blue
    case TeamSide::Team2: return {0xFF7E00, 0xFFFFFF, 0x0F0F0F};  // orange
    // Only None would land here, and Recolour returns before asking for it.
    default: return {0, 0, 0};
  }
}

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }
int Average(uint32_t rgb) { return (Channel(rgb, 16) + Channel(rgb, 8) + Channel(rgb, 0)) / 3; }

// A key colour's place in the target range: darker keys lean to its darkest colour, lighter ones
// to its lightest, the reference maps to the range's own colour.
uint32_t MapKey(uint32_t key, const Range& r) {
  // The reference averages (244 + 154 + 193) / 3 = 197. For Hero, key 3F0016 averages 28, so k =
  // 28/197 = 0.14 and red becomes 15 + 31 * 0.14 = 19. The lighter FDE9F1 averages 242, so k =
  // 45/58 = 0.78 and red becomes 46 + 209 * 0.78 = 208.
  const float ref = static_cast<float>(Average(kMagenta[0]));
  const float avg = static_cast<float>(Average(key));
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    float mid = static_cast<float>(Channel(r.mid, shift)), v;
    if (avg <= ref) {
      float k = avg / ref;
      v = static_cast<float>(Channel(r.min, shift)) + (mid - static_cast<float>(Channel(r.min, shift))) * k;
    } else {
      float k = (avg - ref) / (255.0f - ref);
      v = mid + (static_cast<float>(Channel(r.max, shift)) - mid) * k;
    }
    out |= static_cast<uint32_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)) << shift;
  }
  return out;
}

// A picture path stays inside the folder.
bool Inside(std::string_view rel) {
  // A leading slash is refused because joining an absolute path to the folder would replace the
  // folder. The ".." test is plain text, so a file name that merely contains two dots is refused
  // too.
  return !rel.empty() && rel.front() != '/' && rel.find("..") == std::string_view::npos &&
         rel.find('\\') == std::string_view::npos;
}

// "a-[1~3].png;b.png" -> a-1.png a-2.png a-3.png b.png; false on a broken range.
bool ExpandFrames(const std::string& list, std::vector<std::string>& out) {
  size_t at = 0;
  // The <= lets an empty last piece be seen: "a.png;" and an empty list both reach the empty test
  // below and fail. On failure `out` may already hold some names, so the caller has to drop the
  // whole row.
  while (at <= list.size()) {
    size_t semi = list.find(';', at);
    std::string one = list.substr(at, semi == std::string::npos ? std::string::npos : semi - at);
    size_t open = one.find('['), close = one.find(']');
    if (open == std::string::npos) {
      if (one.empty()) return false;
      out.push_back(one);
    } else {
      size_t tilde = one.find('~', open);
      if (close == std::string::npos || tilde == std::string::npos || tilde > close) return false;
      int a = std::atoi(one.substr(open + 1, tilde - open - 1).c_str());
      int b = std::atoi(one.substr(tilde + 1, close - tilde - 1).c_str());
      // At most 65 frames per range, and never counting down. Numbers are written back without
      // leading zeros, so [01~03] yields 1, 2, 3.
      if (a < 0 || b < a || b - a > 64) return false;
      for (int i = a; i <= b; ++i) out.push_back(one.substr(0, open) + std::to_string(i) + one.substr(close + 1));
    }
    if (semi == std::string::npos) break;
    at = semi + 1;
  }
  return !out.empty();
}

template <class Row>
void LongestFirst(std::vector<Row>& rows) {
  // The stable sort keeps table order among prefixes of equal length, so of two rows with the same
  // prefix the earlier one wins.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.prefix.size() > b.prefix.size(); });
}

template <class Fn>
void EachRow(std::string_view text, std::string_view table, Fn fn) {
  for (CsvCursor in(text, "Art " + std::string(table), {.comments = true, .trim = true}); in.Next();) {
    std::vector<std::string> cells(in.Cells().begin(), in.Cells().end());
    // Load joins several files into one text, so a header can turn up in the middle as well as at
    // the top.
    if (cells[0] == "prefix") continue;  // a header
    if (!fn(cells))
      LogError("Art " + std::string(table) + " line " + std::to_string(in.Line()) + " skipped: " + std::string(in.Raw()));
  }
}

// Both answers are remembered, which limits the warning to one per file; a file added or removed
// later goes unnoticed until the next load.
bool FileThere(const std::string& file) {
  auto& s = A();
  if (auto it = s.exists.find(file); it != s.exists.end()) return it->second;
  std::error_code ec;
  bool there = std::filesystem::is_regular_file(file, ec);
  if (!there && s.available) LogWarning("Art picture missing, drawn as a placeholder: " + file);
  s.exists.emplace(file, there);
  return there;
}

// A PNG's width and height from its header; {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::string& file) {
  // A failed read is stored as {0, 0} too, so a bad file is opened only once per load.
  auto& known = A().sizes;
  if (auto it = known.find(file); it != known.end()) return it->second;
  std::pair<int, int> size{0, 0};
  if (std::ifstream in(file, std::ios::binary); in) {
    // These 24 bytes are the 8-byte signature, a 4-byte chunk length, the "IHDR" tag at 12, and
    // the width at 16 and height at 20, both big-endian.
    unsigned char h[24] = {};
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.read(reinterpret_cast<char*>(h), sizeof h) && std::equal(std::begin(kSignature), std::end(kSignature), h) &&
        std::string_view(reinterpret_cast<const char*>(h + 12), 4) == "IHDR") {
      auto be = [&](int at) { return static_cast<int>(h[at] << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3]); };
      if (be(16) > 0 && be(20) > 0) size = {be(16), be(20)};
    }
  }
  known.emplace(file, size);
  return size;
}

}  // namespace

// A 72 x 72 picture in a 100 x 140 box at scale 80 may use 80 x 112. Unit takes the smaller ratio,
// 80/72, and gives 80 x 80; Fill gives 80 x 112. Tile and Cut ignore the scale and return the box.
// Any side that is not positive gives {0, 0}.
std::pair<int, int> PackageArt::FittedSize(const PictureRow& row, int picW, int picH, int boxW, int boxH) {
  if (picW <= 0 || picH <= 0 || boxW <= 0 || boxH <= 0) return {0, 0};
  const float k = static_cast<float>(row.scale) / 100.0f;
  // Rounding never goes below one pixel, so a very thin picture keeps a visible side.
  auto px = [](float v) { return std::max(1, static_cast<int>(std::lround(v))); };
  switch (row.fit) {
    case PictureFit::Unit:
    // East expects the size of the picture after its turn: the caller swaps width and height
    // first, as DrawnHeight does.
    case PictureFit::East: {
      const float s = std::min(boxW * k / static_cast<float>(picW), boxH * k / static_cast<float>(picH));
      return {px(picW * s), px(picH * s)};
    }
    case PictureFit::Fill: return {px(boxW * k), px(boxH * k)};
    default: return {boxW, boxH};
  }
}

int PackageArt::DrawnHeight(const Sprite& sprite) {
  const std::string file = FileOf(sprite);
  // Matching works for frame sprites as well, because their path starts with the unit's own path.
  const PictureRow* row = file.empty() ? nullptr : Match(sprite.path);
  if (row == nullptr) return 0;
  auto [w, h] = PngSize(file);
  if (row->fit == PictureFit::East) std::swap(w, h);  // drawn turned
  return FittedSize(*row, w, h, sprite.width, sprite.height).second;
}

std::filesystem::path PackageArt::Folder() { return Settings::Get("artFolder", kDefaultFolder); }
bool PackageArt::Available() { return A().available; }
const std::vector<PictureRow>& PackageArt::Pictures() { return A().pictures; }
const std::vector<FrameRow>& PackageArt::Frames() { return A().frames; }

void PackageArt::LoadFromText(std::string_view pictures, std::string_view frames) {
  auto& s = A();
  Renderer::ClearCaches();  // pictures drawn from the old rows are stale
  // Row pointers handed out earlier by Match or MatchFrames end here, so callers must not keep
  // them across a load.
  s.pictures.clear();
  s.frames.clear();
  s.exists.clear();
  s.frameSprites.clear();
  s.framesOf.clear();
  s.sizes.clear();
  // Folder and availability are fixed at this point; a changed "artFolder" setting takes effect
  // with the next load.
  s.folder = Folder();
  std::error_code ec;
  s.available = std::filesystem::is_directory(s.folder, ec);
  s.toldMissing = false;
  EachRow(pictures, "pictures", [&](const std::vector<std::string>& c) {
    if (c.size() < 2 || c.size() > 5 || c[0].empty() || (c[1] != kNoPicture && !Inside(c[1]))) return false;
    PictureRow r;
    r.prefix = c[0];
    r.picture = c[1];
    std::string side = c.size() > 2 ? c[2] : "", fit = c.size() > 3 ? c[3] : "";
    static const std::pair<const char*, TeamSide> sides[] = {{"", TeamSide::None},        {"none", TeamSide::None},
                                                             {"hero", TeamSide::Hero},    {"enemy", TeamSide::Enemy},
                                                             {"team1", TeamSide::Team1},  {"team2", TeamSide::Team2}};
    static const std::pair<const char*, PictureFit> fits[] = {
        {"", PictureFit::Unit}, {"unit", PictureFit::Unit}, {"fill", PictureFit::Fill}, {"tile", PictureFit::Tile}, {"cut", PictureFit::Cut},
        {"east", PictureFit::East}};
    // An empty cell picks the default, but an unknown word leaves its flag false and the whole row
    // is skipped and logged.
    bool sideOk = false, fitOk = false;
    for (auto& [n, v] : sides)
      if (side == n) r.side = v, sideOk = true;
    for (auto& [n, v] : fits)
      if (fit == n) r.fit = v, fitOk = true;
    if (!sideOk || !fitOk) return false;
    if (c.size() > 4 && !c[4].empty()) {
      // Text that is not a number reads as 0 and so fails the lower limit.
      r.scale = std::atoi(c[4].c_str());
      if (r.scale < 5 || r.scale > 400) return false;
    }
    s.pictures.push_back(std::move(r));
    return true;
  });
  EachRow(frames, "frames", [&](const std::vector<std::string>& c) {
    if (c.size() < 3 || c.size() > 4 || c[0].empty() || c[1].empty()) return false;
    FrameRow r;
    r.prefix = c[0];
    r.clip = c[1];
    if (!ExpandFrames(c[2], r.frames)) return false;
    for (const auto& f : r.frames)
      if (!Inside(f)) return false;
    r.blow = c.size() > 3 && !c[3].empty() ? std::atoi(c[3].c_str()) : 0;
    // FrameIndex relies on this limit: with blow no larger than the frame count, at least one
    // frame is left for the time from the blow on.
    if (r.blow < 0 || r.blow > static_cast<int>(r.frames.size())) return false;
    s.frames.push_back(std::move(r));
    return true;
  });
  // Sorting waits until all rows are in. Match returns the first hit, which is the longest prefix
  // only because of this order.
  LongestFirst(s.pictures);
  LongestFirst(s.frames);
}

void PackageArt::Load() {
  auto join = [](const std::vector<TextAsset>& texts) {
    std::string all;
    // The added newline keeps the last row of one file from running into the first row of the
    // next.
    for (const auto& t : texts) all += t.text + "\n";
    return all;
  };
  LoadFromText(join(Resources::LoadTextsWithStem("sprites", "pictures")), join(Resources::LoadTextsWithStem("sprites", "frames")));
}

const PictureRow* PackageArt::Match(std::string_view path) {
  for (auto& r : A().pictures)
    if (path.substr(0, r.prefix.size()) == r.prefix) return &r;
  return nullptr;
}

const FrameRow* PackageArt::MatchFrames(std::string_view path, std::string_view clip) {
  // Frames belong to the picture the path draws: a longer picture row never borrows a shorter one's.
  const PictureRow* picture = Match(path);
  if (picture == nullptr) return nullptr;
  for (auto& r : A().frames)
    if (r.clip == clip && r.prefix == picture->prefix) return &r;
  return nullptr;
}

std::string PackageArt::FileFor(std::string_view path) {
  auto& s = A();
  const PictureRow* row = Match(path);
  // Tested before the folder, so a path that wants no picture does not set off the message about a
  // missing package.
  if (row == nullptr || row->picture == kNoPicture) return {};
  if (!s.available) {
    // An optional package: one information line, when the first picture is wanted.
    if (!s.toldMissing)
      LogInfo("Art package missing: " + s.folder.string() +
              " is not there (install wesnoth-1.16-data, or set artFolder); generated placeholders are drawn");
    s.toldMissing = true;
    return {};
  }
  std::string file = (s.folder / row->picture).string();
  return FileThere(file) ? file : std::string();
}

// With 3 frames, blow 2, length 1.0 and blowTime 0.4, one frame covers the time before 0.4 and two
// share the rest: t = 0.2 gives 0, t = 0.5 gives 1 and t = 0.8 gives 2. The blow's frame therefore
// starts exactly at the event, however uneven the halves are.
int PackageArt::FrameIndex(int frames, int blow, float time, float length, float blowTime) {
  // Written as a negated comparison so that a NaN length also ends up here.
  if (frames <= 1 || !(length > 0)) return 0;
  float t = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, length);
  auto spread = [](float at, float span, int count) {
    // At the very end at / span is 1, which would give `count`, one past the last frame.
    return span > 0 ? std::min(count - 1, static_cast<int>(at / span * static_cast<float>(count))) : 0;
  };
  if (blow >= 1 && blowTime >= 0 && blowTime <= length) {
    const int before = blow - 1, after = frames - before;
    // With the blow on frame 1 nothing precedes it, so the first frame also fills the time before
    // the event.
    if (t < blowTime) return before > 0 ? spread(t, blowTime, before) : 0;
    return before + spread(t - blowTime, length - blowTime, after);
  }
  return spread(t, length, frames);
}

std::string PackageArt::FileOf(const Sprite& sprite) {
  if (sprite.placeholder) return {};
  // A frame's path is its unit's path, "@", and the frame's file.
  if (size_t at = sprite.path.find('@'); at != std::string::npos) {
    // The frame's file is taken from the path itself, with no table lookup; FrameSprite built the
    // path that way.
    std::string file = (A().folder / sprite.path.substr(at + 1)).string();
    return A().available && FileThere(file) ? file : std::string();
  }
  return FileFor(sprite.path);
}

std::shared_ptr<Sprite> PackageArt::FrameSprite(const Sprite& base, const AnimPose& pose) {
  auto& s = A();
  if (!s.available || base.placeholder || pose.animation.empty()) return nullptr;
  // Every unit asks every frame: the row found for a path and clip is kept.
  std::string lookup = base.path + "#" + pose.animation;
  auto found = s.framesOf.find(lookup);
  // A null row is stored as well, so a clip without frames searches the tables only once.
  if (found == s.framesOf.end()) found = s.framesOf.emplace(std::move(lookup), MatchFrames(base.path, pose.animation)).first;
  const FrameRow* row = found->second;
  if (row == nullptr) return nullptr;
  // `shared` has to stay in scope, since `clip` below refers into the object it owns.
  const std::shared_ptr<const ClipInfo> shared =
      AnimationLibrary::ResolveShared(pose.skeleton.empty() ? base.path : pose.skeleton, pose.animation);
  const ClipInfo& clip = *shared;
  // Stays negative when the clip has no "attack" event, which makes FrameIndex spread the frames
  // evenly. With several such events the first one listed counts.
  float blowTime = -1;
  for (const auto& e : clip.events)
    if (e.name == "attack") {
      blowTime = e.time;
      break;
    }
  // The pose gives a fraction of the clip while events are in seconds, so both are brought to
  // seconds here. A fraction that is not finite counts as the clip's start.
  float t = (std::isfinite(pose.normalizedTime) ? std::clamp(pose.normalizedTime, 0.0f, 1.0f) : 0.0f) * clip.length;
  int index = FrameIndex(static_cast<int>(row->frames.size()), row->blow, t, clip.length, blowTime);
  std::string file = (s.folder / row->frames[static_cast<size_t>(index)]).string();
  // Checked before the cache slot is made: a missing frame falls back to the base picture and
  // leaves no empty entry.
  if (!FileThere(file)) return nullptr;
  std::string key = base.path + "@" + row->frames[static_cast<size_t>(index)];
  auto& slot = s.frameSprites[key];
  // One copy serves every user of the same path and frame. A changed box size puts a new sprite in
  // the slot, and holders of the old one keep it alive through their own pointer.
  if (slot == nullptr || slot->width != base.width || slot->height != base.height) {
    slot = std::make_shared<Sprite>(base);
    slot->path = key;
  }
  return slot;
}

bool PackageArt::InTeamRange(uint32_t argb) {
  // Fully transparent pixels do not count, whatever colour they carry, and Recolour skips them in
  // the same way.
  if ((argb >> 24) == 0) return false;
  const uint32_t rgb = argb & 0xFFFFFF;
  return std::find(std::begin(kMagenta), std::end(kMagenta), rgb) != std::end(kMagenta);
}

void PackageArt::Recolour(uint32_t* pixels, size_t count, TeamSide side) {
  if (side == TeamSide::None || pixels == nullptr) return;
  const Range range = RangeOf(side);
  // The targets are worked out once per call, in the same order as kMagenta, so each pixel needs
  // only a search and a copy.
  uint32_t to[std::size(kMagenta)];
  for (size_t i = 0; i < std::size(kMagenta); ++i) to[i] = MapKey(kMagenta[i], range);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = pixels[i];
    if ((p >> 24) == 0) continue;
    const uint32_t rgb = p & 0xFFFFFF;
    for (size_t k = 0; k < std::size(kMagenta); ++k)
      if (kMagenta[k] == rgb) {
        // Alpha is kept, so soft edges survive. Only exact key colours change: a shade one step
        // off a key stays as it is.
        pixels[i] = (p & 0xFF000000u) | to[k];
        break;
      }
  }
}

}  // namespace gk
