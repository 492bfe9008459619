/*
 * Tells the time from the system, or from a set start plus the frames run since. Now and UtcNow
 * call each other in opposite directions: with a setting UtcNow derives from Now, without one Now
 * derives from UtcNow. Both must test the setting, or they would recurse without end.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/game_time.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

constexpr TimeSpan kTehranOffset(210 * TimeSpan::kTicksPerMinute);

struct Setting {
  DateTime time;
  int64_t frame = 0;
};

WorldLocal<Setting> setting;

}  // namespace

DateTime Clock::Now() {
  if (const Setting* set = setting.IfMade()) {
    const int64_t frames = Time::Frame() - set->frame;
    // Dividing last avoids building up error: at 60 frames a second, one frame gives 166,666 ticks
    // and sixty give exactly 10,000,000.
    return set->time + TimeSpan(frames * TimeSpan::kTicksPerSecond / Time::kFramesPerSecond);
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime Clock::UtcNow() {
  if (setting.IfMade()) return Now() - kTehranOffset;
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(since_epoch).count());
}

void Clock::Set(DateTime now) { *setting = {now, Time::Frame()}; }

}  // namespace kolvar
