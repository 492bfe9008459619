#include <fstream>

#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop_phone.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/temp_folder.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DeviceTest : public WorldTest {
 protected:
  DeviceTest() { Clock::Set(DateTime(2026, 3, 21, 9)); }

  DesktopPhone& phone_ = DesktopPhone::Get();
};

TEST_F(DeviceTest, ASetClockFollowsRealFramesWhateverTheTimeScale) {
  Time::SetScale(0);
  // The clock goes from 9:00:00 to 9:01:01 although game time stands still. After the step back of
  // one day, UTC is expected three and a half hours behind local time, at 5:31:01.
  StepSeconds(61);
  Clock::Advance(TimeSpan::FromDays(-1));
  EXPECT_EQ(Clock::Now(), DateTime(2026, 3, 20, 9, 1, 1));
  EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 3, 20, 5, 31, 1));
}

TEST_F(DeviceTest, OnlyWebAndStoreAddressesAreOpened) {
  // Beyond foreign schemes, this covers text that begins with a proper address but goes on with a
  // space or a line break, and one with a leading space.
  for (const char* url :
       {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh",
        " https://example.org", "https://example.org --flag", "https://example.org\nrm"}) {
    EXPECT_FALSE(Application::OpenUrl(url)) << url;
  }
  // The scheme is matched without regard to case, and the address is passed on unchanged.
  EXPECT_TRUE(Application::OpenUrl("HTTPS://example.org/?a=1&b=2"));
  EXPECT_TRUE(Application::OpenUrl("bazaar://details?id=kolvar"));
  EXPECT_THAT(phone_.History(),
              ElementsAre("open HTTPS://example.org/?a=1&b=2", "open bazaar://details?id=kolvar"));
}

TEST_F(DeviceTest, NotificationsAreKeptByIdAndShownOnceWhenDue) {
  phone_.RegisterChannel({.id = "news"});
  const DateTime soon = Clock::Now().AddSeconds(1);
  phone_.ScheduleNotification({1, "news", "replaced", "", soon});
  // The same id replaces the earlier entry, including its time, so nothing is due until two
  // seconds from the start. The check at 1.5 seconds would catch the replaced one.
  phone_.ScheduleNotification({1, "news", "wheel", "spin", soon.AddSeconds(1)});
  phone_.ScheduleNotification({2, "news", "cancelled", "", soon});
  phone_.ScheduleNotification({3, "unregistered", "dropped", "", soon});
  phone_.CancelNotification(2);
  StepSeconds(1.5f);
  EXPECT_THAT(phone_.History(), ElementsAre());
  StepSeconds(5);
  EXPECT_THAT(phone_.History(), ElementsAre("notify wheel: spin"));
}

TEST_F(DeviceTest, NativeCallsAreCheckedAndDoTheNearestThing) {
  const std::string support = "com.qvd.nativecode.AndroidNative";
  phone_.CallNative(support, "SetAlarm", {1, "wake", "up", 2});
  phone_.CallNative(support, "SetAlarm", {2, "never", "mind", 2});
  // The method is looked up by this exact spelling. An unknown name throws, as Explode does below,
  // so correcting the letters here would break the call.
  phone_.CallNative(support, "CancenlAlarm", {2});
  // An address that may not be opened is passed over without an exception, unlike wrong arguments.
  phone_.CallNative(support, "Rate", {"file:///etc/passwd"});
  StepSeconds(3);
  EXPECT_THAT(phone_.History(), Contains("notify wake: up"));
  EXPECT_THAT(phone_.History(), Not(Contains("notify never: mind")));
  EXPECT_THAT(phone_.History(), Not(Contains("open file:///etc/passwd")));
  EXPECT_THROW(phone_.CallNative(support, "SetAlarm", {"1"}), std::invalid_argument);
  EXPECT_THROW(phone_.CallNative(support, "Explode", {}), std::invalid_argument);
}

TEST_F(DeviceTest, SharingOverwritesNothingAndReportsFailure) {
  const uint8_t png[] = {1, 2, 3};
  const auto first = phone_.SharePicture(png, "", "");
  const auto second = phone_.SharePicture(png, "", "");
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(fs::file_size(*first), sizeof(png));

  fs::remove_all(first->parent_path());
  // With a plain file in the folder's place, no picture can be written there, and the call must
  // return an empty result.
  std::ofstream(first->parent_path()) << "a file where the folder should be";
  EXPECT_FALSE(phone_.SharePicture(png, "", ""));
}

TEST(DeviceId, IsPrivateAndMadeOnceForEachFolder) {
  const auto id_in = [](const TempFolder& folder) {
    // A new World for each call makes the second look at a folder behave like another launch, so
    // the id has to come from disk.
    const World world;
    Application::OpenDataFolder(folder.Path());
    return Application::DeviceId();
  };
  const TempFolder one, other;
  EXPECT_EQ(id_in(one), id_in(one));
  EXPECT_NE(id_in(one), id_in(other));
  EXPECT_EQ(fs::status(one.Path() / "device-id").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(FramePacer, RunsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {24, 50, 60, 75, 144, 1000}) {
    FramePacer pacer;
    int frames = 0;
    // Advance returns how many frames to run for one display refresh. At 24 Hz that averages 2.5
    // and at 144 Hz it is often 0, but ten seconds must add up to 600.
    for (int i = 0; i < 10 * hertz; ++i) frames += pacer.Advance(1'000'000'000ns / hertz);
    EXPECT_NEAR(frames, 600, 1) << hertz;
  }
}

TEST(FramePacer, RidesOutJitterAndForgetsALongStall) {
  FramePacer pacer;
  for (int i = 0; i < 100; ++i) {
    // Refreshes alternate between 2 ms short and 2 ms long, starting short. Even the first short
    // one must give a frame, or the picture would stutter.
    ASSERT_EQ(pacer.Advance(FramePacer::kFrame + (i % 2 ? 2ms : -2ms)), 1);
  }
  // After a stall the time beyond the catch-up limit is thrown away, so the next refresh is back
  // to a single frame.
  EXPECT_EQ(pacer.Advance(1h), FramePacer::kMaxCatchUp);
  EXPECT_EQ(pacer.Advance(FramePacer::kFrame), 1);
}

}  // namespace
}  // namespace kolvar
