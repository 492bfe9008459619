/*
 * Turns a color name or a hex code of 3, 6 or 8 digits into channels from 0 to 1, giving nothing
 * for other text.
 */
#include "engine/base/color.h"

#include <charconv>
#include <utility>

namespace kolvar {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", kWhite},    {"black", kBlack},   {"clear", kClear},     {"red", {1, 0, 0}},
      {"green", {0, 1, 0}}, {"blue", {0, 0, 1}}, {"yellow", {1, 1, 0}},
  };
  for (const auto& [name, color] : kNamed) {
    if (text == name) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  // A single digit is divided by 15 and a pair by 255, so #f00 and #ff0000 are both full red.
  const size_t digits = text.size() == 3 ? 1 : 2;
  // Alpha stays 1 unless a fourth pair sets it.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Stopping short of the last digit means a character that is not hex.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
      return std::nullopt;
    }
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace kolvar
