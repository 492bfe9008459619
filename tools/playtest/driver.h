#pragma once

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/audio/mix_recorder.h"
#include "engine/base/log.h"
#include "engine/platform/temp_folder.h"
#include "playtest/comparison.h"
#include "playtest/frame_stats.h"

namespace kolvar::playtest {

struct DriverOptions {
  /// With no data folder the game gets a fresh one, which is removed afterwards.
  GameOptions game{.seed = 1, .clock = DateTime(2026, 3, 21, 9)};
  std::string scene;  ///< Empty for the game's first.
  glm::ivec2 size{1280, 720};
  bool offline = false;
  bool render = false;  ///< Draw every frame.
};

/// Plays the real game from script lines, without a window and as fast as it can.
class Driver {
 public:
  explicit Driver(DriverOptions options, std::ostream& output = std::cout);

  /// Reads all the lines, then does them. Throws `Failure`, naming `file` and the line.
  void Run(std::string_view script, const std::filesystem::path& file);
  /// A path in a running script counts from that script's folder.
  void RunFile(const std::filesystem::path& file);
  /// Ends the game. Throws `Failure` if it logs an error on its way out.
  void Finish();

  // For steps.

  /// Runs the first frame if none has run, so that there is a scene to look at.
  void EnsureStarted();
  bool HasStarted() const { return started_; }
  /// Throws `Failure` as soon as an error is logged. Once the game has quit, nothing runs.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }
  static int FramesIn(double seconds);
  /// Quits and launches again on the same save; the clock goes on.
  void Restart();
  void SetOffline(bool offline);
  /// Writes a value into the title data of the game's own backend, before a launch's first frame;
  /// later launches keep it.
  void SetBackendValue(const std::string& key, const std::string& value);
  /// Sets a value of the remote configuration that the game's own analytics service answers,
  /// before a launch's first frame; later launches keep it.
  void SetRemoteConfig(const std::string& key, const std::string& value);

  /// From the next frame on, everything played goes through the loopback device into `file`.
  void Record(const std::filesystem::path& file);
  /// Throws `Failure` when nothing is being recorded.
  MixRecorder& Recording();

  const DriverOptions& Options() const { return options_; }
  std::ostream& Output() { return output_; }
  FrameStats& Stats() { return stats_; }
  /// What `remember` has noted, by the words that name it. It outlasts a restart.
  std::map<std::string, Reading>& Remembered() { return remembered_; }

 private:
  void Launch();
  void SetServiceValue(const std::string& service, const std::string& table, const std::string& key,
                       const std::string& value);
  void ProvideServices() const;
  void RunFrame();
  void ThrowLoggedErrors();

  DriverOptions options_;
  std::ostream& output_;
  std::optional<TempFolder> temp_folder_;
  std::vector<std::string> errors_;
  LogListener listener_;
  std::vector<std::filesystem::path> running_files_;
  std::map<std::string, Reading> remembered_;
  /// By service content and the table within it: the values written over its own.
  std::map<std::pair<std::string, std::string>, std::map<std::string, std::string>> service_values_;
  FrameStats stats_;
  std::optional<Game> game_;
  std::unique_ptr<MixRecorder> recording_;
  bool started_ = false;
};

}  // namespace kolvar::playtest
