/*
 * Turns a fetch reply's text into a typed account record, or into nothing plus a reason. The
 * checks go from the outside in, and the first one to fail ends the parse through the fail lambda,
 * which fills both out parameters. The snapshot comes last, read by one of two UserData readers
 * depending on forDownload.
 */
#include "state/cloud/GetDataServer.h"

#include "state/records/RecordJson.h"

std::optional<GetDataServer> GetDataServer::Parse(const std::string& text, bool forDownload, std::string* error,
                                                  bool* snapshotRefused) {
  auto fail = [&](std::string why, bool refused = false) -> std::optional<GetDataServer> {
    if (error != nullptr) *error = std::move(why);
    if (snapshotRefused != nullptr) *snapshotRefused = refused;
    return std::nullopt;
  };
  // Cleared up front so that a successful parse does not leave the caller's old value standing.
  if (snapshotRefused != nullptr) *snapshotRefused = false;
  recjson::Document doc;
  std::string why;
  if (!doc.Parse(text, &why)) return fail("not JSON (" + why + ")");
  recjson::Object j;
  if (doc.root().get_object().get(j) != simdjson::SUCCESS) return fail("not a JSON object");
  GetDataServer r;
  std::string_view id;
  if (j.at_key("userID").get_string().get(id) != simdjson::SUCCESS) return fail("no text userID");
  // Copied because the view points into doc, which is gone when this method returns.
  r.userID = std::string(id);
  for (auto [key, field] : {std::pair{"userName", &r.userName}, std::pair{"version", &r.version}}) {
    recjson::Element v;
    // A missing or null member leaves its field empty; a member of another type rejects the whole
    // record.
    if (j.at_key(key).get(v) != simdjson::SUCCESS || v.is_null()) continue;
    std::string_view value;
    if (v.get_string().get(value) != simdjson::SUCCESS) return fail(std::string(key) + " is not a text");
    *field = std::string(value);
  }
  recjson::Element data;
  if (j.at_key("userData").get(data) != simdjson::SUCCESS || !data.is_object()) return fail("no userData object");
  if (!forDownload) {
    auto d = UserData::FromJson(data, &why);
    if (!d) return fail("userData: " + why);
    r.userData = std::move(*d);
    return r;
  }
  // For a download: a record whose members have the wrong types is no record at all; one that
  // reads but fails the checks is a refused snapshot.
  bool refused = false;
  auto d = UserData::FromDownload(data, &why, &refused);
  if (!d) return fail("userData: " + why, refused);
  r.userData = std::move(*d);
  return r;
}
