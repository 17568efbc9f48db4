#pragma once
// The stand-in for the game's web service: an HTTP server (cpp-httplib) over a SQLite file,
// serving the game's endpoints under a base path ("/Vantorel/").
//
//   gkservice::ServiceOptions o; o.port = 0;             // 0: any free port
//   gkservice::WebService svc(o);
//   if (!svc.Start(&error)) ...;                          // binds, then serves on its own thread
//   svc.port(); svc.BaseUrl();                            // "http://127.0.0.1:41234/Vantorel/"
//   svc.Stop();                                           // also done by the destructor
//
// It listens on loopback unless told otherwise, bounds every request (body size, field lengths,
// read time, a whole-request deadline, connections per client address) and logs one line per
// request. Endpoint groups (cloud save here; the arena joins
// later) register their handlers through RouteGroup.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace gkservice {

class CloudStore;

struct ServiceOptions {
  std::string host = "127.0.0.1";
  int port = 8787;                             // 0: any free port
  std::string dbPath = "gridkeep-service.sqlite3";  // ":memory:" for a private database
  std::string basePath = "/Vantorel/";
  size_t maxBodyBytes = 8u << 20;              // larger requests are refused with 413
  int readTimeoutSeconds = 10;                 // per receive and per send
  // A request's headers and body must all arrive within this time of its start (of the
  // connection, for its first request), however slowly they trickle; then the connection closes.
  int requestDeadlineSeconds = 5;
  // Connections one client address may hold open at once; more are closed as they arrive. With
  // the workers below, a handful of slow clients cannot hold every worker.
  int maxConnectionsPerAddress = 8;
  int threads = 48;
  // Where the request log goes (default: standard error). One line per request.
  std::function<void(const std::string&)> log;
};

// Handlers of one family of endpoints, mounted under the base path.
class RouteGroup {
 public:
  virtual ~RouteGroup() = default;
  virtual void Mount(httplib::Server& server, const std::string& basePath, CloudStore& store,
                     const ServiceOptions& options) = 0;
};

class WebService {
 public:
  explicit WebService(ServiceOptions options);
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  void AddRoutes(std::unique_ptr<RouteGroup> group);  // before Start; the cloud save is built in

  // Opens the database, binds and starts serving on a thread. False (reason in *error) when the
  // database cannot be opened or the address cannot be bound.
  bool Start(std::string* error = nullptr);
  void Stop();

  bool running() const;
  int port() const { return port_; }
  std::string BaseUrl() const;  // "http://host:port/Vantorel/"
  CloudStore& store() { return *store_; }
  const ServiceOptions& options() const { return options_; }

 private:
  bool Bind(std::string* error);
  void Log(const std::string& line) const;
  ServiceOptions options_;
  std::unique_ptr<CloudStore> store_;
  std::unique_ptr<httplib::Server> server_;
  std::vector<std::unique_ptr<RouteGroup>> groups_;
  std::thread thread_;
  int port_ = -1;
};

// True for 127.0.0.0/8, ::1 and "localhost".
bool IsLoopbackHost(const std::string& host);

}  // namespace gkservice
