#pragma once
// The cloud-save endpoints, relative to the base path:
//   GET  UserData.php?userID=<id>      the record as JSON {"userID","userName","userData":{...},"version"},
//                                      or the text "false" when the id has none
//   POST UserData.php?SaveUserData     form fields UserData (ignored), userID, userName, userData (a
//                                      JSON object), version; answers "1" when the record was
//                                      created, "updated" when an existing one was replaced
// A request the service cannot serve (missing or over-long field, a snapshot that is not a JSON
// object, a database failure) is answered with a text beginning "error at ", as the game expects.
#include <cstddef>

#include "webservice/service/WebService.h"

namespace gkservice {

constexpr size_t kMaxUserIdBytes = 256;
constexpr size_t kMaxUserNameBytes = 512;
constexpr size_t kMaxVersionBytes = 64;

class CloudSaveRoutes final : public RouteGroup {
 public:
  bool Mount(Routes& routes, ServiceContext& context, std::string* error) override;
};

}  // namespace gkservice
