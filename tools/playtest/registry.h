#pragma once

#include <functional>
#include <string>

#include "playtest/comparison.h"
#include "playtest/words.h"

// The script language. Each file of steps adds its own words with statics:
//
//     const Step kHonk("honk SECONDS", [](Driver& driver, Words& words) {
//       const double seconds = words.Seconds();
//       return [&driver, seconds] { ... };
//     });
//
// The first word of the usage is the name. The function only reads the line; what it returns does
// the work. Either throws `Failure`.
namespace kolvar::playtest {

class Driver;

struct Verdict {
  bool holds;
  std::string seen;  ///< The state of things, for the message when a check fails.
};

/// A family of words whose work gives a `Result`.
template <class Result>
class Vocabulary {
 public:
  using Work = std::function<Result()>;
  using Reader = std::function<Work(Driver&, Words&)>;

  Vocabulary(std::string usage, Reader reader);

  /// Reads one of the family's words and its arguments.
  static Work Read(Driver& driver, Words& words);
  /// One line for each word.
  static std::string Usage();
};

using Step = Vocabulary<void>;
/// Follows `expect`, `until` and `if`.
using Condition = Vocabulary<Verdict>;
/// Something to read. With `OP VALUE` after it, it is a condition; it can also be remembered.
using Probe = Vocabulary<Reading>;

}  // namespace kolvar::playtest
