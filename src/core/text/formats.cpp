/*
 * Builds time and distance texts in visual order, so they can be drawn left to right as they are.
 * The unit word goes before its number, and the words come from the component's fields, which must
 * therefore be shaped already.
 */
#include "core/text/formats.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(Formats)

namespace {

constexpr float kKilometer = 1000;
constexpr float kSmallestTenth = 0.1f;

/// Persian writes the decimal point as a stroke.
std::string WithOneDecimal(float value) { return ReplaceAll(Format("{:.1f}", value), ".", "/"); }

}  // namespace

std::string Formats::GetTimeString(float total_seconds) const {
  std::vector<std::string> parts;
  const auto add = [&](const std::string& word, int count) {
    if (count > 0) parts.push_back(Format("{} {}", word, count));
  };
  const int seconds = FloorToInt(total_seconds);
  // The smallest unit goes in first because the reader starts at the right: 3725 gives 5 seconds,
  // 2 minutes, 1 hour. Hours are not carried into days.
  add(second, seconds % 60);
  add(minute, seconds / 60 % 60);
  add(hour, seconds / 3600);
  return Join(parts, " " + and_ + " ");
}

std::string Formats::GetDistanceString(float meters) const {
  if (meters <= kKilometer) return meterString + " " + WithOneDecimal(meters);
  const float kilometers = meters / kKilometer;
  const bool is_plain = kilometers - RoundToInt(kilometers) < kSmallestTenth;
  return kilometerString + " " +
         (is_plain ? Format("{:.7g}", kilometers) : WithOneDecimal(kilometers));
}

}  // namespace kolvar
