/*
 * Tests the window loop with input from outside the process. A virtual X server gives the game a
 * window, the Witness component starts xdotool to click and type, and the widgets append what
 * reaches them to a saved string. Playing ends when Escape sets off the Exit button; a second Game
 * on the same data folder then reads the string back, which checks both the order of arrival and
 * the save.
 */
#include "app/window_loop.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

/// A program that runs beside the test and is ended with it.
class Process {
 public:
  explicit Process(std::string_view command) {
    // Words are cut at spaces with no quoting, so an argument cannot contain one. The pointers
    // below go into these strings, which must stay unchanged until the spawn.
    std::vector<std::string> words = Split(command, ' ');
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
      throw std::runtime_error("cannot run " + words[0]);
    }
  }
  ~Process() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

 private:
  pid_t id_ = 0;
};

/// An X server with no screen behind it, which DISPLAY names while it runs.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int report[2];
    if (pipe(report) != 0) throw std::runtime_error("no pipe");
    server_.emplace(
        Format("Xvfb -displayfd {} -screen 0 1280x720x24 -nolisten tcp -noreset", report[1]));
    // With this end closed here, the read below sees the end of the pipe if the server dies,
    // instead of waiting for ever.
    close(report[1]);
    std::string name = ":";
    // Blocks until the server reports its display number and a newline: "99" gives ":99".
    for (char digit = 0; read(report[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(report[0]);
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

 private:
  std::optional<Process> server_;
};

/// Sends a real mouse and keyboard to the window, and notes in the save what arrives.
class Witness : public Component {
 public:
  void Note(const std::string& what) { Prefs::SetString("seen", Prefs::GetString("seen") + what); }
  void Leave() { Application::Quit(); }

  KOLVAR_OPERATIONS(Note, Leave)

 private:
  void OnStart() override {
    Run(Act());
    // Ends a run in which input got lost, so that the test fails on the comparison instead of
    // hanging.
    constexpr float kPatience = 30;
    Delay(kPatience, [this] { Leave(); });
  }

  Sequence Act() {
    // The canvas has its origin in the middle and y upwards: Corner at (-500, 300) lies at 640 -
    // 500 = 140 and 360 - 300 = 60, and Field at 640, 360.
    const Process pointing(
        "xdotool search --sync --name ^Kolvar$ windowfocus --sync mousemove 140 60 click 1 "
        "sleep 0.1 key h sleep 0.1 mousemove 640 360 click 1");
    // Typing starts only once the field has asked for it, however long a busy machine takes.
    co_await Until([] { return Input::Get().WantsText(); });
    co_await Seconds(0.2f);
    const Process typing("xdotool key a b Return Escape");
    // Both Process objects live in this coroutine; leaving it earlier could end xdotool before its
    // keys are sent.
    co_await Until(&Application::IsQuitting);
  }
};
KOLVAR_COMPONENT(Witness)

TEST(WindowLoop, ARealClickAndRealKeysReachTheInterface) {
  const VirtualDisplay display;
  setenv("ALSOFT_DRIVERS", "null", 1);
  const TempFolder folder;
  GameOptions options{.data_folder = folder.Path()};
  ProvideScene(options, "Desk", R"scene([{'name': 'Desk', 'Canvas': {}, 'Witness': {}, 'children': [
    {'name': 'Corner', 'position': [-500, 300], 'Rect': {'size': 20},
     'Button': {'click': '@Witness::Note(click,)'}},
    {'name': 'Horn', 'position': [500, 300], 'Rect': {'size': 20},
     'Button': {'click': '@Witness::Note(key,)', 'key': 'H'}},
    {'name': 'Field', 'Rect': {'size': 20}, 'InputField': {'submit': '@Witness::Note'}},
    {'name': 'Exit', 'position': [0, -300], 'Rect': {'size': 20},
     'Button': {'click': '@Witness::Leave', 'key': 'Esc'}}]}])scene");

  PlayInWindow(options, "Desk", /*fullscreen=*/false);

  const Game again(options);
  EXPECT_EQ(Prefs::GetString("seen"), "click,key,ab");
}

}  // namespace
}  // namespace kolvar
