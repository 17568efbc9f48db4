#pragma once
// The stand-in for the game's web service: an event-driven HTTP server over a SQLite file or a
// shared PostgreSQL database, serving
// the game's endpoints under a base path ("/Vantorel/").
//
//   gkservice::ServiceOptions o; o.port = 0;             // 0: any free port
//   gkservice::WebService svc(o);
//   if (!svc.Start(&error)) ...;                          // binds, then serves on its own threads
//   svc.port(); svc.BaseUrl();                            // "http://127.0.0.1:41234/Vantorel/"
//   svc.Stop();                                           // also done by the destructor
//
// It listens on loopback unless told otherwise, bounds every request (body and head size, a
// deadline for the head and one for the body, open connections) and logs one line per request.
// Endpoint groups (the cloud save and the arena, built in) register their handlers through
// RouteGroup.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "webservice/service/Routes.h"

namespace gkservice {

class ArenaStore;
class CloudStore;
class HttpServer;
class ServiceStore;

struct ServiceOptions {
  std::string host = "127.0.0.1";
  int port = 8787;                             // 0: any free port
  // The database: a SQLite file (":memory:" for a private one) or, for several instances sharing
  // one, a PostgreSQL connection URI ("postgresql://user@host:5432/name").
  std::string dbPath = "gridkeep-service.sqlite3";
  std::string basePath = "/Vantorel/";
  size_t maxBodyBytes = 8u << 20;              // larger requests are refused with 413
  // A request's head must arrive within this time of the service starting to wait for it, and its
  // body within bodyDeadlineSeconds of the head, however slowly they trickle; then the connection
  // closes.
  int headDeadlineSeconds = 5;
  int bodyDeadlineSeconds = 20;
  // Connections open at once; more wait in the listening queue until one closes. A slow client
  // holds a socket, not a thread, so this bounds descriptors, not fairness.
  int maxConnections = 512;
  int threads = 4;                             // I/O threads
  // The key the sign-in signs identity tokens with (the bytes of --identity-key's first line).
  // Every request that acts on an account must carry a token signed with it that names the
  // account; without a key every such request is refused.
  std::string identityKey;

  // The arena. Its clock is the system's (or `clock`, for tests) moved by clockOffsetSeconds;
  // seasons last seasonSeconds. The bot registration answers only with adminKey set, to requests
  // carrying it as "Authorization: Bearer <admin key>".
  int seasonSeconds = 7 * 86400;
  std::int64_t clockOffsetSeconds = 0;
  std::function<std::int64_t()> clock;
  std::string adminKey;
  // Where the request log goes (default: standard error). One line per request.
  std::function<void(const std::string&)> log;
};

// What an endpoint group may use: the stores and the service's settings and log.
struct ServiceContext {
  CloudStore& cloud;
  ArenaStore& arena;
  const ServiceOptions& options;
  void Log(const std::string& line) const;

  // True when the request carries "Authorization: Bearer <token>" with a token signed with the
  // identity key, not expired, whose subject is `accountId`. Otherwise answers `res` with the
  // error form (status 401) for `where`, logs why (never the token) and returns false.
  bool Authorize(const ServiceRequest& req, const std::string& accountId, ServiceResponse& res, const char* where) const;
};

// Handlers of one family of endpoints, mounted under the base path.
class RouteGroup {
 public:
  virtual ~RouteGroup() = default;
  // Registers the group's handlers; false, with the reason in *error, when it cannot serve (its
  // store cannot be opened, say), and the service does not start.
  virtual bool Mount(Routes& routes, ServiceContext& context, std::string* error) = 0;
};

class WebService {
 public:
  explicit WebService(ServiceOptions options);
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;


  // Opens the database, binds and starts serving. False (reason in *error) when the database
  // cannot be opened or the address cannot be bound.
  bool Start(std::string* error = nullptr);
  void Stop();

  bool running() const;
  int port() const { return port_; }
  std::string BaseUrl() const;  // "http://host:port/Vantorel/"
  CloudStore& store() { return *cloud_; }  // once started
  const ServiceOptions& options() const { return options_; }

 private:
  void Log(const std::string& line) const;
  ServiceOptions options_;
  std::unique_ptr<ServiceStore> stores_;
  CloudStore* cloud_ = nullptr;
  std::unique_ptr<ServiceContext> context_;
  std::unique_ptr<Routes> routes_;
  std::unique_ptr<HttpServer> server_;
  std::vector<std::unique_ptr<RouteGroup>> groups_;
  int port_ = -1;
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(const std::string& host);

}  // namespace gkservice
