/*
 * Sends real requests to a server on the local machine, and others to handlers mounted inside the
 * process, and checks the answers. Fetch turns the callback interface into a plain call by
 * stepping the world until the answer arrives. Routes that never finish by themselves watch a
 * shared flag, which the fixture sets as it goes away. The tests cover ordinary transfers, the
 * ways a server can fail, the owner's lifetime and the frame in which a mounted answer is
 * delivered.
 */
#include "engine/platform/http.h"

#include <atomic>

#include "support/loopback_server.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public WorldTest {
 protected:
  // This body runs before any member is destroyed, so handlers still looping see the flag and
  // return before the server is taken down.
  ~HttpTest() override { over_ = true; }

  // Returns only once an answer has come, so the request must end in one, be it a success or an
  // error. The callback refers to locals of this function, which is why everything is waited for
  // here.
  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Http::Send(&owner_, std::move(request), [&](const HttpResponse& response) {
      EXPECT_FALSE(answer) << "answered twice";
      answer = response;
    });
    while (!answer) {
      Step();
      std::this_thread::sleep_for(1ms);
    }
    // Two more frames give a wrongly repeated answer the chance to arrive and be noticed.
    Step(2);
    return *answer;
  }

  /// A route that promises a million bytes and then does `send` until that gives false.
  void Stream(const std::string& path, std::function<bool(DataSink&)> send) {
    // The lambdas keep their own copy of `send`, because the server calls them long after Stream
    // has returned.
    server_.Get(path, [=, this](const Request&, Response& response) {
      response.set_content_provider(
          1'000'000, "text/plain",
          [=, this](size_t, size_t, DataSink& sink) { return !over_ && send(sink); });
    });
  }

  void AddSilentRoute() {
    server_.Get("/silent", [this](const Request&, Response&) {
      while (!over_) std::this_thread::sleep_for(1ms);
    });
  }

  // Declared before the server, so it is destroyed after it; server threads read it until they
  // end.
  std::atomic<bool> over_ = false;
  LoopbackServer server_;
  Object owner_;
};

TEST_F(HttpTest, GetsBytesAndPostsForms) {
  // The length is given because the text contains a zero byte, at which the constructor would
  // otherwise stop.
  const std::string picture("\x89PNG\0\xff", 6);
  server_.Get("/picture", [&](const Request&, Response& response) { response.body = picture; });
  server_.Get("/moved",
              [](const Request&, Response& response) { response.set_redirect("/picture"); });
  server_.Post("/form", [](const Request& request, Response& response) {
    response.body = request.get_param_value("code") + '|' + request.get_param_value("x");
  });
  const std::string address = server_.Start();

  EXPECT_TRUE(Http::IsReachable(address));
  const HttpResponse got = Fetch({address + "/moved"});
  EXPECT_EQ(got.error, "");
  EXPECT_EQ(got.body, picture);
  // The value contains the characters that separate and encode form fields. Sent without escaping,
  // `&x=` would start a second field and the plus would arrive as a space.
  EXPECT_EQ(Fetch({address + "/form", HttpForm{{"code", "a+b &x=هدیه"}, {"x", "1"}}}).body,
            "a+b &x=هدیه|1");
}

TEST_F(HttpTest, EveryBadServerEndsInAnError) {
  AddSilentRoute();
  // A byte arrives every 20 ms, so the connection is never quiet for long. The timeout must
  // therefore limit the whole transfer, not the pause between bytes.
  Stream("/slow", [](DataSink& sink) {
    std::this_thread::sleep_for(20ms);
    return sink.write("x", 1);
  });
  // A successful write gives false and ends the stream after 4 of the promised million bytes.
  Stream("/closes", [](DataSink& sink) { return !sink.write("half", 4); });
  server_.Get("/endless", [this](const Request&, Response& response) {
    // Chunked content announces no length, so the size limit has to be applied while the data
    // comes in.
    response.set_chunked_content_provider("text/plain", [this](size_t, DataSink& sink) {
      return !over_ && sink.write(std::string(4096, 'x').data(), 4096);
    });
  });
  server_.Get("/broken", [](const Request&, Response& response) { response.status = 503; });
  server_.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
  server_.Get("/to-file", [](const Request&, Response& response) {
    response.set_redirect("file:///etc/passwd");
  });
  const std::string address = server_.Start();

  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = address + "/silent", .timeout = 0.2f}, "Timeout"},
      {{.url = address + "/slow", .timeout = 0.2f}, "Timeout"},
      {{.url = address + "/closes"}, "partial"},
      {{.url = address + "/endless", .max_bytes = 100'000}, "too long"},
      {{.url = address + "/broken"}, "HTTP 503"},
      {{.url = address + "/absent"}, "Not Found"},
      {{.url = address + "/loop"}, "redirects"},
      {{.url = address + "/to-file"}, "Unsupported protocol"},
      {{.url = "file:///etc/passwd"}, "Unsupported protocol"},
      {{.url = "http://127.0.0.1:1/"}, "Couldn't connect"},
      {{.url = ""}, "URL"},
  };
  for (const auto& [request, error] : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_THAT(response.error, HasSubstr(error)) << request.url;
    // What had arrived before the failure must not be handed over as a body.
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTest, ARequestDiesWithItsOwner) {
  AddSilentRoute();
  Http::Mount("http://shop.invalid", [](auto&, auto&) { return HttpResponse::Success(""); });
  {
    const Object leaving;
    const auto fail = [](const HttpResponse&) { ADD_FAILURE() << "answered a dead owner"; };
    Http::Get(&leaving, server_.Start() + "/silent", fail);
    Step(3);
    EXPECT_TRUE(Http::IsWaitingForNetwork());
    // This answer would be delivered in the next frame, but the owner leaves scope first. Together
    // with the silent request it covers both kinds of pending work.
    Http::Get(&leaving, "http://shop.invalid", fail);
  }
  Step();
  EXPECT_FALSE(Http::IsWaitingForNetwork());
}

TEST_F(HttpTest, AMountedHandlerAnswersInALaterFrameUnlessOffline) {
  Http::Mount("http://127.0.0.1:1/shop", [](const std::string& path, const HttpRequest&) {
    if (path == "/crash") throw std::runtime_error("handler fault");
    return HttpResponse::Success(path);
  });
  std::vector<std::string> answers;
  const auto note = [&](const HttpResponse& response) { answers.push_back(response.body); };
  // The second request is made from inside the first one's callback and must wait for the
  // following frame, not be answered in the same one.
  Http::Get(&owner_, "http://127.0.0.1:1/shop/first", [&](const HttpResponse& response) {
    note(response);
    Http::Get(&owner_, "http://127.0.0.1:1/shop/second", note);
  });
  EXPECT_THAT(answers, ElementsAre());
  Step();
  EXPECT_THAT(answers, ElementsAre("/first"));
  Step();
  EXPECT_THAT(answers, ElementsAre("/first", "/second"));

  // The address shares its letters with the mounted one but not a whole path segment, so it goes
  // to the network, where nobody listens.
  EXPECT_THAT(Fetch({"http://127.0.0.1:1/shopping"}).error, HasSubstr("Couldn't connect"));
  // An exception in a handler becomes a 500 answer and one logged error, and does not escape into
  // the game loop.
  EXPECT_EQ(Fetch({"http://127.0.0.1:1/shop/crash"}).status, 500);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("handler fault")));

  // Being offline also cuts off mounted handlers, although they need no network.
  Http::SetOffline(true);
  EXPECT_FALSE(Http::IsReachable("http://127.0.0.1:1/shop"));
  EXPECT_THAT(Fetch({"http://127.0.0.1:1/shop/first"}).error, HasSubstr("resolve"));
}

}  // namespace
}  // namespace kolvar
