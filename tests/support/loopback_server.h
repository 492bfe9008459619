#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace kolvar {

/// A real web server on this machine. Add the routes, then call `Start`.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override {
    stop();
    if (thread_.joinable()) thread_.join();
  }

  /// Gives its address, with no slash at the end.
  std::string Start() {
    // Stopping waits for idle connections; this leaves none.
    set_keep_alive_max_count(1);
    const int port = bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { listen_after_bind(); });
    while (port > 0 && !is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(port);
  }

 private:
  std::thread thread_;
};

}  // namespace kolvar
