#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kolvar {

/// A key by its place on the keyboard, whatever the layout prints on it. The numbers are the USB
/// keyboard usage ids, which is what window systems report as scancodes.
// clang-format off
enum class Key : std::uint8_t {
  None = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter, Escape, Backspace, Tab, Space, Minus, Equals,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home = 74, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
  KeypadEnter = 88,
  LeftControl = 224, LeftShift, LeftAlt,
  RightControl = 228, RightShift, RightAlt,
};
// clang-format on

/// The key called "A", "7", "Space", "Esc", "Left"..., in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace kolvar
