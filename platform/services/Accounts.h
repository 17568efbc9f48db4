#pragma once
// The three account services a player can sign in with. Reach them through Services (Services.h).
// Every callback runs on the main thread: desktop services answer in a later frame, the test
// doubles when the test says so.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gk {

// ---- game-services account ------------------------------------------------------------------
class GameServicesAccount {
 public:
  virtual ~GameServicesAccount() = default;
  virtual void Activate() = 0;                                        // make it the default account platform
  virtual void Authenticate(std::function<void(bool success)> done) = 0;  // sign the local user in
  virtual bool IsAuthenticated() const = 0;
  virtual std::string UserId() const = 0;                             // empty until authenticated
  virtual std::string UserName() const = 0;
};

// ---- social-network account -----------------------------------------------------------------
struct SocialLoginResult {
  bool cancelled = false;
  std::string error;          // empty on success
  std::string rawResult;
};

enum class SocialHttpMethod { Get, Post };

struct SocialGraphResult {
  std::string error;                                    // empty on success
  std::map<std::string, std::string> resultDictionary;  // "me?fields=name" gives {"id", "name"}
  std::string rawResult;                                // the reply as JSON text
};

class SocialAccount {
 public:
  virtual ~SocialAccount() = default;
  // onInit when ready; onHide(isGameShown) when the service covers (false) or uncovers the game.
  virtual void Init(std::function<void()> onInit, std::function<void(bool isGameShown)> onHide) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;  // the app-activation report
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(const SocialLoginResult&)> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string AccessTokenUserId() const = 0;  // empty when not logged in
  virtual void GraphQuery(std::string query, SocialHttpMethod method,
                          std::function<void(const SocialGraphResult&)> done) = 0;
};

// ---- platform account -------------------------------------------------------------------------
struct PersonName {
  std::string givenName;
  std::string familyName;
};

struct PlatformCredential {
  bool isIdCredential = true;  // false: some other kind of credential (ignored by the game)
  std::string userId;
  bool hasFullName = false;
  PersonName fullName;
};

enum class AuthorizationErrorCode { Unknown = 1000, Canceled = 1001, InvalidResponse = 1002,
                                    NotHandled = 1003, Failed = 1004, NotInteractive = 1005 };
const char* AuthorizationErrorCodeName(AuthorizationErrorCode code);  // "Canceled", ...

struct PlatformAuthError {
  AuthorizationErrorCode code = AuthorizationErrorCode::Unknown;
  std::string message;
};

// The object a sign-in board keeps; its callbacks are delivered only from Update(), which the
// owner calls once per frame.
class PlatformAccountService {
 public:
  virtual ~PlatformAccountService() = default;
  virtual void Update() = 0;
  // Asks for the full name; no nonce, no state.
  virtual void LoginWithFullName(std::function<void(const PlatformCredential&)> success,
                                 std::function<void(const PlatformAuthError&)> error) = 0;
};

class PlatformAccount {
 public:
  virtual ~PlatformAccount() = default;
  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual std::unique_ptr<PlatformAccountService> CreateService() = 0;  // nullptr when unsupported
};

}  // namespace gk
