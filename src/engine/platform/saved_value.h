#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kolvar {

using SavedValue = std::variant<int64_t, double, std::string>;

}  // namespace kolvar
