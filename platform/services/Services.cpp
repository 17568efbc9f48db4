/*
 * Holds the one process-wide set of service objects and the queue through which services answer a
 * frame later. An accessor builds the desktop implementation on first use unless something was
 * installed in its slot before, so callers need no setup step. Installing hands ownership to the
 * registry and destroys the previous object, while UseDesktop and InstallTestDoubles first empty
 * the queue and then replace the whole set. Queued answers run from an engine system that the
 * first post registers. The data directory is kept beside the services and survives such a swap.
 */
#include "platform/services/Services.h"

#include <deque>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopServices.h"
#include "platform/services/TestServices.h"
#include "platform/store/PrefsStore.h"

namespace gk {

// ---------------------------------------------------------------------------------------------
// [SECTION] Callback queue
// ---------------------------------------------------------------------------------------------

namespace {
std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> q;
  return q;
}
// Never goes back to false: dropping callbacks leaves the system registered, and a second
// registration would run the queue twice a frame.
bool g_system_added = false;
}  // namespace

namespace detail {
// Queue and flag have no lock, so post from the thread that runs the frames. An empty callback is
// accepted here and skipped when its turn comes.
void PostServiceCallback(std::function<void()> callback) {
  if (!g_system_added) {
    // Kept across Engine::Reset like every system; runs before the routines of the same frame,
    // so a routine waiting for an answer resumes in the frame it arrived.
    Engine::AddSystem(SystemPhase::AfterUpdate, [] { RunServiceCallbacks(); });
    g_system_added = true;
  }
  Queue().push_back(std::move(callback));
}

void RunServiceCallbacks() {
  // Only what was queued before this call: an answer that queues another runs next frame.
  size_t n = Queue().size();
  // The emptiness test is needed because a callback may drop the queue. With three queued and the
  // first one dropping the rest, n is still 3 but front() would have nothing to return.
  for (size_t i = 0; i < n && !Queue().empty(); ++i) {
    // Moved out and popped before the call, since the callback may post or drop; run in place, it
    // could be destroyed while still executing.
    auto fn = std::move(Queue().front());
    Queue().pop_front();
    if (fn) fn();
  }
}

void DropServiceCallbacks() { Queue().clear(); }
}  // namespace detail

// ---------------------------------------------------------------------------------------------
// [SECTION] Registry
// ---------------------------------------------------------------------------------------------

namespace {
// Sole owner of the services. A null slot means not created yet, and an empty dataDir means the
// default directory.
struct Registry {
  std::unique_ptr<GameServicesAccount> gameServices;
  std::unique_ptr<SocialAccount> social;
  std::unique_ptr<PlatformAccount> platformAccount;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<Store> store;
  std::unique_ptr<RatingPrompt> rating;
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<AppLifecycle> app;
  std::filesystem::path dataDir;
};
Registry& R() {
  static Registry r;
  return r;
}

// T is the interface and D the class built when the slot is null, so installing a null pointer
// brings the desktop version back at the next access. The reference holds only until that slot is
// replaced.
template <class T, class D>
T& Lazy(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<D>();
  return *slot;
}
}  // namespace

GameServicesAccount& Services::GameServices() { return Lazy<GameServicesAccount, DesktopGameServicesAccount>(R().gameServices); }
SocialAccount& Services::Social() { return Lazy<SocialAccount, DesktopSocialAccount>(R().social); }
PlatformAccount& Services::PlatformAccountService() { return Lazy<PlatformAccount, DesktopPlatformAccount>(R().platformAccount); }
// The gk:: prefix is needed because inside a member of Services the plain name finds the accessor,
// not the class.
Analytics& Services::Analytics() { return Lazy<gk::Analytics, DesktopAnalytics>(R().analytics); }
Attribution& Services::Attribution() { return Lazy<gk::Attribution, DesktopAttribution>(R().attribution); }
Ads& Services::Ads() { return Lazy<gk::Ads, DesktopAds>(R().ads); }
Store& Services::Store() { return Lazy<gk::Store, DesktopStore>(R().store); }
RatingPrompt& Services::Rating() { return Lazy<gk::RatingPrompt, DesktopRatingPrompt>(R().rating); }
LinkOpener& Services::Links() { return Lazy<LinkOpener, DesktopLinkOpener>(R().links); }
Clipboard& Services::Clipboard() { return Lazy<gk::Clipboard, DesktopClipboard>(R().clipboard); }
AppLifecycle& Services::App() { return Lazy<AppLifecycle, DesktopAppLifecycle>(R().app); }

// The pointer's interface type selects the overload and so the slot. The old service is deleted
// here, so fetch references again afterwards.
void Services::Install(std::unique_ptr<GameServicesAccount> s) { R().gameServices = std::move(s); }
void Services::Install(std::unique_ptr<SocialAccount> s) { R().social = std::move(s); }
void Services::Install(std::unique_ptr<PlatformAccount> s) { R().platformAccount = std::move(s); }
void Services::Install(std::unique_ptr<gk::Analytics> s) { R().analytics = std::move(s); }
void Services::Install(std::unique_ptr<gk::Attribution> s) { R().attribution = std::move(s); }
void Services::Install(std::unique_ptr<gk::Ads> s) { R().ads = std::move(s); }
void Services::Install(std::unique_ptr<gk::Store> s) { R().store = std::move(s); }
void Services::Install(std::unique_ptr<gk::RatingPrompt> s) { R().rating = std::move(s); }
void Services::Install(std::unique_ptr<LinkOpener> s) { R().links = std::move(s); }
void Services::Install(std::unique_ptr<gk::Clipboard> s) { R().clipboard = std::move(s); }
void Services::Install(std::unique_ptr<AppLifecycle> s) { R().app = std::move(s); }

// Drops pending answers first, so none queued by the outgoing services runs after they are
// destroyed. Unlike the accessors, it builds the whole set at once.
void Services::UseDesktop() {
  detail::DropServiceCallbacks();
  Install(std::unique_ptr<GameServicesAccount>(std::make_unique<DesktopGameServicesAccount>()));
  Install(std::unique_ptr<SocialAccount>(std::make_unique<DesktopSocialAccount>()));
  Install(std::unique_ptr<PlatformAccount>(std::make_unique<DesktopPlatformAccount>()));
  Install(std::unique_ptr<gk::Analytics>(std::make_unique<DesktopAnalytics>()));
  Install(std::unique_ptr<gk::Attribution>(std::make_unique<DesktopAttribution>()));
  Install(std::unique_ptr<gk::Ads>(std::make_unique<DesktopAds>()));
  Install(std::unique_ptr<gk::Store>(std::make_unique<DesktopStore>()));
  Install(std::unique_ptr<gk::RatingPrompt>(std::make_unique<DesktopRatingPrompt>()));
  Install(std::unique_ptr<LinkOpener>(std::make_unique<DesktopLinkOpener>()));
  Install(std::unique_ptr<gk::Clipboard>(std::make_unique<DesktopClipboard>()));
  Install(std::unique_ptr<AppLifecycle>(std::make_unique<DesktopAppLifecycle>()));
}

// The returned pointers are views for inspecting the doubles; the registry owns them, and each
// dangles once its slot is replaced.
TestServiceSet Services::InstallTestDoubles() {
  detail::DropServiceCallbacks();
  TestServiceSet set{};
  // base is a null pointer passed only for its type: Ads* becomes unique_ptr<Ads>, which selects
  // the matching Install.
  auto install = [](auto ptr, auto*& view, auto base) {
    // Taken before the move below, which leaves ptr null.
    view = ptr.get();
    Install(std::unique_ptr<std::remove_pointer_t<decltype(base)>>(std::move(ptr)));
  };
  install(std::make_unique<TestGameServicesAccount>(), set.gameServices, static_cast<GameServicesAccount*>(nullptr));
  install(std::make_unique<TestSocialAccount>(), set.social, static_cast<SocialAccount*>(nullptr));
  install(std::make_unique<TestPlatformAccount>(), set.platformAccount, static_cast<PlatformAccount*>(nullptr));
  install(std::make_unique<TestAnalytics>(), set.analytics, static_cast<gk::Analytics*>(nullptr));
  install(std::make_unique<TestAttribution>(), set.attribution, static_cast<gk::Attribution*>(nullptr));
  install(std::make_unique<TestAds>(), set.ads, static_cast<gk::Ads*>(nullptr));
  install(std::make_unique<TestStore>(), set.store, static_cast<gk::Store*>(nullptr));
  install(std::make_unique<TestRatingPrompt>(), set.rating, static_cast<gk::RatingPrompt*>(nullptr));
  install(std::make_unique<TestLinkOpener>(), set.links, static_cast<LinkOpener*>(nullptr));
  install(std::make_unique<TestClipboard>(), set.clipboard, static_cast<gk::Clipboard*>(nullptr));
  install(std::make_unique<TestAppLifecycle>(), set.app, static_cast<AppLifecycle*>(nullptr));
  return set;
}

void Services::SetDataDir(const std::filesystem::path& dir) { R().dataDir = dir; }

// Looked up on each call, so a new directory applies from the next call, and setting an empty path
// restores the default.
std::filesystem::path Services::DataDir() { return R().dataDir.empty() ? DefaultDataDir() : R().dataDir; }

}  // namespace gk
