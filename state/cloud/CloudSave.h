#pragma once
// The two cloud-save exchanges with the web service, as plain requests and reply readings; the
// account board (LoginController) runs them as routines.
//
//   fetch: GET  <base>UserData.php?userID=<id, escaped>   headers Cache-Control, Pragma
//   store: POST <base>UserData.php?SaveUserData           form UserData (empty), userID, userName,
//                                                         userData (compact snapshot JSON), version
#include <cstddef>
#include <optional>
#include <string>

#include "platform/net/Http.h"
#include "state/cloud/GetDataServer.h"

class CloudSave {
 public:
  CloudSave() = delete;

  static constexpr int kCooldownSeconds = 1800;  // between the starts of two uploads

  // The base address from the setting tavrikUrl, with a trailing '/'.
  static std::string BaseUrl();
  static gk::HttpRequestParams FetchRequest(const std::string& baseUrl, const std::string& userID);
  static gk::HttpRequestParams StoreRequest(const std::string& baseUrl, const std::string& userID,
                                          const std::string& userName, const std::string& version,
                                          const std::string& userData);

  // A fetch reply, read in this order: a transport error; exactly "false" (no record); a valid
  // record (refused when its userID is not the id asked for, or, for a download, when its snapshot
  // fails the checks); a text containing "error at" (the service's error); anything else,
  // the empty text included, is unreadable.
  enum class Fetch { TransportError, NoRecord, Record, WrongAccount, SnapshotRefused, ServiceError, Unreadable };
  struct FetchReply {
    Fetch kind = Fetch::Unreadable;
    std::string detail;                  // the transport error text, or why the reply was refused
    std::optional<GetDataServer> record;  // with kind Record
  };
  static FetchReply ReadFetchReply(const gk::HttpRequest& request, const std::string& askedUserID, bool forDownload);

  // A store reply: a transport error; "1" (the client fetches the record again); a reply that is
  // not the service's answer (nothing was stored): the empty text, one containing "error at", a
  // page (first non-blank character '<', as a proxy's HTML or XML error page), "null", or one
  // longer than kMaxStoreReplyBytes; any other short text (stored).
  enum class Store { TransportError, Again, Failed, Stored };
  static constexpr size_t kMaxStoreReplyBytes = 256;
  static Store ReadStoreReply(const gk::HttpRequest& request);

  // The start of a reply for a log line: its first 80 bytes.
  static std::string ReplyExcerpt(const std::string& text);

  // Whole seconds from the stamp to the trusted clock's now (days, hours, minutes and seconds of
  // the difference, each truncated); none when the stamp does not parse.
  static std::optional<long long> SecondsSince(const std::string& stamp);

  static const char* Name(Fetch kind);  // for log lines
};
