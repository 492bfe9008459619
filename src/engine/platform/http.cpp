/*
 * Queues web requests and answers them in Client::Deliver, at the web stage. Send either starts a
 * request on HttpTransport or leaves it for a mounted handler, and files both kinds in one map
 * under rising ids. Deliver first attaches finished network responses to their calls, then walks
 * the map in sending order, running callbacks and dropping calls whose owner is gone. The
 * functions of Http only forward to the shared Client.
 */
#include "engine/platform/http.h"

#include <map>

#include "engine/platform/http_transport.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

class Client final : public Object {
 public:
  Client() { World::On(Stage::Web).Add(this, &Client::Deliver); }

  void Send(const Object* owner, HttpRequest request, Http::Answer answer) {
    const uint64_t id = next_id_++;
    // Settled once, at sending: a later Mount or SetOffline does not call back a request already
    // on the network.
    const bool networked = !offline_ && !FindMount(request.url);
    if (networked) {
      if (!transport_) transport_.emplace();
      // The transport must get the request before the line below moves it into the map.
      transport_->Start(id, request);
    }
    calls_[id] = {owner, std::move(request), std::move(answer), Time::Frame(), networked};
  }

  bool IsReachable(const std::string& url) const {
    return !offline_ && (FindMount(url) || HttpTransport::HasRouteTo(url));
  }
  bool IsWaitingForNetwork() const { return transport_ && transport_->IsBusy(); }
  void Mount(std::string address, Http::Handler handler) {
    // Without its final slash an address matches both itself and what lies below it.
    if (address.ends_with('/')) address.pop_back();
    mounts_[std::move(address)] = std::move(handler);
  }
  void SetOffline(bool offline) { offline_ = offline; }

 private:
  struct Call {
    Ref<const Object> owner;
    HttpRequest request;
    Http::Answer answer;
    int64_t sent_in_frame = 0;
    bool networked = false;
    std::optional<HttpResponse> response;
  };
  using Mounts = std::map<std::string, Http::Handler>;

  /// The longest mounted address that `url` lies under.
  const Mounts::value_type* FindMount(const std::string& url) const {
    // A map sorts an address before any longer one that begins with it, so the last match is the
    // longest.
    const Mounts::value_type* found = nullptr;
    for (const auto& mount : mounts_) {
      if (!url.starts_with(mount.first)) continue;
      // The match must end at a boundary: a mount at "/api" takes "/api/x" and "/api?x" but not
      // "/apix". When the two are equal, indexing a string at its size gives the null character.
      const char next = url[mount.first.size()];
      if (next == '\0' || next == '/' || next == '?') found = &mount;
    }
    return found;
  }

  HttpResponse AnswerInProcess(const HttpRequest& request) const {
    const auto* mount = FindMount(request.url);
    // Looked up at delivery, not at sending, so a handler mounted in between still answers.
    if (offline_ || !mount) return HttpResponse::Failure("Couldn't resolve host name");
    // A handler that throws still answers, as a server that crashes would.
    constexpr int kServerError = 500;
    HttpResponse response = HttpResponse::WithStatus(kServerError);
    RunProtected(
        *this, [&] { response = mount->second(request.url.substr(mount->first.size()), request); });
    return response.body.size() > request.max_bytes ? HttpResponse::TooLong() : response;
  }

  void Deliver() {
    if (IsWaitingForNetwork()) {
      // An id missing from the map makes at() throw, so the transport must not report a call after
      // it was cancelled.
      for (auto& [id, response] : transport_->Poll()) calls_.at(id).response = std::move(response);
    }
    // An answer may send more requests; they join the end of the map and wait for the next frame.
    for (auto entry = calls_.begin(); entry != calls_.end();) {
      Call& call = entry->second;
      // Ids rise with the frames, so every call after this one is also from the current frame and
      // the walk can stop.
      if (call.sent_in_frame == Time::Frame()) break;
      // This runs before the owner is checked, so a handler sees the request even if nobody is
      // left to hear the answer.
      if (!call.networked) call.response = AnswerInProcess(call.request);
      if (!call.owner) {
        if (call.networked) transport_->Cancel(entry->first);
      } else if (!call.response) {
        // A call still waiting for the network stays and does not hold up those sent after it.
        ++entry;
        continue;
      } else if (call.answer) {
        RunProtected(*call.owner, [&] { call.answer(*call.response); });
      }
      // Erased only after the callback, which uses the call's own response. Requests sent
      // meanwhile do not disturb the entry, since inserting into a map leaves iterators valid.
      entry = calls_.erase(entry);
    }
  }

  std::map<uint64_t, Call> calls_;  ///< In the order they were sent.
  uint64_t next_id_ = 0;
  Mounts mounts_;
  std::optional<HttpTransport> transport_;  ///< Made for the first request that needs it.
  bool offline_ = false;
};

}  // namespace

void Http::Send(const Object* owner, HttpRequest request, Answer answer) {
  Service<Client>().Send(owner, std::move(request), std::move(answer));
}

void Http::Get(const Object* owner, std::string url, Answer answer) {
  Send(owner, {.url = std::move(url)}, std::move(answer));
}

void Http::Post(const Object* owner, std::string url, HttpForm form, Answer answer) {
  Send(owner, {.url = std::move(url), .form = std::move(form)}, std::move(answer));
}

bool Http::IsReachable(const std::string& url) { return Service<Client>().IsReachable(url); }

void Http::Mount(std::string address, Handler handler) {
  Service<Client>().Mount(std::move(address), std::move(handler));
}

void Http::SetOffline(bool offline) { Service<Client>().SetOffline(offline); }

bool Http::IsWaitingForNetwork() { return Service<Client>().IsWaitingForNetwork(); }

}  // namespace kolvar
