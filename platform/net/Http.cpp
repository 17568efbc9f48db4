/*
 * Sends HTTP requests without blocking the frame and hands each result to its HttpRequest. Send
 * checks the parameters and gives the request to the current transport, which is built on libcurl
 * unless SetTransport installed another. An engine system calls Poll after the frame's updates;
 * there finished transfers are collected, and Finish stores the outcome and runs the callbacks. A
 * request that can't be started comes back as a finished one with an error text, not as a null
 * pointer.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Settings.h"

namespace gk {

// ---------------------------------------------------------------------------------------------
// [SECTION] Requests
// ---------------------------------------------------------------------------------------------

const char* HttpMethodName(HttpMethod m) { return m == HttpMethod::Post ? "POST" : "GET"; }

std::string HttpRequestParams::Body() const { return Http::EncodeForm(form); }

HttpRequest::HttpRequest(HttpRequestParams params) : params_(std::move(params)) {}

WaitUntil HttpRequest::Wait() {
  // The condition holds its own shared pointer, so the request lives as long as someone waits on
  // it. shared_from_this needs the request to be owned by a shared_ptr already, as Send makes it.
  std::shared_ptr<HttpRequest> self = shared_from_this();
  return WaitUntil{[self] { return self->isDone(); }};
}

void HttpRequest::OnDone(std::function<void(HttpRequest&)> callback) {
  if (!callback) return;
  // A request may already be done when Send returns, for instance with an empty address, so a late
  // callback runs at once instead of being lost.
  if (done_) {
    callback(*this);
    return;
  }
  onDone_.push_back(std::move(callback));
}

void HttpRequest::Abort() {
  if (done_) return;
  // The transport lets go first, so it can't deliver a result later; Finish then runs the
  // callbacks with status 0.
  Http::Transport().Cancel(*this);
  Finish(0, {}, "Request aborted");
}

void HttpRequest::Finish(long status, std::string text, std::string error) {
  if (done_) return;
  done_ = true;
  status_ = status;
  text_ = std::move(text);
  error_ = std::move(error);
  // The result is in place and done_ is set before the callbacks run. The list is moved out so
  // that a callback which calls OnDone or Finish again can't disturb this loop.
  auto callbacks = std::move(onDone_);
  onDone_.clear();
  for (auto& cb : callbacks) cb(*this);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Encoding
// ---------------------------------------------------------------------------------------------

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}
void PercentEncode(std::string& out, unsigned char c) {
  out += '%';
  // The high four bits pick the first digit and the low four the second: byte 0xE9 gives 14 and 9,
  // written as %E9.
  out += kHex[c >> 4];
  out += kHex[c & 15];
}
// application/x-www-form-urlencoded as browsers send it: space as '+', '*' kept.
std::string FormEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ') out += '+';
    else if (c == '*' || (Unreserved(c) && c != '~')) out += static_cast<char>(c);
    else PercentEncode(out, c);
  }
  return out;
}

// Log lines carry the address without its query: queries may hold ids or tokens.
std::string ForLog(const std::string& url) {
  size_t q = url.find('?');
  return q == std::string::npos ? url : url.substr(0, q) + "?...";
}

std::string SecondsText(double s) {
  char buf[32];
  if (std::fabs(s - std::round(s)) < 1e-9) std::snprintf(buf, sizeof buf, "%.0f", s);
  else std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}
}  // namespace

// Differs from the form encoding in three characters: a space becomes %20 rather than +, * becomes
// %2A, and ~ is kept.
std::string Http::EscapeURL(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) out += static_cast<char>(c);
    else PercentEncode(out, c);
  }
  return out;
}

// Fields keep their order and repeated names stay separate. A field a with value 1 and a field b
// with value "x y" give a=1&b=x+y; an empty form gives an empty body.
std::string Http::EncodeForm(const std::vector<FormField>& form) {
  std::string out;
  for (size_t i = 0; i < form.size(); ++i) {
    if (i > 0) out += '&';
    out += FormEscape(form[i].name);
    out += '=';
    out += FormEscape(form[i].value);
  }
  return out;
}

double Http::DefaultTimeoutSeconds() {
  double s = Settings::GetFloat("httpTimeoutSeconds", 15.0);
  // Written as a negated test so that NaN, for which s > 0 is false, is refused along with zero
  // and negative values; infinity needs the second check.
  if (!(s > 0) || !std::isfinite(s)) {
    LogWarning("HTTP: httpTimeoutSeconds must be a positive number of seconds; using 15");
    return 15.0;
  }
  return s;
}

std::string Http::StatusError(long status) {
  static const std::map<long, const char*> reasons = {
      {301, "Moved Permanently"}, {302, "Found"}, {304, "Not Modified"}, {400, "Bad Request"},
      {401, "Unauthorized"}, {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"},
      {408, "Request Timeout"}, {409, "Conflict"}, {413, "Payload Too Large"}, {429, "Too Many Requests"},
      {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
      {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
  // A code missing from the table still gives usable text, so 418 becomes "HTTP/1.1 418".
  auto it = reasons.find(status);
  return "HTTP/1.1 " + std::to_string(status) + (it != reasons.end() ? std::string(" ") + it->second : "");
}

// ---------------------------------------------------------------------------------------------
// [SECTION] libcurl transport
// ---------------------------------------------------------------------------------------------

namespace {
// 64 shifted left by 20 is 67,108,864 bytes. The count is of body bytes as libcurl delivers them,
// after it has undone any compression.
constexpr size_t kMaxReplyBytes = 64u << 20;  // a reply past this is cut off as an error

// Runs its transfers on one libcurl multi handle, driven by Poll on the caller's thread.
// transfers_ maps an easy handle to its Transfer, which libcurl also reaches through raw pointers;
// it sits on the heap so that its address holds while the map changes.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport() {
    static bool global = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!global) LogError("HTTP: libcurl failed to initialise");
    multi_ = curl_multi_init();
  }
  ~CurlTransport() override {
    // Easy handles have to leave the multi handle before it is cleaned up. The requests themselves
    // are not finished here; SetTransport has AbortAll do that first.
    for (auto& [easy, t] : transfers_) Release(*t);
    transfers_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
  }

  void Start(std::shared_ptr<HttpRequest> request) override {
    const HttpRequestParams& params = request->params();
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->timeout = params.timeoutSeconds > 0 ? params.timeoutSeconds : Http::DefaultTimeoutSeconds();
    t->easy = curl_easy_init();
    if (t->easy == nullptr || multi_ == nullptr) {
      request->Finish(0, {}, "HTTP client unavailable");
      if (t->easy != nullptr) curl_easy_cleanup(t->easy);
      return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, params.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, (std::string("Gridkeep/") + Application::version()).c_str());
    // Rounded up so that a tiny timeout such as 0.0004 s becomes 1 ms; 0 would tell libcurl to
    // wait without limit.
    long ms = static_cast<long>(std::ceil(t->timeout * 1000.0));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransport::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlTransport::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    for (auto& h : params.headers) t->headers = curl_slist_append(t->headers, (h.name + ": " + h.value).c_str());
    if (params.method == HttpMethod::Post) {
      // No "Expect: 100-continue" round trip for larger forms.
      t->headers = curl_slist_append(t->headers, "Expect:");
      std::string body = params.Body();
      // The size goes in before the copy, because libcurl uses it as the number of bytes to copy.
      // The copy lets body end with this block.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    if (t->headers != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
      Release(*t);
      request->Finish(0, {}, "HTTP client could not start the request");
      return;
    }
    // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl
    // above stay good. A transfer that ends during the perform below is still reported only by
    // Poll.
    transfers_[e] = std::move(t);
    int running = 0;
    curl_multi_perform(multi_, &running);  // start connecting now, not a frame later
  }

  void Poll() override {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    struct Finished {
      std::shared_ptr<HttpRequest> request;
      long status;
      std::string body, error;
    };
    std::vector<Finished> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = transfers_.find(msg->easy_handle);
      if (it == transfers_.end()) continue;
      Transfer& t = *it->second;
      long status = 0;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      std::string error;
      // Read before Release, since the message is no longer valid once its handle is removed from
      // the multi handle.
      CURLcode code = msg->data.result;
      // Tested first because the stop forced by OnBody arrives as a plain libcurl write error,
      // which would hide the real cause.
      if (t.tooLarge) {
        error = "Reply too large";
      } else if (code == CURLE_OPERATION_TIMEDOUT) {
        error = "Request timed out after " + SecondsText(t.timeout) + " s";
      } else if (code != CURLE_OK) {
        error = t.errbuf[0] != '\0' ? std::string(t.errbuf) : curl_easy_strerror(code);
        if (error.empty()) error = "HTTP transfer failed";
      } else if (status < 200 || status > 299) {
        error = !t.statusLine.empty() ? t.statusLine : Http::StatusError(status);
      }
      // A transfer can break off after a 200 arrived; setting 0 keeps a failed one from looking
      // like a success. A complete 404 reply keeps its status and body beside the error.
      if (code != CURLE_OK) status = 0;
      finished.push_back({t.request, status, std::move(t.body), std::move(error)});
      Release(t);
      transfers_.erase(it);
    }
    // Finishing runs the callers' code, which may start new requests: only after the loop.
    for (auto& f : finished) {
      const HttpRequestParams& params = f.request->params();
      if (f.error.empty()) {
        LogDebug(std::string("HTTP ") + HttpMethodName(params.method) + " " + ForLog(params.url) + " -> " +
                 std::to_string(f.status) + " (" + std::to_string(f.body.size()) + " bytes)");
      } else {
        LogWarning(std::string("HTTP ") + HttpMethodName(params.method) + " " + ForLog(params.url) + " failed: " + f.error);
      }
      f.request->Finish(f.status, std::move(f.body), std::move(f.error));
    }
  }

  size_t InFlight() const override { return transfers_.size(); }

  // Only drops the transfer without finishing the request; Abort does that itself right after this
  // call.
  void Cancel(HttpRequest& request) override {
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
      if (it->second->request.get() == &request) {
        Release(*it->second);
        transfers_.erase(it);
        return;
      }
    }
  }

  std::vector<std::shared_ptr<HttpRequest>> TakeAll() override {
    std::vector<std::shared_ptr<HttpRequest>> out;
    for (auto& [easy, t] : transfers_) {
      out.push_back(t->request);
      Release(*t);
    }
    transfers_.clear();
    return out;
  }

  void WaitForActivity(double maxSeconds) override {
    if (transfers_.empty() || maxSeconds <= 0) return;
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(maxSeconds * 1000.0)), nullptr);
  }

 private:
  struct Transfer {
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string statusLine;
    double timeout = 15;
    bool tooLarge = false;
    char errbuf[CURL_ERROR_SIZE] = {};
  };

  void Release(Transfer& t) {
    if (t.easy != nullptr) {
      curl_multi_remove_handle(multi_, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    // The header list is freed after the easy handle, because libcurl uses the list in place
    // without copying it. The cleared pointers make a second Release do nothing.
    if (t.headers != nullptr) curl_slist_free_all(t.headers);
    t.headers = nullptr;
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > kMaxReplyBytes) {
      t->tooLarge = true;
      return 0;  // makes curl stop the transfer
    }
    t->body.append(data, n);
    return n;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // libcurl gives the header line without a closing NUL, so its length has to come from n.
    // "HTTP/1.1 404 Not Found" loses its line end below and can then serve as the error text in
    // Poll.
    std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
      t->statusLine = std::string(line);  // the last one wins (redirects, 100 Continue)
    }
    return n;
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

std::unique_ptr<HttpTransport>& TransportSlot() {
  static std::unique_ptr<HttpTransport> slot;
  return slot;
}
bool g_poll_system = false;
}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Client
// ---------------------------------------------------------------------------------------------

HttpTransport& Http::Transport() {
  auto& slot = TransportSlot();
  // Built on first use, so a test that installs its own transport beforehand doesn't set up
  // libcurl.
  if (!slot) slot = std::make_unique<CurlTransport>();
  return *slot;
}

void Http::SetTransport(std::unique_ptr<HttpTransport> transport) {
  // Unfinished requests are ended while the old transport still exists. Passing null leaves the
  // slot empty, and the next Transport call builds a libcurl one.
  AbortAll();
  TransportSlot() = std::move(transport);
}

std::shared_ptr<HttpRequest> Http::Send(HttpRequestParams params) {
  if (!g_poll_system) {
    // Kept across Engine::Reset like every system.
    Engine::AddSystem(SystemPhase::AfterUpdate, [] { Http::Poll(); });
    g_poll_system = true;
  }
  // Negative, NaN and infinite timeouts become 0, which the libcurl transport reads as the default
  // from the settings.
  if (!(params.timeoutSeconds >= 0) || !std::isfinite(params.timeoutSeconds)) params.timeoutSeconds = 0;
  auto request = std::make_shared<HttpRequest>(std::move(params));
  if (request->params().url.empty()) {
    LogError("HTTP: a request without an address");
    request->Finish(0, {}, "Malformed URL");
    return request;
  }
  LogDebug(std::string("HTTP ") + HttpMethodName(request->params().method) + " " + ForLog(request->params().url));
  Transport().Start(request);
  return request;
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, std::vector<HttpHeader> headers) {
  HttpRequestParams params;
  params.method = HttpMethod::Get;
  params.url = std::move(url);
  params.headers = std::move(headers);
  return Send(std::move(params));
}

std::shared_ptr<HttpRequest> Http::PostForm(std::string url, std::vector<FormField> form, std::vector<HttpHeader> headers) {
  HttpRequestParams params;
  params.method = HttpMethod::Post;
  params.url = std::move(url);
  params.form = std::move(form);
  params.headers = std::move(headers);
  return Send(std::move(params));
}

void Http::Poll() {
  if (TransportSlot()) TransportSlot()->Poll();
}

size_t Http::InFlight() { return TransportSlot() ? TransportSlot()->InFlight() : 0; }

void Http::AbortAll() {
  if (!TransportSlot()) return;
  // TakeAll empties the transport before the first callback runs, so a request that a callback
  // starts is not aborted with the rest.
  for (auto& r : TransportSlot()->TakeAll()) r->Finish(0, {}, "Request aborted");
}

bool Http::PollUntilIdle(double maxRealSeconds) {
  auto start = std::chrono::steady_clock::now();
  while (true) {
    Poll();
    if (InFlight() == 0) return true;
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed >= maxRealSeconds) return false;
    // Asks for a wait of at most 50 ms per turn, cut to the time left: at 1.98 s of 2 s it is 0.02
    // s.
    Transport().WaitForActivity(std::min(0.05, maxRealSeconds - elapsed));
  }
}

}  // namespace gk
