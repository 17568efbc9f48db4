#include "webservice/service/WebService.h"

#include <cstdio>
#include <ctime>

#include "platform/identity/IdentityJwt.h"

#include "webservice/service/ArenaRoutes.h"
#include "webservice/service/CloudSaveRoutes.h"
#include "webservice/service/CloudStore.h"
#include "webservice/service/HttpServer.h"

namespace gkservice {

bool IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

void ServiceContext::Log(const std::string& line) const {
  if (options.log) options.log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

bool ServiceContext::Authorize(const HttpRequest& req, const std::string& accountId, HttpResponse& res,
                               const char* where) const {
  namespace id = gk::identity;
  std::string subject;
  // The token's end is wall-clock time, as the sign-in stamps it, whatever the arena's clock says.
  const auto fault = options.identityKey.empty()
                         ? id::TokenFault::BadSignature
                         : id::Verify(id::BearerToken(req.Header("Authorization")), options.identityKey,
                                      std::time(nullptr), &subject);
  std::string why;
  if (fault != id::TokenFault::None) why = std::string("the identity token is ") + id::FaultName(fault);
  else if (subject != accountId) why = "the identity token is another account's";
  if (why.empty()) return true;
  Log(std::string("refusing ") + where + " from " + req.remoteAddress + ": " + why);
  AnswerError(res, where, why, 401);
  return false;
}

WebService::WebService(ServiceOptions options)
    : options_(std::move(options)), store_(std::make_unique<CloudStore>()) {
  if (options_.basePath.empty() || options_.basePath.front() != '/') options_.basePath = "/" + options_.basePath;
  if (options_.basePath.back() != '/') options_.basePath += '/';
  context_ = std::make_unique<ServiceContext>(ServiceContext{*store_, options_});
  groups_.push_back(std::make_unique<CloudSaveRoutes>());
  groups_.push_back(std::make_unique<ArenaRoutes>());
}

WebService::~WebService() { Stop(); }

void WebService::AddRoutes(std::unique_ptr<RouteGroup> group) {
  if (group) groups_.push_back(std::move(group));
}

void WebService::Log(const std::string& line) const { context_->Log(line); }

bool WebService::Start(std::string* error) {
  if (server_) {
    if (error != nullptr) *error = "already started";
    return false;
  }
  std::string why;
  if (!store_->Open(options_.dbPath, &why)) {
    if (error != nullptr) *error = "cannot open the database " + options_.dbPath + ": " + why;
    return false;
  }
  if (options_.identityKey.empty()) Log("warning: no identity key: every request for an account is refused");
  if (!IsLoopbackHost(options_.host))
    Log("warning: listening on " + options_.host + ", not on loopback: requests travel unencrypted");

  routes_ = std::make_unique<Routes>(options_.basePath);
  for (auto& g : groups_)
    if (!g->Mount(*routes_, *context_, error)) return false;
  HttpLimits limits;
  limits.maxBodyBytes = options_.maxBodyBytes;
  limits.headSeconds = options_.headDeadlineSeconds;
  limits.bodySeconds = options_.bodyDeadlineSeconds;
  limits.maxConnections = options_.maxConnections;
  limits.threads = options_.threads;
  const Routes* routes = routes_.get();
  server_ = std::make_unique<HttpServer>(
      limits, [routes](const HttpRequest& req, HttpResponse& res) { routes->Dispatch(req, res); },
      [this](const std::string& line) { Log(line); });
  if (!server_->Listen(options_.host, options_.port, error)) {
    server_.reset();
    port_ = -1;
    return false;
  }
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
