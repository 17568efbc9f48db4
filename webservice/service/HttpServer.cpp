/*
 * Runs an HTTP server on one io_context shared by a few threads. Impl accepts sockets on the
 * acceptor's strand and makes a Session for each; a Session goes round a loop of head, body,
 * handler and reply, with every wait an asynchronous operation on its own strand, so its members
 * need no lock. The pending operation's callback owns the Session, which is destroyed once nothing
 * is pending and then reports to Impl, so that accepting can resume. Call Listen, then Start, then
 * Stop; Stop is final, as stopping is never cleared.
 */
#include "webservice/service/HttpServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <cctype>
#include <chrono>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace gkservice {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using std::chrono::seconds;

namespace {

class Session;

}  // namespace

// State shared by the acceptor and the sessions. Sessions hold a plain reference to it, so it must
// outlive them.
struct HttpServer::Impl {
  Impl(HttpLimits l, RouteHandler h, std::function<void(const std::string&)> lg)
      : limits(l), handler(std::move(h)), log(std::move(lg)) {}

  void Log(const std::string& line) const {
    if (log) log(line);
  }
  void Accept();     // on the acceptor's strand
  void Closed(Session* session);

  HttpLimits limits;
  RouteHandler handler;
  std::function<void(const std::string&)> log;

  // Counts live sessions. It is atomic because a session may end on any I/O thread.
  std::atomic<int> open{0};
  std::atomic<bool> stopping{false};
  // True while an accept or its retry timer is pending, which keeps a second accept loop from
  // starting.
  bool accepting = false;  // on the acceptor's strand
  std::mutex sessionsMutex;
  // Weak, so that the map keeps no connection alive; the raw pointer is the key because a
  // session's destructor can still find its entry by it.
  std::map<Session*, std::weak_ptr<Session>> sessions;

  // Declared after the map and its mutex, so destroyed before them: callbacks left in io are
  // dropped with it, and a session they owned still needs both in Closed.
  net::io_context io;
  tcp::acceptor acceptor{net::make_strand(io)};
  net::steady_timer retry{acceptor.get_executor()};
  std::vector<std::thread> threads;
  int port = -1;
};

namespace {

class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, HttpServer::Impl& server) : stream_(std::move(socket)), server_(server) {
    beast::error_code ec;
    // This fails when the peer has already gone; the log then shows "?" for the address.
    const auto peer = stream_.socket().remote_endpoint(ec);
    remote_ = ec ? "?" : peer.address().to_string();
  }
  ~Session() { server_.Closed(this); }

  void Start() { ReadHead(); }

  // From Stop: ends whatever the connection waits for.
  void Cancel() {
    // The socket may be in use on its strand, so the close is posted there rather than done on the
    // caller's thread.
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      beast::error_code ec;
      self->stream_.socket().close(ec);
    });
  }

 private:
  const HttpLimits& limits() const { return server_.limits; }

  void ReadHead() {
    // A parser serves one message, so each request gets a new one. buffer_ is kept, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits().maxHeadBytes));
    parser_->body_limit(limits().maxBodyBytes);
    // The deadline covers the whole head, not each read, so a slow trickle of bytes does not
    // extend it.
    stream_.expires_after(seconds(limits().headSeconds));
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHead(ec); });
  }

  void OnHead(beast::error_code ec) {
    if (ec == beast::error::timeout) {
      // An idle kept connection simply ends; one that began a request and stalled is worth a line.
      if (parser_->got_some() || buffer_.size() > 0)
        server_.Log("closing a connection from " + remote_ + ": its request's head did not arrive within " +
                    std::to_string(limits().headSeconds) + " s");
      return Close();
    }
    if (ec == http::error::header_limit) return Refuse(431, "the request's head is too large");
    if (ec == http::error::body_limit) return Refuse(413, "the request is too large");  // told by its length
    if (ec) {
      // A peer that left, an operation that was cancelled, or an error before the parser took a
      // byte gets no reply. What remains, such as a malformed request line, is answered with 400.
      if (ec == http::error::end_of_stream || ec == net::error::eof || ec == net::error::operation_aborted ||
          ec == net::error::connection_reset || !parser_->got_some())
        return Close();
      return Refuse(400, "the request is not HTTP");
    }
    const auto length = parser_->content_length();
    // With the default limit a declared length of 8388608 passes and 8388609 is refused before any
    // wait for the body. A chunked body declares no length; the parser's body_limit stops it in
    // OnBody.
    if (length && *length > limits().maxBodyBytes) return Refuse(413, "the request is too large");
    if (parser_->is_done()) return Handle();
    stream_.expires_after(seconds(limits().bodySeconds));
    // A client that asks first is told to go on (the body's size was checked above).
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
      // Held in a member because the message must live until the asynchronous write has finished.
      goOn_.emplace(http::status::continue_, parser_->get().version());
      return http::async_write(stream_, *goOn_, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (ec) return self->Close();
        self->ReadBody();
      });
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
      self->OnBody(ec);
    });
  }

  void OnBody(beast::error_code ec) {
    if (ec == beast::error::timeout) {
      server_.Log("closing a connection from " + remote_ + ": its request's body did not arrive within " +
                  std::to_string(limits().bodySeconds) + " s");
      return Close();
    }
    if (ec == http::error::body_limit) return Refuse(413, "the request is too large");
    if (ec) return Close();
    Handle();
  }

  // Turns the parsed message into a ServiceRequest, runs the handler on this I/O thread and sends
  // its answer.
  void Handle() {
    auto message = parser_->release();
    ServiceRequest req;
    req.method = std::string(message.method_string());
    const std::string_view target = message.target();
    const size_t q = target.find('?');
    // For "/a?b=1" q is 2, giving the path "/a" and the query "b=1". Without a '?' q is npos and
    // the whole target is the path.
    req.path = std::string(target.substr(0, q));
    if (q != std::string_view::npos) req.query = ParseForm(target.substr(q + 1));
    for (const auto& field : message) {
      std::string name(field.name_string());
      // HTTP header names ignore case, so they are stored in lower case and must be looked up that
      // way.
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      req.headers[name] = std::string(field.value());
    }
    req.body = std::move(message.body());
    req.remoteAddress = remote_;
    ServiceResponse res;
    // An exception that left this callback would come out of io.run() and end the process. The
    // fresh response also discards whatever the handler had filled in.
    try {
      server_.handler(req, res);
    } catch (const std::exception& e) {
      server_.Log("a handler failed on " + req.path + ": " + e.what());
      res = ServiceResponse{500, "error at service: HTTP 500"};
    }
    ++served_;
    // served_ already counts this request, so with a limit of 100 the hundredth reply is the one
    // that closes the connection.
    const bool keep = message.keep_alive() && served_ < limits().requestsPerConnection && !server_.stopping;
    LogRequest(req.method, req.path, res, req.body.size());
    Send(res, message.version(), keep);
  }

  // A reply to a request that cannot be read whole; the connection then closes.
  void Refuse(int status, const std::string& why) {
    ServiceResponse res{status, "error at service: " + why};
    LogRequest(parser_->get().method_string().empty() ? "?" : std::string(parser_->get().method_string()),
               std::string(parser_->get().target().substr(0, parser_->get().target().find('?'))), res,
               parser_->is_header_done() ? parser_->content_length().value_or(0) : 0);
    // 11 stands for HTTP/1.1: the request's own version may not have been read.
    Send(res, 11, false);
  }

  // The incoming size is that of the body read, or for a refused request the length its head
  // declared, 0 when there is none.
  void LogRequest(const std::string& method, const std::string& path, const ServiceResponse& res, size_t in) {
    server_.Log(UtcText(std::time(nullptr)) + " " + remote_ + " " + method + " " + path + " -> " + std::to_string(res.status) + " (" +
                std::to_string(in) + " bytes in, " + std::to_string(res.body.size()) + " bytes out)");
  }

  // The reply is copied into a member that lives until the write ends. prepare_payload derives the
  // length header from the body, so it must come after the body is set.
  void Send(const ServiceResponse& res, unsigned version, bool keep) {
    reply_.emplace(static_cast<http::status>(res.status), version);
    reply_->set(http::field::content_type, res.contentType);
    reply_->set(http::field::cache_control, "no-store");
    reply_->body() = res.body;
    reply_->keep_alive(keep);
    reply_->prepare_payload();
    stream_.expires_after(seconds(limits().writeSeconds));
    http::async_write(stream_, *reply_, [self = shared_from_this(), keep](beast::error_code ec, size_t) {
      if (ec) return self->Close();
      if (!keep) return self->Linger();
      self->ReadHead();
    });
  }

  // After a last reply the client may still be sending (a refused body): read and drop what comes
  // for a moment, so that closing with unread bytes does not reset the connection before the client
  // has read the reply.
  void Linger() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    if (ec) return Close();
    // Drain does not renew this deadline, so one second bounds the whole wait however much the
    // client sends.
    stream_.expires_after(seconds(1));
    Drain();
  }
  void Drain() {
    stream_.async_read_some(net::buffer(scratch_), [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Close();
      self->Drain();
    });
  }

  // Starts no further operation, so the session is destroyed when the callback that called this
  // lets go of it.
  void Close() {
    beast::error_code ec;
    stream_.socket().close(ec);
  }

  beast::tcp_stream stream_;
  HttpServer::Impl& server_;
  std::string remote_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::string_body>> reply_;
  std::optional<http::response<http::empty_body>> goOn_;
  char scratch_[4096];
  int served_ = 0;
};

}  // namespace

void HttpServer::Impl::Accept() {
  if (stopping) return;
  if (open >= limits.maxConnections) {
    // Closed posts its check to this same strand, so a connection that ends just after the test
    // above is seen once this is set, and the wake-up is not lost.
    accepting = false;  // the next close resumes; meanwhile clients wait in the listening queue
    return;
  }
  accepting = true;
  acceptor.async_accept(net::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
    if (stopping || ec == net::error::operation_aborted) return;
    if (ec) {
      // Out of descriptors, most likely: try again shortly rather than spin.
      Log("cannot accept a connection: " + ec.message());
      retry.expires_after(std::chrono::milliseconds(100));
      // accepting stays true during the pause, so a connection closing meanwhile does not start a
      // second accept.
      retry.async_wait([this](beast::error_code e) {
        if (!e) Accept();
      });
      return;
    }
    // Raised before the session exists, since the session's destructor lowers it.
    ++open;
    auto session = std::make_shared<Session>(std::move(socket), *this);
    {
      std::lock_guard lock(sessionsMutex);
      sessions[session.get()] = session;
    }
    session->Start();
    Accept();
  });
}

void HttpServer::Impl::Closed(Session* session) {
  {
    std::lock_guard lock(sessionsMutex);
    sessions.erase(session);
  }
  --open;
  if (stopping) return;
  // accepting belongs to the acceptor's strand, while this runs on whichever thread dropped the
  // session.
  net::post(acceptor.get_executor(), [this] {
    if (!accepting) Accept();
  });
}

HttpServer::HttpServer(HttpLimits limits, RouteHandler handler, std::function<void(const std::string&)> log)
    : impl_(std::make_shared<Impl>(limits, std::move(handler), std::move(log))) {
  // With no connections allowed Accept would never take one, and with no threads nothing would run
  // io.
  if (impl_->limits.maxConnections < 1) impl_->limits.maxConnections = 1;
  if (impl_->limits.threads < 1) impl_->limits.threads = 1;
}

HttpServer::~HttpServer() { Stop(); }

// Resolves on the caller's thread and binds the first address found. Each later step runs if ec is
// still clear, so the message names the first failure.
bool HttpServer::Listen(const std::string& host, int port, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + why;
    return false;
  };
  beast::error_code ec;
  tcp::resolver resolver(impl_->io);
  const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service, ec);
  if (ec || found.empty()) return fail(ec ? ec.message() : "no such address");
  const tcp::endpoint at = found.begin()->endpoint();
  auto& a = impl_->acceptor;
  a.open(at.protocol(), ec);
  if (!ec) a.set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) a.bind(at, ec);
  if (!ec) a.listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    // A separate variable keeps the close from overwriting the reason in ec.
    beast::error_code ignored;
    a.close(ignored);
    return fail(ec.message());
  }
  // Read back from the socket, because for port 0 the system chose the number.
  impl_->port = a.local_endpoint().port();
  return true;
}

int HttpServer::port() const { return impl_->port; }

// Does nothing when already started or when Listen has not succeeded. Accept is posted before the
// threads exist, so io.run() finds work and does not return at once.
void HttpServer::Start() {
  if (!impl_->threads.empty() || !impl_->acceptor.is_open()) return;
  net::post(impl_->acceptor.get_executor(), [impl = impl_.get()] { impl->Accept(); });
  for (int i = 0; i < impl_->limits.threads; ++i) impl_->threads.emplace_back([impl = impl_.get()] { impl->io.run(); });
}

// The first call does the work and later ones return immediately. It joins the I/O threads, so it
// must not be called from a handler, which runs on one of them.
void HttpServer::Stop() {
  Impl& s = *impl_;
  if (s.stopping.exchange(true)) return;
  net::post(s.acceptor.get_executor(), [&s] {
    beast::error_code ec;
    s.acceptor.close(ec);
    s.retry.cancel();
  });
  // Strong references are gathered under the lock but released after it: releasing the last one
  // runs the session's destructor, which takes the same mutex in Closed.
  std::vector<std::shared_ptr<Session>> live;
  {
    std::lock_guard lock(s.sessionsMutex);
    for (auto& [raw, weak] : s.sessions)
      if (auto session = weak.lock()) live.push_back(std::move(session));
  }
  for (auto& session : live) session->Cancel();
  live.clear();
  // With the acceptor and every connection closed the I/O threads run out of work and return.
  for (auto& t : s.threads) t.join();
  s.threads.clear();
}

bool HttpServer::running() const { return !impl_->threads.empty() && !impl_->stopping; }

}  // namespace gkservice
