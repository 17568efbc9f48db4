#pragma once
// The service's HTTP/1.1 server, event-driven (Boost.Beast over Asio): every connection is a socket
// watched by a few I/O threads, never a thread of its own, so a client that trickles its bytes costs
// one socket and no worker.
//
//   HttpServer server(limits, handler, log);
//   server.Listen("127.0.0.1", 0, &error);   // port 0: any free one; server.port() tells
//   server.Start();                          // serves on limits.threads threads
//   server.Stop();                           // also done by the destructor
//
// A request's head must arrive within headSeconds of the moment the server starts waiting for it
// (the connection's start, or the end of the previous reply on a kept connection), its body within
// bodySeconds of the head; a connection late with either is closed. At most maxConnections are
// open at once: further clients wait in the listening queue until one closes, none is turned away.
// Handlers run on the I/O threads, so they must be quick (a SQLite statement or two).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "webservice/service/Routes.h"

namespace gkservice {

struct HttpLimits {
  size_t maxBodyBytes = 8u << 20;  // larger bodies are refused with 413
  size_t maxHeadBytes = 16u << 10;  // larger heads are refused with 431
  int headSeconds = 5;
  int bodySeconds = 20;
  int writeSeconds = 10;
  int maxConnections = 512;
  int requestsPerConnection = 100;
  int threads = 4;
};

class HttpServer {
 public:
  // `log` gets one line per request and one per connection closed for lateness; never the query or
  // the headers, which carry account ids and tokens.
  HttpServer(HttpLimits limits, RouteHandler handler, std::function<void(const std::string&)> log);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  bool Listen(const std::string& host, int port, std::string* error);
  int port() const;
  void Start();
  void Stop();
  bool running() const;

  struct Impl;  // the connections' shared state, defined with them

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace gkservice
