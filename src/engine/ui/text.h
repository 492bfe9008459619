#pragma once

#include <string>
#include <vector>

#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

namespace kolvar {

/// Writing in the node's box, drawn from left to right with one glyph to a character: Persian
/// must be shaped already. It never stops a finger.
class Text : public Graphic {
 public:
  std::string text;
  float size = 28;
  Color color;
  Align align = Align::Center;
  float outline = 0;  ///< Canvas units.
  Color outline_color = kBlack;
  float line_spacing = 1;
  bool wrap = false;
  float min_size = 14;  ///< It shrinks as far as this to stay in its box; 0 never shrinks.
  bool tags = true;     ///< Obeys <color=#rrggbb>. Switch it off for what a player wrote.

  /// Shows a bar where the next typed character would go.
  void ShowCaret(bool shown) { caret_ = shown; }

  Vec2 NaturalSize(Vec2 given) const override;
  void Paint(Painter& painter, const Box& box) override;
  void CheckContent() override;

  KOLVAR_FIELDS(text, size, color, align, outline, outline_color, line_spacing, wrap, min_size,
                tags)

 private:
  /// What a measurement or a set of quads was made from.
  struct Recipe {
    std::string text;
    TextStyle style{.size = 0};
    Vec2 box{0};

    /// Gives whether it had to change.
    bool Update(const Text& from, Vec2 new_box);
  };

  TextStyle Style() const { return {size, outline, line_spacing, align, wrap, min_size, tags}; }
  void PaintCaret(Painter& painter, const Box& box) const;

  mutable Recipe measured_;
  mutable Vec2 extent_{0};
  Recipe built_;
  float built_scale_ = 0;
  int built_generation_ = 0;
  std::vector<TextQuad> quads_;
  bool caret_ = false;
};

}  // namespace kolvar
