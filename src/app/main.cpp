/*
 * Reads the command line, plays the game in a window and turns an exception that escapes into a
 * message on the error stream and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/window_loop.h"
#include "engine/platform/application.h"

namespace {

int Play(int argc, char** argv) {
  using kolvar::Application;

  std::string scene;
  // Set before the option is added, because `capture_default_str` takes the value of that moment
  // for the help text.
  std::string data_folder = Application::DefaultDataFolder();
  bool fullscreen = false;

  CLI::App command("Kolvar, a taxi driving game.", "kolvar");
  command.add_option("--scene", scene, "Start in this scene")->type_name("NAME");
  command.add_option("--data-dir", data_folder, "Keep the save and pictures in this folder")
      ->type_name("DIR")
      ->capture_default_str();
  command.add_flag("--fullscreen", fullscreen, "Fill the screen (F11 switches while playing)");
  command.set_version_flag("--version", "Kolvar " + Application::Version());
  // Returns from here with the library's exit code on `--help`, `--version` or a bad argument,
  // before a window opens.
  CLI11_PARSE(command, argc, argv);
  kolvar::PlayInWindow({.data_folder = data_folder}, scene, fullscreen);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Play(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
  } catch (...) {
    std::cerr << "Kolvar stopped on an unknown error.\n";
  }
  return EXIT_FAILURE;
}
