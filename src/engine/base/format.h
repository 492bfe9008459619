/*
 * Reduces each formatting argument to one of five types, so that callers compile only a thin
 * template and fmt itself stays in the source file.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace kolvar {
namespace detail {

struct FormatArgument {
  template <class T>
  FormatArgument(const T& argument) {
    // Float is kept apart from double: widened, 0.1f would print as 0.10000000149011612.
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
      value = argument;
    } else if constexpr (std::is_same_v<T, char>) {
      // Must come before the integral case, which would print 'A' as 65.
      value = std::string_view(&argument, 1);
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<int64_t>(argument);
    } else {
      value = std::string_view(argument);
    }
  }

  // Texts are only viewed, so the arguments must outlive the formatting call. Format does both in
  // one expression.
  std::variant<bool, int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace detail

/// Fills "{}", "{:02}", "{:.1f}" and the like with numbers and texts, the same in every locale.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return detail::FormatList(pattern, {detail::FormatArgument(arguments)...});
}

}  // namespace kolvar
