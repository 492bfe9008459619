#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace kolvar {

using HttpForm = std::map<std::string, std::string>;

struct HttpRequest {
  std::string url;
  std::optional<HttpForm> form;  ///< With a form the request is a POST, without one a GET.
  float timeout = 10;            ///< Real seconds for the whole exchange.
  size_t max_bytes = 4 << 20;    ///< A longer answer fails.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no whole answer came.
  std::string body;
  /// Empty on success, which takes a status of 2xx. Otherwise English text that never quotes the
  /// request: "Couldn't resolve host name", "Couldn't connect to server", "HTTP 404 Not Found"...
  std::string error;

  bool Ok() const { return error.empty(); }

  /// A whole answer; the error follows from the status.
  static HttpResponse WithStatus(int status, std::string body = {});
  static HttpResponse Success(std::string body) { return WithStatus(200, std::move(body)); }
  static HttpResponse Failure(std::string error) { return {.error = std::move(error)}; }
  static HttpResponse TooLong() { return Failure("The answer is too long"); }
};

}  // namespace kolvar
