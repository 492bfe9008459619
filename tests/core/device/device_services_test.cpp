#include <filesystem>

#include "core/device/android_bridge.h"
#include "core/device/mobile_notification_local.h"
#include "core/device/mobile_share.h"
#include "core/storage/player_info.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop_phone.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DeviceServicesTest : public CoreTest {
 protected:
  // Keyed by id, because the phone's list promises no order. The ids are 1100 plus the entry's
  // place in the list.
  static std::map<int, Notification> Waiting() {
    std::map<int, Notification> waiting;
    for (const Notification& each : Phone::Get().ScheduledNotifications()) waiting[each.id] = each;
    return waiting;
  }
  static void ProvideReminders(const std::string& list) {
    // Must come before Boot, which builds the device node from this template.
    Content::Provide("templates/core/device",
                     ParseJson("{'name': 'Device', 'AndroidBridge': {}, 'MobileShare': {}, "
                               "'MobileNotificationLocal': {'DailyNotifications': " +
                               list + "}}"));
  }
  const std::vector<std::string>& History() { return DesktopPhone::Get().History(); }
};

TEST_F(DeviceServicesTest, EachLaunchArmsTheRemindersItLists) {
  // No player name is known yet, so a star to be replaced becomes empty text: "* two *" turns into
  // " two ". The first entry asks for replacement in its title alone, and its text keeps the star.
  ProvideReminders(R"([
      {'Title': 'a *', 'TitleReplaceWithName': true, 'Desc': '* one', 'TimeMinute': 10},
      {'Title': 'b', 'Desc': '* two *', 'ReplaceWithName': true, 'TimeMinute': 20},
      {'Title': 'c', 'Desc': 'three', 'TimeMinute': 30}])");
  Boot();
  auto waiting = Waiting();
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_EQ(waiting[1100].title, "a ");
  EXPECT_EQ(waiting[1100].text, "* one");
  EXPECT_EQ(waiting[1101].text, " two ");
  // Some time may pass between arming and this line, so the remaining time is checked as a range
  // just under 30 minutes.
  const TimeSpan ahead = waiting[1102].fire_time - Clock::Now();
  EXPECT_LE(ahead, TimeSpan::FromMinutes(30));
  EXPECT_GT(ahead, TimeSpan::FromMinutes(29));
  EXPECT_EQ(waiting[1100].channel, "channel_id");
  EXPECT_EQ(waiting[1100].large_icon, "kolvarlarge");

  // A build with two entries re-arms those two and leaves the third as it was.
  PlayerInfo::Instance->MyUser.Name = "Sara";
  // Entries 1100 and 1101 are armed again with new text and the name filled in. Entry 1102 is not
  // listed and must keep its old text.
  ProvideReminders(R"([
      {'Title': 'x *', 'TitleReplaceWithName': true, 'Desc': 'one', 'TimeMinute': 60},
      {'Title': 'y', 'Desc': '* two', 'ReplaceWithName': true, 'TimeMinute': 60}])");
  Clock::Advance(TimeSpan::FromMinutes(5));
  Boot();
  waiting = Waiting();
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_EQ(waiting[1100].title, "x Sara");
  EXPECT_EQ(waiting[1101].text, "Sara two");
  EXPECT_EQ(waiting[1102].text, "three");

  // Once due, the desktop shows it.
  MobileNotificationLocal::Instance->CancelNotification(1101);
  // Both new reminders were set for 60 minutes, so 61 puts them past due; the cancelled one must
  // not appear.
  Clock::Advance(TimeSpan::FromMinutes(61));
  Step(2);
  EXPECT_THAT(History(), Contains("notify x Sara: one"));
  EXPECT_THAT(History(), Not(Contains("notify y: Sara two")));
}

TEST_F(DeviceServicesTest, TheBridgeCallsTheSupportClassAndStaysAlone) {
  Boot();
  AndroidBridge& bridge = *AndroidBridge::Instance;
  bridge.SendAPK("ir.kolvar.game");
  bridge.SetAlarm(7, "wake", "up", 60);
  bridge.CancelAlarm(7);
  bridge.SendEmail("a@b.c", "s", "t");
  EXPECT_THAT(History(), Contains("native SendAPK(ir.kolvar.game)"));
  EXPECT_THAT(History(), Contains("native CancenlAlarm(7)"));
  EXPECT_THAT(History(), Contains("native SendEmail(a@b.c, s, t)"));
  EXPECT_TRUE(bridge.GetNode()->IsPermanent());

  // Held by Ref, so the test can tell that the node has been destroyed. The newcomer gives way and
  // the first bridge stays the Instance.
  const Ref<Node> second = Build("{'name': 'Second', 'AndroidBridge': {}}");
  Step();
  EXPECT_EQ(AndroidBridge::Instance.Get(), &bridge);
  EXPECT_FALSE(second);
}

TEST_F(DeviceServicesTest, SharingSavesThePictureAndSaysWhetherItDid) {
  Boot();
  std::vector<bool> results;
  MobileShare::Instance->Share(Asset<Sprite>("street/posters/doogh"), "Kolvar", "",
                               [&](bool shared) { results.push_back(shared); });
  // This asset does not exist, so the answer must be false, and the folder must hold just the one
  // picture shared before.
  MobileShare::Instance->Share(Asset<Sprite>("street/posters/none"), "Kolvar", "",
                               [&](bool shared) { results.push_back(shared); });
  EXPECT_THAT(results, ElementsAre(true, false));
  const fs::path pictures = Application::DataFolder() / "pictures";
  EXPECT_EQ(std::distance(fs::directory_iterator(pictures), {}), 1);
}

TEST_F(DeviceServicesTest, AScreenshotAnswersOnceAfterItIsTaken) {
  Boot();
  // A size of the test's own choosing, which the photo must match at the end.
  Screen::SetSize(320, 180);
  Content::Provide("materials/test_photo", ParseJson("{'shader': 'unlit'}"));
  MobileShare::Instance->MM = Asset<Material>("test_photo");
  int answers = 0;
  MobileShare::Instance->ShareScreenShot("", "", [&](bool shared) {
    ++answers;
    EXPECT_TRUE(shared);
    EXPECT_TRUE(MobileShare::Instance->MM->GetTexture(Material::kMainTexture));
  });
  // The picture is taken in a later frame, so the callback must not have run inside the call.
  EXPECT_EQ(answers, 0);
  // Three frames leave room for a mistaken second answer to show up in the count.
  Step(3);
  EXPECT_EQ(answers, 1);
  const auto& photo = MobileShare::Instance->MM->GetTexture(Material::kMainTexture);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->size(), Vec2(320, 180));
}

}  // namespace
}  // namespace kolvar
