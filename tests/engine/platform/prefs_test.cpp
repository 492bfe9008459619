/*
 * Opens, closes, kills and damages saved preferences, then looks at what the next launch finds.
 * Launch stands for one run of the game on a folder, so leaving its scope is a normal exit, while
 * the kill test uses a child process that never gets that far. FullDisk makes writes fail by
 * limiting file size for the whole process. The fixture gathers log lines, so tests can demand a
 * message or demand silence.
 */
#include "engine/platform/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/platform/save_file.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// One launch of the game on a data folder.
struct Launch : World {
  explicit Launch(const fs::path& folder) { Prefs::Open(folder); }
};

/// While it exists no file can grow.
class FullDisk {
 public:
  // The signal is ignored first because its default action ends the process; ignored, the write
  // just fails. Only the soft limit drops to zero, so the old one can be put back without special
  // rights.
  FullDisk() : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    const rlimit nothing{0, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    // The limit is lifted before the handler returns, so there is no moment at which a write could
    // raise the signal.
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  sighandler_t old_handler_;
  rlimit old_limit_{};
};

std::string BytesOf(const fs::path& path) {
  // Streaming an empty file's buffer sets the failure state, but str() still gives the empty text
  // that one of the damage cases needs.
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

class PrefsTest : public testing::Test {
 protected:
  // There is no Step or Save here: closing the launch is what has to write the value.
  void SaveCoins(int coins) {
    Launch game(folder_);
    Prefs::SetInt("coins", coins);
  }
  int SavedCoins() {
    Launch game(folder_);
    return Prefs::GetInt("coins", -1);
  }

  TempFolder temp_;
  // The folder does not exist yet, so the first launch has to create it. Member order matters
  // here, since each path is built from the one above and the listener writes to the log string.
  fs::path folder_ = temp_.Path() / "made on demand";
  fs::path file_ = folder_ / "save.db";
  std::string log_;
  LogListener listener_{[this](LogLevel, std::string_view line) { log_ += line; }};
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches) {
  // Used as both key and value: a quote that would end an SQL string, non-Latin letters and a zero
  // byte in the middle.
  const std::string awkward = std::string("'); DROP TABLE prefs; -- کلوار") + '\0' + "end";
  {
    Launch game(folder_);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 5);
    Prefs::SetString("digits", "5");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("deleted", 1);
    // The step lets the value go through a frame first, so the deletion applies to an entry
    // handled earlier and not merely to one just set.
    game.Step();
    Prefs::Delete("deleted");
  }
  Launch game(folder_);
  EXPECT_EQ(Prefs::GetInt("int"), -7);
  EXPECT_EQ(Prefs::GetFloat("float"), 5);
  EXPECT_EQ(Prefs::GetString("digits"), "5");
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_FALSE(Prefs::Has("deleted"));
  // A value read as another type gives the fallback, with no conversion between whole numbers,
  // floats and text.
  EXPECT_EQ(Prefs::GetInt("float", 9), 9);
  EXPECT_EQ(Prefs::GetInt("digits", 9), 9);
  EXPECT_EQ(Prefs::GetFloat("int", 9), 9);
  EXPECT_EQ(Prefs::GetString("int", "none"), "none");
}

TEST_F(PrefsTest, AKilledGameLeavesOnlyWholeFrames) {
  constexpr int kItems = 40;
  int paid_before = 0;
  for (int round = 0; round < 12; ++round) {
    int running[2];
    ASSERT_EQ(pipe(running), 0);
    const pid_t child = fork();
    if (child == 0) {
      Launch game(folder_);
      for (bool first = true;; first = false) {
        const int paid = Prefs::GetInt("paid") + 1;
        Prefs::SetInt("paid", paid);
        // In every fourth round this saves in mid-frame, when `paid` is new but the items are old.
        // A kill after it must still not reveal that mixture.
        if (round % 4 == 0) Prefs::Save();
        for (int item = 0; item < kItems; ++item) Prefs::SetInt(Format("item{}", item), paid);
        game.Step();
        if (first) close(running[1]);
      }
    }
    // The read below ends only when every write end is closed, so the parent must drop its own. It
    // then returns 0 once the child has finished its first frame.
    close(running[1]);
    char none = 0;
    ASSERT_EQ(read(running[0], &none, 1), 0);
    close(running[0]);
    // The wait grows from 0 to 18.7 ms over the rounds, so the kill strikes at different points of
    // a frame.
    usleep(round * 1700);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Launch game(folder_);
    const int paid = Prefs::GetInt("paid");
    // Each round completes at least one frame before the kill, so the count must have grown. The
    // exchange stores it for the next round.
    EXPECT_GT(paid, std::exchange(paid_before, paid));
    for (int item = 0; item < kItems; ++item)
      ASSERT_EQ(Prefs::GetInt(Format("item{}", item)), paid);
  }
  EXPECT_EQ(log_, "");
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheCopyTakesItsPlace) {
  SaveCoins(1);
  SaveCoins(500);
  const std::string sound = BytesOf(file_);
  // Foreign text, an empty file, the first half of a good one, and a file of the right length
  // whose last 4096 bytes are overwritten.
  const std::string damages[] = {"not a database at all", "", sound.substr(0, sound.size() / 2),
                                 sound.substr(0, sound.size() - 4096) + std::string(4096, 'x')};

  for (int number = 0; const std::string& damage : damages) {
    std::ofstream(file_) << damage;
    log_.clear();
    EXPECT_EQ(SavedCoins(), 500);
    EXPECT_THAT(log_, HasSubstr("copy took its place"));
    // Each damaged file is kept byte for byte under the next free number, so the four rounds end
    // at 4 and none replaces another.
    EXPECT_EQ(BytesOf(folder_ / Format("save.damaged-{}.db", ++number)), damage);
  }
}

TEST_F(PrefsTest, WithTheCopyDamagedTooBothAreKeptAndTheGameStartsAfresh) {
  SaveCoins(500);
  std::ofstream(file_) << "damaged file";
  std::ofstream(folder_ / "save.backup.db") << "damaged copy";
  // -1 is the fallback in SavedCoins, so no value was found.
  EXPECT_EQ(SavedCoins(), -1);
  EXPECT_EQ(BytesOf(folder_ / "save.damaged-1.db"), "damaged file");
  EXPECT_EQ(BytesOf(folder_ / "save.damaged-2.db"), "damaged copy");
  SaveCoins(3);
  EXPECT_EQ(SavedCoins(), 3);
}

TEST_F(PrefsTest, ASecondGameOnTheSameFolderIsRefused) {
  const SaveFile first(folder_);
  EXPECT_THAT([&] { Launch second(folder_); },
              testing::ThrowsMessage<SaveError>(HasSubstr("already running")));
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceAndNothingIsLost) {
  SaveCoins(500);
  // The disk fills either after the launch or before it, so opening the save must work without
  // room as well.
  for (const bool full_at_launch : {false, true}) {
    std::optional<FullDisk> full;
    if (full_at_launch) full.emplace();
    Launch game(folder_);
    if (!full) full.emplace();

    const Object player;
    int reports = 0;
    Prefs::OnDiskFull.Add(&player, [&] { ++reports; });
    for (int frame = 0; frame < 200; ++frame) {
      Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
      game.Step();
    }
    full.reset();
    // Nothing is set in these frames, so the values held back must be written by stepping alone.
    for (int frame = 0; frame < 60; ++frame) game.Step();
    EXPECT_EQ(reports, 1);

    // What a kill at this moment would leave behind.
    const TempFolder snapshot;
    fs::copy(folder_, snapshot.Path());
    // The game is still open, so its closing save cannot have helped. Each pass adds 200 coins:
    // 500 to 700, then 700 to 900.
    EXPECT_EQ(SaveFile(snapshot.Path()).TakeValues().at("coins"),
              SavedValue(full_at_launch ? 900 : 700));
  }
}

}  // namespace
}  // namespace kolvar
