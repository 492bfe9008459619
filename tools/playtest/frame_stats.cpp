/*
 * Times each frame twice from the same start, once up to the world's commit stage and once to the
 * frame's end, and sums the samples up as JSON. `BeginFrame` must come first, since both times are
 * measured from it. Taking a report empties the samples, so the next one covers only later frames.
 */
#include "playtest/frame_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/base/json.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace kolvar::playtest {
namespace {

/// By nearest rank, to a microsecond.
double Percentile(std::vector<double>& milliseconds, int percent) {
  if (milliseconds.empty()) return 0;
  // The rank is rounded up, then counted from zero: 200 samples at 99 percent give index 197, the
  // 198th smallest. Without the check above, an empty list would wrap round below zero.
  const auto nth = milliseconds.begin() + (milliseconds.size() * percent - 1) / 100;
  std::ranges::nth_element(milliseconds, nth);
  return std::round(*nth * 1000) / 1000;
}

int64_t ResidentMegabytes() {
  int64_t all_pages = 0, resident_pages = 0;
  // The file counts in pages: 25600 resident pages of 4096 bytes are 100 megabytes. If it cannot
  // be read, the result is 0.
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// Of every thread of the process, drawing threads too.
double ProcessorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

void FrameStats::WatchWorld() {
  World::On(Stage::Commit).Add(this, [this] { logic_ms_.push_back(MillisecondsIntoFrame()); });
}

void FrameStats::BeginFrame() { frame_start_ = std::chrono::steady_clock::now(); }

void FrameStats::EndFrame() { frame_ms_.push_back(MillisecondsIntoFrame()); }

std::string FrameStats::TakeReport() {
  std::vector<double> logic = std::exchange(logic_ms_, {});
  std::vector<double> whole = std::exchange(frame_ms_, {});
  const double longest = whole.empty() ? 0 : std::ranges::max(whole);
  const double processor = ProcessorMilliseconds();
  // Stores the new total for the next report: 900 ms now, 600 ms before and 100 frames make 3 ms a
  // frame. Threads working side by side can push this above the frame's own time.
  const double processor_per_frame =
      whole.empty() ? 0 : (processor - std::exchange(processor_ms_, processor)) / whole.size();
  return Json(Json::Map{
                  {"frames", static_cast<int>(whole.size())},
                  {"logic_ms_p50", Percentile(logic, 50)},
                  {"logic_ms_p99", Percentile(logic, 99)},
                  {"frame_ms_p50", Percentile(whole, 50)},
                  {"frame_ms_p99", Percentile(whole, 99)},
                  {"frame_ms_max", std::round(longest * 1000) / 1000},
                  {"cpu_ms", std::round(processor_per_frame * 100) / 100},
                  {"draw_calls", Renderer::Get().draw_calls()},
                  {"nodes", World::NodeCount()},
                  {"rss_mb", ResidentMegabytes()},
              })
      .Dump();
}

double FrameStats::MillisecondsIntoFrame() const {
  const auto elapsed = std::chrono::steady_clock::now() - frame_start_;
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace kolvar::playtest
