/*
 * Shapes Persian text by looking each character up in a table built at compile time. The table
 * gives a joining class, two masks that say on which sides a character connects, and up to four
 * glyphs. `Shape` walks the text in typing order, compares the masks of neighbours and picks a
 * glyph through `FormOf`. The public functions differ in how they turn the text round before or
 * after that walk.
 */
#include "core/text/persian_char.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"

namespace kolvar {
namespace {

constexpr char32_t kFirstInTable = 0x0621;
constexpr char32_t kLastInTable = 0x06D3;
constexpr char32_t kArabicComma = 0x060C;
constexpr int kClassMask = 0xF;
// Digits have neither joining mask, so a letter beside one does not connect to it.
constexpr int kDigitClass = 11;
constexpr int kDotlessClass = 14;

enum Form { kIsolated, kFinal, kInitial, kMedial };

/// Unicode keeps a letter's forms side by side, in the order of `Form`.
struct Letter {
  char16_t character;
  char16_t isolated;
};

// Letters that connect on both sides. Only the isolated form is listed, and the other three follow
// it: 0x0628 has 0xFE8F to 0xFE92.
constexpr Letter kDualJoining[] = {
    {0x0626, 0xFE89}, {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D},
    {0x062D, 0xFEA1}, {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9},
    {0x0636, 0xFEBD}, {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD},
    {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x0643, 0xFED9}, {0x0645, 0xFEE1}, {0x0646, 0xFEE5},
    {0x0647, 0xFEE9}, {0x064A, 0xFEF1}, {0x0679, 0xFB66}, {0x067A, 0xFB5E}, {0x067B, 0xFB52},
    {0x067E, 0xFB56}, {0x067F, 0xFB62}, {0x0680, 0xFB5A}, {0x0683, 0xFB76}, {0x0684, 0xFB72},
    {0x0686, 0xFB7A}, {0x0687, 0xFB7E}, {0x06A4, 0xFB6A}, {0x06A6, 0xFB6E}, {0x06A9, 0xFB8E},
    {0x06AD, 0xFBD3}, {0x06AF, 0xFB92}, {0x06B1, 0xFB9A}, {0x06B3, 0xFB96}, {0x06BB, 0xFBA0},
    {0x06BE, 0xFBAA}, {0x06C1, 0xFBA6}, {0x06CC, 0xFBFC}, {0x06D0, 0xFBE4},
};

// Letters that connect only to the one before them, so just the isolated form and the final one
// after it exist.
constexpr Letter kRightJoining[] = {
    {0x0624, 0xFE85}, {0x0629, 0xFE93}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB}, {0x0631, 0xFEAD},
    {0x0632, 0xFEAF}, {0x0648, 0xFEED}, {0x0649, 0xFEEF}, {0x0671, 0xFB50}, {0x0688, 0xFB88},
    {0x068C, 0xFB84}, {0x068D, 0xFB82}, {0x068E, 0xFB86}, {0x0691, 0xFB8C}, {0x0698, 0xFB8A},
    {0x06BA, 0xFB9E}, {0x06C0, 0xFBA4}, {0x06C5, 0xFBE0}, {0x06C6, 0xFBD9}, {0x06C7, 0xFBD7},
    {0x06C8, 0xFBDB}, {0x06C9, 0xFBE2}, {0x06CB, 0xFBDE}, {0x06D2, 0xFBAE}, {0x06D3, 0xFBB0},
};

struct Alef {
  char16_t character;
  char16_t isolated;
  char16_t ligature;  ///< With a lam before it; isolated, and final one further on.
};

constexpr Alef kAlefs[] = {{0x0622, 0xFE81, 0xFEF5},
                           {0x0623, 0xFE83, 0xFEF7},
                           {0x0625, 0xFE87, 0xFEF9},
                           {0x0627, 0xFE8D, 0xFEFB}};

// A character without an entry keeps `NOTUSED_CHAR` and zero forms. `FormOf` returns such a
// character as it is and must not read its forms.
struct Row {
  int flags = PersianChar::NOTUSED_CHAR;
  std::array<int, 4> forms{};
};

constexpr auto kTable = [] {
  using P = PersianChar;
  std::array<Row, kLastInTable - kFirstInTable + 1> table{};
  // The character must lie between `kFirstInTable` and `kLastInTable`. As the table is a constant,
  // an index outside it does not compile.
  const auto row = [&](int character) -> Row& { return table[character - kFirstInTable]; };
  const auto four_forms = [](int joining_class, int first) {
    return Row{joining_class | P::RIGHT_LEFT_CHAR_MASK, {first, first + 1, first + 2, first + 3}};
  };
  const auto one_form = [](int flags, int form) { return Row{flags, {form, form, form, form}}; };

  for (const auto [letter, first] : kDualJoining)
    row(letter) = four_forms(P::RIGHT_LEFT_CHAR, first);
  for (const auto [letter, first] : kRightJoining) {
    // The initial and medial places stay 0. `FormOf` never asks for them in this class.
    row(letter) = {P::RIGHT_NOLEFT_CHAR | P::RIGHT_NOLEFT_CHAR_MASK, {first, first + 1}};
  }
  for (const auto [alef, first, ligature] : kAlefs) {
    // An alef needs no initial or medial glyph, so those two places hold the ligature instead:
    // initial for a pair that stands free, medial for one joined to the letter before.
    row(alef) = {P::RIGHT_NOLEFT_CHAR_ALEF | P::RIGHT_NOLEFT_CHAR_MASK,
                 {first, first + 1, ligature, ligature + 1}};
  }
  row(0x0644) = four_forms(P::RIGHT_LEFT_CHAR_LAM, 0xFEDD);
  row(0x0621) = one_form(P::NORIGHT_NOLEFT_CHAR, 0xFE80);
  // The stretching stroke looks the same in all forms but has both masks, so letters on either
  // side connect to it.
  row(0x0640) = one_form(P::TATWEEL_CHAR | P::RIGHT_LEFT_CHAR_MASK, 0x0640);
  for (int mark = 0x064B; mark <= 0x064D; ++mark) row(mark) = one_form(P::TANWEEN, mark);
  for (int mark = 0x064E; mark <= 0x0652; ++mark) row(mark) = one_form(P::TASHKEEL, mark);
  for (int digit = 0x0660; digit <= 0x0669; ++digit) row(digit) = one_form(kDigitClass, digit);
  row(0x066E) = one_form(kDotlessClass, 0x065E);
  row(0x066F) = one_form(kDotlessClass, 0x065F);
  return table;
}();

int ClassOf(char32_t character) { return PersianChar::getCase(character) & kClassMask; }

bool IsVowelMark(char32_t character) { return ClassOf(character) == PersianChar::TASHKEEL; }

bool Has(char32_t character, int mask) { return (PersianChar::getCase(character) & mask) != 0; }

// Picks the glyph from the class and the two neighbours. The first two cases must return early,
// since characters outside the table have no row for `getShape` to read. Letters that cannot
// connect onwards ignore `joins_next`.
char32_t FormOf(char32_t character, bool joins_previous, bool joins_next) {
  switch (ClassOf(character)) {
    case PersianChar::NOTARABIC_CHAR:
    case PersianChar::NOTUSED_CHAR:
      return character;
    case PersianChar::RIGHT_LEFT_CHAR:
    case PersianChar::RIGHT_LEFT_CHAR_LAM:
      if (joins_next) return PersianChar::getShape(character, joins_previous ? kMedial : kInitial);
      [[fallthrough]];
    default:
      return PersianChar::getShape(character, joins_previous ? kFinal : kIsolated);
  }
}

enum class LamAcrossMark { Joins, StandsApart };

// Gives the contextual forms of a text in typing order. In 0x0633 0x0644 0x0627 0x0645 the first
// letter becomes initial 0xFEB3, the lam and alef become the final ligature 0xFEFC, and the last
// letter stays isolated at 0xFEE1, as an alef does not connect onwards. Four characters become
// three.
std::u32string Shape(const std::u32string& text, LamAcrossMark lam_rule = LamAcrossMark::Joins) {
  // Past the end it reads a space, which joins nothing, so the last letter needs no case of its
  // own.
  const auto at = [&](size_t index) { return index < text.size() ? text[index] : U' '; };
  std::u32string shaped;
  char32_t previous = U' ';  // Vowel marks are looked past.
  for (size_t i = 0; i < text.size(); ++i) {
    const bool joins_previous = Has(previous, PersianChar::LEFT_CHAR_MASK);
    const bool is_lam = ClassOf(text[i]) == PersianChar::RIGHT_LEFT_CHAR_LAM;
    char32_t next = at(i + 1);
    if (is_lam && ClassOf(next) == PersianChar::RIGHT_NOLEFT_CHAR_ALEF) {
      shaped += PersianChar::getShape(next, joins_previous ? kMedial : kInitial);
      // Steps over the alef, which is already part of the ligature. It then becomes `previous`, so
      // the next letter starts unconnected.
      ++i;
    } else {
      // Looks past one vowel mark to find the letter that decides the join. Under `StandsApart` a
      // lam sees the mark itself, which has no mask, and so does not connect onwards.
      if (IsVowelMark(next) && !(is_lam && lam_rule == LamAcrossMark::StandsApart))
        next = at(i + 2);
      shaped += FormOf(text[i], joins_previous, Has(next, PersianChar::RIGHT_NOLEFT_CHAR_MASK));
    }
    if (!IsVowelMark(text[i])) previous = text[i];
  }
  return shaped;
}

}  // namespace

int PersianChar::getCase(char32_t character) {
  if (character < kFirstInTable || character > kLastInTable) return NOTARABIC_CHAR;
  return kTable[character - kFirstInTable].flags;
}

// The character must be inside the table and `form` from 0 to 3; neither is checked here.
char32_t PersianChar::getShape(char32_t character, int form) {
  return kTable[character - kFirstInTable].forms[form];
}

std::string PersianChar::reshape(std::string_view text) {
  return EncodeUtf8(Shape(DecodeUtf8(text)));
}

std::string PersianChar::reshape_browser(std::string_view text) {
  std::u32string shaped = Shape(DecodeUtf8(text), LamAcrossMark::StandsApart);
  std::ranges::replace(shaped, kArabicComma, U',');
  return EncodeUtf8(shaped);
}

std::string PersianChar::reshape_reverse(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  // `Shape` expects typing order, so the text is turned round for it and back again afterwards.
  std::ranges::reverse(letters);
  letters = Shape(letters);
  std::ranges::reverse(letters);
  return EncodeUtf8(letters);
}

std::string PersianChar::VantoPersianText(std::string_view text) {
  std::u32string visual = Shape(DecodeUtf8(text));
  std::ranges::reverse(visual);
  // Turning the whole text round also reversed the numbers, so each run is reversed once more: 25
  // became 52 and is 25 again. At the end of the text both searches give `end` and the loop stops.
  for (auto run = visual.begin(); run != visual.end();) {
    const auto first = std::find_if(run, visual.end(), isNumber);
    run = std::find_if_not(first, visual.end(), isNumber);
    std::reverse(first, run);
  }
  return EncodeUtf8(visual);
}

bool PersianChar::isNumber(char32_t character) {
  return std::u32string_view(U"0123456789#$%*+-./").find(character) != std::u32string_view::npos;
}

}  // namespace kolvar
