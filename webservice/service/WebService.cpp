/*
 * Wires the stores, the endpoint groups and the HTTP server together and checks identity tokens
 * for the handlers. The constructor tidies the base path and creates the groups; Start then opens
 * the stores, builds a context that refers to them, lets the groups mount their handlers on a
 * route table, and only then listens. From there a request goes from the server to
 * Routes::Dispatch, and handlers can call Authorize through the context.
 */
#include "webservice/service/WebService.h"

#include <cstdio>
#include <ctime>

#include "platform/identity/IdentityJwt.h"

#include "webservice/service/ArenaRoutes.h"
#include "webservice/service/CloudSaveRoutes.h"
#include "webservice/service/CloudStore.h"
#include "webservice/service/HttpServer.h"
#include "webservice/service/ServiceStore.h"

namespace gkservice {

bool IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

void ServiceContext::Log(const std::string& line) const {
  if (options.log) options.log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

bool ServiceContext::Authorize(const ServiceRequest& req, const std::string& accountId, ServiceResponse& res,
                               const char* where) const {
  namespace id = gk::identity;
  std::string subject;
  // The token's end is wall-clock time, as the sign-in stamps it, whatever the arena's clock says.
  const auto fault = options.identityKey.empty()
                         ? id::TokenFault::BadSignature
                         : id::Verify(id::BearerToken(req.Header("Authorization")), options.identityKey,
                                      std::time(nullptr), &subject);
  std::string why;
  // The subject is compared only after the token verified, and `why` stays empty only when both
  // checks pass.
  if (fault != id::TokenFault::None) why = std::string("the identity token is ") + id::FaultName(fault);
  else if (subject != accountId) why = "the identity token is another account's";
  if (why.empty()) return true;
  Log(std::string("refusing ") + where + " from " + req.remoteAddress + ": " + why);
  AnswerError(res, where, why, 401);
  return false;
}

WebService::WebService(ServiceOptions options)
    : options_(std::move(options)) {
  // The path gets a slash at both ends: "Vantorel" becomes "/Vantorel/" and "" becomes "/". The
  // leading slash comes first, so back() below never sees an empty string.
  if (options_.basePath.empty() || options_.basePath.front() != '/') options_.basePath = "/" + options_.basePath;
  if (options_.basePath.back() != '/') options_.basePath += '/';
  groups_.push_back(std::make_unique<CloudSaveRoutes>());
  groups_.push_back(std::make_unique<ArenaRoutes>());
}

WebService::~WebService() { Stop(); }

void WebService::Log(const std::string& line) const {
  if (options_.log) options_.log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

bool WebService::Start(std::string* error) {
  // Stop keeps server_, so once a start has succeeded, this object refuses another.
  if (server_) {
    if (error != nullptr) *error = "already started";
    return false;
  }
  std::string why;
  // Stores opened by an earlier failed attempt are reused.
  if (!stores_) stores_ = OpenServiceStore(options_.dbPath, &why);
  if (!stores_) {
    // A connection URI may hold a password: the reason is told, the address only when it is a file.
    const std::string name = IsPostgresAddress(options_.dbPath) ? "(PostgreSQL)" : options_.dbPath;
    if (error != nullptr) *error = "cannot open the database " + name + ": " + why;
    return false;
  }
  cloud_ = &stores_->cloud();
  // The context holds references into stores_ and options_, so both must stay in place while
  // handlers can run.
  context_ = std::make_unique<ServiceContext>(ServiceContext{stores_->cloud(), stores_->arena(), options_});
  if (options_.identityKey.empty()) Log("warning: no identity key: every request for an account is refused");
  if (!IsLoopbackHost(options_.host))
    Log("warning: listening on " + options_.host + ", not on loopback: requests travel unencrypted");

  // A fresh table for each attempt, so a retry does not mount handlers on top of the earlier ones.
  routes_ = std::make_unique<Routes>(options_.basePath);
  for (auto& g : groups_)
    if (!g->Mount(*routes_, *context_, error)) return false;
  HttpLimits limits;
  limits.maxBodyBytes = options_.maxBodyBytes;
  limits.headSeconds = options_.headDeadlineSeconds;
  limits.bodySeconds = options_.bodyDeadlineSeconds;
  limits.maxConnections = options_.maxConnections;
  limits.threads = options_.threads;
  // The server keeps this raw pointer; routes_ is not replaced while server_ is set, because Start
  // returns early.
  const Routes* routes = routes_.get();
  server_ = std::make_unique<HttpServer>(
      limits, [routes](const ServiceRequest& req, ServiceResponse& res) { routes->Dispatch(req, res); },
      [this](const std::string& line) { Log(line); });
  if (!server_->Listen(options_.host, options_.port, error)) {
    // Dropping the server lets a later Start try again.
    server_.reset();
    port_ = -1;
    return false;
  }
  // Read back from the server, since options_.port may be 0 while the bound port is not.
  port_ = server_->port();
  server_->Start();
  return true;
}

void WebService::Stop() {
  if (server_) server_->Stop();
}

bool WebService::running() const { return server_ && server_->running(); }

std::string WebService::BaseUrl() const {
  std::string host = options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
  return "http://" + host + ":" + std::to_string(port_) + options_.basePath;
}

}  // namespace gkservice
