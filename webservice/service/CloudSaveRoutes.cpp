/*
 * Serves and stores cloud-save records over HTTP, one record for each account id. Both handlers
 * check the request's fields first, then ask the context to authorise the id, and touch the store
 * last, so a malformed request costs no database work. The snapshot text passes the same
 * IsSnapshot check on its way in and on its way out. Mount ties both handlers to one path, told
 * apart by the HTTP method.
 */
#include "webservice/service/CloudSaveRoutes.h"

#include <nlohmann/json.hpp>

#include "webservice/service/CloudStore.h"
#include "webservice/service/SnapshotShape.h"

namespace gkservice {

namespace {

void Answer(ServiceResponse& res, const std::string& text, const char* type = "text/plain; charset=utf-8") {
  res.status = 200;
  res.body = text;
  res.contentType = type;
}

void Fetch(ServiceContext& context, const ServiceRequest& req, ServiceResponse& res) {
  const auto id = req.Param("userID");
  if (!id) return AnswerError(res, "UserData.php", "one userID is required");
  if (id->empty()) return AnswerError(res, "UserData.php", "empty userID");
  if (id->size() > kMaxUserIdBytes) return AnswerError(res, "UserData.php", "userID too long");
  if (!context.Authorize(req, *id, res, "UserData.php")) return;
  std::string why;
  // Find returns nothing both for an unknown id and for a failed read. The two are told apart by
  // why, which must therefore still be empty before the call.
  const auto record = context.cloud.Find(*id, &why);
  if (!record) {
    if (!why.empty()) return AnswerError(res, "UserData.php", "database: " + why);
    return Answer(res, "false");
  }
  // A record stored before the shape was checked may be one no reply can carry (nested too deep to
  // write): it is answered as an error, and the account can store a good one over it.
  if (!IsSnapshot(record->userData, &why)) {
    context.Log("refusing to serve a stored record that is not a snapshot: " + why);
    return AnswerError(res, "UserData.php", "the stored record is unreadable");
  }
  // With exceptions turned off, a parse failure comes back as a discarded value, which the next
  // line tests.
  auto data = nlohmann::ordered_json::parse(record->userData, nullptr, false);
  if (data.is_discarded() || !data.is_object()) return AnswerError(res, "UserData.php", "the stored record is unreadable");
  // ordered_json keeps the order of insertion, so the reply's members go out in the order they are
  // set below.
  nlohmann::ordered_json reply = nlohmann::ordered_json::object();
  reply["userID"] = record->userID;
  reply["userName"] = record->userName;
  reply["userData"] = std::move(data);
  reply["version"] = record->version;
  // By default dump throws on text that is not valid UTF-8. The replace handler writes a
  // substitute character instead, so a badly encoded name cannot make the reply fail.
  Answer(res, reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
         "application/json; charset=utf-8");
}

void Store(ServiceContext& context, const ServiceRequest& req, ServiceResponse& res) {
  if (!req.HasParam("SaveUserData")) return AnswerError(res, "UserData.php", "unknown request");
  const char* where = "SaveUserData";
  const auto body = FormOf(req);
  if (!body) return AnswerError(res, where, "the body must be a URL-encoded form");
  const Params& form = *body;
  const auto id = OneField(form, "userID");
  const auto name = OneField(form, "userName");
  const auto data = OneField(form, "userData");
  const auto version = OneField(form, "version");
  if (!id || !name || !data || !version)
    return AnswerError(res, where, "the form needs one each of userID, userName, userData and version");
  if (id->empty()) return AnswerError(res, where, "empty userID");
  // The limits count bytes, not characters, and are inclusive: an id of 256 bytes passes, one of
  // 257 is refused.
  if (id->size() > kMaxUserIdBytes) return AnswerError(res, where, "userID too long");
  if (name->size() > kMaxUserNameBytes) return AnswerError(res, where, "userName too long");
  if (version->size() > kMaxVersionBytes) return AnswerError(res, where, "version too long");
  // Authorize is handed res, so on a refusal the handler returns at once and leaves the reply as
  // that call left it.
  if (!context.Authorize(req, *id, res, where)) return;
  std::string why;
  if (!IsSnapshot(*data, &why)) {
    context.Log("refusing a store: userData is not a snapshot: " + why);
    return AnswerError(res, where, "userData is not a snapshot: " + why, 400);
  }

  switch (context.cloud.Put({*id, *name, *data, *version}, &why)) {
    case CloudStore::PutResult::Inserted: return Answer(res, "1");
    case CloudStore::PutResult::Updated: return Answer(res, "updated");
    case CloudStore::PutResult::Failed: return AnswerError(res, where, "database: " + why);
  }
}

}  // namespace

// The lambdas hold the context by reference, so it must outlive the routes. Nothing here can fail,
// hence the unnamed error parameter.
bool CloudSaveRoutes::Mount(Routes& routes, ServiceContext& context, std::string*) {
  routes.Get("UserData.php", [&context](const ServiceRequest& req, ServiceResponse& res) { Fetch(context, req, res); });
  routes.Post("UserData.php", [&context](const ServiceRequest& req, ServiceResponse& res) { Store(context, req, res); });
  return true;
}

}  // namespace gkservice
