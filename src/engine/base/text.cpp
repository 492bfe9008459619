/*
 * Converts between UTF-8 and code points through ICU's macros, and splits, joins, trims and parses
 * texts byte by byte. The public number parsers share one template, which trims first and then
 * insists that the whole rest is used.
 */
#include "engine/base/text.h"

#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

namespace kolvar {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. "+5" is read as 5, while "+-5" keeps its plus and
  // fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The end check refuses "12px", and isfinite refuses "inf" and "nan", which from_chars accepts
  // for floating-point types.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 character = 0;
    // Moves `at` on by at least one byte even on invalid input, so the loop ends.
    U8_NEXT_OR_FFFD(text.data(), at, length, character);
    characters.push_back(character);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form, and the unsafe append below does
    // not check for them.
    if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
    char bytes[U8_MAX_LENGTH];
    int count = 0;
    U8_APPEND_UNSAFE(bytes, count, character);
    text.append(bytes, count);
  }
  return text;
}

// Counts code points, so a letter followed by a combining accent counts as two.
int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const size_t end = text.find(separator);
    // Without a further separator, `end` is npos and the piece is all that remains. "a,,b" gives
    // "a", "" and "b"; an empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Continues behind each match, so inserted text is not searched again and replacing "a" with
  // "aa" ends. An empty `from` would match forever, so it leaves the text unchanged.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return "";
  // The result is a view into the caller's text and lives no longer than that.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace kolvar
