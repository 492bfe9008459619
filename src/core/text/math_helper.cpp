/*
 * Holds stateless helpers that format numbers and times, ease values, compare angles and break
 * text into lines. Those that make Persian text work in visual order, where the end of the string
 * is read first.
 */
#include "core/text/math_helper.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace kolvar {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

float Cube(float x) { return x * x * x; }

}  // namespace

std::string MathHelper::GetStringWithComma(int n) {
  // Widened before the sign is dropped, because the lowest `int` has no positive counterpart in
  // `int`.
  std::string text = std::to_string(std::llabs(n));
  // Works from the right so that earlier insertions do not shift later positions: 1234567 gets a
  // comma at 4, then at 1.
  for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, ",");
  return n < 0 ? "-" + text : text;
}

float MathHelper::GetEaseFlow(float flow, VeskEaseMode ease) {
  switch (ease) {
    case VeskEaseMode::Linear:
      return flow;
    case VeskEaseMode::CubicIn:
      return Cube(flow);
    case VeskEaseMode::CubicOut:
      return Cube(flow - 1) + 1;
    case VeskEaseMode::CubicInOut:
      // The halves meet at 0.5, where both give 0.5. A flow of 0.25 gives 0.0625 and 0.75 gives
      // 0.9375.
      return 2 * flow < 1 ? 4 * Cube(flow) : 4 * Cube(flow - 1) + 1;
  }
  return 0;
}

std::string MathHelper::GetTimeString(int total_seconds) {
  std::string text;
  // Exactly 3600 stays in minutes and reads 60':00".
  if (total_seconds > kHour) {
    text = std::to_string(total_seconds / kHour) + ":";
    total_seconds %= kHour;
  }
  return text + Format("{}':{:02}\"", total_seconds / kMinute, total_seconds % kMinute);
}

std::string MathHelper::GetLongTimeString(int total_seconds) {
  struct Unit {
    const char* word;  ///< In visual order.
    int seconds;
    int shown_from;  ///< A whole day reads as 24 hours and a whole hour as 60 minutes.
  };
  constexpr Unit kUnits[] = {{"زور ", kDay, kDay + 1},
                             {"ﺖﻋﺎﺳ ", kHour, kHour + 1},
                             {"ﻪﻘﻴﻗﺩ ", kMinute, kMinute},
                             {"ﻪﻴﻧﺎﺛ ", 1, 1}};
  std::string text;
  for (const Unit& unit : kUnits) {
    if (total_seconds < unit.shown_from) continue;
    const std::string part = unit.word + std::to_string(total_seconds / unit.seconds);
    // Larger units come first in the loop and smaller ones are put to their left, so 3725 is read
    // from the right as 1 hour, 2 minutes, 5 seconds.
    text = text.empty() ? part : part + " و " + text;
    total_seconds %= unit.seconds;
  }
  return text;
}

std::string MathHelper::BreakIntoLines(std::string_view text, int line_length) {
  int line_count = 0;
  return BreakIntoLines(text, line_length, line_count);
}

std::string MathHelper::BreakIntoLines(std::string_view text, int line_length, int& line_count) {
  std::string result;
  line_count = 0;
  const auto add_line = [&](const std::u32string& line) {
    result.append(Trim(EncodeUtf8(line))).append("\n");
    ++line_count;
  };
  for (const std::string& piece : Split(text, '\n')) {
    if (piece.empty()) continue;
    const std::u32string paragraph = DecodeUtf8(piece);
    const int excess = static_cast<int>(paragraph.size()) - line_length;
    // The tail of the string is the line read first. With 10 characters and a limit of 6, the cut
    // is the first space from index 4 on, leaving at most 6 behind it. Without such a space the
    // paragraph stays whole.
    const size_t cut = excess > 0 ? paragraph.find(U' ', excess) : paragraph.npos;
    if (cut != paragraph.npos) add_line(paragraph.substr(cut));
    // What is left is not cut again, so it may be longer than `line_length`.
    add_line(paragraph.substr(0, cut));
  }
  return result;
}

float MathHelper::ToRadians(float degrees) { return degrees * 0.017453292f; }

float MathHelper::ToDegrees(float radians) { return radians * 57.295776f; }

float MathHelper::GetDegrees(Vec2 p1, Vec2 p2) {
  return ToDegrees(std::atan2(p1.y - p2.y, p1.x - p2.x));
}

float MathHelper::GetDegreeStraight(float angle) {
  const float remainder = std::fmod(angle, 360.0f);
  return remainder < 0 ? remainder + 360 : remainder;
}

float MathHelper::GetNearestDegreeDiffrence(float angle1, float angle2) {
  // Both angles are in one turn, so the difference needs at most one correction: 350 to 10 gives
  // -340, then 20. Opposite angles give -180 or 180, depending on their order.
  const float turn = GetDegreeStraight(angle2) - GetDegreeStraight(angle1);
  if (turn >= 180) return turn - 360;
  if (turn <= -180) return turn + 360;
  return turn;
}

bool MathHelper::IsInRange(float value, float range_min, float range_max) {
  return range_min <= value && value <= range_max;
}

float MathHelper::GetValueInRange(float value, float min, float max) {
  // Together with the test below, this keeps equal bounds from ever reaching the division.
  if (value <= min) return 0;
  return value > max ? 1 : (value - min) / (max - min);
}

std::string MathHelper::ConvertUnicodeNameToAsciiName(std::string_view text) {
  std::string name;
  // Different characters can share a letter, so the name cannot be turned back: both "A" and "["
  // give "N".
  for (const char32_t character : DecodeUtf8(text)) name += static_cast<char>('A' + character % 26);
  return name;
}

std::string FillIn(std::string_view text, std::string_view value) {
  return ReplaceAll(text, "*", value);
}

std::string FillIn(std::string_view text, int number) {
  return FillIn(text, MathHelper::GetStringWithComma(number));
}

// Five digits hide the float's noise: 0.8 gives 20, not 19.999998.
std::string DiscountText(float factor) { return Format("ﻒﯿﻔﺨﺗ %{:.5g}", (1 - factor) * 100); }

}  // namespace kolvar
