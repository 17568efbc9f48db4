#include "state/cloud/GetDataServer.h"

#include <nlohmann/json.hpp>

std::optional<GetDataServer> GetDataServer::Parse(const std::string& text, bool forDownload, std::string* error,
                                                  bool* snapshotRefused) {
  auto fail = [&](std::string why, bool refused = false) -> std::optional<GetDataServer> {
    if (error != nullptr) *error = std::move(why);
    if (snapshotRefused != nullptr) *snapshotRefused = refused;
    return std::nullopt;
  };
  if (snapshotRefused != nullptr) *snapshotRefused = false;
  const auto j = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return fail("not JSON");
  if (!j.is_object()) return fail("not a JSON object");
  GetDataServer r;
  auto id = j.find("userID");
  if (id == j.end() || !id->is_string()) return fail("no text userID");
  r.userID = id->get<std::string>();
  for (auto [key, field] : {std::pair{"userName", &r.userName}, std::pair{"version", &r.version}}) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) continue;
    if (!it->is_string()) return fail(std::string(key) + " is not a text");
    *field = it->get<std::string>();
  }
  auto data = j.find("userData");
  if (data == j.end() || !data->is_object()) return fail("no userData object");
  std::string why;
  if (!forDownload) {
    auto d = UserData::FromJson(*data, &why);
    if (!d) return fail("userData: " + why);
    r.userData = std::move(*d);
    return r;
  }
  // For a download: a record whose members have the wrong types is no record at all; one that
  // reads but fails the checks is a refused snapshot.
  if (!UserData::FromJson(*data, &why)) return fail("userData: " + why);
  auto d = UserData::FromDownload(*data, &why);
  if (!d) return fail("userData: " + why, true);
  r.userData = std::move(*d);
  return r;
}
