/*
 * Tests a reading from the game against the operator and value of a script line. When the value is
 * a number, both sides are compared as numbers, even if the game shows its number as text;
 * otherwise they are compared as texts. Either way the outcome is an ordering, which the
 * operator's entry in a table judges. Only `contains` skips this and searches the text.
 */
#include "playtest/comparison.h"

#include <compare>
#include <map>

#include "core/text/display_text.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace kolvar::playtest {
namespace {

// An unordered result means there was nothing to compare, and of these tests it passes `!=` alone.
const std::map<std::string, bool (*)(std::partial_ordering)> kOrderTests = {
    {"==", [](std::partial_ordering order) { return order == 0; }},
    {"!=", [](std::partial_ordering order) { return order != 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
};

std::optional<double> NumberShownBy(const std::string& text) {
  Word plain;
  for (const char32_t letter : DecodeUtf8(text)) {
    // Separators are dropped wherever they stand, so "1,2" reads as 12.
    if (letter == U',' || letter == U'٬' || letter == U'،') continue;
    if (letter >= U'۰' && letter <= U'۹') {
      plain.text += static_cast<char>('0' + (letter - U'۰'));
    } else if (letter < 0x80) {
      plain.text += static_cast<char>(letter);
    } else {
      return std::nullopt;
    }
  }
  return plain.AsNumber();
}

/// The game keeps its fractions in 32 bits, so a script's 0.1 must equal the float nearest to it.
std::partial_ordering CompareNumbers(double seen, double wanted) {
  // Whole numbers are left out, or a seen 16777216 would equal a wanted 16777217, which a float
  // rounds to it.
  if (seen == static_cast<float>(wanted) && wanted != std::trunc(wanted)) {
    return std::partial_ordering::equivalent;
  }
  return seen <=> wanted;
}

}  // namespace

std::string Describe(const Reading& reading) {
  if (const auto* text = std::get_if<std::string>(&reading)) return '"' + *text + '"';
  if (const auto* number = std::get_if<double>(&reading)) return Format("{:.10g}", *number);
  return "nothing";
}

std::optional<double> NumberOf(const Reading& reading) {
  if (const auto* text = std::get_if<std::string>(&reading)) return NumberShownBy(*text);
  if (const auto* number = std::get_if<double>(&reading)) return *number;
  return std::nullopt;
}

Comparison::Comparison(Words& words) : operator_(words.Text("OP")) {
  // Rejecting an unknown operator here is what lets `Holds` look it up without a check.
  if (operator_ != "contains" && !kOrderTests.contains(operator_)) {
    throw Failure("OP must be one of == != < <= > >= contains, not '" + operator_ + "'");
  }
  value_ = words.Next("VALUE");
}

bool Comparison::Holds(const Reading& reading) const {
  const auto* text = std::get_if<std::string>(&reading);
  const std::string shaped = ToDisplayText(value_.text);
  if (operator_ == "contains") {
    return text && (text->find(value_.text) != text->npos || text->find(shaped) != text->npos);
  }

  std::partial_ordering order = std::partial_ordering::unordered;
  if (const auto wanted = value_.AsNumber()) {
    if (const auto seen = NumberOf(reading)) order = CompareNumbers(*seen, *wanted);
  } else if (text) {
    // A text in the shaped form is compared with that form and comes out equal; any other is
    // ordered against VALUE as written.
    order = *text <=> (*text == shaped ? shaped : value_.text);
  }
  return kOrderTests.at(operator_)(order);
}

}  // namespace kolvar::playtest
