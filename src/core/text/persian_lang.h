#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace kolvar {

/// Shapes Persian that is put together while the game runs. Fixed texts are `!fa` in content.
class PersianLang : public Component {
 public:
  static inline Ref<PersianLang> Instance;

  /// One line, as `PersianChar::VantoPersianText` gives it. For several lines, brackets or Latin
  /// words there is `ToDisplayText`.
  static std::string GetText(std::string_view text);
  /// The pieces between "$" signs from the last to the first, each on a line of its own.
  static std::string GetLines(std::string_view text);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kolvar
