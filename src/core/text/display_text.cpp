/*
 * Turns text in logical order into the order and letter forms in which it is drawn from left to
 * right. `ToDisplayText` splits the text into lines of tagged characters, shapes and reorders the
 * lines that hold Persian letters, and writes the colour tags back. Shaping has to come before
 * reordering, since letter forms depend on the neighbours in reading order.
 */
#include "core/text/display_text.h"

#include <algorithm>
#include <vector>

#include "core/text/persian_char.h"
#include "engine/base/text.h"
#include "engine/content/content.h"

namespace kolvar {
namespace {

constexpr char32_t kNonJoiner = 0x200C;
constexpr std::u32string_view kOpenTag = U"<color=";
constexpr std::u32string_view kCloseTag = U"</color>";

/// A character with the colour tag that it stands in, empty outside any.
struct Glyph {
  char32_t character;
  // A view into the text given to `ParseLines`, which must outlive the glyphs.
  std::u32string_view tag;
};
using Line = std::vector<Glyph>;

bool IsOneOf(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }

bool IsLatinLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

bool IsDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'۰' && c <= U'۹') || (c >= U'٠' && c <= U'٩');
}

bool ReadsLeftToRight(char32_t c) { return IsLatinLetter(c) || IsDigit(c) || IsOneOf(c, U"*${}"); }

bool IsLamAlef(char32_t c) { return c >= 0xFEF5 && c <= 0xFEFC; }

char32_t Mirrored(char32_t c) {
  constexpr std::u32string_view kPairs = U"()[]<>«»";
  const size_t index = kPairs.find(c);
  // Partners sit side by side, so flipping the lowest bit of the index swaps them: "(" at 0 and
  // ")" at 1.
  return index == kPairs.npos ? c : kPairs[index ^ 1];
}

std::vector<Line> ParseLines(std::u32string_view text) {
  std::vector<Line> lines(1);
  // The empty entry at the bottom stands for no tag and is never popped. The stack outlives a line
  // break, so a tag can span lines.
  std::vector<std::u32string_view> open_tags = {{}};
  while (!text.empty()) {
    size_t length = 1;
    // An opening tag with no ">" after it, like a closing tag with nothing open, is kept as
    // ordinary characters.
    if (text.starts_with(kOpenTag) && text.find(U'>') != text.npos) {
      length = text.find(U'>') + 1;
      open_tags.push_back(text.substr(0, length));
    } else if (text.starts_with(kCloseTag) && open_tags.size() > 1) {
      length = kCloseTag.size();
      open_tags.pop_back();
    } else if (text.front() == U'\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back({text.front(), open_tags.back()});
    }
    text.remove_prefix(length);
  }
  return lines;
}

Line Shaped(const Line& line) {
  std::u32string plain;
  for (const Glyph& glyph : line) plain += glyph.character;
  Line shaped;
  auto source = line.begin();
  for (const char32_t form : DecodeUtf8(PersianChar::reshape(EncodeUtf8(plain)))) {
    // The non-joiner is dropped only now, because it has to be present while the letters are
    // joined.
    if (form != kNonJoiner) shaped.push_back({form, source->tag});
    // Lam and alef merge into one form, which uses up two source characters. A ligature already
    // present in the source uses up one.
    source += IsLamAlef(form) && form != source->character ? 2 : 1;
  }
  return shaped;
}

/// The end of the left-to-right run that starts at `first`; `first` when none does.
size_t EndOfRun(const Line& line, size_t first) {
  // Past the end it reads as a blank, so looking one character ahead needs no check.
  const auto at = [&](size_t i) { return i < line.size() ? line[i].character : U' '; };
  const bool starts_word = first == 0 || IsOneOf(at(first - 1), U" (");
  const bool is_signed = starts_word && IsOneOf(at(first), U"+-#@×");
  size_t end = first + (is_signed ? 1 : 0);
  if (!ReadsLeftToRight(at(end))) return first;

  // A blank belongs to the run only within a Latin phrase: two numbers read from the right.
  bool is_latin = false;
  for (; end < line.size(); ++end) {
    const char32_t c = at(end);
    is_latin = is_latin || IsLatinLetter(c);
    const bool links = IsOneOf(c, U",.:/-_'@&٬٫") || (c == U' ' && is_latin);
    // A linking mark counts only when the run goes on after it: "3.5" is one run, but the full
    // stop in "3." stays outside. "Pride 206" is one run, "12 34" two.
    if (!ReadsLeftToRight(c) && c != U'%' && !(links && ReadsLeftToRight(at(end + 1)))) break;
  }
  return end;
}

// Reversing each left-to-right run first lets the final reversal of the line restore it: letters A
// B followed by 12 become A B 2 1, then 1 2 B A.
void Reorder(Line& line) {
  for (size_t i = 0; i < line.size();) {
    const size_t end = EndOfRun(line, i);
    if (end == i) {
      line[i].character = Mirrored(line[i].character);
      ++i;
    } else {
      std::reverse(line.begin() + static_cast<ptrdiff_t>(i),
                   line.begin() + static_cast<ptrdiff_t>(end));
      i = end;
    }
  }
  std::ranges::reverse(line);
}

bool HasPersianLetter(const Line& line) {
  return std::ranges::any_of(line, [](const Glyph& glyph) {
    // Digits are excluded, so a line with only digits keeps its order.
    return PersianChar::getCase(glyph.character) != 0 && !IsDigit(glyph.character);
  });
}

void Write(const Line& line, std::u32string& out) {
  std::u32string_view tag;
  for (const Glyph& glyph : line) {
    // Tags are written flat: an inner colour closes the outer one, which is opened again
    // afterwards. A tag still open at the end of a line is closed there and reopened on the next.
    if (glyph.tag != tag) {
      if (!tag.empty()) out += kCloseTag;
      tag = glyph.tag;
      out += tag;
    }
    out += glyph.character;
  }
  if (!tag.empty()) out += kCloseTag;
}

// The initializer exists for its side effect, which registers the shaper during static
// initialization.
[[maybe_unused]] const bool kShapesContent = (Content::SetTextShaper(ToDisplayText), true);

}  // namespace

std::string ToDisplayText(std::string_view text) {
  const std::u32string characters = DecodeUtf8(text);
  std::u32string out;
  for (Line& line : ParseLines(characters)) {
    if (HasPersianLetter(line)) {
      line = Shaped(line);
      Reorder(line);
    }
    Write(line, out);
    out += U'\n';
  }
  // Removes the break added after the last line. `ParseLines` returns at least one line, so `out`
  // is not empty even for empty text.
  out.pop_back();
  return EncodeUtf8(out);
}

}  // namespace kolvar
