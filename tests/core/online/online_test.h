#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "core/online/server_system.h"
#include "engine/platform/http_message.h"
#include "support/core_test.h"
#include "support/loopback_server.h"

namespace kolvar {

/// The core services with their online side, on the embedded services or on a real server on this
/// machine.
class OnlineTest : public CoreTest {
 protected:
  OnlineTest();
  ~OnlineTest() override;

  /// Runs frames for this much game time, giving a real server time to answer.
  void Play(float seconds);
  /// Plays until `holds`, for at most this much game time; says whether it came to hold.
  bool PlayUntil(const std::function<bool()>& holds, float seconds = 20);

  /// Puts the embedded services on `server_` under "/backend", "/analytics" and "/time", and
  /// points the game at them. Their answers are worked out on the game's thread.
  void ServeOverLoopback();
  /// Starts `server_` and points `service` at `path` on it.
  void PointAt(const std::string& service, const std::string& path);

  ServerSystem& Server() { return *ServerSystem::Instance; }
  bool IsOnline() { return Server().CurrentState == ServerSystem::State::Online; }
  /// Every line logged so far, at any level.
  const std::vector<std::string>& LogLines() const { return log_; }

  std::atomic<bool> over_ = false;
  LoopbackServer server_;

 private:
  struct Call {
    std::string service, path;
    HttpRequest request;
    std::promise<HttpResponse> answer;
  };

  void AnswerCalls();
  std::string Address();

  std::vector<std::string> log_;
  LogListener log_listener_;
  std::mutex calls_mutex_;
  std::vector<Call*> calls_;
  std::string address_;
};

}  // namespace kolvar
