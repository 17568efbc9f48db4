/*
 * Plays the HTTP server for tests. Start records the request's parameters and queues it, and Poll
 * or Respond takes a queued request out and finishes it with a prepared reply. Poll tries the
 * rules in the order they were added, so an earlier match wins over later ones.
 */
#include "platform/net/FakeHttpTransport.h"

#include <algorithm>

namespace gk {

FakeHttpTransport* FakeHttpTransport::Install() {
  auto fake = std::make_unique<FakeHttpTransport>();
  FakeHttpTransport* raw = fake.get();
  Http::SetTransport(std::move(fake));
  return raw;
}

void FakeHttpTransport::Script(std::string urlFragment, Reply reply) {
  rules_.push_back({std::move(urlFragment), std::move(reply), false});
}

void FakeHttpTransport::ScriptAlways(std::string urlFragment, Reply reply) {
  rules_.push_back({std::move(urlFragment), std::move(reply), true});
}

void FakeHttpTransport::Answer(HttpRequest& request, const Reply& reply) {
  std::string error = reply.error;
  // An error text forces status 0. A plain 404 keeps its status and text but gains the error
  // "HTTP/1.1 404 Not Found".
  long status = error.empty() ? reply.status : 0;
  if (error.empty() && (status < 200 || status > 299)) error = Http::StatusError(status);
  request.Finish(status, reply.text, std::move(error));
}

bool FakeHttpTransport::Respond(const std::string& urlFragment, Reply reply) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if ((*it)->params().url.find(urlFragment) == std::string::npos) continue;
    auto request = *it;
    // Removed before it is answered, because the answer runs callbacks that may start requests and
    // so change pending_.
    pending_.erase(it);
    Answer(*request, reply);
    return true;
  }
  return false;
}

void FakeHttpTransport::Start(std::shared_ptr<HttpRequest> request) {
  captured_.push_back(request->params());
  pending_.push_back(std::move(request));
}

void FakeHttpTransport::Poll() {
  if (hold) return;
  // Requests started by an answer's callback wait for the next poll.
  auto due = pending_;
  for (auto& request : due) {
    auto rule = std::find_if(rules_.begin(), rules_.end(), [&](const Rule& r) {
      return request->params().url.find(r.fragment) != std::string::npos;
    });
    if (rule == rules_.end()) continue;
    // Copied, since erasing a one-time rule destroys the reply stored in it.
    Reply reply = rule->reply;
    if (!rule->always) rules_.erase(rule);
    pending_.erase(std::remove(pending_.begin(), pending_.end(), request), pending_.end());
    Answer(*request, reply);
  }
}

void FakeHttpTransport::Cancel(HttpRequest& request) {
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](auto& r) { return r.get() == &request; }),
                 pending_.end());
}

std::vector<std::shared_ptr<HttpRequest>> FakeHttpTransport::TakeAll() {
  auto out = std::move(pending_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  pending_.clear();
  return out;
}

}  // namespace gk
