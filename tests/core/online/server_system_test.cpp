/*
 * Follows the boot connection from its first frame to online or offline, against the embedded
 * services, a loopback server and deliberately bad ones. A test first stores the title, the title
 * data and the addresses, then boots and listens, then plays frames until the state or an event it
 * waits for arrives. The title comes from the preferences or else from the remote configuration,
 * login follows, and the gifts and the discount are raised as separate events. Tests that boot
 * several times clear what was heard between rounds, while preferences and the data folder carry
 * over.
 */
#include "core/online/server_system.h"

#include <clocale>
#include <fstream>
#include <locale>
#include <thread>

#include "core/online/analytics_client.h"
#include "core/online/embedded_services.h"
#include "core/online/online_test.h"
#include "core/online/server_time.h"
#include "core/online/service_addresses.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_loader.h"

namespace kolvar {
namespace {

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::IsEmpty;
using State = ServerSystem::State;
using Error = ServerSystem::Error;

/// Counts what the boot connection raised.
struct Heard {
  int connected = 0, gifts = 0;
  std::vector<float> discounts;
};

class ServerSystemTest : public OnlineTest {
 protected:
  /// Boots, and listens to the connection's events from the first frame.
  void BootListening() {
    // Clears the running world so that a test can boot more than once. The roots are copied into a
    // list of their own, so destroying them does not disturb the range being read.
    World::Current().DestroyNow({World::Roots().begin(), World::Roots().end()});
    SceneLoader::Load("Bare");
    while (!ServerSystem::Instance) Step();
    // Subscribes as soon as the system exists, since the boot attempt is already under way and its
    // events are not to be missed.
    Listen();
  }
  void Listen() {
    Server().OnConnectEvent.Add(&listener_, [this] { ++heard_.connected; });
    Server().OnGiftEvent.Add(&listener_, [this] { ++heard_.gifts; });
    Server().OnDiscountPrice.Add(&listener_,
                                 [this](float value) { heard_.discounts.push_back(value); });
  }
  /// The embedded backend, with this title data.
  static void ProvideTitleData(const std::string& data) {
    // The data is pasted into the JSON as it stands, so it must be a whole object. It has to be
    // provided before the boot that should read it.
    Content::Provide("services/backend",
                     ParseJson("{'titles': ['K0LVAR-1'], 'title_data': " + data + "}"));
  }
  /// The attempt ends once the state leaves connecting.
  bool PlayUntilSettled() {
    return PlayUntil([this] { return Server().CurrentState != State::Connecting; });
  }
  void ExpectNoDeviceIdLogged() {
    const std::string& id = Application::DeviceId();
    for (const std::string& line : LogLines()) EXPECT_EQ(line.find(id), line.npos) << line;
    // If no log has been written, the text read is empty and the check passes.
    std::ifstream analytics(Application::DataFolder() / "analytics.jsonl");
    const std::string sent((std::istreambuf_iterator<char>(analytics)), {});
    EXPECT_EQ(sent.find(id), sent.npos);
  }

  Heard heard_;
  Object listener_;
};

// Against the embedded services and then over real HTTP, the same first launch ends online with
// the title found in the remote configuration and nothing switched on.
TEST_F(ServerSystemTest, TheBootConnectionGoesOnlineInProcessAndOverLoopback) {
  for (const bool loopback : {false, true}) {
    SCOPED_TRACE(loopback ? "loopback" : "embedded");
    if (loopback) {
      ServeOverLoopback();
      // The first round stored the title it found; without it the second round is a first launch
      // again.
      Prefs::Delete("cavroTitleID");
    }
    BootListening();
    EXPECT_EQ(Server().CurrentState, State::Connecting);
    // Gifts, discount and server time arrive separately, so all three are awaited before anything
    // is checked.
    ASSERT_TRUE(PlayUntil([&] {
      return heard_.gifts > 0 && !heard_.discounts.empty() &&
             Server().MyServerTime->syncTime != DateTime();
    }));
    EXPECT_EQ(Server().CurrentState, State::Online);
    EXPECT_EQ(Server().cavroTitleID.Get(), "K0LVAR-1");
    EXPECT_FALSE(Server().CavroID.empty());
    EXPECT_EQ(heard_.connected, 1);
    EXPECT_THAT(Server().Gifts, IsEmpty());
    EXPECT_THAT(heard_.discounts, ElementsAre(1.f));
    EXPECT_EQ(AnalyticsClient::Instance->GetRemoteConfig("UpdateURL"), "none");

    // The analytics events reach the service's log.
    EventCollector::TryAgain("Coin");
    // Events are sent some frames after they are reported, so the file is read again on each frame
    // until the text turns up.
    ASSERT_TRUE(PlayUntil([] {
      std::ifstream log(Application::DataFolder() / "analytics.jsonl");
      const std::string text((std::istreambuf_iterator<char>(log)), {});
      return text.find("TryAgain:Coin") != text.npos;
    }));
    ExpectNoDeviceIdLogged();
    heard_ = {};
  }
}

// Events wait while the service cannot be reached, the oldest going first once too many wait.
TEST_F(ServerSystemTest, AnalyticsKeepTheLatestEventsUntilTheyCanBeSent) {
  Http::SetOffline(true);
  BootListening();
  ASSERT_TRUE(PlayUntilSettled());
  // The dot closes each number, so that a search for n59. cannot match n599.
  for (int i = 0; i < 600; ++i) EventCollector::TryAgain(Format("n{}.", i));
  Http::SetOffline(false);
  Server().Connect(nullptr, nullptr);
  const auto log = [] {
    std::ifstream file(Application::DataFolder() / "analytics.jsonl");
    return std::string((std::istreambuf_iterator<char>(file)), {});
  };
  ASSERT_TRUE(PlayUntil([&] { return log().find("n599.") != std::string::npos; }, 60));
  const std::string sent = log();
  // Of 600 events the latest 500 are kept: n0 to n99 are gone and n100 is the oldest left.
  EXPECT_EQ(sent.find("n99."), sent.npos);
  EXPECT_NE(sent.find("n100."), sent.npos);
  int count = 0;
  // Each search starts one character past the last match, so every occurrence is counted once.
  for (size_t at = sent.find("TryAgain:n"); at != sent.npos; at = sent.find("TryAgain:n", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 500);
}

TEST_F(ServerSystemTest, AStoredTitleOutlivesTheRemoteConfiguration) {
  Prefs::SetString("cavroTitleID", "K0LVAR-1");
  // The configuration names another title on purpose: only the stored one can lead to a login
  // here.
  Content::Provide("services/analytics", ParseJson("{'remote_config': {'CServer': 'OTHER'}}"));
  BootListening();
  ASSERT_TRUE(PlayUntilSettled());
  EXPECT_TRUE(IsOnline());
  EXPECT_EQ(Server().cavroTitleID.Get(), "K0LVAR-1");
}

TEST_F(ServerSystemTest, WithNoTitleAnywhereTheLoginFailsAndTheNextLaunchAsksAgain) {
  Content::Provide("services/analytics", ParseJson("{'remote_config': {}}"));
  BootListening();
  // The fallback title is a field of the system, so it can be cleared only after the boot has
  // created it, and it must be cleared before the attempt gets that far.
  Server().BackUpTitleID = "";
  ASSERT_TRUE(PlayUntilSettled());
  EXPECT_EQ(Server().CurrentState, State::Offline);
  EXPECT_EQ(Server().LastError, Error::FailedToConnect);
  EXPECT_EQ(heard_.connected, 0);
  // The key exists although its value is empty, so having the key is not the same as having a
  // title.
  EXPECT_TRUE(Prefs::Has("cavroTitleID"));

  // The empty title is stored, so the next attempt waits for the configuration again.
  Content::Provide("services/analytics", ParseJson("{'remote_config': {'CServer': 'K0LVAR-1'}}"));
  bool connected = false;
  Server().Connect([&] { connected = true; }, nullptr);
  // A stored title would log in well within 4.5 seconds; still being unconnected shows that the
  // attempt is waiting for the configuration.
  Play(4.5f);
  EXPECT_FALSE(connected) << "logged in before the configuration's wait";
  ASSERT_TRUE(PlayUntil([&] { return connected; }));
  EXPECT_EQ(Server().cavroTitleID.Get(), "K0LVAR-1");
}

TEST_F(ServerSystemTest, CallersAreAnsweredOnceByTheState) {
  Prefs::SetString("cavroTitleID", "K0LVAR-1");
  Http::SetOffline(true);
  BootListening();
  // A second caller while the boot attempt runs is never answered.
  Server().Connect([] { ADD_FAILURE() << "answered"; }, [](Error) { ADD_FAILURE() << "answered"; });
  ASSERT_TRUE(PlayUntilSettled());
  // Being offline is told apart from a server that fails, which gives FailedToConnect.
  EXPECT_EQ(Server().LastError, Error::NoInternet);

  // A new attempt after the failure reads the multiplier, and raises nothing of the boot's.
  Http::SetOffline(false);
  int successes = 0;
  Server().Connect([&] { ++successes; }, [](Error) { ADD_FAILURE(); });
  ASSERT_TRUE(PlayUntil([&] { return successes > 0 && !heard_.discounts.empty(); }));
  // One more second gives a stray boot event time to turn up before the counts are checked.
  Play(1);
  EXPECT_EQ(heard_.connected, 0);
  EXPECT_EQ(heard_.gifts, 0);
  EXPECT_THAT(heard_.discounts, ElementsAre(1.f));

  // Online, a caller hears at once and nothing is sent.
  Server().Connect([&] { ++successes; }, nullptr);
  // No frame runs between the call and this check, so the answer was given inside Connect.
  EXPECT_EQ(successes, 2);
  Play(1);
  EXPECT_THAT(heard_.discounts, ElementsAre(1.f));
}

TEST_F(ServerSystemTest, TheTitleDataSwitchesFeaturesOn) {
  // A switch counts as on when its value is a number above 0, so "12" is on while "0" and "on" are
  // not. The Wanted entries carry a variant in their name: 3 gives WantedPoster2, 2 gives
  // WantedShow1 and 21 gives WantedShow0. The lists are compared in order.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"{}", {}},
      {"{'WantedPoster': '3', 'WantedShow': '21'}", {"WantedPoster2", "WantedShow0"}},
      {"{'DerbyGift': '12', 'RamadanEvent': '0', 'EidyOffer': '1', 'EidyGift': 'on', "
       "'WantedPoster': '0', 'WantedShow': '2'}",
       {"DerbyGift", "EidyOffer", "WantedShow1"}},
  };
  for (const auto& [data, gifts] : cases) {
    ProvideTitleData(data);
    Prefs::SetString("cavroTitleID", "K0LVAR-1");
    BootListening();
    ASSERT_TRUE(PlayUntil([&] { return heard_.gifts > 0; })) << data;
    EXPECT_EQ(Server().Gifts, gifts) << data;
    EXPECT_EQ(heard_.gifts, 1) << data;
    heard_ = {};
  }
}

// A device set to a language that writes "0,8" must still read the server's "0.8".
TEST_F(ServerSystemTest, TheDiscountIsReadWithAPointInEveryLocale) {
  struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The new locale takes ownership of the facet. It has no name, so the C library's locale is not
  // sure to follow and is set separately below.
  const std::locale before =
      std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
  // Copied into a string, because a later setlocale call may overwrite the text the pointer leads
  // to.
  const std::string c_before = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "fa_IR.UTF-8", "fr_FR.UTF-8"}) {
    // The first of these installed on the machine is used; with none installed, only the C++
    // locale writes a comma.
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  const std::pair<const char*, std::vector<float>> cases[] = {
      {"{'DiscountPrice': '0.8'}", {0.8f}},
      {"{'DiscountPrice': '0,8'}", {}},
      {"{'DiscountPrice': 'half'}", {}},
      {"{}", {}},
  };
  for (const auto& [data, discounts] : cases) {
    ProvideTitleData(data);
    Prefs::SetString("cavroTitleID", "K0LVAR-1");
    BootListening();
    // Gifts are awaited rather than the discount, because an unreadable or missing price raises no
    // discount event. The half second after it leaves time for one that should not come.
    ASSERT_TRUE(PlayUntil([&] { return heard_.gifts > 0; })) << data;
    Play(0.5f);
    EXPECT_EQ(heard_.discounts, discounts) << data;
    // Without a readable price the multiplier stays at 1.
    EXPECT_FLOAT_EQ(Server().GetDiscount(), discounts.empty() ? 1 : discounts[0]) << data;
    heard_ = {};
  }
  // Both locales belong to the whole process, so they are put back for the tests that follow.
  std::setlocale(LC_NUMERIC, c_before.c_str());
  std::locale::global(before);
}

TEST_F(ServerSystemTest, AFailedDiscountReadMeansNoDiscount) {
  Http::Mount("http://flaky.invalid", [](const std::string& path, const HttpRequest& request) {
    // Only the read that names its keys fails. Login and title data asked for without keys still
    // get real answers, so the connection itself succeeds.
    if (path == "/title-data" && request.form->contains("keys")) {
      return HttpResponse::WithStatus(503);
    }
    return EmbeddedServices::Answer("backend", path, request);
  });
  ServiceAddresses::Set("backend", "http://flaky.invalid");
  // The real price is 0.5, so hearing 1 shows that it came from the failed read. Unlike an
  // unreadable price, a failed request does raise the event.
  ProvideTitleData("{'DiscountPrice': '0.5'}");
  Prefs::SetString("cavroTitleID", "K0LVAR-1");
  BootListening();
  ASSERT_TRUE(PlayUntil([&] { return !heard_.discounts.empty(); }));
  EXPECT_THAT(heard_.discounts, ElementsAre(1.f));
  EXPECT_TRUE(IsOnline());
}

// Whatever a bad backend does, the attempt ends offline within the time-out and the game goes on.
TEST_F(ServerSystemTest, EveryBadServerEndsTheAttemptOffline) {
  // Accepts the login and gives no answer until the test is over.
  server_.Post("/silent/login", [this](const Request&, Response&) {
    while (!over_) std::this_thread::sleep_for(1ms);
  });
  // Sends one byte every 50 milliseconds, so the promised 1000 would take about 50 seconds. The
  // connection is never quiet for long, so a limit on silence alone would not end it.
  server_.Post("/slow/login", [this](const Request&, Response& response) {
    response.set_content_provider(1000, "application/json", [this](size_t, size_t, DataSink& sink) {
      std::this_thread::sleep_for(50ms);
      return !over_ && sink.write("{", 1);
    });
  });
  // Promises 1000 bytes, writes 2 and returns false, which breaks the connection off in the middle
  // of the body.
  server_.Post("/closes/login", [](const Request&, Response& response) {
    response.set_content_provider(1000, "application/json", [](size_t, size_t, DataSink& sink) {
      return !sink.write("{\"", 2);
    });
  });
  // The body is a well-formed login answer, so reading it without looking at the status would
  // wrongly set a player id.
  server_.Post("/error/login", [](const Request&, Response& response) {
    response.status = 500;
    response.set_content(R"({"player_id": "stolen"})", "application/json");
  });
  server_.Post("/garbage/login", [](const Request&, Response& response) {
    response.set_content("<html>\x01\xff not json", "text/html");
  });
  // Sends blanks without end. They are valid before a JSON value, so the content gives no reason
  // to stop reading.
  server_.Post("/endless/login", [this](const Request&, Response& response) {
    response.set_chunked_content_provider("application/json", [this](size_t, DataSink& sink) {
      return !over_ && sink.write(std::string(4096, ' ').data(), 4096);
    });
  });
  ServiceAddresses::SetTimeout(1);
  for (const char* bad : {"silent", "slow", "closes", "error", "garbage", "endless"}) {
    SCOPED_TRACE(bad);
    PointAt("backend", std::string("/") + bad);
    Prefs::SetString("cavroTitleID", "K0LVAR-1");
    // A saved amount that must come through the failed login unchanged.
    Prefs::SetInt("-Coin", 1234);
    BootListening();
    // Measured on the real clock, because the requests' time-outs run on real time and not on game
    // time.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(PlayUntil([&] { return Server().CurrentState != State::Connecting; }, 60));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 6s) << "to give up";
    EXPECT_EQ(Server().CurrentState, State::Offline);
    EXPECT_EQ(Server().LastError, Error::FailedToConnect);
    EXPECT_EQ(Server().CavroID, "");
    EXPECT_EQ(heard_.connected, 0);
    EXPECT_EQ(Prefs::GetInt("-Coin", 0), 1234);
    heard_ = {};
  }
}

}  // namespace
}  // namespace kolvar
