#include "webservice/service/WebService.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>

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
}  // namespace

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

  server_ = std::make_unique<httplib::Server>();
  httplib::Server& s = *server_;
  const int threads = options_.threads > 0 ? options_.threads : 1;
  s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  s.set_payload_max_length(options_.maxBodyBytes);
  s.set_read_timeout(options_.readTimeoutSeconds, 0);
  s.set_write_timeout(options_.readTimeoutSeconds, 0);
  s.set_keep_alive_max_count(20);
  s.set_keep_alive_timeout(2);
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
