#pragma once

#include <functional>
#include <string>

#include "engine/platform/http_message.h"
#include "engine/scene/object.h"

namespace kolvar {

/// The game's one way to the web. It speaks only http and https, verifies TLS and never holds up a
/// frame. Each request is answered exactly once, at the web stage of a later frame, unless its
/// owner is gone by then; an empty callback is skipped.
class Http {
 public:
  using Answer = Callback<const HttpResponse&>;
  /// Stands in for a server. `path` is what follows the mounted address.
  using Handler = std::function<HttpResponse(const std::string& path, const HttpRequest& request)>;

  static void Send(const Object* owner, HttpRequest request, Answer answer);
  static void Get(const Object* owner, std::string url, Answer answer);
  static void Post(const Object* owner, std::string url, HttpForm form, Answer answer);

  /// Whether it is worth asking that address: it is mounted, or on this machine, or the machine is
  /// on a network.
  static bool IsReachable(const std::string& url);

  /// Requests to `address` and below it go to `handler` and do not leave the process. Use a host
  /// that ends in ".invalid", such as "http://backend.invalid".
  static void Mount(std::string address, Handler handler);
  /// While offline nothing is reachable, mounted or not, and requests fail as an unknown host does.
  static void SetOffline(bool offline);
  /// Whether an answer is still to come over the real network.
  static bool IsWaitingForNetwork();
};

}  // namespace kolvar
