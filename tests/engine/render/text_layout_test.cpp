/*
 * Checks how text is broken into lines, shrunk, coloured by tags and kept in the glyph atlas.
 * Limits are measured by laying out sample text without a box, so the expectations do not depend
 * on the font's exact widths.
 */
#include "engine/render/text_layout.h"

#include "engine/base/text.h"
#include "engine/render/font.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using TextLayoutTest = WorldTest;

std::vector<std::string> Lines(const TextLines& broken) {
  std::vector<std::string> lines;
  for (const auto& line : broken.lines) {
    std::u32string characters;
    for (const StyledCharacter& each : line) characters += each.character;
    lines.push_back(EncodeUtf8(characters));
  }
  return lines;
}

TEST_F(TextLayoutTest, LatinWrapsFromTheLeftAndPersianFromTheRight) {
  const auto wrap = [](std::string_view text, std::string_view widest) {
    return Lines(BreakText(text, {.wrap = true}, {BreakText(widest, {}, {}).extent.x, 0}));
  };
  // A word wider than the box stays whole, and the newline at the end adds no empty line.
  EXPECT_THAT(wrap("aa bb cc\nunbreakable\n", "aa bb"), ElementsAre("aa bb", "cc", "unbreakable"));
  // The text is stored as it looks, left to right, so reading begins at its right end and the
  // first line takes that end.
  EXPECT_THAT(wrap("ﻪﺳ ﻭﺩ 12 ﮏﯾ", "ﻭﺩ 12 ﮏﯾ"), ElementsAre("ﻭﺩ 12 ﮏﯾ", "ﻪﺳ"));
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
  const TextStyle style{.size = 40, .min_size = 14};
  const float width = BreakText("12,450", style, {}).extent.x;
  EXPECT_EQ(BreakText("12,450", style, {width, 0}).size, 40);
  // Half the width calls for about half of 40; the box of 1 by 1 below stops at min_size.
  EXPECT_THAT(BreakText("12,450", style, {width / 2, 0}).size, testing::FloatNear(19, 1));
  EXPECT_EQ(BreakText("12,450", style, {1, 1}).size, 14);
}

TEST_F(TextLayoutTest, ColourTagsSpanLinesAndBrokenOnesStayText) {
  const TextLines broken = BreakText("a<color=#ff0000>b\nc</color>d<color=?>", {}, {});
  ASSERT_THAT(Lines(broken), ElementsAre("ab", "cd<color=?>"));
  EXPECT_EQ(broken.lines[1][0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(broken.lines[1][1].color, std::nullopt);
}

TEST_F(TextLayoutTest, AnOvergrownAtlasIsEmptiedBetweenFrames) {
  Font& font = Font::Get();
  for (int size = 100; size < 160; ++size) {
    BuildText("ABCDEFGHIJKLM", {.size = static_cast<float>(size)}, {}, 1);
  }
  // The atlas is not emptied while text is still being built, since that would spoil glyphs
  // already placed in this frame.
  EXPECT_EQ(font.generation(), 0);
  Step();
  EXPECT_EQ(font.generation(), 1);
  EXPECT_EQ(BuildText("A B", {.outline = 2}, {}, 1).size(), 4u);
}

}  // namespace
}  // namespace kolvar
