#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace kolvar {

enum class VeskEaseMode { Linear, CubicIn, CubicOut, CubicInOut };

/// Pure functions on numbers and the texts that show them.
class MathHelper {
 public:
  /// -1234567 gives "-1,234,567".
  static std::string GetStringWithComma(int n);

  /// Eases a progress value; it is not clamped.
  static float GetEaseFlow(float flow, VeskEaseMode ease);

  /// A countdown: 65 gives 1':05" and 3725 gives 1:2':05".
  static std::string GetTimeString(int total_seconds);

  /// Days, hours, minutes and seconds in Persian, ready to draw; empty for 0 or less.
  static std::string GetLongTimeString(int total_seconds);

  /// Cuts each paragraph of a text in visual order once, so that the line read first has at most
  /// `line_length` characters. Every line ends in a line break.
  static std::string BreakIntoLines(std::string_view text, int line_length);
  static std::string BreakIntoLines(std::string_view text, int line_length, int& line_count);

  static float ToRadians(float degrees);
  static float ToDegrees(float radians);

  /// The direction from `p2` to `p1`, -180 to 180.
  static float GetDegrees(Vec2 p1, Vec2 p2);

  /// The angle brought into [0, 360).
  static float GetDegreeStraight(float angle);

  /// The shortest signed turn from `angle1` to `angle2`.
  static float GetNearestDegreeDiffrence(float angle1, float angle2);

  static bool IsInRange(float value, float range_min, float range_max);

  /// Where `value` lies between `min` and `max`, from 0 to 1.
  static float GetValueInRange(float value, float min, float max);

  /// One capital Latin letter for each character.
  static std::string ConvertUnicodeNameToAsciiName(std::string_view text);
};

/// Puts a value wherever a shaped text has "*". A number gets thousands separators.
std::string FillIn(std::string_view text, std::string_view value);
std::string FillIn(std::string_view text, int number);

/// "25 % discount" for a price factor of 0.75, ready to draw.
std::string DiscountText(float factor);

}  // namespace kolvar
