/*
 * Turns a key's name into its code. The name is lower-cased, single letters and digits are
 * computed, and the rest is looked up in a table and then among the function keys.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace kolvar {
namespace {

// Zero is listed here because `Digit0` comes after `Digit9`, so counting from '1' would not reach
// it.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"0", Key::Digit0},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"esc", Key::Escape},
    {"escape", Key::Escape},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"space", Key::Space},
    {"minus", Key::Minus},
    {"equals", Key::Equals},
    {"home", Key::Home},
    {"pageup", Key::PageUp},
    {"delete", Key::Delete},
    {"end", Key::End},
    {"pagedown", Key::PageDown},
    {"right", Key::Right},
    {"left", Key::Left},
    {"down", Key::Down},
    {"up", Key::Up},
    {"keypadenter", Key::KeypadEnter},
    {"leftcontrol", Key::LeftControl},
    {"leftshift", Key::LeftShift},
    {"leftalt", Key::LeftAlt},
    {"rightcontrol", Key::RightControl},
    {"rightshift", Key::RightShift},
    {"rightalt", Key::RightAlt},
};

constexpr int kFunctionKeys = 12;

Key After(Key first, int places) { return static_cast<Key>(static_cast<int>(first) + places); }

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  // `std::tolower` is undefined for negative values other than EOF, hence the unsigned char.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });

  if (lower.size() == 1) {
    const char c = lower[0];
    // Relies on the letters having consecutive codes: "c" gives 4 + 2 = 6, which is `Key::C`.
    if (c >= 'a' && c <= 'z') return After(Key::A, c - 'a');
    if (c >= '1' && c <= '9') return After(Key::Digit1, c - '1');
  }
  for (const auto& [known, key] : kNamedKeys) {
    if (lower == known) return key;
  }
  for (int number = 1; number <= kFunctionKeys; ++number) {
    // The whole text must match: "f5" gives 58 + 4 = 62, while "f05" and "f13" give nothing.
    if (lower == "f" + std::to_string(number)) return After(Key::F1, number - 1);
  }
  return std::nullopt;
}

}  // namespace kolvar
