/*
 * Turns the command line and a script into `DriverOptions` and lets a `Driver` play the script.
 * One function registers the options for two parsers, since the script's first line may carry
 * options as well as the command line. An exception derived from `std::exception` ends in `main`,
 * which prints it and returns a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "playtest/driver.h"
#include "playtest/registry.h"

namespace kolvar::playtest {
namespace {

/// A script may begin with this and the options it needs. Those of the command line win.
constexpr std::string_view kOptionsMark = "# playtest:";
constexpr int kLargestSide = 8192;

DateTime ReadClock(const std::string& text) {
  if (const auto time = DateTime::Parse(text)) return *time;
  throw CLI::ValidationError("--clock", "write it as 2026-03-21T09:00:00");
}

// A size equals its own clamp only when both sides are within 1 to 8192: `0x720` clamps to 1x720
// and is refused. A lone `1280` would be front and back at once, so the number of sides is checked
// too.
glm::ivec2 ReadSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() == 2 && size == glm::clamp(size, 1, kLargestSide)) return size;
  throw CLI::ValidationError("--size", "write it as 1280x720");
}

// The callbacks keep a reference to `options`, which must therefore outlive every parse of
// `command`.
void AddOptions(CLI::App& command, DriverOptions& options) {
  const auto add = [&](const char* name, const char* value, const char* help,
                       std::function<void(const std::string&)> take) {
    command.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  add("--data-dir", "DIR", "The save's folder; by default a fresh, temporary one",
      [&](auto& text) { options.game.data_folder = text; });
  add("--content-dir", "DIR", "The baked content; by default that beside the program",
      [](auto& text) { Content::SetRoot(text); });
  command.add_option("--seed", options.game.seed, "Seeds the game's chance; 1 by default");
  add("--clock", "2026-03-21T09:00:00", "The local time at the first frame",
      [&](auto& text) { options.game.clock = ReadClock(text); });
  add("--size", "1280x720", "The screen, in pixels",
      [&](auto& text) { options.size = ReadSize(text); });
  add("--scene", "NAME", "Start in this scene", [&](auto& text) { options.scene = text; });
  command.add_flag("--offline", options.offline, "Make the network unreachable");
  command.add_flag("--render", options.render, "Draw every frame, not only for `shot`");
}

std::string ReadScript(const std::string& file) {
  if (file == "-") return (std::ostringstream() << std::cin.rdbuf()).str();
  std::ifstream stream(file);
  // Opening a directory can succeed on some systems, so that case is asked about separately.
  if (!stream || std::filesystem::is_directory(file)) throw Failure("cannot read " + file);
  return (std::ostringstream() << stream.rdbuf()).str();
}

int Main(int argc, char** argv) {
  DriverOptions options;
  std::string file;
  CLI::App command("Plays Kolvar from a script, without a window. See docs/testing.md.",
                   "playtest");
  AddOptions(command, options);
  command.add_option("SCRIPT", file, "The script, or - for standard input")->required();
  command.footer("Steps:\n" + Step::Usage() + "\nConditions:\n" + Condition::Usage());
  CLI11_PARSE(command, argc, argv);

  const std::string script = ReadScript(file);
  // The script's options can be read only after the first parse has named the file. Parsing the
  // command line again writes its values over the script's and leaves the others: a script with
  // `--size 640x480 --offline`, run with `--size 1280x720`, plays offline at 1280x720.
  if (script.starts_with(kOptionsMark)) {
    CLI::App first_line;
    AddOptions(first_line, options);
    first_line.parse(Split(script, '\n').front().substr(kOptionsMark.size()));
    command.parse(argc, argv);
  }

  Driver driver(options);
  driver.Run(script, file);
  // Not reached when `Run` throws; the exception goes straight to `main`.
  driver.Finish();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace kolvar::playtest

int main(int argc, char** argv) {
  try {
    return kolvar::playtest::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "FAILED " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
