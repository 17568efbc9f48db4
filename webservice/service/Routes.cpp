/*
 * Decodes URL-encoded text into fields and hands a request to the handler stored under its exact
 * method and path. ParseForm builds the fields, FormOf applies it to a request's body, and
 * OneField reads single values from a form or, through Param, from the query. Get and Post fill a
 * table that Dispatch reads without a lock, so register routes before requests are served from
 * several threads.
 */
#include "webservice/service/Routes.h"

#include <algorithm>
#include <cctype>

namespace gkservice {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%2B" becomes 2 * 16 + 11 = 43, a '+', which is not decoded again. A '%' without two hex digits
// after it, as in "100%", is copied unchanged.
std::string FormDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

Params ParseForm(std::string_view text) {
  Params form;
  size_t start = 0;
  // With <=, empty text or a trailing '&' yields one last empty pair, which is skipped; the final
  // start is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view pair = text.substr(start, end - start);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      // Splitting at the first '=' before decoding lets a value hold an encoded '&' or '='.
      // Repeated names are all kept, so OneField can refuse them.
      form.emplace(FormDecode(pair.substr(0, eq)),
                   eq == std::string_view::npos ? "" : FormDecode(pair.substr(eq + 1)));
    }
    start = end + 1;
  }
  return form;
}

std::optional<Params> FormOf(const ServiceRequest& req) {
  // A prefix test, so a following "; charset=UTF-8" is accepted.
  if (req.Header("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0) return std::nullopt;
  return ParseForm(req.body);
}

std::optional<std::string> OneField(const Params& form, const std::string& name) {
  if (form.count(name) != 1) return std::nullopt;
  return form.find(name)->second;
}

std::string UtcText(std::time_t at, const char* format) {
  std::tm utc{};
  gmtime_r(&at, &utc);
  char buf[64];
  std::strftime(buf, sizeof buf, format, &utc);
  return buf;
}

void AnswerError(ServiceResponse& res, const std::string& where, const std::string& why, int status) {
  res.status = status;
  res.contentType = "text/plain; charset=utf-8";
  res.body = "error at " + where + ": " + why;
}

std::string ServiceRequest::Header(std::string_view name) const {
  const auto it = headers.find(Lower(name));
  return it == headers.end() ? std::string() : it->second;
}

std::optional<std::string> ServiceRequest::Param(const std::string& name) const { return OneField(query, name); }

void Routes::Get(const std::string& endpoint, RouteHandler handler) {
  // Registering the same endpoint again replaces its handler.
  handlers_[{"GET", basePath_ + endpoint}] = std::move(handler);
}

void Routes::Post(const std::string& endpoint, RouteHandler handler) {
  handlers_[{"POST", basePath_ + endpoint}] = std::move(handler);
}

void Routes::Dispatch(const ServiceRequest& req, ServiceResponse& res) const {
  if (const auto it = handlers_.find({req.method, req.path}); it != handlers_.end()) return it->second(req, res);
  // The exact lookup has already missed, so a match on the path alone means another method.
  const bool known = std::any_of(handlers_.begin(), handlers_.end(),
                                 [&](const auto& entry) { return entry.first.second == req.path; });
  res.status = known ? 405 : 404;
  res.body = "error at service: HTTP " + std::to_string(res.status);
}

}  // namespace gkservice
