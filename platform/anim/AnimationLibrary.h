#pragma once
// Clip tables of the skeletal-animation stand-in: per skeleton, each clip's length, loop flag and
// named events. Read from assets/anim/clips.csv on first use:
//
//   skeleton,clip,length,loop,events
//   *,attack,0.6,0,attack@0.4                       "*": the default set, for every skeleton
//   SkeletonSoldier,skill,1.2,0,attack@0.5;skill@0.8  a data folder: every skeleton under it
//   SkeletonSoldier/Soldier1_2_3,idle,1.5,1,          one skeleton's data path
//
// A clip is looked up under the skeleton's data path, then under each folder above it, then in
// the default set. A clip found nowhere plays 1 s with no events (one warning per name).
// Bad rows are logged and skipped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

struct AnimEventDef {
  std::string name;  // "attack", "skill"
  float time = 0;    // seconds into the clip
};

struct ClipInfo {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;    // the table's habit; the play call decides
  std::vector<AnimEventDef> events;  // by time
};

class AnimationLibrary {
 public:
  static constexpr const char* kDefaultSkeleton = "*";

  // The clip as the skeleton plays it (never fails; see the fallback above). The shared form is
  // what a playing entry keeps: no copy, and a clip replaced in the table later leaves it as it was.
  static ClipInfo Resolve(std::string_view skeleton, std::string_view clip);
  static std::shared_ptr<const ClipInfo> ResolveShared(std::string_view skeleton, std::string_view clip);
  static bool Has(std::string_view skeleton, std::string_view clip);  // found without the fallback

  // ---- filling (tests, tools) ----
  static void SetClip(const std::string& skeleton, ClipInfo clip);  // adds or replaces
  static void SetClip(const std::string& skeleton, const std::string& clip, float length,
                      std::vector<AnimEventDef> events = {}, bool loop = false);
  static int LoadTable(std::string_view csv, std::string_view source);  // rows added
  static void Reset();  // drop everything; the shipped table is read again on next use
  static void Clear();  // drop everything, the shipped table and the defaults too (tests)
};

}  // namespace gk
