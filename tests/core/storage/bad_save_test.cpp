/*
 * Boots the whole game on damaged saves and checks that it reaches the menu, warns about the
 * damage and keeps the player's other belongings. BadSave gives each test a data folder of its own
 * that lasts over several launches, and gathers warnings from them. One group damages single
 * values, through SQL before the launch or through script lines during it, and checks the repair
 * again after a restart. The other damages the file itself and follows the fallback to a backup or
 * to a fresh start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "engine/base/text.h"
#include "engine/platform/temp_folder.h"
#include "playtest/driver.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;

/// A returning player with two cars and a few gems, which no damage elsewhere may cost him.
constexpr std::string_view kPlayer = R"(
include meta/_returning_player.play
set -CarsArrayString "#first&Pride_Taxi$#second&Samand_Taxi$"
set -Gem 77
)";
/// What must hold after any boot on a damaged save.
constexpr std::string_view kAtTheMenu = R"(
until scene Menu within 30
until ready Play within 15
wait 3
)";
// Asked after each single bad value as well as after file damage, so a repair that resets more
// than its own key fails.
constexpr std::string_view kNothingElseLost = R"(
expect pref -Gem == 77
expect pref -CarsArrayString == "#first&Pride_Taxi$#second&Samand_Taxi$"
)";

/// Launches on its own data folder and notes every warning.
class BadSave : public testing::Test {
 protected:
  BadSave() {
    options_.game.data_folder = folder_.Path();
    options_.offline = true;
  }

  // Each call is a launch of its own on the same folder, so a later call meets whatever the
  // earlier one, or the test in between, left on disk.
  void Play(std::string_view script) {
    playtest::Driver driver(options_, output_);
    driver.Run(script, KOLVAR_JOURNEYS "/(test)");
    driver.Finish();
  }

  fs::path File(const char* name) const { return folder_.Path() / name; }

  std::string Warnings() const { return Join(warnings_, "\n"); }

  // Declared first and so destroyed last, after the members that may still refer to the folder.
  TempFolder folder_;
  playtest::DriverOptions options_;
  std::ostringstream output_;
  std::vector<std::string> warnings_;
  // Declared after the list it writes to: members are destroyed in reverse order, so listening
  // ends before the list goes. Lines of other levels are dropped.
  LogListener listener_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings_.emplace_back(line);
  }};
};

struct BadValue {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Serves values such as blobs or integers beyond 32 bits. An empty text skips this step.
  const char* stored;   ///< Written into the file before the launch, in SQL: "('key', value)".
  const char* lines;    ///< Stored over the returning player.
  const char* warning;  ///< Part of the line that says what was wrong.
  const char* after;    ///< Holds at the menu, and after a restart.
};

class BadValues : public BadSave, public testing::WithParamInterface<BadValue> {
 protected:
  // Opening creates the file when there is none, which is why the table may have to be created
  // too. The value column has no declared type, so SQLite keeps an integer, real or blob as it was
  // written.
  void Store(const char* row) {
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(File("save.db").c_str(), &file), SQLITE_OK);
    const std::string sql = Format(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); REPLACE INTO prefs VALUES "
        "{}",
        row);
    // A failure here is noted without leaving the function, so the file is still closed before the
    // game opens it.
    EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << row;
    sqlite3_close(file);
  }
};

TEST_P(BadValues, BootToTheMenuWithAClearLineAndLoseNothingElse) {
  const BadValue& bad = GetParam();
  if (*bad.stored) Store(bad.stored);
  // The menu, the other belongings and the repaired value are checked before and after the
  // restart, so a repair that was not stored, or that does harm on the second boot, shows up.
  Play(Format("{}\n{}\n{}\n{}\n{}\nrestart\n{}\n{}\n{}", kPlayer, bad.lines, kAtTheMenu,
              kNothingElseLost, bad.after, kAtTheMenu, kNothingElseLost, bad.after));
  EXPECT_THAT(Warnings(), testing::HasSubstr(bad.warning));
}

// The repair depends on the key. Coins that are text, fractional or negative become 0, while
// 99999999999999 is cut to 2147483647, the largest 32-bit integer. The player owns two cars, so
// car 40 becomes 1, the last, and car -2 becomes 0; a driver past the list becomes 0. Wear is held
// between 0 and 100: -50 becomes 0, 9e999, which SQLite reads as infinity, becomes 100, and text
// counts as 100. With 2000000000 wheel attempts, a spin must change neither the gems nor the
// count.
INSTANTIATE_TEST_SUITE_P(
    , BadValues,
    testing::Values(
        BadValue{"TextForCoins", "", "set -Coin \"lots\"", "-Coin held the text",
                 "expect pref -Coin == 0"},
        BadValue{"RealForCoins", "", "set -Coin 12.5", "-Coin held 12.5", "expect pref -Coin == 0"},
        BadValue{"NegativeCoins", "", "set -Coin -500", "-Coin held -500",
                 "expect pref -Coin == 0"},
        BadValue{"HugeCoins", "('-Coin', 99999999999999)", "", "-Coin held 99999999999999",
                 "expect pref -Coin == 2147483647"},
        BadValue{"BytesForCoins", "('-Coin', x'00ff00ff')", "", "-Coin holds neither",
                 "expect not stored -Coin"},
        BadValue{"CarPastTheList", "", "set -CurrentCar 40", "-CurrentCar held 40",
                 "expect pref -CurrentCar == 1"},
        BadValue{"NegativeCar", "", "set -CurrentCar -2", "-CurrentCar held -2",
                 "expect pref -CurrentCar == 0"},
        BadValue{"TextForCar", "", "set -CurrentCar \"second\"", "-CurrentCar held the text",
                 "expect pref -CurrentCar == 0"},
        BadValue{"DriverPastTheList", "", "set -CurrentDriver 99", "-CurrentDriver held 99",
                 "expect pref -CurrentDriver == 0"},
        BadValue{"HugeLevel", "('-UserLevel', 99999999999)", "set -UserXp -40",
                 "-UserLevel held 99999999999", "expect pref -UserXp == 0"},
        BadValue{"ChestsThatAreNotThere", "", "set -lbm-BoxCount 100000",
                 "-lbm-BoxCount held 100000", "expect pref -lbm-BoxCount == 0"},
        BadValue{"NegativeChests", "", "set -lbm-BoxCount -4", "-lbm-BoxCount held -4",
                 "expect pref -lbm-BoxCount == 0"},
        BadValue{"StoryPastItsEnd", "",
                 "set -Story_CurrentEpisode 40\nset -Story_CurrentCheckPoint -3",
                 "story position (40, -3) lies outside the story", ""},
        BadValue{"WearOutOfRange", "('-first_C_Tire', 9e999)", "set -first_C_Gas -50.0",
                 "-first_C_Gas held -50",
                 "until ready Garage within 5\ntap Garage\nuntil scene Store_Garage within 5\n"
                 "wait 1\nexpect pref -first_C_Gas == 0.0\nexpect pref -first_C_Tire == 100.0\n"
                 "restart\nuntil scene Menu within 30"},
        BadValue{"TextForWear", "", "set -first_C_Gas \"full\"", "-first_C_Gas held the text",
                 "until ready Garage within 5\ntap Garage\nuntil scene Store_Garage within 5\n"
                 "wait 1\nexpect pref -first_C_Gas == 100.0\nrestart\nuntil scene Menu within 30"},
        BadValue{"TheWheelsPriceBeyondCounting", "", "set -MDR_TodayAttemptsCount 2000000000", "",
                 "tap Offers/Wheel\nuntil ready SpinButton within 10\ntap SpinButton\nwait 1\n"
                 "expect pref -Gem == 77\nexpect pref -MDR_TodayAttemptsCount == 2000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Binary mode writes the bytes unchanged. The stream is a temporary, so the file is flushed and
// closed by the end of the statement, before a launch reads it.
void Overwrite(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(BadSave, ADamagedFileGivesWayToItsSoundCopy) {
  Play(Format("{}\n{}\n{}", kPlayer, kAtTheMenu, kNothingElseLost));
  // The rest of the test depends on this copy, so it stops here if the first run left none.
  ASSERT_TRUE(fs::exists(File("save.backup.db")));
  const auto size = fs::file_size(File("save.db"));
  // Cut off half way, then with the middle written over.
  fs::resize_file(File("save.db"), size / 2);
  Play(Format("{}\n{}", kAtTheMenu, kNothingElseLost));
  EXPECT_THAT(Warnings(), testing::HasSubstr("the last sound copy took its place"));

  // Opening for both reading and writing keeps the existing contents; opening for writing alone
  // would empty the file.
  std::fstream file(File("save.db"), std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(size / 2));
  // Replaces 4096 bytes from the middle on and leaves the start of the file intact, so damage
  // deeper inside has to be noticed as well.
  file << std::string(4096, '\x5a');
  file.close();
  // Without this, the warning from the first repair would satisfy the second check.
  warnings_.clear();
  Play(Format("{}\n{}", kAtTheMenu, kNothingElseLost));
  EXPECT_THAT(Warnings(), testing::HasSubstr("the last sound copy took its place"));
}

TEST_F(BadSave, GarbageWithNoCopyStartsAfreshAndIsKept) {
  Overwrite(File("save.db"), "not a save at all\n");
  Play("until scene Menu within 30\nwait 3");
  EXPECT_THAT(Warnings(), testing::HasSubstr("was damaged and has no sound copy"));
  // The unreadable file is set aside under a new name, not deleted.
  EXPECT_TRUE(fs::exists(File("save.damaged-1.db")));
}

}  // namespace
}  // namespace kolvar
