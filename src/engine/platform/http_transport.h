#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/http_message.h"

namespace kolvar {

/// Carries requests over the real network with libcurl. No call waits for the network.
class HttpTransport {
 public:
  HttpTransport();
  ~HttpTransport();
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  void Start(uint64_t id, const HttpRequest& request);
  void Cancel(uint64_t id);
  /// Moves every transfer on and returns, by id, those that have ended.
  std::vector<std::pair<uint64_t, HttpResponse>> Poll();
  bool IsBusy() const;

  /// Whether the address is this machine's own, or the machine is on any network.
  static bool HasRouteTo(const std::string& url);

 private:
  class Transfer;

  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace kolvar
