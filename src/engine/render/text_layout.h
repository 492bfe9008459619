#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace kolvar {

class Texture;

/// A place in a box. Rows from the top, each from the left.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of the box's width and height, y up.
glm::vec2 AlignFraction(Align align);

/// What decides a text's shape. Lengths are in the caller's units.
struct TextStyle {
  float size = 28;
  float outline = 0;
  float line_spacing = 1;
  Align align = Align::Center;
  bool wrap = false;   ///< Breaks lines at blanks; a Persian line is taken from its right end.
  float min_size = 0;  ///< Above 0, a text too big for its box shrinks as far as this.
  bool tags = true;    ///< Obeys <color=#rrggbb> and </color>.

  bool operator==(const TextStyle&) const = default;
};

struct StyledCharacter {
  char32_t character = 0;
  std::optional<Color> color;  ///< From a tag.
};

/// A text broken into lines, each to be drawn from left to right.
struct TextLines {
  std::vector<std::vector<StyledCharacter>> lines;
  float size = 0;  ///< The font size after shrinking.
  glm::vec2 extent{0};
};

/// Fits UTF-8 text into `box`. A side of 0 sets no limit.
TextLines BreakText(std::string_view text, const TextStyle& style, glm::vec2 box);

/// One glyph, in the caller's units from the box's lower left corner.
struct TextQuad {
  const Texture* texture = nullptr;
  glm::vec2 min{0};
  glm::vec2 max{0};
  glm::vec2 uv_min{0};
  glm::vec2 uv_max{0};
  bool is_outline = false;
  std::optional<Color> color;  ///< From a tag.
};

/// The quads of a text in drawing order: all outlines first, so that none cuts a joined letter.
/// With a box of 0 the text is aligned about the origin. The quads hold for as long as
/// `Font::generation` stays the same.
std::vector<TextQuad> BuildText(std::string_view text, const TextStyle& style, glm::vec2 box,
                                float pixels_per_unit);

/// Whether the character belongs to the Arabic script, shaped or not.
bool IsRightToLeft(char32_t character);

}  // namespace kolvar
