/*
 * Checks that the version numbers in the remote configuration lead to no message, an optional
 * update or a forced one. BootWith supplies the configuration before it starts the game; from
 * there Check asks for the decision alone, while CheckForUpdate goes through the message box to
 * the address opened. The phone's history shows what was opened.
 */
#include "core/online/server_update.h"

#include "core/online/online_test.h"
#include "core/ui/message_box.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_phone.h"
#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

using testing::Contains;
using testing::Not;

TEST(ServerUpdate, ComparesVersionsPartByPart) {
  // Parts compare as numbers, so 1.4.2 is below 1.4.10. A missing part ranks below a present one
  // (1.4 below 1.4.1), and the x in 1.x ranks below 1.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.5", "2.0", true},      {"2.0", "1.5", false},  {"1.4", "1.4", false},
      {"1.4.2", "1.4.10", true}, {"1.10", "1.9", false}, {"1.4", "1.4.1", true},
      {"1.4.1", "1.4", false},   {"1.x", "1.1", true},   {"", "", false},
  };
  for (const auto& [current, server, higher] : cases) {
    EXPECT_EQ(ServerUpdate::NewIsHigher(current, server), higher) << current << " " << server;
  }
  EXPECT_EQ(ServerUpdate::GetNumbers("3.04.1"), (std::vector<int>{3, 4, 1}));
}

/// The game is at its own version, the remote configuration at what each test says.
class UpdateTest : public OnlineTest {
 protected:
  void BootWith(const std::string& force, const std::string& available,
                const std::string& link = "") {
    // The values are pasted into the JSON as they are, so they must not contain an apostrophe.
    Content::Provide(
        "services/analytics",
        ParseJson("{'remote_config': {'CServer': 'K0LVAR-1', 'ForceUV': '" + force +
                  "', 'AvailableUV': '" + available + "', 'UpdateURL': '" + link + "'}}"));
    Boot();
    ASSERT_TRUE(PlayUntil([this] { return IsOnline(); }));
  }
  /// (have update, forced).
  std::pair<bool, bool> Check() {
    std::pair<bool, bool> answer{false, false};
    int calls = 0;
    ServerUpdate::CheckUpdates([&](bool have, bool force) {
      answer = {have, force};
      ++calls;
    });
    // Nothing is played between the call and this count, so the callback has to run before
    // CheckUpdates returns, and just once.
    EXPECT_EQ(calls, 1);
    return answer;
  }
  const std::vector<std::string>& Phone() { return DesktopPhone::Get().History(); }
};

TEST_F(UpdateTest, AForcedVersionStaysForcedUntilItIsReached) {
  ASSERT_EQ(Application::Version(), "0.1.0");
  const std::tuple<const char*, const char*, std::pair<bool, bool>> cases[] = {
      {"0.2.0", "", {true, true}},        {"0.1.0", "", {false, false}},
      {"0.0.9", "0.1.0", {false, false}}, {"", "0.1.1", {true, false}},
      {"", "0.0.5", {false, false}},
  };
  for (const auto& [force, available, answer] : cases) {
    // A forced version is remembered across boots, so without this an earlier case's 0.2.0 could
    // still force a later case that leaves the value empty.
    Prefs::DeleteAll();
    BootWith(force, available);
    EXPECT_EQ(Check(), answer) << force << " " << available;
  }
  // Once 0.2.0 was read, an emptied value still forces it.
  Prefs::DeleteAll();
  BootWith("0.2.0", "");
  Check();
  BootWith("", "");
  EXPECT_EQ(Check(), std::make_pair(true, true));
}

TEST_F(UpdateTest, OnlyAWebOrStoreAddressIsOpened) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://kolvar.example/get", "open https://kolvar.example/get"},
      {"", "open bazaar://details?id=ir.kolvar.game"},
      {"  NONE ", "open bazaar://details?id=ir.kolvar.game"},
      {"file:///etc/passwd", "open bazaar://details?id=ir.kolvar.game"},
      {"sh -c reboot", "open bazaar://details?id=ir.kolvar.game"},
  };
  for (const auto& [link, opened] : cases) {
    BootWith("", "9.0", link);
    Server().CheckForUpdate();
    ASSERT_TRUE(MessageBox::Instance->IsOpen());
    MessageBox::Instance->OnYesClick();
    Step(2);
    EXPECT_EQ(Phone().back(), opened) << link;
    // Looks through the whole history, so a file address opened just before the store page would
    // be found too.
    EXPECT_THAT(Phone(), Not(Contains("open file:///etc/passwd")));
  }
}

TEST_F(UpdateTest, AForcedUpdateOpensTheLinkAndQuits) {
  BootWith("9.0", "", "https://kolvar.example/get");
  Server().CheckForUpdate();
  ASSERT_TRUE(MessageBox::Instance->IsOpen());
  EXPECT_FALSE(Application::IsQuitting());
  // A forced update is answered with OK instead of Yes, and the game quits only after that click.
  MessageBox::Instance->OnOkClick();
  Step(2);
  EXPECT_EQ(Phone().back(), "open https://kolvar.example/get");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(UpdateTest, NoUpdateShowsNothing) {
  BootWith("", "");
  Server().CheckForUpdate();
  EXPECT_FALSE(MessageBox::Instance->IsOpen());
}

}  // namespace
}  // namespace kolvar
