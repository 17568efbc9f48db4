#pragma once
// The record of one account on the web service, as a fetch returns it:
// {"userID": text, "userName": text, "userData": {snapshot}, "version": text}.
#include <optional>
#include <string>


#include "state/cloud/UserData.h"

struct GetDataServer {
  std::string userID;
  std::string userName;
  UserData userData;
  std::string version;  // kept with the record by the service; compared with nothing

  // The record in a fetch reply; none (reason in *error) unless the text is a JSON object with a
  // text "userID" and an object "userData" whose members have the right types ("userName" and
  // "version", when present, are texts). The snapshot is read for display (UserData::FromJson), or
  // checked whole for applying (UserData::FromDownload) when forDownload; *snapshotRefused tells
  // the second kind of failure apart.
  static std::optional<GetDataServer> Parse(const std::string& text, bool forDownload, std::string* error = nullptr,
                                            bool* snapshotRefused = nullptr);
};
