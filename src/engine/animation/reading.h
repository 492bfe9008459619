#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/base/format.h"
#include "engine/base/json.h"

// What the readers of an animation's pieces share.
namespace kolvar {

/// Runs `read`, and puts `place` in front of the message of a `DataError` from it.
template <class Read>
auto ReadWithin(std::string_view place, const Read& read) {
  try {
    return read();
  } catch (const DataError& error) {
    throw DataError(Format("{}: {}", place, error.what()));
  }
}

/// Calls `read(key, value)` for each member of a map that may be left out.
template <class Read>
void ReadMembers(const Json& map, const Read& read) {
  if (map.IsNull()) return;
  for (const auto& member : map.AsMap()) {
    ReadWithin(member.first, [&] { read(member.first, member.second); });
  }
}

void RejectUnknownKeys(const Json& map, std::initializer_list<std::string_view> known);

/// A time in a clip, written as a map's key.
float ReadSeconds(std::string_view text);

}  // namespace kolvar
