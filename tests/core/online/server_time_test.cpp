/*
 * Checks how the game learns the time: a web address is asked first, the backend's function when
 * that answer is no use, and the device clock serves while offline. A fetched time is kept with
 * the device time of the fetch and counted on from there for an hour, so the tests move the device
 * clock and count requests to tell a cached answer from a fetched one. Clearing syncTime between
 * two questions forces a new fetch.
 */
#include "core/online/server_time.h"

#include "core/online/embedded_services.h"
#include "core/online/online_test.h"
#include "core/online/service_addresses.h"
#include "engine/platform/clock.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

using testing::ElementsAre;

/// The clock, with the web time service and the backend's function answering what the test says.
class ServerTimeTest : public OnlineTest {
 protected:
  void SetUp() override {
    Http::Mount("http://clock.invalid", [this](const std::string&, const HttpRequest&) {
      ++web_asked_;
      return web_answer_;
    });
    Http::Mount("http://backend.test.invalid",
                [this](const std::string& path, const HttpRequest& request) {
                  if (path != "/function")
                    return EmbeddedServices::Answer("backend", path, request);
                  ++function_asked_;
                  return function_answer_;
                });
    ServiceAddresses::Set("time", "http://clock.invalid");
    ServiceAddresses::Set("backend", "http://backend.test.invalid");
  }

  void BootOnline() {
    Prefs::SetString("cavroTitleID", "K0LVAR-1");
    Boot();
    // ASSERT_TRUE can only leave a function that returns void, so it works in this helper, while
    // Ask returns a string and uses EXPECT_TRUE.
    ASSERT_TRUE(PlayUntil([this] { return IsOnline(); }));
    Play(0.5f);
    // Booting may already have fetched the time, so the cache and both counters are cleared and a
    // test counts just its own requests.
    Clock().syncTime = {};
    web_asked_ = function_asked_ = 0;
  }

  // Inside the fixture this name hides the device clock, which is why the tests write
  // kolvar::Clock for that one.
  ServerTime& Clock() { return *Server().MyServerTime; }

  /// One request, played until it is answered.
  std::string Ask() {
    std::optional<std::string> answer;
    Clock().GetTime([&](DateTime time) { answer = time.ToString(); },
                    [&](const std::string& error) { answer = "error: " + error; });
    EXPECT_TRUE(PlayUntil([&] { return answer.has_value(); }));
    // A request left without an answer gives "none", which matches no expected text here.
    return answer.value_or("none");
  }

  HttpResponse web_answer_ = HttpResponse::Success("1774069200000");  // 2026-03-21 05:00 UTC
  HttpResponse function_answer_ =
      HttpResponse::Success(R"({"result": {"messageValue": 1774072800000}})");  // 06:00 UTC
  int web_asked_ = 0;
  int function_asked_ = 0;
};

TEST_F(ServerTimeTest, OfflineTheDeviceTimeIsServedForAnHour) {
  Http::SetOffline(true);
  Boot();
  ASSERT_TRUE(PlayUntil([this] { return Server().CurrentState == ServerSystem::State::Offline; }));
  const DateTime start = kolvar::Clock::Now();
  // Offline and cached answers come at once, within the call.
  std::optional<DateTime> at_once;
  Clock().GetTime([&](DateTime time) { at_once = time; }, nullptr);
  EXPECT_EQ(at_once, start);
  Clock().GetTime([&](DateTime time) { at_once = time; }, nullptr);
  EXPECT_EQ(at_once, start);

  // Online half an hour later, the clock still counts on from the device's time.
  Http::SetOffline(false);
  bool online = false;
  Server().Connect([&] { online = true; }, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return online; }));
  // Thirty minutes is within the hour, so the time cached offline is still used although the web
  // could now be asked.
  kolvar::Clock::Advance(TimeSpan::FromMinutes(30));
  EXPECT_EQ(Ask(), kolvar::Clock::Now().ToString());
  EXPECT_EQ(web_asked_, 0);
}

TEST_F(ServerTimeTest, TheWebBodyIsUtcShiftedToTehran) {
  BootOnline();
  EXPECT_EQ(Ask(), "2026-03-21T08:30:00");
  Clock().syncTime = {};
  // Zero is a valid time, not a missing one: it gives the epoch plus 3:30, and the backend stays
  // unasked.
  web_answer_ = HttpResponse::Success("0");
  EXPECT_EQ(Ask(), "1970-01-01T03:30:00");
  EXPECT_EQ(function_asked_, 0);
}

TEST_F(ServerTimeTest, ABadWebAnswerAsksTheBackend) {
  BootOnline();
  // An empty body, a body that is not a plain number and a good number under status 502 are all
  // refused. Each time the function's 06:00 UTC is used instead, shown as 09:30.
  const std::pair<HttpResponse, const char*> web[] = {
      {HttpResponse::Success(""), "2026-03-21T09:30:00"},
      {HttpResponse::Success("12:00"), "2026-03-21T09:30:00"},
      {HttpResponse::WithStatus(502, "1774069200000"), "2026-03-21T09:30:00"},
  };
  for (const auto& [answer, expected] : web) {
    web_answer_ = answer;
    Clock().syncTime = {};
    EXPECT_EQ(Ask(), expected) << answer.body;
  }
  EXPECT_EQ(function_asked_, 3);

  web_answer_ = HttpResponse::Success("");
  // The function's number may also come as text with a fraction. With both sources failing, the
  // caller gets an error and no time.
  const std::pair<HttpResponse, const char*> function[] = {
      {HttpResponse::Success(R"({"result": {"messageValue": "1774072800000.0"}})"),
       "2026-03-21T09:30:00"},
      {HttpResponse::Success(R"({"result": {}})"), "error: Cavro Unknown Error"},
      {HttpResponse::Success(R"({"result": {"messageValue": "soon"}})"),
       "error: Cavro Unknown Error"},
      {HttpResponse::WithStatus(500, R"({"error": "down"})"), "error: down (HTTP 500)"},
  };
  for (const auto& [answer, expected] : function) {
    function_answer_ = answer;
    Clock().syncTime = {};
    EXPECT_EQ(Ask(), expected) << answer.body;
  }
}

TEST_F(ServerTimeTest, FetchesOnceAnHourAndWhenTheDeviceClockGoesBack) {
  BootOnline();
  EXPECT_EQ(Ask(), "2026-03-21T08:30:00");
  const DateTime synced = Clock().syncTime;

  // The hour ends at exactly 3600 seconds: at 3599 the first answer is still counted on, 08:30:00
  // + 59:59 = 09:29:59, and one second later the web is asked again.
  kolvar::Clock::Set(synced + TimeSpan::FromSeconds(3599));
  EXPECT_EQ(Ask(), "2026-03-21T09:29:59");
  EXPECT_EQ(web_asked_, 1);

  kolvar::Clock::Set(synced + TimeSpan::FromHours(1));
  web_answer_ = HttpResponse::Success("1774076400000");  // 07:00 UTC
  EXPECT_EQ(Ask(), "2026-03-21T10:30:00");
  EXPECT_EQ(web_asked_, 2);

  // Set back by ten minutes, the device would drag the cached time back with it.
  kolvar::Clock::Advance(TimeSpan::FromMinutes(-10));
  web_answer_ = HttpResponse::Success("1774076460000");  // a minute later
  EXPECT_EQ(Ask(), "2026-03-21T10:31:00");
  EXPECT_EQ(web_asked_, 3);
}

TEST_F(ServerTimeTest, AFailedFetchChangesNothingAndTheNextOneTriesAgain) {
  BootOnline();
  EXPECT_EQ(Ask(), "2026-03-21T08:30:00");
  const DateTime synced = Clock().syncTime, served = Clock().serverTime;
  kolvar::Clock::Advance(TimeSpan::FromHours(2));
  web_answer_ = HttpResponse::Failure("Couldn't connect to server");
  function_answer_ = HttpResponse::Failure("Couldn't connect to server");
  EXPECT_EQ(Ask(), "error: Couldn't connect to server");
  EXPECT_EQ(Clock().syncTime, synced);
  EXPECT_EQ(Clock().serverTime, served);
  web_answer_ = HttpResponse::Success("1774069200000");
  EXPECT_EQ(Ask(), "2026-03-21T08:30:00");
  // One request before the failure, the failed one, and the retry, which goes out because syncTime
  // kept its stale value.
  EXPECT_EQ(web_asked_, 3);
}

}  // namespace
}  // namespace kolvar
