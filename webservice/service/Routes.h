#pragma once
// The requests and replies the service's endpoint groups see, free of any HTTP library's types, and
// the table that maps an endpoint to its handler.
//
//   routes.Get("UserData.php", [](const ServiceRequest& req, ServiceResponse& res) { ... });
//   req.Param("userID");        // one query value, decoded; none when missing or sent twice
//   req.Header("Authorization"); // header names match in any case
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <ctime>
#include <vector>

namespace gkservice {

using Params = std::multimap<std::string, std::string>;

struct ServiceRequest {
  std::string method;      // "GET", "POST", ...
  std::string path;        // the target without its query, not decoded
  Params query;            // the query's fields, decoded; a key without '=' has an empty value
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string remoteAddress;

  std::string Header(std::string_view name) const;  // empty when absent
  bool HasParam(const std::string& name) const { return query.count(name) > 0; }
  std::optional<std::string> Param(const std::string& name) const;
};

struct ServiceResponse {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
};

using RouteHandler = std::function<void(const ServiceRequest&, ServiceResponse&)>;

// Handlers by method and endpoint, the endpoint relative to the service's base path.
class Routes {
 public:
  explicit Routes(std::string basePath) : basePath_(std::move(basePath)) {}
  void Get(const std::string& endpoint, RouteHandler handler);
  void Post(const std::string& endpoint, RouteHandler handler);

  // Runs the handler of the request's method and path: 404 for an unknown path, 405 for a known
  // path asked with another method.
  void Dispatch(const ServiceRequest& req, ServiceResponse& res) const;

 private:
  std::string basePath_;
  std::map<std::pair<std::string, std::string>, RouteHandler> handlers_;  // (method, full path)
};

// A moment as UTC text (strftime's format), ISO 8601 by default: "2026-12-28T09:15:00Z".
std::string UtcText(std::time_t at, const char* format = "%Y-%m-%dT%H:%M:%SZ");

// The service's in-protocol error form, a text beginning "error at <where>: ", which the game looks
// for.
void AnswerError(ServiceResponse& res, const std::string& where, const std::string& why, int status = 200);

// application/x-www-form-urlencoded text ("a=1&b=x+y") as fields; also a URL's query.
Params ParseForm(std::string_view text);
// The fields of a request's URL-encoded form body; none when the body is not declared as one.
std::optional<Params> FormOf(const ServiceRequest& req);
// One field of a form; none when it is missing or sent more than once (a form has one value a name).
std::optional<std::string> OneField(const Params& form, const std::string& name);

}  // namespace gkservice
