#pragma once
// The HTTP client: libcurl's multi interface, polled once per frame on the main thread in the
// AfterUpdate phase (after Update, before timed calls and routines), so a routine waiting for a
// reply resumes in the frame the reply arrived. No threads.
//
//   auto req = Http::Get(url, {{"Pragma", "no-cache"}});
//   auto req = Http::PostForm(url, {{"userID", id}, {"userData", json}});   // fields in this order
//   co_await req->Wait();                 // in a routine; same as WaitUntil{[req]{ return req->isDone(); }}
//   if (req->ok()) use(req->text()); else show(req->error());
//   Http::EscapeURL("a b&c")              // "a%20b%26c", for query values
//
// An error is a transport failure (libcurl's text, such as "Failed to connect to ...: Couldn't
// connect to server", or "Request timed out after 15 s") or a status outside 200..299
// ("HTTP/1.1 404 Not Found"; the reply's text is kept too). Every request has a time limit:
// its timeoutSeconds, else the setting httpTimeoutSeconds (15 s), so none hangs for ever.
// Tests replace the transport (FakeHttpTransport.h) or run against a loopback server.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace gk {

struct HttpHeader {
  std::string name;
  std::string value;
  friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

struct FormField {
  std::string name;
  std::string value;
  friend bool operator==(const FormField&, const FormField&) = default;
};

enum class HttpMethod { Get, Post };
const char* HttpMethodName(HttpMethod m);  // "GET", "POST"

struct HttpRequestParams {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<HttpHeader> headers;  // in the order given
  std::vector<FormField> form;      // POST body, URL-encoded in this order
  double timeoutSeconds = 0;        // 0: the setting httpTimeoutSeconds
  std::string Body() const;         // the encoded form
};
using HttpRequestSpec = HttpRequestParams;  // the first name of this type; drop once no caller uses it

class HttpTransport;

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  explicit HttpRequest(HttpRequestParams params);

  const HttpRequestParams& params() const { return params_; }
  bool isDone() const { return done_; }
  bool ok() const { return done_ && error_.empty(); }
  long status() const { return status_; }               // 0 when no reply came
  const std::string& text() const { return text_; }     // the reply body (also for error statuses)
  const std::string& error() const { return error_; }   // empty on success
  WaitUntil Wait();                                      // co_await req->Wait();
  // Called once when the request finishes (at once when it already has).
  void OnDone(std::function<void(HttpRequest&)> callback);
  void Abort();  // finishes it now with the error "Request aborted"

  // For transports: finish the request (no effect when it already finished).
  void Finish(long status, std::string text, std::string error);

 private:
  HttpRequestParams params_;
  bool done_ = false;
  long status_ = 0;
  std::string text_;
  std::string error_;
  std::vector<std::function<void(HttpRequest&)>> onDone_;
};

// The seam between the client and the wire.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual void Start(std::shared_ptr<HttpRequest> request) = 0;
  virtual void Poll() = 0;                     // moves the requests on; finishes those that ended
  virtual size_t InFlight() const = 0;
  virtual void Cancel(HttpRequest& request) = 0;  // drop it without finishing it
  virtual std::vector<std::shared_ptr<HttpRequest>> TakeAll() = 0;  // drop all; returns them
  // Blocks up to maxSeconds for activity on the wire (tests); the default just returns.
  virtual void WaitForActivity(double maxSeconds) {}
};

class Http {
 public:
  static std::shared_ptr<HttpRequest> Get(std::string url, std::vector<HttpHeader> headers = {});
  static std::shared_ptr<HttpRequest> PostForm(std::string url, std::vector<FormField> form,
                                               std::vector<HttpHeader> headers = {});
  static std::shared_ptr<HttpRequest> Send(HttpRequestParams params);

  static std::string EscapeURL(std::string_view text);  // RFC 3986: all but A-Z a-z 0-9 - . _ ~ as %XX
  static std::string EncodeForm(const std::vector<FormField>& form);  // name=value&..., space as '+'
  static double DefaultTimeoutSeconds();                // the setting httpTimeoutSeconds, else 15
  static std::string StatusError(long status);          // "HTTP/1.1 404 Not Found"

  // The transport: libcurl unless a test installed another (nullptr: back to libcurl).
  static void SetTransport(std::unique_ptr<HttpTransport> transport);
  static HttpTransport& Transport();
  static void Poll();                                   // what the frame system calls
  static size_t InFlight();
  static void AbortAll();
  // Tests: polls until nothing is in flight or maxRealSeconds pass; true when all finished.
  static bool PollUntilIdle(double maxRealSeconds);
};

}  // namespace gk
