/*
 * Checks how Persian text is made ready for a display that draws from left to right: PersianChar
 * joins letters into their presentation forms and turns the text round, and ToDisplayText does
 * this while keeping numbers, tags and Latin runs readable. Ordinary words are compared with ICU;
 * the cases with special rules have their results written out.
 */
#include <gtest/gtest.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include "core/text/display_text.h"
#include "core/text/persian_char.h"

namespace kolvar {
namespace {

struct Case {
  std::string input;
  std::string expected;
};

// Gives ICU's shaping of the text in its original order, as the reference for reshape. The text
// must fit in 64 UTF-16 units, which is ample for single words.
std::string ShapedByIcu(const std::string& text) {
  icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
  UChar shaped[64];
  // ICU functions return at once if the status already holds a failure, so it has to start at
  // zero.
  UErrorCode status = U_ZERO_ERROR;
  const int length = u_shapeArabic(source.getBuffer(), source.length(), shaped, std::size(shaped),
                                   U_SHAPE_LETTERS_SHAPE, &status);
  EXPECT_TRUE(U_SUCCESS(status));
  std::string result;
  return icu::UnicodeString(shaped, length).toUTF8String(result);
}

TEST(PersianChar, AgreesWithIcuOnOrdinaryWords) {
  for (const char* word :
       {"سلام", "تاکسی", "مسافر", "پیکان", "چراغ قرمز", "گاراژ", "بنزین", "لاستیک", "تعمیرگاه",
        "آمبولانس", "ضبط صوت", "ثانیه", "خداحافظ", "جریمه", "شیشه", "کاغذ", "تزئینات", "مؤدب"}) {
    EXPECT_EQ(PersianChar::reshape(word), ShapedByIcu(word)) << word;
  }
}

TEST(PersianChar, ShapesLigaturesMarksAndRareLetters) {
  const Case cases[] = {
      {"\u0644\u0627", "\uFEFB"},
      {"\u0628\u064E\u0628", "\uFE91\u064E\uFE90"},
      {"\u0628\u064E\u0651\u0628", "\uFE8F\u064E\u0651\uFE90"},
      {"\u0628\u064B\u0628", "\uFE8F\u064B\uFE8F"},
      {"\u0644\u064E\u0627", "\uFEDF\u064E\uFE8E"},
      {"\u0621", "\uFE80"},
      {"\u0640\u0628\u0640", "\u0640\uFE92\u0640"},
      {"\u0664\u063B", "\u0664\u063B"},
      {"\u0628\u06D3", "\uFE91\uFBB1"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(PersianChar::reshape(input), expected);

  // Unlike reshape, this variant lets a single mark isolate the letter before it, and it turns the
  // Persian comma into a plain one.
  EXPECT_EQ(PersianChar::reshape_browser("\u0644\u064E\u0628\u060C"), "\uFEDD\u064E\uFE90,");
  // The input is already in reversed order, last letter first, and the output keeps that order.
  EXPECT_EQ(PersianChar::reshape_reverse("\u0645\u0627\u0644\u0633"), "\uFEE1\uFEFC\uFEB3");
}

TEST(PersianChar, TurnsRoundAllButNumberRuns) {
  // A run of ASCII digits with its sign or percent keeps its order, but a comma splits it, so
  // "1,234" becomes "234,1". Persian digits are turned like letters, and brackets are not
  // mirrored. ToDisplayText is stricter on these points.
  const Case cases[] = {
      {"", ""},           {"سلام", "\uFEE1\uFEFC\uFEB3"},   {"a12b", "b12a"}, {"-5%", "-5%"},
      {"1,234", "234,1"}, {"\u06F1\u06F2", "\u06F2\u06F1"}, {"(ab)", ")ba("}};
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(PersianChar::VantoPersianText(input), expected);
  }
}

TEST(ToDisplayText, KeepsWhatReadsLeftToRight) {
  // "A" and "B" stand for two Persian words, so that the table itself reads from the left.
  const auto with = [](std::string text, const char* a, const char* b) {
    // Each capital A or B is replaced wherever it stands, so the table's other words must not
    // contain either.
    std::string result;
    for (const char c : text) result += c == 'A' ? a : c == 'B' ? b : std::string(1, c);
    return result;
  };
  // Numbers, times and placeholders stay whole while their places are swapped, and brackets are
  // mirrored so that they still enclose their words. Opening and closing tags trade places around
  // the turned text, and a tag that spans two lines is closed and reopened on each. Text with no
  // Persian in it is returned as it is.
  const Case cases[] = {
      {"A B", "B A"},
      {"A\nB\n", "A\nB\n"},
      {"A 1,250 B.", ".B 1,250 A"},
      {"A \u06F1\u06F2:\u06F3\u06F0", "\u06F1\u06F2:\u06F3\u06F0 A"},
      {"A {0} {1} * B", "B * {1} {0} A"},
      {"A +10% B 5.", ".5 B +10% A"},
      {"A Kolvar 2 B", "B Kolvar 2 A"},
      {"A (B) «5»", "«5» (B) A"},
      {"A <color=#f00>B 12</color>!", "!<color=#f00>12 B</color> A"},
      {"<color=red>A\nB</color> A", "<color=red>A</color>\nA <color=red>B</color>"},
      {"Hello, (you)!", "Hello, (you)!"},
  };
  for (const auto& [input, expected] : cases) {
    // The expected words are the same two, already shaped and in reversed order.
    EXPECT_EQ(ToDisplayText(with(input, "سلام", "بد")),
              with(expected, "\uFEE1\uFEFC\uFEB3", "\uFEAA\uFE91"))
        << input;
  }
}

TEST(ToDisplayText, NonJoinerPartsLettersAndIsDropped) {
  EXPECT_EQ(ToDisplayText("\u0628\u200C\u0628"), "\uFE8F\uFE8F");
}

}  // namespace
}  // namespace kolvar
