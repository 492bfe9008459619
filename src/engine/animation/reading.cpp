/*
 * Checks on keys and times that the animation readers share, reporting bad content as errors.
 */
#include "engine/animation/reading.h"

#include <algorithm>

#include "engine/base/text.h"

namespace kolvar {

void RejectUnknownKeys(const Json& map, std::initializer_list<std::string_view> known) {
  // Throwing inside `ReadMembers` puts the offending key in front of the message. A null map
  // passes.
  ReadMembers(map, [&](const std::string& key, const Json&) {
    if (std::ranges::find(known, key) == known.end()) throw DataError("there is no such key");
  });
}

float ReadSeconds(std::string_view text) {
  const std::optional<float> seconds = ParseFloat(text);
  if (!seconds || *seconds < 0) Json(std::string(text)).Reject("a time in seconds");
  return *seconds;
}

}  // namespace kolvar
