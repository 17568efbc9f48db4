#include "webservice/service/CloudSaveRoutes.h"

#include <httplib.h>

#include <cstdio>
#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

#include "webservice/service/CloudStore.h"
#include "webservice/service/SnapshotShape.h"

namespace gkservice {

namespace {

constexpr const char* kText = "text/plain; charset=utf-8";

std::string RegexEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

void Answer(httplib::Response& res, const std::string& text, const char* type = kText) {
  res.status = 200;
  res.set_header("Cache-Control", "no-store");
  res.set_content(text, type);
}

// The service's in-protocol error form: the game looks for "error at".
void Error(httplib::Response& res, const std::string& where, const std::string& why) {
  Answer(res, "error at " + where + ": " + why);
}

using Form = std::multimap<std::string, std::string>;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string FormDecode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 &&
               HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// An application/x-www-form-urlencoded body. The HTTP library's own form reading stops at 8 KiB,
// far below a snapshot, so the body is read here (its size bounded by the server's limit).
Form ParseForm(std::string_view body) {
  Form form;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      size_t eq = pair.find('=');
      form.emplace(FormDecode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : FormDecode(pair.substr(eq + 1)));
    }
    start = end + 1;
  }
  return form;
}

// One field of the request; none when it is missing. A field sent twice counts as missing: the
// form has one value per name.
std::optional<std::string> Field(const httplib::Request& req, const char* name) {
  if (req.get_param_value_count(name) != 1) return std::nullopt;
  return req.get_param_value(name);
}

std::optional<std::string> Field(const Form& form, const char* name) {
  if (form.count(name) != 1) return std::nullopt;
  return form.find(name)->second;
}

void LogLine(const ServiceOptions& options, const std::string& line) {
  if (options.log) options.log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

void Fetch(CloudStore& store, const ServiceOptions& options, const httplib::Request& req, httplib::Response& res) {
  const auto id = Field(req, "userID");
  if (!id) return Error(res, "UserData.php", "one userID is required");
  if (id->empty()) return Error(res, "UserData.php", "empty userID");
  if (id->size() > kMaxUserIdBytes) return Error(res, "UserData.php", "userID too long");
  std::string why;
  const auto record = store.Find(*id, &why);
  if (!record) {
    if (!why.empty()) return Error(res, "UserData.php", "database: " + why);
    return Answer(res, "false");
  }
  // A record stored before the shape was checked may be one no reply can carry (nested too deep to
  // write): it is answered as an error, and the account can store a good one over it.
  if (!IsSnapshot(record->userData, &why)) {
    LogLine(options, "refusing to serve a stored record that is not a snapshot: " + why);
    return Error(res, "UserData.php", "the stored record is unreadable");
  }
  auto data = nlohmann::ordered_json::parse(record->userData, nullptr, false);
  if (data.is_discarded() || !data.is_object()) return Error(res, "UserData.php", "the stored record is unreadable");
  nlohmann::ordered_json reply = nlohmann::ordered_json::object();
  reply["userID"] = record->userID;
  reply["userName"] = record->userName;
  reply["userData"] = std::move(data);
  reply["version"] = record->version;
  Answer(res, reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
         "application/json; charset=utf-8");
}

void Store(CloudStore& store, const ServiceOptions& options, const Form& form, httplib::Response& res) {
  const char* where = "SaveUserData";
  const auto id = Field(form, "userID");
  const auto name = Field(form, "userName");
  const auto data = Field(form, "userData");
  const auto version = Field(form, "version");
  if (!id || !name || !data || !version)
    return Error(res, where, "the form needs one each of userID, userName, userData and version");
  if (id->empty()) return Error(res, where, "empty userID");
  if (id->size() > kMaxUserIdBytes) return Error(res, where, "userID too long");
  if (name->size() > kMaxUserNameBytes) return Error(res, where, "userName too long");
  if (version->size() > kMaxVersionBytes) return Error(res, where, "version too long");
  std::string why;
  if (!IsSnapshot(*data, &why)) {
    LogLine(options, "refusing a store: userData is not a snapshot: " + why);
    Error(res, where, "userData is not a snapshot: " + why);
    res.status = 400;
    return;
  }

  switch (store.Put({*id, *name, *data, *version}, &why)) {
    case CloudStore::PutResult::Inserted: return Answer(res, "1");
    case CloudStore::PutResult::Updated: return Answer(res, "updated");
    case CloudStore::PutResult::Failed: return Error(res, where, "database: " + why);
  }
}

}  // namespace

void CloudSaveRoutes::Mount(httplib::Server& server, const std::string& basePath, CloudStore& store,
                            const ServiceOptions& options) {
  const size_t maxBody = options.maxBodyBytes;
  const std::string path = RegexEscape(basePath + "UserData.php");
  server.Get(path, [&store, &options](const httplib::Request& req, httplib::Response& res) {
    Fetch(store, options, req, res);
  });
  server.Post(path, [&store, &options, maxBody](const httplib::Request& req, httplib::Response& res,
                                                const httplib::ContentReader& read) {
    std::string body;
    bool tooLarge = false;
    const bool complete = read([&](const char* data, size_t length) {
      if (body.size() + length > maxBody) {
        tooLarge = true;
        return false;
      }
      body.append(data, length);
      return true;
    });
    if (tooLarge || !complete) {
      // The library refuses a body past the server's limit before reading it (413).
      res.status = tooLarge || res.status == 413 ? 413 : 400;
      res.set_content(res.status == 413 ? "error at SaveUserData: the request is too large"
                                        : "error at SaveUserData: the body did not arrive whole",
                      kText);
      return;
    }
    if (!req.has_param("SaveUserData")) return Error(res, "UserData.php", "unknown request");
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
      return Error(res, "SaveUserData", "the body must be a URL-encoded form");
    Store(store, options, ParseForm(body), res);
  });
}

}  // namespace gkservice
