#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of any `enum class`, with nothing to declare: the compiler spells each value out in
// a template's signature, and that text is parsed once.
namespace kolvar {

/// Values from 0 up to this one have names. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int kEnumLimit = 127;

namespace detail {

template <auto... Values>
const char* SpellOut() {
  return __PRETTY_FUNCTION__;
}

/// One name for each value; empty where the value is not a member.
std::vector<std::string_view> ParseEnumNames(std::string_view signature);

template <class E>
const std::vector<std::string_view>& EnumNames() {
  static const auto names = []<int... I>(std::integer_sequence<int, I...>) {
    return ParseEnumNames(SpellOut<static_cast<E>(I)...>());
  }
  (std::make_integer_sequence<int, kEnumLimit<E> + 1>());
  return names;
}

}  // namespace detail

/// The member's name, or the number when the value is not a member.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
  const auto& names = detail::EnumNames<E>();
  const auto index = static_cast<size_t>(value);
  if (index < names.size() && !names[index].empty()) return std::string(names[index]);
  return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto& names = detail::EnumNames<E>();
  for (size_t i = 0; i < names.size() && !name.empty(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
  const auto& names = detail::EnumNames<E>();
  std::vector<E> values;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!names[i].empty()) values.push_back(static_cast<E>(i));
  }
  return values;
}

}  // namespace kolvar
