#include "state/cloud/IdentityToken.h"

#include "platform/services/DesktopServices.h"
#include "state/GameManager.h"

namespace IdentityToken {

// The desktop sign-in stands in for the platforms' own, which would hand over the token they were
// issued: it signs one for the account the game is signed in with.
std::string Current() {
  if (GameManager::isLogin == 0) return {};
  return gk::DesktopIdentityToken(GameManager::userId);
}

std::string AuthorizationHeader() {
  const std::string token = Current();
  return token.empty() ? std::string() : "Bearer " + token;
}

}  // namespace IdentityToken
