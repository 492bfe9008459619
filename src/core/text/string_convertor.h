#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace kolvar {

/// A developer's test of writing numbers in up to 64 digits: 0-9, A-Z, a-z, "+" and "/".
class StringConvertor : public Component {
 public:
  /// Throws std::out_of_range for a character outside the digits or beyond the base.
  static int64_t Decode(std::string_view text, int base);
  static std::string Encode(int64_t value, int base);

 private:
  void OnStart() override;
};

}  // namespace kolvar
