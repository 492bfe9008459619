/*
 * Breaks styled text into lines and places a quad for each visible glyph. SplitParagraphs decodes
 * the text and resolves colour tags, Arrange wraps and measures at one font size, and BreakText
 * repeats Arrange at smaller sizes until the text fits. BuildText then moves to glyph pixels, lays
 * the lines out from the top down and divides by the scale to return to the caller's units.
 * Wrapping works in font sizes, so widths there do not depend on the size chosen.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <span>
#include <string>

#include "engine/base/text.h"
#include "engine/render/font.h"

namespace kolvar {
namespace {

// As shares of the font size. The face's own line height leaves room for stacked vowel marks,
// which would set ordinary Persian far too loosely.
constexpr float kLineHeight = 1.4f;
// The first line takes this height; each further line adds kLineHeight times the style's spacing.
constexpr float kSingleLineHeight = 1.15f;
constexpr float kBaselineBelowMiddle = 0.31f;

/// Larger texts are stretched from glyphs of this many pixels.
constexpr float kLargestGlyph = 160;
constexpr float kShrinkStep = 0.94f;
// Keeps rounding errors from wrapping or shrinking a text that exactly fills its box.
constexpr float kFitTolerance = 0.01f;

using Line = std::vector<StyledCharacter>;
using Run = std::span<const StyledCharacter>;

/// Takes a colour tag off the front of `text`, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
  constexpr std::u32string_view kOpen = U"<color=";
  constexpr std::u32string_view kClose = U"</color>";
  if (text.starts_with(kClose)) {
    // A closing tag with no open colour is still swallowed.
    if (!colors.empty()) colors.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  const std::size_t end = text.find(U'>');
  // A tag that is unfinished, or whose colour does not parse, is left in place and shows as
  // ordinary characters.
  if (end == text.npos) return false;
  const auto color = Color::Parse(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Line> SplitParagraphs(std::string_view text, bool tags) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Line> paragraphs(1);
  // Colours are stacked, so closing an inner tag brings back the outer colour, and an open colour
  // carries on over line breaks.
  std::vector<Color> colors;
  for (std::u32string_view rest = characters; !rest.empty();) {
    if (tags && TakeTag(rest, colors)) continue;
    if (rest.front() == U'\n') {
      paragraphs.emplace_back();
    } else {
      paragraphs.back().push_back(
          {rest.front(), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    rest.remove_prefix(1);
  }
  // A final line break ends the last line; it does not begin an empty one.
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

/// In font sizes.
float Width(Run run) {
  Font& font = Font::Get();
  float width = 0;
  for (const StyledCharacter& each : run) width += font.Advance(each.character);
  return width;
}

/// Appends the paragraph as lines no wider than `limit` font sizes, but never splits a word.
void Wrap(Line paragraph, float limit, std::vector<Line>& lines) {
  // Characters stand in drawing order, left to right. A single right-to-left character has the
  // whole paragraph reversed, so that lines fill from its right end; `add` turns each finished
  // line back.
  const bool from_right =
      std::ranges::any_of(paragraph, IsRightToLeft, &StyledCharacter::character);
  if (from_right) std::ranges::reverse(paragraph);

  const Run all = paragraph;
  const auto add = [&](std::size_t begin, std::size_t end) {
    Line& line = lines.emplace_back(all.begin() + static_cast<ptrdiff_t>(begin),
                                    all.begin() + static_cast<ptrdiff_t>(end));
    if (from_right) std::ranges::reverse(line);
  };
  std::size_t begin = 0;
  std::size_t last_blank = 0;
  // Runs one step past the end, so that the end counts as a blank and the last word is measured
  // too.
  for (std::size_t at = 0; at <= all.size(); ++at) {
    if (at < all.size() && all[at].character != U' ') continue;
    // Breaks at the blank before the word that overflowed, and drops that blank. If five
    // characters fit, "aa bb cc" overflows at the end and breaks after "bb". A first word that is
    // too wide alone has no earlier blank and stays whole.
    if (last_blank > begin && Width(all.subspan(begin, at - begin)) > limit + kFitTolerance) {
      add(begin, last_blank);
      begin = last_blank + 1;
    }
    last_blank = at;
  }
  add(begin, all.size());
}

TextLines Arrange(const std::vector<Line>& paragraphs, const TextStyle& style, float size,
                  float width) {
  TextLines result{.size = size};
  if (style.wrap && width > 0) {
    // Has to be worked out anew for each size: a width of 280 without outline holds 10 font sizes
    // at size 28, but 14 at size 20.
    const float limit = (width - 2 * style.outline) / size;
    for (const Line& paragraph : paragraphs) Wrap(paragraph, limit, result.lines);
  } else {
    result.lines = paragraphs;
  }
  if (result.lines.empty()) return result;

  for (const Line& line : result.lines) {
    result.extent.x = std::max(result.extent.x, Width(line) * size + 2 * style.outline);
  }
  const float gaps = static_cast<float>(result.lines.size() - 1);
  // Three lines of size 28 at normal spacing take (1.15 + 2 * 1.4) * 28 = 110.6 units.
  result.extent.y = (kSingleLineHeight + gaps * kLineHeight * style.line_spacing) * size;
  return result;
}

bool Fits(glm::vec2 extent, glm::vec2 box) {
  return (box.x <= 0 || extent.x <= box.x + kFitTolerance) &&
         (box.y <= 0 || extent.y <= box.y + kFitTolerance);
}

/// Glyphs stand on whole pixels to stay sharp. Joined letters round down, so no seam opens.
float PixelAdvance(char32_t character, int size) {
  const float advance = Font::Get().Advance(character) * static_cast<float>(size);
  return IsRightToLeft(character) ? std::floor(advance) : std::round(advance);
}

}  // namespace

glm::vec2 AlignFraction(Align align) {
  const int place = static_cast<int>(align);
  // Relies on Align listing its places in rows of three: Right is 5, so column 2 and row 1, which
  // gives (1, 0.5).
  const int column = place % 3, row = place / 3;
  return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

bool IsRightToLeft(char32_t character) {
  // The Arabic block, then the two blocks of presentation forms, where shaped letters are found.
  return (character >= 0x0600 && character <= 0x06FF) ||
         (character >= 0xFB50 && character <= 0xFDFF) ||
         (character >= 0xFE70 && character <= 0xFEFC);
}

TextLines BreakText(std::string_view text, const TextStyle& style, glm::vec2 box) {
  if (style.size <= 0) return {};
  const std::vector<Line> paragraphs = SplitParagraphs(text, style.tags);
  TextLines result = Arrange(paragraphs, style, style.size, box.x);
  while (style.min_size > 0 && result.size > style.min_size && !Fits(result.extent, box)) {
    // From 28 the sizes go 26, 24, 22 and so on. Each is smaller than the last, and the loop ends
    // at min_size even if the text still does not fit.
    const float smaller = std::max(style.min_size, std::floor(result.size * kShrinkStep));
    result = Arrange(paragraphs, style, smaller, box.x);
  }
  return result;
}

std::vector<TextQuad> BuildText(std::string_view text, const TextStyle& style, glm::vec2 box,
                                float pixels_per_unit) {
  const TextLines broken = BreakText(text, style, box);
  if (broken.lines.empty() || pixels_per_unit <= 0) return {};

  // From here on lengths are glyph pixels.
  const float scale = std::min(pixels_per_unit, kLargestGlyph / broken.size);
  // At size 28 and 2 pixels per unit this is 56. At 10 pixels per unit the scale is cut so that it
  // stays 160, and the quads are stretched when drawn.
  const float exact_size = broken.size * scale;
  const int size = std::max(1, static_cast<int>(std::lround(exact_size)));
  // The outline shrinks in step with the text.
  const float outline = style.outline * exact_size / style.size;
  const glm::vec2 place = AlignFraction(style.align);
  // For a text 40 high in a box of 100, the top is at 100, 70 or 40 units for top, middle and
  // bottom.
  const float top = (broken.extent.y + (box.y - broken.extent.y) * place.y) * scale;

  Font& font = Font::Get();
  std::vector<TextQuad> quads;
  const auto add_glyphs = [&](float grow) {
    float baseline = top - (kSingleLineHeight / 2 + kBaselineBelowMiddle) * exact_size;
    for (const Line& line : broken.lines) {
      // Summed from the same rounded advances that move the pen, so alignment matches where the
      // glyphs land.
      float width = 2 * outline;
      for (const StyledCharacter& each : line) width += PixelAdvance(each.character, size);
      glm::vec2 pen = glm::round(glm::vec2(outline + (box.x * scale - width) * place.x, baseline));
      for (const StyledCharacter& each : line) {
        const Glyph glyph = font.Draw(each.character, size, grow);
        // A character without a picture adds no quad but still moves the pen.
        if (glyph.texture) {
          const glm::vec2 corner = pen + glyph.offset;
          quads.push_back({glyph.texture, corner / scale, (corner + glyph.size) / scale,
                           glyph.uv_min, glyph.uv_max, grow > 0, each.color});
        }
        pen.x += PixelAdvance(each.character, size);
      }
      // The baseline itself stays unrounded, so rounding does not build up from line to line.
      baseline -= kLineHeight * style.line_spacing * exact_size;
    }
  };
  if (outline > 0) add_glyphs(outline);
  add_glyphs(0);
  return quads;
}

}  // namespace kolvar
