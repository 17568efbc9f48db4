#include "state/cloud/IdentityToken.h"

namespace IdentityToken {

std::string Current() { return {}; }

std::string AuthorizationHeader() {
  const std::string token = Current();
  return token.empty() ? std::string() : "Bearer " + token;
}

}  // namespace IdentityToken
