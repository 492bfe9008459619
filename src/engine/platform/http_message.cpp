/*
 * Derives the error from the status alone: 204 leaves it empty, 500 gives "HTTP 500" and 404 gives
 * "HTTP 404 Not Found".
 */
#include "engine/platform/http_message.h"

namespace kolvar {

HttpResponse HttpResponse::WithStatus(int status, std::string body) {
  constexpr int kNotFound = 404;
  HttpResponse response{.status = status, .body = std::move(body)};
  if (status / 100 != 2) response.error = "HTTP " + std::to_string(status);
  if (status == kNotFound) response.error += " Not Found";
  return response;
}

}  // namespace kolvar
