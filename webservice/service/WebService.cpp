#include "webservice/service/WebService.h"

#include <httplib.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

#include "webservice/service/CloudSaveRoutes.h"
#include "webservice/service/CloudStore.h"

namespace gkservice {

bool IsLoopbackHost(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

namespace {
std::string TimeText() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buf;
}

// Request log line: no query string, since queries carry account ids.
std::string RequestLine(const httplib::Request& req, const httplib::Response& res) {
  // Bodies read through a content reader leave req.body empty: the header tells their size.
  std::string in = req.get_header_value("Content-Length");
  if (in.empty()) in = std::to_string(req.body.size());
  return TimeText() + " " + req.remote_addr + " " + req.method + " " + req.path + " -> " +
         std::to_string(res.status) + " (" + in + " bytes in, " +
         std::to_string(res.body.size()) + " bytes out)";
}
using SteadyClock = std::chrono::steady_clock;

// Waits until the socket can be read (or written) or `limit` passes; false on timeout or error.
bool WaitFor(int sock, short events, SteadyClock::duration limit) {
  const auto until = SteadyClock::now() + limit;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
    if (left <= 0) return false;
    pollfd p{sock, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left));
    if (n > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
    if (n == 0 || errno != EINTR) return false;
  }
}

std::string PeerAddress(int sock) {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  if (::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return "?";
  char host[NI_MAXHOST] = "?";
  ::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return host;
}

// One connection's socket for the HTTP library, with a deadline on the reading of each request.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(int sock, SteadyClock::duration ioTimeout) : sock_(sock), ioTimeout_(ioTimeout) {}

  void StartRequest(SteadyClock::time_point deadline) { deadline_ = deadline; }
  bool HasBuffered() const { return begin_ < end_; }

  bool is_readable() const override { return HasBuffered() || WaitFor(sock_, POLLIN, ReadLimit()); }
  bool is_writable() const override { return WaitFor(sock_, POLLOUT, ioTimeout_); }

  ssize_t read(char* ptr, size_t size) override {
    if (!HasBuffered()) {
      if (!WaitFor(sock_, POLLIN, ReadLimit())) return -1;
      ssize_t n;
      do n = ::recv(sock_, buffer_, sizeof buffer_, 0);
      while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      begin_ = 0;
      end_ = static_cast<size_t>(n);
    }
    const size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_ + begin_, n);
    begin_ += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t n;
    do n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n;
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  // The receive timeout, cut short by the request's deadline.
  SteadyClock::duration ReadLimit() const {
    return std::max(SteadyClock::duration::zero(), std::min(ioTimeout_, deadline_ - SteadyClock::now()));
  }
  void Address(bool remote, std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = remote ? ::getpeername(sock_, reinterpret_cast<sockaddr*>(&addr), &len)
                          : ::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len);
    char host[NI_MAXHOST] = "", service[NI_MAXSERV] = "0";
    if (rc == 0)
      ::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV);
    ip = host;
    port = std::atoi(service);
  }

  int sock_;
  SteadyClock::duration ioTimeout_;
  SteadyClock::time_point deadline_ = SteadyClock::now();
  char buffer_[4096];
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace

// The library's server with two guards of its own on each accepted connection: a cap on the
// connections one address holds, and a deadline on each request, so that clients trickling bytes
// cannot hold the workers.
class GuardedServer final : public httplib::Server {
 public:
  GuardedServer(const ServiceOptions& options, std::function<void(const std::string&)> log)
      : options_(options), log_(std::move(log)) {}

  // The library listens with a queue of 5 pending connections; a burst of clients past that waits
  // for the kernel's retries. Called once bound.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  bool process_and_close_socket(socket_t sock) override {
    const std::string address = PeerAddress(sock);
    bool ok = false;
    if (Admit(address)) {
      ok = Serve(sock);
      Release(address);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
  }

  bool Serve(int sock) {
    using std::chrono::seconds;
    DeadlineStream stream(sock, seconds(options_.readTimeoutSeconds));
    const auto deadline = seconds(options_.requestDeadlineSeconds);
    stream.StartRequest(SteadyClock::now() + deadline);
    bool ok = false;
    for (size_t left = kKeepAliveRequests; left > 0 && is_running(); --left) {
      if (left != kKeepAliveRequests) {
        // The next request on a kept connection: its deadline starts when it starts.
        if (!stream.HasBuffered() && !WaitFor(sock, POLLIN, seconds(kKeepAliveSeconds))) break;
        stream.StartRequest(SteadyClock::now() + deadline);
      }
      bool closed = false;
      ok = process_request(stream, left == 1, closed, nullptr);
      if (!ok || closed) break;
    }
    return ok;
  }

  bool Admit(const std::string& address) {
    std::lock_guard lock(mutex_);
    int& open = open_[address];
    if (open >= options_.maxConnectionsPerAddress) {
      log_("refusing a connection from " + address + ": it holds " + std::to_string(open) + " already");
      if (open == 0) open_.erase(address);  // a cap of 0 refuses every connection
      return false;
    }
    ++open;
    return true;
  }

  void Release(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (--open_[address] <= 0) open_.erase(address);
  }

  static constexpr size_t kKeepAliveRequests = 20;
  static constexpr int kKeepAliveSeconds = 2;
  const ServiceOptions& options_;
  std::function<void(const std::string&)> log_;
  std::mutex mutex_;
  std::map<std::string, int> open_;
};

WebService::WebService(ServiceOptions options)
    : options_(std::move(options)), store_(std::make_unique<CloudStore>()) {
  if (options_.basePath.empty() || options_.basePath.front() != '/') options_.basePath = "/" + options_.basePath;
  if (options_.basePath.back() != '/') options_.basePath += '/';
  groups_.push_back(std::make_unique<CloudSaveRoutes>());
}

WebService::~WebService() { Stop(); }

void WebService::AddRoutes(std::unique_ptr<RouteGroup> group) {
  if (group) groups_.push_back(std::move(group));
}

void WebService::Log(const std::string& line) const {
  if (options_.log) options_.log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

bool WebService::Bind(std::string* error) {
  if (server_) {
    if (error != nullptr) *error = "already started";
    return false;
  }
  std::string why;
  if (!store_->Open(options_.dbPath, &why)) {
    if (error != nullptr) *error = "cannot open the database " + options_.dbPath + ": " + why;
    return false;
  }
  if (!IsLoopbackHost(options_.host))
    Log("warning: listening on " + options_.host + ", not on loopback: requests carry no credential");

  server_ = std::make_unique<GuardedServer>(options_, [this](const std::string& line) { Log(line); });
  httplib::Server& s = *server_;
  const int threads = options_.threads > 0 ? options_.threads : 1;
  s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  s.set_payload_max_length(options_.maxBodyBytes);
  s.set_read_timeout(options_.readTimeoutSeconds, 0);
  s.set_write_timeout(options_.readTimeoutSeconds, 0);
  s.set_logger([this](const httplib::Request& req, const httplib::Response& res) { Log(RequestLine(req, res)); });
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content("error at service: HTTP " + std::to_string(res.status), "text/plain");
  });
  for (auto& g : groups_) g->Mount(s, options_.basePath, *store_, options_);

  if (options_.port == 0) {
    port_ = s.bind_to_any_port(options_.host);
  } else {
    port_ = s.bind_to_port(options_.host, options_.port) ? options_.port : -1;
  }
  if (port_ > 0) static_cast<GuardedServer&>(s).WidenBacklog();
  if (port_ <= 0) {
    if (error != nullptr) *error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
    server_.reset();
    port_ = -1;
    return false;
  }
  return true;
}

bool WebService::Start(std::string* error) {
  if (!Bind(error)) return false;
  httplib::Server* s = server_.get();
  thread_ = std::thread([s] { s->listen_after_bind(); });
  // stop() only acts on a running server: wait until the loop is up.
  for (int i = 0; i < 2000 && !s->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void WebService::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

bool WebService::running() const { return server_ && server_->is_running(); }

std::string WebService::BaseUrl() const {
  std::string host = options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
  return "http://" + host + ":" + std::to_string(port_) + options_.basePath;
}

}  // namespace gkservice
