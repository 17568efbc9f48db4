// The HTTP client against a real server on loopback, and its fake transport.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/net/Http.h"
#include "platform/services/Settings.h"

#ifdef GK_HAVE_HTTPLIB
#include <httplib.h>
#endif

using namespace gk;

namespace {

// The engine, the transport, the setting overrides and the log switch are shared by the whole
// process, so they are put back on both sides of a test. A null transport drops any fake that an
// earlier test installed.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SetLogToStderr(false);
    Http::SetTransport(nullptr);
  }
  void TearDown() override {
    // Requests still in flight are ended first, before the transport that carries them is replaced
    // and the engine is reset.
    Http::AbortAll();
    Http::SetTransport(nullptr);
    Settings::ClearOverrides();
    Engine::Reset();
    SetLogToStderr(true);
  }
};

// ---------------------------------------------------------------------------------------------
// Encoding
// ---------------------------------------------------------------------------------------------

TEST(HttpEncoding, EscapeUrlTable) {
  // Letters, digits and the four marks - . _ ~ pass unchanged; each other byte becomes a percent
  // sign and two capital hex digits. A blank is %20 here, unlike in a form body.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"abcXYZ019", "abcXYZ019"},
      {"-._~", "-._~"},
      {"a b", "a%20b"},
      {"a+b", "a%2Bb"},
      {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
      {"/:@!$'()*,;", "%2F%3A%40%21%24%27%28%29%2A%2C%3B"},
      {"%", "%25"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},  // UTF-8 bytes one by one
      {"\n\t", "%0A%09"},
  };
  for (auto& c : cases) EXPECT_EQ(Http::EscapeURL(c.in), c.out) << c.in;
}

TEST(HttpEncoding, FormKeepsFieldOrderAndEncodesValues) {
  // In a form body a blank becomes a plus, so "id 7" turns into id+7, and a real plus must be sent
  // as %2B. An empty value keeps its equals sign, and the fields stay in the order given because
  // they are a list and not a map.
  std::vector<FormField> form = {{"UserData", ""}, {"userID", "id 7"}, {"userName", "Nguy\xE1\xBB\x85n"},
                                 {"userData", R"({"a":[1,2],"b":"x&y"})"}, {"version", "0.1.0"}};
  EXPECT_EQ(Http::EncodeForm(form),
            "UserData=&userID=id+7&userName=Nguy%E1%BB%85n"
            "&userData=%7B%22a%22%3A%5B1%2C2%5D%2C%22b%22%3A%22x%26y%22%7D&version=0.1.0");
  EXPECT_EQ(Http::EncodeForm({}), "");
  // The two encoders differ on these marks: a form keeps * and escapes ~, while EscapeURL does the
  // reverse.
  EXPECT_EQ(Http::EncodeForm({{"a*b~", "+"}}), "a*b%7E=%2B");
}

TEST(HttpEncoding, StatusErrorsNameTheStatus) {
  EXPECT_EQ(Http::StatusError(404), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(Http::StatusError(500), "HTTP/1.1 500 Internal Server Error");
  // A status without a known phrase ends after the number, with no blank left at the end.
  EXPECT_EQ(Http::StatusError(599), "HTTP/1.1 599");
}

TEST_F(HttpTest, TimeLimitComesFromTheSettingAndBadValuesFallBack) {
  EXPECT_DOUBLE_EQ(Http::DefaultTimeoutSeconds(), 15.0);  // the shipped config
  Settings::Override("httpTimeoutSeconds", "2.5");
  EXPECT_DOUBLE_EQ(Http::DefaultTimeoutSeconds(), 2.5);
  LogCapture log;
  // Zero and negative limits, plain words and nan all fall back to 15. The nan case matters
  // because each ordered comparison with it is false, so a bare "is it below zero" check would let
  // it through.
  for (const char* bad : {"-1", "0", "soon", "nan"}) {
    Settings::Override("httpTimeoutSeconds", bad);
    EXPECT_DOUBLE_EQ(Http::DefaultTimeoutSeconds(), 15.0) << bad;
  }
  // One warning is due for each of the four bad values; more are allowed.
  EXPECT_GE(log.Count(LogLevel::Warning), 4);
}

TEST_F(HttpTest, EmptyAddressFailsAtOnceWithoutCrashing) {
  LogCapture log;
  auto r = Http::Get("");
  // No Poll or Tick comes before this, so the request must already be finished when Get returns.
  ASSERT_TRUE(r->isDone());
  EXPECT_FALSE(r->ok());
  EXPECT_FALSE(r->error().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "without an address"));
}

// ---------------------------------------------------------------------------------------------
// Fake transport
// ---------------------------------------------------------------------------------------------

TEST_F(HttpTest, FakeCapturesRequestsAndAnswersNextFrame) {
  auto* fake = FakeHttpTransport::Install();
  // A script is matched by a piece of the address. Both requests go to the same page, so the
  // pieces reach into the query to tell them apart.
  fake->Script("UserData.php?userID=", FakeHttpTransport::Text("false"));
  fake->Script("UserData.php?SaveUserData", FakeHttpTransport::Text("1"));
  auto get = Http::Get("http://svc/Vantorel/UserData.php?userID=" + Http::EscapeURL("a b"),
                       {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}});
  auto post = Http::PostForm("http://svc/Vantorel/UserData.php?SaveUserData",
                             {{"UserData", ""}, {"userID", "a b"}, {"version", "0.1.0"}});
  EXPECT_FALSE(get->isDone());  // never inside the call: answers come with a frame
  Engine::Tick(1.0f / 60.0f);
  ASSERT_TRUE(get->ok());
  EXPECT_EQ(get->text(), "false");
  ASSERT_TRUE(post->ok());
  EXPECT_EQ(post->text(), "1");

  ASSERT_EQ(fake->requests().size(), 2u);
  const HttpRequestParams& g = fake->requests()[0];
  EXPECT_EQ(g.method, HttpMethod::Get);
  // The address is captured as sent, with the blank already escaped by the caller.
  EXPECT_EQ(g.url, "http://svc/Vantorel/UserData.php?userID=a%20b");
  EXPECT_EQ(g.headers, (std::vector<HttpHeader>{{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}}));
  const HttpRequestParams& p = fake->requests()[1];
  EXPECT_EQ(p.method, HttpMethod::Post);
  // The fields are captured as given, and Body() does the encoding: "a b" in the list becomes a+b
  // in the text.
  EXPECT_EQ(p.form, (std::vector<FormField>{{"UserData", ""}, {"userID", "a b"}, {"version", "0.1.0"}}));
  EXPECT_EQ(p.Body(), "UserData=&userID=a+b&version=0.1.0");
}

TEST_F(HttpTest, FakeRepliesTable) {
  // A status of 0 means that no reply came at all. For a reply that failed, the error is the
  // status line and not the body, as the 404 with "gone" shows.
  struct Case {
    FakeHttpTransport::Reply reply;
    bool ok;
    long status;
    const char* error;
  } cases[] = {
      {FakeHttpTransport::Text(""), true, 200, ""},
      {FakeHttpTransport::Status(204), true, 204, ""},
      {FakeHttpTransport::Status(404, "gone"), false, 404, "HTTP/1.1 404 Not Found"},
      {FakeHttpTransport::Status(500), false, 500, "HTTP/1.1 500 Internal Server Error"},
      {FakeHttpTransport::Failure("Couldn't connect to server"), false, 0, "Couldn't connect to server"},
  };
  for (auto& c : cases) {
    // All cases match the same "x", so each one gets its own fake and nothing can carry over from
    // the case before.
    auto* fake = FakeHttpTransport::Install();
    fake->Script("x", c.reply);
    auto r = Http::Get("http://x/");
    // Polling alone delivers the answer; no engine frame is needed.
    Http::Poll();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->ok(), c.ok) << c.error;
    EXPECT_EQ(r->status(), c.status) << c.error;
    EXPECT_EQ(r->error(), c.error);
  }
}

TEST_F(HttpTest, FakeHoldsUnmatchedAndHeldRequestsUntilAnswered) {
  auto* fake = FakeHttpTransport::Install();
  auto a = Http::Get("http://svc/a");
  auto b = Http::Get("http://svc/b");
  Engine::StepFrames(3);
  EXPECT_FALSE(a->isDone());  // no script: waits
  EXPECT_EQ(Http::InFlight(), 2u);
  // Answers in an order the test chooses.
  EXPECT_TRUE(fake->Respond("/b", FakeHttpTransport::Text("B")));
  // No frame passes between Respond and this check, so an answer given by hand finishes the
  // request inside the call.
  EXPECT_TRUE(b->ok());
  EXPECT_FALSE(a->isDone());
  fake->hold = true;
  // The request for /a was sent before this script existed, and the script still applies to it.
  // While hold is set, even a matching script does not answer.
  fake->Script("/a", FakeHttpTransport::Text("A"));
  Engine::StepFrames(2);
  EXPECT_FALSE(a->isDone());
  fake->hold = false;
  Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(a->text(), "A");
  EXPECT_FALSE(fake->Respond("/a", FakeHttpTransport::Text("again")));  // nothing pending
}

// Starting a request from a callback adds to the set of requests while Poll is working on it. The
// new one must wait for the next Poll, or a callback that always sends again could keep one Poll
// busy without end.
TEST_F(HttpTest, OnDoneRunsOnceAndARequestStartedThereWaitsForTheNextPoll) {
  auto* fake = FakeHttpTransport::Install();
  fake->ScriptAlways("svc", FakeHttpTransport::Text("ok"));
  std::shared_ptr<HttpRequest> second;
  int calls = 0;
  auto first = Http::Get("http://svc/1");
  first->OnDone([&](HttpRequest& r) {
    ++calls;
    second = Http::Get("http://svc/2");
  });
  Http::Poll();
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->isDone());
  Http::Poll();
  EXPECT_TRUE(second->ok());
  // The second Poll must not call back again for the request that finished in the first.
  EXPECT_EQ(calls, 1);
  int late = 0;
  first->OnDone([&](HttpRequest&) { ++late; });  // already finished: runs at once
  EXPECT_EQ(late, 1);
}

TEST_F(HttpTest, AbortFinishesWithAnErrorAndDropsTheRequest) {
  auto* fake = FakeHttpTransport::Install();
  auto r = Http::Get("http://svc/slow");
  // The abort takes effect within the call: the request is done, has its error text and has left
  // the transport, all without a Poll.
  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->error(), "Request aborted");
  EXPECT_EQ(fake->InFlight(), 0u);
}

// ---------------------------------------------------------------------------------------------
// libcurl against a loopback server
// ---------------------------------------------------------------------------------------------

#ifdef GK_HAVE_HTTPLIB

class LoopbackHttpTest : public HttpTest {
 protected:
  // The server is real and runs on its own thread, so the handlers below run beside the test. They
  // mostly send back what they received, which lets a test judge the request by the text of the
  // reply.
  void SetUp() override {
    HttpTest::SetUp();
    server_.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("cache=" + req.get_header_value("Cache-Control") + "\npragma=" + req.get_header_value("Pragma") +
                          "\nquery=" + req.get_param_value("userID"),
                      "text/plain");
    });
    // The reply holds the content type, the raw body and then the decoded fields, so one request
    // shows both the bytes sent and how another implementation reads them.
    server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      std::string decoded;
      for (const char* k : {"UserData", "userID", "userName", "userData", "version"})
        decoded += std::string(k) + "=" + req.get_param_value(k) + "\n";
      res.set_content(req.get_header_value("Content-Type") + "\n" + req.body + "\n" + decoded, "text/plain");
    });
    server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("body of " + std::string(req.matches[1]), "text/plain");
    });
    // The wait is at most 300 steps of 10 ms, about 3 seconds, well past the time limits that the
    // tests set.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Ends early when the test is over, so the server can stop.
      for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    server_.set_keep_alive_max_count(1);  // no idle connection holds up stop()
    // The system picks a free port, so runs side by side do not collide. Binding happens before
    // the thread starts, so port_ is known by the time a test builds an address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the join would wait for ever.
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(server_.is_running());
  }
  // The order matters. The flag lets a waiting /slow handler return, then the client drops its
  // requests, then the server is told to stop, and only then can the join finish. The base class
  // cleans up last, once no server thread is left.
  void TearDown() override {
    stopping_ = true;
    Http::AbortAll();
    server_.stop();
    // The thread was never started if SetUp failed at the port check, and joining it then would
    // throw.
    if (thread_.joinable()) thread_.join();
    HttpTest::TearDown();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server_;
  std::thread thread_;
  // Atomic because the test thread sets it while a handler on a server thread reads it.
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

TEST_F(LoopbackHttpTest, GetCarriesHeadersAndAnEscapedQuery) {
  // Without the escaping, the & in the value would end the parameter and the server would see only
  // "p".
  auto r = Http::Get(Url("/headers?userID=" + Http::EscapeURL("p&q r")),
                     {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}});
  ASSERT_TRUE(Http::PollUntilIdle(10));
  ASSERT_TRUE(r->ok()) << r->error();
  EXPECT_EQ(r->status(), 200);
  EXPECT_EQ(r->text(), "cache=max-age=0, no-cache, no-store\npragma=no-cache\nquery=p&q r");
}

TEST_F(LoopbackHttpTest, PostSendsTheFormUrlEncodedInFieldOrder) {
  std::string json = R"({"key_sound":1,"nickName":"A & B","ListHeroInfo":[{"id":3}]})";
  auto r = Http::PostForm(Url("/form"), {{"UserData", ""}, {"userID", "u 1"}, {"userName", "Vi\xE1\xBB\x87t"},
                                         {"userData", json}, {"version", "0.1.0"}});
  ASSERT_TRUE(Http::PollUntilIdle(10));
  ASSERT_TRUE(r->ok()) << r->error();
  // The expected body comes from the client's own encoder, so this comparison shows that the body
  // arrives unchanged. The decoded lines and the literal prefix below check the encoding itself.
  std::string expectedBody = Http::EncodeForm(r->params().form);
  EXPECT_EQ(r->text(), "application/x-www-form-urlencoded\n" + expectedBody +
                           "\nUserData=\nuserID=u 1\nuserName=Vi\xE1\xBB\x87t\nuserData=" + json + "\nversion=0.1.0\n");
  // Searching backwards from position 0 can match only at the very start, so this is a "starts
  // with" test.
  EXPECT_EQ(expectedBody.rfind("UserData=&userID=u+1&userName=", 0), 0u);  // the order on the wire
}

TEST_F(LoopbackHttpTest, FailedStatusesAreErrorsThatKeepTheStatusAndText) {
  // A failed status still counts as a reply: ok() is false, but the number and the body remain for
  // the caller to read.
  for (int status : {404, 500, 403}) {
    auto r = Http::Get(Url("/status/" + std::to_string(status)));
    ASSERT_TRUE(Http::PollUntilIdle(10));
    ASSERT_TRUE(r->isDone());
    EXPECT_FALSE(r->ok()) << status;
    EXPECT_EQ(r->status(), status);
    EXPECT_NE(r->error().find(std::to_string(status)), std::string::npos) << r->error();
    EXPECT_EQ(r->text(), "body of " + std::to_string(status));
  }
  // No handler exists for this path, so the server itself answers with 404.
  auto missing = Http::Get(Url("/nowhere"));
  ASSERT_TRUE(Http::PollUntilIdle(10));
  EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
}

TEST_F(LoopbackHttpTest, ASlowReplyPastTheTimeLimitTimesOut) {
  HttpRequestParams params;
  params.url = Url("/slow");
  params.timeoutSeconds = 0.3;
  auto own = Http::Send(params);
  // Set after the first request was sent, and that request must still report its own 0.3 s at the
  // end.
  Settings::Override("httpTimeoutSeconds", "0.4");  // the default limit of a request without its own
  auto byDefault = Http::Get(Url("/slow"));
  ASSERT_TRUE(Http::PollUntilIdle(10));
  // Both requests ran side by side in one PollUntilIdle, each with its own limit. No status ever
  // arrived, so it stays 0.
  for (auto& r : {own, byDefault}) {
    ASSERT_TRUE(r->isDone());
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->status(), 0);
    EXPECT_NE(r->error().find("timed out"), std::string::npos) << r->error();
  }
  EXPECT_EQ(own->error(), "Request timed out after 0.3 s");
}

TEST_F(LoopbackHttpTest, ARefusedConnectionIsAnError) {
  // A bound socket that never listens: connections to it are refused.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in the zeroed address is 0, which asks the system for a free one; getsockname then
  // tells which it chose.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  int port = ntohs(addr.sin_port);
  LogCapture log;
  auto r = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/x?userID=secret-id");
  ASSERT_TRUE(Http::PollUntilIdle(10));
  // The socket stays open until the request is over, so no other program can take the port and
  // start to listen on it.
  close(fd);
  ASSERT_TRUE(r->isDone());
  EXPECT_FALSE(r->ok());
  EXPECT_EQ(r->status(), 0);
  // The missing first letter lets both "Connect" and "connect" match, since the wording comes from
  // the library.
  EXPECT_NE(r->error().find("onnect"), std::string::npos) << r->error();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "failed"));
  EXPECT_FALSE(log.Contains("secret-id"));  // queries stay out of the log
}

struct HttpRoutineUser : Component {
  std::string url;
  std::vector<std::string> steps;
  // Everything up to the co_await runs as soon as the routine is started. The local req keeps the
  // request alive while the routine waits, and the steps list shows how far it got.
  Routine Fetch() {
    auto req = Http::Get(url);
    steps.push_back("sent");
    co_await req->Wait();
    steps.push_back(req->ok() ? "reply:" + req->text() : "error:" + req->error());
  }
};

TEST_F(LoopbackHttpTest, ARoutineResumesWhenTheReplyArrives) {
  auto* user = GameObject::Create("Board")->AddComponent<HttpRoutineUser>();
  user->url = Url("/status/200");
  user->StartCoroutine(user->Fetch());
  EXPECT_EQ(user->steps, (std::vector<std::string>{"sent"}));
  auto start = std::chrono::steady_clock::now();
  // The reply needs both frames, which resume the routine, and real time, which the short sleep
  // gives to the server. The 10 seconds only bound a run that has gone wrong.
  while (user->steps.size() < 2 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    Engine::Tick(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(user->steps, (std::vector<std::string>{"sent", "reply:body of 200"}));
}

TEST_F(LoopbackHttpTest, AnObjectDestroyedWhileWaitingDropsItsRoutineSafely) {
  auto* go = GameObject::Create("Board");
  auto* user = go->AddComponent<HttpRoutineUser>();
  user->url = Url("/slow");
  user->StartCoroutine(user->Fetch());
  // The component goes with its object, so user must not be touched after this; the frames that
  // follow let the destruction run its course while the request is still open.
  Destroy(go);
  Engine::StepFrames(2);
  // Releases the /slow handler early, so the reply comes now and not after its full 3 seconds.
  stopping_ = true;
  EXPECT_TRUE(Http::PollUntilIdle(10));  // the reply still arrives and finds no one
}

#endif  // GK_HAVE_HTTPLIB

}  // namespace
