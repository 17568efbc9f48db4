#include "webservice/service/CloudSaveRoutes.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "webservice/service/CloudStore.h"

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

// One field of the request; none when it is missing. A field sent twice counts as missing: the
// form has one value per name.
std::optional<std::string> Field(const httplib::Request& req, const char* name) {
  if (req.get_param_value_count(name) != 1) return std::nullopt;
  return req.get_param_value(name);
}

void Fetch(CloudStore& store, const httplib::Request& req, httplib::Response& res) {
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

void Store(CloudStore& store, const httplib::Request& req, httplib::Response& res) {
  const char* where = "SaveUserData";
  const auto id = Field(req, "userID");
  const auto name = Field(req, "userName");
  const auto data = Field(req, "userData");
  const auto version = Field(req, "version");
  if (!id || !name || !data || !version)
    return Error(res, where, "the form needs one each of userID, userName, userData and version");
  if (id->empty()) return Error(res, where, "empty userID");
  if (id->size() > kMaxUserIdBytes) return Error(res, where, "userID too long");
  if (name->size() > kMaxUserNameBytes) return Error(res, where, "userName too long");
  if (version->size() > kMaxVersionBytes) return Error(res, where, "version too long");
  const auto parsed = nlohmann::ordered_json::parse(*data, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return Error(res, where, "userData is not a JSON object");

  std::string why;
  switch (store.Put({*id, *name, *data, *version}, &why)) {
    case CloudStore::PutResult::Inserted: return Answer(res, "1");
    case CloudStore::PutResult::Updated: return Answer(res, "updated");
    case CloudStore::PutResult::Failed: return Error(res, where, "database: " + why);
  }
}

}  // namespace

void CloudSaveRoutes::Mount(httplib::Server& server, const std::string& basePath, CloudStore& store,
                            const ServiceOptions&) {
  const std::string path = RegexEscape(basePath + "UserData.php");
  server.Get(path, [&store](const httplib::Request& req, httplib::Response& res) { Fetch(store, req, res); });
  server.Post(path, [&store](const httplib::Request& req, httplib::Response& res) {
    if (!req.has_param("SaveUserData")) return Error(res, "UserData.php", "unknown request");
    Store(store, req, res);
  });
}

}  // namespace gkservice
