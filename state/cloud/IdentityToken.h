#pragma once
// The signed identity token of the account signed in on this device, which every request to the
// web service that acts on an account carries as "Authorization: Bearer <token>".
#include <string>

namespace IdentityToken {

// Empty while no account is signed in or no signing key is set; never logged or shown.
std::string Current();

// The header line's value for a request: "Bearer <token>", or empty with no token.
std::string AuthorizationHeader();

}  // namespace IdentityToken
