#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/content/action.h"

namespace kolvar {

/// The calls that an animator's states make, bound to their targets.
class ClipEvents {
 public:
  static constexpr float kAtEnd = std::numeric_limits<float>::infinity();

  struct Entry {
    std::string state;
    float time = kAtEnd;
    Action action;
  };

  const std::vector<Entry>& All() const { return entries_; }

  /// Reads a map from states' names to what `ReadState` takes.
  void Read(const Json& value, const ReadContext& context);
  /// Reads a map from times, or "end", to calls. Calls alone are made at the end.
  void ReadState(const std::string& state, const Json& value, const ReadContext& context);
  void Redirect(const CopyMap& copies);

 private:
  std::vector<Entry> entries_;
};

}  // namespace kolvar
