#pragma once
// The skeletal-animation stand-in: a skeleton plays named clips on tracks, with the clip lengths
// and event times of the animation tables (AnimationLibrary.h), and is drawn as its object's
// sprite tinted and mirrored as the skeleton says, moved by its clip at draw time (PoseMotion).
//
//   auto* sk = go->AddComponent<SkeletonAnimation>();  sk->SetSkeletonData("SkeletonSoldier/Soldier1_2_3");
//   sk->state().SetAnimation(0, "attack", false);        play now on track 0 (replaces)
//   sk->state().AddAnimation(0, "idle", true, 0);        queued: after the current one completes
//   sk->AnimationName()                                  "attack" (the clip on track 0, "" if none)
//   sk->state().AddCompleteListener([](TrackEntry& e) { ... e.animationName() ... }, this);
//   sk->state().AddEventListener([](TrackEntry& e, const AnimEvent& ev) { ev.name == "attack" }, this);
//   sk->timeScale = 0;                                   petrified: time stands, nothing fires
//   sk->skeleton().SetColor({1, 0, 0, 0.5f});  sk->skeleton().scaleX = -1;   tint, mirror
//
// Steps once per frame after the routines, in scaled time (useUnscaledTime for real time), while
// the component is enabled on an active object. A step in which none of a clip's events or ends
// falls due only moves its time on, so a clip played out, or one between its events, costs next to
// nothing; the pose is worked out only when something asks for it (the drawing layer). Within a step, a track's events fire in time
// order, each with the entry of the clip playing; a completion fires at the end of every loop of a
// looping clip and once at the end of a non-looping one (which then holds its last pose unless a
// queued clip follows; the leftover time runs on in the queued clip). A listener may play another
// clip: the rest of the old clip's step is dropped. Listeners given an owner are skipped, and
// dropped, once that owner is destroyed. Listeners stay across SetSkeletonData / Initialize.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace gk {

struct AnimEvent {
  std::string name;  // "attack"
  float time = 0;    // seconds into the clip
};

// One clip playing or queued on a track. Entries live inside their AnimationState, in places
// that are reused: playing a clip allocates nothing once a skeleton has played a few.
class TrackEntry {
 public:
  const std::string& animationName() const { return clip_->name; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1.0f;
  float delay = 0;           // queued entries: seconds after the previous one started (<= 0: after it completes)
  float trackTime() const { return time_; }            // seconds since it started playing
  float animationTime() const;                          // position within the clip
  float duration() const { return clip_->length; }
  bool isComplete() const { return completions_ > 0; }  // reached the end at least once
  int completedLoops() const { return completions_; }
  const ClipInfo& clip() const { return *clip_; }
  // Per-entry callbacks, after the state's listeners.
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const AnimEvent&)> onEvent;

 private:
  friend class AnimationState;
  friend class TrackEntryHandle;
  std::shared_ptr<const ClipInfo> clip_;
  int track_ = 0;
  float time_ = 0;
  int completions_ = 0;
  bool fresh_ = true;   // the first step also fires events at time 0
  bool started_ = false;
  // The place: in use while on a track; pinned while callbacks run on it, so that a clip played
  // from a callback takes another place and the callbacks after it still see this entry.
  bool inUse_ = false;
  int pins_ = 0;
  uint32_t serial_ = 0;  // counts the clips the place has held; a handle names one of them
  // Below this track time nothing of the clip falls due (no event, no end of a loop): a step that
  // stays below it only moves the time on. Worked out again after every step that did more.
  bool quietKnown_ = false;
  bool quietLoop_ = false;  // the loop flag it was worked out for (callers may change the flag)
  float quietUntil_ = 0;
};

class AnimationState;

// What SetAnimation, AddAnimation and GetCurrent give: names one entry, and reads as empty once
// that entry has left its track (replaced, cleared, or played out of the queue's way) or its state
// is gone; a handle kept past a clip's replacement never reaches the clip that replaced it.
class TrackEntryHandle {
 public:
  TrackEntryHandle() = default;
  TrackEntryHandle(std::nullptr_t) {}  // NOLINT
  TrackEntry* get() const;
  TrackEntry* operator->() const { return get(); }
  TrackEntry& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const TrackEntryHandle& a, const TrackEntryHandle& b) { return a.get() == b.get(); }
  friend bool operator==(const TrackEntryHandle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  friend class AnimationState;
  TrackEntryHandle(const AnimationState* state, int place, uint32_t serial);
  std::shared_ptr<bool> alive_;
  const AnimationState* state_ = nullptr;
  int place_ = -1;
  uint32_t serial_ = 0;
};

class AnimationState {
 public:
  AnimationState() = default;
  ~AnimationState() { *alive_ = false; }
  // A copy plays copies of the same entries, with the same listeners (the pool copies skeletons).
  AnimationState(const AnimationState& from);
  AnimationState& operator=(const AnimationState&) = delete;
  float timeScale = 1.0f;

  TrackEntryHandle SetAnimation(int track, const std::string& name, bool loop);
  TrackEntryHandle AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  TrackEntryHandle GetCurrent(int track) const;  // empty when the track is empty
  void ClearTrack(int track);
  void ClearTracks();

  using CompleteFn = std::function<void(TrackEntry&)>;
  using EventFn = std::function<void(TrackEntry&, const AnimEvent&)>;
  int AddCompleteListener(CompleteFn f, const Object* owner = nullptr);
  int AddEventListener(EventFn f, const Object* owner = nullptr);
  int AddStartListener(CompleteFn f, const Object* owner = nullptr);  // when an entry first steps
  void RemoveListener(int id);
  void ClearListeners();

  void Update(float dt);  // advance every track (the skeleton components call this)
  void SetSkeleton(std::string dataName) { skeleton_ = std::move(dataName); }
  const std::string& skeletonName() const { return skeleton_; }

 private:
  friend class SkeletonCore;
  friend class TrackEntryHandle;
  struct Track {
    int current = -1;        // place of the entry playing, -1 when none
    std::vector<int> queue;  // places of the entries waiting, in order
  };
  struct Listener {
    int id;
    int kind;  // 0 complete, 1 event, 2 start
    std::shared_ptr<LifeToken> owner;
    CompleteFn complete;
    EventFn event;
  };
  // A track's current entry, a queued one and one pinned by a running callback fit in place; more
  // go to places of their own, kept for reuse.
  static constexpr int kInlinePlaces = 3;
  TrackEntry& At(int place) { return place < kInlinePlaces ? inline_[place] : *more_[static_cast<size_t>(place - kInlinePlaces)]; }
  const TrackEntry& At(int place) const {
    return place < kInlinePlaces ? inline_[place] : *more_[static_cast<size_t>(place - kInlinePlaces)];
  }
  int Take(int track, const std::string& name, bool loop);  // a free place, filled with the clip
  void Release(int place) { At(place).inUse_ = false; }
  void ReleaseTrack(Track& t);
  Track& TrackAt(int track);
  const TrackEntry* Playing(int track) const;
  bool Current(int track, int place) const;
  bool QuietStep(Track& t, float dt);   // true when the step was a quiet one (or the track is empty)
  bool StepEntry(int track, float dt);  // false once the state is gone
  bool FireComplete(int place);         // false once the state is gone
  bool FireEvent(int place, const AnimEvent& ev);
  bool FireStart(int place);
  TrackEntry inline_[kInlinePlaces];
  std::vector<std::unique_ptr<TrackEntry>> more_;
  std::vector<Track> tracks_;
  std::vector<Listener> listeners_;
  std::string skeleton_;
  int nextListener_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // listeners may destroy the state
};

struct Skeleton {
  float r = 1, g = 1, b = 1, a = 1;  // tint and alpha
  float scaleX = 1, scaleY = 1;      // scaleX -1 mirrors horizontally
  Color GetColor() const { return {r, g, b, a}; }
  void SetColor(Color c) { r = c.r; g = c.g; b = c.b; a = c.a; }
  bool flipX() const { return scaleX < 0; }
};

// What the drawing layer needs to draw a skeleton this frame.
struct AnimPose {
  std::string skeleton;    // data path
  std::string animation;   // track 0's clip, "" when none
  float time = 0;          // seconds into the clip
  float normalizedTime = 0;  // 0..1 within the clip
  Color tint;              // skeleton colour (times the widget colour for the UI skeleton)
  bool flipX = false;      // mirrored (skeleton scaleX < 0, or the object's x scale < 0)
};

// How the clip playing moves the drawn sprite this frame: the stand-in has no bones, so each clip
// family gets a simple motion over its normalised time, applied by the drawing layer only (the
// object's Transform stays where game code put it). Offsets are fractions of the drawn size, x
// along the way the skeleton faces, y up; scale is about the bottom centre (the feet stay put);
// tilt leans back (away from the facing) in degrees; alpha multiplies the tint's.
//   idle*: slow bob   walk*/run*: steps   attack*: lunge and squash   skill*: leap and swell
//   hit / get_hit: recoil   die: fall back and fade ("dead" holds its end)   appear: grow and fade in
// Other names (and no clip) stand still.
struct PoseMotion {
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
  float tilt = 0;
  float alpha = 1;
  bool still() const { return offset == Vector2{0, 0} && scale == Vector2{1, 1} && tilt == 0 && alpha == 1; }
};

// The part both skeleton components share.
class SkeletonCore {
 public:
  SkeletonCore() = default;
  SkeletonCore(const SkeletonCore& from);  // the same values, not stepped until enabled
  virtual ~SkeletonCore() = default;
  std::string skeletonDataName;   // resource path of the skeleton data
  std::string startingAnimation;  // played on track 0 by Initialize, when set
  bool startingLoop = false;
  float timeScale = 1.0f;
  bool useUnscaledTime = false;

  // The state plays clips with the timing of the data path set last (SetSkeletonData, or the field).
  AnimationState& state() {
    if (state_.skeletonName() != skeletonDataName) state_.SetSkeleton(skeletonDataName);
    return state_;
  }
  Skeleton& skeleton() { return skeleton_; }
  const Skeleton& skeleton() const { return skeleton_; }
  // The clip on track 0, "" if none; good until the track changes (compare it, don't keep it).
  const std::string& AnimationName() const;
  void SetSkeletonData(std::string dataName);  // replace the data and re-initialise
  void Initialize(bool overwrite = true);      // tracks cleared, starting clip played
  virtual AnimPose Pose() const;
  void Advance(float scaledDt, float unscaledDt);

 protected:
  virtual void AfterAdvance() {}
  Color applied_{-1, -1, -1, -1};  // what was last written to the sprite
  bool appliedFlip_ = false;
  bool initialized_ = false;

 private:
  friend struct SkeletonListing;
  AnimationState state_;
  Skeleton skeleton_;
  size_t listedAt_ = SIZE_MAX;  // its place in the list of skeletons stepped each frame, while enabled
};

// A skeleton in the world; drives the SpriteRenderer on its object (tint, mirror) when there is one.
class SkeletonAnimation : public Component, public SkeletonCore {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  AnimPose Pose() const override;

 protected:
  void AfterAdvance() override;
};

// A skeleton inside a canvas: a widget whose colour (alpha) multiplies the skeleton's tint. Drawn
// in its rect, in the canvas's drawing order, as the sprite Resources::LoadSprite gives for its
// data path (grey material honoured); no data path: nothing is drawn.
class SkeletonGraphic : public Graphic, public SkeletonCore {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  AnimPose Pose() const override;
};

namespace anim {
void StepAll(float scaledDt, float unscaledDt);  // the frame step (tests may call it)
PoseMotion MotionOf(const AnimPose& pose);       // the drawn motion of a pose (see PoseMotion)
int ActiveSkeletons();
}  // namespace anim

}  // namespace gk
