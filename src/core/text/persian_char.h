#pragma once

#include <string>
#include <string_view>

namespace kolvar {

/// The Persian shaper. Texts are drawn left to right, one glyph a character, so a text in typing
/// order must first get each letter's contextual form and then be turned round. All texts are
/// UTF-8.
class PersianChar {
 public:
  /// Joining classes: the low four bits of `getCase`.
  static constexpr int NOTARABIC_CHAR = 0;
  static constexpr int RIGHT_LEFT_CHAR = 1;
  static constexpr int RIGHT_LEFT_CHAR_LAM = 3;
  static constexpr int RIGHT_NOLEFT_CHAR = 4;
  static constexpr int RIGHT_NOLEFT_CHAR_ALEF = 6;
  static constexpr int NORIGHT_NOLEFT_CHAR = 7;
  static constexpr int TATWEEL_CHAR = 8;
  static constexpr int TASHKEEL = 10;
  static constexpr int TANWEEN = 12;
  static constexpr int NOTUSED_CHAR = 15;

  static constexpr int LEFT_CHAR_MASK = 0x080;          ///< Connects to the following letter.
  static constexpr int RIGHT_NOLEFT_CHAR_MASK = 0x800;  ///< Connects to the preceding letter.
  static constexpr int RIGHT_LEFT_CHAR_MASK = LEFT_CHAR_MASK | RIGHT_NOLEFT_CHAR_MASK;

  /// Joining class and masks of a character; 0 outside U+0621 to U+06D3.
  static int getCase(char32_t character);

  /// Form 0 is isolated, 1 final, 2 initial, 3 medial. An alef has no initial or medial form and
  /// gives its lam-alef ligature there, isolated and final.
  static char32_t getShape(char32_t character, int form);

  /// Contextual forms, still in typing order. Each lam-alef pair becomes one character.
  static std::string reshape(std::string_view text);

  /// As `reshape`, but with a Latin comma, and a lam does not join across a vowel mark.
  static std::string reshape_browser(std::string_view text);

  /// Contextual forms for a text that is already in visual order.
  static std::string reshape_reverse(std::string_view text);

  /// Shaped and turned round for drawing. Only runs of `isNumber` characters keep their order, so
  /// "1,234" comes out as "234,1": put grouped numbers in afterwards.
  static std::string VantoPersianText(std::string_view text);

  /// True for the ASCII digits and # $ % * + - . /
  static bool isNumber(char32_t character);
};

}  // namespace kolvar
