#pragma once

#include <string>

#include "engine/platform/http_message.h"

namespace kolvar {

/// The game's own stand-in for its services. It answers from content/services/ exactly as the
/// real servers answer over the wire (docs/services.md), so the game is online out of the box and
/// nothing leaves the machine. Analytics events go to a capped log in the data folder.
class EmbeddedServices {
 public:
  /// One request to `service`; `path` is what follows the service's address.
  static HttpResponse Answer(const std::string& service, const std::string& path,
                             const HttpRequest& request);
};

}  // namespace kolvar
