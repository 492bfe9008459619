/*
 * Reads a script into steps, then runs them against a `Game` that the driver owns and moves on
 * frame by frame. The log listener fills `errors_`, which becomes a `Failure` after each step and
 * each frame, so the blame falls on the script line being run. A launch only prepares the game;
 * its scene starts with the first frame. Options and service values outlive the game, so a restart
 * applies them again.
 */
#include "playtest/driver.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/http.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "playtest/registry.h"

namespace kolvar::playtest {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxIncludeDepth = 16;

/// Runs `work`, and puts `place` in front of whatever goes wrong.
void At(const std::string& place, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    // Nested calls stack up: a failure in an included file shows the `include` line first and the
    // failing line beneath it.
    throw Failure(Format("{}\n  {}", place, failure.what()));
  }
}

}  // namespace

Driver::Driver(DriverOptions options, std::ostream& output)
    : options_(std::move(options)),
      output_(output),
      listener_([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors_.emplace_back(message);
      }) {
  // The path is kept in the options, so a restart launches on the same folder and the save in it.
  if (options_.game.data_folder.empty()) options_.game.data_folder = temp_folder_.emplace().Path();
  Launch();
}

void Driver::Run(std::string_view script, const fs::path& file) {
  std::vector<std::pair<std::string, Step::Work>> steps;
  for (int number = 0; const std::string& line : Split(script, '\n')) {
    const std::string place = Format("{}:{}: {}", file.string(), ++number, Trim(line));
    At(place, [&] {
      Words words(line);
      if (words.AtEnd()) return;
      // Reading only builds the work, so a mistake in the last line stops the script before its
      // first line has run.
      steps.emplace_back(place, Step::Read(*this, words));
      words.ExpectEnd();
    });
  }

  running_files_.push_back(file);
  try {
    for (const auto& [place, work] : steps) {
      At(place, work);
      // This also catches an error logged by a step that ran no frame.
      At(place, [this] { ThrowLoggedErrors(); });
    }
  } catch (const Failure&) {
    running_files_.pop_back();
    throw;
  }
  running_files_.pop_back();
}

void Driver::RunFile(const fs::path& file) {
  // The outermost script counts as 1 here, so 16 includes can nest below it and the next one
  // fails.
  if (running_files_.size() > kMaxIncludeDepth) throw Failure("the includes go round in a circle");
  const fs::path path = running_files_.empty() ? file : running_files_.back().parent_path() / file;
  if (!fs::is_regular_file(path)) throw Failure("there is no script " + path.string());
  Run((std::ostringstream() << std::ifstream(path).rdbuf()).str(), path.lexically_normal());
}

void Driver::Finish() {
  // The recorder goes before the game, and errors are looked at last, to include those of the
  // shutdown.
  recording_.reset();
  game_.reset();
  ThrowLoggedErrors();
}

void Driver::EnsureStarted() {
  if (!started_) RunFrames();
}

void Driver::RunFrames(int count) {
  for (; count > 0 && !Application::IsQuitting(); --count) RunFrame();
}

int Driver::FramesIn(double seconds) {
  return RoundToInt(static_cast<float>(seconds * Time::kFramesPerSecond));
}

void Driver::Restart() {
  // `Launch` copies these options, so the time must be stored before it runs.
  options_.game.clock = Clock::Now();
  game_.reset();
  Launch();
}

void Driver::Record(const fs::path& file) {
  if (recording_) throw Failure("a recording is already running");
  try {
    recording_ = std::make_unique<MixRecorder>(file);
  } catch (const std::runtime_error& failure) {
    throw Failure(failure.what());
  }
}

MixRecorder& Driver::Recording() {
  if (!recording_) throw Failure("nothing is being recorded: `record FILE.wav` first");
  return *recording_;
}

void Driver::SetOffline(bool offline) {
  options_.offline = offline;
  Http::SetOffline(offline);
}

void Driver::SetBackendValue(const std::string& key, const std::string& value) {
  SetServiceValue("services/backend", "title_data", key, value);
}

void Driver::SetRemoteConfig(const std::string& key, const std::string& value) {
  SetServiceValue("services/analytics", "remote_config", key, value);
}

void Driver::SetServiceValue(const std::string& service, const std::string& table,
                             const std::string& key, const std::string& value) {
  service_values_[{service, table}][key] = value;
  if (game_) ProvideServices();
}

void Driver::ProvideServices() const {
  for (const auto& [where, values] : service_values_) {
    const auto& [service, table] = where;
    Json content = Content::Read(service);
    Json* found = content.Find(table);
    if (!found) found = &content.Set(table, Json::Map{});
    for (const auto& [key, value] : values) found->Set(key, value);
    Content::Provide(service, std::move(content));
  }
}

void Driver::Launch() {
  // The hook is wrapped in a copy: were it put into `options_`, each restart would wrap the
  // wrapper again. The caller's own hook goes first, so the script's values are written after it.
  GameOptions launch = options_.game;
  launch.on_launch = [this, earlier = options_.game.on_launch] {
    if (earlier) earlier();
    ProvideServices();
  };
  game_.emplace(launch);
  started_ = false;
  Screen::SetSize(options_.size.x, options_.size.y);
  Renderer::Get().SetPreloading(options_.render);
  Http::SetOffline(options_.offline);
  stats_.WatchWorld();
}

void Driver::RunFrame() {
  if (!std::exchange(started_, true)) game_->Start(options_.scene);
  stats_.BeginFrame();
  game_->Step(options_.render);
  if (options_.render) Renderer::Get().Finish();
  // The frame's time ends here, so neither the recorder nor the sleep below counts towards it,
  // while the renderer's `Finish` does.
  stats_.EndFrame();
  if (recording_) recording_->TakeFrame();
  ThrowLoggedErrors();
  // A real server takes real time, so the game's time must not race ahead of it.
  if (Http::IsWaitingForNetwork()) std::this_thread::sleep_for(FramePacer::kFrame);
}

void Driver::ThrowLoggedErrors() {
  if (errors_.empty()) return;
  // Taking the list empties it, so an error is reported once and does not fail the next check too.
  throw Failure("the game logged an error: " + Join(std::exchange(errors_, {}), "\n  and: "));
}

}  // namespace kolvar::playtest
