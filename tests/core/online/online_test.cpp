/*
 * Runs the game frame by frame while a real HTTP server on this machine answers it. A server
 * thread turns each request into a Call, queues a pointer to it and waits; the game's thread
 * empties the queue before each step, asks the embedded services and hands the answer back through
 * a promise. Only the queue is shared, under its mutex.
 */
#include "core/online/online_test.h"

#include <thread>

#include "core/online/embedded_services.h"
#include "core/online/service_addresses.h"
#include "engine/platform/http.h"

namespace kolvar {

using namespace std::chrono_literals;

OnlineTest::OnlineTest()
    : log_listener_([this](LogLevel, std::string_view line) { log_.emplace_back(line); }) {}

OnlineTest::~OnlineTest() {
  // Set before stopping, so that handlers still waiting for an answer leave their loops and the
  // server can finish.
  over_ = true;
  server_.stop();
}

void OnlineTest::Play(float seconds) {
  PlayUntil([] { return false; }, seconds);
}

bool OnlineTest::PlayUntil(const std::function<bool()>& holds, float seconds) {
  // Frames spent waiting on a real server do not count against the game time: on a busy machine
  // the server answers late, and the requests' own time-outs run on real time anyway.
  const auto give_up = std::chrono::steady_clock::now() + 60s;
  for (int frame = 0; frame < seconds * Time::kFramesPerSecond;) {
    if (holds()) return true;
    if (std::chrono::steady_clock::now() > give_up) break;
    AnswerCalls();
    Step();
    if (Http::IsWaitingForNetwork()) {
      std::this_thread::sleep_for(1ms);
    } else {
      ++frame;
    }
  }
  // The last step may have made it hold, so it is asked once more.
  return holds();
}

std::string OnlineTest::Address() {
  // The server starts on first use, and later calls share its address.
  if (address_.empty()) address_ = server_.Start();
  return address_;
}

void OnlineTest::PointAt(const std::string& service, const std::string& path) {
  ServiceAddresses::Set(service, Address() + path);
}

void OnlineTest::ServeOverLoopback() {
  for (const std::string service :
       {"backend", "analytics", "time", "gifts", "prices", "promotion"}) {
    const auto handle = [this, service](const httplib::Request& request,
                                        httplib::Response& response) {
      // For "backend", the path "/backend/login" is cut after 8 characters, leaving "/login". The
      // call lives on this handler's stack, so the handler has to wait here until it is answered.
      Call call{service, request.path.substr(service.size() + 1), {}, {}};
      if (request.method == "POST") {
        // The form stays unset for a GET, which is how the services tell the methods apart.
        call.request.form.emplace();
        for (const auto& [name, value] : request.params) (*call.request.form)[name] = value;
      }
      std::future<HttpResponse> answer = call.answer.get_future();
      {
        // The lock is released before the wait below; held any longer, it would keep AnswerCalls
        // from reaching the queue.
        const std::scoped_lock lock(calls_mutex_);
        calls_.push_back(&call);
      }
      while (answer.wait_for(1ms) != std::future_status::ready) {
        if (over_) return;
      }
      const HttpResponse got = answer.get();
      response.status = got.status;
      response.set_content(got.body, "application/json");
    };
    const std::string pattern = "/" + service + "(/.*)";
    server_.Get(pattern, handle);
    server_.Post(pattern, handle);
  }
  for (const std::string service : {"backend", "analytics", "time", "gifts", "prices", "promotion"})
    PointAt(service, "/" + service);
}

void OnlineTest::AnswerCalls() {
  const std::scoped_lock lock(calls_mutex_);
  // The queue is emptied as it is read, because a promise can be given its value only once.
  for (Call* call : std::exchange(calls_, {})) {
    call->answer.set_value(EmbeddedServices::Answer(call->service, call->path, call->request));
  }
}

}  // namespace kolvar
