#pragma once

#include <string>
#include <variant>

#include "playtest/words.h"

namespace kolvar::playtest {

/// Something read from the game: nothing, a number or a text.
using Reading = std::variant<std::monostate, double, std::string>;

/// As a script would write it.
std::string Describe(const Reading& reading);

/// A text counts as the number it shows: "۱۲٬۵۰۰" and "12,500" are 12500.
std::optional<double> NumberOf(const Reading& reading);

/// The `OP VALUE` of a condition: == != < <= > >= or `contains`.
class Comparison {
 public:
  explicit Comparison(Words& words);

  /// Persian in VALUE is written in reading order, and matches its shaped form too.
  bool Holds(const Reading& reading) const;

 private:
  std::string operator_;
  Word value_;
};

}  // namespace kolvar::playtest
