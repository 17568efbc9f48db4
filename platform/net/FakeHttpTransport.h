#pragma once
// A scriptable transport for tests: captures every request (method, URL, headers, form fields in
// order) and answers from scripted replies at the next Http::Poll (the next frame).
//
//   auto* fake = FakeHttpTransport::Install();
//   fake->Script("UserData.php?userID=", FakeHttpTransport::Text("false"));
//   fake->Script("UserData.php?SaveUserData", FakeHttpTransport::Failure("Couldn't connect to server"));
//   ... step frames ...
//   fake->requests()[1].form[3].name == "userData"
//
// A request that no script matches stays pending until a later script or Respond() answers it.
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Http.h"

namespace gk {

class FakeHttpTransport final : public HttpTransport {
 public:
  struct Reply {
    long status = 200;
    std::string text;
    std::string error;  // non-empty: a transport failure (status is then 0)
  };
  static Reply Text(std::string text) { return {200, std::move(text), {}}; }
  static Reply Status(long status, std::string text = {}) { return {status, std::move(text), {}}; }
  static Reply Failure(std::string error) { return {0, {}, std::move(error)}; }

  // Installs a new fake as the transport and returns it (owned by Http).
  static FakeHttpTransport* Install();

  // Answers the next request whose URL contains `urlFragment` (each script is used once, in the
  // order scripted). ScriptAlways answers every matching request.
  void Script(std::string urlFragment, Reply reply);
  void ScriptAlways(std::string urlFragment, Reply reply);
  bool hold = false;  // true: Poll answers nothing; only Respond() does

  bool Respond(const std::string& urlFragment, Reply reply);  // the oldest pending match, now
  const std::vector<HttpRequestParams>& requests() const { return captured_; }
  std::vector<std::shared_ptr<HttpRequest>> pending() const { return pending_; }

  void Start(std::shared_ptr<HttpRequest> request) override;
  void Poll() override;
  size_t InFlight() const override { return pending_.size(); }
  void Cancel(HttpRequest& request) override;
  std::vector<std::shared_ptr<HttpRequest>> TakeAll() override;

 private:
  struct Rule {
    std::string fragment;
    Reply reply;
    bool always;
  };
  static void Answer(HttpRequest& request, const Reply& reply);
  std::vector<HttpRequestParams> captured_;
  std::vector<std::shared_ptr<HttpRequest>> pending_;
  std::vector<Rule> rules_;
};

}  // namespace gk
