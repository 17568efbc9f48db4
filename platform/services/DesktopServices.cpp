#include "platform/services/DesktopServices.h"

#include <SDL.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/identity/IdentityJwt.h"
#include "platform/services/ServiceSignal.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace gk {

// The empty string is static because the caller gets a reference, which must outlive this call.
// The isInt test also keeps std::get from throwing on an integer.
const std::string& AnalyticsParameter::textValue() const {
  static const std::string empty;
  return isInt() ? empty : std::get<1>(value);
}

// The switch has no default, so a compiler can warn when a new code lacks a name. A number outside
// the enum falls out of the switch and reads "Unknown".
const char* AuthorizationErrorCodeName(AuthorizationErrorCode code) {
  switch (code) {
    case AuthorizationErrorCode::Unknown: return "Unknown";
    case AuthorizationErrorCode::Canceled: return "Canceled";
    case AuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
    case AuthorizationErrorCode::NotHandled: return "NotHandled";
    case AuthorizationErrorCode::Failed: return "Failed";
    case AuthorizationErrorCode::NotInteractive: return "NotInteractive";
  }
  return "Unknown";
}

namespace {
// Runs `fn` next frame unless the service that posted it is gone by then.
void Later(const std::shared_ptr<int>& life, std::function<void()> fn) {
  // A weak reference, because a strong one would keep the token alive and the test in the callback
  // would then always pass.
  std::weak_ptr<int> weak = life;
  detail::PostServiceCallback([weak, fn = std::move(fn)] {
    if (!weak.expired()) fn();
  });
}

// A variable that is set but empty counts as missing, so the result is not empty.
std::string OsUserName() {
  for (const char* var : {"USER", "LOGNAME"})
    if (const char* v = std::getenv(var); v != nullptr && *v != '\0') return v;
  return "player";
}

// Makes a name fit for an id: letters become lower case, and a byte that is not a letter, digit,
// '-' or '_' becomes '_'. "Dev.User" gives "dev_user". The work goes byte by byte, so in the C
// locale a two-byte UTF-8 letter gives two underscores, and different names can end up as the same
// id.
std::string IdPart(const std::string& s) {
  std::string out;
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    out += std::isalnum(u) || c == '-' || c == '_' ? static_cast<char>(std::tolower(u)) : '_';
  }
  return out.empty() ? "player" : out;
}
}  // namespace

// The account services put their own prefix before this id: "gs-" for game services, "pa-" for the
// platform account. An id from the settings is used as written, without passing through IdPart.
std::string DesktopUserId() {
  std::string id = Settings::Get("desktopUserId");
  return id.empty() ? "desktop-" + IdPart(OsUserName()) : id;
}

std::string DesktopUserName() {
  std::string name = Settings::Get("desktopUserName");
  return name.empty() ? OsUserName() : name;
}

// Returns a signed token for the account, or an empty string when there is no account, no key file
// is set or the key cannot be read. The last token is kept and handed out again until it nears its
// end, so the key file is not read for each request. One token is kept, so switching between two
// accounts signs anew at each switch.
std::string DesktopIdentityToken(const std::string& accountId) {
  constexpr std::int64_t kLifeSeconds = 3600;
  constexpr std::int64_t kRenewSeconds = 300;  // a token this close to its end is not handed out
  struct Issued {
    std::string keyFile, accountId, token, failedFile;
    std::int64_t expiresAt = 0;
  };
  static Issued issued;
  const std::string keyFile = Settings::Get("identityKeyFile");
  if (accountId.empty() || keyFile.empty()) return {};
  // Wall-clock seconds: the token's end is checked against the service's own clock.
  const std::int64_t now = std::time(nullptr);
  // A token issued at second 1000 ends at 4600 and is reused up to second 4299; at 4300 just 300
  // seconds are left and a new one is signed. A change of key file or account also brings a new
  // one.
  if (issued.keyFile == keyFile && issued.accountId == accountId && issued.expiresAt - now > kRenewSeconds)
    return issued.token;
  std::string error;
  const auto key = identity::ReadKeyFile(keyFile, &error);
  if (!key) {
    // Logged once for a failing key file, since callers may ask often. The file is still tried
    // again at each call, so a key that appears later is picked up.
    if (issued.failedFile != keyFile) LogError("identity: " + error + "; requests go without a token");
    issued.failedFile = keyFile;
    return {};
  }
  // The empty fourth field clears failedFile, so a later failure of the same file is logged again.
  issued = {keyFile, accountId, identity::Sign(*key, accountId, now + kLifeSeconds, now), {}, now + kLifeSeconds};
  return issued.token;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Accounts
// ---------------------------------------------------------------------------------------------

void DesktopGameServicesAccount::Activate() { activated_ = true; }

// A missing Activate() brings a warning but does not stop the sign-in.
void DesktopGameServicesAccount::Authenticate(std::function<void(bool)> done) {
  if (!activated_) LogWarning("Game services: authenticating before Activate()");
  // The desktop account never refuses.
  Later(life_, [this, done = std::move(done)] {
    // Set before the log line and the callback, because UserId() and UserName() are empty until
    // then.
    authenticated_ = true;
    LogInfo("Game services: signed in as " + UserId());
    if (done) done(true);
  });
}

std::string DesktopGameServicesAccount::UserId() const { return authenticated_ ? "gs-" + DesktopUserId() : ""; }
std::string DesktopGameServicesAccount::UserName() const { return authenticated_ ? DesktopUserName() : ""; }

// The service counts as initialised when the posted callback runs, not when Init returns; a login
// whose callback runs before that gets an error.
void DesktopSocialAccount::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
  LogInfo("Social network: init (app id " + Settings::Describe("socialAppId") + ")");
  Later(life_, [this, onInit = std::move(onInit)] {
    initialized_ = true;
    if (onInit) onInit();
  });
  // A desktop never covers the game, so onHide is never called.
}

void DesktopSocialAccount::ActivateApp() {
  if (!initialized_) LogWarning("Social network: ActivateApp before the service is initialised");
}

// The state is tested inside the posted callback, so Init and a login asked for in the same frame
// work as long as Init came first. The permissions are not used. Failure reaches the caller as a
// text in error, with cancelled left false.
void DesktopSocialAccount::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void(const SocialLoginResult&)> done) {
  Later(life_, [this, done = std::move(done)] {
    SocialLoginResult r;
    if (!initialized_) {
      r.error = "the social network is not initialised";
    } else if (Settings::Get("socialUserId").empty()) {
      // A desktop has no social-network app to sign in with; a setting can supply an identity.
      r.error = "the social network is not available on this computer";
    } else {
      // Must come before the next line, since AccessTokenUserId() is empty while nobody is logged
      // in.
      loggedIn_ = true;
      r.rawResult = R"({"user_id":")" + AccessTokenUserId() + R"("})";
    }
    if (done) done(r);
  });
}

std::string DesktopSocialAccount::AccessTokenUserId() const {
  return loggedIn_ ? "sn-" + Settings::Get("socialUserId") : "";
}

// Answers a single query, "me?fields=name" with Get, from local settings; other queries get an
// error. The dictionary and the JSON text carry the same two values, so a caller may read either.
void DesktopSocialAccount::GraphQuery(std::string query, SocialHttpMethod method,
                                      std::function<void(const SocialGraphResult&)> done) {
  Later(life_, [this, query = std::move(query), method, done = std::move(done)] {
    SocialGraphResult r;
    if (!loggedIn_) {
      r.error = "not logged in";
    } else if (method == SocialHttpMethod::Get && query == "me?fields=name") {
      r.resultDictionary = {{"id", AccessTokenUserId()}, {"name", DesktopUserName()}};
      nlohmann::ordered_json j = {{"name", DesktopUserName()}, {"id", AccessTokenUserId()}};
      r.rawResult = j.dump();
    } else {
      r.error = "unsupported query on the desktop: " + query;
    }
    if (done) done(r);
  });
}

namespace {
// Holds finished sign-ins until its owner calls Update. The queued functions do not refer to the
// service, so they need no life token: when the service goes, its queue goes with it.
class DesktopPlatformAccountService final : public PlatformAccountService {
 public:
  void Update() override {
    // The queue is moved out first: a callback may ask for another login, and adding to the list
    // being walked would invalidate the loop. Such a login is answered at the next Update.
    auto due = std::move(queue_);
    queue_.clear();
    for (auto& fn : due) fn();
  }
  void LoginWithFullName(std::function<void(const PlatformCredential&)> success,
                         std::function<void(const PlatformAuthError&)>) override {
    // The credential is filled in now, not at Update, so a settings change in between does not
    // affect it. Sign-in here does not fail, so the error callback is left unnamed; the family
    // name stays empty.
    PlatformCredential c;
    c.isIdCredential = true;
    c.userId = "pa-" + DesktopUserId();
    c.hasFullName = true;
    c.fullName.givenName = DesktopUserName();
    queue_.push_back([c, success = std::move(success)] { if (success) success(c); });
  }

 private:
  std::vector<std::function<void()>> queue_;
};
}  // namespace

bool DesktopPlatformAccount::IsCurrentPlatformSupported() const { return Settings::GetBool("platformAccountSupported", false); }

// Support is off unless the setting turns it on, so callers must be ready for nullptr.
std::unique_ptr<PlatformAccountService> DesktopPlatformAccount::CreateService() {
  if (!IsCurrentPlatformSupported()) return nullptr;
  return std::make_unique<DesktopPlatformAccountService>();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Analytics, attribution
// ---------------------------------------------------------------------------------------------

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

// A file given to the constructor wins over the setting. An absolute path in the setting replaces
// the data directory, as joining paths does in std::filesystem.
std::filesystem::path DesktopAnalytics::FilePath() const {
  if (!file_.empty()) return file_;
  return Services::DataDir() / Settings::Get("analyticsFile", "analytics.jsonl");
}

// The answer is stored before the callback runs, so IsAvailable's value and the callback's agree.
void DesktopAnalytics::CheckDependencies(std::function<void(bool)> done) {
  Later(life_, [this, done = std::move(done)] {
    available_ = Settings::GetBool("analyticsEnabled", true);
    if (done) done(available_);
  });
}

// Writes one JSON object per line with the UTC time, the event name and its parameters in the
// order given. A parameter name that appears twice keeps its first place and its last value. The
// setting is read at each event, so turning analytics off takes effect at once, without a new
// dependency check.
void DesktopAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (name.empty()) {
    LogWarning("Analytics: an event without a name was dropped");
    return;
  }
  if (!Settings::GetBool("analyticsEnabled", true)) return;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (auto& p : parameters) {
    if (p.isInt()) params[p.name] = p.intValue();
    else params[p.name] = p.textValue();
  }
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  nlohmann::ordered_json line = {{"time", stamp}, {"event", std::string(name)}, {"params", params}};

  std::filesystem::path path = FilePath();
  // The error is not looked at here: if the directory cannot be made, opening the file fails and
  // the test after the write reports it.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // One whole line per write, appended: a crash can cut at most the last line.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw, and a bad player name could then end the game.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  out << text;
  // Buffered text has not met the disk yet, so the stream is flushed before its state is tested.
  out.flush();
  if (!out) {
    // One error for a run of failures; the first write that works arms the message again.
    if (!reportedWriteFailure_) LogError("Analytics: cannot append to " + path.string() + "; events are dropped");
    reportedWriteFailure_ = true;
    return;
  }
  reportedWriteFailure_ = false;
}

void DesktopAttribution::Init(std::string devKey, std::string appId) {
  initialized_ = true;
  // Only the key's presence is ever logged.
  LogInfo(std::string("Attribution: init, developer key ") + (devKey.empty() ? "missing" : "present") +
          (appId.empty() ? "" : ", app id " + appId));
}

void DesktopAttribution::Start() {
  if (!initialized_) LogWarning("Attribution: Start() before Init()");
  else LogInfo("Attribution: started");
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Advertisements
// ---------------------------------------------------------------------------------------------

namespace {
// The desktop's stand-in for an advertisement on screen; kept across scenes so that a scene
// change during the ad does not swallow its reward. Runs on real time: a paused game is still
// rewarded.
class DesktopAdOverlay final : public Component {
 public:
  std::string label;
  float remaining = 1.5f;
  std::function<void()> done;
  std::function<void()> skipped;  // the Skip button: ends the ad unwatched
  // Both callbacks are cleared before fn runs, so the countdown can no longer grant a reward and a
  // second press does nothing. Moving a std::function leaves its state unspecified, hence the
  // explicit nullptr.
  void Skip() {
    if (!skipped) return;
    auto fn = std::move(skipped);
    skipped = nullptr;
    done = nullptr;
    Destroy(gameObject());
    fn();
  }
  void Update() override {
    remaining -= Time::unscaledDeltaTime;
    // An empty done means the ad has already ended; without this test it could end again in a
    // later frame.
    if (remaining > 0 || !done) return;
    auto fn = std::move(done);
    done = nullptr;
    Destroy(gameObject());
    fn();
  }
};

// A full-screen overlay of a stand-in service, kept across scenes, above every screen of the game;
// its dim panel swallows the taps meant for the game. Returns the dim panel.
Image* ServiceOverlay(const std::string& name, const std::string& label) {
  GameObject* go = GameObject::Create(name);
  DontDestroyOnLoad(go);
  // The high order puts the overlay above canvases with a lower one, and the panel and label
  // stretch to fill it.
  go->AddComponent<Canvas>()->sortingOrder = 32000;
  auto* dim = GameObject::Create("Dim", &go->transform())->AddComponent<Image>();
  dim->color = {0, 0, 0, 0.85f};
  dim->rectTransform()->Stretch();
  auto* text = GameObject::Create("Label", &dim->transform())->AddComponent<Text>();
  text->text = label;
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  text->rectTransform()->Stretch();
  return dim;
}

// A 200 x 80 button on an overlay, placed from `anchor` (which is also its pivot).
void OverlayButton(Image* dim, const std::string& name, const std::string& caption, Vector2 anchor, Vector2 pos,
                   std::function<void()> onClick) {
  auto* button = GameObject::Create(name, &dim->transform());
  auto* face = button->AddComponent<Image>();
  face->color = {0.3f, 0.3f, 0.3f, 1};
  RectTransform* rt = face->rectTransform();
  // Both anchors and the pivot are the same point, so pos is the distance from that point of the
  // panel to the same point of the button. With anchor x at 1 and pos x at -40, the right edge of
  // the button lies 40 inside the right edge of the panel.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta({200, 80});
  auto* text = GameObject::Create("Text", &button->transform())->AddComponent<Text>();
  text->text = caption;
  text->fontSize = 32;
  text->alignment = TextAnchor::MiddleCenter;
  text->rectTransform()->Stretch();
  button->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
}

// The confirm overlay of the desktop store; it goes when the store that asked is gone.
class DesktopStoreOverlay final : public Component {
 public:
  std::weak_ptr<int> owner;
  // The overlay outlives scene changes, so without this test it would stay on screen with buttons
  // that no longer answer to a store.
  void Update() override {
    if (owner.expired()) Destroy(gameObject());
  }
};

// The key must have nine characters, digits or lower case a to f; capitals do not count. The cast
// matters because isdigit is undefined for a negative char.
bool LooksLikeAdsKey(const std::string& key) {
  if (key.size() != 9) return false;
  for (char c : key)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}
}  // namespace

DesktopAds::DesktopAds() = default;
DesktopAds::~DesktopAds() = default;

void DesktopAds::Init(std::string appKey) {
  // The desktop stand-in needs no key; a key that is set but malformed is worth a warning.
  if (appKey.empty()) LogInfo("Ads: init without an application key (the desktop ads need none)");
  else if (!LooksLikeAdsKey(appKey)) LogWarning("Ads: the application key is not 9 hex digits (desktop ads run anyway)");
  else LogInfo("Ads: init, application key present");
  initialized_ = true;
}

void DesktopAds::ValidateIntegration() {
  LogInfo(std::string("Ads: desktop integration, ") + (initialized_ ? "initialised" : "not initialised") +
          ", rewarded " + (Settings::GetBool("adsRewardedAvailable", true) ? "available" : "unavailable"));
}

// False while an ad is on screen, so a second video cannot be started over the first.
bool DesktopAds::IsRewardedVideoAvailable() const {
  return initialized_ && !overlayShowing_ && Settings::GetBool("adsRewardedAvailable", true);
}

// Shows the overlay and calls either done, when the time runs out, or skipped, when the player
// closes it. An empty skipped means no Skip button. Both wrappers test the life token, because the
// overlay survives scene changes and may outlive this service.
void DesktopAds::ShowOverlay(std::string label, std::function<void()> done, std::function<void()> skipped) {
  overlayShowing_ = true;
  Image* dim = ServiceOverlay("AdOverlay", "Advertisement\n" + label);
  // The panel is a child of the overlay object. The component goes on the parent, so that
  // destroying its object removes the whole overlay.
  GameObject* go = dim->transform().parent()->gameObject();
  auto* overlay = go->AddComponent<DesktopAdOverlay>();
  overlay->label = std::move(label);
  overlay->remaining = static_cast<float>(Settings::GetFloat("adsOverlaySeconds", 1.5));
  std::weak_ptr<int> weak = life_;
  overlay->done = [this, weak, done = std::move(done)] {
    if (weak.expired()) return;
    // Cleared before done runs, so a listener can start the next ad from inside its event.
    overlayShowing_ = false;
    done();
  };
  if (skipped) {
    // A rewarded video can be refused: "Skip" closes it at once, without the reward.
    Ref<DesktopAdOverlay> ref(overlay);
    OverlayButton(dim, "BtnSkip", "Skip", {1, 0}, {-40, 40}, [ref] {
      if (DesktopAdOverlay* o = ref.Get()) o->Skip();
    });
    overlay->skipped = [this, weak, skipped = std::move(skipped)] {
      if (weak.expired()) return;
      overlayShowing_ = false;
      skipped();
    };
  }
}

// A watched video raises onRewarded and then onRewardedClosed; a skipped one raises
// onRewardedClosed alone. Listeners can therefore treat the closing as the end of the ad and the
// reward as optional. A refused request raises neither.
void DesktopAds::ShowRewardedVideo(std::string placement) {
  if (!IsRewardedVideoAvailable()) {
    LogWarning("Ads: rewarded video '" + placement + "' asked while none is available");
    return;
  }
  LogInfo("Ads: rewarded video '" + placement + "' (desktop overlay)");
  ShowOverlay(
      "Rewarded: " + placement,
      [this, placement] {
        onRewarded.Raise(placement);
        onRewardedClosed.Raise();
      },
      [this, placement] {
        LogInfo("Ads: rewarded video '" + placement + "' skipped");
        onRewardedClosed.Raise();
      });
}

// Does nothing, and raises no event, when ads are removed, one is ready or a load is under way, so
// repeated calls cost nothing.
void DesktopAds::LoadInterstitial() {
  if (removed_ || interstitialReady_ || interstitialLoading_) return;
  interstitialLoading_ = true;
  Later(life_, [this] {
    // Cleared before the event is raised, so a listener told of a failed load can ask for another
    // at once.
    interstitialLoading_ = false;
    // Ads may have been removed between the request and this frame; the load then ends without an
    // event.
    if (removed_) return;
    if (Settings::GetBool("adsInterstitialFill", true)) {
      interstitialReady_ = true;
      onInterstitialReady.Raise();
    } else {
      onInterstitialLoadFailed.Raise("No fill");
    }
  });
}

// After RemoveAds this returns without a warning and without onInterstitialClosed, so a caller
// must not wait for that event then.
void DesktopAds::ShowInterstitial() {
  if (removed_) return;
  if (!interstitialReady_ || overlayShowing_) {
    LogWarning("Ads: interstitial shown while none is ready");
    return;
  }
  // The loaded ad is used up by showing it; the next one needs another LoadInterstitial.
  interstitialReady_ = false;
  LogInfo("Ads: interstitial (desktop overlay)");
  ShowOverlay("Interstitial", [this] { onInterstitialClosed.Raise(); });
}

// Also drops an interstitial that is ready. An ad already on screen runs to its end and still
// raises its closing event.
void DesktopAds::RemoveAds() {
  removed_ = true;
  interstitialReady_ = false;
  LogInfo("Ads: removed");
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Rating, links, clipboard, application
// ---------------------------------------------------------------------------------------------

// [SECTION] Store

DesktopStore::DesktopStore(std::filesystem::path file) : file_(std::move(file)) {}

DesktopStore::~DesktopStore() = default;

std::filesystem::path DesktopStore::FilePath() const {
  return file_.empty() ? Services::DataDir() / "store-purchases.json" : file_;
}

bool DesktopStore::IsAvailable() const { return Settings::GetBool("storeAvailable", true); }

// Reads the list from disk at each call and keeps no copy in memory, so what it returns is what a
// restarted game would find. A missing file means an empty list; a file that is not a purchase
// list is logged and gives an empty list too.
std::vector<PurchaseCompletion> DesktopStore::Read() const {
  std::vector<PurchaseCompletion> out;
  std::ifstream in(FilePath());
  if (!in) return out;  // none yet
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, which the
  // next test looks for before it touches the contents.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("unfinished") || !doc["unfinished"].is_array()) {
    LogError("Store: " + FilePath().string() + " is not a purchase list; no unfinished purchase is read from it");
    return out;
  }
  for (const auto& e : doc["unfinished"]) {
    // The tests run from the outside in: the entry must be an object with both fields before their
    // types can be asked. One bad entry is skipped and the others are kept.
    if (!e.is_object() || !e.contains("product") || !e.contains("purchase") || !e["product"].is_string() ||
        !e["purchase"].is_string()) {
      LogError("Store: an unreadable entry in " + FilePath().string() + " is skipped");
      continue;
    }
    out.push_back({e["product"].get<std::string>(), e["purchase"].get<std::string>()});
  }
  return out;
}

bool DesktopStore::Write(const std::vector<PurchaseCompletion>& list) const {
  nlohmann::json doc;
  doc["unfinished"] = nlohmann::json::array();
  for (const auto& c : list) doc["unfinished"].push_back({{"product", c.productId}, {"purchase", c.purchaseId}});
  const std::filesystem::path file = FilePath();
  // The temporary file lies beside the list, so both are on the same file system and the rename
  // can replace the list in one step.
  const std::filesystem::path temp = file.string() + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written aside, flushed to the disk and renamed over the list: a crash leaves the old list or
  // the new one, never half of one.
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) {
    LogError("Store: cannot write " + temp.string());
    return false;
  }
  const std::string text = doc.dump(2);
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // The call stands before "&& ok" in these lines, so it is made even after an earlier failure;
  // with the order turned round, a failed write would skip fclose and leak the file.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // Renames only a file that was written in full. The rename sets ec anew, so an error left from
  // making the directories does not count against it.
  if (ok) std::filesystem::rename(temp, file, ec);
  if (!ok || ec) {
    LogError("Store: cannot replace " + file.string());
    return false;
  }
  return true;
}

std::vector<PurchaseCompletion> DesktopStore::UnfinishedPurchases() const { return Read(); }

// Called once the game has granted the purchase. An unknown or already finished id is ignored, so
// calling twice does no harm. If the list cannot be written the purchase stays in it and is
// offered again as unfinished.
void DesktopStore::FinishPurchase(const std::string& purchaseId) {
  std::vector<PurchaseCompletion> list = Read();
  auto it = std::find_if(list.begin(), list.end(), [&](const PurchaseCompletion& c) { return c.purchaseId == purchaseId; });
  if (it == list.end()) return;
  list.erase(it);
  if (Write(list)) LogInfo("Store: purchase " + purchaseId + " finished");
}

void DesktopStore::Refuse(const std::string& productId, const std::string& reason) {
  // Cleared before the event, so a listener may start a new purchase straight away.
  inProgress_ = false;
  LogInfo("Store: purchase of '" + productId + "' refused (" + reason + ")");
  onPurchaseRefused.Raise(productId, reason);
}

// Makes an id, adds the purchase to the list on disk and then tells the listeners. The entry stays
// there until FinishPurchase removes it, which is how a payment survives a game that ends before
// the goods are granted.
void DesktopStore::Complete(const std::string& productId) {
  inProgress_ = false;
  static std::random_device device;
  char id[40];
  // "desktop-" and two numbers of eight hex digits make 24 characters, which fit the buffer with
  // the closing zero.
  std::snprintf(id, sizeof id, "desktop-%08x%08x", device(), device());
  PurchaseCompletion c{productId, id};
  std::vector<PurchaseCompletion> list = Read();
  list.push_back(c);
  // The payment is kept before anyone hears of it, so a game that dies during the grant finds it.
  if (!Write(list)) {
    onPurchaseRefused.Raise(productId, "The store could not record the payment");
    return;
  }
  LogInfo("Store: purchase of '" + productId + "' completed as " + c.purchaseId);
  onPurchaseCompleted.Raise(c);
  // The listeners have run by now, but the rest of the frame has not. SIGKILL lets no exit handler
  // run, so the open streams are flushed by hand first.
  if (Settings::GetBool("storeKillAfterCompletion", false)) {
    LogWarning("Store: storeKillAfterCompletion is set; the process ends now, before the frame does");
    std::fflush(nullptr);
    ::kill(::getpid(), SIGKILL);
  }
}

// Asks the player on an overlay and leads to Complete or Refuse. The purchase stays in progress
// until a button is pressed, so further purchases are refused meanwhile.
void DesktopStore::ShowConfirm(const std::string& productId) {
  Image* dim = ServiceOverlay("StoreOverlay", "Purchase\n" + productId);
  GameObject* overlay = dim->transform().parent()->gameObject();
  std::weak_ptr<int> weak = life_;
  overlay->AddComponent<DesktopStoreOverlay>()->owner = weak;
  // One answer per overlay: the first press wins, a second press (or one queued) does nothing.
  auto answered = std::make_shared<bool>(false);
  // Each button gets its own copy of this function, so the answered flag is shared through a
  // pointer; a plain bool would be copied and the other button would not see the first press.
  auto answer = [this, weak, answered, productId, overlayRef = Ref<GameObject>(overlay)](bool buy) {
    if (*answered || weak.expired()) return;
    *answered = true;
    if (GameObject* o = overlayRef.Get()) Destroy(o);
    if (buy) Complete(productId);
    else Refuse(productId, "Cancelled");
  };
  // The pivot is the middle of the 200 wide button, so at -130 and 130 the two reach from -230 to
  // -30 and from 30 to 230, with a gap of 60 between them.
  OverlayButton(dim, "BtnBuy", "Buy", {0.5f, 0}, {-130, 60}, [answer] { answer(true); });
  OverlayButton(dim, "BtnCancel", "Cancel", {0.5f, 0}, {130, 60}, [answer] { answer(false); });
}

// Handles one purchase at a time. The result comes later through onPurchaseCompleted or
// onPurchaseRefused and not during this call, so a caller may attach its listeners just after it.
void DesktopStore::Purchase(std::string productId) {
  if (inProgress_) {
    // Does not go through Refuse, which would clear inProgress_ and so release the purchase that
    // is still running.
    Later(life_, [this, productId] {
      LogInfo("Store: purchase of '" + productId + "' refused (another purchase is in progress)");
      onPurchaseRefused.Raise(productId, "Another purchase is in progress");
    });
    return;
  }
  // Set before the answer is posted, so a second request in the same frame is already refused.
  inProgress_ = true;
  if (!IsAvailable()) {
    Later(life_, [this, productId] { Refuse(productId, "The store is not available"); });
    return;
  }
  if (Settings::GetBool("storeConfirm", false)) {
    ShowConfirm(productId);
    return;
  }
  Later(life_, [this, productId] { Complete(productId); });
}

bool DesktopRatingPrompt::IsNetworkReachable() const { return Settings::GetBool("networkReachable", true); }

// The prompt is a log line here, with the link opened as well when the settings ask for it. The
// signal follows in a later frame whether or not a link was opened; without a network there is no
// signal.
bool DesktopRatingPrompt::Show() {
  if (!IsNetworkReachable()) {
    LogInfo("Rating: no network, prompt not shown");
    return false;
  }
  std::string url = Settings::Get("ratingUrl");
  LogInfo("Rating: prompt shown (" + url + ")");
  if (Settings::GetBool("ratingOpensLink", false) && !url.empty()) Services::Links().OpenURL(url);
  Later(life_, [this] { onUserAttemptToRate.Raise(); });
  return true;
}

bool IsWebLink(const std::string& url) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() && url.compare(0, scheme.size(), scheme) == 0) {
      for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no spaces or controls
      return url[scheme.size()] != '/';
    }
  }
  return false;
}

namespace {
// Walks PATH from left to right and returns the first match, or an empty string. An empty entry,
// which by custom means the current directory, is skipped, so a program lying there is not picked
// up through it.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::string_view rest(path);
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    // Without a further colon the count is npos and substr takes the rest, so the last entry needs
    // no case of its own.
    std::string dir(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Starts `program url` fully detached (double fork, no shell), so it can neither block nor
// become a zombie of the game.
bool SpawnDetached(const std::string& program, const std::string& url) {
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // A session of its own detaches the program from the game's terminal, so a hangup or Ctrl+C
    // there does not end it.
    setsid();
    if (fork() == 0) {
      const char* argv[] = {program.c_str(), url.c_str(), nullptr};
      execv(program.c_str(), const_cast<char* const*>(argv));
    }
    // Reached by the first child at once, and by the second if execv fails. _exit skips the exit
    // handlers and stream buffers copied from the game, which exit would run and write a second
    // time.
    _exit(0);
  }
  int status = 0;
  // The first child ends straight away, so this wait is short and clears its entry; the second
  // child then belongs to the system. The true below says that the first fork worked, not that the
  // program started.
  waitpid(child, &status, 0);
  return true;
}
}  // namespace

// Tests the link before doing anything with it, and logs it before the headless test, so a run
// without a window still shows what would have been opened. A refused link is cut to 80 bytes in
// the log.
void DesktopLinkOpener::OpenURL(const std::string& url) {
  if (!IsWebLink(url)) {
    LogWarning("Links: refused to open a link that is not an http(s) address: " + url.substr(0, 80));
    return;
  }
  LogInfo("Links: open " + url);
  if (Application::isHeadless) return;
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) {
    LogInfo("Links: no desktop opener (xdg-open) found; the link is only logged");
    return;
  }
  if (!SpawnDetached(opener, url)) LogWarning("Links: could not start " + opener);
}

// The text is kept here as well as given to SDL, so copy and paste work inside the game when there
// is no video.
void DesktopClipboard::SetText(const std::string& text) {
  text_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0)
    LogWarning(std::string("Clipboard: ") + SDL_GetError());
}

std::string DesktopClipboard::GetText() const {
  // With video running the system clipboard comes first, so text copied in another program wins
  // over text_. If it holds no text, the game's own last copy is returned.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText()) {
    char* t = SDL_GetClipboardText();
    std::string out = t != nullptr ? t : "";
    // SDL allocates the returned text and the caller must release it with SDL_free, after the copy
    // into out is made.
    SDL_free(t);
    return out;
  }
  return text_;
}

std::string DesktopAppLifecycle::Version() const { return Application::version(); }
void DesktopAppLifecycle::Quit() { Application::Quit(); }

}  // namespace gk
