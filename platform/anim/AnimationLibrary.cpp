/*
 * Keeps clip data by skeleton path and answers which clip a skeleton plays under a given name. The
 * first lookup reads the shipped tables, then fills gaps in the default set; later lookups walk
 * from the skeleton's own path up to that set and remember the answer. All functions share one
 * static Library with no locking. Adding a clip drops every remembered answer, while a clip
 * already handed out stays alive through its shared pointer.
 */
#include "platform/anim/AnimationLibrary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/Csv.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace gk {

namespace {
using ClipPtr = std::shared_ptr<const ClipInfo>;

struct Library {
  // A clip is never changed in place: replacing one puts a new one in its place.
  std::map<std::string, std::map<std::string, ClipPtr, std::less<>>, std::less<>> skeletons;
  // What a skeleton's clip resolved to along its chain (the fallback too); dropped whenever a clip
  // is added.
  std::map<std::string, std::map<std::string, ClipPtr, std::less<>>, std::less<>> resolved;
  // Keys are "skeleton|clip". Adding a clip leaves them, so dropping the resolved answers does not
  // bring the same warning back.
  std::set<std::string, std::less<>> warned;
  bool loaded = false;
};

Library& Lib() {
  static Library lib;
  return lib;
}

// The default set, also used when the shipped table is missing.
void AddBuiltInDefaults(Library& lib) {
  auto& d = lib.skeletons[AnimationLibrary::kDefaultSkeleton];
  auto add = [&](const char* name, float len, bool loop, std::vector<AnimEventDef> ev) {
    // An entry already there wins: if a table gave "*" an attack of 0.9 s, the built-in 0.6 s is
    // not used. This is why the tables must be read before the defaults are added.
    if (d.count(name) == 0) d[name] = std::make_shared<const ClipInfo>(ClipInfo{name, len, loop, std::move(ev)});
  };
  add("idle", 1.0f, true, {});
  add("walk", 1.0f, true, {});
  add("run", 0.8f, true, {});
  add("attack", 0.6f, false, {{"attack", 0.4f}});
  add("attack1", 0.7f, false, {{"attack", 0.45f}});
  add("skill", 1.0f, false, {{"attack", 0.5f}});
  add("hit", 0.3f, false, {});
  add("die", 0.8f, false, {});
  add("tired", 1.0f, true, {});
}

void EnsureLoaded() {
  Library& lib = Lib();
  if (lib.loaded) return;
  lib.loaded = true;
  for (const auto& text : Resources::LoadTextsWithStem("anim", "")) AnimationLibrary::LoadTable(text.text, text.path);
  AddBuiltInDefaults(lib);
}

// Returns a pointer into the library's map, or null when the skeleton or the clip is not listed.
// It looks at this one key only; walking up the folders is left to the callers.
const ClipPtr* FindIn(const Library& lib, std::string_view skeleton, std::string_view clip) {
  auto s = lib.skeletons.find(skeleton);
  if (s == lib.skeletons.end()) return nullptr;
  auto c = s->second.find(clip);
  return c == s->second.end() ? nullptr : &c->second;
}

// The data path, then every folder above it, then the default set.
std::vector<std::string_view> Chain(std::string_view skeleton) {
  // "SkeletonSoldier/Soldier1_2_3" gives that path, then "SkeletonSoldier", then "*"; an empty
  // name gives just "*". The views point into the caller's text, which must outlive the chain.
  std::vector<std::string_view> chain;
  std::string_view s = skeleton;
  while (!s.empty()) {
    chain.push_back(s);
    size_t slash = s.rfind('/');
    if (slash == std::string_view::npos) break;
    s = s.substr(0, slash);
  }
  chain.push_back(AnimationLibrary::kDefaultSkeleton);
  return chain;
}
}  // namespace

int AnimationLibrary::LoadTable(std::string_view csv, std::string_view source) {
  Library& lib = Lib();
  int added = 0;
  for (CsvCursor in(csv, source, {.comments = true, .trim = true}); in.Next();) {
    const auto& cells = in.Cells();
    if (cells[0] == "skeleton") continue;  // header
    std::string where = std::string(source) + ":" + std::to_string(in.Line());
    if (cells.size() < 3 || cells[0].empty() || cells[1].empty()) {
      LogWarning("Animation table " + where + ": needs skeleton, clip and length; row skipped");
      continue;
    }
    ClipInfo clip;
    clip.name = std::string(cells[1]);
    if (!ParseCsvReal(cells[2], clip.length) || clip.length <= 0) {
      LogWarning("Animation table " + where + ": length '" + std::string(cells[2]) + "' is not a positive number; row skipped");
      continue;
    }
    clip.loop = cells.size() > 3 && (cells[3] == "1" || cells[3] == "true");
    bool bad = false;
    if (cells.size() > 4 && !cells[4].empty())
      for (std::string_view ev : SplitCsvList(cells[4])) {
        size_t at = ev.find('@');
        AnimEventDef def;
        // The test for a missing '@' has to come first, as at + 1 would wrap to 0 on npos. An '@'
        // in first place means an empty name and is refused too.
        if (at == std::string_view::npos || at == 0 || !ParseCsvReal(TrimCsvCell(ev.substr(at + 1)), def.time) || def.time < 0) {
          LogWarning("Animation table " + where + ": event '" + std::string(ev) + "' is not name@seconds; row skipped");
          bad = true;
          break;
        }
        def.name = std::string(TrimCsvCell(ev.substr(0, at)));
        if (def.time > clip.length) {
          LogWarning("Animation table " + where + ": event '" + def.name + "' lies after the clip's end; moved to the end");
          def.time = clip.length;
        }
        clip.events.push_back(def);
      }
    // One bad event costs the whole row, including the events before it that parsed well.
    if (bad) continue;
    // Stepping relies on events being in time order; the stable sort keeps events of equal time in
    // the order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });
    // Copied out first, because the clip is moved from in the next statement.
    std::string name = clip.name;
    lib.skeletons[std::string(cells[0])][name] = std::make_shared<const ClipInfo>(std::move(clip));
    // Everything goes, not just this skeleton's answers: a row for a folder or for "*" can change
    // what many skeletons resolve to.
    lib.resolved.clear();
    ++added;
  }
  return added;
}

ClipInfo AnimationLibrary::Resolve(std::string_view skeleton, std::string_view clip) { return *ResolveShared(skeleton, clip); }

std::shared_ptr<const ClipInfo> AnimationLibrary::ResolveShared(std::string_view skeleton, std::string_view clip) {
  EnsureLoaded();
  Library& lib = Lib();
  auto known = lib.resolved.find(skeleton);
  if (known != lib.resolved.end())
    if (auto c = known->second.find(clip); c != known->second.end()) return c->second;
  if (known == lib.resolved.end()) known = lib.resolved.try_emplace(std::string(skeleton)).first;
  // The first hit is the most specific one. It is stored under the skeleton asked for, not the
  // folder it came from, so the next call skips the walk.
  for (std::string_view s : Chain(skeleton))
    if (const ClipPtr* c = FindIn(lib, s, clip)) return known->second.emplace(std::string(clip), *c).first->second;
  std::string key = std::string(skeleton) + "|" + std::string(clip);
  if (lib.warned.insert(key).second)
    LogWarning("Skeleton '" + std::string(skeleton) + "' has no animation '" + std::string(clip) + "'; it plays 1 s with no events");
  // The fallback is remembered like a real clip, so repeated requests share one object until a
  // clip is added.
  auto fallback = std::make_shared<const ClipInfo>(ClipInfo{std::string(clip), 1.0f, false, {}});
  return known->second.emplace(std::string(clip), std::move(fallback)).first->second;
}

// Walks the chain itself instead of reading the resolved answers, since those also hold fallbacks
// and would report a missing clip as found.
bool AnimationLibrary::Has(std::string_view skeleton, std::string_view clip) {
  EnsureLoaded();
  for (std::string_view s : Chain(skeleton))
    if (FindIn(Lib(), s, clip) != nullptr) return true;
  return false;
}

void AnimationLibrary::SetClip(const std::string& skeleton, ClipInfo clip) {
  // Loading comes first; otherwise the shipped table, read on a later lookup, could overwrite the
  // clip set here.
  EnsureLoaded();
  // Written as a negated comparison so that NaN is caught along with zero and negative lengths.
  if (!(clip.length > 0) || !std::isfinite(clip.length)) {
    LogWarning("Animation '" + clip.name + "' of '" + skeleton + "': length must be above 0; 1 s is used");
    clip.length = 1.0f;
  }
  std::stable_sort(clip.events.begin(), clip.events.end(), [](const AnimEventDef& a, const AnimEventDef& b) { return a.time < b.time; });
  std::string name = clip.name;
  Lib().skeletons[skeleton][name] = std::make_shared<const ClipInfo>(std::move(clip));
  Lib().resolved.clear();
}

void AnimationLibrary::SetClip(const std::string& skeleton, const std::string& clip, float length, std::vector<AnimEventDef> events,
                               bool loop) {
  SetClip(skeleton, ClipInfo{clip, length, loop, std::move(events)});
}

void AnimationLibrary::Reset() {
  Library& lib = Lib();
  lib.skeletons.clear();
  lib.resolved.clear();
  lib.warned.clear();
  lib.loaded = false;
}

void AnimationLibrary::Clear() {
  Library& lib = Lib();
  lib.skeletons.clear();
  lib.resolved.clear();
  lib.warned.clear();
  // Marks the empty library as loaded, which keeps EnsureLoaded from filling it again; Reset does
  // the opposite.
  lib.loaded = true;
}

}  // namespace gk
