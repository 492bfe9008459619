#pragma once

#include <iterator>

namespace kolvar {

/// Whether `index` is a position in `items`. Ask before using an index that came from a save.
bool HasIndex(const auto& items, int index) { return index >= 0 && index < std::ssize(items); }

/// The first record whose `member` equals `value`, or none.
auto* FindBy(auto& records, auto member, const auto& value) {
  for (auto& record : records) {
    if (record.*member == value) return &record;
  }
  return decltype(&*std::begin(records)){};
}

}  // namespace kolvar
