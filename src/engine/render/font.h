#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/scene/object.h"

namespace kolvar {

class Texture;

/// A character drawn at one size, somewhere in a glyph atlas.
struct Glyph {
  const Texture* texture = nullptr;  ///< None for a blank.
  glm::vec2 offset{0};               ///< Pixels from the pen to the picture's lower left corner.
  glm::vec2 size{0};
  glm::vec2 uv_min{0};
  glm::vec2 uv_max{0};
};

/// The game's one typeface: Persian, with Latin behind it. Glyphs are drawn on first use.
class Font : public Object {
 public:
  static Font& Get();

  Font();
  ~Font() override;

  /// Whether the character can be shown. Blanks and invisible marks count as shown.
  bool Has(char32_t character) const;

  /// How far the character moves the pen, as a share of the font size.
  float Advance(char32_t character);

  /// The character at `size` pixels, white, grown on every side by `outline` pixels.
  Glyph Draw(char32_t character, int size, float outline);

  /// Changes, never while a frame is drawn, when the glyphs handed out so far become void.
  int generation() const { return generation_; }

 private:
  struct Faces;
  struct Atlas;

  /// Empties the atlas once many sizes have piled up in it, as while a window is being resized.
  void Tidy();

  std::unique_ptr<Faces> faces_;
  std::unique_ptr<Atlas> atlas_;
  int generation_ = 0;
};

}  // namespace kolvar
